// The one-time conversion of US customary input to inches and pounds.
#include <gtest/gtest.h>

#include "input/input.h"
#include "model/model.h"

namespace kavro {
namespace {

// A small US customary model in input units: a sand layer over a soft clay layer over a
// weak rock layer, a soil-movement profile, one section, depths of printed curves.
void set_up_uscs_input() {
  Reset_Run_Model();
  M.options.IUNITS = 1;
  M.run.b_Input_Converted = false;
  M.geometry.Pile_Length = 50.0;
  M.geometry.Ground_Surface_Depth = 2.0;
  M.soil_layers.i_Number_of_Layers = 3;
  M.soil_layers.i_SoilLayer_py_Type(1) = Soil_Type_Number(Soil_Type::Sand_Reese);
  M.soil_layers.i_SoilLayer_py_Type(2) = Soil_Type_Number(Soil_Type::Soft_Clay);
  M.soil_layers.i_SoilLayer_py_Type(3) = Soil_Type_Number(Soil_Type::Weak_Rock);
  M.soil_layers.Layer_Top(1) = 0.0;
  M.soil_layers.Layer_Bottom(1) = 10.0;
  M.soil_profile.Profile_Depth(2) = 10.0;
  M.soil_profile.Unit_Weight_Depth(2) = 10.0;
  M.soil_profile.Unit_Weight(1) = 120.0;
  M.soil_profile.Friction_Angle(1) = 30.0;
  M.soil_profile.Soil_Strength(3) = 1440.0;
  M.soil_profile.Soil_Strength(5) = 1000.0;  // psi already
  M.soil_profile.Soil_Strength(6) = 1200.0;
  M.soil_profile.Residual_Strength(4) = 288.0;
  M.soil_movements.Movement_Depth(2, 0) = 5.0;
  M.soil_movements.Soil_Movement(2, 0) = 0.5;
  M.soil_movements.Movement_Depth(100, 100) = 1.0;
  M.property_profile.Prop_Depth(2) = 50.0;
  M.py_depths.i_Number_of_PY_Depths = 2;
  M.py_depths.PY_Depth(1) = 3.0;
  M.py_depths.PY_Depth(2) = 4.0;
  M.py_depths.PY_Depth(3) = 5.0;  // beyond the count: not converted
  M.group_action.Modifier_Depth(80) = 2.0;
  M.user_py.UserPY_Depth(7) = 15.0;
  M.sections.Pile_Section(1).Section_Length = 50.0;
  M.sections.Pile_Section(20).Section_Bottom = 1.5;
  M.lrfd_loads.LRFD_Dist_Depth(100, 100) = 10.0;
  M.tip_shear.Tip_Shear(1) = 7.0;
  M.load_cases.Load_Condition_1(1) = 1000.0;
}

TEST(ConvertUnits, USCustomaryInputBecomesInchesAndPounds) {
  set_up_uscs_input();
  Convert_Input_Units_USCS();
  EXPECT_TRUE(M.run.b_Input_Converted);
  EXPECT_EQ(M.geometry.Pile_Length, 600.0);
  EXPECT_EQ(M.geometry.Ground_Surface_Depth, 24.0);
  EXPECT_EQ(M.soil_layers.Layer_Bottom(1), 120.0);
  EXPECT_EQ(M.soil_profile.Profile_Depth(2), 120.0);
  EXPECT_EQ(M.soil_profile.Unit_Weight_Depth(2), 120.0);
  EXPECT_EQ(M.soil_profile.Unit_Weight(1), 0.06944444444444445);
  EXPECT_EQ(M.soil_profile.Friction_Angle(1), 30.0);
  EXPECT_EQ(M.soil_profile.Soil_Strength(3), 10.0);
  EXPECT_EQ(M.soil_profile.Soil_Strength(5), 1000.0);
  EXPECT_EQ(M.soil_profile.Soil_Strength(6), 1200.0);
  EXPECT_EQ(M.soil_profile.Residual_Strength(4), 2.0);
  EXPECT_EQ(M.soil_movements.Movement_Depth(2, 0), 60.0);
  EXPECT_EQ(M.soil_movements.Soil_Movement(2, 0), 0.5);
  EXPECT_EQ(M.soil_movements.Movement_Depth(100, 100), 12.0);
  EXPECT_EQ(M.property_profile.Prop_Depth(2), 600.0);
  EXPECT_EQ(M.py_depths.PY_Depth(2), 48.0);
  EXPECT_EQ(M.py_depths.PY_Depth(3), 5.0);
  EXPECT_EQ(M.group_action.Modifier_Depth(80), 24.0);
  EXPECT_EQ(M.user_py.UserPY_Depth(7), 180.0);
  EXPECT_EQ(M.sections.Pile_Section(1).Section_Length, 600.0);
  EXPECT_EQ(M.sections.Pile_Section(20).Section_Bottom, 18.0);
  EXPECT_EQ(M.lrfd_loads.LRFD_Dist_Depth(100, 100), 120.0);
  EXPECT_EQ(M.tip_shear.Tip_Shear(1), 7.0);
  EXPECT_EQ(M.load_cases.Load_Condition_1(1), 1000.0);

  // A second call in the same run changes nothing.
  Convert_Input_Units_USCS();
  EXPECT_EQ(M.geometry.Pile_Length, 600.0);
  EXPECT_EQ(M.soil_profile.Soil_Strength(3), 10.0);
}

TEST(ConvertUnits, SIRunsAreLeftAsRead) {
  for (bool converted : {true, false}) {
    set_up_uscs_input();
    M.options.IUNITS = 2;
    M.run.b_Input_Converted = converted;
    Convert_Input_Units_SI();
    Convert_Input_Units_USCS();
    EXPECT_TRUE(M.run.b_Input_Converted);
    EXPECT_EQ(M.geometry.Pile_Length, 50.0);
    EXPECT_EQ(M.soil_profile.Soil_Strength(3), 1440.0);
    EXPECT_EQ(M.soil_profile.Unit_Weight(1), 120.0);
    EXPECT_EQ(M.lrfd_loads.LRFD_Dist_Depth(100, 100), 10.0);
  }
}

// The next run starts with every converted quantity as the input gave it, so that a
// record its input omits is converted once more from the previous input's values, never
// from values converted already. A run that converts nothing leaves nothing to put back.
TEST(ConvertUnits, TheNextRunStartsFromTheUnconvertedInput) {
  set_up_uscs_input();
  Convert_Input_Units_USCS();
  M.geometry.Pile_Length = 1.0;  // changed during the run after the conversion
  Reset_Run_Model();
  EXPECT_EQ(M.geometry.Pile_Length, 50.0);
  EXPECT_EQ(M.geometry.Ground_Surface_Depth, 2.0);
  EXPECT_EQ(M.soil_layers.Layer_Bottom(1), 10.0);
  EXPECT_EQ(M.soil_profile.Unit_Weight(1), 120.0);
  EXPECT_EQ(M.soil_profile.Soil_Strength(3), 1440.0);
  EXPECT_EQ(M.soil_profile.Soil_Strength(5), 1000.0);
  EXPECT_EQ(M.soil_profile.Residual_Strength(4), 288.0);
  EXPECT_EQ(M.soil_movements.Movement_Depth(2, 0), 5.0);
  EXPECT_EQ(M.soil_movements.Movement_Depth(100, 100), 1.0);
  EXPECT_EQ(M.property_profile.Prop_Depth(2), 50.0);
  EXPECT_EQ(M.group_action.Modifier_Depth(80), 2.0);
  EXPECT_EQ(M.user_py.UserPY_Depth(7), 15.0);
  EXPECT_EQ(M.sections.Pile_Section(1).Section_Length, 50.0);
  EXPECT_EQ(M.sections.Pile_Section(20).Section_Bottom, 1.5);
  EXPECT_EQ(M.lrfd_loads.LRFD_Dist_Depth(100, 100), 10.0);
  EXPECT_EQ(M.soil_movements.Soil_Movement(2, 0), 0.5);  // never converted

  M.options.IUNITS = 1;
  M.run.b_Input_Converted = false;
  Convert_Input_Units_USCS();
  EXPECT_EQ(M.soil_layers.Layer_Bottom(1), 120.0);
  EXPECT_EQ(M.soil_profile.Unit_Weight(1), 0.06944444444444445);

  // An SI run, or one that stopped before its conversion, is put back by nothing.
  Reset_Run_Model();
  M.geometry.Pile_Length = 7.0;
  Reset_Run_Model();
  EXPECT_EQ(M.geometry.Pile_Length, 7.0);
}

}  // namespace
}  // namespace kavro
