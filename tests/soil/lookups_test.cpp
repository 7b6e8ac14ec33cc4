#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <string_view>

#include "soil/soil.h"
#include "soil_fixture.h"

namespace kavro::soil_test {
namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

using Lookups = Soil_Test;

TEST(Soil_Min_Max, NotANumberOperandIsPassedOver) {
  struct Case {
    double a, b, min, max;
  } cases[] = {
      {1.0, 2.0, 1.0, 2.0},  {2.0, 1.0, 1.0, 2.0},
      {kNaN, 0.0, 0.0, 0.0},  // zero-cohesion clay: min(NaN, 9 cu b) is 0
      {0.0, kNaN, 0.0, 0.0}, {-3.0, kNaN, -3.0, -3.0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(fn_Min(c.a, c.b), c.min) << c.a << " " << c.b;
    EXPECT_EQ(fn_Max(c.a, c.b), c.max) << c.a << " " << c.b;
  }
  EXPECT_TRUE(std::isnan(fn_Min(kNaN, kNaN)));
  EXPECT_TRUE(std::isnan(fn_Max(kNaN, kNaN)));
}

// Two layers meeting at 120 in: strengths 400 over 800 (constant in each layer), pile
// tip at 240.
class Strength_Lookup : public Soil_Test {
 protected:
  void Two_Layers(std::string_view upper, double su, std::string_view lower, double sl) {
    Set_Layer(1, upper, 0.0, 120.0);
    Set_Layer(2, lower, 120.0, 240.0);
    M.soil_profile.Soil_Strength(1) = su;
    M.soil_profile.Soil_Strength(2) = su;
    M.soil_profile.Soil_Strength(3) = sl;
    M.soil_profile.Soil_Strength(4) = sl;
    M.geometry.Pile_Length = 240.0;
    M.nodes.Increment_Length = 2.4;
  }
};

TEST_F(Strength_Lookup, InsideLayersAndAtTheInterface) {
  Two_Layers("SoftClay", 400.0, "StfClyAW", 800.0);
  M.soil_profile.Soil_Strength(2) = 500.0;  // the upper layer rises from 400 to 500
  struct Case {
    double X, cu;
    bool at_node;
  } cases[] = {
      {60.0, 450.0, false},  {119.0, 400.0 + 100.0 * 119.0 / 120.0, false},
      {120.0, 650.0, true},  {120.0000005, 650.0, true},
      {240.0, 800.0, false}, {240.0 + 1e-7, 800.0, false},
      {-12.0, 390.0, false},  // above the first point: the first segment extended
  };
  for (const Case& c : cases) {
    EXPECT_DOUBLE_EQ(fn_Cu_at_Depth_X(c.X), c.cu) << c.X;
    EXPECT_EQ(M.soil_lookup.b_AtNode, c.at_node) << c.X;
  }
  EXPECT_EQ(M.run.i_Error_Status, 0);
}

TEST_F(Strength_Lookup, InterfaceRuleForEveryClassPair) {
  struct Case {
    const char* upper;
    const char* lower;
    double su, sl, expected;
    int status;
  } cases[] = {
      {"SoftClay", "StfClyBW", 400.0, 800.0, 600.0, 0},    // cohesive over cohesive: mean
      {"SoftClay", "WeakRock", 500.0, 2000.0, 1500.0, 0},  // (2 x 500 + 2000) / 2
      {"WeakRock", "SoftClay", 2000.0, 500.0, 1500.0, 0},  // (2000 + 2 x 500) / 2
      {"WeakRock", "Vuggy LS", 2000.0, 1000.0, 1500.0, 0},
      {"Sand", "API Sand", 0.0, 0.0, 0.0, 0},
      {"Sand", "SoftClay", 7.0, 500.0, 500.0, 0},  // the clay's value
      {"SoftClay", "Sand", 500.0, 7.0, 500.0, 0},
      {"User p-y", "SoftClay", 9.0, 500.0, 500.0, 0},
      {"Elast SG", "WeakRock", 9.0, 2000.0, 2000.0, 0},
      {"MassRock", "Elast SG", 2000.0, 9.0, 2000.0, 0},
      {"Cem Silt", "SoftClay", 300.0, 500.0, 400.0, 0},  // cemented silt with cohesion
      {"Cem Silt", "SoftClay", 0.0, 500.0, 500.0, 0},    // without: cohesionless
      {"SoftClay", "Frz Soil", 500.0, 0.0, 0.0, 230},
      {"Sand", "User p-y", 0.0, 5.0, 0.0, 230},
      {"User p-y", "Elast SG", 1.0, 2.0, 0.0, 230},
  };
  for (const Case& c : cases) {
    M.run.i_Error_Status = 0;
    Two_Layers(c.upper, c.su, c.lower, c.sl);
    EXPECT_DOUBLE_EQ(fn_Cu_at_Depth_X(120.0), c.expected) << c.upper << " over " << c.lower;
    EXPECT_EQ(M.run.i_Error_Status, c.status) << c.upper << " over " << c.lower;
  }
}

// The class of every soil-type code at an interface, and of numbers that name no type.
TEST_F(Lookups, SoilClassOfEveryCode) {
  struct Case {
    int number;
    double strength;
    int soil_class;
  } cases[] = {
      {Code_Number("SoftClay"), 0.0, Soil_Class_Cohesive},
      {Code_Number("SoftClyJ"), 0.0, Soil_Class_Cohesive},
      {Code_Number("StfClyBW"), 0.0, Soil_Class_Cohesive},
      {Code_Number("StfClyAW"), 0.0, Soil_Class_Cohesive},
      {Code_Number("StfClyAK"), 0.0, Soil_Class_Cohesive},
      {Code_Number("Sand"), 0.0, Soil_Class_Cohesionless},
      {Code_Number("API Sand"), 0.0, Soil_Class_Cohesionless},
      {Code_Number("Liq Sand"), 0.0, Soil_Class_Cohesionless},
      {Code_Number("HyLiqSnd"), 0.0, Soil_Class_Cohesionless},
      {Code_Number("WeakRock"), 0.0, Soil_Class_Rock},
      {Code_Number("Vuggy LS"), 0.0, Soil_Class_Rock},
      {Code_Number("Piedmont"), 0.0, Soil_Class_Cohesionless},
      {Code_Number("MassRock"), 0.0, Soil_Class_Rock},
      {Code_Number("KS Loess"), 0.0, Soil_Class_Cohesionless},
      {Code_Number("Cem Silt"), 3.0, Soil_Class_Cohesive},  // with a cohesion there
      {Code_Number("Cem Silt"), 0.0, Soil_Class_Cohesionless},
      {Code_Number("Elast SG"), 0.0, Soil_Class_Elastic_Subgrade},
      {Code_Number("User p-y"), 0.0, Soil_Class_User_Curves},
      {Code_Number("Frz Soil"), 0.0, Soil_Class_None},
      {19, 0.0, Soil_Class_None},
      {20, 0.0, Soil_Class_None},
      {0, 0.0, Soil_Class_None},
      {21, 0.0, Soil_Class_None},
  };
  for (const Case& c : cases) {
    M.soil_layers.i_SoilLayer_py_Type(1) = c.number;
    EXPECT_EQ(fn_Soil_Class_Of_Layer(1, c.strength), c.soil_class)
        << "type " << c.number << ", strength " << c.strength;
  }
}

TEST_F(Strength_Lookup, InterfaceAtThePileTipTakesTheUpperValue) {
  Two_Layers("SoftClay", 400.0, "Frz Soil", 0.0);
  M.geometry.Pile_Length = 120.0;
  EXPECT_DOUBLE_EQ(fn_Cu_at_Depth_X(120.0), 400.0);
  EXPECT_EQ(M.run.i_Error_Status, 0);
}

// The tip of a battered pile lies at the vertical depth L cos(batter): an interface there
// gives every look-up the upper layer's value, as at the tip of a vertical pile. The same
// interface above a deeper tip, or below the vertical tip of a pile whose length along its
// axis ends on it, takes the interface rule.
TEST_F(Strength_Lookup, InterfaceAtTheVerticalDepthOfABatteredTipTakesTheUpperValues) {
  Two_Layers("SoftClyJ", 400.0, "StfClyAW", 800.0);
  auto pair = [](auto&& value, double upper, double lower) {
    value(1) = value(2) = upper;
    value(3) = value(4) = lower;
  };
  pair([](int k) -> double& { return M.soil_profile.Friction_Angle(k); }, 30.0, 34.0);
  pair([](int k) -> double& { return M.soil_profile.Epsilon_50(k); }, 0.01, 0.005);
  pair([](int k) -> double& { return M.soil_profile.J_Factor(k); }, 0.5, 0.25);
  pair([](int k) -> double& { return M.soil_profile.k_rm(k); }, 0.0005, 0.0001);
  const double deg = 3.141592653589793 / 180.0;
  struct Case {
    double batter_degrees, length;
    bool at_tip;
  } cases[] = {
      {10.0, 120.0 / std::cos(10.0 * deg), true},
      {20.0, 120.0 / std::cos(20.0 * deg), true},
      {30.0, 120.0 / std::cos(30.0 * deg), true},
      {-20.0, 120.0 / std::cos(20.0 * deg), true},
      {0.0, 120.0, true},
      {0.0, 240.0, false},
      {20.0, 240.0, false},  // the vertical tip at 225.5 in
      {20.0, 120.0, false},  // the vertical tip at 112.8 in, above the interface
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.batter_degrees << " degrees, " << c.length << " in");
    M.geometry.Pile_Batter_Angle = c.batter_degrees * deg;
    M.geometry.Pile_Length = c.length;
    M.nodes.Increment_Length = c.length / 100.0;
    // Upper values, or the interface rule: the mean of the two clays, of the friction
    // angles, of epsilon-50 and of J, and the lower k_rm.
    EXPECT_DOUBLE_EQ(fn_Cu_at_Depth_X(120.0), c.at_tip ? 400.0 : 600.0);
    EXPECT_DOUBLE_EQ(fn_Phi_at_Depth_X(120.0), c.at_tip ? 30.0 : 32.0);
    EXPECT_DOUBLE_EQ(fn_E50_at_Depth_X(120.0), c.at_tip ? 0.01 : 0.0075);
    EXPECT_DOUBLE_EQ(fn_J_at_Depth_X(120.0), c.at_tip ? 0.5 : 0.375);
    EXPECT_DOUBLE_EQ(fn_k_rm_at_Depth_X(120.0, 1), c.at_tip ? 0.0005 : 0.0001);
    EXPECT_EQ(M.run.i_Error_Status, 0);
  }
}

TEST_F(Strength_Lookup, BelowTheDataAndZeroIncrementAreInputErrors) {
  Two_Layers("SoftClay", 400.0, "SoftClay", 800.0);
  EXPECT_EQ(fn_Cu_at_Depth_X(240.0 + 1e-5), 0.0);
  EXPECT_EQ(M.run.i_Error_Status, 105);
  const std::string report = Read("report.txt");
  EXPECT_NE(report.find("**** Input Data Error No. 5 ****\n\nAn error was detected"),
            std::string::npos);
  EXPECT_NE(report.find("Problem:  The value for a pile station depth is 240.0000 in \n"),
            std::string::npos);
  EXPECT_NE(report.find("          shear strength of soil versus depth at 240.0000 in \n\n"),
            std::string::npos);
  EXPECT_NE(report.find("Kavro ended prematurely due to input error number INP00005"),
            std::string::npos);
  Expect_Block_Place(msg::Strength_Below_Data);

  Reopen_Files();
  M.run.i_Error_Status = 0;
  Set_Layer(1, "SoftClay", 0.0, 120.0);
  M.soil_profile.Profile_Depth(2) = 0.0;  // a first layer of zero thickness seen from above its top
  M.soil_profile.Profile_Depth(3) = 0.0;
  M.soil_layers.Layer_Top(2) = 0.0;
  M.soil_layers.Layer_Bottom(1) = 0.0;
  EXPECT_EQ(fn_Cu_at_Depth_X(-1.0), 0.0);
  EXPECT_EQ(M.run.i_Error_Status, 160);
  Expect_Block_Place(msg::Zero_Layer_Thickness);
}

// A profile point inside the profile that is no layer boundary: the look-up finds no
// interface there, and the run ends with the internal error.
TEST_F(Strength_Lookup, AProfilePointOffEveryLayerBoundaryIsAnInternalError) {
  Two_Layers("SoftClay", 400.0, "SoftClay", 800.0);
  M.soil_profile.Profile_Depth(2) = 60.0;
  EXPECT_EQ(fn_Cu_at_Depth_X(60.0), 0.0);
  EXPECT_EQ(M.run.i_Error_Status, 999);
  Expect_Block_Place(msg::Layer_Interface_Not_Found,
                     "Internal error in function C (undrained shear strength)");
}

TEST_F(Strength_Lookup, RockStrengthTakesTheCohesiveSideFromShearStrength) {
  Two_Layers("SoftClay", 500.0, "MassRock", 0.0);
  M.soil_profile.Intact_Rock_Strength(3) = 2000.0;
  M.soil_profile.Intact_Rock_Strength(4) = 2000.0;
  EXPECT_DOUBLE_EQ(fn_HB_qu_at_Depth_X(120.0), 1500.0);
  EXPECT_DOUBLE_EQ(fn_HB_qu_at_Depth_X(180.0), 2000.0);
  Two_Layers("MassRock", 0.0, "Sand", 0.0);
  M.soil_profile.Intact_Rock_Strength(1) = 3000.0;
  M.soil_profile.Intact_Rock_Strength(2) = 3000.0;
  EXPECT_DOUBLE_EQ(fn_HB_qu_at_Depth_X(120.0), 3000.0);
  Two_Layers("MassRock", 0.0, "Frz Soil", 0.0);
  EXPECT_EQ(fn_HB_qu_at_Depth_X(120.0), 0.0);
  EXPECT_EQ(M.run.i_Error_Status, 230);
  Expect_Block_Place(msg::Interface_Soil_Classes);
}

// Massive rock keeps its strength in Rock_qu, weak rock and vuggy limestone in the shear
// strength array; the other array of each layer stays 0, as the reader leaves it. At a
// rock-under-rock interface both look-ups give the mean of the two rocks' strengths.
TEST_F(Strength_Lookup, RockUnderRockAveragesTheStrengthsTheTwoRocksHave) {
  struct Case {
    const char* upper;
    const char* lower;
    double su, sl, mean;
  } cases[] = {
      {"WeakRock", "MassRock", 1000.0, 5000.0, 3000.0},
      {"Vuggy LS", "MassRock", 1000.0, 5000.0, 3000.0},
      {"MassRock", "WeakRock", 5000.0, 900.0, 2950.0},
      {"MassRock", "Vuggy LS", 5000.0, 900.0, 2950.0},
      {"MassRock", "MassRock", 4000.0, 6000.0, 5000.0},
      {"WeakRock", "Vuggy LS", 2000.0, 1000.0, 1500.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.upper) + " over " + c.lower);
    M.run.i_Error_Status = 0;
    const bool upper_massive = std::string_view(c.upper) == "MassRock";
    const bool lower_massive = std::string_view(c.lower) == "MassRock";
    Two_Layers(c.upper, upper_massive ? 0.0 : c.su, c.lower, lower_massive ? 0.0 : c.sl);
    M.soil_profile.Intact_Rock_Strength(1) = M.soil_profile.Intact_Rock_Strength(2) =
        upper_massive ? c.su : 0.0;
    M.soil_profile.Intact_Rock_Strength(3) = M.soil_profile.Intact_Rock_Strength(4) =
        lower_massive ? c.sl : 0.0;
    EXPECT_DOUBLE_EQ(fn_Cu_at_Depth_X(120.0), c.mean);
    EXPECT_DOUBLE_EQ(fn_HB_qu_at_Depth_X(120.0), c.mean);
    EXPECT_TRUE(M.soil_lookup.b_AtNode);
    // Inside each layer the look-ups keep their own arrays.
    EXPECT_DOUBLE_EQ(fn_HB_qu_at_Depth_X(60.0), upper_massive ? c.su : 0.0);
    EXPECT_DOUBLE_EQ(fn_Cu_at_Depth_X(180.0), lower_massive ? 0.0 : c.sl);
    EXPECT_EQ(M.run.i_Error_Status, 0);
  }
}

