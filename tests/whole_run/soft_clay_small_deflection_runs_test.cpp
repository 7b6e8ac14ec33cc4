// Whole runs of large steel pipes in soft clay under small loads, whose deep nodes (and at the
// smallest loads every node) deflect less than 1e-5 y50, where the soft clays' curve meets
// its straight initial line. They converge at the advised tolerance in both unit systems,
// and their pile-head deflections are those of the curve above that point.
#include <gtest/gtest.h>
#include <kavro/kgo.h>

#include <cmath>
#include <cstdlib>
#include <string>
#include <utility>

#include "whole_run/elastic_pipe_input.h"
#include "whole_run/whole_run_support.h"

namespace kavro::whole_run {
namespace {

constexpr double kIn_Per_M = 1.0 / 0.0254;
constexpr double kFt_Per_M = 1.0 / 0.3048;
constexpr double kLb_Per_kN = 224.80894309971047;
constexpr double kPsf_Per_kPa = 144.0 / kPsi_To_kPa;
constexpr double kPcf_Per_kN_m3 = 1.0 / kPcf_To_kN_per_m3;

std::string Num(double v) { return Input_Number(v, 12); }

// A steel pipe of diameter D (wall D / 75, Fy 345 MPa, E 200 GPa), L long, its head at the
// ground, in soft clay (9.4 kN/m3, cu 48 kPa, e50 0.01) 5 m below the tip; one load case of
// shear V with a free (moment 0) or fixed (slope 0) head and the thrust P; 100 increments.
struct Pipe {
  double D_m, L_m, V_kN;
  bool fixed;
  double P_kN;
};

std::string Pipe_Input(const Pipe& p, bool si, const std::string& code, double tolerance) {
  const double t = p.D_m / 75.0, soil_bottom = p.L_m + 5.0;
  const std::string soil_values =
      si ? std::string("9.4 48 0.01")
         : Num(9.4 * kPcf_Per_kN_m3) + " " + Num(48.0 * kPsf_Per_kPa) + " 0.01";
  const std::string section =
      si ? Num(p.L_m) + "\n0\n" + Num(p.D_m * 1000.0) + "\n" + Num(t * 1000.0) +
               "\n345000\n200000000\n"
         : Num(p.L_m * kFt_Per_M) + "\n0\n" + Num(p.D_m * kIn_Per_M) + "\n" + Num(t * kIn_Per_M) +
               "\n" + Num(345000.0 / kPsi_To_kPa) + "\n" + Num(2.0e8 / kPsi_To_kPa) + "\n";
  const double V = si ? p.V_kN : p.V_kN * kLb_Per_kN, P = si ? p.P_kN : p.P_kN * kLb_Per_kN;
  return "KAVROP9\nTITLE\nLarge pipe in soft clay under a small load\n\n\n\n\nOPTIONS\n" +
         std::string(si ? "Units SI\n" : "Units USCS\n") +
         "ComputeEIOnly NO\nUseLRFD NO\nLoading STATIC\nUsePYModifiers NO\nUseTipShear NO\n"
         "UseDistributedLoading NO\nUseSoilMovement NO\nComputeKmatrix NO\nComputePushover NO\n"
         "ComputePileBuckling NO\nComputeShearCapacity NO\nComputeInteraction NO\n"
         "NumberPileIncrements\n100\nIterationsLimit\n100\nMaxDeflectionLimit\n" +
         std::string(si ? "2.5" : "100.0") + "\nConvergenceTolerance\n" + Num(tolerance) +
         "\nPrintPYCurves NO\nPrintSummaryOnly NO\n1\nPrintNarrowReport NO\nEND OPTIONS\n"
         "SECTIONS\n1\n1\n4\n" +
         section + "SOIL LAYERS\n1\n" + code + " 0.0 " +
         Num(si ? soil_bottom : soil_bottom * kFt_Per_M) + "\n" + soil_values +
         (code == "2" ? " 0.5\n" : "\n") + soil_values + (code == "2" ? " 0.5\n" : "\n") +
         "LOADING\n1\n1 " + (p.fixed ? "2 " : "1 ") + Num(V) + " 0.0 " + Num(P) + " 1\nEND\n";
}

// The pile-head deflection of the run's last load case (Line 13: shear, deflection, ...).
double Head_Deflection(const Lines& plot) {
  double y = std::nan("");
  for (const auto& s : plot) {
    if (s.size() > 104 && s.compare(104, 8, "Line 13:") == 0)
      y = std::strtod(s.substr(15, 15).c_str(), nullptr);
  }
  return y;
}

class Soft_Clay_Small_Deflection_Runs : public In_Temp_Dir {
 protected:
  // Runs the pipe; its status and pile-head deflection in metres.
  std::pair<int32_t, double> Head(const Pipe& p, bool si, const std::string& code,
                                  double tolerance) {
    const Run_Result r = run_input(Pipe_Input(p, si, code, tolerance));
    return {r.status, Head_Deflection(r.plot) * (si ? 1.0 : 0.0254)};
  }
};

// The reference head deflections (m; 0 where the head moves less than 0.1 mm and only
// convergence is asked) are those of the engine before the initial line of the soft clays
// met their curve, which differed only below 1e-5 y50: at 2.54e-7 m where it converged,
// otherwise at the tightest of 3e-7, 4e-7 m at which it did (marked "looser"). Its springs
// below 1e-5 y50 were a third of the curve's secant there, so that a node whose balance
// fell between the two stood still at neither and the run stopped after its iterations.
struct Pipe_Case {
  const char* name;
  Pipe pipe;
  double head_m;
};

const Pipe_Case kPipes[] = {
    {"D3L12V10Fixed", {3.0, 12, 10, true, 0}, 0.0},
    {"D3L24V10FixedThrust5MN", {3.0, 24, 10, true, 5000}, 0.0},
    {"D3L12V50Free", {3.0, 12, 50, false, 0}, 0.0},
    {"D3L24V50FreeThrust2MN", {3.0, 24, 50, false, 2000}, 0.0},
    {"D3L24V500Fixed", {3.0, 24, 500, true, 0}, 4.6838016e-4},  // looser, 3e-7 m
    {"D3L12V1000Free", {3.0, 12, 1000, false, 0}, 0.038491843},
    {"D2p5L12V100Fixed", {2.5, 12, 100, true, 0}, 0.0},
    {"D2p5L24V100FreeThrust5MN", {2.5, 24, 100, false, 5000}, 1.4016347e-4},
    {"D2p5L24V1000Fixed", {2.5, 24, 1000, true, 0}, 0.0028990153},
    {"D2L12V25Free", {2.0, 12, 25, false, 0}, 0.0},
    {"D2L24V250Free", {2.0, 24, 250, false, 0}, 0.0015356905},  // looser, 4e-7 m
    {"D2L24V500Fixed", {2.0, 24, 500, true, 0}, 0.0015352642},  // looser, 3e-7 m
    {"D2L12V50FixedThrust3MN", {2.0, 12, 50, true, 3000}, 0.0},
    {"D2L12V1000Free", {2.0, 12, 1000, false, 0}, 0.073054124},
};

// Every pipe converges in SI units at 2.54e-7 m and in US customary units at 1e-5 in, in
// both soft clays (with J 0.5 the second is the first), and a head of 0.1 mm or more lies
// within 0.2 % of the reference.
TEST_F(Soft_Clay_Small_Deflection_Runs, LargePipesConvergeAtTheAdvisedTolerance) {
  for (const Pipe_Case& c : kPipes) {
    for (const char* code : {"1", "2"}) {
      for (bool si : {true, false}) {
        SCOPED_TRACE(std::string(c.name) + (si ? " SI" : " US") + " code " + code);
        const auto [status, head] = Head(c.pipe, si, code, si ? 2.54e-7 : 1e-5);
        ASSERT_EQ(status, 0);
        EXPECT_GT(head, 0.0);
        if (c.head_m > 0.0) {
          EXPECT_NEAR(head, c.head_m, 0.002 * c.head_m);
        }
      }
    }
  }
}

// A 24 in pipe (wall 0.32 in) converges at 1e-8 in and its SI twin at 2.54e-10 m, one at the
// least tolerance the range admits (1e-10 in). References as above, in inches: at 1e-8 in
// where the engine before converged, else at the tightest of 1e-6, 2e-6 in at which it did.
TEST_F(Soft_Clay_Small_Deflection_Runs, A24InchPipeConvergesAtSmallTolerances) {
  const struct {
    const char* name;
    Pipe pipe;
    double tolerance_in;
    double head_in;
  } cases[] = {
      {"L12V50Free", {0.6096, 12, 50, false, 0}, 1e-8, 0.088538093},    // looser, 1e-6 in
      {"L24V100Fixed", {0.6096, 24, 100, true, 0}, 1e-8, 0.089685976},  // looser, 2e-6 in
      {"L12V250Free", {0.6096, 12, 250, false, 0}, 1e-8, 1.8229179},
      {"L24V25FixedThrust2MN", {0.6096, 24, 25, true, 2000}, 1e-8, 0.0066954884},
      {"L24V1Fixed", {0.6096, 24, 1, true, 0}, 1e-10, 0.0},
  };
  for (const auto& c : cases) {
    for (bool si : {false, true}) {
      SCOPED_TRACE(std::string(c.name) + (si ? " SI" : " US"));
      const auto [status, head] =
          Head(c.pipe, si, "1", si ? c.tolerance_in * 0.0254 : c.tolerance_in);
      ASSERT_EQ(status, 0);
      EXPECT_GT(head, 0.0);
      if (c.head_in > 0.0) {
        EXPECT_NEAR(head / 0.0254, c.head_in, 0.002 * c.head_in);
      }
    }
  }
}

// A drilled shaft of 118 in (24 bars of 1.41 in, 4 in cover, f'c 4000 psi), 60 ft long in the
// same soft clay to its tip, its head fixed under 20 kips with a thrust of 0 or 100 kips: the
// engine before stopped it after its iterations at 1e-7 and 1e-8 in (it converged at 1e-6 in,
// to a head of 2.1023e-3 in). It converges at both, and its SI twin at 2.54e-9 m; the head
// (under 0.1 mm) lies within 1 % of that looser figure.
std::string Shaft_Input(bool si, double thrust_kips, double tolerance) {
  constexpr double kMm_Per_In = 25.4;
  const std::string soil =
      si ? std::string("9.4 48 0.01")
         : Num(9.4 * kPcf_Per_kN_m3) + " " + Num(48.0 * kPsf_Per_kPa) + " 0.01";
  const std::string length = si ? Num(60.0 / kFt_Per_M) : std::string("60");
  const std::string section =
      si ? length + "\n0\n" + Num(118 * kMm_Per_In) + "\n" + Num(4000 * kPsi_To_kPa) + "\n" +
               Num(0.75 * kMm_Per_In) +
               "\nUse default concrete tensile strength\nUse internal stress-strain curve for "
               "concrete\nRebar Arrangement Not Same As Section Above\nRebar in circle\n" +
               Num(60000 * kPsi_To_kPa) + "\n" + Num(29.0e6 * kPsi_To_kPa) + "\n24\n1\n" +
               Num(1.41 * kMm_Per_In) + "\n" + Num(1.56 * kMm_Per_In * kMm_Per_In) + "\n" +
               Num(4 * kMm_Per_In) + "\n0\n"
         : length +
               "\n0\n118\n4000\n0.75\nUse default concrete tensile strength\nUse internal "
               "stress-strain curve for concrete\nRebar Arrangement Not Same As Section "
               "Above\nRebar in circle\n60000\n29000000\n24\n1\n1.41\n1.56\n4\n0\n";
  const double V = si ? 20000.0 / kLb_Per_kN : 20000.0;
  const double P = si ? thrust_kips * 1000.0 / kLb_Per_kN : thrust_kips * 1000.0;
  return "KAVROP9\nTITLE\nDrilled shaft in soft clay under a small load\n\n\n\n\nOPTIONS\n" +
         std::string(si ? "Units SI\n" : "Units USCS\n") +
         "ComputeEIOnly NO\nUseLRFD NO\nLoading STATIC\nUsePYModifiers NO\nUseTipShear NO\n"
         "UseDistributedLoading NO\nUseSoilMovement NO\nComputeKmatrix NO\nComputePushover NO\n"
         "ComputePileBuckling NO\nComputeShearCapacity NO\nComputeInteraction NO\n"
         "NumberPileIncrements\n100\nIterationsLimit\n1000\nMaxDeflectionLimit\n" +
         std::string(si ? "2.5" : "100.0") + "\nConvergenceTolerance\n" + Num(tolerance) +
         "\nPrintPYCurves NO\nPrintSummaryOnly NO\n1\nPrintNarrowReport NO\nEND OPTIONS\n"
         "SECTIONS\n1\n1\n1\n" +
         section + "SOIL LAYERS\n1\n1 0.0 " + length + "\n" + soil + "\n" + soil +
         "\nLOADING\n1\n2 1 " + Num(V) + " 0.0 " + Num(P) + " 1\nEND\n";
}

TEST_F(Soft_Clay_Small_Deflection_Runs, A118InchShaftConvergesAtSmallTolerances) {
  for (double thrust : {0.0, 100.0}) {
    for (double tolerance_in : {1e-7, 1e-8}) {
      for (bool si : {false, true}) {
        SCOPED_TRACE(std::to_string(thrust) + " kips, " + std::to_string(tolerance_in) + " in" +
                     (si ? " SI" : " US"));
        const Run_Result r =
            run_input(Shaft_Input(si, thrust, si ? tolerance_in * 0.0254 : tolerance_in));
        ASSERT_EQ(r.status, 0);
        const double head_in = Head_Deflection(r.plot) * (si ? kIn_Per_M : 1.0);
        EXPECT_NEAR(head_in, 2.1023e-3, 0.01 * 2.1023e-3);
      }
    }
  }
}

}  // namespace
}  // namespace kavro::whole_run
