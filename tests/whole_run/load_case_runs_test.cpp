// Whole pile analyses through KGO on small input files: an elastic pipe pile in an elastic
// subgrade under every load type against the closed form of a beam on an elastic
// foundation, global equilibrium of the plot records, the iteration floor, the runtime
// errors that end the load cases, and the printing options.
#include <gtest/gtest.h>
#include <kavro/kgo.h>

#include <cmath>
#include <cstdlib>
#include <ostream>
#include <string>
#include <vector>

#include "model/model.h"
#include "whole_run/whole_run_support.h"

namespace kavro::whole_run {
namespace {

using Load_Case_Runs = In_Temp_Dir;

// The pipe of the example: E I = 29e6 x 2549.3534 lb-in^2, 24 in wide; the subgrade
// modulus of 100 pci makes a spring of 2400 lb/in per inch of pile.
constexpr double kEI = 29.0e6 * 2549.3534;
constexpr double kSpring = 100.0 * 24.0;

struct Input_Options {
  double length_ft = 80.0;
  int increments = 200;
  int iterations = 100;
  double deflection_limit = 100.0;
  bool summary_only = false;
  int printing_increment = 1;
  std::string soil = "1\n16 0.0 120.0\n110.0 100.0\n110.0 100.0\n";
  std::string loading = "1\n1 1 10000.0 0.0 0.0 1\n";
};

std::string Input_File(const Input_Options& o) {
  auto num = [](double v) { return std::to_string(v); };
  return "KAVROP9\nTITLE\nElastic pipe pile in an elastic subgrade\n\n\n\n\n"
         "OPTIONS\nUnits USCS\nComputeEIOnly NO\nUseLRFD NO\nLoading STATIC\n"
         "UsePYModifiers NO\nUseTipShear NO\nUseDistributedLoading NO\nUseSoilMovement NO\n"
         "ComputeKmatrix NO\nComputePushover NO\nComputePileBuckling NO\n"
         "ComputeShearCapacity NO\nComputeInteraction NO\n"
         "NumberPileIncrements\n" +
         std::to_string(o.increments) +
         "\n"
         "IterationsLimit\n" +
         std::to_string(o.iterations) +
         "\n"
         "MaxDeflectionLimit\n" +
         num(o.deflection_limit) +
         "\n"
         "ConvergenceTolerance\n0.00001\nPrintPYCurves NO\n" +
         // The printing increment follows only the option line that reads it.
         (o.summary_only ? std::string("PrintSummaryOnly YES\n")
                         : "PrintSummaryOnly NO\n" + std::to_string(o.printing_increment) + "\n") +
         "PrintNarrowReport NO\nEND OPTIONS\n"
         "SECTIONS\n1\n1\n11\n" +
         num(o.length_ft) +
         "\n3\n29000000.0\n24.0\n24.0\n0.5\n0.5\n"
         "36.913714\n36.913714\n2549.3534\n2549.3534\n"
         "SOIL LAYERS\n" +
         o.soil + "LOADING\n" + o.loading + "END\n";
}

class Pile_Runs : public Load_Case_Runs {
 protected:
  Run_Result Run(const Input_Options& o) { return run_input(Input_File(o)); }
};

std::string Replaced_Once(std::string s, const std::string& from, const std::string& to) {
  const std::size_t at = s.find(from);
  EXPECT_NE(at, std::string::npos) << from;
  if (at != std::string::npos) s.replace(at, from.size(), to);
  return s;
}

// Total stress P/A + |M| c / I of elastic sections with c half the depth in the bending
// direction: the depth d of a rectangle b x d (I = b d^3 / 12), at the node's depth when d
// tapers, the section depth of an H-pile bent about its strong axis and the flange width
// about its weak axis. Checked by hand on every printed row from its printed moment.
struct Stress_Case {
  const char* name;
  std::string section;        // the shape code and its values
  double (*depth)(double x);  // the depth in the bending direction at x (in)
  double (*area)(double x), (*inertia)(double x);
};
void PrintTo(const Stress_Case& c, std::ostream* os) { *os << c.name; }

const Stress_Case kStress_Cases[] = {
    {"DeepRectangle",
     "1\n29000000.0\n16.0\n16.0\n32.0\n32.0\n512.0\n512.0\n43690.6667\n43690.6667\n",
     [](double) { return 32.0; }, [](double) { return 512.0; }, [](double) { return 43690.6667; }},
    {"WideRectangle",
     "1\n29000000.0\n32.0\n32.0\n16.0\n16.0\n512.0\n512.0\n10922.6667\n10922.6667\n",
     [](double) { return 16.0; }, [](double) { return 512.0; }, [](double) { return 10922.6667; }},
    {"TaperedRectangle",
     "1\n29000000.0\n16.0\n16.0\n32.0\n16.0\n512.0\n256.0\n43690.6667\n5461.3333\n",
     [](double x) { return 32.0 - 16.0 * x / 960.0; },
     [](double x) { return 16.0 * (32.0 - 16.0 * x / 960.0); },
     [](double x) {
       const double d = 32.0 - 16.0 * x / 960.0;
       return 16.0 * d * d * d / 12.0;
     }},
    {"HPileStrongAxis", "4\n29000000.0\n12.0\n14.0\n0.6\n0.6\n21.4\n729.0\n",
     [](double) { return 14.0; }, [](double) { return 21.4; }, [](double) { return 729.0; }},
    {"HPileWeakAxis", "5\n29000000.0\n12.0\n14.0\n0.6\n0.6\n21.4\n186.0\n",
     [](double) { return 12.0; }, [](double) { return 21.4; }, [](double) { return 186.0; }},
};

class Total_Stress_Runs : public Pile_Runs, public ::testing::WithParamInterface<Stress_Case> {};

TEST_P(Total_Stress_Runs, FibreDistanceIsHalfTheDepthInTheBendingDirection) {
  const Stress_Case& c = GetParam();
  Input_Options o;
  o.loading = "1\n1 1 10000.0 0.0 50000.0 1\n";
  o.printing_increment = 10;
  std::string input = Replaced_Once(
      Input_File(o),
      "3\n29000000.0\n24.0\n24.0\n0.5\n0.5\n36.913714\n36.913714\n2549.3534\n2549.3534\n",
      c.section);
  const Run_Result r = run_input(input);
  ASSERT_EQ(r.status, 0);
  std::size_t at = 0;
  while (at < r.report.size() && r.report[at].rfind("   Depth  ", 0) != 0) ++at;
  ASSERT_LT(at + 4, r.report.size());
  std::size_t rows = 0;
  for (std::size_t k = at + 4; k < r.report.size() && r.report[k].size() >= 65; ++k) {
    SCOPED_TRACE(r.report[k]);
    const double x = 12.0 * std::strtod(r.report[k].substr(0, 10).c_str(), nullptr);
    const double moment = std::strtod(r.report[k].substr(22, 10).c_str(), nullptr);
    const double stress = std::strtod(r.report[k].substr(55, 10).c_str(), nullptr);
    const double expected =
        50000.0 / c.area(x) + std::fabs(moment) * (c.depth(x) / 2.0) / c.inertia(x);
    EXPECT_NEAR(stress, expected, 2e-3 * expected);
    ++rows;
  }
  EXPECT_EQ(rows, 21u);
}

INSTANTIATE_TEST_SUITE_P(Sections, Total_Stress_Runs, ::testing::ValuesIn(kStress_Cases),
                         [](const ::testing::TestParamInfo<Stress_Case>& i) {
                           return i.param.name;
                         });

// The node table fills the total stress P/A + |M| c / I wherever the section has an area
// and a moment of inertia (a steel pipe computed from its materials, an elastic pipe) and
// leaves 0 where it has none (a drilled shaft); the note under the table names what it
// fills. The pipes are 24 in x 0.5 in: A = 36.913714 in^2, I = 2549.3534 in^4, c = 12 in.
struct Note_Case {
  const char* name;
  std::string sections;  // the lines after SECTIONS
  double area, inertia;  // 0: no total stress
  std::vector<std::string> note;
};
void PrintTo(const Note_Case& c, std::ostream* os) { *os << c.name; }

const std::vector<std::string> kNonlinear_Note = {
    "* This analysis computed pile response using nonlinear moment-curvature rela-",
    "  tionships. Values of total stress due to combined axial and bending stresses",
    "  are computed only for pipe and elastic sections and do not equal the actual",
    "  stresses in concrete and steel. Stresses in concrete and steel may be inter-",
    "  polated from the output for nonlinear bending properties relative to the",
    "  magnitude of bending moment developed in the pile."};

const Note_Case kNote_Cases[] = {
    {"SteelPipe", "1\n1\n4\n80.0\n0\n24.0\n0.5\n50000.0\n29000000.0\n", 36.913714, 2549.3534,
     kNonlinear_Note},
    {"DrilledShaft",
     "1\n1\n1\n80.0\n0\n24.0\n4000.0\n0.75\nUse default concrete tensile strength\n"
     "Use internal stress-strain curve for concrete\n"
     "Rebar Arrangement Not Same As Section Above\nRebar in circle\n60000.0\n29000000.0\n"
     "8\n1\n1.0\n0.79\n3.0\n0\n",
     0.0, 0.0, kNonlinear_Note},
    {"ElasticPipe",
     "1\n1\n11\n80.0\n3\n29000000.0\n24.0\n24.0\n0.5\n0.5\n36.913714\n36.913714\n"
     "2549.3534\n2549.3534\n",
     36.913714,
     2549.3534,
     {"* The above values of total stress are combined axial and bending stresses."}},
};

class Total_Stress_Note_Runs : public Pile_Runs, public ::testing::WithParamInterface<Note_Case> {};

TEST_P(Total_Stress_Note_Runs, TheNoteNamesTheSectionsWhoseStressTheTableFills) {
  const Note_Case& c = GetParam();
  Input_Options o;
  o.loading = "1\n1 1 10000.0 0.0 50000.0 1\n";
  o.printing_increment = 10;
  std::string input = Input_File(o);
  const std::size_t from = input.find("SECTIONS\n") + 9, to = input.find("SOIL LAYERS\n");
  input.replace(from, to - from, c.sections);
  const Run_Result r = run_input(input);
  ASSERT_EQ(r.status, 0);
  std::size_t at = 0;
  while (at < r.report.size() && r.report[at].rfind("   Depth  ", 0) != 0) ++at;
  ASSERT_LT(at + 4, r.report.size());
  std::size_t k = at + 4, rows = 0;
  for (; k < r.report.size() && r.report[k].size() >= 65; ++k, ++rows) {
    SCOPED_TRACE(r.report[k]);
    const double moment = std::strtod(r.report[k].substr(22, 10).c_str(), nullptr);
    const double stress = std::strtod(r.report[k].substr(55, 10).c_str(), nullptr);
    const double expected =
        c.area > 0.0 ? 50000.0 / c.area + std::fabs(moment) * 12.0 / c.inertia : 0.0;
    EXPECT_NEAR(stress, expected, 2e-3 * expected);
    if (c.area > 0.0) {
      EXPECT_GT(stress, 0.0);
    }
  }
  EXPECT_EQ(rows, 21u);
  ASSERT_LT(k + c.note.size(), r.report.size());
  EXPECT_EQ(r.report[k], "");
  for (std::size_t j = 0; j < c.note.size(); ++j) {
    std::string line = r.report[k + 1 + j];
    line.erase(line.find_last_not_of(' ') + 1);
    EXPECT_EQ(line, c.note[j]);
  }
}

INSTANTIATE_TEST_SUITE_P(Sections, Total_Stress_Note_Runs, ::testing::ValuesIn(kNote_Cases),
                         [](const ::testing::TestParamInfo<Note_Case>& i) { return i.param.name; });

// A 40 ft pile, elastic subgrade to 20 ft over vuggy limestone, under a uniform load of
// 20 lb/in and a soil movement of 0.5 in at the head falling to 0 at 40 ft. The reported
// soil reaction is the spring force the solution carries: -(y - ys) Es in the subgrade,
// whose criterion moves the springs with the soil, -Es y in the rock, whose criterion does
// not. With the load q the reactions balance the head shear, sum (p + q) dx = -V. The
// node table's last column holds the load term of the solution, q + Es ys in the subgrade
// and q in the rock: the movement is counted in p already.
TEST_F(Pile_Runs, SoilReactionWithSoilMovementIsTheSpringForce) {
  Input_Options o;
  o.length_ft = 40.0;
  o.increments = 80;
  o.soil = "2\n16 0.0 20.0\n110.0 100.0\n110.0 100.0\n11 20.0 120.0\n130.0 1500.0\n130.0 1500.0\n";
  o.loading = "1\n1 1 10000.0 0.0 0.0 1\n2\n1 0.0 20.0\n2 40.0 20.0\n";
  std::string input = Input_File(o);
  input = Replaced_Once(input, "UseDistributedLoading NO\n", "UseDistributedLoading ONE\n");
  input = Replaced_Once(input, "UseSoilMovement NO\n", "UseSoilMovement ONE\n");
  input.replace(input.rfind("END\n"), 4, "SOIL MOVEMENTS\n2\n1 0.0 0.5\n2 40.0 0.0\nEND\n");
  const Run_Result r = run_input(input);
  ASSERT_EQ(r.status, 0);
  const std::int32_t n = M.nodes.i_Number_of_Nodes;
  ASSERT_EQ(n, 81);
  const double h = M.nodes.Increment_Length;
  std::size_t soil_nodes = 0, rock_nodes = 0;
  for (std::int32_t i = 1; i <= n; ++i) {
    const double x = M.nodes.Node_X(i), y = M.nodes.Node_Y(i), ys = M.nodes.Node_Soil_Movement(i),
                 Es = M.nodes.Node_Es(i);
    SCOPED_TRACE(i);
    EXPECT_NEAR(ys, 0.5 * (1.0 - x / 480.0), 1e-12);
    if (x < 240.0 - h / 2.0) {
      EXPECT_EQ(M.case_results.Case_Node_p(i, 1), -(y - ys) * Es);
      ++soil_nodes;
    } else if (x > 240.0 + h / 2.0) {
      EXPECT_EQ(M.case_results.Case_Node_p(i, 1), -Es * y);
      ++rock_nodes;
    }
  }
  EXPECT_GT(soil_nodes, 30u);
  EXPECT_GT(rock_nodes, 30u);
  std::size_t at = 0;
  while (at < r.report.size() && r.report[at].rfind("   Depth  ", 0) != 0) ++at;
  ASSERT_LT(at + 4 + n, r.report.size());
  for (std::int32_t i = 1; i <= n; ++i) {
    const std::string& row = r.report[at + 3 + i];
    SCOPED_TRACE(row);
    ASSERT_GE(row.size(), 109u);
    const double x = M.nodes.Node_X(i);
    const double q = std::strtod(row.substr(99, 10).c_str(), nullptr);
    if (x < 240.0 - h / 2.0) {
      const double expected = 20.0 + M.nodes.Node_Es(i) * M.nodes.Node_Soil_Movement(i);
      EXPECT_NEAR(q, expected, 1e-3 * expected);
    } else if (x > 240.0 + h / 2.0) {
      EXPECT_NEAR(q, 20.0, 1e-9);
    }
  }
  const auto records = Records(r.plot, "Line 10(");
  ASSERT_EQ(records.size(), 81u);
  double force = 0.0;
  for (std::size_t i = 0; i < records.size(); ++i) {
    const double w = (i == 0 || i + 1 == records.size()) ? h / 2.0 : h;
    force += (records[i][4] + 20.0) * w;
  }
  EXPECT_NEAR(force, -10000.0, 10.0);
}

// A modulus growing with depth, Es = nh x, as an elastic subgrade whose k = nh x / b runs
// from 0 at the ground to nh 1440 / 24 at 120 ft (nh = 20 pci). The long pile (80 ft, over
// 11 relative stiffnesses T = (EI / nh)^(1/5)) has the tabulated nondimensional head
// values: free head y = 2.435 H T^3 / EI with a largest moment of 0.772 H T; fixed head
// y = 0.93 H T^3 / EI and M = -0.93 H T (coefficients to three or four digits).
TEST_F(Pile_Runs, ModulusGrowingWithDepthMatchesTheLongPileInNhX) {
  Input_Options o;
  o.soil = "1\n16 0.0 120.0\n110.0 0.0\n110.0 1200.0\n";
  o.loading = "2\n1 1 10000.0 0.0 0.0 1\n2 2 10000.0 0.0 0.0 1\n";
  const Run_Result r = Run(o);
  ASSERT_EQ(r.status, 0);
  const double T = std::pow(kEI / 20.0, 0.2);
  ASSERT_GT(960.0 / T, 10.0);
  const double y = 10000.0 * T * T * T / kEI;
  const auto line13 = Records(r.plot, "Line 13:");
  ASSERT_EQ(line13.size(), 2u);
  ASSERT_EQ(line13[0].size(), 5u);
  ASSERT_EQ(line13[1].size(), 5u);
  EXPECT_NEAR(line13[0][1], 2.435 * y, 0.005 * 2.435 * y);
  EXPECT_NEAR(line13[0][2], 0.772 * 10000.0 * T, 0.005 * 0.772 * 10000.0 * T);
  EXPECT_NEAR(line13[1][1], 0.93 * y, 0.005 * 0.93 * y);
  EXPECT_NEAR(line13[1][2], -0.93 * 10000.0 * T, 0.005 * 0.93 * 10000.0 * T);
}

// Semi-infinite beam: y = exp(-bx) (A cos bx + B sin bx), b = (k / 4EI)^(1/4); at the head
// y = A, S = b (B - A), M = -2 EI b^2 B, V = 2 EI b^3 (A + B).
TEST_F(Pile_Runs, EveryLoadTypeMatchesTheBeamOnAnElasticFoundation) {
  Input_Options o;
  o.loading =
      "5\n1 1 10000.0 2000000.0 0.0 1\n2 2 10000.0 0.0 0.0 1\n3 3 10000.0 1000000000.0 0.0 1\n"
      "4 4 0.05 1000000.0 0.0 1\n5 5 0.05 -0.001 0.0 1\n";
  const Run_Result r = Run(o);
  ASSERT_EQ(r.status, 0);

  const double b = std::pow(kSpring / (4.0 * kEI), 0.25);
  const double c = 10000.0 / (2.0 * kEI * b * b * b);  // A + B under the shear of 10 kips
  struct Head {
    double A, B;
  };
  const double B3 = 1.0e9 * c / (2.0 * kEI * b + 2.0e9);
  const Head heads[5] = {
      {c + 2.0e6 / (2.0 * kEI * b * b), -2.0e6 / (2.0 * kEI * b * b)},
      {c / 2.0, c / 2.0},
      {c - B3, B3},
      {0.05, -1.0e6 / (2.0 * kEI * b * b)},
      {0.05, 0.05 - 1.0e-3 / b},
  };
  const auto line13 = Records(r.plot, "Line 13:");
  ASSERT_EQ(line13.size(), 5u);
  for (int lc = 0; lc < 5; ++lc) {
    const Head& h = heads[lc];
    const double scale = std::fabs(h.A) + std::fabs(h.B);
    const auto& f = line13[lc];  // top shear, top deflection, max moment, max shear, rotation
    ASSERT_EQ(f.size(), 5u);
    EXPECT_NEAR(f[1], h.A, 0.004 * scale) << "load case " << lc + 1;
    EXPECT_NEAR(f[4], b * (h.B - h.A), 0.004 * b * scale) << "load case " << lc + 1;
    EXPECT_NEAR(f[0], 2.0 * kEI * b * b * b * (h.A + h.B), 0.004 * 2.0 * kEI * b * b * b * scale)
        << "load case " << lc + 1;
  }

  // An elastic pile settles after two solutions; every case still takes six iterations.
  EXPECT_EQ(Count_Starting(r.messages, "Iteration "), 30u);
  EXPECT_EQ(Count_Starting(r.report, "Number of iterations             =              6"), 5u);

  // The soil reactions of case 1 carry its head loads: sum p dx = -V, sum x p dx = M(0).
  const auto line10 = Records(r.plot, "Line 10(");
  ASSERT_EQ(line10.size(), 5u * 201u);
  const double h = 960.0 / 200.0;
  double force = 0.0, moment = 0.0;
  for (std::size_t i = 0; i < 201; ++i) {
    const double w = (i == 0 || i == 200) ? h / 2.0 : h;
    force += line10[i][4] * w;
    moment += line10[i][4] * line10[i][0] * w;
  }
  EXPECT_NEAR(force, -10000.0, 10.0);
  EXPECT_NEAR(moment, 2.0e6, 1.0e-3 * (2.0e6 + 10000.0 / b));
}

// A pipe tapering from 36 x 0.75 in at the head to 24 x 0.5 in at the tip, so that its
// stiffness changes from node to node right below the head. Whatever the head loading,
// the soil reactions carry the head shear and moment: sum p dx = -V(0), and about the
// tip sum p (L - x) dx = -V(0) L - M(0). The head shear where it is given is the one the
// pile carries, and under a pure moment it is zero.
TEST_F(Pile_Runs, SoilReactionsOfATaperedPipeCarryTheHeadLoads) {
  Input_Options o;
  o.loading =
      "4\n1 1 0.0 2000000.0 0.0 1\n2 2 10000.0 0.0 0.0 1\n3 3 10000.0 1000000000.0 0.0 1\n"
      "4 4 0.05 1000000.0 0.0 1\n";
  const Run_Result r = run_input(Replaced_Once(
      Input_File(o),
      "3\n29000000.0\n24.0\n24.0\n0.5\n0.5\n36.913714\n36.913714\n2549.3534\n2549.3534\n",
      "3\n29000000.0\n36.0\n24.0\n0.75\n0.5\n83.055856\n36.913714\n12906.101\n2549.3534\n"));
  ASSERT_EQ(r.status, 0);
  const auto nodes = Records(r.plot, "Line 10(");
  ASSERT_EQ(nodes.size(), 4u * 201u);
  ASSERT_NE(nodes[1][5], nodes[0][5]);  // the stiffness of node 2 is not the head's
  const double L = 960.0, h = L / 200.0;
  const double given_shear[4] = {0.0, 10000.0, 10000.0, 0.0};
  for (std::size_t lc = 0; lc < 4; ++lc) {
    SCOPED_TRACE("load case " + std::to_string(lc + 1));
    const auto* node = &nodes[lc * 201];
    const double V0 = node[0][3], M0 = node[0][2];
    double force = 0.0, moment = 0.0, largest_shear = 0.0;
    for (std::size_t i = 0; i < 201; ++i) {
      const double w = (i == 0 || i == 200) ? h / 2.0 : h;
      force += node[i][4] * w;
      moment += node[i][4] * (L - node[i][0]) * w;
      largest_shear = std::fmax(largest_shear, std::fabs(node[i][3]));
    }
    ASSERT_GT(largest_shear, 1000.0);
    if (lc < 3) {
      EXPECT_NEAR(V0, given_shear[lc], 1e-6 * largest_shear);
    }
    EXPECT_NEAR(force, -V0, 0.005 * largest_shear);
    EXPECT_NEAR(moment, -V0 * L - M0, 0.005 * (std::fabs(M0) + std::fabs(V0) * L));
  }
}

// A load beyond what a softening soil can carry runs away; a soil that gives no
// resistance leaves the pile unsupported; a limit below the settled deflection.
struct Error_Case {
  const char* name;
  std::string soil;
  double deflection_limit;
  int iterations;
  int32_t status;
  const char* block;
};
void PrintTo(const Error_Case& c, std::ostream* os) { *os << c.name; }

const std::string kSoftening =
    "1\n17 0.0 120.0\n110.0 4\n0.0 0.0\n0.1 500.0\n0.5 50.0\n100.0 50.0\n"
    "110.0 4\n0.0 0.0\n0.1 500.0\n0.5 50.0\n100.0 50.0\n";
const std::string kNoResistance =
    "1\n17 0.0 120.0\n110.0 2\n0.0 0.0\n1.0 0.0\n110.0 2\n0.0 0.0\n1.0 0.0\n";

class Error_Runs : public Pile_Runs, public ::testing::WithParamInterface<Error_Case> {};

TEST_P(Error_Runs, StopTheLoadCasesWithTheirBlockAndStatus) {
  const Error_Case& c = GetParam();
  Input_Options o;
  o.soil = c.soil;
  o.deflection_limit = c.deflection_limit;
  o.iterations = c.iterations;
  o.loading = "2\n1 1 40000.0 0.0 0.0 1\n2 1 10000.0 0.0 0.0 1\n";
  const Run_Result r = Run(o);
  EXPECT_EQ(r.status, c.status);
  bool block = false;
  for (const auto& s : r.report) block = block || s == c.block;
  EXPECT_TRUE(block) << c.block;
  const std::string n = std::to_string(c.status - 200);
  const std::string code = "RUN" + std::string(5 - n.size(), '0') + n;
  EXPECT_EQ(Count_Starting(r.report, "Kavro ended prematurely due to runtime error number " + code),
            1u);
  EXPECT_EQ(Count_Starting(r.report, "The analysis ended due to runtime error No. " + n + "."), 1u);
  // Nothing of a case that did not converge, nothing of the case after it, no summary.
  EXPECT_TRUE(Records(r.plot, "Line 10(").empty());
  EXPECT_TRUE(Records(r.plot, "Line 13:").empty());
  EXPECT_EQ(Count_Starting(r.messages, "Computing lateral response of pile for load number 2"), 0u);
}

INSTANTIATE_TEST_SUITE_P(
    RuntimeErrors, Error_Runs,
    ::testing::Values(Error_Case{"DeflectionLimit", "1\n16 0.0 120.0\n110.0 100.0\n110.0 100.0\n",
                                 0.05, 100, 209, "**** Runtime Error No. 9 ****"},
                      Error_Case{"IterationsExhausted", kSoftening, 100000.0, 30, 210,
                                 "  ****  Runtime Error No. 10  ****  "},
                      Error_Case{"UnsupportedPile", kNoResistance, 100.0, 100, 211,
                                 "**** Runtime Error No. 11 ****"}),
    [](const ::testing::TestParamInfo<Error_Case>& i) { return i.param.name; });

// Rows of the node table at the printing increment, none with a summary only; one plot
// record per node either way.
TEST_F(Pile_Runs, PrintingIncrementAndSummaryOnly) {
  for (const bool summary_only : {false, true}) {
    Input_Options o;
    o.length_ft = 40.0;
    o.increments = 40;
    o.printing_increment = 5;
    o.summary_only = summary_only;
    const Run_Result r = Run(o);
    ASSERT_EQ(r.status, 0);
    EXPECT_EQ(Records(r.plot, "Line 10(").size(), 41u);
    std::size_t rows = 0;
    for (const std::string depth :
         {"      0.00", "    4.0000", "   10.0000", "   20.0000", "   30.0000", "   40.0000"}) {
      rows += Count_Starting(r.report, depth + " ");
    }
    // Depths 0, 5, ..., 40 ft are printed; of the sample above 0, 10, 20, 30 and 40 ft.
    EXPECT_EQ(rows, summary_only ? 0u : 5u);
    EXPECT_EQ(Count_Starting(r.report, "Output Summary for Load Case No. 1:"),
              summary_only ? 0u : 1u);
    EXPECT_EQ(Count_Starting(r.report, "Maximum pile-head deflection = "), 1u);
  }
}

}  // namespace
}  // namespace kavro::whole_run
