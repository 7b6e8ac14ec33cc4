// A uniform soil profile for the clay criteria: one layer from the pile head (the ground
// surface) to 40 ft, a 24-inch pile of 40 ft in 48 increments (node 13 at 10 ft), level
// ground, no group factors, no soil movement. Tests change what they need. The curves of the
// same soils come from the criteria's pure functions with no model at all (Clay_Curve_At).
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "model/model.h"
#include "py_curve_properties.h"
#include "report/errors.h"
#include "report/report_writers.h"
#include "soil/py_clay.h"
#include "soil/py_stiff_clay_dry.h"
#include "soil/soil.h"
#include "soil_fixture.h"
#include "support/temp_files.h"

namespace kavro::soil_test {

// Soil of a clay layer in input units: pcf, psf, pci (the same numbers serve as kN/m3 x
// 1728, kPa x 144 and kN/m3 in the SI cases, which compare like with like).
struct Clay_Soil {
  double gamma_pcf = 0.0;
  double cu_psf = 0.0;
  double e50 = 0.0;
  double J = 0.0;  // "SoftClyJ"
  double k = 0.0;  // "StfClyBW", "StfClyAK"
};

inline const Clay_Soil kSoft{50.0, 400.0, 0.0, 0.25, 0.0};
inline const Clay_Soil kStiff_Dry{120.0, 1500.0, 0.007, 0.0, 500.0};
inline const Clay_Soil kStiff_Wet{60.0, 1500.0, 0.007, 0.0, 0.0};

// The criteria of clay whose curves the pure functions give.
enum class Clay { Soft, Soft_J, Stiff_Dry, Stiff_Dry_K, Stiff_Wet };

// The curve of `clay` as its pure function forms it, at `depth` below level ground (zg and
// the equivalent depth alike) for a pile of diameter b, with the soil's values as given (its
// epsilon-50 and k as the criterion would use them: no default is taken here). Soft clay
// takes its own J of 0.5; cycles 0 is static loading, whose number of cycles the stiff
// clays without free water take as 1.
inline std::function<double(double)> Clay_Curve_At(Clay clay, const Clay_Soil& s, double cycles,
                                                   double depth, double b = 24.0) {
  const double cu = s.cu_psf / 144.0, gamma = s.gamma_pcf / 1728.0;
  const bool cyclic = cycles > 0.0;
  if (clay == Clay::Soft || clay == Clay::Soft_J) {
    Soft_Clay_Inputs in;
    in.b = b;
    in.cu = cu;
    in.gamma = gamma;
    in.J = clay == Clay::Soft ? 0.5 : s.J;
    in.e50 = s.e50;
    in.zg = in.xe = depth;
    in.cyclic = cyclic;
    if (clay == Clay::Soft) return P_Of(fn_Soft_Clay_Curve(in));
    return P_Of(fn_Soft_Clay_J_Curve(in));
  }
  if (clay == Clay::Stiff_Wet) {
    Stiff_Clay_Water_Inputs in;
    in.b = b;
    in.cu = in.ca = cu;
    in.gamma = gamma;
    in.k = s.k;
    in.e50 = s.e50;
    in.zg = in.xe = depth;
    in.cyclic = cyclic;
    return P_Of(fn_Stiff_Clay_Water_Curve(in));
  }
  Dry_Stiff_Clay_Inputs in;
  in.b = b;
  in.cu = cu;
  in.gamma = gamma;
  in.e50 = s.e50;
  in.zg = in.zeq = depth;
  in.cyclic = cyclic;
  in.N = cyclic ? cycles : 1.0;
  if (clay == Clay::Stiff_Dry) return P_Of(fn_Dry_Stiff_Clay_Curve(in));
  return P_Of(fn_Dry_Stiff_Clay_K_Curve(in, s.k));
}

class Clay_Test : public Soil_Test {
 protected:
  void SetUp() override {
    Soil_Test::SetUp();
    Reset_Run_Model();
    Use_Units(1);
    M.options.UsePYModifiers = false;
    M.group_action.i_Number_of_Modifiers = 0;
    M.options.UseSoilMovement_ONE = M.options.UseSoilMovement_ALL = false;
    M.options.UseDistributedLoading_ONE = M.options.UseDistributedLoading_ALL = false;
    M.options.Loading_CYCLIC = false;
    M.options.Number_of_Cycles = 0.0;
    Slope(0.0, 0.0);
    M.options.PrintPYCurves = 0;
    M.soil_layers.i_Rock_Layer_Count = 0;
    M.nodes.Node_Soil_Movement.fill(0.0);
    M.nodes.Node_Q.fill(0.0);
    M.nodes.Node_Es.fill(0.0);
    M.soil_layers.Layer_k_Top.fill(0.0);
    M.soil_layers.Layer_k_Bottom.fill(0.0);
    M.soil_profile.Soil_Strength.fill(0.0);
    M.soil_profile.Unit_Weight.fill(0.0);
    M.soil_profile.Epsilon_50.fill(0.0);
    M.soil_profile.J_Factor.fill(0.0);
    M.soil_layers.i_Number_of_Layers = 0;
    M.sections.i_Number_of_Sections = 1;
    M.sections.Pile_Section(1).i_Section_Type = Section_Rectangular_Concrete;
    M.py_point.PY_J_Input = 0.0;
    M.py_point.PY_Avg_Cohesion = 0.0;
    Set_Uniform_Pile(480.0, 24.0, 48);
  }
  void TearDown() override {
    Soil_Test::TearDown();
    Reset_Run_Model();
  }

