// The summary of pile-head responses from stored case results: the columns of the wide
// and narrow tables, the plot Line 13 records and the largest head deflection and
// rotation over all cases.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "analyses/analyses.h"
#include "model/model.h"
#include "report/files.h"
#include "report/report_writers.h"
#include "support/temp_files.h"

namespace kavro {
namespace {

namespace fs = std::filesystem;
using Lines = std::vector<std::string>;

// Reads a written file back as lines through the shared test helper.
Lines Read_Lines(const fs::path& p) { return kavro::testing::read_lines(p.string()); }

// Splits on whitespace and converts each token with strtod; a token that is not a number becomes
// 0.0 instead of being skipped, so callers pass only numeric text.
std::vector<double> Numbers(const std::string& s) {
  std::vector<double> v;
  std::istringstream in(s);
  for (std::string t; in >> t;) v.push_back(std::strtod(t.c_str(), nullptr));
  return v;
}

// One load case as stored before the summary is written: its load type and two conditions, the
// axial load, and the head results the summary reports.
struct Stored_Case {
  std::int32_t type;
  double c1, c2, axial, top_y, rotation, top_shear, max_moment, max_shear;
};

// Deflections +0.5, -0.5, -0.6: equal magnitudes keep the earlier case, a larger one
// replaces it with its sign. Rotations: the second case has the largest.
constexpr Stored_Case kCases[] = {
    {Head_Shear_And_Moment, 10000.0, 0.0, 0.0, 0.5, -0.001, 10000.0, 1.0e6, 10000.0},
    {Head_Deflection_And_Moment, 0.25, 5.0e5, 1000.0, -0.5, 0.002, -2500.0, -2.0e6, -7000.0},
    {Head_Shear_And_Slope, 1000.0, 0.0, 0.0, -0.6, 0.0015, 1000.0, 3.0e5, 1000.0},
};

// Writes the summary into a fresh temporary directory and reads both files back for comparison.
class Response_Summary : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp replaces the XXXXXX in place, so the buffer must be writable; data() of a non-const
    // string gives that.
    std::string tmpl = (fs::temp_directory_path() / "kavro_summary_XXXXXX").string();
    ASSERT_NE(::mkdtemp(tmpl.data()), nullptr);
    dir_ = tmpl;
    // Clears the global model so no earlier test's cases or options leak into this one.
    Reset_Run_Model();
    M.options.IUNITS = USCS;
    Set_Unit_Labels(USCS);
    M.options.UseLRFD = false;
    M.options.PrintNarrowReport = false;
    // Three cases, stored in 1-based slots 1 to 3 from kCases.
    M.load_cases.i_Number_of_Load_Cases = 3;
    for (std::int32_t j = 1; j <= 3; ++j) {
      const Stored_Case& c = kCases[j - 1];
      M.load_cases.i_Load_Type(j) = c.type;
      M.load_cases.Load_Condition_1(j) = c.c1;
      M.load_cases.Load_Condition_2(j) = c.c2;
      M.load_cases.Axial_Thrust_Load(j) = c.axial;
      M.case_results.Case_Top_Y(j) = c.top_y;
      M.case_results.Case_Top_Rotation(j) = c.rotation;
      M.case_results.Case_Top_Shear(j) = c.top_shear;
      M.case_results.Case_Max_Moment(j) = c.max_moment;
      M.case_results.Case_Max_Shear(j) = c.max_shear;
    }
  }
  // The error_code overload keeps cleanup from throwing when the directory is already gone.
  void TearDown() override {
    std::error_code ec;
    fs::remove_all(dir_, ec);
  }
  // Both files are closed before reading so that everything written is flushed to disk.
  void Write() {
    // ASSERT in a void helper only returns from Write; the test then goes on with empty report and
    // plot.
    ASSERT_TRUE(Report_File.open((dir_ / "report.txt").c_str()));
    ASSERT_TRUE(Plot_File.open((dir_ / "plot.txt").c_str()));
    Write_Pile_Response_Summary();
    Report_File.close();
    Plot_File.close();
    report = Read_Lines(dir_ / "report.txt");
    plot = Read_Lines(dir_ / "plot.txt");
  }
  // Returns report.size() when the line is absent, which the callers' ASSERT_LT bounds reject.
  std::size_t Find(const std::string& line) const {
    for (std::size_t i = 0; i < report.size(); ++i) {
      if (report[i] == line) return i;
    }
    return report.size();
  }

  fs::path dir_;
  Lines report, plot;
};

