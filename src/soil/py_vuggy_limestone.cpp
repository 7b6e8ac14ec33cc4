// "Vuggy LS": strong rock described by its uniaxial compressive strength. The curve is
// bi-linear up to the capacity b su of the rock and falls to a small residual resistance
// beyond it. The pile's own deflection enters the curve (not its deflection relative to a
// moving soil), and the lateral load term is never written.
#include "soil/py_vuggy_limestone.h"

#include <cmath>

#include "model/depth_side.h"
#include "model/model.h"
#include "model/units.h"
#include "report/errors.h"
#include "report/files.h"
#include "report/format.h"
#include "soil/py_frame.h"
#include "soil/soil.h"
#include "soil/soil_deps.h"

namespace kavro {

void Compute_PY_Vuggy_Limestone(std::int32_t L) {
  const bool print = fn_PY_Print_Mode();
  const bool us = M.options.IUNITS == USCS;

  PY_Point_Loop([&](const PY_Point& pt) {
    double pmult, ymult, b;
    if (!PY_Multipliers_And_Diameter(pt, pmult, ymult, b)) return false;
    const double qu = fn_Cu_at_Depth_X(pt.z);
    if (Failed()) return false;
    const double gamma = fn_Avg_Gamma_to_Depth_X(pt.z);
    if (Failed()) return false;
    const double su = qu / 2.0;
    M.py_point.PY_Cohesion = su;

    // The top of the layer may take a blend of two layers' strengths: not checked there.
    if (fn_Below(pt.z, M.soil_layers.Layer_Top(L))) {
      if ((M.options.IUNITS == USCS && (qu < 1000.0 || qu > 2500.0)) ||
          (M.options.IUNITS == SI &&
           (qu < KPa_1000_Psi_Vuggy_Limestone || qu > KPa_2500_Psi_Vuggy_Limestone)))
        Add_Warning(msg::Vuggy_Limestone_Strength_Range);
    }
    // A strength of zero or less leaves the curve without an end (yu = 0 / 0) or with
    // negative moduli.
    if (qu <= 0.0) {
      Report_Rock_Strength_Not_Positive(msg::Vuggy_Limestone_Strength, "vuggy limestone", L, pt.z,
                                        qu);
      return false;
    }

    const Vuggy_Limestone_Curve c = fn_Vuggy_Limestone_Curve({b, qu, gamma, pt.zg});

    if (!print) {
      const double y = std::fabs(M.nodes.Node_Y(pt.i)) / ymult;
      // Below 1e-14 the initial slope k, scaled like the rest of the curve.
      M.nodes.Node_Es(pt.i) = y < 1e-14 ? pmult * c.k / ymult : pmult * c.p(y) / (ymult * y);
      return true;
    }

    Write_PY_Block_Title("p-y Curve for Vuggy Limestone (Strong Rock) Criteria");
    Write_PY_Block_Integer("Soil Layer Number", "I12", L);
    Write_PY_Block_Location(L, pt, b);
    Write_PY_Block_Real("Uniaxial compressive strength", "F12.3", qu, M.labels.Label_Stress.view());
    Write_PY_Block_Multipliers(pmult, ymult);

    Write_PY_Line_7(
        M.py_depths.PY_Depth(pt.i),
        us ? "Line 7:  Vuggy limestone p-y curve depth (in), no. p-y points on curve no. "
           : "Line 7:  Vuggy limestone p-y curve depth (m), no. p-y points on curve no. ",
        pt.i);
    // The residual branch beyond yu is not printed.
    double y[17];
    y[0] = 0.0;
    y[1] = c.ya;
    for (int j = 1; j <= 14; ++j) y[j + 1] = c.ya + j * (c.yu - c.ya) / 15.0;
    y[16] = c.yu;
    Write_PY_Curve_Points(
        y, [&c](double yj) { return c.p(yj); }, pmult, ymult,
        us ? "): y(in), p(lb/in), for vuggy limestone rock"
           : "): y(m),  p(kN/m),  for vuggy limestone rock");
    return true;
  });
}

}  // namespace kavro
