// The starting moduli and the rock pre-pass of a solution's set-up against the set-up as
// it is written, a layer loop nested in the node loop; and what the five rock and
// field-test criteria share within a pass.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "rock_fixture.h"

namespace kavro::soil_test {
namespace {

// Elastic subgrade over vuggy limestone of 800 psi (warning 308 below its top) over
// massive rock whose intact modulus is 10 times its strength (warning 331) over elastic
// subgrade over vuggy limestone of 2000 psi; the ground 1 ft below the head.
class Pre_Pass : public Rock_Test {
 protected:
  void SetUp() override {
    Rock_Test::SetUp();
    Layer(1, "Elast SG", 12.0, 60.0);
    Both(M.soil_profile.Elastic_Subgrade_Modulus, 1, 100.0);
    Layer(2, "Vuggy LS", 60.0, 120.0);
    Both(M.soil_profile.Soil_Strength, 2, 800.0);
    Layer(3, "MassRock", 120.0, 240.0);
    Massive_Rock_Values(3, 2000.0, 20000.0, 0.0);
    Layer(4, "Elast SG", 240.0, 300.0);
    Both(M.soil_profile.Elastic_Subgrade_Modulus, 4, 100.0);
    Layer(5, "Vuggy LS", 300.0, kLength);
    Both(M.soil_profile.Soil_Strength, 5, 2000.0);
  }

  // What the comparison looks at.
  struct State {
    double Es[50];
    bool flag[6];
    std::int32_t count, first, last, w308, w331, counted, status;
    bool ok;
  };

  static State Capture(bool ok) {
    State s{};
    for (int j = 1; j <= 49; ++j) s.Es[j] = M.nodes.Node_Es(j);
    for (int L = 1; L <= 5; ++L) s.flag[L] = M.soil_layers.b_Below_Rock_Layer(L);
    s.count = M.soil_layers.i_Rock_Layer_Count;
    s.first = M.soil_layers.i_First_Node_py;
    s.last = M.soil_layers.i_Last_Node_py;
    s.w308 = M.warnings.Warning_Count(308);
    s.w331 = M.warnings.Warning_Count(331);
    s.counted = M.warnings.i_Warnings_Counted;
    s.status = M.run.i_Error_Status;
    s.ok = ok;
    return s;
  }

  // The set-up as written: every node's initial modulus, then the layer pass.
  static bool Nested_Loop(bool massive_rock) {
    for (std::int32_t j = 1; j <= M.nodes.i_Number_of_Nodes; ++j) {
      M.nodes.Node_Es(j) = M.geometry.Ground_Surface_Depth <= M.nodes.Node_Z(j) ? 50000.0 : 0.0;
      for (std::int32_t L = 1; L <= M.soil_layers.i_Number_of_Layers; ++L) {
        if (M.soil_layers.i_TopNodeInLayer(L) == 0) continue;
        M.soil_layers.i_First_Node_py = M.soil_layers.i_TopNodeInLayer(L);
        M.soil_layers.i_Last_Node_py = M.soil_layers.i_BottomNodeInLayer(L);
        const int code = M.soil_layers.i_SoilLayer_py_Type(L);
        if (code == Code_Number("Vuggy LS")) {
          Compute_PY_Vuggy_Limestone(L);
        } else if (massive_rock && code == Code_Number("MassRock")) {
          Compute_PY_Massive_Rock(L);
        } else {
          continue;
        }
        if (M.soil_layers.i_Rock_Layer_Count > 0) M.soil_layers.b_Below_Rock_Layer(L) = true;
        if (M.run.i_Error_Status > 0) return false;
        M.soil_layers.i_Rock_Layer_Count += 1;
      }
    }
    return true;
  }

  // The same start for both: flags, count, warning counts, moduli.
  static void Start(std::int32_t count, std::int32_t w308) {
    M.soil_layers.b_Below_Rock_Layer.fill(false);
    M.soil_layers.i_Rock_Layer_Count = count;
    M.warnings.Warning_Count.fill(0);
    M.warnings.Warning_Count(308) = w308;
    M.warnings.i_Warnings_Counted = 0;
    M.run.i_Error_Status = 0;
    M.nodes.Node_Es.fill(-1.0);
  }

