// The massive-rock criterion against a hand calculation of its steps: qu 2000 psi, mi 17,
// GSI 50, Poisson's ratio 0.25, intact modulus 5e5 psi, no input rock mass modulus, on the
// 24 in pile of EI 5.86297e10 lb-in^2 at 10 ft. There mb = 17 exp(-50/28), s = exp(-50/9),
// a = 0.5, the confining stresses are 130/1728 x 40 and 130/1728 x 120 psi, the shallow
// cohesion is 41.607442 psi, and the steps give p_us = 16408.080 (C1 = 120 x 41.607442 =
// 4992.893 lb/in), p_ud = 8924.5604 lb/in, so that the deep mechanism controls, and Ki =
// 86907.342 psi. At 1 ft (H = 12 in) the shallow wedge controls: p_us = 2185.879 below
// p_ud = 6600.930 lb/in.
#include "soil/py_massive_rock.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "rock_fixture.h"

namespace kavro::soil_test {
namespace {

constexpr double kPus = 16408.080027, kPud = 8924.560360, kKi = 86907.341804;
constexpr double kPu = kPud;  // at 10 ft the deep mechanism controls
constexpr double kPus_1_Ft = 2185.879183, kPud_1_Ft = 6600.929664;
constexpr double kLb_Per_In_To_kN_Per_m = 4.4482216152605e-3 / 0.0254;

class Massive_Rock : public Rock_Test {
 public:
  void SetUp() override {
    Rock_Test::SetUp();
    Layer(1, "MassRock", 0.0, kLength);
    Rock_Values(2000.0, 5e5, 0.0);
  }
  static void Rock_Values(double qu, double Ei, double Em) { Massive_Rock_Values(1, qu, Ei, Em); }
  static double Es(int j, double y) { return Modulus_At(Compute_PY_Massive_Rock, 1, j, y); }
};

// The values the criterion looks up at 10 ft for the rock of the hand calculation.
Massive_Rock_Inputs Rock_At_10_Ft() {
  Massive_Rock_Inputs in;
  in.b = kDiameter;
  in.EI = kEI;
  in.gz = in.g3 = kGamma;
  in.qu = 2000.0;
  in.nu = 0.25;
  in.Ei = 5e5;
  in.mi = 17.0;
  in.GSI = 50.0;
  in.H = in.zg = 120.0;
  in.units = USCS;
  return in;
}

// Wherever C5 = 0 (the rock above the depth where the weight of the wedge overcomes the
// cohesion), the wedge's resistance with c = coh_s is 2 c b + gamma' H b + sigma3 b +
// 2 sqrt(2) c H: the cohesion across the pile's width, the weight and the confinement of
// the wedge, and the cohesion on its two side faces.
double Shallow_Wedge_Closed_Form(const Massive_Rock_Inputs& in, const Massive_Rock_Curve& c) {
  return 2.0 * c.coh_s * in.b + in.gz * in.H * in.b + c.s3s * in.b +
         2.0 * std::sqrt(2.0) * c.coh_s * in.H;
}

TEST(Massive_Rock_Curve, StepsOfTheHandCalculation) {
  const Massive_Rock_Curve c = fn_Massive_Rock_Curve(Rock_At_10_Ft());
  EXPECT_NEAR(c.mb, 17.0 * std::exp(-50.0 / 28.0), 1e-12);
  EXPECT_NEAR(c.s, std::exp(-50.0 / 9.0), 1e-15);
  EXPECT_EQ(c.a, 0.5);
  EXPECT_NEAR(c.Em, 5000.0 * std::exp(50.0 / 21.7), 1e-8);
  EXPECT_NEAR(c.s3s, kGamma * 40.0, 1e-12);
  EXPECT_NEAR(c.s3d, kGamma * 120.0, 1e-12);
  EXPECT_NEAR(c.tau_max, 5.4194 * std::sqrt(2000.0), 1e-10);
  EXPECT_NEAR(c.coh_s, 41.607442, 5e-7);
  EXPECT_NEAR(c.C1, 120.0 * c.coh_s, 1e-9);
  EXPECT_NEAR(c.C1, 4992.892983, 0.0005);
  EXPECT_EQ(c.C5, 0.0);
  EXPECT_NEAR(c.pus, kPus, 0.0005);
  EXPECT_NEAR(c.pud, kPud, 0.0005);
  EXPECT_NEAR(c.pu, kPu, 0.0005);  // the deep mechanism controls
  EXPECT_NEAR(c.Ki, kKi, 0.0005);
  // yk = pu / Ki; at yk / 9 the curve gives pu / 10, at yk pu / 2, at 4 yk 4 pu / 5 and at
  // 28.8 yk 28.8 pu / 29.8.
  const double yk = c.pu / c.Ki;
  EXPECT_NEAR(yk / 9.0, kPu / kKi / 9.0, 6e-6);
  EXPECT_EQ(c.p(0.0), 0.0);
  EXPECT_NEAR(c.p(yk / 9.0), kPu / 10.0, 6e-6);
  EXPECT_NEAR(c.p(yk), kPu / 2.0, 6e-6);
  EXPECT_NEAR(4.0 * yk, 0.410762, 6e-6);
  EXPECT_NEAR(c.p(4.0 * yk), kPu * 4.0 / 5.0, 2e-5);
  EXPECT_NEAR(28.8 * yk, 2.957487, 6e-6);
  EXPECT_NEAR(c.p(28.8 * yk), kPu * 28.8 / 29.8, 2e-5);
}

// The shallow wedge against its closed form at socket depths from 0.5 in to 40 ft, and at
// 1 ft, where the wedge controls, against the hand calculation.
TEST(Massive_Rock_Curve, ShallowWedgeIsTheFormOfAStiffClayWedge) {
  for (double H : {0.5, 6.0, 12.0, 40.0, 120.0, 480.0}) {
    Massive_Rock_Inputs in = Rock_At_10_Ft();
    in.H = in.zg = H;
    in.g3 = in.gz;
    const Massive_Rock_Curve c = fn_Massive_Rock_Curve(in);
    ASSERT_EQ(c.C5, 0.0) << H;
    EXPECT_TRUE(Near_Rel(c.C1, H * c.coh_s, 1e-14)) << H;
    EXPECT_TRUE(Near_Rel(c.pus, Shallow_Wedge_Closed_Form(in, c), 1e-12)) << H;
  }
  Massive_Rock_Inputs in = Rock_At_10_Ft();
  in.H = in.zg = 12.0;
  const Massive_Rock_Curve c = fn_Massive_Rock_Curve(in);
  EXPECT_NEAR(c.coh_s, 26.323660, 5e-7);
  EXPECT_NEAR(c.C1, 315.883915, 5e-7);
  EXPECT_NEAR(c.pus, kPus_1_Ft, 0.0005);
  EXPECT_NEAR(c.pud, kPud_1_Ft, 0.0005);
  EXPECT_EQ(c.pu, c.pus);
}

TEST(Massive_Rock_Curve, InputRockMassModulus) {
  Massive_Rock_Inputs in = Rock_At_10_Ft();
  in.GSI = 75.0;
  in.Emi = 3e5;
  const Massive_Rock_Curve c = fn_Massive_Rock_Curve(in);
  EXPECT_EQ(c.Em, 3e5);
  EXPECT_NEAR(c.Ki, 313131.627, 1e-3);
  // The stronger rock mass (shallow cohesion 134.831463 psi) leaves the deep mechanism in
  // control: p_us = 52524.115, p_ud = 15581.610 lb/in.
  EXPECT_NEAR(c.pus, 52524.115, 0.0005);
  EXPECT_NEAR(c.pu, 15581.610, 0.0005);
}

// The same rock in SI units, at 10 ft and at 1 ft, where each mechanism controls: every
// line load is the US value converted, Ki (a stress) the US value in kPa, p_ud too: the SI
// factor of the interface shear stress is the US factor converted.
TEST(Massive_Rock_Curve, SIGivesTheUSCurveConverted) {
  for (double ft : {10.0, 1.0}) {
    Massive_Rock_Inputs us = Rock_At_10_Ft();
    us.H = us.zg = 12.0 * ft;
    Massive_Rock_Inputs in = us;
    in.b = 0.6096;
    in.EI = kEI * 4.4482216152605e-3 * 0.0254 * 0.0254;  // kN-m^2
    in.gz = in.g3 = 130.0 * 0.157087463844;              // kN/m3
    in.qu = 2000.0 * 6.894757293168;
    in.Ei = 5e5 * 6.894757293168;
    in.H = in.zg = 0.3048 * ft;
    in.units = SI;
    const Massive_Rock_Curve c = fn_Massive_Rock_Curve(in), u = fn_Massive_Rock_Curve(us);
    EXPECT_TRUE(Near_Rel(c.Ki, kKi * 6.894757293168, 1e-9)) << ft;
    EXPECT_TRUE(Near_Rel(c.coh_s, u.coh_s * 6.894757293168, 1e-9)) << ft;
    for (const auto& [in_si, in_us] : {std::pair{c.C1, u.C1}, std::pair{c.C2, u.C2},
                                       std::pair{c.C3, u.C3}, std::pair{c.pus, u.pus}})
      EXPECT_TRUE(Near_Rel(in_si, in_us * kLb_Per_In_To_kN_Per_m, 1e-9)) << ft;
    EXPECT_TRUE(Near_Rel(c.pud, u.pud * kLb_Per_In_To_kN_Per_m, 1e-9)) << ft;
    EXPECT_EQ(c.pu, ft == 1.0 ? c.pus : c.pud);
  }
}

TEST_F(Massive_Rock, PrintedCurveAndItsSteps) {
  const Printed_Curve c = Print_At(Compute_PY_Massive_Rock, 1, 120.0);
  ASSERT_EQ(M.run.i_Error_Status, 0) << report_;
  EXPECT_EQ(
      report_.rfind("\n\np-y Curve Computed Using the Criteria for Massive Rock by Liang, et al., "
                    "2009\n\n",
                    0),
      0u);
  EXPECT_EQ(c.texts.at("Soil Layer Number"), "         1");
  EXPECT_EQ(c.texts.at("Bending Stiffness of pile"), "  5.8630E+10 lb-in^2");
  EXPECT_EQ(c.texts.at("Average Effective Unit Weight"), "     130.000 pcf");
  EXPECT_EQ(c.texts.at("Poisson's Ratio"), "      0.2500");
  EXPECT_EQ(c.texts.at("Hoek-Brown Material Index, mi"), "        17");
  EXPECT_EQ(c.texts.at("H_socket"), "     120.000 in");
  // The lines of the curve's steps hold the curve's values.
  const Massive_Rock_Curve curve = fn_Massive_Rock_Curve(Rock_At_10_Ft());
  const struct {
    const char* label;
    double value, tolerance;  // the printed digits
  } steps[] = {{"m_b", curve.mb, 0.0005},
               {"s", curve.s, 1e-7},
               {"Rock Mass Modulus (computed)", curve.Em, 0.5},
               {"Sigma at H_socket/3 for p_us", curve.s3s, 0.0005},
               {"Sigma_3 used for p_ud", curve.s3d, 0.0005},
               {"Maximum interface shear stress, Tau_max", curve.tau_max, 0.0005},
               {"C1", curve.C1, 0.5},
               {"p_us", curve.pus, 0.0005},
               {"p_ud", curve.pud, 0.0005},
               {"p_u (deep conditions control)", curve.pu, 0.0005},
               {"K_i", curve.Ki, 0.0005}};
  for (const auto& step : steps) {
    ASSERT_EQ(c.values.count(step.label), 1u) << step.label;
    EXPECT_NEAR(c.values.at(step.label), step.value, step.tolerance) << step.label;
  }
  EXPECT_TRUE(Has(report_,
                  "     1.00000\n\nComputation Option 1: Rock mass modulus value computed "
                  "internally.\n\n   y, inches         p, lbs/in   \n"));
  ASSERT_EQ(c.rows.size(), 17u);
  // The deflections are multiples of yk = pu / Ki: yk / 9, ..., 4 yk, ..., 28.8 yk.
  const double yk = kPu / kKi;
  EXPECT_NEAR(c.rows[1].first, yk / 9.0, 6e-6);
  EXPECT_NEAR(c.rows[8].first, 0.41076, 6e-6);
  EXPECT_NEAR(c.rows[16].first, 2.95749, 6e-6);
  EXPECT_TRUE(
      Has(plot_, "Line 7:  Massive rock p-y curve depth (in) , no. p-y points on curve no. 1\n"));
  EXPECT_TRUE(Has(plot_, "Line 8(3): y (in), p (lb/in), for Massive Rock\n"));
}

TEST_F(Massive_Rock, SecantOfTheHyperbola) {
  EXPECT_NEAR(Es(13, 0.0), kKi, 1e-5);
  EXPECT_NEAR(Es(13, kPu / kKi), kKi / 2.0, 1e-5);
  EXPECT_NEAR(Es(13, -kPu / kKi), kKi / 2.0, 1e-5);
  Group_Factors(2.0, 0.5);
  EXPECT_NEAR(Es(13, 0.0), 2.0 * kKi / 0.5, 1e-5);
  EXPECT_TRUE(Near_Rel(Es(13, 0.5 * kPu / kKi), 2.0 / 0.5 * kKi / 2.0, 1e-9));
  Group_Factors(1.0, 1.0);
  // Soil movement enters the deflection; the load term is left alone.
  M.options.UseSoilMovement_ALL = true;
  M.nodes.Node_Soil_Movement(13) = 0.01;
  M.nodes.Node_Q(13) = -7.0;
  EXPECT_NEAR(Es(13, 0.01 + kPu / kKi), kKi / 2.0, 1e-5);
  EXPECT_EQ(M.nodes.Node_Q(13), -7.0);
  EXPECT_EQ(M.run.i_Error_Status, 0);
}

TEST_F(Massive_Rock, BendingStiffnessOfEachPoint) {
  // A node without a stiffness of its own takes that of the point before it in the call;
  // before the first point there is none. Ki grows with EI^0.284.
  M.nodes.Node_EI0(12) = 2.0 * kEI;
  M.nodes.Node_EI0(13) = std::nan("");
  M.soil_layers.i_First_Node_py = 12;
  M.soil_layers.i_Last_Node_py = 13;
  Compute_PY_Massive_Rock(1);
  EXPECT_NEAR(M.nodes.Node_Es(13), kKi * std::pow(2.0, 0.284), 1e-5);
  EXPECT_EQ(Es(13, 0.0), 0.0);

  // Printed curves take the stiffness of the first node of the first section that reaches
  // the depth; below every section (here the property points end above the layer's
  // bottom), the last one's.
  M.sections.i_Number_of_Sections = 2;
  M.property_profile.i_Number_of_Property_Points = 4;
  M.property_profile.Prop_Depth(2) = M.property_profile.Prop_Depth(3) = 100.0;
  M.property_profile.Prop_Depth(4) = 470.0;
  for (int k = 3; k <= 4; ++k) {
    M.property_profile.Prop_Diameter(k) = M.property_profile.Prop_Stress_Diameter(k) = kDiameter;
    M.property_profile.Prop_Inertia(k) = kInertia;
    M.property_profile.Prop_Modulus(k) = kModulus;
  }
  M.nodes.i_First_Node_Of_Section(2) = 12;
  M.nodes.Node_EI0(1) = 3.0 * kEI;
  M.nodes.Node_EI0(12) = kEI;
  // On a battered pile the section is the one at the curve's distance along the pile x,
  // not at its vertical depth z: at z = 95 in and x = 95 / cos 20 = 101.1 in the lower one.
  const double x_95 = 95.0 / std::cos(20.0 * 3.141592653589793 / 180.0);
  const struct {
    double z, x, EI;
  } cases[] = {{90.0, 90.0, 3.0 * kEI}, {100.0, 100.0, 3.0 * kEI}, {120.0, 120.0, kEI},
               {475.0, 475.0, kEI},     {95.0, x_95, kEI},         {95.0, 95.0, 3.0 * kEI}};
  for (const auto& c : cases) {
    const Printed_Curve p = Print_At(Compute_PY_Massive_Rock, 1, c.z, c.x);
    EXPECT_TRUE(Near_Rel(p.values.at("Bending Stiffness of pile"), c.EI, 1e-4))
        << c.z << " at " << c.x;
  }
}

TEST_F(Massive_Rock, InputRockMassModulus) {
  Both(M.soil_profile.GSI, 1, 75.0);
  Both(M.soil_profile.Rock_Mass_Modulus, 1, 3e5);
  const Printed_Curve c = Print_At(Compute_PY_Massive_Rock, 1, 120.0);
  ASSERT_EQ(M.run.i_Error_Status, 0);
  EXPECT_NEAR(c.values.at("Rock Mass Modulus (from input)"), 3e5, 0.5);
  EXPECT_TRUE(Has(report_,
                  "Computation Option 2: Input value for rock mass modulus used in "
                  "computations.\n"));
  EXPECT_NEAR(Es(13, 0.0), 313131.627, 1e-3);
}

TEST_F(Massive_Rock, SIRunGivesTheUSCurveConverted) {
  Use_Units(2);
  Set_Uniform_Pile(12.192, 0.6096, 48);
  const double EI_SI = kEI * 4.4482216152605e-3 * 0.0254 * 0.0254;  // kN-m^2
  for (int j = 1; j <= 49; ++j) M.nodes.Node_EI0(j) = EI_SI;
  Layer(1, "MassRock", 0.0, 12.192, 130.0 * 0.157087463844);
  Rock_Values(2000.0 * 6.894757293168, 5e5 * 6.894757293168, 0.0);
  // Ki is a stress: the US value in kPa.
  EXPECT_TRUE(Near_Rel(Es(13, 0.0), kKi * 6.894757293168, 1e-9));
  const Printed_Curve c = Print_At(Compute_PY_Massive_Rock, 1, 3.048);
  ASSERT_EQ(M.run.i_Error_Status, 0);
  EXPECT_EQ(c.texts.at("Bending Stiffness of pile"), "     168256. kN-m^2");
  EXPECT_EQ(c.texts.at("H_socket"), "       3.048 m");
  // The wedge's line loads are the US values in kN/m.
  EXPECT_NEAR(c.values.at("C1"), 4992.892983 * kLb_Per_In_To_kN_Per_m, 1e-6);
  EXPECT_NEAR(c.values.at("p_us"), kPus * kLb_Per_In_To_kN_Per_m, 0.0006);
  EXPECT_TRUE(
      Has(plot_, "Line 7:  Massive rock p-y curve depth (m), no. p-y points on curve no. 1\n"));
  EXPECT_TRUE(Has(plot_, "Line 8(1): y (m),  p (kN/m),  for Massive Rock\n"));
}

TEST_F(Massive_Rock, RatioWarningsAtEveryEvaluation) {
  struct Case {
    double Ei_ratio, Em_ratio;  // moduli as multiples of qu
    int warning;
  } cases[] = {{250.0, 0.0, 0},      {75.0, 0.0, 0},    {74.0, 0.0, 331}, {350.0, 0.0, 0},
               {351.0, 0.0, 331},    {250.0, 200.0, 0}, {250.0, 10.0, 0}, {250.0, 9.9, 330},
               {250.0, 2000.0, 330}, {0.0, 350.0, 0},   {0.0, 351.0, 330}};
  for (const Case& c : cases) {
    M.warnings.Warning_Count.fill(0);
    Rock_Values(2000.0, 2000.0 * c.Ei_ratio, 2000.0 * c.Em_ratio);
    Es(13, 0.01);
    Es(13, 0.02);
    ASSERT_EQ(M.run.i_Error_Status, 0);
    EXPECT_EQ(M.warnings.Warning_Count(330), c.warning == 330 ? 2 : 0)
        << c.Ei_ratio << " " << c.Em_ratio;
    EXPECT_EQ(M.warnings.Warning_Count(331), c.warning == 331 ? 2 : 0)
        << c.Ei_ratio << " " << c.Em_ratio;
  }
}

// Input errors of the criterion, each with the status it sets (directly, without the line of
// the error recorder, except the added error of a strength of zero or less).
struct Error_Case {
  const char* name;
  std::function<void()> change;
  int status;
  const char* block;  // in both files
  bool recorded;
};

class Massive_Rock_Errors : public Massive_Rock,
                            public ::testing::WithParamInterface<Error_Case> {};

TEST_P(Massive_Rock_Errors, StopTheCriterionWithTheirBlock) {
  const Error_Case& c = GetParam();
  c.change();
  M.nodes.Node_Es(13) = 5.0;
  Es(13, 0.01);
  EXPECT_EQ(M.run.i_Error_Status, c.status);
  EXPECT_EQ(M.nodes.Node_Es(13), 5.0);
  Read_Files();
  EXPECT_TRUE(Has(report_, c.block)) << report_;
  EXPECT_TRUE(Has(messages_, c.block)) << messages_;
  EXPECT_EQ(Has(report_, "Kavro ended prematurely"), c.recorded);
}

INSTANTIATE_TEST_SUITE_P(
    Inputs, Massive_Rock_Errors,
    ::testing::Values(
        Error_Case{
            "PointAboveThePoissonRatioData", [] { M.soil_profile.Profile_Depth(1) = 130.0; }, 183,
            "\n\n***** Input Error No. 83 *****\n\nThe nodal point depth is out-of-range "
            "for Poisson's ratio for layer 1.\n\nTop depth of layer         = ,130.000 in\n"
            "Bottom depth of layer      = ,480.000 in\nNodal point depth of layer = ,120.000 "
            "in\nPlease revise the input data for this layer.\n\n",
            false},
        Error_Case{
            "NoDepthRange",
            [] { M.soil_profile.Profile_Depth(1) = M.soil_profile.Profile_Depth(2) = 120.0; }, 184,
            "\n\n***** Input Error No. 84 *****\n\nThe depth range for Poisson's ratio is "
            "less than or equal to zero for layer 1.\n\nTop depth of layer         = "
            ",120.000 in\nBottom depth of layer      = ,120.000 in\n\nPlease revise the "
            "input data for this layer.\n\n",
            false},
        Error_Case{"PoissonRatioZero",
                   [] { Rock_Test::Both(M.soil_profile.Poisson_Ratio, 1, 0.0); }, 185,
                   "\n\n***** Input Error No. 85 *****\n\nThe interpolated value for Poisson's "
                   "ratio is less than or equal to zero for layer 1.\n\nInterpolated value of "
                   "Poisson's ratio =  0.000E+00\nPlease revise the input data for this layer.\n\n",
                   false},
        Error_Case{"PoissonRatioOneHalf",
                   [] { Rock_Test::Both(M.soil_profile.Poisson_Ratio, 1, 0.5); }, 186,
                   "for Poisson's ratio is greater than or equal to 0.5 for layer 1.\n\n"
                   "Interpolated value of Poisson's ratio =  5.000E-01\n",
                   false},
        Error_Case{"NegativeRockMassModulus",
                   [] { Rock_Test::Both(M.soil_profile.Rock_Mass_Modulus, 1, -1.0); }, 189,
                   "\n\n***** Input Error No. 89 *****\n\nThe interpolated value for rock mass "
                   "modulus is less than zero for layer 1.\n\nInterpolated value of rock mass "
                   "modulus = -1.000E+00\n",
                   false},
        Error_Case{"NoModulusAtAll",
                   [] { Rock_Test::Both(M.soil_profile.Intact_Rock_Modulus, 1, 0.0); }, 182,
                   "**** Input Data Error No. 82 ****\n\n", false},
        Error_Case{"StrengthZero",
                   [] { Rock_Test::Both(M.soil_profile.Intact_Rock_Strength, 1, 0.0); }, 141,
                   "**** Input Data Error No. 41 ****\n\nProblem:  The uniaxial compressive "
                   "strength of the massive rock of soil layer 1\n          is   0.0000E+00 psi at "
                   "depth 120.000 in, less than or equal to zero.\n\nSolution: Correct the input "
                   "data so that the uniaxial compressive strength\n          of every massive "
                   "rock layer is greater than zero.\n\n",
                   true}),
    [](const ::testing::TestParamInfo<Error_Case>& i) { return std::string(i.param.name); });

TEST_F(Massive_Rock, BothModuliZeroAfterItsWarning) {
  Both(M.soil_profile.Intact_Rock_Modulus, 1, 0.0);
  Es(13, 0.01);
  EXPECT_EQ(M.run.i_Error_Status, 182);
  EXPECT_EQ(M.warnings.Warning_Count(331), 1);
  Read_Files();
  EXPECT_TRUE(Has(report_,
                  "**** Input Data Error No. 82 ****\n\nProblem:  The input values for Intact "
                  "Rock Modulus and Rock Mass Modulus \n          for massive rock properties are "
                  "both equal to zero.\n\nSolution: Correct the input data so that the input data "
                  "for either Option \n          1 or 2 input is valid.\n"));
  EXPECT_TRUE(Has(messages_,
                  "Problem:  The input values for Intact Rock Modulus, and Rock Mass "
                  "Modulus \n"));
}

TEST_F(Massive_Rock, PoissonRatioJustBelowOneHalfPasses) {
  Both(M.soil_profile.Poisson_Ratio, 1, 0.49);
  Es(13, 0.01);
  EXPECT_EQ(M.run.i_Error_Status, 0);
}

// The depth errors of Poisson's ratio write their blocks to both files.
TEST_F(Massive_Rock, PoissonDepthBlocksStandInBothFiles) {
  M.soil_profile.Profile_Depth(1) = 130.0;
  Es(13, 0.01);
  EXPECT_EQ(M.run.i_Error_Status, 183);
  Expect_Block_Place(msg::Poisson_Depth_Out_Of_Range);
  Reopen_Files();
  M.run.i_Error_Status = 0;
  M.soil_profile.Profile_Depth(1) = M.soil_profile.Profile_Depth(2) = 120.0;
  Es(13, 0.01);
  EXPECT_EQ(M.run.i_Error_Status, 184);
  Expect_Block_Place(msg::Poisson_Depth_Range);
}

// A layer from 120 in under another: a node the layer holds on its typed top or bottom,
// within the boundary tolerance (1e-5 in, nodes every 10 in) whatever its last bits, is in
// range of both look-ups; a millionth of the depth outside it is not.
TEST_F(Massive_Rock, NodeOnTheLayersTypedDepthsIsInRange) {
  M.soil_profile.Profile_Depth(1) = 120.0;
  M.soil_profile.Poisson_Ratio(1) = 0.2;
  M.soil_profile.Poisson_Ratio(2) = 0.4;
  M.soil_profile.Rock_Mass_Modulus(1) = 1000.0;
  M.soil_profile.Rock_Mass_Modulus(2) = 5800.0;
  const struct {
    double X;
    bool in_range;
    double nu;  // Poisson's ratio there
  } cases[] = {{std::nextafter(120.0, 0.0), true, 0.2},
               {120.0 - 4e-6, true, 0.2},
               {120.0 * (1.0 - 1e-6), false, 0.0},
               {std::nextafter(kLength, 1e9), true, 0.4},
               {kLength + 4e-6, true, 0.4},
               {kLength * (1.0 + 1e-6), false, 0.0}};
  for (const auto& c : cases) {
    M.run.i_Error_Status = 0;
    const double nu = fn_Poisson_Ratio_at_Depth_X(c.X, 1);
    EXPECT_EQ(M.run.i_Error_Status, c.in_range ? 0 : 183) << c.X;
    if (c.in_range) {
      EXPECT_NEAR(nu, c.nu, 1e-8) << c.X;
    }
    M.run.i_Error_Status = 0;
    const double Em = fn_Rock_Mass_Modulus_at_Depth_X(c.X, 1);
    EXPECT_EQ(M.run.i_Error_Status, c.in_range ? 0 : 187) << c.X;
    if (c.in_range) {
      EXPECT_NEAR(Em, c.nu == 0.2 ? 1000.0 : 5800.0, 1e-4) << c.X;
    }
  }
  M.run.i_Error_Status = 0;
}

TEST_F(Massive_Rock, RockMassModulusLookUpChecksItsDepths) {
  // The criterion meets the same depth errors first in Poisson's ratio: the look-up is
  // called alone here.
  EXPECT_EQ(fn_Rock_Mass_Modulus_at_Depth_X(481.0, 1), 0.0);
  EXPECT_EQ(M.run.i_Error_Status, 187);
  M.run.i_Error_Status = 0;
  M.soil_profile.Profile_Depth(1) = M.soil_profile.Profile_Depth(2) = 120.0;
  EXPECT_EQ(fn_Rock_Mass_Modulus_at_Depth_X(120.0, 1), 0.0);
  EXPECT_EQ(M.run.i_Error_Status, 188);
  Read_Files();
  EXPECT_TRUE(Has(report_,
                  "The nodal point depth is out-of-range for rock mass modulus for layer "
                  "1.\n\nTop depth of layer         = ,0.000 in\n"));
  EXPECT_TRUE(Has(messages_,
                  "The depth range for rock mass modulus is less than or equal to zero "
                  "for layer 1.\n"));
  kavro::testing::Expect_Block_Place(msg::Rock_Mass_Modulus_Depth_Out_Of_Range, report_, messages_);
  kavro::testing::Expect_Block_Place(msg::Rock_Mass_Modulus_Depth_Range, report_, messages_);
  // Inside the layer: linear between the two points.
  M.run.i_Error_Status = 0;
  M.soil_profile.Profile_Depth(1) = 0.0;
  M.soil_profile.Profile_Depth(2) = kLength;
  M.soil_profile.Rock_Mass_Modulus(1) = 1000.0;
  M.soil_profile.Rock_Mass_Modulus(2) = 5800.0;
  EXPECT_DOUBLE_EQ(fn_Rock_Mass_Modulus_at_Depth_X(120.0, 1), 2200.0);
  M.soil_profile.Poisson_Ratio(1) = 0.2;
  M.soil_profile.Poisson_Ratio(2) = 0.4;
  EXPECT_DOUBLE_EQ(fn_Poisson_Ratio_at_Depth_X(240.0, 1), 0.3);
  EXPECT_EQ(M.run.i_Error_Status, 0);
}

}  // namespace
}  // namespace kavro::soil_test
