// "StfClyAK": the curve of stiff clay above the water table cut off by an initial straight
// line of slope k zg, with the layer's subgrade modulus k or its default.
#include <cmath>

#include "model/model.h"
#include "model/units.h"
#include "report/files.h"
#include "report/format.h"
#include "soil/clay_defaults.h"
#include "soil/py_clay.h"
#include "soil/py_frame.h"
#include "soil/py_stiff_clay_dry.h"
#include "soil/soil.h"
#include "soil/soil_deps.h"

namespace kavro {

namespace {

// The subgrade modulus at depth z of layer L. A bottom value of 0 or less takes the top
// value, in the layer table for the rest of the run; only a top value of exactly 0 asks
// for the default.
double Subgrade_Modulus(std::int32_t L, double z, int strength_class, bool cyclic) {
  const double kt = M.soil_layers.Layer_k_Top(L);
  if (M.soil_layers.Layer_k_Bottom(L) <= 0.0) M.soil_layers.Layer_k_Bottom(L) = kt;
  const double kb = M.soil_layers.Layer_k_Bottom(L);
  double k = kt == kb ? kt
                      : kt + (z - M.soil_layers.Layer_Top(L)) * (kb - kt) /
                                 (M.soil_layers.Layer_Bottom(L) - M.soil_layers.Layer_Top(L));
  if (kt == 0.0 && strength_class > 0) {
    if (M.options.IUNITS == USCS)
      k = (cyclic ? kStiff_Clay_Dry_K_Cyclic_US : kStiff_Clay_Dry_K_Static_US)[strength_class - 1];
    if (M.options.IUNITS == SI)
      k = (cyclic ? kStiff_Clay_Dry_K_Cyclic_SI : kStiff_Clay_Dry_K_Static_SI)[strength_class - 1];
  }
  return k;
}

// The print-mode block of point pt: its values, then the table of 17 points.
void Print_Dry_Stiff_Clay_K_Curve(std::int32_t L, const PY_Point& pt, const Dry_Stiff_Clay_Point& v,
                                  double k, const Dry_Stiff_Clay_K_Curve& c) {
  const bool us = M.options.IUNITS == USCS;
  const Dry_Stiff_Clay_Inputs& in = v.in;
  const bool cyclic = in.cyclic;
  Report_File.blank_lines(2);
  Report_File.line(
      cyclic ? "p-y Curve Computed Using Cyclic Criteria for Stiff Clay without Free Water"
             : "p-y Curve Computed Using Static Criteria for Stiff Clay without Free Water");
  Report_File.line("with Option of Defining Initial k");
  Report_File.end_line();
  Write_PY_Block_Integer("Soil Layer Number", "I12", L);
  Write_Layer_Top_Line("Depth of top of Layer ", L);
  Write_Block_Depth_Line("Depth of p-y curve below pile head", pt.z);
  Write_Block_Depth_Line("Depth of p-y curve below ground surface", pt.zg);
  Write_Block_Depth_Line(cyclic ? "Equivalent Depth of p-y curve" : "Equivalent depth of p-y curve",
                         in.zeq);
  Write_Pile_Diameter_Line("Pile diameter", in.b);
  const char* gamma_label = cyclic ? "Average Eff. Unit Weight" : "Average eff. unit weight";
  if (us) {
    Write_PY_Block_Real("Undrained cohesion", "F12.3", in.cu * Square_Inches_Per_Square_Foot,
                        M.labels.Label_Pressure.view());
    Write_PY_Block_Real(gamma_label, "F12.3", in.gamma * Cubic_Inches_Per_Cubic_Foot,
                        M.labels.Label_Unit_Weight.view());
  } else {
    Write_PY_Block_Real("Undrained cohesion", "F12.3", in.cu, M.labels.Label_Stress.view());
    Write_PY_Block_Real(gamma_label, "F12.5", in.gamma, M.labels.Label_Unit_Weight_In.view());
  }
  Write_PY_Block_Real(cyclic ? "kpy" : "k_py", "F12.0", k, M.labels.Label_Unit_Weight_In.view());
  Write_PY_Block_Real(cyclic ? "Epsilon-50" : "Epsilon_50", "F12.5", in.e50);
  Write_PY_Block_Real("Pct", "F12.3", c.clay.Pct, M.labels.Label_Line_Load.view());
  Write_PY_Block_Real("Pcd", "F12.3", c.clay.Pcd, M.labels.Label_Line_Load.view());
  Write_PY_Block_Real("Pu", "F12.3", c.clay.Pu, M.labels.Label_Line_Load.view());
  Write_PY_Block_Real("y50", "F12.3", c.clay.y50, M.labels.Label_Length.view());
  Write_PY_Block_Real("p-multiplier", "F12.5", v.pmult);
  Write_PY_Block_Real("y-multiplier", "F12.5", v.ymult);
  if (cyclic) Write_PY_Block_Real("Number of Cycles of Loading", "F12.0", in.N, "cycles");

  Write_PY_Line_7(M.py_depths.PY_Depth(pt.i),
                  us ? "Line 7:  Stiff clay w/o free water with k p-y curve depth (in), no. p-y "
                       "points on curve no. "
                     : "Line 7:  Stiff clay w/o free water with k p-y curve depth (m), no. p-y "
                       "points on curve no. ",
                  pt.i);
  double y[17];
  Dry_Stiff_Clay_Deflections(c.clay.y50, y);
  Write_PY_Curve_Points(
      y, [&c](double yk) { return c.p(yk); }, v.pmult, v.ymult,
      us ? "): y(in), p(lb/in), for stiff clay w/o water with k"
         : "): y(m),  p(kN/m),  for stiff clay w/o water with k");
}

}  // namespace

void Compute_PY_Stiff_Clay_Without_Free_Water_With_K(std::int32_t L) {
  const bool print = fn_PY_Print_Mode();
  const bool cyclic = M.options.Loading_CYCLIC;
  Dry_Stiff_Clay_Loop(
      L, Dry_Stiff_Clay::With_K, [&](const PY_Point& pt, const Dry_Stiff_Clay_Point& v) {
        const double k = Subgrade_Modulus(L, pt.z, v.strength_class, cyclic);
        const Dry_Stiff_Clay_K_Curve c = fn_Dry_Stiff_Clay_K_Curve(v.in, k);
        if (!print) {
          const double y = fn_PY_Relative_Deflection(pt.i, v.ymult, true);
          // Below 1e-14 the slope of the initial line, scaled like the rest of the curve.
          M.nodes.Node_Es(pt.i) =
              y >= 1e-14 ? v.pmult / v.ymult * c.p(y) / std::fabs(y) : v.pmult * c.kx / v.ymult;
          Set_PY_Soil_Movement_Load(pt);
          return true;
        }
        Print_Dry_Stiff_Clay_K_Curve(L, pt, v, k, c);
        return true;
      });
}

}  // namespace kavro