TEST_F(Lookups, FrictionAngleAndEpsilon50AtInterfaces) {
  Set_Layer(1, "Sand", 0.0, 100.0);
  Set_Layer(2, "Sand", 100.0, 200.0);
  M.geometry.Pile_Length = 150.0;
  struct Case {
    double upper, lower, phi, e50;
  } cases[] = {
      {30.0, 34.0, 32.0, 32.0},
      {0.0, 32.0, 32.0, 32.0},
      {32.0, 0.0, 32.0, 32.0},
      {0.0, 0.0, 0.0, 0.0},
  };
  for (const Case& c : cases) {
    M.soil_profile.Friction_Angle(1) = M.soil_profile.Friction_Angle(2) = c.upper;
    M.soil_profile.Friction_Angle(3) = M.soil_profile.Friction_Angle(4) = c.lower;
    M.soil_profile.Epsilon_50(1) = M.soil_profile.Epsilon_50(2) = c.upper;
    M.soil_profile.Epsilon_50(3) = M.soil_profile.Epsilon_50(4) = c.lower;
    EXPECT_DOUBLE_EQ(fn_Phi_at_Depth_X(100.0), c.phi);
    EXPECT_DOUBLE_EQ(fn_E50_at_Depth_X(100.0), c.e50);
  }
  M.soil_profile.Epsilon_50(1) = M.soil_profile.Epsilon_50(2) = 0.01;
  M.soil_profile.Epsilon_50(3) = M.soil_profile.Epsilon_50(4) = 0.0;
  EXPECT_DOUBLE_EQ(fn_E50_at_Depth_X(100.0), 0.01);
  M.soil_profile.Friction_Angle(3) = 40.0;
  M.soil_profile.Friction_Angle(4) = 20.0;
  EXPECT_DOUBLE_EQ(fn_Phi_at_Depth_X(150.0), 30.0);  // inside the lower layer
  EXPECT_DOUBLE_EQ(fn_Phi_at_Depth_X(200.0), 20.0);  // deepest point
  M.geometry.Pile_Length = 100.0;
  M.soil_profile.Friction_Angle(2) = 30.0;
  EXPECT_DOUBLE_EQ(fn_Phi_at_Depth_X(100.0), 30.0);  // pile tip: the upper value
  EXPECT_EQ(M.run.i_Error_Status, 0);

  EXPECT_EQ(fn_Phi_at_Depth_X(200.5), 0.0);
  EXPECT_EQ(M.run.i_Error_Status, 104);
  const std::string report = Read("report.txt");
  EXPECT_NE(
      report.find("\n**** Input Data Error No. 4 ****\n\nAn error was detected that is related "
                  "to an incompatibility                 \n"),
      std::string::npos);
  EXPECT_NE(report.find("Problem:  The value for a pile station depth is 16.708 feet.\n"),
            std::string::npos);
  Expect_Block_Place(msg::Friction_Angle_Below_Data);
}

