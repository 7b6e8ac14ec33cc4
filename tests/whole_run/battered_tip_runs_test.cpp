// Whole runs of a battered pile, whose tip lies at the vertical depth L cos(batter): the
// elastic pipe of 40 ft (12.192 m) at 10, 20 and 30 degrees, and upright, in an elastic
// subgrade, in US customary units and its SI twin. The soil layers and the printed depths
// are vertical depths: the soil has to reach the tip's vertical depth, not the pile
// length, and a curve is printed only down to it.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "model/model.h"
#include "pile/beam_closed_form.h"
#include "whole_run/elastic_pipe_input.h"
#include "whole_run/whole_run_support.h"

namespace kavro::whole_run {
namespace {

constexpr double kDeg = kPi / 180.0;
constexpr double kLength_Ft = 40.0, kLength_M = 12.192;
constexpr int kIncrements = 400;
// A subgrade of 1000 pci on the 24 in pipe: Es = k b = 24000 psi all along the pile, the
// same at every batter. The pile is long against 1 / beta = 56 in, so the closed form of
// the long beam holds at the head.
constexpr double kSubgrade_Pci = 1000.0;
constexpr double kShear_Lb = 20000.0, kThrust_Lb = 100000.0;

std::string Fixed(double v, int decimals) {
  char b[40];
  std::snprintf(b, sizeof b, "%.*f", decimals, v);
  return b;
}

// A depth typed to `decimals` places just below (deeper) or just above `v`: rounded away
// from it, or one unit of the last place away when `v` has no more places.
std::string Typed(double v, int decimals, bool deeper) {
  const double scale = std::pow(10.0, decimals), units = v * scale;
  double r = deeper ? std::ceil(units) : std::floor(units);
  if (std::fabs(units - std::round(units)) < 1e-6) r = std::round(units) + (deeper ? 1.0 : -1.0);
  return Fixed(r / scale, decimals);
}

struct Battered_Pile {
  bool si;
  double batter;  // degrees

  int decimals() const { return si ? 4 : 3; }
  double length() const { return si ? kLength_M : kLength_Ft; }
  double tip() const { return length() * std::cos(batter * kDeg); }
  const char* depth_label() const { return si ? "m " : "ft"; }

