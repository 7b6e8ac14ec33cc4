// API sand: a layer from the pile head, phi 35 degrees, 110 pcf, k 150 pci unless stated.
// On level ground the wedge coefficients are the published closed forms: C1 = 1.911705,
// C2 = 2.666667, C3 = 28.745128 at 30 degrees and 2.970448, 3.419182, 53.793453 at 35.
#include "soil/py_api_sand.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "sand_fixture.h"

namespace kavro::soil_test {
namespace {

class API_Sand : public Sand_Criteria {
 protected:
  void SetUp() override {
    Sand_Criteria::SetUp();
    Layer(1, "API Sand", 0.0, 240.0, 110.0 * kPcf);
    Both(M.soil_profile.Friction_Angle, 1, 35.0);
    M.soil_layers.Layer_k_Top(1) = M.soil_layers.Layer_k_Bottom(1) = 150.0;
  }
};

TEST(API_Sand_Curve, WedgeCoefficientsOfLevelGround) {
  struct Case {
    double phi;
    double C1, C2, C3;
  } cases[] = {{30.0, 1.911705, 2.666667, 28.745128}, {35.0, 2.970448, 3.419182, 53.793453}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.phi);
    API_Sand_Inputs in;
    in.b = 24.0;
    in.gamma = 110.0 * kPcf;
    in.phi = c.phi * kDeg;
    in.k = 150.0;
    in.zg = in.zeq = 120.0;
    const API_Sand_Curve curve = fn_API_Sand_Curve(in);
    EXPECT_NEAR(curve.C1, c.C1, 5e-7);
    EXPECT_NEAR(curve.C2, c.C2, 5e-7);
    EXPECT_NEAR(curve.C3, c.C3, 5e-7);
  }
}

TEST_F(API_Sand, PrintedBlockAndCurve) {
  Print(Compute_PY_API_Sand, 1, {120.0});
  ASSERT_EQ(M.run.i_Error_Status, 0);
  const std::string report = Read("report.txt");
  const std::string block =
      "\n\np-y Curve Computed Using API Sand Criteria for Static Loading\n\n" +
      Key("Soil Layer Number", "           1") +
      Key("Depth of top of Layer 1 below pile head", "       0.000", "ft") +
      Key("Depth of p-y curve below pile head", "      10.000", "ft") +
      Key("Depth of p-y curve below ground surface", "      10.000", "ft") +
      Key("Equiv. depth of p-y curve below ground surface", "      10.000", "ft") +
      Key("Pile diameter", "      24.000", "in") +
      Key("Average effective unit weight", "     110.000", "pcf") +
      Key("Ground slope angle", "       0.000", "degrees") +
      Key("Pile batter angle", "       0.000", "degrees") +
      Key("Effective slope angle", "       0.000", "degrees") +
      Key("Angle of friction", "      35.000", "degrees") + Key("A", "     0.90000") +
      Key("k_py", "     150.000", "pci") + Key("C1", "     2.97045") + Key("C2", "     3.41918") +
      Key("C3", "    53.79345") + Key("Pus", "    3349.760", "lb/in") +
      Key("Pud", "    9862.133", "lb/in") + Key("Pu", "    3349.760", "lb/in") +
      Key("p-multiplier", "     1.00000") + Key("y-multiplier", "     1.00000") +
      "\nThis p-y curve is computed using the equivalent depth.\n"
      "\n   y, inches         p, lbs/in   \n";
  EXPECT_TRUE(Contains(report, block)) << report;
  EXPECT_FALSE(Contains(report, "default"));
  const std::string plot = Read("plot.txt");
  EXPECT_TRUE(
      Contains(plot, "Line 7:  API sand p-y curve depth (in), no. p-y points on curve no. 1\n"));
  EXPECT_TRUE(Contains(plot, "Line 8(2): y(in), p(lb/in), for API sand\n"));
  // pi/16 steps of the deflection where k zg y / (A pu) reaches pi.
  const std::vector<PY_Row> rows = Plot_Rows();
  ASSERT_EQ(rows.size(), 17u);
  Expect_Row(rows[1], 0.0328862, 584.4598);
  Expect_Row(rows[16], 0.5261791, 3003.5454);
}

TEST_F(API_Sand, ShallowPointAndDefaultK) {
  // At 3 ft A = 3 - 0.8 x 36 / 24 = 1.8.
  Print(Compute_PY_API_Sand, 1, {36.0});
  std::vector<PY_Row> rows = Plot_Rows();
  ASSERT_EQ(rows.size(), 17u);
  Expect_Row(rows[8], 0.2267795, 715.0216);
  EXPECT_TRUE(Contains(Read("report.txt"), Key("A", "     1.80000")));

  // Without input k: the default 0.4168 f^2 - 8.1254 f - 83.664 = 142.527 above water, the
  // layer's values stored as 0, and the note under the table.
  Reopen_Files();
  M.soil_layers.Layer_k_Top(1) = 0.0;
  M.soil_layers.Layer_k_Bottom(1) = 400.0;
  Print(Compute_PY_API_Sand, 1, {120.0});
  EXPECT_EQ(M.soil_layers.Layer_k_Top(1), 0.0);
  EXPECT_EQ(M.soil_layers.Layer_k_Bottom(1), 0.0);
  const std::string report = Read("report.txt");
  EXPECT_TRUE(Contains(report, Key("k_py", "     142.527", "pci")));
  EXPECT_TRUE(Contains(report,
                       "\n\nThe above p-y curve was computed using the internal default "
                       "value of k.\n\n"))
      << report;
}

TEST_F(API_Sand, SubgradeModulusAlongTheLayer) {
  const double k_default = 0.4168 * 35.0 * 35.0 - 8.1254 * 35.0 - 83.664;
  // 500 at the top, 0 at the bottom: linear, and at the bottom, where it comes out 0, the
  // default without a change of the layer's values.
  M.soil_layers.Layer_k_Top(1) = 500.0;
  M.soil_layers.Layer_k_Bottom(1) = 0.0;
  Range(13, 25);
  Compute_PY_API_Sand(1);
  ASSERT_EQ(M.run.i_Error_Status, 0);
  EXPECT_DOUBLE_EQ(M.nodes.Node_Es(13), 250.0 * 120.0);  // zero deflection: k zg
  EXPECT_NEAR(M.nodes.Node_Es(25), k_default * 240.0, 1e-9 * k_default * 240.0);
  EXPECT_EQ(M.soil_layers.Layer_k_Top(1), 500.0);
  EXPECT_EQ(M.soil_layers.Layer_k_Bottom(1), 0.0);
  // 0 at the top, 500 at the bottom: the default over the whole layer.
  M.soil_layers.Layer_k_Top(1) = 0.0;
  M.soil_layers.Layer_k_Bottom(1) = 500.0;
  Compute_PY_API_Sand(1);
  EXPECT_NEAR(M.nodes.Node_Es(13), k_default * 120.0, 1e-9 * k_default * 120.0);
  EXPECT_EQ(M.soil_layers.Layer_k_Bottom(1), 0.0);
}

TEST_F(API_Sand, SecantModulusAndGroundSurface) {
  Group_Factors(0.8, 2.0);
  M.nodes.Node_Y(13) = 0.6;  // y = 0.3: p = 0.9 pu tanh(18000 y / (0.9 pu)) = 2851.6369
  M.nodes.Node_Y(1) = 0.6;   // at the ground surface p = 0 for every deflection
  Range(1, 13);
  Compute_PY_API_Sand(1);
  ASSERT_EQ(M.run.i_Error_Status, 0);
  EXPECT_NEAR(M.nodes.Node_Es(13), 0.8 * 2851.6369 / (0.3 * 2.0), 1e-3);
  EXPECT_EQ(M.nodes.Node_Es(1), 0.0);
  // No deflection: the initial slope k zg, scaled by the multipliers as the secant is.
  EXPECT_DOUBLE_EQ(M.nodes.Node_Es(7), 0.8 * 150.0 * 60.0 / 2.0);
}

TEST_F(API_Sand, SlopeFactorFromTheDeflectionOfTheNode) {
  // An effective slope of +10 degrees. In print mode the side comes from Node_Y of the
  // output depth's number (node 1 here), not from the deflection at the depth.
  Slope(6.0, 4.0);
  struct Case {
    double y1, y13;
    const char* pu;
  } cases[] = {
      {0.5, -0.5, "    2185.209"},  // with the slope
      {-0.5, 0.5, "    6162.552"},  // against it
      {0.0, -0.5, "    2185.209"},  // zero deflection counts as with the slope
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.y1);
    Reopen_Files();
    M.nodes.Node_Y(1) = c.y1;
    M.nodes.Node_Y(13) = c.y13;
    Print(Compute_PY_API_Sand, 1, {120.0});
    ASSERT_EQ(M.run.i_Error_Status, 0);
    const std::string report = Read("report.txt");
    EXPECT_TRUE(Contains(report, Key("Pu", c.pu, "lb/in"))) << report;
    EXPECT_TRUE(Contains(report, Key("Pud", "    9862.133", "lb/in")));
  }
}