TEST_F(Lookups, AverageStrengthAndUnitWeightFromTheGround) {
  Set_Layer(1, "SoftClay", 0.0, 100.0);
  M.soil_profile.Soil_Strength(1) = 0.0;
  M.soil_profile.Soil_Strength(2) = 1000.0;
  M.nodes.Increment_Length = 1.0;
  EXPECT_DOUBLE_EQ(fn_Avg_Cu_to_Depth_X(50.0), 250.0);
  EXPECT_DOUBLE_EQ(fn_Avg_Cu_to_Depth_X(100.0), 500.0);
  EXPECT_DOUBLE_EQ(fn_Avg_Cu_to_Depth_X(1e-7), 1e-6);  // the strength there, not an average
  EXPECT_NEAR(fn_Avg_Cu_to_Depth_X(100.0 + 1e-7), 500.0, 1e-6);  // within the tolerance
  EXPECT_EQ(M.run.i_Error_Status, 0);

  M.soil_profile.Unit_Weight(1) = 0.0;
  M.soil_profile.Unit_Weight(2) = 0.04;
  EXPECT_DOUBLE_EQ(fn_Avg_Gamma_to_Depth_X(0.0), 0.04);  // the first positive value
  EXPECT_DOUBLE_EQ(fn_Avg_Gamma_to_Depth_X(50.0), 0.01);
  EXPECT_DOUBLE_EQ(fn_Avg_Gamma_to_Depth_X(100.0), 0.02);
  EXPECT_EQ(fn_Avg_Gamma_to_Depth_X(-5.0), 0.0);  // above the ground
  M.geometry.Ground_Surface_Depth = 20.0;
  M.soil_profile.Unit_Weight_Depth(1) = 20.0;
  M.soil_profile.Unit_Weight(1) = M.soil_profile.Unit_Weight(2) = 0.03;
  EXPECT_DOUBLE_EQ(fn_Avg_Gamma_to_Depth_X(60.0), 0.03);
  M.geometry.Ground_Surface_Depth = 0.0;
  M.soil_profile.Unit_Weight_Depth(1) = 0.0;
  EXPECT_EQ(M.run.i_Error_Status, 0);

  EXPECT_DOUBLE_EQ(fn_Avg_Gamma_to_Depth_X(101.0), 0.03 * 100.0 / 101.0);  // the sum, and an error
  EXPECT_EQ(M.run.i_Error_Status, 115);
  M.run.i_Error_Status = 0;
  EXPECT_EQ(fn_Avg_Cu_to_Depth_X(101.0), 0.0);
  EXPECT_EQ(M.run.i_Error_Status, 103);
  const std::string messages = Read("messages.txt");
  EXPECT_NE(messages.find("Problem:  The value for a pile nodal depth is 8.4167 feet.\n"),
            std::string::npos);
  EXPECT_NE(
      messages.find("Problem:  The value for a pile station depth is   1.0100E+02\n"
                    "          This depth is   1.0000E+00 below the deepest extent of the \n"),
      std::string::npos);
  Expect_Block_Place(msg::Unit_Weight_Below_Data);
  Expect_Block_Place(msg::Avg_Strength_Below_Data);
}