  // The input with the soil to `bottom` and the printed depths `depths` (ft or m).
  std::string input(const std::string& bottom, const std::string& depths) const {
    const std::string k = si ? Input_Number(kSubgrade_Pci * kPci_To_KN_M3, 12) : "1000.0";
    const std::string gamma = si ? Input_Number(110.0 * kPcf_To_KN_M3, 12) : "110.0";
    const std::string point = gamma + " " + k + "\n";
    std::string text =
        Elastic_Pipe_Input_File({.title = "Battered pipe, soil to its vertical tip",
                                 .si = si,
                                 .length = si ? "12.192" : "40.0",
                                 .increments = kIncrements,
                                 .tolerance = si ? "2.54e-7" : "0.00001",
                                 .shear = shear(),
                                 .soil = "1\n16 0.0 " + bottom + "\n" + point + point,
                                 .depths = depths});
    // Free head under the shear; fixed head under the shear with the thrust.
    const std::string one = "LOADING\n1\n1 1 " + shear() + " 0.0 0.0 1\n";
    const std::string two =
        "LOADING\n2\n1 1 " + shear() + " 0.0 0.0 1\n2 2 " + shear() + " 0.0 " + thrust() + " 1\n";
    text.replace(text.find(one), one.size(), two);
    const std::string end = "\nEND\n";
    text.replace(text.rfind(end), end.size(),
                 "\nPILE BATTER AND SLOPE\n0.0\n" + Fixed(batter, 1) + end);
    return text;
  }
  std::string shear() const {
    return si ? Input_Number(kShear_Lb / kLb_Per_KN, 12) : Fixed(kShear_Lb, 1);
  }
  std::string thrust() const {
    return si ? Input_Number(kThrust_Lb / kLb_Per_KN, 12) : Fixed(kThrust_Lb, 1);
  }
};

std::string Name(const Battered_Pile& p) {
  return std::string(p.si ? "SI" : "US") + " at " + Fixed(p.batter, 0) + " degrees";
}

// The closed-form head deflections (in) of the free and of the fixed head.
std::vector<double> Closed_Form_Head_Deflections() {
  const double EI = kE * kInertia, Es = kSubgrade_Pci * 24.0;
  const test::Beam_On_Foundation free(EI, Es, 0.0, {Head_Shear_And_Moment, kShear_Lb, 0.0});
  const test::Beam_On_Foundation fixed(EI, Es, kThrust_Lb, {Head_Shear_And_Slope, kShear_Lb, 0.0});
  return {free.y(0.0), fixed.y(0.0)};
}

class Battered_Tip_Runs : public In_Temp_Dir {
 protected:
  // Head deflections (in) of the two cases of a run that solved them.
  static std::vector<double> Head_Deflections(const Run_Result& r, bool si) {
    const auto nodes = Records(r.plot, "Line 10(");
    std::vector<double> heads;
    if (nodes.size() != 2u * (kIncrements + 1)) return heads;
    for (std::size_t c = 0; c < 2; ++c)
      heads.push_back(nodes[c * (kIncrements + 1)][1] / (si ? 0.0254 : 1.0));
    return heads;
  }
};

// The soil reaches the tip wherever its bottom lies at or below L cos(batter): typed
// between the vertical tip and the pile length, or one unit of the last typed place below
// the vertical tip, it runs, reports how far below the vertical tip it ends, and gives the
// closed-form head deflections; one unit above the vertical tip it is Input Data Error 18,
// which names that depth. Upright, the tip is the pile length itself.
TEST_F(Battered_Tip_Runs, SoilProfileReachesTheVerticalDepthOfTheTip) {
  const std::vector<double> closed = Closed_Form_Head_Deflections();
  for (const double batter : {0.0, 10.0, 20.0, 30.0}) {
    std::vector<double> twins[2];
    for (const bool si : {false, true}) {
      const Battered_Pile p{si, batter};
      SCOPED_TRACE(Name(p));
      const int d = p.decimals();
      const std::string midway = Fixed((p.tip() + p.length()) / 2.0, d);
      const std::string below_tip = Typed(p.tip(), d, true);
      const std::string above_tip = Typed(p.tip(), d, false);
      for (const std::string& bottom : {midway, below_tip}) {
        SCOPED_TRACE("soil to " + bottom);
        const Run_Result r = run_input(p.input(bottom, ""));
        ASSERT_EQ(r.status, 0);
        const std::string extent = " (Depth of the lowest soil layer extends " +
                                   Fixed(std::stod(bottom) - p.tip(), 3) + " " + (si ? "m" : "ft") +
                                   " below the pile tip)";
        EXPECT_EQ(Count_Starting(r.report, extent), 1u) << extent;
        const std::vector<double> heads = Head_Deflections(r, si);
        ASSERT_EQ(heads.size(), 2u);
        // The difference operator's error, some (beta h)^2 / 4 = 1.2e-4.
        for (int c = 0; c < 2; ++c) EXPECT_NEAR(heads[c], closed[c], 3e-4 * closed[c]) << c;
        if (bottom == midway) twins[si] = heads;
      }

      const Run_Result r = run_input(p.input(above_tip, ""));
      EXPECT_EQ(r.status, 118);
      char line[2][120];
      std::snprintf(line[0], sizeof line[0],
                    "Problem: The depth at the bottom of the lowermost soil layer is %12.4E",
                    std::stod(above_tip));
      std::snprintf(line[1], sizeof line[1],
                    "         This depth is higher than the tip of the pile at %12.4E.", p.tip());
      for (const Lines* f : {&r.report, &r.messages}) {
        EXPECT_EQ(Count_Starting(*f, "**** Input Data Error No. 18 ****"), 1u);
        EXPECT_EQ(Count_Starting(*f, line[0]), 1u) << line[0];
        EXPECT_EQ(Count_Starting(*f, line[1]), 1u) << line[1];
      }
      EXPECT_EQ(Records(r.plot, "Line 10(").size(), 0u);
    }
    // The SI twin gives the same head deflections.
    ASSERT_EQ(twins[0].size(), 2u);
    ASSERT_EQ(twins[1].size(), 2u);
    for (int c = 0; c < 2; ++c) EXPECT_NEAR(twins[1][c], twins[0][c], 1e-6 * twins[0][c]) << c;
  }
}

// A printed curve lies on the pile down to its vertical tip: one unit of the last typed
// place above the vertical tip prints a curve of the pile's lowest node's layer; one unit
// below it, or midway to the pile length, is Input Data Error 30 naming that point.
TEST_F(Battered_Tip_Runs, PrintedCurvesEndAtTheVerticalDepthOfTheTip) {
  for (const double batter : {0.0, 10.0, 20.0, 30.0}) {
    for (const bool si : {false, true}) {
      const Battered_Pile p{si, batter};
      SCOPED_TRACE(Name(p));
      const int d = p.decimals();
      const std::string bottom = Fixed(p.length() + 1.0, 1);
      const std::string above_tip = Typed(p.tip(), d, false);
      const Run_Result r = run_input(p.input(bottom, "2\n1 1.0\n2 " + above_tip + "\n"));
      ASSERT_EQ(r.status, 0);
      const std::vector<Curve> curves = Printed_Curves(r.report);
      ASSERT_EQ(curves.size(), 2u);
      const double depth = curves[1].values.at("Depth of p-y curve below pile head");
      EXPECT_NEAR(depth, std::stod(above_tip), 1e-3);

      std::vector<std::string> below = {Typed(p.tip(), d, true)};
      if (batter != 0.0) below.push_back(Fixed((p.tip() + p.length()) / 2.0, d));
      for (const std::string& depth_below : below) {
        SCOPED_TRACE("printed at " + depth_below);
        const Run_Result e = run_input(p.input(bottom, "2\n1 1.0\n2 " + depth_below + "\n"));
        EXPECT_EQ(e.status, 130);
        const std::string named = "Input Point 2 at " + Fixed(std::stod(depth_below), 2) + " " +
                                  p.depth_label() +
                                  " was not printed because it is below the pile tip.";
        EXPECT_EQ(Count_Starting(e.report, named), 1u) << named;
        EXPECT_EQ(Count_Starting(e.messages, named), 1u) << named;
        EXPECT_EQ(Records(e.plot, "Line 10(").size(), 0u);
      }
    }
  }
}

}  // namespace
}  // namespace kavro::whole_run
