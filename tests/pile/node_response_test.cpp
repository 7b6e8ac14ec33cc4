// Moment, shear, slope and stress read off a deflected shape, and the nonlinear bending
// stiffness of the nodes from their moment-curvature curves.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>

#include "model/model.h"
#include "pile/pile_numerics.h"
#include "support/case_names.h"

namespace kavro {
namespace {

// A cubic deflection y = c3 x^3 + c2 x^2 + c1 x + c0 on 11 nodes 2 apart, with the
// imaginary nodes above the head on the same curve. Central differences then give the
// moment R y'' and the third difference R y''' exactly; the central slope is
// y' + c3 h^2.
constexpr double c3 = 1.0e-4, c2 = -2.0e-3, c1 = 0.03, c0 = 0.5;
constexpr double h = 2.0, R = 4.0e6, P = 300.0;
constexpr std::int32_t n = 11;

double y(double x) { return ((c3 * x + c2) * x + c1) * x + c0; }
double slope(double x) { return (3 * c3 * x + 2 * c2) * x + c1; }
double moment(double x) { return R * (6 * c3 * x + 2 * c2); }

void Set_Cubic_Pile(std::int32_t load_type, std::int32_t section_type = 1) {
  M.options.IUNITS = 2;
  M.nodes.i_Number_of_Nodes = n;
  M.nodes.Increment_Length = h;
  M.sections.i_Number_of_Sections = 1;
  M.sections.Pile_Section(1).i_Section_Type = section_type;
  M.sections.Pile_Section(1).i_Elastic_Shape = 2;
  M.nodes.i_Node_Section.fill(1);
  for (std::int32_t j = 1; j <= n + 1; ++j) {
    M.nodes.Node_X(j) = (j - 1) * h;
    M.nodes.Node_Y(j) = y(M.nodes.Node_X(j));
    M.nodes.Node_EI(j) = R;
    M.nodes.Node_Moment(j) = 0.0;
  }
  M.iteration.Y_Above_Head(0) = y(-h);
  M.iteration.Y_Above_Head(-1) = y(-2 * h);
  M.head.Axial_Load = P;
  M.head.Tip_Shear_Force = -75.0;
  M.head.i_Type_BC = load_type;
  M.head.BC_Shear = 111.0;
  M.head.BC_Moment = 222.0;
  M.head.BC_Slope = 0.0125;
  M.response.Max_Total_Stress = 0.0;
  // A uniform pile: diameter 2, inertia 10, area 5.
  M.property_profile.i_Number_of_Property_Points = 2;
  M.property_profile.Prop_Depth(1) = 0.0;
  M.property_profile.Prop_Depth(2) = (n - 1) * h;
  for (std::int32_t j = 1; j <= 2; ++j) {
    M.property_profile.Prop_Diameter(j) = 2.0;
    M.property_profile.Prop_Stress_Diameter(j) = 4.0;
    M.property_profile.Prop_Inertia(j) = 10.0;
    M.property_profile.Prop_Area(j) = 5.0;
    M.property_profile.Prop_Modulus(j) = R / 10.0;
  }
}

TEST(Compute_Moment_Shear_Slope_At_Node, CentralDifferencesAlongThePile) {
  Set_Cubic_Pile(Head_Shear_And_Moment);
  double largest_stress = 0.0;
  for (std::int32_t i = 1; i <= n; ++i) {
    Compute_Moment_Shear_Slope_At_Node(i);
    const double x = (i - 1) * h;
    if (i < n) {
      const double S = slope(x) + c3 * h * h;
      EXPECT_NEAR(M.response.Moment_at_Node, moment(x), 1e-9 * R) << "node " << i;
      EXPECT_NEAR(M.nodes.Node_Moment(i), moment(x), 1e-9 * R) << "node " << i;
      EXPECT_NEAR(M.response.Slope_at_Node, S, 1e-12) << "node " << i;
      EXPECT_NEAR(M.response.Shear_at_Node, 6 * R * c3 + P * S, 1e-8 * R) << "node " << i;
    } else {  // the tip: no moment, the tip shear, a backward slope
      EXPECT_EQ(M.response.Moment_at_Node, 0.0);
      EXPECT_EQ(M.nodes.Node_Moment(n), 0.0);
      EXPECT_EQ(M.response.Shear_at_Node, -75.0);
      EXPECT_NEAR(M.response.Slope_at_Node, (y(x) - y(x - h)) / h, 1e-12);
    }
    const double stress = P / 5.0 + std::fabs(M.response.Moment_at_Node) * 1.0 / 10.0;
    EXPECT_NEAR(M.response.Total_Stress_at_Node, stress, 1e-9 * stress) << "node " << i;
    largest_stress = std::fmax(largest_stress, stress);
  }
  EXPECT_NEAR(M.response.Max_Total_Stress, largest_stress, 1e-9 * largest_stress);
  EXPECT_NEAR(M.response.Head_Slope, slope(0) + c3 * h * h, 1e-12);
}

// The computed head values that each load type leaves in the head condition.
TEST(Compute_Moment_Shear_Slope_At_Node, HeadValuesByLoadType) {
  const double S1 = slope(0) + c3 * h * h, V1 = 6 * R * c3 + P * S1, M1 = moment(0);
  struct Case {
    std::int32_t type;
    double shear, moment, head_slope, head_shear;
  } cases[] = {
      {Head_Shear_And_Moment, 111.0, 222.0, S1, V1},
      {Head_Shear_And_Slope, 111.0, M1, S1, V1},
      {Head_Shear_And_Rotational_Stiffness, 111.0, M1, S1, V1},
      {Head_Deflection_And_Moment, V1, 222.0, S1, V1},
      // The specified slope, and the shear from a one-sided difference of the moments
      // (exact for the linear moment of a cubic).
      {Head_Deflection_And_Slope, 6 * R * c3 + P * 0.0125, M1, 0.0125, 6 * R * c3 + P * 0.0125},
  };
  for (const Case& c : cases) {
    Set_Cubic_Pile(c.type);
    // The slope of type 5 is the head condition's, never the load case's input value.
    M.load_cases.Load_Condition_2(1) = 0.5;
    Compute_Moment_Shear_Slope_At_Node(1);
    EXPECT_NEAR(M.head.BC_Shear, c.shear, 1e-8 * R) << "type " << c.type;
    EXPECT_NEAR(M.head.BC_Moment, c.moment, 1e-9 * R) << "type " << c.type;
    EXPECT_NEAR(M.response.Head_Slope, c.head_slope, 1e-12) << "type " << c.type;
    EXPECT_NEAR(M.response.Slope_at_Node, c.head_slope, 1e-12) << "type " << c.type;
    EXPECT_NEAR(M.response.Shear_at_Node, c.head_shear, 1e-8 * R) << "type " << c.type;
    EXPECT_NEAR(M.response.Moment_at_Node, M1, 1e-9 * R) << "type " << c.type;
  }
}

// Node 2 of an elastic section twice as stiff as the head: the head shear is
// (M(2) - M(0)) / (2h) + P S1 with M(0) over the head's stiffness, M(j) = R(j) y''(x_j)
// exactly on the cubic; load type 5 keeps its one-sided difference of the moments of
// nodes 1 to 3, each over its own stiffness.
TEST(Compute_Moment_Shear_Slope_At_Node, HeadShearTakesTheStiffnessOfNodeTwo) {
  auto curvature = [](double x) { return 6 * c3 * x + 2 * c2; };
  const double S1 = slope(0) + c3 * h * h;
  const double central = (2 * R * curvature(h) - R * curvature(-h)) / (2 * h) + P * S1;
  const double one_sided =
      P * 0.0125 +
      (4 * 2 * R * curvature(h) - 3 * R * curvature(0) - R * curvature(2 * h)) / (2 * h);
  for (std::int32_t type = Head_Shear_And_Moment; type <= Head_Deflection_And_Slope; ++type) {
    Set_Cubic_Pile(type, 11);
    M.nodes.Node_EI(2) = 2.0 * R;
    Compute_Moment_Shear_Slope_At_Node(1);
    const double expected = type == Head_Deflection_And_Slope ? one_sided : central;
    EXPECT_NEAR(M.response.Shear_at_Node, expected, 1e-8 * R) << "type " << type;
    // Only a head given by its deflection takes the shear of the solution.
    const bool deflection_given =
        type == Head_Deflection_And_Moment || type == Head_Deflection_And_Slope;
    EXPECT_NEAR(M.head.BC_Shear, deflection_given ? expected : 111.0, 1e-8 * R) << "type " << type;
    EXPECT_EQ(M.nodes.Node_EI(2), 2.0 * R);
  }
}

// A top section that holds node 1 alone, over a section of another type from node 2 on:
// node 2 keeps its own stiffness (twice the head's) where its section is elastic or
// elastic-plastic, whatever the head's section, and the head shear then takes it; any
// other section at node 2 takes the head's stiffness.
TEST(Compute_Moment_Shear_Slope_At_Node, SectionOfNodeTwoDecidesItsStiffness) {
  auto curvature = [](double x) { return 6 * c3 * x + 2 * c2; };
  const double S1 = slope(0) + c3 * h * h;
  const double with_own = (2 * R * curvature(h) - R * curvature(-h)) / (2 * h) + P * S1;
  const struct {
    std::int32_t head_type, node_2_type;
    bool kept;
  } cases[] = {{1, 11, true},  {13, 11, true},  {1, 12, true}, {12, 11, true},
               {11, 1, false}, {12, 13, false}, {1, 13, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.head_type) + " over " + std::to_string(c.node_2_type));
    Set_Cubic_Pile(Head_Shear_And_Moment, c.head_type);
    M.sections.i_Number_of_Sections = 2;
    M.sections.Pile_Section(2) = M.sections.Pile_Section(1);
    M.sections.Pile_Section(2).i_Section_Type = c.node_2_type;
    for (std::int32_t j = 2; j <= n; ++j) M.nodes.i_Node_Section(j) = 2;
    M.nodes.Node_EI(2) = 2.0 * R;
    Compute_Moment_Shear_Slope_At_Node(1);
    EXPECT_EQ(M.nodes.Node_EI(2), c.kept ? 2.0 * R : R);
    if (c.kept) {
      EXPECT_NEAR(M.response.Shear_at_Node, with_own, 1e-8 * R);
    }
    Compute_Moment_Shear_Slope_At_Node(2);
    EXPECT_EQ(M.nodes.Node_EI(2), c.kept ? 2.0 * R : R);
  }
}

TEST(Compute_Moment_Shear_Slope_At_Node, StressDiameterAndStiffnessOfNodeTwo) {
  // An embedded pole (elastic, shape 6) takes its fibre distance from the stress diameter.
  Set_Cubic_Pile(Head_Shear_And_Moment, 11);
  Pile_Section& pole = M.sections.Pile_Section(1);
  pole.i_Elastic_Shape = 6;
  pole.Shape_Width_Top = pole.Shape_Width_Bottom = 4.0;
  pole.Shape_Inertia_Top = pole.Shape_Inertia_Bottom = 10.0;
  pole.Elastic_Modulus = R / 10.0;
  pole.Section_Diameter = 9.0;
  M.nodes.Node_EI(2) = 2.0 * R;
  Compute_Moment_Shear_Slope_At_Node(1);
  Compute_Moment_Shear_Slope_At_Node(2);
  EXPECT_EQ(M.nodes.Node_EI(2), 2.0 * R);  // elastic sections keep their own stiffness
  EXPECT_NEAR(M.response.Total_Stress_at_Node,
              P / 5.0 + std::fabs(M.response.Moment_at_Node) * 2.0 / 10.0, 1e-6);

  // Another section at node 2 takes the head's stiffness; no inertia means no stress.
  Set_Cubic_Pile(Head_Shear_And_Moment, 1);
  M.nodes.Node_EI(2) = 2.0 * R;
  M.property_profile.Prop_Inertia(1) = M.property_profile.Prop_Inertia(2) = 0.0;
  Compute_Moment_Shear_Slope_At_Node(2);
  EXPECT_EQ(M.nodes.Node_EI(2), R);
  EXPECT_EQ(M.response.Total_Stress_at_Node, 0.0);
}

// ---- Bending stiffness from the moment-curvature curves ------------------------------

// Curves of section 1 at thrusts 1 and 2 (table units): curvatures 0, 1e-5, 2e-5, 4e-5.
void Set_Curves(double thrust1, double thrust2) {
  const double K[] = {0, 1e-5, 2e-5, 4e-5};
  const double M1[] = {0, 100, 150, 200}, M2[] = {0, 120, 180, 240};
  for (std::int32_t t = 1; t <= 2; ++t) {
    M.mc_tables.i_MC_Points(1, t) = 4;
    for (std::int32_t p = 1; p <= 4; ++p) {
      const double m = t == 1 ? M1[p - 1] : M2[p - 1];
      M.mc_tables.MC_Curvature(1, t, p) = K[p - 1];
      M.mc_tables.MC_Moment(1, t, p) = m;
      M.mc_tables.MC_EI(1, t, p) = p == 1 ? (t == 1 ? 1e7 : 1.2e7) : m / K[p - 1];
    }
  }
  M.axial_thrusts.i_Number_of_Thrusts = 2;
  M.axial_thrusts.Axial_Thrust(1) = thrust1;
  M.axial_thrusts.Axial_Thrust(2) = thrust2;
}

// A pile of one concrete section bent to constant curvature phi, every node at the
// stiffness R0 (internal units).
void Set_Bent_Pile(double phi, double R0, std::int32_t iunits, std::int32_t section_type = 1) {
  M.options.IUNITS = iunits;
  M.nodes.i_Number_of_Nodes = n;
  M.nodes.Increment_Length = 10.0;
  M.sections.i_Number_of_Sections = 1;
  M.sections.Pile_Section(1).i_Section_Type = section_type;
  M.sections.Pile_Section(1).i_Elastic_Shape = 0;  // no shape rules: the property points stand
  M.nodes.i_Node_Section.fill(1);
  M.property_profile.i_Number_of_Property_Points = 2;
  M.property_profile.Prop_Depth(1) = 0.0;
  M.property_profile.Prop_Depth(2) = 100.0;
  for (std::int32_t j = 1; j <= 2; ++j) {
    M.property_profile.Prop_Inertia(j) = 1000.0;
    M.property_profile.Prop_Modulus(j) = 3.0e3;
    M.property_profile.Prop_Area(j) = 100.0;
    M.property_profile.Prop_Diameter(j) = 12.0;
  }
  auto yx = [phi](double x) { return 0.5 * phi * x * x; };
  for (std::int32_t j = 1; j <= n + 1; ++j) {
    M.nodes.Node_X(j) = (j - 1) * 10.0;
    M.nodes.Node_Y(j) = yx(M.nodes.Node_X(j));
    M.nodes.Node_EI(j) = R0;
    M.nodes.Node_EI0(j) = -1.0;
  }
  M.iteration.Y_Above_Head(0) = yx(-10.0);
  M.iteration.Y_Above_Head(-1) = yx(-20.0);
  M.head.i_Type_BC = Head_Shear_And_Moment;
  M.head.Axial_Load = 0.0;
}

struct EI_Case {
  const char* name;
  std::int32_t iunits;
  double phi, R0, thrust2;  // R0 in table units
  std::int32_t k;
  double P;
  double interior_EI, interior_EI0, tip_EI, tip_EI0;
};

void PrintTo(const EI_Case& c, std::ostream* os) { *os << c.name; }

class Nonlinear_EI : public ::testing::TestWithParam<EI_Case> {};

// Moments R0 phi (table units): 300 at 3e-5 with R0 = 1e7. At 3e-5 the curves give 175
// and 210, so secant stiffnesses 175 / 3e-5 and 210 / 3e-5.
TEST_P(Nonlinear_EI, SecantStiffnessOnTheCurvesInterpolatedInTheThrust) {
  const EI_Case& c = GetParam();
  const double f = c.iunits == 1 ? 1000.0 : 1.0;
  Set_Curves(100.0, c.thrust2);
  Set_Bent_Pile(c.phi, c.R0 * f, c.iunits);
  Update_Nodal_EI(c.k, c.P);
  for (std::int32_t i = 1; i < n; ++i) {
    EXPECT_NEAR(M.nodes.Node_EI(i), c.interior_EI * f, 1e-9 * c.interior_EI * f)
        << c.name << " " << i;
    EXPECT_NEAR(M.nodes.Node_EI0(i), c.interior_EI0 * f, 1e-9 * c.interior_EI0 * f) << c.name;
  }
  EXPECT_NEAR(M.nodes.Node_EI(n), c.tip_EI * f, 1e-9 * c.tip_EI * f)
      << c.name;  // no moment at the tip
  EXPECT_NEAR(M.nodes.Node_EI0(n), c.tip_EI0 * f, 1e-9 * c.tip_EI0 * f) << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    Curves, Nonlinear_EI,
    ::testing::Values(EI_Case{"halfway between the thrusts", 2, 3e-5, 1e7, 200, 1, 150,
                              0.5 * (175 + 210) / 3e-5, 1.2e7, 1.1e7, 1.2e7},
                      EI_Case{"US customary: tables in kips", 1, 3e-5, 1e7, 200, 1, 150,
                              0.5 * (175 + 210) / 3e-5, 1.2e7, 1.1e7, 1.2e7},
                      EI_Case{"at the first thrust: no interpolation", 2, 3e-5, 1e7, 200, 1, 100,
                              175 / 3e-5, 1e7, 1e7, 1e7},
                      EI_Case{"at the end of the table", 2, 3e-5, 1e7, 200, 2, 250, 210 / 3e-5,
                              1.2e7, 1.2e7, 1.2e7},
                      EI_Case{"two equal thrusts: the lower curve", 2, 3e-5, 1e7, 100, 1, 150,
                              175 / 3e-5, 1e7, 1e7, 1e7},
                      EI_Case{"beyond the curve: its last moment", 2, 5e-5, 1e7, 200, 1, 100,
                              200 / 5e-5, 1e7, 1e7, 1e7}),
    kavro::testing::Name_Of_Case());

// A moment (90) below the curve's second point keeps the initial stiffness, whatever the
// curvature. Node 2 outside an elastic section first takes the head's new stiffness, so
// its moment (300) lies on the curve.
TEST(Update_Nodal_EI, MomentBelowTheSecondPointKeepsTheInitialStiffness) {
  Set_Curves(100.0, 200.0);
  Set_Bent_Pile(3e-5, 3.0e6, 2);
  Update_Nodal_EI(1, 100.0);
  EXPECT_EQ(M.nodes.Node_EI(1), 1e7);
  EXPECT_NEAR(M.nodes.Node_EI(2), 175 / 3e-5, 1e-3);
  for (std::int32_t i = 3; i <= n; ++i) EXPECT_EQ(M.nodes.Node_EI(i), 1e7) << "node " << i;
}

// A node exactly at the boundary of two sections takes the curve of the upper one.
TEST(Update_Nodal_EI, BoundaryNodeUsesTheUpperSectionsCurve) {
  Set_Curves(100.0, 200.0);
  Set_Bent_Pile(3e-5, 1.0e7, 2);
  M.sections.i_Number_of_Sections = 2;
  M.sections.Pile_Section(2) = M.sections.Pile_Section(1);
  M.property_profile.i_Number_of_Property_Points = 4;
  M.property_profile.Prop_Depth(2) = 50.0;
  M.property_profile.Prop_Depth(3) = 50.0;
  M.property_profile.Prop_Depth(4) = 100.0;
  for (std::int32_t j = 3; j <= 4; ++j) {
    M.property_profile.Prop_Inertia(j) = 1000.0;
    M.property_profile.Prop_Modulus(j) = 3.0e3;
  }
  for (std::int32_t i = 7; i <= n; ++i) M.nodes.i_Node_Section(i) = 2;
  // Section 2 carries twice the moments of section 1 at the same curvatures.
  for (std::int32_t t = 1; t <= 2; ++t) {
    M.mc_tables.i_MC_Points(2, t) = 4;
    for (std::int32_t p = 1; p <= 4; ++p) {
      M.mc_tables.MC_Curvature(2, t, p) = M.mc_tables.MC_Curvature(1, t, p);
      M.mc_tables.MC_Moment(2, t, p) = 2.0 * M.mc_tables.MC_Moment(1, t, p);
      M.mc_tables.MC_EI(2, t, p) = 2.0 * M.mc_tables.MC_EI(1, t, p);
    }
  }
  Update_Nodal_EI(1, 100.0);
  EXPECT_NEAR(M.nodes.Node_EI(6), 175 / 3e-5, 1e-3);  // at 50: section 1
  EXPECT_NEAR(M.nodes.Node_EI(7), 350 / 3e-5, 1e-3);  // at 60: section 2
}

TEST(Update_Nodal_EI, NoCurveIsReadWithoutAThrust) {
  // An empty thrust table gives index 0: stiffnesses stay (curve 0 does not exist).
  Set_Curves(100.0, 200.0);
  M.axial_thrusts.i_Number_of_Thrusts = 0;
  Set_Bent_Pile(3e-5, 1.0e7, 2);
  Update_Nodal_EI(0, 150.0);
  for (std::int32_t i = 1; i <= n; ++i) EXPECT_EQ(M.nodes.Node_EI(i), 1.0e7);
}

TEST(Update_Nodal_EI, ElasticSectionsKeepTheirStiffness) {
  Set_Curves(100.0, 200.0);
  Set_Bent_Pile(3e-5, 1.0e7, 2, 11);
  Update_Nodal_EI(1, 150.0);
  for (std::int32_t i = 1; i <= n; ++i) EXPECT_EQ(M.nodes.Node_EI(i), 1.0e7);
}

TEST(Update_Nodal_EI, ElasticPlasticSectionsSoftenToThePlasticMoment) {
  struct Case {
    double Mcap, interior;
  } cases[] = {
      {250.0, 250.0 / 3e-5},  // the moment 300 passes the capacity: Mp / phi
      {400.0, 3.0e6},         // below the capacity: the elastic stiffness at the depth
  };
  for (const Case& c : cases) {
    Set_Curves(100.0, 200.0);
    Set_Bent_Pile(3e-5, 1.0e7, 2, 12);
    for (std::int32_t i = 1; i <= n; ++i) M.nodes.Node_Mcap(i) = c.Mcap;
    Update_Nodal_EI(1, 150.0);
    for (std::int32_t i = 1; i < n; ++i) {
      EXPECT_NEAR(M.nodes.Node_EI(i), c.interior, 1e-9 * c.interior) << "Mcap " << c.Mcap;
    }
    EXPECT_EQ(M.nodes.Node_EI(n), 3.0e6);  // the tip: always the elastic stiffness
    EXPECT_EQ(M.nodes.Node_EI0(n), 3.0e6);
  }
  // Without a thrust table the capacity is compared with the node's moment alone.
  Set_Bent_Pile(3e-5, 1.0e7, 2, 12);
  M.axial_thrusts.i_Number_of_Thrusts = 0;
  for (std::int32_t i = 1; i <= n; ++i) M.nodes.Node_Mcap(i) = 250.0;
  Update_Nodal_EI(0, 0.0);
  EXPECT_NEAR(M.nodes.Node_EI(5), 250.0 / 3e-5, 1e-3);
}

}  // namespace
}  // namespace kavro
