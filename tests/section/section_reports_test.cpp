// Dimension and property blocks, capacities and bar tables of concrete and steel sections,
// against hand calculations (numbers formatted with a Fortran compiler as the oracle).
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "model/model.h"
#include "section/section_fixture.h"
#include "section/section_model.h"
#include "support/case_names.h"

namespace kavro::test {
namespace {

// The lines `expected` appear in the report one after another, starting at the first line
// equal to expected[0].
void Expect_Block(const std::vector<std::string>& report,
                  const std::vector<std::string>& expected) {
  // find_line returns the index of the first line equal to its text, or -1. Expected must hold at
  // least one line. If the anchor text also occurs earlier in the report, the comparison starts at
  // that earlier line.
  const long start = find_line(report, expected[0]);
  // This is an ASSERT, not an EXPECT, so a missing anchor ends the test here and start is never -1
  // when it is used as an index below.
  ASSERT_NE(start, -1) << "missing: " << expected[0];
  for (std::size_t k = 1; k < expected.size(); ++k) {
    ASSERT_LT(start + static_cast<long>(k), static_cast<long>(report.size())) << expected[k];
    // EXPECT keeps going after a mismatch, so one run lists every differing line, each tagged with
    // its offset k from the anchor.
    EXPECT_EQ(report[start + k], expected[k]) << "line " << k;
  }
}

// Each title's underline is as long as the title. "Dimensions and Properties of Steel Pipe Pile:"
// has 45 characters, hence Dashes(45).
std::string Dashes(std::size_t n) { return std::string(n, '-'); }

using Section_Reports = Section_Test;

// A 24 in x 0.5 in steel pipe of 36 ksi and 29000 ksi (given in psi): I = pi/64 (24^4 -
// 23^4) = 2549.35 in^4, Z = (24^3 - 23^3)/6 = 276.17 in^3, Fy Z = 9942 in-kip.
TEST_F(Section_Reports, SteelPipeBlockShowsInertiaPlasticModulusAndMoment) {
  // Inputs use the section's US units, inches and psi, so the 480 in length prints as 40 ft and
  // 36000 psi prints as 36 ksi.
  Pile_Section& S = M.sections.Pile_Section(1);
  S.i_Section_Type = Section_Steel_Pipe;
  S.Section_Length = 480.0;
  S.Section_Diameter = 24.0;
  S.Casing_Wall_Thickness = 0.5;
  S.Casing_Yield_Stress = 36000.0;
  S.Casing_Modulus = 29e6;
  // Reads section 1, fills M.section_model and M.labels, and writes the report lines checked
  // below. Every input must be set before this call.
  Compute_Nonlinear_Bending_Properties();
  // Area A = pi/4 (24^2 - 23^2) = pi/4 x 47 = 36.9137 sq. in. Then 36 ksi x A = 1328.894 kips, and
  // the tensile line repeats it with a minus sign.
  Expect_Block(report(), {"Dimensions and Properties of Steel Pipe Pile:",
                          Dashes(45),
                          "",
                          key("Length of Section", "=    40.000000 ft"),
                          key("Outer Diameter of Pipe", "=    24.000000 in"),
                          key("Pipe Wall Thickness", "=     0.500000 in"),
                          key("Yield Stress of Pipe", "=    36.000000 ksi"),
                          key("Elastic Modulus", "=       29000. ksi"),
                          key("Cross-sectional Area", "=    36.913714 sq. in."),
                          key("Moment of Inertia", "=        2549. in^4"),
                          key("Elastic Bending Stiffness", "=    73931247. kip-in^2"),
                          key("Plastic Modulus, Z", "=   276.166667in^3"),
                          key("Plastic Moment Capacity = Fy Z", "=        9942.in-kip"),
                          "",
                          "Axial Structural Capacities:",
                          Dashes(28),
                          "",
                          key("Nom. Axial Structural Capacity = Fy As", "=     1328.894 kips    "),
                          key("Nominal Axial Tensile Capacity  ", "=    -1328.894 kips    "),
                          ""});
  // Capacities kept with the section in pounds; the pipe values for the curves as input.
  const double area = Pi / 4.0 * (24.0 * 24.0 - 23.0 * 23.0);
  // The section keeps capacities in pounds: 36000 psi x 36.9137 sq. in. = 1328894 lb, which the
  // report shows as 1328.894 kips.
  EXPECT_NEAR(S.Axial_Compression_Capacity, 36000.0 * area, 1e-6);
  EXPECT_NEAR(S.Axial_Tension_Capacity, -36000.0 * area, 1e-6);
  // A bare pipe has no concrete, so its cracking load is zero.
  EXPECT_EQ(M.section_model.Cracking_Tension_Load, 0.0);
  EXPECT_NEAR(M.section_model.Pipe_Steel_Area, area, 1e-12);
  // Half of the 24 in outer diameter.
  EXPECT_EQ(M.section_model.Pipe_Radius, 12.0);
  // Pipe values reach the section model in the input's psi, unlike the ksi of rd_Fc and rd_Bar_Fy
  // in the concrete cases below.
  EXPECT_EQ(M.section_model.Pipe_Fy, 36000.0);
  EXPECT_EQ(M.section_model.Pipe_E, 29e6);
  // These codes select the geometry and materials the section model works with. A pipe has steel
  // only and no concrete law.
  EXPECT_EQ(M.section_model.i_Geometry_Code, Geometry_Pipe);
  EXPECT_EQ(M.section_model.i_Material_Code, Material_Steel);
  EXPECT_EQ(M.section_model.i_Concrete_Law, Concrete_Law_None);
  EXPECT_EQ(M.labels.Label_Moment_Wide.trimmed(), "in-kip");
}

TEST_F(Section_Reports, SiSteelPipeShowsKilopascalsAndCubicMeters) {
  // Units are chosen before the inputs are set, and the inputs are then read as meters and kPa.
  Use_Units(SI);
  Pile_Section& S = M.sections.Pile_Section(1);
  S.i_Section_Type = Section_Steel_Pipe;
  S.Section_Length = 12.0;
  S.Section_Diameter = 0.6096;
  S.Casing_Wall_Thickness = 0.0127;
  S.Casing_Yield_Stress = 248211.0;
  S.Casing_Modulus = 2e8;
  Compute_Nonlinear_Bending_Properties();
  const auto rep = report();
  EXPECT_NE(find_line(rep, key("Length of Section", "=    12.000000 m")), -1);
  EXPECT_NE(find_line(rep, key("Yield Stress of Pipe", "=      248211. kPa")), -1);
  // Z = (0.6096^3 - 0.5842^3)/6 = (0.226535 - 0.199383)/6 = 0.004525 m^3, and Fy Z = 248211 x
  // 0.004525 = 1123 kN-m.
  EXPECT_NE(find_line(rep, key("Plastic Modulus, Z", "=     0.004526m^3")), -1);
  EXPECT_NE(find_line(rep, key("Plastic Moment Capacity = Fy Z", "=        1123.kN-m")), -1);
  // In SI the section stores the model's kN value unchanged. The US cases store the model's kips
  // times 1000.
  EXPECT_EQ(S.Axial_Compression_Capacity,
            M.section_model.Nominal_Compression_Capacity);  // kN, unscaled
}

// A round shaft of 36 in with 12 bars of 1.0 sq. in. on a circle (cover 3 in), f'c =
// 4 ksi, fy = 60 ksi: Ag = pi/4 36^2 = 1017.88 sq. in., As = 12 sq. in.,
// Pn = 0.85 x 4 x (Ag - As) + 60 x 12 = 4139.98 kips, tension -60 x 12 = -720 kips.
TEST_F(Section_Reports, RoundReinforcedShaftCapacitiesAndBarTable) {
  // Bar centres lie on a circle of radius 18 - 3 - 1.128/2 = 14.436 in, which is bar 1's x in the
  // table.
  Pile_Section& S = M.sections.Pile_Section(1);
  S.i_Section_Type = Section_Drilled_Shaft;
  S.Section_Length = 600.0;
  S.Section_Diameter = 36.0;
  S.Concrete_fc = 4000.0;
  S.b_Default_Tensile_Strength = true;
  S.Aggregate_Size = 0.75;
  S.b_Rebar_In_Circle = true;
  S.NumBars = 12;
  S.i_Bars_Per_Bundle = 1;
  S.i_Bar_Bundles = 12;
  S.Circle_Bar_Diameter = 1.128;
  S.Circle_Bar_Area = 1.0;
  S.Rebar_Cover = 3.0;
  S.Rebar_Yield_Stress = 60000.0;
  S.Steel_Modulus = 29e6;
  Compute_Nonlinear_Bending_Properties();
  const auto rep = report();
  // Edge-to-edge spacing is the chord between neighbouring bars, 2 x 14.436 x sin 15 deg = 7.4726,
  // less one bar diameter of 1.128, giving 6.3446 in. Dividing by the 0.75 in aggregate size gives
  // 8.46. The steel ratio is 12 / 1017.88 = 1.18 percent.
  Expect_Block(
      rep, {"Dimensions and Properties of Drilled Shaft (Bored Pile):",
            Dashes(56),
            "",
            key("Length of Section", "=    50.000000 ft"),
            key("Shaft Diameter ", "=    36.000000 in"),
            key("Concrete Cover Thickness", "=     3.000000 in"),
            key("Number of Reinforcing Bars", "=           12 bars"),
            key("Yield Stress of Reinforcing Bars", "=       60000. psi"),
            key("Modulus of Elasticity of Reinforcing Bars", "=    29000000. psi"),
            key("Gross Area of Shaft", "=        1018. sq. in."),
            key("Total Area of Reinforcing Steel", "=    12.000000 sq. in."),
            key("Area Ratio of Steel Reinforcement ", "=         1.18 percent"),
            key("Edge-to-Edge Bar Spacing", "=     6.344623 in"),
            key("Maximum Concrete Aggregate Size", "=     0.750000 in"),
            key("Ratio of Bar Spacing to Aggregate Size", "=         8.46"),
            key("Offset of Center of Rebar Cage from Center of Pile", "=       0.0000 in"),
            "",
            "Axial Structural Capacities:",
            Dashes(28),
            "",
            key("Nom. Axial Structural Capacity = 0.85 Fc Ac + Fy As", "=     4139.978 kips    "),
            key("Tensile Load for Cracking of Concrete", "=     -458.502 kips    "),
            key("Nominal Axial Tensile Capacity       ", "=     -720.000 kips    "),
            "",
            "Reinforcing Bar Dimensions and Positions Used in Computations:",
            "",
            "     Bar          Bar Diam.      Bar Area          X              Y     ",
            "    Number         inches         sq. in.        inches         inches  ",
            "  ----------     ----------     ----------     ----------     ----------",
            "      1            1.128000       1.000000      14.436000        0.00000"});
  // Bar 4 lies on the y axis: its x, a rounding residue, prints as zero.
  EXPECT_NE(
      find_line(rep, "      4            1.128000       1.000000        0.00000      14.436000"),
      -1);
  // The note follows the bar table, and the lines around it are checked by fixed offsets. There
  // are two blank lines before it, the spacing with three decimals at note + 2, the bar pair at
  // note + 3, and the aggregate ratio at note + 5.
  const long note =
      find_line(rep, "NOTE: The positions of the above rebars were computed by Kavro");
  ASSERT_NE(note, -1);
  EXPECT_EQ(rep[note - 1], "");
  EXPECT_EQ(rep[note - 2], "");
  EXPECT_EQ(rep[note + 2],
            "Minimum spacing between any two bars not equal to zero =  6.345 inches");
  // Only the prefix is compared. With twelve equal gaps, this test does not fix which pair is
  // named.
  EXPECT_EQ(rep[note + 3].substr(0, 13), "between bars ");
  EXPECT_EQ(rep[note + 5], "Ratio of bar spacing to maximum aggregate size = 8.46");

  const double Ag = Pi / 4.0 * 36.0 * 36.0;
  // Model capacities are in kips: 0.85 x 4 x (1017.876 - 12) + 60 x 12 = 3419.98 + 720 = 4139.98.
  EXPECT_NEAR(M.section_model.Nominal_Compression_Capacity, 0.85 * 4.0 * (Ag - 12.0) + 60.0 * 12.0,
              1e-9);
  EXPECT_NEAR(M.section_model.Nominal_Tension_Capacity, -720.0, 1e-12);
  // The section keeps the same capacity in pounds, 1000 times the model's kips.
  EXPECT_NEAR(S.Axial_Compression_Capacity, 1000.0 * (0.85 * 4.0 * (Ag - 12.0) + 720.0), 1e-6);
  EXPECT_NEAR(S.Axial_Tension_Capacity, -720000.0, 1e-6);
  EXPECT_NEAR(M.section_model.Bar_Area_Sum, 12.0, 1e-12);
  // The model holds strengths in ksi, so 4000 psi becomes 4.0.
  EXPECT_DOUBLE_EQ(M.section_model.rd_Fc, 4.0);  // ksi
  EXPECT_DOUBLE_EQ(M.section_model.rd_Bar_Fy, 60.0);
  // 57 sqrt(4000) = 3605 ksi, which is 57000 sqrt(f'c) psi written in ksi.
  EXPECT_DOUBLE_EQ(M.section_model.rd_Ec, 57.0 * std::sqrt(4000.0));
  EXPECT_EQ(M.section_model.i_Geometry_Code, Geometry_Circle);
  EXPECT_EQ(M.section_model.i_Material_Code, Material_Bars);
}

// Bars on a circle inside a casing lie on the casing's inside diameter, shifted by the
// offset of the cage; bars given one by one keep their input positions.
TEST_F(Section_Reports, CasedShaftBarsLieInsideTheCasingAndFollowTheCage) {
  Pile_Section& S = M.sections.Pile_Section(1);
  S.i_Section_Type = Section_Cased_Shaft;
  S.Section_Length = 240.0;
  S.Section_Diameter = 40.0;
  S.Casing_Wall_Thickness = 1.0;
  S.Casing_Yield_Stress = 36000.0;
  S.Casing_Modulus = 29e6;
  S.Concrete_fc = 4000.0;
  S.b_Default_Tensile_Strength = true;
  S.b_Rebar_In_Circle = true;
  S.NumBars = 4;
  S.i_Bars_Per_Bundle = 1;
  S.i_Bar_Bundles = 4;
  S.Circle_Bar_Diameter = 1.0;
  S.Circle_Bar_Area = 0.79;
  S.Rebar_Cover = 2.5;
  S.Cage_Offset = 0.5;
  S.Rebar_Yield_Stress = 60000.0;
  S.Steel_Modulus = 29e6;
  Compute_Nonlinear_Bending_Properties();
  // The casing's inside diameter is 40 - 2 x 1 = 38 in. Half of that less half a bar gives (38 -
  // 1)/2 = 18.5, and less the 2.5 in cover gives 16 in.
  const double r = (38.0 - 1.0) / 2.0 - 2.5;  // 16 in
  EXPECT_NEAR(M.section_model.Bar_Positions.x(1), r, 1e-12);
  // The cage offset moves every bar up by 0.5 in. Bar 1, at angle zero, sits at y 0.5, and bar 2
  // sits at y 16.5.
  EXPECT_NEAR(M.section_model.Bar_Positions.y(1), 0.5, 1e-12);
  EXPECT_NEAR(M.section_model.Bar_Positions.y(2), r + 0.5, 1e-12);
  // With four bars, neighbours are a quarter circle apart: the chord is 16 sqrt 2 = 22.627, less
  // the 1 in bar diameter.
  EXPECT_NEAR(M.section_model.rd_Bar_Spacing, r * std::sqrt(2.0) - 1.0, 1e-12);
  const double casing = Pi / 4.0 * (40.0 * 40.0 - 38.0 * 38.0);
  // The terms are the 36 ksi casing over pi/4 (40^2 - 38^2) = 122.52 sq. in., the concrete filling
  // the 38 in inside less the bar area, and the bars at 60 ksi.
  EXPECT_NEAR(M.section_model.Nominal_Compression_Capacity,
              36.0 * casing + 0.85 * 4.0 * (Pi / 4.0 * 38.0 * 38.0 - 4 * 0.79) + 60.0 * 4 * 0.79,
              1e-9);
  // Tension takes the casing and the bars only, with no concrete term.
  EXPECT_NEAR(M.section_model.Nominal_Tension_Capacity, -(36.0 * casing + 60.0 * 4 * 0.79), 1e-9);
  const auto rep = report();
  EXPECT_NE(find_line(rep,
                      "Dimensions and Properties of Drilled Shaft (Bored Pile) with Permanent "
                      "Casing:"),
            -1);
  // Here the offset prints with six decimals, while the uncased shaft above prints 0.0000 with
  // four.
  EXPECT_NE(find_line(rep, key("Offset of Center of Rebar Cage from Center of Pile",
                               "=     0.500000 in")),
            -1);
}

// Bars given one by one in an SI run: no cover, spacing or aggregate lines in the block,
// the table in meters with the user's positions and the spacing in millimeters; an
// aggregate size of 0 leaves out the ratio.
TEST_F(Section_Reports, SiShaftWithBarsGivenOneByOne) {
  Use_Units(SI);
  Pile_Section& S = M.sections.Pile_Section(1);
  S.i_Section_Type = Section_Drilled_Shaft;
  S.Section_Length = 10.0;
  S.Section_Diameter = 0.9;
  S.Concrete_fc = 28000.0;
  S.b_Default_Tensile_Strength = true;
  S.Aggregate_Size = 0.0;
  S.b_Rebar_In_Circle = false;
  S.NumBars = 3;
  S.Cage_Offset = 0.05;  // not for bars given one by one
  const double xs[3] = {0.0, 0.3, -0.3}, ys[3] = {0.35, 0.0, 0.0};
  for (int k = 1; k <= 3; ++k) {
    S.Bar_Diameter(k) = 0.025;
    S.Bar_Area(k) = 0.0005;
    S.Bar_X(k) = xs[k - 1];
    S.Bar_Y(k) = ys[k - 1];
  }
  S.Rebar_Yield_Stress = 414000.0;
  S.Steel_Modulus = 2e8;
  Compute_Nonlinear_Bending_Properties();
  const auto rep = report();
  // The cover line is written only for bars placed on a circle.
  EXPECT_EQ(find_line(rep, key("Concrete Cover Thickness", "=     0.000000 m")), -1);
  // l.rfind(text, 0) == 0 means the line starts with text, so this requires that no line starts
  // with any of these labels.
  for (const auto& l : rep) {
    EXPECT_NE(l.rfind("Edge-to-Edge", 0), 0u);
    EXPECT_NE(l.rfind("Maximum Concrete Aggregate Size", 0), 0u);
    EXPECT_NE(l.rfind("Ratio of bar spacing", 0), 0u);
  }
  EXPECT_NE(find_line(rep, key("Yield Stress of Reinforcing Bars", "=      414000. kPa")), -1);
  // The block is anchored at the SI unit header, so only the units and the first two rows are
  // compared. Bar 1's zero x prints in the same form as bar 4's zero in the US table.
  Expect_Block(rep, {"    Number         meters         sq. m.         meters         meters  ",
                     "  ----------     ----------     ----------     ----------     ----------",
                     "      1            0.025000      0.0005000        0.00000       0.350000",
                     "      2            0.025000      0.0005000       0.300000        0.00000"});
  const long note =
      find_line(rep, "NOTE: The positions of the above rebars were input by the user");
  ASSERT_NE(note, -1);
  // Bars 1 and 2: sqrt(0.3^2 + 0.35^2) - 0.025 = 0.43598 m.
  EXPECT_EQ(rep[note + 2],
            "Minimum spacing between any two bars not equal to zero = 435.98 millimeters");
  // Bars 1 and 3 are just as far apart as bars 1 and 2, but the reported pair is 1 and 2, the one
  // reached first.
  EXPECT_EQ(rep[note + 3], "between bars 1 and 2.");
  EXPECT_EQ(rep[note + 4], "");
  // Bar 1 keeps its input ordinate of 0.35 m exactly.
  EXPECT_EQ(M.section_model.Bar_Positions.y(1), 0.35);
}

// A hollow core: concrete neither in the core nor in its steel ring; no bars (its circle
// flag left over from elsewhere places none).
TEST_F(Section_Reports, CasingWithHollowCoreAndNoBars) {
  Pile_Section& S = M.sections.Pile_Section(1);
  S.i_Section_Type = Section_Cased_Shaft_With_Core;
  S.Section_Length = 360.0;
  S.Section_Diameter = 48.0;
  S.Casing_Wall_Thickness = 0.75;
  S.Casing_Yield_Stress = 36000.0;
  S.Casing_Modulus = 29e6;
  S.Core_Diameter = 24.0;
  S.Core_Wall_Thickness = 0.5;
  S.Core_Yield_Stress = 50000.0;
  S.Core_Modulus = 29e6;
  S.b_FillCoreWithConcrete = false;
  S.Concrete_fc = 4000.0;
  S.b_Default_Tensile_Strength = true;
  S.b_Rebar_In_Circle = true;
  S.NumBars = 0;
  Compute_Nonlinear_Bending_Properties();
  const auto rep = report();
  EXPECT_EQ(find_line(rep, "**** Runtime Error No. 42 ****"), -1);  // nothing to place
  const long title = find_line(
      rep, "Dimensions and Properties of Drilled Shaft (Bored Pile) with Casing and Hollow Core:");
  ASSERT_NE(title, -1);
  const long bars = find_line(rep, key("Number of Reinforcing Bars", "=            0 bars"));
  ASSERT_NE(bars, -1);
  // With no bars, the block goes straight from the bar count to the gross area, with no spacing or
  // aggregate lines.
  EXPECT_EQ(rep[bars + 1].substr(0, 18), "Gross Area of Pile");
  // The concrete lies between casing and core. The casing's inside diameter is 48 - 1.5 = 46.5 in,
  // so the area is pi/4 (46.5^2 - 24^2) = 1698.23 - 452.39 = 1245.84 sq. in.
  EXPECT_NE(find_line(rep, key("Area of Concrete", "=        1246. sq. in.")), -1);
  // The casing ring pi/4 (48^2 - 46.5^2) = 111.33 plus the core ring pi/4 (24^2 - 23^2) = 36.91,
  // over the gross pi/4 48^2 = 1809.56, gives 8.19 percent.
  EXPECT_NE(find_line(rep, key("Area Ratio of All Steel to Gross Area", "=         8.19 percent")),
            -1);
  const long note = find_line(rep, "Note that the core is assumed to be void of concrete.");
  // GT 0 is used instead of NE -1 because the line before the note is read next.
  ASSERT_GT(note, 0);
  EXPECT_EQ(rep[note - 1], "");
  // The block is anchored on the note itself, which is followed by one blank line and then the
  // capacity title.
  Expect_Block(rep, {rep[note], "", "Axial Structural Capacities:"});
  // 36 x 111.33 + 50 x 36.91 + 0.85 x 4 x 1245.84 = 4007.9 + 1845.7 + 4235.9 = 10089.5 kips. The
  // tensile capacity drops the concrete term: -(4007.9 + 1845.7) = -5853.6.
  EXPECT_NE(find_line(rep, key("Nom. Axial Structural Capacity = 0.85 Fc Ac + Fy As",
                               "=    10089.421 kips    ")),
            -1);
  EXPECT_NE(find_line(rep, key("Tensile Load for Cracking of Concrete", "=    -1014.141 kips    ")),
            -1);
  EXPECT_NE(find_line(rep, key("Nominal Axial Tensile Capacity  ", "=    -5853.573 kips    ")), -1);
  EXPECT_EQ(find_line(rep, "Reinforcing Bar Dimensions and Positions Used in Computations:"), -1);
  EXPECT_EQ(M.section_model.i_Geometry_Code, Geometry_Cased_Circle_With_Core);
  EXPECT_EQ(M.section_model.i_Core_Concrete_Law, Concrete_Law_Section);
  // The unfilled core gets a concrete strength of zero, even though its concrete law code is still
  // set.
  EXPECT_EQ(M.section_model.rd_Fc_Core, 0.0);
  // The hollow core counts as the model's one core.
  EXPECT_EQ(M.section_model.i_Num_Cores, 1);
}

// A rectangle 24 in deep and 18 in wide with four bars given one by one (f'c = 5 ksi):
// fr = -7.5 sqrt(5000) psi, Ag = 432 sq. in., As = 3.16 sq. in., Pn = 0.85 x 5 x (432 -
// 3.16) + 60 x 3.16 kips.
TEST_F(Section_Reports, RectangularPileWithBarDetails) {
  Pile_Section& S = M.sections.Pile_Section(1);
  S.i_Section_Type = Section_Rectangular_Concrete;
  S.Section_Length = 240.0;
  S.Rect_Depth = 24.0;
  S.Rect_Width = 18.0;
  S.Concrete_fc = 5000.0;
  S.b_Default_Tensile_Strength = true;
  S.b_Rebar_In_Circle = false;
  S.NumBars = 4;
  S.Cage_Offset = 3.0;  // not for bars given one by one
  const double xs[4] = {-6.0, 6.0, 6.0, -6.0}, ys[4] = {9.0, 9.0, -9.0, -9.0};
  for (int k = 1; k <= 4; ++k) {
    S.Bar_Index(k) = 8;
    S.Bar_Diameter(k) = 1.0;
    S.Bar_Area(k) = 0.79;
    S.Bar_X(k) = xs[k - 1];
    S.Bar_Y(k) = ys[k - 1];
  }
  S.Rebar_Yield_Stress = 60000.0;
  S.Steel_Modulus = 29e6;
  Compute_Nonlinear_Bending_Properties();
  // The steel ratio is 3.16 / 432 = 0.731481 percent. Pn = 0.85 x 5 x 428.84 + 60 x 3.16 = 1822.57
  // + 189.6 = 2012.17 kips, and the tensile capacity is -60 x 3.16 = -189.6 kips.
  Expect_Block(report(), {"Dimensions and Properties of Rectangular Concrete Pile:",
                          Dashes(55),
                          "",
                          key("Length of Section", "=    20.000000 ft"),
                          key("Depth of Section", "=    24.000000 in"),
                          key("Width of Section", "=    18.000000 in"),
                          key("Number of Reinforcing Bars", "=            4 bars"),
                          key("Yield Stress of Reinforcing Bars", "=       60000. psi"),
                          key("Modulus of Elasticity of Reinforcing Bars", "=    29000000. psi"),
                          key("Compressive Strength of Concrete", "=        5000. psi"),
                          key("Modulus of Rupture of Concrete", "=  -530.330086 psi"),
                          key("Gross Area of Pile", "=   432.000000 sq. in."),
                          key("Total Area of Reinforcing Steel", "=     3.160000 sq. in."),
                          key("Area Ratio of Steel Reinforcement", "=     0.731481 percent"),
                          "",
                          "Axial Structural Capacities:",
                          Dashes(28),
                          "",
                          key("Nom. Axial Structural Capacity = 0.85 Fc Ac + Fy As",
                              "=     2012.170 kips    "),
                          key("Tensile Load for Cracking of Concrete", "=     -209.266 kips    "),
                          key("Nominal Axial Tensile Capacity  ", "=     -189.600 kips    "),
                          "",
                          "Reinforcing Bar Details:",
                          "",
                          "   Bar              Bar           Bar Diam.        Bar Area          "
                          "Bar X            Bar Y",
                          "  Number           Index             in             sq. in.             "
                          "in              in      ",
                          "----------     ------------     ------------     ------------     "
                          "------------     ------------",
                          "    1                8              1.000000         0.790000        "
                          "-6.000000         9.000000",
                          "    2                8              1.000000         0.790000         "
                          "6.000000         9.000000"});
  EXPECT_EQ(M.section_model.Bar_Positions.y(3), -9.0);  // no cage offset
  // The model keeps the rectangle's depth and width as given, in inches.
  EXPECT_EQ(M.section_model.Section_Depth, 24.0);
  EXPECT_EQ(M.section_model.Section_Width, 18.0);
}

// An octagon 24 in wide with eight smooth 160 ksi bars: no stress-strain note lines,
// material code 4 + 4, the octagon's outline with the half side 0.2071 D.
TEST_F(Section_Reports, OctagonalPrestressedPileWithStrandDetails) {
  Pile_Section& S = M.sections.Pile_Section(1);
  S.i_Section_Type = Section_Prestressed_Octagon;
  S.Section_Length = 480.0;
  S.Section_Diameter = 24.0;
  S.Concrete_fc = 6000.0;
  S.b_Default_Tensile_Strength = true;
  S.i_Strand_Grade = 4;
  S.Strand_fpu = 160000.0;
  // Steel_Modulus reaches rd_Bar_E unchanged as 29000, while fpu given in psi becomes 160 ksi.
  S.Steel_Modulus = 29000.0;
  S.i_Number_of_Strands = 8;
  S.Strand_Area = 0.442;
  S.Strand_Cover = 3.0;
  S.b_Strands_Autopositioned = true;
  S.Prestress_Force = 500000.0;
  S.Prestress_Loss_Fraction = 0.2;
  for (int k = 1; k <= 8; ++k) {
    S.Bar_Diameter(k) = 0.75;
    S.Bar_Area(k) = 0.1;  // autopositioned strands take the common area
    S.Bar_X(k) = k == 1 ? 8.625 : 0.0;
    S.Bar_Y(k) = 0.0;
  }
  Compute_Nonlinear_Bending_Properties();
  // Only strand 1's row is compared: its x of 8.625 as set, and the common strand area. The length
  // uses the shorter 40.0000 form of the octagonal shapes.
  Expect_Block(report(), {"Dimensions and Properties of Octagonal Prestressed Pile:",
                          Dashes(56),
                          "",
                          key("Length of Section", "=    40.0000 ft"),
                          key("Pile Width", "=     24.000 in"),
                          "",
                          "Prestressing Strand Details:",
                          Dashes(28),
                          "",
                          key("Strand Type", "= Smooth 160 ksi bars"),
                          key("Yield Stress, fpu", "=       160. ksi"),
                          key("Number of Reinforcing Strands", "=          8"),
                          key("Cross-sectional Area of Single Strand", "=      0.442 sq. in."),
                          key("Concrete Cover Thickness Over Strands", "=      3.000 in"),
                          "",
                          "Prestressing Strand Geometry:",
                          Dashes(29),
                          "",
                          "Strand     Diameter       Area            X             Y",
                          "  No.      in               sq. in        in            in",
                          "------    ---------    ----------    ----------    ----------",
                          "   1         0.750         0.442         8.625         0.000"});
  // Grade 4 maps to smooth 160 ksi bars, the same mapping the grade table further down checks.
  EXPECT_EQ(M.section_model.i_Material_Code, Material_Smooth_Bars_160);
  EXPECT_EQ(M.section_model.i_Geometry_Code, Geometry_Polygon);
  EXPECT_EQ(M.section_model.i_Section_Kind, Kind_Prestressed_Polygon);
  EXPECT_EQ(M.section_model.NumBars, 8);
  EXPECT_DOUBLE_EQ(M.section_model.rd_Bar_Fy, 160.0);
  EXPECT_DOUBLE_EQ(M.section_model.rd_Bar_E, 29000.0);
  EXPECT_DOUBLE_EQ(M.section_model.rd_Fc, 6.0);
  EXPECT_EQ(M.section_model.rd_Initial_Prestress, 500000.0);
  // The outline has eight vertices. Vertex 1 lies on the bottom side at (0.2071 x 24, -12) =
  // (4.9704, -12), and vertex 3 lies on the right side at (12, 4.9704).
  EXPECT_EQ(M.section_model.i_Outline_Vertices, 8);
  EXPECT_DOUBLE_EQ(M.section_model.Outline_Polygon.x(1), 0.2071 * 24.0);
  EXPECT_DOUBLE_EQ(M.section_model.Outline_Polygon.y(1), -12.0);
  EXPECT_DOUBLE_EQ(M.section_model.Outline_Polygon.x(3), 12.0);
  EXPECT_DOUBLE_EQ(M.section_model.Outline_Polygon.y(3), 0.2071 * 24.0);
  EXPECT_EQ(M.section_model.i_Num_Cores, 0);
}

TEST_F(Section_Reports, PciStrandsWriteTheirNoteLinesAndSiStrengthInKilopascals) {
  Use_Units(SI);
  Pile_Section& S = M.sections.Pile_Section(1);
  S.i_Section_Type = Section_Prestressed_Square_Void;  // square with a void and a chamfer
  S.Section_Length = 12.0;
  S.Section_Diameter = 0.6;
  S.Corner_Chamfer = 0.05;
  S.Void_Diameter = 0.3;
  S.Concrete_fc = 41000.0;
  S.b_Default_Tensile_Strength = true;
  S.i_Strand_Grade = 1;
  S.Strand_fpu = 270000.0;
  // With no strands, no strand geometry table follows the details.
  S.i_Number_of_Strands = 0;
  Compute_Nonlinear_Bending_Properties();
  const auto rep = report();
  // Grade 1 is PCI 270, which writes the two lines naming its stress-strain curve. The smooth bars
  // of the octagon test write none.
  Expect_Block(rep,
               {key("Strand Type", "=    PCI 270"), key("Yield Stress, fpu", "=   1861584. kPa"),
                "Stress-strain curve defined using PCI 270 7-wire Lo-lax equation",
                "If eps > 0.0086 fpu (ksi) = 270 - 0.04/(eps-0.007)"});
  // Even in SI, fpu is read as psi and converted at 6894.75729 Pa per psi: 270000 x 6894.75729 /
  // 1000 = 1861584 kPa.
  EXPECT_DOUBLE_EQ(M.section_model.rd_Bar_Fy, 270000.0 * 6894.75729 / 1000.0);
  EXPECT_EQ(M.section_model.i_Geometry_Code, Geometry_Polygon_With_Void);
  // The chamfer takes 0.05 m off the half width of 0.3 m.
  EXPECT_NEAR(M.section_model.Outline_Polygon.x(1), 0.25, 1e-15);  // 0.5 D - chamfer
  EXPECT_EQ(M.section_model.i_Num_Cores, 1);
  // The void becomes the model's single core, with the void's diameter.
  EXPECT_EQ(M.section_model.Core_Diameter(1), 0.3);
  EXPECT_DOUBLE_EQ(M.section_model.Section_Width, 0.6);
}

// A 20 in cover on an 18 in radius leaves 18 - 20 - 0.564 for the bar circle, which is below zero,
// so bar placement fails.
TEST_F(Section_Reports, BarCircleThatCannotHoldTheBarsStopsBeforeTheBlock) {
  Pile_Section& S = M.sections.Pile_Section(1);
  S.i_Section_Type = Section_Drilled_Shaft;
  S.Section_Diameter = 36.0;
  S.b_Rebar_In_Circle = true;
  S.NumBars = 12;
  S.i_Bars_Per_Bundle = 1;
  S.i_Bar_Bundles = 12;
  S.Circle_Bar_Diameter = 1.128;
  S.Circle_Bar_Area = 1.0;
  S.Rebar_Cover = 20.0;  // no circle of bar centres remains
  // Thrusts are set up and then their count is cleared, so a count still at 0 afterwards shows
  // that no later step filled them.
  Use_Thrusts({0.0});
  M.section_thrusts.i_Section_Thrusts = 0;
  Compute_Nonlinear_Bending_Properties();
  // The failed placement leaves error status 244 and stops before the dimension block is written.
  EXPECT_EQ(M.run.i_Error_Status, 244);
  const auto rep = report();
  EXPECT_EQ(find_line(rep, "Dimensions and Properties of Drilled Shaft (Bored Pile):"), -1);
  EXPECT_EQ(M.section_thrusts.i_Section_Thrusts, 0);  // no step after the placement
}

// A key and value line, as the fixture's key() writes it.
std::string Key(const std::string& label, const std::string& rest) {
  // Labels shorter than 55 characters are padded out to column 55, so "Diameter" gets 47 blanks.
  // Longer labels keep their length, and the value follows directly after them.
  std::string s = label;
  if (s.size() < 55) s.resize(55, ' ');
  return s + rest;
}

// The dimension lines of the prestressed shapes that have their own texts: the length in
// 12 columns (round shapes) or 10 (square and octagonal ones), the fixed F10.3 lines with
// their labels' own blanks and the empty lines some of them end with; a strand type
// outside the table writes neither its type nor its strength.
struct Prestressed_Case {
  const char* name;
  // type selects the section shape, iunits the unit system, and grade the strand table entry.
  std::int32_t type, iunits, grade;
  // These are in the units chosen by iunits. chamfer and void_diameter are 0 for shapes that have
  // neither.
  double length, width, chamfer, void_diameter;
  // The title's dash line is left out, because the test adds it.
  std::vector<std::string> lines;  // from the title to the first line of the strand counts
};

// Lets gtest print a failing case by its name instead of as raw bytes.
void PrintTo(const Prestressed_Case& c, std::ostream* os) { *os << c.name; }

// Section_Test supplies M, report() and Use_Units, and the parameter interface adds GetParam.
class Prestressed_Blocks : public Section_Test,
                           public ::testing::WithParamInterface<Prestressed_Case> {};

TEST_P(Prestressed_Blocks, DimensionLinesThenStrandDetails) {
  const Prestressed_Case& c = GetParam();
  // Each case starts from an error status of 0.
  M.run.i_Error_Status = 0;
  Use_Units(c.iunits);
  Pile_Section& S = M.sections.Pile_Section(1);
  S.i_Section_Type = c.type;
  S.Section_Length = c.length;
  S.Section_Diameter = c.width;
  S.Corner_Chamfer = c.chamfer;
  S.Void_Diameter = c.void_diameter;
  // An f'c of 41000 kPa or 6000 psi, matching the unit system in use.
  S.Concrete_fc = c.iunits == SI ? 41000.0 : 6000.0;
  S.b_Default_Tensile_Strength = true;
  S.i_Strand_Grade = c.grade;
  S.Strand_fpu = 270000.0;
  S.Steel_Modulus = 28000.0;
  // With zero strands, the block ends with the strand details and no geometry table.
  S.i_Number_of_Strands = 0;
  Compute_Nonlinear_Bending_Properties();
  std::vector<std::string> expected = c.lines;
  // The title's underline is inserted here with the title's length, so each case lists only the
  // text after it.
  expected.insert(expected.begin() + 1, Dashes(expected[0].size()));
  Expect_Block(report(), expected);
}

INSTANTIATE_TEST_SUITE_P(
    Shapes, Prestressed_Blocks,
    ::testing::Values(
        Prestressed_Case{
            "Round",
            Section_Prestressed_Round,
            USCS,
            1,
            480.0,
            18.0,
            0.0,
            0.0,
            {"Dimensions and Properties of Circular Prestressed Pile:", "",
             Key("Length of Section", "=    40.000000 ft"), Key("Diameter", "=    18.000000 in"),
             "", "Prestressing Strand Details:", Dashes(28), "", Key("Strand Type", "=    PCI 270"),
             Key("Yield Stress, fpu", "=       270. ksi")}},
        Prestressed_Case{
            "HollowRoundSi",
            Section_Prestressed_Round_Void,
            SI,
            0,
            12.0,
            0.9,
            0.0,
            0.6,
            {"Dimensions and Properties of Hollow Core Circular Prestressed Pile:", "",
             Key("Length of Section", "=    12.000000 m"),
             Key("Outside Diameter", "=      0.900 m"), Key("Inside Diameter ", "=      0.600 m"),
             "", "", "Prestressing Strand Details:", Dashes(28), "",
             Key("Strand Type", "=    PCI 250")}},
        Prestressed_Case{
            "SquareUnknownStrandType",
            Section_Prestressed_Square,
            USCS,
            7,
            480.0,
            24.0,
            0.75,
            0.0,
            {"Dimensions of Square Prestressed Pile Section:", "",
             Key("Length of Section", "=    40.0000 ft"), Key("Pile Width    ", "=     24.000 in"),
             Key("Corner Chamfer", "=      0.750 in"), "", "", "Prestressing Strand Details:",
             Dashes(28), "", Key("Number of Reinforcing Strands", "=          0")}},
        Prestressed_Case{
            "HollowOctagon",
            Section_Prestressed_Octagon_Void,
            USCS,
            5,
            600.0,
            24.0,
            0.0,
            12.0,
            {"Dimensions and Properties of Octagonal Prestressed Pile Section with "
             "Hollow Core:",
             "", Key("Length of Section", "=    50.0000 ft"), Key("Pile Width", "=     24.000 in"),
             Key("Inside Void Diameter", "=     12.000 in"), "", "Prestressing Strand Details:",
             Dashes(28), "", Key("Strand Type", "= Deformed bars (150-160 ksi)"),
             Key("Yield Stress, fpu", "=       270. ksi"),
             Key("Number of Reinforcing Strands", "=          0")}}),
    [](const ::testing::TestParamInfo<Prestressed_Case>& info) { return info.param.name; });

// Every strand grade sets the material of its strands, and the section model holds the
// strands' values and the prestress as the section gives them; a grade outside the table
// sets none (the material stays as it was).
TEST_F(Section_Reports, StrandGradesGiveTheirMaterialsAndTheSectionItsPrestress) {
  // Grades 0 to 5 each map to a material; 6 and -1 lie outside the table.
  const struct {
    std::int32_t grade, material;
  } cases[] = {
      {0, Material_Strand_250},
      {1, Material_Strand_270},
      {2, Material_Strand_300},
      {3, Material_Smooth_Bars_145},
      {4, Material_Smooth_Bars_160},
      {5, Material_Deformed_Bars},
      {6, Material_Bars},
      {-1, Material_Bars},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.grade);
    M.run.i_Error_Status = 0;
    // The material is reset on every pass, so a grade that sets nothing visibly leaves
    // Material_Bars instead of the previous grade's material.
    M.section_model.i_Material_Code = Material_Bars;
    Pile_Section& S = M.sections.Pile_Section(1);
    S.i_Section_Type = Section_Prestressed_Round;
    S.Section_Length = 480.0;
    S.Section_Diameter = 18.0;
    S.Concrete_fc = 6000.0;
    S.b_Default_Tensile_Strength = true;
    S.i_Strand_Grade = c.grade;
    S.Strand_fpu = 250000.0;
    S.Steel_Modulus = 28500.0;
    S.Strand_Cover = 2.5;
    S.Prestress_Force = 300000.0;
    S.Prestress_Loss_Fraction = 0.15;
    S.i_Number_of_Strands = 0;
    Compute_Nonlinear_Bending_Properties();
    EXPECT_EQ(M.section_model.i_Material_Code, c.material);
    // For every grade, fpu of 250000 psi becomes 250 ksi, while the modulus, cover, initial
    // prestress and loss fraction pass through as given.
    EXPECT_EQ(M.section_model.rd_Bar_Fy, 250.0);
    EXPECT_EQ(M.section_model.rd_Bar_E, 28500.0);
    EXPECT_EQ(M.section_model.rd_Bar_Cover, 2.5);
    EXPECT_EQ(M.section_model.rd_Initial_Prestress, 300000.0);
    EXPECT_EQ(M.section_model.rd_Prestress_Loss, 0.15);
  }
}

struct Spacing_Case {
  const char* name;
  // x, y and d hold one entry per bar, in bar order.
  std::vector<double> x, y, d;
  double spacing;
  // The expected pair as 1-based bar numbers.
  int first, second;
};

void PrintTo(const Spacing_Case& c, std::ostream* os) { *os << c.name; }

class Minimum_Spacing : public Section_Test, public ::testing::WithParamInterface<Spacing_Case> {};

TEST_P(Minimum_Spacing, SmallestClearGapAboveATenThousandth) {
  const Spacing_Case& c = GetParam();
  // Bars are written straight into the section model, so the search runs without computing a
  // section first.
  M.section_model.NumBars = static_cast<std::int32_t>(c.x.size());
  for (std::size_t k = 0; k < c.x.size(); ++k) {
    M.section_model.Bar_Positions.x(k + 1) = c.x[k];
    M.section_model.Bar_Positions.y(k + 1) = c.y[k];
    M.section_model.Bar_Diameter(k + 1) = c.d[k];
  }
  // The -1 sentinels show that the search wrote every output.
  double spacing = -1.0;
  std::int32_t i = -1, j = -1;
  Find_Minimum_Bar_Spacing(spacing, i, j);
  // The clear gap is the centre distance less the mean of the two diameters. For bars at (10, 0)
  // and (13, 4) with diameters 2 and 1, that is 5 - 1.5 = 3.5.
  EXPECT_NEAR(spacing, c.spacing, 1e-12);
  EXPECT_EQ(i, c.first);
  EXPECT_EQ(j, c.second);
}

// Zero gaps are skipped: in TouchingBundles the 0 between bars 1 and 2 gives way to the 8 between
// bars 2 and 3. A tie keeps the earlier pair, since LaterPairOnlyWhenSmaller has a gap of 4 for
// both 1-2 and 3-4. A single bar, or bars that all touch, give 0.
INSTANTIATE_TEST_SUITE_P(
    Bars, Minimum_Spacing,
    ::testing::Values(
        Spacing_Case{"OneBar", {0.0}, {0.0}, {1.0}, 0.0, 1, 1},
        // Bundles of two touching bars: the gap between bundles counts.
        Spacing_Case{"TouchingBundles",
                     {0.0, 1.0, 10.0, 11.0},
                     {0.0, 0.0, 0.0, 0.0},
                     {1.0, 1.0, 1.0, 1.0},
                     8.0,
                     2,
                     3},
        Spacing_Case{"LaterPairOnlyWhenSmaller",
                     {0.0, 5.0, 15.0, 20.0},
                     {0.0, 0.0, 0.0, 0.0},
                     {1.0, 1.0, 1.0, 1.0},
                     4.0,
                     1,
                     2},
        Spacing_Case{
            "SmallestAnywhere", {0.0, 10.0, 13.0}, {0.0, 0.0, 4.0}, {2.0, 2.0, 1.0}, 3.5, 2, 3},
        Spacing_Case{"AllTouching", {0.0, 1.0}, {0.0, 0.0}, {1.0, 1.0}, 0.0, 1, 2}),
    [](const ::testing::TestParamInfo<Spacing_Case>& info) { return info.param.name; });

}  // namespace
}  // namespace kavro::test
