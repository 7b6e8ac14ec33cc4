// Whole runs of the study of deflection against pile length on a pile whose top section is
// shorter than the increments of the longer trials: a 24 in x 0.5 in steel pipe, 60 ft
// long, of which the top 0.25 ft is an elastic-plastic section (Mp 2e7 in-lb) and the rest
// elastic, with the same stiffness throughout; the head held at 0.5 in under 3e6 in-lb.
// The trials from about half the length on have a node below the head in the top section,
// which must take that section's own capacity. The study gives the figures of its twin
// whose top section is elastic, and the finite beam on an elastic foundation; alone, and
// in one process after other inputs.
#include <gtest/gtest.h>
#include <kavro/kgo.h>

#include <algorithm>
#include <cmath>
#include <complex>
#include <cstdlib>
#include <ostream>
#include <string>
#include <vector>

#include "whole_run/elastic_pipe_input.h"
#include "whole_run/whole_run_support.h"

namespace kavro::whole_run {
namespace {

using Length_Study_Runs = In_Temp_Dir;

// The pipe as typed in US customary units.
constexpr double kPipe_E = 29.0e6;        // psi
constexpr double kPipe_I = 2549.3534;     // in^4
constexpr double kPipe_Area = 36.913714;  // in^2
constexpr double kPipe_D = 24.0;          // in
constexpr double kMp = 2.0e7;             // in-lb
constexpr double kHead_Y = 0.5;           // in
constexpr double kHead_M = 3.0e6;         // in-lb
constexpr double kSubgrade = 100.0;       // pci

enum class Soil { Subgrade, Sand };

struct Study_Input {
  bool si;
  std::int32_t top;  // section type of the top 0.25 ft: 11 elastic, 12 elastic-plastic
  int increments;
  Soil soil;
};

// A number of the input, to 12 significant digits.
std::string Num(double v) { return Input_Number(v, 12); }

double In_Lb_To_KN_M(double m) { return m / kLb_Per_KN * 0.0254; }

std::string Study_Input_File(const Study_Input& in) {
  const bool si = in.si;
  auto length = [si](double ft) { return Num(si ? ft * kFt_To_M : ft); };
  auto inches = [si](double v) { return Num(si ? v * 25.4 : v); };
  const std::string E = Num(si ? kPipe_E * kPsi_To_KPa : kPipe_E);
  const std::string shape = inches(kPipe_D) + "\n" + inches(kPipe_D) + "\n" + inches(0.5) + "\n" +
                            inches(0.5) + "\n" + Num(si ? kPipe_Area * 645.16 : kPipe_Area) + "\n" +
                            Num(si ? kPipe_Area * 645.16 : kPipe_Area) + "\n" +
                            Num(si ? kPipe_I * 416231.4256 : kPipe_I) + "\n" +
                            Num(si ? kPipe_I * 416231.4256 : kPipe_I) + "\n";
  const std::string Mp = Num(si ? In_Lb_To_KN_M(kMp) : kMp);
  const std::string top =
      "1\n" + std::to_string(in.top) + "\n" + length(0.25) + "\n" +
      (in.top == 12 ? "0\n0\n3\n" + E + "\n" + Mp + "\n" + Mp + "\n" : "3\n" + E + "\n") + shape;
  const std::string rest = "2\n11\n" + length(59.75) + "\n3\n" + E + "\n" + shape;
  const std::string unit_weight = Num(si ? 110.0 * kPcf_To_KN_M3 : 110.0);
  const std::string soil_line =
      in.soil == Soil::Subgrade
          ? unit_weight + " " + Num(si ? kSubgrade * kPci_To_KN_M3 : kSubgrade) + "\n"
          : unit_weight + " 35.0 " + Num(si ? 90.0 * kPci_To_KN_M3 : 90.0) + "\n";
  const std::string soil = std::string("1\n") + (in.soil == Soil::Subgrade ? "16" : "6") + " 0.0 " +
                           length(60.0) + "\n" + soil_line + soil_line;
  const std::string load =
      Num(si ? kHead_Y * 0.0254 : kHead_Y) + " " + Num(si ? In_Lb_To_KN_M(kHead_M) : kHead_M);
  return "KAVROP9\nTITLE\nShort elastic-plastic top section over an elastic pipe\n\n\n\n\n"
         "OPTIONS\n" +
         std::string(si ? "Units SI\n" : "Units USCS\n") +
         "ComputeEIOnly NO\nUseLRFD NO\nLoading STATIC\nUsePYModifiers NO\nUseTipShear NO\n"
         "UseDistributedLoading NO\nUseSoilMovement NO\nComputeKmatrix NO\nComputePushover NO\n"
         "ComputePileBuckling NO\nComputeShearCapacity NO\nComputeInteraction NO\n"
         "NumberPileIncrements\n" +
         std::to_string(in.increments) + "\nIterationsLimit\n100\nMaxDeflectionLimit\n" +
         (si ? "2.54" : "100.0") + "\nConvergenceTolerance\n" + (si ? "2.54E-7" : "0.00001") +
         "\nPrintPYCurves NO\nPrintSummaryOnly NO\n1\nPrintNarrowReport NO\nEND OPTIONS\n"
         "SECTIONS\n2\n" +
         top + rest + "SOIL LAYERS\n" + soil + "LOADING\n1\n1 4 " + load + " 0.0 0\nEND\n";
}

// The study's report: its table rows and what follows them up to the next section.
struct Study_Table {
  Lines rows;  // the rows as printed
  Lines after;
};

Study_Table Table_Of(const Lines& report) {
  Study_Table t;
  auto at =
      std::find(report.begin(), report.end(),
                std::string(12, ' ') + "Pile-head Deflection vs. Pile Length for Load Case 1");
  if (at == report.end()) return t;
  at = std::find(at, report.end(), "------------  ------------  ------------  ------------");
  if (at == report.end()) return t;
  auto end = at + 1;
  while (end != report.end() && !end->empty()) t.rows.push_back(*end++);
  while (end != report.end() && *end != std::string(80, '-')) t.after.push_back(*end++);
  return t;
}

double Field(const std::string& row, std::size_t from, std::size_t width) {
  return std::strtod(row.substr(from, width).c_str(), nullptr);
}

// The largest moment over the nodes of a free-tip beam of length L on a foundation of
// spring k per length, EI y'''' + k y = 0, with y(0) = y0 and EI y''(0) = M0 at the head
// and no moment or shear at the tip; evaluated at the n + 1 node places of the trial.
// y = Re/Im of exp(l x) and exp(l (L - x)) with l = -(1 - i) b, b = (k / 4EI)^(1/4).
double Finite_Beam_Largest_Moment(double EI, double k, double L, int n, double y0, double M0) {
  const double b = std::pow(k / (4.0 * EI), 0.25);
  const std::complex<double> l(-b, b);
  auto basis = [&](double x, int d, double out[4]) {
    const std::complex<double> near = std::pow(l, d) * std::exp(l * x);
    const std::complex<double> far = std::pow(-l, d) * std::exp(l * (L - x));
    out[0] = near.real();
    out[1] = near.imag();
    out[2] = far.real();
    out[3] = far.imag();
  };
  double A[4][5];
  basis(0.0, 0, A[0]);
  basis(0.0, 2, A[1]);
  basis(L, 2, A[2]);
  basis(L, 3, A[3]);
  const double rhs[4] = {y0, M0 / EI, 0.0, 0.0};
  for (int r = 0; r < 4; ++r) A[r][4] = rhs[r];
  for (int c = 0; c < 4; ++c) {  // elimination with partial pivoting
    int p = c;
    for (int r = c + 1; r < 4; ++r) {
      if (std::fabs(A[r][c]) > std::fabs(A[p][c])) p = r;
    }
    for (int j = 0; j < 5; ++j) std::swap(A[c][j], A[p][j]);
    for (int r = c + 1; r < 4; ++r) {
      const double f = A[r][c] / A[c][c];
      for (int j = c; j < 5; ++j) A[r][j] -= f * A[c][j];
    }
  }
  double coef[4];
  for (int r = 3; r >= 0; --r) {
    double s = A[r][4];
    for (int j = r + 1; j < 4; ++j) s -= A[r][j] * coef[j];
    coef[r] = s / A[r][r];
  }
  double largest = 0.0;
  for (int i = 0; i <= n; ++i) {
    double g[4];
    basis(L * i / n, 2, g);
    double m = 0.0;
    for (int j = 0; j < 4; ++j) m += coef[j] * g[j];
    m *= EI;
    if (std::fabs(m) > std::fabs(largest)) largest = m;
  }
  return largest;
}

struct Study_Case {
  const char* name;
  bool si;
  int increments;
  Soil soil;
};
void PrintTo(const Study_Case& c, std::ostream* os) { *os << c.name; }

class Length_Study_Short_Top : public Length_Study_Runs,
                               public ::testing::WithParamInterface<Study_Case> {};

// Every trial ends normally with the twin's figures, below the plastic moment; in the
// subgrade, each largest moment is the finite beam's at the trial's nodes (the finite
// differences agree with it to 2e-4). A trial whose node in the top section took the
// capacity of another layout's node (0 in a fresh process) printed moments of -3.3e7 to
// -5.9e7 in-lb from 30 ft on (39 ft with 160 increments) in the subgrade; in the sand its
// stiffness vanished there and the solution stopped on a zero pivot (Runtime Error 11), or
// the study ended at 36 ft without converging.
TEST_P(Length_Study_Short_Top, GivesTheElasticTwinsFigures) {
  const Study_Case& c = GetParam();
  const Run_Result twin = run_input(Study_Input_File({c.si, 11, c.increments, c.soil}));
  ASSERT_EQ(twin.status, 0);
  const Run_Result r = run_input(Study_Input_File({c.si, 12, c.increments, c.soil}));
  ASSERT_EQ(r.status, 0);
  const Study_Table got = Table_Of(r.report), expected = Table_Of(twin.report);
  ASSERT_EQ(got.rows.size(), 19u);
  EXPECT_EQ(got.rows, expected.rows);
  EXPECT_EQ(got.after, expected.after);
  EXPECT_EQ(got.after, Lines{""});  // no trial ended the study
  EXPECT_EQ(Count_Starting(r.report, "The analysis of trial length"), 0u);

  const double Mp = c.si ? In_Lb_To_KN_M(kMp) : kMp;
  for (const std::string& row : got.rows) {
    SCOPED_TRACE(row);
    EXPECT_LT(std::fabs(Field(row, 25, 14)), Mp);
  }
  if (c.soil != Soil::Subgrade) return;
  // The beam from the typed values, in the run's own units.
  const double EI =
      c.si ? (kPipe_E * kPsi_To_KPa) * (kPipe_I * 416231.4256 * 1e-12) : kPipe_E * kPipe_I;
  const double k = c.si ? kSubgrade * kPci_To_KN_M3 * kPipe_D * 0.0254 : kSubgrade * kPipe_D;
  const double y0 = c.si ? kHead_Y * 0.0254 : kHead_Y;
  const double M0 = c.si ? In_Lb_To_KN_M(kHead_M) : kHead_M;
  for (std::size_t j = 0; j < got.rows.size(); ++j) {
    SCOPED_TRACE(got.rows[j]);
    const double ft = 60.0 * (1.0 - 0.05 * static_cast<double>(j));
    const double L = c.si ? ft * kFt_To_M : ft * 12.0;
    EXPECT_NEAR(Field(got.rows[j], 0, 11), c.si ? L : ft, 1e-4);
    EXPECT_NEAR(Field(got.rows[j], 11, 14), y0, 1e-9);
    const double beam = Finite_Beam_Largest_Moment(EI, k, L, c.increments, y0, M0);
    EXPECT_LT(std::fabs(Field(got.rows[j], 25, 14) - beam), 3e-4 * std::fabs(beam));
  }
}

INSTANTIATE_TEST_SUITE_P(Trials, Length_Study_Short_Top,
                         ::testing::Values(Study_Case{"Subgrade120", false, 120, Soil::Subgrade},
                                           Study_Case{"Subgrade120SI", true, 120, Soil::Subgrade},
                                           Study_Case{"Subgrade160", false, 160, Soil::Subgrade},
                                           Study_Case{"Subgrade160SI", true, 160, Soil::Subgrade},
                                           Study_Case{"Sand120", false, 120, Soil::Sand},
                                           Study_Case{"Sand120SI", true, 120, Soil::Sand},
                                           Study_Case{"Sand160", false, 160, Soil::Sand}),
                         [](const ::testing::TestParamInfo<Study_Case>& i) {
                           return i.param.name;
                         });

// A 60 ft elastic-plastic pipe of Mp 1e6 in-lb over its whole length under a small shear,
// which leaves its nodes a capacity far below the study's moments.
std::string Weak_Pipe_Input() {
  std::string in = Study_Input_File({false, 12, 200, Soil::Subgrade});
  const std::size_t from = in.find("SECTIONS\n");
  const std::size_t to = in.find("SOIL LAYERS\n");
  in.replace(from, to - from,
             "SECTIONS\n1\n1\n12\n60.0\n0\n0\n3\n29000000.0\n1000000.0\n1000000.0\n24.0\n24.0\n"
             "0.5\n0.5\n36.913714\n36.913714\n2549.3534\n2549.3534\n");
  in.replace(in.find("LOADING\n"), std::string::npos, "LOADING\n1\n1 1 1000.0 0.0 0.0 1\nEND\n");
  return in;
}

// The study in one process after other runs gives what it gives alone: after the LRFD
// example (an elastic-plastic pipe of Mp 1e7 in-lb on 101 nodes) and after a pipe of Mp 1e6
// in-lb on 201 nodes, capacities that the trials' nodes of the same numbers must not take.
TEST_F(Length_Study_Runs, GivesItsOwnFiguresAfterOtherRuns) {
  for (const bool si : {false, true}) {
    SCOPED_TRACE(si);
    const std::string study = Study_Input_File({si, 12, 120, Soil::Subgrade});
    const Run_Result alone = run_input(study);
    ASSERT_EQ(alone.status, 0);
    const Study_Table expected = Table_Of(alone.report);
    ASSERT_EQ(expected.rows.size(), 19u);
    for (const std::string& before :
         {slurp(fs::path(KAVRO_SOURCE_DIR) / "examples" / "lrfd_pile.kvi"), Weak_Pipe_Input()}) {
      ASSERT_EQ(run_input(before).status, 0);
      const Run_Result r = run_input(study);
      ASSERT_EQ(r.status, 0);
      const Study_Table got = Table_Of(r.report);
      EXPECT_EQ(got.rows, expected.rows);
      EXPECT_EQ(got.after, expected.after);
    }
  }
}

}  // namespace
}  // namespace kavro::whole_run
