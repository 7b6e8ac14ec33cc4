// Whole runs through KGO of sections whose moment-curvature curves come from their
// materials: bending properties only of a drilled shaft and a steel pipe with their
// M_vs_EI report files, a pile analysis of the shaft in an elastic subgrade against the
// closed form of a beam on an elastic foundation, an LRFD run of the shaft under two
// factored thrusts, every concrete and steel section type in both analysis types, and the
// runs that stop: a thrust the section cannot balance and a one-point curve in a pile
// analysis.
#include <gtest/gtest.h>
#include <kavro/kgo.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "pile/beam_closed_form.h"
#include "whole_run/whole_run_support.h"

namespace kavro::whole_run {
namespace {

const std::string kConcrete4 =
    "4000\n0.75\nUse default concrete tensile strength\nUse internal stress-strain curve for "
    "concrete\n";
const std::string kConcrete6 =
    "6000\n0.75\nUse default concrete tensile strength\nUse internal stress-strain curve for "
    "concrete\n";
const std::string kTwelveBars =
    "Rebar Arrangement Not Same As Section Above\nRebar in "
    "circle\n60000\n29000000\n12\n1\n1.128\n1.0\n3\n0\n";

// The shaft: 36 in, f'c 4 ksi, 12 bars of 1.0 sq. in. and 1.128 in at 3 in clear cover.
std::string Shaft(int k, double length_ft = 40.0) {
  return std::to_string(k) + "\n1\n" + std::to_string(length_ft) + "\n0\n36\n" + kConcrete4 +
         kTwelveBars;
}
// The pipe: 24 in x 0.5 in, Fy 36 ksi, E 29000 ksi.
std::string Pipe(int k) { return std::to_string(k) + "\n4\n40.0\n0\n24\n0.5\n36000\n29000000\n"; }
// A 24 in round prestressed pile: f'c 6 ksi, 16 PCI 270 strands of 0.153 sq. in. at 3 in
// cover, 462.7 kips of prestress with a loss of 0.2.
std::string Prestressed(int k) {
  return std::to_string(k) + "\n5\n40.0\n0\n24\n" + kConcrete6 +
         "Autoposition strands\n1\n3\n16\n462700\n0.2\n3\n0\n";
}

struct Run_Options {
  bool ei_only = true;
  bool lrfd = false;
  bool summary_only = false;
  int increments = 100;
  bool interaction = false;
};

std::string Input(const Run_Options& o, const std::string& sections, const std::string& tail) {
  return "KAVROP9\nTITLE\nSections from their materials\n\n\n\n\nOPTIONS\nUnits USCS\n"
         "ComputeEIOnly " +
         std::string(o.ei_only ? "YES" : "NO") + "\nUseLRFD " + (o.lrfd ? "YES" : "NO") +
         "\nLoading STATIC\nUsePYModifiers NO\nUseTipShear NO\n"
         "UseDistributedLoading NO\nUseSoilMovement NO\nComputeKmatrix NO\nComputePushover NO\n"
         "ComputePileBuckling NO\nComputeShearCapacity NO\nComputeInteraction " +
         (o.interaction ? "YES\nACI318" : "NO") + "\nNumberPileIncrements\n" +
         std::to_string(o.increments) +
         "\nIterationsLimit\n200\nMaxDeflectionLimit\n100.0\n"
         "ConvergenceTolerance\n0.00001\nPrintPYCurves NO\nPrintSummaryOnly " +
         (o.summary_only ? "YES" : "NO\n1") + "\nPrintNarrowReport NO\nEND OPTIONS\nSECTIONS\n" +
         sections + tail + "END\n";
}

// An elastic subgrade of 100 pci below the head (the spring of a 36 in shaft: 3600 psi).
const std::string kSubgrade = "SOIL LAYERS\n1\n16 0.0 200.0\n110.0 100.0\n110.0 100.0\n";

// Thrusts in kips for the mode for bending properties only.
std::string Thrusts(const std::vector<double>& kips) {
  std::string s = "AXIAL THRUST LOADS\n" + std::to_string(kips.size()) + "\n";
  for (std::size_t k = 0; k < kips.size(); ++k)
    s += std::to_string(k + 1) + " " + std::to_string(kips[k] * 1000.0) + "\n";
  return s;
}

bool Has(const Lines& lines, const std::string& s) {
  for (const auto& l : lines)
    if (l == s) return true;
  return false;
}
std::size_t Count(const Lines& lines, const std::string& s) {
  std::size_t n = 0;
  for (const auto& l : lines) n += l == s;
  return n;
}

// The plot file's one record `label` (the count of curves of a run, "Line 3c" or "Line 3d")
// counts `n` curves.
::testing::AssertionResult Counts_Curves(const Lines& plot, const std::string& label, double n) {
  const auto count = Records(plot, label);
  if (count.size() != 1u)
    return ::testing::AssertionFailure() << count.size() << " records " << label;
  if (count[0][0] != n) return ::testing::AssertionFailure() << label << " counts " << count[0][0];
  return ::testing::AssertionSuccess();
}

class Curve_Runs : public In_Temp_Dir {
 protected:
  // A run with the given M_vs_EI report file names.
  Run_Result Run(const std::string& input, const std::vector<std::string>& mei_names = {}) {
    names_dat("pile.kvi", "pile.out", "pile.plot", "pile.msg");
    std::string names;
    for (const auto& n : mei_names) names += n + "\n";
    spit(dir_ / "M_vs_EI_report_names.txt", names);
    spit(dir_ / "pile.kvi", input);
    Run_Result r;
    r.status = KGO(KAVRO_INTERFACE_NUMBER, KAVRO_DECIMAL_POINT);
    r.report = lines_of("pile.out");
    r.plot = lines_of("pile.plot");
    r.messages = lines_of("pile.msg");
    return r;
  }
};

// Bending properties only, the shaft then the pipe, thrusts of -1000 to 5000 kips: the
// shaft keeps 0 and 1000 (its capacities are -720 and 4140 kips), the pipe keeps -1000, 0
// and 1000 of the whole list (its capacities are +-1328.9 kips). Five curves, their records
// and files in the order section 1 thrusts 1, 2, section 2 thrusts 1 to 3; every section
// counts its entries in the four thrusts of the list (the shaft 1 and 2, the pipe 5 to 7),
// which plot Line 3d gives. Capacities against Fy Z and the stress-block moment.
TEST_F(Curve_Runs, BendingPropertiesOfAShaftAndAPipe) {
  const std::string input =
      Input({}, "2\n" + Shaft(1) + Pipe(2), Thrusts({-1000.0, 0.0, 1000.0, 5000.0}));
  const std::vector<std::string> names = {"m1.txt", "m2.txt", "m3.txt", "m4.txt",
                                          "m5.txt", "m6.txt", "m7.txt", "m8.txt"};
  const Run_Result r = Run(input, names);
  ASSERT_EQ(r.status, 0);
  EXPECT_TRUE(Has(r.messages, "The analysis ended normally. "));
  EXPECT_EQ(Count(r.report,
                  "The following computations were performed only for the axial thrust "
                  "values in the valid range."),
            2u);
  EXPECT_EQ(Count(r.report, "Number of Axial Thrust Force Values Determined from Input Data = 2"),
            1u);
  EXPECT_EQ(Count(r.report, "Number of Axial Thrust Force Values Determined from Input Data = 3"),
            1u);
  EXPECT_EQ(Count(r.report, "Definitions of Run Messages and Notes:"), 1u);
  EXPECT_EQ(Count(r.report, "Definition of Run Messages:"), 1u);

  EXPECT_TRUE(Counts_Curves(r.plot, "Line 3d", 4.0));
  const auto heads = Records(r.plot, "Line 4acd");
  ASSERT_EQ(heads.size(), 5u);
  struct Curve {
    int section, thrust_no;
    double thrust;
    std::size_t entry;
  };
  const Curve curves[5] = {
      {1, 1, 0.0, 1}, {1, 2, 1000.0, 2}, {2, 1, -1000.0, 5}, {2, 2, 0.0, 6}, {2, 3, 1000.0, 7}};
  for (int c = 0; c < 5; ++c) {
    SCOPED_TRACE(c);
    // The first field holds the point count and the blanks after it.
    const std::string& head = [&]() -> const std::string& {
      int seen = 0;
      for (const auto& l : r.plot)
        if (l.size() > 104 && l.compare(104, 9, "Line 4acd") == 0 && seen++ == c) return l;
      return r.plot[0];
    }();
    EXPECT_NE(head.find("Section " + std::to_string(curves[c].section) + ", Thrust " +
                        std::to_string(curves[c].thrust_no)),
              std::string::npos);
    const int points = std::atoi(head.substr(0, 5).c_str());
    EXPECT_EQ(std::strtod(head.substr(15, 15).c_str(), nullptr), curves[c].thrust);
    const Lines file = lines_of(names[curves[c].entry - 1]);
    ASSERT_EQ(file.size(), static_cast<std::size_t>(points));
    // The first point of the curve: moment in inch-pounds, curvature as plotted.
    std::string label =
        "Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=";
    label += std::to_string(curves[c].section);
    label += ", AxLd#=";
    label += std::to_string(curves[c].thrust_no);
    label += ", CurvPnt#=1";
    const auto first = Records(r.plot, label);  // points 1, 10 to 19, 100 to 150
    ASSERT_FALSE(first.empty());
    EXPECT_NEAR(std::strtod(file[0].substr(0, 15).c_str(), nullptr), 1000.0 * first[0][0],
                1e-6 * std::fabs(1000.0 * first[0][0]));
    EXPECT_NEAR(std::strtod(file[0].substr(15, 15).c_str(), nullptr), first[0][2],
                1e-7 * first[0][2]);
  }
  // Entries 3, 4 and 8 hold no curve.
  for (const char* unused : {"m3.txt", "m4.txt", "m8.txt"})
    EXPECT_FALSE(std::filesystem::exists(dir_ / unused)) << unused;
  const double shaft_capacity = heads[0][2], pipe_capacity = heads[3][2];  // in-kip
  EXPECT_GE(shaft_capacity, 9677.0);
  EXPECT_LE(shaft_capacity, 1.03 * 9677.0);
  const double FyZ = 36.0 * (24.0 * 24.0 * 24.0 - 23.0 * 23.0 * 23.0) / 6.0;
  EXPECT_GE(pipe_capacity, 0.98 * FyZ);
  EXPECT_LE(pipe_capacity, FyZ);
  for (const auto& l : r.messages) EXPECT_EQ(l.rfind("No M_vs_EI", 0), std::string::npos) << l;

  // Under PrintSummaryOnly: no legend, thrust lines or rows; the same curves and files.
  const Lines full_file = lines_of("m2.txt");
  std::string summary = input;
  summary.replace(summary.find("PrintSummaryOnly NO\n1\n"), 22, "PrintSummaryOnly YES\n");
  const Run_Result s = Run(summary, names);
  ASSERT_EQ(s.status, 0);
  EXPECT_FALSE(Has(s.report, "Definitions of Run Messages and Notes:"));
  for (const auto& l : s.report) EXPECT_EQ(l.rfind("Axial Thrust Force = ", 0), std::string::npos);
  EXPECT_TRUE(Has(s.report,
                  "   Summary of Results for Nominal (Unfactored) Moment Capacity for Section 2"));
  EXPECT_EQ(Records(s.plot, "Line 4acd"), heads);
  EXPECT_EQ(lines_of("m2.txt"), full_file);
}

// Bending properties only: a section after one that dropped thrusts is given the whole
// list. The shaft keeps 0 and 1000 of 0, 1000 and 5000 kips; an elastic pipe after it,
// which has no axial capacity to keep within, has its curve at all three.
TEST_F(Curve_Runs, ASectionAfterOneThatDroppedThrustsGetsTheWholeList) {
  const std::string elastic =
      "2\n11\n40.0\n3\n29000000.0\n24.0\n24.0\n0.5\n0.5\n36.913714\n36.913714\n"
      "2549.3534\n2549.3534\n";
  const Run_Result r = Run(Input({}, "2\n" + Shaft(1) + elastic, Thrusts({0.0, 1000.0, 5000.0})));
  ASSERT_EQ(r.status, 0);
  const auto shaft = Records(r.plot, "Line 4acd");
  ASSERT_EQ(shaft.size(), 2u);
  EXPECT_EQ(shaft[1][1], 1000.0);
  const auto pipe = Records(r.plot, "Line 4e");
  ASSERT_EQ(pipe.size(), 3u);
  for (int t = 0; t < 3; ++t) EXPECT_EQ(pipe[t][1], t == 2 ? 5000.0 : 1000.0 * t);
  EXPECT_TRUE(Counts_Curves(r.plot, "Line 3d", 3.0));
}

// A pile analysis of the shaft, 100 ft in an elastic subgrade, its head free. Under 10 kips
// the moments stay below that of the curve's second point, and the shaft deflects as a
// beam of 1000 times the second point's stiffness (kip-in^2 to lb-in^2); 100 kips crack it
// and it deflects more than ten times as much.
TEST_F(Curve_Runs, ShaftInAnElasticSubgradeBendsWithItsElasticStiffness) {
  Run_Options o;
  o.ei_only = false;
  o.increments = 200;
  const Run_Result r =
      Run(Input(o, "1\n" + Shaft(1, 100.0),
                kSubgrade + "LOADING\n2\n1 1 10000.0 0.0 0.0 1\n2 1 100000.0 0.0 0.0 1\n"));
  ASSERT_EQ(r.status, 0);
  const auto point2 = Records(r.plot,
                              "Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature "
                              "(rad/in) for Sect#=1, AxLd#=1, CurvPnt#=2");
  ASSERT_FALSE(point2.empty());  // points 2, 20 to 29 follow
  const double EI = 1000.0 * point2[0][1];
  const test::Beam_On_Foundation beam(EI, 100.0 * 36.0, 0.0, {1, 10000.0, 0.0});
  const auto nodes = Records(r.plot, "Line 10(");
  ASSERT_EQ(nodes.size(), 2u * 201u);
  double largest = 0.0;
  for (std::size_t i = 0; i < 201; i += 10) {
    const double x = nodes[i][0], y = beam.derivative(0, x);
    largest = std::fmax(largest, std::fabs(nodes[i][2]));
    if (x > 300.0) break;  // where the deflection has decayed
    EXPECT_NEAR(nodes[i][1], y, 0.02 * std::fabs(beam.derivative(0, 0.0))) << "x = " << x;
    EXPECT_NEAR(nodes[i][5], EI, 1e-7 * EI);
  }
  EXPECT_NEAR(nodes[0][1], beam.derivative(0, 0.0), 0.02 * beam.derivative(0, 0.0));
  EXPECT_LT(largest, 1000.0 * point2[0][0]);
  EXPECT_GT(nodes[201][1], 10.0 * 1.1 * nodes[0][1]);
}

// The shaft with a fixed head under 100 kips cracks at the head, so that its stiffness
// changes from node to node below node 2; node 2 takes the head's stiffness. The soil
// reactions carry the head shear, sum p dx = -V(0), and about the tip the head moment as
// well, sum p (L - x) dx = -V(0) L - M(0).
TEST_F(Curve_Runs, CrackedShaftWithAFixedHeadCarriesItsHeadShear) {
  Run_Options o;
  o.ei_only = false;
  o.increments = 200;
  const Run_Result r =
      Run(Input(o, "1\n" + Shaft(1, 100.0), kSubgrade + "LOADING\n1\n1 2 100000.0 0.0 0.0 1\n"));
  ASSERT_EQ(r.status, 0);
  const auto nodes = Records(r.plot, "Line 10(");
  ASSERT_EQ(nodes.size(), 201u);
  EXPECT_EQ(nodes[1][5], nodes[0][5]);
  ASSERT_LT(nodes[0][5], 0.9 * nodes[200][5]);  // cracked at the head
  ASSERT_NE(nodes[2][5], nodes[1][5]);
  const double L = 1200.0, h = L / 200.0;
  const double V0 = nodes[0][3], M0 = nodes[0][2];
  EXPECT_NEAR(V0, 100000.0, 1e-6 * 100000.0);
  double force = 0.0, moment = 0.0, largest_shear = 0.0;
  for (std::size_t i = 0; i < 201; ++i) {
    const double w = (i == 0 || i == 200) ? h / 2.0 : h;
    force += nodes[i][4] * w;
    moment += nodes[i][4] * (L - nodes[i][0]) * w;
    largest_shear = std::fmax(largest_shear, std::fabs(nodes[i][3]));
  }
  EXPECT_NEAR(force, -V0, 0.005 * largest_shear);
  EXPECT_NEAR(moment, -V0 * L - M0, 0.005 * (std::fabs(M0) + std::fabs(V0) * L));
}

// LRFD: a live shear of 40 kips alone and with a dead thrust of 500 kips. The shaft gets a
// curve for each factored thrust; each combination is checked against 0.9 times the
// capacity of its own thrust, and develops the moment of the elastic beam-column.
TEST_F(Curve_Runs, LrfdShaftUnderTwoFactoredThrusts) {
  Run_Options o;
  o.ei_only = false;
  o.lrfd = true;
  o.summary_only = true;
  o.increments = 200;
  const Run_Result r = Run(
      Input(o, "1\n" + Shaft(1, 100.0),
            kSubgrade + "LRFD LOADS\n2\n1 1 0.0 0.0 500000.0 0\n2 2 40000.0 0.0 0.0 0\n"
                        "LRFD FACTORS AND CASES\n2\n1 0 1.0 0 0 0 0 0 0 0 0 0 0 0 0.9 0.9\nLive\n"
                        "2 1.0 1.0 0 0 0 0 0 0 0 0 0 0 0 0.9 0.9\nDead and live\n"));
  ASSERT_EQ(r.status, 0);
  EXPECT_TRUE(Counts_Curves(r.plot, "Line 3c", 2.0));
  const auto heads = Records(r.plot, "Line 4acd");
  ASSERT_EQ(heads.size(), 2u);
  EXPECT_EQ(heads[0][1], 0.0);
  EXPECT_EQ(heads[1][1], 500.0);
  EXPECT_GT(heads[1][2], 1.3 * heads[0][2]);  // compression raises the capacity

  const std::size_t table = [&] {
    for (std::size_t i = 0; i < r.report.size(); ++i)
      if (r.report[i] == std::string(20, ' ') + "LRFD Performance by Load Case Combination")
        return i;
    return r.report.size();
  }();
  ASSERT_LT(table + 12, r.report.size());
  const double axial[2] = {0.0, 500000.0};
  for (int c = 0; c < 2; ++c) {
    SCOPED_TRACE(c);
    const std::string& row = r.report[table + 9 + c];
    std::vector<double> v;
    for (const char* p = row.c_str(); *p != '\0';) {
      char* end = nullptr;
      const double x = std::strtod(p, &end);
      if (end == p) {
        while (*p != '\0' && *p != ' ') ++p;
        while (*p == ' ') ++p;
        continue;
      }
      v.push_back(x);
      p = end;
    }
    ASSERT_GE(v.size(), 5u) << row;
    EXPECT_NEAR(v[3], 0.9 * 1000.0 * heads[c][2], 1e-6 * v[3]);
    const auto point2 = Records(r.plot,
                                "Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature "
                                "(rad/in) for Sect#=1, AxLd#=" +
                                    std::to_string(c + 1) + ", CurvPnt#=2");
    ASSERT_FALSE(point2.empty());
    const test::Beam_On_Foundation beam(1000.0 * point2[0][1], 3600.0, axial[c], {1, 40000.0, 0.0});
    double closed = 0.0;
    for (double x = 0.0; x <= 600.0; x += 0.5)
      closed = std::fmax(closed, std::fabs(1000.0 * point2[0][1] * beam.derivative(2, x)));
    EXPECT_NEAR(std::fabs(v[4]), closed, 0.03 * closed);
    EXPECT_NE(row.find(" Pass "), std::string::npos);
  }
}

// A pile analysis names the source of its thrusts in the heading of the section pass and
// in the section's block, as the curves it computes show it: with ComputeInteraction the
// two thrusts of AXIAL THRUST LOADS for its one load case; with LRFD as well the factored
// thrusts of the combinations, 0 and 500 kips, not the input's 100 and 200.
TEST_F(Curve_Runs, PileAnalysisNamesTheSourceOfItsThrusts) {
  const std::string lrfd_loads =
      "LRFD LOADS\n2\n1 1 0.0 0.0 500000.0 0\n2 2 40000.0 0.0 0.0 0\n"
      "LRFD FACTORS AND CASES\n2\n1 0 1.0 0 0 0 0 0 0 0 0 0 0 0 0.9 0.9\nLive\n"
      "2 1.0 1.0 0 0 0 0 0 0 0 0 0 0 0 0 0.9 0.9\nDead and live\n";
  struct Case {
    bool lrfd;
    std::string data, heading, block, plot_count;
    std::vector<double> thrusts;  // kips
  } cases[] = {
      {false,
       Thrusts({500.0, 0.0}) + "LOADING\n1\n1 1 10000.0 0.0 0.0 1\n",
       "Axial thrust force values were determined from input values",
       "Number of Axial Thrust Force Values Determined from Input Data = 2",
       "Line 3a",
       {0.0, 500.0}},
      {true,
       Thrusts({100.0, 200.0}) + lrfd_loads,
       "Axial thrust force values were determined from LRFD load combinations",
       "Number of Axial Thrust Force Values Determined from LRFD Pile-head Loadings = 2",
       "Line 3c",
       {0.0, 500.0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.heading);
    Run_Options o;
    o.ei_only = false;
    o.lrfd = c.lrfd;
    o.interaction = true;
    o.summary_only = true;
    o.increments = 200;
    const Run_Result r = Run(Input(o, "1\n" + Shaft(1, 100.0), kSubgrade + c.data));
    ASSERT_EQ(r.status, 0);
    EXPECT_EQ(Count(r.report, c.heading), 1u);
    EXPECT_EQ(Count(r.report, c.block), 1u);
    for (const std::string other :
         {"Axial thrust force values were determined from input values",
          "Axial thrust force values were determined from LRFD load combinations",
          "Axial thrust force values were determined from pile-head loading conditions",
          "Axial thrust force values were determined from unfactored LRFD axial loads"})
      if (other != c.heading) {
        EXPECT_FALSE(Has(r.report, other)) << other;
      }
    EXPECT_TRUE(Counts_Curves(r.plot, c.plot_count, 2.0));
    const auto heads = Records(r.plot, "Line 4acd");
    ASSERT_EQ(heads.size(), c.thrusts.size());
    for (std::size_t j = 0; j < heads.size(); ++j) EXPECT_EQ(heads[j][1], c.thrusts[j]);
  }
}

// Every concrete and steel section type computes its curves and runs to the end, in the
// mode for bending properties only and under a load case of a pile analysis.
struct Type_Case {
  const char* name;
  std::string section;  // after its number
};

std::string Casing(const std::string& type, const std::string& core) {
  return type + "\n40.0\n0\n36\n0.5\n36000\n29000000\n" + core + kConcrete4 + kTwelveBars;
}

const Type_Case kTypes[] = {
    {"RectangularBarsOneByOne",
     "0\n40.0\n0\n24\n18\n" + kConcrete4 +
         "Rebar Arrangement Not Same As Section Above\nRebar in noncircular "
         "pattern\n60000\n29000000\n4\n"
         "1 8 1.0 0.79 -6 9\n2 8 1.0 0.79 6 9\n3 8 1.0 0.79 -6 -9\n4 8 1.0 0.79 6 -9\n"},
    {"DrilledShaft", Shaft(1).substr(2)},
    {"Cased", Casing("2", "")},
    {"CasedFilledCore", Casing("3", "16\n0.5\n50000\n29000000\n")},
    {"CasedHollowCore", Casing("-3", "16\n0.5\n50000\n29000000\n")},
    {"SteelPipe", Pipe(1).substr(2)},
    {"RoundPrestressed", Prestressed(1).substr(2)},
    {"HollowRoundPrestressed",
     "6\n40.0\n0\n36\n12\n" + kConcrete6 + "Autoposition strands\n1\n3\n24\n700000\n0.2\n3\n0\n"},
    {"SquarePrestressedChamfered",
     "7\n40.0\n0\n18\n0.75\n" + kConcrete6 + "Autoposition strands\n1\n3\n8\n250000\n0.2\n3\n1\n"},
    {"HollowSquarePrestressed", "8\n40.0\n0\n24\n10\n1\n" + kConcrete6 +
                                    "Autoposition strands\n1\n3\n12\n300000\n0.2\n3\n2\n"},
    {"OctagonalPrestressed",
     "9\n40.0\n0\n18\n" + kConcrete6 + "Autoposition strands\n1\n3\n8\n250000\n0.2\n3\n0\n"},
    {"HollowOctagonalPrestressed",
     "10\n40.0\n0\n24\n10\n" + kConcrete6 + "Autoposition strands\n1\n3\n12\n300000\n0.2\n3\n0\n"},
};

class Every_Type : public Curve_Runs, public ::testing::WithParamInterface<Type_Case> {};

TEST_P(Every_Type, RunsInBothAnalysisTypes) {
  const std::string section = "1\n1\n" + GetParam().section;
  for (bool ei_only : {true, false}) {
    SCOPED_TRACE(ei_only ? "bending properties only" : "pile analysis");
    Run_Options o;
    o.ei_only = ei_only;
    const Run_Result r = Run(Input(
        o, section,
        ei_only ? Thrusts({0.0, 100.0}) : kSubgrade + "LOADING\n1\n1 1 10000.0 0.0 100000.0 1\n"));
    EXPECT_LE(r.status, 0);
    EXPECT_TRUE(Has(r.messages, "The analysis ended normally. ") ||
                Has(r.messages,
                    "The analysis ended with one or more warning messages. See the "
                    "output report file for more details."));
    const auto heads = Records(r.plot, "Line 4acd");
    ASSERT_EQ(heads.size(), ei_only ? 2u : 1u);
    for (const auto& h : heads) EXPECT_GT(h[2], 0.0);
    EXPECT_EQ(Records(r.plot, "Line 10(").size(), ei_only ? 0u : 101u);
  }
}

INSTANTIATE_TEST_SUITE_P(Sections, Every_Type, ::testing::ValuesIn(kTypes),
                         [](const ::testing::TestParamInfo<Type_Case>& p) { return p.param.name; });

// A hollow prestressed section after a concrete-filled core computes the curves it
// computes alone.
TEST_F(Curve_Runs, HollowPrestressedSectionAfterAFilledCore) {
  const std::string hollow = kTypes[7].section;
  const Run_Result alone = Run(Input({}, "1\n1\n" + hollow, Thrusts({0.0})));
  const Run_Result after =
      Run(Input({}, "2\n1\n" + kTypes[3].section + "2\n" + hollow, Thrusts({0.0})));
  ASSERT_EQ(alone.status, 0);
  ASSERT_EQ(after.status, 0);
  const auto a = Records(
      alone.plot, "Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1");
  const auto b = Records(
      after.plot, "Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2");
  ASSERT_FALSE(a.empty());
  EXPECT_EQ(a, b);
}

// Bending properties only: a section of input curves at 300 and 100 kips before the shaft
// leaves the shaft its own thrusts, 0, 500 and 1000 kips, and the curves it gets alone.
TEST_F(Curve_Runs, InputCurvesLeaveTheNextSectionItsThrusts) {
  const std::string curves =
      "1\n13\n40.0\n0.0\n36\n2\n"
      "300000\n2\n0.0\n1.0e12\n1.0e7\n1.0e12\n"
      "100000\n2\n0.0\n1.0e12\n1.0e7\n1.0e12\n";
  const std::string thrusts = Thrusts({0.0, 500.0, 1000.0});
  const Run_Result alone = Run(Input({}, "1\n" + Shaft(1), thrusts));
  const Run_Result after = Run(Input({}, "2\n" + curves + Shaft(2), thrusts));
  ASSERT_EQ(alone.status, 0);
  ASSERT_EQ(after.status, 0);
  const auto input_heads = Records(after.plot, "Line 4b");
  ASSERT_EQ(input_heads.size(), 2u);
  EXPECT_EQ(input_heads[0][1], 300.0);
  EXPECT_EQ(input_heads[1][1], 100.0);

  const auto heads = Records(alone.plot, "Line 4acd");
  ASSERT_EQ(heads.size(), 3u);
  for (int t = 0; t < 3; ++t) EXPECT_EQ(heads[t][1], 500.0 * t);
  EXPECT_EQ(Records(after.plot, "Line 4acd"), heads);
  const std::string points =
      "Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=";
  const auto a = Records(alone.plot, points + "1");
  ASSERT_FALSE(a.empty());
  EXPECT_EQ(Records(after.plot, points + "2"), a);
  EXPECT_EQ(
      Count(after.report, "Number of Axial Thrust Force Values Determined from Input Data = 3"),
      1u);
}

// An unreinforced shaft has no tensile capacity, and bending properties only still give
// its curve at thrust 0: the capacity its pile analysis gives, 2141.47 in-kip (near the
// cracking moment 7.5 sqrt(f'c) pi D^3 / 32 = 2172.6 in-kip). Both curves run to 150
// points (warning 305).
TEST_F(Curve_Runs, PlainShaftKeepsItsZeroThrust) {
  const std::string plain = "1\n1\n40.0\n0\n36\n" + kConcrete4 + "No rebar\n";
  const Run_Result only = Run(Input({}, "1\n" + plain, Thrusts({-10.0, 0.0, 100.0})));
  Run_Options o;
  o.ei_only = false;
  const Run_Result pile =
      Run(Input(o, "1\n" + plain, kSubgrade + "LOADING\n1\n1 1 1000.0 0.0 0.0 1\n"));
  ASSERT_EQ(only.status, -305);
  ASSERT_LE(pile.status, 0);
  const auto heads = Records(only.plot, "Line 4acd");
  ASSERT_EQ(heads.size(), 2u);
  EXPECT_EQ(heads[0][1], 0.0);
  EXPECT_EQ(heads[1][1], 100.0);
  const auto pile_heads = Records(pile.plot, "Line 4acd");
  ASSERT_EQ(pile_heads.size(), 1u);
  EXPECT_EQ(heads[0], pile_heads[0]);
  EXPECT_NEAR(heads[0][2], 2141.47, 0.005);
  EXPECT_EQ(
      Count(only.report, "Number of Axial Thrust Force Values Determined from Input Data = 2"), 1u);
}

// A round prestressed pile of 8 strands placed by hand, PCI 270 size 3 (0.153 sq. in.;
// SI 0.153 x 0.0254^2 = 0.0000987 sq. m): the report gives that single-strand area and
// no cover, which the input does not give; with one strand of another size (0.167 sq. in.)
// there is no single-strand line. The prestressing force (250 kips, 1100 kN) stays below
// the 330.48 kips (1470 kN) at which the eight strands break.
struct Manual_Strand_Case {
  const char* name;
  bool si;
  int other_size;         // size code of strand 8
  const char* area_line;  // "" when none
};

class Manual_Strands : public Curve_Runs,
                       public ::testing::WithParamInterface<Manual_Strand_Case> {};

TEST_P(Manual_Strands, ReportTheSizeTheyHave) {
  const Manual_Strand_Case& c = GetParam();
  const double r = c.si ? 225.0 : 9.0, D = c.si ? 600.0 : 24.0;
  std::string strands =
      "Manually-positioned strands\n1\n8\n" + std::string(c.si ? "1100\n" : "250000\n") + "0.2\n";
  for (int k = 1; k <= 8; ++k) {
    const double a = 2.0 * 3.141592653589793 * (k - 1) / 8.0;
    strands += std::to_string(k) + " " + std::to_string(k == 8 ? c.other_size : 3) + " " +
               std::to_string(r * std::cos(a)) + " " + std::to_string(r * std::sin(a)) + "\n";
  }
  const std::string concrete = c.si ? "41000\n19\nUse default concrete tensile strength\n"
                                      "Use internal stress-strain curve for concrete\n"
                                    : kConcrete6;
  std::string input = Input(
      {}, "1\n1\n5\n12.0\n0\n" + std::to_string(D) + "\n" + concrete + strands, Thrusts({0.0}));
  if (c.si) input.replace(input.find("Units USCS"), 10, "Units SI");
  const Run_Result run = Run(input);
  ASSERT_LE(run.status, 0);
  EXPECT_TRUE(Has(run.report, "Prestressing Strand Geometry:"));
  EXPECT_EQ(Count_Starting(run.report, "Cross-sectional Area of Single Strand"),
            *c.area_line == '\0' ? 0u : 1u);
  if (*c.area_line != '\0') {
    std::string line = "Cross-sectional Area of Single Strand";
    line.resize(55, ' ');
    EXPECT_TRUE(Has(run.report, line + c.area_line));
  }
  EXPECT_EQ(Count_Starting(run.report, "Concrete Cover Thickness Over Strands"), 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Sections, Manual_Strands,
    ::testing::Values(Manual_Strand_Case{"UsOneSize", false, 3, "=      0.153 sq. in."},
                      Manual_Strand_Case{"SiOneSize", true, 3, "=  0.0000987 sq. m"},
                      Manual_Strand_Case{"UsTwoSizes", false, 4, ""}),
    [](const ::testing::TestParamInfo<Manual_Strand_Case>& p) { return p.param.name; });

// A pile analysis whose thrusts are not in case order: the runtime error names the load
// case, or the LRFD combination, whose thrust exceeds the shaft's capacities (4140.4 and
// -720 kips), not the thrust's place in the sorted list.
struct Beyond_Run_Case {
  const char* name;
  bool lrfd;
  std::string loads;
  int status;
  std::string problem;
  std::string value;
};

class Thrust_Beyond_Runs : public Curve_Runs,
                           public ::testing::WithParamInterface<Beyond_Run_Case> {};

TEST_P(Thrust_Beyond_Runs, NameTheCase) {
  const Beyond_Run_Case& c = GetParam();
  Run_Options o;
  o.ei_only = false;
  o.lrfd = c.lrfd;
  const Run_Result r = Run(Input(o, "1\n" + Shaft(1), kSubgrade + c.loads));
  EXPECT_EQ(r.status, c.status);
  EXPECT_TRUE(Has(r.report, c.problem));
  EXPECT_TRUE(Has(r.report, c.value));
}

INSTANTIATE_TEST_SUITE_P(
    Errors, Thrust_Beyond_Runs,
    ::testing::Values(
        Beyond_Run_Case{"Compression", false,
                        "LOADING\n3\n1 1 1000.0 0.0 100000.0 1\n2 1 1000.0 0.0 5000000.0 1\n"
                        "3 1 1000.0 0.0 0.0 1\n",
                        224,
                        "Problem:  The axial thrust load for load case no. 2 exceeds the axial "
                        "structural capacity in compression.",
                        "          Axial thrust load                  =        5000.000 kips    "},
        Beyond_Run_Case{"Tension", false,
                        "LOADING\n3\n1 1 1000.0 0.0 0.0 1\n2 1 1000.0 0.0 100000.0 1\n"
                        "3 1 1000.0 0.0 -1000000.0 1\n",
                        225,
                        "Problem:  The axial thrust load for load case no. 3 exceeds the axial "
                        "structural capacity in tension.",
                        "          Axial thrust load              =       -1000.000 kips    "},
        Beyond_Run_Case{"LrfdCompression", true,
                        "LRFD LOADS\n1\n1 1 0.0 0.0 2000000.0 0\nLRFD FACTORS AND CASES\n3\n"
                        "1 2.5 0 0 0 0 0 0 0 0 0 0 0 0 0.9 0.9\nHeavy\n"
                        "2 0.5 0 0 0 0 0 0 0 0 0 0 0 0 0.9 0.9\nLight\n"
                        "3 1.0 0 0 0 0 0 0 0 0 0 0 0 0 0.9 0.9\nService\n",
                        226,
                        "Problem:  The axial thrust loading for LRFD load case no. 1 exceeds the "
                        "nominal axial compression capacity.",
                        "          Factored axial thrust loading      =        5000.000 kips    "}),
    [](const ::testing::TestParamInfo<Beyond_Run_Case>& p) { return p.param.name; });

// An example whose section sizes are typed in the unit of its lengths and depths: the
// areas, and so the compression capacity, come out 10^6 (SI, meters for millimeters) or 144
// (US customary, feet for inches) times too small, and the block names that cause. The
// 900 mm shaft: 0.85 x 28 MPa x (pi 900^2 / 4 - 12 x 645) + 420 MPa x 12 x 645 = 18207 kN,
// so 0.018 kN; the 30 in x 0.75 in pipe: 50 ksi x pi (30^2 - 28.5^2) / 4 = 3445.9 kips, so
// 23.930 kips.
struct Sizes_Case {
  const char* name;
  const char* example;
  std::vector<std::pair<std::string, std::string>> typed;  // the sizes as typed
  std::string capacity;
  std::vector<std::string> fix;
  // Where the sizes lie beyond those of any real section, the range table refuses them
  // before the capacity is computed: the end of its line.
  std::string refused = "";
};
void PrintTo(const Sizes_Case& c, std::ostream* os) { *os << c.name; }

class Sizes_In_The_Length_Unit : public Curve_Runs,
                                 public ::testing::WithParamInterface<Sizes_Case> {};

TEST_P(Sizes_In_The_Length_Unit, NameTheCauseOfATinyCapacity) {
  const Sizes_Case& c = GetParam();
  std::string input = slurp(fs::path(KAVRO_SOURCE_DIR) / "examples" / c.example);
  for (const auto& [from, to] : c.typed) {
    const std::size_t at = input.find(from, input.find("SECTIONS"));
    ASSERT_NE(at, std::string::npos) << from;
    input.replace(at, from.size(), to);
  }
  const Run_Result r = Run(input);
  if (!c.refused.empty()) {
    EXPECT_EQ(r.status, 143);
    EXPECT_TRUE(std::any_of(r.report.begin(), r.report.end(), [&](const std::string& l) {
      return l.size() >= c.refused.size() &&
             l.compare(l.size() - c.refused.size(), c.refused.size(), c.refused) == 0;
    })) << ::testing::PrintToString(r.report);
    return;
  }
  EXPECT_EQ(r.status, 224);
  const auto at = std::find(r.report.begin(), r.report.end(), c.capacity);
  ASSERT_NE(at, r.report.end());
  ASSERT_LT(at + 6, r.report.end());
  EXPECT_EQ(Lines(at + 1, at + 6),
            (Lines{"",
                   "Solution: Change the properties of the section to increase the axial "
                   "structural capacity.",
                   c.fix[0], c.fix[1], ""}));
}

INSTANTIATE_TEST_SUITE_P(
    Examples, Sizes_In_The_Length_Unit,
    ::testing::Values(
        Sizes_Case{"SiMetersForMillimeters",
                   "drilled_shaft_si.kvi",
                   {{"\n900\n28000\n19\n", "\n0.9\n28000\n0.019\n"},
                    {"\n28.7\n645\n75\n", "\n0.0287\n0.000645\n0.075\n"}},
                   "          Nominal axial compressive capacity =           0.018 kN      ",
                   {"          Section sizes are read in millimeters: a section typed in meters "
                    "has an axial",
                    "          capacity about a million times too small."},
                   "0.900 mm: is it in m? Give a value from 25.4 to 25400 mm."},
        Sizes_Case{"UsFeetForInches",
                   "steel_pipe_api_sand_cyclic.kvi",
                   {{"\n30.0\n0.75\n", "\n2.5\n0.0625\n"}},
                   "          Nominal axial compressive capacity =          23.930 kips    ",
                   {"          Section sizes are read in inches (pile lengths and depths in "
                    "feet): a section",
                    "          typed in feet has an axial capacity about 144 times too small."}}),
    [](const ::testing::TestParamInfo<Sizes_Case>& p) { return p.param.name; });

// 719 kips of tension on the shaft (capacity 720): from point 80 no depth balances the
// thrust. The curve ends at point 79 with a line saying so, and the run ends normally
// with the curve's records and M_vs_EI file.
TEST_F(Curve_Runs, ThrustTheShaftCannotBalanceToTheEndEndsItsCurve) {
  const Run_Result r = Run(Input({}, "1\n" + Shaft(1), Thrusts({-719.0})), {"m1.txt"});
  EXPECT_EQ(r.status, 0);
  EXPECT_FALSE(Has(r.report, "**** Runtime Error No. 16 ****"));
  EXPECT_TRUE(Has(r.report,
                  "The curve for axial thrust -719.000 kips ends at point 79: no neutral "
                  "axis balances the thrust at curvature 7.93750E-05 rad/in."));
  EXPECT_TRUE(Has(r.messages, "The analysis ended normally. "));
  const auto heads = Records(r.plot, "Line 4acd");
  ASSERT_EQ(heads.size(), 1u);
  EXPECT_EQ(heads[0][0], 79.0);
  EXPECT_EQ(Records(r.plot, "Line 5acd").size(), 79u);
  EXPECT_EQ(split_lines(slurp(dir_ / "m1.txt")).size(), 79u);
}

// Moment of the round prestressed pile at a compression strain of 0.003 (its concrete
// precompression included) under thrust P, by strain compatibility from first
// principles: the prestress after losses 0.8 x 462.7 kips leaves the concrete (Ac =
// pi 12^2 - 16 x 0.153 sq. in., Ec = 57 sqrt(6000) ksi) at e_c = Pe / (Ac Ec) and the
// strands (Es 28000 ksi) at -Pe / (As Es); a tension beyond the cracking load (-494.4
// kips) puts them at P / (As Es). The concrete law of f'c 6 ksi (none in tension at this
// strain) over 4800 strips, the PCI 270 law at the 16 strands on the circle of 8.75 in,
// the concrete they displace taken out. The section holds a strand's area as a circle of
// that area hung from the top of its 0.5 in diameter: its centroid lies 0.25 - sqrt(0.153
// / pi) in above the strand's centre.
double Prestressed_Moment_At_0003(double P) {
  const double pi = 3.141592653589793, As = 16 * 0.153, Ac = pi * 144.0 - As;
  const double Ec = 57.0 * std::sqrt(6000.0), eps0 = 1.7 * 6.0 / Ec, Pe = 0.8 * 462.7;
  const double e_c = Pe / (Ac * Ec);
  const double eps_crack = -eps0 * (1.0 - std::sqrt(1.0 - 0.004 * std::sqrt(6000.0) / 6.0));
  const double cracking = Ac * Ec * eps_crack + (eps_crack - Pe / (As * 28000.0)) * As * 28000.0;
  const double e_s = P < cracking ? P / (As * 28000.0) : -Pe / (As * 28000.0);
  auto concrete = [eps0](double e) {
    if (e <= 0.0) return 0.0;
    if (e > 0.0038) return 0.001;
    const double x = e / eps0;
    if (x < 1.0) return 6.0 * (2.0 * x - x * x);
    return 6.0 - 0.9 * (e - eps0) / (0.0038 - eps0);
  };
  auto strand = [](double e) {
    const double a = std::fabs(e);
    const double s = a <= 0.0086 ? 28500.0 * a : std::fmin(270.0, 270.0 - 0.04 / (a - 0.007));
    return e < 0.0 ? -s : s;
  };
  double moment = 0.0;
  auto force = [&](double c) {
    const int n = 4800;
    const double h = 24.0 / n, phi = (0.003 - e_c) / c;
    double F = 0.0;
    moment = 0.0;
    for (int i = 0; i < n; ++i) {
      const double y = 12.0 - (i + 0.5) * h;
      const double f = concrete(phi * (c - (12.0 - y))) * 2.0 * std::sqrt(144.0 - y * y) * h;
      F += f;
      moment += f * y;
    }
    for (int k = 0; k < 16; ++k) {
      const double y = 8.75 * std::sin(2.0 * pi * k / 16.0) + 0.25 - std::sqrt(0.153 / pi);
      const double e = phi * (c - (12.0 - y));
      const double f = (strand(e + e_s) - concrete(e)) * 0.153;
      F += f;
      moment += f * y;
    }
    return F - P;
  };
  double lo = 0.5, hi = 24.0;  // the force rises with the depth c
  for (int it = 0; it < 200; ++it) {
    const double c = (lo + hi) / 2.0;
    (force(c) > 0.0 ? hi : lo) = c;
  }
  force((lo + hi) / 2.0);
  return moment;
}

// The round prestressed pile under tension, short of its cracking load and beyond it:
// the neutral axis starts near or above the top, or gets there once the concrete cracks,
// and each curve runs on to its strain stop. The capacities at 0.003 fall with the
// tension, as the strain-compatibility calculation gives them; a pile analysis at -450
// kips runs.
TEST_F(Curve_Runs, PrestressedPileUnderTensionRunsToItsStrainStop) {
  const Run_Result r =
      Run(Input({}, "1\n" + Prestressed(1), Thrusts({-300.0, -400.0, -450.0, -500.0})));
  ASSERT_EQ(r.status, 0);
  const auto heads = Records(r.plot, "Line 4acd");  // by thrust, -500 kips first
  ASSERT_EQ(heads.size(), 4u);
  const double thrust[4] = {-500.0, -450.0, -400.0, -300.0};
  const double figure[4] = {1532.9, 1913.5, 2319.0, 3061.5};
  for (int j = 0; j < 4; ++j) {
    SCOPED_TRACE(thrust[j]);
    EXPECT_EQ(heads[j][1], thrust[j]);
    EXPECT_GT(heads[j][0], 100.0);
    const double expected = Prestressed_Moment_At_0003(thrust[j]);
    EXPECT_NEAR(expected, figure[j], 0.003 * figure[j]);
    EXPECT_NEAR(heads[j][2], expected, 0.003 * expected);
    EXPECT_NEAR(heads[j][2], figure[j], 0.1);
    if (j > 0) {
      EXPECT_GT(heads[j][2], heads[j - 1][2]);
    }
  }

  Run_Options o;
  o.ei_only = false;
  const Run_Result pile = Run(
      Input(o, "1\n" + Prestressed(1), kSubgrade + "LOADING\n1\n1 1 10000.0 0.0 -450000.0 1\n"));
  EXPECT_LE(pile.status, 0);
  EXPECT_FALSE(Has(pile.report, "**** Runtime Error No. 53 ****"));
  ASSERT_EQ(Records(pile.plot, "Line 4acd").size(), 1u);
  EXPECT_GT(Records(pile.plot, "Line 4acd")[0][0], 100.0);
}

// An M_vs_EI report file on a full device: the run does not end normally.
TEST_F(Curve_Runs, MvsEIFileThatCannotBeWrittenStopsTheRun) {
  ::testing::internal::CaptureStderr();
  const Run_Result r = Run(Input({}, "1\n" + Shaft(1), Thrusts({0.0})), {"/dev/full"});
  ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(r.status, 251);
  EXPECT_TRUE(Has(r.messages, "The analysis ended due to runtime error No. 51."));
  EXPECT_EQ(Count(r.report, "**** Runtime Error No. 51 ****"), 1u);
}

// 620 kips of tension put the neutral axis of the prestressed pile's first point above the
// section with a negative moment: with bending properties only the one point is the curve
// and its capacity; a pile analysis, whose stiffness is read from point 2, stops.
TEST_F(Curve_Runs, OnePointCurve) {
  const Run_Result only = Run(Input({}, "1\n" + Prestressed(1), Thrusts({-620.0})));
  ASSERT_EQ(only.status, 0);
  const auto heads = Records(only.plot, "Line 4acd");
  ASSERT_EQ(heads.size(), 1u);
  EXPECT_EQ(heads[0][0], 1.0);
  const auto point = Records(only.plot, "Line 5acd");
  ASSERT_EQ(point.size(), 1u);
  EXPECT_LT(point[0][0], 0.0);
  EXPECT_EQ(heads[0][2], point[0][0]);

  Run_Options o;
  o.ei_only = false;
  const Run_Result pile = Run(
      Input(o, "1\n" + Prestressed(1), kSubgrade + "LOADING\n1\n1 1 10000.0 0.0 -620000.0 1\n"));
  EXPECT_EQ(pile.status, 253);
  for (const Lines* f : {&pile.report, &pile.messages}) {
    EXPECT_TRUE(Has(*f, "**** Runtime Error No. 53 ****"));
    EXPECT_TRUE(Has(*f,
                    "Problem:  The moment-curvature curve of section 1 for axial thrust no. 1 "
                    "has a single point."));
  }
  EXPECT_TRUE(Has(pile.report, "Kavro ended prematurely due to runtime error number RUN00053"));
  EXPECT_TRUE(Records(pile.plot, "Line 4acd").empty());
}

}  // namespace
}  // namespace kavro::whole_run
