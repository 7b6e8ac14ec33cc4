// Whole pile analyses through KGO in rock and field-test soils: a 24 in elastic pile
// (E 3.6e6 psi) 40 ft long, free head at the ground surface, 10 kips of lateral shear, with
// p-y curves printed at specified depths. The printed curves are compared with hand
// calculations of the criteria; where the soil stays on its initial line the head
// deflection is compared with the closed form of a long beam on an elastic foundation.
#include <gtest/gtest.h>
#include <kavro/kgo.h>

#include <cmath>
#include <cstdlib>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "model/model.h"
#include "whole_run/elastic_pipe_input.h"
#include "whole_run/whole_run_support.h"

namespace kavro::whole_run {
namespace {

constexpr double kEI = kE * kInertia;  // 5.86297e10 lb-in^2

std::string Num(double v) { return Input_Number(v, 10); }

// The input file: the pile in US customary or SI units, the soil layers as given, one load
// case, p-y curves printed at the depths given (ft or m).
std::string Input_File(bool si, const std::string& soil, const std::string& depths,
                       int increments) {
  Elastic_Pipe_Input p;
  p.title = "Pile in rock";
  p.si = si;
  p.length = si ? "12.192" : "40.0";
  p.increments = increments;
  p.tolerance = si ? "0.0000001" : "0.00001";
  p.shear = si ? "10.0" : "10000.0";
  p.soil = soil;
  p.depths = depths;
  p.digits = 10;
  return Elastic_Pipe_Input_File(p);
}

struct Run_Result {
  std::int32_t status;
  Lines report, plot, messages;
};

class Rock_Runs : public In_Temp_Dir {
 protected:
  Run_Result Run(bool si, const std::string& soil, const std::string& depths,
                 int increments = 100) {
    return Run_File(Input_File(si, soil, depths, increments));
  }
  Run_Result Run_File(const std::string& input) {
    names_dat("rock.kvi", "rock.out", "rock.plot", "rock.msg");
    spit(dir_ / "M_vs_EI_report_names.txt", "");
    spit(dir_ / "rock.kvi", input);
    // A static input cannot state a number of cycles: it keeps the one an earlier run in the
    // process left (loess stops above 10.1 and prints the count). Each run here starts as
    // the first run of a process.
    M.options.Number_of_Cycles = 0.0;
    Run_Result r;
    r.status = KGO(KAVRO_INTERFACE_NUMBER, KAVRO_DECIMAL_POINT);
    r.report = lines_of("rock.out");
    r.plot = lines_of("rock.plot");
    r.messages = lines_of("rock.msg");
    return r;
  }
  static void Expect_Normal_End(const Run_Result& r) {
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(Count_Starting(r.messages, "The convergence criteria have been met for load case 1"),
              1u);
    EXPECT_EQ(Count_Starting(r.report, "The analysis ended normally."), 1u);
  }
  // Head deflection of the load case (plot record Line 13).
  static double Head_Deflection(const Run_Result& r) {
    const auto line13 = Records(r.plot, "Line 13:");
    EXPECT_EQ(line13.size(), 1u);
    return line13.empty() || line13[0].size() < 2 ? 0.0 : line13[0][1];
  }
};

// Long beam on an elastic foundation under a head shear V: y0 = 2 V beta / k with
// beta = (k / 4 EI)^(1/4).
double Head_Deflection_Closed_Form(double V, double k, double EI) {
  const double beta = std::pow(k / (4.0 * EI), 0.25);
  return 2.0 * V * beta / k;
}

// Vuggy limestone of 1500 psi: the pile stays on the initial line k = 2000 su = 1.5e6 psi
// (y below 0.0004 b), so it is a beam on an elastic foundation.
TEST_F(Rock_Runs, VuggyLimestoneIsABeamOnItsInitialModulus) {
  const Run_Result r =
      Run(false, "1\n11 0.0 50.0\n130.0 1500.0\n130.0 1500.0\n", "1\n1 10.0\n", 500);
  Expect_Normal_End(r);
  const double y0 = Head_Deflection_Closed_Form(10000.0, 1.5e6, kEI);
  EXPECT_NEAR(Head_Deflection(r), y0, 0.005 * y0);
  EXPECT_LT(y0, 0.0096);
  const auto curves = Printed_Curves(r.report);
  ASSERT_EQ(curves.size(), 1u);
  ASSERT_EQ(curves[0].rows.size(), 17u);
  EXPECT_NEAR(curves[0].rows[2].second, 14640.0, 6e-6);
  EXPECT_NEAR(curves[0].rows[16].second, 18000.0, 6e-6);
  EXPECT_EQ(Records(r.plot, "Line 8(").size(), 17u);
}

// Piedmont residual soil with an SPT N60 of 20, in SI units: Esi = 151.68466 x 20 / 0.0254
// kPa/m, so p = b Esi y below 0.001 b: a beam on a foundation of modulus b Esi.
TEST_F(Rock_Runs, PiedmontResidualSoilInSIUnits) {
  const std::string g = Num(130.0 * kPcf_To_kN_per_m3);
  const Run_Result r = Run(true, "1\n12 0.0 15.24\n" + g + " 1 20 0 0 0\n" + g + " 1 20 0 0 0\n",
                           "1\n1 3.048\n", 500);
  Expect_Normal_End(r);
  const double b = 0.6096, Esi = 151.684660449696 * 20.0 / 0.0254;
  const double EI = kEI * 4.4482216152605e-3 * 0.0254 * 0.0254;  // kN-m^2
  const double y0 = Head_Deflection_Closed_Form(10.0, b * Esi, EI);
  EXPECT_NEAR(Head_Deflection(r), y0, 0.005 * y0);
  EXPECT_LT(y0, 0.001 * b);
  const auto curves = Printed_Curves(r.report);
  ASSERT_EQ(curves.size(), 1u);
  EXPECT_NEAR(curves[0].rows.at(16).second, 360.04545, 6e-6);  // 2055.9125 lb/in
}

// Weak rock: at 10 ft xr > 3 b, so pur = 5.2 (2/3) 500 x 24 = 41600 lb/in and Kni = 500 Eir.
TEST_F(Rock_Runs, WeakRock) {
  const Run_Result r = Run(
      false, "1\n10 0.0 50.0\n130.0 500.0 50000.0 50.0 0.0002\n130.0 500.0 50000.0 50.0 0.0002\n",
      "1\n1 10.0\n");
  Expect_Normal_End(r);
  const auto curves = Printed_Curves(r.report);
  ASSERT_EQ(curves.size(), 1u);
  EXPECT_NEAR(curves[0].values.at("Pu"), 41600.0, 0.0005);
  EXPECT_NEAR(curves[0].values.at("K_ir"), 2.5e7, 1.0);
  EXPECT_NEAR(curves[0].rows.at(1).second, 11602.87767, 6e-6);
}

// A strength of weak rock that its own check refuses (Input Data Error 62) is echoed as
// input, in both unit systems: -1000 needs twelve characters for the six decimals of its
// field, which then widens by one; its neighbours keep their 12 characters.
TEST_F(Rock_Runs, RefusedStrengthOfWeakRockIsEchoedAsInput) {
  const std::string top_label = "   Uniaxial compressive strength at top of layer";
  const std::string at_56 = top_label + std::string(55 - top_label.size(), ' ') + "= ";
  for (const bool si : {false, true}) {
    SCOPED_TRACE(si ? "SI" : "US");
    const std::string unit = si ? " kPa" : " psi";
    const std::string layer = si ? "1\n10 0.0 15.0\n20.0 -1000.0 345000.0 50.0 0.0002\n"
                                   "20.0 -999.9 345000.0 50.0 0.0002\n"
                                 : "1\n10 0.0 50.0\n130.0 -1000.0 50000.0 50.0 0.0002\n"
                                   "130.0 -999.9 50000.0 50.0 0.0002\n";
    const Run_Result r = Run(si, layer, "");
    EXPECT_EQ(r.status, 162);
    std::size_t top = 0;
    while (top < r.report.size() && r.report[top] != at_56 + " -1000.000000" + unit) ++top;
    ASSERT_LT(top + 1, r.report.size()) << ::testing::PrintToString(r.report);
    const std::string bottom = "   Uniaxial compressive strength at bottom of layer";
    EXPECT_EQ(r.report[top + 1],
              bottom + std::string(55 - bottom.size(), ' ') + "=  -999.900000" + unit);
  }
}

// A shaft socketed into weak rock below 5 ft of vuggy limestone: the rock's depth is
// measured from the top of the limestone, so at 8 ft xr = 96 in and pur = 41600 lb/in.
TEST_F(Rock_Runs, SocketedIntoWeakRockBelowVuggyLimestone) {
  const Run_Result r = Run(false,
                           "2\n11 0.0 5.0\n130.0 1500.0\n130.0 1500.0\n"
                           "10 5.0 50.0\n130.0 500.0 50000.0 50.0 0.0002\n"
                           "130.0 500.0 50000.0 50.0 0.0002\n",
                           "2\n1 2.0\n2 8.0\n");
  Expect_Normal_End(r);
  const auto curves = Printed_Curves(r.report);
  ASSERT_EQ(curves.size(), 2u);
  EXPECT_NEAR(curves[0].values.at("Uniaxial compressive strength"), 1500.0, 0.0005);
  EXPECT_NEAR(curves[0].rows.at(16).second, 18000.0, 6e-6);
  EXPECT_NEAR(curves[1].values.at("Xr"), 96.0, 0.0005);
  EXPECT_NEAR(curves[1].values.at("Pu"), 41600.0, 0.0005);
  EXPECT_NEAR(curves[1].rows.at(1).second, 11602.87767, 6e-6);
}

// Massive rock of the hand calculation (rock type 10: mi 17): at 10 ft the shallow wedge
// gives 16408.080 lb/in (C1 = 120 in x 41.607442 psi), so the deep mechanism controls.
TEST_F(Rock_Runs, MassiveRock) {
  const Run_Result r = Run(false,
                           "1\n13 0.0 50.0\n130.0 2000.0 10 0.25 50 500000.0 0.0\n"
                           "130.0 2000.0 10 0.25 50 500000.0 0.0\n",
                           "1\n1 10.0\n");
  Expect_Normal_End(r);
  const auto curves = Printed_Curves(r.report);
  ASSERT_EQ(curves.size(), 1u);
  EXPECT_NEAR(curves[0].values.at("p_us"), 16408.080, 0.0005);
  EXPECT_NEAR(curves[0].values.at("p_ud"), 8924.560, 0.0005);
  EXPECT_NEAR(curves[0].values.at("p_u (deep conditions control)"), 8924.560, 0.0005);
  EXPECT_NEAR(curves[0].values.at("K_i"), 86907.342, 0.0005);
  EXPECT_NEAR(curves[0].rows.at(16).second, 8924.560360 * 28.8 / 29.8, 2e-5);
}

// ---- Massive rock: one answer in both unit systems --------------------------------------

constexpr double kLb_Per_kN = 224.80894309971047;
constexpr double kLb_Per_In_To_kN_Per_m = 1.0 / kLb_Per_kN / 0.0254;

// A 24 in x 0.5 in elastic steel pipe (E 29e6 psi, 36.913714 in^2, 2549.3534 in^4), 40 ft,
// free head, 50 kips of shear and the thrust given, in massive rock from the head to 50 ft:
// 150 pcf, qu 5000 psi, rock type 10 (mi 17), Poisson's ratio 0.25, GSI 50, intact modulus
// 1e6 psi and the rock mass modulus given (0: computed). Curves printed at 1, 2.5, 10 and
// 30 ft. The SI twin holds every value converted, to 17 digits. A pile may instead stand
// battered with the rock's top below the head, under load cases and printed depths of its
// own.
struct Head_Load {
  int type;  // 1 free head, 2 fixed head
  double shear_lb, thrust_lb;
};

struct Massive_Rock_Pile {
  const char* name;
  double thrust_lb, Em_psi;
  int rock_type = 10;
  double Ei_psi = 1e6;
  double top_ft = 0.0;  // the rock's top below the pile head (the stick-up)
  // None: no PILE BATTER AND SLOPE section. A run without one keeps the batter of the run
  // before it in the process, so the piles of one test that differ in batter each give it.
  std::optional<double> batter_deg = {};
  std::vector<Head_Load> loads = {};           // none: one free head under 50 kips
  std::vector<double> printed_depths_ft = {};  // none: 1, 2.5, 10 and 30 ft
};

constexpr double kPrinted_Depths_Ft[] = {1.0, 2.5, 10.0, 30.0};

std::string Massive_Rock_Pile_Input(const Massive_Rock_Pile& p, bool si) {
  auto n = [](double v) { return Input_Number(v, 17); };
  auto stress = [&](double psi) { return n(si ? psi * kPsi_To_kPa : psi); };
  auto depth = [&](double ft) { return n(si ? ft * 0.3048 : ft); };
  const std::string length = si ? "12.192" : "40.0";
  const std::string section =
      "1\n1\n11\n" + length + "\n3\n" + stress(29e6) +
      (si ? "\n609.6\n609.6\n12.7\n12.7\n" + n(36.913714 * 645.16) + "\n" + n(36.913714 * 645.16) +
                "\n" + n(2549.3534 * 416231.4256) + "\n" + n(2549.3534 * 416231.4256) + "\n"
          : "\n24.0\n24.0\n0.5\n0.5\n36.913714\n36.913714\n2549.3534\n2549.3534\n");
  const std::string rock = n(si ? 150.0 * kPcf_To_kN_per_m3 : 150.0) + " " + stress(5000.0) + " " +
                           std::to_string(p.rock_type) + " 0.25 50 " + stress(p.Ei_psi) + " " +
                           stress(p.Em_psi) + "\n";
  std::vector<double> printed = p.printed_depths_ft;
  if (printed.empty()) printed.assign(std::begin(kPrinted_Depths_Ft), std::end(kPrinted_Depths_Ft));
  std::string depths = "DEPTHS OF PRINTED P-Y CURVES\n" + std::to_string(printed.size()) + "\n";
  for (std::size_t k = 0; k < printed.size(); ++k)
    depths += std::to_string(k + 1) + " " + depth(printed[k]) + "\n";
  auto force = [&](double lb) { return n(si ? lb / kLb_Per_kN : lb); };
  std::vector<Head_Load> loads = p.loads;
  if (loads.empty()) loads.push_back({1, 50000.0, p.thrust_lb});
  std::string loading = "LOADING\n" + std::to_string(loads.size()) + "\n";
  for (std::size_t k = 0; k < loads.size(); ++k)
    loading += std::to_string(k + 1) + " " + std::to_string(loads[k].type) + " " +
               force(loads[k].shear_lb) + " 0.0 " + force(loads[k].thrust_lb) + " 1\n";
  const std::string batter =
      p.batter_deg ? "PILE BATTER AND SLOPE\n0.0\n" + n(*p.batter_deg) + "\n" : "";
  return "KAVROP9\nTITLE\nPipe in massive rock\n\n\n\n\nOPTIONS\n" +
         std::string(si ? "Units SI\n" : "Units USCS\n") +
         "ComputeEIOnly NO\nUseLRFD NO\nLoading STATIC\nUsePYModifiers NO\nUseTipShear NO\n"
         "UseDistributedLoading NO\nUseSoilMovement NO\nComputeKmatrix NO\nComputePushover NO\n"
         "ComputePileBuckling NO\nComputeShearCapacity NO\nComputeInteraction NO\n"
         "NumberPileIncrements\n100\nIterationsLimit\n100\nMaxDeflectionLimit\n100.0\n"
         "ConvergenceTolerance\n" +
         std::string(si ? "2.54e-7" : "1e-5") +
         "\nPrintPYCurves YES\nPrintSummaryOnly NO\n1\nPrintNarrowReport NO\nEND OPTIONS\n"
         "SECTIONS\n" +
         section + "SOIL LAYERS\n1\n13 " + (p.top_ft == 0.0 ? "0.0" : depth(p.top_ft)) + " " +
         (si ? "15.24" : "50.0") + "\n" + rock + rock + loading + depths + batter + "END\n";
}

// A printed value of a curve's block and half a unit of its last printed digit.
struct Printed_Value {
  double value = 0.0, half = 0.0;
};
using Printed_Block = std::map<std::string, Printed_Value>;

std::vector<Printed_Block> Printed_Blocks(const Lines& report) {
  std::vector<Printed_Block> blocks;
  for (const std::string& s : report) {
    if (s.rfind("p-y Curve", 0) == 0) blocks.emplace_back();
    if (blocks.empty() || s.size() <= 57 || s.compare(55, 2, "= ") != 0) continue;
    std::string label = s.substr(0, 55);
    label.erase(label.find_last_not_of(' ') + 1);
    const char* text = s.c_str() + 57;
    char* end = nullptr;
    Printed_Value v;
    v.value = std::strtod(text, &end);
    const std::string number(text, static_cast<std::size_t>(end - text));
    const std::size_t point = number.find('.'), e = number.find_first_of("Ee");
    const std::size_t last = e == std::string::npos ? number.size() : e;
    const int decimals = point == std::string::npos ? 0 : static_cast<int>(last - point - 1);
    const int exponent = e == std::string::npos ? 0 : std::atoi(number.c_str() + e + 1);
    v.half = 0.5 * std::pow(10.0, exponent - decimals);
    blocks.back()[label] = v;
  }
  return blocks;
}

// The shallow wedge of a printed block from the block's own values: C1 the cohesion's force
// on a side face of the wedge, H_socket x coh_s (tan 45 = 1), and p_us = (2 C1 + C3) sin 45 +
// C2 cos 45 - C5, each within what the printed digits allow.
void Expect_Wedge_Of_Its_Printed_Values(const Printed_Block& b) {
  const Printed_Value H = b.at("H_socket"), c = b.at("Effective cohesion for p_us");
  const Printed_Value C1 = b.at("C1"), C2 = b.at("C2"), C3 = b.at("C3"), C5 = b.at("C5");
  const Printed_Value pus = b.at("p_us");
  EXPECT_NEAR(C1.value, H.value * c.value,
              C1.half + std::fabs(H.value) * c.half + std::fabs(c.value) * H.half + H.half * c.half)
      << "H_socket " << H.value;
  const double r = std::sqrt(0.5);
  EXPECT_NEAR(pus.value, (2.0 * C1.value + C3.value) * r + C2.value * r - C5.value,
              pus.half + (2.0 * C1.half + C3.half + C2.half) * r + C5.half)
      << "H_socket " << H.value;
}

// The US pile and its SI twin give one answer: head deflection, largest moment and every
// printed p-y point converted, to 1e-6, with and without thrust and with the rock mass
// modulus computed and input. Near the head the shallow wedge controls, lower down the
// deep mechanism.
TEST_F(Rock_Runs, MassiveRockGivesOneAnswerInBothUnitSystems) {
  const Massive_Rock_Pile piles[] = {{"computed modulus", 0.0, 0.0},
                                     {"computed modulus, thrust", 500000.0, 0.0},
                                     {"input modulus", 0.0, 400000.0},
                                     {"input modulus, thrust", 500000.0, 400000.0}};
  for (const Massive_Rock_Pile& p : piles) {
    SCOPED_TRACE(p.name);
    const Run_Result us = Run_File(Massive_Rock_Pile_Input(p, false));
    const Run_Result si = Run_File(Massive_Rock_Pile_Input(p, true));
    Expect_Normal_End(us);
    Expect_Normal_End(si);
    const auto hu = Records(us.plot, "Line 13:"), hs = Records(si.plot, "Line 13:");
    ASSERT_EQ(hu.size(), 1u);
    ASSERT_EQ(hs.size(), 1u);
    ASSERT_GE(hu[0].size(), 3u);
    ASSERT_GE(hs[0].size(), 3u);
    EXPECT_NEAR(hs[0][1], hu[0][1] * 0.0254, 1e-6 * std::fabs(hs[0][1]));               // m
    EXPECT_NEAR(hs[0][2], hu[0][2] * 0.0254 / kLb_Per_kN, 1e-6 * std::fabs(hs[0][2]));  // kN-m

    const auto bu = Printed_Blocks(us.report), bs = Printed_Blocks(si.report);
    ASSERT_EQ(bu.size(), 4u);
    ASSERT_EQ(bs.size(), 4u);
    const auto pu = Records(us.plot, "Line 8("), ps = Records(si.plot, "Line 8(");
    ASSERT_EQ(pu.size(), 4u * 17u);
    ASSERT_EQ(ps.size(), 4u * 17u);
    int shallow = 0;
    for (std::size_t k = 0; k < 4; ++k) {
      SCOPED_TRACE("curve at " + Num(kPrinted_Depths_Ft[k]) + " ft");
      Expect_Wedge_Of_Its_Printed_Values(bu[k]);
      Expect_Wedge_Of_Its_Printed_Values(bs[k]);
      const bool deep = bs[k].count("p_u (deep conditions control)") == 1;
      ASSERT_EQ(
          bu[k].count(deep ? "p_u (deep conditions control)" : "p_u (shallow conditions control)"),
          1u);
      shallow += !deep;
      for (std::size_t j = 17 * k; j < 17 * k + 17; ++j) {
        ASSERT_EQ(pu[j].size(), 2u);
        ASSERT_EQ(ps[j].size(), 2u);
        const double y = pu[j][0] * 0.0254, q = pu[j][1] * kLb_Per_In_To_kN_Per_m;
        EXPECT_NEAR(ps[j][0], y, 1e-6 * std::fabs(y)) << "point " << j % 17 + 1;
        EXPECT_NEAR(ps[j][1], q, 1e-6 * std::fabs(q)) << "point " << j % 17 + 1;
      }
    }
    EXPECT_EQ(shallow, 2);  // at 1 and 2.5 ft
  }
}

// ---- Massive rock on a battered pile ------------------------------------------------------

// The pipe battered `batter` degrees with the rock's top `top` ft below the head (rock type
// 35, intact modulus 2e6 psi, the rock mass modulus computed), free head under 20 kips, and
// curves printed at the vertical depths of the given nodes (100 increments of 0.4 ft along
// the pile).
Massive_Rock_Pile Battered_Rock_Pile(const char* name, double batter, double top,
                                     const std::vector<int>& nodes) {
  Massive_Rock_Pile p{name, 0.0, 0.0};
  p.rock_type = 35;
  p.Ei_psi = 2e6;
  p.top_ft = top;
  p.batter_deg = batter;
  p.loads = {{1, 20000.0, 0.0}};
  const double c = std::cos(batter * kPi / 180.0);
  for (int j : nodes) p.printed_depths_ft.push_back((j - 1) * 0.4 * c);
  return p;
}

// The socket depth of the shallow wedge is the point's vertical depth below the rock's top.
// At 30 degrees with 10 ft of stick-up the distance along the pile would make it up to
// 2.3 times too deep near the rock's top, and the head 8.5 % too stiff.
TEST_F(Rock_Runs, MassiveRockOnABatteredPileTakesTheSocketDepthVertically) {
  Massive_Rock_Pile p = Battered_Rock_Pile("30 degrees, 10 ft", 30.0, 10.0, {});
  p.loads = {{1, 20000.0, 0.0}, {1, 20000.0, 100000.0}, {2, 20000.0, 100000.0}};
  p.printed_depths_ft = {20.0};
  const Run_Result r = Run_File(Massive_Rock_Pile_Input(p, false));
  EXPECT_LE(r.status, 0);
  const auto line13 = Records(r.plot, "Line 13:");
  ASSERT_EQ(line13.size(), 3u);
  const double expected[] = {0.53412, 0.54487, 0.12583};  // free head, thrust 0 and 100 kips;
  for (std::size_t k = 0; k < 3; ++k) {                   // fixed head, 100 kips
    SCOPED_TRACE("load case " + std::to_string(k + 1));
    ASSERT_GE(line13[k].size(), 2u);
    EXPECT_NEAR(line13[k][1], expected[k], 0.005 * expected[k]);
  }
  // The printed curve at 20 ft: H_socket = 10 ft.
  const auto blocks = Printed_Blocks(r.report);
  ASSERT_EQ(blocks.size(), 1u);
  EXPECT_NEAR(blocks[0].at("H_socket").value, 120.0, blocks[0].at("H_socket").half);
}

// In a load case each node's soil reaction lies on the printed curve of its vertical depth,
// p = y / (1 / Ki + y / pu) with that curve's Ki and pu, at and below the rock's top, on
// battered and vertical piles alike; the SI twin of each gives the head deflection and
// every reaction converted, to 1e-6.
TEST_F(Rock_Runs, MassiveRockReactionsOfALoadCaseLieOnThePrintedCurves) {
  const std::vector<int> nodes = {30, 31, 33, 36, 41, 60};
  const Massive_Rock_Pile piles[] = {
      Battered_Rock_Pile("30 degrees, 10 ft of stick-up", 30.0, 10.0, nodes),
      Battered_Rock_Pile("20 degrees, 5 ft of stick-up", 20.0, 5.0, {15, 16, 18, 25, 40}),
      Battered_Rock_Pile("vertical, 10 ft of stick-up", 0.0, 10.0, {27, 28, 30, 36, 60}),
  };
  for (const Massive_Rock_Pile& p : piles) {
    SCOPED_TRACE(p.name);
    const Run_Result us = Run_File(Massive_Rock_Pile_Input(p, false));
    const Run_Result si = Run_File(Massive_Rock_Pile_Input(p, true));
    EXPECT_LE(us.status, 0);
    EXPECT_LE(si.status, 0);
    const auto nu = Records(us.plot, "Line 10("), ns = Records(si.plot, "Line 10(");
    ASSERT_EQ(nu.size(), 101u);
    ASSERT_EQ(ns.size(), 101u);
    const auto bu = Printed_Blocks(us.report);
    ASSERT_EQ(bu.size(), p.printed_depths_ft.size());
    const double c = std::cos(p.batter_deg.value_or(0.0) * kPi / 180.0);
    std::size_t k = 0;
    for (int j = 1; j <= 101; ++j) {
      ASSERT_GE(nu[j - 1].size(), 5u);
      ASSERT_GE(ns[j - 1].size(), 5u);
      const double y = nu[j - 1][1], q = nu[j - 1][4];
      EXPECT_NEAR(ns[j - 1][1], y * 0.0254, 1e-6 * std::fabs(y * 0.0254) + 1e-12) << "node " << j;
      EXPECT_NEAR(ns[j - 1][4], q * kLb_Per_In_To_kN_Per_m,
                  1e-6 * std::fabs(q * kLb_Per_In_To_kN_Per_m) + 1e-9)
          << "node " << j;
      if ((j - 1) * 0.4 * c < p.top_ft) {
        EXPECT_EQ(q, 0.0) << "node " << j << " above the rock";
      }
      if (k == p.printed_depths_ft.size() || (j - 1) * 0.4 * c != p.printed_depths_ft[k]) continue;
      const Printed_Block& b = bu[k++];
      const double Ki = b.at("K_i").value;
      const double pu = b.count("p_u (deep conditions control)")
                            ? b.at("p_u (deep conditions control)").value
                            : b.at("p_u (shallow conditions control)").value;
      const double on_curve = std::fabs(y) / (1.0 / Ki + std::fabs(y) / pu);
      EXPECT_NEAR(std::fabs(q), on_curve, 1e-3 * on_curve) << "node " << j;
    }
    EXPECT_EQ(k, p.printed_depths_ft.size());
    const auto hu = Records(us.plot, "Line 13:"), hs = Records(si.plot, "Line 13:");
    ASSERT_EQ(hu.size(), 1u);
    ASSERT_EQ(hs.size(), 1u);
    EXPECT_NEAR(hs[0][1], hu[0][1] * 0.0254, 1e-6 * std::fabs(hs[0][1]));
  }
}

// Loess over weak rock in a static run: the weak rock sets the number of cycles to 1, and
// the loess curve above it is printed with that count.
TEST_F(Rock_Runs, LoessOverWeakRock) {
  const Run_Result r = Run(false,
                           "2\n14 0.0 20.0\n130.0 1000.0\n130.0 1000.0\n"
                           "10 20.0 50.0\n130.0 500.0 50000.0 50.0 0.0002\n"
                           "130.0 500.0 50000.0 50.0 0.0002\n",
                           "1\n1 10.0\n");
  Expect_Normal_End(r);
  const auto curves = Printed_Curves(r.report);
  ASSERT_EQ(curves.size(), 1u);
  EXPECT_NEAR(curves[0].values.at("p_u"), 9816.0, 0.0005);
  EXPECT_EQ(curves[0].values.at("Number of Cycles of Loading"), 1.0);
  EXPECT_NEAR(curves[0].rows.at(4).second, 4819.35296, 6e-6);
}

}  // namespace
}  // namespace kavro::whole_run
