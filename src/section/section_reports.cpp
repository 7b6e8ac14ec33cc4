// The dimension and property block of concrete and steel sections, the bar details of
// rectangular sections, and the bar table of round sections with the smallest bar spacing.
//
// Stresses of reinforced concrete sections are shown in psi in US customary runs (the
// section model holds ksi), those of the steel pipe in ksi.
#include <cmath>
#include <cstdint>
#include <string_view>

#include "model/model.h"
#include "model/units.h"
#include "report/errors.h"
#include "report/files.h"
#include "report/report_writers.h"
#include "section/section_model.h"

namespace kavro {

namespace {

// True when the run's unit option is US customary. Concrete stresses are then shown in psi and the
// section length in feet. The bar table below tests M.options.IUNITS itself rather than calling
// this.
bool US_Run() { return M.options.IUNITS == USCS; }

// "label", then "= " from column 56; the line stays open for the value.
void Label(std::string_view label) { Report_File.write("(A,T56,A)", {label, "= "}, false); }

// label = value unit, the value in the field form that follows its magnitude.
void Value_Line(std::string_view label, double x, std::string_view unit) {
  // The value and then its unit are appended to the line that Label left open after the "= ".
  Label(label);
  Write_Real_Value(x, 12);
  Write_Trimmed_Line(unit);
}

// label = value, fixed in F10.3, with the length unit of the section.
void Fixed_Line(std::string_view label, double x) {
  // Written as one record in a fixed F10.3 field, so unlike Value_Line the form does not change
  // with the magnitude. The unit comes from M.labels, not from M.section_labels.
  Report_File.write("(A,T56,A,F10.3,1X,A)", {label, "= ", x, M.labels.Label_Length.trimmed()});
}

// The caller passes the ratio already times 100: a steel ratio of 0.0125 arrives as 1.25 and
// prints as "1.25 percent".
void Percent_Line(std::string_view label, double x) {
  Report_File.write("(A,T56,A,F12.2,A)", {label, "= ", x, " percent"});
}

// A stress of a reinforced concrete section: psi in US customary runs.
void Stress_Line(std::string_view label, double x) {
  // In a US customary run the ksi value held by the section model is scaled by Psi_Per_Ksi before
  // printing. In SI runs it is printed unchanged. The unit text is always M.labels.Label_Stress.
  Value_Line(label, US_Run() ? Psi_Per_Ksi * x : x, M.labels.Label_Stress.trimmed());
}

// Lengths, areas and inertias take their unit text from M.section_labels, the units of the section
// model.
void Length_Line(std::string_view label, double x) {
  Value_Line(label, x, M.section_labels.Lbl_Length.trimmed());
}
void Area_Line(std::string_view label, double x) {
  Value_Line(label, x, M.section_labels.Lbl_Area.trimmed());
}
void Inertia_Line(std::string_view label, double x) {
  Value_Line(label, x, M.section_labels.Lbl_Inertia.trimmed());
}

// Writes a blank line, the title, a dash line under it and another blank line.
void Title(std::string_view title) {
  Report_File.end_line();
  Report_File.line(title);
  Fmt_Text dashes;
  // One dash per title character, stopping at Fmt_Text::kCap so that a long title cannot run past
  // the dash buffer.
  for (std::size_t k = 0; k < title.size() && k < Fmt_Text::kCap; ++k) dashes.c[dashes.n++] = '-';
  Report_File.line(dashes);
  Report_File.end_line();
}

// The section length is held in inches in US runs and reported in feet, so 360 becomes 30 ft; SI
// lengths are reported in metres. The width is the field width of the value, which is 10 for
// prestressed square and octagonal piles and 12 for every other caller.
void Section_Length_Line(std::int32_t width) {
  const double length = M.sections.Pile_Section(M.run.i_Current_Section).Section_Length;
  Label("Length of Section");
  if (US_Run()) {
    Write_Real_Value(length / Inches_Per_Foot, width);
    Write_Trimmed_Line("ft");
  } else {
    Write_Real_Value(length, width);
    Write_Trimmed_Line("m");
  }
}

// "bar" only for exactly one bar; zero and many both read "bars".
void Number_Of_Bars_Line() {
  Label("Number of Reinforcing Bars");
  Write_Integer_Value(M.section_model.NumBars, 12);
  Report_File.line(M.section_model.NumBars == 1 ? " bar" : " bars");
}

void Bar_Material_Lines() {
  Stress_Line("Yield Stress of Reinforcing Bars", M.section_model.rd_Bar_Fy);
  Stress_Line("Modulus of Elasticity of Reinforcing Bars", M.section_model.rd_Bar_E);
}

// Spacing, aggregate size and their ratio; only bars placed on a circle have a spacing.
void Spacing_Lines() {
  Length_Line("Edge-to-Edge Bar Spacing", M.section_model.rd_Bar_Spacing);
  Length_Line("Maximum Concrete Aggregate Size", M.section_model.rd_Aggregate_Size);
  // The ratio line is skipped unless the aggregate size is positive, which also keeps the division
  // from a zero divisor.
  if (M.section_model.rd_Aggregate_Size > 0.0) {
    Report_File.write("(A,T56,A,F12.2)",
                      {"Ratio of Bar Spacing to Aggregate Size", "= ",
                       M.section_model.rd_Bar_Spacing / M.section_model.rd_Aggregate_Size});
  }
}

void Offset_Line() {
  Length_Line("Offset of Center of Rebar Cage from Center of Pile",
              M.sections.Pile_Section(M.run.i_Current_Section).Cage_Offset);
}

// Gross area of a full circle, pi D^2/4; the rectangular block uses depth times width instead.
double Circle_Area(double D) { return Pi / 4.0 * D * D; }
// Second moment of a ring about its diameter, pi/64 (D^4 - d^4) with inner diameter d = D - 2t.
// For example, D = 2 and t = 0.5 give d = 1 and I = pi/64 * 15.
double Ring_Inertia(double D, double t) {
  const double d = D - 2.0 * t;
  return Pi / 64.0 * (D * D * D * D - d * d * d * d);
}

void Rectangular_Block() {
  Title("Dimensions and Properties of Rectangular Concrete Pile:");
  Section_Length_Line(12);
  Length_Line("Depth of Section", M.section_model.Section_Depth);
  Length_Line("Width of Section", M.section_model.Section_Width);
  Number_Of_Bars_Line();
  Bar_Material_Lines();
  Stress_Line("Compressive Strength of Concrete", M.section_model.rd_Fc);
  // -7.5 sqrt(f'c) with f'c in psi; the SI form is the same rule with f'c taken to psi. A
  // tensile strength given in the input replaces it.
  const double rupture =
      M.section_model.b_Fr_Override ? (US_Run() ? Psi_Per_Ksi * M.section_model.rd_Fr_Override
                                                : M.section_model.rd_Fr_Override)
      : US_Run()                    ? -7.5 * std::sqrt(Psi_Per_Ksi * M.section_model.rd_Fc)
                 : -51.7106796825 * std::sqrt(Psi_Per_Ksi * M.section_model.rd_Fc / KPa_Per_Ksi);
  // The rupture modulus is negative, a tensile stress. For example, f'c = 4 ksi in a US run gives
  // sqrt(4000) ≈ 63.25 and -7.5 * 63.25 ≈ -474 psi. An override is only scaled to psi and shown as
  // given.
  Value_Line("Modulus of Rupture of Concrete", rupture, M.labels.Label_Stress.trimmed());
  const double gross = M.section_model.Section_Depth * M.section_model.Section_Width;
  Area_Line("Gross Area of Pile", gross);
  Area_Line("Total Area of Reinforcing Steel", M.section_model.rd_Total_Bar_Area);
  // Dividing by one hundredth of the gross area yields percent: a 20 by 20 section (400) with 4 of
  // steel gives 1 percent. Value_Line is used here, so the field form follows the magnitude.
  Value_Line("Area Ratio of Steel Reinforcement",
             M.section_model.rd_Total_Bar_Area / (gross * 0.01), "percent");
}

void Drilled_Shaft_Block() {
  const double D = M.section_model.Section_Depth;
  Title("Dimensions and Properties of Drilled Shaft (Bored Pile):");
  Section_Length_Line(12);
  Length_Line("Shaft Diameter ", D);
  // Cover, spacing and aggregate lines appear only when the bars were placed on a circle; the cage
  // offset line is written for every drilled shaft.
  if (M.section_model.b_Rebar_In_Circle)
    Length_Line("Concrete Cover Thickness", M.section_model.rd_Bar_Cover);
  Number_Of_Bars_Line();
  Bar_Material_Lines();
  Area_Line("Gross Area of Shaft", Circle_Area(D));
  Area_Line("Total Area of Reinforcing Steel", M.section_model.rd_Total_Bar_Area);
  Percent_Line("Area Ratio of Steel Reinforcement ",
               100.0 * M.section_model.rd_Total_Bar_Area / Circle_Area(D));
  if (M.section_model.b_Rebar_In_Circle) Spacing_Lines();
  Offset_Line();
}

void Cased_Shaft_Block() {
  const double D = M.section_model.Section_Depth;
  const double t = M.section_model.Casing_Wall_Thickness;
  const double casing = Ring_Area(D, t);
  const double As = M.section_model.rd_Total_Bar_Area;
  Title("Dimensions and Properties of Drilled Shaft (Bored Pile) with Permanent Casing:");
  Section_Length_Line(12);
  Length_Line("Outer Diameter of Casing", D);
  if (M.section_model.b_Rebar_In_Circle)
    Length_Line("Concrete Cover Thickness Inside Casing", M.section_model.rd_Bar_Cover);
  Length_Line("Casing Wall Thickness", t);
  Inertia_Line("Moment of Inertia of Steel Casing", Ring_Inertia(D, t));
  Stress_Line("Yield Stress of Casing", M.section_model.rd_Casing_Fy);
  Stress_Line("Elastic Modulus of Casing", M.section_model.rd_Casing_E);
  Number_Of_Bars_Line();
  Area_Line("Area of Single Reinforcing Bar", M.section_model.rd_Bar_Area);
  if (M.section_model.b_Rebar_In_Circle) Spacing_Lines();
  Offset_Line();
  Bar_Material_Lines();
  Area_Line("Gross Area of Pile", Circle_Area(D));
  // Concrete is the gross circle less the casing ring and the bars. For example, D = 36 and t =
  // 0.5 give a casing of pi/4 (1296 - 1225) ≈ 55.8.
  Area_Line("Area of Concrete", Circle_Area(D) - casing - As);
  Area_Line("Cross-sectional Area of Steel Casing", casing);
  Area_Line("Area of All Steel (Casing and Bars)", As + casing);
  Percent_Line("Area Ratio of All Steel to Gross Area of Pile",
               100.0 * (As + casing) / Circle_Area(D));
}

void Cased_Shaft_With_Core_Block() {
  const double D = M.section_model.Section_Depth;
  const double t = M.section_model.Casing_Wall_Thickness;
  const double Dc = M.section_model.Core_Diameter(1);
  const double tc = M.section_model.Core_Wall_Thickness;
  const double casing = Ring_Area(D, t);
  const double core = Ring_Area(Dc, tc);
  const double As = M.section_model.rd_Total_Bar_Area;
  const bool filled = M.section_model.b_FillCoreWithConcrete;
  Title(
      filled
          ? "Dimensions and Properties of Drilled Shaft (Bored Pile) with Casing and Filled Core:"
          : "Dimensions and Properties of Drilled Shaft (Bored Pile) with Casing and Hollow Core:");
  Section_Length_Line(12);
  Length_Line("Outside Diameter of Casing", D);
  if (M.section_model.b_Rebar_In_Circle)
    Length_Line("Concrete Cover Thickness Inside Casing", M.section_model.rd_Bar_Cover);
  Length_Line("Casing Wall Thickness", t);
  Inertia_Line("Moment of Inertia of Steel Casing", Ring_Inertia(D, t));
  Length_Line("Outside Diameter of Core", Dc);
  Length_Line("Core Wall Thickness", tc);
  Inertia_Line("Moment of Inertia of Steel Core", Ring_Inertia(Dc, tc));
  Stress_Line("Yield Stress of Casing", M.section_model.rd_Casing_Fy);
  Stress_Line("Elastic Modulus of Casing", M.section_model.rd_Casing_E);
  Stress_Line("Yield Stress of Core", M.section_model.rd_Core_Fy);
  Stress_Line("Elastic Modulus of Core", M.section_model.rd_Core_E);
  Number_Of_Bars_Line();
  // A cased shaft with a core may have no bars, and then every bar line is left out.
  if (M.section_model.NumBars > 0) {
    Area_Line("Area of Single Reinforcing Bar", M.section_model.rd_Bar_Area);
    Area_Line("Area of All Reinforcing Bars", As);
    if (M.section_model.b_Rebar_In_Circle) Spacing_Lines();
    Offset_Line();
    Bar_Material_Lines();
  }
  // A filled core loses only its steel ring, because the concrete inside it counts. A hollow core
  // removes its whole outer circle from the concrete.
  const double concrete =
      filled ? Circle_Area(D) - As - casing - core : Circle_Area(D) - As - Circle_Area(Dc) - casing;
  Area_Line("Gross Area of Pile", Circle_Area(D));
  Area_Line("Area of Concrete", concrete);
  Area_Line("Cross-sectional Area of Steel Casing", casing);
  Area_Line("Cross-sectional Area of Steel Core", core);
  Area_Line("Area of All Steel (Casing, Core, and Bars)", As + casing + core);
  Percent_Line("Area Ratio of All Steel to Gross Area",
               100.0 * (As + casing + core) / Circle_Area(D));
  Report_File.end_line();
  Report_File.line(filled ? "Note that the core is assumed to be filled with concrete."
                          : "Note that the core is assumed to be void of concrete.");
}

void Steel_Pipe_Block() {
  const double D = M.section_model.Section_Depth;
  const double t = M.section_model.Casing_Wall_Thickness;
  const double d = D - 2.0 * t;
  const double I = Ring_Inertia(D, t);
  // Plastic modulus of the ring, (D^3 - d^3)/6. For example, D = 12 and t = 0.5 give d = 11 and Z
  // = (1728 - 1331)/6 ≈ 66.2.
  const double Z = D * D * D / 6.0 - d * d * d / 6.0;
  Title("Dimensions and Properties of Steel Pipe Pile:");
  Section_Length_Line(12);
  Length_Line("Outer Diameter of Pipe", D);
  Length_Line("Pipe Wall Thickness", t);
  // Pipe stresses go through Value_Line with the section stress unit, so they stay in ksi in US
  // runs instead of being scaled to psi as Stress_Line would.
  Value_Line("Yield Stress of Pipe", M.section_model.rd_Casing_Fy,
             M.section_labels.Lbl_Stress.trimmed());
  Value_Line("Elastic Modulus", M.section_model.rd_Casing_E, M.section_labels.Lbl_Stress.trimmed());
  Area_Line("Cross-sectional Area", Ring_Area(D, t));
  Inertia_Line("Moment of Inertia", I);
  Value_Line("Elastic Bending Stiffness", M.section_model.rd_Casing_E * I,
             M.section_labels.Lbl_Stiffness.trimmed());
  // The units follow the value without a blank.
  Label("Plastic Modulus, Z");
  Write_Real_Value(Z, 12);
  Report_File.put(M.section_labels.Lbl_Length.trimmed());
  Report_File.line("^3");
  Label("Plastic Moment Capacity = Fy Z");
  Write_Real_Value(M.section_model.rd_Casing_Fy * Z, 12);
  // Fy times Z gives the plastic moment, followed directly by the wide moment label.
  Report_File.line(M.labels.Label_Moment_Wide.trimmed());
}

void Prestressed_Block(std::int32_t type) {
  Pile_Section& S = M.sections.Pile_Section(M.run.i_Current_Section);
  // Square and octagonal prestressed piles print their length in a 10-wide field; round ones use
  // 12.
  const std::int32_t length_width =
      Is_Prestressed_Square(type) || Is_Prestressed_Octagon(type) ? 10 : 12;
  switch (type) {
    case Section_Prestressed_Round:
      Title("Dimensions and Properties of Circular Prestressed Pile:");
      Section_Length_Line(length_width);
      Value_Line("Diameter", S.Section_Diameter, M.labels.Label_Length.trimmed());
      break;
    case Section_Prestressed_Round_Void:
      Title("Dimensions and Properties of Hollow Core Circular Prestressed Pile:");
      Section_Length_Line(length_width);
      Fixed_Line("Outside Diameter", S.Section_Diameter);
      Fixed_Line("Inside Diameter ", S.Void_Diameter);
      Report_File.end_line();
      break;
    case Section_Prestressed_Square:
      Title("Dimensions of Square Prestressed Pile Section:");
      Section_Length_Line(length_width);
      Fixed_Line("Pile Width    ", S.Section_Diameter);
      Fixed_Line("Corner Chamfer", S.Corner_Chamfer);
      Report_File.end_line();
      break;
    case Section_Prestressed_Square_Void:
      Title("Dimensions and Properties of Square Prestressed Pile Section with Hollow Core:");
      Section_Length_Line(length_width);
      Fixed_Line("Pile Width", S.Section_Diameter);
      Fixed_Line("Corner Chamfer", S.Corner_Chamfer);
      Report_File.end_line();
      Fixed_Line("Inside Void Diameter", S.Void_Diameter);
      break;
    case Section_Prestressed_Octagon:
      Title("Dimensions and Properties of Octagonal Prestressed Pile:");
      Section_Length_Line(length_width);
      Fixed_Line("Pile Width", S.Section_Diameter);
      break;
    case Section_Prestressed_Octagon_Void:
      Title("Dimensions and Properties of Octagonal Prestressed Pile Section with Hollow Core:");
      Section_Length_Line(length_width);
      Fixed_Line("Pile Width", S.Section_Diameter);
      Fixed_Line("Inside Void Diameter", S.Void_Diameter);
      break;
    // A type without a branch is reported and the routine returns before the strand details, so no
    // strand lines follow.
    default:  // not a prestressed type, which the caller passes
      Report_Section_Type_Without_Branch(type, "the report of a prestressed section");
      return;
  }
  // Every prestressed branch ends with the strand report.
  Write_Prestressing_Strand_Details();
}

}  // namespace

// Dispatches on the type of the current section. A type not named in the switch writes nothing.
void Write_Section_Properties_Block() {
  const std::int32_t type = M.sections.Pile_Section(M.run.i_Current_Section).i_Section_Type;
  switch (type) {
    case Section_Rectangular_Concrete:
      Rectangular_Block();
      break;
    case Section_Drilled_Shaft:
      Drilled_Shaft_Block();
      break;
    case Section_Cased_Shaft:
      Cased_Shaft_Block();
      break;
    case Section_Cased_Shaft_With_Core:
      Cased_Shaft_With_Core_Block();
      break;
    case Section_Steel_Pipe:
      Steel_Pipe_Block();
      break;
    case Section_Prestressed_Round:
    case Section_Prestressed_Round_Void:
    case Section_Prestressed_Square:
    case Section_Prestressed_Square_Void:
    case Section_Prestressed_Octagon:
    case Section_Prestressed_Octagon_Void:
      Prestressed_Block(type);
      break;
    default:
      break;
  }
}

// One row per bar, in input order. Each row holds the bar's index from the pile section, then the
// diameter, area and x, y position from the section model.
void Write_Rectangular_Bar_Details() {
  Report_File.line("Reinforcing Bar Details:");
  Report_File.end_line();
  Report_File.line(
      "   Bar              Bar           Bar Diam.        Bar Area          Bar X            Bar "
      "Y");
  // The unit row: length under the diameter, area under the area, and length under both
  // coordinates.
  Report_File.write(
      "(A,T38,A,T53,A,T73,A,T89,A)",
      {"  Number           Index", M.section_labels.Lbl_Length, M.section_labels.Lbl_Area,
       M.section_labels.Lbl_Length, M.section_labels.Lbl_Length});
  Report_File.line(
      "----------     ------------     ------------     ------------     ------------     "
      "------------");
  const Pile_Section& S = M.sections.Pile_Section(M.run.i_Current_Section);
  for (long k = 1; k <= M.section_model.NumBars; ++k) {
    Report_File.write(
        "(I5,I17,5X,4(5X,F12.6))",
        {k, S.Bar_Index(k), M.section_model.Bar_Diameter(k), M.section_model.Bar_Area(k),
         M.section_model.Bar_Positions.x(k), M.section_model.Bar_Positions.y(k)});
  }
}

// Clear spacing is the centre distance less the mean of the two diameters. Bars at (0,0) and (3,4)
// with diameter 1 each are 5 - 1 = 4 apart.
void Find_Minimum_Bar_Spacing(double& spacing, std::int32_t& first, std::int32_t& second) {
  const std::int32_t n = M.section_model.NumBars;
  // With fewer than two bars there is no pair, so the spacing is 0 and both indices are n, which
  // is 0 or 1.
  if (n < 2) {
    spacing = 0.0;
    first = n;
    second = n;
    return;
  }
  auto clear = [](long i, long j) {
    const double dx = M.section_model.Bar_Positions.x(i) - M.section_model.Bar_Positions.x(j);
    const double dy = M.section_model.Bar_Positions.y(i) - M.section_model.Bar_Positions.y(j);
    return std::sqrt(dx * dx + dy * dy) -
           (M.section_model.Bar_Diameter(i) + M.section_model.Bar_Diameter(j)) / 2.0;
  };
  bool found = false;
  double best = 0.0;
  std::int32_t bi = 1, bj = 2;
  for (std::int32_t i = 1; i <= n; ++i) {
    // Every ordered pair is visited, so each pair is tested twice. The indices are stored smaller
    // first, and on a tie the strict comparison keeps the first pair found.
    for (std::int32_t j = 1; j <= n; ++j) {
      if (j == i) continue;
      const double c = clear(i, j);
      // Bars of one bundle touch; only real gaps count.
      if (c > 0.0001 && (!found || c < best)) {
        found = true;
        best = c;
        bi = i < j ? i : j;
        bj = i < j ? j : i;
      }
    }
  }
  // When no pair has a gap above 0.0001, the result falls back to bars 1 and 2 with their clear
  // distance, which can then be zero or negative.
  if (!found) {
    spacing = clear(1, 2);
    first = 1;
    second = 2;
    return;
  }
  spacing = best;
  first = bi;
  second = bj;
}

void Write_Rebar_Dimensions_And_Positions() {
  // A section with no bars writes no bar table at all.
  if (M.section_model.NumBars == 0) return;
  // The headings exist only for US customary and SI runs; under any other unit setting the rows
  // are written without them.
  if (M.options.IUNITS == USCS || M.options.IUNITS == SI) {
    Report_File.line("Reinforcing Bar Dimensions and Positions Used in Computations:");
    Report_File.end_line();
    Report_File.line("     Bar          Bar Diam.      Bar Area          X              Y     ");
    Report_File.line(
        M.options.IUNITS == USCS
            ? "    Number         inches         sq. in.        inches         inches  "
            : "    Number         meters         sq. m.         meters         meters  ");
    Report_File.line("  ----------     ----------     ----------     ----------     ----------");
  }
  // Coordinates of magnitude at or below 9.9999e-06 print as 0.00000 in F12.5 rather than in the
  // form Write_Real_Value picks for a tiny value, so a centred bar reads as zero.
  auto coordinate = [](double v) {
    if (std::fabs(v) > 9.9999e-06) {
      Write_Real_Value(v, 12);
    } else {
      Report_File.write("(F12.5)", {0.0}, false);
    }
  };
  for (std::int32_t k = 1; k <= M.section_model.NumBars; ++k) {
    Write_Integer_Value(k, 7);
    Write_Blanks(8);
    Write_Real_Value(M.section_model.Bar_Diameter(k), 12);
    Write_Blanks(3);
    // Bars placed on a circle all share rd_Bar_Area; bars given one by one report their own areas.
    Write_Real_Value(M.section_model.b_Rebar_In_Circle ? M.section_model.rd_Bar_Area
                                                       : M.section_model.Bar_Area(k),
                     12);
    Write_Blanks(3);
    coordinate(M.section_model.Bar_Positions.x(k));
    Write_Blanks(3);
    coordinate(M.section_model.Bar_Positions.y(k));
    End_Report_Line();
  }
  Report_File.end_line();
  Report_File.end_line();
  Report_File.line(M.section_model.b_Rebar_In_Circle
                       ? "NOTE: The positions of the above rebars were computed by Kavro"
                       : "NOTE: The positions of the above rebars were input by the user");
  Report_File.end_line();

  // The minimum spacing needs a pair, so it is reported only with two or more bars.
  if (M.section_model.NumBars > 1) {
    double spacing = 0.0;
    std::int32_t i = 0, j = 0;
    Find_Minimum_Bar_Spacing(spacing, i, j);
    if (M.options.IUNITS == USCS) {
      Report_File.write(
          "(A,F6.3,A)",
          {"Minimum spacing between any two bars not equal to zero = ", spacing, " inches"});
    } else {
      // SI spacings held in metres are shown in millimetres, scaled by Millimeters_Per_Meter.
      Report_File.write("(A,F6.2,A)", {"Minimum spacing between any two bars not equal to zero = ",
                                       spacing * Millimeters_Per_Meter, " millimeters"});
    }
    Report_File.write("(A,I0,A,I0,A)", {"between bars ", i, " and ", j, "."});
    Report_File.end_line();
    // The ratio is skipped only for an aggregate size of exactly zero, whereas Spacing_Lines
    // requires a positive size.
    if (M.section_model.rd_Aggregate_Size != 0.0) {
      Report_File.write("(A,F0.2)", {"Ratio of bar spacing to maximum aggregate size = ",
                                     spacing / M.section_model.rd_Aggregate_Size});
      Report_File.end_line();
    }
  }
}

}  // namespace kavro
