// "User p-y": the curve at a point is interpolated in depth between the user's curves at
// the top and the bottom of the layer, pair by pair at the same deflection.
#include "soil/py_user_curves.h"

#include <cmath>

#include "model/depth_side.h"
#include "model/model.h"
#include "report/files.h"
#include "report/format.h"
#include "soil/py_frame.h"
#include "soil/soil.h"
#include "soil/soil_deps.h"

namespace kavro {

double User_PY_Curve::Initial_Modulus() const {
  if (!inside) return 0.0;
  const double s_top = in.top.P(2) / in.top.Y(2);
  const double s_bot = in.bottom.P(2) / in.bottom.Y(2);
  return Between(s_top, s_bot);
}

namespace {

// The curve of profile point j where it stands in the table of the input's curves.
User_PY_Table fn_User_PY_Table(std::int32_t j) {
  const auto& curves = M.user_py;
  User_PY_Table t;
  t.y = &curves.UserPY_y(1, j);
  t.p = &curves.UserPY_p(1, j);
  t.n = curves.i_UserPY_Points(j);
  t.stride = &curves.UserPY_y(2, j) - t.y;
  return t;
}

}  // namespace

double fn_User_PY_p_at_y(double y, std::int32_t j) {
  return fn_User_PY_Table_p(fn_User_PY_Table(j), y);
}

namespace {

// A curve needs two pairs and a non-zero second deflection to give an initial modulus.
bool User_Curve_Is_Usable(std::int32_t L, std::int32_t j) {
  if (M.user_py.i_UserPY_Points(j) >= 2 && M.user_py.UserPY_y(2, j) != 0.0) return true;
  for (Text_File* f : {&Report_File, &Message_File}) {
    f->line(msg::Short_User_PY_Curve.heading);
    f->end_line();
    f->write("(A,A,A,I0,A)",
             {"Problem:  The user-input p-y curve at the ", j == 2 * L - 1 ? "top" : "bottom",
              " of soil layer ", static_cast<long long>(L), " has fewer than two points"});
    f->line("          or a second deflection of zero, so it defines no initial modulus.");
    f->end_line();
    f->line("Solution: Please enter at least two points with increasing deflections for");
    f->line("          every user-input p-y curve.");
    f->end_line();
  }
  Record_Error(msg::Short_User_PY_Curve);
  return false;
}

// The print-mode block of a point, its Line 7 record and its table.
void Write_User_Curve_Block(std::int32_t L, const PY_Point& pt, double b, const User_PY_Curve& c,
                            double pmult, double ymult) {
  const bool us = M.options.IUNITS == USCS;
  Write_PY_Block_Title("p-y Curve Computed by Interpolation Between User-input Curves");
  Write_PY_Block_Integer("Soil Layer Number           ", "I12", L);
  Write_PY_Block_Location(L, pt, b);
  Write_PY_Block_Real("p-multiplier                ", "F12.3", pmult);
  Write_PY_Block_Real("y-multiplier                ", "F12.3", ymult);

  Write_PY_Line_7(M.py_depths.PY_Depth(pt.i),
                  us ? "Line 7:  User-input p-y curve depth (in), no. p-y points on curve no. "
                     : "Line 7:  User-input p-y curve depth (m), no. p-y points on curve no. ",
                  pt.i);
  static constexpr double kFractions[16] = {0.0002, 0.00125, 0.0025, 0.00375, 0.005,  0.00625,
                                            0.0075, 0.00875, 0.01,   0.01125, 0.0125, 0.01375,
                                            0.015,  0.04,    0.075,  0.1};
  double y[17];
  y[0] = 0.0;
  for (int j = 0; j < 16; ++j) y[j + 1] = b * kFractions[j];
  Write_PY_Curve_Points(
      y, [&c](double yj) { return c.p(yj); }, pmult, ymult,
      us ? "): y(in), p(lb/in), for user-input p-y curve"
         : "): y(m),  p(kN/m),  for user-input p-y curve");
}

}  // namespace

void Compute_PY_User_Input_Curves(std::int32_t L) {
  const bool print = fn_PY_Print_Mode();
  const std::int32_t jt = 2 * L - 1, jb = 2 * L;
  // The input's curves do not change during the call.
  const User_PY_Table top = fn_User_PY_Table(jt), bottom = fn_User_PY_Table(jb);
  PY_Point_Loop([&](const PY_Point& pt) {
    Pile_Properties_At_Node(pt.i, pt.x);
    const double b = M.at_depth.Diameter_at_X;
    M.py_point.PY_Diameter = b;
    const double pmult = fn_pMult_at_Depth_X(pt.z);
    if (Failed()) return false;
    const double ymult = fn_yMult_at_Depth_X(pt.z);
    if (Failed()) return false;
    if (!User_Curve_Is_Usable(L, jt) || !User_Curve_Is_Usable(L, jb)) return false;

    const double Dt = M.user_py.UserPY_Depth(jt), Db = M.user_py.UserPY_Depth(jb);
    if (Db == Dt) {
      Report_Zero_Thickness_Layer(L, pt.x);
      return false;
    }
    // The curves stand at depths, like the layer bounds that give the layer its nodes: a
    // point takes them at its vertical depth, so that on a battered pile every node of the
    // layer lies between its two curves.
    const User_PY_Curve c = fn_User_PY_Curve({top, bottom, Dt, Db, pt.z, fn_Boundary_Tolerance()});

    if (!print) {
      const double y = fn_PY_Relative_Deflection(pt.i, ymult, false);
      if (std::fabs(y) < 1e-14) {
        // The initial slope, scaled like the rest of the curve.
        M.nodes.Node_Es(pt.i) = pmult * c.Initial_Modulus() / ymult;
      } else {
        M.nodes.Node_Es(pt.i) = pmult * c.p(y) / (ymult * y);
      }
      Set_PY_Soil_Movement_Load(pt);
      return true;
    }
    Write_User_Curve_Block(L, pt, b, c, pmult, ymult);
    return true;
  });
}

}  // namespace kavro
