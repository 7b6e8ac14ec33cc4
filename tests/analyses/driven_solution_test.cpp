// The driven solution of the four analyses that solve the pile themselves: its outcomes
// under the iteration rules of each analysis, its progress line, and what its set-up
// leaves in the model (first soil moduli, soil movements, lateral load terms).
#include "analyses/driven_solution.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <ostream>
#include <string>

#include "analyses/analyses_fixture.h"
#include "model/model.h"

namespace kavro {

// Outcomes by name in the messages of failed expectations.
void PrintTo(Driven_Outcome o, std::ostream* os) {
  static const char* const kNames[] = {"Accepted",        "Rejected",     "Excess_Deflection",
                                       "Iteration_Limit", "Not_A_Number", "Failed"};
  *os << kNames[static_cast<int>(o)];
}

namespace analyses_test {
namespace {

struct Variant {
  const char* name;
  const Driven_Solution_Variant* v;
};
const Variant kVariants[] = {{"LengthStudy", &Length_Study_Solution},
                             {"StiffnessMatrix", &Stiffness_Matrix_Solution},
                             {"Pushover", &Pushover_Solution},
                             {"Buckling", &Buckling_Solution}};

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// 10 kips at a free head: about 0.08 in of head deflection.
constexpr Driven_Head_Loading kFree_Head_Shear{Head_Shear_And_Moment, 10000.0, 0.0, 0.0};

// Iteration rules. The elastic pile takes its final shape at the second solution, so from
// the third on the largest change is exactly 0: a tolerance of 0 is met but not beaten, a
// negative one is never met. Outcomes by variant: length study, stiffness matrix,
// push-over, buckling.
struct Rule_Case {
  const char* name;
  double tolerance;
  double deflection_limit;
  std::int32_t iterations;
  double axial;
  Driven_Result expected[4];
};
void PrintTo(const Rule_Case& c, std::ostream* os) { *os << c.name; }

constexpr Driven_Outcome A = Driven_Outcome::Accepted, R = Driven_Outcome::Rejected,
                         X = Driven_Outcome::Excess_Deflection, L = Driven_Outcome::Iteration_Limit,
                         N = Driven_Outcome::Not_A_Number;

const Rule_Case kRule_Cases[] = {
    // The tolerance is met from the third solution, yet six are made.
    {"ConvergesAtTheSixthIteration", 1e-5, 100.0, 100, 0.0, {{A, 6}, {A, 6}, {A, 6}, {A, 6}}},
    // No excess-deflection test at convergence; the length study and buckling refuse a
    // head beyond the limit.
    {"ConvergedBeyondTheLimit", 1e-5, 0.001, 100, 0.0, {{R, 6}, {A, 6}, {A, 6}, {R, 6}}},
    // Converged (0 <= 0), but not strictly within the tolerance.
    {"ConvergedAtTheTolerance", 0.0, 100.0, 100, 0.0, {{R, 6}, {A, 6}, {A, 6}, {R, 6}}},
    // The stiffness matrix tests the deflection after the fifth iteration, the others
    // after the tenth.
    {"ExcessDeflection", -1.0, 0.001, 100, 0.0, {{X, 11}, {X, 6}, {X, 11}, {X, 11}}},
    {"IterationsRunOut", -1.0, 100.0, 30, 0.0, {{L, 31}, {L, 31}, {L, 31}, {L, 31}}},
    // A solution that is not a number meets neither test where nothing looks for it.
    {"NotANumber", 1e-5, 100.0, 8, kNaN, {{L, 9}, {N, 1}, {N, 1}, {L, 9}}},
};

class Driven_Rules : public Analyses_Run, public ::testing::WithParamInterface<Rule_Case> {};

TEST_P(Driven_Rules, EndEachSolutionAsItsAnalysisRequires) {
  const Rule_Case& c = GetParam();
  M.options.ConvergenceTolerance = c.tolerance;
  M.options.MaxDeflectionLimit = c.deflection_limit;
  M.options.IterationsLimit = c.iterations;
  Open();
  for (int k = 0; k < 4; ++k) {
    SCOPED_TRACE(kVariants[k].name);
    Driven_Head_Loading head = kFree_Head_Shear;
    head.axial = c.axial;
    const Driven_Result r = Run_Driven_Solution(*kVariants[k].v, head, 1, 1);
    EXPECT_EQ(r.outcome, c.expected[k].outcome);
    EXPECT_EQ(r.iteration, c.expected[k].iteration);
    EXPECT_EQ(M.run.i_Error_Status, 0);
  }
  Finish();
  // No iteration lines: one progress line per solution.
  EXPECT_EQ(Count_Starting(messages, "Iteration"), 0u);
  EXPECT_EQ(messages.size(), 4u);
}

INSTANTIATE_TEST_SUITE_P(Outcomes, Driven_Rules, ::testing::ValuesIn(kRule_Cases),
                         [](const ::testing::TestParamInfo<Rule_Case>& i) { return i.param.name; });

TEST_F(Analyses_Run, EachAnalysisNamesItsSolutionInOneProgressLine) {
  Open();
  Run_Driven_Solution(Length_Study_Solution, kFree_Head_Shear, 2, 7);
  Run_Driven_Solution(Stiffness_Matrix_Solution, kFree_Head_Shear, 3);
  Run_Driven_Solution(Pushover_Solution, kFree_Head_Shear, 12);
  Run_Driven_Solution(Buckling_Solution, kFree_Head_Shear, 5);
  Finish();
  const Lines expected = {
      "Computing lateral response of pile for load case number 2, trial length 7",
      "Computing pile response for pile-head stiffness matrix case 3",
      "Computing pile response for pushover case 12",
      "Computing lateral response of pile buckling trial 5"};
  EXPECT_EQ(messages, expected);
}

// The length study and buckling evaluate the criteria at zero deflection before the first
// solution: that solution already has the subgrade's moduli, the others start from the
// initial modulus of 50000 and come out much stiffer.
TEST_F(Analyses_Run, OnlyLengthStudyAndBucklingStartFromTheCriteria) {
  Open();
  ASSERT_EQ(Run_Driven_Solution(Pushover_Solution, kFree_Head_Shear, 1).outcome,
            Driven_Outcome::Accepted);
  const double converged = M.nodes.Node_Y(1);
  M.options.IterationsLimit = 1;
  for (const Variant& v : kVariants) {
    SCOPED_TRACE(v.name);
    const Driven_Result r = Run_Driven_Solution(*v.v, kFree_Head_Shear, 1, 1);
    EXPECT_EQ(r.outcome, Driven_Outcome::Iteration_Limit);
    if (v.v->initial_py_pass) {
      EXPECT_EQ(M.nodes.Node_Y(1), converged);
    } else {
      EXPECT_LT(M.nodes.Node_Y(1), 0.5 * converged);
    }
  }
  Finish();
}

// A solution starts from nothing of the one before it: not its deflections, not the
// imaginary nodes above the head, not its maxima.
TEST_F(Analyses_Run, ASolutionDoesNotDependOnTheOneBeforeIt) {
  Open();
  ASSERT_EQ(Run_Driven_Solution(Stiffness_Matrix_Solution, kFree_Head_Shear, 1).outcome,
            Driven_Outcome::Accepted);
  const double y1 = M.nodes.Node_Y(1), y40 = M.nodes.Node_Y(40);
  M.nodes.Node_Y.fill(3.0);
  M.iteration.Y_Above_Head.fill(-2.0);
  M.response.Max_Moment = 1.0e9;
  M.response.X_Max_Moment = 77.0;
  M.response.Max_Shear = 1.0e9;
  M.head.Tip_Shear_Force = 500.0;
  ASSERT_EQ(Run_Driven_Solution(Stiffness_Matrix_Solution, kFree_Head_Shear, 2).outcome,
            Driven_Outcome::Accepted);
  EXPECT_EQ(M.nodes.Node_Y(1), y1);
  EXPECT_EQ(M.nodes.Node_Y(40), y40);
  EXPECT_EQ(M.response.Max_Moment, 0.0);
  EXPECT_EQ(M.response.X_Max_Moment, 0.0);
  EXPECT_EQ(M.response.Max_Shear, 0.0);
  Finish();
}

// Lateral load terms: the length study and buckling clear them and, in conventional runs,
// set the distributed load of the case's profile, the tip at the exact pile length; the
// stiffness matrix and the push-over clear them and load the head alone. Only the length
// study, whose layouts are its own, takes the elastic bending stiffness from them.
TEST_F(Analyses_Run, LengthStudyAndBucklingSetTheDistributedLoad) {
  // 300 increments of 333 in: 300 x (333 / 300) rounds above 333.
  Set_Pile(333.0, 300);
  Set_Elastic_Subgrade(kSubgrade);
  ASSERT_GT(300 * (333.0 / 300), 333.0);
  M.options.UseDistributedLoading_ONE = true;
  M.run.i_Distributed_Profile = 0;
  M.distributed_loads.i_Distributed_Points(0) = 2;
  M.distributed_loads.Dist_Load_Depth(1, 0) = 0.0;
  M.distributed_loads.Dist_Load_Depth(2, 0) = 333.0;
  M.distributed_loads.Dist_Load_Intensity(1, 0) = 10.0;
  M.distributed_loads.Dist_Load_Intensity(2, 0) = 10.0;
  M.options.IterationsLimit = 1;
  Open();
  const std::int32_t n = M.nodes.i_Number_of_Nodes;
  for (const Variant& v : kVariants) {
    SCOPED_TRACE(v.name);
    M.nodes.Node_Q.fill(3.0);
    M.nodes.Node_EI0.fill(123.0);
    Run_Driven_Solution(*v.v, kFree_Head_Shear, 1, 1);
    ASSERT_EQ(M.run.i_Error_Status, 0);
    EXPECT_EQ(M.nodes.Node_X(n), 333.0);
    EXPECT_EQ(M.nodes.Node_EI0(n), v.v == &Length_Study_Solution ? kEI : 123.0);
    EXPECT_EQ(M.nodes.Node_EI0(1), v.v == &Length_Study_Solution ? kEI : 123.0);
    if (v.v->distributed_load) {
      EXPECT_NEAR(M.nodes.Node_Q(1), 10.0, 1e-9);
      EXPECT_NEAR(M.nodes.Node_Q(150), 10.0, 1e-9);
      EXPECT_NEAR(M.nodes.Node_Q(n), 10.0, 1e-9);  // not half of it
      EXPECT_EQ(M.nodes.Node_Q(n + 1), 0.0);
      EXPECT_EQ(M.nodes.Node_Q(Max_Node_Slots), 0.0);
    } else {
      EXPECT_EQ(M.nodes.Node_Q(1), 0.0);
      EXPECT_EQ(M.nodes.Node_Q(n), 0.0);
      EXPECT_EQ(M.nodes.Node_Q(Max_Node_Slots), 0.0);
    }
  }
  Finish();
}

// In LRFD runs every solution has the LRFD distributed loads formed for its node layout
// (their tables in the report), before its progress line; the analyses under head loads
// alone do not apply them. Until those loads are built, their placeholder stops the
// solution in its set-up.
TEST_F(Analyses_Run, LRFDRunsFormTheDistributedLoadsInEverySolution) {
  M.options.UseLRFD = true;
  M.lrfd_loads.i_Number_of_LRFD_Loads = 1;
  M.lrfd_loads.i_LRFD_Load_Type(1) = 1;
  M.lrfd_loads.i_LRFD_Dist_Points(1) = 2;
  M.lrfd_loads.LRFD_Dist_Depth(1, 1) = 0.0;
  M.lrfd_loads.LRFD_Dist_Depth(2, 1) = 20.0;
  M.lrfd_loads.LRFD_Dist_Load(1, 1) = 5.0;
  M.lrfd_loads.LRFD_Dist_Load(2, 1) = 5.0;
  M.lrfd_combinations.i_Number_of_Combinations = 1;
  M.lrfd_combinations.Load_Factor(1, 1) = 1.0;
  Open();
  M.nodes.Node_Q.fill(3.0);
  const Driven_Result first = Run_Driven_Solution(Stiffness_Matrix_Solution, kFree_Head_Shear, 1);
  const Driven_Result second =
      first.outcome == Driven_Outcome::Failed
          ? first
          : Run_Driven_Solution(Stiffness_Matrix_Solution, kFree_Head_Shear, 2);
  Finish();
  if (Find_Line(messages, "Compute_LRFD_Distributed_Loads is not available in this build.") <
      messages.size()) {
    EXPECT_EQ(first.outcome, Driven_Outcome::Failed);
    EXPECT_EQ(Count_Starting(messages, "Computing pile response"), 0u);
    return;
  }
  EXPECT_EQ(first.outcome, Driven_Outcome::Accepted);
  EXPECT_EQ(second.outcome, Driven_Outcome::Accepted);
  EXPECT_EQ(Count_Starting(report, "Distributed Lateral Loads for LRFD:"), 2u);
  EXPECT_EQ(M.nodes.Node_Q(1), 0.0);
  EXPECT_EQ(M.nodes.Node_Q(M.nodes.i_Number_of_Nodes), 0.0);
}

// Before the first solution every node is followed by a pass over the vuggy limestone
// layers, and the count of rock layers runs on from where it was: one layer, N nodes, N
// more. Massive rock takes no part in it. Until the rock criteria are built, the vuggy
// limestone placeholder stops the set-up at its first call.
TEST_F(Analyses_Run, VuggyLimestoneAloneJoinsThePassAtZeroDeflection) {
  M.options.IterationsLimit = 0;  // the set-up alone
  M.soil_profile.i_Number_of_Unit_Weight_Points = 2;
  M.soil_profile.Unit_Weight_Depth(1) = 0.0;
  M.soil_profile.Unit_Weight_Depth(2) = 2.0 * M.geometry.Pile_Length;
  M.soil_profile.Unit_Weight(1) = M.soil_profile.Unit_Weight(2) = 0.04;
  M.soil_profile.Soil_Strength(1) = M.soil_profile.Soil_Strength(2) = 1500.0;
  Open();
  for (const char* code : {"MassRock", "Vuggy LS"}) {
    SCOPED_TRACE(code);
    for (std::int32_t t = 1; t <= Soil_Type_Codes; ++t) {
      if (M.soil_types.Soil_Type_Code(t) == code) M.soil_layers.i_SoilLayer_py_Type(1) = t;
    }
    M.soil_layers.i_Rock_Layer_Count = 5;
    M.soil_layers.b_Below_Rock_Layer(1) = false;
    const Driven_Result r = Run_Driven_Solution(Pushover_Solution, kFree_Head_Shear, 1);
    if (std::string(code) == "MassRock") {
      EXPECT_EQ(r.outcome, Driven_Outcome::Iteration_Limit);
      EXPECT_EQ(M.soil_layers.i_Rock_Layer_Count, 5);
      EXPECT_FALSE(M.soil_layers.b_Below_Rock_Layer(1));
      continue;
    }
    EXPECT_TRUE(M.soil_layers.b_Below_Rock_Layer(1));
    if (M.run.i_Error_Status == 999) {
      EXPECT_EQ(r.outcome, Driven_Outcome::Failed);
      EXPECT_EQ(r.iteration, 0);
      EXPECT_EQ(M.soil_layers.i_Rock_Layer_Count, 5);
    } else {
      EXPECT_EQ(r.outcome, Driven_Outcome::Iteration_Limit);
      EXPECT_EQ(M.soil_layers.i_Rock_Layer_Count, 5 + M.nodes.i_Number_of_Nodes);
    }
  }
  Finish();
}

// Soil movements at the nodes after the set-up: 0.5 in from the profile for all load cases,
// 0.25 in from load case 2's own, 7 where the node movements are kept, 0 under head loads
// alone. Values by variant: length study, stiffness matrix, push-over, buckling.
struct Movement_Case {
  const char* name;
  bool one, all;
  std::int32_t profile_0_points;
  double expected[4];
};
void PrintTo(const Movement_Case& c, std::ostream* os) { *os << c.name; }

class Driven_Movements : public Analyses_Run,
                         public ::testing::WithParamInterface<Movement_Case> {};

TEST_P(Driven_Movements, ComeFromTheProfileOfTheAnalysis) {
  const Movement_Case& c = GetParam();
  M.options.UseSoilMovement_ONE = c.one;
  M.options.UseSoilMovement_ALL = c.all;
  for (std::int32_t p : {0, 2}) {
    M.soil_movements.i_Movement_Points(p) = p == 0 ? c.profile_0_points : 2;
    M.soil_movements.Movement_Depth(1, p) = 0.0;
    M.soil_movements.Movement_Depth(2, p) = 2.0 * M.geometry.Pile_Length;
    M.soil_movements.Soil_Movement(1, p) = M.soil_movements.Soil_Movement(2, p) =
        p == 0 ? 0.5 : 0.25;
  }
  M.options.IterationsLimit = 1;
  Open();
  for (int k = 0; k < 4; ++k) {
    SCOPED_TRACE(kVariants[k].name);
    M.nodes.Node_Soil_Movement.fill(7.0);
    Run_Driven_Solution(*kVariants[k].v, kFree_Head_Shear, 2, 1);
    ASSERT_EQ(M.run.i_Error_Status, 0);
    EXPECT_EQ(M.nodes.Node_Soil_Movement(1), c.expected[k]);
    EXPECT_EQ(M.nodes.Node_Soil_Movement(M.nodes.i_Number_of_Nodes), c.expected[k]);
  }
  Finish();
}

INSTANTIATE_TEST_SUITE_P(
    Profiles, Driven_Movements,
    ::testing::Values(
        Movement_Case{"OneProfile", true, false, 2, {0.5, 0.0, 0.0, 0.5}},
        Movement_Case{"OnePointKeepsThem", true, false, 1, {7.0, 0.0, 0.0, 7.0}},
        // The length study takes its case's own profile, buckling the profile
        // for all load cases.
        Movement_Case{"ProfilePerCase", false, true, 2, {0.25, 0.0, 0.0, 0.5}},
        Movement_Case{"ProfilePerCaseWithoutProfileZero", false, true, 0, {0.25, 0.0, 0.0, 7.0}},
        // A run without soil movements never takes them from a profile.
        Movement_Case{"NoSoilMovements", false, false, 2, {7.0, 0.0, 0.0, 7.0}}),
    [](const ::testing::TestParamInfo<Movement_Case>& i) { return i.param.name; });

// The stiffness matrix and the push-over load the pile head alone: a distributed load or a
// soil movement of the load cases changes none of their results, which equal those of the
// twin run without either (deflection steps of type 5 included), and a linear pile has the
// same stiffness at every step, that of the beam on elastic foundation. Afterwards the node
// movements are those the last load case left, which the buckling analysis starts from.
struct Head_Load_Case {
  const char* name;
  bool distributed, movement;
  std::int32_t method;  // stiffness matrix: 0 load steps, 2 deflection steps
};
void PrintTo(const Head_Load_Case& c, std::ostream* os) { *os << c.name; }

class Head_Loads_Alone : public Analyses_Run, public ::testing::WithParamInterface<Head_Load_Case> {
 protected:
  static constexpr std::int32_t kPoints = 3;
  static constexpr std::int32_t kSteps = 2 * kPoints;

