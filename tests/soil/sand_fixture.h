// The sand criteria on a 240-inch pile of 24-inch diameter in 24 increments (node j at
// 10 (j - 1) in), one layer from the pile head unless a test adds more. Every member these
// criteria read is reset first, so that a test sees neither the model a previous test left
// nor the values of a previous run in the process.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "model/model.h"
#include "report/files.h"
#include "report/report_writers.h"
#include "soil/soil.h"
#include "soil_fixture.h"

namespace kavro::soil_test {

inline constexpr double kPcf = 1.0 / 1728.0;  // pounds per cubic foot in pounds per cubic inch
inline constexpr double kPsf = 1.0 / 144.0;   // pounds per square foot in psi
inline constexpr double kDeg = Pi / 180.0;

// One row of a printed curve, read back from its Line 8 record.
struct PY_Row {
  double y, p;
};

class Sand_Criteria : public Soil_Test {
 protected:
  void SetUp() override {
    Reset_Run_Model();
    Soil_Test::SetUp();
    Reset_Soil_Inputs();
    Set_Unit_Labels(1);
    Set_Uniform_Pile(240.0, 24.0, 24);
  }
  // Leaves the options and the soil as a fresh process has them, for suites that do not
  // reset them themselves.
  void TearDown() override {
    Reset_Soil_Inputs();
    M.options.IUNITS = 1;
    Soil_Test::TearDown();
  }

  static void Reset_Soil_Inputs() {
    M.options.UsePYModifiers = false;
    M.group_action.i_Number_of_Modifiers = 0;
    M.options.UseSoilMovement_ONE = M.options.UseSoilMovement_ALL = false;
    M.options.UseDistributedLoading_ONE = M.options.UseDistributedLoading_ALL = false;
    M.run.i_Distributed_Profile = 0;
    M.distributed_loads.i_Distributed_Points.fill(0);
    M.options.PrintPYCurves = 0;
    M.options.Loading_CYCLIC = false;
    M.options.Number_of_Cycles = 0.0;
    M.geometry.Ground_Slope_Angle = M.geometry.Pile_Batter_Angle =
        M.geometry.Effective_Slope_Angle = 0.0;
    M.soil_layers.i_Number_of_Layers = 0;
    M.soil_layers.i_SoilLayer_py_Type.fill(0);
    M.soil_layers.Layer_Top.fill(0.0);
    M.soil_layers.Layer_Bottom.fill(0.0);
    M.soil_layers.Layer_k_Top.fill(0.0);
    M.soil_layers.Layer_k_Bottom.fill(0.0);
    M.soil_layers.Layer_Equivalent_Depth.fill(0.0);
    M.soil_layers.b_Below_Rock_Layer.fill(false);
    M.soil_layers.i_Rock_Layer_Count = 0;
    M.soil_profile.Profile_Depth.fill(0.0);
    M.soil_profile.Unit_Weight_Depth.fill(0.0);
    M.soil_profile.Unit_Weight.fill(0.0);
    M.soil_profile.Friction_Angle.fill(0.0);
    M.soil_profile.Soil_Strength.fill(0.0);
    M.soil_profile.Epsilon_50.fill(0.0);
    M.soil_profile.SPT_Blowcount.fill(0.0);
    M.soil_profile.Residual_Strength.fill(0.0);
    M.nodes.Node_Y.fill(0.0);
    M.nodes.Node_Soil_Movement.fill(0.0);
    M.nodes.Node_Es.fill(0.0);
    M.nodes.Node_Q.fill(0.0);
    M.py_depths.PY_Depth.fill(0.0);
    M.py_depths.PY_Print_Depth.fill(0.0);
    // The pile is given by its property points alone: no section keeps a shape of its own.
    for (long k = 1; k <= Max_Sections; ++k)
      M.sections.Pile_Section(k).i_Section_Type = Section_Rectangular_Concrete;
  }

  // Layer L with the same effective unit weight (internal units) at both points.
  static void Layer(int L, std::string_view code, double top, double bottom, double gamma) {
    Set_Layer(L, code, top, bottom);
    M.soil_profile.Unit_Weight(2 * L - 1) = M.soil_profile.Unit_Weight(2 * L) = gamma;
  }
  // The same value at the top and the bottom point of layer L.
  template <class Array>
  static void Both(Array& a, int L, double v) {
    a(2 * L - 1) = a(2 * L) = v;
  }
  static void Slope(double ground_degrees, double batter_degrees) {
    M.geometry.Ground_Slope_Angle = ground_degrees * kDeg;
    M.geometry.Pile_Batter_Angle = batter_degrees * kDeg;
    M.geometry.Effective_Slope_Angle = M.geometry.Ground_Slope_Angle + M.geometry.Pile_Batter_Angle;
  }

  // Runs criterion(L) in print mode for output depths at the given depths below the pile
  // head, all in layer L, as the report of curves at specified depths arranges it.
  template <class Criterion>
  static void Print(Criterion criterion, int L, std::initializer_list<double> depths) {
    int k = 0;
    for (double d : depths) {
      ++k;
      M.py_depths.PY_Depth(k) = M.py_depths.PY_Print_Depth(k) = M.nodes.Node_X(k) = d;
    }
    Range(1, k);
    M.options.PrintPYCurves = 1;
    criterion(L);
    M.options.PrintPYCurves = 0;
    for (int j = 1; j <= k; ++j) M.nodes.Node_X(j) = M.nodes.Node_Z(j);
  }

  // The rows of every printed curve, in order, from the plot file (closes the files).
  std::vector<PY_Row> Plot_Rows() {
    std::vector<PY_Row> rows;
    const std::string plot = Read("plot.txt");
    std::size_t at = 0;
    while (at < plot.size()) {
      std::size_t end = plot.find('\n', at);
      if (end == std::string::npos) end = plot.size();
      const std::string line = plot.substr(at, end - at);
      if (line.size() > 104 && line.compare(104, 7, "Line 8(") == 0) {
        rows.push_back({std::strtod(line.substr(0, 15).c_str(), nullptr),
                        std::strtod(line.substr(15, 15).c_str(), nullptr)});
      }
      at = end + 1;
    }
    return rows;
  }
};

// A key and value line of a report block: the label padded to column 56, "= ", the value
// as printed and the unit after one blank.
inline std::string Key(std::string label, const std::string& value, const std::string& unit = "") {
  label.resize(55, ' ');
  return label + "= " + value + (unit.empty() ? "" : " " + unit) + "\n";
}

// An expected row (y, p) given to y_decimals and p_decimals: within a little more than half
// a unit of the last digit given, plus the rounding of the plot record's eight digits.
inline void Expect_Row(const PY_Row& got, double y, double p, int y_decimals = 7,
                       int p_decimals = 4) {
  EXPECT_NEAR(got.y, y, 0.6 * std::pow(10.0, -y_decimals) + 5e-8 * std::fabs(y)) << "y";
  EXPECT_NEAR(got.p, p, 0.6 * std::pow(10.0, -p_decimals) + 5e-8 * std::fabs(p)) << "p";
}

inline bool Contains(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

}  // namespace kavro::soil_test