TEST_F(Lookups, JAndRqdOnLayersAndBoundaries) {
  Set_Layer(1, "SoftClyJ", 0.0, 120.0);
  Set_Layer(2, "SoftClyJ", 120.0, 240.0);
  M.geometry.Pile_Length = 200.0;
  struct Case {
    double upper, lower, at_boundary;
  } cases[] = {{0.5, 0.25, 0.375}, {0.0, 0.25, 0.25}, {0.5, 0.0, 0.5}};
  for (const Case& c : cases) {
    M.soil_profile.J_Factor(1) = M.soil_profile.J_Factor(2) = c.upper;
    M.soil_profile.J_Factor(3) = M.soil_profile.J_Factor(4) = c.lower;
    EXPECT_DOUBLE_EQ(fn_J_at_Depth_X(120.0), c.at_boundary);
  }
  M.soil_profile.J_Factor(1) = M.soil_profile.J_Factor(2) = 0.5;
  M.soil_profile.J_Factor(3) = 0.25;
  M.soil_profile.J_Factor(4) = 0.75;
  EXPECT_DOUBLE_EQ(fn_J_at_Depth_X(180.0), 0.5);
  EXPECT_DOUBLE_EQ(fn_J_at_Depth_X(240.0), 0.75);
  EXPECT_EQ(fn_J_at_Depth_X(240.0 + 1e-7), 0.0);
  M.geometry.Pile_Length = 120.0;
  EXPECT_DOUBLE_EQ(fn_J_at_Depth_X(120.0), 0.5);  // pile tip: the upper value

  M.soil_profile.RQD(1) = M.soil_profile.RQD(2) = 40.0;
  M.soil_profile.RQD(3) = 60.0;
  M.soil_profile.RQD(4) = 100.0;
  EXPECT_DOUBLE_EQ(fn_RQD_at_Depth_X(120.0), 50.0);
  EXPECT_DOUBLE_EQ(fn_RQD_at_Depth_X(240.0), 100.0);
  EXPECT_EQ(M.run.i_Error_Status, 0);
  M.soil_profile.RQD(4) = 100.0001;
  EXPECT_EQ(fn_RQD_at_Depth_X(240.0), 0.0);
  EXPECT_EQ(M.run.i_Error_Status, 149);
  M.run.i_Error_Status = 0;
  EXPECT_EQ(fn_RQD_at_Depth_X(240.0 + 1e-7), 0.0);
  EXPECT_EQ(M.run.i_Error_Status, 131);
  Expect_Block_Place(msg::RQD_Below_Data);
}

