// Whole runs of the first branches of two curves: weak rock below ya, where the group's p- and
// y-multipliers act as on the rest of the curve, and stiff clay without free water below
// 2e-5 b, where cyclic loading takes the secant of the cyclic curve. Elastic steel pipes (E
// 2e8 kPa) in one soil layer, 100 increments, in SI units and their US customary twins. The
// figures of the pipes named come from an independent solver of the same difference scheme;
// the families hold two relations of the curves themselves: a run with multipliers pm and ym is
// its twin without them whose bending stiffness is EI ym / pm and whose loads are divided by
// pm, its deflections times ym; and a cyclic curve of N cycles is the static curve of an
// epsilon-50 (1 + 0.6 log10 N) times larger.
#include <gtest/gtest.h>
#include <kavro/kgo.h>

#include <cmath>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "whole_run/elastic_pipe_input.h"
#include "whole_run/whole_run_support.h"

namespace kavro::whole_run {
namespace {

constexpr double kM_Per_In = 0.0254;
constexpr double kPsf_Per_KPa = 144.0 / kPsi_To_KPa;

std::string Num(double v) { return Input_Number(v, 12); }

struct Head_Load {
  bool fixed;   // slope 0 at the head, else moment 0
  double V_kN;  // shear at the head
};

// A steel pipe of diameter D_m and wall t_m in one soil layer from the pile head to
// soil_bottom_m, whose two parameter lines the soil gives in the run's units.
struct Pipe_Run {
  double D_m = 0.0, t_m = 0.0, L_m = 0.0;
  double soil_bottom_m = 0.0;
  std::string (*soil)(bool si, double e50) = nullptr;  // the lines after `CODE TOP BOTTOM`
  int code = 0;
  double e50 = 0.0;               // stiff clay's epsilon-50
  double cycles = 0.0;            // cyclic loading with that number of cycles; 0 static
  double pm = 1.0, ym = 1.0;      // multipliers over the whole layer; 1 and 1: none
  double inertia_factor = 1.0;    // the moment of inertia of the pipe times this
  double tolerance_m = 2.54e-10;  // convergence tolerance
  std::vector<Head_Load> loads = {};
};

// Weak rock: 22 kN/m3, qu 5000 kPa, Eir 1e6 kPa, RQD 50 %, k_rm 0.0005.
std::string Weak_Rock_Lines(bool si, double) {
  const std::string line = si ? std::string("22 5000 1000000 50 0.0005\n")
                              : Num(22.0 / kPcf_To_KN_M3) + " " + Num(5000.0 / kPsi_To_KPa) + " " +
                                    Num(1e6 / kPsi_To_KPa) + " 50 0.0005\n";
  return line + line;
}

// Stiff clay without free water: 19 kN/m3, cu 96 kPa, the epsilon-50 given.
std::string Stiff_Clay_Lines(bool si, double e50) {
  const std::string line =
      si ? "19 96 " + Num(e50) + "\n"
         : Num(19.0 / kPcf_To_KN_M3) + " " + Num(96.0 * kPsf_Per_KPa) + " " + Num(e50) + "\n";
  return line + line;
}

std::string Pipe_Run_Input(const Pipe_Run& r, bool si) {
  const double D = r.D_m * 1000.0, t = r.t_m * 1000.0;  // mm
  const double A = kPi / 4.0 * (D * D - (D - 2.0 * t) * (D - 2.0 * t));
  const double I = kPi / 64.0 * (std::pow(D, 4) - std::pow(D - 2.0 * t, 4)) * r.inertia_factor;
  const double ft = si ? 1.0 : 1.0 / kFt_To_M;
  auto pair = [](double v) { return Num(v) + "\n" + Num(v) + "\n"; };
  const std::string section =
      si ? Num(r.L_m) + "\n3\n200000000\n" + pair(D) + pair(t) + pair(A) + pair(I)
         : Num(r.L_m * ft) + "\n3\n" + Num(2e8 / kPsi_To_KPa) + "\n" + pair(D / 25.4) +
               pair(t / 25.4) + pair(A / 645.16) + pair(I / 416231.4256);
  const bool modifiers = r.pm != 1.0 || r.ym != 1.0;
  std::string in =
      "KAVROP9\nTITLE\nSteel pipe on the first branch of its curve\n\n\n\n\nOPTIONS\n" +
      std::string(si ? "Units SI\n" : "Units USCS\n") + "ComputeEIOnly NO\nUseLRFD NO\n" +
      (r.cycles > 0.0 ? "Loading CYCLIC\n" + Num(r.cycles) + "\n" : "Loading STATIC\n") +
      "UsePYModifiers " + (modifiers ? "YES" : "NO") +
      "\nUseTipShear NO\nUseDistributedLoading NO\nUseSoilMovement NO\nComputeKmatrix NO\n"
      "ComputePushover NO\nComputePileBuckling NO\nComputeShearCapacity NO\n"
      "ComputeInteraction NO\nNumberPileIncrements\n100\nIterationsLimit\n100\n"
      "MaxDeflectionLimit\n" +
      Num(si ? 2.5 : 2.5 / kM_Per_In) + "\nConvergenceTolerance\n" +
      Num(si ? r.tolerance_m : r.tolerance_m / kM_Per_In) +
      "\nPrintPYCurves NO\nPrintSummaryOnly NO\n1\nPrintNarrowReport NO\nEND OPTIONS\n"
      "SECTIONS\n1\n1\n11\n" +
      section + "SOIL LAYERS\n1\n" + std::to_string(r.code) + " 0.0 " + Num(r.soil_bottom_m * ft) +
      "\n" + r.soil(si, r.e50);
  if (modifiers) {
    in += "GROUPEFF\n2\n1 0.0 " + Num(r.pm) + " " + Num(r.ym) + "\n2 " + Num(r.soil_bottom_m * ft) +
          " " + Num(r.pm) + " " + Num(r.ym) + "\n";
  }
  in += "LOADING\n" + std::to_string(r.loads.size()) + "\n";
  int k = 0;
  for (const Head_Load& h : r.loads) {
    in += std::to_string(++k) + (h.fixed ? " 2 " : " 1 ") + Num(si ? h.V_kN : h.V_kN * kLb_Per_KN) +
          " 0.0 0.0 1\n";
  }
  return in + "END\n";
}

// The pile-head deflection of every load case in metres (Line 13: shear, deflection, ...).
std::vector<double> Head_Deflections(const Lines& plot, bool si) {
  std::vector<double> y;
  for (const auto& s : plot) {
    if (s.size() > 104 && s.compare(104, 8, "Line 13:") == 0)
      y.push_back(std::strtod(s.substr(15, 15).c_str(), nullptr) * (si ? 1.0 : kM_Per_In));
  }
  return y;
}

struct Figure {
  const char* name;
  Pipe_Run pipe;
  std::vector<double> head_m;  // per load case
  double tolerance;            // relative
};

class First_Branch_Runs : public In_Temp_Dir {
 protected:
  // The head deflections of the run, one per load case; the run must end normally.
  std::vector<double> Heads(const Pipe_Run& r, bool si) {
    const Run_Result result = run_input(Pipe_Run_Input(r, si));
    EXPECT_EQ(result.status, 0);
    std::vector<double> y = Head_Deflections(result.plot, si);
    EXPECT_EQ(y.size(), r.loads.size());
    y.resize(r.loads.size(), std::nan(""));
    return y;
  }
  // Each figure's head deflections, in SI units and in US customary ones.
  void Expect_Figures(const std::vector<Figure>& figures) {
    for (const Figure& f : figures) {
      for (bool si : {true, false}) {
        SCOPED_TRACE(std::string(f.name) + (si ? " SI" : " US"));
        const std::vector<double> heads = Heads(f.pipe, si);
        for (std::size_t k = 0; k < f.head_m.size(); ++k) {
          EXPECT_NEAR(heads[k], f.head_m[k], f.tolerance * f.head_m[k]) << "case " << k + 1;
        }
      }
    }
  }
};

// The pipes of the families: diameter and length, in metres.
struct Pipe {
  double D_m, L_m;
};
const Pipe kPipes[] = {{0.6, 15.0}, {1.2, 12.0}, {2.0, 20.0}, {3.0, 30.0}};

// A pipe of wall D / 75 in weak rock to 30 m (code 10) or in stiff clay to 40 m (code 4).
Pipe_Run Pipe_In(int code, double D_m, double L_m, std::vector<Head_Load> loads) {
  const bool rock = code == 10;
  Pipe_Run r{.D_m = D_m,
             .t_m = D_m / 75.0,
             .L_m = L_m,
             .soil_bottom_m = rock ? 30.0 : 40.0,
             .soil = rock ? Weak_Rock_Lines : Stiff_Clay_Lines,
             .code = code};
  r.loads = std::move(loads);
  return r;
}

// The weak rock pipes, of another wall when t_m is given.
Pipe_Run Weak_Rock_Pipe(double D_m, double L_m, std::vector<Head_Load> loads, double pm, double ym,
                        double t_m = 0.0) {
  Pipe_Run r = Pipe_In(10, D_m, L_m, std::move(loads));
  if (t_m > 0.0) r.t_m = t_m;
  r.pm = pm;
  r.ym = ym;
  return r;
}

// With the p-multiplier 0.3: a 2 m pipe of 20 m, free and fixed under 1000 kN (before: the
// fixed head 9.4839554e-6 m, the single pile's figure, and the free one 1.0746673e-4 m); a 3 m
// pipe of 30 m fixed under 5000 kN, 10.3 % above the 2.0613753e-4 m of the initial line
// without the multiplier, and a 1.2 m pipe of 12 m fixed under 1000 kN, 6.3 % above
// 1.3401597e-4 m. With the y-multiplier 2, a 600 x 20 mm pipe of 15 m, free under 20, 200 and
// 1000 kN (before: 1.0125513e-6, 2.1174754e-5 and 6.9221010e-4 m). The free head within
// 0.5 %, the fixed one under 1000 kN within 2 %.
const std::vector<Figure> kWeak_Rock_Figures = {
    {"D2mFree1000kN",
     Weak_Rock_Pipe(2.0, 20.0, {{false, 1000.0}}, 0.3, 1.0),
     {1.2509393e-4},
     0.005},
    {"D2mFixed1000kN", Weak_Rock_Pipe(2.0, 20.0, {{true, 1000.0}}, 0.3, 1.0), {3.2063505e-5}, 0.02},
    {"D3mFixed5000kN",
     Weak_Rock_Pipe(3.0, 30.0, {{true, 5000.0}}, 0.3, 1.0),
     {2.0613753e-4 * 1.103},
     0.005},
    {"D1p2mFixed1000kN",
     Weak_Rock_Pipe(1.2, 12.0, {{true, 1000.0}}, 0.3, 1.0),
     {1.3401597e-4 * 1.063},
     0.005},
    {"D0p6mYMultiplier2",
     Weak_Rock_Pipe(0.6, 15.0, {{false, 20.0}, {false, 200.0}, {false, 1000.0}}, 1.0, 2.0, 0.02),
     {1.6802038e-6, 2.8252154e-5, 7.0275310e-4},
     0.005},
};

TEST_F(First_Branch_Runs, WeakRockWithMultipliersGivesTheIndependentFigures) {
  Expect_Figures(kWeak_Rock_Figures);
}

// Pipes of 0.6 to 3 m (wall D / 75), free and fixed under 20 and 1000 kN per 0.6 m of
// diameter, with the multipliers over the whole layer, against their twins without them: the
// whole run scales, the first branch with the rest, to the digits of the plot record (and the
// convergence of the twin, at the tolerance divided by ym).
TEST_F(First_Branch_Runs, WeakRockWithMultipliersIsItsScaledTwin) {
  const struct { double pm, ym; } multipliers[] = {{0.3, 1.0}, {1.0, 2.0}, {0.5, 2.0}};
  for (const Pipe& p : kPipes) {
    for (const auto& m : multipliers) {
      for (bool si : {true, false}) {
        if (!si && p.D_m != 0.6 && p.D_m != 2.0) continue;  // twins of two diameters
        SCOPED_TRACE(::testing::Message()
                     << "D " << p.D_m << " pm " << m.pm << " ym " << m.ym << (si ? " SI" : " US"));
        const double V = p.D_m / 0.6;
        Pipe_Run r = Weak_Rock_Pipe(
            p.D_m, p.L_m,
            {{false, 20.0 * V}, {true, 20.0 * V}, {false, 1000.0 * V}, {true, 1000.0 * V}}, m.pm,
            m.ym);
        const std::vector<double> heads = Heads(r, si);
        Pipe_Run twin = r;
        twin.pm = twin.ym = 1.0;
        twin.inertia_factor = m.ym / m.pm;
        twin.tolerance_m = r.tolerance_m / m.ym;
        for (Head_Load& h : twin.loads) h.V_kN /= m.pm;
        const std::vector<double> twin_heads = Heads(twin, si);
        for (std::size_t k = 0; k < heads.size(); ++k) {
          const double expected = m.ym * twin_heads[k];
          EXPECT_NEAR(heads[k], expected, 1e-6 * expected) << "case " << k + 1;
        }
      }
    }
  }
}

// Cyclic stiff clay without free water (10 cycles, e50 0.005, to 40 m): a 3 m pipe of 30 m,
// fixed and free under 1000 kN (before: 3.4558925e-4 and 1.4036872e-3 m), and a 1.2 m pipe of
// 12 m, free and fixed under 100 kN (before: 2.330002e-4 and 6.0597033e-5 m), each within
// 0.05 %.
Pipe_Run Stiff_Clay_Pipe(double D_m, double L_m, std::vector<Head_Load> loads, double cycles,
                         double e50) {
  Pipe_Run r = Pipe_In(4, D_m, L_m, std::move(loads));
  r.e50 = e50;
  r.cycles = cycles;
  return r;
}

TEST_F(First_Branch_Runs, CyclicStiffClayGivesTheIndependentFigures) {
  Expect_Figures({
      {"D3m",
       Stiff_Clay_Pipe(3.0, 30.0, {{true, 1000.0}, {false, 1000.0}}, 10.0, 0.005),
       {3.4854877e-4, 1.4082046e-3},
       0.0005},
      {"D1p2m",
       Stiff_Clay_Pipe(1.2, 12.0, {{false, 100.0}, {true, 100.0}}, 10.0, 0.005),
       {2.3455991e-4, 6.1891333e-5},
       0.0005},
  });
}

// The cyclic curve 0.5 Pu (y / ((1 + 0.6 log10 N) y50))^0.25 is the static curve of the
// stretched epsilon-50, its secant at 2e-5 b too: pipes of 0.6 to 3 m, free and fixed under 20
// and 200 kN per 0.6 m of diameter, 2, 10 and 100 cycles, with and without multipliers, against
// the static run of that epsilon-50.
TEST_F(First_Branch_Runs, CyclicStiffClayIsTheStaticClayOfAStretchedEpsilon50) {
  for (const Pipe& p : kPipes) {
    for (double N : {2.0, 10.0, 100.0}) {
      for (bool multipliers : {false, true}) {
        if (multipliers && N != 10.0) continue;
        for (bool si : {true, false}) {
          if (!si && (N != 10.0 || multipliers || p.D_m != 1.2)) continue;  // one US twin
          SCOPED_TRACE(::testing::Message()
                       << "D " << p.D_m << " N " << N << (multipliers ? " pm 0.5 ym 2" : "")
                       << (si ? " SI" : " US"));
          const double V = p.D_m / 0.6;
          Pipe_Run cyclic = Stiff_Clay_Pipe(
              p.D_m, p.L_m,
              {{false, 20.0 * V}, {true, 20.0 * V}, {false, 200.0 * V}, {true, 200.0 * V}}, N,
              0.005);
          if (multipliers) {
            cyclic.pm = 0.5;
            cyclic.ym = 2.0;
          }
          Pipe_Run stretched = cyclic;
          stretched.cycles = 0.0;
          stretched.e50 = 0.005 * (1.0 + 0.6 * std::log10(N));
          const std::vector<double> heads = Heads(cyclic, si);
          const std::vector<double> expected = Heads(stretched, si);
          for (std::size_t k = 0; k < heads.size(); ++k) {
            EXPECT_NEAR(heads[k], expected[k], 1e-6 * expected[k]) << "case " << k + 1;
          }
        }
      }
    }
  }
}

}  // namespace
}  // namespace kavro::whole_run
