#include <gtest/gtest.h>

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
  }
  void Profile(std::string_view second, double cu2) {
    Set_Layer(1, "SoftClay", 0.0, 60.0);
    Set_Layer(2, second, 60.0, 240.0);
    for (int k = 1; k <= 4; ++k) M.Unit_Weight(k) = 0.036;
    M.Soil_Strength(1) = M.Soil_Strength(2) = 5.0;
    M.Soil_Strength(3) = M.Soil_Strength(4) = cu2;
  }
};

TEST_F(Layering, TwoLayerProfileComputedByHand) {
  Profile("StfClyAW", 10.0);
  Compute_Layering_Correction();
  ASSERT_EQ(M.i_Error_Status, 0);
  // Layer 1 stays below the 9 cu b cap: pu = gamma b z + 3 cu b + 0.5 cu z = 360 + 3.364 z,
  // whose integral is 360 x 60 + 3.364 x 60^2 / 2 (Simpson's rule is exact on a straight
  // line). The last Simpson point lies on the interface, where the strength is the mean
  // 7.5 of the two clays: its pu is higher by 2.5 x (3 x 24 + 0.5 x 60), weighted h / 3.
  const double F0 = 360.0 * 60.0 + 3.364 * 1800.0 + 0.6 / 3.0 * 2.5 * (3.0 * 24.0 + 0.5 * 60.0);
  EXPECT_NEAR(M.Layer_F1(1), F0, 1e-8 * F0);
  EXPECT_NEAR(M.Layer_F0(2), F0, 1e-8 * F0);
  // The stiff clay's own shallow resistance from the ground, 720 + 5.864 z, carries F0 at
  // the root of 720 z + 2.932 z^2 = F0.
  const double zeq = (-720.0 + std::sqrt(720.0 * 720.0 + 4.0 * 2.932 * F0)) / (2.0 * 2.932);
  EXPECT_NEAR(M.Layer_Equivalent_Depth(2), zeq, 1e-3);
  EXPECT_EQ(M.Layer_Equivalent_Depth(1), 0.0);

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
  EXPECT_DOUBLE_EQ(M.Layer_Equivalent_Depth(2), 60.0);
  EXPECT_NE(Read("report.txt").find("  2        5.0000      5.0000      Yes         No      "),
            std::string::npos);

  // A stiff clay so weak that its top already lies past its shallow/deep crossover keeps
  // its depth below the ground surface: 60 - 12 in (at 48 in, 0.036 x 48 / 0.2 + 3 + 1 > 9).
  Reopen_Files();
  Profile("StfClyAW", 0.2);
  M.Ground_Surface_Depth = M.Layer_Top(1) = M.Profile_Depth(1) = M.Unit_Weight_Depth(1) = 12.0;
  Compute_Layering_Correction();
  EXPECT_DOUBLE_EQ(M.Layer_Equivalent_Depth(2), 48.0);

  // Weak rock as layer 2 of 3: it and every layer below keep their depths below ground.
  Reopen_Files();
  Profile("WeakRock", 500.0);
  M.Layer_Bottom(2) = 120.0;
  M.Profile_Depth(4) = 120.0;
  M.Ground_Surface_Depth = M.Layer_Top(1) = M.Profile_Depth(1) = M.Unit_Weight_Depth(1) = 0.0;
  Set_Layer(3, "Sand", 120.0, 240.0);
  Compute_Layering_Correction();
  EXPECT_DOUBLE_EQ(M.Layer_Equivalent_Depth(2), 60.0);
  EXPECT_DOUBLE_EQ(M.Layer_Equivalent_Depth(3), 120.0);
  const std::string report = Read("report.txt");
  EXPECT_NE(
      report.find(
          "  2        5.0000      5.0000      No          Yes         N.A.          N.A.    \n"
          "  3       10.0000     10.0000      No          Yes         N.A.          N.A.    \n"),
      std::string::npos)
      << report;
}

TEST_F(Layering, OneLayerHasNoReport) {
  Set_Layer(1, "SoftClay", 0.0, 240.0);
  M.Layer_Equivalent_Depth(1) = -10000.0;
  Compute_Layering_Correction();
  EXPECT_EQ(M.Layer_Equivalent_Depth(1), 0.0);
  EXPECT_EQ(Read("report.txt"), "");
}