TEST_F(Lookups, RockModuliAndKrm) {
  Set_Layer(1, "WeakRock", 0.0, 100.0);
  Set_Layer(2, "WeakRock", 100.0, 200.0);
  M.geometry.Pile_Length = 150.0;
  M.soil_layers.Layer_k_Top(2) = 1000.0;
  M.soil_layers.Layer_k_Bottom(2) = 3000.0;
  EXPECT_DOUBLE_EQ(fn_Eir_at_Depth_X(2, 150.0), 2000.0);
  EXPECT_DOUBLE_EQ(fn_Eir_at_Depth_X(2, 250.0), 4000.0);  // no bound on the depth
  M.soil_profile.k_rm(1) = M.soil_profile.k_rm(2) = 0.0005;
  M.soil_profile.k_rm(3) = 0.0;
  M.soil_profile.k_rm(4) = 0.0001;
  EXPECT_DOUBLE_EQ(fn_k_rm_at_Depth_X(100.0, 1), 0.0005);  // the lower value is 0
  EXPECT_DOUBLE_EQ(fn_k_rm_at_Depth_X(150.0, 2), 0.00005);
  M.soil_profile.Intact_Rock_Modulus(3) = 1e6;
  M.soil_profile.Intact_Rock_Modulus(4) = 2e6;
  EXPECT_DOUBLE_EQ(fn_Intact_Rock_Modulus_at_Depth_X(2, 125.0), 1.25e6);
  EXPECT_EQ(M.run.i_Error_Status, 0);

  // A look-up that succeeds never clears an earlier error.
  M.run.i_Error_Status = 115;
  EXPECT_DOUBLE_EQ(fn_Intact_Rock_Modulus_at_Depth_X(2, 125.0), 1.25e6);
  EXPECT_EQ(M.run.i_Error_Status, 115);
  M.run.i_Error_Status = 0;
  EXPECT_EQ(fn_Intact_Rock_Modulus_at_Depth_X(2, 200.5), 0.0);
  EXPECT_EQ(M.run.i_Error_Status, 99);
  Expect_Block_Place(msg::Rock_Modulus_Not_Interpolated, "Error No. 99");  // no block at all
  Reopen_Files();

  M.run.i_Error_Status = 0;
  M.soil_layers.Layer_Bottom(2) = 100.0;
  EXPECT_EQ(fn_Eir_at_Depth_X(2, 100.0), 0.0);
  EXPECT_EQ(M.run.i_Error_Status, 220);
  Expect_Block_Place(msg::Weak_Rock_Layer_Thickness);
}

