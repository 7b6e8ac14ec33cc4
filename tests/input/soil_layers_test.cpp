// The SOIL LAYERS reader: the parameters of every soil type at both profile points of its
// layer (and nothing else there), user p-y curves, the ground surface, Input Data Error 61
// and the count and code errors.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "input/input.h"
#include "input/reader_fixture.h"
#include "model/model.h"

namespace kavro {
namespace {

using testing::has_line;
using testing::Reader_Fixture;

// Every per-point parameter and the two subgrade moduli of layer 2 (points 3 and 4).
struct Field {
  // name matches a key of a case's want map, and get and set read and write the field at profile
  // point j.
  const char* name;
  std::function<double(long j)> get;
  std::function<void(long j, double v)> set;
};
// #F turns the member name into the Field's name, so each key in want must be spelled exactly as
// the soil_profile member.
#define REAL_FIELD(F)                                                                              \
  Field {                                                                                          \
#F, [](long j) { return M.soil_profile.F(j); },                                                \
                                                 [](long j, double v) { M.soil_profile.F(j) = v; } \
  }
// Integer members go through double, so their expected values are listed as plain numbers in want.
#define INT_FIELD(F)                                                          \
  Field {                                                                     \
#F, [](long j) { return static_cast<double>(M.soil_profile.F(j)); },        \
        [](long j, double v) { M.soil_profile.F(j) = static_cast<std::int32_t>(v); } \
  }
// The table is built once and then reused. Besides the soil_profile members it holds k, which is
// stored per layer in soil_layers rather than per profile point.
const std::vector<Field>& Fields() {
  static const std::vector<Field> fields = {
      REAL_FIELD(Unit_Weight),
      REAL_FIELD(Soil_Strength),
      REAL_FIELD(Friction_Angle),
      REAL_FIELD(Epsilon_50),
      REAL_FIELD(J_Factor),
      REAL_FIELD(RQD),
      REAL_FIELD(SPT_Blowcount),
      REAL_FIELD(Cone_Tip_Resistance),
      REAL_FIELD(Dilatometer_Modulus),
      REAL_FIELD(Pressuremeter_Modulus),
      REAL_FIELD(Elastic_Subgrade_Modulus),
      REAL_FIELD(Intact_Rock_Strength),
      REAL_FIELD(GSI),
      REAL_FIELD(Poisson_Ratio),
      REAL_FIELD(Rock_Mass_Modulus),
      REAL_FIELD(Intact_Rock_Modulus),
      REAL_FIELD(k_rm),
      REAL_FIELD(Residual_Strength),
      INT_FIELD(Rock_Type),
      INT_FIELD(Field_Test_Type),
      // the layer's k at its top (point 3) and bottom (point 4)
      Field{"k",
            [](long j) {
              // Point 3 maps to layer 2's top k and any other j to its bottom k, so only points 3
              // and 4 mean anything here.
              return j == 3 ? M.soil_layers.Layer_k_Top(2) : M.soil_layers.Layer_k_Bottom(2);
            },
            [](long j, double v) {
              (j == 3 ? M.soil_layers.Layer_k_Top(2) : M.soil_layers.Layer_k_Bottom(2)) = v;
            }},
  };
  return fields;
}
#undef REAL_FIELD
#undef INT_FIELD

// This value is planted at points 3 and 4 before each read, so a field still holding it was left
// alone by the reader.
constexpr double kUntouched = -7.0;

// Each type must fill its listed parameters at both points of its layer and reset every other
// field to 0.
TEST(ReadSoilLayers, EachSoilTypeStoresItsParametersAtBothPoints) {
  struct Case {
    std::int32_t type;
    std::string lines;                                      // the two parameter lines of layer 2
    std::map<std::string, std::pair<double, double>> want;  // top, bottom
  } cases[] = {
      {1,
       "110 500 0.02\n115 800 0.01\n",
       {{"Unit_Weight", {110, 115}}, {"Soil_Strength", {500, 800}}, {"Epsilon_50", {0.02, 0.01}}}},
      {2,
       "110 500 0.02 0.5\n115 800 0.01 0.25\n",
       {{"Unit_Weight", {110, 115}},
        {"Soil_Strength", {500, 800}},
        {"Epsilon_50", {0.02, 0.01}},
        {"J_Factor", {0.5, 0.25}}}},
      {3,
       "120 2000 0.005 500\n125 3000 0.004 1000\n",
       {{"Unit_Weight", {120, 125}},
        {"Soil_Strength", {2000, 3000}},
        {"Epsilon_50", {0.005, 0.004}},
        {"k", {500, 1000}}}},
      {4,
       "120 2000 0.005\n125 3000 0.004\n",
       {{"Unit_Weight", {120, 125}},
        {"Soil_Strength", {2000, 3000}},
        {"Epsilon_50", {0.005, 0.004}}}},
      {5,
       "120,2000,0.005,500\n125,3000,0.004,0\n",
       {{"Unit_Weight", {120, 125}},
        {"Soil_Strength", {2000, 3000}},
        {"Epsilon_50", {0.005, 0.004}},
        {"k", {500, 0}}}},
      {6,
       "115 30 90\n120 35 125\n",
       {{"Unit_Weight", {115, 120}}, {"Friction_Angle", {30, 35}}, {"k", {90, 125}}}},
      {7,
       "115 32 90\n120 36\n125\n",  // a read may go on to the next line
       {{"Unit_Weight", {115, 120}}, {"Friction_Angle", {32, 36}}, {"k", {90, 125}}}},
      {8, "60\n62\n", {{"Unit_Weight", {60, 62}}}},
      {9,
       "60 12 200 0.05\n62 14 250 0.04\n",
       {{"Unit_Weight", {60, 62}},
        {"SPT_Blowcount", {12, 14}},
        {"Residual_Strength", {200, 250}},
        {"Epsilon_50", {0.05, 0.04}}}},
      {10,
       "140 800 100000 60 0.0005\n145 900 120000 70 0.0004\n",
       {{"Unit_Weight", {140, 145}},
        {"Soil_Strength", {800, 900}},
        {"k", {100000, 120000}},
        {"RQD", {60, 70}},
        {"k_rm", {0.0005, 0.0004}}}},
      {11, "140 1500\n145 2000\n", {{"Unit_Weight", {140, 145}}, {"Soil_Strength", {1500, 2000}}}},
      {12,
       "120 2 15 300 2000 1500\n125 3 20 400 2500 1800\n",
       {{"Unit_Weight", {120, 125}},
        {"Field_Test_Type", {2, 3}},
        {"SPT_Blowcount", {15, 20}},
        {"Cone_Tip_Resistance", {300, 400}},
        {"Dilatometer_Modulus", {2000, 2500}},
        {"Pressuremeter_Modulus", {1500, 1800}}}},
      // the bottom point takes the rock type and GSI of the top point
      {13,
       "150 5000 12 0.25 40 2e6 1e6\n155 6000 7 0.3 50 3e6 1.5e6\n",
       {{"Unit_Weight", {150, 155}},
        {"Intact_Rock_Strength", {5000, 6000}},
        {"Rock_Type", {12, 12}},
        {"Poisson_Ratio", {0.25, 0.3}},
        {"GSI", {40, 40}},
        {"Intact_Rock_Modulus", {2e6, 3e6}},
        {"Rock_Mass_Modulus", {1e6, 1.5e6}}}},
      {14,
       "100 250\n105 300\n",
       {{"Unit_Weight", {100, 105}}, {"Cone_Tip_Resistance", {250, 300}}}},
      {15,
       "120 400 28 0.007 300\n125 500 30 0.006 400\n",
       {{"Unit_Weight", {120, 125}},
        {"Soil_Strength", {400, 500}},
        {"Friction_Angle", {28, 30}},
        {"Epsilon_50", {0.007, 0.006}},
        {"k", {300, 400}}}},
      {16,
       "120 250\n125 300\n",
       {{"Unit_Weight", {120, 125}}, {"Elastic_Subgrade_Modulus", {250, 300}}}},
      {18, "", {}},  // frozen soil: no parameter line, not even a unit weight
  };
  // Type 7 spreads three values over three lines, and type 5 uses commas. Type 13 gives rock types
  // 12 and 7 and GSI values 40 and 50, yet both points keep 12 and 40.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    // Layer 1 is frozen soil (no lines), so the layer under test owns points 3 and 4.
    Reader_Fixture io("2\n18 0 5\n" + std::to_string(c.type) + " 5 20\n" + c.lines);
    // Every field, including those the type should not touch, is set to the sentinel first.
    for (const Field& f : Fields()) {
      f.set(3, kUntouched);
      f.set(4, kUntouched);
    }
    Read_Soil_Layers();
    ASSERT_EQ(M.run.i_Error_Status, 0);
    // The reader must consume exactly the given lines, so a type that reads one line too many or
    // too few fails here.
    EXPECT_TRUE(io.consumed_exactly());
    EXPECT_EQ(M.soil_layers.i_SoilLayer_py_Type(2), c.type);
    EXPECT_EQ(M.soil_layers.i_Number_of_Layers, 2);
    // Two layers give two profile points each, 4 in all, and the unit-weight list has the same
    // depths.
    EXPECT_EQ(M.soil_profile.i_Number_of_Profile_Points, 4);
    EXPECT_EQ(M.soil_profile.i_Number_of_Unit_Weight_Points, 4);
    EXPECT_EQ(M.soil_layers.Layer_Top(2), 5.0);
    EXPECT_EQ(M.soil_layers.Layer_Bottom(2), 20.0);
    EXPECT_EQ(M.soil_profile.Profile_Depth(3), 5.0);
    EXPECT_EQ(M.soil_profile.Profile_Depth(4), 20.0);
    EXPECT_EQ(M.soil_profile.Unit_Weight_Depth(3), 5.0);
    EXPECT_EQ(M.soil_profile.Unit_Weight_Depth(4), 20.0);
    // The top of layer 1, 0 here, becomes the ground surface depth.
    EXPECT_EQ(M.geometry.Ground_Surface_Depth, 0.0);
    for (const Field& f : Fields()) {
      const auto it = c.want.find(f.name);
      // What the type does not set is cleared: no value of an earlier input stays.
      const double top = it == c.want.end() ? 0.0 : it->second.first;
      const double bottom = it == c.want.end() ? 0.0 : it->second.second;
      EXPECT_EQ(f.get(3), top) << f.name << " at the top";
      EXPECT_EQ(f.get(4), bottom) << f.name << " at the bottom";
    }
  }
}

// One type 17 layer runs from 0 to 12. Each of its two points gives a unit weight and a pair
// count, followed by that many y-p lines.
TEST(ReadSoilLayers, UserCurvesAtTheLayerTopAndBottom) {
  // 1 + 1 + 3 + 1 + 4 = 10 lines
  Reader_Fixture io(
      "1\n17 0 12\n110 3\n0 0\n0.5 100\n1.0 150\n"
      "115 4\n0 0\n0.5 120\n1.0 180\n2.0 200\n");
  Read_Soil_Layers();
  ASSERT_EQ(M.run.i_Error_Status, 0);
  EXPECT_TRUE(io.consumed_exactly());
  // User curve 1 sits at the layer top, depth 0, and curve 2 at its bottom, depth 12.
  EXPECT_EQ(M.user_py.UserPY_Depth(1), 0.0);
  EXPECT_EQ(M.user_py.UserPY_Depth(2), 12.0);
  EXPECT_EQ(M.soil_profile.Unit_Weight(1), 110.0);
  EXPECT_EQ(M.soil_profile.Unit_Weight(2), 115.0);
  EXPECT_EQ(M.user_py.i_UserPY_Points(1), 3);
  EXPECT_EQ(M.user_py.i_UserPY_Points(2), 4);
  // UserPY_y and UserPY_p take the pair index first and the curve second: pair 3 of curve 1 is
  // (1.0, 150), and pair 4 of curve 2 has y 2.0.
  EXPECT_EQ(M.user_py.UserPY_y(3, 1), 1.0);
  EXPECT_EQ(M.user_py.UserPY_p(3, 1), 150.0);
  EXPECT_EQ(M.user_py.UserPY_y(4, 2), 2.0);
  EXPECT_EQ(M.user_py.UserPY_p(2, 2), 120.0);
  // The curve pairs add no profile points, so one layer still gives 2.
  EXPECT_EQ(M.soil_profile.i_Number_of_Profile_Points, 2);
}

// Type 1 from −2 to 5, type 6 from 5 to 20 and frozen soil from 20 to 40 give six profile points.
// The ground surface follows the top of layer 1.
TEST(ReadSoilLayers, ThreeLayersAndTheGroundSurface) {
  Reader_Fixture io(
      "3\n1 -2 5\n110 500 0.02\n115 800 0.01\n6 5 20\n115 30 90\n120 35 125\n"
      "18 20 40\n");
  // Point 5, the top of the frozen layer, is planted with the sentinel to show that the read
  // resets it.
  M.soil_profile.Unit_Weight(5) = kUntouched;
  Read_Soil_Layers();
  ASSERT_EQ(M.run.i_Error_Status, 0);
  EXPECT_TRUE(io.consumed_exactly());
  EXPECT_EQ(M.soil_layers.i_Number_of_Layers, 3);
  EXPECT_EQ(M.soil_profile.i_Number_of_Profile_Points, 6);
  EXPECT_EQ(M.geometry.Ground_Surface_Depth, -2.0);
  EXPECT_EQ(M.soil_profile.Profile_Depth(1), -2.0);
  EXPECT_EQ(M.soil_profile.Profile_Depth(5), 20.0);
  EXPECT_EQ(M.soil_profile.Profile_Depth(6), 40.0);
  EXPECT_EQ(M.soil_profile.Unit_Weight(5),
            0.0);  // frozen soil has no unit weight, nor an earlier one
  // Point 4 is the bottom of layer 2, whose second line gives the friction angle 35.
  EXPECT_EQ(M.soil_profile.Friction_Angle(4), 35.0);
  // Only one progress line is written, however many layers are read.
  EXPECT_EQ(io.messages(), std::vector<std::string>{"Reading soil layering data"});
}

// Only the first two rows fail: each has a negative top and a bottom of 0 or less. A bottom of 0
// with a top of 0 or 1 passes, as does a layer reaching down to 5.
TEST(ReadSoilLayers, TopLayerEndingAtOrAboveThePileHead) {
  struct Case {
    double top, bottom;
    bool error;
  } cases[] = {{-2, 0, true}, {-1, -0.5, true}, {0, 0, false}, {-2, 5, false}, {1, 0, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.top << " to " << c.bottom);
    // std::to_string writes the depths with six decimals, and the passing cases show the reader
    // accepts that form.
    Reader_Fixture io("1\n8 " + std::to_string(c.top) + " " + std::to_string(c.bottom) +
                      "\n60\n62\n");
    Read_Soil_Layers();
    if (!c.error) {
      EXPECT_EQ(M.run.i_Error_Status, 0);
      EXPECT_TRUE(io.consumed_exactly());
      // Without an error, the ground surface is the top depth, even 1 for the layer from 1 to 0.
      EXPECT_EQ(M.geometry.Ground_Surface_Depth, c.top);
      continue;
    }
    // 161 is 100 plus Input Error No. 61.
    EXPECT_EQ(M.run.i_Error_Status, 161);
    // After the failure the next input line is "60", so the reader stopped right after the layer
    // line.
    FString<256> next;
    Input_Data_File.read_text(next);
    EXPECT_TRUE(next == "60") << "the parameter lines are not read";
    const std::vector<std::string> block = {
        "",
        "**** INPUT ERROR NO. 61 ****",
        "",
        "There is an error in the definition of the depth range for the top soil layer.",
        "Problem:  The depth of the bottom of the top soil layer is less than or equal to zero. ",
        "          This may cause the algorithm  for layering correction to p-y curves to ",
        "          generate incorrect p-y curves for layers below the top layer.",
        "Solution: The top soil layer must extend from the ground surface to below the pile head. ",
        "          Soil layer 1 must be defined so that the vertical effective stress at the pile ",
        "          head is correctly generated with the correct vertical thickness for the top "
        "layer. ",
        "          One way to correct the input data is to combine the upper soil layers into a "
        "single ",
        "          layer with an effective unit weight that results in the correct effective "
        "stress ",
        "          at the pile head and to extend the upper layer to just below the top of the "
        "pile.",
        "",
    };
    // The report ends with the block, two blank lines and the termination line. The messages hold
    // the progress line and then the same block.
    std::vector<std::string> report = block;
    report.insert(report.end(),
                  {"", "", "Kavro ended prematurely due to input error number INP00061"});
    EXPECT_EQ(io.report(), report);
    std::vector<std::string> messages = {"Reading soil layering data"};
    messages.insert(messages.end(), block.begin(), block.end());
    EXPECT_EQ(io.messages(), messages);
  }
}

// Each case is malformed in one place and must fail with 199, with an error-99 block quoting the
// offending input line.
TEST(ReadSoilLayersErrors, CountsAndCodes) {
  struct Case {
    const char* what;
    std::string text;
    std::int32_t status;
    std::string shown;  // a line of the report
  } cases[] = {
      {"41 layers", "41\n", 199, "41"},
      {"-1 layers", "-1\n", 199, "-1"},
      {"50 pairs of a user curve", "1\n17 0 10\n110 50\n", 199, "110 50"},
      {"soil type 19 (Undefined)", "1\n19 0 10\n", 199, "19 0 10"},
      {"soil type 0", "1\n0 0 10\n", 199, "0 0 10"},
      {"soil type 21", "2\n8 0 5\n60\n62\n21 5 10\n", 199, "21 5 10"},
      {"rock type 72", "1\n13 0 10\n150 5000 72 0.25 40 2e6 1e6\n", 199,
       "150 5000 72 0.25 40 2e6 1e6"},
      {"field test type 5", "1\n12 0 10\n120 2 15 300 2000 1500\n125 5 20 400 2500 1800\n", 199,
       "125 5 20 400 2500 1800"},
      {"an unreadable depth", "1\n8 0 ten\n", 199, "8 0 ten"},
  };
  // Some cases fail on a later line: type 21 on the second layer after a valid first one, field
  // test type 5 on the bottom parameter line, and 50 pairs on the first user-curve point.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Reader_Fixture io(c.text);
    Read_Soil_Layers();
    EXPECT_EQ(M.run.i_Error_Status, c.status);
    const std::vector<std::string> report = io.report();
    EXPECT_TRUE(has_line(report, "***** Input Error No. 99 *****"));
    EXPECT_TRUE(has_line(report, c.shown)) << ::testing::PrintToString(report);
  }
  // The bottom line's rock type is replaced by the top one's, so it need not be valid.
  Reader_Fixture io("1\n13 0 10\n150 5000 12 0.25 40 2e6 1e6\n155 6000 0 0.3 50 3e6 1.5e6\n");
  Read_Soil_Layers();
  EXPECT_EQ(M.run.i_Error_Status, 0);
  EXPECT_EQ(M.soil_profile.Rock_Type(2), 12);
}

}  // namespace
}  // namespace kavro
