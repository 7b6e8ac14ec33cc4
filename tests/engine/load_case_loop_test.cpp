// The load-case loop end to end on an elastic pile in an elastic subgrade: results against
// the closed form of a beam on an elastic foundation, the iteration rules, the runtime
// errors of the loop with their blocks, and what the results report and the plot file
// hold.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <limits>
#include <ostream>
#include <string>

#include "engine/load_case_fixture.h"
#include "report/errors.h"
#include "report/messages.h"
#include "support/block_place.h"

namespace kavro::loop_test {
namespace {

constexpr double kSpring = kSubgrade * kWidth;  // lb/in per inch of pile

struct Closed_Form_Case {
  const char* name;
  std::int32_t type;
  double c1, c2;
};
void PrintTo(const Closed_Form_Case& c, std::ostream* os) { *os << c.name; }

// Head values (A, B) of the closed form for the conditions of each load type.
void Head_Constants(const Beam_On_Foundation& f, const Closed_Form_Case& c, double& A, double& B) {
  const double b = f.b();
  const double to_sum = 1.0 / (2.0 * f.EI * b * b * b);  // V -> A + B
  switch (c.type) {
    case Head_Shear_And_Moment:
      B = -c.c2 / (2.0 * f.EI * b * b);
      A = c.c1 * to_sum - B;
      break;
    case Head_Shear_And_Slope: {
      const double sum = c.c1 * to_sum, diff = c.c2 / b;
      A = (sum - diff) / 2.0;
      B = (sum + diff) / 2.0;
      break;
    }
    case Head_Shear_And_Rotational_Stiffness: {  // M = K S
      const double sum = c.c1 * to_sum, K = c.c2;
      B = K * sum / (2.0 * f.EI * b + 2.0 * K);
      A = sum - B;
      break;
    }
    case Head_Deflection_And_Moment:
      A = c.c1;
      B = -c.c2 / (2.0 * f.EI * b * b);
      break;
    default:  // deflection and slope
      A = c.c1;
      B = A + c.c2 / b;
      break;
  }
}

class Loop_Closed_Form : public Load_Case_Run,
                         public ::testing::WithParamInterface<Closed_Form_Case> {};

TEST_P(Loop_Closed_Form, HeadResponseMatchesBeamOnElasticFoundation) {
  const Closed_Form_Case& c = GetParam();
  Only_Load_Case(c.type, c.c1, c.c2);
  Run();
  ASSERT_EQ(M.run.i_Error_Status, 0);

  const Beam_On_Foundation f{kE * kI, kSpring};
  double A = 0.0, B = 0.0;
  Head_Constants(f, c, A, B);
  const double b = f.b();
  // 80 ft of pile is many characteristic lengths (b L = 9): the tip does not matter. The
  // finite differences of 4.8 in (b h = 0.046) stay within a few tenths of a percent.
  const double scale = std::fabs(A) + std::fabs(B);
  const double tol = 0.004;
  EXPECT_NEAR(M.case_results.Case_Top_Y(1), f.y(A), tol * scale);
  EXPECT_NEAR(M.case_results.Case_Top_Rotation(1), f.slope(A, B), tol * b * scale);
  EXPECT_NEAR(M.case_results.Case_Head_Moment(1), f.moment(B), tol * 2.0 * f.EI * b * b * scale);
  EXPECT_NEAR(M.case_results.Case_Top_Shear(1), f.shear(A, B),
              tol * 2.0 * f.EI * b * b * b * scale);
  EXPECT_EQ(M.case_results.Case_Head_Y(1), M.case_results.Case_Top_Y(1));
  EXPECT_EQ(M.case_results.Case_Head_Slope(1), M.case_results.Case_Top_Rotation(1));

  // The report opens the case with its load type.
  const std::string types[] = {
      "Shear and Moment (Loading Type 1)", "Shear and Pile-head Rotation (Loading Type 2)",
      "Shear and Rotational Stiffness (Loading Type 3)", "Displacement and Moment (Loading Type 4)",
      "Displacement and Pile-head Rotation (Loading Type 5)"};
  EXPECT_TRUE(Contains_Line(report, "Pile-head conditions are " + types[c.type - 1]));
}

INSTANTIATE_TEST_SUITE_P(
    AllLoadTypes, Loop_Closed_Form,
    ::testing::Values(
        Closed_Form_Case{"ShearAndMoment", Head_Shear_And_Moment, 10000.0, 2.0e6},
        Closed_Form_Case{"ShearAndFixedHead", Head_Shear_And_Slope, 10000.0, 0.0},
        Closed_Form_Case{"ShearAndRotation", Head_Shear_And_Slope, 10000.0, -5.0e-4},
        Closed_Form_Case{"ShearAndRestraint", Head_Shear_And_Rotational_Stiffness, 10000.0, 1.0e9},
        Closed_Form_Case{"DeflectionAndMoment", Head_Deflection_And_Moment, 0.05, 1.0e6},
        Closed_Form_Case{"DeflectionAndSlope", Head_Deflection_And_Slope, 0.05, -1.0e-3}),
    [](const ::testing::TestParamInfo<Closed_Form_Case>& i) { return i.param.name; });

TEST_F(Load_Case_Run, FixedHeadCaseWritesTheZeroSlopeNote) {
  Only_Load_Case(Head_Shear_And_Slope, 10000.0, 5.0e-11);
  Run();
  ASSERT_EQ(M.run.i_Error_Status, 0);
  const std::size_t at =
      Find_Line(report, "(Zero slope for this load indicates fixed-head conditions)");
  ASSERT_LT(at, report.size());
  EXPECT_EQ(report[at - 2],
            "Axial load at pile head " + std::string(31, ' ') + "=          0.0 lbs");
  EXPECT_EQ(report[at - 1], "");
  EXPECT_EQ(report[at + 1], "");
}

// An elastic pile settles after its second solution, yet a case needs six iterations.
TEST_F(Load_Case_Run, ElasticCaseConvergesAtTheSixthIteration) {
  M.options.IterationsLimit = 10;
  Run();
  ASSERT_EQ(M.run.i_Error_Status, 0);
  EXPECT_EQ(Count_Starting(messages, "Iteration "), 6u);
  EXPECT_EQ(
      messages[Find_Line(messages, "Computing lateral response of pile for load number 1") + 2]
          .substr(0, 25),
      "Iteration 2,    Y(top) = ");
  EXPECT_TRUE(Contains_Line(messages, "The convergence criteria have been met for load case 1"));
  EXPECT_TRUE(Contains_Line(report, "Number of iterations             =              6"));
  // A case that converges within the last five iterations has not failed: with limits
  // of 6 (the last iteration), 8 (inside the five) and 10 (the first of them) the report
  // has neither the notice nor their lines.
  for (const std::int32_t limit : {10, 8, 6}) {
    SCOPED_TRACE(limit);
    TearDown();
    SetUp();
    M.options.IterationsLimit = limit;
    Run();
    ASSERT_EQ(M.run.i_Error_Status, 0);
    EXPECT_TRUE(Contains_Line(report, "Number of iterations             =              6"));
    EXPECT_EQ(Count_Starting(report, "Analysis Case 1 has failed to converge"), 0u);
    EXPECT_EQ(Count_Starting(report, "The following lines are a few of the results"), 0u);
    EXPECT_EQ(Count_Starting(report, "Iteration "), 0u);
  }
}

// Deflection limit: beyond it from the eleventh iteration while unconverged, and also
// when the convergence rule is met, never reported as converged.
struct Limit_Case {
  const char* name;
  double tolerance;
  double limit;
  std::int32_t status;
  std::size_t iterations;
};
void PrintTo(const Limit_Case& c, std::ostream* os) { *os << c.name; }

class Loop_Deflection_Limit : public Load_Case_Run,
                              public ::testing::WithParamInterface<Limit_Case> {};

TEST_P(Loop_Deflection_Limit, StopsWithRuntimeError9) {
  const Limit_Case& c = GetParam();
  M.options.ConvergenceTolerance = c.tolerance;  // below 0: never within the tolerance
  M.options.MaxDeflectionLimit = c.limit;
  M.options.IterationsLimit = 40;
  Add_Load_Case(Head_Shear_And_Moment, 10000.0, 0.0, 0.0);
  Run();
  EXPECT_EQ(M.run.i_Error_Status, c.status);
  EXPECT_EQ(Count_Starting(messages, "Iteration "), c.iterations);
  if (c.status == 0) return;
  const std::size_t at = Find_Line(report, "**** Runtime Error No. 9 ****");
  const Lines expected = {
      "**** Runtime Error No. 9 ****",
      "",
      "An error in the analysis was detected by the program. ",
      "",
      "Problem:  The computed deflection is larger than the specified excess deflection limit.",
      "",
      "          The computed deflection of the pile head is ",
      "          The specified excess deflection limit is      5.0000E-02 in ",
      "          This error may be due to overloading the pile or bad input data.",
      "",
      "Solution: Please check input values for pile loading and soil properties for accuracy ",
      "          and/or increase the diameter and/or length of the pile if necessary.",
      "",
      "",
      "",
      "Kavro ended prematurely due to runtime error number RUN00009"};
  ASSERT_LE(at + expected.size(), report.size());
  for (std::size_t k = 0; k < expected.size(); ++k) {
    if (k == 6) continue;
    EXPECT_EQ(report[at + k], expected[k]) << k;
  }
  // The head deflection in ES12.4 with the three characters of the length label; the
  // closed form of the case gives 2 V b / k.
  const std::string& y_line = report[at + 6];
  ASSERT_EQ(y_line.size(), expected[6].size() + 16);
  EXPECT_EQ(y_line.substr(0, expected[6].size()), expected[6]);
  EXPECT_EQ(y_line.substr(y_line.size() - 3), "in ");
  const double b = std::pow(kSpring / (4.0 * kE * kI), 0.25);
  EXPECT_NEAR(std::strtod(y_line.c_str() + expected[6].size(), nullptr),
              2.0 * 10000.0 * b / kSpring, 0.004 * 2.0 * 10000.0 * b / kSpring);
  EXPECT_EQ(report[at - 1], "");
  EXPECT_EQ(report[at - 2], "");
  // The message file has its own spacing: no empty line between the problem and the two
  // values, one after them and one inside the solution. No results follow.
  const std::size_t m = Find_Line(messages, "**** Runtime Error No. 9 ****");
  const Lines expected_messages = {
      "**** Runtime Error No. 9 ****",
      "",
      "An error in the analysis was detected by the program. ",
      "",
      "Problem:  The computed deflection is larger than the specified excess deflection limit.",
      report[at + 6],
      report[at + 7],
      "",
      "          This error may be due to overloading the pile or bad input data.",
      "",
      "Solution: Please check input values for pile loading and soil properties for accuracy ",
      "",
      "          and/or increase the diameter and/or length of the pile if necessary.",
      ""};
  ASSERT_GE(m, 2u);
  ASSERT_LE(m + expected_messages.size(), messages.size());
  EXPECT_EQ(messages[m - 1], "");
  EXPECT_EQ(messages[m - 2], "");
  for (std::size_t k = 0; k < expected_messages.size(); ++k) {
    EXPECT_EQ(messages[m + k], expected_messages[k]) << k;
  }
  EXPECT_FALSE(Contains_Line(messages, "The convergence criteria have been met for load case 1"));
  EXPECT_FALSE(Contains_Line(messages, "Computing lateral response of pile for load number 2"));
  EXPECT_TRUE(Line_10_Records(plot).empty());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Loop_Deflection_Limit,
    ::testing::Values(Limit_Case{"UnconvergedFromIteration11", -1.0, 0.05, 209, 11},
                      Limit_Case{"ConvergedBeyondLimit", 1.0e-5, 0.05, 209, 6},
                      Limit_Case{"WithinLimit", 1.0e-5, 0.08, 0, 12}),
    [](const ::testing::TestParamInfo<Limit_Case>& i) { return i.param.name; });

// Out of iterations: Runtime Error 10 ends the run for every load type, with the last
// five iterations in the report and advice. An elastic pile stops changing, so the
// estimate of the iterations needed is infinite: it gets the advice of an estimate that
// cannot be computed.
class Loop_No_Convergence : public Load_Case_Run,
                            public ::testing::WithParamInterface<std::int32_t> {};

TEST_P(Loop_No_Convergence, StopsWithRuntimeError10) {
  M.options.ConvergenceTolerance = -1.0e-6;
  M.options.IterationsLimit = 30;
  const std::int32_t type = GetParam();
  const bool deflection_given =
      type == Head_Deflection_And_Moment || type == Head_Deflection_And_Slope;
  Only_Load_Case(type, deflection_given ? 0.05 : 10000.0, 0.0);
  Add_Load_Case(type, deflection_given ? 0.05 : 10000.0, 0.0, 0.0);
  Run();
  EXPECT_EQ(M.run.i_Error_Status, 210);
  EXPECT_EQ(Count_Starting(messages, "Iteration "), 30u);
  EXPECT_EQ(Count_Starting(report, "Iteration "), 5u);
  const std::size_t at =
      Find_Line(report, "Analysis Case 1 has failed to converge within 30 iterations.");
  ASSERT_LT(at + 4, report.size());
  EXPECT_EQ(report[at + 4].substr(0, 26), "Iteration 26,    Y(top) = ");

  const std::size_t e = Find_Line(report, "  ****  Runtime Error No. 10  ****  ");
  ASSERT_LT(e, report.size());
  const Lines expected = {
      std::string(36, '-'),
      "  ****  Runtime Error No. 10  ****  ",
      std::string(36, '-'),
      "",
      "The analysis failed to converge within the limit of 30 iterations.",
      "",
      "Maximum change in nodal deflections                      =   0.0000E+00 in",
      "",
      "Maximum change in nodal deflections from prior iteration =   0.0000E+00 in",
      "",
      "Minimum change in nodal deflections in all interations   =   0.0000E+00 in",
      "",
      "Specified convergence tolerance on nodal deflections     =  -1.0000E-06 in",
      "",
      "",
      std::string(77, '-'),
      "         Analysis of Convergence Performance and Recommendations for         ",
      "         Modification of Iterations Limit and Convergence Tolerance          ",
      std::string(77, '-'),
      "",
      "The following recommendations are made on the basis of an analysis of ",
      "convergence performance for the last analysis. ",
      "",
      "The estimated number of iterations needed to obtain a solution cannot be computed.",
      "for the current convergence limit values.",
      "",
      "The current value for convergence tolerance is less than the recommended upper limit of ",
      "0.0001 inches, so a solution is possible if the convergence tolerance is raised to a value ",
      "greater than   0.0000E+00 in.",
      "",
      "It is recommended that the convergence tolerance not be raised above 0.0001 inches.",
      "",
      "",
      "",
      "Kavro ended prematurely due to runtime error number RUN00010"};
  ASSERT_LE(e - 1 + expected.size(), report.size());
  for (std::size_t k = 0; k < expected.size(); ++k) EXPECT_EQ(report[e - 1 + k], expected[k]) << k;
  EXPECT_FALSE(Contains_Line(messages, "Computing lateral response of pile for load number 2"));
  EXPECT_TRUE(Line_10_Records(plot).empty());
  EXPECT_EQ(Count_Starting(report, "Output Summary for Load Case No."), 0u);
}

INSTANTIATE_TEST_SUITE_P(LoadTypes, Loop_No_Convergence,
                         ::testing::Values(Head_Shear_And_Moment, Head_Deflection_And_Moment),
                         [](const ::testing::TestParamInfo<std::int32_t>& info) {
                           return "LoadType" + std::to_string(info.param);
                         });

// A pile wholly above the ground has no support: the head system is singular.
TEST_F(Load_Case_Run, UnsupportedPileStopsWithRuntimeError11) {
  M.geometry.Ground_Surface_Depth = 2.0 * M.geometry.Pile_Length;
  Set_Elastic_Subgrade(kSubgrade);
  Run();
  EXPECT_EQ(M.run.i_Error_Status, 211);
  EXPECT_TRUE(Contains_Line(report, "**** Runtime Error No. 11 ****"));
  EXPECT_TRUE(
      Contains_Line(report, "Kavro ended prematurely due to runtime error number RUN00011"));
  EXPECT_EQ(Count_Starting(messages, "Iteration "), 0u);
  EXPECT_TRUE(Line_10_Records(plot).empty());
}

// The head system of a case's first solution starts empty: after a solved case its dump
// is the same as in a process's first run, with no solution of that case in it.
TEST_F(Load_Case_Run, SingularHeadSystemOfACaseShowsNothingOfTheCaseBefore) {
  M.geometry.Ground_Surface_Depth = 2.0 * M.geometry.Pile_Length;
  Set_Elastic_Subgrade(kSubgrade);
  Run();
  ASSERT_EQ(M.run.i_Error_Status, 211);
  const Lines alone = report;

  M.run.i_Error_Status = 0;
  M.geometry.Ground_Surface_Depth = 0.0;
  Set_Elastic_Subgrade(kSubgrade);
  Run();
  ASSERT_EQ(M.run.i_Error_Status, 0);
  M.geometry.Ground_Surface_Depth = 2.0 * M.geometry.Pile_Length;
  Set_Elastic_Subgrade(kSubgrade);
  Run();
  EXPECT_EQ(M.run.i_Error_Status, 211);
  EXPECT_EQ(report, alone);
  EXPECT_TRUE(Contains_Line(report, "x{1} =   0.0000E+00"));
}

// An axial load that is not a number gives deflections that are not numbers.
TEST_F(Load_Case_Run, NotANumberStopsWithRuntimeError28) {
  Only_Load_Case(Head_Shear_And_Moment, 10000.0, 0.0, std::numeric_limits<double>::quiet_NaN());
  Run();
  EXPECT_EQ(M.run.i_Error_Status, 228);
  const std::size_t at = Find_Line(report, "**** Runtime Error No. 28 ****");
  ASSERT_LT(at + 3, report.size());
  EXPECT_EQ(report[at + 2], "An error has occured when computing pile-top deflection.");
  EXPECT_EQ(report[at + 3], "Top deflection is Not-A-Number after iteration 1");
  EXPECT_TRUE(
      Contains_Line(messages, "Iteration 1, computed deflection Y is not-a-number at node 1"));
  EXPECT_TRUE(
      Contains_Line(messages, "Iteration 1, computed deflection Y is not-a-number at node 201"));
  EXPECT_EQ(Count_Starting(messages, "Iteration 1,    Y(top)"), 0u);
  // The status is set directly: no closing line of the error recorder.
  EXPECT_FALSE(
      Contains_Line(report, "Kavro ended prematurely due to runtime error number RUN00028"));
  // The runtime messages name the nodes; the block stands in the report.
  kavro::testing::Expect_Block_Place(msg::Solution_Not_A_Number, kavro::testing::Joined(report),
                                     kavro::testing::Joined(messages));
}

// Without a list of axial thrusts no moment-curvature curve can be chosen for a section
// that needs one: the run stops before the first solution and says why, with a number of
// its own (248 is the push-over analysis's status).
TEST_F(Load_Case_Run, EmptyThrustListStopsANonlinearPile) {
  M.sections.Pile_Section(1).i_Section_Type = Section_Drilled_Shaft;
  M.axial_thrusts.i_Number_of_Thrusts = 0;
  Run();
  EXPECT_EQ(M.run.i_Error_Status, 249);
  EXPECT_TRUE(
      Contains_Line(report, "Kavro ended prematurely due to runtime error number RUN00049"));
  const std::size_t at = Find_Line(report, "**** Runtime Error No. 49 ****");
  ASSERT_LT(at + 3, report.size());
  EXPECT_EQ(report[at + 2], "No moment-curvature curve can be chosen for load case 1.");
  EXPECT_EQ(report[at + 3],
            "The list of axial thrusts for the nonlinear bending stiffness is empty.");
  EXPECT_TRUE(Contains_Line(messages, "**** Runtime Error No. 49 ****"));
  EXPECT_EQ(Count_Starting(messages, "Iteration "), 0u);
  kavro::testing::Expect_Block_Place(msg::No_Thrust_For_Case, kavro::testing::Joined(report),
                                     kavro::testing::Joined(messages));
}

// Node rows printed at the printing increment against one plot record per node; with a
// summary only, no rows and no case section at all, but every record and result.
struct Print_Case {
  const char* name;
  std::int32_t increments;
  std::int32_t printing_increment;
  bool summary_only;
  std::size_t rows;
  bool tip_printed;
};
void PrintTo(const Print_Case& c, std::ostream* os) { *os << c.name; }

class Loop_Printing : public Load_Case_Run, public ::testing::WithParamInterface<Print_Case> {};

TEST_P(Loop_Printing, RowsAtThePrintingIncrementAndEveryNodePlotted) {
  const Print_Case& c = GetParam();
  Set_Pile(480.0, c.increments);
  M.options.Printing_Increment = c.printing_increment;
  M.options.PrintSummaryOnly = c.summary_only;
  Run();
  ASSERT_EQ(M.run.i_Error_Status, 0);
  const std::int32_t n = c.increments + 1;

  const auto records = Line_10_Records(plot);
  ASSERT_EQ(records.size(), static_cast<std::size_t>(n));
  EXPECT_EQ(Count_Starting(plot, "    1"), 1u + 0u);  // Line 9: 1 load case, n nodes, US
  EXPECT_EQ(plot[1].substr(0, 15),
            "    1" + std::string(5 - std::to_string(n).size(), ' ') + std::to_string(n) + "    1");
  EXPECT_EQ(M.case_results.Case_Node_Y(n, 1), M.nodes.Node_Y(n));

  // Rows: from the dash line of the table heading to the note on total stress.
  std::size_t rows = 0;
  bool tip = false;
  const std::size_t first = Find_Line(
      report, std::string(10, '-') + " " + std::string(10, '-') + " " + std::string(10, '-') + " " +
                  std::string(10, '-') + " " + std::string(10, '-') + " " + std::string(10, '-') +
                  " " + std::string(10, '-') + " " + std::string(10, '-') + " " +
                  std::string(10, '-') + " " + std::string(10, '-'));
  for (std::size_t i = first + 1; i < report.size() && !report[i].empty(); ++i) {
    ++rows;
    tip = report[i].substr(0, 10) == "   40.0000";
  }
  if (c.summary_only) {
    EXPECT_EQ(first, report.size());
    EXPECT_EQ(Count_Starting(report, "Output Summary for Load Case No."), 0u);
    EXPECT_EQ(Count_Starting(report, "Pile-head conditions are"), 0u);
  } else {
    EXPECT_EQ(rows, c.rows);
    EXPECT_EQ(tip, c.tip_printed);
  }
  // The summary of pile-head responses is written either way.
  EXPECT_TRUE(Contains_Line(report, "Definitions of Pile-head Loading Conditions:"));
}

INSTANTIATE_TEST_SUITE_P(Cases, Loop_Printing,
                         ::testing::Values(Print_Case{"EveryFifthOf41", 40, 5, false, 9, true},
                                           Print_Case{"EveryFifthOf42", 41, 5, false, 9, false},
                                           Print_Case{"EveryNode", 40, 1, false, 41, true},
                                           Print_Case{"SummaryOnly", 40, 1, true, 0, false}),
                         [](const ::testing::TestParamInfo<Print_Case>& i) {
                           return i.param.name;
                         });

// The narrow layout: depth, deflection, moment, shear, soil reaction and stiffness in
// cells of 11 with two blanks after each, and no note on total stress.
TEST_F(Load_Case_Run, NarrowReportHasSixColumns) {
  M.options.PrintNarrowReport = true;
  Set_Pile(480.0, 40);
  Run();
  ASSERT_EQ(M.run.i_Error_Status, 0);
  auto row = [](std::initializer_list<const char*> cells) {
    std::string s;
    for (const char* c : cells) s += std::string(" ") + c + "  ";
    return s;
  };
  const std::size_t at = Find_Line(report, row({"   Depth  ", " Deflect. ", "  Bending ",
                                                "   Shear  ", " Soil Res.", "  Bending "}));
  ASSERT_LT(at + 4, report.size());
  EXPECT_EQ(report[at + 1], row({"     X    ", "     y    ", "  Moment  ", "   Force  ",
                                 "     p    ", " Stiffness"}));
  EXPECT_EQ(report[at + 2], row({"   feet   ", "  inches  ", "  in-lbs  ", "    lbs   ",
                                 "  lb/inch ", "  in-lb^2 "}));
  std::string dashes;
  for (int k = 0; k < 6; ++k) dashes += std::string(11, '-') + "  ";
  EXPECT_EQ(report[at + 3], dashes);
  for (std::size_t i = at + 4; i < at + 4 + 41; ++i) EXPECT_EQ(report[i].size(), 78u) << i;
  EXPECT_EQ(report[at + 4 + 41], "");
  EXPECT_EQ(Count_Starting(report, "* "), 0u);
  EXPECT_EQ(report[at + 4 + 42], "Output Summary for Load Case No. 1:");
}

// The unit system decides the condition lines, the unit row of the table, the output
// summary and the plot labels; generic units have none of the unit-bearing lines.
struct Units_Case {
  const char* name;
  std::int32_t iunits;
  const char* shear_line;  // "" when none is written
  const char* unit_row;    // the ten cells joined by '|'; "" when the heading has none
  const char* deflection_unit;
  const char* plot_label;
};
void PrintTo(const Units_Case& c, std::ostream* os) { *os << c.name; }

class Loop_Units : public Load_Case_Run, public ::testing::WithParamInterface<Units_Case> {};

TEST_P(Loop_Units, LinesOfTheCaseFollowTheUnitSystem) {
  const Units_Case& c = GetParam();
  M.options.IUNITS = c.iunits;
  Set_Unit_Labels(c.iunits);
  Set_Pile(480.0, 40);
  Run();
  ASSERT_EQ(M.run.i_Error_Status, 0);
  EXPECT_EQ(Contains_Line(report, "Pile-head conditions are Shear and Moment (Loading Type 1)"),
            *c.shear_line != '\0');
  if (*c.shear_line != '\0') {
    EXPECT_TRUE(Contains_Line(report, c.shear_line));
  }

  const std::size_t h =
      Find_Line(report,
                "   Depth    Deflect.    Bending     Shear      Slope      Total     Bending   "
                "Soil Res.  Soil Spr.  Distrib. ");
  ASSERT_LT(h + 3, report.size());
  if (*c.unit_row != '\0') {
    // Cells of ten characters, one blank between columns.
    std::string row = c.unit_row;
    for (char& ch : row) ch = ch == '|' ? ' ' : ch;
    EXPECT_EQ(report[h + 2], row);
  } else {
    EXPECT_EQ(report[h + 2].substr(0, 11), "---------- ");
  }
  const std::size_t sum = Find_Line(report, "Output Summary for Load Case No. 1:");
  ASSERT_LT(sum + 2, report.size());
  if (*c.deflection_unit != '\0') {
    const std::string& y = report[sum + 2];
    ASSERT_GT(y.size(), 49u);
    EXPECT_EQ(y.substr(0, 35), "Pile-head deflection             = ");
    EXPECT_EQ(y.substr(49), c.deflection_unit);
    EXPECT_NEAR(std::strtod(y.c_str() + 35, nullptr), M.case_results.Case_Top_Y(1),
                1.0e-6 * M.case_results.Case_Top_Y(1));
  } else {
    EXPECT_EQ(report[sum + 1], "");
    EXPECT_NE(report[sum + 2].substr(0, 10), "Pile-head ");
  }
  ASSERT_GT(plot.size(), 2u);  // Line 6, Line 9, then the nodes
  EXPECT_EQ(plot[2].substr(104), std::string("Line 10(  1) : ") + c.plot_label);
}

INSTANTIATE_TEST_SUITE_P(
    Systems, Loop_Units,
    ::testing::Values(
        Units_Case{"USCustomary", USCS,
                   "Shear force at pile head                               =      10000.0 lbs",
                   "   feet   |  inches  |  in-lbs  |    lbs   |  radians |   psi*   |  in-lb^2 |"
                   "  lb/inch |  lb/inch |  lb/inch ",
                   " inches", "nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)"},
        Units_Case{"SI", SI,
                   "Shear force at pile head                               =    10000.000 kN",
                   "  meters  |  meters  |   kN-m   |    kN    |  radians |   kPa*   |  kN-m^2  |"
                   "   kN/m   |   kN/m   |   kN/m   ",
                   " meters", "nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)"},
        Units_Case{"Generic", Generic_Units, "", "", "",
                   "nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)"}),
    [](const ::testing::TestParamInfo<Units_Case>& i) { return i.param.name; });

// The soil reactions of the plot records carry the pile-head loads: sum p dx = -V and
// sum x p dx = M(0) (from EI y'''' = p with a free tip).
TEST_F(Load_Case_Run, PlotRecordsOfAConvergedCaseAreInGlobalEquilibrium) {
  const double V = 10000.0, M0 = 2.0e6;
  Only_Load_Case(Head_Shear_And_Moment, V, M0);
  Run();
  ASSERT_EQ(M.run.i_Error_Status, 0);
  const auto r = Line_10_Records(plot);
  ASSERT_EQ(r.size(), 201u);
  const double h = M.nodes.Increment_Length;
  double force = 0.0, moment = 0.0;
  for (std::size_t i = 0; i < r.size(); ++i) {
    const double w = (i == 0 || i + 1 == r.size()) ? h / 2.0 : h;
    force += r[i].p * w;
    moment += r[i].p * r[i].x * w;
  }
  const double b = std::pow(kSpring / (4.0 * kE * kI), 0.25);
  EXPECT_NEAR(force, -V, 1.0e-3 * V);
  EXPECT_NEAR(moment, M0, 1.0e-3 * (M0 + V / b));
  // The head values of the records are the loads given for the case.
  EXPECT_NEAR(r[0].shear, V, 1.0e-6 * V);
  EXPECT_NEAR(r[0].moment, M0, 1.0e-6 * M0);
  EXPECT_EQ(r[0].x, 0.0);
  EXPECT_EQ(r.back().x, M.geometry.Pile_Length);
  // The largest moment is the record of largest magnitude, kept with its depth.
  std::size_t k = 0;
  for (std::size_t i = 1; i < r.size(); ++i) {
    if (std::fabs(r[i].moment) > std::fabs(r[k].moment)) k = i;
  }
  EXPECT_NEAR(M.case_results.Case_Max_Moment(1), r[k].moment, 1.0e-6 * std::fabs(r[k].moment));
  EXPECT_EQ(M.case_results.Case_X_Max_Moment(1), r[k].x);
  EXPECT_EQ(M.case_results.Section_Max_Moment(1, 1), M.case_results.Case_Max_Moment(1));
  EXPECT_EQ(M.case_results.i_Section_Max_Moment_Node(1, 1), static_cast<std::int32_t>(k) + 1);
}

// The p-y curves asked for are reported once, after load case 1 has converged and before
// its results, and the results are those of the pile's own nodes.
TEST_F(Load_Case_Run, PYCurvesOfCaseOneLeaveItsResultsAsTheyWere) {
  Add_Load_Case(Head_Shear_And_Moment, 20000.0, 0.0, 0.0);
  Run();
  ASSERT_EQ(M.run.i_Error_Status, 0);
  const double y1 = M.case_results.Case_Top_Y(1), m1 = M.case_results.Case_Max_Moment(1),
               y2 = M.case_results.Case_Top_Y(2);
  const Lines plain_plot = plot;

  M.py_depths.i_Number_of_PY_Depths = 2;
  M.py_depths.PY_Depth(1) = 60.0;
  M.py_depths.PY_Depth(2) = 240.0;
  Run(1);
  ASSERT_EQ(M.run.i_Error_Status, 0);
  EXPECT_EQ(M.options.PrintPYCurves, 0);
  EXPECT_EQ(M.case_results.Case_Top_Y(1), y1);
  EXPECT_EQ(M.case_results.Case_Max_Moment(1), m1);
  EXPECT_EQ(M.case_results.Case_Top_Y(2), y2);
  EXPECT_EQ(M.nodes.Node_X(M.nodes.i_Number_of_Nodes), M.geometry.Pile_Length);
  // Line 6 with the two curves, their records, then Line 9 and the nodes as before.
  std::size_t line6 = plot.size(), line9 = plot.size();
  for (std::size_t i = 0; i < plot.size(); ++i) {
    const std::string label = plot[i].size() > 104 ? plot[i].substr(104) : std::string();
    if (label.rfind("Line 6 ", 0) == 0 && line6 == plot.size()) line6 = i;
    if (label.rfind("Line 9:", 0) == 0) line9 = i;
  }
  ASSERT_LT(line6, line9);
  EXPECT_EQ(plot[line6].substr(0, 5), "    2");
  EXPECT_EQ(Count_Starting(plot, "    0" + std::string(99, ' ') + "Line 6 :"), 0u);
  EXPECT_GT(line9 - line6, 2u);
  EXPECT_EQ(Line_10_Records(plot).size(), Line_10_Records(plain_plot).size());
}

// 40 increments of 41.7 ft put 40 x (L / 40) just beyond the pile length L; the tip
// sits at the pile length itself before its load is formed, so a uniform load over the
// whole pile is the same load term at every node, the tip's half interval included.
TEST_F(Load_Case_Run, TipTakesItsWholeShareOfADistributedLoad) {
  const double L = 41.7 * 12.0;
  ASSERT_NE(40.0 * (L / 40.0), L);
  Set_Pile(L, 40);
  M.options.UseDistributedLoading_ONE = true;
  M.distributed_loads.i_Distributed_Points(0) = 2;
  M.distributed_loads.Dist_Load_Depth(1, 0) = 0.0;
  M.distributed_loads.Dist_Load_Depth(2, 0) = L;
  M.distributed_loads.Dist_Load_Intensity(1, 0) = 10.0;
  M.distributed_loads.Dist_Load_Intensity(2, 0) = 10.0;
  Run();
  ASSERT_EQ(M.run.i_Error_Status, 0);
  EXPECT_EQ(M.nodes.Node_X(41), L);
  for (const std::int32_t j : {1, 2, 21, 40, 41}) EXPECT_NEAR(M.nodes.Node_Q(j), 10.0, 1.0e-9) << j;
}

// Warnings counted before or between load cases stay counted: the summary and the run
// status see every warning of the run.
TEST_F(Load_Case_Run, WarningsOfTheRunSurviveItsLoadCases) {
  Add_Load_Case(Head_Shear_And_Moment, 5000.0, 0.0, 0.0);
  Add_Warning(msg::Buckling_Load_Reduced);
  Run();
  ASSERT_EQ(M.run.i_Error_Status, 0);
  EXPECT_EQ(M.warnings.Warning_Count(356), 1);
  EXPECT_EQ(Warning_Run_Status(), -356);
}

// The segment-by-segment check of the solution finds the converged shape in balance.
TEST_F(Load_Case_Run, VerificationFindsTheSolutionInEquilibrium) {
  Only_Load_Case(Head_Shear_And_Moment, 10000.0, 2.0e6, 50000.0);
  Run();
  ASSERT_EQ(M.run.i_Error_Status, 0);
  // With an axial load of 50 kips the residuals stay at the level of rounding against a
  // head shear of 10 kips and a head moment of 2e6 in-lb.
  EXPECT_LT(std::fabs(M.response.Max_Force_Imbalance), 1.0e-3);
  EXPECT_LT(std::fabs(M.response.Max_Moment_Imbalance), 1.0e-2);
  EXPECT_GE(M.response.i_Node_Max_Force_Imbalance, 3);
  EXPECT_LE(M.response.i_Node_Max_Force_Imbalance, M.nodes.i_Number_of_Nodes - 1);
}

// Every case of a run is solved and reported in turn; the summary lists them all.
TEST_F(Load_Case_Run, SeveralCasesAreSolvedInTurn) {
  Add_Load_Case(Head_Shear_And_Moment, -20000.0, 0.0, 0.0);
  Add_Load_Case(Head_Deflection_And_Moment, 0.05, 0.0, 0.0);
  Run();
  ASSERT_EQ(M.run.i_Error_Status, 0);
  for (int lc = 1; lc <= 3; ++lc) {
    EXPECT_TRUE(Contains_Line(messages, "Completed Analysis for Load Case " + std::to_string(lc)));
    EXPECT_TRUE(
        Contains_Line(plot, "    0" + std::string(99, ' ') +
                                "Line 11: Num. points on Ytop vs. Length curve for load case " +
                                std::to_string(lc)));
  }
  EXPECT_EQ(Line_10_Records(plot).size(), 3u * 201u);
  EXPECT_EQ(Count_Starting(plot, "    0" + std::string(99, ' ') + "Line 6 :"), 1u);
  // Linear soil: twice the shear in the other direction, twice the deflection the other way.
  EXPECT_NEAR(M.case_results.Case_Top_Y(2), -2.0 * M.case_results.Case_Top_Y(1), 1.0e-9);
  EXPECT_EQ(M.case_results.Case_Top_Y(3), 0.05);
}

// A soil that softens beyond its peak lets a pile loaded above its capacity run away: the
// case runs out of iterations with a finite estimate of the iterations it would need.
struct Advice_Case {
  const char* name;
  double tolerance;
  bool raise_iterations_line;
};
void PrintTo(const Advice_Case& c, std::ostream* os) { *os << c.name; }

class Loop_Convergence_Advice : public Load_Case_Run,
                                public ::testing::WithParamInterface<Advice_Case> {};

TEST_P(Loop_Convergence_Advice, EstimateAndAdviceFollowTheLastChanges) {
  const Advice_Case& c = GetParam();
  Set_User_PY_Soil({{0.0, 0.0}, {0.1, 500.0}, {0.5, 50.0}, {100.0, 50.0}});
  M.options.IterationsLimit = 30;
  M.options.ConvergenceTolerance = c.tolerance;
  M.options.MaxDeflectionLimit = 1.0e30;
  Only_Load_Case(Head_Shear_And_Moment, 40000.0, 0.0);
  Run();
  ASSERT_EQ(M.run.i_Error_Status, 210);
  ASSERT_GT(M.iteration.Delta_Max_Change_Y, 0.0);
  const double E =
      std::fabs(30.0 + (M.iteration.Max_Change_Y - c.tolerance) / M.iteration.Delta_Max_Change_Y);
  ASSERT_LT(E, 1000.0);
  const long long estimate = static_cast<long long>(E);

  Lines expected = {
      "The estimated number of iterations needed to obtain a solution for the current convergence ",
      "tolerance value is " + std::to_string(estimate) + " iterations.", ""};
  if (c.raise_iterations_line) {
    expected.push_back(
        "A solution may be possible by increasing the maximum number of iterations to above this "
        "value.");
  }
  for (const char* l :
       {"The analysis of convergence performance found that it is not likely that a ",
        "solution can be obtained by changing the solution criteria for this problem. ",
        "However, the maximum number of iterations is less than 1000, so a solution ",
        "may be obtained by raising the maximum number of iterations to 1000.", ""}) {
    expected.push_back(l);
  }
  expected.push_back("");
  expected.push_back("");
  expected.push_back("Kavro ended prematurely due to runtime error number RUN00010");
  const std::size_t at = Find_Line(report, "convergence performance for the last analysis. ");
  ASSERT_LE(at + 2 + expected.size(), report.size());
  for (std::size_t k = 0; k < expected.size(); ++k) EXPECT_EQ(report[at + 2 + k], expected[k]) << k;
  EXPECT_EQ(at + 2 + expected.size(), report.size());
}

INSTANTIATE_TEST_SUITE_P(Tolerances, Loop_Convergence_Advice,
                         ::testing::Values(Advice_Case{"BelowTheRecommendedLimit", 1.0e-5, true},
                                           Advice_Case{"AboveTheRecommendedLimit", 1.0e-3, false}),
                         [](const ::testing::TestParamInfo<Advice_Case>& i) {
                           return i.param.name;
                         });

}  // namespace
}  // namespace kavro::loop_test
