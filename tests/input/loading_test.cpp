// LOADING, LRFD LOADS and LRFD FACTORS AND CASES: stored values, counts, codes and the
// error blocks of the LRFD sections.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "input/input.h"
#include "input_run_fixture.h"
#include "model/model.h"

namespace kavro::input_test {
namespace {

using L = std::vector<std::string>;

// Three load cases in US customary units with one distributed profile shared by all cases. Each
// case line holds its number, load type, two load conditions, axial thrust and a flag. The profile
// count and its point lines follow the last case. The checks show that commas are accepted as
// separators and that a case line may run on to the next line.
TEST(Loading, CasesAndOneProfileInUSCustomaryUnits) {
  // ONE without ALL keeps a single profile, which the checks find at index 0. The flags are set
  // before read() because the profile layout the reader uses follows from them.
  M.options.UseDistributedLoading_ONE = true;
  M.options.UseDistributedLoading_ALL = false;
  Input_Run run(
      "LOADING\n3\n"
      "1 1 1000.0 -5e4 100 1\n"
      "2, 4, 0.5, 0.0, 0, 0\n"
      "3 5 0.25 0.01\n  2000 2\n"  // a case line continued on the next line
      "2\n1 0.0 5.0\n2 10 2.5\n"
      "END\n");
  // ASSERT rather than EXPECT, so the model checks below are not run after a failed read.
  ASSERT_EQ(run.read(), 0);
  EXPECT_EQ(M.load_cases.i_Number_of_Load_Cases, 3);
  // Load type 1 is stored as Head_Shear_And_Moment; type 5 of case 3 is stored as
  // Head_Deflection_And_Slope.
  EXPECT_EQ(M.load_cases.i_Load_Type(1), Head_Shear_And_Moment);
  EXPECT_EQ(M.load_cases.Load_Condition_1(1), 1000.0);
  // The condition is written as -5e4 in exponent form and stored as -50000.
  EXPECT_EQ(M.load_cases.Load_Condition_2(1), -50000.0);
  EXPECT_EQ(M.load_cases.Axial_Thrust_Load(1), 100.0);
  // Of the flags 1, 0 and 2 read for cases 1 to 3, only 1 leaves b_Top_Y_vs_Length false.
  EXPECT_FALSE(M.load_cases.b_Top_Y_vs_Length(1));  // flag 1
  EXPECT_TRUE(M.load_cases.b_Top_Y_vs_Length(2));   // flag 0
  EXPECT_TRUE(M.load_cases.b_Top_Y_vs_Length(3));   // flag 2
  EXPECT_EQ(M.load_cases.i_Load_Type(3), Head_Deflection_And_Slope);
  // 2000 comes from the continuation line "  2000 2", so the reader joined it to "3 5 0.25 0.01"
  // before taking the fifth and sixth fields.
  EXPECT_EQ(M.load_cases.Axial_Thrust_Load(3), 2000.0);
  // The count 2 is followed by two point lines, each "number depth intensity". Point 2 has depth
  // 10, stored as 10 x 12 = 120, while its intensity 2.5 is kept as read.
  EXPECT_EQ(M.distributed_loads.i_Distributed_Points(0), 2);
  EXPECT_EQ(M.distributed_loads.Dist_Load_Depth(2, 0), 120.0);  // feet to inches when read
  EXPECT_EQ(M.distributed_loads.Dist_Load_Intensity(2, 0), 2.5);
  // The reader writes its progress line to the runtime messages when it starts.
  EXPECT_TRUE(has_line(run.messages(), "Reading pile head loading data"));
}

// With ALL, each case gets its own profile, indexed by case number from 1. After the case lines,
// one profile count follows for each case in turn.
TEST(Loading, ProfilesPerCaseAndClearing) {
  M.options.UseDistributedLoading_ONE = false;
  M.options.UseDistributedLoading_ALL = true;
  {
    // Two cases, then a count of 2 with two points for case 1, then a count of 0 for case 2. The
    // run is built with a second argument of 2.
    Input_Run run("LOADING\n2\n1 1 1 0 0 1\n2 1 2 0 0 1\n2\n1 0 1\n2 3 1\n0\nEND\n", 2);
    ASSERT_EQ(run.read(), 0);
    EXPECT_EQ(M.distributed_loads.i_Distributed_Points(1), 2);
    EXPECT_EQ(M.distributed_loads.Dist_Load_Depth(2, 1), 3.0);  // SI depth as read
    // Case 2 read a count of 0 and so holds no points.
    EXPECT_EQ(M.distributed_loads.i_Distributed_Points(2), 0);
  }
  {
    // No cases: no profile counts are read either.
    Input_Run run("LOADING\n0\nEND\n");
    ASSERT_EQ(run.read(), 0);
    EXPECT_EQ(M.load_cases.i_Number_of_Load_Cases, 0);
  }
  // With one profile a count of 0 clears every profile, not only profile 0.
  M.distributed_loads.Dist_Load_Depth(2, 1) = 7.0;
  M.distributed_loads.Dist_Load_Intensity(50, 100) = 7.0;
  M.options.UseDistributedLoading_ONE = true;
  M.options.UseDistributedLoading_ALL = false;
  // One case, then a profile count of 0.
  Input_Run run("LOADING\n1\n1 1 1 0 0 1\n0\nEND\n");
  ASSERT_EQ(run.read(), 0);
  EXPECT_EQ(M.distributed_loads.Dist_Load_Depth(2, 1), 0.0);
  EXPECT_EQ(M.distributed_loads.Dist_Load_Intensity(50, 100), 0.0);
}

// Each row is cut right after its faulty line. The reader must stop there with status 199 (100
// plus error 99) and write the same block to the report and to the runtime messages. The rows show
// 0 to 100 load cases, load types 1 to 5 and at most 50 distributed points.
TEST(Loading, CountsAndLoadTypesOutOfRangeStopTheReading) {
  M.options.UseDistributedLoading_ONE = true;
  M.options.UseDistributedLoading_ALL = false;
  struct Case {
    std::string body;
    L block;
  } cases[] = {
      {"LOADING\n101\n",
       block_99(
           3, "101",
           "Number of load cases in LOADING is 101 and is outside the valid range of 0 to 100.")},
      {"LOADING\n-1\n",
       block_99(
           3, "-1",
           "Number of load cases in LOADING is -1 and is outside the valid range of 0 to 100.")},
      {"LOADING\n1\n1 6 0 0 0 1\n",
       block_99(4, "1 6 0 0 0 1",
                "The load type of load case 1 is 6; the valid load types are 1 to 5.")},
      {"LOADING\n1\n1 0 0 0 0 1\n",
       block_99(4, "1 0 0 0 0 1",
                "The load type of load case 1 is 0; the valid load types are 1 to 5.")},
      {"LOADING\n1\n1 1 0 0 0 1\n51\n",
       block_99(
           5, "51",
           "Number of distributed load points in LOADING is 51 and exceeds the maximum of 50.")},
  };
  for (const Case& c : cases) {
    // A nonzero count is set before every run, so that a row which stored its rejected count would
    // show it.
    M.load_cases.i_Number_of_Load_Cases = 7;
    Input_Run run(c.body + "END\n");
    // The streamed body names the failing row.
    EXPECT_EQ(run.read(), 199) << c.body;
    EXPECT_TRUE(contains_block(run.report(), c.block)) << c.body;
    EXPECT_TRUE(contains_block(run.messages(), c.block)) << c.body;
  }
  // A rejected count is not stored.
  Input_Run run("LOADING\n200\nEND\n");
  // Set after the run is built and just before read(), so the 7 checked afterwards is the value in
  // place when the count 200 is rejected.
  M.load_cases.i_Number_of_Load_Cases = 7;
  EXPECT_EQ(run.read(), 199);
  EXPECT_EQ(M.load_cases.i_Number_of_Load_Cases, 7);
}

// LRFD LOADS holds a count, then for each load a line of number, type, two conditions, axial load
// and a distributed point count, with that load's point lines right after it. Load 1 has a count
// of 0 and no point lines; load 2 has two.
TEST(LRFDLoads, LoadsWithDistributedLoads) {
  Input_Run run(
      "LRFD LOADS\n2\n"
      "1 1 100 200 300 0\n"
      "2 13 -1 -2 -3 2\n1 0.0 4.0\n2 20.0 5.0\n"
      "END\n");
  ASSERT_EQ(run.read(), 0);
  EXPECT_EQ(M.lrfd_loads.i_Number_of_LRFD_Loads, 2);
  // Type 13 is accepted here, while LOADING refuses anything above 5; the error rows below show 14
  // refused.
  EXPECT_EQ(M.lrfd_loads.i_LRFD_Load_Type(2), 13);
  EXPECT_EQ(M.lrfd_loads.LRFD_Condition_1(1), 100.0);
  EXPECT_EQ(M.lrfd_loads.LRFD_Condition_2(1), 200.0);
  EXPECT_EQ(M.lrfd_loads.LRFD_Axial_Load(2), -3.0);
  // A point count of 0 is allowed and reads no point lines.
  EXPECT_EQ(M.lrfd_loads.i_LRFD_Dist_Points(1), 0);
  EXPECT_EQ(M.lrfd_loads.i_LRFD_Dist_Points(2), 2);
  EXPECT_EQ(M.lrfd_loads.LRFD_Dist_Depth(2, 2), 20.0);  // not converted when read
  EXPECT_EQ(M.lrfd_loads.LRFD_Dist_Load(2, 2), 5.0);
  EXPECT_TRUE(has_line(run.messages(), "Reading LRFD unfactored load data"));
}

// Each row holds the body after the keyword line, the expected status and its block, where status
// minus 100 is the error number. The rows show 1 to 100 loads, loads and points numbered in
// sequence, a point count of 0 or from 2 to 100, and load types 1 to 13.
TEST(LRFDLoads, ErrorBlocks) {
  struct Case {
    std::string body;
    std::int32_t status;
    L block;
  } cases[] = {
      {"0\n",
       198,
       {"", "", "***** Input Data Error No. 98 *****", "", "Number of LRFD loads specified is 0",
        "This is outside of the valid range to 1 to 100", "", ""}},
      {"101\n",
       198,
       {"", "", "***** Input Data Error No. 98 *****", "", "Number of LRFD loads specified is 101",
        "This is outside of the valid range to 1 to 100", "", ""}},
      {"2\n1 1 0 0 0 0\n3 1 0 0 0 0\n",
       197,
       {"", "", "***** Input Data Error No. 97 *****", "",
        "Input appears to be out-of-order for LRFD loading",
        "Input load number is 3 and the expected load number is 2", "", ""}},
      {"1\n1 1 0 0 0 3\n1 0 0\n3 1 1\n",
       196,
       {"", "", "***** Input Data Error No. 96 *****", "",
        "Input appears to be out-of-order for LRFD distributed load 1",
        "Input distributed load point is 3", " and the expected point number is 2", "", ""}},
      {"1\n1 1 0 0 0 1\n",
       195,
       {"", "", "***** Input Data Error No. 95 *****",
        "Number of distributed load points for LRFD load number 1 is outside of the valid range of "
        "0 or 2 to 100.",
        "The input number of distributed load points is 1", "", ""}},
      {"1\n1 1 0 0 0 101\n",
       195,
       {"", "", "***** Input Data Error No. 95 *****",
        "Number of distributed load points for LRFD load number 1 is outside of the valid range of "
        "0 or 2 to 100.",
        "The input number of distributed load points is 101", "", ""}},
      {"1\n1 14 0 0 0 0\n", 199,
       block_99(4, "1 14 0 0 0 0",
                "The load type of LRFD load 1 is 14; the valid load types are 1 to 13.")},
  };
  for (const Case& c : cases) {
    Input_Run run("LRFD LOADS\n" + c.body + "END\n");
    EXPECT_EQ(run.read(), c.status) << c.body;
    const L rep = run.report();
    EXPECT_TRUE(contains_block(rep, c.block)) << c.body;
    // The closing line joins "INP000" with status minus 100: 198 gives "INP00098" and 195 gives
    // "INP00095".
    EXPECT_TRUE(has_line(rep, "Kavro ended prematurely due to input error number INP000" +
                                  std::to_string(c.status - 100)))
        << c.body;
    // The blocks of errors 95 to 98 must stay out of the messages. The error 99 block is not
    // checked against the messages here.
    if (c.status != 199) {
      EXPECT_FALSE(contains_block(run.messages(), c.block)) << c.body;
    }
  }
}

// 100 points, the top of the range "0 or 2 to 100", must all be stored under their one load.
TEST(LRFDLoads, OneHundredPointsFitTheirLoad) {
  std::string body = "LRFD LOADS\n1\n1 1 0 0 0 100\n";
  // Point j reads "j j.5 1", so point 100 has depth 100.5 and intensity 1.
  for (int j = 1; j <= 100; ++j) body += std::to_string(j) + " " + std::to_string(j) + ".5 1\n";
  Input_Run run(body + "END\n");
  ASSERT_EQ(run.read(), 0);
  EXPECT_EQ(M.lrfd_loads.i_LRFD_Dist_Points(1), 100);
  EXPECT_EQ(M.lrfd_loads.LRFD_Dist_Depth(100, 1), 100.5);
}

TEST(LRFDFactors, CombinationsAndResistanceFactors) {
  Input_Run run(
      "LRFD FACTORS AND CASES\n2\n"
      "1 1.25 1.75 0 0 0 0 0 0 0 0 0 0 0.5 -1 0\nStrength I\n"
      "2 0.9 0 0 0 1.0 0 0 0 0 0 0 0\n 0 0.9 0.85\n\n"  // continued; blank name line
      "END\n");
  ASSERT_EQ(run.read(), 0);
  EXPECT_EQ(M.lrfd_combinations.i_Number_of_Combinations, 2);
  EXPECT_EQ(M.lrfd_combinations.Load_Factor(1, 1), 1.25);
  EXPECT_EQ(M.lrfd_combinations.Load_Factor(2, 1), 1.75);
  // 0.5 is the thirteenth value after the combination number.
  EXPECT_EQ(M.lrfd_combinations.Load_Factor(13, 1), 0.5);
  EXPECT_EQ(M.lrfd_combinations.Phi_Moment(1), 0.75);  // 0 or less gives 0.75
  EXPECT_EQ(M.lrfd_combinations.Phi_Shear(1), 0.75);
  EXPECT_TRUE(M.lrfd_combinations.Combination_Name(1) == "Strength I");
  // Combination 2 has 1.0 as its fifth factor. The continuation " 0 0.9 0.85" supplies factor 13
  // and the two phi values.
  EXPECT_EQ(M.lrfd_combinations.Load_Factor(5, 2), 1.0);
  EXPECT_EQ(M.lrfd_combinations.Phi_Moment(2), 0.9);
  EXPECT_EQ(M.lrfd_combinations.Phi_Shear(2), 0.85);
  // A blank name line is stored as a blank name rather than skipped.
  EXPECT_TRUE(M.lrfd_combinations.Combination_Name(2).is_blank());
  EXPECT_TRUE(has_line(run.messages(), "Reading LRFD load and resistance factor data "));
}

// Error 94 refuses combination counts of 0 and 101 with status 194. Error 72 refuses any
// combination whose factors sum to zero.
TEST(LRFDFactors, CountAndZeroSumErrors) {
  const L block94_0 = {"",
                       "",
                       "***** Input Data Error No. 94 *****",
                       "",
                       "Number of LRFD load combinations outside of the valid range of 1 to 100.",
                       "",
                       "Number of LRFD load combinations input is 0",
                       "",
                       ""};
  {
    Input_Run run("LRFD FACTORS AND CASES\n0\nEND\n");
    EXPECT_EQ(run.read(), 194);
    EXPECT_TRUE(contains_block(run.report(), block94_0));
  }
  {
    // The count 101 is refused even though a combination line follows it.
    Input_Run run("LRFD FACTORS AND CASES\n101\n1 1 0 0 0 0 0 0 0 0 0 0 0 0 1 1\nname\nEND\n");
    EXPECT_EQ(run.read(), 194);
    EXPECT_TRUE(has_line(run.report(), "Number of LRFD load combinations input is 101"));
  }
  // Every combination is read; each with a sum of 0 or less has its own block; factors
  // summing to zero are an error although not all are zero.
  Input_Run run(
      "LRFD FACTORS AND CASES\n3\n"
      "1 1.0 -1.0 0 0 0 0 0 0 0 0 0 0 0 1 1\nfirst\n"
      "2 1.0 0 0 0 0 0 0 0 0 0 0 0 0 1 1\nsecond\n"
      "3 0 0 0 0 0 0 0 0 0 0 0 0 0 1 1\nthird\n"
      "END\n");
  // 172 is 100 plus error 72. It is returned although the reading went on to the last combination.
  EXPECT_EQ(run.read(), 172);
  // Combination 3 is still stored with its name after the error in combination 1.
  EXPECT_TRUE(M.lrfd_combinations.Combination_Name(3) == "third");
  const L rep = run.report();
  // Combination 1 sums to 1.0 + (-1.0) = 0 and combination 3 sums to 0, so each needs a block with
  // its own number.
  for (int i : {1, 3}) {
    EXPECT_TRUE(contains_block(
        rep, {"", "", "***** Input Data Error No. 72 *****", "",
              "All input load factors for LRFD analysis are zero.", "",
              "The number of the LRFD load combination in error is " + std::to_string(i), "", ""}));
  }
  // Combination 2 sums to 1.0 and must not be named.
  EXPECT_FALSE(has_line(rep, "The number of the LRFD load combination in error is 2"));
}

}  // namespace
}  // namespace kavro::input_test
