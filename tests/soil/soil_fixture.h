// A small soil profile and pile set up directly in the model, with the three output files
// opened in a private temporary directory.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>

#include "model/model.h"
#include "report/files.h"
#include "report/messages.h"
#include "support/block_place.h"
#include "support/temp_files.h"

namespace kavro::soil_test {

inline constexpr const char* kCodes[20] = {
    "SoftClay", "SoftClyJ", "StfClyBW", "StfClyAW", "StfClyAK",  "Sand",     "API Sand",
    "Liq Sand", "HyLiqSnd", "WeakRock", "Vuggy LS", "Piedmont",  "MassRock", "KS Loess",
    "Cem Silt", "Elast SG", "User p-y", "Frz Soil", "Undefined", "Undefined"};

inline int Code_Number(std::string_view code) {
  for (int k = 0; k < 20; ++k) {
    if (code == kCodes[k]) return k + 1;
  }
  return 0;
}

class Soil_Test : public ::testing::Test {
 protected:
  std::filesystem::path dir_;

  void SetUp() override {
    // A directory of its own: a name made from the test's would be shared with every other
    // process running the same test at the time, and a parameterised test's name holds a
    // "/" that leaves a parent directory behind.
    dir_ = kavro::testing::make_temp_dir();
    ASSERT_FALSE(dir_.empty());
    Reopen_Files();
    for (int k = 1; k <= 20; ++k) M.soil_types.Soil_Type_Code(k) = kCodes[k - 1];
    Use_US_Units();
    M.run.i_Error_Status = 0;
    M.py_point.PY_J_Soft_Clay = 0.5;
  }

  // Starts the three files anew.
  void Reopen_Files() {
    ASSERT_TRUE(Report_File.open((dir_ / "report.txt").c_str()));
    ASSERT_TRUE(Message_File.open((dir_ / "messages.txt").c_str()));
    ASSERT_TRUE(Plot_File.open((dir_ / "plot.txt").c_str()));
  }

  void TearDown() override {
    Report_File.close();
    Message_File.close();
    Plot_File.close();
    if (!dir_.empty()) std::filesystem::remove_all(dir_);
  }

  static void Use_US_Units() {
    M.options.IUNITS = 1;
    M.labels.Label_Depth = "ft";
    M.labels.Label_Small_Length = "in";
    M.labels.Label_Length = "in ";
    M.labels.Label_Unit_Weight_In = "pci  ";
  }
  static void Use_SI_Units() {
    M.options.IUNITS = 2;
    M.labels.Label_Depth = "m ";
    M.labels.Label_Small_Length = "mm";
    M.labels.Label_Length = "m  ";
    M.labels.Label_Unit_Weight_In = "kN/m3";
  }

  // Layer L of the given code from top to bottom (depths below the pile head); its two
  // profile points and unit-weight points follow the layer.
  static void Set_Layer(int L, std::string_view code, double top, double bottom) {
    M.soil_layers.i_SoilLayer_py_Type(L) = Code_Number(code);
    M.soil_layers.Layer_Top(L) = top;
    M.soil_layers.Layer_Bottom(L) = bottom;
    M.soil_profile.Profile_Depth(2 * L - 1) = top;
    M.soil_profile.Profile_Depth(2 * L) = bottom;
    M.soil_profile.Unit_Weight_Depth(2 * L - 1) = top;
    M.soil_profile.Unit_Weight_Depth(2 * L) = bottom;
    if (L > M.soil_layers.i_Number_of_Layers) M.soil_layers.i_Number_of_Layers = L;
    M.soil_profile.i_Number_of_Profile_Points = 2 * M.soil_layers.i_Number_of_Layers;
    M.soil_profile.i_Number_of_Unit_Weight_Points = M.soil_profile.i_Number_of_Profile_Points;
    if (L == 1) M.geometry.Ground_Surface_Depth = top;
  }

  // A pile of one diameter over its whole length, divided into n increments.
  static void Set_Uniform_Pile(double length, double diameter, int increments) {
    M.geometry.Pile_Length = length;
    M.property_profile.i_Number_of_Property_Points = 2;
    M.property_profile.Prop_Depth(1) = 0.0;
    M.property_profile.Prop_Depth(2) = length;
    for (int k = 1; k <= 2; ++k) {
      M.property_profile.Prop_Diameter(k) = diameter;
      M.property_profile.Prop_Stress_Diameter(k) = diameter;
      M.property_profile.Prop_Inertia(k) = 1000.0;
      M.property_profile.Prop_Modulus(k) = 29e6;
      M.property_profile.Prop_Area(k) = 10.0;
    }
    M.options.NumberPileIncrements = increments;
    M.nodes.i_Number_of_Nodes = increments + 1;
    M.nodes.Increment_Length = length / increments;
    for (int j = 1; j <= increments + 1; ++j) {
      M.nodes.Node_X(j) = (j - 1) * M.nodes.Increment_Length;
      M.nodes.Node_Z(j) = M.nodes.Node_X(j);
    }
    M.nodes.Node_X(increments + 1) = length;
    M.nodes.Node_Z(increments + 1) = length;
  }

  // The points the next criterion call evaluates.
  static void Range(int first, int last) {
    M.soil_layers.i_First_Node_py = first;
    M.soil_layers.i_Last_Node_py = last;
  }
  // Group-action multipliers p and y at every depth of the pile.
  static void Group_Factors(double p, double y) {
    M.options.UsePYModifiers = true;
    M.group_action.i_Number_of_Modifiers = 2;
    M.group_action.Modifier_Depth(1) = 0.0;
    M.group_action.Modifier_Depth(2) = 1000.0;
    M.group_action.P_Multiplier(1) = M.group_action.P_Multiplier(2) = p;
    M.group_action.Y_Multiplier(1) = M.group_action.Y_Multiplier(2) = y;
  }

  // The place of the block of `row` in what the files hold so far (they are closed; a test
  // that goes on reopens them).
  void Expect_Block_Place(const Message& row, std::string_view marker = {}) {
    const std::string report = Read("report.txt");
    kavro::testing::Expect_Block_Place(row, report, Read("messages.txt"), std::nullopt, marker);
  }

  // Closes the files and returns the text of one of them.
  std::string Read(std::string_view name) {
    Report_File.close();
    Message_File.close();
    Plot_File.close();
    return testing::read_file(dir_ / std::string(name));
  }
};

}  // namespace kavro::soil_test
