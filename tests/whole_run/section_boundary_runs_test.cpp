// Whole runs of piles whose section changes exactly on a node, against the same piles with
// the change a hundred-thousandth of a foot above and below the node (their twins, whose
// nodes lie clear of every boundary). Every pair of section kinds, each kind above and
// below the other, under every head condition with and without thrust: every node has a
// stiffness, every case carries its head loads into the soil, and each pile answers as its
// twins do. The drilled shaft 4.8 ft long over an elastic pipe: against its twins and against
// the bounds of a beam on an elastic foundation.
#include <gtest/gtest.h>
#include <kavro/kgo.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <ostream>
#include <string>
#include <vector>

#include "model/model.h"
#include "support/case_names.h"
#include "whole_run/whole_run_support.h"

namespace kavro::whole_run {
namespace {

enum class Kind { Elastic, Elastic_Plastic, Shaft, Steel_Pipe, Prestressed };

const char* Kind_Name(Kind k) {
  switch (k) {
    case Kind::Elastic:
      return "elastic pipe";
    case Kind::Elastic_Plastic:
      return "elastic plastic pipe";
    case Kind::Shaft:
      return "shaft";
    case Kind::Steel_Pipe:
      return "steel pipe";
    case Kind::Prestressed:
      return "prestressed pile";
  }
  return "";
}

// A length in feet as the input gives it: six decimals hold every length of these piles.
std::string Feet(double ft) {
  char text[32];
  std::snprintf(text, sizeof text, "%.6f", ft);
  return text;
}

const std::string kConcrete =
    "0.75\nUse default concrete tensile strength\nUse internal stress-strain curve for "
    "concrete\n";
const std::string kPipe_Values =
    "24.0\n24.0\n0.5\n0.5\n36.913714\n36.913714\n2549.3534\n2549.3534\n";

// Section `number` of `kind`, all of them 24 in wide: a 24 in x 0.5 in pipe given by its
// dimensions, elastic and elastic-plastic (a plastic moment of 8e6 in-lb that no case
// reaches) and from its steel (Fy 36 ksi); a drilled shaft of f'c 4 ksi with twelve bars of
// 1.128 in at 3 in cover; a round prestressed pile of f'c 6 ksi with sixteen strands.
std::string Section(int number, Kind kind, double length_ft) {
  const std::string head = std::to_string(number) + "\n";
  const std::string length = Feet(length_ft) + "\n";
  switch (kind) {
    case Kind::Elastic:
      return head + "11\n" + length + "3\n29000000.0\n" + kPipe_Values;
    case Kind::Elastic_Plastic:
      return head + "12\n" + length + "0\n0\n3\n29000000.0\n8000000.0\n8000000.0\n" + kPipe_Values;
    case Kind::Shaft:
      return head + "1\n" + length + "0\n24.0\n4000\n" + kConcrete +
             "Rebar Arrangement Not Same As Section Above\nRebar in circle\n"
             "60000\n29000000\n12\n1\n1.128\n1.0\n3.0\n0\n";
    case Kind::Steel_Pipe:
      return head + "4\n" + length + "0\n24\n0.5\n36000\n29000000\n";
    case Kind::Prestressed:
      return head + "5\n" + length + "0\n24\n6000\n" + kConcrete +
             "Autoposition strands\n1\n3\n16\n462700\n0.2\n3\n0\n";
  }
  return "";
}

struct Load {
  int type;
  double condition_1, condition_2, thrust;
};

// Head types 1 to 5 without thrust and under 100 kips: a shear of 20 kips free, fixed
// and restrained by 1e10 in-lb per radian; a deflection of 0.1 in free and fixed.
std::vector<Load> Every_Head_Condition() {
  std::vector<Load> loads;
  for (double thrust : {0.0, 100000.0}) {
    loads.push_back({1, 20000.0, 0.0, thrust});
    loads.push_back({2, 20000.0, 0.0, thrust});
    loads.push_back({3, 20000.0, 1.0e10, thrust});
    loads.push_back({4, 0.1, 0.0, thrust});
    loads.push_back({5, 0.1, 0.0, thrust});
  }
  return loads;
}

// A pile of the sections `kinds` from the head down, changing at the distances
// `boundaries_ft`, in an elastic subgrade of 100 pci from the head.
std::string Input_File(const std::vector<Kind>& kinds, const std::vector<double>& boundaries_ft,
                       double length_ft, int increments, const std::vector<Load>& loads) {
  std::string sections = std::to_string(kinds.size()) + "\n";
  double top = 0.0;
  for (std::size_t s = 0; s < kinds.size(); ++s) {
    const double bottom = s < boundaries_ft.size() ? boundaries_ft[s] : length_ft;
    sections += Section(static_cast<int>(s + 1), kinds[s], bottom - top);
    top = bottom;
  }
  std::string load_lines = std::to_string(loads.size()) + "\n";
  for (std::size_t j = 0; j < loads.size(); ++j) {
    const Load& l = loads[j];
    char line[160];
    std::snprintf(line, sizeof line, "%d %d %.6f %.6f %.6f 1\n", static_cast<int>(j + 1), l.type,
                  l.condition_1, l.condition_2, l.thrust);
    load_lines += line;
  }
  return "KAVROP9\nTITLE\nA pile whose section changes on a node\n\n\n\n\n"
         "OPTIONS\nUnits USCS\nComputeEIOnly NO\nUseLRFD NO\nLoading STATIC\n"
         "UsePYModifiers NO\nUseTipShear NO\nUseDistributedLoading NO\nUseSoilMovement NO\n"
         "ComputeKmatrix NO\nComputePushover NO\nComputePileBuckling NO\n"
         "ComputeShearCapacity NO\nComputeInteraction NO\nNumberPileIncrements\n" +
         std::to_string(increments) +
         "\nIterationsLimit\n100\nMaxDeflectionLimit\n100.0\nConvergenceTolerance\n0.00001\n"
         "PrintPYCurves NO\nPrintSummaryOnly NO\n1\nPrintNarrowReport NO\nEND OPTIONS\n"
         "SECTIONS\n" +
         sections + "SOIL LAYERS\n1\n16 0.0 200.0\n110.0 100.0\n110.0 100.0\nLOADING\n" +
         load_lines + "END\n";
}

// The node records of one case: depth (in), deflection, moment, shear, soil reaction, EI.
using Nodes = std::vector<std::vector<double>>;

// The node records of every case of a run, case by case.
std::vector<Nodes> Cases(const Run_Result& r, int increments) {
  const auto records = Records(r.plot, "Line 10(");
  const std::size_t n = static_cast<std::size_t>(increments) + 1;
  std::vector<Nodes> cases;
  for (std::size_t k = 0; k + n <= records.size(); k += n)
    cases.emplace_back(records.begin() + static_cast<long>(k),
                       records.begin() + static_cast<long>(k + n));
  return cases;
}

double Largest(const Nodes& nodes, int field) {
  double m = 0.0;
  for (const auto& node : nodes) m = std::fmax(m, std::fabs(node[field]));
  return m;
}

// Every node has a stiffness, and the soil reactions carry the head loads: sum p dx =
// -V(0) to 0.5 % of the largest shear and, about the tip, sum p (L - x) dx = -V(0) L - M(0)
// + P (y(L) - y(0)) to 0.5 % of |M(0)| + |V(0)| L.
void Expect_Balanced(const Nodes& nodes, double thrust) {
  ASSERT_GE(nodes.size(), 2u);
  const double L = nodes.back()[0], h = L / static_cast<double>(nodes.size() - 1);
  const double V0 = nodes[0][3], M0 = nodes[0][2];
  double force = 0.0, moment = 0.0;
  for (std::size_t i = 0; i < nodes.size(); ++i) {
    EXPECT_GT(nodes[i][5], 0.0) << "node " << i + 1;
    const double w = (i == 0 || i + 1 == nodes.size()) ? h / 2.0 : h;
    force += nodes[i][4] * w;
    moment += nodes[i][4] * (L - nodes[i][0]) * w;
  }
  const double largest_shear = Largest(nodes, 3);
  ASSERT_GT(largest_shear, 1000.0);
  EXPECT_NEAR(force, -V0, 0.005 * largest_shear);
  EXPECT_NEAR(moment, -V0 * L - M0 + thrust * (nodes.back()[1] - nodes[0][1]),
              0.005 * (std::fabs(M0) + std::fabs(V0) * L));
}

// A pile answers as its twins: its head deflection, head shear and largest moment lie
// between theirs to within `margin` of the larger, and each node's stiffness is within
// 2 % of the same node's in one twin or the other (the node on the boundary takes one of
// the two sections).
void Expect_Between_Twins(const Nodes& on, const Nodes& below, const Nodes& above, double margin) {
  ASSERT_EQ(on.size(), below.size());
  ASSERT_EQ(on.size(), above.size());
  auto between = [margin](const char* what, double v, double a, double b) {
    const double lo = std::fmin(a, b), hi = std::fmax(a, b);
    const double slack = margin * std::fmax(std::fabs(a), std::fabs(b));
    EXPECT_GE(v, lo - slack) << what << " " << v << " twins " << a << " " << b;
    EXPECT_LE(v, hi + slack) << what << " " << v << " twins " << a << " " << b;
  };
  between("head deflection", on[0][1], below[0][1], above[0][1]);
  between("head shear", on[0][3], below[0][3], above[0][3]);
  between("largest moment", Largest(on, 2), Largest(below, 2), Largest(above, 2));
  for (std::size_t i = 0; i < on.size(); ++i) {
    const double EI = on[i][5];
    const bool as_one = std::fabs(EI - below[i][5]) <= 0.02 * below[i][5] ||
                        std::fabs(EI - above[i][5]) <= 0.02 * above[i][5];
    EXPECT_TRUE(as_one) << "node " << i + 1 << " EI " << EI << " twins " << below[i][5] << " "
                        << above[i][5];
  }
}

// 40 increments of a 14.9 ft pile, h = 0.3725 ft = 4.47 in. The sums of the section
// lengths as read meet the node positions of the changes below exactly, or a rounding
// above or below them, the cases in which a node once lost its stiffness.
constexpr int kIncrements = 40;
constexpr double kLength_ft = 14.9;
constexpr double kIncrement_ft = kLength_ft / kIncrements;
constexpr double kTwin_ft = 1.0e-5;

struct Pair_Case {
  std::string name;
  Kind a, b;
};
void PrintTo(const Pair_Case& c, std::ostream* os) { *os << c.name; }

std::vector<Pair_Case> Pair_Cases() {
  const Kind kinds[] = {Kind::Elastic, Kind::Elastic_Plastic, Kind::Shaft, Kind::Steel_Pipe,
                        Kind::Prestressed};
  std::vector<Pair_Case> cases;
  for (std::size_t i = 0; i < std::size(kinds); ++i) {
    for (std::size_t j = i + 1; j < std::size(kinds); ++j) {
      const std::string name = std::string(Kind_Name(kinds[i])) + " and " + Kind_Name(kinds[j]);
      cases.push_back({kavro::testing::Case_Name(name), kinds[i], kinds[j]});
    }
  }
  return cases;
}

class Section_Boundary_Runs : public In_Temp_Dir, public ::testing::WithParamInterface<Pair_Case> {
 protected:
  // The cases of a run of the pile `kinds` changing at the node positions `at` (in
  // increments below the head), moved by `shift_ft`; every case converged and balanced.
  std::vector<Nodes> Run(const std::vector<Kind>& kinds, const std::vector<double>& at,
                         double shift_ft, const std::vector<Load>& loads) {
    std::vector<double> boundaries;
    for (double k : at) boundaries.push_back(k * kIncrement_ft + shift_ft);
    const Run_Result r = run_input(Input_File(kinds, boundaries, kLength_ft, kIncrements, loads));
    EXPECT_EQ(r.status, 0);
    std::vector<Nodes> cases = Cases(r, kIncrements);
    EXPECT_EQ(cases.size(), loads.size());
    for (std::size_t j = 0; j < cases.size() && j < loads.size(); ++j) {
      SCOPED_TRACE("case " + std::to_string(j + 1));
      Expect_Balanced(cases[j], loads[j].thrust);
    }
    return cases;
  }
};

// Three sections, a over b over a: each kind above and below the other. The changes lie
// on nodes 2 and 9, on nodes 3 and 6 (the head rows read nodes 2 and 3), and halfway
// between nodes 5 and 6 and nodes 21 and 22.
TEST_P(Section_Boundary_Runs, EveryNodeHasItsSectionsStiffness) {
  const Pair_Case& c = GetParam();
  const std::vector<Kind> kinds = {c.a, c.b, c.a};
  const std::vector<Load> loads = Every_Head_Condition();
  for (const std::vector<double>& at : {std::vector<double>{1, 8}, std::vector<double>{2, 5}}) {
    SCOPED_TRACE("changes on nodes " + std::to_string(static_cast<int>(at[0]) + 1) + " and " +
                 std::to_string(static_cast<int>(at[1]) + 1));
    const auto on = Run(kinds, at, 0.0, loads);
    const auto below = Run(kinds, at, kTwin_ft, loads);
    const auto above = Run(kinds, at, -kTwin_ft, loads);
    if (HasFailure()) return;
    for (std::size_t j = 0; j < loads.size(); ++j) {
      SCOPED_TRACE("case " + std::to_string(j + 1));
      Expect_Between_Twins(on[j], below[j], above[j], 0.03);
    }
  }
  Run(kinds, {4.5, 20.5}, 0.0, loads);
}

INSTANTIATE_TEST_SUITE_P(Pairs, Section_Boundary_Runs, ::testing::ValuesIn(Pair_Cases()),
                         kavro::testing::Name_Of_Case{});

using Every_Node_Runs = Section_Boundary_Runs;

// The change on every node from node 2 to the one above the tip, each kind above the
// other: the elastic pipe with the elastic-plastic pipe and with the shaft, two increments
// of b between two lengths of a (and b over a alone on nodes 2 and 3, a over b alone on
// nodes 39 and 40), free and fixed under 10 kips, which leave the shaft uncracked. Every
// case balanced, and every node on a change has the stiffness of the pipe (E I, which no
// case bends beyond its plastic moment) or within 10 % that of a node inside b.
TEST_P(Every_Node_Runs, ChangeOnEveryNode) {
  const Pair_Case& c = GetParam();
  const double pipe_EI = 29.0e6 * 2549.3534;
  const std::vector<Load> loads = {{1, 10000.0, 0.0, 0.0}, {2, 10000.0, 0.0, 0.0}};
  struct Layout {
    std::vector<Kind> kinds;
    std::vector<double> at;
    std::size_t inside_b;  // a node inside section b
  };
  const int n = kIncrements;
  std::vector<Layout> layouts = {{{c.b, c.a}, {1}, 0},
                                 {{c.b, c.a}, {2}, 1},
                                 {{c.a, c.b}, {n - 2.0}, n - 1},
                                 {{c.a, c.b}, {n - 1.0}, n}};
  for (int p = 1; p + 2 < n; ++p) {
    layouts.push_back({{c.a, c.b, c.a},
                       {static_cast<double>(p), static_cast<double>(p + 2)},
                       static_cast<std::size_t>(p + 1)});
  }
  for (const Layout& l : layouts) {
    SCOPED_TRACE(std::string(Kind_Name(l.kinds[0])) + " over " + Kind_Name(l.kinds[1]) +
                 " on node " + std::to_string(static_cast<int>(l.at[0]) + 1));
    for (const Nodes& nodes : Run(l.kinds, l.at, 0.0, loads)) {
      const double b_EI = nodes[l.inside_b][5];
      for (const double k : l.at) {
        const double EI = nodes[static_cast<std::size_t>(k)][5];
        EXPECT_TRUE(std::fabs(EI - pipe_EI) <= 1e-7 * pipe_EI || std::fabs(EI - b_EI) <= 0.1 * b_EI)
            << "node " << k + 1 << " EI " << EI << " inside b " << b_EI;
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Pairs, Every_Node_Runs,
                         ::testing::Values(Pair_Case{"ElasticPipeAndElasticPlasticPipe",
                                                     Kind::Elastic, Kind::Elastic_Plastic},
                                           Pair_Case{"ElasticPipeAndShaft", Kind::Elastic,
                                                     Kind::Shaft}),
                         kavro::testing::Name_Of_Case{});

// The shaft of 30 in (f'c 4 ksi, ten bars of 1.128 in at 3 in cover) 4.8 ft long over an
// elastic pipe of 24 in x 0.375 in (E 29e6 psi, I 1942.1 in^4), 40 ft in all, in 100
// increments of 4.8 in: the change falls on node 13. Head shear 10 kips, free and fixed.
std::string Shaft_Over_Pipe(double shaft_ft) {
  const std::string sections =
      "2\n1\n1\n" + Feet(shaft_ft) + "\n0\n30.0\n4000\n" + kConcrete +
      "Rebar Arrangement Not Same As Section Above\nRebar in circle\n"
      "60000\n29000000\n10\n1\n1.128\n1.0\n3.0\n0\n"
      "2\n11\n" +
      Feet(40.0 - shaft_ft) +
      "\n3\n29000000.0\n24.0\n24.0\n0.375\n0.375\n27.833\n27.833\n1942.1\n1942.1\n";
  std::string input =
      Input_File({}, {}, 40.0, 100, {{1, 10000.0, 0.0, 0.0}, {2, 10000.0, 0.0, 0.0}});
  const std::size_t from = input.find("SECTIONS\n") + 9, to = input.find("SOIL LAYERS");
  return input.replace(from, to - from, sections);
}

using Shaft_Over_Pipe_Runs = In_Temp_Dir;

// The pile of the shaft over the pipe deflects no more than the pipe alone would (the
// shaft is wider and stiffer) and no less than a pile all of shaft with twice the
// stiffness of its gross concrete section (Ec = 57000 sqrt(f'c) psi), each a long beam
// on springs of 100 pci times its width: y(0) = 2 V b / k, b = (k / 4EI)^(1/4). With the
// change on node 13 it answers as with the change just above or below that node: the
// head deflection, the largest moment of the free head and the moment of the fixed head,
// and the stiffness of node 13, that of the shaft or of the pipe.
TEST_F(Shaft_Over_Pipe_Runs, ChangeOnANodeAnswersAsItsTwins) {
  const double V = 10000.0;
  auto head_deflection = [V](double k, double EI) {
    return 2.0 * V * std::pow(k / (4.0 * EI), 0.25) / k;
  };
  const double pipe_alone = head_deflection(100.0 * 24.0, 29.0e6 * 1942.1);
  const double Ig = kavro::Pi * std::pow(30.0, 4) / 64.0;
  const double stiff_shaft = head_deflection(100.0 * 30.0, 2.0 * 57000.0 * std::sqrt(4000.0) * Ig);

  std::vector<std::vector<Nodes>> runs;
  for (double shaft_ft : {4.8, 4.8 + kTwin_ft, 4.8 - kTwin_ft}) {
    const Run_Result r = run_input(Shaft_Over_Pipe(shaft_ft));
    ASSERT_EQ(r.status, 0) << shaft_ft;
    runs.push_back(Cases(r, 100));
    ASSERT_EQ(runs.back().size(), 2u);
    for (const Nodes& c : runs.back()) Expect_Balanced(c, 0.0);
  }
  const Nodes& free_head = runs[0][0];
  EXPECT_LT(free_head[0][1], pipe_alone);
  EXPECT_GT(free_head[0][1], stiff_shaft);
  // Head deflections, head shears and largest moments (in the pipe below the change for
  // the free head, at the head for the fixed head) within 2 % of the twins.
  for (std::size_t j = 0; j < 2; ++j) {
    SCOPED_TRACE(j == 0 ? "free head" : "fixed head");
    Expect_Between_Twins(runs[0][j], runs[1][j], runs[2][j], 0.02);
  }
  const double EI_13 = free_head[12][5];
  const bool shaft_or_pipe = std::fabs(EI_13 - free_head[11][5]) <= 0.02 * free_head[11][5] ||
                             std::fabs(EI_13 - 29.0e6 * 1942.1) <= 1e-6 * 29.0e6 * 1942.1;
  EXPECT_TRUE(shaft_or_pipe) << EI_13;
}

using Boundary_LRFD_Runs = Section_Boundary_Runs;

// LRFD: an elastic-plastic pipe (plastic moment 1e7 in-lb, shear capacity 150 kips) from
// the head to node 9 over the elastic pipe, under a live head shear of 20 kips factored by
// 1.75, which bends the elastic-plastic section most at its bottom. Whichever section node
// 9 falls to, the nodes of the elastic-plastic section carry its plastic moment: its
// factored capacity is 0.9 x 1e7 in-lb and every check passes, as with the change just
// above or below the node.
TEST_F(Boundary_LRFD_Runs, SectionEndingOnANodeKeepsItsCapacity) {
  for (const double shift : {0.0, kTwin_ft, -kTwin_ft}) {
    SCOPED_TRACE(shift);
    std::string input = Input_File({Kind::Elastic_Plastic, Kind::Elastic},
                                   {8 * kIncrement_ft + shift}, kLength_ft, kIncrements, {});
    input.replace(input.find("UseLRFD NO"), 10, "UseLRFD YES");
    const std::string plastic = "0\n0\n3\n29000000.0\n8000000.0\n8000000.0\n";
    input.replace(input.find(plastic), plastic.size(),
                  "150000.0\n150000.0\n3\n29000000.0\n10000000.0\n10000000.0\n");
    input.replace(input.find("LOADING\n"), std::string::npos,
                  "LRFD LOADS\n1\n1 2 20000.0 0.0 0.0 0\nLRFD FACTORS AND CASES\n1\n"
                  "1 0 1.75 0 0 0 0 0 0 0 0 0 0 0 0.9 0.9\nStrength I\nEND\n");
    const Run_Result r = run_input(input);
    ASSERT_EQ(r.status, 0);
    const auto cases = Cases(r, kIncrements);
    ASSERT_EQ(cases.size(), 1u);
    Expect_Balanced(cases[0], 0.0);
    bool row = false;
    for (const auto& line : r.report) {
      if (line.rfind("  1     1 ", 0) != 0) continue;
      row = true;
      EXPECT_NE(line.find("  9000000.  "), std::string::npos) << line;
      EXPECT_NE(line.find("Pass"), std::string::npos) << line;
      EXPECT_EQ(line.find("FAIL"), std::string::npos) << line;
    }
    EXPECT_TRUE(row);
    EXPECT_NE(std::find(r.report.begin(), r.report.end(),
                        "All LRFD load combinations have passed for all pile sections."),
              r.report.end());
  }
}

}  // namespace
}  // namespace kavro::whole_run
