// The keyword loop: which lines are keywords, where the reading stops, the Input Error 99
// block in both files, the TITLE section and the end of the file.
#include <gtest/gtest.h>

#include <string>

#include "input/input.h"
#include "input_run_fixture.h"
#include "model/model.h"

namespace kavro::input_test {
namespace {

// A line that is no keyword stops the reading. Its block names the section the line
// follows and, when that section read no lines because its option is off, says so.
TEST(KeywordLoop, LinesThatAreNotKeywordsStopTheReading) {
  const std::string after_tag =
      "The line follows the tag line, where the reader expects a keyword line.";
  struct Case {
    const char* body;
    std::int32_t status;
    const char* shown;  // the line of the block, when there is one
    long line;          // its number in the file
    std::string follows, why;
  } cases[] = {
      {"END\n", 0, nullptr, 0, "", ""},
      {"END   \n", 0, nullptr, 0, "", ""},  // trailing blanks ignored
      {"END\r\n", 0, nullptr, 0, "", ""},   // a carriage return is not part of the line
      {"END\nthis line is never read\n", 0, nullptr, 0, "", ""},
      {" END\n", 199, " END", 2, after_tag, ""},
      {"end\n", 199, "end", 2, after_tag, ""},
      {"END OPTIONS\nEND\n", 199, "END OPTIONS", 2, after_tag, ""},
      {"Title\nEND\n", 199, "Title", 2, after_tag, ""},
      {"\nEND\n", 199, "", 2, after_tag, ""},  // a blank line between sections
      {"TIP SHEAR\n0\n\nEND\n", 199, "", 4,
       "The line follows the TIP SHEAR section, where the reader expects a keyword line.", ""},
      {"OPTIONS\nEND OPTIONS\nEND\n", 0, nullptr, 0, "", ""},
      {"OPTIONS\nEND OPTIONS\n3\nEND\n", 199, "3", 4,  // a value line left over
       "The line follows the OPTIONS section, where the reader expects a keyword line.", ""},
      {"LOADING X\nEND\n", 199, "LOADING X", 2, after_tag, ""},
      // A gate that is off reads nothing: the first value line is left over.
      {"PILE PUSHOVER ANALYSIS DATA\n0\nEND\n", 199, "0", 3,
       "The line follows the PILE PUSHOVER ANALYSIS DATA section, where the reader expects a "
       "keyword line.",
       "The PILE PUSHOVER ANALYSIS DATA section reads no lines: ComputePushover is NO in the "
       "OPTIONS read before it."},
      {"PILE BUCKLING ANALYSIS DATA\n0\nEND\n", 199, "0", 3,
       "The line follows the PILE BUCKLING ANALYSIS DATA section, where the reader expects a "
       "keyword line.",
       "The PILE BUCKLING ANALYSIS DATA section reads no lines: ComputePileBuckling is NO in the "
       "OPTIONS read before it."},
      {"SOIL MOVEMENTS\n2\nEND\n", 199, "2", 3,
       "The line follows the SOIL MOVEMENTS section, where the reader expects a keyword line.",
       "The SOIL MOVEMENTS section reads no lines: UseSoilMovement is NO in the OPTIONS read "
       "before it."},
      {"DEPTHS OF PRINTED P-Y CURVES\n1\nEND\n", 199, "1", 3,
       "The line follows the DEPTHS OF PRINTED P-Y CURVES section, where the reader expects a "
       "keyword line.",
       "The DEPTHS OF PRINTED P-Y CURVES section reads no lines: PrintPYCurves is NO in the "
       "OPTIONS read before it."},
      {"LOADING\n1\n1 1 100 0 0 1\n0\nEND\n", 199, "0", 5,
       "The line follows the LOADING section, where the reader expects a keyword line.",
       "The LOADING section reads no distributed loads: UseDistributedLoading is NO in the "
       "OPTIONS read before it."},
      // The reason is that of the section the line follows, not of one before it.
      {"SOIL MOVEMENTS\nTIP SHEAR\n0\nX\nEND\n", 199, "X", 5,
       "The line follows the TIP SHEAR section, where the reader expects a keyword line.", ""},
  };
  for (const Case& c : cases) {
    M.options.ComputePushover = false;
    M.options.ComputePileBuckling = false;
    M.options.UseSoilMovement_ONE = M.options.UseSoilMovement_ALL = false;
    M.options.UseDistributedLoading_ONE = M.options.UseDistributedLoading_ALL = false;
    M.options.PrintPYCurves = 0;
    Input_Run run(c.body);
    EXPECT_EQ(run.read(), c.status) << c.body;
    if (c.shown != nullptr) {
      EXPECT_TRUE(contains_block(run.report(), block_99(c.line, c.shown, c.follows, c.why)))
          << c.body;
      EXPECT_TRUE(contains_block(run.messages(), block_99(c.line, c.shown, c.follows, c.why)))
          << c.body;
      EXPECT_TRUE(
          has_line(run.report(), "Kavro ended prematurely due to input error number INP00099"))
          << c.body;
    }
  }
}

// Profiles per load case (UseSoilMovement ALL) are read for the load cases in force: one
// that comes before its LOADING section reads none, and its lines are left over.
TEST(KeywordLoop, SoilMovementsPerCaseBeforeTheirLoadingSection) {
  M.options.UseSoilMovement_ONE = false;
  M.options.UseSoilMovement_ALL = true;
  M.load_cases.i_Number_of_Load_Cases = 0;
  {
    Input_Run run("SOIL MOVEMENTS\n2\n1 0 1\n2 10 0\nLOADING\n1\n1 1 100 0 0 1\nEND\n");
    EXPECT_EQ(run.read(), 199);
    const auto block = block_99(
        3, "2",
        "The line follows the SOIL MOVEMENTS section, where the reader expects a keyword line.",
        "The SOIL MOVEMENTS section read 0 profiles (UseSoilMovement ALL reads one per load "
        "case): it comes before any LOADING section, which gives the load cases.");
    EXPECT_TRUE(contains_block(run.report(), block));
    EXPECT_TRUE(contains_block(run.messages(), block));
  }
  {
    // After its LOADING section: one profile for its one case, and a second left over.
    Input_Run run(
        "LOADING\n1\n1 1 100 0 0 1\nSOIL MOVEMENTS\n2\n1 0 1\n2 10 0\n2\n1 0 1\n2 10 0\n"
        "END\n");
    EXPECT_EQ(run.read(), 199);
    EXPECT_EQ(M.soil_movements.i_Movement_Points(1), 2);
    EXPECT_TRUE(contains_block(
        run.report(),
        block_99(9, "2",
                 "The line follows the SOIL MOVEMENTS section, where the reader expects a keyword "
                 "line.",
                 "The SOIL MOVEMENTS section read 1 profile (UseSoilMovement ALL), one for each "
                 "load case of the LOADING section before it.")));
  }
  M.options.UseSoilMovement_ALL = false;
}

TEST(KeywordLoop, BlockGoesToTheReportFirstThenTheMessageFile) {
  Input_Run run("UNKNOWN\nEND\n");
  EXPECT_EQ(run.read(), 199);
  std::vector<std::string> expect = block_99(
      2, "UNKNOWN", "The line follows the tag line, where the reader expects a keyword line.");
  expect.push_back("");
  expect.push_back("");
  expect.push_back("Kavro ended prematurely due to input error number INP00099");
  EXPECT_EQ(run.report(), expect);
  const std::vector<std::string> m = run.messages();
  ASSERT_GE(m.size(), 2u);
  EXPECT_EQ(m[0], "Input of data begun");
  EXPECT_EQ(m[1], "");
  EXPECT_EQ(std::vector<std::string>(m.begin() + 2, m.end()),
            std::vector<std::string>(expect.begin(), expect.end() - 3));
}

TEST(KeywordLoop, EndOfFileInsteadOfEndIsAnInputError) {
  struct Case {
    const char* body;
    const char* shown;
    const char* reading;  // what the block says the reader was reading
  } cases[] = {
      {"", "The input data file ended before the line \"END\".", ""},
      {"TITLE\na\nb\n", "The input data file ended while reading the TITLE data.",
       "The reader was reading the data of the TITLE section."},
      {"OPTIONS\nUnits SI\n",
       "The input data file ended in the OPTIONS section before the line \"END OPTIONS\".", ""},
      {"TIP SHEAR\n2\n1 0 0\n", "The input data file ended while reading the TIP SHEAR data.",
       "The reader was reading the data of the TIP SHEAR section."},
      {"LOADING\n", "The input data file ended while reading the LOADING data.",
       "The reader was reading the data of the LOADING section."},
      {"LOADING\n2\n1 1 100 0 0 1\n", "The input data file ended while reading the LOADING data.",
       "The reader was reading the line of load case 2."},
  };
  for (const Case& c : cases) {
    Input_Run run(c.body);
    EXPECT_EQ(run.read(), 199) << c.body;
    EXPECT_TRUE(contains_block(run.report(), block_99(0, c.shown, "", c.reading))) << c.body;
    EXPECT_TRUE(contains_block(run.messages(), block_99(0, c.shown, "", c.reading))) << c.body;
  }
}

TEST(KeywordLoop, UnreadableValueShowsItsLine) {
  Input_Run run("TIP SHEAR\n2\n1 0.0 0.0\n2 0.5 abc\nEND\n");
  EXPECT_EQ(run.read(), 199);
  EXPECT_TRUE(contains_block(
      run.report(), block_99(5, "2 0.5 abc", "A value on this line cannot be read.",
                             "The reader was reading the data of the TIP SHEAR section.")));
}

// A short parameter line makes the reader take the next keyword as a value: the block
// names the line it stopped at and what it was reading, whatever the section read before.
TEST(KeywordLoop, AShortLineNamesWhatWasBeingRead) {
  struct Case {
    const char* body;
    const char* shown;
    long line;
    const char* reading;
  } cases[] = {
      {"SOIL LAYERS\n1\n7 0 10\n0.07 30 90\n0.07 30\nLOADING\n", "LOADING", 7,
       "The reader was reading the parameters at the bottom of soil layer 1, API Sand."},
      {"SOIL LAYERS\n2\n7 0 10\n0.07 30 90\n0.07 30 90\n1 10\nLOADING\n", "LOADING", 8,
       "The reader was reading the soil type, top and bottom of soil layer 2."},
      {"SOIL LAYERS\n1\n7 0 10\n0.07 30 90\n0.07 30 90\nOPTIONS\nNumberPileIncrements\nEND "
       "OPTIONS\n",
       "END OPTIONS", 9, "The reader was reading the value of the option NumberPileIncrements."},
      {"OPTIONS\nNumberPileIncrements\n100\nEND OPTIONS\nSECTIONS\nx\n", "x", 7,
       "The reader was reading the data of the SECTIONS section."},
  };
  for (const Case& c : cases) {
    Input_Run run(c.body);
    EXPECT_EQ(run.read(), 199) << c.body;
    const auto block = block_99(c.line, c.shown, "A value on this line cannot be read.", c.reading);
    EXPECT_TRUE(contains_block(run.report(), block)) << c.body;
    EXPECT_TRUE(contains_block(run.messages(), block)) << c.body;
  }
}

TEST(KeywordLoop, TitleIsAlwaysFiveLines) {
  {
    Input_Run run("TITLE\nfirst\n\n  third  \nfourth\nfifth\nEND\n");
    EXPECT_EQ(run.read(), 0);
    EXPECT_TRUE(M.title.Title_Line(1) == "first");
    EXPECT_TRUE(M.title.Title_Line(2).is_blank());
    EXPECT_EQ(M.title.Title_Line(3).trimmed(), "  third");
    EXPECT_TRUE(M.title.Title_Line(5) == "fifth");
    EXPECT_TRUE(has_line(run.messages(), "Reading title data"));
  }
  {
    // Three title lines: OPTIONS becomes line 4 and the next line line 5; the option lines
    // after it are keyword lines.
    Input_Run run("TITLE\na\nb\nc\nOPTIONS\nUnits SI\nEND OPTIONS\nEND\n");
    EXPECT_EQ(run.read(), 199);
    EXPECT_TRUE(M.title.Title_Line(4) == "OPTIONS");
    EXPECT_TRUE(M.title.Title_Line(5) == "Units SI");
    EXPECT_TRUE(contains_block(
        run.report(),
        block_99(8, "END OPTIONS",
                 "The line follows the TITLE section, where the reader expects a keyword line.")));
  }
  {
    Input_Run run("TITLE\n1\n2\n3\n4\n5\nTITLE\nA\nB\nC\nD\nE\nEND\n");
    EXPECT_EQ(run.read(), 0);
    EXPECT_TRUE(M.title.Title_Line(1) == "A");
    EXPECT_TRUE(M.title.Title_Line(5) == "E");
  }
}

TEST(KeywordLoop, UnitSystemAndAnalysisTypeMustBeSet) {
  struct Case {
    std::int32_t units, analysis;
    const char* body;
    std::int32_t status;
    const char* shown;
  } cases[] = {
      {0, 0, "END\n", 199,
       "The OPTIONS section has no line \"Units USCS\" or \"Units SI\": the unit system is not "
       "set."},
      {0, 0, "OPTIONS\nUnits SI\nEND OPTIONS\nEND\n", 199,
       "The OPTIONS section has no line \"ComputeEIOnly YES\" or \"ComputeEIOnly NO\": the "
       "analysis type is not set."},
      {0, 0, "OPTIONS\nComputeEIOnly NO\nUnits USCS\nEND OPTIONS\nEND\n", 0, nullptr},
      // Kept from an earlier run of the process.
      {2, 2, "END\n", 0, nullptr},
  };
  for (const Case& c : cases) {
    Input_Run run(c.body, c.units, c.analysis);
    EXPECT_EQ(run.read(), c.status) << c.body;
    if (c.shown != nullptr) {
      EXPECT_TRUE(contains_block(run.report(), block_99(0, c.shown))) << c.body;
      EXPECT_TRUE(contains_block(run.messages(), block_99(0, c.shown))) << c.body;
    }
  }
}

// In a pile analysis AXIAL THRUST LOADS never sets the load cases, whatever the order of
// the sections. Cases that bending properties only took from it have no pile-head
// condition: a pile analysis that keeps them (no LOADING) must not solve them as if loaded.
TEST(KeywordLoop, PileAnalysisCasesNeedAHeadLoadType) {
  const char* shown =
      "Load case 2 has load type 0: every load case of a pile analysis needs a pile-head load "
      "type of 1 to 5 from the LOADING section.";
  struct Case {
    std::int32_t analysis;
    bool lrfd;
    const char* body;
    std::int32_t status;
  } cases[] = {
      {3, false, "LOADING\n1\n1 1 100 0 0 1\nAXIAL THRUST LOADS\n2\n1 0\n2 5\nEND\n", 0},
      {3, false, "AXIAL THRUST LOADS\n2\n1 0\n2 5\nLOADING\n2\n1 1 100 0 0 1\n2 4 0.1 0 0 1\nEND\n",
       0},
      {3, false, "LOADING\n1\n1 1 100 0 0 1\nAXIAL THRUST LOADS\n1\n1 5\nEND\n", 0},
      // Runs whose cases take no pile-head condition from LOADING.
      {2, false, "AXIAL THRUST LOADS\n2\n1 0\n2 5\nEND\n", 0},
      {3, true, "AXIAL THRUST LOADS\n2\n1 0\n2 5\nEND\n", 0},
  };
  for (const Case& c : cases) {
    Input_Run run(c.body, 1, c.analysis);
    M.options.UseLRFD = c.lrfd;
    EXPECT_EQ(run.read(), c.status) << c.body;
    if (c.analysis == 3 && !c.lrfd) {
      EXPECT_EQ(M.load_cases.Axial_Thrust_Load(1), 0.0) << c.body;
    }
  }
  M.options.UseLRFD = false;  // options persist in the process

  // Two cases from the thrusts of bending properties only, then a pile analysis without
  // LOADING.
  {
    Input_Run before("AXIAL THRUST LOADS\n2\n1 0\n2 5\nEND\n", 1, 2);
    M.load_cases.i_Load_Type(2) = 0;
    ASSERT_EQ(before.read(), 0);
    ASSERT_EQ(M.load_cases.i_Number_of_Load_Cases, 2);
  }
  Input_Run run("END\n", 1, 3);
  EXPECT_EQ(run.read(), 199);
  EXPECT_TRUE(contains_block(run.report(), block_99(0, shown)));
  EXPECT_TRUE(contains_block(run.messages(), block_99(0, shown)));
}

TEST(KeywordLoop, EveryKeywordReachesItsSection) {
  // One file with every section of this reader; each stores what it reads.
  const std::string body =
      "TITLE\nt1\nt2\nt3\nt4\nt5\n"
      "OPTIONS\nUnits SI\nComputeEIOnly NO\nUsePYModifiers YES\nUseDistributedLoading ONE\n"
      "UseSoilMovement ONE\nPrintPYCurves YES\nComputePushover YES\nComputePileBuckling YES\n"
      "END OPTIONS\n"
      "TIP SHEAR\n1\n1 0.0 5.0\n"
      "PILE BATTER AND SLOPE\n0\n0\n"
      "GROUPEFF\n1\n1 0.0 0.8 1.0\n"
      "GROUP EFFECT FACTORS\n2\n1 2.0 0.7 1.0\n2 20.0 0.7 1.0\n"
      "LRFD LOADS\n1\n1 1 10 20 30 0\n"
      "LRFD FACTORS AND CASES\n1\n1 1 0 0 0 0 0 0 0 0 0 0 0 0 0.9 0.8\nCombination one\n"
      "LOADING\n1\n1 1 10 0 0 1\n0\n"
      "SOIL MOVEMENTS\n2\n1 0 10\n2 5 0\n"
      "DEPTHS OF PRINTED P-Y CURVES\n1\n1 3.0\n"
      "FOUNDATION STIFFNESS\n0\n10\n1\n"
      "PILE PUSHOVER ANALYSIS DATA\n0\n1\n10\n0.001\n0.1\n50\n"
      "PILE BUCKLING ANALYSIS DATA\n0\n20\n1\n2\n3\n4\n5000\n"
      "AXIAL THRUST LOADS\n1\n1 100\n"
      "END\n";
  Input_Run run(body, 0, 0);
  ASSERT_EQ(run.read(), 0);
  EXPECT_TRUE(M.title.Title_Line(5) == "t5");
  EXPECT_EQ(M.tip_shear.i_Tip_Points, 1);
  EXPECT_EQ(M.tip_shear.Tip_Shear(1), 5.0);
  EXPECT_EQ(M.group_action.Modifier_Depth(1),
            2.0);  // the second form of the keyword replaced the row
  EXPECT_EQ(M.group_action.P_Multiplier(1), 0.7);
  EXPECT_EQ(M.lrfd_loads.LRFD_Axial_Load(1), 30.0);
  EXPECT_TRUE(M.lrfd_combinations.Combination_Name(1) == "Combination one");
  EXPECT_EQ(M.soil_movements.Soil_Movement(1, 0), 0.01);
  EXPECT_EQ(M.py_depths.PY_Depth(1), 3.0);
  EXPECT_EQ(M.analysis_control.i_Stiffness_Points, 10);
  EXPECT_EQ(M.analysis_control.Pushover_Axial_Load, 50.0);
  EXPECT_EQ(M.analysis_control.Buckling_Max_Load, 5000.0);
  // A pile analysis: AXIAL THRUST LOADS, though last, leaves the case of LOADING.
  EXPECT_EQ(M.load_cases.i_Number_of_Load_Cases, 1);
  EXPECT_EQ(M.load_cases.Axial_Thrust_Load(1), 0.0);
  const std::vector<std::string> m = run.messages();
  const char* progress[] = {"Input of data begun",
                            "Reading title data",
                            "Reading analysis options",
                            "Reading tip shear data",
                            "Reading pile batter and ground slope angles",
                            "Reading p-y multiplier data",
                            "Reading LRFD unfactored load data",
                            "Reading LRFD load and resistance factor data ",
                            "Reading pile head loading data",
                            "Reading soil movement data",
                            "Reading p-y output depths and optional y-values data",
                            "Reading axial thrust force data for EI-only computations"};
  std::size_t at = 0;
  for (const char* p : progress) {
    while (at < m.size() && m[at] != p) ++at;
    EXPECT_LT(at, m.size()) << "missing or out of order: " << p;
  }
}

TEST(KeywordLoop, TwoRunsInOneProcess) {
  Input_Run first(
      "TITLE\nfirst run\n\n\n\n\n"
      "OPTIONS\nUnits SI\nComputeEIOnly NO\nIterationsLimit\n250\nPrintSummaryOnly YES\n"
      "PrintNarrowReport YES\nLoading CYCLIC\n20\nUseTipShear YES\nEND OPTIONS\n"
      "TIP SHEAR\n2\n1 0 0\n2 1 5\nEND\n",
      0, 0);
  ASSERT_EQ(first.read(), 0);
  ASSERT_TRUE(M.options.PrintSummaryOnly);
  // The second input names none of these: options and sections keep the first run's
  // values, except the three switches every run starts without.
  Input_Run second("OPTIONS\nUseLRFD NO\nEND OPTIONS\nEND\n", 0, 0, false);
  ASSERT_EQ(second.read(), 0);
  EXPECT_EQ(M.options.IUNITS, 2);
  EXPECT_EQ(M.options.i_Analysis_Type, 3);
  EXPECT_EQ(M.options.IterationsLimit, 250);
  EXPECT_EQ(M.options.Number_of_Cycles,
            1.0);  // static loading, which every run starts with, has one cycle
  EXPECT_TRUE(M.options.UseTipShear);
  EXPECT_EQ(M.tip_shear.i_Tip_Points, 2);
  EXPECT_TRUE(M.title.Title_Line(1) == "first run");
  EXPECT_FALSE(M.options.PrintSummaryOnly);
  EXPECT_FALSE(M.options.PrintNarrowReport);
  EXPECT_FALSE(M.options.Loading_CYCLIC);
  // An error of one run does not carry into the next.
  Input_Run third("UNKNOWN\nEND\n", 0, 0, false);
  EXPECT_EQ(third.read(), 199);
  Input_Run fourth("END\n", 0, 0, false);
  EXPECT_EQ(fourth.read(), 0);
}

}  // namespace
}  // namespace kavro::input_test
