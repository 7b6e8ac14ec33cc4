// Pile-head deflection against pile length: which trial lengths are solved, the head
// deflections against the closed form of a finite beam on an elastic foundation, the
// trials that are skipped or end the study, the report section and plot records, and what
// the study leaves for the load cases and analyses after it.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <ostream>
#include <string>
#include <vector>

#include "analyses/analyses.h"
#include "analyses/analyses_fixture.h"
#include "model/model.h"
#include "report/report_writers.h"
#include "support/plot_records.h"

namespace kavro::analyses_test {
namespace {

double Rel(double a, double b) { return std::fabs(a - b) / std::fabs(b); }

// Head deflection of a free-free beam of length L on an elastic foundation of spring k per
// length under a lateral force V at one end (no moment):
// y = (2 V b / k) (sinh bL cosh bL - sin bL cos bL) / (sinh^2 bL - sin^2 bL). It is 2 V b / k
// for a long beam and tends to the rigid 4 V / (k L) as bL goes to 0.
double Finite_Beam_Head_Deflection(double V, double L) {
  const double b = Beta(), x = b * L;
  const double num = std::sinh(x) * std::cosh(x) - std::sin(x) * std::cos(x);
  const double den = std::sinh(x) * std::sinh(x) - std::sin(x) * std::sin(x);
  return 2.0 * V * b / kSpring * num / den;
}

using kavro::testing::Records;

class Length_Study : public Analyses_Run {
 protected:
  // The study of load case 1 by itself, on the pile and soil of the fixture (80 ft, b L = 9).
  void Study() {
    Open();
    Compute_Top_Y_Vs_Pile_Length(1);
    Finish();
  }
};

// Which trials are solved: the embedded length must be at least 5 % of the pile length.
struct Trials_Case {
  const char* name;
  double ground;  // fraction of the pile length
  std::int32_t solved;
};
void PrintTo(const Trials_Case& c, std::ostream* os) { *os << c.name; }

class Length_Trials_By_Ground : public Length_Study,
                                public ::testing::WithParamInterface<Trials_Case> {};

TEST_P(Length_Trials_By_Ground, SolveTheTrialsThatReachFivePercentIntoTheGround) {
  const Trials_Case& c = GetParam();
  const double L0 = M.geometry.Pile_Length;
  M.geometry.Ground_Surface_Depth = c.ground * L0;
  Set_Elastic_Subgrade(kSubgrade);
  M.options.MaxDeflectionLimit = 1.0e9;  // a pile standing far out of the ground deflects a lot
  Study();
  ASSERT_EQ(M.run.i_Error_Status, 0);
  EXPECT_EQ(M.analysis_results.i_Length_Points(1), c.solved);
  ASSERT_EQ(Count_Starting(messages, "Computing lateral response of pile for load case number 1"),
            static_cast<std::size_t>(c.solved));
  for (std::int32_t t = 1; t <= c.solved; ++t) {
    SCOPED_TRACE(t);
    EXPECT_EQ(messages[t - 1],
              "Computing lateral response of pile for load case number 1, "
              "trial length " +
                  std::to_string(t));
    EXPECT_NEAR(M.analysis_results.Length_Trial(t), (20 - t + 1) * L0 / 20.0, 1e-9 * L0);
  }
  const auto line_11a = Records(plot, "Line 11a:");
  const auto line_11b = Records(plot, "Line 11b:");
  EXPECT_EQ(Records(plot, "Line 12:").size(), static_cast<std::size_t>(c.solved));
  if (c.solved > 0) {
    ASSERT_EQ(line_11a.size(), 1u);
    EXPECT_EQ(plot.front(),
              std::string("   ") + std::to_string(c.solved) + std::string(99, ' ') +
                  "Line 11a: Num. points on Ytop vs. pile length curve for load case 1");
    EXPECT_TRUE(line_11b.empty());
  } else {
    EXPECT_TRUE(line_11a.empty());
    EXPECT_EQ(plot, Lines{"    0" + std::string(99, ' ') +
                          "Line 11b: Num. points on Ytop vs. pile length curve for load case 1"});
    const Lines tail(report.end() - 6, report.end());
    EXPECT_EQ(tail, (Lines{"", "",
                           "No computations for top deflection vs. pile length were successful for "
                           "this load case.",
                           "", "Results of last two iterations:", ""}));
  }
  // Put back for the load cases that follow.
  EXPECT_EQ(M.geometry.Pile_Length, L0);
  EXPECT_EQ(M.nodes.Increment_Length, L0 / M.options.NumberPileIncrements);
  EXPECT_EQ(M.load_cases.i_Number_of_Load_Cases, 1);
}

INSTANTIATE_TEST_SUITE_P(
    Ground, Length_Trials_By_Ground,
    ::testing::Values(
        // 1 - 0.05 x 19 lies below 0.05 in doubles: the twentieth trial is always skipped.
        Trials_Case{"AtTheHead", 0.0, 19},
        // Down to 0.55 L0; 0.50 L0 would embed only 2 %.
        Trials_Case{"AtFortyEightPercent", 0.48, 10},
        Trials_Case{"DeeperThanNinetyFivePercent", 0.96, 0}),
    [](const ::testing::TestParamInfo<Trials_Case>& i) { return i.param.name; });

// An elastic pile in a uniform subgrade with the head at the ground and a free head: every
// trial deflects as the finite beam; flat at 2 V b / k while the pile is long (b L >= 5),
// rising below a few characteristic lengths towards the rigid pile's 4 V / (k L). The
// largest shear is the head shear, the largest moment of a long pile 0.3224 V / b.
TEST_F(Length_Study, HeadDeflectionsFollowTheFiniteBeamOnElasticFoundation) {
  const double V = 10000.0;
  Only_Load_Case(Head_Shear_And_Moment, V, 0.0);
  Study();
  ASSERT_EQ(M.run.i_Error_Status, 0);
  ASSERT_EQ(M.analysis_results.i_Length_Points(1), 19);
  const double b = Beta();
  for (std::int32_t j = 1; j <= 19; ++j) {
    SCOPED_TRACE(j);
    const double L = M.analysis_results.Length_Trial(j);
    EXPECT_LT(Rel(M.analysis_results.Length_Top_Y(j), Finite_Beam_Head_Deflection(V, L)), 5e-3);
    EXPECT_LT(Rel(M.analysis_results.Length_Max_Shear(j), V), 1e-6);
    if (b * L >= 5.0) {
      EXPECT_LT(Rel(M.analysis_results.Length_Top_Y(j), 2.0 * V * b / kSpring), 5e-3);
      EXPECT_LT(Rel(std::fabs(M.analysis_results.Length_Max_Moment(j)), 0.3224 * V / b), 5e-3);
    }
  }
  // The shortest trial (b L = 0.9) is nearly rigid.
  EXPECT_LT(Rel(M.analysis_results.Length_Top_Y(19),
                4.0 * V / (kSpring * M.analysis_results.Length_Trial(19))),
            0.05);
  EXPECT_GT(M.analysis_results.Length_Top_Y(19), 2.0 * M.analysis_results.Length_Top_Y(1));
}

// Every trial keeps the number of increments, so its increment shrinks with it: the trial at
// half the length deflects as the first trial of the half pile divided into as many
// increments (a twin whose answer the rule fixes), not as the half pile at the full pile's
// increment, which gives another figure.
TEST_F(Length_Study, EveryTrialKeepsTheNumberOfIncrements) {
  const double L0 = M.geometry.Pile_Length;
  const std::int32_t n = M.options.NumberPileIncrements;
  Only_Load_Case(Head_Shear_And_Moment, 10000.0, 0.0);
  Study();
  ASSERT_EQ(M.run.i_Error_Status, 0);
  ASSERT_GE(M.analysis_results.i_Length_Points(1), 11);
  ASSERT_NEAR(M.analysis_results.Length_Trial(11), 0.5 * L0, 1e-9 * L0);
  const double half = M.analysis_results.Length_Top_Y(11);

  const auto first_trial = [&](std::int32_t increments) {
    M.geometry.Pile_Length = 0.5 * L0;
    M.options.NumberPileIncrements = increments;
    Study();
    EXPECT_EQ(M.run.i_Error_Status, 0);
    EXPECT_NEAR(M.analysis_results.Length_Trial(1), 0.5 * L0, 1e-9 * L0);
    return M.analysis_results.Length_Top_Y(1);
  };
  EXPECT_NEAR(first_trial(n), half, 1e-9 * std::fabs(half));
  EXPECT_GT(Rel(first_trial(n / 2), half), 1e-5);
}

// A top section shorter than one increment of the full pile: 3 in of type `top` over the
// elastic pile, with the same stiffness. The increment of the 80 ft pile is 4.8 in; from
// trial 9 (60 %, 2.88 in) on, node 2 of every trial lies in the top section.
void Split_Short_Top_Section(std::int32_t top) {
  constexpr double kTop = 3.0;
  const double L = M.geometry.Pile_Length;
  M.sections.i_Number_of_Sections = 2;
  Pile_Section& s1 = M.sections.Pile_Section(1);
  M.sections.Pile_Section(2) = s1;
  Pile_Section& s2 = M.sections.Pile_Section(2);
  s2.Section_Top = kTop;
  s2.Section_Length = L - kTop;
  s1.i_Section_Type = top;
  s1.Section_Bottom = s1.Section_Length = kTop;
  s1.Plastic_Moment_Top = s1.Plastic_Moment_Bottom = 1.0e9;  // far above the moments
  s1.Shear_Capacity = s1.Shear_Capacity_Bottom = 1.0e6;
  M.property_profile.i_Number_of_Property_Points = 4;
  for (int j = 4; j >= 1; --j) {
    M.property_profile.Prop_Depth(j) = j == 1 ? 0.0 : j == 4 ? L : kTop;
    M.property_profile.Prop_Diameter(j) = kWidth;
    M.property_profile.Prop_Stress_Diameter(j) = kWidth;
    M.property_profile.Prop_Inertia(j) = kI;
    M.property_profile.Prop_Modulus(j) = kE;
    M.property_profile.Prop_Area(j) = loop_test::kArea;
  }
}

// Each trial gives the nodes of an elastic-plastic section the capacity of that section at
// their own place, whatever the node of that number held (1 in-lb here, as left by another
// layout or run): with a plastic moment the moments never reach, the study gives exactly
// the figures of its twin with an elastic top section, under a free head and under a
// prescribed deflection and moment.
TEST_F(Length_Study, TrialsTakeTheCapacitiesOfTheirOwnNodes) {
  struct Loading {
    std::int32_t type;
    double c1, c2;
  };
  for (const Loading& load : {Loading{Head_Shear_And_Moment, 10000.0, 0.0},
                              Loading{Head_Deflection_And_Moment, 0.05, 5.0e5}}) {
    SCOPED_TRACE(load.type);
    std::vector<double> twin[3];
    for (const std::int32_t top : {Section_Elastic, Section_Elastic_Plastic}) {
      SCOPED_TRACE(top);
      TearDown();
      SetUp();
      Split_Short_Top_Section(top);
      Only_Load_Case(load.type, load.c1, load.c2);
      M.nodes.Node_Mcap.fill(1.0);
      M.nodes.Node_Vcap.fill(1.0);
      Study();
      ASSERT_EQ(M.run.i_Error_Status, 0);
      ASSERT_EQ(M.analysis_results.i_Length_Points(1), 19);
      EXPECT_EQ(Count_Starting(report, "The analysis of trial length"), 0u);
      std::vector<double> got[3];
      for (std::int32_t j = 1; j <= 19; ++j) {
        got[0].push_back(M.analysis_results.Length_Top_Y(j));
        got[1].push_back(M.analysis_results.Length_Max_Moment(j));
        got[2].push_back(M.analysis_results.Length_Max_Shear(j));
      }
      if (top == Section_Elastic) {
        for (int k = 0; k < 3; ++k) twin[k] = got[k];
        continue;
      }
      for (int k = 0; k < 3; ++k) EXPECT_EQ(got[k], twin[k]) << k;
      // The last trial (an increment of 0.48 in) has six nodes below the head in the top
      // section, each with its capacity, and none below it.
      for (std::int32_t i = 1; i <= M.nodes.i_Number_of_Nodes; ++i) {
        EXPECT_EQ(M.nodes.i_Node_Section(i), i <= 7 ? 1 : 2) << i;
        EXPECT_EQ(M.nodes.Node_Mcap(i), i <= 7 ? 1.0e9 : 0.0) << i;
      }
    }
  }
}

// A prescribed head deflection (load types 4 and 5) is the deflection of every trial. On a
// long pile the head takes the shear of the beam on elastic foundation, 2 EI b^3 y with a
// free head, 4 EI b^3 y with a fixed one; a short pile takes less.
TEST_F(Length_Study, PrescribedDeflectionGivesAConstantDeflectionColumn) {
  for (std::int32_t type : {Head_Deflection_And_Moment, Head_Deflection_And_Slope}) {
    SCOPED_TRACE(type);
    Only_Load_Case(type, 0.05, 0.0);
    Study();
    ASSERT_EQ(M.run.i_Error_Status, 0);
    ASSERT_EQ(M.analysis_results.i_Length_Points(1), 19);
    for (std::int32_t j = 1; j <= 19; ++j) EXPECT_EQ(M.analysis_results.Length_Top_Y(j), 0.05);
    const double b = Beta();
    const double head_shear =
        (type == Head_Deflection_And_Moment ? 2.0 : 4.0) * kEI * b * b * b * 0.05;
    EXPECT_LT(Rel(std::fabs(M.analysis_results.Length_Max_Shear(1)), head_shear), 3e-3);
    EXPECT_LT(std::fabs(M.analysis_results.Length_Max_Shear(19)),
              0.9 * std::fabs(M.analysis_results.Length_Max_Shear(1)));
    TearDown();
    SetUp();
  }
}

// A converged trial whose head deflects beyond the limit is skipped and the next one is
// solved; a trial that reaches the limit before converging ends the study.
TEST_F(Length_Study, RejectedTrialsAreSkippedAndExcessDeflectionEndsTheTrials) {
  // The long trials deflect 0.080 in, the shortest 0.17 in: only the long ones are within
  // 0.085 in.
  M.options.MaxDeflectionLimit = 0.085;
  Study();
  ASSERT_EQ(M.run.i_Error_Status, 0);
  EXPECT_EQ(Count_Starting(messages, "Computing lateral response"), 19u);
  const std::int32_t accepted = M.analysis_results.i_Length_Points(1);
  EXPECT_GT(accepted, 5);
  EXPECT_LT(accepted, 19);
  for (std::int32_t j = 1; j <= accepted; ++j) {
    EXPECT_LE(M.analysis_results.Length_Top_Y(j), 0.085);
    EXPECT_NEAR(M.analysis_results.Length_Trial(j), (20 - j + 1) * M.geometry.Pile_Length / 20.0,
                1e-9);  // the first ones
  }
}

// A trial that never converges (a negative tolerance) ends the study at the first trial,
// the 80 ft pile: at the eleventh iteration when its head has reached the deflection limit,
// else when the iterations run out. No point and no error; the report says which trial
// ended the study and why, with the number and problem line of the error a load case ends
// with.
struct Ending_Case {
  const char* name;
  double limit;  // MaxDeflectionLimit, in
  std::string why;
};
void PrintTo(const Ending_Case& c, std::ostream* os) { *os << c.name; }

class Length_Study_Ending : public Length_Study,
                            public ::testing::WithParamInterface<Ending_Case> {};

TEST_P(Length_Study_Ending, NamesTheTrialAndTheErrorThatEndedIt) {
  const Ending_Case& c = GetParam();
  M.options.ConvergenceTolerance = -1.0;
  M.options.MaxDeflectionLimit = c.limit;
  M.options.IterationsLimit = 40;
  Study();
  EXPECT_EQ(M.run.i_Error_Status, 0);
  EXPECT_EQ(M.analysis_results.i_Length_Points(1), 0);
  EXPECT_EQ(messages, Lines{"Computing lateral response of pile for load case number 1, trial "
                            "length 1"});
  EXPECT_EQ(Records(plot, "Line 11b:").size(), 1u);
  EXPECT_EQ(M.load_cases.i_Number_of_Load_Cases, 1);
  ASSERT_GE(report.size(), 8u);
  const Lines tail(report.end() - 8, report.end());
  EXPECT_EQ(tail, (Lines{"", "",
                         "No computations for top deflection vs. pile length were successful for "
                         "this load case.",
                         "", "Results of last two iterations:", "",
                         "The analysis of trial length 1 (80.000 ft) did not end normally; no "
                         "shorter length was tried.",
                         c.why}));
}

INSTANTIATE_TEST_SUITE_P(
    Ends, Length_Study_Ending,
    ::testing::Values(
        Ending_Case{"ExcessDeflection", 0.01,
                    "Runtime Error 9: The computed deflection is larger than the specified "
                    "excess deflection limit."},
        Ending_Case{"IterationsLimit", 1.0e9,
                    "Runtime Error 10: The analysis failed to converge within the limit of "
                    "40 iterations."}),
    [](const ::testing::TestParamInfo<Ending_Case>& i) { return i.param.name; });

// The report section: heading, the loading of the case by its load type, the table. Values
// of the loading: 12000 lb, 250000 in-lb, slope 0.001, rotational restraint 3e9 in-lb,
// deflection 0.02 in, axial load 50000 lb.
struct Loading_Case {
  const char* name;
  std::int32_t type;
  double c1, c2;
  Lines block;  // from the type line to the axial load
};
void PrintTo(const Loading_Case& c, std::ostream* os) { *os << c.name; }

const Loading_Case kLoading_Cases[] = {
    {"ShearAndMoment",
     Head_Shear_And_Moment,
     12000.0,
     250000.0,
     {"Boundary Condition Type 1, Shear and Moment", "", "Shear      =          12000. lbs",
      "Moment     =         250000. in-lbs", "Axial Load =          50000. lbs"}},
    {"ShearAndSlope",
     Head_Shear_And_Slope,
     12000.0,
     0.001,
     {"Boundary Condition Type 2, Shear and Slope", "", "Shear      =          12000. lbs",
      "Slope      =         0.00100", "Axial Load =          50000. lbs"}},
    {"ShearAndRotationalRestraint",
     Head_Shear_And_Rotational_Stiffness,
     12000.0,
     3.0e9,
     {"Boundary Condition Type 3, Shear and Rotational Restraint", "",
      "Shear      =          12000. lbs", "Rot. Rest. =   3.0000000E+09 in-lbs/Radian",
      "Axial Load =          50000. lbs"}},
    {"DeflectionAndMoment",
     Head_Deflection_And_Moment,
     0.02,
     250000.0,
     {"Boundary Condition Type 4, Deflection and Moment", "", "Deflection =         0.02000 in",
      "Moment     =         250000. in-lbs", "Axial Load =          50000. lbs"}},
    {"DeflectionAndSlope",
     Head_Deflection_And_Slope,
     0.02,
     0.001,
     {"Boundary Condition Type 5, Deflection and Slope", "", "Deflection =         0.02000 in",
      "Slope      =         0.00100", "Axial Load =          50000. lbs"}},
};

class Length_Study_Report : public Length_Study,
                            public ::testing::WithParamInterface<Loading_Case> {};

TEST_P(Length_Study_Report, ShowsTheLoadingOfTheCaseAndOneRowPerPoint) {
  const Loading_Case& c = GetParam();
  Only_Load_Case(c.type, c.c1, c.c2, 50000.0);
  Study();
  ASSERT_EQ(M.run.i_Error_Status, 0);
  const std::int32_t points = M.analysis_results.i_Length_Points(1);
  ASSERT_GT(points, 0);
  const std::string dashes(80, '-');
  Lines expected = {
      "",     "",
      dashes, std::string(12, ' ') + "Pile-head Deflection vs. Pile Length for Load Case 1",
      dashes, ""};
  expected.insert(expected.end(), c.block.begin(), c.block.end());
  expected.insert(expected.end(), {"", "", "    Pile       Pile Head       Maximum       Maximum",
                                   "   Length      Deflection      Moment         Shear ",
                                   "    feet         inches        in-lbs          lbs ",
                                   "------------  ------------  ------------  ------------"});
  ASSERT_EQ(report.size(), expected.size() + points);
  EXPECT_EQ(Lines(report.begin(), report.begin() + static_cast<long>(expected.size())), expected);
  // Rows: the length in feet (11 columns), then three values of 14 columns, as the plot
  // records hold them in internal units.
  const auto line_12 = Records(plot,
                               "Line 12: pile length (in), Ytop (in), Max Moment(in-lb), "
                               "Max Shear(lbs)");
  ASSERT_EQ(line_12.size(), static_cast<std::size_t>(points));
  for (std::int32_t j = 1; j <= points; ++j) {
    SCOPED_TRACE(j);
    const std::string& row = report[expected.size() + j - 1];
    ASSERT_EQ(row.size(), 53u);
    EXPECT_NEAR(std::strtod(row.substr(0, 11).c_str(), nullptr),
                M.analysis_results.Length_Trial(j) / 12.0, 1e-3);
    for (int k = 0; k <= 3; ++k) {
      if (k == 0) {
        EXPECT_LT(std::fabs(line_12[j - 1][0] - M.analysis_results.Length_Trial(j)),
                  1e-7 * M.analysis_results.Length_Trial(j));
        continue;
      }
      const double v = std::strtod(row.substr(11 + 14 * (k - 1), 14).c_str(), nullptr);
      const double stored = k == 1   ? M.analysis_results.Length_Top_Y(j)
                            : k == 2 ? M.analysis_results.Length_Max_Moment(j)
                                     : M.analysis_results.Length_Max_Shear(j);
      // Values above 1000 are shown without decimals.
      EXPECT_LE(std::fabs(v - stored), std::fabs(stored) > 1000.0 ? 0.5 : 1e-6);
      EXPECT_LT(std::fabs(line_12[j - 1][k] - stored), 1e-7 * std::fabs(stored));
    }
  }
}

INSTANTIATE_TEST_SUITE_P(LoadTypes, Length_Study_Report, ::testing::ValuesIn(kLoading_Cases),
                         [](const ::testing::TestParamInfo<Loading_Case>& i) {
                           return i.param.name;
                         });

// SI runs: meters throughout, in the table as in the plot records.
TEST_F(Length_Study, SIRunsReportMetersAndKilonewtons) {
  M.options.IUNITS = SI;
  Set_Unit_Labels(SI);
  Only_Load_Case(Head_Shear_And_Rotational_Stiffness, 12.0, 3000.0, 50.0);
  Study();
  ASSERT_EQ(M.run.i_Error_Status, 0);
  EXPECT_NE(Find_Line(report, "Rot. Rest. =   3.0000000E+03 kN-m/Radian"), report.size());
  EXPECT_NE(Find_Line(report, "Axial Load =             50. kN"), report.size());
  const std::size_t units =
      Find_Line(report, "   meters        meters         kN-m           kN  ");
  ASSERT_NE(units, report.size());
  EXPECT_NEAR(std::strtod(report[units + 2].substr(0, 11).c_str(), nullptr), M.geometry.Pile_Length,
              1e-3);
  EXPECT_EQ(
      Records(plot, "Line 12: pile length (m), Ytop (m), Max Moment(kN-m), Max Shear(kN)").size(),
      static_cast<std::size_t>(M.analysis_results.i_Length_Points(1)));
}

// The study inside the load cases changes nothing for what follows it: the next case and the
// push-over after the last case give exactly what they give without it. The trial layouts
// overwrite the lateral load terms (the last, skipped trial clears them) and the soil
// movements of the nodes; the study puts back those of its case.
struct Follow_Case {
  const char* name;
  bool movements;  // per-case soil-movement profiles, none for all cases
};
void PrintTo(const Follow_Case& c, std::ostream* os) { *os << c.name; }

class Length_Study_Followers : public Length_Study,
                               public ::testing::WithParamInterface<Follow_Case> {
 protected:
  struct Outcome {
    double y2, moment2, shear2;
    std::vector<double> pushover;
  };
  Outcome Run_Cases(bool study) {
    TearDown();
    SetUp();
    M.load_cases.i_Number_of_Load_Cases = 0;
    Add_Load_Case(Head_Shear_And_Moment, 10000.0, 0.0, 0.0);
    Add_Load_Case(Head_Shear_And_Moment, 6000.0, 20000.0, 0.0);
    M.load_cases.b_Top_Y_vs_Length(1) = M.load_cases.b_Top_Y_vs_Length(2) = study;
    M.options.UseDistributedLoading_ONE = true;
    M.distributed_loads.i_Distributed_Points(0) = 2;
    M.distributed_loads.Dist_Load_Depth(1, 0) = 0.0;
    M.distributed_loads.Dist_Load_Depth(2, 0) = 240.0;
    M.distributed_loads.Dist_Load_Intensity(1, 0) = 20.0;
    M.distributed_loads.Dist_Load_Intensity(2, 0) = 0.0;
    if (GetParam().movements) {
      M.options.UseSoilMovement_ALL = true;
      M.soil_movements.i_Movement_Points(0) = 0;  // the push-over keeps the last case's movements
      for (std::int32_t p = 1; p <= 2; ++p) {
        M.soil_movements.i_Movement_Points(p) = 2;
        M.soil_movements.Movement_Depth(1, p) = 0.0;
        M.soil_movements.Movement_Depth(2, p) = 480.0;
        M.soil_movements.Soil_Movement(1, p) = 0.02 * p;
        M.soil_movements.Soil_Movement(2, p) = 0.0;
      }
    }
    Pushover(Pushover_Free_Head, Distribution_Arithmetic, 2, 0.05, 0.1);
    Run();
    EXPECT_EQ(M.run.i_Error_Status, 0);
    EXPECT_EQ(Count_Starting(messages, "Computing lateral response of pile for load case number"),
              study ? 38u : 0u);
    return {M.case_results.Case_Top_Y(2),
            M.case_results.Case_Max_Moment(2),
            M.case_results.Case_Max_Shear(2),
            {M.analysis_results.PO_Head_Shear(1), M.analysis_results.PO_Head_Shear(2),
             M.analysis_results.PO_Max_Moment(1), M.analysis_results.PO_Max_Moment(2)}};
  }
};

TEST_P(Length_Study_Followers, GetWhatTheyGetWithoutTheStudy) {
  const Outcome without = Run_Cases(false);
  const Outcome with = Run_Cases(true);
  EXPECT_EQ(with.y2, without.y2);
  EXPECT_EQ(with.moment2, without.moment2);
  EXPECT_EQ(with.shear2, without.shear2);
  EXPECT_EQ(with.pushover, without.pushover);
}

INSTANTIATE_TEST_SUITE_P(Loads, Length_Study_Followers,
                         ::testing::Values(Follow_Case{"DistributedLoad", false},
                                           Follow_Case{"SoilMovements", true}),
                         [](const ::testing::TestParamInfo<Follow_Case>& i) {
                           return i.param.name;
                         });

// The trial layouts take their own elastic bending stiffness, lateral load terms and soil
// movements; the case's are put back for what follows, also when the trials end early.
TEST_F(Length_Study, PutsBackTheNodeValuesOfItsCase) {
  Open();
  M.nodes.Node_EI0.fill(5.0);
  M.nodes.Node_Q.fill(3.0);
  M.nodes.Node_Soil_Movement.fill(0.25);
  M.options.IterationsLimit = 1;  // the set-up of a trial, then the study ends
  Compute_Top_Y_Vs_Pile_Length(1);
  EXPECT_EQ(M.nodes.Node_EI0(1), 5.0);
  EXPECT_EQ(M.nodes.Node_Q(7), 3.0);
  EXPECT_EQ(M.nodes.Node_Soil_Movement(M.nodes.i_Number_of_Nodes), 0.25);
  Finish();
  EXPECT_EQ(Count_Starting(messages, "Computing lateral response"), 1u);
}

}  // namespace
}  // namespace kavro::analyses_test