TEST_F(API_Sand, SlopeFactorCarriesOverWithinOneCall) {
  // Against a negative slope a first point at zero deflection has no side: the factor is 0,
  // and the shallow resistance becomes the deep one.
  Slope(-6.0, -4.0);
  Print(Compute_PY_API_Sand, 1, {120.0});
  EXPECT_TRUE(Contains(Read("report.txt"), Key("Pus", "    9862.133", "lb/in")));
  // A second point whose deflection is too small for a side keeps the first point's factor
  // (with the slope: 2185.209); a new call starts again from 0.
  Reopen_Files();
  Slope(6.0, 4.0);
  M.nodes.Node_Y(1) = 0.5;
  M.nodes.Node_Y(2) = 1e-15;
  Print(Compute_PY_API_Sand, 1, {120.0, 120.0});
  const std::string report = Read("report.txt");
  const std::size_t second = report.find("p-y Curve Computed Using API Sand", 10);
  ASSERT_NE(second, std::string::npos);
  EXPECT_TRUE(Contains(report.substr(second), Key("Pus", "    2185.209", "lb/in"))) << report;
}

TEST_F(API_Sand, FrictionAngleChecks) {
  // 0 at the first point passes (and is warned); at the next it stops the run.
  Both(M.soil_profile.Friction_Angle, 1, 0.0);
  Range(13, 13);
  Compute_PY_API_Sand(1);
  EXPECT_EQ(M.run.i_Error_Status, 0);
  EXPECT_EQ(M.warnings.Warning_Count(303), 1);
  Range(12, 13);
  Compute_PY_API_Sand(1);
  EXPECT_EQ(M.run.i_Error_Status, 101);
  EXPECT_EQ(M.warnings.Warning_Count(303), 3);  // warned before the stop
  const std::string block =
      "**** Input Data Error No. 1 ****\n\n"
      "An error was detected in the input data when computing a p-y.\n"
      "curve using the API sand criteria for layer 1.\n\n"
      "Problem:  A zero was input for the friction angle for sand.\n\n"
      "Solution:  Check the friction angle values and revise the \n"
      "data to correct this problem.\n\n";
  EXPECT_TRUE(Contains(Read("messages.txt"), block));
  EXPECT_TRUE(Contains(Read("report.txt"), block));
}

