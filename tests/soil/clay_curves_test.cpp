// The five clay criteria's curves: points of the pure curves against hand figures of the
// curves' equations (b = 24 in, depth 10 ft, level ground unless stated), then in solution
// mode what the criteria add to them: group factors, the factor of sloping ground by the
// direction of the deflection, default subgrade moduli, initial moduli and the equivalent
// depth.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "clay_fixture.h"

namespace kavro::soil_test {
namespace {

// Hand figures. Soft clay (gamma' 50 pcf, cu 400 psf, e50 default 0.02): Np = 3 + 1.25 + 2.5
// = 6.75, pu = 2.7778 x 24 x 6.75 = 450, y50 = 1.2, xr = 192 in, pc = 0.72112 pu = 324.506,
// cyclic pr = pc x 120 / 192 = 202.816. With J 0.25: Np 5.5, pu 366.667, xr 288, p15 =
// pc x 120 / 288. Stiff clay without water (120 pcf, 1500 psf, e50 0.007): Pct = 750 + 200 +
// 625 = 1575 < Pcd 2250, y50 0.42; with k 500 the initial line is 60000 y. Stiff clay with
// water (60 pcf, 1500 psf, e50 0.007): As 0.6, Ac 0.3, pct 4137.5, pc = pcd = 2750, y50 0.168,
// default k 500 (static) or 200 (cyclic) pci.
// The soils with the defaults the criteria take for them.
const Clay_Soil kSoft_Used{50.0, 400.0, 0.02, 0.25, 0.0};
const Clay_Soil kStiff_Wet_Static{60.0, 1500.0, 0.007, 0.0, 500.0};
const Clay_Soil kStiff_Wet_Cyclic{60.0, 1500.0, 0.007, 0.0, 200.0};

struct Point_Case {
  const char* name;
  Clay clay;
  Clay_Soil soil;
  double cycles;  // 0: static loading
  double y;
  double p;  // expected p(y)
};

const Point_Case kPoints[] = {
    {"SoftClayAtY50", Clay::Soft, kSoft_Used, 0, 1.2, 225.0},
    {"SoftClayAtThreeY50", Clay::Soft, kSoft_Used, 0, 3.6, 324.5061533191668},
    {"SoftClayBeyondEightY50", Clay::Soft, kSoft_Used, 0, 10.2, 450.0},
    {"SoftClayCyclicPlateau", Clay::Soft, kSoft_Used, 10, 3.6, 324.5061533191668},
    {"SoftClayCyclicFalling", Clay::Soft, kSoft_Used, 10, 10.8, 263.661249571823},
    {"SoftClayCyclicResidual", Clay::Soft, kSoft_Used, 10, 30.0, 202.8163458244793},
    {"SoftClayJBeyondEightY50", Clay::Soft_J, kSoft_Used, 0, 12.0, 366.66666666666663},
    {"SoftClayJCyclicSmall", Clay::Soft_J, kSoft_Used, 10, 0.06, 67.54057747507375},
    {"SoftClayJCyclicPlateau", Clay::Soft_J, kSoft_Used, 10, 3.6, 264.4124212230248},
    {"SoftClayJCyclicFalling", Clay::Soft_J, kSoft_Used, 10, 10.8, 187.2921316996426},
    {"SoftClayJCyclicEnd", Clay::Soft_J, kSoft_Used, 10, 30.0, 110.17184217626038},
    {"StiffDryAtY50", Clay::Stiff_Dry, kStiff_Dry, 0, 0.42, 787.5},
    {"StiffDryAtOneInch", Clay::Stiff_Dry, kStiff_Dry, 0, 1.0, 978.2238336645073},
    {"StiffDryCyclic", Clay::Stiff_Dry, kStiff_Dry, 10, 1.0, 869.7776509074668},
    {"StiffDryUltimate", Clay::Stiff_Dry, kStiff_Dry, 0, 8.4, 1575.0},
    {"StiffDryKInitialLine", Clay::Stiff_Dry_K, kStiff_Dry, 0, 0.001, 60.0},
    {"StiffDryKOnTheCurve", Clay::Stiff_Dry_K, kStiff_Dry, 0, 1.0, 978.2238336645073},
    {"StiffDryKUltimate", Clay::Stiff_Dry_K, kStiff_Dry, 0, 8.4, 1575.0},
    {"StiffDryKCyclic", Clay::Stiff_Dry_K, kStiff_Dry, 10, 1.0, 869.7776509074668},
    {"StiffWetHalfAsY50", Clay::Stiff_Wet, kStiff_Wet_Static, 0, 0.0504, 753.1185165696033},
    {"StiffWetSecondBranch", Clay::Stiff_Wet, kStiff_Wet_Static, 0, 0.4536, 1535.2857417790156},
    {"StiffWetThirdBranch", Clay::Stiff_Wet, kStiff_Wet_Static, 0, 1.008, 1066.1290696389128},
    {"StiffWetUltimate", Clay::Stiff_Wet, kStiff_Wet_Static, 0, 1.9152, 241.12906963891305},
    {"StiffWetInitialLine", Clay::Stiff_Wet, kStiff_Wet_Static, 0, 0.001, 60.0},
    {"StiffWetCyclicSmall", Clay::Stiff_Wet, kStiff_Wet_Cyclic, 10, 0.020664, 210.4281803020623},
    {"StiffWetCyclicPeak", Clay::Stiff_Wet, kStiff_Wet_Cyclic, 10, 0.185976, 825.0},
    {"StiffWetCyclicFalling", Clay::Stiff_Wet, kStiff_Wet_Cyclic, 10, 0.41328, 542.19},
    {"StiffWetCyclicUltimate", Clay::Stiff_Wet, kStiff_Wet_Cyclic, 10, 1.0, 82.17},
};

class Clay_Pure_Curve_Point : public ::testing::TestWithParam<Point_Case> {};

TEST_P(Clay_Pure_Curve_Point, IsTheHandFigure) {
  const Point_Case& c = GetParam();
  EXPECT_TRUE(Close(Clay_Curve_At(c.clay, c.soil, c.cycles, 120.0)(c.y), c.p));
}

INSTANTIATE_TEST_SUITE_P(Points, Clay_Pure_Curve_Point, ::testing::ValuesIn(kPoints),
                         [](const auto& info) { return std::string(info.param.name); });

// The published worked example (14HP89, flange 14.7 in, in stiff clay above the water table,
// cu 2016 psf, gamma' 119.232 pcf, e50 0.007) prints at 60 in the points (0.2744, 558.061)
// and (1.0976, 789.217) with Pu = 1098.258.
TEST(Clay_Pure_Curve, PublishedPointsOfStiffClayWithoutFreeWater) {
  const auto p =
      Clay_Curve_At(Clay::Stiff_Dry, {119.232, 2016.0, 0.007, 0.0, 0.0}, 0.0, 60.0, 14.7);
  EXPECT_NEAR(p(0.2744), 558.061, 5e-4);
  EXPECT_NEAR(p(1.0976), 789.217, 5e-4);
  EXPECT_NEAR(p(10.0), 1098.258, 5e-4);
}

// "StfClyAK" static (k 500 pci, y50 0.42 in, so 16 y50 = 6.72 in): the initial line k zg y
// bounds the curve at every deflection. At the ground surface (zg 0) it gives nothing; at
// zg 0.1 in the line (50 y) lies below the plateau Pu = 750 + 0.167 + 0.521 = 750.69 lb/in
// (gamma' z b + 3 cu b + 0.5 cu z), so p = 50 y on both sides of 16 y50.
TEST(Clay_Pure_Curve, StiffClayWithKCutByItsInitialLineBeyondSixteenY50) {
  const auto at_ground = Clay_Curve_At(Clay::Stiff_Dry_K, kStiff_Dry, 0.0, 0.0);
  for (double y : {0.0, 0.1, 1.0, 6.72, 6.7200001, 8.4, 30.0}) {
    EXPECT_EQ(at_ground(y), 0.0) << y;
  }
  const auto near_ground = Clay_Curve_At(Clay::Stiff_Dry_K, kStiff_Dry, 0.0, 0.1);
  for (double y : {6.72 * (1.0 - 1e-9), 6.72 * (1.0 + 1e-9), 8.4, 14.0}) {
    EXPECT_TRUE(Close(near_ground(y), 50.0 * y)) << y;
  }
  // Deeper, the plateau lies below the line and stays: 10 ft down, Pu = 1575 at 20 y50.
  EXPECT_TRUE(Close(Clay_Curve_At(Clay::Stiff_Dry_K, kStiff_Dry, 0.0, 120.0)(8.4), 1575.0));
}

struct Curve_Case {
  const char* name;
  const char* code;
  Clay_Soil soil;
  double cycles;  // 0: static loading
  double slope_deg;
  double pmult, ymult;
  double Y;  // deflection of the node
  double P;  // expected |Es x Y|: the scaled curve at Y
};

// The secant of the node carries the group factors, the factor of sloping ground chosen by
// the direction of the node's deflection (downhill f1 = 1 / (1 + tan 20) = 0.7332, uphill
// f2 = cos 20 x 0.7071 / cos 65 = 1.5723), and the default subgrade modulus of "StfClyAK"
// (500 pci static, 200 pci cyclic: 60000 y and 24000 y).
const Curve_Case kCurves[] = {
    {"SoftClayGroupFactors", "SoftClay", kSoft, 0, 0, 2, 0.5, 0.6, 450.0},  // Es = 750
    {"SoftClayDownhill", "SoftClay", kSoft, 0, 20, 1, 1, 12.0, 329.9192230848746},
    {"SoftClayUphillCapped", "SoftClay", kSoft, 0, 20, 1, 1, -12.0, 600.0},
    {"SoftClayJDownhill", "SoftClyJ", kSoft, 0, 20, 1, 1, 12.0, 268.8230706617497},
    {"StiffDryGroupFactors", "StfClyAW", kStiff_Dry, 0, 0, 2, 0.5, 0.5, 1956.4476673290146},
    {"StiffDryDownhill", "StfClyAW", kStiff_Dry, 0, 20, 1, 1, 8.4, 1154.7172807970614},
    {"StiffDryUphillCapped", "StfClyAW", kStiff_Dry, 0, 20, 1, 1, -8.4, 2250.0},
    {"StiffDryKDefault", "StfClyAK", {120, 1500, 0.007, 0, 0}, 0, 0, 1, 1, 0.001, 60.0},
    {"StiffDryKDefaultCyclic", "StfClyAK", {120, 1500, 0.007, 0, 0}, 10, 0, 1, 1, 0.001, 24.0},
    {"StiffWetDownhill", "StfClyBW", kStiff_Wet, 0, 20, 1, 1, 1.9152, 241.12906963891305},
};

class Clay_Curve : public Clay_Test, public ::testing::WithParamInterface<Curve_Case> {};

TEST_P(Clay_Curve, SecantTimesDeflectionIsTheScaledCurve) {
  const Curve_Case& c = GetParam();
  Clay_Layer(1, c.code, 0.0, 480.0, c.soil);
  if (c.cycles > 0) Cyclic(c.cycles);
  Slope(c.slope_deg, 0.0);
  if (c.pmult != 1.0 || c.ymult != 1.0) Group_Factors(c.pmult, c.ymult);
  const double Es = Es_At(1, 13, c.Y);
  EXPECT_EQ(M.run.i_Error_Status, 0);
  EXPECT_TRUE(Close(Es * std::fabs(c.Y), c.P));
  EXPECT_DOUBLE_EQ(M.py_point.PY_Diameter, 24.0);
}

INSTANTIATE_TEST_SUITE_P(Points, Clay_Curve, ::testing::ValuesIn(kCurves),
                         [](const auto& info) { return std::string(info.param.name); });

struct Modulus_Case {
  const char* name;
  const char* code;
  Clay_Soil soil;
  int units;
  double cycles;
  double slope_deg;
  double pmult, ymult;
  double Es;  // at zero deflection
};

// Below their small deflection the soft clays take the secant of the curve there,
// 0.5 (1e-5)^(1/3) pu / (1e-5 y50) = 0.0107722 pu / (1.2e-5), times pmult / ymult, the same
// in either unit system (at 120 in pu = 6.75 cu b = 450, or 5.5 cu b with J 0.25, y50 = 1.2,
// in the numbers of both unit systems) and "StfClyAW" the secant at 2e-5 b,
// 0.5 Pu (y50 / ys)^0.75 / y50 (Pu 1575, y50 0.42, ys 4.8e-4), under cyclic loading with the
// y50 of the cyclic curve, 1.6 y50 at 10 cycles;
// "StfClyAK" and "StfClyBW" the initial line k zg; all of them times pmult / ymult.
const Modulus_Case kModuli[] = {
    {"SoftClay", "SoftClay", kSoft, 1, 0, 0, 1, 1, 403956.5043809783},
    {"SoftClayGroupFactors", "SoftClay", kSoft, 1, 0, 0, 2, 0.5, 1615826.0175239132},
    {"SoftClaySI", "SoftClay", {50, 400, 0.02, 0, 0}, 2, 0, 0, 1, 1, 403956.5043809783},
    {"SoftClayJ", "SoftClyJ", kSoft, 1, 0, 0, 1, 1, 329149.7443104267},
    {"SoftClayJSI", "SoftClyJ", {50, 400, 0.02, 0.25, 0}, 2, 0, 0, 1, 1, 329149.7443104267},
    {"SoftClayJGroupFactors", "SoftClyJ", kSoft, 1, 0, 0, 2, 0.5, 1316598.9772417068},
    {"StiffDry", "StfClyAW", kStiff_Dry, 1, 0, 0, 1, 1, 301652.7659331763},
    {"StiffDryGroupFactors", "StfClyAW", kStiff_Dry, 1, 0, 0, 2, 0.5, 1206611.0637327053},
    {"StiffDryUphillAtRest", "StfClyAW", kStiff_Dry, 1, 0, 20, 1, 1, 430932.5227616805},
    {"StiffDryCyclic", "StfClyAW", kStiff_Dry, 1, 10, 0, 1, 1, 268211.4513201291},
    {"StiffDryCyclicGroupFactors", "StfClyAW", kStiff_Dry, 1, 10, 0, 0.3, 2, 40231.71769801936},
    {"StiffDryK", "StfClyAK", kStiff_Dry, 1, 0, 0, 2, 0.5, 240000.0},
    {"StiffDryKDefault", "StfClyAK", {120, 1500, 0.007, 0, 0}, 1, 0, 0, 1, 1, 60000.0},
    {"StiffWet", "StfClyBW", kStiff_Wet, 1, 0, 0, 2, 0.5, 240000.0},
    {"StiffWetCyclic", "StfClyBW", kStiff_Wet, 1, 10, 0, 1, 1, 24000.0},
};

class Clay_Initial_Modulus : public Clay_Test,
                             public ::testing::WithParamInterface<Modulus_Case> {};

TEST_P(Clay_Initial_Modulus, AtZeroDeflection) {
  const Modulus_Case& c = GetParam();
  Use_Units(c.units);
  Clay_Layer(1, c.code, 0.0, 480.0, c.soil);
  if (c.cycles > 0) Cyclic(c.cycles);
  Slope(c.slope_deg, 0.0);
  if (c.pmult != 1.0 || c.ymult != 1.0) Group_Factors(c.pmult, c.ymult);
  EXPECT_TRUE(Close(Es_At(1, 13, 0.0), c.Es));
  EXPECT_EQ(M.run.i_Error_Status, 0);
}

INSTANTIATE_TEST_SUITE_P(Moduli, Clay_Initial_Modulus, ::testing::ValuesIn(kModuli),
                         [](const auto& info) { return std::string(info.param.name); });

struct Threshold_Case {
  const char* name;
  const char* code;
  Clay_Soil soil;
  int units;
  double cycles;
  double pmult, ymult;
  double Y;  // node deflection at the small-deflection threshold
  double P;  // expected |p| there
};

// The resistance is continuous where the straight line below the small deflection meets the
// curve: p from both sides of the threshold (a relative 1e-9 below and above it) is the
// scaled curve's value there. Soft clays (120 in, y50 = 1.2): the threshold 1e-5 y50 ymult,
// p = pmult 0.5 (1e-5)^(1/3) pu = 0.0107722 pmult pu with pu 450 (J 0.25: 366.667), cyclic
// loading alike (the same curve below 3 y50). "StfClyAW" (Pu 1575, y50 0.42): ys = 2e-5 x 24 =
// 4.8e-4 ymult, p = pmult 0.5 Pu (4.8e-4 / 0.42)^0.25, under cyclic loading (10 cycles) the
// cyclic curve's 0.5 Pu (4.8e-4 / (1.6 x 0.42))^0.25; with e50 1e-7 the curve stands at Pu from
// 16 y50 = 9.6e-5 in, before ys, and so does the line below ys.
const Threshold_Case kThresholds[] = {
    {"SoftClay", "SoftClay", kSoft, 1, 0, 1, 1, 1.2e-5, 4.84747805257174},
    {"SoftClayNegative", "SoftClay", kSoft, 1, 0, 1, 1, -1.2e-5, 4.84747805257174},
    {"SoftClayGroupFactors", "SoftClay", kSoft, 1, 0, 2, 0.5, 6e-6, 9.69495610514348},
    {"SoftClayYMultiplier", "SoftClay", kSoft, 1, 0, 1, 3, 3.6e-5, 4.84747805257174},
    {"SoftClaySI", "SoftClay", {50, 400, 0.02, 0, 0}, 2, 0, 2, 0.5, 6e-6, 9.69495610514348},
    {"SoftClayCyclic", "SoftClay", kSoft, 1, 10, 0.7, 1, 1.2e-5, 3.3932346368002175},
    {"SoftClayJ", "SoftClyJ", kSoft, 1, 0, 1, 1, 1.2e-5, 3.9497969317251207},
    {"SoftClayJGroupFactors", "SoftClyJ", kSoft, 1, 0, 2, 0.5, 6e-6, 7.899593863450241},
    {"SoftClayJSI", "SoftClyJ", {50, 400, 0.02, 0.25, 0}, 2, 0, 2, 0.5, 6e-6, 7.899593863450241},
    {"SoftClayJCyclic", "SoftClyJ", kSoft, 1, 10, 1, 1, -1.2e-5, 3.9497969317251207},
    {"StiffDry", "StfClyAW", kStiff_Dry, 1, 0, 1, 1, 4.8e-4, 144.79332764792466},
    {"StiffDryGroupFactors", "StfClyAW", kStiff_Dry, 1, 0, 2, 0.5, 2.4e-4, 289.5866552958493},
    {"StiffDryCyclic", "StfClyAW", kStiff_Dry, 1, 10, 1, 1, 4.8e-4, 128.74149663366197},
    {"StiffDryCyclicGroupFactors", "StfClyAW", kStiff_Dry, 1, 10, 2, 0.5, 2.4e-4,
     257.48299326732394},
    {"StiffDryAtPuBeforeYs", "StfClyAW", {120, 1500, 1e-7, 0, 0}, 1, 0, 1, 1, 4.8e-4, 1575.0},
};

class Clay_Small_Deflection : public Clay_Test,
                              public ::testing::WithParamInterface<Threshold_Case> {};

TEST_P(Clay_Small_Deflection, ResistanceIsContinuousAtTheThreshold) {
  const Threshold_Case& c = GetParam();
  Use_Units(c.units);
  Clay_Layer(1, c.code, 0.0, 480.0, c.soil);
  if (c.cycles > 0) Cyclic(c.cycles);
  if (c.pmult != 1.0 || c.ymult != 1.0) Group_Factors(c.pmult, c.ymult);
  for (double side : {1.0 - 1e-9, 1.0 + 1e-9}) {
    const double Y = c.Y * side;
    EXPECT_NEAR(std::fabs(Es_At(1, 13, Y) * Y), c.P, 1e-8 * c.P) << side;
  }
  EXPECT_EQ(M.run.i_Error_Status, 0);
}

INSTANTIATE_TEST_SUITE_P(Thresholds, Clay_Small_Deflection, ::testing::ValuesIn(kThresholds),
                         [](const auto& info) { return std::string(info.param.name); });

struct Depth_Case {
  const char* name;
  const char* code;
  Clay_Soil soil;
  int units;
  int node;  // 15, 19, 21: 140, 180, 200 in
  double equivalent_top;
  int rock_layers_above;
  double layer_1_bottom;
  double Y, P;  // P = |Es x Y|, the ultimate resistance at these deflections
};

// Layer 2 from 120 in of the same soil. Soft clay at 180 in with the layer top at an
// equivalent 60 in: xe = 120, Np = 3 + 1.875 + 2.5, pu = 491.667; at xe = zg = 180 (below a
// rock layer, or layer 1 ending above the pile head by more than the tolerance): 575; at 200
// in, below xr = 192 in, xe = zg and pu = 9 cu b = 600. With J: 408.333 (xe) or 450 (zg).
// "StfClyAW"/"StfClyAK": Pct = 750 + 300 + 625 = 1675 (at zg: 1987.5). "StfClyBW" at 140 in with an
// equivalent top of 0: xe = 20, As = 0.43047, pct = pc = 1206.25, pu = 84.081; at zg: 241.129.
const Depth_Case kDepths[] = {
    {"SoftClay", "SoftClay", kSoft, 1, 19, 60, 0, 120, 12, 491.6666666666666},
    {"SoftClayBelowRock", "SoftClay", kSoft, 1, 19, 60, 1, 120, 12, 575.0},
    {"SoftClayBelowTransitionDepth", "SoftClay", kSoft, 1, 21, 60, 0, 120, 12, 600.0},
    {"SoftClayLayerOneEndsWithinTolerance", "SoftClay", kSoft, 1, 19, 60, 0, -5e-9, 12,
     491.6666666666666},
    {"SoftClayLayerOneAboveThePileHead", "SoftClay", kSoft, 1, 19, 60, 0, -2e-8, 12, 575.0},
    {"SoftClaySITolerance", "SoftClay", kSoft, 2, 19, 60, 0, -5e-9, 12, 575.0},
    {"SoftClayJ", "SoftClyJ", kSoft, 1, 19, 60, 0, 120, 12, 408.33333333333326},
    {"SoftClayJBelowRock", "SoftClyJ", kSoft, 1, 19, 60, 1, 120, 12, 450.0},
    {"SoftClayJSITolerance", "SoftClyJ", kSoft, 2, 19, 60, 0, -5e-9, 12, 450.0},
    {"StiffDry", "StfClyAW", kStiff_Dry, 1, 19, 60, 0, 120, 10, 1675.0},
    {"StiffDryBelowRock", "StfClyAW", kStiff_Dry, 1, 19, 60, 1, 120, 10, 1987.5},
    {"StiffDrySITolerance", "StfClyAW", kStiff_Dry, 2, 19, 60, 0, -5e-9, 10, 1675.0},
    {"StiffDryK", "StfClyAK", kStiff_Dry, 1, 19, 60, 0, 120, 10, 1675.0},
    {"StiffWet", "StfClyBW", kStiff_Wet, 1, 15, 0, 0, 120, 2, 84.0813058701834},
    {"StiffWetBelowRock", "StfClyBW", kStiff_Wet, 1, 15, 0, 1, 120, 2, 241.12906963891305},
};

class Clay_Equivalent_Depth : public Clay_Test, public ::testing::WithParamInterface<Depth_Case> {};

TEST_P(Clay_Equivalent_Depth, BelowTheFirstLayer) {
  const Depth_Case& c = GetParam();
  Use_Units(c.units);
  Clay_Layer(1, c.code, 0.0, 120.0, c.soil);
  Clay_Layer(2, c.code, 120.0, 480.0, c.soil);
  M.soil_layers.Layer_Equivalent_Depth(2) = c.equivalent_top;
  M.soil_layers.i_Rock_Layer_Count = c.rock_layers_above;
  M.soil_layers.Layer_Bottom(1) = c.layer_1_bottom;
  const double Es = Es_At(2, c.node, c.Y);
  EXPECT_EQ(M.run.i_Error_Status, 0);
  EXPECT_TRUE(Close(Es * c.Y, c.P));
}

INSTANTIATE_TEST_SUITE_P(Layers, Clay_Equivalent_Depth, ::testing::ValuesIn(kDepths),
                         [](const auto& info) { return std::string(info.param.name); });

// The soft clay of the layer cases on nodes every 8 in: a node on the transition depth xr
// = 192 in, within the boundary tolerance (8e-6 in) whatever its last bits, keeps the
// equivalent depth xe = 132 in as at xr itself: pu = (3 + 2 + 0.5 x 132 / 24) cu b =
// 516.667. A millionth of xr below it, the same; a millionth above it, zg, and pu = 9 cu b =
// 600 (Np = 3 + 2 + 4 at xr).
TEST_F(Clay_Test, SoftClayNodeOnTheTransitionDepthKeepsTheEquivalentDepth) {
  Set_Uniform_Pile(480.0, 24.0, 60);
  Clay_Layer(1, "SoftClay", 0.0, 120.0, kSoft);
  Clay_Layer(2, "SoftClay", 120.0, 480.0, kSoft);
  M.soil_layers.Layer_Equivalent_Depth(2) = 60.0;
  const double xe_pu = 7.75 * 400.0 / 144.0 * 24.0;
  const struct {
    double z;
    double P;
  } cases[] = {{192.0, xe_pu},
               {std::nextafter(192.0, 0.0), xe_pu},
               {std::nextafter(192.0, 1e9), xe_pu},
               {192.0 + 4e-6, xe_pu},
               {192.0 * (1.0 - 1e-6), 7.75 * 400.0 / 144.0 * 24.0},
               {192.0 * (1.0 + 1e-6), 600.0}};
  for (const auto& c : cases) {
    M.nodes.Node_X(25) = M.nodes.Node_Z(25) = c.z;
    EXPECT_NEAR(Es_At(2, 25, 12.0) * 12.0, c.P, 1e-3) << c.z - 192.0;
  }
  EXPECT_EQ(M.run.i_Error_Status, 0);
}

}  // namespace
}  // namespace kavro::soil_test
