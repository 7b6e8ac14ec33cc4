#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "soil/soil.h"
#include "soil_fixture.h"

namespace kavro::soil_test {
namespace {

// Soft clay (cu 5 psi) from 0 to 60 in over a second layer to 240 in; unit weight
// 0.036 pci throughout; a 240-inch pile of 24-inch diameter.
class Layering : public Soil_Test {
 protected:
  void SetUp() override {
    Soil_Test::SetUp();
    Set_Uniform_Pile(240.0, 24.0, 24);
    M.options.Loading_CYCLIC = false;  // soft clay's F1 depends on it
  }
  void TearDown() override {
    M.options.Loading_CYCLIC = false;
    M.geometry.Pile_Batter_Angle = 0.0;
    Soil_Test::TearDown();
  }
  void Profile(std::string_view second, double cu2) {
    Set_Layer(1, "SoftClay", 0.0, 60.0);
    Set_Layer(2, second, 60.0, 240.0);
    for (int k = 1; k <= 4; ++k) M.soil_profile.Unit_Weight(k) = 0.036;
    M.soil_profile.Soil_Strength(1) = M.soil_profile.Soil_Strength(2) = 5.0;
    M.soil_profile.Soil_Strength(3) = M.soil_profile.Soil_Strength(4) = cu2;
  }
};

TEST_F(Layering, TwoLayerProfileComputedByHand) {
  Profile("StfClyAW", 10.0);
  Compute_Layering_Correction();
  ASSERT_EQ(M.run.i_Error_Status, 0);
  // Layer 1 stays below the 9 cu b cap: pu = gamma b z + 3 cu b + 0.5 cu z = 360 + 3.364 z,
  // whose integral is 360 x 60 + 3.364 x 60^2 / 2 (Simpson's rule is exact on a straight
  // line). The last Simpson point lies on the interface, where the strength is the mean
  // 7.5 of the two clays: its pu is higher by 2.5 x (3 x 24 + 0.5 x 60), weighted h / 3.
  const double F0 = 360.0 * 60.0 + 3.364 * 1800.0 + 0.6 / 3.0 * 2.5 * (3.0 * 24.0 + 0.5 * 60.0);
  EXPECT_NEAR(M.soil_layers.Layer_F1(1), F0, 1e-8 * F0);
  EXPECT_NEAR(M.soil_layers.Layer_F0(2), F0, 1e-8 * F0);
  // The stiff clay's own shallow resistance from the ground, 720 + 5.864 z, carries F0 at
  // the root of 720 z + 2.932 z^2 = F0.
  const double zeq = (-720.0 + std::sqrt(720.0 * 720.0 + 4.0 * 2.932 * F0)) / (2.0 * 2.932);
  EXPECT_NEAR(M.soil_layers.Layer_Equivalent_Depth(2), zeq, 1e-3);
  EXPECT_EQ(M.soil_layers.Layer_Equivalent_Depth(1), 0.0);

  const std::string report = Read("report.txt");
  EXPECT_NE(
      report.find("-----  ----------  ----------  ----------  ----------  ----------  ----------\n"
                  "  1          0.00        0.00      N.A.        No            0.00      27706.\n"
                  "  2        5.0000      2.8185      No          No          27706.      N.A.  \n"
                  "\nNotes: The F0 integral"),
      std::string::npos)
      << report;
  EXPECT_NE(report.find(
                "           ft          ft         Above    Rock Layer      lbs         lbs   \n"),
            std::string::npos);
  EXPECT_NE(Read("messages.txt").find("Starting computations of layering depth corrections\n\n"),
            std::string::npos);
}

TEST_F(Layering, SameTypeRockAndPastTheCrossover) {
  // Two soft clay layers: the second continues the first.
  Profile("SoftClay", 7.0);
  Compute_Layering_Correction();
  EXPECT_DOUBLE_EQ(M.soil_layers.Layer_Equivalent_Depth(2), 60.0);
  EXPECT_NE(Read("report.txt").find("  2        5.0000      5.0000      Yes         No      "),
            std::string::npos);

  // A stiff clay so weak that its top already lies past its shallow/deep crossover keeps
  // its depth below the ground surface: 60 - 12 in (at 48 in, 0.036 x 48 / 0.2 + 3 + 1 > 9).
  Reopen_Files();
  Profile("StfClyAW", 0.2);
  M.geometry.Ground_Surface_Depth = M.soil_layers.Layer_Top(1) = M.soil_profile.Profile_Depth(1) =
      M.soil_profile.Unit_Weight_Depth(1) = 12.0;
  Compute_Layering_Correction();
  EXPECT_DOUBLE_EQ(M.soil_layers.Layer_Equivalent_Depth(2), 48.0);

  // Weak rock as layer 2 of 3: it and every layer below keep their depths below ground.
  Reopen_Files();
  Profile("WeakRock", 500.0);
  M.soil_layers.Layer_Bottom(2) = 120.0;
  M.soil_profile.Profile_Depth(4) = 120.0;
  M.geometry.Ground_Surface_Depth = M.soil_layers.Layer_Top(1) = M.soil_profile.Profile_Depth(1) =
      M.soil_profile.Unit_Weight_Depth(1) = 0.0;
  Set_Layer(3, "Sand", 120.0, 240.0);
  Compute_Layering_Correction();
  EXPECT_DOUBLE_EQ(M.soil_layers.Layer_Equivalent_Depth(2), 60.0);
  EXPECT_DOUBLE_EQ(M.soil_layers.Layer_Equivalent_Depth(3), 120.0);
  const std::string report = Read("report.txt");
  EXPECT_NE(
      report.find(
          "  2        5.0000      5.0000      No          Yes         N.A.          N.A.    \n"
          "  3       10.0000     10.0000      No          Yes         N.A.          N.A.    \n"),
      std::string::npos)
      << report;
}

// A pile battered at 20 degrees, 36 in in diameter to 48 in along the pile and 24 in below,
// in the soft clay of layer 1 (0 to 60 in below the head): the diameter at a vertical depth
// z is the pile's at its distance along the pile, z / cos 20, so the change lies at 48 cos
// 20 = 45.105 in below the head (between the integral's points at 45.0 and 45.6 in). The
// integral of layer 1 and the equivalent depth of layer 2 are those of a vertical pile
// whose diameter changes at that depth; a vertical pile whose diameter changes at 48 in
// (the diameter looked up at z itself) integrates some 2 % more.
TEST_F(Layering, BatteredPileTakesTheDiameterAtTheDistanceAlongThePile) {
  const double batter = 20.0 * 3.141592653589793 / 180.0;
  // Straight-line properties between the points: no elastic shape of a section record.
  const std::int32_t types[2] = {M.sections.Pile_Section(1).i_Section_Type,
                                 M.sections.Pile_Section(2).i_Section_Type};
  auto run = [&](double angle, double change) {
    M.geometry.Pile_Batter_Angle = angle;
    M.property_profile.i_Number_of_Property_Points = 4;
    const double depth[4] = {0.0, change, change, 240.0}, diameter[4] = {36.0, 36.0, 24.0, 24.0};
    for (int k = 1; k <= 4; ++k) {
      M.property_profile.Prop_Depth(k) = depth[k - 1];
      M.property_profile.Prop_Diameter(k) = M.property_profile.Prop_Stress_Diameter(k) =
          diameter[k - 1];
      M.property_profile.Prop_Inertia(k) = 1000.0;
      M.property_profile.Prop_Modulus(k) = 29e6;
      M.property_profile.Prop_Area(k) = 10.0;
    }
    for (int s = 1; s <= 2; ++s) M.sections.Pile_Section(s).i_Section_Type = 0;
    Profile("StfClyAW", 10.0);
    Compute_Layering_Correction();
    EXPECT_EQ(M.run.i_Error_Status, 0);
    return std::pair{M.soil_layers.Layer_F1(1), M.soil_layers.Layer_Equivalent_Depth(2)};
  };
  const auto battered = run(batter, 48.0);
  const auto vertical_twin = run(0.0, 48.0 * std::cos(batter));
  const auto at_z = run(0.0, 48.0);
  EXPECT_DOUBLE_EQ(battered.first, vertical_twin.first);
  EXPECT_DOUBLE_EQ(battered.second, vertical_twin.second);
  EXPECT_GT(at_z.first - battered.first, 0.01 * battered.first);
  for (int s = 1; s <= 2; ++s) M.sections.Pile_Section(s).i_Section_Type = types[s - 1];
}

// The 240-inch pile battered at 10, 20 and 30 degrees: its tip lies at the vertical depth
// 240 cos(batter), 236.35, 225.53 and 207.85 in. Soft clay (cu 5 psi) to 60 in, stiff
// clay (cu 10 psi) to 230 in, soft clay (cu 20 psi) to 300 in. The stiff clay's integral
// ends at its bottom or at the vertical tip, whichever is higher; the lowest layer, whose
// top lies below the vertical tip at 20 and 30 degrees though above the pile length, keeps
// its depth below the ground, and at 10 degrees, its top above the tip, searches its own.
TEST_F(Layering, BatteredPileEndsTheCorrectionAtTheVerticalDepthOfItsTip) {
  const double deg = 3.141592653589793 / 180.0;
  for (const double batter : {10.0, 20.0, 30.0, -20.0}) {
    SCOPED_TRACE(batter);
    Reopen_Files();
    M.geometry.Pile_Batter_Angle = batter * deg;
    Profile("StfClyAW", 10.0);
    M.soil_layers.Layer_Bottom(2) = M.soil_profile.Profile_Depth(4) =
        M.soil_profile.Unit_Weight_Depth(4) = 230.0;
    Set_Layer(3, "SoftClay", 230.0, 300.0);
    M.soil_profile.Unit_Weight(5) = M.soil_profile.Unit_Weight(6) = 0.036;
    M.soil_profile.Soil_Strength(5) = M.soil_profile.Soil_Strength(6) = 20.0;
    Compute_Layering_Correction();
    ASSERT_EQ(M.run.i_Error_Status, 0);

    const double tip = 240.0 * std::cos(batter * deg);
    const double end = std::min(230.0, tip), h = (end - 60.0) / 100.0;
    const double eq = M.soil_layers.Layer_Equivalent_Depth(2);
    // Below its cap the stiff clay resists gamma b x + 3 cu b + 0.5 cu xq, xq = eq + x - 60:
    // a straight line, which Simpson's rule integrates exactly. Its first point lies on the
    // interface with the soft clay, where cu is the mean 7.5; at 10 degrees its last point
    // lies on the interface with the lowest layer, where cu is the mean 15.
    const double d = end - 60.0;
    double F1 = 0.036 * 24.0 * (end * end - 3600.0) / 2.0 + 3.0 * 10.0 * 24.0 * d +
                0.5 * 10.0 * (eq * d + d * d / 2.0) - h / 3.0 * 2.5 * (3.0 * 24.0 + 0.5 * eq);
    if (end == 230.0) F1 += h / 3.0 * 5.0 * (3.0 * 24.0 + 0.5 * (eq + d));
    EXPECT_LT(0.036 * 24.0 * end + 720.0 + 5.0 * (eq + d), 9.0 * 10.0 * 24.0);  // below the cap
    EXPECT_NEAR(M.soil_layers.Layer_F1(2), F1, 1e-9 * F1);
    EXPECT_NEAR(M.soil_layers.Layer_F0(3), M.soil_layers.Layer_F0(2) + F1, 1e-9 * F1);
    if (tip < 230.0) {
      EXPECT_EQ(M.soil_layers.Layer_Equivalent_Depth(3), 230.0);
    } else {
      EXPECT_LT(M.soil_layers.Layer_Equivalent_Depth(3), 229.0);
    }
  }
}

TEST_F(Layering, OneLayerHasNoReport) {
  Set_Layer(1, "SoftClay", 0.0, 240.0);
  M.soil_layers.Layer_Equivalent_Depth(1) = -10000.0;
  Compute_Layering_Correction();
  EXPECT_EQ(M.soil_layers.Layer_Equivalent_Depth(1), 0.0);
  EXPECT_EQ(Read("report.txt"), "");
}

TEST_F(Layering, SearchThatNeverReachesF0StopsWithAnError) {
  // Without unit weight an API sand has no shallow resistance at all, while the clay
  // above still resists.
  Profile("API Sand", 0.0);
  for (int k = 1; k <= 4; ++k) M.soil_profile.Unit_Weight(k) = 0.0;
  M.soil_profile.Friction_Angle(3) = M.soil_profile.Friction_Angle(4) = 30.0;
  Compute_Layering_Correction();
  EXPECT_GT(M.soil_layers.Layer_F0(2), 0.0);
  EXPECT_EQ(M.run.i_Error_Status, 250);
  EXPECT_DOUBLE_EQ(M.soil_layers.Layer_Equivalent_Depth(2), 60.0);
  EXPECT_NE(
      Read("messages.txt").find("Problem:  The equivalent depth of soil layer 2 for the layering"),
      std::string::npos);
  Expect_Block_Place(msg::Equivalent_Depth_Bound);
}

TEST_F(Layering, ZeroCohesionAboveGivesNoResistanceAndDepthZero) {
  // A soft clay of zero strength over sand: min(NaN, 0) is 0 at every point (the
  // interface takes the clay's value), so F0 of the sand is 0 and so is its equivalent
  // depth.
  Profile("API Sand", 0.0);
  M.soil_profile.Soil_Strength(1) = M.soil_profile.Soil_Strength(2) = 0.0;
  M.soil_profile.Friction_Angle(3) = M.soil_profile.Friction_Angle(4) = 30.0;
  Compute_Layering_Correction();
  EXPECT_EQ(M.run.i_Error_Status, 0);
  EXPECT_EQ(M.soil_layers.Layer_F1(1), 0.0);
  EXPECT_EQ(M.soil_layers.Layer_Equivalent_Depth(2), 0.0);
}

// A hybrid liquefied sand from the ground to one diameter down, (N1)60-cs 5 at both points:
// its residual strength from N is 87.928907 psf, 0.6106174 psi or 4.2100744 kPa. Entering
// that strength instead, as the reader leaves it (psi or kPa), must give the same F1, in
// US customary and in SI units. Over the layer the residual resistance governs (at most
// 72 lb/in against the liquefied-sand limit of about 190 lb/in): pu = 3 Sr b + (0.5 Sr +
// gamma b) Xg, whose integral over H = b is 3 Sr b H + (0.5 Sr + gamma b) H^2 / 2.
TEST_F(Layering, HybridLiquefiedSandTakesAnEnteredResidualStrengthAsRead) {
  struct Case {
    const char* name;
    int units;
    bool entered;
  } cases[] = {{"US computed", 1, false},
               {"US entered", 1, true},
               {"SI computed", 2, false},
               {"SI entered", 2, true}};
  constexpr double kSr_psf = 87.928907;
  constexpr double kLb_Per_kN = 224.80894309971;
  double F1_US = 0.0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const bool us = c.units == 1;
    if (us) {
      Use_US_Units();
    } else {
      Use_SI_Units();
    }
    const double b = us ? 24.0 : 0.6096;
    const double gamma = us ? 0.036 : 0.036 * 271.4471312;  // pci or kN/m3
    const double Sr = us ? kSr_psf / 144.0 : kSr_psf / 20.8854351212083;
    Set_Uniform_Pile(10.0 * b, b, 24);
    Set_Layer(1, "HyLiqSnd", 0.0, b);
    Set_Layer(2, "Sand", b, 10.0 * b);
    for (int k = 1; k <= 4; ++k) {
      M.soil_profile.Unit_Weight(k) = gamma;
      M.soil_profile.SPT_Blowcount(k) = 5.0;
      M.soil_profile.Residual_Strength(k) = 0.0;
      M.soil_profile.Epsilon_50(k) = 0.0;
    }
    if (c.entered) M.soil_profile.Residual_Strength(1) = M.soil_profile.Residual_Strength(2) = Sr;
    Compute_F1(1);
    ASSERT_EQ(M.run.i_Error_Status, 0);
    const double H = b;
    const double expected = 3.0 * Sr * b * H + (0.5 * Sr + gamma * b) * H * H / 2.0;
    EXPECT_NEAR(M.soil_layers.Layer_F1(1), expected, 1e-9 * expected);
    if (us && !c.entered) F1_US = M.soil_layers.Layer_F1(1);
    if (!us) {
      EXPECT_NEAR(M.soil_layers.Layer_F1(1) * kLb_Per_kN, F1_US, 2e-6 * F1_US);  // 1391.9 lb
    }
  }
}

}  // namespace
}  // namespace kavro::soil_test

