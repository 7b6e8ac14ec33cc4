// The end of a run: closing lines, warning summary, run-time lines and the run status.
#include <gtest/gtest.h>
#include <kavro/kgo.h>

#include <string>

#include "engine/run_control.h"
#include "model/model.h"
#include "report/errors.h"
#include "report/files.h"
#include "whole_run/whole_run_support.h"

namespace kavro::whole_run {
namespace {

// Each test starts from a reset model with the report, plot and message files open in the
// temporary directory.
class End_Of_Run_Test : public In_Temp_Dir {
 protected:
  void SetUp() override {
    In_Temp_Dir::SetUp();
    fresh_run();
  }
  // A reset model and the three output files, new and empty.
  void fresh_run() {
    Reset_Run_Model();
    // Closes whatever an earlier case left open, so that fresh_run can be called again inside one
    // test and each case gets its own files.
    for (Text_File* f : {&Report_File, &Plot_File, &Message_File}) f->close();
    ASSERT_TRUE(Report_File.open("report.txt"));
    ASSERT_TRUE(Plot_File.open("plot.txt"));
    ASSERT_TRUE(Message_File.open("messages.txt"));
  }
};

// Matches whole lines only; any_line_has below matches a substring anywhere in a line.
bool contains(const Lines& l, const std::string& s) {
  for (const std::string& x : l)
    if (x == s) return true;
  return false;
}
bool any_line_has(const Lines& l, const std::string& s) {
  for (const std::string& x : l)
    if (x.find(s) != std::string::npos) return true;
  return false;
}

// Each case registers its warnings, sets the error status, ends the run, and checks the returned
// status and where each closing line lands.
TEST_F(End_Of_Run_Test, StatusFollowsErrorOrCountedWarningNumbers) {
  const std::string warned =
      "The analysis ended with one or more warning messages. See the output report file for "
      "more details.";
  // From the table: one number repeated keeps that number (-3041 three times gives -3041). Two
  // different numbers (-3041 and -302) give -300. A nonzero error status wins over any warnings
  // (125 and 210). Statuses 999 and 99 write none of the three closing lines.
  struct Case {
    const char* what;
    int32_t error;
    std::vector<int32_t> warnings;  // registrations, as raisers pass them
    int32_t status;
    const char* closing;  // closing line in both files, or nullptr
  } cases[] = {
      {"clean", 0, {}, 0, "The analysis ended normally. "},
      {"one number once", 0, {-354}, -354, "The analysis ended normally. "},
      {"one number often", 0, {-3041, -3041, -3041}, -3041, "The analysis ended normally. "},
      {"two numbers", 0, {-3041, -3041, -3041, -302}, -300, "The analysis ended normally. "},
      {"input error wins", 125, {-302, -303}, 125, "The analysis ended due to input error No. 25."},
      {"runtime error wins", 210, {-302}, 210, "The analysis ended due to runtime error No. 10."},
      {"internal error", 999, {}, 999, nullptr},
      {"massive rock", 99, {-330}, 99, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    fresh_run();
    // Count_Warning takes the raw numbers, so the same number can be registered several times.
    for (const int32_t w : c.warnings) Count_Warning(w);
    M.run.i_Error_Status = c.error;
    Run_Clock clock;
    // A start time of now keeps the run-time lines valid without asserting a duration.
    clock.t0 = Clock_Seconds();
    EXPECT_EQ(End_Of_Run(clock, true), c.status);

    const Lines msg = lines_of("messages.txt");
    const Lines report = lines_of("report.txt");
    // The warning line in the messages and the summary in the report appear exactly when at least
    // one warning was registered.
    EXPECT_EQ(contains(msg, warned), !c.warnings.empty());
    EXPECT_EQ(any_line_has(report, "Summary of Warning Messages"), !c.warnings.empty());
    for (const char* other :
         {"The analysis ended normally. ", "The analysis ended due to input error No. 25.",
          "The analysis ended due to runtime error No. 10."}) {
      // Each closing line is expected in both files only if it is this case's closing. With
      // nullptr, none of the three may appear.
      const bool want = c.closing != nullptr && std::string(c.closing) == other;
      EXPECT_EQ(contains(msg, other), want) << other;
      EXPECT_EQ(contains(report, other), want) << other;
    }
    // The last two message lines are always the run-time pair.
    EXPECT_TRUE(is_runtime_pair(msg, msg.size() - 2));
    EXPECT_FALSE(contains(report, msg.back())) << "run-time lines go to the messages only";
    EXPECT_EQ(slurp(dir_ / "plot.txt"), "");
  }
}

// With t0 = 100 and t_EI = 101.5, the moment-curvature runtime is 1.5 s, printed as 1.500. The
// total depends on the real clock, so only its prefix is checked.
TEST_F(End_Of_Run_Test, ClosingLinesOfANormalRunInOrder) {
  Add_Warning(msg::Sand_Friction_Angle);
  Run_Clock clock;
  clock.t0 = 100.0;
  clock.t_EI = 101.5;
  clock.t_EI_taken = true;
  End_Of_Run(clock, true);
  const Lines msg = lines_of("messages.txt");
  // Ten lines: two blanks, the warning line, three blanks, the closing line, one blank, then the
  // two run-time lines.
  ASSERT_EQ(msg.size(), 10u);
  EXPECT_EQ(Lines(msg.begin(), msg.begin() + 8),
            (Lines{"", "",
                   "The analysis ended with one or more warning messages. See the output report "
                   "file for more details.",
                   "", "", "", "The analysis ended normally. ", ""}));
  EXPECT_EQ(msg[8], "Runtime in moment-curvature computations = 1.500 seconds");
  EXPECT_TRUE(msg[9].starts_with("Total runtime for analysis               = "));

  // With the decimal comma the run-time lines keep their point, and an untaken clock
  // reading after the section pass shows zero.
  fresh_run();
  Report_File.set_decimal(Decimal::Comma);
  Message_File.set_decimal(Decimal::Comma);
  Run_Clock untaken;
  // t_EI_taken is left false, so the first run-time line shows 0.000. A start 2.25 s back makes
  // the total begin with "2.2", written with a point despite the comma setting.
  untaken.t0 = Clock_Seconds() - 2.25;
  End_Of_Run(untaken, true);
  const Lines m2 = lines_of("messages.txt");
  ASSERT_TRUE(is_runtime_pair(m2, m2.size() - 2)) << m2[m2.size() - 2] << "\n" << m2.back();
  EXPECT_EQ(m2[m2.size() - 2], "Runtime in moment-curvature computations = 0.000 seconds");
  EXPECT_TRUE(m2.back().starts_with("Total runtime for analysis               = 2.2"));
}

// Warnings of one run never reach the closing lines or the status of the next.
TEST_F(End_Of_Run_Test, WarningsDoNotCarryIntoTheNextRun) {
  Report_File.close();
  Plot_File.close();
  Message_File.close();
  Add_Warning(msg::Sand_Friction_Angle);
  Add_Warning(msg::Soft_Clay_Strength_High_US);
  spit(dir_ / "in.kvi", "");
  names_dat("in.kvi", "r.txt", "p.txt", "m.txt");
  EXPECT_EQ(KGO(KAVRO_INTERFACE_NUMBER, KAVRO_DECIMAL_POINT), 125);
  EXPECT_FALSE(contains(lines_of("m.txt"),
                        "The analysis ended with one or more warning messages. See the output "
                        "report file for more details."));
  EXPECT_EQ(M.warnings.i_Warnings_Counted, 0);
}

}  // namespace
}  // namespace kavro::whole_run