TEST_F(Lookups, MultipliersOnAStepTable) {
  M.options.UsePYModifiers = true;
  M.group_action.i_Number_of_Modifiers = 4;
  const double depth[4] = {0.0, 120.0, 120.0, 240.0};
  const double ym[4] = {1.0, 0.8, 0.6, 0.6};
  const double pm[4] = {0.5, 0.8, 0.6, 0.9};
  for (int k = 1; k <= 4; ++k) {
    M.group_action.Modifier_Depth(k) = depth[k - 1];
    M.group_action.Y_Multiplier(k) = ym[k - 1];
    M.group_action.P_Multiplier(k) = pm[k - 1];
  }
  struct Case {
    double z, y, p;
  } cases[] = {
      {-0.1, 1.0, 1.0},  {0.0, 1.0, 0.5},    {60.0, 0.9, 0.65}, {120.0 - 1e-9, 0.8, 0.8},
      {120.0, 0.6, 0.6}, {180.0, 0.6, 0.75}, {240.0, 0.6, 0.9}, {240.1, 1.0, 1.0},
  };
  for (const Case& c : cases) {
    EXPECT_NEAR(fn_yMult_at_Depth_X(c.z), c.y, 1e-9) << c.z;
    EXPECT_NEAR(fn_pMult_at_Depth_X(c.z), c.p, 1e-9) << c.z;
  }
  // A repeated last depth takes the first row with that depth.
  M.group_action.i_Number_of_Modifiers = 3;
  M.group_action.Modifier_Depth(2) = 10.0;
  M.group_action.Modifier_Depth(3) = 10.0;
  EXPECT_DOUBLE_EQ(fn_pMult_at_Depth_X(10.0), 0.8);
  M.group_action.i_Number_of_Modifiers = 1;
  EXPECT_EQ(fn_pMult_at_Depth_X(5.0), 1.0);
  M.group_action.i_Number_of_Modifiers = 3;
  M.options.UsePYModifiers = false;
  EXPECT_EQ(fn_pMult_at_Depth_X(5.0), 1.0);
  EXPECT_EQ(fn_yMult_at_Depth_X(5.0), 1.0);
}