TEST_F(API_Sand, HighFrictionAngleIsWarnedAtEveryPointAndPass) {
  Both(M.soil_profile.Friction_Angle, 1, 50.0);
  Range(2, 25);
  Compute_PY_API_Sand(1);
  Compute_PY_API_Sand(1);
  EXPECT_EQ(M.run.i_Error_Status, 0);
  EXPECT_EQ(M.warnings.Warning_Count(303), 48);
  EXPECT_FALSE(Contains(Read("messages.txt"), "Warning"));  // counted only
}

TEST_F(API_Sand, GenericUnitsWithoutKStopAtTheFailedDefault) {
  // The default of a layer without k records Runtime Error 13 in generic units; the point
  // ends there, its modulus untouched. On sloping ground the default is asked for before
  // the wedge, and a second request would record the error twice.
  struct Case {
    const char* name;
    double ground;  // degrees
  } cases[] = {{"level", 0.0}, {"sloping", 10.0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Reopen_Files();
    M.run.i_Error_Status = 0;
    M.options.IUNITS = 3;
    M.soil_layers.Layer_k_Top(1) = M.soil_layers.Layer_k_Bottom(1) = 0.0;
    Slope(c.ground, 0.0);
    M.nodes.Node_Es(13) = 12345.0;
    Range(13, 13);
    Compute_PY_API_Sand(1);
    EXPECT_EQ(M.run.i_Error_Status, 213);
    EXPECT_EQ(M.nodes.Node_Es(13), 12345.0);
    const std::string report = Read("report.txt");
    const std::string head = "**** Runtime Error No. 13 ****";
    const std::size_t first = report.find(head);
    ASSERT_NE(first, std::string::npos) << report;
    EXPECT_EQ(report.find(head, first + 1), std::string::npos) << report;
  }
}

TEST_F(API_Sand, SlopeSteeperThanTheFrictionAngle) {
  struct Case {
    double ground, batter;
    bool comparison;  // the lines comparing the ground slope with the friction angle
  } cases[] = {{35.0, 0.0, true}, {20.0, 15.0, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.ground);
    Reopen_Files();
    M.run.i_Error_Status = 0;
    Both(M.soil_profile.Friction_Angle, 1, 34.0);
    Slope(c.ground, c.batter);
    Range(13, 13);
    Compute_PY_API_Sand(1);
    EXPECT_EQ(M.run.i_Error_Status, 102);
    const std::string head =
        "**** Input Data Error No. 2 ****\n\n"
        "An error was detected in the input data when computing a p-y curve using the \n"
        "API criteria for sand for layer 1.\n\n"
        "Problem:  The combined angles of pile batter and ground slope can not be \n"
        "          greater than the internal friction angle of the sand.\n\n"
        "Solution: Set the combined values for pile batter and ground slope angle to \n"
        "          be less than the angle of friction.\n\n";
    const std::string lines =
        "In this case, for layer 1 the ground slope angle is 35.00 degrees \n"
        "and is greater than the friction angle of 34.00 degrees. \n\n"
        "The friction angle of this soil must be higher than the ground slope angle in order "
        "to run.\n";
    const std::string messages = Read("messages.txt"), report = Read("report.txt");
    EXPECT_TRUE(Contains(messages, head + (c.comparison ? lines : "")));
    EXPECT_TRUE(Contains(report, head + (c.comparison ? lines : "") + "\n\nKavro ended"));
  }
}

}  // namespace
}  // namespace kavro::soil_test
