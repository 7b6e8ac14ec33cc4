// Whole runs of piles whose soil-layer boundary or section change is typed as a round
// number that falls on a node (3.2 ft, 7.6 ft, 1.32 m): the node on a layer boundary
// belongs to the lower layer and the node on a section change to the upper section,
// whatever the last bits of the products that form the depths. Each run is held to its
// twins with the boundary a millionth of the pile length above and below it (the twin of
// its rule equal, the other one apart), and a US customary run to its SI twin.
#include <gtest/gtest.h>
#include <kavro/kgo.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "model/model.h"
#include "whole_run/whole_run_support.h"

namespace kavro::whole_run {
namespace {

std::string Num(double v) {
  char b[40];
  std::snprintf(b, sizeof b, "%.12g", v);
  return b;
}

// A depth or length as typed: the shortest decimal that reads back as `v` to 10 digits.
std::string Depth(double v) {
  char b[40];
  std::snprintf(b, sizeof b, "%.10g", v);
  return b;
}

// The soils of the layer pairs, in the run's units: API sand (115 pcf, 32 degrees, k 60
// pci) over weak rock (140 pcf, qu 1200 psi, Eir 120,000 psi, RQD 60, k_rm 0.0005), and
// soft clay (100 pcf, cu 500 psf, e50 0.01) over the same sand.
enum class Soil { Api_Sand, Weak_Rock, Soft_Clay };

std::string Soil_Line(Soil s, bool si) {
  const double g = si ? kPcf_To_KN_M3 : 1.0;
  switch (s) {
    case Soil::Api_Sand:
      return Num(115.0 * g) + " 32.0 " + Num(si ? 60.0 * kPci_To_KN_M3 : 60.0) + "\n";
    case Soil::Weak_Rock: {
      const double p = si ? kPsi_To_KPa : 1.0;
      return Num(140.0 * g) + " " + Num(1200.0 * p) + " " + Num(120000.0 * p) + " 60.0 0.0005\n";
    }
    case Soil::Soft_Clay:
      return Num(100.0 * g) + " " + Num(si ? 500.0 * kPsi_To_KPa / 144.0 : 500.0) + " 0.01\n";
  }
  return "";
}

int Soil_Code(Soil s) {
  switch (s) {
    case Soil::Api_Sand:
      return 7;
    case Soil::Weak_Rock:
      return 10;
    case Soil::Soft_Clay:
      return 1;
  }
  return 0;
}

std::string Layers(Soil upper, Soil lower, const std::string& boundary, bool si) {
  const std::string bottom = si ? "15.24" : "50.0";
  return "2\n" + std::to_string(Soil_Code(upper)) + " 0.0 " + boundary + "\n" +
         Soil_Line(upper, si) + Soil_Line(upper, si) + std::to_string(Soil_Code(lower)) + " " +
         boundary + " " + bottom + "\n" + Soil_Line(lower, si) + Soil_Line(lower, si);
}

// The sections: a 24 in x 0.5 in elastic pipe (E 29e6 psi), a 30 in drilled shaft (f'c 4000
// psi, ten bars of 1.128 in at 3 in cover) and an elastic H section (I 904 in4), each
// given its length as typed. The shaft and the H section are read in US customary units
// only.
enum class Kind { Pipe, Shaft, H };

std::string Section(int number, Kind kind, const std::string& length, bool si) {
  const std::string head = std::to_string(number) + "\n";
  switch (kind) {
    case Kind::Pipe:
      if (si)
        return head + "11\n" + length + "\n3\n" + Num(29.0e6 * kPsi_To_KPa) +
               "\n609.6\n609.6\n12.7\n12.7\n" + Num(36.913714 * 645.16) + "\n" +
               Num(36.913714 * 645.16) + "\n" + Num(2549.3534 * 416231.4256) + "\n" +
               Num(2549.3534 * 416231.4256) + "\n";
      return head + "11\n" + length +
             "\n3\n29000000.0\n24.0\n24.0\n0.5\n0.5\n36.913714\n36.913714\n2549.3534\n"
             "2549.3534\n";
    case Kind::Shaft:
      return head + "1\n" + length +
             "\n0\n30.0\n4000\n0.75\nUse default concrete tensile strength\nUse internal "
             "stress-strain curve for concrete\nRebar Arrangement Not Same As Section Above\n"
             "Rebar in circle\n60000\n29000000\n10\n1\n1.128\n1.0\n3.0\n0\n";
    case Kind::H:
      return head + "11\n" + length + "\n4\n29000000\n14.585\n13.61\n0.805\n0.805\n26.1\n904\n";
  }
  return "";
}

// A 40 ft (12.192 m) pile of 100 increments, free head under 20 kips, converged tightly so
// that twins agree to their last printed digits.
std::string Input_File(bool si, const std::string& sections, const std::string& soil,
                       const char* tolerance_us = "1e-8", const char* tolerance_si = "2.54e-10") {
  return std::string("KAVROP9\nTITLE\nA boundary typed on a node\n\n\n\n\nOPTIONS\n") +
         (si ? "Units SI\n" : "Units USCS\n") +
         "ComputeEIOnly NO\nUseLRFD NO\nLoading STATIC\n"
         "UsePYModifiers NO\nUseTipShear NO\nUseDistributedLoading NO\nUseSoilMovement NO\n"
         "ComputeKmatrix NO\nComputePushover NO\nComputePileBuckling NO\n"
         "ComputeShearCapacity NO\nComputeInteraction NO\nNumberPileIncrements\n100\n"
         "IterationsLimit\n500\nMaxDeflectionLimit\n100.0\nConvergenceTolerance\n" +
         (si ? tolerance_si : tolerance_us) +
         "\nPrintPYCurves NO\nPrintSummaryOnly NO\n1\nPrintNarrowReport NO\nEND OPTIONS\n"
         "SECTIONS\n" +
         sections + "SOIL LAYERS\n" + soil + "LOADING\n1\n1 1 " +
         (si ? Num(20000.0 / kLb_Per_KN) : "20000.0") + " 0.0 0.0 1\nEND\n";
}

// One pipe of `length` in two layers meeting at `boundary` (ft or m as typed).
std::string Layer_Input(Soil upper, Soil lower, double boundary, bool si,
                        const std::string& length) {
  return Input_File(si, "1\n" + Section(1, Kind::Pipe, length, si),
                    Layers(upper, lower, Depth(boundary), si));
}

// Two sections, the upper one `top` long (ft), the lower one the rest of 40 ft, in the
// soil of the first layer pair with its boundary clear of every node.
std::string Section_Input(Kind upper, Kind lower, double top) {
  return Input_File(
      false,
      "2\n" + Section(1, upper, Depth(top), false) + Section(2, lower, Depth(40.0 - top), false),
      Layers(Soil::Api_Sand, Soil::Weak_Rock, "20.1", false));
}

// The head deflection and the node records (depth, deflection, moment, shear, soil
// reaction, EI) of the run's one case.
struct Answer {
  int status = -1;
  double head = 0.0;
  std::vector<std::vector<double>> nodes;
  std::vector<std::vector<double>> curve;  // the points of printed curves (Line 8)
};

// The run ended with its node records; a warning is allowed (weak rock of 1200 psi is
// stronger than its criterion's usual range, Warning 3072).
bool Ended(const Answer& a) { return a.status <= 0 && a.nodes.size() == 101u; }

class Typed_Boundary_Runs : public In_Temp_Dir {
 protected:
  Answer Run(const std::string& input) {
    const Run_Result r = run_input(input);
    Answer a;
    a.status = r.status;
    const auto line13 = Records(r.plot, "Line 13:");
    if (line13.size() == 1 && line13[0].size() >= 2) a.head = line13[0][1];
    a.nodes = Records(r.plot, "Line 10(");
    a.curve = Records(r.plot, "Line 8(");
    return a;
  }
};

// The largest difference of deflection, moment, shear, soil reaction and EI of two runs
// over all nodes, each relative to the largest magnitude of its column.
double Largest_Relative_Difference(const Answer& a, const Answer& b) {
  if (a.nodes.size() != b.nodes.size() || a.nodes.empty()) return 1.0;
  double worst = 0.0;
  for (std::size_t c = 1; c < a.nodes[0].size(); ++c) {
    double scale = 0.0, diff = 0.0;
    for (std::size_t i = 0; i < a.nodes.size(); ++i) {
      scale = std::fmax(scale, std::fabs(a.nodes[i][c]));
      diff = std::fmax(diff, std::fabs(a.nodes[i][c] - b.nodes[i][c]));
    }
    if (scale > 0.0) worst = std::fmax(worst, diff / scale);
  }
  return worst;
}

// Twins of one pile differ by a millionth of its length in one boundary: what they answer
// differs by 4e-5 at most (weak rock just below its top, whose resistance grows fastest
// with the depth into it), while a node on the other side moves the soil reaction or the
// stiffness of that node by 0.8 % to whole tens of percents.
constexpr double kTwin = 1e-4;
constexpr double kApart = 5e-3;

// Sand over weak rock from 3.2 ft (38.400000000000006 in, above node 9 at 38.4 in): the
// head deflection of the boundary a millionth of the length above node 9, 0.012199 in,
// where node 9 in the sand gives 0.015126 in.
TEST_F(Typed_Boundary_Runs, SandOverWeakRockFrom3Point2FeetGivesTheRulesFigure) {
  const Answer rock =
      Run(Input_File(false, "1\n" + Section(1, Kind::Pipe, "40.0", false),
                     Layers(Soil::Api_Sand, Soil::Weak_Rock, "3.2", false), "1e-5"));
  ASSERT_TRUE(Ended(rock));
  EXPECT_NEAR(rock.head, 0.012199, 5e-7);
}

struct Layer_Case {
  Soil upper, lower;
  bool si;
  double boundary;  // on a node, as typed
};

// Boundaries typed on a node in both unit systems, for both pairs of soils: each run
// equals its twin with the boundary above the node and stands apart from the twin below.
TEST_F(Typed_Boundary_Runs, NodeOnALayerBoundaryTakesTheLowerLayer) {
  std::vector<Layer_Case> cases;
  for (const auto& pair :
       {std::pair{Soil::Api_Sand, Soil::Weak_Rock}, std::pair{Soil::Soft_Clay, Soil::Api_Sand}}) {
    for (const double ft : {0.4, 3.2, 7.2}) cases.push_back({pair.first, pair.second, false, ft});
    cases.push_back({pair.first, pair.second, true, 1.32});
  }
  for (const Layer_Case& c : cases) {
    SCOPED_TRACE(std::to_string(Soil_Code(c.upper)) + " over " +
                 std::to_string(Soil_Code(c.lower)) + (c.si ? ", SI " : ", US ") +
                 Depth(c.boundary));
    const double length = c.si ? 12.0 : 40.0;  // 100 increments of 0.4 ft or 0.12 m
    const double shift = 1e-6 * length;
    const std::string pile = Depth(length);
    const Answer on = Run(Layer_Input(c.upper, c.lower, c.boundary, c.si, pile));
    const Answer above = Run(Layer_Input(c.upper, c.lower, c.boundary - shift, c.si, pile));
    const Answer below = Run(Layer_Input(c.upper, c.lower, c.boundary + shift, c.si, pile));
    ASSERT_TRUE(Ended(on));
    ASSERT_TRUE(Ended(above));
    ASSERT_TRUE(Ended(below));
    EXPECT_LT(Largest_Relative_Difference(on, above), kTwin);
    EXPECT_GT(Largest_Relative_Difference(on, below), kApart);
  }
}

// The ground typed on a node under a stick-up of 3.2 ft, soft clay from there: the node on
// the ground belongs to the layer (its clay resists at zg = 0), as under the twin with the
// ground above it; under the twin below it the node stands in the air.
TEST_F(Typed_Boundary_Runs, NodeOnTheGroundBelongsToTheFirstLayer) {
  auto input = [](double ground) {
    const std::string g = Depth(ground), clay = Soil_Line(Soil::Soft_Clay, false);
    return Input_File(false, "1\n" + Section(1, Kind::Pipe, "40.0", false),
                      "1\n1 " + g + " 50.0\n" + clay + clay);
  };
  const Answer on = Run(input(3.2)), above = Run(input(3.2 - 4e-5)), below = Run(input(3.2 + 4e-5));
  ASSERT_TRUE(Ended(on));
  ASSERT_TRUE(Ended(above));
  ASSERT_TRUE(Ended(below));
  EXPECT_LT(Largest_Relative_Difference(on, above), kTwin);
  EXPECT_GT(Largest_Relative_Difference(on, below), kApart);
}

// Section changes typed on a node, each kind above and below the other: each run equals
// its twin with the change below the node and stands apart from the twin above.
TEST_F(Typed_Boundary_Runs, NodeOnASectionChangeTakesTheUpperSection) {
  for (const auto& pair : {std::pair{Kind::Shaft, Kind::H}, std::pair{Kind::H, Kind::Shaft}}) {
    for (const double ft : {0.4, 7.6, 13.2}) {
      SCOPED_TRACE(std::to_string(static_cast<int>(pair.first)) + " over " +
                   std::to_string(static_cast<int>(pair.second)) + " at " + Depth(ft));
      const Answer on = Run(Section_Input(pair.first, pair.second, ft));
      const Answer above = Run(Section_Input(pair.first, pair.second, ft - 4e-5));
      const Answer below = Run(Section_Input(pair.first, pair.second, ft + 4e-5));
      ASSERT_TRUE(Ended(on));
      ASSERT_TRUE(Ended(above));
      ASSERT_TRUE(Ended(below));
      EXPECT_LT(Largest_Relative_Difference(on, below), kTwin);
      EXPECT_GT(Largest_Relative_Difference(on, above), kApart);
    }
  }
}

// A boundary at 12 ft and its SI twin at 3.6576 m, typed so and as the product 12 x
// 0.3048 gives it: one answer, to a millionth.
TEST_F(Typed_Boundary_Runs, UsAndSiTwinsAgree) {
  for (const auto& pair :
       {std::pair{Soil::Api_Sand, Soil::Weak_Rock}, std::pair{Soil::Soft_Clay, Soil::Api_Sand}}) {
    SCOPED_TRACE(Soil_Code(pair.first));
    const Answer us = Run(Layer_Input(pair.first, pair.second, 12.0, false, "40.0"));
    ASSERT_TRUE(Ended(us));
    // 12 x 0.3048 is 3.6576000000000004, a rounding below node 31 at 30 x 0.12192 m.
    static_assert(12.0 * kFt_To_M != 3.6576);
    for (const std::string typed : {"3.6576", "3.6576000000000004"}) {
      const Answer si = Run(Input_File(true, "1\n" + Section(1, Kind::Pipe, "12.192", true),
                                       Layers(pair.first, pair.second, typed, true)));
      ASSERT_TRUE(Ended(si));
      EXPECT_NEAR(si.head / 0.0254, us.head, 1e-6 * us.head) << typed;
    }
  }
}

// The tip is the sum of the typed section lengths, which can end a rounding off a depth
// typed for it: 2.2 + 33.1 + 4.7 ft is 40.00000000000001 ft, 4.3 + 30.9 + 4.8 ft is
// 39.99999999999999 ft, and in SI 1.3 + 9.4 + 1.3 m and 1.1 + 9.7 + 1.2 m end as far
// below and above 12 m. Soil typed to the round depth reaches the tip beyond it, and a
// curve printed at the round depth is the tip's: each run, vertical and battered 10
// degrees, answers as the pile of one section of the round length, its curve included (the
// three sections are alike). Battered, the soil and the printed curve are typed at the
// tip's vertical depth, the round length times cos 10 (to ten digits), which the summed
// sections end as far off. A millionth of the length away the depth no longer lies on
// the tip: the soil's bottom above it stops the run (Input Data Error 18), as does a
// printed depth below it (Input Data Error 30), and the twins on the other side answer as
// the depth at the tip does.
TEST_F(Typed_Boundary_Runs, DepthTypedAtTheTipOfSummedSectionsIsAtTheTip) {
  const struct Tip_Case {
    const char* name;
    bool si;
    const char* sections[3];
    bool printed;  // the depth typed is a printed depth, else the soil's bottom
  } cases[] = {
      {"USSoil", false, {"2.2", "33.1", "4.7"}, false},
      {"USPrinted", false, {"4.3", "30.9", "4.8"}, true},
      {"SISoil", true, {"1.3", "9.4", "1.3"}, false},
      {"SIPrinted", true, {"1.1", "9.7", "1.2"}, true},
  };
  static_assert(2.2 + 33.1 + 4.7 > 40.0 && 4.3 + 30.9 + 4.8 < 40.0);
  static_assert(1.3 + 9.4 + 1.3 > 12.0 && 1.1 + 9.7 + 1.2 < 12.0);
  for (const Tip_Case& c : cases) {
    for (const bool battered : {false, true}) {
      SCOPED_TRACE(std::string(c.name) + (battered ? " battered" : " vertical"));
      const std::string length = c.si ? "12.0" : "40.0";
      const double tip = (c.si ? 12.0 : 40.0) * (battered ? std::cos(10.0 * Pi / 180.0) : 1.0);
      const std::string round = battered ? Depth(tip) : length;
      // Sand to the depth typed for it, or 10 ft below the tip; a curve at the tip.
      auto input = [&](const std::string& sections, const std::string& bottom,
                       const std::string& printed) {
        const std::string sand = Soil_Line(Soil::Api_Sand, c.si);
        std::string in = Input_File(c.si, sections, "1\n7 0.0 " + bottom + "\n" + sand + sand);
        in.replace(in.find("PrintPYCurves NO"), 16, "PrintPYCurves YES");
        std::string tail = "DEPTHS OF PRINTED P-Y CURVES\n1\n1 " + printed + "\n";
        // Typed in every run: a run without it keeps the batter of the run before.
        tail += std::string("PILE BATTER AND SLOPE\n0.0\n") + (battered ? "10.0\n" : "0.0\n");
        in.replace(in.rfind("END\n"), 4, tail + "END\n");
        return in;
      };
      const std::string deeper = c.si ? "15.0" : "50.0";
      const std::string one = "1\n" + Section(1, Kind::Pipe, length, c.si);
      std::string three = "3\n";
      for (int s = 0; s < 3; ++s) three += Section(s + 1, Kind::Pipe, c.sections[s], c.si);

      const Answer single = Run(input(one, c.printed ? deeper : round, round));
      const Answer summed = Run(input(three, c.printed ? deeper : round, round));
      ASSERT_TRUE(Ended(single));
      ASSERT_TRUE(Ended(summed));
      EXPECT_LT(Largest_Relative_Difference(single, summed), 1e-9);
      ASSERT_EQ(single.curve.size(), 17u);
      ASSERT_EQ(summed.curve.size(), 17u);
      for (std::size_t k = 0; k < 17; ++k) {
        for (std::size_t j = 0; j < 2; ++j)
          EXPECT_NEAR(summed.curve[k][j], single.curve[k][j], 1e-9 * std::fabs(single.curve[k][j]))
              << k;
      }

      const double shift = 1e-6 * tip;
      const std::string outside = Depth(c.printed ? tip + shift : tip - shift);
      const std::string inside = Depth(c.printed ? tip - shift : tip + shift);
      const Answer refused =
          Run(c.printed ? input(three, deeper, outside) : input(three, outside, round));
      EXPECT_EQ(refused.status, c.printed ? 130 : 118);
      const Answer twin =
          Run(c.printed ? input(three, deeper, inside) : input(three, inside, round));
      ASSERT_TRUE(Ended(twin));
      EXPECT_LT(Largest_Relative_Difference(single, twin), kTwin);
      ASSERT_EQ(twin.curve.size(), 17u);
      for (std::size_t k = 0; k < 17; ++k)
        EXPECT_NEAR(twin.curve[k][1], single.curve[k][1], kTwin * std::fabs(single.curve[k][1]))
            << k;
    }
  }
}

}  // namespace
}  // namespace kavro::whole_run