TEST_F(Layering, SearchThatNeverReachesF0StopsWithAnError) {
  // Without unit weight an API sand has no shallow resistance at all, while the clay
  // above still resists.
  Profile("API Sand", 0.0);
  for (int k = 1; k <= 4; ++k) M.Unit_Weight(k) = 0.0;
  M.Friction_Angle(3) = M.Friction_Angle(4) = 30.0;
  Compute_Layering_Correction();
  EXPECT_GT(M.Layer_F0(2), 0.0);
  EXPECT_EQ(M.i_Error_Status, 250);
  EXPECT_DOUBLE_EQ(M.Layer_Equivalent_Depth(2), 60.0);
  EXPECT_NE(
      Read("messages.txt").find("Problem:  The equivalent depth of soil layer 2 for the layering"),
      std::string::npos);
}

TEST_F(Layering, ZeroCohesionAboveGivesNoResistanceAndDepthZero) {
  // A soft clay of zero strength over sand: min(NaN, 0) is 0 at every point (the
  // interface takes the clay's value), so F0 of the sand is 0 and so is its equivalent
  // depth.
  Profile("API Sand", 0.0);
  M.Soil_Strength(1) = M.Soil_Strength(2) = 0.0;
  M.Friction_Angle(3) = M.Friction_Angle(4) = 30.0;
  Compute_Layering_Correction();
  EXPECT_EQ(M.i_Error_Status, 0);
  EXPECT_EQ(M.Layer_F1(1), 0.0);
  EXPECT_EQ(M.Layer_Equivalent_Depth(2), 0.0);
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
      M.Unit_Weight(k) = gamma;
      M.SPT_Blowcount(k) = 5.0;
      M.Residual_Strength(k) = 0.0;
      M.Epsilon_50(k) = 0.0;
    }
    if (c.entered) M.Residual_Strength(1) = M.Residual_Strength(2) = Sr;
    Compute_F1(1);
    ASSERT_EQ(M.i_Error_Status, 0);
    const double H = b;
    const double expected = 3.0 * Sr * b * H + (0.5 * Sr + gamma * b) * H * H / 2.0;
    EXPECT_NEAR(M.Layer_F1(1), expected, 1e-9 * expected);
    if (us && !c.entered) F1_US = M.Layer_F1(1);
    if (!us) {
      EXPECT_NEAR(M.Layer_F1(1) * kLb_Per_kN, F1_US, 2e-6 * F1_US);  // 1391.9 lb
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
    M.Pile_Length = 240.0;
    M.Unit_Weight(1) = M.Unit_Weight(2) = 0.036;
    M.Soil_Strength(1) = M.Soil_Strength(2) = 5.0;
    M.Cone_Tip_Resistance(1) = M.Cone_Tip_Resistance(2) = 50.0;
    M.Number_of_Cycles = -10.0;  // its magnitude counts
    M.UserPY_Depth(1) = 0.0;
    M.UserPY_Depth(2) = c.bottom;
    M.i_UserPY_Points(1) = M.i_UserPY_Points(2) = 2;
    M.UserPY_p(2, 1) = 100.0;
    M.UserPY_p(2, 2) = 300.0;
    Compute_F1(1);
    EXPECT_NEAR(M.Layer_F1(1), c.expected, 1e-9 * c.expected) << c.code;
  }
  EXPECT_EQ(M.i_Error_Status, 0);
}

}  // namespace
}  // namespace kavro::soil_test

namespace kavro::soil_test {
namespace {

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
    M.i_Number_of_Layers = 3;
    M.i_Number_of_Profile_Points = M.i_Number_of_Unit_Weight_Points = 6;
    M.Loading_CYCLIC = false;
    for (int k = 1; k <= 6; ++k) {
      M.Unit_Weight(k) = 120.0 / 1728.0;
      M.Friction_Angle(k) = 30.0;
      M.Soil_Strength(k) = 500.0 / 144.0;
    }
    Compute_Layering_Correction();
    ASSERT_EQ(M.i_Error_Status, 0);
    for (int L = 1; L <= 3; ++L) {
      eqd[run][L] = M.Layer_Equivalent_Depth(L);
      f1[run][L] = M.Layer_F1(L);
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
  M.i_Number_of_Layers = 2;
  M.i_Number_of_Profile_Points = M.i_Number_of_Unit_Weight_Points = 4;
  for (int k = 1; k <= 4; ++k) {
    M.Unit_Weight(k) = 0.036;
    M.Soil_Strength(k) = 10.0;
  }
  M.Layer_Equivalent_Depth(2) = 60.0;
  Compute_F1(2);
  ASSERT_EQ(M.i_Error_Status, 0);
  const double F1 = 0.864 * (300.0 * 300.0 - 180.0 * 180.0) / 2.0 + 720.0 * 120.0 +
                    5.0 * (180.0 * 180.0 - 60.0 * 60.0) / 2.0;
  EXPECT_NEAR(M.Layer_F1(2), F1, 1e-9 * F1);
}

}  // namespace
}  // namespace kavro::soil_test
