// The OPTIONS section: every option line, its value line, its checks and their blocks.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "input/input.h"
#include "input_run_fixture.h"
#include "model/model.h"
#include "report/errors.h"

namespace kavro::input_test {
namespace {

// Wraps option lines into a whole input: the OPTIONS keyword, the lines, END OPTIONS and the
// closing END.
std::string options(const std::string& lines) { return "OPTIONS\n" + lines + "END OPTIONS\nEND\n"; }

// Each row reads one OPTIONS block and then tests its predicate on the model. Rows with two lines
// of the same key check that the later line wins. Some keys take a value on the following line:
// the cycle count, pile increments, iterations, deflection limit, tolerance, printing increment
// and interaction code.
TEST(Options, EveryOptionLineSetsItsMembers) {
  struct Case {
    const char* lines;
    // Evaluated after read(), against the global model.
    std::function<bool()> holds;
  } cases[] = {
      {"Units USCS\n", [] { return M.options.IUNITS == 1; }},
      {"Units SI\n", [] { return M.options.IUNITS == 2; }},
      {"Units SI\nUnits USCS\n", [] { return M.options.IUNITS == 1; }},  // the last wins
      {"UseLRFD YES\n", [] { return M.options.UseLRFD; }},
      {"UseLRFD YES\nUseLRFD NO\n", [] { return !M.options.UseLRFD; }},
      {"ComputeEIOnly YES\n", [] { return M.options.i_Analysis_Type == 2; }},
      {"ComputeEIOnly NO\n", [] { return M.options.i_Analysis_Type == 3; }},
      {"Loading CYCLIC\n3\n",
       [] { return M.options.Loading_CYCLIC && M.options.Number_of_Cycles == 3.0; }},
      {"Loading CYCLIC\n\n  100.5 cycles\n",
       [] { return M.options.Loading_CYCLIC && M.options.Number_of_Cycles == 100.5; }},
      {"Loading CYCLIC\n3\nLoading STATIC\n", [] { return !M.options.Loading_CYCLIC; }},
      // In a pile analysis the option's one row is refused after END: no GROUPEFF follows.
      {"ComputeEIOnly YES\nUsePYModifiers YES\n",
       [] { return M.options.UsePYModifiers && M.group_action.i_Number_of_Modifiers == 1; }},
      {"UsePYModifiers NO\n",
       [] { return !M.options.UsePYModifiers && M.group_action.i_Number_of_Modifiers == 0; }},
      {"UseTipShear YES\n", [] { return M.options.UseTipShear; }},
      {"UseTipShear YES\nUseTipShear NO\n", [] { return !M.options.UseTipShear; }},
      {"UseDistributedLoading ONE\n",
       [] { return M.options.UseDistributedLoading_ONE && !M.options.UseDistributedLoading_ALL; }},
      {"UseDistributedLoading ONE\nUseDistributedLoading ALL\n",
       [] { return !M.options.UseDistributedLoading_ONE && M.options.UseDistributedLoading_ALL; }},
      {"UseDistributedLoading ALL\nUseDistributedLoading NO\n",
       [] { return !M.options.UseDistributedLoading_ONE && !M.options.UseDistributedLoading_ALL; }},
      {"UseSoilMovement ONE\n",
       [] { return M.options.UseSoilMovement_ONE && !M.options.UseSoilMovement_ALL; }},
      {"UseSoilMovement ALL\n",
       [] { return !M.options.UseSoilMovement_ONE && M.options.UseSoilMovement_ALL; }},
      {"UseSoilMovement ALL\nUseSoilMovement NO\n",
       [] { return !M.options.UseSoilMovement_ONE && !M.options.UseSoilMovement_ALL; }},
      {"ComputeKmatrix YES\n", [] { return M.options.ComputeKmatrix; }},
      {"ComputeKmatrix YES\nComputeKmatrix NO\n", [] { return !M.options.ComputeKmatrix; }},
      {"ComputePushover YES\n", [] { return M.options.ComputePushover; }},
      {"ComputePushover YES\nComputePushover NO\n", [] { return !M.options.ComputePushover; }},
      {"ComputePileBuckling YES\n", [] { return M.options.ComputePileBuckling; }},
      {"ComputePileBuckling YES\nComputePileBuckling NO\n",
       [] { return !M.options.ComputePileBuckling; }},
      {"NumberPileIncrements\n40\n", [] { return M.options.NumberPileIncrements == 40; }},
      {"NumberPileIncrements\n500\n", [] { return M.options.NumberPileIncrements == 500; }},
      {"IterationsLimit\n30\n", [] { return M.options.IterationsLimit == 30; }},
      {"IterationsLimit\n1000\n", [] { return M.options.IterationsLimit == 1000; }},
      {"MaxDeflectionLimit\n100.0\n", [] { return M.options.MaxDeflectionLimit == 100.0; }},
      {"Units USCS\nConvergenceTolerance\n0.1\n",
       [] { return M.options.ConvergenceTolerance == 0.1; }},
      {"Units USCS\nConvergenceTolerance\n1e-10\n",
       [] { return M.options.ConvergenceTolerance == 1e-10; }},
      {"Units SI\nConvergenceTolerance\n0.00254\n",
       [] { return M.options.ConvergenceTolerance == 0.00254; }},
      {"Units SI\nConvergenceTolerance\n2.54D-12\n",
       [] { return M.options.ConvergenceTolerance == 2.54e-12; }},
      {"PrintPYCurves YES\n", [] { return M.options.PrintPYCurves == 1; }},
      {"PrintPYCurves YES\nPrintPYCurves NO\n", [] { return M.options.PrintPYCurves == 0; }},
      {"PrintSummaryOnly YES\n", [] { return M.options.PrintSummaryOnly; }},
      {"PrintSummaryOnly YES\nPrintSummaryOnly NO\n5\n",
       [] { return !M.options.PrintSummaryOnly && M.options.Printing_Increment == 5; }},
      {"PrintNarrowReport YES\n", [] { return M.options.PrintNarrowReport; }},
      {"PrintNarrowReport YES\nPrintNarrowReport NO\n",
       [] { return !M.options.PrintNarrowReport; }},
      {"ComputeShearCapacity YES\n", [] { return M.options.ComputeShearCapacity; }},
      {"ComputeShearCapacity YES\nComputeShearCapacity NO\n",
       [] { return !M.options.ComputeShearCapacity; }},
      {"ComputeInteraction YES\nAASHTO\n",
       [] { return M.options.ComputeInteraction && M.options.Interaction_Code == 1; }},
      {"ComputeInteraction YES\nACI318\n",
       [] { return M.options.ComputeInteraction && M.options.Interaction_Code == 2; }},
      {"ComputeInteraction YES\n  Eurocode2  trailing\n",
       [] { return M.options.ComputeInteraction && M.options.Interaction_Code == 3; }},
      {"ComputeInteraction YES\nACI318\nComputeInteraction NO\n",
       [] { return !M.options.ComputeInteraction; }},
      // Whole-line options: other spacing, case or a key alone are passed over.
      {"UseLRFD  YES\nUseLRFD yes\nUseLRFD\nuseLRFD YES\n UseLRFD YES\nSomeNewOption 3\n",
       [] { return !M.options.UseLRFD; }},
  };
  // The rows show that ComputeEIOnly YES and NO give analysis types 2 and 3. "Loading CYCLIC"
  // skips a blank line and takes 100.5 from "  100.5 cycles". Both tolerance bounds are accepted:
  // 0.1 and 1e-10 in USCS, 0.00254 and 2.54e-12 in SI, the last written with a D exponent. An
  // interaction code line may have leading blanks and trailing text.
  for (const Case& c : cases) {
    Input_Run run(options(c.lines));
    EXPECT_EQ(run.read(), 0) << c.lines;
    EXPECT_TRUE(c.holds()) << c.lines;
    EXPECT_TRUE(has_line(run.messages(), "Reading analysis options")) << c.lines;
  }
}

// A line that is no option (a misspelt key, other spacing, other capitals) is passed over
// with warning 405, counted once a line: the reading goes on, the line is named with its
// section in the runtime messages under the warning's heading and kept for the report. A
// blank line is not an option line.
TEST(Options, LinesPassedOverAreCountedNamedAndKept) {
  // Three of the lines are passed over: "ComputeKMatrix YES" (capital M), "UseLRFD  YES" (two
  // blanks) and "Loading Cyclic" (lower case). The blank line is not counted, and "Units SI" and
  // "Loading STATIC" are read.
  Input_Run run(
      options("ComputeKMatrix YES\n\nUnits SI\nUseLRFD  YES\nLoading Cyclic\nLoading STATIC\n"));
  EXPECT_EQ(run.read(), 0);
  EXPECT_FALSE(M.options.ComputeKmatrix);
  EXPECT_FALSE(M.options.Loading_CYCLIC);
  EXPECT_EQ(M.options.IUNITS, SI);  // the lines after one passed over are read
  // ASSERT, so Option_Passed_Over(1) to (3) are read only when exactly three lines were kept.
  ASSERT_EQ(M.run.i_Options_Passed_Over, 3);
  // The kept lines are compared after trimmed(), so blanks around them do not count; the inner
  // double blank of the second line does.
  EXPECT_EQ(M.run.Option_Passed_Over(1).trimmed(), "ComputeKMatrix YES");
  EXPECT_EQ(M.run.Option_Passed_Over(2).trimmed(), "UseLRFD  YES");
  EXPECT_EQ(M.run.Option_Passed_Over(3).trimmed(), "Loading Cyclic");
  // Warning 405 is counted once for each line passed over.
  EXPECT_EQ(M.warnings.Warning_Count(405), 3);
  // With warnings and no error, the run status is the warning number negated.
  EXPECT_EQ(Warning_Run_Status(), -405);
  const std::vector<std::string> m = run.messages();
  for (const char* line : {"ComputeKMatrix YES", "UseLRFD  YES", "Loading Cyclic"}) {
    const std::string named = std::string("The line \"") + line +
                              "\" of the OPTIONS section is no option of this program and was "
                              "passed over.";
    // find needs the whole naming line, with the line quoted as read.
    const auto at = std::find(m.begin(), m.end(), named);
    ASSERT_NE(at, m.end()) << line;
    // Guards the at - 1 read below, since the warning heading must stand on the line directly
    // before each naming line.
    ASSERT_NE(at, m.begin());
    EXPECT_EQ(*(at - 1), "**** Warning - Option Line Passed Over ****") << line;
  }
}

TEST(Options, ValuesOutOfRangeAreInputErrors) {
  using L = std::vector<std::string>;
  struct Case {
    const char* lines;
    std::int32_t status;
    L report_block;    // consecutive lines expected in the report
    bool in_messages;  // the same block also in the runtime message file
  } cases[] = {
      {"NumberPileIncrements\n39\n",
       155,
       {"**** Input Data Error No. 55 ****", "",
        "Problem:  The number of pile increments is less than 40.", "",
        "Solution: Increase the number of pile increments to 40 or more, preferably more than "
        "100 increments."},
       true},
      {"NumberPileIncrements\n501\n",
       156,
       {"**** Input Data Error No. 56 ****", "",
        "Problem:  The number of pile increments is more than 500.", "",
        "Solution: Limit the number of pile increments to 500 or less."},
       true},
      {"IterationsLimit\n29\n",
       181,
       {"***** Input Data Error No. 81 *****", "",
        "Problem: Input value for iterations limit = 29 and is less than 30 iteractions",
        "Solution:  Correct input value to be between 30 and 1000 iterations.", "", ""},
       false},
      {"IterationsLimit\n1001\n",
       181,
       {"***** Input Data Error No. 81 *****", "",
        "Problem: Input value for iterations limit = 1001 and is more than 1,000 iteractions",
        "Solution:  Correct input value to be between 30 and 1000 iterations.", "", ""},
       false},
      {"MaxDeflectionLimit\n0\n",
       175,
       {"", "**** Input Data Error No. 75 ****", "",
        "Problem:  Input value for limiting pile deflection cannot be less than or equal to zero.",
        "Solution: Enter a value greater than zero. The recommended value is 100 inches or 2.54 "
        "meters.",
        ""},
       true},
      {"Units USCS\nConvergenceTolerance\n0.1000001\n",
       166,
       {"", "**** Input Data Error No. 66 ****", "",
        "Input value for convergence tolerance is too large (more than 0.1 inches). ",
        "The recommended value for convergence tolerance is 0.00001 inches.", ""},
       true},
      {"Units USCS\nConvergenceTolerance\n9e-11\n",
       165,
       {"", "**** Input Data Error No. 65 ****", "",
        "Input value for convergence tolerance is too small (less than 1E-10 inches).",
        "The recommended value for convergence tolerance is 0.00001 inches.", ""},
       true},
      {"Units SI\nConvergenceTolerance\n0.003\n",
       168,
       {"", "**** Input Data Error No. 68 ****", "",
        "Input value of convergence tolerance too large (more than 2.54E-3 meters). ",
        "The recommended value for convergence tolerance is 2.54E-7 meters.", ""},
       true},
      {"Units SI\nConvergenceTolerance\n1e-12\n",
       167,
       {"", "**** Input Data Error No. 67 ****", "",
        "Input value for convergence tolerance is too small (less than 2.5E-12 meters). ",
        "The recommended value for convergence tolerance is 2.54E-7 meters.", ""},
       true},
      {"ComputeInteraction YES\naashto\n",
       199,
       {"INPUT ERROR - Unrecognized command for interaction code option", "", "",
        "***** Input Error No. 99 *****"},
       false},
      {"PrintSummaryOnly NO\n0\n", 199,
       block_99(4, "0", "The printing increment is 0 and must be 1 or more."), true},
      {"NumberPileIncrements\n50.5\n", 199,
       block_99(4, "50.5", "A value on this line cannot be read.",
                "The reader was reading the value of the option NumberPileIncrements."),
       true},
  };
  for (const Case& c : cases) {
    // UseLRFD is cleared and a "UseLRFD YES" line is appended after the faulty value. UseLRFD
    // still false afterwards therefore shows that nothing past the error was read.
    M.options.UseLRFD = false;
    Input_Run run(options(std::string(c.lines) + "UseLRFD YES\n"));
    EXPECT_EQ(run.read(), c.status) << c.lines;
    const L rep = run.report();
    EXPECT_TRUE(contains_block(rep, c.report_block)) << c.lines;
    // The rows of error 81 and of the unknown interaction code are not expected in the messages;
    // all other rows are expected in both files.
    if (c.in_messages) {
      EXPECT_TRUE(contains_block(run.messages(), c.report_block)) << c.lines;
    }
    // The error 81 blocks must be absent from the messages; the 199 row is left out of this
    // absence check.
    if (!c.in_messages && c.status != 199) {
      EXPECT_FALSE(contains_block(run.messages(), c.report_block)) << c.lines;
    }
    // The reading stopped at the error: the option line after it was not read.
    EXPECT_FALSE(M.options.UseLRFD) << c.lines;
  }
}

// Two runs in one process: the first stores 100 pile increments, and the second gives 1000 and is
// refused.
TEST(Options, RejectedValuesAreNotKeptAndTheMessageFileOrderHolds) {
  // Units USCS, a pile analysis and in-range values of 100 increments and 100 iterations, read
  // with status 0.
  Input_Run first(
      options("Units USCS\nComputeEIOnly NO\nNumberPileIncrements\n100\nIterationsLimit\n100\n"), 0,
      0);
  EXPECT_EQ(first.read(), 0);
  Input_Run second(options("NumberPileIncrements\n1000\n"), 0, 0, false);
  // 1000 is above the limit of 500, so error 56 gives status 156.
  EXPECT_EQ(second.read(), 156);
  // A later run that omits the option must not inherit a count the nodes have no room for.
  EXPECT_EQ(M.options.NumberPileIncrements, 100);
  const std::vector<std::string> m = second.messages();
  // The block of error 56 goes to the runtime message file before the report.
  EXPECT_TRUE(contains_block(m, {"Reading analysis options", "**** Input Data Error No. 56 ****"}));
}

// The unknown code "AISC" stops the reading with error 99. The block quotes the key line
// "ComputeInteraction YES", not the code line, and ComputeInteraction stays set from the key line.
TEST(Options, InteractionErrorShowsTheKeyLine) {
  Input_Run run(options("ComputeInteraction YES\nAISC\n"));
  EXPECT_EQ(run.read(), 199);
  EXPECT_TRUE(M.options.ComputeInteraction);
  EXPECT_TRUE(contains_block(run.report(), block_99(0, "ComputeInteraction YES")));
  EXPECT_TRUE(contains_block(run.messages(), block_99(0, "ComputeInteraction YES")));
  // The messages hold the error 99 block but not the unrecognized-command heading.
  EXPECT_FALSE(
      has_line(run.messages(), "INPUT ERROR - Unrecognized command for interaction code option"));
}

TEST(Options, ToleranceIsCheckedAgainstTheUnitsInForceWhenRead) {
  // Before any Units line in a process's first run no bound applies; a later Units line
  // does not check again.
  Input_Run run(options("ConvergenceTolerance\n0.05\nUnits SI\nComputeEIOnly NO\n"), 0, 0);
  // 0.05 lies above the SI bound of 0.00254 behind error 68, yet the read succeeds. The Units SI
  // line that follows does not check the tolerance again.
  EXPECT_EQ(run.read(), 0);
  // The tolerance is kept as given, with no unit conversion.
  EXPECT_EQ(M.options.ConvergenceTolerance, 0.05);
  EXPECT_EQ(M.options.IUNITS, 2);
}

}  // namespace
}  // namespace kavro::input_test
