// The SECTIONS section: pile sections from the head down, each with its type, length and
// shear capacity and then, by type, its dimensions, concrete, bars or strands, elastic
// shape values or user-defined moment-curvature curves. The property points and the pile
// length are built as the sections are read.
//
// Units: US customary values are stored as read (dimensions in inches, strengths and
// moduli of concrete and steel in psi, section lengths in feet until the unit conversion).
// SI dimensions arrive in millimeters and are stored in meters (areas in square meters,
// moments of inertia in meters to the fourth power) as soon as the values of a type have
// been read; strengths, moduli, forces and moments are never scaled here.
#include "input/sections.h"

#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <string_view>
#include <type_traits>

#include "input/input.h"
#include "input/line_reader.h"
#include "model/model.h"
#include "model/units.h"
#include "pile/bar_positions.h"
#include "report/errors.h"
#include "report/files.h"
#include "report/format.h"
#include "report/input_ranges.h"

namespace kavro {

namespace {

constexpr std::string_view kSection_Name = "SECTIONS";

// Bars and strands are placed within the section's outer diameter or width: a section
// with none (0 or less) has no room for them, and the report of input data refuses it with
// its own error (a pile diameter of zero or less), so no placement error blames the bars.
bool Outline_Known(const Pile_Section& S) { return S.Section_Diameter > 0.0; }

// The option lines of the rebar and strand sub-blocks, as the reader compares them and as
// Input Data Error 95 lists them when a line is none of them.
constexpr std::string_view kNo_Rebar = "No rebar";
constexpr std::string_view kRebar_Same_As_Above = "Rebar Arrangement Same As Section Above";
constexpr std::string_view kRebar_Not_Same_As_Above = "Rebar Arrangement Not Same As Section Above";
constexpr std::string_view kAutoposition_Strands = "Autoposition strands";
constexpr std::string_view kManual_Strands = "Manually-positioned strands";

// The last option line each sub-block read.
FString<256> Concrete_Option_Line;
FString<256> Rebar_Option_Line;
FString<256> Strand_Option_Line;

bool SI_Run() { return M.options.IUNITS == SI; }
Pile_Section& Current() { return M.sections.Pile_Section(M.run.i_Current_Section); }

// Every value from its own line, in order.
bool Read_Each(std::initializer_list<Read_Target> targets) {
  for (const Read_Target& t : targets) {
    if (!Read_Values({t}, kSection_Name)) return false;
  }
  return true;
}
bool Read_Text(FString<256>& line) {
  return Read_Ok(Input_Data_File.read_text(line), kSection_Name);
}

void Write_Both(std::string_view line) {
  Report_File.line(line);
  Message_File.line(line);
}

// The Input Error 99 block showing an option line, to the report and the message file.
void Option_Line_Error(const FString<256>& shown) { Write_Input_Error_99(shown.view()); }

// The lines of Input Data Error 95 after its first line, for an option line that is none
// of those the reader knows at its place: the line as read, the section it stands in and
// the option lines expected there. To the report, where the error's other lines go; the
// closing line of the error follows.
void Write_Option_Line_Read(std::string_view option, const FString<256>& line,
                            std::initializer_list<std::string_view> known) {
  Report_File.write("(A,I0,A,A,A)",
                    {"The line read in the SECTIONS section for section ", M.run.i_Current_Section,
                     ", where the ", option, " option line stands:"});
  Report_File.write("(3A)", {"   \"", line.trimmed(), "\""});
  Report_File.write("(3A)", {"The ", option, " option lines the reader knows there are:"});
  for (std::string_view k : known) Report_File.write("(3A)", {"   \"", k, "\""});
}

// An input data error of a section, in both files: its header, the problem lines
// and the solution line; values as input.
void Section_Data_Error(const Message& e, std::initializer_list<std::string_view> problem,
                        std::string_view solution) {
  for (Text_File* f : {&Message_File, &Report_File}) {
    f->blank_lines(2);
    f->line(e.heading);
    f->end_line();
    for (std::string_view l : problem) f->line(l);
    f->line(solution);
    f->end_line();
  }
  Record_Error(e);
}

// An input data error of the section's geometry: one problem line.
void Geometry_Error(const Message& e, const Fmt_Text& problem, std::string_view solution) {
  Section_Data_Error(e, {problem.view()}, solution);
}

}  // namespace

// ---------------------------------------------------------------------------------------
// Strand table
// ---------------------------------------------------------------------------------------

namespace {

struct Strand_Cell {
  double diameter;  // inches
  double area;      // square inches
  double fpu;       // psi; only grade 5 sets it by size
};

constexpr int kStrand_Grades = Strand_Grade_Deformed_Bars + 1;
constexpr int kStrand_Sizes = 8;
constexpr Strand_Cell kNo_Cell = {0.0, 0.0, 0.0};

constexpr double kGrade_fpu[kStrand_Grades] = {250000.0, 270000.0, 300000.0,
                                               145000.0, 160000.0, 0.0};
constexpr int kGrade_Sizes[kStrand_Grades] = {7, 8, 5, 6, 6, 6};

// Diameter and area by grade and size code; smooth bars of 160 ksi share the sizes of
// those of 145 ksi, deformed bars carry their own strength per size.
constexpr Strand_Cell kStrand_Table[kStrand_Grades][kStrand_Sizes] = {
    {{0.34, 0.058, 0},
     {0.25, 0.036, 0},
     {0.3125, 0.058, 0},
     {0.375, 0.08, 0},
     {0.4375, 0.108, 0},
     {0.5, 0.144, 0},
     {0.6, 0.216, 0},
     kNo_Cell},
    {{0.34, 0.058, 0},
     {0.375, 0.085, 0},
     {0.4375, 0.115, 0},
     {0.5, 0.153, 0},
     {0.5, 0.167, 0},
     {0.5625, 0.192, 0},
     {0.6, 0.217, 0},
     {0.7, 0.294, 0}},
    {{0.375, 0.085, 0},
     {0.438, 0.115, 0},
     {0.5, 0.153, 0},
     {0.5, 0.167, 0},
     {0.6, 0.217, 0},
     kNo_Cell,
     kNo_Cell,
     kNo_Cell},
    {{0.75, 0.442, 0},
     {0.875, 0.601, 0},
     {1.0, 0.785, 0},
     {1.125, 0.994, 0},
     {1.25, 1.227, 0},
     {1.375, 1.485, 0},
     kNo_Cell,
     kNo_Cell},
    {{0.75, 0.442, 0},
     {0.875, 0.601, 0},
     {1.0, 0.785, 0},
     {1.125, 0.994, 0},
     {1.25, 1.227, 0},
     {1.375, 1.485, 0},
     kNo_Cell,
     kNo_Cell},
    {{0.625, 0.28, 157000.0},
     {1.0, 0.85, 150000.0},
     {1.0, 0.85, 160000.0},
     {1.25, 1.25, 150000.0},
     {1.25, 1.25, 160000.0},
     {1.375, 1.58, 150000.0},
     kNo_Cell,
     kNo_Cell},
};

}  // namespace

bool Strand_Size_Known(std::int32_t grade, std::int32_t size) {
  return grade >= 0 && grade < kStrand_Grades && size >= 0 && size < kGrade_Sizes[grade];
}

void Set_Strand_Properties(std::int32_t i, std::int32_t grade, std::int32_t size) {
  if (grade < 0 || grade >= kStrand_Grades) return;
  Pile_Section& S = Current();
  const bool known = Strand_Size_Known(grade, size);
  if (grade != Strand_Grade_Deformed_Bars) {
    S.Strand_fpu = kGrade_fpu[grade];
  } else if (known) {
    S.Strand_fpu = kStrand_Table[grade][size].fpu;  // the last strand's size decides
  }
  // Strands (grades 0 to 2) and high-strength bars (3 to 5); ksi in US customary runs.
  if (SI_Run()) {
    S.Steel_Modulus = Is_Seven_Wire_Strand_Grade(grade) ? 193053204.0 : 199947761.3;
  } else {
    S.Steel_Modulus = Is_Seven_Wire_Strand_Grade(grade) ? 28000.0 : 29000.0;
  }
  if (!known) return;  // a size outside the grade's row leaves diameter and area alone
  S.Bar_Diameter(i) = kStrand_Table[grade][size].diameter;
  S.Bar_Area(i) = kStrand_Table[grade][size].area;
  if (SI_Run()) {
    S.Bar_Diameter(i) = S.Bar_Diameter(i) * Meters_Per_Inch;
    S.Bar_Area(i) = S.Bar_Area(i) * (Meters_Per_Inch * Meters_Per_Inch);
  }
}

// ---------------------------------------------------------------------------------------
// Sub-blocks
// ---------------------------------------------------------------------------------------

void Read_Concrete_Properties() {
  const std::int32_t k = M.run.i_Current_Section;
  Pile_Section& S = Current();
  Message_File.write("(A,I0)", {"Reading concrete property data for Section ", k});

  // A strength of 0 or less is refused with its value by the range check after the report
  // of input data, before any concrete law is formed.
  if (!Read_Values({S.Concrete_fc}, kSection_Name)) return;
  if (!Read_Values({S.Aggregate_Size}, kSection_Name)) return;
  if (SI_Run()) S.Aggregate_Size = S.Aggregate_Size / Millimeters_Per_Meter;

  Concrete_Option_Line.clear();
  if (!Read_Text(Concrete_Option_Line)) return;
  if (Concrete_Option_Line == "Use default concrete tensile strength") {
    S.b_Default_Tensile_Strength = true;
  } else if (Concrete_Option_Line == "Override concrete tensile strength") {
    S.b_Default_Tensile_Strength = false;
    if (!Read_Values({S.Concrete_Tensile_Strength}, kSection_Name)) return;
    // The tension branch of the concrete parabola peaks at f'c: a greater strength (its
    // sign does not matter) gives no fracture strain. Without a positive f'c the range
    // check names f'c itself.
    if (!Check_Section_Magnitudes(k, false)) return;
    if (S.Concrete_fc > 0.0 && std::fabs(S.Concrete_Tensile_Strength) > S.Concrete_fc) {
      const std::string_view unit = SI_Run() ? " kPa" : " psi";
      const Fmt_Text first = format("(A,I0,A,F0.3,A,A)", {"Problem:  The concrete of section ", k,
                                                          " has a tensile strength of ",
                                                          S.Concrete_Tensile_Strength, unit, ","});
      const Fmt_Text second = format(
          "(A,F0.3,A,A)", {"          whose magnitude exceeds its compressive strength f'c of ",
                           S.Concrete_fc, unit, "."});
      Section_Data_Error(msg::Tensile_Strength_Above_fc, {first.view(), second.view()},
                         "Solution: Specify a tensile strength of at most f'c.");
      return;
    }
  } else {
    Report_File.line("");
    Report_File.line("INPUT ERROR - Unrecognized command for concrete tensile strength option");
    Option_Line_Error(Concrete_Option_Line);
    return;
  }

  Concrete_Option_Line.clear();
  if (!Read_Text(Concrete_Option_Line)) return;
  if (Concrete_Option_Line == "Input stress-strain curve for concrete") {
    S.b_Input_Concrete_Curve = true;
    std::int32_t n = 0;
    if (!Read_Values({n}, kSection_Name)) return;
    if (!Check_Count(Input_Count::Concrete_Curve_Points, n, kSection_Name)) return;
    S.i_Concrete_Curve_Points = n;
    for (std::int32_t i = 1; i <= n; ++i) {
      std::int32_t j = 0;
      double strain = 0.0, stress = 0.0;
      if (!Read_Values({j, strain, stress}, kSection_Name)) return;
      if (j != i) {
        for (Text_File* f : {&Report_File, &Message_File}) {
          f->line("");
          f->line(
              "INPUT ERROR - Sequence error encountered when reading concrete stress-strain curve");
          f->line("");
          f->write("(A,I0,A,I0,A)", {"Expecting line no. ", i, " but line no. ", j, " was read"});
          f->line("");
          f->line("");
        }
        Option_Line_Error(Concrete_Option_Line);
        return;
      }
      S.Concrete_Strain(i) = strain;
      S.Concrete_Stress(i) = stress;
    }
  } else if (Concrete_Option_Line == "Use internal stress-strain curve for concrete") {
    S.b_Input_Concrete_Curve = false;
  } else {
    // Both files get the line before the block here (the tensile-strength error above
    // writes it to the report only).
    Write_Both("");
    Write_Both("INPUT ERROR - Unrecognized input for concrete stress-strain option");
    Option_Line_Error(Concrete_Option_Line);
  }
}

void Read_Rebar_Properties() {
  const std::int32_t k = M.run.i_Current_Section;
  Pile_Section& S = Current();
  Message_File.write("(A,I0)", {"Reading rebar property data for Section ", k});

  Rebar_Option_Line.clear();
  if (!Read_Text(Rebar_Option_Line)) return;
  if (Rebar_Option_Line == kNo_Rebar) {
    S.NumBars = 0;
    return;
  }
  // Either continuation line is followed by the bars themselves: nothing is copied from
  // the section above.
  if (!(Rebar_Option_Line == kRebar_Same_As_Above) &&
      !(Rebar_Option_Line == kRebar_Not_Same_As_Above)) {
    Report_File.line("");
    Report_File.line(
        "INPUT ERROR - Unrecognized command for rebar continuation from section above option");
    Report_File.line("");
    Write_Option_Line_Read("rebar", Rebar_Option_Line,
                           {kNo_Rebar, kRebar_Same_As_Above, kRebar_Not_Same_As_Above});
    Record_Error(msg::LRFD_Line_Out_Of_Order);
    return;
  }

  Rebar_Option_Line.clear();
  if (!Read_Text(Rebar_Option_Line)) return;
  if (Rebar_Option_Line == "Rebar in circle") {
    S.b_Rebar_In_Circle = true;
    std::int32_t bundles = 0, per_bundle = 0;
    if (!Read_Each({S.Rebar_Yield_Stress, S.Steel_Modulus, bundles, per_bundle})) return;
    // The count is the product, formed wide so that no pair of counts can overflow it.
    const std::int64_t bars = static_cast<std::int64_t>(bundles) * per_bundle;
    const std::int32_t shown =
        bars > INT32_MAX ? INT32_MAX
                         : (bars < INT32_MIN ? INT32_MIN : static_cast<std::int32_t>(bars));
    if (!Check_Count(Input_Count::Bars, shown, kSection_Name)) return;
    S.i_Bar_Bundles = bundles;
    S.i_Bars_Per_Bundle = per_bundle;
    S.NumBars = shown;
    if (!Read_Each({S.Circle_Bar_Diameter, S.Circle_Bar_Area, S.Rebar_Cover, S.Cage_Offset}))
      return;
    if (SI_Run()) {
      S.Circle_Bar_Diameter = S.Circle_Bar_Diameter / Millimeters_Per_Meter;
      S.Rebar_Cover = S.Rebar_Cover / Millimeters_Per_Meter;
      S.Cage_Offset = S.Cage_Offset / Millimeters_Per_Meter;
      S.Circle_Bar_Area = S.Circle_Bar_Area / Square_Millimeters_Per_Square_Meter;
    }
    for (std::int32_t i = 1; i <= S.NumBars; ++i) {
      S.Bar_Diameter(i) = S.Circle_Bar_Diameter;
      S.Bar_Area(i) = S.Circle_Bar_Area;
    }
    // NumBars / bars per bundle is the bundle count; with 0 bars per bundle there is no
    // quotient, and the bundle count itself takes the circle routine to its Runtime
    // Error 43.
    std::int32_t n = per_bundle != 0 ? S.NumBars / per_bundle : bundles;
    std::int32_t m = per_bundle;
    bool placed = false;
    if (!Check_Section_Magnitudes(k, false)) return;
    if (Outline_Known(S))
      Compute_Bar_Positions_On_Circle(Bar_Position_Row(S.Bar_X), Bar_Position_Row(S.Bar_Y),
                                      S.Section_Diameter, S.Rebar_Cover, S.Circle_Bar_Diameter, n,
                                      m, placed);
    if (placed && S.Cage_Offset != 0.0) {
      for (std::int32_t i = 1; i <= S.NumBars; ++i) S.Bar_Y(i) = S.Bar_Y(i) + S.Cage_Offset;
    }
  } else if (Rebar_Option_Line == "Rebar in noncircular pattern") {
    S.b_Rebar_In_Circle = false;
    std::int32_t n = 0;
    if (!Read_Each({S.Rebar_Yield_Stress, S.Steel_Modulus, n})) return;
    if (!Check_Count(Input_Count::Bars, n, kSection_Name)) return;
    S.NumBars = n;
    for (std::int32_t i = 1; i <= n; ++i) {
      std::int32_t number = 0;  // the running number is not checked
      if (!Read_Values(
              {number, S.Bar_Index(i), S.Bar_Diameter(i), S.Bar_Area(i), S.Bar_X(i), S.Bar_Y(i)},
              kSection_Name))
        return;
      if (SI_Run()) {
        S.Bar_Diameter(i) = S.Bar_Diameter(i) / Millimeters_Per_Meter;
        S.Bar_X(i) = S.Bar_X(i) / Millimeters_Per_Meter;
        S.Bar_Y(i) = S.Bar_Y(i) / Millimeters_Per_Meter;
        S.Bar_Area(i) = S.Bar_Area(i) / Square_Millimeters_Per_Square_Meter;
      }
    }
  } else {
    // A pattern line that names no pattern would leave the section with the bars of an
    // earlier run; it is an input error like every other unknown option line.
    Report_File.line("");
    Report_File.line("INPUT ERROR - Unrecognized command for rebar arrangement option");
    Message_File.line("");
    Message_File.line("INPUT ERROR - Unrecognized command for rebar arrangement option");
    Option_Line_Error(Rebar_Option_Line);
  }
}

namespace {

// A strand grade outside the table, or a size code outside its grade's row, would leave
// the strands without diameter and area.
bool Check_Strand_Grade(std::int32_t grade) {
  if (grade >= 0 && grade < kStrand_Grades) return true;
  Reject_Line(
      format("(A,I0,A)", {"Strand grade ", grade, " is not a known strand grade (0 to 5)."}));
  return false;
}
bool Check_Strand_Size(std::int32_t grade, std::int32_t size) {
  if (Strand_Size_Known(grade, size)) return true;
  Reject_Line(
      format("(A,I0,A,I0,A,I0,A)", {"Strand size code ", size, " is not known for strand grade ",
                                    grade, " (0 to ", kGrade_Sizes[grade] - 1, ")."}));
  return false;
}

}  // namespace

void Read_Prestressing_Strands() {
  const std::int32_t k = M.run.i_Current_Section;
  Pile_Section& S = Current();
  Message_File.write("(A,I0)", {"Reading prestressing strand data for Section ", k});

  Strand_Option_Line.clear();
  if (!Read_Text(Strand_Option_Line)) return;
  if (Strand_Option_Line == kAutoposition_Strands) {
    S.b_Strands_Autopositioned = true;
    std::int32_t grade = 0, size = 0, n = 0, pattern = 0;
    if (!Read_Values({grade}, kSection_Name)) return;
    if (!Check_Strand_Grade(grade)) return;
    if (!Read_Values({size}, kSection_Name)) return;
    if (!Check_Strand_Size(grade, size)) return;
    if (!Read_Values({n}, kSection_Name)) return;
    if (!Check_Count(Input_Count::Strands, n, kSection_Name)) return;
    S.i_Strand_Grade = grade;
    S.i_Strand_Size = size;
    S.i_Number_of_Strands = n;
    if (!Read_Each({S.Prestress_Force, S.Prestress_Loss_Fraction, S.Strand_Cover})) return;
    if (SI_Run()) S.Strand_Cover = S.Strand_Cover / Millimeters_Per_Meter;
    if (!Read_Values({pattern}, kSection_Name)) return;
    if (pattern < 0 || pattern > 2) {
      Reject_Line(format("(A,I0,A)",
                         {"Strand pattern ", pattern, " is not a known strand pattern (0 to 2)."}));
      return;
    }
    S.i_Strand_Pattern = pattern;
    for (std::int32_t i = 1; i <= n; ++i) {
      S.Strand_Size_Code(i) = size;
      Set_Strand_Properties(i, grade, S.Strand_Size_Code(i));
    }
    S.Strand_Diameter = S.Bar_Diameter(1);
    S.Strand_Area = S.Bar_Area(1);
    bool placed = false;
    const Bar_Position_Row x(S.Bar_X), y(S.Bar_Y);
    if (!Check_Section_Magnitudes(k, false)) return;
    if (!Outline_Known(S)) {
      // No positions in a section without a width: the report of input data refuses it.
    } else if (pattern == 0) {
      std::int32_t one = 1;
      Compute_Bar_Positions_On_Circle(x, y, S.Section_Diameter, S.Strand_Cover, S.Strand_Diameter,
                                      S.i_Number_of_Strands, one, placed);
    } else if (pattern == 1) {
      Autoposition_Strands_Pattern_1(x, y, S.Section_Diameter, S.Strand_Cover, S.Strand_Diameter,
                                     S.i_Number_of_Strands, placed);
    } else {
      Autoposition_Strands_Pattern_2(x, y, S.Section_Diameter, S.Strand_Cover, S.Strand_Diameter,
                                     S.i_Number_of_Strands, placed);
    }
  } else if (Strand_Option_Line == kManual_Strands) {
    S.b_Strands_Autopositioned = false;
    std::int32_t grade = 0, n = 0;
    if (!Read_Values({grade}, kSection_Name)) return;
    if (!Check_Strand_Grade(grade)) return;
    if (!Read_Values({n}, kSection_Name)) return;
    if (!Check_Count(Input_Count::Strands, n, kSection_Name)) return;
    S.i_Strand_Grade = grade;
    S.i_Number_of_Strands = n;
    if (!Read_Each({S.Prestress_Force, S.Prestress_Loss_Fraction})) return;
    for (std::int32_t i = 1; i <= n; ++i) {
      std::int32_t number = 0, size = 0;
      double x = 0.0, y = 0.0;
      if (!Read_Values({number, size, x, y}, kSection_Name)) return;
      if (number != i) {
        Report_File.write("(A,I0)", {"INPUT ERROR - Input lines out-of-order for strand no. ", i});
        Record_Error(msg::LRFD_Line_Out_Of_Order);
        return;
      }
      if (!Check_Strand_Size(grade, size)) return;
      S.Strand_Size_Code(i) = size;
      S.Bar_X(i) = SI_Run() ? x / Millimeters_Per_Meter : x;
      S.Bar_Y(i) = SI_Run() ? y / Millimeters_Per_Meter : y;
      Set_Strand_Properties(i, grade, S.Strand_Size_Code(i));
    }
    // The last strand's size decides the strength of deformed bars (as it does fpu): the
    // law of the bars reads it from the size code, which must not be an earlier one's.
    if (n >= 1) S.i_Strand_Size = S.Strand_Size_Code(n);
  } else {
    // No strand has been read yet: the message names the first one.
    Report_File.write("(A,I0)", {"INPUT ERROR - Unrecognized input for strand no. ", 1});
    Report_File.line("");
    Write_Option_Line_Read("strand", Strand_Option_Line, {kAutoposition_Strands, kManual_Strands});
    Record_Error(msg::LRFD_Line_Out_Of_Order);
  }
}

namespace {

// Shape values of an elastic (11) or elastic-plastic (12) section, after the elastic
// modulus and, for type 12, the plastic moments.
bool Read_Shape_Values(Pile_Section& S, std::int32_t shape) {
  switch (shape) {
    case Shape_Rectangle:
      return Read_Each({S.Shape_Width_Top, S.Shape_Width_Bottom, S.Shape_Depth_Top,
                        S.Shape_Depth_Bottom, S.Shape_Area_Top, S.Shape_Area_Bottom,
                        S.Shape_Inertia_Top, S.Shape_Inertia_Bottom});
    case Shape_Solid_Circle:
      return Read_Each({S.Shape_Width_Top, S.Shape_Width_Bottom, S.Shape_Area_Top,
                        S.Shape_Area_Bottom, S.Shape_Inertia_Top, S.Shape_Inertia_Bottom});
    case Shape_Circular_Pipe:
      return Read_Each({S.Shape_Width_Top, S.Shape_Width_Bottom, S.Shape_Depth_Top,
                        S.Shape_Depth_Bottom, S.Shape_Area_Top, S.Shape_Area_Bottom,
                        S.Shape_Inertia_Top, S.Shape_Inertia_Bottom});
    case Shape_H_Strong_Axis:
    case Shape_H_Weak_Axis:
      if (!Read_Each({S.Shape_Width_Top, S.Shape_Depth_Top, S.Flange_Thickness, S.Web_Thickness,
                      S.Shape_Area_Top, S.Shape_Inertia_Top}))
        return false;
      S.Shape_Depth_Bottom = S.Shape_Depth_Top;
      S.Shape_Area_Bottom = S.Shape_Area_Top;
      S.Shape_Inertia_Bottom = S.Shape_Inertia_Top;
      return true;
    default:  // Shape_Embedded_Pole
      return Read_Each({S.Shape_Width_Top, S.Shape_Width_Bottom, S.Shape_Area_Top,
                        S.Shape_Area_Bottom, S.Shape_Inertia_Top, S.Shape_Inertia_Bottom,
                        S.Section_Diameter});
  }
}

// Reads the shape code; an unknown shape has no values and no property points.
bool Read_Elastic_Shape(Pile_Section& S) {
  std::int32_t shape = 0;
  if (!Read_Values({shape}, kSection_Name)) return false;
  if (!Is_Known_Elastic_Shape(shape)) {
    Reject_Line(
        format("(A,I0,A)", {"Elastic section shape ", shape, " is not a known shape (1 to 6)."}));
    return false;
  }
  S.i_Elastic_Shape = shape;
  return true;
}

// SI scaling, the taper flag and the property values of both points of an elastic or
// elastic-plastic section; the depths follow in the pile step.
void Finish_Elastic_Section(Pile_Section& S) {
  if (SI_Run()) {
    S.Section_Diameter = S.Section_Diameter / Millimeters_Per_Meter;
    S.Shape_Depth_Top = S.Shape_Depth_Top / Millimeters_Per_Meter;
    S.Shape_Depth_Bottom = S.Shape_Depth_Bottom / Millimeters_Per_Meter;
    S.Flange_Thickness = S.Flange_Thickness / Millimeters_Per_Meter;
    S.Web_Thickness = S.Web_Thickness / Millimeters_Per_Meter;
    S.Shape_Width_Top = S.Shape_Width_Top / Millimeters_Per_Meter;
    S.Shape_Width_Bottom = S.Shape_Width_Bottom / Millimeters_Per_Meter;
    S.Shape_Area_Top = S.Shape_Area_Top / Square_Millimeters_Per_Square_Meter;
    S.Shape_Area_Bottom = S.Shape_Area_Bottom / Square_Millimeters_Per_Square_Meter;
    S.Shape_Inertia_Top = S.Shape_Inertia_Top / Quartic_Millimeters_Per_Quartic_Meter;
    S.Shape_Inertia_Bottom = S.Shape_Inertia_Bottom / Quartic_Millimeters_Per_Quartic_Meter;
  }
  const std::int32_t shape = S.i_Elastic_Shape;
  S.b_Tapered_Section = May_Taper(shape) && S.Shape_Inertia_Top != S.Shape_Inertia_Bottom;

  const long top = 2L * M.run.i_Current_Section - 1, bottom = top + 1;
  // Total stresses take their fibre distance from the depth in the bending direction,
  // which for a rectangle and an H-pile is not the width the soil sees.
  switch (shape) {
    case Shape_Rectangle:
      M.property_profile.Prop_Diameter(top) = S.Shape_Width_Top;
      M.property_profile.Prop_Diameter(bottom) = S.Shape_Width_Bottom;
      M.property_profile.Prop_Stress_Diameter(top) = S.Shape_Depth_Top;
      M.property_profile.Prop_Stress_Diameter(bottom) = S.Shape_Depth_Bottom;
      break;
    case Shape_H_Strong_Axis:  // the flange width faces the soil, bending over the section depth
      M.property_profile.Prop_Diameter(top) = S.Shape_Width_Top;
      M.property_profile.Prop_Diameter(bottom) = S.Shape_Width_Top;
      M.property_profile.Prop_Stress_Diameter(top) = S.Shape_Depth_Top;
      M.property_profile.Prop_Stress_Diameter(bottom) = S.Shape_Depth_Top;
      break;
    case Shape_H_Weak_Axis:  // the section depth faces the soil, bending over the flange width
      M.property_profile.Prop_Diameter(top) = S.Shape_Depth_Top;
      M.property_profile.Prop_Diameter(bottom) = S.Shape_Depth_Top;
      M.property_profile.Prop_Stress_Diameter(top) = S.Shape_Width_Top;
      M.property_profile.Prop_Stress_Diameter(bottom) = S.Shape_Width_Top;
      break;
    case Shape_Embedded_Pole:  // the drilled hole faces the soil; the pole carries the stresses
      M.property_profile.Prop_Diameter(top) = S.Section_Diameter;
      M.property_profile.Prop_Diameter(bottom) = S.Section_Diameter;
      M.property_profile.Prop_Stress_Diameter(top) = S.Shape_Width_Top;
      M.property_profile.Prop_Stress_Diameter(bottom) = S.Shape_Width_Bottom;
      break;
    default:
      M.property_profile.Prop_Diameter(top) = S.Shape_Width_Top;
      M.property_profile.Prop_Diameter(bottom) = S.Shape_Width_Bottom;
      break;
  }
  M.property_profile.Prop_Inertia(top) = S.Shape_Inertia_Top;
  M.property_profile.Prop_Inertia(bottom) = S.Shape_Inertia_Bottom;
  M.property_profile.Prop_Modulus(top) = S.Elastic_Modulus;
  M.property_profile.Prop_Modulus(bottom) = S.Elastic_Modulus;
  M.property_profile.Prop_Area(top) = S.Shape_Area_Top;
  M.property_profile.Prop_Area(bottom) = S.Shape_Area_Bottom;
}

}  // namespace

void Read_Elastic_Section() {
  Pile_Section& S = Current();
  Message_File.write("(A,I0)",
                     {"Reading elastic section properties for Section ", M.run.i_Current_Section});
  if (!Read_Elastic_Shape(S)) return;
  if (!Read_Values({S.Elastic_Modulus}, kSection_Name)) return;
  if (!Read_Shape_Values(S, S.i_Elastic_Shape)) return;
  Finish_Elastic_Section(S);
}

void Read_Elastic_Plastic_Section() {
  Pile_Section& S = Current();
  Message_File.write("(A,I0)", {"Reading elastic-plastic section properties for Section ",
                                M.run.i_Current_Section});
  if (!Read_Elastic_Shape(S)) return;
  const std::int32_t shape = S.i_Elastic_Shape;
  if (Is_H_Shape(shape)) {
    if (!Read_Each({S.Elastic_Modulus, S.Plastic_Moment_Top})) return;
    S.Plastic_Moment_Bottom = S.Plastic_Moment_Top;
  } else {
    if (!Read_Each({S.Elastic_Modulus, S.Plastic_Moment_Top, S.Plastic_Moment_Bottom})) return;
  }
  if (!Read_Shape_Values(S, shape)) return;
  S.b_Plastic_Moment_Given = S.Plastic_Moment_Top > 0.0;
  Finish_Elastic_Section(S);
}

// ---------------------------------------------------------------------------------------
// The section loop
// ---------------------------------------------------------------------------------------

namespace {

// Section k holds only what this input says of it: its record and its two property
// points are cleared before its type sets them. A value of an earlier input's section
// (the inertia and area of an elastic pile under a concrete shaft, which sets neither)
// would otherwise enter this run's results; zero is what a fresh process has. Storage
// that holds only zero bits already is read, never written (clear_bytes).
void Clear_Section(std::int32_t k) {
  static_assert(std::is_trivially_copyable_v<Pile_Section>, "cleared by its bytes");
  clear_bytes(&M.sections.Pile_Section(k), sizeof(Pile_Section));
  for (const long j : {2L * k - 1, 2L * k}) {
    for (auto* a : {&M.property_profile.Prop_Diameter, &M.property_profile.Prop_Stress_Diameter,
                    &M.property_profile.Prop_Inertia, &M.property_profile.Prop_Modulus,
                    &M.property_profile.Prop_Area})
      (*a)(j) = 0.0;
    if (j > 1)
      M.property_profile.Prop_Depth(j) = 0.0;  // point 1 is the pile head, set before section 1
  }
}

// Adds section k to the pile: its length to the pile length, the depths of its two
// property points, and the property values that its type sets here.
void Add_Section_To_Pile(Pile_Section& S, std::int32_t type) {
  const long top = 2L * M.run.i_Current_Section - 1, bottom = top + 1;
  M.geometry.Pile_Length = M.geometry.Pile_Length + S.Section_Length;
  M.property_profile.Prop_Depth(bottom) = M.geometry.Pile_Length;
  M.property_profile.Prop_Depth(top) = M.geometry.Pile_Length - S.Section_Length;
  if (type == Section_Rectangular_Concrete || Is_Elastic_Shape_Section(type)) {
    S.Section_Top = M.property_profile.Prop_Depth(top);
    S.Section_Bottom = M.property_profile.Prop_Depth(bottom);
  }
  if (type == Section_Rectangular_Concrete) {
    M.property_profile.Prop_Diameter(top) = S.Rect_Width;
    M.property_profile.Prop_Diameter(bottom) = S.Rect_Width;
  } else if (Is_Material_Section(type) || type == Section_Input_Curves) {
    M.property_profile.Prop_Diameter(top) = S.Section_Diameter;
    M.property_profile.Prop_Diameter(bottom) = S.Section_Diameter;
  }
  if (type ==
      Section_Steel_Pipe) {  // steel pipe: the only concrete-free section with input dimensions
    const double D = S.Section_Diameter;
    const double d = D - 2.0 * S.Casing_Wall_Thickness;
    const double D2 = D * D, d2 = d * d;
    const double area = (D2 - d2) * (Pi / 4.0);
    const double inertia = (D2 * D2 - d2 * d2) * (Pi / 64.0);
    M.property_profile.Prop_Area(top) = area;
    M.property_profile.Prop_Area(bottom) = area;
    M.property_profile.Prop_Inertia(top) = inertia;
    M.property_profile.Prop_Inertia(bottom) = inertia;
    M.property_profile.Prop_Modulus(top) = S.Casing_Modulus;
    M.property_profile.Prop_Modulus(bottom) = S.Casing_Modulus;
  }
}

void Scale_Dimensions(std::initializer_list<double*> values) {
  if (!SI_Run()) return;
  for (double* v : values) *v = *v / Millimeters_Per_Meter;
}

bool Read_Shear(Pile_Section& S) {
  if (!Read_Values({S.Shear_Capacity}, kSection_Name)) return false;
  S.b_User_Shear_Capacity = S.Shear_Capacity > 0.0;
  return true;
}

// The user-defined moment-curvature curves of a type-13 section; each point is the moment
// and then, from the next line, its bending stiffness (input 13) or curvature (-13).
void Read_User_Curves(Pile_Section& S) {
  std::int32_t curves = 0;
  if (!Read_Values({curves}, kSection_Name)) return;
  if (!Check_Count(Input_Count::MC_Input_Curves, curves, kSection_Name)) return;
  S.i_MC_Input_Thrusts = curves;
  for (std::int32_t j = 1; j <= curves; ++j) {
    if (!Read_Values({S.MC_Input_Thrust(j)}, kSection_Name)) return;
    std::int32_t points = 0;
    if (!Read_Values({points}, kSection_Name)) return;
    if (!Check_Count(Input_Count::MC_Input_Points, points, kSection_Name)) return;
    S.i_MC_Input_Points(j) = points;
    for (std::int32_t i = 1; i <= points; ++i) {
      if (!Read_Values({S.MC_Input_Moment(i, j)}, kSection_Name)) return;
      const double moment = S.MC_Input_Moment(i, j);
      // The echo forms the missing column again; a zero divisor gives 0 here rather than
      // an infinite value.
      if (S.b_MC_Input_Curvature) {
        if (!Read_Values({S.MC_Input_Curvature(i, j)}, kSection_Name)) return;
        const double phi = S.MC_Input_Curvature(i, j);
        S.MC_Input_EI(i, j) = phi != 0.0 ? moment / phi : 0.0;
      } else {
        if (!Read_Values({S.MC_Input_EI(i, j)}, kSection_Name)) return;
        const double ei = S.MC_Input_EI(i, j);
        S.MC_Input_Curvature(i, j) = ei != 0.0 ? moment / ei : 0.0;
      }
    }
  }
}

// Diameter, wall, yield stress and modulus of a steel pipe, each checked as it is read:
// its curves divide by the modulus and the wall area, and without a yield stress they
// have no first curvature.
bool Read_Pipe_Values(Pile_Section& S, std::int32_t k) {
  if (!Read_Each({S.Section_Diameter, S.Casing_Wall_Thickness})) return false;
  if (!Check_Section_Magnitudes(k, true)) return false;
  const double D = S.Section_Diameter, t = S.Casing_Wall_Thickness;
  if (!(t > 0.0 && t <= D / 2.0)) {
    Reject_Line(format("(A,I0,A,F0.3,A,F0.3,A)",
                       {"The wall thickness of the steel pipe of section ", k, " is ", t,
                        " and must be above 0 and at most half the diameter ", D, "."}));
    return false;
  }
  if (!Read_Values({S.Casing_Yield_Stress}, kSection_Name)) return false;
  if (!(S.Casing_Yield_Stress > 0.0)) {
    Reject_Line(
        format("(A,I0,A,F0.3,A)", {"The yield stress of the steel pipe of section ", k, " is ",
                                   S.Casing_Yield_Stress, " and must be greater than zero."}));
    return false;
  }
  if (!Read_Values({S.Casing_Modulus}, kSection_Name)) return false;
  if (!(S.Casing_Modulus > 0.0)) {
    Reject_Line(
        format("(A,I0,A,F0.3,A)", {"The modulus of elasticity of the steel pipe of section ", k,
                                   " is ", S.Casing_Modulus, " and must be greater than zero."}));
    return false;
  }
  return true;
}

// ---------------------------------------------------------------------------------------
// Geometry a section's curves cannot be cut from
// ---------------------------------------------------------------------------------------

// A dimension of section k below zero: its block names the dimension and the value as read.
void Negative_Dimension_Error(const Message& e, std::string_view what, std::int32_t k, double value,
                              std::string_view solution) {
  Geometry_Error(e,
                 format("(A,A,A,I0,A,F0.3,A)", {"Problem:  The ", what, " of section ", k, " is ",
                                                value, ", less than zero."}),
                 solution);
}

// Dimensions of types 0, 2, 3, 7 and 8, as read (before the SI scaling): the slices of a
// rectangle divide by its depth, a size below zero or a casing, core or chamfer beyond
// its room leaves negative areas or an outline that crosses itself. A wall, core or
// chamfer of zero is none.
bool Check_Dimensions(const Pile_Section& S, std::int32_t type, std::int32_t k) {
  // A dimension in the wrong unit is refused by its own range first.
  if (!Check_Section_Magnitudes(k, true)) return false;
  if (type == Section_Rectangular_Concrete && !(S.Rect_Depth > 0.0 && S.Rect_Width > 0.0)) {
    Geometry_Error(msg::Rectangle_Dimensions,
                   format("(A,I0,A,F0.3,A,F0.3,A)",
                          {"Problem:  The rectangular section ", k, " has a depth of ",
                           S.Rect_Depth, " and a width of ", S.Rect_Width, "."}),
                   "Solution: Specify a depth and a width greater than zero.");
    return false;
  }
  const double D = S.Section_Diameter;
  if (Is_Cased_Shaft(type)) {
    constexpr std::string_view kSolution =
        "Solution: Specify a casing diameter and a casing wall of zero or more.";
    if (D < 0.0) {
      Negative_Dimension_Error(msg::Casing_Wall, "casing diameter", k, D, kSolution);
      return false;
    }
    if (S.Casing_Wall_Thickness < 0.0) {
      Negative_Dimension_Error(msg::Casing_Wall, "casing wall", k, S.Casing_Wall_Thickness,
                               kSolution);
      return false;
    }
    if (S.Casing_Wall_Thickness > D / 2.0) {
      Geometry_Error(
          msg::Casing_Wall,
          format("(A,I0,A,F0.3,A,F0.3,A)",
                 {"Problem:  The casing wall of section ", k, " is ", S.Casing_Wall_Thickness,
                  " thick, more than half the casing diameter ", D, "."}),
          "Solution: Specify a casing wall of at most half the casing diameter.");
      return false;
    }
  }
  if (type == Section_Cased_Shaft_With_Core) {
    const double inside = D - 2.0 * S.Casing_Wall_Thickness;
    if (S.Core_Diameter < 0.0) {
      Negative_Dimension_Error(msg::Core_Diameter, "core diameter", k, S.Core_Diameter,
                               "Solution: Specify a core diameter of zero or more.");
      return false;
    }
    if (S.Core_Diameter > inside) {
      Geometry_Error(
          msg::Core_Diameter,
          format("(A,I0,A,F0.3,A,F0.3,A)",
                 {"Problem:  The core of section ", k, " has a diameter of ", S.Core_Diameter,
                  ", more than the inside diameter ", inside, " of the casing."}),
          "Solution: Specify a core that fits inside the casing.");
      return false;
    }
    if (S.Core_Wall_Thickness < 0.0) {
      Negative_Dimension_Error(msg::Core_Wall, "core wall", k, S.Core_Wall_Thickness,
                               "Solution: Specify a core wall of zero or more.");
      return false;
    }
    if (S.Core_Wall_Thickness > S.Core_Diameter / 2.0) {
      Geometry_Error(
          msg::Core_Wall,
          format("(A,I0,A,F0.3,A,F0.3,A)",
                 {"Problem:  The core wall of section ", k, " is ", S.Core_Wall_Thickness,
                  " thick, more than half the core diameter ", S.Core_Diameter, "."}),
          "Solution: Specify a core wall of at most half the core diameter.");
      return false;
    }
  }
  if (Is_Prestressed_Square(type)) {
    constexpr std::string_view kSolution =
        "Solution: Specify a pile width and a corner chamfer of zero or more.";
    if (D < 0.0) {
      Negative_Dimension_Error(msg::Corner_Chamfer, "pile width", k, D, kSolution);
      return false;
    }
    if (S.Corner_Chamfer < 0.0) {
      Negative_Dimension_Error(msg::Corner_Chamfer, "corner chamfer", k, S.Corner_Chamfer,
                               kSolution);
      return false;
    }
    if (S.Corner_Chamfer > D / 2.0) {
      Geometry_Error(msg::Corner_Chamfer,
                     format("(A,I0,A,F0.3,A,F0.3,A)",
                            {"Problem:  The corner chamfer of section ", k, " is ",
                             S.Corner_Chamfer, ", more than half the pile width ", D, "."}),
                     "Solution: Specify a corner chamfer of at most half the pile width.");
      return false;
    }
  }
  return true;
}

// Bars given one by one and strands placed by hand: the centre of each must lie within
// the section's outline (inside the casing), or the slices lose or misplace its area.
bool Check_Bars_Inside(const Pile_Section& S, std::int32_t type, std::int32_t k) {
  const bool by_hand = Is_Bar_Section(type) ? !S.b_Rebar_In_Circle : !S.b_Strands_Autopositioned;
  if (!by_hand || !Outline_Known(S)) return true;
  if (!Check_Section_Magnitudes(k, false)) return false;
  const std::int32_t n = Is_Bar_Section(type) ? S.NumBars : S.i_Number_of_Strands;
  const double D = S.Section_Diameter, r = D / 2.0;
  double extent = type == Section_Rectangular_Concrete ? std::fmax(S.Rect_Depth, S.Rect_Width) : D;
  const double tol = 1e-9 * extent;  // a bar on the edge as given, whatever the rounding
  for (std::int32_t i = 1; i <= n && i <= Max_Bars; ++i) {
    const double x = std::fabs(S.Bar_X(i)), y = std::fabs(S.Bar_Y(i));
    bool inside = true;
    if (type == Section_Rectangular_Concrete) {
      inside = x <= S.Rect_Width / 2.0 + tol && y <= S.Rect_Depth / 2.0 + tol;
    } else if (Is_Bar_Section(type) || type == Section_Prestressed_Round ||
               type == Section_Prestressed_Round_Void) {
      const double R = Is_Cased_Shaft(type) ? r - S.Casing_Wall_Thickness : r;
      inside = std::sqrt(x * x + y * y) <= R + tol;
    } else {
      // Square (with its chamfer) or octagon: the sides and the cut corners.
      double corner = 2.0 * r;
      if (Is_Prestressed_Square(type) && S.Corner_Chamfer > 0.0) corner = D - S.Corner_Chamfer;
      if (Is_Prestressed_Octagon(type)) corner = r + 0.2071 * D;
      inside = x <= r + tol && y <= r + tol && x + y <= corner + tol;
    }
    if (inside) continue;
    const double f = SI_Run() ? Millimeters_Per_Meter : 1.0;  // as input
    Geometry_Error(msg::Bar_Outside_Section,
                   format("(A,A,I0,A,I0,A,F0.3,A,F0.3,A)",
                          {"Problem:  ", Is_Bar_Section(type) ? "Bar " : "Strand ", i,
                           " of section ", k, " lies at x = ", S.Bar_X(i) * f,
                           ", y = ", S.Bar_Y(i) * f, ", outside the section."}),
                   "Solution: Place every bar and strand inside the section.");
    return false;
  }
  return true;
}

// Section types the pile can be built of; a micropile has no property points and no part
// in the pile length, so in a pile analysis it would leave its points to an earlier run.
bool Check_Section_Type(std::int32_t input_type, std::int32_t type) {
  if (!Is_Known_Section_Type(type)) {
    Reject_Line(format("(A,I0,A)", {"Section type ", input_type, " is not a known section type."}));
    return false;
  }
  if (type == Section_Micropile && Pile_Analysis()) {
    Reject_Line(format(
        "(A)", {"A micropile section (type 14) cannot be placed in the pile of a pile analysis."}));
    return false;
  }
  return true;
}

void Read_One_Section(std::int32_t k) {
  Message_File.write("(A,I0)", {"Reading section properties for Section ", k});

  std::int32_t number = 0;
  if (!Read_Values({number}, kSection_Name)) return;
  if (number != k) {
    Report_File.line("SECTION DATA OUT-OF-ORDER");
    Report_File.line("");
    Report_File.write("(A,I0,A,I0,A)", {"Expecting section number ", k, ", but section number ",
                                        number, " was found"});
    for (Text_File* f : {&Report_File, &Message_File}) {
      f->line("");
      f->line("");
      f->line(msg::Unrecognized_Line.heading);
      f->line("");
      f->line("The input line was unrecognized or is out-of-order");
      f->line("");
      f->line("");
    }
    Record_Error(msg::Unrecognized_Line);
    return;
  }

  std::int32_t input_type = 0;
  if (!Read_Values({input_type}, kSection_Name)) return;
  const std::int32_t type =
      input_type == Section_Input_Empty_Core
          ? Section_Cased_Shaft_With_Core
          : (input_type == Section_Input_Curvature_Curves ? Section_Input_Curves : input_type);
  if (!Check_Section_Type(input_type, type)) return;
  Clear_Section(k);
  Pile_Section& S = Current();
  S.i_Section_Type = type;
  if (type == Section_Cased_Shaft_With_Core)
    S.b_FillCoreWithConcrete = input_type == Section_Cased_Shaft_With_Core;
  if (type == Section_Input_Curves) {
    S.b_User_MC_Curves = true;
    S.b_MC_Input_EI = input_type == Section_Input_Curves;
    S.b_MC_Input_Curvature = input_type == Section_Input_Curvature_Curves;
  }

  // A length of 0 or less in a pile analysis is refused with its value by the range check.
  if (!Read_Values({S.Section_Length}, kSection_Name)) return;

  switch (type) {
    case Section_Rectangular_Concrete:
      if (!Read_Shear(S)) return;
      if (!Read_Each({S.Rect_Depth, S.Rect_Width})) return;
      if (!Check_Dimensions(S, type, k)) return;
      Scale_Dimensions({&S.Rect_Depth, &S.Rect_Width});
      S.Section_Diameter = S.Rect_Depth;
      break;
    case Section_Drilled_Shaft:
    case Section_Prestressed_Round:
    case Section_Prestressed_Octagon:
      if (!Read_Shear(S)) return;
      if (!Read_Values({S.Section_Diameter}, kSection_Name)) return;
      Scale_Dimensions({&S.Section_Diameter});
      break;
    case Section_Cased_Shaft:
    case Section_Cased_Shaft_With_Core:
      if (!Read_Shear(S)) return;
      if (!Read_Each({S.Section_Diameter, S.Casing_Wall_Thickness, S.Casing_Yield_Stress,
                      S.Casing_Modulus}))
        return;
      if (type == Section_Cased_Shaft_With_Core &&
          !Read_Each({S.Core_Diameter, S.Core_Wall_Thickness, S.Core_Yield_Stress, S.Core_Modulus}))
        return;
      if (!Check_Dimensions(S, type, k)) return;
      Scale_Dimensions({&S.Section_Diameter, &S.Casing_Wall_Thickness});
      if (type == Section_Cased_Shaft_With_Core)
        Scale_Dimensions({&S.Core_Diameter, &S.Core_Wall_Thickness});
      break;
    case Section_Steel_Pipe:
      if (!Read_Shear(S)) return;
      if (!Read_Pipe_Values(S, k)) return;
      Scale_Dimensions({&S.Section_Diameter, &S.Casing_Wall_Thickness});
      break;
    case Section_Prestressed_Round_Void:
    case Section_Prestressed_Octagon_Void:
      if (!Read_Shear(S)) return;
      if (!Read_Each({S.Section_Diameter, S.Void_Diameter})) return;
      Scale_Dimensions({&S.Section_Diameter, &S.Void_Diameter});
      break;
    case Section_Prestressed_Square:
      if (!Read_Shear(S)) return;
      if (!Read_Each({S.Section_Diameter, S.Corner_Chamfer})) return;
      if (!Check_Dimensions(S, type, k)) return;
      Scale_Dimensions({&S.Section_Diameter, &S.Corner_Chamfer});
      break;
    case Section_Prestressed_Square_Void:
      if (!Read_Shear(S)) return;
      if (!Read_Each({S.Section_Diameter, S.Void_Diameter, S.Corner_Chamfer})) return;
      if (!Check_Dimensions(S, type, k)) return;
      Scale_Dimensions({&S.Section_Diameter, &S.Void_Diameter, &S.Corner_Chamfer});
      break;
    case Section_Elastic:
      Read_Elastic_Section();
      if (Failed()) return;
      break;
    case Section_Elastic_Plastic:
      if (!Read_Each({S.Shear_Capacity, S.Shear_Capacity_Bottom})) return;
      S.b_User_Shear_Capacity = S.Shear_Capacity > 0.0;
      Read_Elastic_Plastic_Section();
      if (Failed()) return;
      break;
    case Section_Input_Curves:
      if (!Read_Shear(S)) return;
      if (!Read_Values({S.Section_Diameter}, kSection_Name)) return;
      Scale_Dimensions({&S.Section_Diameter});
      Add_Section_To_Pile(S, type);  // before the curves
      Read_User_Curves(S);
      return;
    case Section_Micropile:  // length and shear capacity only, and no place in the pile
      Read_Shear(S);
      return;
    default:  // a number Check_Section_Type refuses
      Report_Section_Type_Without_Branch(type, "the reader of SECTIONS");
      return;
  }

  if (Is_Concrete_Section(type)) {
    Read_Concrete_Properties();
    if (Failed()) return;
    if (Is_Bar_Section(type)) {
      Read_Rebar_Properties();
    } else {
      Read_Prestressing_Strands();
    }
    if (Failed()) return;
    if (!Check_Bars_Inside(S, type, k)) return;
  }
  Add_Section_To_Pile(S, type);
}

}  // namespace

void Read_Sections() {
  std::int32_t n = 0;
  if (!Read_Values({n}, kSection_Name)) return;
  if (!Check_Count(Input_Count::Sections, n, kSection_Name)) return;
  M.sections.i_Number_of_Sections = n;
  M.geometry.Pile_Length = 0.0;
  M.property_profile.Prop_Depth(1) = 0.0;
  M.property_profile.i_Number_of_Property_Points = 2 * n;
  M.run.i_Current_Section = 1;
  for (std::int32_t k = 1; k <= n; ++k) {
    M.run.i_Current_Section = k;
    Set_Read_Item(kSection_Name, format("(A,I0)", {"the data of section ", k}));
    Read_One_Section(k);
    if (Failed()) return;
  }
  M.run.i_Current_Section = n + 1;
}

}  // namespace kavro
