#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <iterator>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "soil/py_elastic_subgrade.h"
#include "soil/py_user_curves.h"
#include "soil/soil.h"
#include "soil_fixture.h"

namespace kavro::soil_test {
namespace {

// A 240-inch pile of 24-inch diameter in 24 increments (10-inch node spacing).
class Criteria : public Soil_Test {
 protected:
  void SetUp() override {
    Soil_Test::SetUp();
    Set_Uniform_Pile(240.0, 24.0, 24);
  }
};

TEST(Elastic_Subgrade_Curve, ModulusLinearInDepthThroughTheTwoPoints) {
  // k 100 pci at the top (0 in) and 340 pci at the bottom (240 in) of the layer: k = 100 + z,
  // also beyond the two points.
  const struct {
    double z, k;
  } cases[] = {{0.0, 100.0}, {60.0, 160.0}, {240.0, 340.0}, {300.0, 400.0}, {-20.0, 80.0}};
  for (const auto& c : cases) {
    const Elastic_Subgrade_Curve curve =
        fn_Elastic_Subgrade_Curve({24.0, c.z, 0.0, 240.0, 100.0, 340.0});
    EXPECT_DOUBLE_EQ(curve.k, c.k) << c.z;
    EXPECT_EQ(curve.p(0.0), 0.0);
    EXPECT_DOUBLE_EQ(curve.p(0.5), c.k * 24.0 * 0.5) << c.z;
  }
}

TEST_F(Criteria, ElasticSubgradeModulusIsKTimesDiameterWithMultipliers) {
  Set_Layer(1, "Elast SG", 0.0, 240.0);
  M.soil_profile.Elastic_Subgrade_Modulus(1) = 100.0;
  M.soil_profile.Elastic_Subgrade_Modulus(2) = 340.0;  // k = 100 + z pci
  struct Case {
    double pmult, ymult;
  } cases[] = {{1.0, 1.0}, {0.8, 1.0}, {2.0, 0.5}};
  for (const Case& c : cases) {
    Group_Factors(c.pmult, c.ymult);
    for (int j = 1; j <= 25; ++j) M.nodes.Node_Y(j) = 0.01 * j;  // any deflection gives the same
    Range(1, 25);
    Compute_PY_Elastic_Subgrade(1);
    for (int j = 1; j <= 25; ++j) {
      const double k = 100.0 + M.nodes.Node_Z(j);
      EXPECT_DOUBLE_EQ(M.nodes.Node_Es(j), c.pmult * k * 24.0 / c.ymult) << j;
    }
  }
  EXPECT_EQ(M.run.i_Error_Status, 0);
  EXPECT_DOUBLE_EQ(M.py_point.PY_Diameter, 24.0);
}

TEST_F(Criteria, SoilMovementSetsTheLoadTermOnlyWhenUsed) {
  Set_Layer(1, "Elast SG", 0.0, 240.0);
  M.soil_profile.Elastic_Subgrade_Modulus(1) = M.soil_profile.Elastic_Subgrade_Modulus(2) = 50.0;
  for (int j = 1; j <= 25; ++j) {
    M.nodes.Node_Q(j) = -7.0;
    M.nodes.Node_Soil_Movement(j) = 0.1;
  }
  Range(1, 25);
  Compute_PY_Elastic_Subgrade(1);
  EXPECT_EQ(M.nodes.Node_Q(5), -7.0);
  M.options.UseSoilMovement_ALL = true;
  Compute_PY_Elastic_Subgrade(1);
  EXPECT_DOUBLE_EQ(M.nodes.Node_Q(5),
                   0.1 * 50.0 * 24.0);  // movement x modulus, no distributed load
}

TEST_F(Criteria, ElasticSubgradeOfZeroThicknessIsAnInputError) {
  Set_Layer(1, "Elast SG", 120.0, 120.0);
  Range(13, 13);
  Compute_PY_Elastic_Subgrade(1);
  EXPECT_EQ(M.run.i_Error_Status, 160);
}

// User curves at 0 and 240 in: top (0,0) (1,100) (2,150); bottom (0,0) (1,300) (3,600).
class User_Curves : public Criteria {
 protected:
  void SetUp() override {
    Criteria::SetUp();
    Set_Layer(1, "User p-y", 0.0, 240.0);
    Curve(1, 0.0, {{0.0, 0.0}, {1.0, 100.0}, {2.0, 150.0}});
    Curve(2, 240.0, {{0.0, 0.0}, {1.0, 300.0}, {3.0, 600.0}});
  }
  static void Curve(int j, double depth, std::initializer_list<std::pair<double, double>> pairs) {
    M.user_py.UserPY_Depth(j) = depth;
    int k = 0;
    for (const auto& [y, p] : pairs) {
      ++k;
      M.user_py.UserPY_y(k, j) = y;
      M.user_py.UserPY_p(k, j) = p;
    }
    M.user_py.i_UserPY_Points(j) = k;
  }
};

// A curve of the user's pairs as the pure functions take it.
struct Pairs {
  std::vector<double> y, p;
  Pairs(std::initializer_list<std::pair<double, double>> pairs) {
    for (const auto& [yk, pk] : pairs) {
      y.push_back(yk);
      p.push_back(pk);
    }
  }
  User_PY_Table Table() const {
    return {y.data(), p.data(), static_cast<std::int32_t>(y.size()), 1};
  }
};

const Pairs kTop{{0.0, 0.0}, {1.0, 100.0}, {2.0, 150.0}};
const Pairs kBottom{{0.0, 0.0}, {1.0, 300.0}, {3.0, 600.0}};

TEST(User_PY_Curve, PointOnOneCurve) {
  struct Case {
    double y, top, bottom;
  } cases[] = {
      {0.0, 0.0, 0.0},     {0.5, 50.0, 150.0},  {1.0, 100.0, 300.0},
      {1.5, 125.0, 375.0}, {2.0, 150.0, 450.0}, {5.0, 150.0, 600.0},  // flat beyond the last pair
  };
  for (const Case& c : cases) {
    EXPECT_DOUBLE_EQ(fn_User_PY_Table_p(kTop.Table(), c.y), c.top) << c.y;
    EXPECT_DOUBLE_EQ(fn_User_PY_Table_p(kBottom.Table(), c.y), c.bottom) << c.y;
  }
  // A vertical step: the deflection of the step takes the first pair's p.
  const Pairs step{{0.0, 0.0}, {1.0, 100.0}, {1.0, 200.0}, {2.0, 200.0}};
  EXPECT_DOUBLE_EQ(fn_User_PY_Table_p(step.Table(), 1.0), 100.0);
  EXPECT_DOUBLE_EQ(fn_User_PY_Table_p(step.Table(), 1.5), 200.0);
  // A curve that does not start at zero: the first segment extended downwards.
  const Pairs late{{1.0, 100.0}, {2.0, 150.0}, {4.0, 160.0}};
  EXPECT_DOUBLE_EQ(fn_User_PY_Table_p(late.Table(), 0.0), 50.0);
  EXPECT_DOUBLE_EQ(fn_User_PY_Table_p(late.Table(), 0.5), 75.0);
  // A curve without pairs gives no resistance.
  EXPECT_EQ(fn_User_PY_Table_p({kTop.y.data(), kTop.p.data(), 0, 1}, 1.0), 0.0);
}

TEST(User_PY_Curve, InterpolatedInDepthBetweenTheTwoCurves) {
  // At 60 in, a quarter of the way down: at y = 1.5 top 125, bottom 375 -> 187.5; the
  // initial modulus 100 + 0.25 x 200. At the depths of the curves the curves alone.
  const struct {
    double z, y, p, initial;
  } cases[] = {{60.0, 1.5, 187.5, 150.0},
               {120.0, 1.0, 200.0, 200.0},
               {0.0, 1.0, 100.0, 100.0},
               {240.0, 2.0, 450.0, 300.0},
               {180.0, 9.0, 487.5, 250.0}};  // beyond both curves' last pairs: 150 and 600
  for (const auto& c : cases) {
    const User_PY_Curve curve = fn_User_PY_Curve({kTop.Table(), kBottom.Table(), 0.0, 240.0, c.z});
    EXPECT_TRUE(curve.inside) << c.z;
    EXPECT_DOUBLE_EQ(curve.p(c.y), c.p) << c.z;
    EXPECT_DOUBLE_EQ(curve.Initial_Modulus(), c.initial) << c.z;
    EXPECT_EQ(curve.p(0.0), 0.0) << c.z;
  }
  // A point outside the two curves' depths gets no resistance.
  for (double z : {-1.0, 250.0}) {
    const User_PY_Curve curve = fn_User_PY_Curve({kTop.Table(), kBottom.Table(), 0.0, 240.0, z});
    EXPECT_FALSE(curve.inside) << z;
    EXPECT_EQ(curve.p(1.0), 0.0) << z;
    EXPECT_EQ(curve.Initial_Modulus(), 0.0) << z;
  }
}

// Between the curves p = pt + (pb - pt)(z - Dt) / (Db - Dt) in this order of operations;
// at 16.6 and 30.1 in it differs in the last bit from pt + (pb - pt) [(z - Dt) / (Db - Dt)].
TEST(User_PY_Curve, DepthInterpolationRoundsInItsOwnOrder) {
  // y = 1: top 100, bottom 300; the initial moduli 100 and 300.
  EXPECT_EQ(fn_User_PY_Curve({kTop.Table(), kBottom.Table(), 0.0, 240.0, 16.6}).p(1.0),
            113.83333333333334);
  EXPECT_EQ(fn_User_PY_Curve({kTop.Table(), kBottom.Table(), 0.0, 240.0, 30.1}).Initial_Modulus(),
            125.08333333333333);
}

TEST_F(User_Curves, PointOnTheCurveOfAProfilePoint) {
  // Each profile point's curve is read where the input placed it.
  for (const double y : {0.5, 1.5, 5.0}) {
    EXPECT_EQ(fn_User_PY_p_at_y(y, 1), fn_User_PY_Table_p(kTop.Table(), y)) << y;
    EXPECT_EQ(fn_User_PY_p_at_y(y, 2), fn_User_PY_Table_p(kBottom.Table(), y)) << y;
  }
  M.user_py.i_UserPY_Points(2) = 0;
  EXPECT_EQ(fn_User_PY_p_at_y(1.0, 2), 0.0);
}

TEST_F(User_Curves, ModulusInterpolatedBetweenTopAndBottomCurves) {
  // Node 7 at 60 in: a quarter of the way down. At y = 1.5: top 125, bottom 375 -> 187.5.
  M.nodes.Node_Y(7) = 1.5;
  M.nodes.Node_Y(13) = -1.0;  // mid-depth, deflected the other way: 200 / 1
  M.nodes.Node_Y(25) = 2.0;   // at the bottom curve alone: 450 / 2
  M.nodes.Node_Y(1) = 1.0;    // at the top curve alone: 100 / 1
  M.nodes.Node_Y(19) = 0.0;   // three quarters down: initial modulus 100 + 0.75 x 200
  M.nodes.Node_Y(10) = 1e-15;
  Range(1, 25);
  Compute_PY_User_Input_Curves(1);
  EXPECT_EQ(M.run.i_Error_Status, 0);
  EXPECT_DOUBLE_EQ(M.nodes.Node_Es(7), 187.5 / 1.5);
  EXPECT_DOUBLE_EQ(M.nodes.Node_Es(13), 200.0);
  EXPECT_DOUBLE_EQ(M.nodes.Node_Es(25), 225.0);
  EXPECT_DOUBLE_EQ(M.nodes.Node_Es(1), 100.0);
  EXPECT_DOUBLE_EQ(M.nodes.Node_Es(19), 250.0);
  EXPECT_DOUBLE_EQ(M.nodes.Node_Es(10), 100.0 + 200.0 * 90.0 / 240.0);

  // Multipliers scale the secant and the initial modulus alike.
  Group_Factors(0.5, 2.0);
  Compute_PY_User_Input_Curves(1);
  // y = 1.5 / 2 = 0.75: top 75, bottom 225, at a quarter 112.5; Es = 0.5 x 112.5 / 1.5.
  EXPECT_DOUBLE_EQ(M.nodes.Node_Es(7), 0.5 * 112.5 / (2.0 * 0.75));
  EXPECT_DOUBLE_EQ(M.nodes.Node_Es(19), 0.5 * 250.0 / 2.0);
}

// A pile battered at 15 degrees: a node at distance x along the pile lies at the vertical
// depth z = x cos 15 = 0.96592582628907 x, where the layer's curves are interpolated.
TEST_F(User_Curves, BatteredPileTakesTheCurvesAtTheVerticalDepth) {
  const double c15 = std::cos(15.0 * Pi / 180.0);
  struct Case {
    int node;
    double x, y;
    double Es;  // hand figure at z = x cos 15
  } cases[] = {
      // z 57.9555: initial moduli 100 and 300 -> 100 + 200 z / 240.
      {7, 60.0, 0.0, 148.29629131445},
      // z 115.9111 at y = 2: top 150, bottom 450 -> (150 + 300 z / 240) / 2.
      {13, 120.0, 2.0, 294.88887394336 / 2.0},
      // z 239.5496, past the bottom curve's depth along the pile but inside the layer:
      // top 100, bottom 300 at y = 1 -> 100 + 200 z / 240.
      {25, 248.0, 1.0, 299.62467076641},
  };
  for (const Case& c : cases) {
    M.nodes.Node_X(c.node) = c.x;
    M.nodes.Node_Z(c.node) = c.x * c15;
    M.nodes.Node_Y(c.node) = c.y;
    Range(c.node, c.node);
    Compute_PY_User_Input_Curves(1);
    EXPECT_NEAR(M.nodes.Node_Es(c.node), c.Es, 1e-10 * c.Es) << c.node;
  }
  // A point deeper than the bottom curve gets no resistance.
  M.nodes.Node_X(25) = M.nodes.Node_Z(25) = 250.0;
  M.nodes.Node_Y(24) = 0.0;
  M.nodes.Node_X(24) = M.nodes.Node_Z(24) = 245.0;
  Range(24, 25);
  Compute_PY_User_Input_Curves(1);
  EXPECT_EQ(M.nodes.Node_Es(25), 0.0);
  EXPECT_EQ(M.nodes.Node_Es(24), 0.0);
  EXPECT_EQ(M.run.i_Error_Status, 0);
}

// The layer from 120 to 240 in with its curves there, nodes every 10 in: a node on a
// curve's depth within the boundary tolerance (1e-5 in), whatever its last bits, takes that
// curve; a millionth of the depth outside the layer it gets no resistance.
TEST_F(User_Curves, NodeOnACurvesDepthTakesThatCurve) {
  Set_Layer(1, "User p-y", 120.0, 240.0);
  M.user_py.UserPY_Depth(1) = 120.0;
  const struct {
    int node;
    double z, Es;  // at y = 1: the top curve 100, the bottom one 300
  } cases[] = {{13, 120.0, 100.0},        {13, std::nextafter(120.0, 0.0), 100.0},
               {13, 120.0 - 4e-6, 100.0}, {13, 120.0 * (1.0 - 1e-6), 0.0},
               {25, 240.0, 300.0},        {25, std::nextafter(240.0, 1e9), 300.0},
               {25, 240.0 + 4e-6, 300.0}, {25, 240.0 * (1.0 + 1e-6), 0.0}};
  for (const auto& c : cases) {
    M.nodes.Node_X(c.node) = M.nodes.Node_Z(c.node) = c.z;
    M.nodes.Node_Y(c.node) = 1.0;
    Range(c.node, c.node);
    Compute_PY_User_Input_Curves(1);
    EXPECT_NEAR(M.nodes.Node_Es(c.node), c.Es, 1e-4) << c.z;
  }
  EXPECT_EQ(M.run.i_Error_Status, 0);
}

TEST_F(User_Curves, CurveWithoutInitialModulusIsAnInputError) {
  struct Case {
    int points;
    double y2;
  } cases[] = {{1, 1.0}, {3, 0.0}};
  for (const Case& c : cases) {
    M.run.i_Error_Status = 0;
    M.user_py.i_UserPY_Points(2) = c.points;
    M.user_py.UserPY_y(2, 2) = c.y2;
    Range(1, 25);
    Compute_PY_User_Input_Curves(1);
    EXPECT_EQ(M.run.i_Error_Status, 177);
  }
  const std::string report = Read("report.txt");
  EXPECT_NE(
      report.find("Problem:  The user-input p-y curve at the bottom of soil layer 1 has fewer"),
      std::string::npos);
}

// Dispatch over a profile of four layers with nodes every 10 in.
class Dispatch : public Criteria {
 protected:
  void Layer_Nodes(int L, int top, int bottom) {
    M.soil_layers.i_TopNodeInLayer(L) = top;
    M.soil_layers.i_BottomNodeInLayer(L) = bottom;
  }
  void Elastic(int L, double k) {
    M.soil_profile.Elastic_Subgrade_Modulus(2 * L - 1) =
        M.soil_profile.Elastic_Subgrade_Modulus(2 * L) = k;
  }
};

TEST_F(Dispatch, RockBookkeepingAndLayersWithoutNodes) {
  Set_Layer(1, "Elast SG", 0.0, 60.0);
  Set_Layer(2, "Frz Soil", 60.0, 120.0);
  Set_Layer(3, "Elast SG", 120.0, 125.0);  // thinner than the node spacing: no node
  Set_Layer(4, "Elast SG", 125.0, 240.0);
  Elastic(1, 10.0);
  Elastic(3, 30.0);
  Elastic(4, 40.0);
  Layer_Nodes(1, 1, 7);
  Layer_Nodes(2, 8, 13);
  Layer_Nodes(3, 0, 0);
  Layer_Nodes(4, 14, 25);
  for (int j = 1; j <= 25; ++j) M.nodes.Node_Es(j) = 50000.0;
  Compute_PY_All_Layers(1);
  EXPECT_EQ(M.run.i_Error_Status, 0);
  EXPECT_DOUBLE_EQ(M.nodes.Node_Es(1), 240.0);
  EXPECT_EQ(M.nodes.Node_Es(10), 50000.0);  // no criterion: the modulus stays
  EXPECT_DOUBLE_EQ(M.nodes.Node_Es(20), 960.0);
  EXPECT_EQ(M.soil_layers.i_Rock_Layer_Count, 2);  // layers 1 and 4
  EXPECT_FALSE(M.soil_layers.b_Below_Rock_Layer(1));
  EXPECT_FALSE(M.soil_layers.b_Below_Rock_Layer(2));
  EXPECT_FALSE(M.soil_layers.b_Below_Rock_Layer(3));
  EXPECT_TRUE(M.soil_layers.b_Below_Rock_Layer(4));
  EXPECT_EQ(M.soil_layers.i_First_Node_py, 14);
  EXPECT_EQ(M.soil_layers.i_Last_Node_py, 25);
}

TEST_F(Dispatch, ErrorStopsThePassWithoutTheFinalReset) {
  Set_Layer(1, "Elast SG", 0.0, 80.0);
  Set_Layer(2, "SoftClay", 80.0, 160.0);  // no strength: fails at its second node
  Set_Layer(3, "Elast SG", 160.0, 240.0);
  Elastic(1, 10.0);
  Elastic(3, 30.0);
  for (int k = 1; k <= 6; ++k) {
    M.soil_profile.Soil_Strength(k) = 0.0;
    M.soil_profile.Unit_Weight(k) = 0.03;
    M.soil_profile.Epsilon_50(k) = 0.01;
  }
  M.geometry.Effective_Slope_Angle = 0.0;
  Layer_Nodes(1, 1, 8);
  Layer_Nodes(2, 9, 16);
  Layer_Nodes(3, 17, 25);
  for (int j = 1; j <= 25; ++j) {
    M.nodes.Node_Es(j) = std::numeric_limits<double>::quiet_NaN();
    M.nodes.Node_Y(j) = 0.0;
  }
  Compute_PY_All_Layers(1);
  EXPECT_EQ(M.run.i_Error_Status, 112);
  EXPECT_DOUBLE_EQ(M.nodes.Node_Es(1), 240.0);
  EXPECT_EQ(M.nodes.Node_Es(9), 0.0);  // zero strength at the first node: no resistance, no error
  EXPECT_TRUE(std::isnan(M.nodes.Node_Es(10)));
  EXPECT_TRUE(std::isnan(M.nodes.Node_Es(20)));  // no later layer, no reset
  EXPECT_EQ(M.soil_layers.i_Last_Node_py, 16);
  EXPECT_NE(Read("messages.txt").find("**** Input Data Error No. 12 ****"), std::string::npos);
}

TEST_F(Dispatch, StatusIsNotTestedAfterUserCurves) {
  Set_Layer(1, "User p-y", 0.0, 120.0);
  Set_Layer(2, "Elast SG", 120.0, 240.0);
  M.user_py.i_UserPY_Points(1) = 0;  // unusable curves: the user criterion fails
  Elastic(2, 20.0);
  Layer_Nodes(1, 1, 12);
  Layer_Nodes(2, 13, 25);
  Compute_PY_All_Layers(1);
  EXPECT_EQ(M.run.i_Error_Status, 177);
  EXPECT_EQ(M.soil_layers.i_First_Node_py, 13);  // the pass went on to the next layer,
  EXPECT_EQ(M.nodes.Node_Es(20), 0.0);           // whose criterion stopped at its first status test
}

TEST_F(Dispatch, NotANumberModulusBecomesZeroOnlyInTheStartingPass) {
  Set_Layer(1, "Frz Soil", 0.0, 240.0);
  Layer_Nodes(1, 1, 25);
  for (int j = 1; j <= 25; ++j) M.nodes.Node_Es(j) = std::numeric_limits<double>::quiet_NaN();
  ASSERT_TRUE(Compute_PY_Layer_Pass());
  EXPECT_TRUE(std::isnan(M.nodes.Node_Es(3)));
  Compute_PY_All_Layers(1);
  for (int j = 1; j <= 25; ++j) EXPECT_EQ(M.nodes.Node_Es(j), 0.0) << j;
}

TEST_F(Dispatch, EveryLayerOfAPileAnalysisNeedsACriterion) {
  Set_Layer(1, "Elast SG", 0.0, 60.0);
  Set_Layer(2, "User p-y", 60.0, 120.0);
  Set_Layer(3, "MassRock", 120.0, 240.0);
  EXPECT_TRUE(Check_Soil_Layer_Criteria());
  EXPECT_EQ(M.run.i_Error_Status, 0);
  struct Case {
    const char* code;
    int type;
  } cases[] = {{"Frz Soil", 18}, {"Undefined", 19}};
  for (const Case& c : cases) {
    M.run.i_Error_Status = 0;
    Reopen_Files();
    Set_Layer(2, c.code, 60.0, 120.0);
    EXPECT_FALSE(Check_Soil_Layer_Criteria());
    EXPECT_EQ(M.run.i_Error_Status, 151);
    const std::string block =
        "**** Input Data Error No. 51 ****\n\nProblem:  Soil layer 2 is "
        "of soil type " +
        std::to_string(c.type) + " (" + c.code + "),\n";
    const std::string report = Read("report.txt"), messages = Read("messages.txt");
    EXPECT_NE(report.find(block), std::string::npos) << report;
    EXPECT_NE(messages.find(block), std::string::npos) << messages;
  }
}

// Only a layer the pile reaches needs a criterion: one whose top lies at or below the
// vertical depth of the tip (240 in, or 240 cos 30 = 207.8 in with a batter of 30 degrees)
// holds no node and is passed over.
TEST_F(Dispatch, OnlyALayerThePileReachesNeedsACriterion) {
  const struct {
    double interface, batter_degrees;
    bool passes;
  } cases[] = {{240.0, 0.0, true}, {239.0, 0.0, false}, {210.0, 30.0, true}, {207.0, 30.0, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.interface);
    M.run.i_Error_Status = 0;
    Reopen_Files();
    M.geometry.Pile_Batter_Angle = c.batter_degrees * Pi / 180.0;
    Set_Layer(1, "Elast SG", 0.0, c.interface);
    Set_Layer(2, "Frz Soil", c.interface, 300.0);
    EXPECT_EQ(Check_Soil_Layer_Criteria(), c.passes);
    EXPECT_EQ(M.run.i_Error_Status, c.passes ? 0 : 151);
    EXPECT_EQ(Read("report.txt").find("Input Data Error No. 51") == std::string::npos, c.passes);
  }
  M.geometry.Pile_Batter_Angle = 0.0;  // as the other tests of the process find it
}

// The check marks the layers whose nodes' soil reaction springs from the moving soil: every
// criterion but the four rock-like ones that leave the load term alone.
TEST_F(Dispatch, CheckMarksTheLayersThatMoveWithTheSoil) {
  const struct {
    const char* code;
    bool moves;
  } cases[] = {{"SoftClay", true},  {"API Sand", true},  {"WeakRock", true},  {"Vuggy LS", false},
               {"MassRock", false}, {"KS Loess", false}, {"Piedmont", false}, {"Elast SG", true}};
  M.soil_layers.i_Number_of_Layers = 8;
  for (int L = 1; L <= 8; ++L) {
    M.soil_layers.i_SoilLayer_py_Type(L) = Code_Number(cases[L - 1].code);
    M.soil_layers.b_Layer_Moves_With_Soil(L) = !cases[L - 1].moves;
  }
  ASSERT_TRUE(Check_Soil_Layer_Criteria());
  for (int L = 1; L <= 8; ++L)
    EXPECT_EQ(M.soil_layers.b_Layer_Moves_With_Soil(L), cases[L - 1].moves) << cases[L - 1].code;
}

// From a layer's code text to the name of its criterion and to the routine the dispatcher
// calls: one row per criterion. The name's number is the code's place in the soil-type
// codes, whatever the order in which the dispatcher compares the codes.
TEST_F(Dispatch, CodeTextToCriterionToRoutine) {
  const struct {
    const char* code;
    Soil_Type type;
    PY_Criterion_Routine routine;
  } rows[] = {
      {"SoftClay", Soil_Type::Soft_Clay, Compute_PY_Soft_Clay},
      {"SoftClyJ", Soil_Type::Soft_Clay_With_J, Compute_PY_Soft_Clay_With_J},
      {"StfClyBW", Soil_Type::Stiff_Clay_With_Free_Water, Compute_PY_Stiff_Clay_With_Free_Water},
      {"StfClyAW", Soil_Type::Stiff_Clay_Without_Free_Water,
       Compute_PY_Stiff_Clay_Without_Free_Water},
      {"StfClyAK", Soil_Type::Stiff_Clay_Without_Free_Water_With_K,
       Compute_PY_Stiff_Clay_Without_Free_Water_With_K},
      {"Sand", Soil_Type::Sand_Reese, Compute_PY_Sand_Reese},
      {"API Sand", Soil_Type::API_Sand, Compute_PY_API_Sand},
      {"Liq Sand", Soil_Type::Liquefied_Sand, Compute_PY_Liquefied_Sand},
      {"HyLiqSnd", Soil_Type::Hybrid_Liquefied_Sand, Compute_PY_Hybrid_Liquefied_Sand},
      {"WeakRock", Soil_Type::Weak_Rock, Compute_PY_Weak_Rock},
      {"Vuggy LS", Soil_Type::Vuggy_Limestone, Compute_PY_Vuggy_Limestone},
      {"Piedmont", Soil_Type::Piedmont_Residual, Compute_PY_Piedmont_Residual},
      {"MassRock", Soil_Type::Massive_Rock, Compute_PY_Massive_Rock},
      {"KS Loess", Soil_Type::Loess, Compute_PY_Loess},
      {"Cem Silt", Soil_Type::Cemented_Silt, Compute_PY_Cemented_C_Phi_Soil},
      {"Elast SG", Soil_Type::Elastic_Subgrade, Compute_PY_Elastic_Subgrade},
      {"User p-y", Soil_Type::User_PY_Curves, Compute_PY_User_Input_Curves},
  };
  // The types with a criterion are those of the table, each once; the table runs in the
  // order of the codes.
  for (std::int32_t k = 0; k <= Soil_Type_Number(Last_Soil_Type); ++k) {
    const Soil_Type t = Soil_Type_Of_Number(k);
    const auto in_table = std::count_if(std::begin(rows), std::end(rows),
                                        [&](const auto& row) { return row.type == t; });
    EXPECT_EQ(in_table, Has_Criterion(t) ? 1 : 0) << "soil type " << k;
  }
  for (std::size_t r = 0; r < std::size(rows); ++r) {
    SCOPED_TRACE(rows[r].code);
    if (r > 0) {
      EXPECT_GT(Soil_Type_Number(rows[r].type), Soil_Type_Number(rows[r - 1].type));
    }
    EXPECT_EQ(Code_Number(rows[r].code), Soil_Type_Number(rows[r].type));
    M.soil_layers.i_SoilLayer_py_Type(1) = Code_Number(rows[r].code);
    EXPECT_EQ(fn_PY_Criterion_Of_Layer(1), rows[r].type);
    EXPECT_EQ(fn_PY_Criterion_Routine(rows[r].type), rows[r].routine);
  }
  for (const char* none : {"Frz Soil", "Undefined"}) {
    M.soil_layers.i_SoilLayer_py_Type(1) = Code_Number(none);
    EXPECT_EQ(fn_PY_Criterion_Of_Layer(1), Soil_Type::None) << none;
  }
  EXPECT_EQ(fn_PY_Criterion_Routine(Soil_Type::Frozen_Soil), nullptr);
  EXPECT_EQ(fn_PY_Criterion_Routine(Soil_Type::None), nullptr);
  M.soil_layers.i_SoilLayer_py_Type(1) = 0;
  EXPECT_EQ(fn_PY_Criterion_Of_Layer(1), Soil_Type::None);
  EXPECT_FALSE(Call_PY_Criterion(1));
}

}  // namespace
}  // namespace kavro::soil_test
