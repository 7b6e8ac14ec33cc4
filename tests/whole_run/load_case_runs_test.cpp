// Whole pile analyses through KGO on small input files: an elastic pipe pile in an elastic
// subgrade under every load type against the closed form of a beam on an elastic
// foundation, global equilibrium of the plot records, the iteration floor, the runtime
// errors that end the load cases, and the printing options.
#include <kavro/kgo.h>

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <ostream>
#include <string>
#include <vector>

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
         "NumberPileIncrements\n" + std::to_string(o.increments) + "\n"
         "IterationsLimit\n" + std::to_string(o.iterations) + "\n"
         "MaxDeflectionLimit\n" + num(o.deflection_limit) + "\n"
         "ConvergenceTolerance\n0.00001\nPrintPYCurves NO\n"
         "PrintSummaryOnly " + (o.summary_only ? "YES" : "NO") + "\n" +
         std::to_string(o.printing_increment) + "\n"
         "PrintNarrowReport NO\nEND OPTIONS\n"
         "SECTIONS\n1\n1\n11\n" + num(o.length_ft) + "\n3\n29000000.0\n24.0\n24.0\n0.5\n0.5\n"
         "36.913714\n36.913714\n2549.3534\n2549.3534\n"
         "SOIL LAYERS\n" + o.soil + "LOADING\n" + o.loading + "END\n";
}

struct Run_Result {
  int32_t status;
  Lines report, plot, messages;
};


std::size_t Count_Starting(const Lines& l, const std::string& prefix) {
  std::size_t n = 0;
  for (const auto& s : l) n += s.rfind(prefix, 0) == 0;
  return n;
}

class Pile_Runs : public Load_Case_Runs {
 protected:
  Run_Result Run(const Input_Options& o) {
    names_dat("pile.kvi", "pile.out", "pile.plot", "pile.msg");
    spit(dir_ / "M_vs_EI_report_names.txt", "");
    spit(dir_ / "pile.kvi", Input_File(o));
    Run_Result r;
    r.status = KGO(KAVRO_INTERFACE_NUMBER, KAVRO_DECIMAL_POINT);
    r.report = lines_of("pile.out");
    r.plot = lines_of("pile.plot");
    r.messages = lines_of("pile.msg");
    return r;
  }
};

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
  struct Head { double A, B; };
  const double B3 = 1.0e9 * c / (2.0 * kEI * b + 2.0e9);
  const Head heads[5] = {
      {c + 2.0e6 / (2.0 * kEI * b * b), -2.0e6 / (2.0 * kEI * b * b)},
      {c / 2.0, c / 2.0},
      {c - B3, B3},
      {0.05, -1.0e6 / (2.0 * kEI * b * b)},
      {0.05, 0.05 - 1.0e-3 / b},
  };
  const auto line13 = plot_records(r.plot, "Line 13:");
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
  const auto line10 = plot_records(r.plot, "Line 10(");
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
  EXPECT_EQ(Count_Starting(r.report, "Kavro ended prematurely due to runtime error number " + code), 1u);
  EXPECT_EQ(Count_Starting(r.report, "The analysis ended due to runtime error No. " + n + "."), 1u);
  // Nothing of a case that did not converge, nothing of the case after it, no summary.
  EXPECT_TRUE(plot_records(r.plot, "Line 10(").empty());
  EXPECT_TRUE(plot_records(r.plot, "Line 13:").empty());
  EXPECT_EQ(Count_Starting(r.messages, "Computing lateral response of pile for load number 2"), 0u);
}

INSTANTIATE_TEST_SUITE_P(
    RuntimeErrors, Error_Runs,
    ::testing::Values(
        Error_Case{"DeflectionLimit", "1\n16 0.0 120.0\n110.0 100.0\n110.0 100.0\n", 0.05, 100,
                   209, "**** Runtime Error No. 9 ****"},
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
    EXPECT_EQ(plot_records(r.plot, "Line 10(").size(), 41u);
    std::size_t rows = 0;
    for (const std::string depth : {"      0.00", "    4.0000", "   10.0000", "   20.0000",
                                    "   30.0000", "   40.0000"}) {
      rows += Count_Starting(r.report, depth + " ");
    }
    // Depths 0, 5, ..., 40 ft are printed; of the sample above 0, 10, 20, 30 and 40 ft.
    EXPECT_EQ(rows, summary_only ? 0u : 5u);
    EXPECT_EQ(Count_Starting(r.report, "Output Summary for Load Case No. 1:"), summary_only ? 0u : 1u);
    EXPECT_EQ(Count_Starting(r.report, "Maximum pile-head deflection = "), 1u);
  }
}

}  // namespace
}  // namespace kavro::whole_run
