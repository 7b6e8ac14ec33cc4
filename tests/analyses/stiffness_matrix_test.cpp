// The pile-head stiffness matrix: its stiffnesses against the closed form of a long beam on
// an elastic foundation, the analysis as KGO runs it after the load cases, the report
// section and plot records of stored step results, and the ways the analysis stops.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <ostream>
#include <regex>
#include <string>
#include <vector>

#include "analyses/analyses.h"
#include "analyses/analyses_fixture.h"
#include "model/model.h"
#include "report/errors.h"
#include "report/report_writers.h"

namespace kavro::analyses_test {
namespace {

struct Stiffnesses {
  double K22, K32, K23, K33;
};

// The stiffnesses of step s (lateral) and n + s (rotational) from the stored head values.
Stiffnesses Stored_Stiffnesses(std::int32_t s) {
  const std::int32_t n = M.analysis_control.i_Stiffness_Points;
  return {
      std::fabs(M.case_results.Case_Head_Shear(s) / M.case_results.Case_Head_Y(s)),
      std::fabs(M.case_results.Case_Head_Moment(s) / M.case_results.Case_Head_Y(s)),
      std::fabs(M.case_results.Case_Head_Shear(n + s) / M.case_results.Case_Head_Slope(n + s)),
      std::fabs(M.case_results.Case_Head_Moment(n + s) / M.case_results.Case_Head_Slope(n + s))};
}

// Closed form: K22 = 4 EI b^3, K32 = K23 = 2 EI b^2, K33 = 2 EI b.
Stiffnesses Closed_Form() {
  const double b = Beta();
  return {4.0 * kEI * b * b * b, 2.0 * kEI * b * b, 2.0 * kEI * b * b, 2.0 * kEI * b};
}

double Rel(double a, double b) { return std::fabs(a - b) / std::fabs(b); }

class Stiffness_Matrix : public Analyses_Run {
 protected:
  // The load cases and the analyses after them on a pile of `increments`.
  Stiffnesses Solve(std::int32_t increments, std::int32_t method = Stiffness_Case_1_Loads,
                    double length = 960.0) {
    Set_Pile(length, increments);
    Set_Elastic_Subgrade(kSubgrade);
    Stiffness(method, 3, Distribution_Arithmetic, 0.04, 0.0005);
    Run();
    EXPECT_EQ(M.run.i_Error_Status, 0);
    return Stored_Stiffnesses(1);
  }
};

// 80 ft of pile is nine characteristic lengths: the tip does not matter, and the finite
// differences of 4.8 in (b h = 0.046) stay within a tenth of a percent.
TEST_F(Stiffness_Matrix, StiffnessesOfAnElasticPileAreThoseOfTheBeamOnElasticFoundation) {
  const Stiffnesses k = Solve(200);
  const Stiffnesses c = Closed_Form();
  ASSERT_GT(Beta() * 960.0, 5.0);
  EXPECT_LT(Rel(k.K22, c.K22), 2e-3);
  EXPECT_LT(Rel(k.K32, c.K32), 2e-3);
  EXPECT_LT(Rel(k.K23, c.K23), 2e-3);
  EXPECT_LT(Rel(k.K33, c.K33), 2e-3);
  // A linear pile: every step gives the same stiffnesses.
  for (std::int32_t s = 2; s <= 3; ++s) {
    const Stiffnesses ks = Stored_Stiffnesses(s);
    EXPECT_LT(Rel(ks.K22, k.K22), 1e-9);
    EXPECT_LT(Rel(ks.K32, k.K32), 1e-9);
    EXPECT_LT(Rel(ks.K23, k.K23), 1e-9);
    EXPECT_LT(Rel(ks.K33, k.K33), 1e-9);
  }
}

// The differences from the closed form shrink as (b h)^2: halving the increment quarters
// them. On 160 ft of pile (b L = 18) the tip adds nothing to them.
TEST_F(Stiffness_Matrix, DifferencesFromTheClosedFormShrinkWithTheSquareOfTheIncrement) {
  const Stiffnesses c = Closed_Form();
  const Stiffnesses coarse = Solve(200, Stiffness_Case_1_Loads, 1920.0);
  const Stiffnesses fine = Solve(400, Stiffness_Case_1_Loads, 1920.0);
  const double pairs[4][3] = {{coarse.K22, fine.K22, c.K22},
                              {coarse.K32, fine.K32, c.K32},
                              {coarse.K23, fine.K23, c.K23},
                              {coarse.K33, fine.K33, c.K33}};
  for (const auto& p : pairs) {
    const double ratio = std::fabs(p[0] - p[2]) / std::fabs(p[1] - p[2]);
    EXPECT_GT(ratio, 3.5);
    EXPECT_LT(ratio, 4.5);
  }
}

// The deflection-controlled steps of methods 1 and 2 take the head shear of a type-5
// solution, a one-sided difference: close to method 0's, not the same.
TEST_F(Stiffness_Matrix, DeflectionStepsGiveNearlyTheStiffnessesOfLoadSteps) {
  const Stiffnesses loads = Solve(200, Stiffness_Case_1_Loads);
  for (std::int32_t method : {Stiffness_Case_1_Displacements, Stiffness_User_Displacements}) {
    SCOPED_TRACE(method);
    const Stiffnesses deflections = Solve(200, method);
    EXPECT_LT(Rel(deflections.K22, loads.K22), 1e-2);
    EXPECT_GT(Rel(deflections.K22, loads.K22), 1e-6);
    EXPECT_LT(Rel(deflections.K33, loads.K33), 1e-2);
  }
}

// As KGO runs it: load case 1 saved and put back, the steps' head values in the message
// file, the records in the plot order of a run.
TEST_F(Stiffness_Matrix, RunsAfterTheSummaryWithLoadCaseOneRestored) {
  Only_Load_Case(Head_Shear_And_Moment, 8000.0, 0.0, 0.0);
  Stiffness(Stiffness_Case_1_Loads, 2, Distribution_Logarithmic);
  Run();
  ASSERT_EQ(M.run.i_Error_Status, 0);
  EXPECT_EQ(M.load_cases.i_Load_Type(1), Head_Shear_And_Moment);
  EXPECT_EQ(M.load_cases.Load_Condition_1(1), 8000.0);
  EXPECT_EQ(M.load_cases.Load_Condition_2(1), 0.0);
  EXPECT_EQ(M.analysis_control.Stiffness_Ref_Condition_2, 0.0);
  EXPECT_FALSE(M.run.b_Stiffness_Run);
  EXPECT_EQ(M.load_cases.i_Number_of_Load_Cases, 1);
  // Steps: shears 4000 and 8000 lb, moments 0.5 and 1 in-lb (for the zero moment).
  EXPECT_EQ(M.load_cases.i_Load_Type(2), Head_Shear_And_Slope);
  EXPECT_EQ(M.load_cases.Load_Condition_1(2), 8000.0);
  EXPECT_EQ(M.load_cases.i_Load_Type(4), Head_Deflection_And_Moment);
  EXPECT_EQ(M.load_cases.Load_Condition_2(4), 1.0);
  EXPECT_NEAR(M.case_results.Case_Head_Shear(2), 8000.0, 1e-3);
  EXPECT_NEAR(M.case_results.Case_Head_Moment(4), 1.0, 1e-9);
  EXPECT_NEAR(M.case_results.Case_Head_Slope(1), 0.0, 1e-12);

  const std::size_t at = Find_Line(messages, "Computing pile-head stiffness matrix components");
  ASSERT_LT(at + 1, messages.size());
  EXPECT_EQ(messages[at - 1], "");
  EXPECT_EQ(messages[at + 1], "");
  // ES12.3 after the label.
  const std::regex value(
      "   Pile-head (deflection |moment     |shear force|rotation   ) = "
      " *-?[0-9]\\.[0-9]{3}E[-+][0-9]{2}");
  for (std::int32_t s = 1; s <= 4; ++s) {
    const std::size_t p =
        Find_Line(messages, "Computing pile response for pile-head stiffness matrix case " +
                                std::to_string(s));
    ASSERT_LT(p + 5, messages.size());
    EXPECT_EQ(messages[p + 1],
              std::string("   i_Type_BC             =            ") + (s <= 2 ? "2" : "4"));
    for (int k = 2; k <= 5; ++k) {
      EXPECT_TRUE(std::regex_match(messages[p + k], value)) << messages[p + k];
      EXPECT_EQ(messages[p + k].size(), 27u + 12u);
    }
  }
  EXPECT_EQ(Count_Starting(messages, "Iteration"), 6u);  // load case 1 only

  // Line 13 of the load case, then Lines 14 and 15, then the zero records.
  std::vector<std::string> labels;
  for (const std::string& l : plot) {
    if (l.size() > 112 && l.compare(104, 5, "Line ") == 0 && l.compare(104, 8, "Line 10(") != 0)
      labels.push_back(l.substr(104, 7));
    else if (l.size() > 120 && l.compare(122, 7, "Line 15") == 0)
      labels.push_back("Line 15");
  }
  const std::vector<std::string> expected = {"Line 6 ", "Line 9:", "Line 11", "Line 13", "Line 14",
                                             "Line 15", "Line 15", "Line 16", "Line 18"};
  EXPECT_EQ(labels, expected);
}

// The report section and the plot records of stored step results: two points, the values
// chosen so that every stiffness is exact.
struct Writer_Case {
  const char* name;
  std::int32_t units, method;
  Lines method_lines;     // after the heading's empty line
  Lines lateral_units;    // third heading row of the first table
  Lines rotational_rows;  // second and third heading rows of the second table
  std::string rotational_type;
};
void PrintTo(const Writer_Case& c, std::ostream* os) { *os << c.name; }

class Stiffness_Writer : public Analyses_Run, public ::testing::WithParamInterface<Writer_Case> {};

TEST_P(Stiffness_Writer, WritesTheSectionAndLines14And15) {
  const Writer_Case& c = GetParam();
  M.options.IUNITS = c.units;
  Set_Unit_Labels(c.units);
  Stiffness(c.method, 2, Distribution_Arithmetic);
  const double head[4][4] = {// y, slope, shear, moment
                             {0.0125, 1.0e-19, 2500.0, -125000.0},
                             {0.025, 0.0, 5000.0, -250000.0},
                             {0.0, 0.0009765625, -0.25, 3.0},
                             {0.0, 0.0015, -0.384, 4.608}};
  for (std::int32_t s = 1; s <= 4; ++s) {
    M.case_results.Case_Head_Y(s) = head[s - 1][0];
    M.case_results.Case_Head_Slope(s) = head[s - 1][1];
    M.case_results.Case_Head_Shear(s) = head[s - 1][2];
    M.case_results.Case_Head_Moment(s) = head[s - 1][3];
  }
  Open();
  Write_Stiffness_Matrix_Values();
  Finish();

  const std::string dashes(80, '-');
  const std::string columns =
      "  -----------  -----------  -----------  -----------  -----------  -----------";
  Lines expected = {"",
                    "",
                    dashes,
                    "                   Computed Pile-head Stiffness Matrix Values",
                    "                  K[2,2], K[2,3], K[3,2], K[3,3] for Pile Head",
                    dashes,
                    ""};
  expected.insert(expected.end(), c.method_lines.begin(), c.method_lines.end());
  const Lines middle_1 = {
      "",
      "  K[2,2] = abs(Shear Reaction/Top y)       K[3,2] = abs(Moment Reaction/Top y)",
      "",
      "    Pile-Top     Pile-Top     Pile-Top     Pile-Top      K[2,2]       K[3,2]  ",
      "   Deflection    Rotation   Shear Reac.   Mom. Reac.      V/y          M/y    ",
      c.lateral_units[0],
      columns,
      "    0.0125000      0.00000        2500.      125000.      200000.    10000000.",
      "    0.0250000      0.00000        5000.      250000.      200000.    10000000.",
      "",
      "The K[2,3] and K[3,3] stiffnesses are computed using the specified deflection ",
      c.rotational_type,
      "",
      "  K[2,3] = abs(Shear Force/Top Rotation)     K[3,3] = abs(Moment/Top Rotation)",
      "",
      "    Pile-Top     Pile-Top     Pile-Top     Pile-Top      K[2,3]       K[3,3]  ",
      c.rotational_rows[0],
      c.rotational_rows[1],
      columns,
      "      0.00000    0.0009766    0.2500000    3.0000000  256.0000000        3072.",
      "      0.00000    0.0015000    0.3840000    4.6080000  256.0000000        3072.",
      ""};
  expected.insert(expected.end(), middle_1.begin(), middle_1.end());
  EXPECT_EQ(report, expected);

  const Lines expected_plot = {
      "    2" + std::string(99, ' ') + "Line 14: Number of stiffness matrix K-values computed",
      "  2.5000000E+03  3.0000000E+00  2.0000000E+05  2.5600000E+02  1.0000000E+07  3.0720000E+03"
      "  1.2500000E-02  9.7656250E-04  Line 15: V, M, K22, K23, K32, K33, ytop, theta",
      "  5.0000000E+03  4.6080000E+00  2.0000000E+05  2.5600000E+02  1.0000000E+07  3.0720000E+03"
      "  2.5000000E-02  1.5000000E-03  Line 15: V, M, K22, K23, K32, K33, ytop, theta"};
  EXPECT_EQ(plot, expected_plot);
}

const Lines kType_5_Lines = {
    "The K[2,2] and K[3,2] stiffnesses are computed using the specified deflection ",
    "and rotation (Type 5) pile-head condition. "};

INSTANTIATE_TEST_SUITE_P(
    UnitsAndMethods, Stiffness_Writer,
    ::testing::Values(
        Writer_Case{
            "LoadCaseLoadsUS",
            1,
            Stiffness_Case_1_Loads,
            {"Computations are based on the pile-head loads defined in Load Case 1", "", "",
             "The K[2,2] and K[3,2] stiffnesses are computed using the specified pile-head ",
             "shear force and rotation (Type 2) pile-head condition. "},
            {"     inches       radians       lbs         in-lbs       lb/in.     in-lb/in. "},
            {"   Deflection    Rotation   Shear Reac.   Mom. Reac.     V/rot.       M/rot.  ",
             "     inches       radians       lbs         in-lbs       lb/rad     in-lb/rad "},
            "and moment (Type 4) pile-head condition. "},
        Writer_Case{
            "LoadCaseDisplacementsUS",
            1,
            Stiffness_Case_1_Displacements,
            {"Computations are based on the maximum displacements computed in Load Case 1", "", "",
             kType_5_Lines[0], kType_5_Lines[1]},
            {"     inches       radians       lbs         in-lbs       lb/in.     in-lb/in. "},
            {"   Deflection    Rotation   Shear Reac.   Mom. Reac.     V/rot.       M/rot.  ",
             "     inches       radians       lbs         in-lbs       lb/rad     in-lb/rad "},
            "and rotation (Type 5) pile-head condition. "},
        Writer_Case{
            "InputDisplacementsSI",
            2,
            Stiffness_User_Displacements,
            {"Computations are based on input pile-head deflection and rotation values.", "", "",
             kType_5_Lines[0], kType_5_Lines[1]},
            {"     meters       radians       kN          kN-m          kN/m        kN-m/m  "},
            {"   Deflection    Rotation   Shear Reac.   Mom. React.    V/rot.       M/rot.  ",
             "     meters       radians       kN           kN-m        kN/rad      kN-m/rad "},
            "and rotation (Type 5) pile-head condition. "}),
    [](const ::testing::TestParamInfo<Writer_Case>& i) { return i.param.name; });

// The ways the analysis stops, method 2 with deflection steps of 0.05 and 0.1 in. Only the
// iteration limit and a head that is not a number set the status; after an excess
// deflection a warning counts it, and the values are written without the unsolved steps.
struct Failure_Case {
  const char* name;
  double max_y;
  double tolerance, deflection_limit;
  std::int32_t iterations;
  std::int32_t status;
  Lines report;
  std::int32_t cases_after;  // 4 while the analysis holds the load-case count
  std::int32_t warnings;     // of number 402
};
void PrintTo(const Failure_Case& c, std::ostream* os) { *os << c.name; }

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

const Lines kLimit_Tail = {
    "The analysis has reached the iterations limit. Please increase the maximum iterations "
    "allowed and repeat the analysis.",
    "", "", "Kavro ended prematurely due to runtime error number RUN00045"};

Lines Unsolved_Block(std::int32_t count, const Lines& tail) {
  Lines l = {"",
             "",
             "",
             "A computational error occurred when computing the pile-head stiffness matrix",
             "",
             "Loading step = 1",
             "Iteration Count = " + std::to_string(count),
             ""};
  l.insert(l.end(), tail.begin(), tail.end());
  return l;
}

class Stiffness_Failures : public Analyses_Run,
                           public ::testing::WithParamInterface<Failure_Case> {};

TEST_P(Stiffness_Failures, StopTheAnalysisWithTheirBlock) {
  const Failure_Case& c = GetParam();
  Stiffness(Stiffness_User_Displacements, 2, Distribution_Arithmetic, c.max_y, 0.001);
  M.options.ConvergenceTolerance = c.tolerance;
  M.options.MaxDeflectionLimit = c.deflection_limit;
  M.options.IterationsLimit = c.iterations;
  for (std::int32_t s = 1; s <= 4; ++s) {
    M.case_results.Case_Head_Y(s) = M.case_results.Case_Head_Slope(s) =
        M.case_results.Case_Head_Shear(s) = M.case_results.Case_Head_Moment(s) = 9.0;
  }
  Open();
  Compute_Pile_Head_Stiffness_Matrix();
  EXPECT_EQ(M.run.i_Error_Status, c.status);
  EXPECT_EQ(M.load_cases.i_Number_of_Load_Cases, c.cases_after);
  // No step converged: every result slot is cleared.
  for (std::int32_t s = 1; s <= 4; ++s) {
    EXPECT_EQ(M.case_results.Case_Head_Y(s), 0.0);
    EXPECT_EQ(M.case_results.Case_Head_Shear(s), 0.0);
  }
  EXPECT_EQ(M.warnings.Warning_Count(402), c.warnings);
  EXPECT_EQ(Warning_Run_Status(), c.warnings > 0 ? -402 : 0);
  if (c.status == 0) Write_Stiffness_Matrix_Values();
  Finish();
  if (c.status != 0) {
    EXPECT_EQ(report, c.report);
    return;
  }
  const Lines head(report.begin(), report.begin() + static_cast<long>(c.report.size()));
  EXPECT_EQ(head, c.report);
  // No step has a result: each table names its steps instead of rows.
  const std::string columns =
      "  -----------  -----------  -----------  -----------  -----------  -----------";
  const std::size_t first = Find_Line(report, columns);
  const std::size_t second = Find_Line(report, columns, first + 1);
  ASSERT_LT(second + 1, report.size());
  EXPECT_EQ(report[first + 1],
            "Loading steps 1 to 2 were not computed: the analysis stopped at loading step 1.");
  EXPECT_EQ(report[second + 1],
            "Loading steps 3 to 4 were not computed: the analysis stopped at loading step 1.");
  EXPECT_EQ(plot, (Lines{"    0" + std::string(99, ' ') +
                         "Line 14: Number of stiffness matrix K-values computed"}));
}

INSTANTIATE_TEST_SUITE_P(
    Stops, Stiffness_Failures,
    ::testing::Values(
        Failure_Case{"NotANumber",
                     kNaN,
                     1e-5,
                     100.0,
                     100,
                     228,
                     {"**** Runtime Error No. 28 ****", "",
                      "An error has occured in computing pile-head stiffness matrix.",
                      "Either top deflection or the maximum change in deflection is not-a-number ",
                      "after iteration 1 in the pile-head stiffness computations."},
                     4,
                     0},
        // The count after the last iteration is the limit plus one.
        Failure_Case{"IterationsRunOut", 0.1, -1.0, 100.0, 30, 245, Unsolved_Block(31, kLimit_Tail),
                     4, 0},
        Failure_Case{"ExcessDeflectionAtTheLimit", 0.1, -1.0, 0.001, 6, 245,
                     Unsolved_Block(6, kLimit_Tail), 4, 0},
        // The step's condition values as its type makes them: deflection 0.05 in, slope 0.
        Failure_Case{"ExcessDeflection", 0.1, -1.0, 0.001, 30, 0,
                     Unsolved_Block(6, {"Deflection  =        0.050000",
                                        "Rotation    =       0.000E+00", ""}),
                     1, 1}),
    [](const ::testing::TestParamInfo<Failure_Case>& i) { return i.param.name; });

// The second lateral step stopped by the deflection limit after the first converged. The
// soil is linear (the springs of the elastic subgrade) up to 0.06 in and softer beyond it:
// step 1 (0.05 in at the head) converges as the elastic pile does, at the sixth solution;
// step 2 (0.1 in, beyond the limit of 0.07 in) has not converged by then. The first table
// shows step 1, whose K22 is that of the beam on elastic foundation, and names step 2; the
// second table names its steps; no Line 15 record pairs step 1 with a rotational step that
// was not computed; a warning counts the stop and the run status is minus its number.
TEST_F(Stiffness_Matrix, ALateralStepStoppedAfterAConvergedOneLeavesNoValueUncomputed) {
  Set_User_PY_Soil({{0.0, 0.0}, {0.06, 0.06 * kSpring}, {1.0, 0.1 * kSpring}});
  Only_Load_Case(Head_Shear_And_Moment, 1000.0, 0.0);
  Stiffness(Stiffness_User_Displacements, 2, Distribution_Arithmetic, 0.1, 0.001);
  M.options.MaxDeflectionLimit = 0.07;
  M.options.ConvergenceTolerance = 1e-9;
  Run();
  ASSERT_EQ(M.run.i_Error_Status, 0);
  EXPECT_EQ(M.warnings.Warning_Count(402), 1);
  EXPECT_EQ(Warning_Run_Status(), -402);

  const std::size_t block = Find_Line(report, "Loading step = 2");
  ASSERT_LT(block + 5, report.size());
  EXPECT_EQ(report[block + 1], "Iteration Count = 6");
  EXPECT_EQ(report[block + 3], "Deflection  =        0.100000");
  EXPECT_EQ(report[block + 4], "Rotation    =       0.000E+00");

  const std::string columns =
      "  -----------  -----------  -----------  -----------  -----------  -----------";
  const std::size_t first = Find_Line(report, columns);
  const std::size_t second = Find_Line(report, columns, first + 1);
  ASSERT_LT(second + 1, report.size());
  const std::string& row = report[first + 1];
  EXPECT_EQ(row.substr(0, 13), "    0.0500000");
  const double b = Beta();
  const double K22 = std::strtod(row.substr(52, 13).c_str(), nullptr);
  EXPECT_LT(Rel(K22, 4.0 * kEI * b * b * b), 2e-3);
  EXPECT_EQ(report[first + 2],
            "Loading step 2 was not computed: the analysis stopped at loading step 2.");
  EXPECT_EQ(report[second + 1],
            "Loading steps 3 to 4 were not computed: the analysis stopped at loading step 2.");
  for (const std::string& l : report) EXPECT_EQ(l.find("Not-a-Numbe"), std::string::npos) << l;

  std::size_t line_14 = 0, line_15 = 0;
  for (const std::string& l : plot) {
    if (l.size() > 104 && l.compare(104, 8, "Line 14:") == 0) {
      ++line_14;
      EXPECT_EQ(l.substr(0, 5), "    0");
    }
    line_15 += l.find("Line 15:") != std::string::npos;
  }
  EXPECT_EQ(line_14, 1u);
  EXPECT_EQ(line_15, 0u);
}

// Method 0 loads the head as load case 1 was loaded: the values its load type prescribes as
// input, the others as its solution gives them at the head. Full quantities X (shear) and R
// (moment) of the steps against independent values: a type-4 case of the deflection that
// the type-1 case of 8000 lb gives takes its shear, about 8000 lb; the fixed head of a long
// beam on elastic foundation carries the moment V / (2 beta) under the shear V (type 2);
// a head held at deflection y without rotation, the shear 4 EI beta^3 y and the moment
// 2 EI beta^2 y (type 5).
TEST_F(Stiffness_Matrix, MethodZeroTakesTheHeadLoadsOfLoadCaseOneAsSolved) {
  const double b = Beta();
  Stiffness(Stiffness_Case_1_Loads, 2, Distribution_Arithmetic);
  Only_Load_Case(Head_Shear_And_Moment, 8000.0, 0.0);
  Run();
  ASSERT_EQ(M.run.i_Error_Status, 0);
  const double y_of_8000 = M.case_results.Case_Top_Y(1);

  struct Case {
    const char* name;
    std::int32_t type;
    double c1, c2;
    double X, R;  // expected, magnitudes
    double tolerance;
  };
  const double y = 0.02;
  const Case cases[] = {
      {"Type4OfTheType1Deflection", Head_Deflection_And_Moment, y_of_8000, 0.0, 8000.0, 1.0, 1e-6},
      {"Type2FixedHead", Head_Shear_And_Slope, 8000.0, 0.0, 8000.0, 8000.0 / (2.0 * b), 1e-2},
      // The head shear of a prescribed deflection is a one-sided difference.
      {"Type5FixedHead", Head_Deflection_And_Slope, y, 0.0, 4.0 * kEI * b * b * b * y,
       2.0 * kEI * b * b * y, 2e-2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Only_Load_Case(c.type, c.c1, c.c2);
    Run();
    ASSERT_EQ(M.run.i_Error_Status, 0);
    // Steps 2 and 4 carry the full quantities.
    EXPECT_EQ(M.load_cases.i_Load_Type(2), Head_Shear_And_Slope);
    EXPECT_EQ(M.load_cases.i_Load_Type(4), Head_Deflection_And_Moment);
    EXPECT_LT(Rel(std::fabs(M.load_cases.Load_Condition_1(2)), c.X), c.tolerance);
    EXPECT_LT(Rel(std::fabs(M.load_cases.Load_Condition_2(4)), c.R), c.tolerance);
    // Load case 1 is put back as it was input.
    EXPECT_EQ(M.load_cases.i_Load_Type(1), c.type);
    EXPECT_EQ(M.load_cases.Load_Condition_1(1), c.c1);
    EXPECT_EQ(M.load_cases.Load_Condition_2(1), c.c2);
  }
}

}  // namespace
}  // namespace kavro::analyses_test
