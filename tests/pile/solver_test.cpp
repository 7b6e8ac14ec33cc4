// The finite-difference solver against independent solutions: the closed form of a long
// beam-column on an elastic foundation, a dense solve of the same difference equations,
// and the discrete equilibrium of the pile.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "model/model.h"
#include "pile/beam_closed_form.h"
#include "pile/numerics_files.h"
#include "pile/pile_numerics.h"
#include "support/case_names.h"

namespace kavro {
namespace {

using test::Beam_On_Foundation;
using test::Head_Loading;

// A pile of one elastic section (its stiffness is kept at node 2) with constant
// stiffness R and soil modulus k on all nodes.
void Set_Uniform_Pile(std::int32_t increments, double length, double R, double k, double P,
                      const Head_Loading& load) {
  const std::int32_t n = increments + 1;
  M.nodes.i_Number_of_Nodes = n;
  M.nodes.Increment_Length = length / increments;
  M.geometry.Pile_Length = length;
  M.sections.i_Number_of_Sections = 1;
  M.sections.Pile_Section(1).i_Section_Type = Section_Elastic;
  M.nodes.i_Node_Section.fill(1);
  for (std::int32_t j = 1; j <= n + 1; ++j) {
    M.nodes.Node_X(j) = (j - 1) * M.nodes.Increment_Length;
    M.nodes.Node_EI(j) = R;
    M.nodes.Node_Es(j) = k;
    M.nodes.Node_Q(j) = 0.0;
    M.nodes.Node_Y(j) = 0.0;
    M.nodes.Node_Soil_Movement(j) = 0.0;
  }
  M.nodes.Node_X(n) = length;
  M.iteration.Y_Above_Head(0) = M.iteration.Y_Above_Head(-1) = 0.0;
  M.options.UseTipShear = false;
  M.head.BC_Shear = M.head.BC_Moment = M.head.BC_Slope = M.head.BC_Rot_Stiffness =
      M.head.BC_Deflection = 0.0;
  Set_Pile_Head_Condition(load.type, load.first, load.second, P);
  M.run.i_Error_Status = 0;
}

// Largest nodal deflection error against the closed form, relative to the largest
// deflection of the closed form.
double Relative_Error(const Beam_On_Foundation& exact) {
  double err = 0.0, scale = 0.0;
  for (std::int32_t j = 1; j <= M.nodes.i_Number_of_Nodes; ++j) {
    const double ye = exact.y(M.nodes.Node_X(j));
    err = std::fmax(err, std::fabs(M.nodes.Node_Y(j) - ye));
    scale = std::fmax(scale, std::fabs(ye));
  }
  return err / scale;
}

struct Closed_Form_Case {
  const char* name;
  Head_Loading load;
  // Axial load as a fraction of 2 sqrt(k R), the buckling load of an infinite beam; a
  // free-headed long pile buckles at half of it.
  double compression;
};

// Stiffness and modulus of a 24-inch steel pipe in stiff soil (lb-in^2, lb/in^2).
constexpr double kR = 5.0e10;
constexpr double kK = 2000.0;

void PrintTo(const Closed_Form_Case& c, std::ostream* os) { *os << c.name; }

class Closed_Form : public ::testing::TestWithParam<Closed_Form_Case> {};

// The scheme is second order: at beta h = 15 / 250 = 0.06 (beta the decay rate of the
// deflection) the largest nodal error stays below (beta h)^2 = 0.0036 of the largest
// deflection, and halving the increment divides it by 4.
TEST_P(Closed_Form, MatchesBeamOnElasticFoundationToSecondOrder) {
  const Closed_Form_Case& c = GetParam();
  const double P = c.compression * 2.0 * std::sqrt(kK * kR);
  const Beam_On_Foundation exact(kR, kK, P, c.load);
  const double beta = exact.decay();
  const double length = 15.0 / beta;  // long: the tip does not feel the head

  double errors[2];
  const std::int32_t increments[2] = {250, 500};
  for (int r = 0; r < 2; ++r) {
    Set_Uniform_Pile(increments[r], length, kR, kK, P, c.load);
    Solve_Finite_Difference_Equations(1);
    ASSERT_EQ(M.run.i_Error_Status, 0);
    errors[r] = Relative_Error(exact);
  }
  const double bh = beta * length / increments[0];
  EXPECT_LT(errors[0], bh * bh) << c.name;
  const double ratio = errors[0] / errors[1];
  EXPECT_GT(ratio, 3.8) << c.name;
  EXPECT_LT(ratio, 4.2) << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    LoadTypes, Closed_Form,
    ::testing::Values(
        Closed_Form_Case{"free head, shear and moment", {Head_Shear_And_Moment, 1.0e4, 2.0e6}, 0.0},
        Closed_Form_Case{"free head, compressed", {Head_Shear_And_Moment, 1.0e4, 2.0e6}, 0.25},
        Closed_Form_Case{"fixed head (zero slope)", {Head_Shear_And_Slope, 1.0e4, 0.0}, 0.0},
        Closed_Form_Case{
            "shear and slope, compressed", {Head_Shear_And_Slope, 1.0e4, -0.002}, 0.25},
        Closed_Form_Case{
            "rotational restraint", {Head_Shear_And_Rotational_Stiffness, 1.0e4, 3.0e8}, 0.0},
        Closed_Form_Case{"rotational restraint, compressed",
                         {Head_Shear_And_Rotational_Stiffness, 1.0e4, 3.0e8},
                         0.25},
        Closed_Form_Case{"deflection and moment", {Head_Deflection_And_Moment, 0.5, 1.0e6}, 0.0},
        Closed_Form_Case{
            "deflection and moment, compressed", {Head_Deflection_And_Moment, 0.5, -1.0e6}, 0.25},
        Closed_Form_Case{"deflection and slope", {Head_Deflection_And_Slope, 0.5, -0.001}, 0.0},
        Closed_Form_Case{
            "deflection and slope, compressed", {Head_Deflection_And_Slope, 0.5, 0.0}, 0.25}),
    kavro::testing::Name_Of_Case());

// ---- The recursion against a dense solve of the same difference equations ------------

// Gauss elimination with partial pivoting of a dense system (row-major, order N).
std::vector<double> Dense_Solve(std::vector<double> A, std::vector<double> b) {
  const std::size_t N = b.size();
  for (std::size_t k = 0; k < N; ++k) {
    std::size_t p = k;
    for (std::size_t i = k + 1; i < N; ++i) {
      if (std::fabs(A[i * N + k]) > std::fabs(A[p * N + k])) p = i;
    }
    for (std::size_t j = 0; j < N; ++j) std::swap(A[k * N + j], A[p * N + j]);
    std::swap(b[k], b[p]);
    for (std::size_t i = k + 1; i < N; ++i) {
      const double r = A[i * N + k] / A[k * N + k];
      for (std::size_t j = k; j < N; ++j) A[i * N + j] -= r * A[k * N + j];
      b[i] -= r * b[k];
    }
  }
  std::vector<double> x(N);
  for (std::size_t i = N; i-- > 0;) {
    double s = b[i];
    for (std::size_t j = i + 1; j < N; ++j) s -= A[i * N + j] * x[j];
    x[i] = s / A[i * N + i];
  }
  return x;
}

// A pile with random stiffness, modulus and load at every node, an axial load, tip
// shear from a curve and a soil movement at the head. Sections are elastic, so the
// solver keeps R(2) as given.
void Set_Random_Pile(std::uint32_t seed, std::int32_t type) {
  std::mt19937 gen(seed);
  std::uniform_real_distribution<double> u(0.5, 2.0);
  const std::int32_t increments = 60;
  const double length = 600.0;
  const double R = 1.0e9, k = 800.0;
  const double P = 0.2 * 2.0 * std::sqrt(k * R);
  Set_Uniform_Pile(increments, length, R, k, P,
                   {type, type <= Head_Shear_And_Rotational_Stiffness ? 3.0e3 : 0.4,
                    type == Head_Shear_And_Rotational_Stiffness                           ? 2.0e8
                    : (type == Head_Shear_And_Slope || type == Head_Deflection_And_Slope) ? -0.003
                                                                                          : 5.0e5});
  for (std::int32_t j = 1; j <= M.nodes.i_Number_of_Nodes; ++j) {
    M.nodes.Node_EI(j) = R * u(gen);
    M.nodes.Node_Es(j) = k * u(gen);
    M.nodes.Node_Q(j) = 10.0 * (u(gen) - 1.25);
  }
  M.nodes.Node_Soil_Movement(1) = 0.05;
  M.options.UseTipShear = true;
  M.tip_shear.i_Tip_Points = 3;
  M.tip_shear.Tip_Displacement(1) = 0.0;
  M.tip_shear.Tip_Shear(1) = 0.0;
  M.tip_shear.Tip_Displacement(2) = 0.1;
  M.tip_shear.Tip_Shear(2) = 500.0;
  M.tip_shear.Tip_Displacement(3) = 1.0;
  M.tip_shear.Tip_Shear(3) = 2000.0;
  M.nodes.Node_Y(M.nodes.i_Number_of_Nodes) = -0.05;  // previous tip deflection: T = -250
}

// The five-point equations of nodes 1 to n and the two head conditions, over the
// unknowns y(-1), y(0), y(1), ..., y(n) (column j + 1 holds y(j)).
std::vector<double> Dense_Solution() {
  const std::int32_t n = M.nodes.i_Number_of_Nodes;
  const double h = M.nodes.Increment_Length, P = M.head.Axial_Load, T = -250.0;
  const std::size_t N = static_cast<std::size_t>(n) + 2;
  std::vector<double> A(N * N, 0.0), b(N, 0.0);
  auto at = [&](std::size_t row, std::int32_t node) -> double& {
    return A[row * N + static_cast<std::size_t>(node + 1)];
  };
  auto R = [&](std::int32_t j) { return j == 0 ? M.nodes.Node_EI(1) : M.nodes.Node_EI(j); };
  for (std::int32_t m = 1; m <= n - 1; ++m) {
    const std::size_t row = static_cast<std::size_t>(m - 1);
    const double Rn = m == n - 1 ? 0.0 : R(m + 1);  // zero moment at the tip
    at(row, m - 2) = R(m - 1);
    at(row, m - 1) = -(2 * R(m - 1) + 2 * R(m) - P * h * h);
    at(row, m) = R(m - 1) + 4 * R(m) + Rn - 2 * P * h * h + M.nodes.Node_Es(m) * std::pow(h, 4);
    at(row, m + 1) = -(2 * R(m) + 2 * Rn - P * h * h);
    if (m + 2 <= n) at(row, m + 2) = Rn;
    b[row] = M.nodes.Node_Q(m) * std::pow(h, 4);
  }
  {
    const std::size_t row = static_cast<std::size_t>(n - 1);
    const double S = R(n - 1) + R(n);
    at(row, n - 2) = S;
    at(row, n - 1) = -2 * (S - P * h * h);
    at(row, n) = S - 2 * P * h * h + M.nodes.Node_Es(n) * std::pow(h, 4);
    b[row] = M.nodes.Node_Q(n) * std::pow(h, 4) - 2 * T * std::pow(h, 3);
  }
  const std::size_t r1 = static_cast<std::size_t>(n), r2 = r1 + 1;
  const double R1 = R(1);
  switch (M.head.i_Type_BC) {
    case Head_Shear_And_Moment:
    case Head_Shear_And_Slope:
    case Head_Shear_And_Rotational_Stiffness: {
      // 2h^3 V = 2h^3 ((M(2) - M(0)) / (2h) + P (y(2) - y(0)) / (2h)), with
      // h^2 M(j) = R(j) (y(j+1) - 2y(j) + y(j-1)) and R(0) = R(1).
      const double R2 = R(2);
      at(r1, 3) = R2;
      at(r1, 2) = -2 * R2 + P * h * h;
      at(r1, 1) = R2 - R1;
      at(r1, 0) = 2 * R1 - P * h * h;
      at(r1, -1) = -R1;
      b[r1] = 2 * M.head.BC_Shear * std::pow(h, 3);
      if (M.head.i_Type_BC == Head_Shear_And_Moment) {
        at(r2, 2) = 1;
        at(r2, 1) = -2;
        at(r2, 0) = 1;
        b[r2] = M.head.BC_Moment * h * h / R1;
      } else if (M.head.i_Type_BC == Head_Shear_And_Slope) {
        at(r2, 2) = 1;
        at(r2, 0) = -1;
        b[r2] = 2 * h * M.head.BC_Slope;
      } else {
        const double hk = h * M.head.BC_Rot_Stiffness / (2 * R1);
        at(r2, 2) = 1 - hk;
        at(r2, 1) = -2;
        at(r2, 0) = 1 + hk;
      }
      break;
    }
    case Head_Deflection_And_Moment:
      at(r1, 2) = 1;
      at(r1, 1) = -2;
      at(r1, 0) = 1;
      b[r1] = M.head.BC_Moment * h * h / R1;
      at(r2, 1) = 1;
      b[r2] = M.head.BC_Deflection;
      break;
    default:
      at(r1, 1) = 1;
      b[r1] = M.head.BC_Deflection + M.nodes.Node_Soil_Movement(1);
      at(r2, 2) = 1;
      at(r2, 0) = -1;
      b[r2] = 2 * h * M.head.BC_Slope;
      break;
  }
  return Dense_Solve(A, b);
}

class Dense_Check : public ::testing::TestWithParam<std::int32_t> {};

TEST_P(Dense_Check, RecursionSolvesTheFivePointSystem) {
  for (std::uint32_t seed = 1; seed <= 5; ++seed) {
    Set_Random_Pile(seed * 7919u + static_cast<std::uint32_t>(GetParam()), GetParam());
    const std::vector<double> dense = Dense_Solution();
    Solve_Finite_Difference_Equations(1);
    ASSERT_EQ(M.run.i_Error_Status, 0);
    EXPECT_EQ(M.head.Tip_Shear_Force, -250.0);
    double scale = 0.0;
    for (double v : dense) scale = std::fmax(scale, std::fabs(v));
    const double tol = 1e-9 * scale;
    EXPECT_NEAR(M.iteration.Y_Above_Head(-1), dense[0], tol);
    EXPECT_NEAR(M.iteration.Y_Above_Head(0), dense[1], tol);
    for (std::int32_t j = 1; j <= M.nodes.i_Number_of_Nodes; ++j) {
      EXPECT_NEAR(M.nodes.Node_Y(j), dense[static_cast<std::size_t>(j + 1)], tol) << "node " << j;
    }
    const std::int32_t n = M.nodes.i_Number_of_Nodes;
    EXPECT_EQ(M.nodes.Node_Y(n + 1), 2.0 * M.nodes.Node_Y(n) - M.nodes.Node_Y(n - 1));
  }
}

// Head shear, soil reactions, distributed loads and tip shear balance exactly in the
// discrete solution: V(1) = T + h sum'(k y - q), the sum with half weights at both ends,
// whatever the stiffness below the head. The head shear is (M(2) - M(0)) / (2h) + P S(1),
// M(0) with the head's stiffness. Node 2 lies in a concrete section, which the solver
// gives the head's stiffness, or in an elastic one, which keeps its own. The shear the
// node evaluation reads off the head balances as well, except under load type 5, whose
// one-sided difference does not use the imaginary nodes.
TEST_P(Dense_Check, HeadShearBalancesSoilReactionsAndTipShear) {
  for (const std::int32_t section_type : {1, 11}) {
    SCOPED_TRACE("section type " + std::to_string(section_type));
    Set_Random_Pile(4242u, GetParam());
    M.sections.i_Number_of_Sections = 1;
    M.sections.Pile_Section(1).i_Section_Type = section_type;
    M.sections.Pile_Section(1).i_Elastic_Shape = 2;
    M.property_profile.i_Number_of_Property_Points = 2;
    M.property_profile.Prop_Depth(1) = 0.0;
    M.property_profile.Prop_Depth(2) = M.geometry.Pile_Length;
    const std::int32_t n = M.nodes.i_Number_of_Nodes;
    M.nodes.Node_EI(n) = M.nodes.Node_EI(n - 1);
    const double R2 = M.nodes.Node_EI(2);
    Solve_Finite_Difference_Equations(1);
    ASSERT_EQ(M.run.i_Error_Status, 0);
    EXPECT_EQ(M.nodes.Node_EI(2), section_type == 11 ? R2 : M.nodes.Node_EI(1));
    ASSERT_TRUE(section_type == 1 || std::fabs(R2 - M.nodes.Node_EI(1)) > 0.05 * R2);

    const double h = M.nodes.Increment_Length, P = M.head.Axial_Load;
    auto y = [](std::int32_t j) {
      return j <= 0 ? M.iteration.Y_Above_Head(j) : M.nodes.Node_Y(j);
    };
    const double M0 = M.nodes.Node_EI(1) * (y(1) - 2 * y(0) + y(-1)) / (h * h);
    const double M2 = M.nodes.Node_EI(2) * (y(3) - 2 * y(2) + y(1)) / (h * h);
    const double V1 = (M2 - M0) / (2 * h) + P * (y(2) - y(0)) / (2 * h);
    double sum = 0.0, magnitude = 0.0;
    for (std::int32_t m = 1; m <= n; ++m) {
      const double w = (m == 1 || m == n) ? 0.5 : 1.0;
      const double term = w * h * (M.nodes.Node_Es(m) * M.nodes.Node_Y(m) - M.nodes.Node_Q(m));
      sum += term;
      magnitude += std::fabs(term);
    }
    const double T = M.head.Tip_Shear_Force;
    const double tol = 1e-9 * (magnitude + std::fabs(T));
    EXPECT_NEAR(V1, T + sum, tol);
    if (GetParam() <= 3) {
      EXPECT_NEAR(V1, M.head.BC_Shear, 1e-9 * std::fabs(M.head.BC_Shear));
    }
    if (GetParam() <= 4) {
      Compute_Moment_Shear_Slope_At_Node(1);
      EXPECT_NEAR(M.response.Shear_at_Node, T + sum, tol);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(LoadTypes, Dense_Check,
                         ::testing::Values(Head_Shear_And_Moment, Head_Shear_And_Slope,
                                           Head_Shear_And_Rotational_Stiffness,
                                           Head_Deflection_And_Moment, Head_Deflection_And_Slope),
                         [](const ::testing::TestParamInfo<std::int32_t>& info) {
                           return "LoadType" + std::to_string(info.param);
                         });

// ---- Tip shear, change of deflection, head rules --------------------------------------

// A well-founded pile of 40 increments.
void Set_Test_Pile(const Head_Loading& load) {
  Set_Uniform_Pile(40, 400.0, 1.0e9, 1000.0, 0.0, load);
}

TEST(Tip_Shear, FollowsTheCurveAtThePreviousTipDeflection) {
  struct Case {
    bool use;
    std::int32_t points;
    double y_tip;
    double expected;
  } cases[] = {
      {false, 3, 0.5, 0.0},       // no tip shear: no term
      {true, 3, 0.05, 250.0},     // first interval
      {true, 3, 0.1, 500.0},      // a curve point
      {true, 3, -0.55, -1250.0},  // second interval, sign of the deflection
      {true, 3, 1.0, 2000.0},     // the last point, by interpolation
      {true, 3, -1.5, -2000.0},   // beyond the curve: its last force
      {true, 1, 0.0, 0.0},        // one point, not beyond it: the point's force
      {true, 1, 0.2, 0.0},        // one point, beyond it
  };
  for (const Case& c : cases) {
    Set_Test_Pile({Head_Shear_And_Moment, 0.0, 0.0});
    M.options.UseTipShear = c.use;
    M.tip_shear.i_Tip_Points = c.points;
    M.tip_shear.Tip_Displacement(1) = 0.0;
    M.tip_shear.Tip_Shear(1) = 0.0;
    M.tip_shear.Tip_Displacement(2) = 0.1;
    M.tip_shear.Tip_Shear(2) = 500.0;
    M.tip_shear.Tip_Displacement(3) = 1.0;
    M.tip_shear.Tip_Shear(3) = 2000.0;
    M.head.Tip_Shear_Force = 777.0;
    M.nodes.Node_Y(M.nodes.i_Number_of_Nodes) = c.y_tip;
    Solve_Finite_Difference_Equations(1);
    EXPECT_EQ(M.head.Tip_Shear_Force, c.expected) << "y tip " << c.y_tip;
  }
}

// On an unloaded pile every new deflection is zero, so the changes are exactly the
// deflections set before the call.
TEST(Change_Of_Deflection, ReportsTheFirstLargestChangeNeverAtTheHead) {
  Set_Test_Pile({Head_Shear_And_Moment, 0.0, 0.0});
  M.nodes.Node_Y(1) = 0.5;
  M.nodes.Node_Y(5) = 0.25;
  M.nodes.Node_Y(9) = -0.25;
  Solve_Finite_Difference_Equations(1);
  EXPECT_EQ(M.iteration.Max_Change_Y, 0.5);
  EXPECT_EQ(M.iteration.i_Node_Max_Change, 2);  // the head's change is reported at node 2
  EXPECT_EQ(M.iteration.Prev_Max_Change_Y, 0.5);
  EXPECT_EQ(M.iteration.Delta_Max_Change_Y, 0.5);  // iteration 1 starts from no previous change

  M.nodes.Node_Y(5) = 0.125;
  M.nodes.Node_Y(9) = -0.125;
  Solve_Finite_Difference_Equations(2);
  EXPECT_EQ(M.iteration.Max_Change_Y, 0.125);
  EXPECT_EQ(M.iteration.i_Node_Max_Change, 5);  // a tie keeps the upper node
  EXPECT_EQ(M.iteration.Delta_Max_Change_Y, 0.375);

  Solve_Finite_Difference_Equations(1);
  EXPECT_EQ(M.iteration.Max_Change_Y, 0.0);
  EXPECT_EQ(M.iteration.Delta_Max_Change_Y, 0.0);  // restarted: no previous change

  // The tip node takes part; the imaginary nodes above the head and the point below the
  // tip do not.
  const std::int32_t n = M.nodes.i_Number_of_Nodes;
  M.nodes.Node_Y(n) = 0.75;
  M.nodes.Node_Y(n + 1) = 5.0;
  M.iteration.Y_Above_Head(0) = 5.0;
  M.iteration.Y_Above_Head(-1) = 5.0;
  Solve_Finite_Difference_Equations(2);
  EXPECT_EQ(M.iteration.Max_Change_Y, 0.75);
  EXPECT_EQ(M.iteration.i_Node_Max_Change, n);
}

TEST(Head_Rules, StiffnessOfNodeTwoFollowsItsSection) {
  for (std::int32_t type : {0, 1, 11, 12}) {
    Set_Test_Pile({Head_Shear_And_Moment, 1.0e3, 0.0});
    M.sections.Pile_Section(1).i_Section_Type = type;
    M.nodes.Node_EI(2) = 3.0e9;
    Solve_Finite_Difference_Equations(1);
    EXPECT_EQ(M.nodes.Node_EI(2), (type == 11 || type == 12) ? 3.0e9 : 1.0e9) << "type " << type;
  }
}

TEST(Head_Rules, PrescribedDeflectionAddsTheSoilMovementOnlyWithSlope) {
  for (std::int32_t type : {Head_Deflection_And_Moment, Head_Deflection_And_Slope}) {
    Set_Test_Pile({type, 0.5, 0.0});
    M.nodes.Node_Soil_Movement(1) = 0.125;
    Solve_Finite_Difference_Equations(1);
    ASSERT_EQ(M.run.i_Error_Status, 0);
    EXPECT_DOUBLE_EQ(M.nodes.Node_Y(1), type == Head_Deflection_And_Slope ? 0.625 : 0.5)
        << "type " << type;
    if (type == Head_Deflection_And_Slope) {
      EXPECT_EQ(M.nodes.Node_Y(2) - M.iteration.Y_Above_Head(0), 0.0);  // zero slope
    }
  }
}

// Each load type stores its two condition values as what it names and leaves the other
// head values as they were (the node response reads them back); the axial load is stored
// and the tip shear starts from zero whatever the type, also for a type outside the five.
TEST(Head_Rules, LoadTypeSetsOnlyTheValuesItNames) {
  struct Case {
    std::int32_t type;
    double shear, moment, slope, stiffness, deflection;
  } cases[] = {
      {Head_Shear_And_Moment, 10.0, 20.0, -3.0, -4.0, -5.0},
      {Head_Shear_And_Slope, 10.0, -2.0, 20.0, -4.0, -5.0},
      {Head_Shear_And_Rotational_Stiffness, 10.0, -2.0, -3.0, 20.0, -5.0},
      {Head_Deflection_And_Moment, -1.0, 20.0, -3.0, -4.0, 10.0},
      {Head_Deflection_And_Slope, -1.0, -2.0, 20.0, -4.0, 10.0},
      {0, -1.0, -2.0, -3.0, -4.0, -5.0},
      {6, -1.0, -2.0, -3.0, -4.0, -5.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("type " + std::to_string(c.type));
    M.head.BC_Shear = -1.0;
    M.head.BC_Moment = -2.0;
    M.head.BC_Slope = -3.0;
    M.head.BC_Rot_Stiffness = -4.0;
    M.head.BC_Deflection = -5.0;
    M.head.Tip_Shear_Force = 77.0;
    Set_Pile_Head_Condition(c.type, 10.0, 20.0, 30.0);
    EXPECT_EQ(M.head.i_Type_BC, c.type);
    EXPECT_EQ(M.head.BC_Shear, c.shear);
    EXPECT_EQ(M.head.BC_Moment, c.moment);
    EXPECT_EQ(M.head.BC_Slope, c.slope);
    EXPECT_EQ(M.head.BC_Rot_Stiffness, c.stiffness);
    EXPECT_EQ(M.head.BC_Deflection, c.deflection);
    EXPECT_EQ(M.head.Axial_Load, 30.0);
    EXPECT_EQ(M.head.Tip_Shear_Force, 0.0);
  }
}

// A case is solved under the loads its LOADING line gave; in an LRFD run under the
// factored shear, moment and axial load of the combination of the same number, whatever
// load type the LOADING section gave that case.
TEST(Head_Rules, ACaseTakesItsLoadsOrItsCombinationsFactoredLoads) {
  M.load_cases.i_Load_Type(3) = Head_Deflection_And_Slope;
  M.load_cases.Load_Condition_1(3) = 0.5;
  M.load_cases.Load_Condition_2(3) = 0.01;
  M.load_cases.Axial_Thrust_Load(3) = 700.0;
  M.lrfd_combinations.Factored_Shear(3) = 1200.0;
  M.lrfd_combinations.Factored_Moment(3) = -3400.0;
  M.lrfd_combinations.Factored_Axial(3) = 56000.0;
  for (const bool lrfd : {false, true}) {
    SCOPED_TRACE(lrfd ? "LRFD" : "load case");
    M.options.UseLRFD = lrfd;
    const Case_Head_Loads h = fn_Case_Head_Loads(3);
    EXPECT_EQ(h.type, lrfd ? Head_Shear_And_Moment : Head_Deflection_And_Slope);
    EXPECT_EQ(h.condition_1, lrfd ? 1200.0 : 0.5);
    EXPECT_EQ(h.condition_2, lrfd ? -3400.0 : 0.01);
    EXPECT_EQ(h.axial, lrfd ? 56000.0 : 700.0);
  }
}

TEST(Head_Rules, UnknownLoadTypeKeepsTheHeadDeflections) {
  Set_Test_Pile({0, 0.0, 0.0});
  M.nodes.Node_Y(1) = 0.25;
  M.nodes.Node_Y(2) = 0.125;
  M.iteration.Y_Above_Head(0) = 0.375;
  M.iteration.Y_Above_Head(-1) = 0.5;
  Solve_Finite_Difference_Equations(1);
  EXPECT_EQ(M.nodes.Node_Y(1), 0.25);
  EXPECT_EQ(M.nodes.Node_Y(2), 0.125);
  EXPECT_EQ(M.iteration.Y_Above_Head(0), 0.375);
  EXPECT_EQ(M.iteration.Y_Above_Head(-1), 0.5);
}

// ---- Runtime Error 11 ----------------------------------------------------------------

// A beam without soil (k = 0, R = 1, h = 1, no axial load) is free to move as a rigid
// body: the recursion gives a = 1, b = 2 at every node, and the head system of load
// type 1 meets the pivot c0 - b(3) = 2 - 2 = 0 at its second elimination step.
void Set_Unsupported_Beam(std::int32_t type) {
  Set_Uniform_Pile(40, 40.0, 1.0, 0.0, 0.0, {type, 1.0, 0.0});
  if (type == Head_Deflection_And_Moment) {
    M.head.BC_Moment = 1.0;
    M.head.BC_Deflection = 0.5;
  }
  for (std::int32_t j = 1; j <= M.nodes.i_Number_of_Nodes + 1; ++j) M.nodes.Node_Y(j) = 0.001 * j;
  M.iteration.Y_Above_Head(0) = -0.002;
  M.iteration.Y_Above_Head(-1) = -0.004;
}

std::string Lines(std::initializer_list<const char*> lines) {
  std::string s;
  for (const char* l : lines) (s += l) += '\n';
  return s;
}

const std::string kSolutionLines = Lines({
    "Solution: This error usually occurs when a lateral bearing capacity failure occurs. ",
    "          Reduce the load on the pile and repeat the analysis.",
    "          You may also consider increasing pile diameter or pile length.",
});

// The values of the x lines of a dump, in order.
std::vector<double> X_Dump_Values(const std::string& text) {
  std::vector<double> v;
  for (std::size_t p = text.find("x{"); p != std::string::npos; p = text.find("x{", p + 1)) {
    v.push_back(std::strtod(text.c_str() + p + 7, nullptr));
  }
  return v;
}

TEST(Runtime_Error_11, SmallPivotWritesItsBlockAndKeepsEveryDeflection) {
  test::Captured_Files files;
  // A first, good solution leaves its head solution in x.
  Set_Test_Pile({Head_Shear_And_Moment, 1.0e3, 2.0e4});
  Solve_Finite_Difference_Equations(1);
  ASSERT_EQ(M.run.i_Error_Status, 0);
  const double good_x[5] = {M.nodes.Node_Y(3), M.nodes.Node_Y(2), M.nodes.Node_Y(1),
                            M.iteration.Y_Above_Head(0), M.iteration.Y_Above_Head(-1)};

  Set_Unsupported_Beam(Head_Shear_And_Moment);
  const std::int32_t n = M.nodes.i_Number_of_Nodes;
  Solve_Finite_Difference_Equations(1);
  EXPECT_EQ(M.run.i_Error_Status, 211);
  for (std::int32_t j = 1; j <= n + 1; ++j) EXPECT_EQ(M.nodes.Node_Y(j), 0.001 * j) << "node " << j;
  EXPECT_EQ(M.iteration.Y_Above_Head(0), -0.002);
  EXPECT_EQ(M.iteration.Y_Above_Head(-1), -0.004);

  const std::string head = Lines({"", "", "**** Runtime Error No. 11 ****", ""});
  const std::string pivot =
      Lines({"          Node number = 2", "          Pivot value =  0.00000E+00", ""});
  const std::string system =
      Lines({"",
             "",
             "[A] matrix ",
             "",
             "A[1,1] =   1.0000E+00     A[1,2] =  -2.0000E+00     A[1,3] =   0.0000E+00     "
             "A[1,4] =   2.0000E+00     A[1,5] =  -1.0000E+00",
             "A[2,1] =   1.0000E+00     A[2,2] =   0.0000E+00     A[2,3] =   1.0000E+00     "
             "A[2,4] =  -2.0000E+00     A[2,5] =   1.0000E+00",
             "A[3,1] =   0.0000E+00     A[3,2] =   1.0000E+00     A[3,3] =  -2.0000E+00     "
             "A[3,4] =   1.0000E+00     A[3,5] =   0.0000E+00",
             "A[4,1] =   0.0000E+00     A[4,2] =   1.0000E+00     A[4,3] =  -2.0000E+00     "
             "A[4,4] =   1.0000E+00     A[4,5] =   0.0000E+00",
             "A[5,1] =   0.0000E+00     A[5,2] =   0.0000E+00     A[5,3] =   1.0000E+00     "
             "A[5,4] =  -2.0000E+00     A[5,5] =   1.0000E+00",
             "",
             "",
             "",
             "{b} vector ",
             "",
             "b{1} =   2.0000E+00",
             "b{2} =  -2.0000E+00",
             "b{3} =   0.0000E+00",
             "b{4} =   0.0000E+00",
             "b{5} =   0.0000E+00",
             "",
             "",
             "",
             "{x} vector ",
             ""});

  const std::string report = files.report();
  const std::string expected_report =
      head + Lines({"Problem:  Solution failed due to small pivot value in Gauss solver."}) +
      pivot + kSolutionLines + system;
  ASSERT_EQ(report.substr(0, expected_report.size()), expected_report);
  const std::string closing =
      "\n\n\nKavro ended prematurely due to runtime error number RUN00011\n";
  ASSERT_GT(report.size(), closing.size());
  EXPECT_EQ(report.substr(report.size() - closing.size()), closing);

  const std::string messages = files.messages();
  const std::string expected_messages =
      head + Lines({"Problem:  Solution failed due to small pivot value."}) + pivot +
      kSolutionLines + system;
  ASSERT_EQ(messages.substr(0, expected_messages.size()), expected_messages);

  // x still holds the good solution (x1 is y(3) before its recomputation).
  const std::vector<double> x = X_Dump_Values(report);
  ASSERT_EQ(x.size(), 5u);
  for (int i = 0; i < 5; ++i) EXPECT_NEAR(x[i], good_x[i], 1e-4 * std::fabs(good_x[i])) << i;
  EXPECT_EQ(X_Dump_Values(messages), x);
}

// Load type 4 solves an order-4 system in the same storage: its dump shows the fifth row
// and column as the order-5 system before it left them. The zero pivot comes at step 3.
TEST(Runtime_Error_11, OrderFourDumpShowsTheUntouchedFifthRowAndColumn) {
  test::Captured_Files files;
  Clear_Solver_Work();  // no head solution of an earlier test (which may not be a number)
  Set_Unsupported_Beam(Head_Shear_And_Moment);
  Solve_Finite_Difference_Equations(1);
  ASSERT_EQ(M.run.i_Error_Status, 211);
  const std::string first = files.report();

  M.run.i_Error_Status = 0;
  Set_Unsupported_Beam(Head_Deflection_And_Moment);
  Solve_Finite_Difference_Equations(1);
  EXPECT_EQ(M.run.i_Error_Status, 211);
  const std::string report = files.report().substr(first.size());
  const std::string expected =
      Lines({"", "", "**** Runtime Error No. 11 ****", "",
             "Problem:  Solution failed due to small pivot value in Gauss solver.",
             "          Node number = 3", "          Pivot value =  0.00000E+00", ""}) +
      kSolutionLines +
      Lines({"",
             "",
             "[A] matrix ",
             "",
             "A[1,1] =   1.0000E+00     A[1,2] =  -2.0000E+00     A[1,3] =   1.0000E+00     "
             "A[1,4] =   0.0000E+00     A[1,5] =  -1.0000E+00",
             "A[2,1] =   0.0000E+00     A[2,2] =   1.0000E+00     A[2,3] =   0.0000E+00     "
             "A[2,4] =   0.0000E+00     A[2,5] =   1.0000E+00",
             "A[3,1] =   1.0000E+00     A[3,2] =   0.0000E+00     A[3,3] =   0.0000E+00     "
             "A[3,4] =   0.0000E+00     A[3,5] =   0.0000E+00",
             "A[4,1] =   0.0000E+00     A[4,2] =   1.0000E+00     A[4,3] =  -2.0000E+00     "
             "A[4,4] =   1.0000E+00     A[4,5] =   0.0000E+00",
             "A[5,1] =   0.0000E+00     A[5,2] =   0.0000E+00     A[5,3] =   1.0000E+00     "
             "A[5,4] =  -2.0000E+00     A[5,5] =   1.0000E+00",
             "",
             "",
             "",
             "{b} vector ",
             "",
             "b{1} =   1.0000E+00",
             "b{2} =   5.0000E-01",
             "b{3} =  -1.0000E+00",
             "b{4} =  -5.0000E-01",
             "b{5} =   0.0000E+00",
             "",
             "",
             "",
             "{x} vector ",
             ""});
  ASSERT_EQ(report.substr(0, expected.size()), expected);
  EXPECT_EQ(X_Dump_Values(report), X_Dump_Values(first));
}

TEST(Gauss_Solver, LastPivotIsNotTested) {
  test::Captured_Files files;
  M.run.i_Error_Status = 0;
  Head_Matrix A;
  Head_Vector b, x;
  A.fill(0.0);
  A(1, 1) = 2.0;
  A(1, 2) = 1.0;
  A(2, 1) = 4.0;
  A(2, 2) = 2.0;  // singular only in its last pivot
  b(1) = 1.0;
  b(2) = 3.0;
  Gauss_Solver(A, b, x, 2);
  EXPECT_EQ(M.run.i_Error_Status, 0);
  EXPECT_TRUE(std::isinf(x(2)));
  EXPECT_EQ(files.report(), "");
}

// ---- Diagnostic node table ------------------------------------------------------------

TEST(Error_Node_Table, ListsEveryNodeWithItsLayer) {
  test::Captured_Files files;
  M.nodes.i_Number_of_Nodes = 3;
  const double x[] = {0.0, 6.0, 12.0}, y[] = {0.5, -0.25, 0.0};
  for (std::int32_t j = 1; j <= 3; ++j) {
    M.nodes.Node_X(j) = x[j - 1];
    M.nodes.Node_Y(j) = y[j - 1];
    M.nodes.Node_EI(j) = 2.0e10;
    M.nodes.Node_Es(j) = 1500.0 * (j - 1);
  }
  M.soil_layers.i_TopNodeInLayer.fill(0);
  M.soil_layers.i_BottomNodeInLayer.fill(0);
  M.soil_layers.i_TopNodeInLayer(2) = 2;  // node 1 above the ground, nodes 2 and 3 in layer 2
  M.soil_layers.i_BottomNodeInLayer(2) = 3;
  Write_Error_Node_Table(4, 211);
  Write_Error_Node_Table(1, 123);
  const std::string table =
      Lines({"      Node         Depth         Layer             y            EI            Es",
             "         1     0.000E+00           0       5.000E-01     2.000E+10     0.000E+00",
             "         2     6.000E+00           2      -2.500E-01     2.000E+10     1.500E+03",
             "         3     1.200E+01           2       0.000E+00     2.000E+10     3.000E+03"});
  EXPECT_EQ(files.report(), Lines({"", "Error Report After Runtime Error 11", "",
                                   "Pile-head loading condition = 4", ""}) +
                                table +
                                Lines({"", "Error Report After Input Error 23", "",
                                       "Pile-head loading condition = 1", ""}) +
                                table);
}

}  // namespace
}  // namespace kavro