  static void Expect_Same(const State& a, const State& b) {
    for (int j = 1; j <= 49; ++j) EXPECT_EQ(a.Es[j], b.Es[j]) << "node " << j;
    for (int L = 1; L <= 5; ++L) EXPECT_EQ(a.flag[L], b.flag[L]) << "layer " << L;
    EXPECT_EQ(a.count, b.count);
    EXPECT_EQ(a.first, b.first);
    EXPECT_EQ(a.last, b.last);
    EXPECT_EQ(a.w308, b.w308);
    EXPECT_EQ(a.w331, b.w331);
    EXPECT_EQ(a.counted, b.counted);
    EXPECT_EQ(a.status, b.status);
    EXPECT_EQ(a.ok, b.ok);
  }
};

struct Start_Case {
  const char* name;
  bool massive_rock;
  std::int32_t count;  // rock-like layers left by the last pass
  std::int32_t w308;   // occurrences of warning 308 so far
};

class Pre_Pass_Starts : public Pre_Pass, public ::testing::WithParamInterface<Start_Case> {};

TEST_P(Pre_Pass_Starts, LeavesWhatTheNestedLoopLeaves) {
  const Start_Case& c = GetParam();
  const Rock_Pre_Pass_Codes codes = c.massive_rock
                                        ? Rock_Pre_Pass_Codes::Vuggy_Limestone_And_Massive_Rock
                                        : Rock_Pre_Pass_Codes::Vuggy_Limestone;
  Start(c.count, c.w308);
  const State nested = Capture(Nested_Loop(c.massive_rock));
  Start(c.count, c.w308);
  const State pass = Capture(Set_Initial_Soil_Moduli(codes));
  ASSERT_EQ(pass.status, 0) << pass.status;
  Expect_Same(pass, nested);

  // The moduli themselves: 0 above the ground, 50000 where no pre-pass criterion runs, the
  // rock's own at zero deflection (2000 su, or Ki) on its nodes.
  EXPECT_EQ(pass.Es[1], 0.0);
  EXPECT_EQ(pass.Es[3], 50000.0);
  EXPECT_EQ(pass.Es[10], 2000.0 * 400.0);
  EXPECT_EQ(pass.Es[40], 2000.0 * 1000.0);
  if (c.massive_rock) {
    EXPECT_GT(pass.Es[20], 0.0);
    EXPECT_NE(pass.Es[20], 50000.0);
    EXPECT_TRUE(pass.flag[3]);
  } else {
    EXPECT_EQ(pass.Es[20], 50000.0);
    EXPECT_FALSE(pass.flag[3]);
    EXPECT_EQ(pass.w331, 0);
  }
  EXPECT_FALSE(pass.flag[1]);
  EXPECT_TRUE(pass.flag[2]);
  EXPECT_TRUE(pass.flag[5]);
}

INSTANTIATE_TEST_SUITE_P(
    Starts, Pre_Pass_Starts,
    ::testing::Values(Start_Case{"BothCodesFirstPass", true, 0, 0},
                      Start_Case{"BothCodesCountCarriedOver", true, 3, 0},
                      Start_Case{"BothCodesWarningCountReachesItsCap", true, 0, 9990},
                      Start_Case{"VuggyLimestoneOnly", false, 2, 0}),
    [](const ::testing::TestParamInfo<Start_Case>& i) { return std::string(i.param.name); });

TEST_F(Pre_Pass, ErrorOfACriterionStopsItAsTheNestedLoopDoes) {
  Both(M.soil_profile.Intact_Rock_Strength, 3, 0.0);  // Input Data Error 41 in the massive rock
  for (std::int32_t count : {0, 1}) {
    Start(count, 0);
    const State nested = Capture(Nested_Loop(true));
    Start(count, 0);
    const State pass =
        Capture(Set_Initial_Soil_Moduli(Rock_Pre_Pass_Codes::Vuggy_Limestone_And_Massive_Rock));
    EXPECT_FALSE(pass.ok);
    EXPECT_EQ(pass.status, 141);
    // The node moduli after an error are of no further use; the rest is the same.
    EXPECT_EQ(pass.w308, nested.w308);
    EXPECT_EQ(pass.count, nested.count);
    for (int L = 1; L <= 5; ++L) EXPECT_EQ(pass.flag[L], nested.flag[L]) << L;
    EXPECT_TRUE(pass.flag[3]);  // flagged before the status test
  }
}

TEST_F(Pre_Pass, WithoutRockLayersOnlyTheInitialModuli) {
  for (int L : {2, 3, 5}) {
    M.soil_layers.i_SoilLayer_py_Type(L) = Code_Number("Elast SG");
    Both(M.soil_profile.Elastic_Subgrade_Modulus, L, 100.0);
  }
  Start(0, 0);
  EXPECT_TRUE(Set_Initial_Soil_Moduli(Rock_Pre_Pass_Codes::Vuggy_Limestone_And_Massive_Rock));
  EXPECT_EQ(M.nodes.Node_Es(2), 0.0);  // 10 in, above the ground surface
  EXPECT_EQ(M.nodes.Node_Es(3), 50000.0);
  EXPECT_EQ(M.nodes.Node_Es(49), 50000.0);
  EXPECT_EQ(M.soil_layers.i_Rock_Layer_Count, 0);
  M.nodes.Node_Es.fill(-1.0);
  M.nodes.i_Number_of_Nodes = 0;
  EXPECT_TRUE(Set_Initial_Soil_Moduli(Rock_Pre_Pass_Codes::Vuggy_Limestone_And_Massive_Rock));
  EXPECT_EQ(M.nodes.Node_Es(1), -1.0);
}

// Of the five criteria only weak rock writes the lateral load term with soil movement; a
// node that moves with the soil gets each criterion's small-deflection modulus.
TEST_F(Rock_Test, OnlyWeakRockSetsTheLoadTermOfAMovingSoil) {
  Weak_Rock_Layer(1, 0.0, 96.0);
  Layer(2, "Vuggy LS", 96.0, 192.0);
  Both(M.soil_profile.Soil_Strength, 2, 1500.0);
  Layer(3, "Piedmont", 192.0, 288.0);
  Both(M.soil_profile.Field_Test_Type, 3, 1);
  Both(M.soil_profile.SPT_Blowcount, 3, 20.0);
  Layer(4, "MassRock", 288.0, 384.0);
  Massive_Rock_Values(4, 2000.0, 5e5, 0.0);
  Layer(5, "KS Loess", 384.0, kLength);
  Both(M.soil_profile.Cone_Tip_Resistance, 5, 1000.0);
  M.options.UseSoilMovement_ALL = true;
  for (int j = 1; j <= 49; ++j) {
    M.nodes.Node_Soil_Movement(j) = M.nodes.Node_Y(j) = 0.05;
    M.nodes.Node_Q(j) = -7.0;
  }
  ASSERT_TRUE(Compute_PY_Layer_Pass());
  EXPECT_EQ(M.nodes.Node_Es(9), 2.5e7);  // weak rock at 80 in, below 3 b: Kni
  EXPECT_DOUBLE_EQ(M.nodes.Node_Q(9), 0.05 * 2.5e7);
  for (int j : {15, 23, 35, 44}) EXPECT_EQ(M.nodes.Node_Q(j), -7.0) << j;
  EXPECT_DOUBLE_EQ(M.nodes.Node_Es(23), 24.0 * 440.0);    // Piedmont: b Esi
  EXPECT_DOUBLE_EQ(M.nodes.Node_Es(44), 9816.0 / 0.117);  // loess: its initial slope Ei
  // Vuggy limestone takes the total deflection: 0.05 in is on its second line.
  EXPECT_DOUBLE_EQ(M.nodes.Node_Es(15), (14400.0 + 75000.0 * (0.05 - 0.0096)) / 0.05);
}

TEST_F(Rock_Test, LoessCountsOneCycleOnceWeakRockHasBeenEvaluated) {
  Layer(1, "KS Loess", 0.0, 240.0);
  Both(M.soil_profile.Cone_Tip_Resistance, 1, 1000.0);
  Weak_Rock_Layer(2, 240.0, kLength);
  EXPECT_EQ(Print_At(Compute_PY_Loess, 1, 120.0).texts.at("Number of Cycles of Loading"),
            "          0. cycles");
  ASSERT_TRUE(Compute_PY_Layer_Pass());
  EXPECT_EQ(Print_At(Compute_PY_Loess, 1, 120.0).texts.at("Number of Cycles of Loading"),
            "          1. cycles");
}

}  // namespace
}  // namespace kavro::soil_test
