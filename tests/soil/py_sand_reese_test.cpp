// Reese sand: a layer of sand from the pile head, phi 35 degrees, 110 pcf, k 150 pci unless
// stated; expected values from the published criterion worked by hand at 10 ft (z = zg =
// H = 120 in): Pst = 3349.760, Psd = 9862.133 lb/in, x/b = 5 gives A = 0.88, B = 0.5.
#include "soil/py_sand_reese.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <ostream>
#include <string>

#include "model/units.h"
#include "sand_fixture.h"

namespace kavro::soil_test {
namespace {

class Reese_Sand : public Sand_Criteria {
 protected:
  void SetUp() override {
    Sand_Criteria::SetUp();
    Layer(1, "Sand", 0.0, 240.0, 110.0 * kPcf);
    Both(M.soil_profile.Friction_Angle, 1, 35.0);
    M.soil_layers.Layer_k_Top(1) = M.soil_layers.Layer_k_Bottom(1) = 150.0;
  }
};

TEST_F(Reese_Sand, PrintedBlockOfTheNormalShape) {
  Print(Compute_PY_Sand_Reese, 1, {120.0});
  ASSERT_EQ(M.run.i_Error_Status, 0);
  const std::string report = Read("report.txt");
  const std::string block =
      "\n\np-y Curve in Sand for Static Loading Conditions Computed Using Reese Criteria\n\n" +
      Key("Soil Layer Number", "           1") +
      Key("Depth of top of Layer 1 below pile head", "       0.000", "ft") +
      Key("Depth of p-y curve below pile head", "      10.000", "ft") +
      Key("Depth of p-y curve below ground surface", "      10.000", "ft") +
      Key("Equiv. depth of p-y curve below ground surface", "      10.000", "ft") +
      Key("Ground slope angle", "       0.000", "degrees") +
      Key("Pile batter angle", "       0.000", "degrees") +
      Key("Effective slope angle", "       0.000", "degrees") +
      Key("Pile Diameter", "      24.000", "in") +
      Key("Angle of Friction", "      35.000", "degrees") +
      Key("Average Effective Unit Weight", "     110.000", "pcf") +
      Key("k_py", "     150.000", "pci") + Key("K active", "       0.271") +
      Key("K passive", "       3.690") + Key("K0", "       0.400") +
      Key("Pst", "    3349.760", "lb/in") + Key("Psd", "    9862.133", "lb/in") +
      Key("Ps = Pst (shallow controls)", "    3349.760", "lb/in") +
      Key("A (static)", "      0.8800") + Key("B (static)", "      0.5000") +
      Key("C = Pm/(Ym^(1/n))", "   2923.6896") + Key("n = Pm/(m Ym)", "      1.6447") +
      Key("m = (Pu-Pm)/(Yu-Ym)", "   2545.8178") +
      Key("Yk = [c/(kx)]^(n/(n-1))", "      0.0097", "in") + Key("Pk", "     174.440", "lb/in") +
      Key("Ym = b/60", "      0.4000", "in") + Key("Pm = B ps", "    1674.880", "lb/in") +
      Key("Yu = 3b/80", "      0.9000", "in") + Key("Pu = A Ps", "    2947.789", "lb/in") +
      Key("Maximum Es value", "   18000.000", "lb/in/in") + Key("p-multiplier", "     1.00000") +
      Key("y-multiplier", "     1.00000") +
      "\nThis p-y curve is computed using the equivalent depth.\n\n"
      "This curve has the normal shape where Yk < Ym < Yu.\n\n"
      "   y, inches         p, lbs/in   \n---------------   ---------------\n"
      "       0.00000           0.00000\n"
      "       0.00969         174.44032\n";
  EXPECT_TRUE(Contains(report, block)) << report;
  // One empty line after the table of a curve with input k.
  EXPECT_TRUE(Contains(report, "       1.26000        2947.78907\n\n")) << report;
  EXPECT_FALSE(Contains(report, "default"));

  const std::string plot = Read("plot.txt");
  std::string line7 = "  1.2000000E+02   17";
  line7.resize(104, ' ');
  EXPECT_TRUE(Contains(
      plot, line7 + "Line 7:  Reese sand p-y curve depth (in), no. p-y points on curve no. 1\n"));
  EXPECT_TRUE(Contains(plot, "Line 8(17): y(in), p(lb/in), for sand\n"));
}

// The three shapes at 10 ft: rows (1-based point number, y, p).
struct Shape_Case {
  const char* name;
  bool cyclic;
  double k;
  const char* shape_line;
  struct {
    int point;
    double y, p;
  } rows[3];
};

void PrintTo(const Shape_Case& c, std::ostream* os) { *os << c.name; }

class Reese_Sand_Shapes : public Reese_Sand, public ::testing::WithParamInterface<Shape_Case> {};

TEST_P(Reese_Sand_Shapes, PrintedPoints) {
  const Shape_Case& c = GetParam();
  M.options.Loading_CYCLIC = c.cyclic;
  M.soil_layers.Layer_k_Top(1) = M.soil_layers.Layer_k_Bottom(1) = c.k;
  Print(Compute_PY_Sand_Reese, 1, {120.0});
  ASSERT_EQ(M.run.i_Error_Status, 0);
  EXPECT_TRUE(Contains(Read("report.txt"), c.shape_line));
  const std::vector<PY_Row> rows = Plot_Rows();
  ASSERT_EQ(rows.size(), 17u);
  Expect_Row(rows[0], 0.0, 0.0);
  for (const auto& r : c.rows) {
    SCOPED_TRACE(r.point);
    Expect_Row(rows[r.point - 1], r.y, r.p);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Sand, Reese_Sand_Shapes,
    ::testing::Values(
        // pm = 1674.880 at ym = 0.4, pu = 2947.789 from yu = 0.9; point 14 at 13 b / 480.
        Shape_Case{"StaticNormal",
                   false,
                   150.0,
                   "This curve has the normal shape where Yk < Ym < Yu.",
                   {{2, 0.0096911, 174.4403}, {14, 0.65, 2311.3346}, {17, 1.26, 2947.789072}}},
        Shape_Case{"CyclicNormal",
                   true,
                   150.0,
                   "This curve has the normal shape where Yk < Ym < Yu.",
                   {{14, 0.65, 2395.0786}, {15, 0.9, 2947.789072}, {13, 0.4, 1842.368170}}},
        // k z = 2400 lb/in/in reaches pu = 2947.789 only at 1.228 in: the curve is the
        // initial line up to pu, in steps of 1/14 of that deflection.
        Shape_Case{"SoftBiLinear",
                   false,
                   20.0,
                   "This curve has a bi-linear shape because Ym < Yu < Yk.",
                   {{2, 0.0877318, 210.5564},
                    {15, 1.2282454, 2947.789072},
                    {17, 1.7195436, 2947.789072}}}),
    [](const ::testing::TestParamInfo<Shape_Case>& i) { return std::string(i.param.name); });

// The k at which yk meets ym (k zg ym = pm) and the k at which it meets yu (k zg yu is the
// parabola's value there) at 7.5 ft, and a sweep of twenty units of the last place either
// side of each, which holds a k where the two are equal to the last bit. Each point of the
// sweep has a shape, its note and points that rise from the origin: the normal shape where
// yk meets ym, the bi-linear where it meets yu. At the tie itself the point used to have no
// shape (no note), and at yk = yu its points ran down from yu to ym and back.
TEST_F(Reese_Sand, TiesOfTheShapesTakeTheShapeWhosePointsStayApart) {
  Sand_Reese_Inputs in;
  in.b = 24.0;
  in.gamma = 110.0 * kPcf;
  in.phi = Radians(35.0);
  in.zg = in.H = 90.0;
  in.k = 1.0;
  const Sand_Reese_Curve unit = fn_Sand_Reese_Curve(in);
  const struct Tie_Case {
    const char* name;
    double k;
    bool at_yu;
    Sand_Shape shape;
    const char* note;
  } ties[] = {
      {"YkAtYm", unit.pm / (unit.kz * unit.ym), false, Sand_Shape::Normal,
       "This curve has the normal shape where Yk < Ym < Yu.\n"},
      {"YkAtYu", unit.Cy * std::pow(unit.yu, 1.0 / unit.n) / (unit.kz * unit.yu), true,
       Sand_Shape::Bi_Linear, "This curve has a bi-linear shape because Ym < Yu < Yk.\n"},
  };
  for (const Tie_Case& t : ties) {
    SCOPED_TRACE(t.name);
    bool exact_tie = false;
    double k = t.k;
    for (int i = 0; i < 20; ++i) k = std::nextafter(k, 0.0);
    for (int ulps = -20; ulps <= 20; ++ulps, k = std::nextafter(k, 2.0 * t.k)) {
      SCOPED_TRACE(ulps);
      in.k = k;
      const Sand_Reese_Curve c = fn_Sand_Reese_Curve(in);
      exact_tie = exact_tie || c.yk == (t.at_yu ? c.yu : c.ym);
      EXPECT_EQ(c.Shape(), t.shape);
      Reopen_Files();
      M.soil_layers.Layer_k_Top(1) = M.soil_layers.Layer_k_Bottom(1) = k;
      Print(Compute_PY_Sand_Reese, 1, {90.0});
      ASSERT_EQ(M.run.i_Error_Status, 0);
      EXPECT_TRUE(Contains(Read("report.txt"), t.note));
      const std::vector<PY_Row> rows = Plot_Rows();
      ASSERT_EQ(rows.size(), 17u);
      for (std::size_t j = 1; j < rows.size(); ++j) EXPECT_GE(rows[j].y, rows[j - 1].y) << j;
    }
    EXPECT_TRUE(exact_tie);
  }
}

TEST_F(Reese_Sand, SolutionModeModuli) {
  Group_Factors(0.8, 2.0);
  M.options.UseSoilMovement_ALL = true;
  for (int j = 1; j <= 25; ++j) M.nodes.Node_Soil_Movement(j) = 0.1;
  M.nodes.Node_Y(13) = 0.1;        // moves with the soil: the initial modulus k zg
  M.nodes.Node_Y(14) = 0.1 + 1.3;  // at 130 in, y = 1.3 / 2 = 0.65 on the curve
  Range(13, 14);
  Compute_PY_Sand_Reese(1);
  ASSERT_EQ(M.run.i_Error_Status, 0);
  // with the multipliers, as the secant has them: 0.8 k zg / 2.
  EXPECT_DOUBLE_EQ(M.nodes.Node_Es(13), 0.8 * 150.0 * 120.0 / 2.0);
  EXPECT_DOUBLE_EQ(M.nodes.Node_Q(13), 0.1 * 0.8 * 150.0 * 120.0 / 2.0);
  // At 130 in the curve gives p(0.65) = 2673.5604 on the line from ym to yu.
  EXPECT_NEAR(M.nodes.Node_Es(14), 0.8 * 2673.5604 / 1.3, 1e-4);

  // The initial line caps the curve in solution mode as well: with k = 20 pci the curve at
  // ym (1674.880) lies above k zg ym = 960.
  M.soil_layers.Layer_k_Top(1) = M.soil_layers.Layer_k_Bottom(1) = 20.0;
  M.options.UsePYModifiers = false;
  M.nodes.Node_Y(13) = 0.1 + 0.4;
  Range(13, 13);
  Compute_PY_Sand_Reese(1);
  EXPECT_DOUBLE_EQ(M.nodes.Node_Es(13), 20.0 * 120.0);
}

TEST(Reese_Sand_Curve, UltimateResistanceInTheTableRows) {
  // At 3 ft x/b = 1.5 is a row of the table: A = 1.76 static, 1.11 cyclic. A deflection of
  // 10 in lies on the plateau, so the curve gives pu there.
  struct Case {
    bool cyclic;
    double pu;
  } cases[] = {{false, 762.2858}, {true, 480.7598}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.cyclic);
    Sand_Reese_Inputs in;
    in.b = 24.0;
    in.gamma = 110.0 * kPcf;
    in.phi = 35.0 * kDeg;
    in.k = 150.0;
    in.zg = in.H = 36.0;
    in.cyclic = c.cyclic;
    const Sand_Reese_Curve curve = fn_Sand_Reese_Curve(in);
    EXPECT_NEAR(curve.pu, c.pu, 1e-4);
    EXPECT_NEAR(curve.p(10.0), c.pu, 1e-4);
  }
}

TEST_F(Reese_Sand, SlopeSideFollowsTheDeflectionAtTheDepth) {
  // An effective slope of +10 degrees (ground 6, batter 4): deflecting downhill (with the
  // slope) gives the smaller wedge; at zero deflection the pile counts as deflecting uphill.
  Slope(6.0, 4.0);
  struct Case {
    double y;
    const char* ps;
  } cases[] = {{0.5, "    2185.209"}, {-0.5, "    6162.552"}, {0.0, "    6162.552"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.y);
    Reopen_Files();
    for (int j = 1; j <= 25; ++j) M.nodes.Node_Y(j) = c.y;
    Print(Compute_PY_Sand_Reese, 1, {120.0});
    ASSERT_EQ(M.run.i_Error_Status, 0);
    const std::string report = Read("report.txt");
    EXPECT_TRUE(Contains(report, Key("Ps = Pst (shallow controls)", c.ps, "lb/in"))) << report;
    EXPECT_TRUE(Contains(report, Key("Effective slope angle", "      10.000", "degrees")));
  }
}

TEST_F(Reese_Sand, DefaultSubgradeModulusForTheRestOfTheRun) {
  // 35 degrees above water (110 pcf > 0.045 pci): k = 0.4168 f^2 - 8.1254 f - 83.664.
  const double k = 0.4168 * 35.0 * 35.0 - 8.1254 * 35.0 - 83.664;
  for (double top : {0.0, -5.0}) {
    SCOPED_TRACE(top);
    Reopen_Files();
    M.soil_layers.Layer_k_Top(1) = top;
    M.soil_layers.Layer_k_Bottom(1) = 300.0;
    Range(13, 13);
    Compute_PY_Sand_Reese(1);
    EXPECT_NEAR(M.nodes.Node_Es(13), k * 120.0, 1e-9 * k * 120.0);
    EXPECT_EQ(M.soil_layers.Layer_k_Top(1), 0.0);
    EXPECT_EQ(M.soil_layers.Layer_k_Bottom(1), 0.0);
    Print(Compute_PY_Sand_Reese, 1, {120.0});
    const std::string report = Read("report.txt");
    EXPECT_TRUE(Contains(report, Key("k_py", "     142.527", "pci")));
    EXPECT_TRUE(
        Contains(report,
                 "       1.26000        2947.78907\n\n"
                 "The above p-y curve was computed using internal default values of k.\n\n"))
        << report;
  }
}

TEST_F(Reese_Sand, WithoutAnInitialLineTheCurveIsZero) {
  // k falls from 150 at the pile head to 0 at the layer bottom: at 240 in k z = 0, the curve
  // is p = 0 and prints with the normal deflections from yk = 0, all finite.
  M.soil_layers.Layer_k_Bottom(1) = 0.0;
  Print(Compute_PY_Sand_Reese, 1, {240.0});
  ASSERT_EQ(M.run.i_Error_Status, 0);
  const std::string report = Read("report.txt");
  EXPECT_TRUE(Contains(report, Key("Yk = [c/(kx)]^(n/(n-1))", "      0.0000", "in"))) << report;
  EXPECT_TRUE(Contains(report, "This curve has the normal shape where Yk < Ym < Yu."));
  const std::vector<PY_Row> rows = Plot_Rows();
  ASSERT_EQ(rows.size(), 17u);
  const double expected_y[17] = {0.0,        0.0,        0.4 / 11.0, 0.8 / 11.0, 1.2 / 11.0,
                                 1.6 / 11.0, 2.0 / 11.0, 2.4 / 11.0, 2.8 / 11.0, 3.2 / 11.0,
                                 3.6 / 11.0, 4.0 / 11.0, 0.4,        0.65,       0.9,
                                 1.08,       1.26};
  for (int k = 0; k < 17; ++k) {
    SCOPED_TRACE(k + 1);
    Expect_Row(rows[k], expected_y[k], 0.0);
  }
  // In solution mode the node there carries no resistance.
  M.nodes.Node_Y(25) = 0.3;
  Range(25, 25);
  Compute_PY_Sand_Reese(1);
  EXPECT_EQ(M.nodes.Node_Es(25), 0.0);
}

TEST_F(Reese_Sand, DepthsOfALowerLayer) {
  // Layer 2 from 60 in whose equivalent top depth is 50 in: the wedge takes H = 110 in, the
  // initial line the true depth (k zg = 150 x 120). Below a rock layer H is the true depth.
  Layer(1, "Sand", 0.0, 60.0, 110.0 * kPcf);
  Both(M.soil_profile.Friction_Angle, 1, 35.0);
  Layer(2, "Sand", 60.0, 240.0, 110.0 * kPcf);
  Both(M.soil_profile.Friction_Angle, 2, 35.0);
  M.soil_layers.Layer_k_Top(2) = M.soil_layers.Layer_k_Bottom(2) = 150.0;
  M.soil_layers.Layer_Equivalent_Depth(2) = 50.0;
  struct Case {
    int rock_layers;
    const char* H;
    const char* note;
  } cases[] = {{0, "       9.167", "This p-y curve is computed using the equivalent depth.\n\n"},
               {1, "      10.000",
                "This layer is below one or more layers of rock. In this case, the layering \n"
                "correction is not used and the true depth below the ground surface is used \n"
                "when computing the p-y curve. \n\n"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.rock_layers);
    Reopen_Files();
    M.soil_layers.i_Rock_Layer_Count = c.rock_layers;
    Print(Compute_PY_Sand_Reese, 2, {120.0});
    ASSERT_EQ(M.run.i_Error_Status, 0);
    const std::string report = Read("report.txt");
    EXPECT_TRUE(Contains(report, Key("Equiv. depth of p-y curve below ground surface", c.H, "ft")))
        << report;
    EXPECT_TRUE(Contains(report, Key("Maximum Es value", "   18000.000", "lb/in/in")));
    EXPECT_TRUE(Contains(report, c.note));
  }
}

// Errors and warnings of the friction angle, the slope and the moduli.
struct Error_Case {
  const char* name;
  double phi;
  double ground, batter;  // degrees
  double k;
  double y;
  int status;
  int warnings_302;
  const char* message_text;  // in the runtime message file
  const char* report_text;   // in the report ("" : the report holds no error block)
};

void PrintTo(const Error_Case& c, std::ostream* os) { *os << c.name; }

class Reese_Sand_Errors : public Reese_Sand, public ::testing::WithParamInterface<Error_Case> {};

TEST_P(Reese_Sand_Errors, StopOrWarn) {
  const Error_Case& c = GetParam();
  Both(M.soil_profile.Friction_Angle, 1, c.phi);
  Slope(c.ground, c.batter);
  M.soil_layers.Layer_k_Top(1) = M.soil_layers.Layer_k_Bottom(1) = c.k;
  M.nodes.Node_Y(13) = M.nodes.Node_Y(14) = c.y;
  Range(13, 14);
  Compute_PY_Sand_Reese(1);
  EXPECT_EQ(M.run.i_Error_Status, c.status);
  EXPECT_EQ(M.warnings.Warning_Count(302), c.warnings_302);
  const std::string messages = Read("messages.txt");
  const std::string report = Read("report.txt");
  EXPECT_TRUE(Contains(messages, c.message_text)) << messages;
  if (*c.report_text == '\0') {
    EXPECT_FALSE(Contains(report, "****")) << report;
  } else {
    EXPECT_TRUE(Contains(report, c.report_text)) << report;
  }
}

constexpr const char* kNaN_Lines =
    "This problem is usually due to a required soil property being left equal to zero \n"
    "or the combined effect of pile batter and ground slope exceeding the friction \n"
    "angle of one of the sand layers.\n\n";

INSTANTIATE_TEST_SUITE_P(
    Sand, Reese_Sand_Errors,
    ::testing::Values(
        Error_Case{"ZeroFrictionAngle", 0.0, 0.0, 0.0, 150.0, 0.1, 108, 0,
                   "**** Input Data Error No. 8 ****\n\n"
                   "An error was detected in the input data for friction angle.\n"
                   "Problem:  Zero was input for the friction angle for a sand when computing \n"
                   "          a p-y curve using the Reese et al. criteria.\n\n"
                   "Solution: Check values of soil strength values and revise the input data.\n\n",
                   ""},
        // Level ground, but cos^2 0 - cos^2 phi < 1e-10: warned once, then stopped.
        Error_Case{
            "TinyFrictionAngle", 0.0005, 0.0, 0.0, 150.0, 0.1, 109, 1,
            "\n**** Warning ****\n\n"
            "An unreasonable value for friction angle was input for a Reese sand layer. \n"
            "The input value is either smaller than 20 degrees or higher than 48 degrees.\n"
            "The input data should be checked for correctness.\n\n"
            "The input value for friction angle was used in computations.\n\n"
            "**** Input Data Error No. 9 ****\n\n",
            "**** Input Data Error No. 9 ****\n\n"
            "An error was found in the input data when computing a p-y curve using the \n"
            "Reese sand criteria for layer 1.\n\n"
            "Problem:  The angle of the ground slope can not be greater than the \n"
            "          friction angle of the sand because the slope would be unstable.\n\n"
            "Solution: Set the value for slope angle to be less than the angle of friction.\n\n"
            "\n\nKavro ended prematurely"},
        Error_Case{"HighFrictionAngleOncePerPoint", 50.0, 0.0, 0.0, 150.0, 0.1, 0, 2,
                   "The input value for friction angle was used in computations.\n\n", ""},
        Error_Case{
            "GroundSteeperThanFriction", 34.0, 35.0, 0.0, 150.0, 0.1, 109, 0,
            "In this case, the ground slope angle for layer 1 is 35.00 degrees \n"
            "and is greater than the sand's friction angle of 34.00 degrees. \n\n"
            "The friction angle of this sand must be higher than the ground slope angle.\n",
            "Solution: Set the value for slope angle to be less than the angle of friction.\n\n"
            "In this case, the ground slope angle for layer 1 is 35.00 degrees \n"},
        // The batter makes the effective slope too steep; the ground itself is not.
        Error_Case{
            "BatterSteeperThanFriction", 34.0, 20.0, 15.0, 150.0, 0.1, 109, 0,
            "Solution: Set the value for slope angle to be less than the angle of friction.\n\n",
            "Solution: Set the value for slope angle to be less than the angle of friction.\n\n"
            "\n\nKavro ended prematurely"},
        Error_Case{
            "InitialModulusNotANumber", 35.0, 0.0, 0.0, std::numeric_limits<double>::quiet_NaN(),
            0.0, 232, 0, "",
            "**** Runtime Error No. 32 ****\n\n"
            "The computed value of soil modulus computed in Reese Sand is not-a-number for \n"
            "node number 13. Nodal depth below pile head = 10.000 ft\n\n"},
        Error_Case{
            "SecantModulusNotANumber", 35.0, 0.0, 0.0, 150.0,
            std::numeric_limits<double>::quiet_NaN(), 231, 0, "",
            "**** Runtime Error No. 31 ****\n\n"
            "The computed value of soil modulus computed in Reese Sand is not-a-number for \n"
            "node number 13. Depth of node below pile head = 10.000 ft\n\n"}),
    [](const ::testing::TestParamInfo<Error_Case>& i) { return std::string(i.param.name); });

// A soil modulus that is not a number: the block stands in the report only.
TEST_F(Reese_Sand, NotANumberBlocksStandInTheReport) {
  Both(M.soil_profile.Friction_Angle, 1, 35.0);
  M.soil_layers.Layer_k_Top(1) = M.soil_layers.Layer_k_Bottom(1) =
      std::numeric_limits<double>::quiet_NaN();
  Range(13, 14);
  Compute_PY_Sand_Reese(1);
  EXPECT_EQ(M.run.i_Error_Status, 232);
  Expect_Block_Place(msg::Sand_Initial_Modulus_Not_A_Number);

  Reopen_Files();
  M.run.i_Error_Status = 0;
  M.soil_layers.Layer_k_Top(1) = M.soil_layers.Layer_k_Bottom(1) = 150.0;
  M.nodes.Node_Y(13) = M.nodes.Node_Y(14) = std::numeric_limits<double>::quiet_NaN();
  Compute_PY_Sand_Reese(1);
  EXPECT_EQ(M.run.i_Error_Status, 231);
  Expect_Block_Place(msg::Sand_Secant_Modulus_Not_A_Number);
}

TEST_F(Reese_Sand, NotANumberBlockComparesTheGroundSlope) {
  // A ground slope above the friction angle adds the comparison to the runtime error block.
  Slope(40.0, -40.0);
  M.soil_layers.Layer_k_Top(1) = M.soil_layers.Layer_k_Bottom(1) =
      std::numeric_limits<double>::quiet_NaN();
  Range(13, 13);
  Compute_PY_Sand_Reese(1);
  EXPECT_EQ(M.run.i_Error_Status, 232);
  EXPECT_TRUE(Contains(Read("report.txt"),
                       std::string(kNaN_Lines) +
                           "In this case, for layer 1 the ground slope angle is 40.00 degrees \n"
                           "and is greater than the friction angle of 35.00 degrees. \n\n"
                           "The friction angle of this soil must be higher than the ground slope "
                           "angle in order to run.\n"));
}

TEST_F(Reese_Sand, GenericUnitsWithoutK) {
  M.options.IUNITS = 3;
  M.soil_layers.Layer_k_Top(1) = 0.0;
  M.nodes.Node_Y(13) = 0.1;
  Range(13, 14);
  Compute_PY_Sand_Reese(1);
  // The point of the failed default is still evaluated with k = 0; the next one is not.
  EXPECT_EQ(M.run.i_Error_Status, 213);
  EXPECT_TRUE(Contains(Read("messages.txt"), "**** Runtime Error No. 13 ****"));
}

}  // namespace
}  // namespace kavro::soil_test
