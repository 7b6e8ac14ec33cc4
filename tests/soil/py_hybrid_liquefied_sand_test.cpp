// Hybrid liquefied sand, SI: a 0.6 m pile of 10 m (node j at 0.25 (j - 1) m) in one layer
// from the pile head, 9 kN/m3, blow count N at both points, residual strength and
// epsilon-50 from N unless stated. Worked by hand at 3 m with N = 10: Sr = 247.8069 psf =
// 11.86506 kPa, pu_res = 3 Sr b + gamma z b + 0.5 z Sr = 55.35470 kN/m, eps50 = 0.1537
// exp(-2.29) = 0.015565, y50 = 2.5 b eps50 = 0.023347 m; the dilative curve at zn = 3 m
// reaches 15 Pd = 54.80632 kN/m at yu_dil = 0.099858 m.
#include "soil/py_hybrid_liquefied_sand.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>

#include "sand_fixture.h"

namespace kavro::soil_test {
namespace {

class Hybrid_Liquefied_Sand : public Sand_Criteria {
 protected:
  void SetUp() override {
    Sand_Criteria::SetUp();
    Use_SI_Units();
    Set_Unit_Labels(2);
    Set_Uniform_Pile(10.0, 0.6, 40);
    Layer(1, "HyLiqSnd", 0.0, 10.0, 9.0);
    Both(M.soil_profile.SPT_Blowcount, 1, 10.0);
  }
  // US customary: a pile of the given diameter (in) and 40 ft in one layer of 110 pcf
  // with N = 10.
  static void US_Profile(double diameter) {
    Use_US_Units();
    Set_Unit_Labels(1);
    Set_Uniform_Pile(480.0, diameter, 48);
    Layer(1, "HyLiqSnd", 0.0, 600.0, 110.0 * kPcf);
    Both(M.soil_profile.SPT_Blowcount, 1, 10.0);
  }
};

struct Type_Case {
  const char* name;
  double z, N, e50;
  std::string intersections;  // the lines after "Pu on Dilative Curve"
  const char* note;           // first line of the note under the layer
  struct {
    int point;
    double y, p;
  } rows[3];
};

void PrintTo(const Type_Case& c, std::ostream* os) { *os << c.name; }

class Hybrid_Types : public Hybrid_Liquefied_Sand,
                     public ::testing::WithParamInterface<Type_Case> {};

TEST_P(Hybrid_Types, PrintedCurve) {
  const Type_Case& c = GetParam();
  Both(M.soil_profile.SPT_Blowcount, 1, c.N);
  Both(M.soil_profile.Epsilon_50, 1, c.e50);
  Print(Compute_PY_Hybrid_Liquefied_Sand, 1, {c.z});
  ASSERT_EQ(M.run.i_Error_Status, 0);
  const std::string report = Read("report.txt");
  EXPECT_TRUE(Contains(report, c.intersections)) << report;
  EXPECT_TRUE(Contains(report, c.note));
  const std::vector<PY_Row> rows = Plot_Rows();
  ASSERT_EQ(rows.size(), 17u);
  for (const auto& r : c.rows) {
    SCOPED_TRACE(r.point);
    Expect_Row(rows[r.point - 1], r.y, r.p, 7, 5);
  }
}

INSTANTIATE_TEST_SUITE_P(
    HyLiqSnd, Hybrid_Types,
    ::testing::Values(
        // The curves cross at yi = 0.0855058 (point 9) and where the residual parabola
        // reaches the dilative plateau, y2 = y50 (2 pu_dil / pu_res)^3 = 0.1812797.
        Type_Case{"TwoCrossings",
                  3.0,
                  10.0,
                  0.0,
                  Key("Number of intersection points between curves", "           2") +
                      Key("First intersection point y_1i", "     0.08551", "m") +
                      Key("First intersection point p_1i", "      42.662", "kN/m") +
                      Key("Second intersection point y_2i", "     0.18128", "m") +
                      Key("Second intersection point p_2i", "      54.806", "kN/m"),
                  "NOTE: The dilative and residual stress curves used to compute this p-y curve \n",
                  {{9, 0.0855058, 42.66247}, {12, 0.1265517, 48.61873}, {16, 0.1812797, 54.80632}}},
        // ks = int(17 pi / pu_res) - 1 = 6 points up to the crossing.
        Type_Case{"DilativeThenResidual",
                  3.0,
                  6.0,
                  0.0,
                  Key("Number of intersection points between curves", "           1") +
                      Key("Intersection point y_i", "     0.03860", "m"),
                  "NOTE: The lower section of the p-y curve is defined by dilative curve for \n",
                  {{6, 0.0386002, 11.81508}, {16, 0.4668039, 27.11971}, {17, 0.7002059, 27.11971}}},
        Type_Case{"DilativeToResidualPlateau",
                  1.0,
                  8.0,
                  0.002,
                  Key("Number of intersection points between curves", "           1"),
                  "curve at a pile displacement less than 0.150 meters (150 mm).\n",
                  {{16, 0.1215214, 23.05656}, {17, 0.1822822, 23.05656}, {1, 0.0, 0.0}}},
        // No residual strength (N < 5): p = 0, and the list runs to yu_res = 0.6 m in
        // steps of 0.04 m, then 1.5 times that.
        Type_Case{"NoResidualStrength",
                  3.0,
                  4.0,
                  0.0,
                  Key("Number of intersection points between curves", "           1"),
                  "NOTE: The lower section",
                  {{2, 0.04, 0.0}, {16, 0.6, 0.0}, {17, 0.9, 0.0}}}),
    [](const ::testing::TestParamInfo<Type_Case>& i) { return std::string(i.param.name); });

TEST_F(Hybrid_Liquefied_Sand, PrintedBlock) {
  Print(Compute_PY_Hybrid_Liquefied_Sand, 1, {3.0});
  ASSERT_EQ(M.run.i_Error_Status, 0);
  const std::string report = Read("report.txt");
  const std::string block =
      "\n\np-y Curve Computed Using the Hybrid Model for Liquefied Sand\n"
      "------------------------------------------------------------\n\n" +
      Key("Depth of top of Layer 1 below pile head", "       0.000", "m") +
      Key("Depth of p-y curve below pile head", "       3.000", "m") +
      Key("Depth of p-y curve below ground surface", "       3.000", "m") +
      Key("Pile Diameter", "     600.000", "mm") +
      Key("Pile Diameter in meters", "       0.600", "m") +
      Key("Average Effective Unit Weight", "     9.00000", "kN/m3") +
      Key("Input value for SPT blowcount (N1)60-cs", "        10.0", "bl/0.3 m") +
      Key("Computed value for residual shear strength", "     11.8651", "kPa") +
      Key("Value of Epsilon_50 computed from STP blowcount", "      0.0156") +
      Key("A Coefficient", "    0.001317") + Key("B Coefficient", "    3.261254") +
      Key("C Coefficient", "    1.614360") + Key("Diameter Factor Pd", "    3.653754") +
      Key("Y50 on Residual Curve", "     0.02335", "m") +
      Key("Yu on Residual Curve", "     0.18678", "m") +
      Key("Pu on Residual Curve", "      55.355", "kN/m") +
      Key("Yu on Dilative Curve", "     0.09986", "m") +
      Key("Pu on Dilative Curve", "      54.806", "kN/m");
  EXPECT_TRUE(Contains(report, block)) << report;
  EXPECT_TRUE(Contains(report, Key("Second intersection point p_2i", "      54.806", "kN/m") +
                                   Key("Upper limit for Pu", "      54.806", "kN/m") +
                                   Key("p-multiplier", "     1.00000") +
                                   Key("y-multiplier", "     1.00000") +
                                   "\n\n   y, meters          p, kN/m    \n"));
  // The table ends with an empty line; the note under the layer's last curve follows.
  EXPECT_TRUE(
      Contains(report,
               "\n\nNOTE: The dilative and residual stress curves used to compute this p-y curve \n"
               "cross twice and the hybrid p-y curve is defined by the lower portions of the \n"
               "two curves. The first section of the p-y curve is defined by the dilative \n"
               "curve for liquefied sand, the middle section of the p-y curve is defined by \n"
               "the parabolic section of the residual strength curve, and the upper section \n"
               "of the p-y curve is defined by the peak strength of the dilative curve for \n"
               "liquefied sand. The intersection points of the two curves are detailed above.\n"));
  const std::string plot = Read("plot.txt");
  EXPECT_TRUE(Contains(plot,
                       "Line 7:  p-y curve depth for hybrid model for liquefied sand, Num. "
                       "points on p-y curve no. 1\n"));
  EXPECT_TRUE(Contains(plot, "Line 8(3): y(m), p(kN/m), hybrid model for liquefied sand\n"));
}

TEST(Hybrid_Liquefied_Sand_Curve, StrengthAndStrainFromTheBlowCount) {
  // Above N = 16 the values at 16; eps50 bounded to 0.0005 .. 0.05.
  struct Case {
    double N, Sr, e50;  // kPa
  } cases[] = {{16.0, 35.5504, 0.0039},
               {20.0, 35.5504, 0.0016},
               {0.0, 0.0, 0.0500},
               {30.0, 35.5504, 0.0005}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.N);
    Hybrid_Liquefied_Sand_Inputs in;
    in.b = 0.6;
    in.gamma = 9.0;
    in.zg = 3.0;
    in.N = c.N;
    in.Sr = fn_Hybrid_Residual_Strength(c.N, false);
    EXPECT_NEAR(in.Sr, c.Sr, 5e-5);
    EXPECT_NEAR(fn_Hybrid_Liquefied_Sand_Curve(in).e50, c.e50, 5e-5);
  }
}

TEST_F(Hybrid_Liquefied_Sand, InputStrengthAndStrain) {
  // A residual strength of 10 kPa at the top and 0 at the bottom: 7 kPa at 3 m, and pu_res =
  // min(3 Sr b + gamma z b + 0.5 z Sr, 9 Sr b) = min(39.3, 37.8). No blow-count lines.
  M.soil_profile.Residual_Strength(1) = 10.0;
  Both(M.soil_profile.Epsilon_50, 1, 0.004);
  Print(Compute_PY_Hybrid_Liquefied_Sand, 1, {3.0});
  const std::string report = Read("report.txt");
  EXPECT_TRUE(Contains(report, Key("Input value for Epsilon_50", "      0.0040") +
                                   Key("A Coefficient", "    0.001317")))
      << report;
  EXPECT_TRUE(Contains(report, Key("Pu on Residual Curve", "      37.800", "kN/m")));
  EXPECT_FALSE(Contains(report, "blowcount (N1)60-cs"));
  EXPECT_FALSE(Contains(report, "residual shear strength"));
}

TEST_F(Hybrid_Liquefied_Sand, CurveTypeOfAnUndeterminedCrossing) {
  // b = 0.3 m, N = 5, eps50 0.01 over a layer to 3 m: at 1 m the dilative curve reaches the
  // residual plateau (type 3); at 0.5 m and 2 m the crossings fit no type.
  Set_Uniform_Pile(10.0, 0.3, 40);
  Layer(1, "HyLiqSnd", 0.0, 3.0, 9.0);
  Layer(2, "HyLiqSnd", 3.0, 10.0, 9.0);
  Both(M.soil_profile.SPT_Blowcount, 1, 5.0);
  Both(M.soil_profile.Epsilon_50, 1, 0.01);
  // A first point without a type: the list of types 1 and 5 (to 1.5 yu_dil = 0.225 m), no
  // note.
  Print(Compute_PY_Hybrid_Liquefied_Sand, 1, {0.5});
  ASSERT_EQ(M.run.i_Error_Status, 0);
  std::string report = Read("report.txt");
  EXPECT_FALSE(Contains(report, "NOTE")) << report;
  EXPECT_TRUE(
      Contains(report, Key("Number of intersection points between curves", "           0")));
  std::vector<PY_Row> rows = Plot_Rows();
  ASSERT_EQ(rows.size(), 17u);
  EXPECT_NEAR(rows[15].y, 0.15, 1e-9);
  EXPECT_NEAR(rows[16].y, 0.225, 1e-9);
  // After a point of type 3 the undetermined one keeps type 3: its list ends at its own
  // crossing y2 = 0.1203161 m, and the note under the layer is that of type 3.
  Reopen_Files();
  Print(Compute_PY_Hybrid_Liquefied_Sand, 1, {1.0, 2.0});
  ASSERT_EQ(M.run.i_Error_Status, 0);
  report = Read("report.txt");
  EXPECT_TRUE(Contains(
      report, "NOTE: The dilative curve for liquefied sand intercepts the residual stress \n"));
  rows = Plot_Rows();
  ASSERT_EQ(rows.size(), 34u);
  Expect_Row(rows[33], 0.1804742, 11.367158, 7, 5);
}

TEST_F(Hybrid_Liquefied_Sand, SolutionModeModuli) {
  // No deflection: no resistance. Elsewhere pmult p / (ymult y) with y relative to the soil.
  Group_Factors(0.5, 2.0);
  M.options.UseSoilMovement_ALL = true;
  M.nodes.Node_Soil_Movement(13) = 0.05;
  M.nodes.Node_Y(13) = 0.05 + 2.0 * 0.1265517;  // at 3 m: y = 0.1265517 on the curve, 48.61873
  M.nodes.Node_Y(9) = 0.0;
  Range(9, 13);
  Compute_PY_Hybrid_Liquefied_Sand(1);
  ASSERT_EQ(M.run.i_Error_Status, 0);
  EXPECT_EQ(M.nodes.Node_Es(9), 0.0);
  const double Es = 0.5 * 48.61873 / (2.0 * 0.1265517);
  EXPECT_NEAR(M.nodes.Node_Es(13), Es, 1e-5 * Es);
  EXPECT_DOUBLE_EQ(M.nodes.Node_Q(13), 0.05 * M.nodes.Node_Es(13));
  EXPECT_DOUBLE_EQ(M.py_point.PY_Diameter, 0.6);
}

TEST_F(Hybrid_Liquefied_Sand, LoadTermTakesTheDistributedLoadAlongThePile) {
  // A battered pile: node 13 lies 3.2 m along the pile at 3 m depth. A distributed load
  // growing 10 kN/m per meter along the pile, as the load case applies it, gives 32 (30 at
  // the vertical depth).
  M.options.UseSoilMovement_ALL = true;
  M.options.UseDistributedLoading_ALL = true;
  M.run.i_Distributed_Profile = 1;
  M.distributed_loads.i_Distributed_Points(1) = 2;
  M.distributed_loads.Dist_Load_Depth(1, 1) = 0.0;
  M.distributed_loads.Dist_Load_Depth(2, 1) = 10.0;
  M.distributed_loads.Dist_Load_Intensity(1, 1) = 0.0;
  M.distributed_loads.Dist_Load_Intensity(2, 1) = 100.0;
  M.nodes.Node_X(13) = 3.2;
  M.nodes.Node_Y(13) = 0.1;
  Range(13, 13);
  Compute_PY_Hybrid_Liquefied_Sand(1);
  ASSERT_EQ(M.run.i_Error_Status, 0);
  EXPECT_NEAR(M.nodes.Node_Q(13), 32.0, 1e-9);
}

TEST_F(Hybrid_Liquefied_Sand, LayerOfNoThicknessHasNoBlowCountToInterpolate) {
  // A last layer of no thickness at the pile tip holds the tip node.
  Layer(1, "HyLiqSnd", 0.0, 10.0, 9.0);
  Layer(2, "HyLiqSnd", 10.0, 10.0, 9.0);
  Range(41, 41);
  Compute_PY_Hybrid_Liquefied_Sand(2);
  EXPECT_EQ(M.run.i_Error_Status, 160);
  EXPECT_TRUE(Contains(Read("report.txt"), "**** Input Data Error No. 60 ****"));
}

TEST_F(Hybrid_Liquefied_Sand, USCustomaryUnits) {
  // A 24 in pile at 10 ft in 110 pcf with N = 10: the same curves in meters (bm = 0.6096 m),
  // reported in inches and lb/in; the point record keeps the diameter in meters.
  US_Profile(24.0);
  Print(Compute_PY_Hybrid_Liquefied_Sand, 1, {120.0});
  ASSERT_EQ(M.run.i_Error_Status, 0);
  EXPECT_DOUBLE_EQ(M.py_point.PY_Diameter, 24.0 * 0.0254);
  const std::string report = Read("report.txt");
  EXPECT_TRUE(Contains(
      report, Key("Depth of p-y curve below pile head", "      10.000", "ft") +
                  Key("Depth of p-y curve below ground surface", "      10.000", "ft") +
                  Key("Pile Diameter", "      24.000", "in") +
                  Key("Pile Diameter in meters", "       0.610", "m") +
                  Key("Average Effective Unit Weight", "     0.06366", "pci") +
                  Key("Average Effective Unit Weight", "     110.000", "pcf") +
                  Key("Input value for SPT blowcount (N1)60-cs", "        10.0", "bl/ft") +
                  Key("Computed value for residual shear strength", "    247.8069", "psf")))
      << report;
  EXPECT_TRUE(
      Contains(Read("plot.txt"), "Line 8(17): y(in), p(lb/in), hybrid model for liquefied sand\n"));
  const std::vector<PY_Row> rows = Plot_Rows();
  ASSERT_EQ(rows.size(), 17u);
  Expect_Row(rows[15], 4.6837011, 318.1321);
}

TEST_F(Hybrid_Liquefied_Sand, ReportedDeflectionsInInches) {
  // A 12 in pile with an input eps50 of 0.0010115: y50 = 2.5 bm eps50 in meters is
  // 2.5 x 12 x 0.0010115 = 0.030345 in, on the rounding tie of five decimals. Divided by
  // 0.0254 m per inch, as the table rows are, it prints 0.03035 (gfortran); the product with
  // the reciprocal of 0.0254 lies below the tie.
  US_Profile(12.0);
  Both(M.soil_profile.Epsilon_50, 1, 0.0010115);
  Print(Compute_PY_Hybrid_Liquefied_Sand, 1, {120.0});
  ASSERT_EQ(M.run.i_Error_Status, 0);
  const std::string report = Read("report.txt");
  EXPECT_TRUE(Contains(report, Key("Y50 on Residual Curve", "     0.03035", "in"))) << report;
}

TEST_F(Hybrid_Liquefied_Sand, LowerLayersNormaliseTheDepth) {
  // Layer 2 from 1 m: zn = zg gamma / 10 = 7.2 m at 8 m, with the note and the warning.
  Layer(1, "HyLiqSnd", 0.0, 1.0, 9.0);
  Layer(2, "HyLiqSnd", 1.0, 10.0, 9.0);
  Both(M.soil_profile.SPT_Blowcount, 2, 10.0);
  Print(Compute_PY_Hybrid_Liquefied_Sand, 2, {8.0});
  ASSERT_EQ(M.run.i_Error_Status, 0);
  const std::string report = Read("report.txt");
  EXPECT_TRUE(Contains(
      report, Key("Depth of p-y curve below ground surface", "       8.000", "m") +
                  Key("Normalized depth below ground surface in meters", "       7.200", "m")))
      << report;
  EXPECT_TRUE(Contains(
      report,
      Key("y-multiplier", "     1.00000") +
          "\nThe depth of the p-y curve was normalized to the initial vertical stress divided \n"
          "by 10 kN/cu. m., as recommended by Rollins, et al. (2005)\n"
          "WARNING: The normalized depth of the p-y curve is deeper than the maximum depth \n"
          "of 6.0 meters recommended by Rollins, et al. (2005)\n\n   y, meters"));
  Expect_Block_Place(msg::Hybrid_Liquefied_Sand_Deep_Curve);
}

}  // namespace
}  // namespace kavro::soil_test