namespace kavro::soil_test {
namespace {

// F1 of a first layer from the ground at 0 on a 24-inch pile, for resistances whose
// integral Simpson's rule gives exactly (straight lines).
TEST_F(Layering, ResistanceIntegralOfTheFirstLayerBySoilType) {
  struct Case {
    const char* code;
    double bottom, expected;
  } cases[] = {
      // User curves whose last p is 100 at the top and 300 at the bottom: the mean times
      // the thickness.
      {"User p-y", 96.0, 200.0 * 96.0},
      // Loess with qc = 50 psi and 10 cycles, above 2b = 48 in: pu = 0.409 b qc (X / 2b +
      // 0.5) / (1 + 0.24 ln 10), whose factor integrates to 40^2 / 96 + 20 over 40 in.
      {"KS Loess", 40.0,
       0.409 * 24.0 * 50.0 * (1600.0 / 96.0 + 20.0) / (1.0 + 0.24 * std::log(10.0))},
      // Stiff clay of 5 psi below the cap: 360 + 3.364 X.
      {"StfClyAW", 96.0, 360.0 * 96.0 + 3.364 * 96.0 * 96.0 / 2.0},
  };
  for (const Case& c : cases) {
    Set_Layer(1, c.code, 0.0, c.bottom);
    Set_Layer(2, "Sand", c.bottom, 240.0);
    M.geometry.Pile_Length = 240.0;
    M.soil_profile.Unit_Weight(1) = M.soil_profile.Unit_Weight(2) = 0.036;
    M.soil_profile.Soil_Strength(1) = M.soil_profile.Soil_Strength(2) = 5.0;
    M.soil_profile.Cone_Tip_Resistance(1) = M.soil_profile.Cone_Tip_Resistance(2) = 50.0;
    M.options.Number_of_Cycles = -10.0;  // its magnitude counts
    M.user_py.UserPY_Depth(1) = 0.0;
    M.user_py.UserPY_Depth(2) = c.bottom;
    M.user_py.i_UserPY_Points(1) = M.user_py.i_UserPY_Points(2) = 2;
    M.user_py.UserPY_p(2, 1) = 100.0;
    M.user_py.UserPY_p(2, 2) = 300.0;
    Compute_F1(1);
    EXPECT_NEAR(M.soil_layers.Layer_F1(1), c.expected, 1e-9 * c.expected) << c.code;
  }
  EXPECT_EQ(M.run.i_Error_Status, 0);
}

}  // namespace
}  // namespace kavro::soil_test

