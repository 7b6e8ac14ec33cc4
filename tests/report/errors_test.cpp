/*
 * Tests the recorder of errors and warnings against what it writes to the report and message files
 * and what it leaves in M. Record_Error_Code and Record_Error set M.run.i_Error_Status and write a
 * closing line. Set_Error_Status only sets the status. Add_Warning and Count_Warning count
 * warnings by number in M.warnings. Write_Warning_Summary lists each counted number in ascending
 * order, with its count line and, once per run, its text. Each test starts from a reset run model,
 * with both files open in a fresh temporary directory.
 */
#include "report/errors.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "model/model.h"
#include "report/files.h"
#include "support/block_place.h"
#include "support/temp_files.h"

namespace kavro {
namespace {

using kavro::testing::read_lines;
using Lines = std::vector<std::string>;

// Gives each test a clean run and its own report and message files; the helpers below read what
// was written back as lines.
class ErrorsAndWarnings : public ::testing::Test {
 protected:
  void SetUp() override {
    Reset_Run_Model();  // a run starts: no error, no warning counted
    // A failed open stops the test here, because every check compares file contents.
    dir_ = kavro::testing::make_temp_dir();
    ASSERT_TRUE(Report_File.open((dir_ + "/report.txt").c_str()));
    ASSERT_TRUE(Message_File.open((dir_ + "/messages.txt").c_str()));
  }
  // Closes both files even when report() or messages() has already closed one of them.
  void TearDown() override {
    Report_File.close();
    Message_File.close();
  }
  // Closing first puts every buffered line on disk before it is read back; a test that writes
  // afterwards must reopen Report_File.
  Lines report() {
    Report_File.close();
    return read_lines(dir_ + "/report.txt");
  }
  Lines messages() {
    Message_File.close();
    return read_lines(dir_ + "/messages.txt");
  }
  std::string dir_;
};

// Each number gets its closing line, built from the code text as given; 125 with INP00025 also
// brings the block of input error 25 and its text.
TEST_F(ErrorsAndWarnings, RecordErrorWritesClosingLineAndSetsStatus) {
  const struct {
    const char* code;
    std::int32_t number;
    Lines want;
  } cases[] = {
      {"INP00025",
       125,
       {"", "", "Kavro ended prematurely due to input error number INP00025", "",
        "**** Input Data Error No. 25 ****", "",
        "Length of input file is 0 bytes. No analysis can be performed."}},
      {"RUN00010", 210, {"", "", "Kavro ended prematurely due to runtime error number RUN00010"}},
      {"INP00001", 101, {"", "", "Kavro ended prematurely due to input error number INP00001"}},
      {"INP00099", 199, {"", "", "Kavro ended prematurely due to input error number INP00099"}},
      {"RUN00000", 200, {"", "", "Kavro ended prematurely due to runtime error number RUN00000"}},
      {"RUN00999", 999, {"", "", "Kavro ended prematurely due to runtime error number RUN00999"}},
      // the code text is printed as the eight characters it is given as
      {"RUN9", 209, {"", "", "Kavro ended prematurely due to runtime error number RUN9    "}},
  };
  for (const auto& c : cases) {
    // Starts each case with no error recorded, so the status checked after the call is this case's
    // alone.
    M.run.i_Error_Status = 0;
    // Reopens the file closed by report() in the previous pass; each case expects only its own
    // lines, so the reopened file starts empty.
    ASSERT_TRUE(Report_File.open((dir_ + "/report.txt").c_str()));
    Record_Error_Code(c.code, c.number);
    EXPECT_EQ(report(), c.want) << c.number;
    EXPECT_EQ(M.run.i_Error_Status, c.number);
  }
}

// A number of zero or less changes no status and writes nothing, down to the smallest int32.
TEST_F(ErrorsAndWarnings, RecordErrorIgnoresNumbersOfZeroOrLess) {
  Record_Error_Code("RUN00000", 0);
  EXPECT_EQ(M.run.i_Error_Status, 0);
  // Sets a status by hand to show that the non-positive calls below leave an existing error in
  // place.
  M.run.i_Error_Status = 128;
  Record_Error_Code("RUN00005", -5);
  Record_Error_Code("RUN00000", std::numeric_limits<std::int32_t>::min());
  EXPECT_EQ(M.run.i_Error_Status, 128) << "an error already recorded stays";
  EXPECT_EQ(report(), Lines{});
}

// A row is recorded with its own code text and status; a row set directly writes nothing;
// a warning row is no error either way.
TEST_F(ErrorsAndWarnings, RowsAreRecordedWithTheirCodeAndStatus) {
  // Each row carries its own status and code text: this one gives 170, written as INP00170, while
  // the next gives 251, written as RUN00051.
  Record_Error(msg::Loess_Too_Many_Cycles);
  EXPECT_EQ(M.run.i_Error_Status, 170);
  Record_Error(msg::Output_Not_Written);
  EXPECT_EQ(M.run.i_Error_Status, 251);
  Set_Error_Status(msg::Pushover_Iterations_Limit);
  EXPECT_EQ(M.run.i_Error_Status, 248);
  Set_Error_Status(msg::Rock_Modulus_Not_Interpolated);
  EXPECT_EQ(M.run.i_Error_Status, 99);
  Record_Error(msg::Sand_Friction_Angle);
  Set_Error_Status(msg::Sand_Friction_Angle);
  EXPECT_EQ(M.run.i_Error_Status, 99) << "a warning leaves the status";
  EXPECT_EQ(M.warnings.i_Warnings_Counted, 0) << "and is not counted by the recorder";
  // Only the two Record_Error calls reach the report, each closing line preceded by two blank
  // lines; the Set_Error_Status calls and the warning row write nothing.
  EXPECT_EQ(report(),
            (Lines{"", "", "Kavro ended prematurely due to input error number INP00170", "", "",
                   "Kavro ended prematurely due to runtime error number RUN00051"}));
}

// A section type that a routine has no branch for is Internal Error 999, not a type: its
// block in the report only, naming the section, the type and the routine, then the closing
// line with RUN00999.
TEST_F(ErrorsAndWarnings, SectionTypeWithoutABranchIsInternalError999) {
  // The current section number appears in the message as "Section 2".
  M.run.i_Current_Section = 2;
  Report_Section_Type_Without_Branch(15, "the report of the pile sections");
  EXPECT_EQ(M.run.i_Error_Status, 999);
  const Lines r = report(), m = messages();
  EXPECT_EQ(r, (Lines{"", "", "**** Internal Error No. 999 ****", "",
                      "Section 2 has the section type 15, for which the report of the pile "
                      "sections has no branch.",
                      "Please report this error with the input file and NAMES.DAT.", "", "",
                      "Kavro ended prematurely due to runtime error number RUN00999"}));
  // Passes the row and the joined text of both files to the shared block-place check.
  testing::Expect_Block_Place(msg::Section_Type_Without_Branch, testing::Joined(r),
                              testing::Joined(m));
}

// The same lines, trailing blank included, go unchanged to the message file and the report.
TEST_F(ErrorsAndWarnings, MessageBlockGoesToBothFiles) {
  Write_Message_Block({"", "**** Input Data Error No. 53 ****", "", "Problem:  x "});
  const Lines want = {"", "**** Input Data Error No. 53 ****", "", "Problem:  x "};
  EXPECT_EQ(messages(), want);
  EXPECT_EQ(report(), want);
}

// Five lines open every summary: a blank, 80 dashes, the title indented by 27 blanks, 80 dashes, a
// blank.
const Lines kHeading = {"", std::string(80, '-'),
                        std::string(27, ' ') + "Summary of Warning Messages", std::string(80, '-'),
                        ""};

// Appends the parts after the heading in the order given, for whole-report comparisons.
Lines heading_plus(std::initializer_list<Lines> parts) {
  Lines all = kHeading;
  for (const Lines& p : parts) all.insert(all.end(), p.begin(), p.end());
  return all;
}

// The text of warning 302 exactly as the report must show it, every character kept.
const Lines kText302 = {
    "",
    "**** Warning ****",
    "",
    "An unreasonable value was input for friction angle has been specified",
    "for a soil layer defined uisng the sand criteria. The input value is",
    "either smaller than 20 degrees or higher than 48 degrees. The input",
    "data should be checked for correctness.",
    "",
};
// The trailing blank after "psf." belongs to the text.
const Lines kText3041 = {
    "",
    "**** Warning ****",
    "",
    "An unreasonable input value for shear strength has been specified for a soil",
    "defined using the soft clay criteria. The input value is greater than 1250 psf. ",
    "Please check your input data for correctness.",
    "",
};

// Sand_Friction_Angle is 302 and Soft_Clay_Strength_High_US is 3041, so 302 is listed first with 1
// and 3041 after it with 3.
TEST_F(ErrorsAndWarnings, SummaryListsEachNumberAscendingWithCountAndText) {
  Add_Warning(msg::Soft_Clay_Strength_High_US);
  Add_Warning(msg::Soft_Clay_Strength_High_US);
  Add_Warning(msg::Soft_Clay_Strength_High_US);
  Add_Warning(msg::Sand_Friction_Angle);
  EXPECT_EQ(M.warnings.i_Warnings_Counted, 1) << "the count stored by the last registration";
  Write_Warning_Summary();
  EXPECT_EQ(M.warnings.i_Warnings_Counted, 2) << "distinct numbers after the summary";
  // More than one distinct number gives -300 rather than minus any one number.
  EXPECT_EQ(Warning_Run_Status(), -300);
  EXPECT_EQ(report(), heading_plus({{"The following warning was reported 1 times", ""},
                                    kText302,
                                    {"The following warning was reported 3 times", ""},
                                    kText3041}));
}

TEST_F(ErrorsAndWarnings, OneWarningNumberGivesMinusItsNumber) {
  Add_Warning(msg::Soft_Clay_Strength_High_SI);
  EXPECT_GT(M.warnings.i_Warnings_Counted, 0);
  Write_Warning_Summary();
  EXPECT_EQ(M.warnings.i_Warnings_Counted, 1);
  EXPECT_EQ(Warning_Run_Status(), -3042);
  // The SI text of 3042 differs from the US text of 3041 only in its fifth line, which gives the
  // limit in kPa.
  Lines text3042 = kText3041;
  text3042[4] = "defined using the soft clay criteria. The input value is greater than 59.85 kPa. ";
  EXPECT_EQ(report(), heading_plus({{"The following warning was reported 1 times", ""}, text3042}));
}

// Texts whose line ends are easy to get wrong, as an engineer sees them in the report.
TEST_F(ErrorsAndWarnings, WarningTextsAreByteExact) {
  const struct {
    std::int32_t number;
    Lines text;
  } cases[] = {
      {305,
       {"***** Warning *****", "", "Too many values were calculated for moment-curvature.",
        "This may indicate that the pile is too weak or is under-reinforced, ",
        "where all reinforcing steel has yielded. Please examine your input ",
        "data and increase the amount of steel reinforcement if necessary."}},
      {330,
       {"WARNING:  The ratio of rock mass modulus to uniaxial compressive strength ",
        "          for massive rock appears to be outside the usual range of values. ", ""}},
      {3053,
       {"", "**** Warning ****", "",
        "An unreasonable input value for shear strength has been specified for a layer.",
        "defined using the stiff clay with free water criteria. The input value is ",
        "less than 23.94kPa. Please check your input data for correctness.", ""}},
      {3054,
       {"", "**** Warning ****", "",
        "An unreasonable input value for shear strength has been specified for a layer. ",
        "defined using the stiff clay with free water criteria. The input value is ",
        "greater than 383.04 kPa. Please check your input data for correctness.", ""}},
      {3072,
       {"", "**** Warning ****", "",
        "An unreasonable input value for unconfined compressive strength has been ",
        "specified for a soil defined using the weak rock criteria. The input value",
        "is greater than 1000 psi. Please check your input data for correctness.", ""}},
      {3074,
       {"", "**** Warning ****", "",
        "An unreasonable input value for unconfined compressive strength has been",
        "specified for a soil defined using the weak rock criteria. The input value",
        "is greater than 6895 kPa. Please check your input data for correctness.", ""}},
      {3262,
       {"", "**** Warning ****", "",
        "An unreasonable input value for shear strength has been specified for a layer.",
        "defined using the stiff clay without free water criteria using k.",
        "The input value is greater than 8,000 psf.",
        "Please check your input data for correctness.", ""}},
      {400,
       {"", "**** Warning - Failure for One or More LRFD Load Cases ****", "",
        "This warning message is provided to alert the user that one or more of ",
        "LRFD load cases has overloaded the moment capacity, the shear capacity or both",
        "in a section of the pile. It is reported once for each such load case; the LRFD",
        "performance table shows which checks failed (moment or shear)."}},
  };
  for (const auto& c : cases) {
    // Clears counts and printed flags so each summary holds only this case's number and prints its
    // text afresh.
    M.warnings.Warning_Count.fill(0);
    M.warnings.b_Warning_Text_Printed.fill(false);
    ASSERT_TRUE(Report_File.open((dir_ + "/report.txt").c_str()));
    // A negative code counts the warning of that number.
    Count_Warning(-c.number);
    Write_Warning_Summary();
    EXPECT_EQ(report(), heading_plus({{"The following warning was reported 1 times", ""}, c.text}))
        << c.number;
  }
}

TEST_F(ErrorsAndWarnings, CountStopsAtTenThousand) {
  // Each add past the 10000th is dropped, so 10001 adds and one more all leave the count at 10000.
  for (int k = 0; k < 10001; ++k) Add_Warning(msg::Under_Reinforced_Section);
  EXPECT_EQ(M.warnings.Warning_Count(355), 10000);
  EXPECT_EQ(M.warnings.i_Warnings_Counted, 10000);
  Add_Warning(msg::Under_Reinforced_Section);
  EXPECT_EQ(M.warnings.i_Warnings_Counted, 10000);
  Write_Warning_Summary();
  const Lines r = report();
  ASSERT_GE(r.size(), 6u);
  // Index 5 is the first line after the five heading lines.
  EXPECT_EQ(r[5], "The following warning was reported 10000 times");
  EXPECT_EQ(Warning_Run_Status(), -355);
}

TEST_F(ErrorsAndWarnings, NumbersOutsideRegistryAreIgnoredAndEdgesCount) {
  // Codes whose magnitude is 0 or above 10000 are not counted, including both int32 limits.
  for (std::int32_t code : {0, 10001, -10001, std::numeric_limits<std::int32_t>::min(),
                            std::numeric_limits<std::int32_t>::max()})
    Count_Warning(code);
  EXPECT_EQ(M.warnings.i_Warnings_Counted, 0);
  EXPECT_EQ(Warning_Run_Status(), 0);

  // 1 and 10000 have no text: only their count lines; a positive code counts as well.
  Count_Warning(-10000);
  Count_Warning(1);
  Count_Warning(-1);
  Write_Warning_Summary();
  EXPECT_EQ(M.warnings.i_Warnings_Counted, 2);
  EXPECT_EQ(Warning_Run_Status(), -300);
  EXPECT_EQ(report(), heading_plus({{"The following warning was reported 2 times", "",
                                     "The following warning was reported 1 times", ""}}));
}

TEST_F(ErrorsAndWarnings, SummaryWithoutWarningsSaysSo) {
  // With nothing counted, no heading is written, only the line saying no messages were generated.
  Write_Warning_Summary();
  EXPECT_EQ(M.warnings.i_Warnings_Counted, 0);
  EXPECT_EQ(report(),
            (Lines{"", "", "No error or warning messages were generated by this analysis.", ""}));
}

// The text of a number is printed once: a second summary in the same run repeats only the
// count line.
TEST_F(ErrorsAndWarnings, TextIsPrintedOncePerRun) {
  Count_Warning(-10000);
  Add_Warning(msg::Intact_Rock_Modulus_Ratio);
  Write_Warning_Summary();
  const std::size_t first = report().size();
  ASSERT_TRUE(Report_File.open((dir_ + "/report.txt").c_str()));
  Write_Warning_Summary();
  // The first summary has 5 heading lines, then 330's count line and blank, its 3 text lines, and
  // 10000's count line and blank: 12 lines.
  EXPECT_EQ(first, kHeading.size() + 2 + 3 + 2);
  // The second summary repeats only the count lines, because 330's text was already printed in
  // this run.
  EXPECT_EQ(report(), heading_plus({{"The following warning was reported 1 times", "",
                                     "The following warning was reported 1 times", ""}}));
}

// Every warning of the table has its text in the summary, headed by the row's heading.
TEST_F(ErrorsAndWarnings, EveryWarningRowHasItsSummaryText) {
  for (const Message& w : Messages) {
    if (w.kind != Message_Kind::Warning) continue;
    SCOPED_TRACE(std::string(w.name));
    M.warnings.Warning_Count.fill(0);
    M.warnings.b_Warning_Text_Printed.fill(false);
    ASSERT_TRUE(Report_File.open((dir_ + "/report.txt").c_str()));
    Add_Warning(w);
    // With a single number counted, the run status is the row's own status.
    EXPECT_EQ(Warning_Run_Status(), w.status);
    Write_Warning_Summary();
    const Lines r = report();
    ASSERT_GE(r.size(), kHeading.size() + 4);
    EXPECT_EQ(r[kHeading.size()], "The following warning was reported 1 times");
    const std::size_t h = kHeading.size() + 2;
    // A text may start with its heading line, like 305's, or with a blank line before the heading,
    // like 302's.
    EXPECT_TRUE(r[h] == w.heading || (r[h].empty() && r[h + 1] == w.heading));
  }
}

}  // namespace
}  // namespace kavro
