// Whole runs of piles whose section changes within two increments of the head: a top
// section of one kind over a section of another, the boundary between nodes 1 and 2, on
// node 2, between nodes 2 and 3 or on node 3, under every head condition with a given
// shear or moment. Every pile solves, and its soil reactions carry its head loads; where
// the top section ends above node 2 and below a head of the pipe's stiffness, the head
// deflection is that of the pipe alone, checked against the beam on an elastic
// foundation.
#include <gtest/gtest.h>
#include <kavro/kgo.h>

#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include "support/case_names.h"
#include "whole_run/whole_run_support.h"

namespace kavro::whole_run {
namespace {

// The pipe of the example, 24 in by 0.5 in, E 29e6 psi; a subgrade modulus of 100 pci makes
// a spring of 2400 lb/in per inch of pile. 80 increments of the 40 ft pile: h = 6 in.
constexpr double kEI = 29.0e6 * 2549.3534;
constexpr double kSpring = 100.0 * 24.0;
constexpr double kLength_ft = 40.0;
constexpr int kIncrements = 80;
constexpr double kIncrement_ft = kLength_ft / kIncrements;
constexpr double kPlastic_Moment = 8.0e6;  // in-lb, of the elastic-plastic pipe

enum class Kind { Pipe, Elastic_Plastic_Pipe, Shaft, Input_Curve };

const char* Kind_Name(Kind k) {
  switch (k) {
    case Kind::Pipe:
      return "pipe";
    case Kind::Elastic_Plastic_Pipe:
      return "elastic plastic pipe";
    case Kind::Shaft:
      return "shaft";
    case Kind::Input_Curve:
      return "input curve";
  }
  return "";
}

const std::string kPipe_Values =
    "24.0\n24.0\n0.5\n0.5\n36.913714\n36.913714\n2549.3534\n2549.3534\n";

// The lines of section `number` of `kind`, `length_ft` long: the elastic pipe; the same
// pipe elastic-plastic; a 24 in drilled shaft with twelve bars of 1.0 sq. in. at 3 in
// cover; a curve of bending stiffness falling from 6e10 to 2e10 lb-in^2 at the thrust 0.
std::string Section(int number, Kind kind, double length_ft) {
  const std::string head = std::to_string(number) + "\n";
  const std::string length = std::to_string(length_ft) + "\n";
  switch (kind) {
    case Kind::Pipe:
      return head + "11\n" + length + "3\n29000000.0\n" + kPipe_Values;
    case Kind::Elastic_Plastic_Pipe:
      return head + "12\n" + length + "0\n0\n3\n29000000.0\n" + std::to_string(kPlastic_Moment) +
             "\n" + std::to_string(kPlastic_Moment) + "\n" + kPipe_Values;
    case Kind::Shaft:
      return head + "1\n" + length +
             "0\n24.0\n4000\n0.75\nUse default concrete tensile strength\n"
             "Use internal stress-strain curve for concrete\n"
             "Rebar Arrangement Not Same As Section Above\nRebar in circle\n"
             "60000\n29000000\n12\n1\n1.128\n1.0\n3.0\n0\n";
    case Kind::Input_Curve:
      return head + "13\n" + length +
             "0\n24.0\n1\n0.0\n3\n2000000\n6.0e10\n6000000\n4.0e10\n12000000\n2.0e10\n";
  }
  return "";
}

// A pile of two sections, the top one `top_increments` increments long, in the elastic
// subgrade, with one load case.
std::string Input_File(Kind top, Kind bottom, double top_increments, const std::string& load) {
  const double top_ft = top_increments * kIncrement_ft;
  return "KAVROP9\nTITLE\nA pile whose section changes below the head\n\n\n\n\n"
         "OPTIONS\nUnits USCS\nComputeEIOnly NO\nUseLRFD NO\nLoading STATIC\n"
         "UsePYModifiers NO\nUseTipShear NO\nUseDistributedLoading NO\nUseSoilMovement NO\n"
         "ComputeKmatrix NO\nComputePushover NO\nComputePileBuckling NO\n"
         "ComputeShearCapacity NO\nComputeInteraction NO\nNumberPileIncrements\n" +
         std::to_string(kIncrements) +
         "\nIterationsLimit\n100\nMaxDeflectionLimit\n100.0\nConvergenceTolerance\n0.00001\n"
         "PrintPYCurves NO\nPrintSummaryOnly NO\n1\nPrintNarrowReport NO\nEND OPTIONS\n"
         "SECTIONS\n2\n" +
         Section(1, top, top_ft) + Section(2, bottom, kLength_ft - top_ft) +
         "SOIL LAYERS\n1\n16 0.0 50.0\n110.0 100.0\n110.0 100.0\nLOADING\n1\n" + load + "\nEND\n";
}

// The load line of each head condition: a shear of 30 kips with a moment of 2000 in-kips,
// with no slope and with a restraint of 1e10 in-lb per radian; a deflection of 0.25 in
// with a moment of 2000 in-kips.
const char* Load_Line(int head_type) {
  switch (head_type) {
    case 1:
      return "1 1 30000.0 2000000.0 0.0 1";
    case 2:
      return "1 2 30000.0 0.0 0.0 1";
    case 3:
      return "1 3 30000.0 10000000000.0 0.0 1";
    default:
      return "1 4 0.25 2000000.0 0.0 1";
  }
}

struct Change_Case {
  std::string name;
  Kind top, bottom;
  double top_increments;
  int head_type;
};
void PrintTo(const Change_Case& c, std::ostream* os) { *os << c.name; }

std::vector<Change_Case> Change_Cases() {
  const Kind kinds[] = {Kind::Pipe, Kind::Elastic_Plastic_Pipe, Kind::Shaft, Kind::Input_Curve};
  const int quarters[] = {1, 2, 4, 6, 8};  // where the top section ends, in quarter increments
  std::vector<Change_Case> cases;
  for (Kind top : kinds) {
    for (Kind bottom : kinds) {
      if (top == bottom) continue;
      for (int q : quarters) {
        for (int type = 1; type <= 4; ++type) {
          const std::string name = std::string(Kind_Name(top)) + " over " + Kind_Name(bottom) +
                                   " ends " + std::to_string(q) + " quarters below head type " +
                                   std::to_string(type);
          cases.push_back({kavro::testing::Case_Name(name), top, bottom, q / 4.0, type});
        }
      }
    }
  }
  return cases;
}

class Section_Change_Runs : public In_Temp_Dir,
                            public ::testing::WithParamInterface<Change_Case> {};

// The soil reactions carry the head loads: sum p dx = -V(0), and about the tip
// sum p (L - x) dx = -V(0) L - M(0), each to 0.5 % of its scale. A given head shear is the
// one the pile carries, and node 2 in the pipe (elastic, or elastic-plastic short of its
// plastic moment) keeps the pipe's stiffness whatever the section above it.
TEST_P(Section_Change_Runs, SolveAndBalanceTheHeadLoads) {
  const Change_Case& c = GetParam();
  const Run_Result r =
      run_input(Input_File(c.top, c.bottom, c.top_increments, Load_Line(c.head_type)));
  ASSERT_EQ(r.status, 0);
  const auto nodes = Records(r.plot, "Line 10(");
  ASSERT_EQ(nodes.size(), static_cast<std::size_t>(kIncrements + 1));
  const double L = kLength_ft * 12.0, h = L / kIncrements;
  const double V0 = nodes[0][3], M0 = nodes[0][2];
  double force = 0.0, moment = 0.0, largest_shear = 0.0, largest_moment = 0.0;
  for (std::size_t i = 0; i < nodes.size(); ++i) {
    const double w = (i == 0 || i + 1 == nodes.size()) ? h / 2.0 : h;
    force += nodes[i][4] * w;
    moment += nodes[i][4] * (L - nodes[i][0]) * w;
    largest_shear = std::fmax(largest_shear, std::fabs(nodes[i][3]));
    largest_moment = std::fmax(largest_moment, std::fabs(nodes[i][2]));
  }
  ASSERT_GT(largest_shear, 10000.0);
  if (c.head_type <= 3) {
    EXPECT_NEAR(V0, 30000.0, 1e-6 * largest_shear);
  }
  EXPECT_NEAR(force, -V0, 0.005 * largest_shear);
  EXPECT_NEAR(moment, -V0 * L - M0, 0.005 * (std::fabs(M0) + std::fabs(V0) * L));

  const Kind at_node_2 = c.top_increments < 1.0 ? c.bottom : c.top;
  if (at_node_2 == Kind::Pipe || at_node_2 == Kind::Elastic_Plastic_Pipe) {
    ASSERT_LT(largest_moment, kPlastic_Moment);
    EXPECT_NEAR(nodes[1][5], kEI, 1e-7 * kEI);
  }
}

INSTANTIATE_TEST_SUITE_P(TopSections, Section_Change_Runs, ::testing::ValuesIn(Change_Cases()),
                         kavro::testing::Name_Of_Case{});

using Section_Change_Twins = In_Temp_Dir;

// A top section of 0.25 ft, half an increment, over the pipe, under a head shear of 30 kips
// and a head moment of 4000 in-kips: a drilled shaft, and the pipe itself elastic-plastic,
// whose plastic moment no node reaches. With the head moment given, the stiffness of
// node 1 enters the head row only through the imaginary nodes above it, so every real
// node deflects as in the pipe alone: y(0) = 2 V b / k + 2 M b^2 / k, b = (k / 4EI)^(1/4),
// of a semi-infinite beam (b L = 4.6; the difference equations at h = 6 in stay within
// 0.1 % of it).
TEST_F(Section_Change_Twins, TopSectionAboveNodeTwoDeflectsAsThePipeAlone) {
  const std::string load = "1 1 30000.0 4000000.0 0.0 1";
  const double b = std::pow(kSpring / (4.0 * kEI), 0.25);
  const double closed_form = 2.0 * 30000.0 * b / kSpring + 2.0 * 4.0e6 * b * b / kSpring;

  const Run_Result pipe = run_input(Input_File(Kind::Pipe, Kind::Pipe, 0.5, load));
  ASSERT_EQ(pipe.status, 0);
  const auto pipe_head = Records(pipe.plot, "Line 13:");
  ASSERT_EQ(pipe_head.size(), 1u);
  EXPECT_NEAR(pipe_head[0][1], closed_form, 1e-3 * closed_form);

  for (Kind top : {Kind::Shaft, Kind::Elastic_Plastic_Pipe}) {
    SCOPED_TRACE(Kind_Name(top));
    const Run_Result r = run_input(Input_File(top, Kind::Pipe, 0.5, load));
    ASSERT_EQ(r.status, 0);
    const auto head = Records(r.plot, "Line 13:");  // top shear, top deflection, max moment
    ASSERT_EQ(head.size(), 1u);
    EXPECT_NEAR(head[0][1], closed_form, 1e-3 * closed_form);
    EXPECT_NEAR(head[0][1], pipe_head[0][1], 1e-7 * closed_form);
    EXPECT_LT(std::fabs(head[0][2]), kPlastic_Moment);
  }
}

}  // namespace
}  // namespace kavro::whole_run
