/*
 * Checks, with GoogleTest, the text Write_Pile_Properties writes into the report for the pile
 * geometry and for each pile section, and the input errors it raises. Each test fills the model M
 * of the Echo_Files fixture, picks US or SI units, calls Write_Pile_Properties once, then compares
 * report() or messages() line by line with expect_lines or EXPECT_EQ. Table-driven tests call
 * SetUp at the top of each pass and close Message_File at its end, so each pass starts from the
 * fixture's setup state. The helpers kv, block and one_section build expected lines, cut out one
 * section's block and prepare a minimal one-section model.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "model/model.h"
#include "report/echo_fixture.h"
#include "report/echo_pile_soil.h"

namespace kavro {
namespace {

using kavro::testing::expect_lines;
using kavro::testing::lines_from;

// A key and value line: the label, blanks up to column 55, "= " and the rest.
std::string kv(const std::string& label, const std::string& rest) {
  // Labels of 55 characters or more get no padding, so "= " follows them directly; "   Length of
  // section" (20 characters) gets 35 blanks and its "= " starts at column 56.
  std::string s = label;
  if (s.size() < 55) s.append(55 - s.size(), ' ');
  return s + "= " + rest;
}

// Rule line written above and below the section title in the expected report.
const std::string kDashes80(80, '-');

// Fixture for every test here; it only adds helpers to Echo_Files, whose M, units, report,
// messages, SetUp and Message_File the tests use directly.
class PileEcho : public kavro::testing::Echo_Files {
 protected:
  // The lines of section k's block: after its "Pile Section No." line and the empty line,
  // up to the next section, the error block or the end, trailing empty lines dropped.
  std::vector<std::string> block(const std::vector<std::string>& all, int k) {
    // The cut starts at section k's heading; the stop test ends it where another section's heading
    // or an input error block begins.
    std::vector<std::string> b =
        lines_from(all, "Pile Section No. " + std::to_string(k) + ":", [](const std::string& l) {
          // rfind with position 0 is a prefix test: it matches only at the start of the line.
          return l.rfind("Pile Section No. ", 0) == 0 || l.rfind("**** Input", 0) == 0;
        });
    // With fewer than two lines nothing is erased and the lines come back as they are.
    if (b.size() >= 2) b.erase(b.begin(), b.begin() + 2);
    while (!b.empty() && b.back().empty()) b.pop_back();
    return b;
  }
  // One section of the given type; two property points of diameter 24.
  Pile_Section& one_section(int type) {
    // Sets the counts and a two-point diameter profile (depths 0 and 10, both 24) on M; tests that
    // need other lengths or SI values overwrite the fields after the call.
    M.sections.i_Number_of_Sections = 1;
    M.property_profile.i_Number_of_Property_Points = 2;
    M.property_profile.Prop_Depth(1) = 0.0;
    M.property_profile.Prop_Depth(2) = 10.0;
    M.property_profile.Prop_Diameter(1) = 24.0;
    M.property_profile.Prop_Diameter(2) = 24.0;
    // The returned reference points into M, so the caller's changes to it are what
    // Write_Pile_Properties reads.
    Pile_Section& s = M.sections.Pile_Section(1);
    s.i_Section_Type = type;
    return s;
  }
};

// Checks the whole echo, from the title to the closing empty lines, for a plain shaft over a cased
// shaft, with the diameter step at 30 ft given as two points of the same depth.
TEST_F(PileEcho, WholeSectionForTwoShaftSectionsInUsUnits) {
  units(USCS);
  M.sections.i_Number_of_Sections = 2;
  M.geometry.Pile_Length = 60.0;
  M.geometry.Ground_Surface_Depth = 2.5;
  M.property_profile.i_Number_of_Property_Points = 4;
  const double depth[] = {0.0, 30.0, 30.0, 60.0}, diameter[] = {36.0, 36.0, 30.0, 30.0};
  for (int i = 1; i <= 4; ++i) {
    M.property_profile.Prop_Depth(i) = depth[i - 1];
    M.property_profile.Prop_Diameter(i) = diameter[i - 1];
  }
  Pile_Section& a = M.sections.Pile_Section(1);
  a.i_Section_Type = Section_Drilled_Shaft;
  a.Section_Length = 30.0;
  a.Section_Diameter = 36.0;
  a.Shear_Capacity = 0.0;
  Pile_Section& b = M.sections.Pile_Section(2);
  b.i_Section_Type = Section_Cased_Shaft_With_Core;
  b.b_FillCoreWithConcrete = false;
  b.Section_Length = 30.0;
  b.Section_Diameter = 30.0;
  // The expected lines show two formats for shear: 0 prints as "0.0000" and 125000 as "125000.".
  b.Shear_Capacity = 125000.0;

  Write_Pile_Properties();

  // A status of 0 means no input error was raised for this model.
  EXPECT_EQ(M.run.i_Error_Status, 0);
  // After the section loop the current-section counter stands one past the last section: 3 for two
  // sections.
  EXPECT_EQ(M.run.i_Current_Section, 3);
  expect_lines(report(),
               {"",
                kDashes80,
                std::string(21, ' ') + "Pile Structural Properties and Geometry",
                kDashes80,
                "",
                kv("Number of pile sections defined ", "           2"),
                kv("Total length of pile ", "      60.000 ft"),
                kv("Depth of ground surface below top of pile", "      2.5000 ft"),
                "",
                "Pile diameters used for p-y curve computations are defined using 4 points.",
                "",
                "p-y curves are computed using pile diameter values interpolated with depth over ",
                "the length of the pile. A summary of values of pile diameter vs. depth follows.",
                "",
                "            Depth Below           Pile    ",
                "Point        Pile Head          Diameter  ",
                " No.            feet             inches   ",
                "-----      -------------     -------------",
                "  1             0.000           36.0000",
                "  2            30.000           36.0000",
                "  3            30.000           30.0000",
                "  4            60.000           30.0000",
                "",
                "",
                "Input Structural Properties for Pile Sections:",
                std::string(46, '-'),
                "",
                "Pile Section No. 1:",
                "",
                "   Section 1 is a round drilled shaft, bored pile, or CIDH pile",
                kv("   Length of section", "   30.000000 ft"),
                kv("   Shaft Diameter", "   36.000000 in"),
                kv("   Shear capacity of section", "      0.0000 lbs"),
                "",
                "Pile Section No. 2:",
                "",
                "   Section 2 is a drilled shaft with casing and void core",
                kv("   Length of section", "   30.000000 ft"),
                kv("   Section Diameter", "   30.000000 in"),
                kv("   Shear capacity of section", "     125000. lbs"),
                "",
                "",
                ""});
}

TEST_F(PileEcho, SiShowsMetersAndMillimetersAndKeepsTheDepthLabelBlank) {
  units(SI);
  Pile_Section& s = one_section(4);
  M.geometry.Pile_Length = 20.0;
  M.geometry.Ground_Surface_Depth = 0.0;
  // SI diameters are in meters; the diameter table echoes 0.61 m as 610.00 millimeters.
  M.property_profile.Prop_Diameter(1) = 0.61;
  M.property_profile.Prop_Diameter(2) = 0.61;
  s.Section_Length = 20.0;
  s.Section_Diameter = 0.61;
  s.Shear_Capacity = 300.0;
  Write_Pile_Properties();
  const std::vector<std::string> r = report();
  // Indexes count from the report's first, empty line: 5 is the section count, 6 the pile length,
  // 7 the ground depth; in SI the length line ends in "m " with a trailing blank, the depth line
  // does not.
  EXPECT_EQ(r[6], kv("Total length of pile ", "      20.000 m "));
  EXPECT_EQ(r[7], kv("Depth of ground surface below top of pile", "      0.0000 m"));
  // Row 16 is the units row of the diameter table; unlike the US row it has no " No." under the
  // point column.
  EXPECT_EQ(r[16], "               meters         millimeters ");
  EXPECT_EQ(r[18], "  1             0.000            610.00");
  // Type 4 echoes as a steel pipe pile, with length and diameter in m and shear in kN.
  expect_lines(block(r, 1),
               {"   Section 1 is a steel pipe pile", kv("   Length of section", "   20.000000 m"),
                kv("   Pile diameter", "    0.610000 m"),
                kv("   Shear capacity of section", "  300.000000 kN")});
}

// One row of the block table: section type, whether the core is filled with concrete, and the
// expected block of section 1.
struct Block_Case {
  int type;
  // Type 3 with true echoes the concrete-filled core wording.
  bool filled;
  std::vector<std::string> lines;  // after the first line's section number phrase
};

TEST_F(PileEcho, BlocksOfConcreteCasedAndPrestressedSections) {
  // Values shared by the expected lines, matching the inputs set in the loop: 10 ft length, 24 in
  // diameter, 12 in void, 0.75 in chamfer.
  const std::string len = kv("   Length of section", "   10.000000 ft");
  const std::string zero_shear = kv("   Shear capacity of section", "      0.0000 lbs");
  const std::string dia = "   24.000000 in", voids = "   12.000000 in", chamfer = "    0.750000 in";
  // Type 14 gets a "Section type" line and no shear line; types 15 and -1 leave the block empty.
  const Block_Case cases[] = {
      {0, false, {"   Section 1 is a rectangular concrete pile", len, zero_shear}},
      {2,
       false,
       {"   Section 1 is a drilled shaft with permanent casing", len,
        kv("   Casing outside diameter", dia), zero_shear}},
      {3,
       true,
       {"   Section 1 is a drilled shaft with casing and concrete-filled core", len,
        kv("   Section Diameter", dia), zero_shear}},
      {5,
       false,
       {"   Section 1 is a round prestressed concrete pile", len, kv("   Pile Diameter", dia),
        zero_shear}},
      {6,
       false,
       {"   Section 1 is a circular prestressed concrete pile with void", len,
        kv("   Pile Diameter", dia), kv("   Void Diameter", voids), zero_shear}},
      {7,
       false,
       {"   Section 1 is a square prestressed concrete pile", len, kv("   Pile Width", dia),
        kv("   Corner Chamfer", chamfer), zero_shear}},
      {8,
       false,
       {"   Section 1 is a square prestressed concrete pile with void", len,
        kv("   Pile Width", dia), kv("   Void Diameter", voids), kv("   Corner Chamfer", chamfer),
        zero_shear}},
      {9,
       false,
       {"   Section 1 is an octagonal prestressed concrete pile", len, kv("   Pile Width", dia),
        zero_shear}},
      {10,
       false,
       {"   Section 1 is an octagonal prestressed concrete pile with void", len,
        kv("   Pile Width", dia), kv("   Void Diameter", voids), zero_shear}},
      {14, false, {kv("   Section type", "Micropile"), len, kv("   Section Width", dia)}},
      {15, false, {}},
      {-1, false, {}},
  };
  // Each pass calls SetUp first, so the model, units and report of the last pass are not carried
  // over.
  for (const Block_Case& c : cases) {
    SCOPED_TRACE("type " + std::to_string(c.type));
    SetUp();
    units(USCS);
    // Every type gets the same length, diameter, void, chamfer and shear, and each block shows
    // only the fields its type prints: void diameter for types 6, 8 and 10, corner chamfer for 7
    // and 8.
    Pile_Section& s = one_section(c.type);
    s.b_FillCoreWithConcrete = c.filled;
    s.Section_Length = 10.0;
    s.Section_Diameter = 24.0;
    s.Void_Diameter = 12.0;
    s.Corner_Chamfer = 0.75;
    s.Shear_Capacity = -5.0;  // no capacity given shows zero
    Write_Pile_Properties();
    expect_lines(block(report(), 1), c.lines);
    // Closed after the report is read and before the next pass's SetUp.
    Message_File.close();
  }
}

// Two elastic shapes on type 11; the second half calls SetUp again and builds a new section.
TEST_F(PileEcho, ElasticRectangleAndEmbeddedPoleInUsUnits) {
  units(USCS);
  // Shape 1 is rectangular; its shape label is written "Cross-sectional shape" in lower case,
  // unlike the other shapes.
  Pile_Section& s = one_section(11);
  s.i_Elastic_Shape = 1;
  s.Section_Length = 10.0;
  s.Shape_Width_Top = 12.0;
  s.Shape_Width_Bottom = 10.0;
  s.Shape_Depth_Top = 14.0;
  s.Shape_Depth_Bottom = 12.0;
  s.Shape_Area_Top = 168.0;
  s.Shape_Area_Bottom = 120.0;
  s.Shape_Inertia_Top = 2744.0;
  s.Shape_Inertia_Bottom = 1440.0;
  // The expected lines show per-field formats: these inertias print as "2744." and "1440." with no
  // decimals, while the areas print with six decimals.
  s.Elastic_Modulus = 29e6;
  s.Shear_Capacity = 100.0;  // type 11 shows no shear lines
  Write_Pile_Properties();
  expect_lines(
      block(report(), 1),
      {"   Section 1 is an elastic pile", kv("   Cross-sectional shape", "    rectangular"),
       kv("   Length of section", "   10.000000 ft"),
       kv("   Width of top of section", "   12.000000 in"),
       kv("   Width of bottom of section", "   10.000000 in"),
       kv("   Top Section Depth", "   14.000000 in"),
       kv("   Bottom Section Depth", "   12.000000 in"), kv("   Top Area", "  168.000000 sq. in"),
       kv("   Bottom Area", "  120.000000 sq. in"),
       kv("   Moment of Inertia at Top", "       2744. in^4"),
       kv("   Moment of Inertia at Bottom", "       1440. in^4"),
       kv("   Elastic Modulus", "   29000000. psi")});

  // SetUp clears the first model so the embedded pole is checked alone.
  SetUp();
  units(USCS);
  Pile_Section& p = one_section(11);
  // Shape 6 is the embedded pole: Section_Diameter is echoed as the drilled hole, and the widths
  // as the pole's diameters at top and bottom.
  p.i_Elastic_Shape = 6;
  p.Section_Length = 10.0;
  p.Section_Diameter = 36.0;
  p.Shape_Width_Top = 12.0;
  p.Shape_Width_Bottom = 10.0;
  p.Shape_Area_Top = 100.0;
  p.Shape_Area_Bottom = 80.0;
  p.Shape_Inertia_Top = 1000.0;
  p.Shape_Inertia_Bottom = 500.0;
  // The computed EI lines are modulus times inertia: 1.5e6 × 1000 = 1.5e9 at top, printed
  // "1.5000E+09", and 1.5e6 × 500 = 7.5e8 at bottom, printed "750000000.".
  p.Elastic_Modulus = 1.5e6;
  Write_Pile_Properties();
  expect_lines(block(report(), 1),
               {"   Section 1 is an elastic pile", kv("   Cross-sectional Shape", "Embedded Pole"),
                kv("   Length of section", "   10.000000 ft"),
                kv("   Diameter of drilled hole", "   36.000000 in"),
                kv("   Diameter of pole at top of section", "   12.000000 in"),
                kv("   Diameter of pole at bottom of section", "   10.000000 in"),
                kv("   Area of pole at top of section", "  100.000000 sq. in"),
                kv("   Area of pole area at bottom of section", "   80.000000 sq. in"),
                kv("   Moment of inertia of pole at top of section", " 1000.000000 in^4"),
                kv("   Moment of inertia of pole at bottom of section", "  500.000000 in^4"),
                kv("   Elastic modulus of pole", "    1500000. lbs/in^2"),
                kv("   Computed EI at top of section", "  1.5000E+09 lbs-in^2"),
                kv("   Computed EI at bottom of section", "  750000000. lbs-in^2")});
}

// Type 12 with shape 4, a strong H-pile, in SI adds the plastic moment, two bending stiffness
// lines and top and bottom shear lines.
TEST_F(PileEcho, ElasticHPileWithMomentCapacityInSi) {
  units(SI);
  Pile_Section& s = one_section(12);
  s.i_Elastic_Shape = 4;
  s.Section_Length = 12.0;
  s.Shape_Width_Top = 0.3;
  s.Shape_Depth_Top = 0.3;
  s.Flange_Thickness = 0.02;
  s.Web_Thickness = 0.012;
  s.Shape_Area_Top = 0.0118;
  // Only the top inertia is echoed, but both feed the stiffness lines: 2e8 kPa × 2e-4 m^4 = 40000
  // kN-m^2 at top, and 2e8 × 1.5e-4 = 30000 at bottom.
  s.Shape_Inertia_Top = 2e-4;
  s.Shape_Inertia_Bottom = 1.5e-4;
  s.Elastic_Modulus = 2e8;
  s.Plastic_Moment_Top = 500.0;
  s.Shear_Capacity = 300.0;
  s.Shear_Capacity_Bottom = 200.0;
  Write_Pile_Properties();
  expect_lines(
      block(report(), 1),
      {"   Section 1 is an elastic pile with a specified moment capacity",
       kv("   Cross-sectional Shape", "  Strong H-Pile"),
       kv("   Length of section", "   12.000000 m"), kv("   Flange Width", "    0.300000 m"),
       kv("   Section Depth", "    0.300000 m"), kv("   Flange Thickness", "    0.020000 m"),
       kv("   Web Thickness", "    0.012000 m"), kv("   Section Area", "    0.011800 sq. m"),
       kv("   Moment of Inertia", "   0.0002000 m^4"), kv("   Elastic Modulus", "  200000000. kPa"),
       kv("   Plastic Moment Capacity", "  500.000000 kN-m"),
       kv("   Top Elastic Bending Stiffness", "      40000. kN-m^2"),
       kv("   Bot Elastic Bending Stiffness", "      30000. kN-m^2"),
       kv("   Shear Capacity at top of section", "  300.000000 kN"),
       kv("   Shear Capacity at bottom of section", "  200.000000 kN")});
}

TEST_F(PileEcho, ElasticShapeOutsideTheTable) {
  // Type 12 keeps its shear lines (zero on both when no top capacity is given); type 11
  // shows its first line only.
  units(USCS);
  Pile_Section& s = one_section(12);
  // Shape 7 gets no shape or value lines; only the first line and the type 12 shear lines remain.
  s.i_Elastic_Shape = 7;
  s.Shear_Capacity = 0.0;
  // The bottom capacity of 50 still echoes as zero because the top capacity is zero.
  s.Shear_Capacity_Bottom = 50.0;
  Write_Pile_Properties();
  expect_lines(block(report(), 1),
               {"   Section 1 is an elastic pile with a specified moment capacity",
                kv("   Shear Capacity at top of section", "      0.0000 lbs"),
                kv("   Shear Capacity at bottom of section", "      0.0000 lbs")});

  SetUp();
  units(USCS);
  // Shape 0 on type 11 leaves the block at its first line.
  one_section(11).i_Elastic_Shape = 0;
  Write_Pile_Properties();
  expect_lines(block(report(), 1), {"   Section 1 is an elastic pile"});
}

// One row of the shape table: section type and elastic shape, the text after the shape label, the
// expected labels in order, and the modulus unit.
struct Shape_Case {
  int type, shape;
  std::string shape_text;           // after "= " on the shape line
  std::vector<std::string> labels;  // the value lines that follow, in order
  std::string modulus_unit;         // the unit of the elastic modulus line
};

// Checks, for each listed type and shape, the label order and the full modulus line; other values
// stay at their SetUp state and are not compared.
TEST_F(PileEcho, LinesOfEveryElasticShape) {
  // Label lists per shape: rect has depths, circle drops them, pipe has wall thicknesses in their
  // place, the H-pile uses flange and web terms with one inertia, and the pole lists hole and pole
  // diameters plus computed EI.
  const std::vector<std::string> rect = {
      "   Length of section", "   Width of top of section",  "   Width of bottom of section",
      "   Top Section Depth", "   Bottom Section Depth",     "   Top Area",
      "   Bottom Area",       "   Moment of Inertia at Top", "   Moment of Inertia at Bottom",
      "   Elastic Modulus"};
  const std::vector<std::string> circle = {"   Length of section",
                                           "   Width of top of section",
                                           "   Width of bottom of section",
                                           "   Top Area",
                                           "   Bottom Area",
                                           "   Moment of Inertia at Top",
                                           "   Moment of Inertia at Bottom",
                                           "   Elastic Modulus"};
  const std::vector<std::string> pipe = {
      "   Length of section",     "   Width of top of section",  "   Width of bottom of section",
      "   Wall Thickness at Top", "   Wall Thickness at Bottom", "   Top Area",
      "   Bottom Area",           "   Moment of Inertia at Top", "   Moment of Inertia at Bottom",
      "   Elastic Modulus"};
  const std::vector<std::string> h_pile = {
      "   Length of section", "   Flange Width", "   Section Depth",     "   Flange Thickness",
      "   Web Thickness",     "   Section Area", "   Moment of Inertia", "   Elastic Modulus"};
  const std::vector<std::string> pole = {"   Length of section",
                                         "   Diameter of drilled hole",
                                         "   Diameter of pole at top of section",
                                         "   Diameter of pole at bottom of section",
                                         "   Area of pole at top of section",
                                         "   Area of pole area at bottom of section",
                                         "   Moment of inertia of pole at top of section",
                                         "   Moment of inertia of pole at bottom of section",
                                         "   Elastic modulus of pole",
                                         "   Computed EI at top of section",
                                         "   Computed EI at bottom of section"};
  // Extra lines for type 12: added for rectangle, circle and pipe, h_added for the H-piles,
  // pole_added for the pole; shear follows each of them.
  const std::vector<std::string> added = {
      "   Plastic Moment Capacity at Top", "   Plastic Moment Capacity at Bottom",
      "   Top Elastic Bending Stiffness", "   Bot Elastic Bending Stiffness"};
  const std::vector<std::string> h_added = {"   Plastic Moment Capacity",
                                            "   Top Elastic Bending Stiffness",
                                            "   Bot Elastic Bending Stiffness"};
  const std::vector<std::string> pole_added = {"   Plastic moment capacity at top of section",
                                               "   Plastic moment capacity at bottom of section"};
  const std::vector<std::string> shear = {"   Shear Capacity at top of section",
                                          "   Shear Capacity at bottom of section"};
  // Takes the first list by value, so each call returns a new joined list; the third list defaults
  // to empty.
  auto cat = [](std::vector<std::string> a, const std::vector<std::string>& b,
                const std::vector<std::string>& c = {}) {
    a.insert(a.end(), b.begin(), b.end());
    a.insert(a.end(), c.begin(), c.end());
    return a;
  };
  // Type 11 rows use the base list alone; type 12 rows append their extra and shear lines.
  // Rectangle on 11, strong H-pile on 12 and the pole on 11 are covered by the tests above.
  // Leading blanks in the shape text differ per row; "Strong H-Pile" on type 11 has none.
  const Shape_Case cases[] = {
      {12, 1, "    rectangular", cat(rect, added, shear), "psi"},
      {11, 2, "  Circular Pile", circle, "psi"},
      {12, 2, "       Circular", cat(circle, added, shear), "psi"},
      {11, 3, "  Circular Pipe", pipe, "psi"},
      {12, 3, "  Circular Pipe", cat(pipe, added, shear), "psi"},
      {11, 4, "Strong H-Pile", h_pile, "psi"},
      {11, 5, "  Weak H-Pile", h_pile, "psi"},
      {12, 5, "    Weak H-Pile", cat(h_pile, h_added, shear), "psi"},
      {12, 6, "  Embedded Pole", cat(pole, pole_added, shear), "psi"},
  };
  for (const Shape_Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.type) + " shape " + std::to_string(c.shape));
    SetUp();
    units(USCS);
    Pile_Section& s = one_section(c.type);
    s.i_Elastic_Shape = c.shape;
    s.Elastic_Modulus = 29e6;
    Write_Pile_Properties();
    const std::vector<std::string> b = block(report(), 1);
    // Two lines come before the values: the section's first line and the shape line.
    ASSERT_EQ(b.size(), 2 + c.labels.size());
    EXPECT_EQ(b[1], kv("   Cross-sectional Shape", c.shape_text));
    for (std::size_t i = 0; i < c.labels.size(); ++i) {
      const std::string& line = b[2 + i];
      // The first 57 characters are the padded label plus "= ", equal to kv(label, "") for labels
      // under 55 characters, so only the labels are compared here.
      EXPECT_EQ(line.substr(0, 57), kv(c.labels[i], "")) << line;
      // The substring matches "   Elastic Modulus" but no plastic moment or bending stiffness
      // label, and the pole's modulus label is matched by name, so one line per case gets the full
      // value check.
      if (c.labels[i].find("lastic Modulus") != std::string::npos ||
          c.labels[i] == "   Elastic modulus of pole") {
        EXPECT_EQ(line, kv(c.labels[i], "   29000000. " + c.modulus_unit));
      }
    }
    Message_File.close();
  }
}

// Type 13 given as moment vs. EI: the echo adds a curvature column, moment over EI, and writes it
// back into the section.
TEST_F(PileEcho, MomentEiCurvesGetTheirCurvatureColumn) {
  units(USCS);
  Pile_Section& s = one_section(13);
  s.b_MC_Input_EI = true;
  s.b_MC_Input_Curvature = false;
  s.Section_Length = 40.0;
  s.Section_Diameter = 24.0;
  s.i_MC_Input_Thrusts = 2;
  s.MC_Input_Thrust(1) = 0.0;
  s.MC_Input_Thrust(2) = 100000.0;
  // Curve 2 has no points; the echo still prints its count and table heading, with no rows.
  s.i_MC_Input_Points(1) = 3;
  s.i_MC_Input_Points(2) = 0;
  // Expected curvatures: 0/1e10 = 0, 1e6/1e10 = 1e-4, 2e6/8e9 = 2.5e-4 radians per inch.
  const double m[] = {0.0, 1e6, 2e6}, ei[] = {1e10, 1e10, 8e9};
  for (int p = 1; p <= 3; ++p) {
    s.MC_Input_Moment(p, 1) = m[p - 1];
    s.MC_Input_EI(p, 1) = ei[p - 1];
  }
  Write_Pile_Properties();
  EXPECT_EQ(M.run.i_Error_Status, 0);
  const std::string head =
      "   Point         Bending Moment         Bending Stiffness        Computed Curvature ";
  const std::string units_us =
      "    No.              in-lbs                  lb-in2                  radians/inch   ";
  const std::string dashes =
      "   -----      --------------------     --------------------     --------------------";
  expect_lines(
      block(report(), 1),
      {"   Section 1 is a pile with user-defined nonlinear bending properties",
       kv("   Length of section", "   40.000000 ft"),
       kv("   Section diameter", "   24.000000 in"),
       kv("   Shear capacity of section", "      0.0000 lbs"),
       kv("   Number of axial thrust force values", "           2"),
       "",
       kv("   Axial Thrust Force No. (1)", "      0.0000 lbs"),
       kv("   Number of Moment-vs.-EI Points on Curve 1", "              3"),
       "",
       head,
       units_us,
       dashes,
       "      1             0.000000000000             10000000000.           0.000000000000",
       "      2                   1000000.             10000000000.         0.00010000000000",
       "      3                   2000000.              8000000000.         0.00025000000000",
       "",
       kv("   Axial Thrust Force No. (2)", "     100000. lbs"),
       kv("   Number of Moment-vs.-EI Points on Curve 2", "              0"),
       "",
       head,
       units_us,
       dashes});
  // The formed column stays in the section record.
  EXPECT_EQ(s.MC_Input_Curvature(1, 1), 0.0);
  EXPECT_DOUBLE_EQ(s.MC_Input_Curvature(2, 1), 1e-4);
  EXPECT_DOUBLE_EQ(s.MC_Input_Curvature(3, 1), 2.5e-4);
}

// Curvature form in SI: the echo fills the EI column as moment over curvature, 500/1e-5 = 5e7 and
// 1000/4e-5 = 2.5e7 kN-m2.
TEST_F(PileEcho, MomentCurvatureCurvesGetTheirEiColumnInSi) {
  units(SI);
  Pile_Section& s = one_section(13);
  s.b_MC_Input_Curvature = true;
  s.b_MC_Input_EI = false;
  s.Section_Length = 15.0;
  s.Section_Diameter = 0.6;
  s.Shear_Capacity = 250.0;
  s.i_MC_Input_Thrusts = 1;
  s.MC_Input_Thrust(1) = 500.0;
  s.i_MC_Input_Points(1) = 3;
  const double m[] = {0.0, 500.0, 1000.0}, phi[] = {0.0, 1e-5, 4e-5};
  for (int p = 1; p <= 3; ++p) {
    s.MC_Input_Moment(p, 1) = m[p - 1];
    s.MC_Input_Curvature(p, 1) = phi[p - 1];
  }
  Write_Pile_Properties();
  EXPECT_EQ(M.run.i_Error_Status, 0);
  expect_lines(
      block(report(), 1),
      {"   Section 1 is a pile with user-defined nonlinear bending properties",
       kv("   Length of section", "   15.000000 m"), kv("   Section diameter", "    0.600000 m"),
       kv("   Shear capacity of section", "  250.000000 kN"),
       kv("   Number of axial thrust force values", "           1"), "",
       kv("   Axial Thrust Force No. (1)", "  500.000000 kN"),
       kv("   Number of Moment-vs.-Curvature Points on Curve 1", "              3"), "",
       "   Point         Bending Moment            Computed EI            Bending Curvature ",
       "    No.            kN-meters                  kN-m2                 radians/meter   ",
       "   -----      --------------------     --------------------     --------------------",
       // The first point (0, 0) takes the stiffness of the second.
       "      1             0.000000000000                50000000.           0.000000000000",
       "      2         500.00000000000000                50000000.         0.00001000000000",
       "      3        1000.00000000000000                25000000.         0.00004000000000"});
  // Point 1 is 0/0, so it copies point 2's EI exactly; EXPECT_EQ, not a tolerance, checks that.
  EXPECT_EQ(s.MC_Input_EI(1, 1), s.MC_Input_EI(2, 1));
  EXPECT_NEAR(s.MC_Input_EI(2, 1), 5e7, 1e-6);
  EXPECT_NEAR(s.MC_Input_EI(3, 1), 2.5e7, 1e-6);
}

// One faulty-curve case: a name for the trace, whether curvature (true) or EI (false) is given,
// the point count, the moments and given column, and the point the error must name.
struct Zero_Case {
  const char* what;
  bool curvature_form;
  int n;
  double m[3], v[3];  // moment and the given column
  int bad_point;
};

// A stiffness of zero, given or computed, raises input error 34 with status 134 and names the
// offending point, and the echo still runs to its end.
TEST_F(PileEcho, CompletedStiffnessOfZeroIsAnInputError) {
  // In the second case points 1 and 2 both have zero curvature, yet point 1 is named, since it
  // takes point 2's stiffness.
  const Zero_Case cases[] = {
      {"zero curvature after the first point", true, 3, {0, 100, 200}, {0, 1e-4, 0}, 3},
      {"first two points at zero curvature", true, 3, {0, 100, 200}, {0, 0, 1e-3}, 1},
      {"one-point curve at zero curvature", true, 1, {0, 0, 0}, {0, 0, 0}, 1},
      {"input EI of zero", false, 3, {0, 100, 200}, {1e6, 0, 1e6}, 2},
  };
  for (const Zero_Case& c : cases) {
    SCOPED_TRACE(c.what);
    SetUp();
    units(USCS);
    // The faulty curve is the second of section 2, after a sound first curve.
    M.sections.i_Number_of_Sections = 2;
    M.property_profile.i_Number_of_Property_Points = 4;
    for (int i = 1; i <= 4; ++i) M.property_profile.Prop_Diameter(i) = 24.0;
    M.sections.Pile_Section(1).i_Section_Type = Section_Drilled_Shaft;
    Pile_Section& s = M.sections.Pile_Section(2);
    s.i_Section_Type = Section_Input_Curves;
    s.b_MC_Input_Curvature = c.curvature_form;
    s.b_MC_Input_EI = !c.curvature_form;
    s.i_MC_Input_Thrusts = 2;
    // The sound first curve: point 2 has moment 10 and column value 1e-3, point 1 gets curvature 0
    // or EI 1e4, so neither form yields a zero stiffness; curvature form gives 10/1e-3 = 1e4 for
    // both points.
    s.i_MC_Input_Points(1) = 2;
    s.MC_Input_Moment(2, 1) = 10.0;
    (c.curvature_form ? s.MC_Input_Curvature(2, 1) : s.MC_Input_EI(2, 1)) = 1e-3;
    (c.curvature_form ? s.MC_Input_Curvature(1, 1) : s.MC_Input_EI(1, 1)) =
        c.curvature_form ? 0.0 : 1e4;
    // Curve 2 holds the case's points; the conditional expression picks which column, curvature or
    // EI, each value goes to.
    s.i_MC_Input_Points(2) = c.n;
    for (int p = 1; p <= c.n; ++p) {
      s.MC_Input_Moment(p, 2) = c.m[p - 1];
      (c.curvature_form ? s.MC_Input_Curvature(p, 2) : s.MC_Input_EI(p, 2)) = c.v[p - 1];
    }
    Write_Pile_Properties();
    // 134 here and 127 in the diameter test both equal 100 plus the error number.
    EXPECT_EQ(M.run.i_Error_Status, 134);
    const std::string problem = "Problem:  Point " + std::to_string(c.bad_point) +
                                " of curve 2 of pile section 2 has a bending stiffness of zero";
    const std::vector<std::string> want = {
        "",
        "**** Input Data Error No. 34 ****",
        "",
        problem,
        "          after its missing column was computed.",
        "",
        "Solution: Correct the moment-curvature or moment-EI data of",
        "          this curve.",
        ""};
    // Only the leading lines of the message file are compared, after checking it holds at least
    // that many.
    std::vector<std::string> msg = messages();
    ASSERT_GE(msg.size(), want.size());
    msg.resize(want.size());
    expect_lines(msg, want);
    const std::vector<std::string> r = report();
    // Counting in the report checks the error is written once, not once per point or section.
    EXPECT_EQ(std::count(r.begin(), r.end(), "**** Input Data Error No. 34 ****"), 1);
    EXPECT_EQ(std::count(r.begin(), r.end(), problem), 1);
    // The echo goes on to its end: the closing empty lines follow.
    ASSERT_GE(r.size(), 3u);
    EXPECT_EQ(r[r.size() - 1], "");
  }
}

struct Diameter_Case {
  double bad;
};

// Zero and negative diameters at points 2 and 3 raise a single error 27 with status 127, written
// after the last section block.
TEST_F(PileEcho, DiameterOfZeroOrLessIsInputError27AfterEveryBlock) {
  for (double bad : {0.0, -1.0}) {
    SCOPED_TRACE(bad);
    SetUp();
    units(USCS);
    M.sections.i_Number_of_Sections = 2;
    M.property_profile.i_Number_of_Property_Points = 4;
    for (int i = 1; i <= 4; ++i) M.property_profile.Prop_Diameter(i) = 24.0;
    M.property_profile.Prop_Diameter(2) = bad;
    M.property_profile.Prop_Diameter(3) = bad;  // two bad points, one error
    M.sections.Pile_Section(1).i_Section_Type = Section_Rectangular_Concrete;
    M.sections.Pile_Section(2).i_Section_Type = Section_Rectangular_Concrete;
    Write_Pile_Properties();
    EXPECT_EQ(M.run.i_Error_Status, 127);
    // The section loop still completes: the counter ends at 3.
    EXPECT_EQ(M.run.i_Current_Section, 3);
    const std::vector<std::string> block27 = {
        "",
        "**** Input Data Error No. 27 ****",
        "",
        "Problem:  Zero values for one of the following values were entered for ",
        "          one or more values of pile diameter.",
        "",
        "Solution: NONE of these values may be zero. Correct the pile property ",
        "          data in your input data.",
        ""};
    const std::vector<std::string> r = report();
    // The always-false stop test keeps everything from section 2's first line to the end of the
    // report.
    std::vector<std::string> after = lines_from(r, "   Section 2 is a rectangular concrete pile",
                                                [](const std::string&) { return false; });
    ASSERT_GE(after.size(), 3 + block27.size());
    // Section 2's rectangular block is three lines (first line, length, shear), so the error block
    // starts at offset 3.
    std::vector<std::string> got(after.begin() + 3, after.begin() + 3 + block27.size());
    expect_lines(got, block27);
    EXPECT_EQ(std::count(r.begin(), r.end(), "**** Input Data Error No. 27 ****"), 1);
    // The message file starts with the same block.
    std::vector<std::string> msg = messages();
    msg.resize(block27.size());
    expect_lines(msg, block27);
  }
}

}  // namespace
}  // namespace kavro
