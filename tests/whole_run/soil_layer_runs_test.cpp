// Whole pile analyses through KGO and the soil layers they stand in: the pipe pile of the
// example (24 in, 40 ft, 100 increments of 4.8 in) under a head shear of 10 kips. Battered
// at 15 degrees in two layers of user-input curves that are straight lines, whose slopes
// differ at the top and the bottom of each layer: a straight curve p = k y makes the secant
// modulus k itself, so every node's reported soil reaction over its deflection shows the k
// it was given. And a layer of a soil type without a p-y criterion, which stops the run
// only where the pile reaches it; and where the group factors may begin against the ground.
#include <gtest/gtest.h>
#include <kavro/kgo.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <regex>
#include <string>
#include <utility>

#include "whole_run/elastic_pipe_input.h"
#include "whole_run/whole_run_support.h"

namespace kavro::whole_run {
namespace {

// A straight curve of slope k (lb/in per in) through (0, 0) and (10 in, 10 k).
std::string Line_Curve(double k) {
  return "0.0 2\n0.0 0.0\n10.0 " + std::to_string(10.0 * k) + "\n";
}

// The input with the soil layers and the batter given.
std::string Input_File(const std::string& soil, const std::string& batter) {
  return "KAVROP9\nTITLE\nPipe pile in layers of soil\n\n\n\n\n"
         "OPTIONS\nUnits USCS\nComputeEIOnly NO\nUseLRFD NO\nLoading STATIC\n"
         "UsePYModifiers NO\nUseTipShear NO\nUseDistributedLoading NO\nUseSoilMovement NO\n"
         "ComputeKmatrix NO\nComputePushover NO\nComputePileBuckling NO\n"
         "ComputeShearCapacity NO\nComputeInteraction NO\n"
         "NumberPileIncrements\n100\nIterationsLimit\n100\nMaxDeflectionLimit\n100.0\n"
         "ConvergenceTolerance\n0.00001\nPrintPYCurves NO\nPrintSummaryOnly NO\n1\n"
         "PrintNarrowReport NO\nEND OPTIONS\n"
         "SECTIONS\n1\n1\n11\n40.0\n3\n29000000.0\n24.0\n24.0\n0.5\n0.5\n"
         "36.913714\n36.913714\n2549.3534\n2549.3534\n"
         "SOIL LAYERS\n" +
         soil + "PILE BATTER AND SLOPE\n0.0\n" + batter +
         "\n"
         "LOADING\n1\n1 1 10000.0 0.0 0.0 1\nEND\n";
}

class Soil_Layer_Runs : public In_Temp_Dir {};

// The layers take their nodes by vertical depth z = x cos 15 (the tip at 38.64 ft), so the
// nodes from 20 ft to 20.7 ft along the pile belong to the upper layer: each must take that
// layer's curves at its own z, k = 20 + 180 z / 20 ft, not lose its spring because x has
// passed the bottom curve's depth; below, k = 300 + 300 (z - 20 ft) / 20 ft.
TEST_F(Soil_Layer_Runs, BatteredPileTakesEveryNodesUserCurveAtItsVerticalDepth) {
  const std::string soil = "2\n17 0.0 20.0\n" + Line_Curve(20.0) + Line_Curve(200.0) +
                           "17 20.0 40.0\n" + Line_Curve(300.0) + Line_Curve(600.0);
  const Run_Result r = run_input(Input_File(soil, "15.0"));
  ASSERT_EQ(r.status, 0);
  const auto line10 = Records(r.plot, "Line 10(");
  ASSERT_EQ(line10.size(), 101u);
  const double c15 = std::cos(15.0 * 3.141592653589793 / 180.0);
  double y_max = 0.0;
  for (const auto& n : line10) y_max = std::fmax(y_max, std::fabs(n[1]));
  ASSERT_GT(y_max, 0.0);
  std::size_t checked = 0, upper_past_its_bottom = 0;
  for (const auto& n : line10) {
    const double x = n[0], y = n[1], p = n[4];
    const double z = x * c15;
    const double k = z < 240.0 ? 20.0 + 180.0 * z / 240.0 : 300.0 + 300.0 * (z - 240.0) / 240.0;
    SCOPED_TRACE(x);
    if (std::fabs(y) < 1e-4 * y_max) continue;  // near a zero of the deflection
    EXPECT_NE(p, 0.0);
    EXPECT_NEAR(-p / y, k, 1e-5 * k);
    ++checked;
    if (z < 240.0 && x > 240.0) ++upper_past_its_bottom;
  }
  EXPECT_GE(checked, 90u);
  EXPECT_EQ(upper_past_its_bottom, 1u);  // the node at 244.8 in (z 236.46 in)
}

// A "Frz Soil" layer has no criterion: its nodes would keep the starting modulus of the
// run's internal units. The pile analysis stops with an input data error after the echo.
TEST_F(Soil_Layer_Runs, LayerWithoutCriterionIsAnInputError) {
  const Run_Result r =
      run_input(Input_File("2\n16 0.0 20.0\n100.0 100.0\n100.0 100.0\n18 20.0 40.0\n", "0.0"));
  EXPECT_EQ(r.status, 151);
  auto has = [](const Lines& l, const std::string& s) {  // a line that begins so
    for (const auto& x : l)
      if (x.rfind(s, 0) == 0) return true;
    return false;
  };
  for (const Lines* f : {&r.report, &r.messages}) {
    EXPECT_TRUE(has(*f, "**** Input Data Error No. 51 ****"));
    EXPECT_TRUE(has(*f, "Problem:  Soil layer 2 is of soil type 18 (Frz Soil),"));
  }
  EXPECT_TRUE(has(r.report, "Kavro ended prematurely due to input error number INP00051"));
  EXPECT_TRUE(has(r.messages, "The analysis ended due to input error No. 51."));
  EXPECT_EQ(Records(r.plot, "Line 10(").size(), 0u);  // nothing was solved
}

// The group factors of a pile standing 2 ft (0.6 m) above the ground in an elastic subgrade
// (Es = k b, k 100 pci or 27000 kN/m3 on the 24 in pipe), p-multiplier 0.5 from the first
// row down: a first row above the ground is Input Data Error 21; at the ground every node
// in the soil springs with 0.5 k b; below it, the nodes from the ground down to the row
// keep k b (multiplier 1) and those below take 0.5 k b.
TEST_F(Soil_Layer_Runs, GroupFactorsBeginAtOrBelowTheGroundNotAbove) {
  const struct {
    bool si;
    const char* ground;  // the top of the layer, ft or m
    const char* first;   // the first row's depth, ft or m
    double first_in_plot_units;
    int status;
  } cases[] = {
      {false, "2.0", "1.5", 18.0, 121}, {false, "2.0", "2.0", 24.0, 0},
      {false, "2.0", "10.0", 120.0, 0}, {true, "0.6", "0.45", 0.45, 121},
      {true, "0.6", "0.6", 0.6, 0},     {true, "0.6", "3.0", 3.0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.si ? "SI" : "US") + ", first row at " + c.first);
    Elastic_Pipe_Input in;
    in.title = "Group factors against the ground";
    in.si = c.si;
    in.length = c.si ? "12.0" : "40.0";
    in.tolerance = c.si ? "2.54E-7" : "0.00001";
    in.shear = c.si ? "44.48" : "10000.0";
    const std::string line = c.si ? "18.0 27000.0\n" : "110.0 100.0\n";  // unit weight, k
    in.soil = std::string("1\n16 ") + c.ground + (c.si ? " 15.0\n" : " 45.0\n") + line + line;
    std::string text = Elastic_Pipe_Input_File(in);
    text.replace(text.find("UsePYModifiers NO"), 17, "UsePYModifiers YES");
    text.insert(text.find("LOADING\n"), std::string("GROUPEFF\n2\n1 ") + c.first + " 0.5 1.0\n2 " +
                                            (c.si ? "15.0" : "45.0") + " 0.5 1.0\n");
    const Run_Result r = run_input(text);
    ASSERT_EQ(r.status, c.status);
    if (c.status != 0) {
      EXPECT_EQ(Count_Starting(r.report, "**** Input Data Error No. 21 ****"), 1u);
      EXPECT_EQ(Records(r.plot, "Line 10(").size(), 0u);
      continue;
    }
    const double ground = c.si ? 0.6 : 24.0;                   // plot units: in or m
    const double kb = c.si ? 27000.0 * 0.6096 : 100.0 * 24.0;  // lb/in per in, kN/m per m
    const auto nodes = Records(r.plot, "Line 10(");
    ASSERT_EQ(nodes.size(), 101u);
    std::size_t whole = 0, halved = 0;
    for (const auto& n : nodes) {
      const double z = n[0], y = n[1], p = n[4];
      SCOPED_TRACE(z);
      if (z < ground - 1e-9 || std::fabs(z - c.first_in_plot_units) < 1e-9) continue;
      if (std::fabs(y) < 1e-9 * (c.si ? 1.0 : 39.37)) continue;  // near a zero of the deflection
      const double want = z < c.first_in_plot_units ? kb : 0.5 * kb;
      EXPECT_NEAR(-p / y, want, 1e-6 * want);
      (z < c.first_in_plot_units ? whole : halved) += 1;
    }
    EXPECT_EQ(whole > 0, c.first_in_plot_units > ground + 1e-9);
    EXPECT_GT(halved, 50u);
  }
}

// A number field that holds a not-a-number or an infinity, as the formatter writes them.
bool Has_Non_Finite(const Lines& l) {
  static const std::regex bad("\\b(NaN|Inf|Infinity|Not-a-Numb)\\b");
  for (const auto& x : l)
    if (std::regex_search(x, bad)) return true;
  return false;
}

// A layer of frozen soil wholly below the tip holds no node: the run is that of its twin
// without the layer, node for node. Soft clay whose interface with it lies at the tip, a
// frozen layer under a layer of sand the tip ends in, and a battered pile whose tip
// (z = 40 ft cos 15 = 38.64 ft) ends above the frozen layer's top at 39 ft; the soil must
// reach 40 ft all the same, so its twin ends in a layer of elastic subgrade instead.
TEST_F(Soil_Layer_Runs, FrozenSoilWhollyBelowTheTipIsPassedOver) {
  const std::string clay_40 = "1 0.0 40.0\n100.0 500.0 0.01\n100.0 800.0 0.01\n";
  const std::string clay_30 = "1 0.0 30.0\n100.0 500.0 0.01\n100.0 800.0 0.01\n";
  const std::string sand_45 = "6 30.0 45.0\n110.0 34.0 90.0\n110.0 36.0 90.0\n";
  const std::string sand_39 = "6 0.0 39.0\n110.0 34.0 90.0\n110.0 36.0 90.0\n";
  const struct {
    const char* what;
    std::string with_frozen, twin, batter;
  } cases[] = {
      {"soft clay to the tip", "2\n" + clay_40 + "18 40.0 60.0\n", "1\n" + clay_40, "0.0"},
      {"soft clay over sand past the tip", "3\n" + clay_30 + sand_45 + "18 45.0 60.0\n",
       "2\n" + clay_30 + sand_45, "0.0"},
      {"battered pile in sand", "2\n" + sand_39 + "18 39.0 60.0\n",
       "2\n" + sand_39 + "16 39.0 60.0\n110.0 500.0\n110.0 500.0\n", "15.0"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const Run_Result twin = run_input(Input_File(c.twin, c.batter));
    ASSERT_EQ(twin.status, 0);
    const Run_Result r = run_input(Input_File(c.with_frozen, c.batter));
    ASSERT_EQ(r.status, 0);
    const auto nodes = Records(r.plot, "Line 10("), twin_nodes = Records(twin.plot, "Line 10(");
    ASSERT_EQ(nodes.size(), 101u);
    EXPECT_EQ(nodes, twin_nodes);
    for (const Lines* f : {&r.report, &r.plot, &r.messages}) EXPECT_FALSE(Has_Non_Finite(*f));
  }
}

// The battered pile's tip at z = 38.64 ft reaches a frozen layer from 38.5 ft: the run stops.
TEST_F(Soil_Layer_Runs, FrozenSoilTheBatteredTipReachesIsAnInputError) {
  const Run_Result r = run_input(
      Input_File("2\n6 0.0 38.5\n110.0 34.0 90.0\n110.0 36.0 90.0\n18 38.5 60.0\n", "15.0"));
  EXPECT_EQ(r.status, 151);
  EXPECT_TRUE(Count_Starting(r.report, "Problem:  Soil layer 2 is of soil type 18 (Frz Soil),"));
  EXPECT_EQ(Records(r.plot, "Line 10(").size(), 0u);
}

// Lines of the runtime message file, less its two run-time lines (which read the clock).
Lines Without_Run_Times(const Lines& l) {
  Lines out;
  for (std::size_t i = 0; i < l.size(); ++i) {
    if (is_runtime_pair(l, i)) {
      ++i;
      continue;
    }
    out.push_back(l[i]);
  }
  return out;
}

// A layer of soft clay thinner than the node spacing whose only node lies on its bottom,
// 10.1 to 10.4 ft with nodes every 0.4 ft (3.05 to 3.12 m, every 0.12 m), holds no node:
// the node at its bottom begins the layer below. The run ends normally and writes no line
// about it: between two layers of elastic subgrade (k 100 pci or 27000 kN/m3) every node
// in the soil springs with k b, and the runtime message file is that of the twin run
// without the clay; between two sands the run ends normally too. The same clay reaching
// half an increment below the node (10.6 ft, 3.18 m) holds it: there the node springs
// with the clay's modulus, not k b. US customary and SI, a decimal point and a comma.
TEST_F(Soil_Layer_Runs, ThinLayerWhoseOnlyNodeLiesOnItsBottomRunsWithoutALine) {
  struct Units {
    bool si;
    const char *length, *tolerance, *shear, *top, *bottom, *below, *tip;
    std::string subgrade, sand, clay;
    double node_z, kb;  // the node on the clay's bottom in plot units (in or m); k b
  };
  const Units units[] = {
      {false, "40.0", "0.00001", "10000.0", "10.1", "10.4", "10.6", "40.0", "110.0 100.0\n",
       "110.0 34.0 90.0\n", "100.0 500.0 0.01\n", 124.8, 100.0 * 24.0},
      {true, "12.0", "2.54E-7", "44.48", "3.05", "3.12", "3.18", "12.0", "17.3 27000.0\n",
       "17.3 34.0 24400.0\n", "15.7 24.0 0.01\n", 3.12, 27000.0 * 0.6096},
  };
  for (const Units& u : units) {
    const auto layers = [&](const std::string& over, const char* bottom, const std::string& under) {
      return std::string("3\n") + (over == u.sand ? "6" : "16") + " 0.0 " + u.top + "\n" + over +
             over + "1 " + u.top + " " + bottom + "\n" + u.clay + u.clay +
             (under == u.sand ? "6 " : "16 ") + bottom + " " + u.tip + "\n" + under + under;
    };
    const std::string twin = std::string("2\n16 0.0 ") + u.top + "\n" + u.subgrade + u.subgrade +
                             "16 " + u.top + " " + u.tip + "\n" + u.subgrade + u.subgrade;
    const auto input = [&](const std::string& soil) {
      Elastic_Pipe_Input in;
      in.title = "A thin layer of soft clay";
      in.si = u.si;
      in.length = u.length;
      in.tolerance = u.tolerance;
      in.shear = u.shear;
      in.soil = soil;
      return Elastic_Pipe_Input_File(in);
    };
    for (const int32_t mode : {KAVRO_DECIMAL_POINT, KAVRO_DECIMAL_COMMA}) {
      SCOPED_TRACE(std::string(u.si ? "SI" : "US") +
                   (mode == KAVRO_DECIMAL_COMMA ? ", decimal comma" : ", decimal point"));
      const Run_Result alone = run_input(input(twin), mode);
      ASSERT_EQ(alone.status, 0);
      const Run_Result thin = run_input(input(layers(u.subgrade, u.bottom, u.subgrade)), mode);
      ASSERT_EQ(thin.status, 0);
      EXPECT_EQ(Without_Run_Times(thin.messages), Without_Run_Times(alone.messages));
      const auto nodes = Records(thin.plot, "Line 10(");
      ASSERT_EQ(nodes.size(), 101u);
      for (const auto& n : nodes) {
        if (std::fabs(n[1]) < 1e-9) continue;  // near a zero of the deflection
        EXPECT_NEAR(-n[4] / n[1], u.kb, 1e-6 * u.kb) << "node at " << n[0];
      }
      EXPECT_EQ(nodes, Records(alone.plot, "Line 10("));

      const Run_Result sands = run_input(input(layers(u.sand, u.bottom, u.sand)), mode);
      EXPECT_EQ(sands.status, 0);
      for (const Lines* f : {&sands.messages, &sands.report}) {
        EXPECT_EQ(Count_Starting(*f, "ERROR"), 0u);
        EXPECT_EQ(Count_Starting(*f, "Layer = "), 0u);
      }

      const Run_Result holds = run_input(input(layers(u.subgrade, u.below, u.subgrade)), mode);
      ASSERT_EQ(holds.status, 0);
      EXPECT_EQ(Count_Starting(holds.messages, "ERROR"), 0u);
      bool found = false;
      for (const auto& n : Records(holds.plot, "Line 10(")) {
        if (std::fabs(n[0] - u.node_z) > 1e-9 * u.node_z) continue;
        found = true;
        EXPECT_GT(std::fabs(-n[4] / n[1] - u.kb), 0.01 * u.kb) << "the clay's node springs";
      }
      EXPECT_TRUE(found);
    }
  }
}

// The advice on effective unit weights in whole runs, each limit at, just inside and just
// outside: a weight at a limit is inside the limits its text quotes ("20 pcf to 140 pcf",
// "3.15 kN/m3 to 22 kN/m3"), and only one beyond them names itself. The US customary pile
// stands in an elastic subgrade, the SI one (the example of input p-y curves) in two layers
// of user curves: neither criterion reads the weight, so every run ends normally, the
// advice uncounted.
TEST_F(Soil_Layer_Runs, UnitWeightAdviceOnlyBeyondItsLimits) {
  const std::string si_example =
      slurp(fs::path(KAVRO_SOURCE_DIR) / "examples" / "input_py_curves.kvi");
  const struct {
    const char* name;
    bool si;
    const char *lo, *hi;  // as input: the top and bottom weights of each layer
    const char* named;    // the line of the value beyond a limit, if any
  } cases[] = {
      {"UsLowAtTheLimit", false, "20.0", "100.0", nullptr},
      {"UsLowJustInside", false, "20.01", "100.0", nullptr},
      {"UsLowJustOutside", false, "19.99", "100.0",
       "The minimum input value for effective unit weight = 19.99 pcf"},
      {"UsHighAtTheLimit", false, "100.0", "140.0", nullptr},
      {"UsHighJustInside", false, "100.0", "139.99", nullptr},
      {"UsHighJustOutside", false, "100.0", "140.01",
       "The maximum input value for effective unit weight = 140.01 pcf"},
      {"SiLowAtTheLimit", true, "3.15", "10.0", nullptr},
      {"SiLowJustInside", true, "3.16", "10.0", nullptr},
      {"SiLowJustOutside", true, "3.14", "10.0",
       "The minimum input value for effective unit weight = 3.14 kN/cu. m"},
      {"SiHighAtTheLimit", true, "10.0", "22.0", nullptr},
      {"SiHighJustInside", true, "10.0", "21.99", nullptr},
      {"SiHighJustOutside", true, "10.0", "22.01",
       "The maximum input value for effective unit weight = 22.01 kN/cu. m"},
  };
  const std::string advice =
      "Values entered for effective unit weights of soil were outside the limits of ";
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::string input;
    if (c.si) {
      input = si_example;
      const std::string lo = std::string("\n") + c.lo + " 6\n";
      const std::string hi = std::string("\n") + c.hi + " 6\n";
      for (const auto& [from, to] : {std::pair{"\n18.0 6\n", lo}, std::pair{"\n18.0 6\n", hi},
                                     std::pair{"\n9.0 6\n", lo}, std::pair{"\n9.0 6\n", hi}}) {
        const std::size_t at = input.find(from);
        ASSERT_NE(at, std::string::npos) << from;
        input.replace(at, std::string(from).size(), to);
      }
    } else {
      input = Input_File(std::string("1\n16 0.0 50.0\n") + c.lo + " 100.0\n" + c.hi + " 100.0\n",
                         "0.0");
    }
    const Run_Result r = run_input(input);
    EXPECT_EQ(r.status, 0);
    const std::size_t n = c.named ? 1u : 0u;
    EXPECT_EQ(std::count(r.report.begin(), r.report.end(), advice), static_cast<long>(n));
    EXPECT_EQ(std::count(r.messages.begin(), r.messages.end(), advice), static_cast<long>(n));
    EXPECT_EQ(Count_Starting(r.report, "The minimum input value for effective unit weight = ") +
                  Count_Starting(r.report, "The maximum input value for effective unit weight = "),
              n);
    if (c.named) {
      EXPECT_EQ(std::count(r.report.begin(), r.report.end(), c.named), 1);
    }
  }
}

}  // namespace
}  // namespace kavro::whole_run
