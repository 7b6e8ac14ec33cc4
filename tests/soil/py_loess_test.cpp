// The loess criterion against hand calculations: qc 1000 psi on the 24 in pile; below
// x = 2 b = 48 in pu = b 0.409 qc / (1 + 0.24 ln Nc) = 9816 lb/in for one cycle, Ei = pu /
// 0.117 in, and p = Ei y / (1 + (1 + 0.1 exp(-y / yr)) y / yr).
#include "soil/py_loess.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "rock_fixture.h"

namespace kavro::soil_test {
namespace {

class Loess : public Rock_Test {
 protected:
  void SetUp() override {
    Rock_Test::SetUp();
    Layer(1, "KS Loess", 0.0, kLength);
    Both(M.soil_profile.Cone_Tip_Resistance, 1, 1000.0);
  }
  static double Es(int j, double y) { return Modulus_At(Compute_PY_Loess, 1, j, y); }
};

// The curve of qc 1000 psi at x along the 24 in pile for Nc cycles.
Loess_Curve Curve(double x, double Nc = 1.0) {
  return fn_Loess_Curve({kDiameter, x, 1000.0, Nc, 0.117});
}

TEST(Loess_Curve, OneCycle) {
  const Loess_Curve c = Curve(120.0);
  EXPECT_FALSE(c.near_head);
  EXPECT_EQ(c.qa, 1000.0);
  EXPECT_DOUBLE_EQ(c.pu0, 409.0);
  EXPECT_DOUBLE_EQ(c.pu, 9816.0);
  EXPECT_DOUBLE_EQ(c.Ei, 9816.0 / 0.117);
  EXPECT_EQ(c.p(0.0), 0.0);
  EXPECT_NEAR(c.p(0.117), 4819.35296, 6e-6);  // Ei yr / (2 + 0.1 / e)
  EXPECT_NEAR(c.p(0.702), 8411.92705, 6e-6);
  EXPECT_NEAR(c.p(0.05), 0.05 * 57652.6035, 1e-5);
}

TEST(Loess_Curve, NearTheHeadTheResistanceFollowsTheDistanceAlongThePile) {
  // qa / qc = x / 2b + 0.5 above x = 2 b, then 1: not continuous at 2 b.
  const struct {
    double x, ratio;
    bool near_head;
  } cases[] = {{0.0, 0.5, true},
               {24.0, 1.0, true},
               {36.0, 1.25, true},
               {47.9, 47.9 / 48.0 + 0.5, true},
               {48.0, 1.0, false}};
  for (const auto& c : cases) {
    const Loess_Curve curve = Curve(c.x);
    EXPECT_EQ(curve.near_head, c.near_head) << c.x;
    EXPECT_NEAR(curve.qa, 1000.0 * c.ratio, 1e-9) << c.x;
    EXPECT_NEAR(curve.pu, 24.0 * 0.409 * 1000.0 * c.ratio, 1e-9) << c.x;
  }
  // At 3 ft: pu = 12270 lb/in and p(yr) = 6024.1912.
  EXPECT_NEAR(Curve(36.0).p(0.117), 6024.19120, 6e-6);
}

// Within the boundary tolerance of 2 b (here 1e-5 in, a millionth of 10 in nodes) a point
// lies on 2 b and takes qc; beyond it above, the reduced resistance.
TEST(Loess_Curve, OnTwiceTheDiameterWithinTheToleranceTakesTheConeTipResistance) {
  const struct {
    double x;
    bool near_head;
  } cases[] = {{48.0 - 3e-5, true},  {48.0 - 1e-5, false},
               {48.0 - 4e-6, false}, {std::nextafter(48.0, 0.0), false},
               {48.0, false},        {48.0 + 4e-6, false},
               {48.0 + 3e-5, false}};
  for (const auto& c : cases) {
    const Loess_Curve curve = fn_Loess_Curve({kDiameter, c.x, 1000.0, 1.0, 0.117, 1e-5});
    EXPECT_EQ(curve.near_head, c.near_head) << c.x - 48.0;
    const double ratio = c.near_head ? c.x / 48.0 + 0.5 : 1.0;
    EXPECT_NEAR(curve.qa, 1000.0 * ratio, 1e-9) << c.x - 48.0;
  }
}

TEST(Loess_Curve, CyclesReduceTheUltimateResistance) {
  const Loess_Curve c = Curve(120.0, 10.0);
  EXPECT_NEAR(c.pu, 6322.21492, 0.0005);  // 9816 / (1 + 0.24 ln 10)
  EXPECT_NEAR(c.p(0.117), 3104.01234, 6e-6);
}

TEST(Loess_Curve, SIUltimateResistance) {
  const Loess_Curve c = fn_Loess_Curve({0.6096, 3.048, 1000.0 * 6.894757293168, 1.0, 0.0029718});
  EXPECT_NEAR(c.pu, 1719.045, 0.0005);  // 9816 lb/in
}

TEST_F(Loess, PrintedCurveForOneCycle) {
  const Printed_Curve c = Print_At(Compute_PY_Loess, 1, 120.0);
  ASSERT_EQ(M.run.i_Error_Status, 0);
  EXPECT_EQ(report_.rfind("\n\np-y Curve for Loess\n\n", 0), 0u);
  EXPECT_EQ(c.texts.at("Soil Layer Number"), "         1");
  EXPECT_EQ(c.texts.at("Cone tip resistance"), "    1000.000 psi");
  EXPECT_EQ(c.texts.at("Initial Modulus, Ei"), "   83897.436 psi");
  EXPECT_EQ(c.texts.at("p_u0"), "     409.000 psi");
  EXPECT_EQ(c.texts.at("p_u"), "    9816.000 lb/in");
  EXPECT_EQ(c.texts.at("Number of Cycles of Loading"), "          0. cycles");
  ASSERT_EQ(c.rows.size(), 17u);
  EXPECT_EQ(c.rows[0].second, 0.0);
  EXPECT_NEAR(c.rows[4].first, 0.117, 6e-6);
  EXPECT_NEAR(c.rows[9].first, 0.702, 6e-6);
  EXPECT_NEAR(c.rows[16].first, 5.85, 6e-6);
  EXPECT_TRUE(Has(plot_, "Line 7:  Loess p-y curve depth (in), no. p-y points on curve no. 1\n"));
  EXPECT_TRUE(Has(plot_, "Line 8(5): y(in), p(lb/in), for Loess\n"));
}

TEST_F(Loess, PrintedResistanceNearTheHeadIsTheAdjustedOne) {
  const struct {
    double x;
    const char* label;
  } cases[] = {{0.0, "Depth Adj. Cone tip resistance"},
               {24.0, "Depth Adj. Cone tip resistance"},
               {36.0, "Depth Adj. Cone tip resistance"},
               {47.9, "Depth Adj. Cone tip resistance"},
               {48.0, "Cone tip resistance"}};
  for (const auto& c : cases) {
    const Printed_Curve p = Print_At(Compute_PY_Loess, 1, c.x);
    ASSERT_EQ(p.values.count(c.label), 1u) << c.x;
    EXPECT_NEAR(p.values.at(c.label), Curve(c.x).qa, 0.0005) << c.x;
    EXPECT_NEAR(p.values.at("p_u"), Curve(c.x).pu, 0.0005) << c.x;
  }
}

// A node the layout puts on 2 b, whatever the last bits of its distance along the pile,
// takes qc: its secant is that of a node well below 2 b. A millionth of 2 b above it the
// resistance is reduced to nearly 1.5 qc. The 24 in pile of 60 increments of 8 in has its
// seventh node on 2 b = 48 in; its SI twin (0.6096 m, 12.192 m, 1000 psi in kPa) too.
TEST_F(Loess, ANodeOnTwiceTheDiameterTakesTheConeTipResistance) {
  for (const bool si : {false, true}) {
    SCOPED_TRACE(si ? "SI" : "US");
    const double u = si ? 0.0254 : 1.0;  // metres or inches per inch
    if (si) {
      Use_Units(2);
      Set_Uniform_Pile(12.192, 0.6096, 60);
      Layer(1, "KS Loess", 0.0, 12.192);
      Both(M.soil_profile.Cone_Tip_Resistance, 1, 1000.0 * 6.894757293168);
    } else {
      Set_Uniform_Pile(kLength, kDiameter, 60);
      Layer(1, "KS Loess", 0.0, kLength);
    }
    const double y = 0.05 * u;
    const double deep = Es(31, y);  // 240 in below the head
    const double two_b = 48.0 * u;
    const double on[] = {two_b, std::nextafter(two_b, 0.0), std::nextafter(two_b, 1e9),
                         6.0 * M.nodes.Increment_Length};
    for (const double x : on) {
      M.nodes.Node_X(7) = M.nodes.Node_Z(7) = x;
      EXPECT_DOUBLE_EQ(Es(7, y), deep) << x - two_b;
      const Printed_Curve c = Print_At(Compute_PY_Loess, 1, x);
      ASSERT_EQ(c.values.count("Cone tip resistance"), 1u) << x - two_b;
      EXPECT_EQ(c.values.count("Depth Adj. Cone tip resistance"), 0u) << x - two_b;
    }
    // A millionth of 2 b above and below it.
    M.nodes.Node_X(7) = M.nodes.Node_Z(7) = two_b * (1.0 - 1e-6);
    EXPECT_NEAR(Es(7, y) / deep, 1.5 - 1e-6, 1e-9);  // x / 2 b + 0.5
    M.nodes.Node_X(7) = M.nodes.Node_Z(7) = two_b * (1.0 + 1e-6);
    EXPECT_DOUBLE_EQ(Es(7, y), deep);
    const Printed_Curve above = Print_At(Compute_PY_Loess, 1, two_b * (1.0 - 1e-6));
    ASSERT_EQ(above.values.count("Depth Adj. Cone tip resistance"), 1u);
    const double qc = si ? 1000.0 * 6.894757293168 : 1000.0;
    EXPECT_NEAR(above.values.at("Depth Adj. Cone tip resistance"), (1.5 - 1e-6) * qc, 0.0005);
    ASSERT_EQ(
        Print_At(Compute_PY_Loess, 1, two_b * (1.0 + 1e-6)).values.count("Cone tip resistance"),
        1u);
  }
}

TEST_F(Loess, CyclesOfTheRunReduceTheUltimateResistance) {
  for (double n : {10.0, -10.0}) {
    M.options.Number_of_Cycles = n;
    const Printed_Curve c = Print_At(Compute_PY_Loess, 1, 120.0);
    ASSERT_EQ(M.run.i_Error_Status, 0);
    EXPECT_NEAR(c.values.at("p_u"), 6322.21492, 0.0005) << n;  // 9816 / (1 + 0.24 ln 10)
  }
  EXPECT_EQ(Print_At(Compute_PY_Loess, 1, 120.0).texts.at("Number of Cycles of Loading"),
            "        -10. cycles");
  // Fewer than one cycle count as one.
  M.options.Number_of_Cycles = 0.4;
  EXPECT_NEAR(Print_At(Compute_PY_Loess, 1, 120.0).values.at("p_u"), 9816.0, 0.0005);
}

TEST_F(Loess, SecantAndInitialSlopeAtZeroDeflection) {
  EXPECT_NEAR(Es(13, 0.05), 57652.6035, 1e-4);
  EXPECT_NEAR(Es(13, -0.05), 57652.6035, 1e-4);
  // At zero deflection the limit of p / y: Ei = 9816 / 0.117, times pmult / ymult.
  EXPECT_DOUBLE_EQ(Es(13, 0.0), 9816.0 / 0.117);
  Group_Factors(2.0, 0.5);
  EXPECT_DOUBLE_EQ(Es(13, 0.0), 4.0 * 9816.0 / 0.117);
  EXPECT_NEAR(Es(13, 0.025), 4.0 * 57652.6035, 4e-4);
  // The deflection is taken relative to the moving soil; the load term is left alone.
  Group_Factors(1.0, 1.0);
  M.options.UseSoilMovement_ONE = true;
  M.nodes.Node_Soil_Movement(13) = 0.01;
  M.nodes.Node_Q(13) = -7.0;
  EXPECT_NEAR(Es(13, 0.06), 57652.6035, 1e-4);
  EXPECT_EQ(M.nodes.Node_Q(13), -7.0);
  EXPECT_EQ(M.run.i_Error_Status, 0);
}

TEST_F(Loess, MoreThanTenCyclesIsInputDataError70AtEveryCall) {
  M.options.Number_of_Cycles = 10.05;
  Es(13, 0.05);
  EXPECT_EQ(M.run.i_Error_Status, 0);
  struct Case {
    double cycles;
    bool cyclic;
  } cases[] = {{10.2, true}, {-10.2, true}, {10.2, false}};
  for (const Case& c : cases) {
    M.run.i_Error_Status = 0;
    M.options.Number_of_Cycles = c.cycles;
    M.options.Loading_CYCLIC = c.cyclic;
    M.nodes.Node_Es(13) = 5.0;
    Es(13, 0.05);
    EXPECT_EQ(M.run.i_Error_Status, 170) << c.cycles;
    EXPECT_EQ(M.nodes.Node_Es(13), 5.0);  // no point evaluated
  }
  Read_Files();
  EXPECT_TRUE(Has(report_,
                  "\n\n**** Input Data Error No. 70 ****\n\nProblem: Soil layer 1 is a loess and "
                  "the input value for the number of cycles of loading =         10.2\nThis value "
                  "is greater than 10. The soil model for loess is valid only for 1 to 10 cycles "
                  "of loading. \nSolution: Revise the input data so that the number of cycles of "
                  "loading is in the range of 1 to 10.\n\n\n\nKavro ended prematurely due to "
                  "input error number INP00170\n"))
      << report_;
  EXPECT_FALSE(Has(messages_, "Input Data Error No. 70"));
}

TEST_F(Loess, LayerOfZeroThicknessIsInputDataError60) {
  Layer(1, "KS Loess", 120.0, 120.0);
  Es(13, 0.01);
  EXPECT_EQ(M.run.i_Error_Status, 160);
}

TEST_F(Loess, SIReferenceDeflectionAndLabels) {
  Use_Units(2);
  Set_Uniform_Pile(12.192, 0.6096, 48);
  Layer(1, "KS Loess", 0.0, 12.192);
  Both(M.soil_profile.Cone_Tip_Resistance, 1, 1000.0 * 6.894757293168);
  const Printed_Curve c = Print_At(Compute_PY_Loess, 1, 3.048);
  ASSERT_EQ(M.run.i_Error_Status, 0);
  EXPECT_NEAR(c.values.at("p_u"), 1719.045, 0.0005);  // 9816 lb/in
  EXPECT_NEAR(c.rows.at(4).first, 0.0029718, 6e-6);
  EXPECT_TRUE(Has(plot_, "Line 7:  Loess p-y curve depth (m), no. p-y points on curve no. 1\n"));
  EXPECT_TRUE(Has(plot_, "Line 8(17): y(m),  p(kN/m),  for Loess\n"));
}

}  // namespace
}  // namespace kavro::soil_test
