// Cemented c-phi soil: a layer from the pile head, cu 500 psf, phi 30 degrees, 110 pcf,
// k 200 pci unless stated. Worked by hand at 10 ft (z = zg = H = 120 in): Pu,phi = 2241.285
// (the Reese sand wedge), Pu,c = cu b (3 + gamma zg / cu + 0.5 H / b) = 641.667, pm = 1.5
// Pu,phi + Pu,c = 4003.594 and pu = A Pu,phi = 0.88 x 2241.285 = 1972.331 lb/in.
#include "soil/py_cemented_c_phi.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <ostream>
#include <string>

#include "sand_fixture.h"

namespace kavro::soil_test {
namespace {

class Cemented_Silt : public Sand_Criteria {
 protected:
  void SetUp() override {
    Sand_Criteria::SetUp();
    Layer(1, "Cem Silt", 0.0, 240.0, 110.0 * kPcf);
    Both(M.soil_profile.Soil_Strength, 1, 500.0 * kPsf);
    Both(M.soil_profile.Friction_Angle, 1, 30.0);
    M.soil_layers.Layer_k_Top(1) = M.soil_layers.Layer_k_Bottom(1) = 200.0;
  }
};

TEST_F(Cemented_Silt, PrintedBlockOfATypeOneCurve) {
  Print(Compute_PY_Cemented_C_Phi_Soil, 1, {120.0});
  ASSERT_EQ(M.run.i_Error_Status, 0);
  const std::string report = Read("report.txt");
  const std::string block =
      "\n\np-y Curve Computed Using the Static Criteria for Cemented Silt\n\n" +
      Key("Soil Layer Number", "           1") +
      Key("Depth of top of Layer 1 below pile head", "       0.000", "ft") +
      Key("Depth of p-y curve below pile head", "      10.000", "ft") +
      Key("Depth of p-y curve below ground surface", "      10.000", "ft") +
      Key("Equiv. depth of top of Layer 1 below pile head", "       0.000", "ft") +
      Key("Equiv. depth of top of Layer 1 below ground surface", "       0.000", "ft") +
      Key("Equiv. depth of p-y curve below ground surface", "      10.000", "ft") +
      Key("Pile diameter", "      24.000", "in") +
      Key("Avg. eff. unit weight to depth", "     0.06366", "pci") +
      Key("Average Effective Unit Weight", "     110.000", "pcf") +
      Key("Undrained cohesion", "       3.472", "psi") +
      Key("Undrained cohesion", "     500.000", "psf") +
      Key("Angle of friction, phi", "      30.000", " deg.") +
      Key("k (interp. from input)", "     200.000", "pci") + Key("x/B ratio", "       5.000") +
      Key("A parameter = fn(x/B)", "     0.88000") + Key("B parameter = fn(x/B)", "     0.50000") +
      Key("ym = b/60", "     0.40000", "in") + Key("yu = 3b/80", "     0.90000", "in") +
      Key("Pu,phi", "    2241.285", "lb/in") + Key("Pu,c", "     641.667", "lb/in") +
      Key("Pm = 1.5 Pu,phi + 1.0 Pu,c", "    4003.594", "lb/in") +
      Key("Pu = A Pu,phi + Pu,c", "    1972.331", "lb/in") +
      "This is a type 1 curve, including the parabolic section, with Yk < Ym < Yu.\n" +
      Key("Slope m from point m to point u", " -4062.52639") +
      Key("Parabola exponent n", "     2.46373") + Key("S", "  5807.23054") +
      Key("yk", "     0.09178", "in") + Key("Pk", "    2202.734", "lb/in") +
      Key("p-multiplier", "     1.00000") + Key("y-multiplier", "     1.00000") +
      "\n   y, inches         p, lbs/in   \n";
  EXPECT_TRUE(Contains(report, block)) << report;
  // No line follows the table.
  EXPECT_TRUE(Contains(report, "       0.94500        1972.33056\n"));
  EXPECT_FALSE(Contains(report, "       0.94500        1972.33056\n\n"));
  const std::string plot = Read("plot.txt");
  EXPECT_TRUE(Contains(
      plot, "Line 7:  Cemented silt p-y curve depth (in), no. p-y points on curve no. 1\n"));
  EXPECT_TRUE(Contains(plot, "Line 8(16): y(in), p(lb/in), for cemented c-phi\n"));
  const std::vector<PY_Row> rows = Plot_Rows();
  ASSERT_EQ(rows.size(), 17u);
  Expect_Row(rows[1], 0.0917806, 2202.7344);
  Expect_Row(rows[14], 0.4, 4003.5938);  // the bend at ym
  Expect_Row(rows[15], 0.9, 1972.3306);  // falling to pu at yu
}

TEST_F(Cemented_Silt, TypeThreeAndTheDefaultK) {
  // k 5 pci: the initial line reaches pu only at yur = 1972.331 / 600 = 3.287218 in.
  M.soil_layers.Layer_k_Top(1) = M.soil_layers.Layer_k_Bottom(1) = 5.0;
  Print(Compute_PY_Cemented_C_Phi_Soil, 1, {120.0});
  std::string report = Read("report.txt");
  EXPECT_TRUE(Contains(report, "This is a type 3 (bi-linear) curve with Yu < Yur.\n" +
                                   Key("Yur", "     3.28722", "in") +
                                   Key("Pur", "  1972.33056", "lb/in")))
      << report;
  std::vector<PY_Row> rows = Plot_Rows();
  Expect_Row(rows[15], 3.2872176, 1972.3306);

  // No input k: 250 (cu below 1000 psf, static) + 25 (phi <= 30 above water) = 275, or
  // 100 + 25 = 125 cyclic; nothing is stored and no note is printed.
  struct Case {
    bool cyclic;
    const char* k;
  } cases[] = {{false, "     275.000"}, {true, "     125.000"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.cyclic);
    Reopen_Files();
    M.options.Loading_CYCLIC = c.cyclic;
    M.soil_layers.Layer_k_Top(1) = 0.0;
    M.soil_layers.Layer_k_Bottom(1) = 0.0;
    Print(Compute_PY_Cemented_C_Phi_Soil, 1, {120.0});
    report = Read("report.txt");
    EXPECT_TRUE(Contains(report, Key("k (interp. from input)", c.k, "pci"))) << report;
    EXPECT_FALSE(Contains(report, "default"));
    EXPECT_EQ(M.soil_layers.Layer_k_Top(1), 0.0);
    EXPECT_EQ(M.soil_layers.Layer_k_Bottom(1), 0.0);
  }
}

TEST_F(Cemented_Silt, DefaultKTable) {
  struct Case {
    int units;
    double cu, phi, gamma;
    bool cyclic;
    double k;
  } cases[] = {
      {1, 6.94, 30.0, 0.046, false, 250.0 + 25.0},
      {1, 6.944444444444445, 30.0, 0.046, false, 500.0 + 25.0},
      {1, 20.0, 36.0, 0.04507112268518519, false, 1000.0 + 60.0},  // not above water
      {1, 27.77777777777778, 36.5, 0.05, true, 800.0 + 225.0},
      {1, 1.0, 40.0, 0.03, true, 100.0 + 125.0},
      // 47.88 kPa is on the bound 1000 psf; 12.226 kN/m3 below 77.8829 pcf (12.2344).
      {2, 47.88, 30.0, 12.226, false, 135723.6 + 5428.94},
      {2, 47.87, 30.0, 12.236, false, 67861.8 + 6786.18},
      {2, 95.7606, 31.0, 12.225, true, 108578.9 + 16286.83},
      {2, 200.0, 37.0, 18.0, false, 542894.4 + 61075.6},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.cu);
    M.options.IUNITS = c.units;
    M.options.Loading_CYCLIC = c.cyclic;
    EXPECT_DOUBLE_EQ(Cem_Silt_Default_k(c.cu, c.phi, c.gamma), c.k);
  }
}

// The bounds of the default k as an engineer types them, in both unit systems: a cohesion on
// a bound (1000 psf, 47.88 kPa as the guide writes it, or the exact 47.8802589803 kPa) takes
// the class above it, one a last digit below (999 psf, 47.87 kPa) the class below; a unit
// weight on the water table (77.8829 pcf, 77.883 pcf as written, 12.234 and 12.2345 kN/m3)
// is below it, one a last digit above (77.887 pcf, 12.235 kN/m3) above it. Each SI default
// is the US one's row.
TEST_F(Cemented_Silt, DefaultKBoundsAsTypedInBothUnitSystems) {
  const double kc_US[4] = {250.0, 500.0, 1000.0, 2000.0};
  const double kc_SI[4] = {67861.8, 135723.6, 271447.2, 542894.4};
  const struct Cohesion_Case {
    int units;
    double cu;  // psf or kPa as typed
    int row;
  } cohesions[] = {
      {1, 999.0, 0},         {1, 1000.0, 1}, {1, 1999.0, 1},        {1, 2000.0, 2},
      {1, 3999.0, 2},        {1, 4000.0, 3}, {2, 47.87, 0},         {2, 47.88, 1},
      {2, 47.8802589803, 1}, {2, 95.75, 1},  {2, 95.76, 2},         {2, 95.7605179607, 2},
      {2, 191.51, 2},        {2, 191.52, 3}, {2, 191.521035921, 3},
  };
  for (const Cohesion_Case& c : cohesions) {
    SCOPED_TRACE(::testing::Message() << "units " << c.units << " c " << c.cu);
    M.options.IUNITS = c.units;
    const double cu = c.units == 1 ? c.cu * kPsf : c.cu;
    const double g = c.units == 1 ? 60.0 * kPcf : 9.0;  // below water, phi 30: 20 pci
    EXPECT_EQ(Cem_Silt_Default_k(cu, 30.0, g),
              c.units == 1 ? kc_US[c.row] + 20.0 : kc_SI[c.row] + 5428.94);
  }
  const struct Weight_Case {
    int units;
    double gamma;  // pcf or kN/m3 as typed
    bool above;
  } weights[] = {
      {1, 77.88, false},
      {1, 77.8829, false},
      {1, 77.883, false},
      {1, 77.887, true},
      {2, 12.23, false},
      {2, 12.234, false},
      {2, 12.2345, false},
      {2, 12.235, true},
      // The twins of 77.883 and 77.887 pcf.
      {2, 12.2344429, false},
      {2, 12.2350713, true},
  };
  for (const Weight_Case& w : weights) {
    SCOPED_TRACE(::testing::Message() << "units " << w.units << " gamma " << w.gamma);
    M.options.IUNITS = w.units;
    const double g = w.units == 1 ? w.gamma * kPcf : w.gamma;
    const double cu = w.units == 1 ? 500.0 * kPsf : 23.94;
    EXPECT_EQ(Cem_Silt_Default_k(cu, 33.0, g), w.units == 1
                                                   ? 250.0 + (w.above ? 90.0 : 60.0)
                                                   : 67861.8 + (w.above ? 24430.24 : 16286.83));
  }
}

TEST_F(Cemented_Silt, SolutionModeModuli) {
  // At 2 ft, cyclic: type 1 with pu = 179.6248 lb/in, reached beyond yu.
  M.options.Loading_CYCLIC = true;
  M.nodes.Node_X(4) = M.nodes.Node_Z(4) = 24.0;
  M.nodes.Node_Y(4) = 10.0;
  M.nodes.Node_Y(13) = 0.0;  // the initial modulus k H, with the p-multiplier
  Group_Factors(0.5, 1.0);
  Range(4, 4);
  Compute_PY_Cemented_C_Phi_Soil(1);
  ASSERT_EQ(M.run.i_Error_Status, 0);
  EXPECT_NEAR(M.nodes.Node_Es(4) * 10.0 / 0.5, 179.6248, 1e-4);
  Range(13, 13);
  Compute_PY_Cemented_C_Phi_Soil(1);
  EXPECT_DOUBLE_EQ(M.nodes.Node_Es(13), 0.5 * 200.0 * 120.0);

  // A negative modulus (a negative p-multiplier) is only noted.
  Group_Factors(-1.0, 1.0);
  M.nodes.Node_Y(13) = 0.5;
  Compute_PY_Cemented_C_Phi_Soil(1);
  EXPECT_EQ(M.run.i_Error_Status, 0);
  EXPECT_LT(M.nodes.Node_Es(13), 0.0);
  EXPECT_TRUE(Contains(Read("messages.txt"), "An error ocurred\n"));
}

// cu 500 psf (or as given), phi 30 degrees, 110 pcf, k 200 pci (or as given) at depth z on
// level ground, in the first layer.
Cemented_C_Phi_Inputs Cem_Input(double z, double cu_psf = 500.0, double k = 200.0) {
  Cemented_C_Phi_Inputs in;
  in.b = 24.0;
  in.gamma = 110.0 * kPcf;
  in.cu = cu_psf * kPsf;
  in.phi = 30.0 * kDeg;
  in.k = k;
  in.zg = in.H = z;
  in.J = 0.5;
  return in;
}

TEST(Cemented_Silt_Curve, RisingTriLinearCurve) {
  // cu 50 psf at 2 ft (static): pu = 354.213 exceeds pm = 317.644, and the initial line
  // meets the line of slope m = 73.139 through (ym, pm) at ymu = 0.708813: between ymu and
  // yu the curve is that line, which ends at pu.
  const Cemented_C_Phi_Curve c = fn_Cemented_C_Phi_Curve(Cem_Input(24.0, 50.0, 20.0));
  ASSERT_EQ(c.type, Cem_Type::Tri_Linear);
  const struct {
    double y, p;
  } points[] = {{0.8, 346.899406}, {0.9, 354.213320}, {0.5, 480.0 * 0.5}};
  for (const auto& q : points) {
    SCOPED_TRACE(q.y);
    EXPECT_NEAR(c.p(q.y), q.p, 1e-5);
  }
}

// At the ground surface kH = 0 and pu = 0: the initial line is the plateau, ymu equals yu
// by the formulas, and the curve is the one with the parabola whatever the rounding of ymu:
// p = pm (y / ym)^(1/n) with pm = Pu,c = 3 c b (divided by 1 + tan t or 1 - tan t on a
// slope by the side) and n = (yu - ym) / ym = 1.25. Every cohesion typed in psf (b 24 in)
// and in kPa to two decimals (b 0.6096 m), on level ground and on a slope of 20 degrees to
// either side: about one in six of them gave the tri-linear curve, 0 at every deflection.
TEST(Cemented_Silt_Curve, SurfacePointTakesTheCurveWithTheCohesion) {
  const double t = 20.0 * kDeg;
  const struct Slope_Case {
    double theta;
    int side;
    double factor;
  } slopes[] = {
      {0.0, 0, 1.0}, {t, 1, 1.0 / (1.0 + std::tan(t))}, {t, -1, 1.0 / (1.0 - std::tan(t))}};
  for (bool us : {true, false}) {
    for (const Slope_Case& s : slopes) {
      int wrong = 0;
      const int n = us ? 4000 : 20000;  // 1 to 4000 psf, 0.01 to 200 kPa
      for (int i = 1; i <= n; ++i) {
        Cemented_C_Phi_Inputs in;
        in.b = us ? 24.0 : 0.6096;
        in.cu = us ? i * kPsf : i / 100.0;
        in.gamma = us ? 115.0 * kPcf : 18.065;
        in.phi = 30.0 * kDeg;
        in.k = us ? 200.0 : 54289.0;
        in.J = 0.5;
        in.theta = s.theta;
        in.side_wedge = in.side_cohesion = s.side;
        const Cemented_C_Phi_Curve c = fn_Cemented_C_Phi_Curve(in);
        const double pm = 3.0 * in.cu * in.b * s.factor, y = c.ym / 13.0;
        const double p = c.p(y), want = pm * std::pow(1.0 / 13.0, 0.8);
        if (c.type != Cem_Type::Parabolic || !(std::fabs(p - want) <= 1e-12 * want)) {
          if (++wrong <= 3)
            ADD_FAILURE() << (us ? "US " : "SI ") << "c " << in.cu << " theta " << s.theta
                          << " side " << s.side << ": type " << static_cast<int>(c.type)
                          << ", p(ym / 13) " << p << " for " << want;
        }
      }
      EXPECT_EQ(wrong, 0) << (us ? "US" : "SI") << " side " << s.side;
    }
  }
}

// The two ties of the forms, each at a point of a whole run that the last bits of the
// products used to leave without a form (Runtime Error 46): 500 psf, 30 degrees, 115 pcf at
// 4 ft on a 24 in pile, where k = 17.04646443515241 pci makes k H yu = pu (the bi-linear
// meets the tri-linear), and 23.94 kPa, 30 degrees, 18.07 kN/m3 at 1.2 m on a 0.6096 m
// pile, where k = 16310.238404017306 kN/m3 makes k H ym = pm (the tri-linear meets the one
// with the parabola); within the units of the last place swept the products are equal. At the tie
// and a few units of the last place either side the point has a form and one curve: the initial
// line k H y up to yu and the plateau k H yu from there in the first; in the second the initial
// line up to ym, then a straight line to yu and a plateau from yu.
TEST(Cemented_Silt_Curve, TiesOfTheFormsGiveOneCurve) {
  const struct Tie_Case {
    const char* name;
    double b, gamma, cu, H, k;
    bool at_yu;  // the tie k H yu = pu, else k H ym = pm
  } ties[] = {
      {"US_BiLinear_TriLinear", 24.0, 115.0 * kPcf, 500.0 * kPsf, 48.0, 17.04646443515241, true},
      {"SI_TriLinear_Parabola", 0.6096, 18.07, 23.94, 1.2, 16310.238404017306, false},
  };
  for (const Tie_Case& t : ties) {
    SCOPED_TRACE(t.name);
    auto input = [&](double k) {
      Cemented_C_Phi_Inputs in;
      in.b = t.b;
      in.gamma = t.gamma;
      in.cu = t.cu;
      in.phi = 30.0 * kDeg;
      in.k = k;
      in.zg = in.H = t.H;
      in.J = 0.5;
      return in;
    };
    const Cemented_C_Phi_Curve tie = fn_Cemented_C_Phi_Curve(input(t.k));
    bool exact_tie = false;  // the products are equal to the last bit at one k of the sweep
    const double ym = t.b / 60.0, yu = 3.0 * t.b / 80.0, kH = t.k * t.H;
    const double ys[] = {0.1 * ym, 0.5 * ym, ym, 0.5 * (ym + yu), 0.9 * yu, yu, 1.5 * yu, 3.0 * yu};
    double k = t.k;
    for (int i = 0; i < 3; ++i) k = std::nextafter(k, 0.0);
    for (int ulps = -3; ulps <= 3; ++ulps, k = std::nextafter(k, 2.0 * t.k)) {
      SCOPED_TRACE(ulps);
      const Cemented_C_Phi_Curve c = fn_Cemented_C_Phi_Curve(input(k));
      ASSERT_NE(c.type, Cem_Type::None);
      exact_tie = exact_tie || (t.at_yu ? c.kH * c.yu == c.pu : c.kH * c.ym == c.pm);
      for (const double y : ys) {
        SCOPED_TRACE(y);
        const double p = c.p(y);
        EXPECT_NEAR(p, tie.p(y), 1e-12 * tie.pu);
        if (y <= ym || (t.at_yu && y <= yu)) {
          EXPECT_NEAR(p, kH * y, 1e-12 * kH * y);
        }
        if (y >= yu) {
          EXPECT_NEAR(p, t.at_yu ? kH * yu : c.pu, 1e-12 * c.pu);
        }
      }
      if (!t.at_yu) {
        // A straight line from (ym, k H ym) to (yu, pu).
        EXPECT_NEAR(c.p(0.5 * (ym + yu)), 0.5 * (kH * ym + c.pu), 1e-12 * c.pm);
      }
    }
    EXPECT_TRUE(exact_tie);
  }
}

// Beyond the tie tolerance each side keeps its own form: a curve a millionth of k from a
// tie is bi-linear or tri-linear, tri-linear or with the parabola, as the order of the
// products says.
TEST(Cemented_Silt_Curve, PointsClearOfATieKeepTheirForm) {
  const struct Side_Case {
    double b, gamma, cu, H, k;
    Cem_Type below, above;  // the forms at k (1 - 1e-6) and k (1 + 1e-6)
  } cases[] = {
      {24.0, 115.0 * kPcf, 500.0 * kPsf, 48.0, 17.04646443515241, Cem_Type::Bi_Linear,
       Cem_Type::Tri_Linear},
      {0.6096, 18.07, 23.94, 1.2, 16310.238404017306, Cem_Type::Tri_Linear, Cem_Type::Parabolic},
  };
  for (const Side_Case& s : cases) {
    for (const double f : {1.0 - 1e-6, 1.0 + 1e-6}) {
      SCOPED_TRACE(::testing::Message() << s.b << " " << f);
      Cemented_C_Phi_Inputs in;
      in.b = s.b;
      in.gamma = s.gamma;
      in.cu = s.cu;
      in.phi = 30.0 * kDeg;
      in.k = s.k * f;
      in.zg = in.H = s.H;
      in.J = 0.5;
      EXPECT_EQ(fn_Cemented_C_Phi_Curve(in).type, f < 1.0 ? s.below : s.above);
    }
  }
}

TEST_F(Cemented_Silt, RisingTriLinearCurveIsPrinted) {
  Both(M.soil_profile.Soil_Strength, 1, 50.0 * kPsf);
  M.soil_layers.Layer_k_Top(1) = M.soil_layers.Layer_k_Bottom(1) = 20.0;
  Print(Compute_PY_Cemented_C_Phi_Soil, 1, {24.0});
  EXPECT_TRUE(Contains(Read("report.txt"),
                       "This is a type 2 (tri-linear) curve with Ym < Ymu < Yu.\n" +
                           Key("Ymu", "     0.70881", "in") + Key("Pmu", "   340.23004", "lb/in")));
}

TEST_F(Cemented_Silt, SlopeSidesOfBothParts) {
  // +10 degrees: with the slope the wedge shrinks and the cohesive part is divided by
  // 1 + tan 10; against it the cohesive part reaches its limit 9 cu b = 750.
  Slope(10.0, 0.0);
  struct Case {
    double y;
    const char *pu_phi, *pu_c;
  } cases[] = {{0.5, "    1528.521", "     545.483"}, {-0.5, "    3734.980", "     750.000"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.y);
    Reopen_Files();
    for (int j = 1; j <= 25; ++j) M.nodes.Node_Y(j) = c.y;
    Print(Compute_PY_Cemented_C_Phi_Soil, 1, {120.0});
    ASSERT_EQ(M.run.i_Error_Status, 0);
    const std::string report = Read("report.txt");
    EXPECT_TRUE(Contains(report, Key("Pu,phi", c.pu_phi, "lb/in") + Key("Pu,c", c.pu_c, "lb/in")))
        << report;
  }
}

TEST_F(Cemented_Silt, LayerValuesAndDepths) {
  // A bottom k of exactly 0 is "as at the top": copied into the layer table.
  M.soil_layers.Layer_k_Bottom(1) = 0.0;
  Range(13, 13);
  Compute_PY_Cemented_C_Phi_Soil(1);
  EXPECT_EQ(M.soil_layers.Layer_k_Bottom(1), 200.0);
  EXPECT_DOUBLE_EQ(M.nodes.Node_Es(13), 200.0 * 120.0);

  // A lower layer from 60 in with an equivalent top depth of 50 in: the initial modulus
  // takes the equivalent depth H = 110 in; below a rock layer the true depth.
  Layer(1, "Sand", 0.0, 60.0, 110.0 * kPcf);
  Layer(2, "Cem Silt", 60.0, 240.0, 110.0 * kPcf);
  Both(M.soil_profile.Soil_Strength, 2, 500.0 * kPsf);
  Both(M.soil_profile.Friction_Angle, 2, 30.0);
  M.soil_layers.Layer_k_Top(2) = M.soil_layers.Layer_k_Bottom(2) = 200.0;
  M.soil_layers.Layer_Equivalent_Depth(2) = 50.0;
  Compute_PY_Cemented_C_Phi_Soil(2);
  EXPECT_DOUBLE_EQ(M.nodes.Node_Es(13), 200.0 * 110.0);
  M.soil_layers.i_Rock_Layer_Count = 1;
  Compute_PY_Cemented_C_Phi_Soil(2);
  EXPECT_DOUBLE_EQ(M.nodes.Node_Es(13), 200.0 * 120.0);
  M.soil_layers.i_Rock_Layer_Count = 0;
  Print(Compute_PY_Cemented_C_Phi_Soil, 2, {120.0});
  const std::string report = Read("report.txt");
  EXPECT_TRUE(Contains(
      report, Key("Equiv. depth of top of Layer 2 below pile head", "       4.167", "ft") +
                  Key("Equiv. depth of top of Layer 2 below ground surface", "       4.167", "ft") +
                  Key("Equiv. depth of p-y curve below ground surface", "       9.167", "ft")))
      << report;
}

TEST_F(Cemented_Silt, NoCohesionAtTheGroundSurface) {
  // Zero cohesion at the top of layer 1, which lies at the ground surface: the point passes
  // the check and has no resistance at all, at any deflection.
  M.soil_profile.Soil_Strength(1) = 0.0;
  M.nodes.Node_Y(1) = 0.2;
  Range(1, 1);
  Compute_PY_Cemented_C_Phi_Soil(1);
  EXPECT_EQ(M.run.i_Error_Status, 0);
  EXPECT_EQ(M.nodes.Node_Es(1), 0.0);
  Print(Compute_PY_Cemented_C_Phi_Soil, 1, {0.0});
  for (const PY_Row& r : Plot_Rows()) EXPECT_EQ(r.p, 0.0);
}

struct Error_Case {
  const char* name;
  double cu_top_psf, cu_bottom_psf, phi;
  double slope;  // degrees, ground (no batter)
  int node;
  int status;
  const char* block;  // in both files
};

void PrintTo(const Error_Case& c, std::ostream* os) { *os << c.name; }

class Cemented_Silt_Errors : public Cemented_Silt,
                             public ::testing::WithParamInterface<Error_Case> {};

TEST_P(Cemented_Silt_Errors, StopTheRun) {
  const Error_Case& c = GetParam();
  M.soil_profile.Soil_Strength(1) = c.cu_top_psf * kPsf;
  M.soil_profile.Soil_Strength(2) = c.cu_bottom_psf * kPsf;
  Both(M.soil_profile.Friction_Angle, 1, c.phi);
  // Formed as the criterion forms the friction angle, so that equal degrees are equal.
  M.geometry.Ground_Slope_Angle = M.geometry.Effective_Slope_Angle = Pi * c.slope / 180.0;
  Range(c.node, c.node);
  Compute_PY_Cemented_C_Phi_Soil(1);
  EXPECT_EQ(M.run.i_Error_Status, c.status);
  EXPECT_TRUE(Contains(Read("messages.txt"), c.block));
  EXPECT_TRUE(Contains(Read("report.txt"), c.block));
}

INSTANTIATE_TEST_SUITE_P(
    Cem_Silt, Cemented_Silt_Errors,
    ::testing::Values(
        // No cohesion in the layer: the point at 10 in, below the top, stops the run.
        Error_Case{
            "NoCohesionBelowTheTop", 0.0, 0.0, 30.0, 0.0, 2, 148,
            "**** Input Data Error No. 48 ****\n\n"
            "Problem:  A negative or zero value of cohesion was input for Layer 1,\n"
            "          a soil defined as cemented silt.\n\n"
            "          Layer = 1, Depth = 10.000 in , c = 0.0000 psi \n\n"
            "Solution: Please revise and correct the input data. \n"
            "          Both cohesion and friction angle should be non-zero for cemented silt.\n"},
        Error_Case{
            "NoFrictionAngle", 500.0, 500.0, 0.0, 0.0, 13, 110,
            "**** Input Data Error No. 10 ****\n\n"
            "Problem:  A negative or zero value was input for the friction angle for a silt.\n\n"
            "Solution:  Please revise and correct the input data. \n"
            "Both cohesion and friction angle must be non-zero for the cemented silt soil.\n"},
        Error_Case{
            "SlopeSteeperThanFriction", 0.0, 0.0, 34.0, 35.0, 1, 223,
            "**** Runtime Error No. 23 ****\n\n"
            "A runtime error occurred due to the input ground slope angle being greater \n"
            "than the angle of friction for cemented silt for layer 1.\n\n"
            "Problem:  The angle of the ground slope can not be greater than the angle of \n"
            "          friction for cemented silt.\n\n"
            "Solution: Set the value for slope angle to be less than the angle of friction \n"
            "          or convert the layer into an equivalent strength clay layer.\n\n"},
        // The slope equal to the friction angle in a soil without cohesion at the top.
        Error_Case{"CohesionlessSlopeAtTheFrictionAngle", 0.0, 500.0, 30.0, 30.0, 1, 111,
                   "**** Input Data Error No. 11 ****\n\n"
                   "An error was detected in the input data when computing a p-y.\n"
                   "curve using the criteria for silt for layer 1.\n\n"
                   "Problem:  The angle of the ground slope can not be greater \n"
                   "than the internal friction angle of cohesionless silt.\n\n"
                   "Solution:  Set the value for slope angle to be less than \n"
                   "the angle of friction.\n\n"}),
    [](const ::testing::TestParamInfo<Error_Case>& i) { return std::string(i.param.name); });

TEST_F(Cemented_Silt, UndeterminedCurveTypeInEitherMode) {
  // A modulus that is not a number fits no type.
  M.soil_layers.Layer_k_Top(1) = M.soil_layers.Layer_k_Bottom(1) =
      std::numeric_limits<double>::quiet_NaN();
  for (bool print : {false, true}) {
    SCOPED_TRACE(print);
    Reopen_Files();
    M.run.i_Error_Status = 0;
    if (print) {
      Print(Compute_PY_Cemented_C_Phi_Soil, 1, {120.0});
    } else {
      Range(13, 13);
      Compute_PY_Cemented_C_Phi_Soil(1);
    }
    EXPECT_EQ(M.run.i_Error_Status, 246);
    const std::string head =
        "\n\n**** Runtime Error No. 46 ****\n\n"
        "Problem:  The curve shape could not be determined for cemented c-phi soil p-y curve.\n"
        "Solution: Check the input data for the cemented c-phi soil layers.\n\n";
    const std::string report = Read("report.txt");
    EXPECT_TRUE(Contains(report, head + Key("Soil Layer Number", "           1"))) << report;
    EXPECT_TRUE(Contains(report, Key("Pu = A Pu,phi + Pu,c", "    1972.331", "lb/in") +
                                     "\n\nKavro ended prematurely"));
    EXPECT_FALSE(Contains(report, "Equiv. depth of top"));
    EXPECT_FALSE(Contains(report, "p-y Curve Computed Using"));
    EXPECT_TRUE(Contains(Read("messages.txt"), head));
    Expect_Block_Place(msg::C_Phi_Curve_Shape);
  }
}

}  // namespace
}  // namespace kavro::soil_test