TEST_F(Response_Summary, WideTableListsLoadsThenDeflectionRotationShearMoment) {
  Write();
  EXPECT_EQ(M.run.i_Error_Status, 0);
  EXPECT_EQ(report[2],
            std::string(12, ' ') + "Summary of Pile-head Responses for Conventional Analyses");
  // Anchored on the last load-type definition line; the table heading starts three lines after it.
  const std::size_t at =
      Find("Load Type 5: Load 1 = Top Deflection, y, inches, and Load 2 = Slope, S, radians");
  ASSERT_LT(at + 10, report.size());
  // Wide cells are ten characters separated by one blank.
  const std::string gap = " ", blank10(10, ' ');
  EXPECT_EQ(report[at + 3], "Load" + gap + "Load " + gap + blank10 + gap + "   Load   " + gap +
                                blank10 + gap + "   Axial  " + gap + " Pile-head" + gap +
                                " Pile-head" + gap + " Max Shear" + gap + "Max Moment");
  EXPECT_EQ(report[at + 4], "Case" + gap + "Type " + gap + " Pile-head" + gap + "   Type   " + gap +
                                " Pile-head" + gap + "  Loading " + gap + "Deflection" + gap +
                                " Rotation " + gap + "  in Pile " + gap + "  in Pile ");
  EXPECT_EQ(report[at + 5], " No." + gap + " 1   " + gap + "  Load 1  " + gap + "    2     " + gap +
                                "  Load 2  " + gap + "    lbs   " + gap + "  inches  " + gap +
                                "  radians " + gap + "    lbs   " + gap + "  in-lbs  ");
  EXPECT_EQ(report[at + 6],
            "---- ----- ---------- ---------- ---------- ---------- ---------- "
            "---------- ---------- ----------");
  // Unit kinds of the two load columns for case types 1, 4 and 2 in turn.
  const char* kinds_1[] = {"V, lb", "y, in", "V, lb"};
  const char* kinds_2[] = {" M, in-lb ", " M, in-lb ", "  S, rad  "};
  for (std::int32_t j = 1; j <= 3; ++j) {
    const std::string& row = report[at + 6 + j];
    const Stored_Case& c = kCases[j - 1];
    ASSERT_GE(row.size(), 32u);
    EXPECT_EQ(row.substr(0, 4), "  " + std::to_string(j) + " ");
    EXPECT_EQ(row.substr(5, 5), kinds_1[j - 1]);
    EXPECT_EQ(row.substr(22, 10), kinds_2[j - 1]);
    // Joins Load 1 (columns 10 to 21) with everything after the Load 2 kind (from column 32),
    // leaving only numbers for Numbers.
    const std::vector<double> v = Numbers(row.substr(10, 12) + " " + row.substr(32));
    // Same order as the heading: loads and axial first, then deflection, rotation, shear and
    // moment.
    const std::vector<double> expected = {c.c1,       c.c2,        c.axial,     c.top_y,
                                          c.rotation, c.max_shear, c.max_moment};
    ASSERT_EQ(v.size(), expected.size()) << row;
    for (std::size_t k = 0; k < v.size(); ++k) {
      // The 1e-3 absolute floor (1e-6 in all) keeps the zero Load 2 values from demanding an exact
      // match.
      EXPECT_NEAR(v[k], expected[k], 1.0e-3 * (std::fabs(expected[k]) + 1.0e-3)) << row;
    }
  }
  EXPECT_EQ(report[at + 10], "");
  EXPECT_EQ(report[at + 11], "");
  // Trace: |-0.5| ties |0.5| so case 1 holds, then |-0.6| is larger and replaces it, sign
  // included.
  EXPECT_EQ(report[at + 12], "Maximum pile-head deflection = -0.6000000000 inches");
  // 0.002 rad times 180 / pi gives 0.114592 degrees.
  EXPECT_EQ(report[at + 13],
            "Maximum pile-head rotation   = 0.0020000000 radians = 0.114592 deg. ");

  // One Line 13 per case after all report rows, in the plot file's own layout.
  ASSERT_EQ(plot.size(), 3u);
  for (std::int32_t j = 1; j <= 3; ++j) {
    const std::string& r = plot[j - 1];
    const Stored_Case& c = kCases[j - 1];
    ASSERT_GT(r.size(), 104u);
    // Five fields of 15 columns fill columns 0 to 74, then blanks up to the label at column 104.
    EXPECT_EQ(r.substr(75, 29), std::string(29, ' '));
    EXPECT_EQ(r.substr(104),
              "Line 13: TopV(lbs), TopY(in), Max Moment(in-lbs), Max Shear(lbs), Rotation(rad)");
    const std::vector<double> v = Numbers(r.substr(0, 75));
    const std::vector<double> expected = {c.top_shear, c.top_y, c.max_moment, c.max_shear,
                                          c.rotation};
    ASSERT_EQ(v.size(), 5u);
    // Exact equality holds because eight significant digits reproduce each stored value.
    for (std::size_t k = 0; k < 5; ++k) EXPECT_DOUBLE_EQ(v[k], expected[k]);
  }
  // A negative value keeps its sign inside the same 15-column field.
  EXPECT_EQ(plot[1].substr(0, 15), " -2.5000000E+03");
}