  static void Use_Units(int units) {
    M.options.IUNITS = units;
    Set_Unit_Labels(units);
  }
  static void Slope(double ground_deg, double batter_deg) {
    M.geometry.Ground_Slope_Angle = ground_deg * Pi / 180.0;
    M.geometry.Pile_Batter_Angle = batter_deg * Pi / 180.0;
    M.geometry.Effective_Slope_Angle = M.geometry.Ground_Slope_Angle - M.geometry.Pile_Batter_Angle;
  }
  static void Group_Factors(double p, double y) {
    M.options.UsePYModifiers = true;
    M.group_action.i_Number_of_Modifiers = 2;
    M.group_action.Modifier_Depth(1) = 0.0;
    M.group_action.Modifier_Depth(2) = 1000.0;
    M.group_action.P_Multiplier(1) = M.group_action.P_Multiplier(2) = p;
    M.group_action.Y_Multiplier(1) = M.group_action.Y_Multiplier(2) = y;
  }
  static void Cyclic(double N) {
    M.options.Loading_CYCLIC = true;
    M.options.Number_of_Cycles = N;
  }

  // Layer L of the code, uniform soil, in internal units.
  static void Clay_Layer(int L, const char* code, double top, double bottom, const Clay_Soil& s) {
    Set_Layer(L, code, top, bottom);
    for (int k = 2 * L - 1; k <= 2 * L; ++k) {
      M.soil_profile.Unit_Weight(k) = s.gamma_pcf / 1728.0;
      M.soil_profile.Soil_Strength(k) = s.cu_psf / 144.0;
      M.soil_profile.Epsilon_50(k) = s.e50;
      M.soil_profile.J_Factor(k) = s.J;
    }
    M.soil_layers.Layer_k_Top(L) = M.soil_layers.Layer_k_Bottom(L) = s.k;
  }

  // The secant modulus of node i of layer L at deflection Y (solution mode).
  static double Es_At(int L, int i, double Y) {
    M.soil_layers.i_First_Node_py = M.soil_layers.i_Last_Node_py = i;
    M.nodes.Node_Y(i) = Y;
    EXPECT_TRUE(Call_PY_Criterion(L));
    return M.nodes.Node_Es(i);
  }

  // Prints the curve at `depth` of layer L (print mode); the report and plot lines.
  struct Printed {
    std::vector<std::string> report, plot;
  };
  Printed Print_Curve(int L, double depth) {
    M.py_depths.i_Number_of_PY_Depths = 1;
    M.py_depths.PY_Depth(1) = depth;
    M.py_depths.PY_Print_Depth(1) = depth;
    const double x1 = M.nodes.Node_X(1);
    M.nodes.Node_X(1) = depth;
    M.soil_layers.i_First_Node_py = M.soil_layers.i_Last_Node_py = 1;
    M.options.PrintPYCurves = 1;
    Call_PY_Criterion(L);
    M.options.PrintPYCurves = 0;
    M.nodes.Node_X(1) = x1;
    Printed p;
    p.report = testing::split_lines(Read("report.txt"));
    p.plot = testing::split_lines(Read("plot.txt"));
    Reopen_Files();
    return p;
  }

  // The value text of the first key and value line whose label starts with `label`.
  static std::string Value_Of(const std::vector<std::string>& lines, const std::string& label) {
    for (const auto& l : lines) {
      if (l.rfind(label, 0) == 0 && l.size() > 57 && l.compare(55, 2, "= ") == 0) {
        const std::size_t a = l.find_first_not_of(' ', 57);
        return a == std::string::npos ? std::string() : l.substr(a);
      }
    }
    return "(no line " + label + ")";
  }
};

// |a - b| within a relative 1e-9 of b (or 1e-9 absolutely near zero).
inline ::testing::AssertionResult Close(double a, double b) {
  const double tol = 1e-9 * (std::fabs(b) > 1.0 ? std::fabs(b) : 1.0);
  if (std::fabs(a - b) <= tol) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << a << " differs from " << b;
}

}  // namespace kavro::soil_test
