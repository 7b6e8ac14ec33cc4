// Whole pile analyses through KGO in each sand criterion: the pipe pile of the example
// (24 in, 40 ft, 100 increments) under a head shear of 10 kips, with the p-y curve printed
// at 10 ft. Each run converges, its soil reactions carry the head load, and the printed
// curve is the one the published criterion gives at that depth (worked by hand: see the
// criterion tests).
#include <gtest/gtest.h>
#include <kavro/kgo.h>

#include <cmath>
#include <cstdlib>
#include <ostream>
#include <string>
#include <vector>

#include "whole_run/whole_run_support.h"

namespace kavro::whole_run {
namespace {

std::string Input_File(const std::string& soil) {
  return "KAVROP9\nTITLE\nPipe pile in sand\n\n\n\n\n"
         "OPTIONS\nUnits USCS\nComputeEIOnly NO\nUseLRFD NO\nLoading STATIC\n"
         "UsePYModifiers NO\nUseTipShear NO\nUseDistributedLoading NO\nUseSoilMovement NO\n"
         "ComputeKmatrix NO\nComputePushover NO\nComputePileBuckling NO\n"
         "ComputeShearCapacity NO\nComputeInteraction NO\n"
         "NumberPileIncrements\n100\nIterationsLimit\n100\nMaxDeflectionLimit\n100.0\n"
         "ConvergenceTolerance\n0.00001\nPrintPYCurves YES\nPrintSummaryOnly NO\n1\n"
         "PrintNarrowReport NO\nEND OPTIONS\n"
         "SECTIONS\n1\n1\n11\n40.0\n3\n29000000.0\n24.0\n24.0\n0.5\n0.5\n"
         "36.913714\n36.913714\n2549.3534\n2549.3534\n"
         "SOIL LAYERS\n" +
         soil +
         "DEPTHS OF PRINTED P-Y CURVES\n1\n1 10.0\n"
         "LOADING\n1\n1 1 10000.0 0.0 0.0 1\nEND\n";
}

struct Soil_Run {
  const char* name;
  std::string soil;
  std::string line8;  // the label of the curve's Line 8 records after the point number
  struct {
    int point;
    double y, p;
  } rows[2];
};

void PrintTo(const Soil_Run& c, std::ostream* os) { *os << c.name; }

// A liquefied layer alone gives no resistance at zero deflection, where every case starts:
// it lies over an elastic subgrade from 15 ft.
const std::string kBelow_Liquefied = "16 15.0 50.0\n110.0 100.0\n110.0 100.0\n";

class Sand_Soil_Runs : public In_Temp_Dir, public ::testing::WithParamInterface<Soil_Run> {};

TEST_P(Sand_Soil_Runs, ConvergeAndPrintTheCurveAtTenFeet) {
  const Soil_Run& c = GetParam();
  names_dat("pile.kvi", "pile.out", "pile.plot", "pile.msg");
  spit(dir_ / "M_vs_EI_report_names.txt", "");
  spit(dir_ / "pile.kvi", Input_File(c.soil));
  const int32_t status = KGO(KAVRO_INTERFACE_NUMBER, KAVRO_DECIMAL_POINT);
  const Lines report = lines_of("pile.out"), plot = lines_of("pile.plot"),
              messages = lines_of("pile.msg");
  ASSERT_EQ(status, 0);
  bool normal = false;
  for (const auto& s : messages) normal = normal || s == "The analysis ended normally. ";
  EXPECT_TRUE(normal);

  // The soil reactions of the converged case carry the head shear and no head moment.
  const auto line10 = Records(plot, "Line 10(");
  ASSERT_EQ(line10.size(), 101u);
  const double h = 480.0 / 100.0;
  double force = 0.0, moment = 0.0;
  for (std::size_t i = 0; i <= 100; ++i) {
    const double w = (i == 0 || i == 100) ? h / 2.0 : h;
    force += line10[i][4] * w;
    moment += line10[i][4] * line10[i][0] * w;
  }
  EXPECT_NEAR(force, -10000.0, 1.0);
  EXPECT_NEAR(moment, 0.0, 50.0);

  const auto line8 = Records(plot, "Line 8(");
  ASSERT_EQ(line8.size(), 17u);
  for (const auto& r : c.rows) {
    SCOPED_TRACE(r.point);
    EXPECT_NEAR(line8[r.point - 1][0], r.y, 6e-8 + 5e-8 * r.y);
    EXPECT_NEAR(line8[r.point - 1][1], r.p, 6e-5 + 5e-8 * r.p);
  }
  bool labelled = false;
  for (const auto& s : plot)
    labelled = labelled || s.find("Line 8(17" + c.line8) != std::string::npos;
  EXPECT_TRUE(labelled);
}

INSTANTIATE_TEST_SUITE_P(
    Criteria, Sand_Soil_Runs,
    ::testing::Values(
        Soil_Run{"ReeseSand",
                 "1\n6 0.0 50.0\n110.0 35.0 150.0\n110.0 35.0 150.0\n",
                 "): y(in), p(lb/in), for sand",
                 {{2, 0.0096911, 174.4403}, {14, 0.65, 2311.3346}}},
        Soil_Run{"APISand",
                 "1\n7 0.0 50.0\n110.0 35.0 150.0\n110.0 35.0 150.0\n",
                 "): y(in), p(lb/in), for API sand",
                 {{2, 0.0328862, 584.4598}, {17, 0.5261791, 3003.5454}}},
        Soil_Run{"CementedSilt",
                 "1\n15 0.0 50.0\n110.0 500.0 30.0 0.0 200.0\n110.0 500.0 30.0 0.0 200.0\n",
                 "): y(in), p(lb/in), for cemented c-phi",
                 {{2, 0.0917806, 2202.7344}, {16, 0.9, 1972.3306}}},
        Soil_Run{"LiquefiedSand",
                 "2\n8 0.0 15.0\n110.0\n110.0\n" + kBelow_Liquefied,
                 "): y(in), p(lb/in), for liquefied sand",
                 {{16, 3.8617746, 318.1322}, {17, 4.0548634, 318.1322}}},
        // N = 10: the residual and dilative curves cross twice; the plateau 15 Pd kN/m is
        // reached at y2 = 0.118966 m (4.6837011 in).
        Soil_Run{"HybridLiquefiedSand",
                 "2\n9 0.0 15.0\n110.0 10.0 0.0 0.0\n110.0 10.0 0.0 0.0\n" + kBelow_Liquefied,
                 "): y(in), p(lb/in), hybrid model for liquefied sand",
                 {{2, 0.4589401, 10.3886879}, {16, 4.6837011, 318.1321}}}),
    [](const ::testing::TestParamInfo<Soil_Run>& i) { return std::string(i.param.name); });

}  // namespace
}  // namespace kavro::whole_run
