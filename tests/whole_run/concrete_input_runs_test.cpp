// Whole runs of a drilled shaft whose concrete the input describes: a tensile strength in
// place of the default modulus of rupture, and a stress-strain curve in place of the
// internal law. Expected values come from the shaft's own materials by hand and by a strip
// integration of the section written here, independently of the section model.
#include <gtest/gtest.h>
#include <kavro/kgo.h>

#include <cmath>
#include <cstdlib>
#include <functional>
#include <regex>
#include <string>
#include <vector>

#include "support/balance.h"
#include "whole_run/whole_run_support.h"

namespace kavro::whole_run {
namespace {

constexpr double kPi = 3.141592653589793;

// The shaft: 36 in, f'c 4 ksi, 12 bars of 1.0 sq. in. and 1.128 in at 3 in clear cover,
// Fy 60 ksi, E 29000 ksi.
const double kEc = 57.0 * std::sqrt(4000.0);  // ksi
const double kEps0 = 1.7 * 4.0 / kEc;
constexpr double kBar_Circle = (36.0 - 1.128) / 2.0 - 3.0;
double Bar_Y(int k) { return kBar_Circle * std::sin(2.0 * kPi * (k - 1) / 12.0); }
double Bar_Stress(double e) { return std::fmax(-60.0, std::fmin(60.0, 29000.0 * e)); }

// The internal compression law (ksi): parabola to f'c, straight to 0.85 f'c at 0.0038, a
// residual 0.001 beyond.
double Internal_Law(double e) {
  if (e <= 0.0) return 0.0;
  if (e > 0.0038) return 0.001;
  const double x = e / kEps0;
  if (x < 1.0) return 4.0 * (2.0 * x - x * x);
  return 4.0 - 0.6 * (e - kEps0) / (0.0038 - kEps0);
}
// The uncracked tension side: the same parabola below zero strain.
double Tension_Parabola(double e) {
  const double x = -e / kEps0;
  return -4.0 * (2.0 * x - x * x);
}

// Force (kips) and moment (in-kip, about the centre) of the shaft for the neutral-axis
// depth c and curvature phi, over 4000 strips of exact width; the concrete the bars
// displace is taken out. Tension in the concrete only when `uncracked`.
struct Section_Sum {
  double force, moment;
};
Section_Sum Sum(const std::function<double(double)>& law, double c, double phi, bool uncracked) {
  auto concrete = [&](double e) {
    return e > 0.0 ? law(e) : (uncracked ? Tension_Parabola(e) : 0.0);
  };
  const int n = 4000;
  const double h = 36.0 / n;
  Section_Sum s{0.0, 0.0};
  for (int i = 0; i < n; ++i) {
    const double y = 18.0 - (i + 0.5) * h;
    const double f = concrete(phi * (c - (18.0 - y))) * 2.0 * std::sqrt(324.0 - y * y) * h;
    s.force += f;
    s.moment += f * y;
  }
  for (int k = 1; k <= 12; ++k) {
    const double e = phi * (c - (18.0 - Bar_Y(k)));
    const double f = Bar_Stress(e) - concrete(e);
    s.force += f;
    s.moment += f * Bar_Y(k);
  }
  return s;
}

using kavro::testing::Balance;

// Nominal capacity without thrust: the moment at a compression strain of 0.003, the
// cracked concrete carrying no tension.
double Capacity(const std::function<double(double)>& law) {
  const double c =
      Balance([&](double c) { return Sum(law, c, 0.003 / c, false).force; }, 1.0, 36.0);
  return Sum(law, c, 0.003 / c, false).moment;
}
// Moment of the uncracked shaft at the curvature phi, without thrust.
double Uncracked_Moment(double phi) {
  const double c =
      Balance([&](double c) { return Sum(Internal_Law, c, phi, true).force; }, 1.0, 35.0);
  return Sum(Internal_Law, c, phi, true).moment;
}

// The concrete lines of a section: the tensile-strength line and the curve.
std::string Input(const std::string& concrete) {
  return "KAVROP9\nTITLE\nConcrete from the input\n\n\n\n\nOPTIONS\nUnits USCS\nComputeEIOnly YES\n"
         "UseLRFD NO\nLoading STATIC\nUsePYModifiers NO\nUseTipShear NO\nUseDistributedLoading NO\n"
         "UseSoilMovement NO\nComputeKmatrix NO\nComputePushover NO\nComputePileBuckling NO\n"
         "ComputeShearCapacity NO\nComputeInteraction NO\nNumberPileIncrements\n100\n"
         "IterationsLimit\n200\nMaxDeflectionLimit\n100.0\nConvergenceTolerance\n0.00001\n"
         "PrintPYCurves NO\nPrintSummaryOnly NO\n1\nPrintNarrowReport NO\nEND OPTIONS\nSECTIONS\n"
         "1\n1\n1\n40.0\n0\n36\n4000\n0.75\n" +
         concrete +
         "Rebar Arrangement Not Same As Section Above\nRebar in circle\n60000\n29000000\n12\n1\n"
         "1.128\n1.0\n3\n0\nAXIAL THRUST LOADS\n1\n1 0\nEND\n";
}
const std::string kDefault_Tension = "Use default concrete tensile strength\n";
const std::string kInternal_Curve = "Use internal stress-strain curve for concrete\n";

// One row of the curve table: the eight numbers and the run message.
struct Row {
  double curvature, moment, stiffness, depth, comp, tens, conc, steel;
  std::string message;
};
std::vector<Row> Curve_Rows(const Lines& report) {
  std::vector<Row> rows;
  std::size_t i = 0;
  while (i < report.size() && report[i].rfind("------------- -------------", 0) != 0) ++i;
  for (++i; i < report.size(); ++i) {
    const std::string& l = report[i];
    double v[8];
    const char* p = l.c_str();
    int n = 0;
    for (; n < 8; ++n) {
      char* end = nullptr;
      v[n] = std::strtod(p, &end);
      if (end == p) break;
      p = end;
    }
    if (n < 8) break;
    std::string msg(p);
    while (!msg.empty() && msg.back() == ' ') msg.pop_back();
    while (!msg.empty() && msg.front() == ' ') msg.erase(0, 1);
    rows.push_back({v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7], msg});
  }
  return rows;
}
// The number after "=" on the report line that starts with `label`.
double Value(const Lines& report, const std::string& label) {
  for (const auto& l : report)
    if (l.rfind(label, 0) == 0) return std::strtod(l.substr(l.find('=') + 1).c_str(), nullptr);
  ADD_FAILURE() << "no line " << label;
  return 0.0;
}
std::size_t First_Cracked(const std::vector<Row>& rows) {
  for (std::size_t i = 0; i < rows.size(); ++i)
    if (rows[i].message.find('C') != std::string::npos) return i + 1;
  return 0;
}

class Concrete_Input_Runs : public In_Temp_Dir {};

// 900 psi in place of 7.5 sqrt(4000) = 474 psi: the fracture strain, the cracking load and
// the point of cracking follow it; the capacity, which cracked concrete does not reach,
// does not change.
TEST_F(Concrete_Input_Runs, TensileStrengthOverridesTheModulusOfRupture) {
  const Run_Result base = run_input(Input(kDefault_Tension + kInternal_Curve));
  ASSERT_EQ(base.status, 0);
  const Run_Result r =
      run_input(Input("Override concrete tensile strength\n900\n" + kInternal_Curve));
  ASSERT_EQ(r.status, 0);

  EXPECT_NEAR(Value(r.report, "Modulus of Rupture of Concrete"), -900.0, 1e-6);
  EXPECT_NEAR(Value(base.report, "Modulus of Rupture of Concrete"), -7.5 * std::sqrt(4000.0), 1e-5);
  // The tension branch -f'c (2x - x^2) reaches 0.9 ksi at x = 1 - sqrt(1 - 0.9 / 4).
  const double eps_r = -kEps0 * (1.0 - std::sqrt(1.0 - 0.9 / 4.0));
  EXPECT_NEAR(eps_r, -2.2571e-4, 5e-9);
  EXPECT_NEAR(Value(r.report, "Tensile Strain at Fracture of Concrete"), eps_r, 5e-8);  // 4 digits
  const double Ac = kPi / 4.0 * 36.0 * 36.0 - 12.0;
  const double cracking = (29000.0 * 12.0 + kEc * Ac) * eps_r;  // kips
  EXPECT_NEAR(cracking, -897.01, 0.005);
  EXPECT_NEAR(Value(r.report, "Tensile Load for Cracking of Concrete"), cracking, 0.0005);

  const auto rows = Curve_Rows(r.report), base_rows = Curve_Rows(base.report);
  ASSERT_GT(rows.size(), 25u);
  // The edge strain of point i is 18 i phi1 below the centre: 474 psi cracks at point 11,
  // 900 psi at point 21 (its edge strain 2.36e-4 passes 2.2571e-4, that of point 20 not).
  EXPECT_EQ(First_Cracked(base_rows), 11u);
  EXPECT_EQ(First_Cracked(rows), 21u);
  // The last uncracked point carries the moment of the uncracked section.
  EXPECT_NEAR(rows[19].moment, Uncracked_Moment(rows[19].curvature), 0.002 * rows[19].moment);
  EXPECT_NEAR(rows[19].moment, 4584.4, 1.0);

  const auto caps = Records(r.plot, "Line 4acd"), base_caps = Records(base.plot, "Line 4acd");
  ASSERT_EQ(caps.size(), 1u);
  ASSERT_EQ(base_caps.size(), 1u);
  EXPECT_EQ(caps[0][2], base_caps[0][2]);
  EXPECT_NEAR(caps[0][2], 9791.62, 0.01);
  EXPECT_NEAR(caps[0][2], Capacity(Internal_Law), 0.005 * caps[0][2]);
}

// A number field that holds a not-a-number or an infinity, as the formatter writes them.
bool Has_Non_Finite(const Lines& l) {
  static const std::regex bad("\\b(NaN|Inf|Infinity|Not-a-Numb)\\b");
  for (const auto& x : l)
    if (std::regex_search(x, bad)) return true;
  return false;
}

// The tension branch -f'c (2x - x^2) peaks at f'c: 5000 psi over 4 ksi has no fracture
// strain. The run stops with the input data error before any section is computed; 4000
// psi itself gives the strain of the peak, -eps0, and its cracking load.
TEST_F(Concrete_Input_Runs, TensileStrengthAboveFcStopsBeforeAnyComputation) {
  const Run_Result r =
      run_input(Input("Override concrete tensile strength\n5000\n" + kInternal_Curve));
  EXPECT_EQ(r.status, 139);
  for (const Lines* f : {&r.report, &r.messages}) {
    EXPECT_EQ(Count_Starting(*f, "**** Input Data Error No. 39 ****"), 1u);
    EXPECT_EQ(Count_Starting(*f,
                             "Problem:  The concrete of section 1 has a tensile strength of "
                             "5000.000 psi,"),
              1u);
    EXPECT_EQ(Count_Starting(*f,
                             "          whose magnitude exceeds its compressive strength "
                             "f'c of 4000.000 psi."),
              1u);
  }
  EXPECT_EQ(Count_Starting(r.report, "Kavro ended prematurely due to input error number INP00039"),
            1u);
  EXPECT_EQ(Count_Starting(r.report, "Tensile Strain at Fracture of Concrete"), 0u);
  EXPECT_TRUE(Curve_Rows(r.report).empty());
  EXPECT_TRUE(Records(r.plot, "Line 4acd").empty());
  for (const Lines* f : {&r.report, &r.plot, &r.messages}) EXPECT_FALSE(Has_Non_Finite(*f));

  const Run_Result peak =
      run_input(Input("Override concrete tensile strength\n4000\n" + kInternal_Curve));
  ASSERT_EQ(peak.status, 0);
  EXPECT_NEAR(Value(peak.report, "Tensile Strain at Fracture of Concrete"), -kEps0,
              5e-7);  // printed to 6 decimals
  const double Ac = kPi / 4.0 * 36.0 * 36.0 - 12.0;
  const double cracking = -(29000.0 * 12.0 + kEc * Ac) * kEps0;  // kips
  EXPECT_NEAR(Value(peak.report, "Tensile Load for Cracking of Concrete"), cracking,
              1e-6 * -cracking);
  for (const Lines* f : {&peak.report, &peak.plot, &peak.messages})
    EXPECT_FALSE(Has_Non_Finite(*f));
}

// The shaft in a casing of 36 in whose wall is given as `wall` (yield 36 ksi, E 29000 ksi).
std::string Cased(const std::string& wall) {
  std::string s = Input(kDefault_Tension + kInternal_Curve);
  const std::string from = "SECTIONS\n1\n1\n1\n40.0\n0\n36\n";
  const std::size_t at = s.find(from);
  if (at == std::string::npos) return s;
  return s.replace(at, from.size(),
                   "SECTIONS\n1\n1\n2\n40.0\n0\n36\n" + wall + "\n36000\n29000000\n");
}

// A casing wall below zero is refused before its negative casing area and capacities are
// formed; a wall of zero is no casing: the section carries what the uncased shaft does.
TEST_F(Concrete_Input_Runs, CasingWallBelowZeroIsRefusedAndAWallOfZeroIsNone) {
  const Run_Result r = run_input(Cased("-1"));
  EXPECT_EQ(r.status, 157);
  for (const Lines* f : {&r.report, &r.messages}) {
    EXPECT_EQ(Count_Starting(*f, "**** Input Data Error No. 57 ****"), 1u);
    EXPECT_EQ(Count_Starting(*f,
                             "Problem:  The casing wall of section 1 is -1.000, less than "
                             "zero."),
              1u);
  }
  EXPECT_EQ(Count_Starting(r.report, "Cross-sectional Area of Steel Casing"), 0u);
  EXPECT_EQ(Count_Starting(r.report, "Nom. Axial Structural Capacity"), 0u);
  EXPECT_TRUE(Records(r.plot, "Line 4acd").empty());

  const Run_Result uncased = run_input(Input(kDefault_Tension + kInternal_Curve));
  ASSERT_EQ(uncased.status, 0);
  const Run_Result none = run_input(Cased("0"));
  ASSERT_EQ(none.status, 0);
  EXPECT_NEAR(Value(none.report, "Cross-sectional Area of Steel Casing"), 0.0, 0.0);
  EXPECT_EQ(Records(none.plot, "Line 4acd"), Records(uncased.plot, "Line 4acd"));
  const auto rows = Curve_Rows(none.report), uncased_rows = Curve_Rows(uncased.report);
  ASSERT_GT(rows.size(), 25u);
  ASSERT_EQ(rows.size(), uncased_rows.size());
  for (std::size_t i = 0; i < rows.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(rows[i].moment, uncased_rows[i].moment);
    EXPECT_EQ(rows[i].stiffness, uncased_rows[i].stiffness);
  }
}

// A stress-strain curve in place of the internal law: straight lines from zero strain
// through its points, its last strain the crushing strain at which the curve stops.
struct Curve_Case {
  const char* name;
  std::vector<std::pair<double, double>> points;  // strain, psi
};

std::string Curve_Lines(const Curve_Case& c) {
  std::string s =
      "Input stress-strain curve for concrete\n" + std::to_string(c.points.size()) + "\n";
  char line[96];
  for (std::size_t i = 0; i < c.points.size(); ++i) {
    std::snprintf(line, sizeof line, "%zu %.10g %.10g\n", i + 1, c.points[i].first,
                  c.points[i].second);
    s += line;
  }
  return s;
}
double Linear_Law(const Curve_Case& c, double e) {
  if (e <= 0.0) return 0.0;
  if (e > c.points.back().first) return 0.001;
  double e0 = 0.0, s0 = 0.0;
  for (const auto& [e1, s1] : c.points) {
    if (e <= e1) return (s0 + (s1 - s0) * (e - e0) / (e1 - e0)) / 1000.0;
    e0 = e1;
    s0 = s1;
  }
  return s0 / 1000.0;
}

Curve_Case Internal_Points(int n) {
  Curve_Case c{"FortyPointsOnTheInternalLaw", {}};
  for (int i = 1; i <= n; ++i) {
    const double e = 0.0038 * i / n;
    c.points.push_back({e, 1000.0 * Internal_Law(e)});
  }
  return c;
}

class Input_Curve_Runs : public In_Temp_Dir, public ::testing::WithParamInterface<Curve_Case> {};

TEST_P(Input_Curve_Runs, CompressionFollowsTheInputCurve) {
  const Curve_Case& c = GetParam();
  const Run_Result r = run_input(Input(kDefault_Tension + Curve_Lines(c)));
  ASSERT_EQ(r.status, 0);
  const auto caps = Records(r.plot, "Line 4acd");
  ASSERT_EQ(caps.size(), 1u);
  const double expected = Capacity([&c](double e) { return Linear_Law(c, e); });
  EXPECT_NEAR(caps[0][2], expected, 0.005 * expected);
  // The curve stops at the first point whose compression strain reaches the last input
  // strain.
  const auto rows = Curve_Rows(r.report);
  ASSERT_GE(rows.size(), 2u);
  const double crushing = c.points.back().first;
  EXPECT_GE(rows.back().comp, crushing - 5e-8);
  EXPECT_LT(rows[rows.size() - 2].comp, crushing);
}

INSTANTIATE_TEST_SUITE_P(
    Curves, Input_Curve_Runs,
    ::testing::Values(Internal_Points(40),
                      Curve_Case{"StiffToAPlateauPastTheInternalCrushing",
                                 {{0.001, 2500.0}, {0.002, 3500.0}, {0.0045, 3500.0}}},
                      Curve_Case{"SoftAndBrittle", {{0.002, 2000.0}, {0.0032, 2400.0}}}),
    [](const ::testing::TestParamInfo<Curve_Case>& p) { return std::string(p.param.name); });

// Forty points on the internal law give the internal capacities within 0.2 %.
TEST_F(Concrete_Input_Runs, ACurveOnTheInternalLawGivesItsCapacity) {
  const Run_Result internal = run_input(Input(kDefault_Tension + kInternal_Curve));
  ASSERT_EQ(internal.status, 0);
  const Run_Result r = run_input(Input(kDefault_Tension + Curve_Lines(Internal_Points(40))));
  ASSERT_EQ(r.status, 0);
  const auto a = Records(internal.plot, "Line 4acd"), b = Records(r.plot, "Line 4acd");
  ASSERT_EQ(a.size(), 1u);
  ASSERT_EQ(b.size(), 1u);
  EXPECT_NEAR(b[0][2], a[0][2], 0.002 * a[0][2]);
}

}  // namespace
}  // namespace kavro::whole_run