namespace kavro::soil_test {
namespace {

// Soft clay (400 psf, 50 pcf, J 0.5) under sand of the same unit weight on a 24 in pile,
// its top on its transition depth 6 cu b / (gamma b + J cu) = 192 in: within the boundary
// tolerance (8e-6 in) the top lies in the shallow zone and the equivalent depth is
// searched, whatever the last bits of the two depths. Its resistance (3 cu b + (gamma b + J
// cu) z) integrates to F0 = 3 cu b 100 + (gamma b + J cu) 100^2 / 2 at z = 100 in. A
// millionth of xr deeper the top keeps its own depth.
TEST_F(Layering, SoftClayTopOnItsTransitionDepthIsSearched) {
  const double cu = 400.0 / 144.0, g = 50.0 / 1728.0, b = 24.0;
  const double F0 = 3.0 * cu * b * 100.0 + (g * b + 0.5 * cu) * 5000.0;
  const struct {
    double top, eqd;
  } cases[] = {{192.0, 100.0},
               {std::nextafter(192.0, 0.0), 100.0},
               {std::nextafter(192.0, 1e9), 100.0},
               {192.0 * (1.0 - 1e-6), 100.0},
               {192.0 * (1.0 + 1e-6), 192.0 * (1.0 + 1e-6)}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.top - 192.0);
    Set_Uniform_Pile(480.0, b, 60);
    Set_Layer(1, "Sand", 0.0, c.top);
    Set_Layer(2, "SoftClay", c.top, 480.0);
    for (int k = 1; k <= 4; ++k) M.soil_profile.Unit_Weight(k) = g;
    M.soil_profile.Soil_Strength(3) = M.soil_profile.Soil_Strength(4) = cu;
    M.soil_layers.Layer_F0(2) = F0;
    Compute_Equivalent_Depth_Soft_Clay(2);
    ASSERT_EQ(M.run.i_Error_Status, 0);
    EXPECT_NEAR(M.soil_layers.Layer_Equivalent_Depth(2), c.eqd, 1e-3);
  }
}

// Loess from the ground to B (qc 50 psi, one cycle) over sand: the point of the F1
// integral on 2 b takes qc, as the criterion's nodes do, whatever the last bits of its
// depth i h (60 x 0.03 m lies below 1.8 m). The integrand 0.409 b qc (X / 2 b + 0.5) below
// 2 b, 0.409 b qc from it, integrates to 0.409 b qc B; Simpson's rule is exact on each
// straight piece but for the jump at the panel boundary 2 b, which the point on it, of
// weight 2 h / 3, halves: F1 = 0.409 b qc (B - h / 6). US customary cases in inches.
TEST_F(Layering, LoessPointOnTwiceTheDiameterTakesTheConeTipResistance) {
  const struct {
    bool si;
    double b, B;  // the diameter and the layer's bottom, 2 b on a point of the integral
  } cases[] = {{false, 24.0, 96.0}, {true, 0.6096, 2.4384},
               {true, 0.9, 3.0},    {false, 0.9 / 0.0254, 3.0 / 0.0254},
               {true, 0.45, 1.5},   {false, 0.45 / 0.0254, 1.5 / 0.0254}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.b);
    const double qc = c.si ? 50.0 * 6.894757293168 : 50.0;
    M.options.IUNITS = c.si ? SI : USCS;
    Set_Uniform_Pile(2.5 * c.B, c.b, 25);
    Set_Layer(1, "KS Loess", 0.0, c.B);
    Set_Layer(2, "Sand", c.B, 2.5 * c.B);
    M.soil_profile.Unit_Weight(1) = M.soil_profile.Unit_Weight(2) = c.si ? 18.0 : 0.066;
    M.soil_profile.Cone_Tip_Resistance(1) = M.soil_profile.Cone_Tip_Resistance(2) = qc;
    M.options.Number_of_Cycles = 0.0;
    Compute_F1(1);
    ASSERT_EQ(M.run.i_Error_Status, 0);
    const double h = c.B / 100.0;
    const double F1 = 0.409 * c.b * qc * (c.B - h / 6.0);
    EXPECT_NEAR(M.soil_layers.Layer_F1(1), F1, 1e-12 * F1);
  }
  M.options.IUNITS = USCS;
}

