// Whole runs on clay soils through KGO: the published worked example of an H-pile in stiff
// clay above the water table (the example input of examples/), and a cyclic run of soft
// clay over stiff clay with free water whose printed soft-clay curve is checked against the
// hand figures of its equations.
#include <gtest/gtest.h>
#include <kavro/kgo.h>

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "model/model.h"
#include "whole_run/whole_run_support.h"

namespace kavro::whole_run {
namespace {

struct Run_Result {
  std::int32_t status = -1;
  Lines report, plot, messages;
};

class Clay_Runs : public In_Temp_Dir {
 protected:
  Run_Result Run(const std::string& input) {
    names_dat("clay.kvi", "clay.out", "clay.plot", "clay.msg");
    spit(dir_ / "M_vs_EI_report_names.txt", "");
    spit(dir_ / "clay.kvi", input);
    // A static input cannot state a number of cycles: it keeps the one an earlier run in the
    // process left, and the printed tables of stiff clay without free water use it. Each run
    // here starts as the first run of a process.
    M.options.Number_of_Cycles = 0.0;
    Run_Result r;
    r.status = KGO(KAVRO_INTERFACE_NUMBER, KAVRO_DECIMAL_POINT);
    r.report = lines_of("clay.out");
    r.plot = lines_of("clay.plot");
    r.messages = lines_of("clay.msg");
    return r;
  }
};

// The numeric fields of the plot records whose label (from column 105) starts with `label`.
std::vector<std::vector<double>> Records(const Lines& plot, const std::string& label) {
  std::vector<std::vector<double>> r;
  for (const auto& s : plot) {
    if (s.size() <= 104 || s.compare(104, label.size(), label) != 0) continue;
    std::vector<double> f;
    for (std::size_t k = 0; k + 15 <= 104 && s.substr(k, 15) != std::string(15, ' '); k += 15) {
      f.push_back(std::strtod(s.substr(k, 15).c_str(), nullptr));
    }
    r.push_back(f);
  }
  return r;
}

bool Has_Line(const Lines& l, const std::string& line) {
  for (const auto& s : l) {
    if (s == line) return true;
  }
  return false;
}

// 14HP89 bending about its strong axis (flange 14.7 in, I = 904 in^4, E = 29e6 psi), 25 ft,
// free head at the ground surface, axial thrust 39 kips, in stiff clay above the water
// table (cu 2016 psf, gamma' 119.232 pcf, e50 0.007). The published solution: 0.145 in and
// 661 in-kip under 20 kips, 0.623 in and 1740 in-kip under 40 kips.
TEST_F(Clay_Runs, WorkedExampleOfAnHPileInStiffClay) {
  const Run_Result r = Run(slurp(fs::path(KAVRO_SOURCE_DIR) / "examples" / "hpile_stiff_clay.kvi"));
  ASSERT_EQ(r.status, 0);
  EXPECT_TRUE(Has_Line(r.messages, "The convergence criteria have been met for load case 2"));

  const auto heads = Records(r.plot, "Line 13:");  // shear, deflection, moment, shear, slope
  ASSERT_EQ(heads.size(), 2u);
  const struct {
    double deflection, moment;
  } published[2] = {{0.145, 661000.0}, {0.623, 1740000.0}};
  for (int lc = 0; lc < 2; ++lc) {
    SCOPED_TRACE("load case " + std::to_string(lc + 1));
    ASSERT_EQ(heads[lc].size(), 5u);
    EXPECT_NEAR(heads[lc][1], published[lc].deflection, 0.01 * published[lc].deflection);
    EXPECT_NEAR(std::fabs(heads[lc][2]), published[lc].moment, 0.01 * published[lc].moment);
  }

  // The curve printed at 5 ft: Pct = 3 cu b + gamma' b z + 0.5 cu z = 617.4 + 60.858 + 420 =
  // 1098.258 lb/in, y50 = 2.5 x 0.007 x 14.7 = 0.25725 in; p = Pu (j - 1) / 15 at
  // y = ((j - 1) / 15)^4 x 16 y50 up to j = 16.
  EXPECT_TRUE(Has_Line(
      r.report, "Pu                                                     =     1098.258 lb/in"));
  EXPECT_TRUE(Has_Line(r.report,
                       "y50                                                    =      0.25725 in"));
  const auto points = Records(r.plot, "Line 8(");
  ASSERT_EQ(points.size(), 17u);
  for (int j = 1; j <= 16; ++j) {
    const double t = (j - 1) / 15.0;
    EXPECT_NEAR(points[j - 1][0], t * t * t * t * 16.0 * 0.25725, 1e-7 * 4.116) << j;
    EXPECT_NEAR(points[j - 1][1], 1098.258 * t, 1e-7 * 1098.258) << j;
  }
  EXPECT_NEAR(points[16][0], 1.25 * 16.0 * 0.25725, 1e-7 * 5.145);
  EXPECT_NEAR(points[16][1], 1098.258, 1e-7 * 1098.258);
}

// Soft clay (gamma' 50 pcf, cu 400 psf) to 20 ft over stiff clay with free water, cyclic
// loading of 10 cycles, curve printed at 10 ft: pu = 450, y50 = 1.2 in, pc = 324.506 and,
// below the transition depth of 16 ft, the residual pc x 10 / 16 = 202.816 beyond 15 y50.
TEST_F(Clay_Runs, CyclicSoftClayOverStiffClayWithFreeWater) {
  std::string input = slurp(fs::path(KAVRO_SOURCE_DIR) / "examples" / "elastic_pile.kvi");
  auto replace = [&input](const std::string& from, const std::string& to) {
    const std::size_t at = input.find(from);
    ASSERT_NE(at, std::string::npos) << from;
    input.replace(at, from.size(), to);
  };
  replace("Loading STATIC\n", "Loading CYCLIC\n10\n");
  replace("PrintPYCurves NO\n", "PrintPYCurves YES\n");
  replace("SOIL LAYERS\n1\n16 0.0 50.0\n110.0 100.0\n110.0 100.0\n",
          "SOIL LAYERS\n2\n1 0.0 20.0\n50.0 400.0 0.0\n50.0 400.0 0.0\n"
          "3 20.0 50.0\n60.0 1500.0 0.007 0.0\n60.0 1500.0 0.007 0.0\n"
          "DEPTHS OF PRINTED P-Y CURVES\n1\n1 10.0\n");
  const Run_Result r = Run(input);
  ASSERT_EQ(r.status, 0);
  EXPECT_TRUE(Has_Line(r.messages, "The convergence criteria have been met for load case 1"));
  EXPECT_TRUE(
      Has_Line(r.report, "p-y Curve Computed Using the Soft Clay Criteria for Cyclic Loading"));
  for (const char* row : {"       0.45000         162.25308", "       3.60000         324.50615",
                          "      18.00000         202.81635", "      19.20000         202.81635"}) {
    EXPECT_TRUE(Has_Line(r.report, row)) << row;
  }
  const auto points = Records(r.plot, "Line 8(");
  ASSERT_EQ(points.size(), 17u);
  EXPECT_NEAR(points[7][0], 0.45, 1e-9);
  EXPECT_NEAR(points[7][1], 0.5 * 450.0 * std::cbrt(0.375), 1e-5);
  EXPECT_NEAR(points[15][1], 0.5 * 450.0 * std::cbrt(3.0) * 120.0 / 192.0, 1e-5);
}

}  // namespace
}  // namespace kavro::whole_run
