#include "soil/py_frame.h"

#include <gtest/gtest.h>

#include "soil_fixture.h"

namespace kavro::soil_test {
namespace {

using Frame = Soil_Test;

TEST_F(Frame, EquivalentDepthOfAPoint) {
  Set_Layer(1, "SoftClay", 12.0, 60.0);
  Set_Layer(2, "Sand", 60.0, 240.0);
  M.soil_layers.Layer_Equivalent_Depth(2) = 30.0;
  PY_Point pt;
  pt.z = 100.0;
  pt.zg = 88.0;
  struct Case {
    int L, rock_count;
    double bottom1, expected;
  } cases[] = {
      {1, 0, 60.0, 88.0},   // layer 1: the depth below the ground
      {2, 0, 60.0, 70.0},   // z - top + equivalent top depth
      {2, 1, 60.0, 88.0},   // below a rock-like layer of this pass
      {2, 0, -1e-7, 88.0},  // layer 1 lies above the pile head
      {2, 0, -1e-9, 70.0},  // within the tolerance
  };
  for (const Case& c : cases) {
    M.soil_layers.i_Rock_Layer_Count = c.rock_count;
    M.soil_layers.Layer_Bottom(1) = c.bottom1;
    EXPECT_DOUBLE_EQ(fn_PY_Equivalent_Depth(c.L, pt, 1e-8), c.expected) << c.L << " " << c.bottom1;
    EXPECT_DOUBLE_EQ(fn_PY_Equivalent_Depth_From_Top(c.L, pt, 1e-8), c.expected) << c.L;
  }
  // The two orders of the shift round differently: (z + E) - T against (z - T) + E.
  M.soil_layers.i_Rock_Layer_Count = 0;
  M.soil_layers.Layer_Bottom(1) = 60.0;
  M.soil_layers.Layer_Equivalent_Depth(2) = 7 * 0.1;
  pt.z = 60.0 + 0.1;
  EXPECT_EQ(fn_PY_Equivalent_Depth(2, pt, 1e-8), 0.80000000000000426);
  EXPECT_EQ(fn_PY_Equivalent_Depth_From_Top(2, pt, 1e-8), 0.80000000000000149);
}

TEST_F(Frame, DeflectionsOfAPoint) {
  Set_Uniform_Pile(100.0, 12.0, 4);  // nodes at 0, 25, 50, 75, 100
  for (int j = 1; j <= 5; ++j) {
    M.nodes.Node_Y(j) = 1.0 - 0.25 * (j - 1);
    M.nodes.Node_Soil_Movement(j) = 0.5;
  }
  // The piece-wise rules of the relative deflection.
  EXPECT_DOUBLE_EQ(fn_PY_Relative_Deflection(1, 2.0, true), 0.25);
  EXPECT_DOUBLE_EQ(fn_PY_Relative_Deflection(1, 2.0, false), 0.5);
  M.options.UseSoilMovement_ONE = true;
  EXPECT_DOUBLE_EQ(fn_PY_Relative_Deflection(5, 1.0, false), 0.5);  // |0 - 0.5|

  // In print mode the signed deflection is interpolated at the printed depth.
  M.options.PrintPYCurves = 1;
  struct Case {
    double z, y;
  } cases[] = {{-5.0, 1.0}, {0.0, 1.0}, {30.0, 0.7}, {100.0, 0.0}, {120.0, 0.0}};
  for (const Case& c : cases) {
    M.py_depths.PY_Print_Depth(1) = c.z;
    EXPECT_DOUBLE_EQ(fn_PY_Signed_Deflection(fn_PY_Point(1)), c.y) << c.z;
  }
  M.options.PrintPYCurves = 0;
  EXPECT_DOUBLE_EQ(fn_PY_Signed_Deflection(fn_PY_Point(2)), 0.75);
}

}  // namespace
}  // namespace kavro::soil_test
