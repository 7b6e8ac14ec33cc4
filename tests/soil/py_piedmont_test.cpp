// The Piedmont residual soil criterion against hand calculations: an SPT N60 of 20 gives
// Esi = 22 x 20 = 440 psi/in; with b = 24 in the line p = b Esi y ends at 0.024 in, the
// logarithmic branch at 0.9 in, and the plateau is 0.00811202840151955 b^2 Esi.
#include "soil/py_piedmont.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "rock_fixture.h"

namespace kavro::soil_test {
namespace {

constexpr double kPsi_Per_In_To_kPa_Per_m = 6.894757293168 / 0.0254;

class Piedmont : public Rock_Test {
 protected:
  void SetUp() override {
    Rock_Test::SetUp();
    Layer(1, "Piedmont", 0.0, kLength);
    Both(M.soil_profile.Field_Test_Type, 1, 1);
    Both(M.soil_profile.SPT_Blowcount, 1, 20.0);
  }
  static double Es(int j, double y) { return Modulus_At(Compute_PY_Piedmont_Residual, 1, j, y); }
};

TEST(Piedmont_Curve, LineLogarithmicBranchAndPlateau) {
  const Piedmont_Curve c = fn_Piedmont_Curve({kDiameter, 440.0});
  EXPECT_DOUBLE_EQ(c.y1, 0.024);
  EXPECT_DOUBLE_EQ(c.y2, 0.9);
  // The printed points: y1, then 14 equal steps to y2 (j = 1, 7 and 13 here), and 1.05 y2.
  auto step = [&c](int j) { return c.y1 + j * (c.y2 - c.y1) / 14.0; };
  const double expected[6][2] = {{c.y1, 253.44},        {step(1), 660.57230},
                                 {step(7), 1758.52000}, {step(13), 2050.12550},
                                 {c.y2, 2055.91248},    {1.05 * c.y2, 2055.91248}};
  for (const auto& e : expected) EXPECT_NEAR(c.p(e[0]), e[1], 6e-5) << e[0];
  EXPECT_NEAR(step(1), 0.0865714, 6e-6);
  EXPECT_NEAR(step(7), 0.462, 6e-6);
  EXPECT_NEAR(step(13), 0.8374286, 6e-6);
  EXPECT_EQ(c.p(0.0), 0.0);
  EXPECT_EQ(c.p(0.01), 24.0 * 440.0 * 0.01);
  // 0.1 in: 24 x 440 x 0.1 x (1 - ln(1000 x 0.1 / 24) / (1 + ln 37.5)).
  EXPECT_NEAR(c.p(0.1), 730.10818246, 1e-7);
  EXPECT_NEAR(c.p(2.0), 2055.9124781, 1e-7);
}

TEST(Piedmont_Curve, SIPlateau) {
  // The curve of 440 psi/in on the 24 in pile in SI units: 2055.9125 lb/in = 360.04545 kN/m.
  const Piedmont_Curve c = fn_Piedmont_Curve({0.6096, 440.0 * kPsi_Per_In_To_kPa_Per_m});
  EXPECT_NEAR(c.p(1.05 * c.y2), 360.04545, 6e-6);
}

TEST_F(Piedmont, PrintedCurveOfAStandardPenetrationTest) {
  const Printed_Curve c = Print_At(Compute_PY_Piedmont_Residual, 1, 120.0);
  ASSERT_EQ(M.run.i_Error_Status, 0);
  EXPECT_EQ(
      report_.rfind("\n\np-y Curve Computed Using the Piedmont Residual Soil Criteria\n\n", 0), 0u);
  EXPECT_EQ(c.texts.at("Soil Layer Number"), "         1");
  EXPECT_EQ(c.texts.at("Type of Field Test"), "Standard Penetration Test");
  EXPECT_EQ(c.texts.at("SPT  N60-value"), "      20.000  blows/ft");
  EXPECT_EQ(c.texts.at("Initial p-y Modulus from Field Tests"), "     440.000 psi/in");
  ASSERT_EQ(c.rows.size(), 17u);
  const double expected[6][2] = {{1, 0.024},      {2, 0.0865714}, {8, 0.462},
                                 {14, 0.8374286}, {15, 0.9},      {16, 0.945}};
  for (const auto& e : expected) {
    const auto& row = c.rows[static_cast<std::size_t>(e[0])];
    EXPECT_NEAR(row.first, e[1], 6e-6) << e[0];
  }
  EXPECT_TRUE(Has(
      plot_, "Line 7:  Piedmont residual p-y curve depth (in), no. p-y points on curve no. 1\n"));
  EXPECT_TRUE(Has(plot_, "Line 8(16): y(in), p(lb/in), for Piedmont residual soil\n"));
}

TEST_F(Piedmont, SecantOnEachBranch) {
  EXPECT_EQ(Es(13, 0.0), 24.0 * 440.0);
  EXPECT_EQ(Es(13, 0.01), 24.0 * 440.0);
  // 0.1 in: 24 x 440 x (1 - ln(1000 x 0.1 / 24) / (1 + ln 37.5)).
  EXPECT_NEAR(Es(13, 0.1), 7301.0818246, 1e-6);
  EXPECT_NEAR(Es(13, -2.0), 2055.9124781 / 2.0, 1e-7);
  // The small-deflection modulus carries both multipliers, as the secant does.
  Group_Factors(2.0, 0.5);
  EXPECT_EQ(Es(13, 0.0), 2.0 * 24.0 * 440.0 / 0.5);
  EXPECT_NEAR(Es(13, 0.05), 2.0 * 7301.0818246 / 0.5, 1e-5);
  EXPECT_EQ(M.run.i_Error_Status, 0);
}

TEST_F(Piedmont, FieldValueFollowsTheDepthBelowThePileHead) {
  // The ground 5 ft below the head: the value is interpolated in z, not in zg.
  Layer(1, "Piedmont", 60.0, kLength);
  M.soil_profile.SPT_Blowcount(1) = 10.0;
  M.soil_profile.SPT_Blowcount(2) = 30.0;
  M.soil_profile.Field_Test_Type(2) = 3;  // the bottom point's code has no effect
  const struct { double z, v; } cases[] = {{60.0, 10.0}, {270.0, 20.0}, {480.0, 30.0}};
  for (const auto& c : cases) {
    EXPECT_DOUBLE_EQ(fn_Initial_PY_Modulus_at_Depth_X(1, 1, c.z), 22.0 * c.v) << c.z;
    EXPECT_DOUBLE_EQ(M.py_point.PY_Cone_Tip_Resistance, c.v) << c.z;
  }
}

TEST_F(Piedmont, InitialModulusOfEveryTestIsTheSameInBothUnitSystems) {
  // US customary Esi per psi (per blow for the SPT), and the values of one SI run whose
  // field values are the same quantities in kPa: the SI modulus is the US one in kPa/m.
  const struct {
    int code;
    FArray<double, 1, Max_Profile_Points>* values;
    double us_factor, si_value_factor;
  } tests[] = {{1, &M.soil_profile.SPT_Blowcount, 22.0, 1.0},
               {2, &M.soil_profile.Cone_Tip_Resistance, 0.813581360593824, 6.894757293168},
               {3, &M.soil_profile.Dilatometer_Modulus, 0.076, 6.894757293168},
               {4, &M.soil_profile.Pressuremeter_Modulus, 0.235, 6.894757293168}};
  for (const auto& t : tests) {
    Both(M.soil_profile.Field_Test_Type, 1, t.code);
    auto& V = *t.values;
    Both(V, 1, 10.0);
    const double us = fn_Initial_PY_Modulus_at_Depth_X(1, 1, 120.0);
    EXPECT_DOUBLE_EQ(us, 10.0 * t.us_factor) << t.code;
    Both(V, 1, 10.0 * t.si_value_factor);
    const double si = fn_Initial_PY_Modulus_at_Depth_X(1, 2, 120.0);
    EXPECT_NEAR(si / (us * kPsi_Per_In_To_kPa_Per_m), 1.0, 2e-9) << t.code;
  }
}

TEST_F(Piedmont, UnknownTestOffersNoResistanceAndPrintsNoTestLines) {
  for (int code : {0, 5}) {
    Both(M.soil_profile.Field_Test_Type, 1, code);
    M.py_point.PY_Cone_Tip_Resistance = -1.0;
    EXPECT_EQ(fn_Initial_PY_Modulus_at_Depth_X(1, 1, 120.0), 0.0);
    EXPECT_EQ(M.py_point.PY_Cone_Tip_Resistance, -1.0);
    EXPECT_EQ(Es(13, 0.0), 0.0);
    EXPECT_EQ(Es(13, 0.3), 0.0);
    const Printed_Curve c = Print_At(Compute_PY_Piedmont_Residual, 1, 120.0);
    EXPECT_EQ(c.texts.count("Type of Field Test"), 0u);
    EXPECT_EQ(c.texts.at("Initial p-y Modulus from Field Tests"), "       0.000 psi/in");
  }
  // An unknown unit system likewise.
  Both(M.soil_profile.Field_Test_Type, 1, 1);
  EXPECT_EQ(fn_Initial_PY_Modulus_at_Depth_X(1, 3, 120.0), 0.0);
  EXPECT_EQ(M.run.i_Error_Status, 0);
}

TEST_F(Piedmont, LayerOfZeroThicknessIsInputDataError60) {
  Layer(1, "Piedmont", 120.0, 120.0);
  Es(13, 0.01);
  EXPECT_EQ(M.run.i_Error_Status, 160);
  Read_Files();
  EXPECT_TRUE(Has(report_, "Problem:  The top and bottom depths of soil layer 1 are equal"));
}

TEST_F(Piedmont, SILabels) {
  Use_Units(2);
  Set_Uniform_Pile(12.192, 0.6096, 48);
  Layer(1, "Piedmont", 0.0, 12.192);
  const Printed_Curve c = Print_At(Compute_PY_Piedmont_Residual, 1, 3.048);
  ASSERT_EQ(M.run.i_Error_Status, 0);
  EXPECT_NEAR(c.rows.at(16).first, 1.05 * 0.0375 * 0.6096, 6e-6);
  EXPECT_EQ(c.texts.at("SPT  N60-value"), "      20.000  blows/0.3 m");
  EXPECT_EQ(c.texts.at("Pile diameter"), "     609.600 mm");
  EXPECT_NEAR(c.values.at("Initial p-y Modulus from Field Tests"), 440.0 * kPsi_Per_In_To_kPa_Per_m,
              0.0005);
  EXPECT_TRUE(Has(report_, "kPa/m\n"));
  EXPECT_TRUE(Has(plot_, "Line 8(1): y(m),  p(kN/m),  for Piedmont residual soil\n"));
}

}  // namespace
}  // namespace kavro::soil_test
