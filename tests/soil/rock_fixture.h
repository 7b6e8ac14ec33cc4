// A 24 in elastic pile (E 3.6e6 psi) 40 ft long, vertical, its head at the ground surface,
// in one soil layer from 0 to 40 ft with the same values at its top and bottom and an
// effective unit weight of 130 pcf; nodes every 10 in. Everything the rock and field-test
// criteria read is set here, so that the tests do not depend on what ran before them in
// the process. Curves are evaluated at a node (solution mode) or printed at one output
// depth (print mode), and the printed block and table are read back as numbers.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "model/model.h"
#include "pile/pile_numerics.h"
#include "report/report_writers.h"
#include "soil/soil.h"
#include "soil_fixture.h"
#include "support/temp_files.h"

namespace kavro::soil_test {

inline constexpr double kDiameter = 24.0;
inline constexpr double kLength = 480.0;
inline constexpr double kModulus = 3.6e6;
inline const double kInertia = Pi * std::pow(kDiameter, 4) / 64.0;
inline const double kEI = kModulus * kInertia;    // 5.86297e10 lb-in^2
inline constexpr double kGamma = 130.0 / 1728.0;  // pci

// The printed curve of one output depth: the key and value lines of its block by label,
// and the 17 table rows.
struct Printed_Curve {
  std::map<std::string, double> values;
  std::map<std::string, std::string> texts;  // what follows "= " on each line
  std::vector<std::pair<double, double>> rows;
};

inline Printed_Curve Parse_Curve(const std::string& report) {
  Printed_Curve c;
  const auto lines = kavro::testing::split_lines(report);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const std::string& s = lines[i];
    if (s.size() > 57 && s.compare(55, 2, "= ") == 0) {
      std::string label = s.substr(0, 55);
      label.erase(label.find_last_not_of(' ') + 1);
      c.values[label] = std::strtod(s.c_str() + 57, nullptr);
      c.texts[label] = s.substr(57);
    }
    if (s == "---------------   ---------------") {
      for (std::size_t k = i + 1; k < lines.size() && k <= i + 17; ++k) {
        char* end = nullptr;
        const double y = std::strtod(lines[k].c_str(), &end);
        c.rows.emplace_back(y, std::strtod(end, nullptr));
      }
      break;
    }
  }
  return c;
}

class Rock_Test : public Soil_Test {
 protected:
  void SetUp() override {
    Reset_Run_Model();
    Soil_Test::SetUp();
    Clear_Soil_And_Options();
    Use_Units(1);
    Set_Uniform_Pile(kLength, kDiameter, 48);
    for (int k = 1; k <= 2; ++k) {
      M.property_profile.Prop_Inertia(k) = kInertia;
      M.property_profile.Prop_Modulus(k) = kModulus;
    }
    M.sections.i_Number_of_Sections = 1;
    M.sections.Pile_Section(1).i_Section_Type = Section_Rectangular_Concrete;
    M.nodes.i_First_Node_Of_Section(1) = 1;
    M.nodes.i_Last_Node_Of_Section(1) = 49;
    for (int j = 1; j <= 49; ++j) M.nodes.Node_EI0(j) = kEI;
  }

  void TearDown() override {
    M.options.PrintPYCurves = 0;
    Soil_Test::TearDown();
  }

  // The helpers are public, so that tables of cases can build their profiles.
 public:
  static void Clear_Soil_And_Options() {
    M.soil_layers.i_Number_of_Layers = 0;
    M.soil_profile.i_Number_of_Profile_Points = 0;
    M.soil_profile.i_Number_of_Unit_Weight_Points = 0;
    M.geometry.Ground_Surface_Depth = 0.0;
    for (auto* a : {&M.soil_profile.Profile_Depth,
                    &M.soil_profile.Soil_Strength,
                    &M.soil_profile.RQD,
                    &M.soil_profile.k_rm,
                    &M.soil_profile.SPT_Blowcount,
                    &M.soil_profile.Cone_Tip_Resistance,
                    &M.soil_profile.Dilatometer_Modulus,
                    &M.soil_profile.Pressuremeter_Modulus,
                    &M.soil_profile.Elastic_Subgrade_Modulus,
                    &M.soil_profile.Intact_Rock_Strength,
                    &M.soil_profile.HB_mi,
                    &M.soil_profile.GSI,
                    &M.soil_profile.Poisson_Ratio,
                    &M.soil_profile.Rock_Mass_Modulus,
                    &M.soil_profile.Intact_Rock_Modulus,
                    &M.soil_profile.Unit_Weight_Depth,
                    &M.soil_profile.Unit_Weight,
                    &M.soil_profile.Friction_Angle,
                    &M.soil_profile.Epsilon_50,
                    &M.soil_profile.J_Factor,
                    &M.soil_profile.Residual_Strength})
      a->fill(0.0);
    M.soil_profile.Field_Test_Type.fill(0);
    M.soil_profile.Rock_Type.fill(0);
    M.soil_layers.i_SoilLayer_py_Type.fill(0);
    M.soil_layers.Layer_Top.fill(0.0);
    M.soil_layers.Layer_Bottom.fill(0.0);
    M.soil_layers.Layer_k_Top.fill(0.0);
    M.soil_layers.Layer_k_Bottom.fill(0.0);
    M.soil_layers.i_TopNodeInLayer.fill(0);
    M.soil_layers.i_BottomNodeInLayer.fill(0);
    M.soil_layers.i_Rock_Layer_Count = 0;
    M.options.UsePYModifiers = false;
    M.group_action.i_Number_of_Modifiers = 0;
    M.options.UseSoilMovement_ONE = M.options.UseSoilMovement_ALL = false;
    M.options.UseDistributedLoading_ONE = M.options.UseDistributedLoading_ALL = false;
    M.nodes.Node_Soil_Movement.fill(0.0);
    M.nodes.Node_Y.fill(0.0);
    M.nodes.Node_Es.fill(0.0);
    M.nodes.Node_Q.fill(0.0);
    M.options.Number_of_Cycles = 0.0;
    M.options.Loading_CYCLIC = false;
    M.options.PrintPYCurves = 0;
    M.py_depths.i_Number_of_PY_Depths = 0;
  }

