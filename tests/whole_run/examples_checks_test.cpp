// The examples of examples/ that docs/examples.md explains, each run through KGO as it
// stands and checked against the figures a designer works out by hand from its input: the
// steel pipe's stiffness and plastic moment and its cyclic API sand curves, the battered
// pile's soft clay reactions with the p-multiplier and the batter factor, the concrete
// sections' uncracked stiffness, axial capacities and nominal moments by strain
// compatibility, and the user's p-y curves read back between their depths.
#include <gtest/gtest.h>
#include <kavro/kgo.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "whole_run/whole_run_support.h"

namespace kavro::whole_run {
namespace {

constexpr double kPi = 3.141592653589793;

// The numbers of a plot record, the columns before its label.
std::vector<double> Numbers(const std::string& record) {
  std::istringstream in(record.substr(0, std::min<std::size_t>(record.size(), 104)));
  std::vector<double> v;
  double x = 0.0;
  while (in >> x) v.push_back(x);
  return v;
}

// The numbers of every plot record whose label starts with `label` (and, when given, ends
// with `tail`), in file order.
std::vector<std::vector<double>> Fields(const Lines& plot, const std::string& label,
                                        const std::string& tail = "") {
  std::vector<std::vector<double>> r;
  for (const auto& s : plot) {
    if (s.size() <= 104 || s.compare(104, label.size(), label) != 0) continue;
    if (!tail.empty() &&
        (s.size() < tail.size() || s.compare(s.size() - tail.size(), tail.size(), tail) != 0))
      continue;
    r.push_back(Numbers(s));
  }
  return r;
}

// The values of the report's key lines whose label (columns 1 to 55, trailing blanks
// aside) is `label`, in order.
std::vector<double> Values(const Lines& report, const std::string& label) {
  std::vector<double> v;
  for (const auto& s : report) {
    if (s.size() <= 57 || s.compare(55, 2, "= ") != 0) continue;
    std::string l = s.substr(0, 55);
    l.erase(l.find_last_not_of(' ') + 1);
    if (l == label) v.push_back(std::strtod(s.c_str() + 57, nullptr));
  }
  return v;
}

bool Ended_Normally(const Lines& messages) {
  return std::find(messages.begin(), messages.end(), "The analysis ended normally. ") !=
         messages.end();
}

class Example_Checks : public In_Temp_Dir {
 protected:
  Run_Result run_example(const std::string& name) {
    return run_input(slurp(fs::path(KAVRO_SOURCE_DIR) / "examples" / (name + ".kvi")));
  }
};

// ---------------------------------------------------------------------------------------
// Steel pipe in API sand, cyclic loading
// ---------------------------------------------------------------------------------------

// The API sand curve p = A pu tanh(k z y / (A pu)) with the wedge coefficients of the
// recommended practice; z and b in inches, the unit weight in pci, k in pci.
double Api_Sand_p(double phi_deg, double gamma, double z, double b, double k, double A, double y) {
  const double phi = phi_deg * kPi / 180.0, alpha = phi / 2.0, beta = kPi / 4.0 + phi / 2.0;
  const double K0 = 0.4, Ka = (1.0 - std::sin(phi)) / (1.0 + std::sin(phi));
  const double Kp = (1.0 + std::sin(phi)) / (1.0 - std::sin(phi));
  const double C1 =
      std::pow(std::tan(beta), 2) * std::tan(alpha) / std::tan(beta - phi) +
      K0 * (std::tan(phi) * std::sin(beta) / (std::cos(alpha) * std::tan(beta - phi)) +
            std::tan(beta) * (std::tan(phi) * std::sin(beta) - std::tan(alpha)));
  const double C2 = std::tan(beta) / std::tan(beta - phi) - Ka;
  const double C3 = Kp * Kp * (Kp + K0 * std::tan(phi)) - Ka;
  const double pu = std::min((C1 * z + C2 * b) * gamma * z, C3 * b * gamma * z);
  return A * pu * std::tanh(k * z * y / (A * pu));
}

// The pipe 30 in x 0.75 in, Fy 50 ksi, E 29000 ksi: A = 68.92 sq. in., I = 7375 in^4,
// Z = (D^3 - d^3) / 6 = 641.8 in^3, Mp = Fy Z = 32091 in-kips. Under the thrust of
// 150 kips (P / Py = 0.0435) the fully plastic moment of a thin tube falls to
// Mp cos(pi P / (2 Py)) = 32016 in-kips; the curve stops short of full plasticity, so the
// nominal capacity lies just below it. The sand curves at 3 ft (layer 1) and 25 ft
// (layer 2, with the average unit weight of both layers above) take A = 0.9, the cyclic
// value (static loading would give 3 - 0.8 z / b = 2.04 at 3 ft).
TEST_F(Example_Checks, SteelPipeInApiSandUnderCyclicLoading) {
  const Run_Result r = run_example("steel_pipe_api_sand_cyclic");
  ASSERT_EQ(r.status, 0);
  EXPECT_TRUE(Ended_Normally(r.messages));

  const double D = 30.0, d = 28.5, Fy = 50.0, E = 29000.0, P = 150.0;
  const double area = kPi / 4.0 * (D * D - d * d);
  const double inertia = kPi / 64.0 * (D * D * D * D - d * d * d * d);
  const double Z = (D * D * D - d * d * d) / 6.0;
  EXPECT_NEAR(Values(r.report, "Cross-sectional Area").at(0), area, 1e-6);
  EXPECT_NEAR(Values(r.report, "Moment of Inertia").at(0), inertia, 0.5);
  EXPECT_NEAR(Values(r.report, "Elastic Bending Stiffness").at(0), E * inertia, 1.0);
  EXPECT_NEAR(Values(r.report, "Plastic Modulus, Z").at(0), Z, 1e-6);
  EXPECT_NEAR(Values(r.report, "Plastic Moment Capacity = Fy Z").at(0), Fy * Z, 0.5);

  // The curve of the slices: elastic stiffness E I, capacity just below the plastic moment.
  const auto first = Fields(r.plot, "Line 5acd", "Sect#=1, AxLd#=1, CurvPnt#=1");
  ASSERT_EQ(first.size(), 1u);
  EXPECT_NEAR(first[0][1] / (E * inertia), 1.0, 1e-4);
  const auto heads = Fields(r.plot, "Line 4acd");
  ASSERT_EQ(heads.size(), 1u);
  ASSERT_EQ(heads[0].size(), 3u);
  EXPECT_DOUBLE_EQ(heads[0][1], P);
  const double reduced = Fy * Z * std::cos(kPi / 2.0 * P / (Fy * area));
  EXPECT_LE(heads[0][2], reduced);
  EXPECT_GE(heads[0][2], 0.98 * reduced);

  // The two printed curves, 17 points each.
  const auto rows = Fields(r.plot, "Line 8(");
  ASSERT_EQ(rows.size(), 34u);
  const double gamma1 = 57.6 / 1728.0, gamma25 = (57.6 * 15.0 + 62.6 * 10.0) / 25.0 / 1728.0;
  for (int k = 0; k < 17; ++k) {
    SCOPED_TRACE(k + 1);
    const double y3 = rows[k][0], y25 = rows[17 + k][0];
    EXPECT_NEAR(rows[k][1], Api_Sand_p(32.0, gamma1, 36.0, D, 40.0, 0.9, y3),
                1e-6 * rows[k][1] + 1e-6);
    EXPECT_NEAR(rows[17 + k][1], Api_Sand_p(37.0, gamma25, 300.0, D, 115.0, 0.9, y25),
                1e-6 * rows[17 + k][1] + 1e-6);
  }
  // The printed deflections run to the one where the argument of tanh reaches pi.
  EXPECT_NEAR(rows[16][1] / Api_Sand_p(32.0, gamma1, 36.0, D, 40.0, 0.9, 1e6), std::tanh(kPi),
              1e-6);
}

// ---------------------------------------------------------------------------------------
// Battered pile with p-multipliers
// ---------------------------------------------------------------------------------------

// The soft clay of the example: cu from 500 psf at the head to 1200 psf at 70 ft,
// effective unit weight 50 pcf, e50 0.01, J 0.5, the pipe of 16 in (y50 = 0.4 in). The
// batter of -14.036 degrees (1 in 4) makes the effective slope +14.036 degrees, whose
// factor on the wedge resistance is 1 / (1 + tan) = 0.8 where the pile deflects
// positively and 1 / (1 - tan) = 4/3 where it deflects back. The p-multiplier is 0.3.
struct Battered_Clay {
  static constexpr double b = 16.0, y50 = 0.4, pmult = 0.3;
  static double cu(double z) { return (500.0 + 700.0 * z / 840.0) / 144.0; }  // psi
  // Matlock's static curve at vertical depth z (in), scaled by the multiplier.
  static double p(double z, double y) {
    const double gamma = 50.0 / 1728.0, c = cu(z);
    const double Np = 3.0 + gamma * z / c + 0.5 * z / b;
    const double F = y > 0.0 ? 1.0 / 1.25 : 1.0 / 0.75;
    const double pu = c * b * std::min(F * Np, 9.0);
    const double a = std::fabs(y);
    return pmult * (a <= 8.0 * y50 ? 0.5 * pu * std::cbrt(a / y50) : pu);
  }
};

TEST_F(Example_Checks, BatteredPileInTheTrailingRowOfAGroup) {
  const Run_Result r = run_example("battered_pile_p_multipliers");
  ASSERT_EQ(r.status, 0);
  EXPECT_TRUE(Ended_Normally(r.messages));
  EXPECT_NEAR(Values(r.report, "Effective slope angle").at(0), 14.036, 1e-9);
  EXPECT_NEAR(Values(r.report, "Sloping Ground Factor").at(0), 0.8, 1e-9);

  // The curve printed at 5 ft: y50 (2 (k - 1) / 15)^3, then 8 and 8.5 y50.
  const auto rows = Fields(r.plot, "Line 8(");
  ASSERT_EQ(rows.size(), 17u);
  for (int k = 0; k < 17; ++k) {
    SCOPED_TRACE(k + 1);
    const double y = k == 15   ? 8.0 * Battered_Clay::y50
                     : k == 16 ? 8.5 * Battered_Clay::y50
                               : Battered_Clay::y50 * std::pow(2.0 * k / 15.0, 3);
    EXPECT_NEAR(rows[k][0], y, 1e-7 * y + 1e-12);
    EXPECT_NEAR(rows[k][1], Battered_Clay::p(60.0, y), 1e-6 * rows[k][1] + 1e-7);
  }
  // At 5 ft: cu = 550 psf, Np = 3 + 0.4545 + 1.875 = 5.3295, cu b Np = 325.69 lb/in;
  // beyond 8 y50 the curve holds 0.3 x 0.8 x 325.69 lb/in.
  EXPECT_NEAR(rows[16][1], 78.1667, 1e-3);

  // The soil reaches 70 ft, measured from the tip's vertical depth 60 cos(batter) =
  // 58.209 ft: 11.791 ft below it.
  const double cos_batter = std::cos(14.036243 * kPi / 180.0);
  char extent[100];
  std::snprintf(extent, sizeof extent,
                " (Depth of the lowest soil layer extends %.3f ft below the pile tip)",
                70.0 - 60.0 * cos_batter);
  EXPECT_EQ(std::string(extent),
            " (Depth of the lowest soil layer extends 11.791 ft below the pile tip)");
  EXPECT_EQ(std::count(r.report.begin(), r.report.end(), std::string(extent)), 1);

  // The converged load cases: at every node the soil reaction is the scaled curve at the
  // node's vertical depth, x cos(batter), against the pile's deflection there. The secant
  // modulus of a converged case comes from the deflections of the iteration before, which
  // differ by up to the tolerance of 1e-5 in: the reaction is off by about that change over
  // the deflection.
  const auto nodes = Fields(r.plot, "Line 10(");
  ASSERT_EQ(nodes.size(), 2u * 121u);
  int checked = 0, back = 0;
  for (const auto& n : nodes) {
    const double x = n[0], y = n[1], p = n[4];
    if (std::fabs(y) < 1e-3) continue;  // where the tolerance rules the reaction
    SCOPED_TRACE(x);
    const double hand = Battered_Clay::p(x * cos_batter, y);
    EXPECT_NEAR(-p * (y > 0.0 ? 1.0 : -1.0), hand, hand * (2e-4 + 1e-5 / std::fabs(y)));
    ++checked;
    back += y < 0.0;
  }
  EXPECT_GT(checked, 100);
  EXPECT_GT(back, 10);  // the nodes that deflect back take the factor 4/3
}

// ---------------------------------------------------------------------------------------
// Bending properties only
// ---------------------------------------------------------------------------------------

// The engine's internal concrete curve (ksi): a parabola to f'c at e0 = 1.7 f'c / Ec with
// Ec = 57000 sqrt(f'c psi), then a line to 0.85 f'c at 0.0038; no tension once cracked.
double Concrete_Stress(double e, double fc) {
  const double e0 = 1.7 * fc / (57.0 * std::sqrt(1000.0 * fc));
  if (e <= 0.0) return 0.0;
  if (e > 0.0038) return 0.001;
  const double x = e / e0;
  return x < 1.0 ? fc * (2.0 * x - x * x) : fc - 0.15 * fc * (e - e0) / (0.0038 - e0);
}

struct Bar {
  double depth, area;  // depth below the compression edge (in), sq. in.
};

struct Concrete_Section {
  double h, fc;
  double (*width)(double depth);  // width at a depth below the compression edge
  std::vector<Bar> bars;
};

// The moment about mid-depth at a compression strain of 0.003 under the thrust P (kips):
// strips of concrete, bars of Grade 60 whose area the concrete does not also count.
double Nominal_Moment(const Concrete_Section& s, double P) {
  constexpr int kStrips = 2000;
  const double dz = s.h / kStrips;
  auto sums = [&](double c) {
    const double phi = 0.003 / c;
    double F = 0.0, M = 0.0;
    for (int i = 0; i < kStrips; ++i) {
      const double z = (i + 0.5) * dz;
      const double f = Concrete_Stress(phi * (c - z), s.fc) * s.width(z) * dz;
      F += f;
      M += f * (s.h / 2.0 - z);
    }
    for (const Bar& b : s.bars) {
      const double e = phi * (c - b.depth);
      const double f = (std::clamp(29000.0 * e, -60.0, 60.0) - Concrete_Stress(e, s.fc)) * b.area;
      F += f;
      M += f * (s.h / 2.0 - b.depth);
    }
    return std::pair<double, double>(F, M);
  };
  double lo = 0.1, hi = 3.0 * s.h;
  for (int it = 0; it < 60; ++it) {
    const double c = (lo + hi) / 2.0;
    (sums(c).first > P ? hi : lo) = c;
  }
  return sums((lo + hi) / 2.0).second;
}

double Shaft_Width(double z) {
  const double R = 21.0, u = z - R;
  return 2.0 * std::sqrt(std::max(0.0, R * R - u * u));
}
double Rectangle_Width(double) { return 18.0; }

// The two sections of the example of bending properties only, as the next test describes
// them: the radius of the shaft's circle of bars, the shaft and the rectangle with their bars.
constexpr double kShaft_Bar_Radius = 21.0 - 3.0 - 1.128 / 2.0;
Concrete_Section Example_Shaft() {
  Concrete_Section shaft{42.0, 4.0, Shaft_Width, {}};
  for (int k = 0; k < 16; ++k)
    shaft.bars.push_back({21.0 - kShaft_Bar_Radius * std::cos(2.0 * kPi * k / 16.0), 1.0});
  return shaft;
}
Concrete_Section Example_Rectangle() {
  Concrete_Section rect{24.0, 5.0, Rectangle_Width, {}};
  for (double depth : {3.5, 3.5, 3.5, 12.0, 12.0, 20.5, 20.5, 20.5})
    rect.bars.push_back({depth, 0.79});
  return rect;
}

// Section 1: the shaft of 42 in, f'c 4 ksi, 16 bars of 1.0 sq. in. on a circle of radius
// 21 - 3 - 1.128 / 2 = 17.436 in. Section 2: 24 in deep, 18 in wide, f'c 5 ksi, 3 + 2 + 3
// bars of 0.79 sq. in. at 3.5, 12 and 20.5 in below the top. The uncracked stiffness under
// no thrust is that of the transformed section with the concrete curve's initial slope
// 2 f'c / e0 = 2 Ec / 1.7; the first two points of the curve (both uncracked) give it by
// linear extrapolation to zero curvature.
TEST_F(Example_Checks, BendingPropertiesOfTwoConcreteSections) {
  const Run_Result r = run_example("bending_properties_only");
  ASSERT_EQ(r.status, 0);
  EXPECT_TRUE(Ended_Normally(r.messages));
  for (const auto& l : r.report)
    EXPECT_EQ(l.find("Computed Values of Pile Loading"), std::string::npos);

  const Concrete_Section shaft = Example_Shaft(), rect = Example_Rectangle();

  // Axial capacities: 0.85 f'c (Ag - As) + fy As, and -fy As in tension.
  const auto pn = Values(r.report, "Nom. Axial Structural Capacity = 0.85 Fc Ac + Fy As");
  ASSERT_EQ(pn.size(), 2u);
  EXPECT_NEAR(pn[0], 0.85 * 4.0 * (kPi / 4.0 * 42.0 * 42.0 - 16.0) + 60.0 * 16.0, 1e-3);
  EXPECT_NEAR(pn[1], 0.85 * 5.0 * (24.0 * 18.0 - 6.32) + 60.0 * 6.32, 1e-3);
  const auto tension = Values(r.report, "Nominal Axial Tensile Capacity");
  ASSERT_EQ(tension.size(), 2u);
  EXPECT_NEAR(tension[0], -960.0, 1e-3);
  EXPECT_NEAR(tension[1], -379.2, 1e-3);

  struct Stiffness_Case {
    int section;
    double Ig, fc, bars_y2;  // in^4, ksi, sum of As y^2 about the centre (in^4)
  } stiffness[] = {
      {1, kPi * std::pow(42.0, 4) / 64.0, 4.0,
       16.0 * 1.0 * kShaft_Bar_Radius * kShaft_Bar_Radius / 2.0},
      {2, 18.0 * std::pow(24.0, 3) / 12.0, 5.0, 6.0 * 0.79 * 8.5 * 8.5},
  };
  for (const Stiffness_Case& c : stiffness) {
    SCOPED_TRACE(c.section);
    const std::string s = "Sect#=" + std::to_string(c.section) + ", AxLd#=1, CurvPnt#=";
    const auto p1 = Fields(r.plot, "Line 5acd", s + "1"), p2 = Fields(r.plot, "Line 5acd", s + "2");
    ASSERT_EQ(p1.size(), 1u);
    ASSERT_EQ(p2.size(), 1u);
    const double ei0 = (p2[0][2] * p1[0][1] - p1[0][2] * p2[0][1]) / (p2[0][2] - p1[0][2]);
    const double Ec0 = 2.0 * 57.0 * std::sqrt(1000.0 * c.fc) / 1.7;
    EXPECT_NEAR(ei0 / (Ec0 * (c.Ig - c.bars_y2) + 29000.0 * c.bars_y2), 1.0, 1e-3);
  }

  // Nominal moments at 0.003 for the thrusts 0, 200 and 500 kips of each section.
  const auto heads = Fields(r.plot, "Line 4acd");
  ASSERT_EQ(heads.size(), 6u);
  const double thrusts[3] = {0.0, 200.0, 500.0};
  for (int j = 0; j < 6; ++j) {
    SCOPED_TRACE(j);
    const Concrete_Section& s = j < 3 ? shaft : rect;
    ASSERT_EQ(heads[j].size(), 3u);
    EXPECT_DOUBLE_EQ(heads[j][1], thrusts[j % 3]);
    const double hand = Nominal_Moment(s, thrusts[j % 3]);
    EXPECT_NEAR(heads[j][2], hand, 5e-3 * hand);
  }
}

// The SI drilled shaft of 900 mm, f'c 28000 kPa, twelve bars of 645 mm2 on a circle of
// radius 0.45 - 0.075 - 0.0287 / 2 = 0.36065 m, under 600 kN. The report prints
// Ec = 57000 sqrt(f'c psi), but the concrete curve starts at its tangent 2 f'c / e0 =
// 1.18 Ec: the table's first stiffness is the transformed section's with that tangent
// (lowered by the thrust's precompression), well above Ec Ig plus the bars'.
TEST_F(Example_Checks, DrilledShaftTableStartsAtTheConcreteCurvesTangent) {
  const Run_Result r = run_example("drilled_shaft_si");
  ASSERT_EQ(r.status, 0);
  constexpr double kKPa_Per_Ksi = 6894.757291;
  const double fc = 28000.0, Es = 200.0e6, P = 600.0;
  const double Ec = 57.0 * std::sqrt(1000.0 * fc / kKPa_Per_Ksi) * kKPa_Per_Ksi;
  const auto printed = Values(r.report, "Modulus of Elasticity of Concrete");
  ASSERT_EQ(printed.size(), 1u);
  EXPECT_NEAR(printed[0], Ec, 1.0);
  const double e0 = 1.7 * fc / Ec, tangent = 2.0 * fc / e0;
  EXPECT_NEAR(tangent / Ec, 2.0 / 1.7, 1e-12);

  const double bar = 0.000645, radius = 0.45 - 0.075 - 0.0287 / 2.0;
  const double Ig = kPi * std::pow(0.9, 4) / 64.0, bars_y2 = 12.0 * bar * radius * radius / 2.0;
  const double with_Ec = Ec * (Ig - bars_y2) + Es * bars_y2;
  const double with_tangent = tangent * (Ig - bars_y2) + Es * bars_y2;
  // Under the thrust the concrete stands at the strain P / (Et At) of the transformed area,
  // where the parabola's slope is Et (1 - strain / e0).
  const double At = kPi * 0.81 / 4.0 + (Es / tangent - 1.0) * 12.0 * bar;
  const double under_thrust = with_tangent * (1.0 - P / (tangent * At) / e0);
  EXPECT_NEAR(with_Ec, 894657.0, 1.0);
  EXPECT_NEAR(with_tangent, 1034772.0, 1.0);
  EXPECT_NEAR(under_thrust, 1018491.0, 1.0);

  const auto first = Fields(r.plot, "Line 5acd", "Sect#=1, AxLd#=1, CurvPnt#=1");
  ASSERT_EQ(first.size(), 1u);
  EXPECT_NEAR(first[0][1], 1020157.0, 1.0);
  EXPECT_NEAR(first[0][1] / under_thrust, 1.0, 3e-3);
  EXPECT_GT(first[0][1] / with_Ec, 1.12);
}

// The example's two sections under the thrusts 0, 200 and 3000 kips, in both orders. The
// shaft carries all three (its compressive capacity is 5616 kips), the rectangle 0 and 200
// (2188 kips). Every section keeps its own thrusts of the whole list, whichever comes
// first, and numbers its M_vs_EI entries in the three thrusts of the list: five curves in
// five files, the nominal moments by strain compatibility, the shaft's curves the same in
// both orders, and the entry the rectangle leaves unused without a file.
TEST_F(Example_Checks, SectionsKeepingDifferentThrustsEachWriteTheirOwnFiles) {
  std::string input =
      slurp(fs::path(KAVRO_SOURCE_DIR) / "examples" / "bending_properties_only.kvi");
  const auto replace = [&input](const std::string& from, const std::string& to) {
    const std::size_t at = input.find(from);
    ASSERT_NE(at, std::string::npos) << from;
    input.replace(at, from.size(), to);
  };
  replace("3 500000.0\n", "3 3000000.0\n");
  // The sections as they stand: "1" and the shaft's lines, "2" and the rectangle's.
  const std::size_t first = input.find("SECTIONS\n2\n") + 11;
  const std::size_t second = input.find("\n2\n0\n30.0\n", first) + 1;
  const std::size_t end = input.find("AXIAL THRUST LOADS");
  ASSERT_TRUE(first > 11 && second > first && end > second);
  const std::string shaft = input.substr(first + 1, second - first - 1);
  const std::string rect = input.substr(second + 1, end - second - 1);
  const std::string head = input.substr(0, first), tail = input.substr(end);

  const Concrete_Section shaft_hand = Example_Shaft(), rect_hand = Example_Rectangle();

  struct Curve {
    bool shaft;
    double thrust;
    int points;  // of the shaft's curves; 0 for the rectangle's
  };
  const std::vector<Curve> shaft_curves = {
      {true, 0.0, 126}, {true, 200.0, 124}, {true, 3000.0, 94}};
  const std::vector<Curve> rect_curves = {{false, 0.0, 0}, {false, 200.0, 0}};
  std::vector<Lines> shaft_points[2];
  // Built by appending: g++ 12 at -O2 warns (-Werror=restrict) on "e" + std::to_string(e).
  const auto entry_file = [](int e) {
    std::string name = "e";
    name += std::to_string(e);
    name += ".txt";
    return name;
  };
  for (const bool rect_first : {false, true}) {
    SCOPED_TRACE(rect_first ? "rectangle first" : "shaft first");
    const std::string run =
        head + (rect_first ? "1" + rect + "2" + shaft : "1" + shaft + "2" + rect) + tail;
    names_dat("pile.kvi", "pile.out", "pile.plot", "pile.msg");
    spit(dir_ / "M_vs_EI_report_names.txt", "e1.txt\ne2.txt\ne3.txt\ne4.txt\ne5.txt\ne6.txt\n");
    for (int e = 1; e <= 6; ++e) fs::remove(dir_ / entry_file(e));
    spit(dir_ / "pile.kvi", run);
    ASSERT_EQ(KGO(KAVRO_INTERFACE_NUMBER, KAVRO_DECIMAL_POINT), 0);
    const Lines plot = lines_of("pile.plot"), report = lines_of("pile.out"),
                messages = lines_of("pile.msg");
    for (const auto& l : messages) EXPECT_EQ(l.rfind("No M_vs_EI", 0), std::string::npos) << l;
    EXPECT_EQ(std::count(report.begin(), report.end(),
                         "Number of Axial Thrust Force Values Determined from Input Data = 3"),
              1);
    EXPECT_EQ(std::count(report.begin(), report.end(),
                         "Number of Axial Thrust Force Values Determined from Input Data = 2"),
              1);
    const auto count = Fields(plot, "Line 3d");
    ASSERT_EQ(count.size(), 1u);
    EXPECT_EQ(count[0][0], 3.0);  // the list every section numbers its entries in

    // Section k's curve j in entry 3 (k - 1) + j; the rectangle leaves one entry unused.
    std::vector<std::pair<Curve, int>> curves;  // with the entry
    const std::vector<Curve>& one = rect_first ? rect_curves : shaft_curves;
    const std::vector<Curve>& two = rect_first ? shaft_curves : rect_curves;
    for (std::size_t j = 0; j < one.size(); ++j)
      curves.push_back({one[j], static_cast<int>(j) + 1});
    for (std::size_t j = 0; j < two.size(); ++j)
      curves.push_back({two[j], static_cast<int>(j) + 4});
    const int unused = rect_first ? 3 : 6;
    EXPECT_FALSE(fs::exists(dir_ / entry_file(unused)));

    const auto heads = Fields(plot, "Line 4acd");
    ASSERT_EQ(heads.size(), 5u);
    for (std::size_t c = 0; c < curves.size(); ++c) {
      const auto& [curve, entry] = curves[c];
      SCOPED_TRACE(entry);
      EXPECT_DOUBLE_EQ(heads[c][1], curve.thrust);
      const Lines file = lines_of(entry_file(entry));
      EXPECT_EQ(file.size(), static_cast<std::size_t>(heads[c][0]));
      if (curve.shaft) {
        EXPECT_EQ(file.size(), static_cast<std::size_t>(curve.points));
        shaft_points[rect_first].push_back(file);
      }
      const double hand = Nominal_Moment(curve.shaft ? shaft_hand : rect_hand, curve.thrust);
      EXPECT_NEAR(heads[c][2], hand, 5e-3 * hand);
      if (curve.shaft && curve.thrust == 3000.0) {
        EXPECT_EQ(heads[c][2], 2.9723911e4);
      }
    }
  }
  EXPECT_EQ(shaft_points[0], shaft_points[1]);
}

// ---------------------------------------------------------------------------------------
// Input p-y curves
// ---------------------------------------------------------------------------------------

using PY_Table = std::vector<std::pair<double, double>>;  // (y m, p kN/m)

// p on a curve: linear between its pairs, flat beyond the last.
double On_Curve(const PY_Table& t, double y) {
  if (y >= t.back().first) return t.back().second;
  for (std::size_t k = 1; k < t.size(); ++k) {
    if (y <= t[k].first) {
      const auto& [y0, p0] = t[k - 1];
      const auto& [y1, p1] = t[k];
      return p0 + (y - y0) * (p1 - p0) / (y1 - y0);
    }
  }
  return t.back().second;
}

// The curves of the example: layer 1 from 0 to 4 m, layer 2 from 4 to 16 m; p at a depth
// is linear in depth between the curves of its layer's top and bottom at the same y.
double User_p(double z, double y) {
  const PY_Table top1 = {{0, 0}, {0.002, 6}, {0.005, 12}, {0.01, 18}, {0.03, 24}, {0.1, 24}};
  const PY_Table mid = {{0, 0}, {0.002, 60}, {0.005, 110}, {0.01, 150}, {0.03, 210}, {0.1, 230}};
  const PY_Table bottom2 = {{0, 0},      {0.002, 240}, {0.005, 450},
                            {0.01, 640}, {0.03, 900},  {0.1, 1000}};
  const bool upper = z <= 4.0;
  const double t = upper ? z / 4.0 : (z - 4.0) / 12.0;
  const double pt = On_Curve(upper ? top1 : mid, y), pb = On_Curve(upper ? mid : bottom2, y);
  return pt + (pb - pt) * t;
}

// The 610 mm pipe: the curves printed at 2 and 10 m at the deflections 0 and b times 0.0002
// to 0.1, and the soil reaction of every node of both converged cases.
TEST_F(Example_Checks, InputPYCurvesReadBackBetweenTheirDepths) {
  const Run_Result r = run_example("input_py_curves");
  ASSERT_EQ(r.status, 0);
  EXPECT_TRUE(Ended_Normally(r.messages));

  const double b = 0.61;
  const double fractions[17] = {0,       0.0002, 0.00125, 0.0025, 0.00375, 0.005,
                                0.00625, 0.0075, 0.00875, 0.01,   0.01125, 0.0125,
                                0.01375, 0.015,  0.04,    0.075,  0.1};
  const auto rows = Fields(r.plot, "Line 8(");
  ASSERT_EQ(rows.size(), 34u);
  for (int c = 0; c < 2; ++c) {
    const double z = c == 0 ? 2.0 : 10.0;
    for (int k = 0; k < 17; ++k) {
      SCOPED_TRACE(::testing::Message() << z << " m, point " << k + 1);
      const double y = b * fractions[k];
      EXPECT_NEAR(rows[17 * c + k][0], y, 1e-7 * y + 1e-15);
      EXPECT_NEAR(rows[17 * c + k][1], User_p(z, y), 1e-6 * User_p(z, y) + 1e-9);
    }
  }
  // Halfway down layer 1 at y = 0.0061 m: (13.32 + 118.8) / 2 kN/m.
  EXPECT_NEAR(rows[9][1], 66.06, 1e-4);

  const auto nodes = Fields(r.plot, "Line 10(");
  ASSERT_EQ(nodes.size(), 2u * 141u);
  int checked = 0;
  for (const auto& n : nodes) {
    const double z = n[0], y = n[1], p = n[4];
    if (std::fabs(y) < 2e-4) continue;
    SCOPED_TRACE(z);
    const double hand = User_p(z, std::fabs(y));
    // As for the battered pile: the tolerance of 1e-5 m over the deflection.
    EXPECT_NEAR(-p * (y > 0.0 ? 1.0 : -1.0), hand, hand * (2e-4 + 1e-5 / std::fabs(y)));
    ++checked;
  }
  EXPECT_GT(checked, 100);
}

}  // namespace
}  // namespace kavro::whole_run