// Sand (phi 30) to 4 ft below the ground over stiff clay (500 psf, 120 pcf) to 14 ft over
// sand, on a 24-inch pile, with the pile head at the ground and with 10 ft of stick-up.
// The stiff clay's top, 48 in below the ground, lies in its shallow zone (0.0694 x 48 /
// 3.47 + 3 + 1 < 9), at 168 in it would not: every depth measure of the correction is
// below the ground, so the twins agree.
TEST_F(Layering, StickUpShiftsNothingButTheDepthsBelowTheHead) {
  double eqd[2][4], f1[2][4];
  for (int run = 0; run < 2; ++run) {
    const double s = run == 0 ? 0.0 : 120.0;
    Reopen_Files();
    Set_Uniform_Pile(300.0 + s, 24.0, 60);
    Set_Layer(1, "Sand", s, s + 48.0);
    Set_Layer(2, "StfClyAW", s + 48.0, s + 168.0);
    Set_Layer(3, "Sand", s + 168.0, s + 300.0);
    M.soil_layers.i_Number_of_Layers = 3;
    M.soil_profile.i_Number_of_Profile_Points = M.soil_profile.i_Number_of_Unit_Weight_Points = 6;
    M.options.Loading_CYCLIC = false;
    for (int k = 1; k <= 6; ++k) {
      M.soil_profile.Unit_Weight(k) = 120.0 / 1728.0;
      M.soil_profile.Friction_Angle(k) = 30.0;
      M.soil_profile.Soil_Strength(k) = 500.0 / 144.0;
    }
    Compute_Layering_Correction();
    ASSERT_EQ(M.run.i_Error_Status, 0);
    for (int L = 1; L <= 3; ++L) {
      eqd[run][L] = M.soil_layers.Layer_Equivalent_Depth(L);
      f1[run][L] = M.soil_layers.Layer_F1(L);
    }
  }
  // Searched in both: not the clay top, 168 in below the head of the twin with stick-up.
  EXPECT_GT(eqd[1][2], 0.0);
  EXPECT_LT(eqd[1][2], 120.0);
  for (int L = 1; L <= 3; ++L) {
    EXPECT_NEAR(eqd[1][L], eqd[0][L], 1e-9) << L;
    EXPECT_NEAR(f1[1][L], f1[0][L], 1e-9 * f1[0][1]) << L;
  }
}

