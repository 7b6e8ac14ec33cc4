// The loading steps of the stiffness-matrix and push-over analyses, and the thrust index of
// a driven solution: values written out by hand from the spacing rules.
#include "analyses/analysis_steps.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <ostream>
#include <string>
#include <vector>

#include "analyses/driven_solution.h"
#include "model/model.h"

namespace kavro {
namespace {

// Copies a default-built Model held in a function-local static into the global M, then calls
// Reset_Run_Model, so every test starts from the same model whatever earlier tests left in M.
void Fresh_Model() {
  static const Model kFresh;
  M = kFresh;
  Reset_Run_Model();
}

// One loading step as read back from the load-case arrays: the load type and its two head
// conditions, in the same order as the accessors that fill it.
struct Step {
  std::int32_t type;
  double c1, c2;
};

// Reads load cases 1 to count from M, which are indexed from 1, into a vector in the same order; a
// count of 0 gives an empty vector.
std::vector<Step> Steps(std::int32_t count) {
  std::vector<Step> s;
  for (std::int32_t i = 1; i <= count; ++i) {
    s.push_back({M.load_cases.i_Load_Type(i), M.load_cases.Load_Condition_1(i),
                 M.load_cases.Load_Condition_2(i)});
  }
  return s;
}

void Expect_Steps(const std::vector<Step>& got, const std::vector<Step>& expected) {
  ASSERT_EQ(got.size(), expected.size());
  for (std::size_t i = 0; i < got.size(); ++i) {
    SCOPED_TRACE("step " + std::to_string(i + 1));
    EXPECT_EQ(got[i].type, expected[i].type);
    EXPECT_DOUBLE_EQ(got[i].c1, expected[i].c1);
    EXPECT_DOUBLE_EQ(got[i].c2, expected[i].c2);
  }
}

// log10(2) / log10(4) = 1/2 and log10(3) / log10(4) = 0.79248125036057809.
constexpr double kLog3_Over_Log4 = 0.79248125036057809;

// One row of the stiffness-step table: the inputs of one method and spacing, and every step it
// must produce.
struct Stiffness_Case {
  const char* name;
  // units is 1 in the US cases and 2 in the SI case; points is n, so each case lists 2n steps.
  std::int32_t units, method, points, distribution;
  double case_1_shear, case_1_moment;  // load case 1 (method 0)
  double full_y, full_rotation;        // method 1: load case 1's results; method 2: input
  // The first n steps raise the deflection or shear and the last n the rotation or moment, each
  // with the other condition at zero.
  std::vector<Step> steps;             // 1 to 2n
  double replaced_shear;               // Stiffness_Ref_Condition_1 afterwards
};
// Lets gtest print only the case name when a parameter must be shown, rather than the struct's raw
// bytes.
void PrintTo(const Stiffness_Case& c, std::ostream* os) { *os << c.name; }

class Stiffness_Steps : public ::testing::TestWithParam<Stiffness_Case> {
 protected:
  void SetUp() override { Fresh_Model(); }
};

// Logarithmic spacing with 4 points up to 1.0: the first step is 1.0 / 4 = 0.25, and step i is
// 0.25 + 0.75 * log10(i) / log10(4), giving 0.625, about 0.844 and 1.0. Arithmetic spacing takes i
// / 4 of the maximum: 0.25, 0.5, 0.75, 1.0.
TEST_P(Stiffness_Steps, FollowTheMethodAndTheSpacing) {
  const Stiffness_Case& c = GetParam();
  M.options.IUNITS = c.units;
  M.analysis_control.Stiffness_Method = c.method;
  M.analysis_control.i_Stiffness_Points = c.points;
  M.analysis_control.Stiffness_Distribution = c.distribution;
  M.analysis_control.Stiffness_Ref_Condition_1 = c.case_1_shear;
  M.analysis_control.Stiffness_Ref_Condition_2 = c.case_1_moment;
  M.analysis_control.Stiffness_Ref_Axial = 25000.0;
  // The sources the chosen method should not read are set to 99, so a method taking its maximum
  // from the wrong place shows 99-based steps and fails.
  M.case_results.Case_Top_Y(1) = c.method == 1 ? c.full_y : 99.0;
  M.case_results.Case_Top_Rotation(1) = c.method == 1 ? c.full_rotation : 99.0;
  M.analysis_control.Stiffness_Max_Deflection = c.method == 2 ? c.full_y : 99.0;
  M.analysis_control.Stiffness_Max_Rotation = c.method == 2 ? c.full_rotation : 99.0;
  // All inputs must be in M before this call, because the steps are built from them in one pass.
  Set_Stiffness_Matrix_Steps();
  Expect_Steps(Steps(2 * c.points), c.steps);
  // Each step carries the reference axial load of 25000.
  for (std::int32_t s = 1; s <= 2 * c.points; ++s)
    EXPECT_EQ(M.load_cases.Axial_Thrust_Load(s), 25000.0);
  // Only the load-case-1-loads method is expected to rewrite the reference shear: a zero shear
  // becomes 10 lb or 0.0444822 kN, and 8000 stays 8000; the other methods leave the input 0.0.
  EXPECT_EQ(M.analysis_control.Stiffness_Ref_Condition_1, c.replaced_shear);
}

// The name generator below makes each case's name its test name, so names must be unique and valid
// as identifiers.
INSTANTIATE_TEST_SUITE_P(
    Methods, Stiffness_Steps,
    ::testing::Values(
        Stiffness_Case{"LogarithmicFourPoints",
                       1,
                       Stiffness_User_Displacements,
                       4,
                       Distribution_Logarithmic,
                       0.0,
                       0.0,
                       1.0,
                       0.01,
                       {{Head_Deflection_And_Slope, 0.25, 0.0},
                        {Head_Deflection_And_Slope, 0.625, 0.0},
                        {Head_Deflection_And_Slope, 0.25 + 0.75 * kLog3_Over_Log4, 0.0},
                        {Head_Deflection_And_Slope, 1.0, 0.0},
                        {Head_Deflection_And_Slope, 0.0, 0.0025},
                        {Head_Deflection_And_Slope, 0.0, 0.00625},
                        {Head_Deflection_And_Slope, 0.0, 0.0025 + 0.0075 * kLog3_Over_Log4},
                        {Head_Deflection_And_Slope, 0.0, 0.01}},
                       0.0},
        Stiffness_Case{"ArithmeticFourPoints",
                       1,
                       Stiffness_User_Displacements,
                       4,
                       Distribution_Arithmetic,
                       0.0,
                       0.0,
                       1.0,
                       0.01,
                       {{Head_Deflection_And_Slope, 0.25, 0.0},
                        {Head_Deflection_And_Slope, 0.5, 0.0},
                        {Head_Deflection_And_Slope, 0.75, 0.0},
                        {Head_Deflection_And_Slope, 1.0, 0.0},
                        {Head_Deflection_And_Slope, 0.0, 0.0025},
                        {Head_Deflection_And_Slope, 0.0, 0.005},
                        {Head_Deflection_And_Slope, 0.0, 0.0075},
                        {Head_Deflection_And_Slope, 0.0, 0.01}},
                       0.0},
        Stiffness_Case{
            "OnePointLogarithmic",
            1,
            Stiffness_User_Displacements,
            1,
            Distribution_Logarithmic,
            0.0,
            0.0,
            0.4,
            0.002,
            {{Head_Deflection_And_Slope, 0.4, 0.0}, {Head_Deflection_And_Slope, 0.0, 0.002}},
            0.0},
        Stiffness_Case{
            "OnePointArithmetic",
            1,
            Stiffness_User_Displacements,
            1,
            Distribution_Arithmetic,
            0.0,
            0.0,
            0.4,
            0.002,
            {{Head_Deflection_And_Slope, 0.4, 0.0}, {Head_Deflection_And_Slope, 0.0, 0.002}},
            0.0},
        // Load case 1 of shear and moment: its shear and moment, as shear steps and moment
        // steps.
        Stiffness_Case{"LoadCaseOneLoads",
                       1,
                       Stiffness_Case_1_Loads,
                       2,
                       Distribution_Arithmetic,
                       8000.0,
                       -2.0e5,
                       0.0,
                       0.0,
                       {{Head_Shear_And_Slope, 4000.0, 0.0},
                        {Head_Shear_And_Slope, 8000.0, 0.0},
                        {Head_Deflection_And_Moment, 0.0, -1.0e5},
                        {Head_Deflection_And_Moment, 0.0, -2.0e5}},
                       8000.0},
        // Zero loads of load case 1: 10 lb and 1 in-lb, or 0.0444822 kN and
        // 0.0001129848 kN-m; the shear's replacement is kept.
        Stiffness_Case{"ZeroLoadsUS",
                       1,
                       Stiffness_Case_1_Loads,
                       2,
                       Distribution_Arithmetic,
                       0.0,
                       5.0e-8,
                       0.0,
                       0.0,
                       {{Head_Shear_And_Slope, 5.0, 0.0},
                        {Head_Shear_And_Slope, 10.0, 0.0},
                        {Head_Deflection_And_Moment, 0.0, 0.5},
                        {Head_Deflection_And_Moment, 0.0, 1.0}},
                       10.0},
        Stiffness_Case{"ZeroLoadsSI",
                       2,
                       Stiffness_Case_1_Loads,
                       2,
                       Distribution_Arithmetic,
                       -5.0e-8,
                       0.0,
                       0.0,
                       0.0,
                       {{Head_Shear_And_Slope, 0.0222411, 0.0},
                        {Head_Shear_And_Slope, 0.0444822, 0.0},
                        {Head_Deflection_And_Moment, 0.0, 0.0000564924},
                        {Head_Deflection_And_Moment, 0.0, 0.0001129848}},
                       0.0444822},
        // Load case 1's computed head deflection and rotation, signs kept.
        Stiffness_Case{"LoadCaseOneDisplacements",
                       1,
                       Stiffness_Case_1_Displacements,
                       2,
                       Distribution_Arithmetic,
                       0.0,
                       0.0,
                       0.3,
                       -0.004,
                       {{Head_Deflection_And_Slope, 0.15, 0.0},
                        {Head_Deflection_And_Slope, 0.3, 0.0},
                        {Head_Deflection_And_Slope, 0.0, -0.002},
                        {Head_Deflection_And_Slope, 0.0, -0.004}},
                       0.0}),
    [](const ::testing::TestParamInfo<Stiffness_Case>& i) { return i.param.name; });

// One push-over row: user holds the deflection list of the user method and is empty for the range
// methods; expected gives the steps in order, and its size is the count the call must return.
struct Pushover_Case {
  const char* name;
  std::int32_t fixity, method, steps;
  double y_min, y_max;
  std::vector<double> user;
  std::vector<Step> expected;
};
// Prints only the case name when gtest needs to show a parameter.
void PrintTo(const Pushover_Case& c, std::ostream* os) { *os << c.name; }

class Pushover_Steps : public ::testing::TestWithParam<Pushover_Case> {
 protected:
  void SetUp() override { Fresh_Model(); }
};

// The expected steps show a free head loaded as deflection with zero moment and a fixed head as
// deflection with zero slope. Arithmetic spacing from 0.1 to 1.0 over 4 steps moves by 0.9 / 3 =
// 0.3; logarithmic spacing gives 0.1 + 0.9 * log10(i) / log10(4).
TEST_P(Pushover_Steps, FollowTheFixityAndTheSpacing) {
  const Pushover_Case& c = GetParam();
  M.analysis_control.Pushover_Fixity = c.fixity;
  M.analysis_control.Pushover_Method = c.method;
  M.analysis_control.i_Pushover_Steps = c.steps;
  M.analysis_control.Pushover_Min_Deflection = c.y_min;
  M.analysis_control.Pushover_Max_Deflection = c.y_max;
  // The user list is stored from index 1, so entry 0 of the vector goes to
  // Pushover_Deflections(1).
  for (std::size_t i = 0; i < c.user.size(); ++i)
    M.analysis_control.Pushover_Deflections(i + 1) = c.user[i];
  // The returned count, not i_Pushover_Steps, sets how many load cases are read back: for both
  // fixities, 2 steps give 4.
  const std::int32_t count = Set_Pushover_Steps();
  EXPECT_EQ(count, static_cast<std::int32_t>(c.expected.size()));
  Expect_Steps(Steps(count), c.expected);
}

// The user method keeps the list's order unsorted, as the 0.5, 0.05, 2.0 case expects.
INSTANTIATE_TEST_SUITE_P(
    FixitiesAndMethods, Pushover_Steps,
    ::testing::Values(
        Pushover_Case{"FreeHeadLogarithmic",
                      Pushover_Free_Head,
                      Distribution_Logarithmic,
                      4,
                      0.1,
                      1.0,
                      {},
                      {{Head_Deflection_And_Moment, 0.1, 0.0},
                       {Head_Deflection_And_Moment, 0.55, 0.0},
                       {Head_Deflection_And_Moment, 0.1 + 0.9 * kLog3_Over_Log4, 0.0},
                       {Head_Deflection_And_Moment, 1.0, 0.0}}},
        Pushover_Case{"FixedHeadArithmetic",
                      Pushover_Fixed_Head,
                      Distribution_Arithmetic,
                      4,
                      0.1,
                      1.0,
                      {},
                      {{Head_Deflection_And_Slope, 0.1, 0.0},
                       {Head_Deflection_And_Slope, 0.4, 0.0},
                       {Head_Deflection_And_Slope, 0.7, 0.0},
                       {Head_Deflection_And_Slope, 1.0, 0.0}}},
        // One step of a range is its minimum.
        Pushover_Case{"OneStepLogarithmic",
                      Pushover_Free_Head,
                      Distribution_Logarithmic,
                      1,
                      0.2,
                      1.0,
                      {},
                      {{Head_Deflection_And_Moment, 0.2, 0.0}}},
        Pushover_Case{"OneStepArithmetic",
                      Pushover_Fixed_Head,
                      Distribution_Arithmetic,
                      1,
                      0.2,
                      1.0,
                      {},
                      {{Head_Deflection_And_Slope, 0.2, 0.0}}},
        Pushover_Case{"UserList",
                      Pushover_Free_Head,
                      Pushover_User_Deflections,
                      3,
                      0.0,
                      0.0,
                      {0.5, 0.05, 2.0},
                      {{Head_Deflection_And_Moment, 0.5, 0.0},
                       {Head_Deflection_And_Moment, 0.05, 0.0},
                       {Head_Deflection_And_Moment, 2.0, 0.0}}},
        // Both fixities: N free-head steps, then the same deflections with a fixed head.
        Pushover_Case{"BothFixities",
                      Pushover_Free_And_Fixed_Head,
                      Distribution_Arithmetic,
                      2,
                      0.5,
                      1.5,
                      {},
                      {{Head_Deflection_And_Moment, 0.5, 0.0},
                       {Head_Deflection_And_Moment, 1.5, 0.0},
                       {Head_Deflection_And_Slope, 0.5, 0.0},
                       {Head_Deflection_And_Slope, 1.5, 0.0}}}),
    [](const ::testing::TestParamInfo<Pushover_Case>& i) { return i.param.name; });

// Thrust table 10, 20, 30 (kips): the bracketing lower thrust, the last from it upward, the
// first below it and for a load that is not a number, none for an empty table.
TEST(Driven_Thrust_Index, BracketsTheAxialLoadInTheTable) {
  // The thrust table is filled by hand from index 1; i_Number_of_Thrusts sets how many entries are
  // searched.
  Fresh_Model();
  M.axial_thrusts.i_Number_of_Thrusts = 3;
  M.axial_thrusts.Axial_Thrust(1) = 10.0;
  M.axial_thrusts.Axial_Thrust(2) = 20.0;
  M.axial_thrusts.Axial_Thrust(3) = 30.0;
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const struct {
    double P;
    std::int32_t k;
  } cases[] = {{5.0, 1},  {10.0, 1}, {15.0, 1}, {20.0, 2},
               {29.9, 2}, {30.0, 3}, {45.0, 3}, {nan, 1}};
  // The index is the largest entry not above P: 29.9 gives 2 because 20 <= 29.9 < 30, an exact 30
  // gives 3, and 45 stays at the last entry.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.P);
    EXPECT_EQ(fn_Driven_Thrust_Index(c.P), c.k);
  }
  // With the count at zero the result is 0 even though the three values are still stored, so only
  // the count matters.
  M.axial_thrusts.i_Number_of_Thrusts = 0;
  EXPECT_EQ(fn_Driven_Thrust_Index(15.0), 0);
}

}  // namespace
}  // namespace kavro
