// Liquefied sand: p = Pd A (B y)^C (y in mm, p in kN/m) up to Pd times the smaller of 15
// and the curve at 150 mm. US customary runs: a 24 in pile (bm = 0.6096 m, Pd =
// 3.81 ln 0.6096 + 5.6 = 3.714232) in one layer from the pile head, 110 pcf; at 10 ft zn =
// 3.048 m and the curve at 150 mm exceeds 15 kN/m, so the cap holds from yu = 3.861775 in.
#include "soil/py_liquefied_sand.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "sand_fixture.h"

namespace kavro::soil_test {
namespace {

class Liquefied_Sand : public Sand_Criteria {
 protected:
  void SetUp() override {
    Sand_Criteria::SetUp();
    Layer(1, "Liq Sand", 0.0, 240.0, 110.0 * kPcf);
  }
  // SI: a 0.6 m pile of 10 m (node j at 0.25 (j - 1) m), layer 1 from the pile head to
  // `first_bottom`, layer 2 below, unit weight gamma.
  static void SI_Profile(double gamma, double first_bottom) {
    Use_SI_Units();
    Set_Unit_Labels(2);
    Set_Uniform_Pile(10.0, 0.6, 40);
    Layer(1, "Liq Sand", 0.0, first_bottom, gamma);
    Layer(2, "Liq Sand", first_bottom, 10.0, gamma);
  }
};

TEST_F(Liquefied_Sand, PrintedBlockAndCappedCurve) {
  Print(Compute_PY_Liquefied_Sand, 1, {120.0});
  ASSERT_EQ(M.run.i_Error_Status, 0);
  const std::string report = Read("report.txt");
  const std::string block =
      "\n\np-y Curve Computed Using Liquefied Sand Criteria\n\n\n" +
      Key("Depth of top of Layer 1 below pile head", "       0.000", "ft") +
      Key("Depth of p-y curve below pile head", "      10.000", "ft") +
      Key("Depth of p-y curve below ground surface", "      10.000", "ft") +
      Key("Pile diameter", "      24.000", "in") +
      Key("Pile diameter in meters", "       0.610", "m") +
      Key("Average effective unit weight", "     110.000", "pcf") + Key("A", "     0.00142") +
      Key("B", "     3.26554") + Key("C", "     1.60648") + Key("Pd", "     3.71423") +
      Key("Upper limit on P", "     318.132", "lb/in") + Key("Yu", "     3.86177", "in") +
      Key("p-multiplier", "     1.00000") + Key("y-multiplier", "     1.00000") +
      "\n\n   y, inches         p, lbs/in   \n";
  EXPECT_TRUE(Contains(report, block)) << report;
  EXPECT_FALSE(Contains(report, "Normalized"));
  EXPECT_FALSE(Contains(report, "Rollins"));
  const std::string plot = Read("plot.txt");
  EXPECT_TRUE(Contains(
      plot, "Line 7:  p-y curve depth in liquefied sand, no. p-y points on curve no. 1\n"));
  EXPECT_TRUE(Contains(plot, "Line 8(17): y(in), p(lb/in), for liquefied sand\n"));
  // Capped: fifteenths of yu, then yu and 1.05 yu.
  const std::vector<PY_Row> rows = Plot_Rows();
  ASSERT_EQ(rows.size(), 17u);
  Expect_Row(rows[15], 3.8617746, 318.1322);
  Expect_Row(rows[16], 4.0548634, 318.1322);
  Expect_Row(rows[1], 3.8617746 / 15.0, 4.10427, 7, 5);
}

TEST_F(Liquefied_Sand, UncappedCurveTakesTheFixedDeflections) {
  Print(Compute_PY_Liquefied_Sand, 1, {36.0});
  const std::vector<PY_Row> rows = Plot_Rows();
  ASSERT_EQ(rows.size(), 17u);
  const double y[17] = {0.0,
                        0.125,
                        0.25,
                        0.375,
                        0.5,
                        1.0,
                        1.5,
                        2.0,
                        2.5,
                        3.0,
                        3.5,
                        4.0,
                        4.5,
                        5.0,
                        5.5,
                        5.905511811023622,
                        6.200787401574804};
  for (int k = 0; k < 17; ++k) EXPECT_NEAR(rows[k].y, y[k], 1e-7) << k + 1;
  Expect_Row(rows[8], 2.5, 30.9792);
}

TEST_F(Liquefied_Sand, SIUnitsAndTheNormalisedDepthOfLowerLayers) {
  // Layer 1 at 2 m below the ground: zn = 2 m, capped with yu = 0.1411511 m and an upper
  // limit of 54.80632 kN/m; p(0.05 m) = 8.320079 kN/m.
  SI_Profile(18.0, 4.0);
  M.nodes.Node_Y(9) = 0.05;  // node 9 at 2 m
  Range(9, 9);
  Compute_PY_Liquefied_Sand(1);
  ASSERT_EQ(M.run.i_Error_Status, 0);
  EXPECT_NEAR(M.nodes.Node_Es(9), 8.320079 / 0.05, 1e-5 / 0.05);
  Print(Compute_PY_Liquefied_Sand, 1, {2.0});
  std::string report = Read("report.txt");
  EXPECT_TRUE(Contains(report, Key("Pile diameter", "     600.000", "mm") +
                                   Key("Pile diameter in meters", "       0.600", "m") +
                                   Key("Average effective unit weight", "    18.00000", "kN/m3")))
      << report;
  EXPECT_TRUE(Contains(
      report, Key("Upper limit on P", "      54.806", "kN/m") + Key("Yu", "     0.14115", "m")));
  std::vector<PY_Row> rows = Plot_Rows();
  Expect_Row(rows[15], 0.1411511, 54.80632, 7, 5);

  // Below layer 1 with 8 kN/m3 the depth is 0.8 zg: at 3 m zn = 2.4 m, and the note says so.
  Reopen_Files();
  SI_Profile(8.0, 1.0);
  Print(Compute_PY_Liquefied_Sand, 2, {3.0});
  report = Read("report.txt");
  EXPECT_TRUE(Contains(
      report, Key("Normalized depth below ground surface in meters*", "       2.400", "m")))
      << report;
  EXPECT_TRUE(Contains(report, Key("A", "     0.00049") + Key("B", "     3.20347") +
                                   Key("C", "     1.72559") + Key("Pd", "     3.65375")));
  EXPECT_TRUE(
      Contains(report,
               "\nThe depth of the p-y curve was equated to the initial vertical stress divided \n"
               "by 10 kN/m3, as recommended by Rollins, et al. (2005)\n\n   y, meters"));
  EXPECT_TRUE(Contains(Read("plot.txt"), "Line 8(1): y(m),  p(kN/m),  for liquefied sand\n"));
}

TEST_F(Liquefied_Sand, DepthBeyondTheRecommendedRange) {
  // 7 m below the ground in layer 1: the note, and the curve as at any depth.
  SI_Profile(18.0, 8.0);
  Print(Compute_PY_Liquefied_Sand, 1, {7.0});
  ASSERT_EQ(M.run.i_Error_Status, 0);
  EXPECT_TRUE(Contains(Read("report.txt"),
                       "NOTE: The normalized depth of the p-y curve is deeper than the depth of \n"
                       "6.0 meters recommended by Rollins, et al. (2005)\n\n   y, meters"));
  EXPECT_EQ(Plot_Rows().size(), 17u);
}

TEST_F(Liquefied_Sand, SecantModulusAndCycles) {
  // At 3 ft p(0.3) = 0.302129 lb/in (uncapped curve), with y = |Y - movement| / ymult.
  Group_Factors(0.5, 2.0);
  M.nodes.Node_X(5) = M.nodes.Node_Z(5) = 36.0;
  M.nodes.Node_Soil_Movement(5) = 0.2;
  M.nodes.Node_Y(5) = 0.8;
  M.nodes.Node_Y(13) = 0.0;
  M.options.Number_of_Cycles = 0.0;
  Range(5, 5);
  Compute_PY_Liquefied_Sand(1);
  ASSERT_EQ(M.run.i_Error_Status, 0);
  EXPECT_NEAR(M.nodes.Node_Es(5), 0.5 / 2.0 * (1.0070957547 * 0.3) / 0.3, 1e-9);
  EXPECT_EQ(M.options.Number_of_Cycles, 1.0);
  // No deflection: no resistance.
  Range(13, 13);
  Compute_PY_Liquefied_Sand(1);
  EXPECT_EQ(M.nodes.Node_Es(13), 0.0);
  // The count of cycles is corrected only when it is 0 or less.
  for (const double n : {-3.0, 5.0}) {
    M.options.Number_of_Cycles = n;
    Compute_PY_Liquefied_Sand(1);
    EXPECT_EQ(M.options.Number_of_Cycles, n > 0.0 ? n : 1.0);
  }
}

TEST(Liquefied_Sand_Curve, DiameterFactor) {
  // 0.3 m: Pd = 1 (the line bm / 0.3 up to 0.3 m); 0.6 m: 3.81 ln 0.6 + 5.6 = 3.653754.
  for (const double b : {0.3, 0.6}) {
    SCOPED_TRACE(b);
    Liquefied_Sand_Inputs in;
    in.b = b;
    in.gamma = 18.0;
    in.zg = 0.5;
    EXPECT_NEAR(fn_Liquefied_Sand_Curve(in).Pd, b == 0.3 ? 1.0 : 3.653754, 5e-7);
  }
}

}  // namespace
}  // namespace kavro::soil_test
