// What every section reader shares: the Input Error 99 block, the handling of a read
// that fails, meets the end of the file or was split by a decimal comma, and the table of
// count limits.
#include <cstdint>

#include "input/input.h"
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

void write_99_block(Text_File& f, std::string_view shown, std::string_view note,
                    std::string_view reading, std::string_view hint = {}) {
  f.line("");
  f.line("");
  f.line(msg::Unrecognized_Line.heading);
  f.line("");
  f.line("The following line is unrecognized or is out-of-order");
  f.line("");
  f.line(FString<256>(shown).view());
  if (!note.empty()) f.line(note);
  if (!hint.empty()) f.line(hint);
  if (!reading.empty()) f.line(reading);
  f.line("");
  f.line("");
}

std::string_view Decimal_Comma_Hint(std::string_view line) {
  if (!holds_digit_comma_digit(line)) return {};
  // The reader takes a decimal point in every run: decimal commas are for the outputs.
  return M.options.Decimal_Symbol == "COMMA"
             ? "A comma separates values: input numbers take a decimal point in every run."
             : "A comma separates values: the decimal mark of the input is a point.";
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

void write_99(std::string_view shown, std::string_view note, std::string_view reading,
              std::string_view hint = {}) {
  write_99_block(Report_File, shown, note, reading, hint);
  write_99_block(Message_File, shown, note, reading, hint);
  Record_Error(msg::Unrecognized_Line);
}

// Input Data Error 69: the read left a value on its last line while a line of it holds a
// comma between two digits, so a decimal comma has split a number and moved the values
// after it. The block names that line as read and, when the read went on to later lines,
// the line it ended on.
void write_69(std::string_view section) {
  const Line_Reader& r = Input_Data_File;
  const long comma_no = r.split_comma_line_number();
  const long last_no = r.line_number();
  Fmt_Text problem;
  if (comma_no == last_no) {
    problem = format("(A,I0,A)", {"Problem:  Line ", comma_no,
                                  " of the input file holds a comma between two digits and more "
                                  "values than are read from it:"});
  } else {
    problem =
        format("(A,I0,A,I0,A)", {"Problem:  Line ", comma_no,
                                 " of the input file holds a comma between two digits, and "
                                 "line ",
                                 last_no, ", where its read ends, more values than are read:"});
  }
  const Fmt_Text reading = reading_line(section);
  // The reader takes a decimal point in every run: decimal commas are for the outputs.
  const std::string_view solution =
      M.options.Decimal_Symbol == "COMMA"
          ? "Solution: A comma separates values, and input numbers take a decimal point in every "
            "run (decimal commas are for the outputs): write 12.5, not 12,5."
          : "Solution: A comma separates values, and numbers take a decimal point: write 12.5, "
            "not 12,5.";
  for (Text_File* f : {&Report_File, &Message_File}) {
    f->line("");
    f->line(msg::Decimal_Comma_Line.heading);
    f->line("");
    f->line(problem.view());
    f->line(r.split_comma_line());
    if (comma_no != last_no) f->line(r.line());
    f->line(reading.view());
    f->line(solution);
    f->line("");
  }
  Record_Error(msg::Decimal_Comma_Line);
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
  if (s == Read_Status::Ok) {
    if (Input_Data_File.split_comma_line_number() == 0) return true;
    write_69(section);
    return false;
  }
  if (s == Read_Status::Error) {
    write_99(Input_Data_File.line(), "A value on this line cannot be read.",
             reading_line(section).view(), Decimal_Comma_Hint(Input_Data_File.line()));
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
