// The user p-y criterion inside the load-case loop: straight user curves give the
// elastic-subgrade solution, and a curved one converges onto its curve.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/load_case_fixture.h"
#include "soil/soil.h"

namespace kavro::loop_test {
namespace {

class User_Curves_In_Loop : public Load_Case_Run {
 protected:
  // The same curve at the top and the bottom of the layer.
  void Set_User_Curves(std::initializer_list<std::pair<double, double>> pairs) {
    for (std::int32_t t = 1; t <= Soil_Type_Codes; ++t) {
      if (M.soil_types.Soil_Type_Code(t) == "User p-y") M.soil_layers.i_SoilLayer_py_Type(1) = t;
    }
    M.user_py.UserPY_Depth(1) = M.soil_layers.Layer_Top(1);
    M.user_py.UserPY_Depth(2) = M.soil_layers.Layer_Bottom(1);
    for (std::int32_t j = 1; j <= 2; ++j) {
      std::int32_t k = 0;
      for (const auto& [y, p] : pairs) {
        ++k;
        M.user_py.UserPY_y(k, j) = y;
        M.user_py.UserPY_p(k, j) = p;
      }
      M.user_py.i_UserPY_Points(j) = k;
    }
  }
};

TEST_F(User_Curves_In_Loop, StraightCurvesGiveTheElasticSubgradeSolution) {
  const struct {
    std::int32_t type;
    double c1, c2;
  } cases[] = {{Head_Shear_And_Moment, 10000.0, 2.0e6},
               {Head_Shear_And_Slope, 10000.0, 0.0},
               {Head_Deflection_And_Moment, 0.05, 1.0e6}};
  for (const auto& c : cases) {
    Set_Elastic_Subgrade(kSubgrade);
    Only_Load_Case(c.type, c.c1, c.c2);
    Run();
    ASSERT_EQ(M.run.i_Error_Status, 0);
    const double y_elastic = M.case_results.Case_Top_Y(1),
                 m_elastic = M.case_results.Case_Max_Moment(1);
    // p = k b y: 2400 lb/in per inch of deflection, with room to spare beyond.
    Set_User_Curves({{0.0, 0.0}, {1.0, kSubgrade * kWidth}, {100.0, 100.0 * kSubgrade * kWidth}});
    Run();
    ASSERT_EQ(M.run.i_Error_Status, 0);
    EXPECT_NEAR(M.case_results.Case_Top_Y(1), y_elastic, 1e-9 * std::fabs(y_elastic)) << c.type;
    EXPECT_NEAR(M.case_results.Case_Max_Moment(1), m_elastic, 1e-9 * std::fabs(m_elastic))
        << c.type;
  }
}

TEST_F(User_Curves_In_Loop, CurvedCurveConvergesOntoItsCurve) {
  // Stiff up to 0.05 in, then a plateau from 0.5 in on: the head shear of 20 kips pushes
  // the upper nodes onto the softer part of the curve.
  Set_User_Curves({{0.0, 0.0}, {0.05, 500.0}, {0.5, 1500.0}, {10.0, 1500.0}});
  Only_Load_Case(Head_Shear_And_Moment, 20000.0, 0.0);
  Run();
  ASSERT_EQ(M.run.i_Error_Status, 0);
  ASSERT_GT(M.case_results.Case_Top_Y(1), 0.05);
  // Every node's soil reaction of the converged solution lies on the user curve, to the
  // change of deflection the convergence tolerance allows.
  const std::vector<Line_10> nodes = Line_10_Records(plot);
  ASSERT_EQ(nodes.size(), static_cast<std::size_t>(M.nodes.i_Number_of_Nodes));
  for (const Line_10& n : nodes) {
    const double p_curve = fn_User_PY_p_at_y(std::fabs(n.y), 1);
    EXPECT_NEAR(std::fabs(n.p), p_curve, 1e-3 * 1500.0 + 1e-6) << "x = " << n.x;
  }
}

}  // namespace
}  // namespace kavro::loop_test
