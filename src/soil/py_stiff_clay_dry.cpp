// "StfClyAW": stiff clay above the water table for static and cyclic loading, with sloping
// ground and pile batter and the equivalent depth of the layering correction. The point
// values it shares with "StfClyAK" are formed here too.
#include "soil/py_stiff_clay_dry.h"

#include <cmath>

#include "model/model.h"
#include "model/units.h"
#include "report/errors.h"
#include "report/files.h"
#include "report/format.h"
#include "soil/py_clay.h"
#include "soil/py_frame.h"
#include "soil/soil.h"
#include "soil/soil_deps.h"

namespace kavro {

namespace {

// Strength classes of the default epsilon-50 (psi; kPa); a strength that is not a number
// falls to the last class ("otherwise").
constexpr double kBounds_US[3] = {Psi_1000_Psf, Psi_2000_Psf, Psi_4000_Psf};
constexpr double kBounds_SI[3] = {47.88025694, 95.76051388, 191.5210278};
constexpr double kE50_Default[4] = {0.011, 0.007, 0.005, 0.004};

// Input Data Error 13: zero strength below the first point of the layer; the two criteria
// word their solution lines differently.
void Report_Zero_Cohesion(Dry_Stiff_Clay variant) {
  if (variant == Dry_Stiff_Clay::Plain) {
    Write_Message_Block({
        msg::Stiff_Clay_Dry_Zero_Cohesion.heading,
        "",
        "An error was detected in the input data.",
        "Problem:  Zero was input for cohesion of stiff clay without free water.",
        "",
        "Solution: Please check the values of soil shear strength and revise the input data.",
        "",
    });
  } else {
    Write_Message_Block({
        msg::Stiff_Clay_Dry_Zero_Cohesion.heading,
        "",
        "An error was detected in the input data.",
        "Problem:  Zero was input for cohesion of stiff clay without free water.",
        "",
        "Solution:  Please check the values of soil shear strength and revise ",
        "the input data.",
        "",
    });
  }
  Record_Error(msg::Stiff_Clay_Dry_Zero_Cohesion);
}

// Strength warnings: 3061 to 3064, or 3261 to 3264 for the variant with k.
void Warn_Strength(double cu, Dry_Stiff_Clay variant) {
  const bool plain = variant == Dry_Stiff_Clay::Plain;
  if (M.options.IUNITS == USCS) {
    if (cu < Psi_500_Psf)
      Add_Warning(plain ? msg::Stiff_Clay_Dry_Strength_Low_US : msg::Stiff_Clay_K_Strength_Low_US);
    if (cu > Psi_8000_Psf)
      Add_Warning(plain ? msg::Stiff_Clay_Dry_Strength_High_US
                        : msg::Stiff_Clay_K_Strength_High_US);
  } else if (M.options.IUNITS == SI) {
    if (cu < 23.94)
      Add_Warning(plain ? msg::Stiff_Clay_Dry_Strength_Low_SI : msg::Stiff_Clay_K_Strength_Low_SI);
    if (cu > 383.04)
      Add_Warning(plain ? msg::Stiff_Clay_Dry_Strength_High_SI
                        : msg::Stiff_Clay_K_Strength_High_SI);
  }
}

}  // namespace

void Dry_Stiff_Clay_Deflections(double y50, double (&y)[17]) {
  const double range = 16.0 + 9.6 * std::log10(M.options.Number_of_Cycles);
  y[0] = 0.0;
  for (int j = 2; j <= 16; ++j) {
    const double t = (j - 1) / 15.0;
    y[j - 1] = std::pow(t, 4.0) * range * y50;
  }
  y[16] = 1.25 * range * y50;
}

bool fn_Start_Dry_Stiff_Clay(std::int32_t L, Dry_Stiff_Clay variant) {
  if (M.soil_layers.i_Last_Node_py < M.soil_layers.i_First_Node_py) return false;
  if (variant == Dry_Stiff_Clay::Plain) {
    M.options.Number_of_Cycles = fn_Max(1.0, M.options.Number_of_Cycles);
  } else if (M.options.Number_of_Cycles == 0.0) {
    M.options.Number_of_Cycles = 1.0;
  }
  return fn_Clay_Slope_Angle_Usable(L);
}

bool fn_Dry_Stiff_Clay_Point(std::int32_t L, const PY_Point& pt, Dry_Stiff_Clay variant,
                             double& cu_previous, Dry_Stiff_Clay_Point& v) {
  v.pmult = fn_pMult_at_Depth_X(pt.z);
  if (Failed()) return false;
  v.ymult = fn_yMult_at_Depth_X(pt.z);
  if (Failed()) return false;
  Pile_Properties_At_Node(pt.i, pt.x);
  // The variant with k makes no test here; the routine sets no status anyway.
  if (variant == Dry_Stiff_Clay::Plain && Failed()) return false;
  v.b = M.at_depth.Diameter_at_X;
  M.py_point.PY_Diameter = v.b;
  v.cu = fn_Cu_at_Depth_X(pt.z);
  if (Failed()) return false;
  const bool at_interface = M.soil_lookup.b_AtNode;
  M.py_point.PY_Cohesion = v.cu;
  if (L == 1) {
    fn_Avg_Cu_to_Depth_X(pt.z);  // only for its check of the depth
    if (Failed()) return false;
  }
  v.gamma = fn_Avg_Gamma_to_Depth_X(pt.z);
  if (Failed()) return false;
  v.e50 = fn_E50_at_Depth_X(pt.z);
  if (Failed()) return false;

  const bool first = pt.i == M.soil_layers.i_First_Node_py;
  if (!first && v.cu < 1e-10) {
    Report_Zero_Cohesion(variant);
    return false;
  }
  if (!at_interface) Warn_Strength(v.cu, variant);
  // Stored for the record only; neither criterion reads it.
  M.py_point.PY_Avg_Cohesion = first ? v.cu : (cu_previous + v.cu) / 2.0;
  cu_previous = v.cu;

  v.strength_class = 0;
  if (M.options.IUNITS == USCS) v.strength_class = fn_Strength_Class(v.cu, kBounds_US);
  if (M.options.IUNITS == SI) v.strength_class = fn_Strength_Class(v.cu, kBounds_SI);
  if ((M.options.IUNITS == USCS || M.options.IUNITS == SI) && v.strength_class == 0)
    v.strength_class = 4;
  if (v.e50 <= 0.0 && v.strength_class > 0) v.e50 = kE50_Default[v.strength_class - 1];

  v.zeq = fn_PY_Equivalent_Depth(L, pt, 1e-8);
  v.Pct = 3.0 * v.cu * v.b + v.gamma * v.b * pt.zg + 0.5 * v.cu * v.zeq;
  const double theta = M.geometry.Effective_Slope_Angle;
  if (std::fabs(theta) > 1e-20) {
    const Slope_Factors f = fn_Slope_Factors(0.70710678119);
    v.Pct = v.Pct * fn_Stiff_Clay_Slope_Factor(f, theta, M.nodes.Node_Y(pt.i));
  }
  v.Pcd = 9.0 * v.cu * v.b;
  v.Pu = fn_Min(v.Pct, v.Pcd);
  v.y50 = 2.5 * v.e50 * v.b;
  return true;
}

void Compute_PY_Stiff_Clay_Without_Free_Water(std::int32_t L) {
  const bool print = fn_PY_Print_Mode();
  const bool us = M.options.IUNITS == USCS;
  const bool cyclic = M.options.Loading_CYCLIC;
  Dry_Stiff_Clay_Loop(
      L, Dry_Stiff_Clay::Plain, [&](const PY_Point& pt, const Dry_Stiff_Clay_Point& v) {
        const double N = M.options.Number_of_Cycles;  // as corrected at the start of the call
        const double Pu = v.Pu, y50 = v.y50;
        const double y50_cyclic = (1.0 + 0.6 * std::log10(N)) * y50;
        auto p_of_y = [&](double y) {
          if (cyclic) return fn_Min(Pu, 0.5 * Pu * std::pow(y / y50_cyclic, 0.25));
          return y <= 16.0 * y50 ? 0.5 * Pu * std::pow(y / y50, 0.25) : Pu;
        };

        if (!print) {
          const double ys = 2e-5 * v.b;
          const double y = fn_PY_Relative_Deflection(pt.i, v.ymult, true);
          if (y < ys) {
            // The secant of the static curve at ys, with the multipliers.
            M.nodes.Node_Es(pt.i) = 0.5 * Pu * std::pow(y50 / ys, 0.75) / y50 * v.pmult / v.ymult;
          } else {
            M.nodes.Node_Es(pt.i) = v.pmult / v.ymult * p_of_y(y) / std::fabs(y);
          }
          Set_PY_Soil_Movement_Load(pt);
          return true;
        }

        // At the cap the printed equivalent depth is the true depth.
        const double zeq = Pu == v.Pcd ? pt.zg : v.zeq;
        Write_PY_Block_Title(
            cyclic ? "p-y Curve Computed Using Cyclic Criteria for Stiff Clay without Free Water"
                   : "p-y Curve Computed Using Static Criteria for Stiff Clay without Free Water");
        Write_PY_Block_Integer("Soil Layer Number", "I12", L);
        Write_Block_Depth_Line("Depth of p-y curve below pile head", pt.z);
        Write_Block_Depth_Line("Depth of p-y curve below ground surface", pt.zg);
        Write_Layer_Top_Line("Depth of top of layer ", L);
        Write_Block_Depth_Line("Equiv. depth of p-y curve below ground surface", zeq);
        Write_Pile_Diameter_Line("Pile diameter", v.b);
        Write_Slope_Angle_Lines();
        Write_PY_Block_Real("Undrained cohesion", "F12.3", v.cu, M.labels.Label_Stress.view());
        if (us) {
          Write_PY_Block_Real("Undrained cohesion", "F12.3", v.cu * Square_Inches_Per_Square_Foot,
                              M.labels.Label_Pressure.view());
        }
        Write_PY_Block_Real("Average effective unit weight", "F12.5", v.gamma,
                            M.labels.Label_Unit_Weight_In.view());
        if (us) {
          Write_PY_Block_Real("Average effective unit weight", "F12.3",
                              v.gamma * Cubic_Inches_Per_Cubic_Foot,
                              M.labels.Label_Unit_Weight.view());
        }
        Write_PY_Block_Real("Epsilon-50", "F12.5", v.e50);
        Write_PY_Block_Real("Pct", "F12.3", v.Pct, M.labels.Label_Line_Load.view());
        Write_PY_Block_Real("Pcd", "F12.3", v.Pcd, M.labels.Label_Line_Load.view());
        Write_PY_Block_Real("Pu", "F12.3", Pu, M.labels.Label_Line_Load.view());
        Write_PY_Block_Real("y50", "F12.5", y50, M.labels.Label_Length.view());
        Write_PY_Block_Real("p-multiplier", "F12.5", v.pmult);
        Write_PY_Block_Real("y-multiplier", "F12.5", v.ymult);
        if (cyclic) Write_PY_Block_Real("Number of cycles of loading ", "F12.0", N, "cycles");

        Write_PY_Line_7(M.py_depths.PY_Depth(pt.i),
                        us ? "Line 7:  Stiff clay w/o free water p-y curve depth (in), no. p-y "
                             "points on curve no. "
                           : "Line 7:  Stiff clay w/o free water p-y curve depth (m), no. p-y "
                             "points on curve no. ",
                        pt.i);
        double y[17];
        Dry_Stiff_Clay_Deflections(y50, y);
        Write_PY_Curve_Points(y, p_of_y, v.pmult, v.ymult,
                              us ? "): y(in), p(lb/in), for stiff clay w/o water"
                                 : "): y(m),  p(kN/m),  for stiff clay w/o water");
        return true;
      });
}

}  // namespace kavro