// With the ground 60 in above the pile head, a stiff clay (10 psi) from 120 to 240 in below
// the head (180 to 300 in below the ground) of equivalent depth 60 in: below the 9 cu b cap
// pu = gamma b Xg + 3 cu b + 0.5 cu Xq is a straight line, Xg from 180 to 300, Xq from 60 to
// 180, and its integral 0.864 (300^2 - 180^2) / 2 + 720 x 120 + 5 (180^2 - 60^2) / 2.
TEST_F(Layering, GroundAboveTheHeadIntegratesFromTheDepthBelowTheGround) {
  Set_Uniform_Pile(240.0, 24.0, 24);
  Set_Layer(1, "Sand", -60.0, 120.0);
  Set_Layer(2, "StfClyAW", 120.0, 240.0);
  M.soil_layers.i_Number_of_Layers = 2;
  M.soil_profile.i_Number_of_Profile_Points = M.soil_profile.i_Number_of_Unit_Weight_Points = 4;
  for (int k = 1; k <= 4; ++k) {
    M.soil_profile.Unit_Weight(k) = 0.036;
    M.soil_profile.Soil_Strength(k) = 10.0;
  }
  M.soil_layers.Layer_Equivalent_Depth(2) = 60.0;
  Compute_F1(2);
  ASSERT_EQ(M.run.i_Error_Status, 0);
  const double F1 = 0.864 * (300.0 * 300.0 - 180.0 * 180.0) / 2.0 + 720.0 * 120.0 +
                    5.0 * (180.0 * 180.0 - 60.0 * 60.0) / 2.0;
  EXPECT_NEAR(M.soil_layers.Layer_F1(2), F1, 1e-9 * F1);
}

}  // namespace
}  // namespace kavro::soil_test