// Inside a segment the two multipliers round in their own orders of operations:
// p: P1 + (P2 - P1)(z - D1) / (D2 - D1), y: Y1 + (Y2 - Y1) / (D2 - D1) (z - D1). At 15.5
// on rows (0, 0.5), (120, 0.8) the two differ in the last bit.
TEST_F(Lookups, MultipliersInterpolateInTheirOwnOrder) {
  M.options.UsePYModifiers = true;
  M.group_action.i_Number_of_Modifiers = 2;
  M.group_action.Modifier_Depth(1) = 0.0;
  M.group_action.Modifier_Depth(2) = 120.0;
  M.group_action.P_Multiplier(1) = M.group_action.Y_Multiplier(1) = 0.5;
  M.group_action.P_Multiplier(2) = M.group_action.Y_Multiplier(2) = 0.8;
  EXPECT_EQ(fn_pMult_at_Depth_X(15.5), 0.53874999999999995);
  EXPECT_EQ(fn_yMult_at_Depth_X(15.5), 0.53875000000000006);
}

// The fitted curves take each power before its coefficient (c x^3 is c (x x x), x^4 is
// (x x)(x x)); the expected values are those sums in that order, which differ in the last
// bits from multiplying the coefficient in one factor at a time.
TEST_F(Lookups, FittedCurvesFormThePowersFirst) {
  M.options.IUNITS = 1;
  const double phi = 0.48881610893530392;
  EXPECT_EQ(fn_Default_k_Sand(phi, 0.03, 1), 14.067716843071253);
  EXPECT_EQ(fn_Default_k_Sand(phi, 0.07, 1), 15.704050350888096);
  EXPECT_EQ(fn_As_Stiff_Clay_With_Free_Water(256 * 0.001), 0.30520905146408961);
  EXPECT_EQ(fn_Ac_Stiff_Clay_With_Free_Water(74 * 0.001), 0.21094066974840803);
  struct Case {
    bool cyclic;
    double A, B;
  } cases[] = {{false, 1.0930122132242037, 0.7558028033769052},
               {true, 0.94369321288692665, 0.71893560332406614}};
  for (const Case& c : cases) {
    double A = 0.0, B = 0.0;
    Compute_Sand_Reese_A_B(279 * 0.37, 36.0, c.cyclic, A, B);
    EXPECT_EQ(A, c.A) << c.cyclic;
    EXPECT_EQ(B, c.B) << c.cyclic;
  }
}

TEST_F(Lookups, DefaultSandModulusAndCoefficientCurves) {
  const double deg = 3.141592653589793 / 180.0;
  EXPECT_NEAR(fn_Default_k_Sand(45.0 * deg, 0.03, 1), 228.76572, 1e-5);
  EXPECT_NEAR(fn_Default_k_Sand(45.0 * deg, 0.07, 1), 394.713, 1e-5);
  EXPECT_DOUBLE_EQ(fn_Default_k_Sand(50.0 * deg, 0.03, 1), 228.76571999999987);
  EXPECT_DOUBLE_EQ(fn_Default_k_Sand(50.0 * deg, 0.07, 1), 394.71299999999997);
  // The straight line meets the polynomial at 27.6423 degrees.
  const double f = 27.6423;
  EXPECT_NEAR(fn_Default_k_Sand(f * deg, 0.03, 1), 10.206825192482938, 1e-6);
  EXPECT_NEAR(fn_Default_k_Sand(20.0 * deg, 0.03, 1), 10.206825192482938 * 20.0 / f, 1e-9);
  Use_SI_Units();
  EXPECT_NEAR(fn_Default_k_Sand(30.0 * deg, 18.0, 2),
              (0.4168 * 900.0 - 8.1254 * 30.0 - 83.664) * 271.4471378, 1e-6);
  EXPECT_EQ(M.run.i_Error_Status, 0);
  EXPECT_EQ(fn_Default_k_Sand(30.0 * deg, 18.0, 3), 0.0);
  EXPECT_EQ(M.run.i_Error_Status, 213);
  Expect_Block_Place(msg::Default_k_Generic_Units);

  EXPECT_DOUBLE_EQ(fn_As_Stiff_Clay_With_Free_Water(0.0), 0.2345);
  EXPECT_DOUBLE_EQ(fn_As_Stiff_Clay_With_Free_Water(3.4), 0.6);
  EXPECT_DOUBLE_EQ(fn_Ac_Stiff_Clay_With_Free_Water(2.0), 0.3);
  EXPECT_DOUBLE_EQ(fn_Ac_Stiff_Clay_With_Free_Water(0.0), 0.2);
  double A = 0.0, B = 0.0;
  Compute_Sand_Reese_A_B(0.0, 24.0, false, A, B);
  EXPECT_DOUBLE_EQ(A, 2.8640755231);
  EXPECT_DOUBLE_EQ(B, 2.231503527);
  Compute_Sand_Reese_A_B(0.0, 24.0, true, A, B);
  EXPECT_DOUBLE_EQ(A, 0.69106991751);
  EXPECT_DOUBLE_EQ(B, 0.51513983583);
  Compute_Sand_Reese_A_B(120.0, 24.0, true, A, B);
  EXPECT_DOUBLE_EQ(A, 0.88);
  EXPECT_DOUBLE_EQ(B, 0.55);

  const double X[10] = {0.0, 0.5, 1.0, 1.5, 2.0, 2.5, 3.0, 4.0, 5.0, 6.0};
  const double Y[10] = {2.83, 2.48, 2.11, 1.76, 1.48, 1.23, 1.06, 0.9, 0.88, 0.88};
  EXPECT_DOUBLE_EQ(fn_Ratio_Table_Value(6.0, 4.0, Y, X), 1.76);
  EXPECT_NEAR(fn_Ratio_Table_Value(7.0, 2.0, Y, X), 0.98, 1e-12);
  EXPECT_DOUBLE_EQ(fn_Ratio_Table_Value(12.0, 2.0, Y, X), 0.88);
  EXPECT_DOUBLE_EQ(fn_Ratio_Table_Value(14.0, 2.0, Y, X), 0.88);
  EXPECT_NEAR(fn_Ratio_Table_Value(-0.5, 1.0, Y, X), 3.18, 1e-12);  // first segment extended
}

