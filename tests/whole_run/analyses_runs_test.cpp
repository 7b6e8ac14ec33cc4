// Whole runs through KGO with the analyses after the load cases: the example with the
// pile-head stiffness matrix and the push-over analysis against the closed form of a long
// beam on an elastic foundation, the order of the plot records, control codes refused at
// input, a second run in the process that gives what its own input says, a length study
// against the finite beam and the buckling example against the buckling load.
#include <gtest/gtest.h>
#include <kavro/kgo.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "whole_run/whole_run_support.h"

namespace kavro::whole_run {
namespace {

using Analyses_Runs = In_Temp_Dir;

// The pipe of the example: E I = 29e6 x 2549.3534 lb-in^2, 24 in wide in a subgrade of
// 100 pci (a spring of 2400 lb/in per inch of pile), 80 ft long (b L = 9).
constexpr double kEI = 29.0e6 * 2549.3534;
constexpr double kSpring = 100.0 * 24.0;
const double kBeta = std::pow(kSpring / (4.0 * kEI), 0.25);

std::string Example() {
  return slurp(fs::path(KAVRO_SOURCE_DIR) / "examples" / "elastic_pile_analyses.kvi");
}

std::string Buckling_Example() {
  return slurp(fs::path(KAVRO_SOURCE_DIR) / "examples" / "elastic_pile_buckling.kvi");
}

// The input with the first `from` after `after` replaced by `to`.
std::string Replaced(std::string input, const std::string& after, const std::string& from,
                     const std::string& to) {
  const std::size_t at = input.find(from, input.find(after));
  EXPECT_NE(at, std::string::npos) << from;
  if (at != std::string::npos) input.replace(at, from.size(), to);
  return input;
}

struct Run_Output {
  int32_t status;
  Lines report, plot, messages;
};

Run_Output Run_KGO(const std::string& input) {
  spit("in.kvi", input);
  spit("NAMES.DAT", "in.kvi\nreport.txt\nplot.txt\nmessages.txt\n");
  Run_Output r;
  r.status = KGO(KAVRO_INTERFACE_NUMBER, KAVRO_DECIMAL_POINT);
  r.report = split_lines(slurp("report.txt"));
  r.plot = split_lines(slurp("plot.txt"));
  r.messages = split_lines(slurp("messages.txt"));
  return r;
}

// The record type of a plot line: its label up to the colon or parenthesis ("Line 15"
// stands after the eighth field, in column 123).
std::string Label(const std::string& l) {
  std::size_t at = l.size() > 122 && l.compare(122, 7, "Line 15") == 0 ? 122 : 104;
  if (l.size() <= at || l.compare(at, 5, "Line ") != 0) return "";
  const std::size_t end = l.find_first_of(":(", at);
  std::string s = l.substr(at, end - at);
  while (!s.empty() && s.back() == ' ') s.pop_back();
  return s;
}

std::vector<double> Fields(const std::string& l, int count, std::size_t first = 0) {
  std::vector<double> f;
  for (int k = 0; k < count; ++k)
    f.push_back(std::strtod(l.substr(first + 15 * k, 15).c_str(), nullptr));
  return f;
}

double Rel(double a, double b) { return std::fabs(a - b) / std::fabs(b); }

TEST_F(Analyses_Runs, ExampleWithStiffnessMatrixAndPushoverEndsNormally) {
  const Run_Output r = Run_KGO(Example());
  ASSERT_EQ(r.status, 0);
  EXPECT_TRUE(is_runtime_pair(r.messages, r.messages.size() - 2));
  EXPECT_EQ(r.messages[r.messages.size() - 4], "The analysis ended normally. ");

  // After the load case: its summary record, the stiffness values, the push-over points,
  // the zero record of the buckling analysis.
  std::vector<std::string> tail;
  bool after_case = false;
  for (const std::string& l : r.plot) {
    const std::string label = Label(l);
    if (label == "Line 11")
      after_case = true;
    else if (after_case && !label.empty())
      tail.push_back(label);
  }
  std::vector<std::string> expected = {"Line 13", "Line 14"};
  expected.insert(expected.end(), 5, "Line 15");
  expected.push_back("Line 16");
  expected.insert(expected.end(), 10, "Line 17");
  expected.push_back("Line 18");
  EXPECT_EQ(tail, expected);

  const double b = kBeta;
  for (const std::string& l : r.plot) {
    if (Label(l) == "Line 15") {
      const std::vector<double> f = Fields(l, 8);  // V, M, K22, K23, K32, K33, y, theta
      EXPECT_LT(Rel(f[2], 4.0 * kEI * b * b * b), 2e-3);
      EXPECT_LT(Rel(f[3], 2.0 * kEI * b * b), 2e-3);
      EXPECT_LT(Rel(f[4], 2.0 * kEI * b * b), 2e-3);
      EXPECT_LT(Rel(f[5], 2.0 * kEI * b), 2e-3);
    } else if (Label(l) == "Line 16") {
      EXPECT_EQ(l.substr(0, 15), "    5    5    2");
    } else if (Label(l) == "Line 17") {
      const int point = std::atoi(l.substr(0, 5).c_str());
      const int type = std::atoi(l.substr(5, 5).c_str());
      const std::vector<double> f = Fields(l, 6, 10);  // y, V, Mmax, Vmax, x(Mmax), x(Vmax)
      EXPECT_EQ(type, point <= 5 ? 4 : 5);
      EXPECT_DOUBLE_EQ(f[0], 0.05 + ((point - 1) % 5) * 0.1125);
      EXPECT_LT(Rel(f[1] / f[0], (point <= 5 ? 2.0 : 4.0) * kEI * b * b * b), 3e-3);
    }
  }
}

// A control value without a rule (a code, or a single buckling load) stops the run after
// the echo, before any load case.
TEST_F(Analyses_Runs, ControlCodesWithoutARuleStopTheRunAfterTheEcho) {
  const struct {
    const char* what;
    std::string input;
    int32_t status;
  } cases[] = {
      {"stiffness method", Replaced(Example(), "FOUNDATION STIFFNESS", "\n0\n5\n", "\n3\n5\n"),
       145},
      {"stiffness distribution",
       Replaced(Example(), "FOUNDATION STIFFNESS", "\n5\n0\n", "\n5\n4\n"), 145},
      {"push-over fixity", Replaced(Example(), "PILE PUSHOVER", "\n2\n1\n5\n", "\n5\n1\n5\n"), 146},
      // A method without a rule reads neither a range nor a list.
      {"push-over method",
       Replaced(Example(), "PILE PUSHOVER", "\n2\n1\n5\n0.05\n0.5\n", "\n2\n-1\n5\n"), 146},
      {"buckling head condition",
       Replaced(Buckling_Example(), "PILE BUCKLING", "\n0\n11\n", "\n3\n11\n"), 147},
      {"one buckling load", Replaced(Buckling_Example(), "PILE BUCKLING", "\n0\n11\n", "\n0\n1\n"),
       147},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const Run_Output r = Run_KGO(c.input);
    EXPECT_EQ(r.status, c.status);
    const std::string closing =
        "The analysis ended due to input error No. " + std::to_string(c.status - 100) + ".";
    bool closed = false, solved = false;
    for (const std::string& l : r.messages) {
      closed = closed || l == closing;
      solved = solved || l.rfind("Computing lateral response of pile", 0) == 0;
    }
    EXPECT_TRUE(closed);
    EXPECT_FALSE(solved);
  }
}

// A list of deflections gives no range: the range of an earlier run in the process does not
// stand in for it.
TEST_F(Analyses_Runs, AUserListAfterARangeReportsNoRange) {
  ASSERT_EQ(Run_KGO(Example()).status, 0);
  const std::string list =
      Replaced(Example(), "PILE PUSHOVER", "\n2\n1\n5\n0.05\n0.5\n", "\n0\n2\n2\n0.2\n0.4\n");
  const Run_Output r = Run_KGO(list);
  ASSERT_EQ(r.status, 0);
  const std::string pad(55 - 27, ' ');
  std::size_t found = 0;
  for (const std::string& l : r.report) {
    found += l == "Minimum pushover deflection" + pad + "=       0.0000 in";
    found += l == "Maximum pushover deflection" + pad + "=       0.0000 in";
  }
  EXPECT_EQ(found, 2u);
}

// The first example with 0 as the last value of its LOADING line: after its load case, the
// head deflection against pile length for 19 trial lengths of 40 ft down to 4 ft, each the
// deflection of a free-free beam on an elastic foundation (b L from 4.6 to 0.46).
TEST_F(Analyses_Runs, ExampleWithALengthStudyEndsNormally) {
  const Run_Output r = Run_KGO(Replaced(example_input(), "LOADING", "0.0 0.0 1\n", "0.0 0.0 0\n"));
  ASSERT_EQ(r.status, 0);
  EXPECT_EQ(r.messages[r.messages.size() - 4], "The analysis ended normally. ");
  std::size_t progress = 0;
  for (const std::string& l : r.messages) {
    progress +=
        l.rfind("Computing lateral response of pile for load case number 1, trial length ", 0) == 0;
  }
  EXPECT_EQ(progress, 19u);
  bool announced = false;
  for (const std::string& l : r.messages) {
    announced =
        announced || l == "Computing top deflection vs. pile embedment length for load case 1.";
  }
  EXPECT_TRUE(announced);

  std::vector<std::string> labels;
  for (const std::string& l : r.plot) labels.push_back(Label(l));
  const auto a = std::find(labels.begin(), labels.end(), "Line 11a");
  ASSERT_NE(a, labels.end());
  EXPECT_EQ(std::count(labels.begin(), labels.end(), "Line 12"), 19);
  EXPECT_EQ(std::count(labels.begin(), labels.end(), "Line 11"), 0);
  EXPECT_EQ(r.plot[a - labels.begin()].substr(0, 5), "   19");
  EXPECT_TRUE(std::all_of(a + 1, a + 20, [](const std::string& l) { return l == "Line 12"; }));
  EXPECT_EQ(*(a + 20), "Line 13");

  const double V = 10000.0, b = kBeta;
  for (const std::string& l : r.plot) {
    if (Label(l) != "Line 12") continue;
    const std::vector<double> f = Fields(l, 4);  // L, y, M, V
    const double x = b * f[0];
    const double y = 2.0 * V * b / kSpring *
                     (std::sinh(x) * std::cosh(x) - std::sin(x) * std::cos(x)) /
                     (std::sinh(x) * std::sinh(x) - std::sin(x) * std::sin(x));
    EXPECT_LT(Rel(f[1], y), 1e-2) << f[0];
  }
  bool heading = false;
  for (const std::string& l : r.report) {
    heading = heading ||
              l == std::string(12, ' ') + "Pile-head Deflection vs. Pile Length for Load Case 1";
  }
  EXPECT_TRUE(heading);
}

// An SI length study that ends at a trial beyond the soil's capacity: a stiff pipe, 25 m,
// free head at the ground, 280 kN of shear, in a soil of the user's p-y curves with a
// uniform ultimate resistance pu = 100 kN/m from y = 5 mm. A free-head pile of length L
// can take at most H = (sqrt 2 - 1) pu L from such a soil (the soil above the depth
// L / sqrt 2 pushing back, the soil below it forward, with no moment at the head): 310.7 kN
// at 7.5 m, but 258.9 kN at 6.25 m. Trials 1 to 15 (25 m to 7.5 m) converge, each with the
// largest moment H^2 / (2 pu) = 392 kN-m at the depth H / pu; at trial 16 (6.25 m) no
// deflection balances the shear, and the head runs to the deflection limit of 0.5 m. The
// report says so after the table.
TEST_F(Analyses_Runs, LengthStudyNamesTheTrialThatEndedIt) {
  const std::string curve = "18.0 3\n0.0 0.0\n0.005 100.0\n10.0 100.0\n";
  const std::string input =
      "KAVROP9\nTITLE\nLength study ending beyond the soil's capacity\n\n\n\n\nOPTIONS\n"
      "Units SI\nComputeEIOnly NO\nUseLRFD NO\nLoading STATIC\nUsePYModifiers NO\n"
      "UseTipShear NO\nUseDistributedLoading NO\nUseSoilMovement NO\nComputeKmatrix NO\n"
      "ComputePushover NO\nComputePileBuckling NO\nComputeShearCapacity NO\n"
      "ComputeInteraction NO\nNumberPileIncrements\n100\nIterationsLimit\n100\n"
      "MaxDeflectionLimit\n0.5\nConvergenceTolerance\n0.00001\nPrintPYCurves NO\n"
      "PrintSummaryOnly NO\n1\nPrintNarrowReport NO\nEND OPTIONS\n"
      "SECTIONS\n1\n1\n11\n25.0\n3\n200000000.0\n610.0\n610.0\n12.7\n12.7\n23831.211\n"
      "23831.211\n1063255029.0\n1063255029.0\n"
      "SOIL LAYERS\n1\n17 0.0 30.0\n" +
      curve + curve + "LOADING\n1\n1 1 280.0 0.0 0.0 0\nEND\n";
  const Run_Output r = Run_KGO(input);
  ASSERT_EQ(r.status, 0);
  EXPECT_EQ(r.messages[r.messages.size() - 4], "The analysis ended normally. ");
  EXPECT_EQ(Count_Starting(r.messages,
                           "Computing lateral response of pile for load case number 1, "
                           "trial length "),
            16u);

  const auto heading =
      std::find(r.report.begin(), r.report.end(),
                std::string(12, ' ') + "Pile-head Deflection vs. Pile Length for Load Case 1");
  ASSERT_NE(heading, r.report.end());
  const auto loading = std::find(heading, r.report.end(), "Moment     =              0. kN-m");
  EXPECT_NE(loading, r.report.end());
  const auto units =
      std::find(heading, r.report.end(), "   meters        meters         kN-m           kN  ");
  ASSERT_NE(units, r.report.end());
  const auto row = units + 2;
  ASSERT_LT(row + 18, r.report.end());
  for (int t = 1; t <= 15; ++t) {
    SCOPED_TRACE(t);
    const std::string& l = *(row + t - 1);
    EXPECT_NEAR(std::strtod(l.substr(0, 11).c_str(), nullptr), 25.0 * (1.0 - 0.05 * (t - 1)), 1e-9);
    EXPECT_LT(Rel(std::strtod(l.substr(25, 14).c_str(), nullptr), 280.0 * 280.0 / 200.0), 2e-3);
    EXPECT_LT(Rel(std::strtod(l.substr(39, 14).c_str(), nullptr), 280.0), 1e-6);
  }
  EXPECT_EQ(Lines(row + 15, row + 18),
            (Lines{"",
                   "The analysis of trial length 16 (6.250 m) did not end normally; no shorter "
                   "length was tried.",
                   "Runtime Error 9: The computed deflection is larger than the specified "
                   "excess deflection limit."}));
  EXPECT_EQ(*(row + 18), "");
  // The study sets no error: the run goes on to its summary.
  EXPECT_NE(std::find(row + 18, r.report.end(),
                      std::string(12, ' ') + "Summary of Pile-head Responses for Conventional "
                                             "Analyses"),
            r.report.end());
}

// The buckling example: 11 trials of the 80 ft pile to 10000 kips, three quarters of the
// free-head buckling load sqrt(k EI). The plot file ends with Line 17a and the 11 points.
TEST_F(Analyses_Runs, BucklingExampleEndsNormally) {
  const Run_Output r = Run_KGO(Buckling_Example());
  ASSERT_EQ(r.status, 0);
  EXPECT_EQ(r.messages[r.messages.size() - 4], "The analysis ended normally. ");
  ASSERT_GE(r.plot.size(), 12u);
  const std::vector<std::string> tail(r.plot.end() - 12, r.plot.end());
  EXPECT_EQ(Label(tail[0]), "Line 17a");
  EXPECT_EQ(tail[0].substr(0, 5), "   11");
  for (std::size_t k = 1; k < 12; ++k) {
    EXPECT_EQ(Label(tail[k]), "Line 18");
    EXPECT_DOUBLE_EQ(Fields(tail[k], 1)[0], 1.0e6 * static_cast<double>(k - 1));
  }
  const std::vector<double> fit = Fields(tail[0], 3, 5);  // capacity, a, b
  EXPECT_EQ(fit[0], 1.0e7);                               // limited to the maximum load
  EXPECT_LT(Rel(1.0 / fit[1], std::sqrt(kSpring * kEI)), 0.03);
}

}  // namespace
}  // namespace kavro::whole_run
