// What every section reader shares: the Input Error 99 block, the handling of a read
// that fails, meets the end of the file or was split by a decimal comma, and the table of
// count limits.
#include <cstdint>

#include "input/input.h"
#include "input/line_reader.h"
#include "model/model.h"
#include "report/errors.h"
#include "report/files.h"
#include "report/format.h"

namespace kavro {

FString<256> Input_Line;

namespace {

// Every count the input gives, with the room the model has for it. A count below `lo`
// or above `hi` stops the reading; where a section treats small counts itself (a count
// below 1 reads nothing, or clears a profile) `lo` is the smallest 32-bit integer.
constexpr std::int32_t kAny = INT32_MIN;
constexpr Input_Count_Limit kCount_Limits[] = {
    {Input_Count::Load_Cases, "Number of load cases", 0, Max_Load_Cases},
    {Input_Count::Distributed_Points, "Number of distributed load points", kAny, Max_Dist_Points},
    {Input_Count::Tip_Shear_Points, "Number of tip shear points", kAny, Max_Tip_Points},
    {Input_Count::Modifier_Rows, "Number of p-y modifier rows", 0, Max_Modifiers},
    {Input_Count::PY_Output_Depths, "Number of depths of printed p-y curves", 0, Max_PY_Depths},
    {Input_Count::Axial_Thrusts, "Number of axial thrust loads", kAny, Max_Thrusts},
    {Input_Count::Stiffness_Points, "Number of points for K matrix", kAny, Max_Analysis_Points},
    {Input_Count::Pushover_Steps, "Number of pushover steps", kAny, Max_Analysis_Points},
    {Input_Count::Buckling_Loads, "Number of pile buckling steps", kAny, Max_Analysis_Points},
    // 0 sections is left to the check of the property points in the echo.
    {Input_Count::Sections, "Number of pile sections", 0, Max_Sections},
    {Input_Count::Concrete_Curve_Points, "Number of points of the concrete stress-strain curve", 0,
     Max_Concrete_Curve_Points},
    {Input_Count::Bars, "Number of reinforcing bars", 0, Max_Bars},
    // Every strand has a size code, and there are fewer size-code slots than positions.
    {Input_Count::Strands, "Number of prestressing strands", 0,
     Max_Strand_Codes < Max_Bars ? Max_Strand_Codes : Max_Bars},
    {Input_Count::MC_Input_Curves, "Number of user-defined moment-curvature curves", 0,
     Max_MC_Input_Curves},
    {Input_Count::MC_Input_Points, "Number of points of a user-defined moment-curvature curve", 0,
     Max_MC_Input_Points},
    {Input_Count::Soil_Layers, "Number of soil layers", 0, Max_Layers},
    {Input_Count::UserPY_Pairs, "Number of p-y points of a user-defined p-y curve", 0,
     Max_UserPY_Pairs},
};

// `line_no` is the number of the line shown (0: what is shown is no line of the file); a
// line that holds a comma between two digits adds the comma note.
void write_99_block(Text_File& f, std::string_view shown, long line_no, std::string_view note,
                    std::string_view reading) {
  f.line("");
  f.line("");
  f.line(msg::Unrecognized_Line.heading);
  f.line("");
  if (line_no > 0) {
    f.write("(A,I0,A)", {"The following line (line ", line_no,
                         " of the input file) is unrecognized or is out-of-order"});
  } else {
    f.line("The following line is unrecognized or is out-of-order");
  }
  f.line("");
  f.line(FString<256>(shown).view());
  if (!note.empty()) f.line(note);
  if (line_no > 0 && holds_digit_comma_digit(Input_Data_File.line())) Write_Comma_Note(f, line_no);
  if (!reading.empty()) f.line(reading);
  f.line("");
  f.line("");
}

// The item last set and the section it belongs to.
FString<40> g_read_section;
Fmt_Text g_read_item;

// The line that names what was being read when a value of `section` could not be read.
Fmt_Text reading_line(std::string_view section) {
  if (g_read_section == section && g_read_item.n > 0)
    return format("(A,A,A)", {"The reader was reading ", g_read_item.view(), "."});
  return format("(A,A,A)", {"The reader was reading the data of the ", section, " section."});
}

// The block shows the line last read, with its number, when `shown` is that line.
void write_99(std::string_view shown, std::string_view note, std::string_view reading) {
  const Line_Reader& r = Input_Data_File;
  const long line_no =
      r.line_number() > 0 && FString<256>(shown) == FString<256>(r.line()) ? r.line_number() : 0;
  write_99_block(Report_File, shown, line_no, note, reading);
  write_99_block(Message_File, shown, line_no, note, reading);
  Record_Error(msg::Unrecognized_Line);
}

// Input Data Error 69: a line of the read holds a decimal comma (the reader's comma_fault()
// says why it takes it for one), which splits a number and moves the values after it. The
// block names that line as read (and, when a read of commas left a value on a later line,
// the line it ended on), then every other line of the file with a decimal comma, so that
// all are mended at once.
void write_69(std::string_view section) {
  using Fault = Line_Reader::Comma_Fault;
  Line_Reader& r = Input_Data_File;
  const long comma_no = r.comma_line_number();
  const long last_no = r.line_number();
  const bool two_lines = r.comma_fault() == Fault::Value_Left && comma_no != last_no;
  Fmt_Text problem;
  switch (r.comma_fault()) {
    case Fault::Blank_Separated:
      problem = format("(A,I0,A)", {"Problem:  Line ", comma_no,
                                    " of the input file holds a comma between two digits among "
                                    "values separated by blanks: a decimal comma, which the "
                                    "reader takes for a separator of two values:"});
      break;
    case Fault::Blank_File:
      problem = format("(A,I0,A)", {"Problem:  Line ", comma_no,
                                    " of the input file holds a comma between two digits, and no "
                                    "line of the file separates three or more values by commas "
                                    "alone: a decimal comma, which the reader takes for a "
                                    "separator of two values:"});
      break;
    case Fault::Value_Left:
    case Fault::None:
      if (!two_lines) {
        problem = format("(A,I0,A)", {"Problem:  Line ", comma_no,
                                      " of the input file holds a comma between two digits and "
                                      "more values than are read from it:"});
      } else {
        problem = format("(A,I0,A,I0,A)", {"Problem:  Line ", comma_no,
                                           " of the input file holds a comma between two digits, "
                                           "and line ",
                                           last_no,
                                           ", where its read ends, more values than are "
                                           "read:"});
      }
      break;
  }
  const Fmt_Text reading = reading_line(section);
  const Fmt_Text solution = format("(A,A)", {"Solution: ", Decimal_Comma_Rule()});
  for (Text_File* f : {&Report_File, &Message_File}) {
    f->line("");
    f->line(msg::Decimal_Comma_Line.heading);
    f->line("");
    f->line(problem.view());
    f->line(r.comma_line());
    if (two_lines) f->line(r.line());
    f->line(reading.view());
    f->line(solution.view());
    bool first = true;
    r.for_each_decimal_comma_line([&](long no, std::string_view text) {
      if (no == comma_no) return;
      if (first) f->line("These lines of the input file hold a comma between two digits too:");
      first = false;
      f->write("(A,I0,A)", {"Line ", no, ": "}, false);
      f->line(text);
    });
    f->line("");
  }
  Record_Error(msg::Decimal_Comma_Line);
}

// Keeps the values a read took from lines of commas with a comma between two digits.
void keep_comma_values() {
  const Line_Reader& r = Input_Data_File;
  auto& kept = M.comma_values;
  for (std::size_t k = 0; k < r.comma_values() && kept.i_Count < Max_Comma_Line_Values; ++k) {
    ++kept.i_Count;
    kept.Value(kept.i_Count) = r.comma_value(k);
    kept.i_Line_Number(kept.i_Count) = static_cast<std::int32_t>(r.comma_value_line(k));
  }
}

}  // namespace

void Write_Input_Error_99(std::string_view shown, std::string_view note, std::string_view more) {
  write_99(shown, note, more);
}

void Set_Read_Item(std::string_view section, const Fmt_Text& item) {
  g_read_section = section;
  g_read_item = item;
}

bool Read_Ok(Read_Status s, std::string_view section) {
  if (s != Read_Status::End && Input_Data_File.comma_fault() != Line_Reader::Comma_Fault::None) {
    write_69(section);
    return false;
  }
  if (s == Read_Status::Ok) {
    keep_comma_values();
    return true;
  }
  if (s == Read_Status::Error) {
    write_99(Input_Data_File.line(), "A value on this line cannot be read.",
             reading_line(section).view());
  } else {
    const Fmt_Text t =
        format("(A,A,A)", {"The input data file ended while reading the ", section, " data."});
    write_99(t.view(), {}, reading_line(section).view());
  }
  return false;
}

bool Read_Values(std::initializer_list<Read_Target> targets, std::string_view section) {
  return Read_Ok(Input_Data_File.read_values(targets), section);
}

void Reject_Line(const Fmt_Text& note) {
  Write_Input_Error_99(Input_Data_File.line(), note.view());
}

const Input_Count_Limit& Count_Limit(Input_Count kind) {
  for (const Input_Count_Limit& c : kCount_Limits) {
    if (c.kind == kind) return c;
  }
  return kCount_Limits[0];  // unreachable: every kind has its row
}

bool Check_Count(Input_Count kind, std::int32_t n, std::string_view section) {
  const Input_Count_Limit& c = Count_Limit(kind);
  if (n >= c.lo && n <= c.hi) return true;
  Fmt_Text note;
  if (c.lo == kAny) {
    note = format("(A,A,A,A,I0,A,I0,A)",
                  {c.name, " in ", section, " is ", n, " and exceeds the maximum of ", c.hi, "."});
  } else {
    note = format("(A,A,A,A,I0,A,I0,A,I0,A)",
                  {c.name, " in ", section, " is ", n, " and is outside the valid range of ", c.lo,
                   " to ", c.hi, "."});
  }
  Reject_Line(note);
  return false;
}

}  // namespace kavro