// LRFD runs: a fixed heading without load-type definitions, the factored head loads of
// each combination in the wide rows, then the same closing lines.
TEST_F(Response_Summary, LrfdRowsShowTheFactoredHeadLoads) {
  M.options.UseLRFD = true;
  for (std::int32_t j = 1; j <= 3; ++j) {
    // The factored values scale with the case number, so a row printed from the wrong combination
    // would show.
    M.lrfd_combinations.Factored_Shear(j) = 1000.0 * j;
    M.lrfd_combinations.Factored_Moment(j) = -20000.0 * j;
    M.lrfd_combinations.Factored_Axial(j) = 300.0 * j;
  }
  Write();
  EXPECT_EQ(report[2], std::string(19, ' ') + "Summary of Pile Responses for LRFD Analyses");
  // Find returning report.size() means the definitions heading is absent.
  EXPECT_EQ(Find("Definitions of Pile-head Loading Conditions:"), report.size());
  const std::size_t at = Find(
      "Load     Pile-head       Pile-head        Axial        Pile-head          Moment          "
      "Shear          Pile-Head  ");
  ASSERT_LT(at + 10, report.size());
  EXPECT_EQ(report[at - 1], std::string(74, ' ') + "Maximum        Maximum                    ");
  EXPECT_EQ(report[at + 1],
            "Case       Shear           Moment        Loading       Deflection         in Pile     "
            "   in Pile         Rotation   ");
  EXPECT_EQ(report[at + 2],
            " No.        lbs            in-lbs          lbs           inches            in-lbs     "
            "     lbs            radians   ");
  EXPECT_EQ(report[at + 3],
            "----  --------------  --------------  --------------  --------------  --------------  "
            "--------------  --------------");
  for (std::int32_t j = 1; j <= 3; ++j) {
    const std::string& row = report[at + 3 + j];
    const Stored_Case& c = kCases[j - 1];
    // Four columns for the case number, then seven 16-column cells.
    ASSERT_EQ(row.size(), 4u + 7u * 16u) << row;
    EXPECT_EQ(row.substr(0, 4), "  " + std::to_string(j) + " ");
    const std::vector<double> v = Numbers(row.substr(4));
    const std::vector<double> expected = {1000.0 * j,   -20000.0 * j, 300.0 * j, c.top_y,
                                          c.max_moment, c.max_shear,  c.rotation};
    ASSERT_EQ(v.size(), expected.size()) << row;
    for (std::size_t k = 0; k < v.size(); ++k) {
      // Purely relative tolerance; every expected value here is nonzero.
      EXPECT_NEAR(v[k], expected[k], 1.0e-3 * std::fabs(expected[k])) << row;
    }
  }
  // Rows occupy at + 4 to at + 6, so the closing deflection line follows two empty lines.
  EXPECT_EQ(report[at + 9], "Maximum pile-head deflection = -0.6000000000 inches");
  EXPECT_EQ(report[at + 13], std::string(20, ' ') + "LRFD Performance by Load Case Combination");
  EXPECT_EQ(plot.size(), 3u);
}

TEST_F(Response_Summary, NarrowTableShowsLoadTypeAndResultsOnly) {
  M.options.PrintNarrowReport = true;
  M.options.IUNITS = SI;
  Set_Unit_Labels(SI);
  Write();
  // The anchor keeps the trailing blank the writer prints.
  const std::size_t at = Find("Load Type 1: Load 1 = Shear, V, kN, and Load 2 = Moment, M, kN-m ");
  ASSERT_LT(at + 11, report.size());
  const std::string gap(3, ' ');
  // Cells of 12 columns hold the ten characters of a heading with one blank on each side.
  EXPECT_EQ(report[at + 7], "Load" + gap + "    " + gap + "  Pile-head " + gap + "  Pile-head " +
                                gap + "  Max Shear " + gap + " Max Moment ");
  EXPECT_EQ(report[at + 8], "Case" + gap + "Load" + gap + " Deflection " + gap + "  Rotation  " +
                                gap + "   in Pile  " + gap + "   in Pile  ");
  EXPECT_EQ(report[at + 9], " No." + gap + "Type" + gap + "   meters   " + gap + "   radians  " +
                                gap + "     kN     " + gap + "    kN-m    ");
  EXPECT_EQ(report[at + 10], "----" + gap + "----" + gap + std::string(12, '-') + gap +
                                 std::string(12, '-') + gap + std::string(12, '-') + gap +
                                 std::string(12, '-'));
  // Rows start at at + 11, so case 2 is at + 12.
  const std::string& row = report[at + 12];  // case 2
  // The narrow row shows the load type as a number, 4 for case 2's deflection-and-moment type.
  EXPECT_EQ(row.substr(0, 11), "  2 " + gap + "  4 ");
  // The four columns after the type are deflection, rotation, max shear and max moment.
  const std::vector<double> v = Numbers(row.substr(11));
  ASSERT_EQ(v.size(), 4u) << row;
  EXPECT_NEAR(v[0], -0.5, 1.0e-6);
  EXPECT_NEAR(v[1], 0.002, 1.0e-6);
  EXPECT_NEAR(v[2], -7000.0, 1.0e-6);
  // A tolerance of 1 allows for the digits lost when -2e6 is printed in a 12-column cell.
  EXPECT_NEAR(v[3], -2.0e6, 1.0);
  EXPECT_EQ(report[at + 16], "Maximum pile-head deflection = -0.6000000000 meters");
  EXPECT_EQ(plot[0].substr(104),
            "Line 13: TopV(kN),  TopY(m),  Max Moment(kN-m),   Max Shear(kN),  Rotation(rad)");
}

}  // namespace
}  // namespace kavro
