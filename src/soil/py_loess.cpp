// "KS Loess": a curve of hyperbolic form whose ultimate resistance comes from the cone tip
// resistance and is reduced for the number of load cycles. Soil movement enters the
// deflection but the lateral load term is never written.
#include "soil/py_loess.h"

#include <cmath>

#include "model/depth_side.h"
#include "model/model.h"
#include "report/errors.h"
#include "report/files.h"
#include "report/format.h"
#include "soil/py_frame.h"
#include "soil/soil.h"
#include "soil/soil_deps.h"

namespace kavro {

namespace {

// Input Data Error 70: the curve holds for 1 to 10 cycles of loading.
void Report_Too_Many_Cycles(std::int32_t L) {
  Report_File.blank_lines(2);
  Report_File.line(msg::Loess_Too_Many_Cycles.heading);
  Report_File.end_line();
  Report_File.write("(A,I0,A,F12.1)",
                    {"Problem: Soil layer ", static_cast<long long>(L),
                     " is a loess and the input value for the number of cycles of loading = ",
                     M.options.Number_of_Cycles});
  Report_File.line(
      "This value is greater than 10. The soil model for loess is valid only for 1 to 10 cycles "
      "of loading. ");
  Report_File.line(
      "Solution: Revise the input data so that the number of cycles of loading is in the range of "
      "1 to 10.");
  Report_File.end_line();
  Record_Error(msg::Loess_Too_Many_Cycles);
}

}  // namespace

void Compute_PY_Loess(std::int32_t L) {
  // 10.1, not 10: a value a little above ten is accepted.
  if (std::fabs(M.options.Number_of_Cycles) > 10.1) {
    Report_Too_Many_Cycles(L);
    return;
  }
  const double N = std::fabs(M.options.Number_of_Cycles);
  const double Nc = N >= 1.0 ? N : 1.0;  // a run that never set the cycles uses one
  const bool print = fn_PY_Print_Mode();
  const bool us = M.options.IUNITS == USCS;
  const double yr = us ? kLoess_Reference_Deflection_In : kLoess_Reference_Deflection_M;

  PY_Point_Loop([&](const PY_Point& pt) {
    Pile_Properties_At_Node(pt.i, pt.x);
    if (Failed()) return false;
    const double b = M.at_depth.Diameter_at_X;
    M.py_point.PY_Diameter = b;
    const double pmult = fn_pMult_at_Depth_X(pt.z);
    if (Failed()) return false;
    const double ymult = fn_yMult_at_Depth_X(pt.z);
    if (Failed()) return false;
    const double qc = fn_Cone_Tip_Resistance_at_Depth_X(L, M.options.IUNITS, pt.z);
    if (Failed()) return false;

    const Loess_Curve c = fn_Loess_Curve({b, pt.x, qc, Nc, yr, fn_Boundary_Tolerance()});

    if (!print) {
      // At zero deflection p / y is 0/0; the secant tends to the initial slope Ei, from
      // which it differs by about 1.1 y / yr, far below the digits of any result for the
      // deflections taken here.
      const double y = fn_PY_Relative_Deflection(pt.i, ymult, true);
      M.nodes.Node_Es(pt.i) = y < 1e-10 * yr ? pmult / ymult * c.Ei : pmult / ymult * c.p(y) / y;
      return true;
    }

    const std::string_view stress = M.labels.Label_Stress.view();
    Write_PY_Block_Title("p-y Curve for Loess");
    Write_PY_Block_Integer("Soil Layer Number", "I10", L);
    Write_PY_Block_Location(L, pt, b);
    Write_PY_Block_Real(c.near_head ? "Depth Adj. Cone tip resistance" : "Cone tip resistance",
                        "F12.3", c.qa, stress);
    Write_PY_Block_Real("Initial Modulus, Ei", "F12.3", c.Ei, stress);
    Write_PY_Block_Real("p_u0", "F12.3", c.pu0, stress);
    Write_PY_Block_Real("p_u", "F12.3", c.pu, M.labels.Label_Line_Load.view());
    Write_PY_Block_Real("Number of Cycles of Loading", "F12.0",
                        std::trunc(M.options.Number_of_Cycles), "cycles");
    Write_PY_Block_Multipliers(pmult, ymult);

    Write_PY_Line_7(M.py_depths.PY_Depth(pt.i),
                    us ? "Line 7:  Loess p-y curve depth (in), no. p-y points on curve no. "
                       : "Line 7:  Loess p-y curve depth (m), no. p-y points on curve no. ",
                    pt.i);
    static constexpr double kMultiples[17] = {0.0, 0.25, 0.5,  0.75, 1.0,  1.5,  2.0,  3.0, 4.0,
                                              6.0, 8.0,  12.0, 16.0, 23.0, 30.0, 40.0, 50.0};
    double y[17];
    for (int j = 0; j < 17; ++j) y[j] = yr * kMultiples[j];
    Write_PY_Curve_Points(
        y, [&c](double yj) { return c.p(yj); }, pmult, ymult,
        us ? "): y(in), p(lb/in), for Loess" : "): y(m),  p(kN/m),  for Loess");
    return true;
  });
}

}  // namespace kavro