  struct Results {
    double K[kSteps];      // K22 of steps 1 to 3, K33 of steps 4 to 6
    double shear[kSteps];  // push-over head shears, free then fixed head
  };

  void After_Load_Cases() override {
    case_movements = M.nodes.Node_Soil_Movement;
    Analyses_Run::After_Load_Cases();
  }

  Results Solve(bool distributed, bool movement, std::int32_t method) {
    M.options.UseDistributedLoading_ONE = distributed;
    M.distributed_loads.i_Distributed_Points(0) = 2;  // 20 lb/in over the top 20 ft
    M.distributed_loads.Dist_Load_Depth(1, 0) = 0.0;
    M.distributed_loads.Dist_Load_Depth(2, 0) = 240.0;
    M.distributed_loads.Dist_Load_Intensity(1, 0) = M.distributed_loads.Dist_Load_Intensity(2, 0) =
        20.0;
    M.options.UseSoilMovement_ONE = movement;
    M.soil_movements.i_Movement_Points(0) = 2;  // 0.5 in over the top 40 ft
    M.soil_movements.Movement_Depth(1, 0) = 0.0;
    M.soil_movements.Movement_Depth(2, 0) = 480.0;
    M.soil_movements.Soil_Movement(1, 0) = M.soil_movements.Soil_Movement(2, 0) = 0.5;
    Only_Load_Case(Head_Shear_And_Moment, 10000.0, 0.0);
    Stiffness(method, kPoints, Distribution_Arithmetic, 0.04, 0.0005);
    Pushover(Pushover_Free_And_Fixed_Head, Distribution_Arithmetic, kPoints, 0.01, 0.05);
    Run();
    EXPECT_EQ(M.run.i_Error_Status, 0);
    Results r{};
    for (std::int32_t s = 1; s <= kSteps; ++s) {
      r.K[s - 1] =
          s <= kPoints
              ? std::fabs(M.case_results.Case_Head_Shear(s) / M.case_results.Case_Head_Y(s))
              : std::fabs(M.case_results.Case_Head_Moment(s) / M.case_results.Case_Head_Slope(s));
      r.shear[s - 1] = M.analysis_results.PO_Head_Shear(s);
    }
    return r;
  }

