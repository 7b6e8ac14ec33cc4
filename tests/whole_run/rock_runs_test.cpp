// Whole pile analyses through KGO in rock and field-test soils: a 24 in elastic pile
// (E 3.6e6 psi) 40 ft long, free head at the ground surface, 10 kips of lateral shear, with
// p-y curves printed at specified depths. The printed curves are compared with hand
// calculations of the criteria; where the soil stays on its initial line the head
// deflection is compared with the closed form of a long beam on an elastic foundation.
#include <gtest/gtest.h>
#include <kavro/kgo.h>

#include <cmath>
#include <cstdlib>
#include <map>
#include <string>

#include "model/model.h"
#include "whole_run/elastic_pipe_input.h"
#include "whole_run/whole_run_support.h"

namespace kavro::whole_run {
namespace {

constexpr double kEI = kE * kInertia;  // 5.86297e10 lb-in^2

std::string Num(double v) { return Input_Number(v, 10); }

// The input file: the pile in US customary or SI units, the soil layers as given, one load
// case, p-y curves printed at the depths given (ft or m).
std::string Input_File(bool si, const std::string& soil, const std::string& depths,
                       int increments) {
  Elastic_Pipe_Input p;
  p.title = "Pile in rock";
  p.si = si;
  p.length = si ? "12.192" : "40.0";
  p.increments = increments;
  p.tolerance = si ? "0.0000001" : "0.00001";
  p.shear = si ? "10.0" : "10000.0";
  p.soil = soil;
  p.depths = depths;
  p.digits = 10;
  return Elastic_Pipe_Input_File(p);
}

struct Run_Result {
  std::int32_t status;
  Lines report, plot, messages;
};

class Rock_Runs : public In_Temp_Dir {
 protected:
  Run_Result Run(bool si, const std::string& soil, const std::string& depths,
                 int increments = 100) {
    names_dat("rock.kvi", "rock.out", "rock.plot", "rock.msg");
    spit(dir_ / "M_vs_EI_report_names.txt", "");
    spit(dir_ / "rock.kvi", Input_File(si, soil, depths, increments));
    // A static input cannot state a number of cycles: it keeps the one an earlier run in the
    // process left (loess stops above 10.1 and prints the count). Each run here starts as
    // the first run of a process.
    M.options.Number_of_Cycles = 0.0;
    Run_Result r;
    r.status = KGO(KAVRO_INTERFACE_NUMBER, KAVRO_DECIMAL_POINT);
    r.report = lines_of("rock.out");
    r.plot = lines_of("rock.plot");
    r.messages = lines_of("rock.msg");
    return r;
  }
  static void Expect_Normal_End(const Run_Result& r) {
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(Count_Starting(r.messages, "The convergence criteria have been met for load case 1"),
              1u);
    EXPECT_EQ(Count_Starting(r.report, "The analysis ended normally."), 1u);
  }
  // Head deflection of the load case (plot record Line 13).
  static double Head_Deflection(const Run_Result& r) {
    const auto line13 = Records(r.plot, "Line 13:");
    EXPECT_EQ(line13.size(), 1u);
    return line13.empty() || line13[0].size() < 2 ? 0.0 : line13[0][1];
  }
};

// Long beam on an elastic foundation under a head shear V: y0 = 2 V beta / k with
// beta = (k / 4 EI)^(1/4).
double Head_Deflection_Closed_Form(double V, double k, double EI) {
  const double beta = std::pow(k / (4.0 * EI), 0.25);
  return 2.0 * V * beta / k;
}

// Vuggy limestone of 1500 psi: the pile stays on the initial line k = 2000 su = 1.5e6 psi
// (y below 0.0004 b), so it is a beam on an elastic foundation.
TEST_F(Rock_Runs, VuggyLimestoneIsABeamOnItsInitialModulus) {
  const Run_Result r =
      Run(false, "1\n11 0.0 50.0\n130.0 1500.0\n130.0 1500.0\n", "1\n1 10.0\n", 500);
  Expect_Normal_End(r);
  const double y0 = Head_Deflection_Closed_Form(10000.0, 1.5e6, kEI);
  EXPECT_NEAR(Head_Deflection(r), y0, 0.005 * y0);
  EXPECT_LT(y0, 0.0096);
  const auto curves = Printed_Curves(r.report);
  ASSERT_EQ(curves.size(), 1u);
  ASSERT_EQ(curves[0].rows.size(), 17u);
  EXPECT_NEAR(curves[0].rows[2].second, 14640.0, 6e-6);
  EXPECT_NEAR(curves[0].rows[16].second, 18000.0, 6e-6);
  EXPECT_EQ(Records(r.plot, "Line 8(").size(), 17u);
}

// Piedmont residual soil with an SPT N60 of 20, in SI units: Esi = 151.68466 x 20 / 0.0254
// kPa/m, so p = b Esi y below 0.001 b: a beam on a foundation of modulus b Esi.
TEST_F(Rock_Runs, PiedmontResidualSoilInSIUnits) {
  const std::string g = Num(130.0 * kPcf_To_kN_per_m3);
  const Run_Result r = Run(true, "1\n12 0.0 15.24\n" + g + " 1 20 0 0 0\n" + g + " 1 20 0 0 0\n",
                           "1\n1 3.048\n", 500);
  Expect_Normal_End(r);
  const double b = 0.6096, Esi = 151.684660449696 * 20.0 / 0.0254;
  const double EI = kEI * 4.4482216152605e-3 * 0.0254 * 0.0254;  // kN-m^2
  const double y0 = Head_Deflection_Closed_Form(10.0, b * Esi, EI);
  EXPECT_NEAR(Head_Deflection(r), y0, 0.005 * y0);
  EXPECT_LT(y0, 0.001 * b);
  const auto curves = Printed_Curves(r.report);
  ASSERT_EQ(curves.size(), 1u);
  EXPECT_NEAR(curves[0].rows.at(16).second, 360.04545, 6e-6);  // 2055.9125 lb/in
}

// Weak rock: at 10 ft xr > 3 b, so pur = 5.2 (2/3) 500 x 24 = 41600 lb/in and Kni = 500 Eir.
TEST_F(Rock_Runs, WeakRock) {
  const Run_Result r = Run(
      false, "1\n10 0.0 50.0\n130.0 500.0 50000.0 50.0 0.0002\n130.0 500.0 50000.0 50.0 0.0002\n",
      "1\n1 10.0\n");
  Expect_Normal_End(r);
  const auto curves = Printed_Curves(r.report);
  ASSERT_EQ(curves.size(), 1u);
  EXPECT_NEAR(curves[0].values.at("Pu"), 41600.0, 0.0005);
  EXPECT_NEAR(curves[0].values.at("K_ir"), 2.5e7, 1.0);
  EXPECT_NEAR(curves[0].rows.at(1).second, 11602.87767, 6e-6);
}

// A strength of weak rock that its own check refuses (Input Data Error 62) is echoed as
// input, in both unit systems: -1000 needs twelve characters for the six decimals of its
// field, which then widens by one; its neighbours keep their 12 characters.
TEST_F(Rock_Runs, RefusedStrengthOfWeakRockIsEchoedAsInput) {
  const std::string top_label = "   Uniaxial compressive strength at top of layer";
  const std::string at_56 = top_label + std::string(55 - top_label.size(), ' ') + "= ";
  for (const bool si : {false, true}) {
    SCOPED_TRACE(si ? "SI" : "US");
    const std::string unit = si ? " kPa" : " psi";
    const std::string layer = si ? "1\n10 0.0 15.0\n20.0 -1000.0 345000.0 50.0 0.0002\n"
                                   "20.0 -999.9 345000.0 50.0 0.0002\n"
                                 : "1\n10 0.0 50.0\n130.0 -1000.0 50000.0 50.0 0.0002\n"
                                   "130.0 -999.9 50000.0 50.0 0.0002\n";
    const Run_Result r = Run(si, layer, "");
    EXPECT_EQ(r.status, 162);
    std::size_t top = 0;
    while (top < r.report.size() && r.report[top] != at_56 + " -1000.000000" + unit) ++top;
    ASSERT_LT(top + 1, r.report.size()) << ::testing::PrintToString(r.report);
    const std::string bottom = "   Uniaxial compressive strength at bottom of layer";
    EXPECT_EQ(r.report[top + 1],
              bottom + std::string(55 - bottom.size(), ' ') + "=  -999.900000" + unit);
  }
}

// A shaft socketed into weak rock below 5 ft of vuggy limestone: the rock's depth is
// measured from the top of the limestone, so at 8 ft xr = 96 in and pur = 41600 lb/in.
TEST_F(Rock_Runs, SocketedIntoWeakRockBelowVuggyLimestone) {
  const Run_Result r = Run(false,
                           "2\n11 0.0 5.0\n130.0 1500.0\n130.0 1500.0\n"
                           "10 5.0 50.0\n130.0 500.0 50000.0 50.0 0.0002\n"
                           "130.0 500.0 50000.0 50.0 0.0002\n",
                           "2\n1 2.0\n2 8.0\n");
  Expect_Normal_End(r);
  const auto curves = Printed_Curves(r.report);
  ASSERT_EQ(curves.size(), 2u);
  EXPECT_NEAR(curves[0].values.at("Uniaxial compressive strength"), 1500.0, 0.0005);
  EXPECT_NEAR(curves[0].rows.at(16).second, 18000.0, 6e-6);
  EXPECT_NEAR(curves[1].values.at("Xr"), 96.0, 0.0005);
  EXPECT_NEAR(curves[1].values.at("Pu"), 41600.0, 0.0005);
  EXPECT_NEAR(curves[1].rows.at(1).second, 11602.87767, 6e-6);
}

// Massive rock of the hand calculation (rock type 10: mi 17).
TEST_F(Rock_Runs, MassiveRock) {
  const Run_Result r = Run(false,
                           "1\n13 0.0 50.0\n130.0 2000.0 10 0.25 50 500000.0 0.0\n"
                           "130.0 2000.0 10 0.25 50 500000.0 0.0\n",
                           "1\n1 10.0\n");
  Expect_Normal_End(r);
  const auto curves = Printed_Curves(r.report);
  ASSERT_EQ(curves.size(), 1u);
  EXPECT_NEAR(curves[0].values.at("p_us"), 2743.141, 0.0005);
  EXPECT_NEAR(curves[0].values.at("p_ud"), 8924.560, 0.0005);
  EXPECT_NEAR(curves[0].values.at("K_i"), 86907.342, 0.0005);
  EXPECT_NEAR(curves[0].rows.at(16).second, 2651.08924, 2e-5);
}

// Loess over weak rock in a static run: the weak rock sets the number of cycles to 1, and
// the loess curve above it is printed with that count.
TEST_F(Rock_Runs, LoessOverWeakRock) {
  const Run_Result r = Run(false,
                           "2\n14 0.0 20.0\n130.0 1000.0\n130.0 1000.0\n"
                           "10 20.0 50.0\n130.0 500.0 50000.0 50.0 0.0002\n"
                           "130.0 500.0 50000.0 50.0 0.0002\n",
                           "1\n1 10.0\n");
  Expect_Normal_End(r);
  const auto curves = Printed_Curves(r.report);
  ASSERT_EQ(curves.size(), 1u);
  EXPECT_NEAR(curves[0].values.at("p_u"), 9816.0, 0.0005);
  EXPECT_EQ(curves[0].values.at("Number of Cycles of Loading"), 1.0);
  EXPECT_NEAR(curves[0].rows.at(4).second, 4819.35296, 6e-6);
}

}  // namespace
}  // namespace kavro::whole_run
