// The vuggy-limestone criterion against hand calculations: qu 1500 psi on the 24 in pile,
// su = 750 psi, so pu = b su = 18000 lb/in, k = 2000 su = 1.5e6 psi, ya = 0.0096 in,
// pa = 0.8 b su = 14400 lb/in and yu = ya + (b su - pa) / (100 su) = 0.0576 in.
#include "soil/py_vuggy_limestone.h"

#include <gtest/gtest.h>

#include <string>

#include "rock_fixture.h"

namespace kavro::soil_test {
namespace {

class Vuggy_Limestone : public Rock_Test {
 protected:
  void SetUp() override {
    Rock_Test::SetUp();
    Layer(1, "Vuggy LS", 0.0, kLength);
    Both(M.soil_profile.Soil_Strength, 1, 1500.0);
  }
  static double Es(int j, double y) { return Modulus_At(Compute_PY_Vuggy_Limestone, 1, j, y); }
};

TEST(Vuggy_Limestone_Curve, BiLinearToTheCapacityOfTheRockThenTheResidual) {
  // At 10 ft below the ground: the residual is 0.5 gamma' b zg = 0.5 x 130/1728 x 24 x 120.
  const Vuggy_Limestone_Curve c = fn_Vuggy_Limestone_Curve({kDiameter, 1500.0, kGamma, 120.0});
  EXPECT_DOUBLE_EQ(c.su, 750.0);
  EXPECT_DOUBLE_EQ(c.ya, 0.0096);
  EXPECT_DOUBLE_EQ(c.pa, 14400.0);
  EXPECT_DOUBLE_EQ(c.yu, 0.0576);
  EXPECT_DOUBLE_EQ(c.k, 1.5e6);
  // The printed points: 0, ya, then 15 equal steps to yu (0.0128 the first, 0.0544 the
  // last but one).
  const double step = (c.yu - c.ya) / 15.0;
  const double expected[5][2] = {{0.0, 0.0},
                                 {c.ya, 14400.0},
                                 {c.ya + step, 14640.0},
                                 {c.ya + 14.0 * step, 17760.0},
                                 {c.yu, 18000.0}};
  for (const auto& e : expected) EXPECT_NEAR(c.p(e[0]), e[1], 6e-6) << e[0];
  // On the initial line k y; on the second line p(0.03) = 14400 + 75000 (0.03 - 0.0096).
  EXPECT_DOUBLE_EQ(c.p(0.005), 7500.0);
  EXPECT_DOUBLE_EQ(c.p(0.03), 15930.0);
  // Beyond yu the rock has broken.
  EXPECT_DOUBLE_EQ(c.p(0.06), 0.5 * kGamma * 24.0 * 120.0);
  EXPECT_EQ(fn_Vuggy_Limestone_Curve({kDiameter, 1500.0, kGamma, 0.0}).p(0.06), 0.0);
}

TEST_F(Vuggy_Limestone, PrintedCurveEndsAtTheCapacityOfTheRock) {
  const Printed_Curve c = Print_At(Compute_PY_Vuggy_Limestone, 1, 120.0);
  ASSERT_EQ(M.run.i_Error_Status, 0);
  EXPECT_EQ(report_.rfind("\n\np-y Curve for Vuggy Limestone (Strong Rock) Criteria\n\n", 0), 0u);
  EXPECT_EQ(c.texts.at("Soil Layer Number"), "           1");
  EXPECT_EQ(c.texts.at("Depth of p-y curve below ground surface"), "      10.000 ft");
  EXPECT_EQ(c.texts.at("Uniaxial compressive strength"), "    1500.000 psi");
  EXPECT_EQ(c.texts.at("p-multiplier"), "     1.00000");
  ASSERT_EQ(c.rows.size(), 17u);
  // 0, ya, then 15 equal steps to yu; the residual branch is not printed.
  const double expected[5][2] = {{0, 0.0}, {1, 0.0096}, {2, 0.0128}, {15, 0.0544}, {16, 0.0576}};
  for (const auto& e : expected) {
    const auto& row = c.rows[static_cast<std::size_t>(e[0])];
    EXPECT_NEAR(row.first, e[1], 6e-6) << e[0];
  }
  EXPECT_EQ(c.rows[0].second, 0.0);
  // Nothing follows the table.
  const std::string last_row = "      18000.00000\n";
  ASSERT_GT(report_.size(), last_row.size());
  EXPECT_EQ(report_.substr(report_.size() - last_row.size()), last_row);
  EXPECT_TRUE(
      Has(plot_, "Line 7:  Vuggy limestone p-y curve depth (in), no. p-y points on curve no. 1\n"));
  EXPECT_TRUE(Has(plot_, "  5.7600000E-02  1.8000000E+04"));
  EXPECT_TRUE(Has(plot_, "Line 8(17): y(in), p(lb/in), for vuggy limestone rock\n"));
}

TEST_F(Vuggy_Limestone, SecantOnEachBranch) {
  // On the second line: p(0.03) = 14400 + 75000 (0.03 - 0.0096) = 15930.
  EXPECT_DOUBLE_EQ(Es(13, 0.03), 15930.0 / 0.03);
  EXPECT_DOUBLE_EQ(Es(13, -0.005), 1.5e6);
  // Beyond yu the rock has broken: 0.5 gamma' b zg = 0.5 x 130/1728 x 24 x 120 = 108.333.
  EXPECT_DOUBLE_EQ(Es(13, 0.06), 0.5 * kGamma * 24.0 * 120.0 / 0.06);
  EXPECT_EQ(Es(1, 0.06), 0.0);  // nothing left at the ground surface
  EXPECT_EQ(Es(13, 0.0), 1.5e6);
  // The initial modulus carries both multipliers, as the secant does: pmult k / ymult.
  Group_Factors(2.0, 0.5);
  EXPECT_EQ(Es(13, 0.0), 6.0e6);
  EXPECT_DOUBLE_EQ(Es(13, 0.015), 2.0 * 15930.0 / (0.5 * 0.03));
  EXPECT_EQ(M.run.i_Error_Status, 0);
  EXPECT_DOUBLE_EQ(M.py_point.PY_Cohesion, 750.0);
}

TEST_F(Vuggy_Limestone, TotalDeflectionWhateverTheSoilMovement) {
  M.options.UseSoilMovement_ALL = true;
  M.nodes.Node_Soil_Movement(13) = 0.01;
  M.nodes.Node_Q(13) = -7.0;
  EXPECT_DOUBLE_EQ(Es(13, 0.03), 15930.0 / 0.03);
  EXPECT_EQ(M.nodes.Node_Q(13), -7.0);
}

TEST_F(Vuggy_Limestone, StrengthWarningBelowTheLayerTopAtEveryEvaluation) {
  struct Case {
    std::int32_t units;
    double qu;
    int count;
  } cases[] = {{1, 999.0, 1},   {1, 1000.0, 0},  {1, 2500.0, 0},   {1, 2501.0, 1},
               {2, 6894.75, 1}, {2, 6894.76, 0}, {2, 17236.89, 0}, {2, 17237.0, 1}};
  for (const Case& c : cases) {
    M.warnings.Warning_Count.fill(0);
    Use_Units(c.units);
    Both(M.soil_profile.Soil_Strength, 1, c.qu);
    Es(13, 0.01);
    EXPECT_EQ(M.warnings.Warning_Count(308), c.count) << c.units << " " << c.qu;
  }
  // qu 800 psi: once per evaluation in either mode, never at the layer top itself.
  Use_Units(1);
  M.warnings.Warning_Count.fill(0);
  Both(M.soil_profile.Soil_Strength, 1, 800.0);
  M.soil_layers.i_First_Node_py = 1;
  M.soil_layers.i_Last_Node_py = 3;
  Compute_PY_Vuggy_Limestone(1);
  EXPECT_EQ(M.warnings.Warning_Count(308), 2);
  Compute_PY_Vuggy_Limestone(1);
  EXPECT_EQ(M.warnings.Warning_Count(308), 4);
  Print_At(Compute_PY_Vuggy_Limestone, 1, 120.0);
  EXPECT_EQ(M.warnings.Warning_Count(308), 5);
  Print_At(Compute_PY_Vuggy_Limestone, 1, 0.0);
  EXPECT_EQ(M.warnings.Warning_Count(308), 5);
  EXPECT_EQ(M.run.i_Error_Status, 0);
}

TEST_F(Vuggy_Limestone, StrengthOfZeroIsAnInputErrorAfterTheWarning) {
  for (double qu : {0.0, -10.0}) {
    M.run.i_Error_Status = 0;
    M.warnings.Warning_Count.fill(0);
    Both(M.soil_profile.Soil_Strength, 1, qu);
    M.nodes.Node_Es(13) = 5.0;
    Es(13, 0.01);
    EXPECT_EQ(M.run.i_Error_Status, 142);
    EXPECT_EQ(M.warnings.Warning_Count(308), 1);
    EXPECT_EQ(M.nodes.Node_Es(13), 5.0);
  }
  Read_Files();
  const std::string block =
      "**** Input Data Error No. 42 ****\n\nProblem:  The uniaxial compressive strength of the "
      "vuggy limestone of soil layer 1\n          is  -1.0000E+01 psi at depth 120.000 in, less "
      "than or equal to zero.\n\nSolution: Correct the input data so that the uniaxial "
      "compressive strength\n          of every vuggy limestone layer is greater than zero.\n\n";
  EXPECT_TRUE(
      Has(report_, block + "\n\nKavro ended prematurely due to input error number INP00042"))
      << report_;
  EXPECT_TRUE(Has(messages_, block));
}

}  // namespace
}  // namespace kavro::soil_test
