// SECTIONS and SOIL LAYERS inside a whole input file: the keyword loop finds every line
// after them where it expects it, and a repeated section starts again from its first entry.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "input/input_run_fixture.h"
#include "model/model.h"

namespace kavro::input_test {
namespace {

// Units SI and ComputeEIOnly NO, the pile analysis that the OPTIONS rows store as analysis type 3.
const std::string kOptions = "OPTIONS\nUnits SI\nComputeEIOnly NO\nEND OPTIONS\n";

// Two SI sections. Section 1 is type 1, length 10, with a 900 mm diameter and a circle of 12
// single bars of 25 mm and 491 mm² at 75 mm cover. Section 2 is type 12, length 15, whose lines
// end with bottom diameter 580 and bottom inertia 0.0055.
const std::string kSections =
    "SECTIONS\n2\n"
    "1\n1\n10\n0\n900\n30000\n20\nUse default concrete tensile strength\n"
    "Use internal stress-strain curve for concrete\nRebar Arrangement Not Same As Section Above\n"
    "Rebar in circle\n420000\n200000000\n12\n1\n25\n491\n75\n0\n"
    "2\n12\n15\n400\n300\n2\n200000000\n500\n450\n600\n580\n0.28\n0.26\n0.0064\n0.0055\n";

// Two soil layers with their profile and user p-y lines. The checks below read index 4 of the user
// p-y data from them.
const std::string kSoil =
    "SOIL LAYERS\n2\n1 0 8\n18 40 0.02\n18.5 60 0.01\n"
    "17 8 30\n19 2\n0 0\n0.01 50\n19.5 1\n0.02 80\n";

// One file with OPTIONS, SECTIONS, SOIL LAYERS and LOADING. Status 0 and the stored load case
// count show that each section reader handed the next keyword line back to the keyword loop.
TEST(SectionsAndSoilInAFile, TheKeywordLoopReadsOnAfterThem) {
  Input_Run run(kOptions + kSections + kSoil + "LOADING\n1\n1 1 100 0 0 0\nEND\n", 0, 0);
  ASSERT_EQ(run.read(), 0) << ::testing::PrintToString(run.report());
  EXPECT_EQ(M.sections.i_Number_of_Sections, 2);
  EXPECT_EQ(M.sections.Pile_Section(1).NumBars, 12);
  // 900 mm is read as 0.9 m; the bar area 491 mm² x 1e-6 gives 0.000491 m².
  EXPECT_DOUBLE_EQ(M.sections.Pile_Section(1).Section_Diameter, 0.9);
  EXPECT_DOUBLE_EQ(M.sections.Pile_Section(1).Circle_Bar_Area, 0.000491);
  EXPECT_EQ(M.sections.Pile_Section(2).i_Elastic_Shape, 2);
  EXPECT_TRUE(M.sections.Pile_Section(2).b_Tapered_Section);
  // Property point 4 is the bottom of section 2, since points 1 and 2 belong to section 1. Its
  // diameter is the bottom value, 580 mm = 0.58 m.
  EXPECT_DOUBLE_EQ(M.property_profile.Prop_Diameter(4), 0.58);
  EXPECT_DOUBLE_EQ(M.property_profile.Prop_Inertia(4), 0.0055e-12);  // mm^4 stored as m^4
  // 10 + 15 = 25.
  EXPECT_EQ(M.geometry.Pile_Length, 25.0);
  EXPECT_EQ(M.soil_layers.i_Number_of_Layers, 2);
  EXPECT_EQ(M.user_py.i_UserPY_Points(4), 1);
  EXPECT_EQ(M.user_py.UserPY_p(1, 4), 80.0);
  EXPECT_EQ(M.user_py.UserPY_Depth(4), 30.0);
  EXPECT_EQ(M.load_cases.i_Number_of_Load_Cases, 1);
  const std::vector<std::string> m = run.messages();
  const char* progress[] = {"Reading section properties for Section 1",
                            "Reading concrete property data for Section 1",
                            "Reading rebar property data for Section 1",
                            "Reading section properties for Section 2",
                            "Reading elastic-plastic section properties for Section 2",
                            "Reading soil layering data",
                            "Reading pile head loading data"};
  // at only moves forward, so each progress line must be found after the one before it.
  std::size_t at = 0;
  for (const char* p : progress) {
    while (at < m.size() && m[at] != p) ++at;
    EXPECT_LT(at, m.size()) << "missing or out of order: " << p;
  }
}

// A second SECTIONS with one type 4 section of length 7, and a second SOIL LAYERS with one layer.
// The new counts replace the old ones, and entries past them keep their earlier values.
TEST(SectionsAndSoilInAFile, ARepeatedSectionStartsAgain) {
  Input_Run run(kOptions + kSections + kSoil +
                    "SECTIONS\n1\n1\n4\n7\n0\n600\n12\n250000\n200000000\n"
                    "SOIL LAYERS\n1\n8 -1 20\n17\n17.5\nEND\n",
                0, 0);
  ASSERT_EQ(run.read(), 0) << ::testing::PrintToString(run.report());
  EXPECT_EQ(M.sections.i_Number_of_Sections, 1);
  // Only the new section's length counts: 7, not 7 + 15.
  EXPECT_EQ(M.geometry.Pile_Length, 7.0);
  EXPECT_EQ(M.property_profile.i_Number_of_Property_Points, 2);
  EXPECT_EQ(M.property_profile.Prop_Depth(2), 7.0);
  EXPECT_EQ(M.sections.Pile_Section(2).i_Section_Type,
            Section_Elastic_Plastic);  // beyond the new count: kept
  EXPECT_EQ(M.soil_layers.i_Number_of_Layers, 1);
  EXPECT_EQ(M.soil_profile.i_Number_of_Profile_Points, 2);
  // -1 is the second value of the new layer line "8 -1 20".
  EXPECT_EQ(M.geometry.Ground_Surface_Depth, -1.0);
  EXPECT_EQ(M.soil_profile.Unit_Weight(2), 17.5);
  EXPECT_EQ(M.soil_profile.Unit_Weight(4), 19.5);  // points beyond the new count keep their values
}

// Section type 16 stops the reading with status 199. The SOIL LAYERS keyword after it is never
// reached, as the zero layer count and the missing progress line show.
TEST(SectionsAndSoilInAFile, AnErrorInsideStopsTheReading) {
  Input_Run run(kOptions + "SECTIONS\n1\n1\n16\nSOIL LAYERS\n1\n8 0 10\n17\n18\nEND\n", 0, 0);
  EXPECT_EQ(run.read(), 199);
  EXPECT_EQ(M.soil_layers.i_Number_of_Layers, 0);  // never reached
  EXPECT_TRUE(has_line(run.messages(), "Reading section properties for Section 1"));
  EXPECT_FALSE(has_line(run.messages(), "Reading soil layering data"));
}

}  // namespace
}  // namespace kavro::input_test