  FArray<double, 1, Max_Node_Slots> case_movements;
};

TEST_P(Head_Loads_Alone, NeitherTheDistributedLoadNorTheSoilMovementChangesTheResults) {
  const Head_Load_Case& c = GetParam();
  const Results twin = Solve(false, false, c.method);
  const Results r = Solve(c.distributed, c.movement, c.method);
  for (std::int32_t s = 0; s < kSteps; ++s) {
    SCOPED_TRACE(s + 1);
    EXPECT_NEAR(r.K[s], twin.K[s], 1e-9 * twin.K[s]);
    EXPECT_NEAR(r.shear[s], twin.shear[s], 1e-9 * std::fabs(twin.shear[s]));
    // A linear pile: the stiffness of every step is that of the first of its kind.
    EXPECT_NEAR(r.K[s], r.K[s < kPoints ? 0 : kPoints], 1e-9 * r.K[s]);
  }
  const double b = Beta();
  EXPECT_NEAR(r.K[0], 4.0 * kEI * b * b * b, 1e-2 * 4.0 * kEI * b * b * b);

  for (std::int32_t i = 1; i <= Max_Node_Slots; ++i) {
    ASSERT_EQ(M.nodes.Node_Soil_Movement(i), case_movements(i)) << i;
  }
  EXPECT_EQ(M.nodes.Node_Soil_Movement(1), c.movement ? 0.5 : 0.0);
  EXPECT_EQ(M.nodes.Node_Soil_Movement(M.nodes.i_Number_of_Nodes), 0.0);
}

INSTANTIATE_TEST_SUITE_P(
    LoadCases, Head_Loads_Alone,
    ::testing::Values(Head_Load_Case{"DistributedLoad", true, false, 0},
                      Head_Load_Case{"DistributedLoadDeflectionSteps", true, false, 2},
                      Head_Load_Case{"SoilMovement", false, true, 0},
                      Head_Load_Case{"SoilMovementDeflectionSteps", false, true, 2},
                      Head_Load_Case{"Both", true, true, 2}),
    [](const ::testing::TestParamInfo<Head_Load_Case>& i) { return i.param.name; });

}  // namespace
}  // namespace analyses_test
}  // namespace kavro
