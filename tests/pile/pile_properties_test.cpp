// Pile properties at a point of the pile, and the load term of a node from a
// distributed lateral load profile.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>

#include "model/model.h"
#include "pile/pile_numerics.h"
#include "support/case_names.h"

namespace kavro {
namespace {

struct Point {
  double depth, diameter, stress_diameter, inertia, modulus, area;
};

void Set_Points(std::initializer_list<Point> points) {
  std::int32_t j = 0;
  for (const Point& p : points) {
    ++j;
    M.property_profile.Prop_Depth(j) = p.depth;
    M.property_profile.Prop_Diameter(j) = p.diameter;
    M.property_profile.Prop_Stress_Diameter(j) = p.stress_diameter;
    M.property_profile.Prop_Inertia(j) = p.inertia;
    M.property_profile.Prop_Modulus(j) = p.modulus;
    M.property_profile.Prop_Area(j) = p.area;
  }
  M.property_profile.i_Number_of_Property_Points = j;
  M.sections.i_Number_of_Sections = j / 2;
}

struct Properties {
  double diameter, inertia, area, EI, stress_diameter;
};

void Expect_Properties(double x, const Properties& e) {
  Compute_Pile_Properties_At_Depth(x);
  const double tol = 1e-13;
  EXPECT_NEAR(M.at_depth.Diameter_at_X, e.diameter, tol * std::fabs(e.diameter)) << "x " << x;
  EXPECT_NEAR(M.at_depth.Inertia_at_X, e.inertia, tol * std::fabs(e.inertia)) << "x " << x;
  EXPECT_NEAR(M.at_depth.Area_at_X, e.area, tol * std::fabs(e.area)) << "x " << x;
  EXPECT_NEAR(M.at_depth.EI_at_X, e.EI, tol * std::fabs(e.EI)) << "x " << x;
  EXPECT_NEAR(M.at_depth.Stress_Diameter_at_X, e.stress_diameter,
              tol * std::fabs(e.stress_diameter))
      << "x " << x;
}

TEST(Compute_Pile_Properties_At_Depth, InterpolatesBetweenThePointsOfEachSection) {
  M.sections.Pile_Section(1).i_Section_Type = Section_Drilled_Shaft;
  M.sections.Pile_Section(2).i_Section_Type = Section_Drilled_Shaft;
  Set_Points({{0, 30, 31, 1000, 10, 100},
              {300, 36, 37, 2000, 20, 200},
              {300, 24, 25, 500, 30, 50},
              {600, 20, 21, 400, 40, 40}});
  // Halfway down section 1 the stiffness is the mean of the products E I (25000), not the
  // product of the means (22500).
  Expect_Properties(150.0, {33, 1500, 150, 25000, 34});
  Expect_Properties(300.0, {36, 2000, 200, 40000, 37});  // the upper section's bottom
  Expect_Properties(450.0, {22, 450, 45, 15500, 23});
  Expect_Properties(600.0, {20, 400, 40, 16000, 21});
  Expect_Properties(700.0, {20, 400, 40, 16000, 21});  // below the tip: the last point
}

// One elastic section from 0 to 100 whose shape values vary from top to bottom.
struct Shape_Case {
  const char* name;
  std::int32_t shape;
  double width_top, width_bottom, depth_top, depth_bottom, inertia_top, inertia_bottom;
  double x;
  Properties expected;
};

void PrintTo(const Shape_Case& c, std::ostream* os) { *os << c.name; }

class Elastic_Shapes : public ::testing::TestWithParam<Shape_Case> {};

constexpr double kE = 29.0e6;

TEST_P(Elastic_Shapes, EvaluateTheShapeAtTheDepth) {
  const Shape_Case& c = GetParam();
  Pile_Section& s = M.sections.Pile_Section(1);
  s.i_Section_Type = Section_Elastic;
  s.i_Elastic_Shape = c.shape;
  s.Elastic_Modulus = kE;
  s.Shape_Width_Top = c.width_top;
  s.Shape_Width_Bottom = c.width_bottom;
  s.Shape_Depth_Top = c.depth_top;
  s.Shape_Depth_Bottom = c.depth_bottom;
  s.Shape_Inertia_Top = c.inertia_top;
  s.Shape_Inertia_Bottom = c.inertia_bottom;
  s.Shape_Area_Top = 21.8;
  s.Section_Diameter = 48.0;
  // The property points hold values of their own, so that it shows which ones are used.
  Set_Points({{0, 14, 16, 1234, kE, 56}, {100, 12, 10, 1000, kE, 44}});
  Expect_Properties(c.x, c.expected);
  M.sections.Pile_Section(1).i_Section_Type =
      Section_Elastic_Plastic;  // elastic-plastic sections share the rules
  Expect_Properties(c.x, c.expected);
}

double Circle_I(double D) { return Pi * std::pow(D, 4) / 64; }

INSTANTIATE_TEST_SUITE_P(
    Shapes, Elastic_Shapes,
    ::testing::Values(
        // Level rectangle, circle, pipe: the top property point.
        Shape_Case{
            "LevelRectangle", 1, 10, 10, 30, 30, 900, 900, 50, {14, 1234, 56, kE * 1234, 13}},
        Shape_Case{"LevelCircle", 2, 20, 20, 0, 0, 900, 900, 50, {20, 1234, 56, kE * 1234, 13}},
        Shape_Case{"LevelPipe", 3, 20, 20, 1, 1, 900, 900, 50, {20, 1234, 56, kE * 1234, 13}},
        // Tapered: the shape's own formulas at the depth (b = 12.5, d = 25); total stresses
        // take their fibre distance from the depth d.
        Shape_Case{"TaperedRectangle",
                   1,
                   10,
                   20,
                   30,
                   10,
                   900,
                   800,
                   25,
                   {12.5, 12.5 * 25 * 25 * 25 / 12, 312.5, kE * 12.5 * 25 * 25 * 25 / 12, 25}},
        Shape_Case{"TaperedCircle",
                   2,
                   20,
                   10,
                   0,
                   0,
                   Circle_I(20),
                   Circle_I(10),
                   50,
                   {15, Circle_I(15), Pi * 225 / 4, kE* Circle_I(15), 13}},
        Shape_Case{"TaperedPipe",
                   3,
                   20,
                   30,
                   1,
                   2,
                   700,
                   900,
                   50,
                   {25, Circle_I(25) - Circle_I(22), Pi*(625 - 484) / 4,
                    kE*(Circle_I(25) - Circle_I(22)), 13}},
        // A pipe whose wall alone tapers is tapered too.
        Shape_Case{"PipeWithTaperedWallOnly",
                   3,
                   20,
                   20,
                   1,
                   2,
                   900,
                   900,
                   50,
                   {20, Circle_I(20) - Circle_I(17), Pi*(400 - 289) / 4,
                    kE*(Circle_I(20) - Circle_I(17)), 13}},
        // H-piles: one set of values for the whole section.
        Shape_Case{"HPileCode4", 4, 8.1, 0, 7.9, 7.9, 118, 118, 50, {8.1, 118, 21.8, kE * 118, 13}},
        Shape_Case{"HPileCode5", 5, 8.1, 0, 7.9, 7.9, 40, 40, 50, {7.9, 40, 21.8, kE * 40, 13}},
        // Embedded pole: p-y curves see the hole, stresses the pole's top diameter.
        Shape_Case{"EmbeddedPole", 6, 12, 12, 0, 0, 900, 900, 50, {48, 1234, 56, kE * 1234, 12}},
        Shape_Case{
            "TaperedEmbeddedPole", 6, 12, 10, 0, 0, 1000, 500, 50, {48, 1117, 50, kE * 1117, 12}},
        // Another shape code: the straight-line values.
        Shape_Case{
            "OtherShapeCode", 9, 12, 10, 0, 0, 1000, 500, 50, {13, 1117, 50, kE * 1117, 13}}),
    kavro::testing::Name_Of_Case());

// A node layout keeps the properties of its nodes: a node that lies where they were kept
// takes them (even after the profile changed, which no run does within a layout); a node
// at another distance, beyond the layout, of a shorter layout that followed (the trials of
// a length study), at -0 instead of 0, or in the next run is looked up anew.
TEST(Pile_Properties_At_Node, KeptValuesServeTheirLayoutOnly) {
  Pile_Section& s = M.sections.Pile_Section(1);
  s.i_Section_Type = Section_Elastic;
  s.i_Elastic_Shape = 2;  // a tapered circle: every depth has values of its own
  s.Elastic_Modulus = kE;
  s.Shape_Width_Top = 20.0;
  s.Shape_Width_Bottom = 10.0;
  s.Shape_Inertia_Top = Circle_I(20.0);
  s.Shape_Inertia_Bottom = Circle_I(10.0);
  Set_Points({{0, 20, 20, Circle_I(20.0), kE, 100}, {400, 10, 10, Circle_I(10.0), kE, 25}});
  auto values = [] {
    return Properties{M.at_depth.Diameter_at_X, M.at_depth.Inertia_at_X, M.at_depth.Area_at_X,
                      M.at_depth.EI_at_X, M.at_depth.Stress_Diameter_at_X};
  };
  auto looked_up = [&](double x) {
    Compute_Pile_Properties_At_Depth(x);
    return values();
  };
  auto at_node = [&](std::int32_t i, double x) {
    M.at_depth.Diameter_at_X = M.at_depth.Inertia_at_X = M.at_depth.Area_at_X = M.at_depth.EI_at_X =
        M.at_depth.Stress_Diameter_at_X = -1.0;
    Pile_Properties_At_Node(i, x);
    return values();
  };
  auto same = [](const Properties& a, const Properties& b) {
    return a.diameter == b.diameter && a.inertia == b.inertia && a.area == b.area && a.EI == b.EI &&
           a.stress_diameter == b.stress_diameter;
  };
  auto lay_out = [](std::int32_t n, double h) {
    for (std::int32_t i = 1; i <= n; ++i) {
      Compute_Pile_Properties_At_Depth((i - 1) * h);
      Keep_Node_Properties(i, (i - 1) * h);
    }
  };

  lay_out(5, 100.0);  // 0 to 400
  const Properties kept = looked_up(150.0 + 50.0);
  for (std::int32_t i = 1; i <= 5; ++i) {
    EXPECT_TRUE(same(at_node(i, (i - 1) * 100.0), looked_up((i - 1) * 100.0))) << i;
  }
  s.Shape_Width_Top = 30.0;  // the profile changes under the layout
  EXPECT_TRUE(same(at_node(3, 200.0), kept));
  EXPECT_FALSE(same(looked_up(200.0), kept));
  EXPECT_TRUE(same(at_node(3, 250.0), looked_up(250.0)));  // the node has moved
  EXPECT_TRUE(same(at_node(6, 500.0), looked_up(500.0)));  // beyond the layout
  EXPECT_TRUE(same(at_node(0, 0.0), looked_up(0.0)));

  lay_out(3, 100.0);  // a shorter layout, of the changed profile
  const Properties kept_again = looked_up(200.0);
  EXPECT_TRUE(same(at_node(3, 200.0), kept_again));
  s.Shape_Width_Top = 40.0;
  EXPECT_TRUE(same(at_node(3, 200.0), kept_again));
  EXPECT_TRUE(same(at_node(4, 300.0), looked_up(300.0)));  // no longer kept
  EXPECT_FALSE(same(at_node(1, 0.0), looked_up(0.0)));
  EXPECT_TRUE(same(at_node(1, -0.0), looked_up(-0.0)));

  Reset_Run_Model();  // the next run's pile
  Set_Points({{0, 20, 20, Circle_I(20.0), kE, 100}, {400, 10, 10, Circle_I(10.0), kE, 25}});
  EXPECT_TRUE(same(at_node(2, 100.0), looked_up(100.0)));
}

TEST(Compute_Line_Through_Two_Points, LevelWhenTheValuesAreEqual) {
  double slope = 1, intercept = 1;
  Compute_Line_Through_Two_Points(10, 30, 4, 8, slope, intercept);
  EXPECT_EQ(slope, 0.2);
  EXPECT_EQ(intercept, 2.0);
  Compute_Line_Through_Two_Points(10, 10, 4, 4, slope, intercept);  // also a point
  EXPECT_EQ(slope, 0.0);
  EXPECT_EQ(intercept, 4.0);

  double value = 9;
  std::int32_t inside = 9;
  Interpolate_In_Interval(15, 10, 30, 4, 8, value, inside);
  EXPECT_EQ(value, 5.0);
  EXPECT_EQ(inside, -1);
  Interpolate_In_Interval(31, 10, 30, 4, 8, value, inside);
  EXPECT_EQ(value, 0.0);
  EXPECT_EQ(inside, 0);

  for (std::int32_t type : {0, 10, 11, 12, 13}) {
    M.sections.Pile_Section(3).i_Section_Type = type;
    EXPECT_EQ(fn_Is_Elastic_Section(3), type == 11 || type == 12 ? -1 : 0) << type;
  }
}

// ---- Distributed load at a depth -----------------------------------------------------

// A pile of 100 with increments of 10; profile i from the given points.
void Set_Profile(std::int32_t i, std::initializer_list<std::pair<double, double>> points) {
  M.geometry.Pile_Length = 100.0;
  M.nodes.Increment_Length = 10.0;
  M.options.UseDistributedLoading_ONE = true;
  M.options.UseDistributedLoading_ALL = false;
  std::int32_t j = 0;
  for (const auto& [z, w] : points) {
    ++j;
    M.distributed_loads.Dist_Load_Depth(j, i) = z;
    M.distributed_loads.Dist_Load_Intensity(j, i) = w;
  }
  M.distributed_loads.i_Distributed_Points(i) = j;
}

TEST(Distributed_Load, UniformLoadGivesItsIntensityAtEveryNodeEndsIncluded) {
  Set_Profile(0, {{0, 5}, {100, 5}});
  for (double x = 0; x <= 100; x += 10) {
    EXPECT_DOUBLE_EQ(fn_Distributed_Load_at_Depth_X(x, 0), 5.0) << "x " << x;
  }
}

TEST(Distributed_Load, IntegratesOverTheTributaryLength) {
  struct Case {
    double x, expected;
  };
  // Linear from 0 to 10: the end nodes average over half an increment.
  Set_Profile(3, {{0, 0}, {100, 10}});
  for (const Case& c : {Case{0, 0.25}, Case{50, 5}, Case{100, 9.75}}) {
    EXPECT_DOUBLE_EQ(fn_Distributed_Load_at_Depth_X(c.x, 3), c.expected) << "x " << c.x;
  }
  // A step at 50 (the depth given twice): each side of the node takes its own value.
  Set_Profile(3, {{0, 1}, {50, 1}, {50, 3}, {100, 3}});
  for (const Case& c : {Case{40, 1}, Case{50, 2}, Case{60, 3}}) {
    EXPECT_DOUBLE_EQ(fn_Distributed_Load_at_Depth_X(c.x, 3), c.expected) << "x " << c.x;
  }
  // A profile that starts inside a node's interval integrates from its first point; one
  // wholly below or above the interval gives nothing.
  Set_Profile(3, {{23, 4}, {62, 4}});
  for (const Case& c : {Case{10, 0}, Case{20, 0.8}, Case{30, 4}, Case{60, 2.8}, Case{70, 0}}) {
    EXPECT_DOUBLE_EQ(fn_Distributed_Load_at_Depth_X(c.x, 3), c.expected) << "x " << c.x;
  }
  Set_Profile(3, {{25, 4}, {65, 4}});  // starts exactly where node 20's interval ends
  EXPECT_EQ(fn_Distributed_Load_at_Depth_X(20, 3), 0.0);
  // Load above the pile head does not act on the pile.
  Set_Profile(3, {{-20, 2}, {100, 2}});
  EXPECT_DOUBLE_EQ(fn_Distributed_Load_at_Depth_X(0, 3), 2.0);
}

TEST(Distributed_Load, ActsOnlyWhenTheRunAsksForDistributedLoads) {
  Set_Profile(0, {{0, 5}, {100, 5}});
  EXPECT_DOUBLE_EQ(fn_Distributed_Load_at_Depth_X(50, 0), 5.0);
  M.options.UseDistributedLoading_ONE = false;
  EXPECT_EQ(fn_Distributed_Load_at_Depth_X(50, 0), 0.0);  // a profile of an earlier run
  M.options.UseDistributedLoading_ALL = true;
  EXPECT_DOUBLE_EQ(fn_Distributed_Load_at_Depth_X(50, 0), 5.0);
  M.distributed_loads.i_Distributed_Points(0) = 0;
  EXPECT_EQ(fn_Distributed_Load_at_Depth_X(50, 0), 0.0);
}

// The distributed load a solution applies at a node: the case's profile at the node's
// distance along the pile in a conventional run; in an LRFD run the combination's factors
// on the load types (combination 2: 1.5 x 4 + 0.5 x 10 at node 3), and none in an
// analysis's own solution (no combination).
class Case_Distributed_Load : public ::testing::Test {
 protected:
  void SetUp() override {
    M.lrfd_combinations.Factored_Dist_Load.fill(0.0);
    M.lrfd_combinations.Load_Factor.fill(0.0);
  }
  void TearDown() override {
    M.lrfd_combinations.Factored_Dist_Load.fill(0.0);
    M.lrfd_combinations.Load_Factor.fill(0.0);
    M.options.UseLRFD = false;
    M.run.i_Current_Load_Case = 0;
    M.options.UseDistributedLoading_ONE = false;
    M.distributed_loads.i_Distributed_Points(0) = 0;
    M.nodes.Node_X(3) = 0.0;
  }
};

TEST_F(Case_Distributed_Load, TakesTheLoadOfTheSolution) {
  Set_Profile(0, {{0, 0}, {100, 10}});
  M.nodes.Node_X(3) = 50.0;
  M.lrfd_combinations.Factored_Dist_Load(3, 5) = 4.0;
  M.lrfd_combinations.Factored_Dist_Load(3, 8) = 10.0;
  M.lrfd_combinations.Load_Factor(5, 2) = 1.5;
  M.lrfd_combinations.Load_Factor(8, 2) = 0.5;
  M.lrfd_combinations.Load_Factor(5, 1) = 1.0;
  const struct {
    bool lrfd;
    std::int32_t combination;
    double expected;
  } cases[] = {{false, 2, 5.0}, {true, 2, 11.0}, {true, 1, 4.0}, {true, 0, 0.0}};
  for (const auto& c : cases) {
    M.options.UseLRFD = c.lrfd;
    M.run.i_Current_Load_Case = c.combination;
    EXPECT_DOUBLE_EQ(fn_Case_Distributed_Load_at_Node(3), c.expected)
        << c.lrfd << " " << c.combination;
  }
}

}  // namespace
}  // namespace kavro
