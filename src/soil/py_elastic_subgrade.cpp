// "Elast SG": a linear spring p = k b y with the subgrade modulus k linear in depth between
// the layer's two profile points.
#include "soil/py_elastic_subgrade.h"

#include "model/model.h"
#include "model/units.h"
#include "report/format.h"
#include "soil/py_frame.h"
#include "soil/soil.h"
#include "soil/soil_deps.h"

namespace kavro {

// Profile points 2L - 1 and 2L hold the top and bottom of layer L; for example, layer 3 uses
// points 5 and 6. The multipliers and then the pile properties are looked up first, each followed
// by the status test.
void Compute_PY_Elastic_Subgrade(std::int32_t L) {
  const bool print = fn_PY_Print_Mode();
  const bool us = M.options.IUNITS == USCS;
  const std::int32_t t = 2 * L - 1, bt = 2 * L;
  PY_Point_Loop([&](const PY_Point& pt) {
    const double pmult = fn_pMult_at_Depth_X(pt.z);
    if (Failed()) return false;
    const double ymult = fn_yMult_at_Depth_X(pt.z);
    if (Failed()) return false;
    Pile_Properties_At_Node(pt.i, pt.x);
    if (Failed()) return false;

    const double D1 = M.soil_profile.Profile_Depth(t), D2 = M.soil_profile.Profile_Depth(bt);
    const double k1 = M.soil_profile.Elastic_Subgrade_Modulus(t),
                 k2 = M.soil_profile.Elastic_Subgrade_Modulus(bt);
    // Exact equality: equal depths would make fn_Elastic_Subgrade_Curve divide by zero. The error
    // is reported and the point loop stops.
    if (D2 == D1) {
      // No gradient over a layer of zero thickness.
      Report_Zero_Thickness_Layer(L, pt.z);
      return false;
    }
    const double b = M.at_depth.Diameter_at_X;
    const Elastic_Subgrade_Curve c = fn_Elastic_Subgrade_Curve({b, pt.z, D1, D2, k1, k2});
    const double k = c.k;
    M.py_point.PY_Diameter = b;

    if (!print) {
      // The modulus does not depend on the deflection.
      M.nodes.Node_Es(pt.i) = pmult * k * b / ymult;
      Set_PY_Soil_Movement_Load(pt);
      return true;
    }

    // In US customary runs, depths held in inches are divided by 12 to print feet.
    const double ft = us ? Inches_Per_Foot : 1.0;
    Write_PY_Block_Title("p-y Curve for Elastic Subgrade");
    Write_PY_Block_Integer("Soil Layer Number", "I10", L);
    Write_PY_Block_Real(format("(A,I0,A)", {"Depth of top of Layer ", static_cast<long long>(L),
                                            " below pile head"}),
                        "F12.3", M.soil_layers.Layer_Top(L) / ft, M.labels.Label_Depth.view());
    const std::string_view depth_unit =
        us ? M.labels.Label_Depth.view() : M.labels.Label_Length.view();
    Write_PY_Block_Real("Depth of p-y curve below pile head", "F12.3", pt.z / ft, depth_unit);
    Write_PY_Block_Real("Depth of p-y curve below ground surface", "F12.3", pt.zg / ft, depth_unit);
    Write_PY_Block_Real("Pile diameter", "F12.3", b, M.labels.Label_Length.view());
    Write_PY_Block_Real("Elastic subgrade modulus", "F12.3", k,
                        M.labels.Label_Unit_Weight_In.view());
    Write_PY_Block_Multipliers(pmult, ymult);

    Write_PY_Line_7(
        M.py_depths.PY_Depth(pt.i),
        us ? "Line 7:  elastic subgrade p-y curve depth (in) , no. p-y points on curve no. "
           : "Line 7:  elastic subgrade p-y curve depth (m), no. p-y points on curve no. ",
        pt.i);
    double y[17];
    // The 17 deflections run from 0 to 0.2 b in steps of 0.0125 b; for b = 0.6 they are 0, 0.0075,
    // ..., 0.12.
    for (int j = 1; j <= 17; ++j) y[j - 1] = (j - 1) * 0.0125 * b;
    Write_PY_Curve_Points(
        y, [&c](double yj) { return c.p(yj); }, pmult, ymult,
        us ? "): y(in), p(lb/in), for elastic subgrade"
           : "): y(m),  p(kN/m),  for elastic subgrade");
    return true;
  });
}

}  // namespace kavro
