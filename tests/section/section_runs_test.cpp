// Whole runs through KGO of piles of elastic-plastic sections and sections with input
// moment-curvature curves, against the same pile as an elastic section, and the mode that
// computes only the bending properties of these sections.
#include <gtest/gtest.h>
#include <kavro/kgo.h>

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "whole_run/whole_run_support.h"

namespace kavro::whole_run {
namespace {

// The steel pipe of the example: 24 in x 0.5 in, 40 ft, E = 29e6 psi, I = 2549.3534 in^4.
constexpr double kEI = 29.0e6 * 2549.3534;

const char* const kShape = "3\n29000000.0\n";  // pipe shape, elastic modulus
const char* const kPipeValues =
    "24.0\n24.0\n0.5\n0.5\n36.913714\n36.913714\n2549.3534\n2549.3534\n";

std::string Elastic_Section() { return std::string("1\n11\n40.0\n") + kShape + kPipeValues; }

std::string Elastic_Plastic_Section(double Mp) {
  return "1\n12\n40.0\n500000.0\n500000.0\n3\n29000000.0\n" + std::to_string(Mp) + "\n" +
         std::to_string(Mp) + "\n" + kPipeValues;
}

// A straight moment-curvature line of the pipe's E I, in either input form.
std::string Input_Curve_Section(bool curvature_form) {
  const std::string top =
      std::string("1\n") + (curvature_form ? "-13" : "13") + "\n40.0\n0.0\n24.0\n1\n0.0\n2\n";
  char ei[64], phi[64];
  std::snprintf(ei, sizeof ei, "%.17g", kEI);
  std::snprintf(phi, sizeof phi, "%.17g", 1.0e9 / kEI);
  if (curvature_form) return top + "0.0\n0.0\n1000000000.0\n" + phi + "\n";
  return top + "0.0\n" + ei + "\n1000000000.0\n" + ei + "\n";
}

std::string Input_File(const std::string& sections, bool ei_only, const std::string& loading) {
  return "KAVROP9\nTITLE\nPipe pile\n\n\n\n\nOPTIONS\nUnits USCS\nComputeEIOnly " +
         std::string(ei_only ? "YES" : "NO") +
         "\nUseLRFD NO\nLoading STATIC\nUsePYModifiers NO\nUseTipShear NO\n"
         "UseDistributedLoading NO\nUseSoilMovement NO\nComputeKmatrix NO\nComputePushover NO\n"
         "ComputePileBuckling NO\nComputeShearCapacity NO\nComputeInteraction NO\n"
         "NumberPileIncrements\n100\nIterationsLimit\n200\nMaxDeflectionLimit\n100.0\n"
         "ConvergenceTolerance\n0.00001\nPrintPYCurves NO\nPrintSummaryOnly NO\n1\n"
         "PrintNarrowReport NO\nEND OPTIONS\nSECTIONS\n" +
         sections + "SOIL LAYERS\n1\n16 0.0 50.0\n110.0 100.0\n110.0 100.0\nLOADING\n" + loading +
         "END\n";
}

const char* const kShearOf10Kips = "1\n1 1 10000.0 0.0 0.0 1\n";

class Section_Runs : public In_Temp_Dir {
 protected:
  Run_Result Run(const std::string& input) { return run_input(input); }
};

bool Has(const Lines& lines, const std::string& s) {
  for (const auto& l : lines)
    if (l == s) return true;
  return false;
}

// Below its plastic moment an elastic-plastic pipe, and a pipe given by a straight input
// curve of its E I, bend as the elastic pipe: the same deflections node for node.
TEST_F(Section_Runs, ElasticPlasticAndInputCurvePilesBendAsTheElasticPile) {
  const Run_Result elastic = Run(Input_File("1\n" + Elastic_Section(), false, kShearOf10Kips));
  ASSERT_EQ(elastic.status, 0);
  const auto base = Records(elastic.plot, "Line 10(");
  ASSERT_EQ(base.size(), 101u);

  struct Case {
    const char* what;
    std::string section;
    const char* count_label;
  } cases[] = {
      {"elastic-plastic", Elastic_Plastic_Section(9942000.0),
       "Line 3f : Number of axial thrusts for elastic-plastic section"},
      {"moment and bending stiffness", Input_Curve_Section(false),
       "Line 3b : Number of axial thrusts for input M-EI section"},
      {"moment and curvature", Input_Curve_Section(true),
       "Line 3b : Number of axial thrusts for input M-EI section"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const Run_Result r = Run(Input_File("1\n" + c.section, false, kShearOf10Kips));
    ASSERT_EQ(r.status, 0);
    EXPECT_TRUE(Has(r.messages, "The analysis ended normally. "));
    ASSERT_GE(r.plot.size(), 3u);
    EXPECT_EQ(r.plot[2].substr(104), c.count_label);
    const auto line10 = Records(r.plot, "Line 10(");
    ASSERT_EQ(line10.size(), 101u);
    for (std::size_t i = 0; i < 101; i += 10) {
      EXPECT_NEAR(line10[i][1], base[i][1], 1e-7 * std::fabs(base[0][1])) << "node " << i + 1;
      EXPECT_NEAR(line10[i][2], base[i][2], 1e-6 * std::fabs(base[10][2]) + 1e-6) << i + 1;
    }
  }
}

// A plastic moment well below the elastic moment of the load: the pile forms a hinge,
// its largest moment stays at the capacity and it deflects more than the elastic pile.
TEST_F(Section_Runs, ElasticPlasticPileHoldsItsPlasticMoment) {
  const Run_Result elastic = Run(Input_File("1\n" + Elastic_Section(), false, kShearOf10Kips));
  ASSERT_EQ(elastic.status, 0);
  const double Mp = 200000.0;
  const Run_Result r = Run(Input_File("1\n" + Elastic_Plastic_Section(Mp), false, kShearOf10Kips));
  ASSERT_EQ(r.status, 0);
  const auto base = Records(elastic.plot, "Line 10(");
  const auto line10 = Records(r.plot, "Line 10(");
  ASSERT_EQ(line10.size(), 101u);
  double elastic_max = 0.0, max = 0.0;
  for (std::size_t i = 0; i < 101; ++i) {
    elastic_max = std::fmax(elastic_max, std::fabs(base[i][2]));
    max = std::fmax(max, std::fabs(line10[i][2]));
  }
  ASSERT_GT(elastic_max, 1.5 * Mp);
  EXPECT_LT(max, 1.02 * Mp);
  EXPECT_GT(max, 0.95 * Mp);
  EXPECT_GT(line10[0][1], 1.2 * base[0][1]);  // head deflection
  // Every node of the section has the plastic moment as its capacity.
  EXPECT_TRUE(Has(r.messages, "Node   1   Mom. Cap. =        200000.0   EI =    7.393125E+10"));
  EXPECT_TRUE(Has(r.messages, "Node 101   Mom. Cap. =        200000.0   EI =    7.393125E+10"));
}

// Bending properties only: the section records of the plot file end the run.
TEST_F(Section_Runs, BendingPropertiesOnlyOfElasticPlasticAndInputCurveSections) {
  const std::string sections = "2\n" + Elastic_Plastic_Section(9942000.0) + [] {
    std::string s = Input_Curve_Section(false);
    s[0] = '2';  // section number
    return s;
  }();
  const Run_Result r = Run(Input_File(sections, true, kShearOf10Kips));
  ASSERT_EQ(r.status, 0);
  ASSERT_EQ(r.plot.size(), 3u + 151u + 1u + 149u);
  EXPECT_EQ(r.plot[2].substr(104), "Line 3f : Number of axial thrusts for elastic-plastic section");
  EXPECT_EQ(r.plot[3].substr(104, 8), "Line 4f ");
  EXPECT_EQ(r.plot[154].substr(104, 8), "Line 4b ");
  EXPECT_EQ(r.plot.back().substr(104),
            "Line 5b : Input M-EI Moment(in-lbs), EI (lb-in2), "
            "Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=149");
  for (const auto& m : r.messages) EXPECT_NE(m.rfind("Node ", 0), 0u) << m;  // no nodes
  EXPECT_TRUE(Has(r.report,
                  "Moment-curvature properties were derived from elastic-plastic "
                  "section properties"));
  EXPECT_TRUE(Has(r.report,
                  "Moment-Curvature properties for Section 2 were determined from "
                  "input nonlinear "));
}

}  // namespace
}  // namespace kavro::whole_run
