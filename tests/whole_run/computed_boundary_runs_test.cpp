// Whole runs of piles with a node on a depth that a criterion forms from typed values: twice
// the diameter of loess, the transition depth of soft clay, the depths of input p-y curves
// and the typed top of a massive-rock layer. Each SI run is held to its exact US customary
// twin (every value converted to 17 digits) and to the rule of the depth, with the depth a
// millionth above and below the node.
#include <gtest/gtest.h>
#include <kavro/kgo.h>

#include <cmath>
#include <string>
#include <vector>

#include "model/model.h"
#include "whole_run/elastic_pipe_input.h"
#include "whole_run/whole_run_support.h"

namespace kavro::whole_run {
namespace {

constexpr double kInch = 0.0254;                          // m
constexpr double kKPa_Per_Psf = kPsi_To_KPa / 144.0;      // kPa
constexpr double kKN_Per_M_Per_Lb_In = 0.17512683524647;  // kN/m in one lb/in

// A value of the SI input as typed, and of the US customary twin converted exactly.
std::string Si(double v) { return Input_Number(v, 12); }
std::string Us(double v) { return Input_Number(v, 17); }

// The unit of a soil value: its SI value divided by this gives the US customary one.
enum class Unit { None, Unit_Weight, Soil_Stress, Rock_Stress, Modulus, Integer };

double Per_US(Unit u) {
  switch (u) {
    case Unit::Unit_Weight:
      return kPcf_To_KN_M3;
    case Unit::Soil_Stress:
      return kKPa_Per_Psf;
    case Unit::Rock_Stress:
      return kPsi_To_KPa;
    case Unit::Modulus:
      return kPci_To_KN_M3;
    case Unit::None:
    case Unit::Integer:
      break;
  }
  return 1.0;
}

struct Value {
  double si;
  Unit unit;
};

// One layer in SI: its code, top and bottom (m) and the same values at both; an input p-y
// curve layer (code 17) gives its unit weight and the points (m, kN/m) of both curves.
struct Layer {
  int code;
  double top, bottom;
  std::vector<Value> values;
  std::vector<std::pair<double, double>> curve;
};

struct Pile {
  double b = 0.6;        // m, a steel pipe of 12.7 mm wall (E 200 GPa), elastic
  double length = 30.0;  // m, 100 increments
  int head = 2;          // 1 free (moment 0), 2 fixed (slope 0)
  double load = 100.0;   // kN
  std::vector<Layer> layers;
  std::vector<double> depths;  // printed p-y curves, m
};

std::string Input_File(const Pile& p, bool si) {
  const auto depth = [&](double m) { return si ? Si(m) : Us(m / kFt_To_M); };
  const double D = p.b, t = 0.0127, d = D - 2.0 * t;
  const double A = kPi / 4.0 * (D * D - d * d), I = kPi / 64.0 * (D * D * D * D - d * d * d * d);
  const auto mm = [&](double m, int power) {
    return si ? Si(m * std::pow(1000.0, power)) : Us(m / std::pow(kInch, power));
  };
  std::string f = std::string("KAVROP9\nTITLE\nA node on a computed depth\n\n\n\n\nOPTIONS\n") +
                  (si ? "Units SI\n" : "Units USCS\n") +
                  "ComputeEIOnly NO\nUseLRFD NO\nLoading STATIC\nUsePYModifiers NO\n"
                  "UseTipShear NO\nUseDistributedLoading NO\nUseSoilMovement NO\n"
                  "ComputeKmatrix NO\nComputePushover NO\nComputePileBuckling NO\n"
                  "ComputeShearCapacity NO\nComputeInteraction NO\nNumberPileIncrements\n100\n"
                  "IterationsLimit\n500\nMaxDeflectionLimit\n100.0\nConvergenceTolerance\n" +
                  (si ? "2.54e-10" : "1e-8") + "\nPrintPYCurves " +
                  (p.depths.empty() ? "NO" : "YES") +
                  "\nPrintSummaryOnly NO\n1\nPrintNarrowReport NO\nEND OPTIONS\n";
  f += "SECTIONS\n1\n1\n11\n" + depth(p.length) + "\n3\n" + (si ? Si(2e8) : Us(2e8 / kPsi_To_KPa)) +
       "\n" + mm(D, 1) + "\n" + mm(D, 1) + "\n" + mm(t, 1) + "\n" + mm(t, 1) + "\n" + mm(A, 2) +
       "\n" + mm(A, 2) + "\n" + mm(I, 4) + "\n" + mm(I, 4) + "\n";
  f += "SOIL LAYERS\n" + std::to_string(p.layers.size()) + "\n";
  for (const Layer& l : p.layers) {
    f += std::to_string(l.code) + " " + depth(l.top) + " " + depth(l.bottom) + "\n";
    for (int line = 0; line < 2; ++line) {
      if (l.code == 17) {
        const double g = l.values[0].si;
        f += (si ? Si(g) : Us(g / kPcf_To_KN_M3)) + " " + std::to_string(l.curve.size()) + "\n";
        for (const auto& [y, q] : l.curve)
          f += (si ? Si(y) : Us(y / kInch)) + " " + (si ? Si(q) : Us(q / kKN_Per_M_Per_Lb_In)) +
               "\n";
        continue;
      }
      std::string s;
      for (const Value& v : l.values) {
        if (!s.empty()) s += " ";
        s += v.unit == Unit::Integer ? std::to_string(static_cast<int>(v.si))
             : si                    ? Si(v.si)
                                     : Us(v.si / Per_US(v.unit));
      }
      f += s + "\n";
    }
  }
  if (!p.depths.empty()) {
    f += "DEPTHS OF PRINTED P-Y CURVES\n" + std::to_string(p.depths.size()) + "\n";
    for (std::size_t k = 0; k < p.depths.size(); ++k)
      f += std::to_string(k + 1) + " " + depth(p.depths[k]) + "\n";
  }
  f += "LOADING\n1\n1 " + std::to_string(p.head) + " " +
       (si ? Si(p.load) : Us(p.load * kLb_Per_KN)) + " 0.0 0.0 1\nEND\n";
  return f;
}

// A run's status, head deflection (m) and printed curves, the US customary ones with their
// rows in metres and kN/m.
struct Answer {
  int status = -1;
  double head = 0.0;
  std::vector<Curve> curves;
};

class Computed_Boundary_Runs : public In_Temp_Dir {
 protected:
  Answer Run(const Pile& p, bool si) {
    M.options.Number_of_Cycles = 0.0;  // a static input states no cycles
    const Run_Result r = run_input(Input_File(p, si));
    Answer a;
    a.status = r.status;
    const auto line13 = Records(r.plot, "Line 13:");
    if (line13.size() == 1 && line13[0].size() >= 2) a.head = line13[0][1] * (si ? 1.0 : kInch);
    a.curves = Printed_Curves(r.report);
    if (!si) {
      for (Curve& c : a.curves)
        for (auto& [y, q] : c.rows) {
          y *= kInch;
          q *= kKN_Per_M_Per_Lb_In;
        }
    }
    return a;
  }
  // Runs p in SI and its US customary twin: true when both end normally and print
  // `curves` curves; the twins' head deflections agree to a millionth.
  bool Twins(const Pile& p, std::size_t curves, Answer& si, Answer& us) {
    si = Run(p, true);
    us = Run(p, false);
    EXPECT_NEAR(us.head, si.head, 1e-6 * std::fabs(si.head));
    return si.status == 0 && us.status == 0 && si.curves.size() == curves &&
           us.curves.size() == curves;
  }
};

const Layer Loess_Layer{
    14, 0.0, 60.0, {{18.0, Unit::Unit_Weight}, {3000.0, Unit::Rock_Stress}}, {}};

// Loess (18 kN/m3, qc 3000 kPa) on pipes of 0.6, 0.9 and 1.2 m, 30 m long (nodes every 0.3
// m, one on 2 b), fixed under 100 kN and free under 300 kN. On 2 b the node takes qc in
// both unit systems and the twins deflect alike (the US twin of the 0.6 m pipe under 100 kN
// took 1.5 qc there and deflected 4 % less). A diameter a millionth smaller leaves the
// node below 2 b (qc: the same deflection to 2e-5), a millionth larger puts it above (nearly
// 1.5 qc: a stiffer pile). Printed at 2 b and a millionth of it below and above: qc, p_u =
// 0.409 b qc; (1.5 - 1e-6) qc; qc.
TEST_F(Computed_Boundary_Runs, LoessNodeOnTwiceTheDiameterTakesTheConeTipResistance) {
  const double qc = 3000.0, qc_us = qc / kPsi_To_KPa;
  for (const double b : {0.6, 0.9, 1.2}) {
    for (const int head : {2, 1}) {
      SCOPED_TRACE(std::to_string(b) + (head == 2 ? " m fixed" : " m free"));
      Pile p;
      p.b = b;
      p.head = head;
      p.load = head == 2 ? 100.0 : 300.0;
      p.layers = {Loess_Layer};
      p.depths = {2.0 * b * (1.0 - 1e-6), 2.0 * b, 2.0 * b * (1.0 + 1e-6)};
      Answer si, us;
      ASSERT_TRUE(Twins(p, 3, si, us));
      for (const Answer* a : {&si, &us}) {
        const double q = a == &si ? qc : qc_us;
        const auto& above = a->curves[0].values;
        ASSERT_EQ(above.count("Depth Adj. Cone tip resistance"), 1u);
        EXPECT_NEAR(above.at("Depth Adj. Cone tip resistance"), (1.5 - 1e-6) * q,
                    0.0005 + 1e-9 * q);
        for (int k : {1, 2}) {
          const auto& on = a->curves[k].values;
          ASSERT_EQ(on.count("Cone tip resistance"), 1u) << k;
          EXPECT_NEAR(on.at("Cone tip resistance"), q, 0.0005) << k;
        }
      }
      EXPECT_NEAR(si.curves[1].values.at("p_u"), 0.409 * b * qc, 0.0005);
      EXPECT_NEAR(us.curves[1].values.at("p_u"), 0.409 * (b / kInch) * qc_us, 0.0005);

      Pile smaller = p, larger = p;
      smaller.b = b * (1.0 - 1e-6);
      larger.b = b * (1.0 + 1e-6);
      smaller.depths.clear();
      larger.depths.clear();
      const Answer below = Run(smaller, true), above = Run(larger, true);
      EXPECT_NEAR(below.head, si.head, 2e-5 * std::fabs(si.head));
      EXPECT_LT(std::fabs(above.head), (1.0 - 1e-3) * std::fabs(si.head));
    }
  }
}

// Liquefied sand (8 kN/m3) to 1 m over soft clay (8 kN/m3, cu 4.8 kPa, e50 0.02) on the 0.6 m
// pipe: the clay's transition depth 6 cu b / (gamma b + J cu) = 17.28 / 7.2 = 2.4 m lies on
// a node. Printed there the curve keeps the equivalent depth, 1.4 m below the layer's top
// plus its equivalent top depth, in both unit systems (the US twin printed zg); a millionth
// of xr below the same, a millionth above zg itself.
TEST_F(Computed_Boundary_Runs, SoftClayOnItsTransitionDepthKeepsTheEquivalentDepth) {
  Pile p;
  p.layers = {
      {8, 0.0, 1.0, {{8.0, Unit::Unit_Weight}}, {}},
      {1, 1.0, 60.0, {{8.0, Unit::Unit_Weight}, {4.8, Unit::Soil_Stress}, {0.02, Unit::None}}, {}}};
  p.depths = {2.4 * (1.0 - 1e-6), 2.4, 2.4 * (1.0 + 1e-6)};
  Answer si, us;
  ASSERT_TRUE(Twins(p, 3, si, us));
  const char* kEquivalent = "Equiv. depth of p-y curve below ground surface";
  const double xe = si.curves[1].values.at(kEquivalent);
  EXPECT_GT(xe, 2.4 + 0.5);  // the equivalent top lies well below the layer's top
  for (const Answer* a : {&si, &us}) {
    const double unit = a == &si ? 1.0 : 1.0 / kFt_To_M;
    EXPECT_NEAR(a->curves[0].values.at(kEquivalent), xe * unit, 0.0015) << (a == &si);
    EXPECT_NEAR(a->curves[1].values.at(kEquivalent), xe * unit, 0.0015) << (a == &si);
    EXPECT_NEAR(a->curves[2].values.at(kEquivalent), 2.4 * unit, 0.0015) << (a == &si);
    EXPECT_NEAR(a->curves[1].values.at("Transition depth Xr"), 2.4 * unit, 0.0015);
  }
  for (std::size_t k = 0; k < 17; ++k)
    EXPECT_NEAR(us.curves[1].rows[k].second, si.curves[1].rows[k].second,
                1e-6 * std::fabs(si.curves[1].rows[k].second) + 2e-5)
        << k;
}

// Sand (18 kN/m3, 30 degrees) over input p-y curves (18 kN/m3; 0, 20, 60 and 100 kN/m at 0,
// 1, 10 and 100 mm) and over massive rock (22 kN/m3, qu 20 MPa, rock type 5, Poisson 0.25,
// GSI 50, Ei 5 GPa) from a depth typed on a node of the 0.6 m pipe. The node on the top
// takes the top curve, and the massive rock is in range there, in both unit systems: the
// twins agree (the US runs deflected up to 11 % more, or stopped with Input Data Error 83).
// Printed at the top, the input curves give the top curve's points.
TEST_F(Computed_Boundary_Runs, NodeOnTheTypedTopOfInputCurvesAndMassiveRock) {
  const Layer sand{
      6, 0.0, 0.0, {{18.0, Unit::Unit_Weight}, {30.0, Unit::None}, {0.0, Unit::None}}, {}};
  const Layer curves{17,
                     0.0,
                     60.0,
                     {{18.0, Unit::Unit_Weight}},
                     {{0.0, 0.0}, {0.001, 20.0}, {0.01, 60.0}, {0.1, 100.0}}};
  const Layer rock{13,
                   0.0,
                   60.0,
                   {{22.0, Unit::Unit_Weight},
                    {20000.0, Unit::Rock_Stress},
                    {5.0, Unit::Integer},
                    {0.25, Unit::None},
                    {50.0, Unit::None},
                    {5e6, Unit::Rock_Stress},
                    {0.0, Unit::Rock_Stress}},
                   {}};
  for (const Layer& lower : {curves, rock}) {
    for (const double top : {0.9, 1.2, 1.5, 2.1, 2.4, 3.6}) {
      SCOPED_TRACE(std::to_string(lower.code) + " from " + std::to_string(top) + " m");
      Pile p;
      p.layers = {sand, lower};
      p.layers[0].bottom = p.layers[1].top = top;
      if (lower.code == 17) p.depths = {top};
      Answer si, us;
      ASSERT_TRUE(Twins(p, p.depths.size(), si, us));
      for (const Answer* a : {&si, &us}) {
        if (a->curves.empty()) continue;
        const auto& rows = a->curves[0].rows;
        ASSERT_EQ(rows.size(), 17u);
        for (const auto& [y, q] : rows) {
          // The top curve at y: linear between its points, flat beyond 0.1 m; y is
          // printed to 1e-5 m, which the slope of its segment carries into p.
          const double slope = y <= 0.001 ? 20000.0 : y <= 0.01 ? 40.0 / 0.009 : 40.0 / 0.09;
          const double want = y <= 0.001  ? 20000.0 * y
                              : y <= 0.01 ? 20.0 + (y - 0.001) * 40.0 / 0.009
                              : y <= 0.1  ? 60.0 + (y - 0.01) * 40.0 / 0.09
                                          : 100.0;
          EXPECT_NEAR(q, want, 2e-4 * want + 2e-4 + 5e-6 * slope) << y;
        }
      }
    }
  }
}

}  // namespace
}  // namespace kavro::whole_run