  static void Use_Units(std::int32_t units) {
    M.options.IUNITS = units;
    Set_Unit_Labels(units);
  }

  // Layer L of the code with its unit weight at both points; the nodes are assigned to the
  // layers again.
  static void Layer(int L, std::string_view code, double top, double bottom,
                    double gamma = kGamma) {
    Set_Layer(L, code, top, bottom);
    M.soil_profile.Unit_Weight(2 * L - 1) = M.soil_profile.Unit_Weight(2 * L) = gamma;
    Assign_Nodes_To_Layers(M.nodes.i_Number_of_Nodes);
  }

  // The same value at both profile points of layer L.
  template <class A>
  static void Both(A& a, int L, double v) {
    a(2 * L - 1) = a(2 * L) = v;
  }

  // Weak rock of the hand calculations: qu 500 psi, Eir 50000 psi, RQD 50, k_rm 0.0002.
  static void Weak_Rock_Layer(int L, double top, double bottom) {
    Layer(L, "WeakRock", top, bottom);
    Both(M.soil_profile.Soil_Strength, L, 500.0);
    M.soil_layers.Layer_k_Top(L) = M.soil_layers.Layer_k_Bottom(L) = 50000.0;
    Both(M.soil_profile.RQD, L, 50.0);
    Both(M.soil_profile.k_rm, L, 0.0002);
  }

  // Massive rock of strength qu, intact modulus Ei and input rock mass modulus Em, with
  // mi 17, GSI 50 and Poisson's ratio 0.25.
  static void Massive_Rock_Values(int L, double qu, double Ei, double Em) {
    Both(M.soil_profile.Intact_Rock_Strength, L, qu);
    Both(M.soil_profile.Intact_Rock_Modulus, L, Ei);
    Both(M.soil_profile.Rock_Mass_Modulus, L, Em);
    Both(M.soil_profile.HB_mi, L, 17.0);
    Both(M.soil_profile.GSI, L, 50.0);
    Both(M.soil_profile.Poisson_Ratio, L, 0.25);
  }

  static void Group_Factors(double p, double y) {
    M.options.UsePYModifiers = true;
    M.group_action.i_Number_of_Modifiers = 2;
    M.group_action.Modifier_Depth(1) = -1000.0;
    M.group_action.Modifier_Depth(2) = 10000.0;
    M.group_action.P_Multiplier(1) = M.group_action.P_Multiplier(2) = p;
    M.group_action.Y_Multiplier(1) = M.group_action.Y_Multiplier(2) = y;
  }

  // The modulus that the criterion of layer L gives node j at deflection y.
  template <class Criterion>
  static double Modulus_At(Criterion criterion, int L, int j, double y) {
    M.nodes.Node_Y(j) = y;
    M.soil_layers.i_First_Node_py = M.soil_layers.i_Last_Node_py = j;
    criterion(L);
    return M.nodes.Node_Es(j);
  }

 protected:
  // Prints the curve of layer L at vertical depth z and distance x along the pile; the
  // report is read back and reopened empty.
  template <class Criterion>
  Printed_Curve Print_At(Criterion criterion, int L, double z, double x) {
    M.options.PrintPYCurves = 1;
    M.py_depths.i_Number_of_PY_Depths = 1;
    M.py_depths.PY_Depth(1) = M.py_depths.PY_Print_Depth(1) = z;
    const double x1 = M.nodes.Node_X(1);
    M.nodes.Node_X(1) = x;
    M.soil_layers.i_First_Node_py = M.soil_layers.i_Last_Node_py = 1;
    criterion(L);
    M.nodes.Node_X(1) = x1;
    M.options.PrintPYCurves = 0;
    report_ = Read("report.txt");
    plot_ = Read("plot.txt");
    messages_ = Read("messages.txt");
    Reopen_Files();
    return Parse_Curve(report_);
  }
  // The same on a vertical pile, where x = z.
  template <class Criterion>
  Printed_Curve Print_At(Criterion criterion, int L, double z) {
    return Print_At(criterion, L, z, z);
  }

  // The texts of the three files after a solution-mode call (files reopened empty).
  void Read_Files() {
    report_ = Read("report.txt");
    plot_ = Read("plot.txt");
    messages_ = Read("messages.txt");
    Reopen_Files();
  }

  static bool Has(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
  }

  std::string report_, plot_, messages_;
};

// Relative closeness for values given to a number of significant digits.
inline ::testing::AssertionResult Near_Rel(double actual, double expected, double rel) {
  if (std::fabs(actual - expected) <= rel * std::fabs(expected))
    return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << actual << " is not within " << rel << " of " << expected;
}

}  // namespace kavro::soil_test
