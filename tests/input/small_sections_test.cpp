// The short sections: stored values, gates, counts and their messages.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "input/input.h"
#include "input_run_fixture.h"
#include "model/model.h"

namespace kavro::input_test {
namespace {

using L = std::vector<std::string>;

// Each block builds its own Input_Run, so the checks after a read cover only that input. M is the
// model that the reads fill, and it is shared by every run.
TEST(SmallSections, TipShearAndBatterAndSlope) {
  {
    // Three points follow the count. The third line separates its values with a comma and a space,
    // and it still reads as displacement 0.5 and shear 80.
    Input_Run run("TIP SHEAR\n3\n1 0.0 0.0\n2 0.1 50\n3 0.5, 80\nEND\n");
    ASSERT_EQ(run.read(), 0);
    EXPECT_EQ(M.tip_shear.i_Tip_Points, 3);
    EXPECT_EQ(M.tip_shear.Tip_Displacement(3), 0.5);
    EXPECT_EQ(M.tip_shear.Tip_Shear(2), 50.0);
    EXPECT_TRUE(has_line(run.messages(), "Reading tip shear data"));
  }
  {
    // A negative count passes with status 0, and no point lines are read after it.
    Input_Run run("TIP SHEAR\n-2\nEND\n");
    ASSERT_EQ(run.read(), 0);
    EXPECT_EQ(M.tip_shear.i_Tip_Points, -2);  // stored as read; no point line
    EXPECT_FALSE(has_line(run.messages(), "Reading tip shear data"));
  }
  {
    // 52 is one above the maximum of 51. The read fails with status 199, which is 100 plus Input
    // Error No. 99, and the report holds the error-99 block quoting the offending line "52".
    Input_Run run("TIP SHEAR\n52\nEND\n");
    EXPECT_EQ(run.read(), 199);
    EXPECT_TRUE(contains_block(
        run.report(),
        block_99(3, "52",
                 "Number of tip shear points in TIP SHEAR is 52 and exceeds the maximum of 51.")));
  }
  // Each row gives the two angle lines in degrees and the radians expected: 10 degrees is 10·π/180
  // = 0.17453. The effective slope is the slope minus the batter, so 0.17453 − 0.06981 = 0.10472,
  // while a batter of −4 adds to it, giving 0.17453 + 0.06981 = 0.24435.
  struct Angles {
    const char* lines;
    double slope, batter, effective;
  } angles[] = {
      {"10\n4\n", 0.17453292519943295, 0.06981317007977318, 0.10471975511965977},
      {"10\n-4\n", 0.17453292519943295, -0.06981317007977318, 0.24434609527920614},
      {"0\n\n0\n", 0.0, 0.0, 0.0},
  };
  // The third row puts a blank line between the two zeros. The read still succeeds, and all three
  // angles are zero.
  for (const Angles& a : angles) {
    // The section keyword, the row's lines and END make one input. The row text is streamed with
    // each failed check so that the case can be told apart.
    Input_Run run(std::string("PILE BATTER AND SLOPE\n") + a.lines + "END\n");
    ASSERT_EQ(run.read(), 0) << a.lines;
    EXPECT_EQ(M.geometry.Ground_Slope_Angle, a.slope) << a.lines;
    EXPECT_EQ(M.geometry.Pile_Batter_Angle, a.batter) << a.lines;
    EXPECT_EQ(M.geometry.Effective_Slope_Angle, a.effective) << a.lines;
    EXPECT_TRUE(has_line(run.messages(), "Reading pile batter and ground slope angles"));
  }
}

// Both spellings of the keyword must store the same two rows, so the loop runs the same checks for
// each.
TEST(SmallSections, GroupEffectFactorsUnderBothKeywords) {
  for (const char* keyword : {"GROUPEFF", "GROUP EFFECT FACTORS"}) {
    // Rows are read only while UsePYModifiers is set, so the option is turned on before each run.
    M.options.UsePYModifiers = true;
    Input_Run run(std::string(keyword) + "\n2\n1 0.0 0.8 1.0\n2 10.0 0.6 1.2\nEND\n");
    ASSERT_EQ(run.read(), 0) << keyword;
    // Rows are indexed from 1: row 2 holds depth 10.0, p-multiplier 0.6 and y-multiplier 1.2, as
    // given by the second input row.
    EXPECT_EQ(M.group_action.i_Number_of_Modifiers, 2);
    EXPECT_EQ(M.group_action.Modifier_Depth(2), 10.0);
    EXPECT_EQ(M.group_action.P_Multiplier(2), 0.6);
    EXPECT_EQ(M.group_action.Y_Multiplier(2), 1.2);
    EXPECT_TRUE(has_line(run.messages(), "Reading p-y multiplier data"));
  }
  // Without the option the count is stored and the first row line is left over.
  M.options.UsePYModifiers = false;
  // With the option off, the count 2 is still read and stored. The row "1 0.0 0.8 1.0" then stands
  // where a keyword is expected, which gives status 199 and a block naming both the stray line and
  // the reason.
  Input_Run run("GROUPEFF\n2\n1 0.0 0.8 1.0\n2 10.0 0.6 1.2\nEND\n");
  EXPECT_EQ(run.read(), 199);
  EXPECT_EQ(M.group_action.i_Number_of_Modifiers, 2);
  EXPECT_TRUE(contains_block(
      run.report(),
      block_99(4, "1 0.0 0.8 1.0",
               "The line follows the GROUPEFF section, where the reader expects a keyword line.",
               "The GROUPEFF section reads no rows: UsePYModifiers is NO in the OPTIONS read "
               "before it.")));
  M.options.UsePYModifiers = true;
  // A count of 81 is more than the table takes, so the count alone fails with 199.
  Input_Run too_many("GROUPEFF\n81\nEND\n");
  EXPECT_EQ(too_many.read(), 199);
}

// A pile analysis with UsePYModifiers YES needs two rows or more after END: a GROUPEFF section
// read before the option line is given again no longer counts (the option resets the
// table to one row of no section); a run of bending properties only uses no profile.
TEST(SmallSections, GroupProfileOfTwoRowsOrMoreAfterTheOptions) {
  // rows is a full two-row GROUPEFF section without END, and yes is an OPTIONS block that turns
  // UsePYModifiers on. The cases join them in different orders.
  const std::string rows = "GROUPEFF\n2\n1 0.0 0.8 1.0\n2 10.0 0.6 1.2\n";
  const std::string yes = "OPTIONS\nUsePYModifiers YES\nEND OPTIONS\n";
  // analysis is passed as the third Input_Run argument. Status 173 marks the missing-profile
  // error, and its Problem line is checked below.
  struct Case {
    std::string body;
    std::int32_t analysis, status;
  } cases[] = {
      {yes + rows + "END\n", 3, 0},
      {yes + rows + yes + "END\n", 3, 173},
      {yes + "GROUPEFF\n1\n1 0.0 0.8 1.0\nEND\n", 2, 0},
      {yes + "END\n", 2, 0},
      {yes + "END\n", 3, 173},
  };
  // Options followed by two rows pass for analysis 3. Repeating the options after the rows
  // discards them and fails with 173. A one-row table, or no table at all, passes for analysis 2.
  // No table fails for analysis 3.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.body);
    Input_Run run(c.body, 1, c.analysis);
    EXPECT_EQ(run.read(), c.status);
    // Only the failing cases carry the Problem line, so passing runs have nothing more to check.
    if (c.status == 0) continue;
    EXPECT_TRUE(has_line(run.report(),
                         "Problem:  UsePYModifiers YES, and no GROUPEFF section after the OPTIONS "
                         "gives the p- and y-multipliers."));
  }
}

// UseSoilMovement_ONE makes the reader store a single profile in column 0. The ALL part further
// down fills one column per load case.
TEST(SmallSections, SoilMovements) {
  M.options.UseSoilMovement_ONE = true;
  M.options.UseSoilMovement_ALL = false;
  {
    // The second argument picks the units. With 2, the movement 25 is stored as 25/1000 = 0.025,
    // while the depth 5 is kept as 5.0.
    Input_Run run("SOIL MOVEMENTS\n2\n1 0 25\n2 5 0.5\nEND\n", 2);
    ASSERT_EQ(run.read(), 0);
    EXPECT_EQ(M.soil_movements.i_Movement_Points(0), 2);
    EXPECT_EQ(M.soil_movements.Soil_Movement(1, 0), 0.025);  // millimeters to meters
    EXPECT_EQ(M.soil_movements.Movement_Depth(2, 0), 5.0);
    EXPECT_TRUE(has_line(run.messages(), "Reading soil movement data"));
  }
  {
    // With units 1, the same lines keep their values as read.
    Input_Run run("SOIL MOVEMENTS\n2\n1 0 25\n2 5 0.5\nEND\n", 1);
    ASSERT_EQ(run.read(), 0);
    EXPECT_EQ(M.soil_movements.Soil_Movement(1, 0), 25.0);  // inches stay
    EXPECT_EQ(M.soil_movements.Movement_Depth(2, 0), 5.0);  // feet until the conversion
  }
  {
    // Exactly 100 point lines, the upper limit, must read without error.
    std::string body = "SOIL MOVEMENTS\n100\n";
    for (int j = 1; j <= 100; ++j) body += std::to_string(j) + " " + std::to_string(j) + " 1\n";
    Input_Run run(body + "END\n", 1);
    ASSERT_EQ(run.read(), 0);
    EXPECT_EQ(M.soil_movements.i_Movement_Points(0), 100);
  }
  // 1 and 0 fall below the minimum of 2, and 101 exceeds 100. Each gives status 153, that is Input
  // Data Error No. 53, written to both the message and the report streams.
  for (int m : {1, 101, 0}) {
    // The count is preset to 2 so that the last check can show the rejected value is not written
    // over it.
    M.soil_movements.i_Movement_Points(0) = 2;
    Input_Run run("SOIL MOVEMENTS\n" + std::to_string(m) + "\nEND\n", 1);
    EXPECT_EQ(run.read(), 153) << m;
    const L block = {
        "**** Input Data Error No. 53 ****", "",
        "Number of lines specified for soil movement data = " + std::to_string(m),
        "The number of lines of soil movement data cannot be less than 2 or exceed 100.", ""};
    EXPECT_TRUE(contains_block(run.messages(), block)) << m;
    EXPECT_TRUE(contains_block(run.report(), block)) << m;
    EXPECT_TRUE(
        has_line(run.report(), "Kavro ended prematurely due to input error number INP00053"));
    EXPECT_EQ(M.soil_movements.i_Movement_Points(0), 2) << m;  // the rejected count is not stored
  }
  // One profile per load case, the cases being those in force.
  M.options.UseSoilMovement_ONE = false;
  M.options.UseSoilMovement_ALL = true;
  {
    // Under ALL, LOADING declares two load cases, and SOIL MOVEMENTS then reads one count and its
    // lines per case: 2 lines for case 1 and 3 for case 2, stored in columns 1 and 2. The last
    // movement, 5, becomes 0.005.
    Input_Run run(
        "LOADING\n2\n1 1 0 0 0 1\n2 1 0 0 0 1\n"
        "SOIL MOVEMENTS\n2\n1 0 1\n2 1 2\n3\n1 0 3\n2 1 4\n3 2 5\nEND\n",
        2);
    // Both distributed-loading options are cleared before the read, so the LOADING rows are read
    // with neither of them on.
    M.options.UseDistributedLoading_ONE = M.options.UseDistributedLoading_ALL = false;
    ASSERT_EQ(run.read(), 0);
    EXPECT_EQ(M.soil_movements.i_Movement_Points(1), 2);
    EXPECT_EQ(M.soil_movements.i_Movement_Points(2), 3);
    EXPECT_EQ(M.soil_movements.Soil_Movement(3, 2), 0.005);
    EXPECT_TRUE(has_line(run.messages(), "Reading multiple soil movement profile data"));
  }
  {
    // Here the two load cases are set directly rather than through LOADING. The second profile's
    // count of 1 is below the minimum, so the read fails with 153.
    Input_Run run("SOIL MOVEMENTS\n2\n1 0 1\n2 1 2\n1\nEND\n", 1);
    M.load_cases.i_Number_of_Load_Cases = 2;
    EXPECT_EQ(run.read(), 153);
    EXPECT_TRUE(has_line(run.report(), "Number of lines specified for soil movement data = 1"));
  }
}

TEST(SmallSections, DepthsOfPrintedCurvesAreSortedAndMerged) {
  // Printing of p-y curves is switched on before the depths are read.
  M.options.PrintPYCurves = 1;
  {
    // The depths 20, 5, 5.0000001 and 10 are sorted, and 5.0000001 merges into 5. That leaves 5,
    // 10 and 20, a count of 3.
    Input_Run run("DEPTHS OF PRINTED P-Y CURVES\n4\n1 20\n2 5\n3 5.0000001\n4 10\nEND\n");
    // Stale y-value data is planted before the read. The read must clear it, as the checks for 0
    // below show.
    M.py_depths.PY_Y_Count(3) = 9;
    M.py_depths.PY_Y_Values(50, 100) = 1.0;
    ASSERT_EQ(run.read(), 0);
    EXPECT_EQ(M.py_depths.i_Number_of_PY_Depths, 3);
    EXPECT_EQ(M.py_depths.PY_Depth(1), 5.0);
    EXPECT_EQ(M.py_depths.PY_Depth(2), 10.0);
    EXPECT_EQ(M.py_depths.PY_Depth(3), 20.0);
    EXPECT_EQ(M.py_depths.PY_Y_Count(3), 0);
    EXPECT_EQ(M.py_depths.PY_Y_Values(50, 100), 0.0);
    EXPECT_TRUE(has_line(run.messages(), "Reading p-y output depths and optional y-values data"));
  }
  {
    // A group of three close depths keeps its first, smallest.
    Input_Run run(
        "DEPTHS OF PRINTED P-Y CURVES\n5\n1 3\n2 3.0000005\n3 2.9999999\n4 1\n5 3\nEND\n");
    // Sorted, the list is 1, 2.9999999, 3, 3, 3.0000005. The last four merge, so only 1 and
    // 2.9999999 remain.
    ASSERT_EQ(run.read(), 0);
    EXPECT_EQ(M.py_depths.i_Number_of_PY_Depths, 2);
    EXPECT_EQ(M.py_depths.PY_Depth(1), 1.0);
    EXPECT_EQ(M.py_depths.PY_Depth(2), 2.9999999);
  }
  {
    // 101 depths exceed the table and fail with 199.
    Input_Run run("DEPTHS OF PRINTED P-Y CURVES\n101\nEND\n");
    EXPECT_EQ(run.read(), 199);
  }
}

// All runs share M, so each later run of the same section overwrites what an earlier one stored.
// The checks after the loop show the net result.
TEST(SmallSections, AnalysisControlData) {
  struct Case {
    std::string body;
    bool pushover, buckling;
    std::int32_t status;
  } cases[] = {
      {"FOUNDATION STIFFNESS\n1\n20\n0\n", false, false, 0},
      {"FOUNDATION STIFFNESS\n2\n20\n1\n0.5\n0.01\n", false, false, 0},
      {"PILE PUSHOVER ANALYSIS DATA\n1\n2\n3\n0.1\n0.2\n0.3\n500\n", true, false, 0},
      {"PILE PUSHOVER ANALYSIS DATA\n2\n3\n4\n600\n", true, false, 0},
      {"PILE PUSHOVER ANALYSIS DATA\n0\n0\n10\n0.01\n1.0\n700\n", true, false, 0},
      {"PILE BUCKLING ANALYSIS DATA\n2\n50\n10\n20\n0.01\n1e6\n9e5\n", false, true, 0},
  };
  for (const Case& c : cases) {
    // Pushover and buckling data are read under their options, so each case sets both flags first.
    M.options.ComputePushover = c.pushover;
    M.options.ComputePileBuckling = c.buckling;
    Input_Run run(c.body + "END\n");
    EXPECT_EQ(run.read(), c.status) << c.body;
  }
  // What the last runs of the table stored.
  EXPECT_EQ(M.analysis_control.Stiffness_Method, Stiffness_User_Displacements);
  EXPECT_EQ(M.analysis_control.i_Stiffness_Points, 20);
  EXPECT_EQ(M.analysis_control.Stiffness_Distribution, Distribution_Arithmetic);
  EXPECT_EQ(M.analysis_control.Stiffness_Max_Deflection, 0.5);
  EXPECT_EQ(M.analysis_control.Stiffness_Max_Rotation, 0.01);
  // These come from the last pushover row: fixity 0, method 0, 10 steps from 0.01 to 1.0, and
  // axial load 700.
  EXPECT_EQ(M.analysis_control.Pushover_Fixity, Pushover_Free_Head);
  EXPECT_EQ(M.analysis_control.Pushover_Method, Distribution_Logarithmic);
  EXPECT_EQ(M.analysis_control.i_Pushover_Steps, 10);
  EXPECT_EQ(M.analysis_control.Pushover_Min_Deflection, 0.01);
  EXPECT_EQ(M.analysis_control.Pushover_Max_Deflection, 1.0);
  EXPECT_EQ(M.analysis_control.Pushover_Deflections(3), 0.3);  // from the user list two runs before
  EXPECT_EQ(M.analysis_control.Pushover_Axial_Load, 700.0);
  // The buckling values come from its one row, in order: head condition 2, 50 loads, shear 10,
  // moment 20, slope 0.01, rotational stiffness 1e6 and maximum load 9e5.
  EXPECT_EQ(M.analysis_control.Buckling_Head_Condition, Buckling_Shear_And_Rotational_Stiffness);
  EXPECT_EQ(M.analysis_control.i_Buckling_Loads, 50);
  EXPECT_EQ(M.analysis_control.Buckling_Shear, 10.0);
  EXPECT_EQ(M.analysis_control.Buckling_Moment, 20.0);
  EXPECT_EQ(M.analysis_control.Buckling_Slope, 0.01);
  EXPECT_EQ(M.analysis_control.Buckling_Rot_Stiffness, 1e6);
  EXPECT_EQ(M.analysis_control.Buckling_Max_Load, 9e5);
}

// Each count exceeds the maximum of 101 and must fail with 199, with the same INPUT ERROR block in
// both the report and the messages.
TEST(SmallSections, AnalysisCountsAboveTheirRoomAreInputErrors) {
  // Both options are on so that the pushover and buckling counts are read at all.
  M.options.ComputePushover = true;
  M.options.ComputePileBuckling = true;
  struct Case {
    std::string body;
    std::string problem;
  } cases[] = {
      {"FOUNDATION STIFFNESS\n0\n102\n0\n",
       "Problem:  The number of point for K matrix  = 102 and exceeds the maximum of 101"},
      {"PILE PUSHOVER ANALYSIS DATA\n0\n2\n102\n",
       "Problem:  The number of pushover steps = 102 and exceeds the maximum of 101"},
      {"PILE BUCKLING ANALYSIS DATA\n0\n150\n",
       "Problem:  The number of pile buckling steps = 150 and exceeds the maximum of 101"},
  };
  for (const Case& c : cases) {
    Input_Run run(c.body + "END\n");
    EXPECT_EQ(run.read(), 199) << c.body;
    const L block = {"**** INPUT ERROR ****", "", c.problem};
    EXPECT_TRUE(contains_block(run.report(), block)) << c.body;
    EXPECT_TRUE(contains_block(run.messages(), block)) << c.body;
  }
}

}  // namespace
}  // namespace kavro::input_test
