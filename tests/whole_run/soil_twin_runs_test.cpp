// Whole pile analyses through KGO that hold the soil criteria to their twins: the same
// problem in US customary and SI units, with the pile head at the ground and with a
// stick-up, and two criteria that must give one answer. The pile: 24 in elastic pipe (E
// 3.6e6 psi), free head, one lateral shear at the head.
#include <gtest/gtest.h>
#include <kavro/kgo.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "model/model.h"
#include "whole_run/elastic_pipe_input.h"
#include "whole_run/whole_run_support.h"

namespace kavro::whole_run {
namespace {

constexpr double kPsf_To_kPa = kPsi_To_kPa / 144.0;
constexpr double kLb_Per_kN = 224.80894309971047;

std::string Num(double v) { return Input_Number(v, 12); }

struct Problem {
  bool si = false;
  double length_ft = 40.0;  // pile length
  int increments = 100;
  double shear_lb = 10000.0;
  std::string soil;    // the SOIL LAYERS section in the run's units
  std::string depths;  // printed p-y curves (ft or m below the pile head), empty for none
  std::string loading = "Loading STATIC\n";  // the loading option's lines
};

std::string Input_File(const Problem& p) {
  Elastic_Pipe_Input in;
  in.title = "Twin runs";
  in.si = p.si;
  in.length = Num(p.si ? p.length_ft * 0.3048 : p.length_ft);
  in.increments = p.increments;
  in.tolerance = p.si ? "2.54e-7" : "1e-5";
  in.shear = Num(p.si ? p.shear_lb / kLb_Per_kN : p.shear_lb);
  in.soil = p.soil;
  in.depths = p.depths;
  std::string file = Elastic_Pipe_Input_File(in);
  file.replace(file.find("Loading STATIC\n"), 15, p.loading);
  return file;
}

class Soil_Twin_Runs : public In_Temp_Dir {
 protected:
  Run_Result Run(const Problem& p) {
    // A static input cannot state a number of cycles: each run starts as the first run of
    // a process.
    M.options.Number_of_Cycles = 0.0;
    return run_input(Input_File(p));
  }
  // The load case converged and the analysis ended normally (a deep liquefied sand ends it
  // with a warning status).
  static bool Converged(const Run_Result& r) {
    return Count_Starting(r.messages, "The convergence criteria have been met for load case 1") ==
               1u &&
           Count_Starting(r.report, "The analysis ended normally.") == 1u;
  }
  // Head shear, deflection, moment, shear and slope of the load case (plot record Line 13).
  static std::vector<double> Head(const Run_Result& r) {
    const auto line13 = Records(r.plot, "Line 13:");
    return line13.size() == 1 ? line13[0] : std::vector<double>{};
  }
};

// The soil of a twin run, every depth below the pile head s ft deeper.
std::string Shifted(const char* pattern, double s) {
  // Each "@d" stands for the depth d ft below the ground.
  std::string out;
  for (const char* c = pattern; *c != 0; ++c) {
    if (*c != '@') {
      out += *c;
      continue;
    }
    char* end = nullptr;
    const double d = std::strtod(c + 1, &end);
    out += Num(d + s);
    c = end - 1;
  }
  return out;
}

void Expect_Same_Curve(const Curve& a, const Curve& b) {
  ASSERT_EQ(a.rows.size(), 17u);
  ASSERT_EQ(b.rows.size(), 17u);
  for (std::size_t k = 0; k < 17; ++k) {
    EXPECT_NEAR(b.rows[k].first, a.rows[k].first, 1e-7 * std::fabs(a.rows[k].first) + 1.5e-5) << k;
    EXPECT_NEAR(b.rows[k].second, a.rows[k].second, 1e-7 * std::fabs(a.rows[k].second) + 1.5e-5)
        << k;
  }
}

// The same soil below the ground with the pile head at the ground and 10 ft above it: the
// curves printed at one depth below the ground are the same. Stiff clay (500 psf, 120 pcf)
// under 4 ft of sand: at the clay's top, 4 ft below the ground, its shallow zone holds, at
// 14 ft it would not. Soft clay (400 psf, 50 pcf) under the sand at 10 ft below the ground
// lies above its transition depth (162 in), 10 ft more below the head would not. Hybrid
// liquefied sand between elastic layers takes its residual curve at the depth below the
// ground.
TEST_F(Soil_Twin_Runs, StickUpGivesTheCurvesOfTheHeadAtTheGround) {
  const struct Case {
    const char* name;
    const char* soil;
    double print_depth;  // ft below the ground
  } cases[] = {
      {"StiffClayUnderSand",
       "2\n6 @0 @4\n120 30 90\n120 30 90\n4 @4 @40\n120 500 0.01\n120 500 0.01\n", 5.0},
      {"SoftClayUnderSand",
       "2\n6 @0 @4\n120 30 90\n120 30 90\n1 @4 @40\n50 400 0.02\n50 400 0.02\n", 10.0},
      {"HybridLiquefiedSand",
       "3\n16 @0 @3\n110 100\n110 100\n9 @3 @30\n60 10 200 0.01\n60 10 200 0.01\n"
       "16 @30 @40\n110 100\n110 100\n",
       8.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<Curve> curves[2];
    for (int run = 0; run < 2; ++run) {
      const double s = run == 0 ? 0.0 : 10.0;
      Problem p;
      p.length_ft = 40.0 + s;
      p.increments = run == 0 ? 100 : 125;  // nodes at the same depths below the ground
      p.soil = Shifted(c.soil, s);
      p.depths = "1\n1 " + Num(c.print_depth + s) + "\n";
      const Run_Result r = Run(p);
      EXPECT_TRUE(Converged(r)) << run;
      curves[run] = Printed_Curves(r.report);
      ASSERT_EQ(curves[run].size(), 1u) << run;
    }
    Expect_Same_Curve(curves[0][0], curves[1][0]);
    for (const char* key : {"Equiv. depth of p-y curve below ground surface",
                            "Depth of p-y curve below ground surface", "Pu on Residual Curve",
                            "Pu on Dilative Curve"}) {
      const auto a = curves[0][0].values.find(key);
      if (a == curves[0][0].values.end()) continue;
      ASSERT_EQ(curves[1][0].values.count(key), 1u) << key;
      EXPECT_NEAR(curves[1][0].values.at(key), a->second, 1e-9 + 1e-9 * std::fabs(a->second))
          << key;
    }
  }
}

// The rows of the layering-correction table.
Lines Layering_Rows(const Lines& report) {
  Lines rows;
  for (std::size_t i = 0; i < report.size(); ++i) {
    if (report[i] !=
        "-----  ----------  ----------  ----------  ----------  ----------  ----------")
      continue;
    for (std::size_t k = i + 1; k < report.size() && !report[k].empty(); ++k)
      rows.push_back(report[k]);
    break;
  }
  return rows;
}

double Cyclic_Soft_Clay_F0() {
  const double cu = 2.5, b = 24.0, g = 60.0 / 1728.0, J = 0.5, H = 96.0;
  const double xr = 6.0 * cu * b / (g * b + J * cu);
  return 0.7211247851537042 / xr *
         (3.0 * cu * b * H * H / 2.0 + (g * b + J * cu) * H * H * H / 3.0);
}

// A first layer to 8 ft below the ground over sand (phi 35, 120 pcf) with the pile head at
// the ground and 10 ft above it: one F0 and one equivalent depth of the sand (its top in its
// shallow zone, searched), so one sand curve 12 ft below the ground. Cyclic soft clay (cu
// 2.5 psi, gamma 60 pcf, J 0.5, 100 cycles) has its transition depth xr = 6 cu b / (gamma b
// + J cu) = 172.8 in below the layer: F0 = 0.7211 / xr x (3 cu b H^2 / 2 + (gamma b + J
// cu) H^3 / 3), H = 96 in (Simpson's rule is exact on the cubic). Hybrid liquefied sand
// takes its entered residual strength (200 to 600 psf) over the layer.
TEST_F(Soil_Twin_Runs, LayeringBelowAStickUpIsTheLayeringOfTheHeadAtTheGround) {
  const struct Case {
    const char* name;
    const char* first;
    const char* loading;
    double F0;  // by hand, 0 for none
  } cases[] = {
      {"CyclicSoftClay", "1 @0 @8\n60 360 0.02\n60 360 0.02\n", "Loading CYCLIC\n100\n",
       Cyclic_Soft_Clay_F0()},
      {"HybridEnteredStrength", "9 @0 @8\n60 10 200 0.01\n60 10 600 0.01\n", "Loading STATIC\n",
       0.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    double F0[2] = {}, eqd[2] = {};
    Lines rows[2];
    std::vector<Curve> curves[2];
    for (int run = 0; run < 2; ++run) {
      const double s = run == 0 ? 0.0 : 10.0;
      Problem p;
      p.length_ft = 40.0 + s;
      p.increments = run == 0 ? 100 : 125;  // nodes at the same depths below the ground
      p.soil =
          Shifted((std::string("2\n") + c.first + "6 @8 @40\n120 35 90\n120 35 90\n").c_str(), s);
      p.loading = c.loading;
      p.depths = "1\n1 " + Num(12.0 + s) + "\n";
      const Run_Result r = Run(p);
      EXPECT_TRUE(Converged(r)) << run;
      F0[run] = M.soil_layers.Layer_F0(2);
      eqd[run] = M.soil_layers.Layer_Equivalent_Depth(2);
      rows[run] = Layering_Rows(r.report);
      ASSERT_EQ(rows[run].size(), 2u) << run;
      curves[run] = Printed_Curves(r.report);
      ASSERT_EQ(curves[run].size(), 1u) << run;
    }
    EXPECT_GT(F0[0], 0.0);
    if (c.F0 > 0.0) {
      EXPECT_NEAR(F0[0], c.F0, 1e-9 * c.F0);
    }
    EXPECT_NEAR(F0[1], F0[0], 1e-9 * F0[0]);
    EXPECT_GT(eqd[0], 0.0);
    EXPECT_LT(eqd[0], 96.0);
    EXPECT_NEAR(eqd[1], eqd[0], 1e-9);
    for (int L = 0; L < 2; ++L) {  // all but the depth below the head
      EXPECT_EQ(rows[1][L].substr(17), rows[0][L].substr(17)) << L;
    }
    Expect_Same_Curve(curves[0][0], curves[1][0]);
    const char* key = "Equiv. depth of p-y curve below ground surface";
    ASSERT_EQ(curves[0][0].values.count(key), 1u);
    EXPECT_NEAR(curves[1][0].values.at(key), curves[0][0].values.at(key), 1e-9);
  }
}

// Hybrid liquefied sand with (N1)60-cs 3 over sand: no residual strength in the criterion,
// none in the layering correction, so the same table (F0 of the sand 0, equivalent depth
// 0) and the same sand curve as with N = 0.
TEST_F(Soil_Twin_Runs, HybridSandBelowABlowCountOfFiveCarriesNoLayerBelow) {
  Lines rows[2];
  std::vector<Curve> curves[2];
  for (int run = 0; run < 2; ++run) {
    const std::string N = run == 0 ? "0" : "3";
    Problem p;
    p.soil = "2\n9 0 8\n60 " + N + " 0 0.01\n60 " + N + " 0 0.01\n6 8 40\n120 35 90\n120 35 90\n";
    p.depths = "1\n1 12\n";
    const Run_Result r = Run(p);
    EXPECT_TRUE(Converged(r)) << run;
    EXPECT_EQ(M.soil_layers.Layer_F0(2), 0.0) << run;
    EXPECT_EQ(M.soil_layers.Layer_Equivalent_Depth(2), 0.0) << run;
    rows[run] = Layering_Rows(r.report);
    ASSERT_EQ(rows[run].size(), 2u) << run;
    curves[run] = Printed_Curves(r.report);
    ASSERT_EQ(curves[run].size(), 1u) << run;
  }
  EXPECT_EQ(rows[1], rows[0]);
  Expect_Same_Curve(curves[0][0], curves[1][0]);
  EXPECT_EQ(curves[1][0].values, curves[0][0].values);
}

// The hybrid liquefied sand's residual curve 8 ft below the ground, 10 ft below the head:
// Sr = 200 psf, b = 24 in, gamma' the mean of 3 ft of 110 and 5 ft of 60 pcf (78.75 pcf):
// 3 Sr b + gamma' z b + 0.5 z Sr = 100 + 105 + 66.667 lb/in, below 9 Sr b = 300.
TEST_F(Soil_Twin_Runs, HybridResidualResistanceBelowTheGround) {
  Problem p;
  p.length_ft = 50.0;
  p.increments = 125;
  p.soil = Shifted(
      "3\n16 @0 @3\n110 100\n110 100\n9 @3 @30\n60 10 200 0.01\n60 10 200 0.01\n"
      "16 @30 @40\n110 100\n110 100\n",
      10.0);
  p.depths = "1\n1 18.0\n";
  const Run_Result r = Run(p);
  EXPECT_TRUE(Converged(r));
  const std::vector<Curve> curves = Printed_Curves(r.report);
  ASSERT_EQ(curves.size(), 1u);
  EXPECT_NEAR(curves[0].values.at("Pu on Residual Curve"), 100.0 + 105.0 + 200.0 / 3.0, 0.0006);
}

// A pile battered 20 degrees through hybrid liquefied sand between elastic layers, under a
// distributed load falling from 20 lb/in at the head to 0 at the tip: with a soil movement
// of zero along the whole pile the load term of every criterion takes the load the case
// applies at the node's distance along the pile, so every node record equals that of the
// run without soil movement.
TEST_F(Soil_Twin_Runs, BatteredHybridSandWithZeroMovementKeepsTheDistributedLoad) {
  Problem p;
  p.soil =
      "3\n16 0.0 3.0\n110 100\n110 100\n9 3.0 30.0\n60 10 200 0.01\n60 10 200 0.01\n"
      "16 30.0 40.0\n110 100\n110 100\n";
  std::string input = Input_File(p);
  auto replace = [](std::string& s, const std::string& from, const std::string& to) {
    const std::size_t at = s.find(from);
    ASSERT_NE(at, std::string::npos) << from;
    s.replace(at, from.size(), to);
  };
  replace(input, "UseDistributedLoading NO", "UseDistributedLoading ONE");
  replace(input, " 0.0 0.0 1\n", " 0.0 0.0 1\n2\n1 0.0 20.0\n2 40.0 0.0\n");
  replace(input, "\nEND\n", "\nPILE BATTER AND SLOPE\n0.0\n20.0\nEND\n");
  std::string moved = input;
  replace(moved, "UseSoilMovement NO", "UseSoilMovement ONE");
  replace(moved, "\nEND\n", "\nSOIL MOVEMENTS\n2\n1 0.0 0.0\n2 40.0 0.0\nEND\n");

  M.options.Number_of_Cycles = 0.0;
  const Run_Result a = run_input(input);
  M.options.Number_of_Cycles = 0.0;
  const Run_Result b = run_input(moved);
  EXPECT_TRUE(Converged(a));
  EXPECT_TRUE(Converged(b));
  const auto ra = Records(a.plot, "Line 10(");
  const auto rb = Records(b.plot, "Line 10(");
  ASSERT_EQ(ra.size(), 101u);
  ASSERT_EQ(rb.size(), ra.size());
  for (std::size_t i = 0; i < ra.size(); ++i) {
    ASSERT_EQ(rb[i].size(), ra[i].size()) << i;
    for (std::size_t f = 0; f < ra[i].size(); ++f) {
      EXPECT_NEAR(rb[i][f], ra[i][f], 1e-6 * std::fabs(ra[i][f]))
          << "record " << i << " field " << f;
    }
  }
}

// One soft clay (400 psf, 50 pcf, e50 0.02; J 0.5) over the whole pile in US customary and
// SI units, under 5 and 20 kN: the twins give one head deflection, slope and moment to the
// printed digits, and both converge.
TEST_F(Soil_Twin_Runs, SoftClaysGiveOneAnswerInBothUnitSystems) {
  const std::string g = Num(50.0 * kPcf_To_kN_per_m3), cu = Num(400.0 * kPsf_To_kPa);
  const struct Case {
    const char* name;
    std::string us, si;
  } cases[] = {
      {"SoftClay", "1\n1 0.0 40.0\n50 400 0.02\n50 400 0.02\n",
       "1\n1 0.0 12.192\n" + g + " " + cu + " 0.02\n" + g + " " + cu + " 0.02\n"},
      {"SoftClayWithJ", "1\n2 0.0 40.0\n50 400 0.02 0.5\n50 400 0.02 0.5\n",
       "1\n2 0.0 12.192\n" + g + " " + cu + " 0.02 0.5\n" + g + " " + cu + " 0.02 0.5\n"},
  };
  for (const Case& c : cases) {
    for (double kN : {5.0, 20.0}) {
      SCOPED_TRACE(std::string(c.name) + " " + Num(kN) + " kN");
      Problem p;
      p.shear_lb = kN * kLb_Per_kN;
      p.soil = c.us;
      const Run_Result us = Run(p);
      p.si = true;
      p.soil = c.si;
      const Run_Result si = Run(p);
      EXPECT_TRUE(Converged(us));
      EXPECT_TRUE(Converged(si));
      const std::vector<double> hu = Head(us), hs = Head(si);
      ASSERT_EQ(hu.size(), 5u);
      ASSERT_EQ(hs.size(), 5u);
      EXPECT_NEAR(hs[1] / 0.0254, hu[1], 2e-6 * std::fabs(hu[1]));               // in
      EXPECT_NEAR(hs[2] * kLb_Per_kN / 0.0254, hu[2], 2e-6 * std::fabs(hu[2]));  // lb-in
      EXPECT_NEAR(hs[4], hu[4], 2e-6 * std::fabs(hu[4]));                        // rad
    }
  }
}

// Soft clay with input J whose strength is 0 at the ground (800 psf at 40 ft), J 0.5, and
// the same soil as soft clay: pu = 0 at the ground in both, and one answer.
TEST_F(Soil_Twin_Runs, SoftClayWithJOfZeroStrengthAtTheGround) {
  Problem p;
  p.shear_lb = 2000.0;
  p.soil = "1\n2 0.0 40.0\n50 0 0.02 0.5\n50 800 0.02 0.5\n";
  const Run_Result with_j = Run(p);
  p.soil = "1\n1 0.0 40.0\n50 0 0.02\n50 800 0.02\n";
  const Run_Result soft = Run(p);
  EXPECT_TRUE(Converged(with_j));
  EXPECT_TRUE(Converged(soft));
  ASSERT_EQ(Head(soft).size(), 5u);
  EXPECT_EQ(Head(with_j), Head(soft));
}

// A pile wholly in loess (qc 1000 psi, 130 pcf, one cycle) under 10 kips converges. The
// independent solution of the beam on the loess curve (central differences on meshes of
// 1, 0.5 and 0.25 in, secant moduli iterated to convergence) gives head deflections of
// 0.0073554, 0.0073542 and 0.0073537 in; the same solver on a uniform elastic foundation
// gives the closed form 2 V beta / k to 4e-5.
TEST_F(Soil_Twin_Runs, PileWhollyInLoess) {
  Problem p;
  p.increments = 500;
  p.soil = "1\n14 0.0 40.0\n130.0 1000.0\n130.0 1000.0\n";
  const Run_Result r = Run(p);
  EXPECT_TRUE(Converged(r));
  const std::vector<double> h = Head(r);
  ASSERT_EQ(h.size(), 5u);
  EXPECT_NEAR(std::fabs(h[1]), 0.0073537, 0.003 * 0.0073537);
}

// Cemented silt from the ground surface (115 pcf, phi 30 degrees, k 200 pci; in SI their
// twins) with cohesions typed in either unit system, each run with its twin, on level
// ground and on a ground slope of -15 degrees under a batter of 5 degrees, 20 kips at the
// head. At the ground kH = pu = 0: the curve printed there is of type 1 with the cohesion's
// resistance, on level ground p = 3 c b (y / ym)^0.8 at its third point (y = ym / 13), and
// the twins deflect alike. Rounding gave one twin of each of these the tri-linear curve,
// 0 at the ground node (20.05 kPa in SI: +0.8 %; 417.918 psf in US: +1.5 %; 1700 psf,
// in SI: +3.1 %; 2000 psf on the slope, in US: +5.2 %).
TEST_F(Soil_Twin_Runs, CementedSiltAtTheGroundSurfaceInBothUnitSystems) {
  const struct Case {
    const char* name;
    bool si_typed;
    double typed;  // kPa or psf
    bool slope;
  } cases[] = {
      {"SI20.05", true, 20.05, false},      {"US417.918", false, 417.918, false},
      {"US1700", false, 1700.0, false},     {"SI95.76", true, 95.76, false},
      {"SlopeUS2000", false, 2000.0, true}, {"SlopeSI95.76", true, 95.76, true},
      {"SlopeUS1000", false, 1000.0, true},
  };
  const double k_si = 200.0 * kPcf_To_kN_per_m3 * 1728.0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const double psf = c.si_typed ? c.typed / kPsf_To_kPa : c.typed;
    const double kpa = c.si_typed ? c.typed : c.typed * kPsf_To_kPa;
    Run_Result r[2];
    for (int run = 0; run < 2; ++run) {
      const bool si = run == 1;
      const std::string line =
          si ? Num(115.0 * kPcf_To_kN_per_m3) + " " + Num(kpa) + " 30 0.005 " + Num(k_si) + "\n"
             : "115 " + Num(psf) + " 30 0.005 200\n";
      Problem p;
      p.si = si;
      p.shear_lb = 20000.0;
      p.soil = std::string("1\n15 0.0 ") + (si ? "12.192" : "40.0") + "\n" + line + line;
      p.depths = "1\n1 0.0\n";
      std::string input = Input_File(p);
      if (c.slope)
        input.replace(input.find("\nEND\n"), 5, "\nPILE BATTER AND SLOPE\n-15.0\n5.0\nEND\n");
      M.options.Number_of_Cycles = 0.0;
      r[run] = run_input(input);
      EXPECT_TRUE(Converged(r[run])) << run;
      EXPECT_EQ(Count_Starting(r[run].report, "This is a type 1 curve, including the parabolic"),
                1u)
          << run;
      const std::vector<Curve> curves = Printed_Curves(r[run].report);
      ASSERT_EQ(curves.size(), 1u) << run;
      ASSERT_EQ(curves[0].rows.size(), 17u) << run;
      const double p3 = curves[0].rows[2].second;
      EXPECT_GT(p3, 0.0) << run;
      if (!c.slope) {
        const double want =
            3.0 * (si ? kpa * 0.6096 : psf / 144.0 * 24.0) * std::pow(1.0 / 13.0, 0.8);
        EXPECT_NEAR(p3, want, 2e-5 + 1e-6 * want) << run;
      }
    }
    const std::vector<double> hu = Head(r[0]), hs = Head(r[1]);
    ASSERT_EQ(hu.size(), 5u);
    ASSERT_EQ(hs.size(), 5u);
    EXPECT_NEAR(hs[1] / 0.0254, hu[1], 1e-6 * std::fabs(hu[1]));
    EXPECT_NEAR(hs[4], hu[4], 1e-6 * std::fabs(hu[4]));
  }
}

// Default-table bounds typed as the input guide writes them, in whole runs with their twins
// and with the row's value typed. Soft clay (50 pcf, e50 0) at 23.94 kPa takes the row from
// 500 psf, e50 0.01, as its twin 499.997 psf does (it took 0.02: +34 %); stiff clay without
// free water (120 pcf) at 47.88 kPa the row from 1000 psf, 0.007 (+18 %). API sand (phi 35, k 0) at
// 77.76 pcf lies on the water table and below it, k 85.61622 pci by the fit below water; at
// 77.8 pcf and its twin 12.2214 kN/m3 above it, 142.527 pci (the twins differed by 30 %).
TEST_F(Soil_Twin_Runs, DefaultTableBoundsInBothUnitSystems) {
  const std::string g50 = Num(50.0 * kPcf_To_kN_per_m3), g120 = Num(120.0 * kPcf_To_kN_per_m3);
  const auto layer = [](bool si, const std::string& code, const std::string& values) {
    return "1\n" + code + " 0.0 " + (si ? "12.192" : "40.0") + "\n" + values + "\n" + values + "\n";
  };
  const double kpci = 1728.0 * kPcf_To_kN_per_m3;
  const struct Case {
    const char* name;
    bool si;
    std::string soil;
  } groups[][3] = {
      {{"SoftClayUSTwin", false, layer(false, "1", "50 " + Num(23.94 / kPsf_To_kPa) + " 0")},
       {"SoftClaySI23.94kPa", true, layer(true, "1", g50 + " 23.94 0")},
       {"SoftClaySIRowTyped", true, layer(true, "1", g50 + " 23.94 0.01")}},
      {{"StiffClayUSTwin", false, layer(false, "4", "120 " + Num(47.88 / kPsf_To_kPa) + " 0")},
       {"StiffClaySI47.88kPa", true, layer(true, "4", g120 + " 47.88 0")},
       {"StiffClaySIRowTyped", true, layer(true, "4", g120 + " 47.88 0.007")}},
      {{"APISandUS77.76pcf", false, layer(false, "7", "77.76 35 0")},
       {"APISandSITwin", true, layer(true, "7", Num(77.76 * kPcf_To_kN_per_m3) + " 35 0")},
       {"APISandUSRowTyped", false, layer(false, "7", "77.76 35 85.61622")}},
      {{"APISandUS77.8pcf", false, layer(false, "7", "77.8 35 0")},
       {"APISandSITwin", true, layer(true, "7", Num(77.8 * kPcf_To_kN_per_m3) + " 35 0")},
       {"APISandSIRowTyped", true,
        layer(true, "7", Num(77.8 * kPcf_To_kN_per_m3) + " 35 " + Num(142.527 * kpci))}},
  };
  for (const auto& group : groups) {
    std::vector<double> first;
    for (const Case& c : group) {
      SCOPED_TRACE(c.name);
      Problem p;
      p.si = c.si;
      p.soil = c.soil;
      const Run_Result r = Run(p);
      EXPECT_TRUE(Converged(r));
      const std::vector<double> h = Head(r);
      ASSERT_EQ(h.size(), 5u);
      const double y = c.si ? h[1] / 0.0254 : h[1];
      if (first.empty()) {
        first = {y, h[4]};
        continue;
      }
      EXPECT_NEAR(y, first[0], 1e-6 * std::fabs(first[0]));
      EXPECT_NEAR(h[4], first[1], 1e-6 * std::fabs(first[1]));
    }
  }
}

// The soil of a layer-top twin: "@T" stands for the top of layer 2 as written.
std::string With_Top(const std::string& pattern, const std::string& top) {
  std::string out = pattern;
  const std::size_t at = out.find("@T");
  if (at != std::string::npos) out.replace(at, 2, top);
  return out;
}

// What a twin must share: every plot record (the node results, the curves of the sections,
// the printed p-y curves), the layering rows and the printed curves of the report.
void Expect_Same_Results(const Run_Result& twin, const Run_Result& r) {
  EXPECT_EQ(r.plot, twin.plot);
  EXPECT_EQ(Layering_Rows(r.report), Layering_Rows(twin.report));
  const std::vector<Curve> a = Printed_Curves(twin.report), b = Printed_Curves(r.report);
  ASSERT_EQ(b.size(), a.size());
  for (std::size_t k = 0; k < a.size(); ++k) {
    EXPECT_EQ(b[k].rows, a[k].rows) << k;
    EXPECT_EQ(b[k].values, a[k].values) << k;
  }
}

// Lines of a report from the first line equal to `first`, `n` of them.
Lines Report_Lines(const Lines& report, const std::string& first, std::size_t n) {
  const auto at = std::find(report.begin(), report.end(), first);
  if (at == report.end() || static_cast<std::size_t>(report.end() - at) < n) return {};
  return Lines(at, at + static_cast<long>(n));
}

// A layer 2 written to begin 0.5 m below or above the bottom of layer 1 (8.0 m) begins at
// 8.0 m, with the values of its top line there: every result is that of its twin written
// from 8.0 m, under warning 403, counted once, whose block in the layer's report names the
// layer, its soil, its top as input and where it begins. A top within a millionth of the
// pile length (12.192 m) of 8.0 m is the twin itself, with no warning. Sand and weak rock
// under a layer without their values stopped the run at the top of the layer (a friction
// angle or a k_rm of 0, the upper layer's, at 8.0 m); the clay took cohesions between the
// sand's 0 and its own; the input curves gave no resistance above 8.5 m.
TEST_F(Soil_Twin_Runs, LayerWrittenOffTheBottomAboveBeginsThereAsItsTwin) {
  const struct Case {
    const char* name;
    const char* soil;    // SI; "@T" the top of layer 2
    const char* second;  // the report's name of layer 2's soil
  } cases[] = {
      {"SandUnderSoftClay",
       "2\n1 0.0 8.0\n8.0 30.0 0.01\n8.0 30.0 0.01\n6 @T 30.0\n10.0 38.0 0.0\n10.0 38.0 0.0\n",
       "Sand (Reese, et al.)"},
      {"WeakRockUnderSand",
       "2\n6 0.0 8.0\n10.0 35.0 0.0\n10.0 35.0 0.0\n"
       "10 @T 30.0\n20.0 5000.0 500000.0 50.0 0.0001\n20.0 5000.0 500000.0 50.0 0.0001\n",
       "Weak Rock"},
      {"SoftClayUnderSand",
       "2\n6 0.0 8.0\n10.0 35.0 0.0\n10.0 35.0 0.0\n1 @T 30.0\n8.0 40.0 0.01\n8.0 40.0 0.01\n",
       "Soft Clay"},
      {"InputCurvesUnderSand",
       "2\n6 0.0 8.0\n10.0 35.0 0.0\n10.0 35.0 0.0\n"
       "17 @T 30.0\n9.0 3\n0.0 0.0\n0.01 60.0\n0.1 120.0\n9.0 3\n0.0 0.0\n0.01 90.0\n0.1 180.0\n",
       "User Input p-y Curves"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Problem p;
    p.si = true;
    p.depths = "2\n1 8.2\n2 10.0\n";  // in the depth between the two tops, and below it
    p.soil = With_Top(c.soil, "8.0");
    const Run_Result twin = Run(p);
    ASSERT_TRUE(Converged(twin));
    ASSERT_EQ(twin.status, 0);
    ASSERT_EQ(Printed_Curves(twin.report).size(), 2u);
    const struct Top {
      const char* written;
      const char* shown;  // in the warning's block; nullptr: no warning
    } tops[] = {{"8.5", "8.500"},
                {"7.5", "7.500"},
                {"8.00001", nullptr},
                {"7.99999", nullptr},
                {"8.00002", "8.000"}};
    for (const Top& t : tops) {
      SCOPED_TRACE(t.written);
      p.soil = With_Top(c.soil, t.written);
      const Run_Result r = Run(p);
      EXPECT_TRUE(Converged(r));
      Expect_Same_Results(twin, r);
      const std::string heading =
          "**** Warning - Soil Layer Top Not at the Bottom of the Layer Above ****";
      if (t.shown == nullptr) {
        EXPECT_EQ(r.status, 0);
        EXPECT_EQ(Count_Starting(r.report, heading), 0u);
        continue;
      }
      EXPECT_EQ(r.status, -403);
      EXPECT_EQ(M.warnings.Warning_Count(403), 1);
      EXPECT_EQ(Report_Lines(r.report, heading, 4),
                (Lines{heading, "",
                       std::string("   Layer 2, ") + c.second + ", was input with its top at " +
                           t.shown + " m.",
                       "   It begins at the bottom of layer 1, at 8.000 m, with the values of its "
                       "top line."}));
      EXPECT_EQ(Count_Starting(r.report, heading), 2u);  // the block and the summary
      EXPECT_EQ(Count_Starting(r.report, "The following warning was reported 1 times"), 1u);
      // The report of input data shows the top where the layer begins.
      EXPECT_EQ(Count_Starting(r.report,
                               "   Distance from top of pile to top of layer        "
                               "   =     8.000000 m"),
                1u);
    }
  }
}

// Every layer written off the bottom above counts once, in a run that keeps the soil of
// the run before it as well: a run whose input omits SOIL LAYERS takes the layers as that
// input gave them, in US customary and SI units alike, with the same warnings and results.
TEST_F(Soil_Twin_Runs, LayerTopsOfTheSoilKeptFromTheRunBefore) {
  const struct Case {
    const char* name;
    bool si;
    const char* soil;
    const char* twin;
  } cases[] = {
      {"US", false,
       "3\n1 0.0 10.0\n60.0 600.0 0.01\n60.0 600.0 0.01\n6 11.0 20.0\n60.0 38.0 0.0\n"
       "60.0 38.0 0.0\n1 19.0 60.0\n60.0 900.0 0.01\n60.0 900.0 0.01\n",
       "3\n1 0.0 10.0\n60.0 600.0 0.01\n60.0 600.0 0.01\n6 10.0 20.0\n60.0 38.0 0.0\n"
       "60.0 38.0 0.0\n1 20.0 60.0\n60.0 900.0 0.01\n60.0 900.0 0.01\n"},
      {"SI", true,
       "3\n1 0.0 3.0\n9.0 30.0 0.01\n9.0 30.0 0.01\n6 3.3 6.0\n9.0 38.0 0.0\n9.0 38.0 0.0\n"
       "1 5.8 20.0\n9.0 45.0 0.01\n9.0 45.0 0.01\n",
       "3\n1 0.0 3.0\n9.0 30.0 0.01\n9.0 30.0 0.01\n6 3.0 6.0\n9.0 38.0 0.0\n9.0 38.0 0.0\n"
       "1 6.0 20.0\n9.0 45.0 0.01\n9.0 45.0 0.01\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Problem p;
    p.si = c.si;
    p.soil = c.twin;
    const Run_Result twin = Run(p);
    ASSERT_TRUE(Converged(twin));
    ASSERT_EQ(twin.status, 0);
    p.soil = c.soil;
    const std::string input = Input_File(p);
    for (int run = 0; run < 2; ++run) {
      SCOPED_TRACE(run == 0 ? "soil given" : "soil kept");
      std::string text = input;
      if (run == 1) {
        const std::size_t from = text.find("SOIL LAYERS\n"), to = text.find("LOADING\n");
        ASSERT_NE(from, std::string::npos);
        text.erase(from, to - from);
      }
      M.options.Number_of_Cycles = 0.0;
      const Run_Result r = run_input(text);
      EXPECT_TRUE(Converged(r));
      EXPECT_EQ(r.status, -403);
      EXPECT_EQ(M.warnings.Warning_Count(403), 2);
      EXPECT_EQ(Count_Starting(r.report, "The following warning was reported 2 times"), 1u);
      Expect_Same_Results(twin, r);
    }
  }
}

// "Loading Cyclic" is no option line (the option is "Loading CYCLIC"): it and the count of
// cycles after it are passed over with warning 405, counted for each, and the run is the
// static run of its twin, named in the report and the runtime messages; the cyclic run
// deflects more.
TEST_F(Soil_Twin_Runs, MisspeltCyclicLoadingRunsStaticUnderAWarning) {
  Problem p;
  p.shear_lb = 40000.0;  // the head deflects beyond 3 y50 (0.9 in), where cyclic clay is softer
  p.soil = "1\n1 0.0 40.0\n50 400 0.005\n50 400 0.005\n";
  p.depths = "1\n1 5.0\n";
  const Run_Result twin = Run(p);
  ASSERT_TRUE(Converged(twin));
  ASSERT_EQ(twin.status, 0);
  p.loading = "Loading CYCLIC\n100\n";
  const Run_Result cyclic = Run(p);
  ASSERT_TRUE(Converged(cyclic));
  p.loading = "Loading Cyclic\n100\n";
  const Run_Result r = Run(p);
  EXPECT_TRUE(Converged(r));
  EXPECT_EQ(r.status, -405);
  EXPECT_EQ(M.warnings.Warning_Count(405), 2);
  EXPECT_FALSE(M.options.Loading_CYCLIC);
  EXPECT_EQ(r.plot, twin.plot);
  ASSERT_EQ(Head(r).size(), 5u);
  ASSERT_EQ(Head(cyclic).size(), 5u);
  EXPECT_GT(std::fabs(Head(cyclic)[1]), 1.2 * std::fabs(Head(r)[1]));
  const std::string heading = "**** Warning - Option Line Passed Over ****";
  const auto named = [](const std::string& line) {
    return "The line \"" + line +
           "\" of the OPTIONS section is no option of this program and was passed over.";
  };
  EXPECT_EQ(Report_Lines(r.report, heading, 3),
            (Lines{heading, named("Loading Cyclic"), named("100")}));
  EXPECT_EQ(Report_Lines(r.messages, heading, 2), (Lines{heading, named("Loading Cyclic")}));
  EXPECT_EQ(Count_Starting(r.messages, heading), 2u);
  EXPECT_EQ(Count_Starting(r.report, "The following warning was reported 2 times"), 1u);
  EXPECT_EQ(Count_Starting(r.report,
                           "Static loading criteria were used when computing p-y curves "
                           "for all analyses."),
            1u);
}

// Cemented silt whose k makes two curve forms meet at a node: 500 psf, 30 degrees, 115 pcf
// and k = 17.04646443515241 pci, where k H yu = pu at 4 ft (bi-linear and tri-linear), and
// 23.94 kPa, 30 degrees, 18.07 kN/m3 and k = 16310.238404017306 kN/m3 on a pile of 12 m,
// where k H ym = pm at 1.2 m (tri-linear and the one with the parabola), 20 kips at the
// head. The run at the tie stopped with Runtime Error 46 while its neighbours a unit of
// the last place away ran: it runs, and the runs from two units below to two units above
// answer alike. The curve printed at the tie's depth starts on the initial line k H y, to
// yu in the first case (and is k H yu beyond), to ym in the second.
TEST_F(Soil_Twin_Runs, CementedSiltAtATieOfTwoCurveFormsRuns) {
  const struct Tie_Case {
    const char* name;
    bool si;
    double k, H, ym, yu;  // H the depth of the tie, ft or m; ym, yu in or m
    const char* soil;     // unit weight and cohesion as typed
  } cases[] = {
      {"US", false, 17.04646443515241, 4.0, 0.4, 0.9, "115.0 500.0"},
      {"SI", true, 16310.238404017306, 1.2, 0.6096 / 60.0, 3.0 * 0.6096 / 80.0, "18.07 23.94"},
  };
  for (const Tie_Case& c : cases) {
    SCOPED_TRACE(c.name);
    const double kH = c.k * (c.si ? c.H : c.H * 12.0);
    std::vector<double> first_head;
    double k = c.k;
    for (int i = 0; i < 2; ++i) k = std::nextafter(k, 0.0);
    for (int ulps = -2; ulps <= 2; ++ulps, k = std::nextafter(k, 2.0 * c.k)) {
      SCOPED_TRACE(ulps);
      char typed_k[40];
      std::snprintf(typed_k, sizeof typed_k, "%.17g", k);
      const std::string line = std::string(c.soil) + " 30.0 0.0 " + typed_k + "\n";
      Problem p;
      p.si = c.si;
      p.length_ft = c.si ? 12.0 / 0.3048 : 40.0;
      p.shear_lb = 20000.0;
      p.soil = std::string("1\n15 0.0 ") + (c.si ? "15.0" : "50.0") + "\n" + line + line;
      p.depths = "1\n1 " + Num(c.H) + "\n";
      const Run_Result r = Run(p);
      ASSERT_TRUE(Converged(r));
      const std::vector<double> h = Head(r);
      ASSERT_EQ(h.size(), 5u);
      if (ulps == -2) first_head = h;
      for (std::size_t j = 0; j < 5; ++j)
        EXPECT_NEAR(h[j], first_head[j], 1e-9 * std::fabs(first_head[j]) + 1e-12) << j;
      // The points of the printed curve, to eight digits (plot records Line 8).
      const auto rows = Records(r.plot, "Line 8(");
      ASSERT_EQ(rows.size(), 17u);
      int on_initial_line = 0;
      for (const auto& row : rows) {
        ASSERT_GE(row.size(), 2u);
        const double y = row[0], pr = row[1];
        if (y <= (c.si ? c.ym : c.yu) * (1.0 + 1e-7)) {
          EXPECT_NEAR(pr, kH * y, 2e-7 * kH * y) << y;
          ++on_initial_line;
        } else if (!c.si) {
          EXPECT_NEAR(pr, kH * c.yu, 2e-7 * kH * c.yu) << y;
        }
      }
      EXPECT_GE(on_initial_line, 15);
    }
  }
}

}  // namespace
}  // namespace kavro::whole_run