// The water table of the default k of the sands as an engineer types it: 77.76 pcf, 0.045
// pci but for its last bit, is on it and below water, as are 12.215 and 12.2155 kN/m3 (the
// bound converted, 12.2151209) and the twin of 77.76 pcf; a last digit above (77.77 pcf,
// 12.216 kN/m3) is above water, and so are 77.823 pcf and its twin 12.225 kN/m3. On either
// side the SI default is the US one times 271.4471378.
TEST_F(Lookups, DefaultSandModulusWaterTableAsTyped) {
  const double deg = 3.141592653589793 / 180.0;
  const double below = 0.0166 * 42875.0 - 1.55262 * 1225.0 + 58.42955 * 35.0 - 769.18353;
  const double above = 0.4168 * 1225.0 - 8.1254 * 35.0 - 83.664;
  const struct Case {
    int units;
    double gamma;  // pcf or kN/m3 as typed
    bool above;
  } cases[] = {
      {1, 77.75, false},   {1, 77.76, false},      {1, 77.763, false}, {1, 77.77, true},
      {1, 77.8, true},     {1, 77.823, true},      {2, 12.21, false},  {2, 12.215, false},
      {2, 12.2155, false}, {2, 12.2151212, false}, {2, 12.216, true},  {2, 12.2214047, true},
      {2, 12.225, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "units " << c.units << " gamma " << c.gamma);
    M.options.IUNITS = c.units;
    const double pci = c.above ? above : below;
    const double want = c.units == 1 ? pci : pci * 271.4471378;
    EXPECT_NEAR(fn_Default_k_Sand(35.0 * deg, c.units == 1 ? c.gamma / 1728.0 : c.gamma, c.units),
                want, 1e-9 * want);
  }
}

TEST_F(Lookups, ConeTipResistanceAndZeroThicknessLayer) {
  Set_Layer(1, "KS Loess", 0.0, 100.0);
  Set_Layer(2, "KS Loess", 100.0, 200.0);
  M.soil_profile.Cone_Tip_Resistance(3) = 100.0;
  M.soil_profile.Cone_Tip_Resistance(4) = 300.0;
  EXPECT_DOUBLE_EQ(fn_Cone_Tip_Resistance_at_Depth_X(2, 1, 150.0), 200.0);
  EXPECT_EQ(M.soil_lookup.i_Layer_Top_Point, 3);
  EXPECT_EQ(M.soil_lookup.i_Layer_Bottom_Point, 4);
  EXPECT_DOUBLE_EQ(M.py_point.PY_Cone_Tip_Resistance, 200.0);
  M.soil_profile.Profile_Depth(4) = 100.0;
  EXPECT_EQ(fn_Cone_Tip_Resistance_at_Depth_X(2, 1, 100.0), 0.0);
  EXPECT_EQ(M.run.i_Error_Status, 160);
  const std::string report = Read("report.txt");
  EXPECT_NE(report.find("Problem:  The top and bottom depths of soil layer 2 are equal"),
            std::string::npos);
}

}  // namespace
}  // namespace kavro::soil_test