namespace kavro::soil_test {
namespace {

// A first layer to 96 in below the ground over sand (phi 35) to 300 in on a 24-inch pile,
// gamma 60 pcf, with the pile head at the ground and with 120 in of stick-up; `first`
// fills in the layer's own parameters.
class Layering_Over_Sand : public Layering {
 protected:
  template <class First>
  static void Stick_Up_Profile(double s, const char* code, First&& first) {
    Set_Uniform_Pile(300.0 + s, 24.0, 60);
    Set_Layer(1, code, s, s + 96.0);
    Set_Layer(2, "Sand", s + 96.0, s + 300.0);
    M.soil_layers.i_Number_of_Layers = 2;
    M.soil_profile.i_Number_of_Profile_Points = M.soil_profile.i_Number_of_Unit_Weight_Points = 4;
    for (int k = 1; k <= 4; ++k) {
      M.soil_profile.Unit_Weight(k) = 60.0 / 1728.0;
      M.soil_profile.Friction_Angle(k) = 35.0;
      M.soil_profile.Soil_Strength(k) = 0.0;
      M.soil_profile.SPT_Blowcount(k) = 0.0;
      M.soil_profile.Residual_Strength(k) = 0.0;
      M.soil_profile.Epsilon_50(k) = 0.0;
    }
    first();
  }
};

// Cyclic soft clay (cu 2.5 psi, J 0.5) over the sand. Its transition depth xr = 6 cu b /
// (gamma b + J cu) = 172.8 in lies below the layer, so over the whole layer pu = 0.7211 (3 cu
// b + (gamma b + J cu) z) z / xr, z below the ground, a cubic Simpson's rule integrates
// exactly. Counting the stick-up as soil took the full 0.7211 pu deeper than 52.8 in.
TEST_F(Layering_Over_Sand, CyclicSoftClayMeasuresItsTransitionDepthBelowTheGround) {
  const double cu = 2.5, b = 24.0, g = 60.0 / 1728.0, J = 0.5, H = 96.0;
  const double xr = 6.0 * cu * b / (g * b + J * cu);
  const double F1 =
      0.7211247851537042 / xr * (3.0 * cu * b * H * H / 2.0 + (g * b + J * cu) * H * H * H / 3.0);
  double eqd[2] = {};
  for (int run = 0; run < 2; ++run) {
    SCOPED_TRACE(run);
    Reopen_Files();
    Stick_Up_Profile(run == 0 ? 0.0 : 120.0, "SoftClay", [] {
      for (int k = 1; k <= 4; ++k) M.soil_profile.Soil_Strength(k) = 2.5;
    });
    M.options.Loading_CYCLIC = true;
    M.options.Number_of_Cycles = 100.0;
    Compute_Layering_Correction();
    ASSERT_EQ(M.run.i_Error_Status, 0);
    EXPECT_NEAR(M.soil_layers.Layer_F1(1), F1, 1e-9 * F1);
    EXPECT_NEAR(M.soil_layers.Layer_F0(2), F1, 1e-9 * F1);
    eqd[run] = M.soil_layers.Layer_Equivalent_Depth(2);
  }
  EXPECT_GT(eqd[0], 0.0);  // searched: the sand's top lies in its shallow zone
  EXPECT_LT(eqd[0], 96.0);
  EXPECT_NEAR(eqd[1], eqd[0], 1e-9);
}

// Hybrid liquefied sand with an entered residual strength of 200 psf at its top and 600 psf
// at its bottom, (N1)60-cs 10: the strength runs over the layer, wherever the pile head
// is, so the stick-up gives the F1 of the head at the ground (with the stick-up the
// strength was taken at depths shifted by it, below zero at the layer's top).
TEST_F(Layering_Over_Sand, HybridLiquefiedSandTakesItsEnteredStrengthOverTheLayer) {
  double F1[2] = {}, eqd[2] = {};
  for (int run = 0; run < 2; ++run) {
    SCOPED_TRACE(run);
    Reopen_Files();
    Stick_Up_Profile(run == 0 ? 0.0 : 120.0, "HyLiqSnd", [] {
      M.soil_profile.SPT_Blowcount(1) = M.soil_profile.SPT_Blowcount(2) = 10.0;
      M.soil_profile.Residual_Strength(1) = 200.0 / 144.0;
      M.soil_profile.Residual_Strength(2) = 600.0 / 144.0;
      M.soil_profile.Epsilon_50(1) = M.soil_profile.Epsilon_50(2) = 0.01;
    });
    Compute_Layering_Correction();
    ASSERT_EQ(M.run.i_Error_Status, 0);
    F1[run] = M.soil_layers.Layer_F1(1);
    eqd[run] = M.soil_layers.Layer_Equivalent_Depth(2);
  }
  EXPECT_GT(F1[0], 0.0);
  EXPECT_NEAR(F1[1], F1[0], 1e-9 * F1[0]);
  EXPECT_NEAR(eqd[1], eqd[0], 1e-9);
}

// Hybrid liquefied sand whose residual strength comes from a blow count below 5 at every
// point: the criterion gives it no resistance, so F1 is 0 and the sand below it takes
// equivalent depth 0, as under N = 0.
TEST_F(Layering_Over_Sand, HybridLiquefiedSandBelowABlowCountOfFiveGivesNoResistance) {
  const struct Case {
    const char* name;
    double N_top, N_bottom;
  } cases[] = {{"N 0", 0.0, 0.0}, {"N 3", 3.0, 3.0}, {"N 1 to 4.9", 1.0, 4.9}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Reopen_Files();
    Stick_Up_Profile(0.0, "HyLiqSnd", [&] {
      M.soil_profile.SPT_Blowcount(1) = c.N_top;
      M.soil_profile.SPT_Blowcount(2) = c.N_bottom;
    });
    Compute_Layering_Correction();
    ASSERT_EQ(M.run.i_Error_Status, 0);
    EXPECT_EQ(M.soil_layers.Layer_F1(1), 0.0);
    EXPECT_EQ(M.soil_layers.Layer_F0(2), 0.0);
    EXPECT_EQ(M.soil_layers.Layer_Equivalent_Depth(2), 0.0);
    EXPECT_NE(Read("report.txt")
                  .find("  1          0.00        0.00      N.A.        No            0.00      "
                        "  0.00\n"
                        "  2        8.0000        0.00      No          No            0.00      "
                        "N.A.  \n"),
              std::string::npos);
  }
}

}  // namespace
}  // namespace kavro::soil_test
