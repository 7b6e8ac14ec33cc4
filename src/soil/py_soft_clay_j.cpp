// "SoftClyJ": soft clay for static and cyclic loading with the J factor of the input,
// sloping ground and pile batter, and the equivalent depth of the layering correction.
#include <cmath>

#include "model/model.h"
#include "model/units.h"
#include "report/files.h"
#include "report/format.h"
#include "report/input_data.h"
#include "soil/clay_defaults.h"
#include "soil/py_clay.h"
#include "soil/py_frame.h"
#include "soil/soil.h"
#include "soil/soil_deps.h"

namespace kavro {

namespace {

// Input Data Error 71: zero strength below the first point of the layer.
void Report_Zero_Cohesion() {
  Write_Message_Block({
      msg::Soft_Clay_J_Zero_Cohesion.heading,
      "",
      "An error was detected that is related to an incompatibility between the input ",
      "data defining soil layering and soil shear strength values when computing a ",
      "p-y curve using the API soft clay criteria.",
      "Problem:  A negative or zero value of cohesion was input for a soft clay with J.",
      "Solution: Please compare the depth values for soil layering and soil shear ",
      "          strength values and revise the input data.",
      "",
  });
  Record_Error(msg::Soft_Clay_J_Zero_Cohesion);
}

// The node spring of point pt: the secant of the scaled curve, which below the small
// deflection is the slope of its straight line with the multipliers; a modulus that is not a
// number stops the criterion. False then.
bool Set_Soft_Clay_J_Spring(const PY_Point& pt, const Soft_Clay_J_Curve& c, double pmult,
                            double ymult) {
  const double y = fn_PY_Relative_Deflection(pt.i, ymult, true);
  const bool set =
      y < c.y_small
          ? fn_Set_Clay_Node_Modulus(pt.i, pmult * c.Ki / ymult,
                                     msg::Soft_Clay_J_Default_Modulus_Not_A_Number,
                                     "The default value of soil modulus computed in API soft clay "
                                     "is not-a-number for node number ")
          : fn_Set_Clay_Node_Modulus(pt.i, c.p(y) * pmult / (ymult * y),
                                     msg::Soft_Clay_J_Modulus_Not_A_Number,
                                     "The computed value of soil modulus computed in API soft clay "
                                     "is not-a-number for node number ");
  if (!set) return false;
  Set_PY_Soil_Movement_Load(pt);
  return true;
}

// The values of the print-mode block, from the title to the Line 7 record.
void Write_Soft_Clay_J_Values(std::int32_t L, const PY_Point& pt, const Soft_Clay_Inputs& in,
                              const Soft_Clay_J_Curve& c, double pmult, double ymult,
                              bool cyclic_title) {
  const bool us = M.options.IUNITS == USCS;
  Write_PY_Block_Title(
      cyclic_title ? "p-y Curve Computed Using the Soft Clay Criteria with J for Cyclic Loading"
                   : "p-y Curve Computed Using the Soft Clay Criteria with J for Static Loading");
  Write_PY_Block_Integer("Soil Layer Number", "I12", L);
  Write_Layer_Top_Line("Depth of top of Layer ", L);
  Write_Block_Depth_Line("Depth of p-y curve below pile head", pt.z);
  Write_Block_Depth_Line("Depth of p-y curve below ground surface", pt.zg);
  Write_Block_Depth_Line("Equiv. depth of p-y curve below ground surface", c.xe);
  Write_Slope_Angle_Lines();
  Write_Pile_Diameter_Line("Pile diameter", in.b);
  if (us) {
    Write_PY_Block_Real("Average effective unit weight", "F12.5",
                        in.gamma * Cubic_Inches_Per_Cubic_Foot, M.labels.Label_Unit_Weight.view());
    Write_PY_Block_Real("Undrained cohesion", "F12.3", in.cu * Square_Inches_Per_Square_Foot,
                        M.labels.Label_Pressure.view());
  } else {
    Write_PY_Block_Real("Average effective unit weight", "F12.5", in.gamma,
                        M.labels.Label_Unit_Weight_In.view());
    Write_PY_Block_Real("Undrained cohesion", "F12.3", in.cu, M.labels.Label_Stress.view());
  }
  Write_PY_Block_Real("Epsilon_50", "F12.3", in.e50);
  Write_PY_Block_Real("J parameter", "F12.3", in.J);
  // The flat-ground value before the slope factor and the cap, cu b Np multiplied out so
  // that a point of zero strength shows its finite resistance (0 at the ground).
  Write_PY_Block_Real("pu_s", "F12.3",
                      3.0 * in.cu * in.b + in.gamma * in.b * pt.zg + in.J * in.cu * c.xe,
                      M.labels.Label_Line_Load.view());
  Write_PY_Block_Real("pu_d", "F12.3", 9.0 * in.cu * in.b, M.labels.Label_Line_Load.view());
  Write_PY_Block_Real("y_50", "F12.5", c.y50, M.labels.Label_Length.view());
  Write_PY_Block_Real("p-multiplier", "F12.3", pmult);
  Write_PY_Block_Real("y-multiplier", "F12.3", ymult);
  if (cyclic_title) {
    Write_PY_Block_Integer("Number of cycles of loading", "I12",
                           Truncated_Count(M.options.Number_of_Cycles));
  }
  Write_PY_Line_7(M.py_depths.PY_Depth(pt.i),
                  us ? "Line 7:  API soft clay p-y curve depth (in), no. points on p-y curve no. "
                     : "Line 7:  API soft clay p-y curve depth (m), no. points on p-y curve no. ",
                  pt.i);
}

// The print-mode block of point pt: its values, the factors of sloping ground and the
// resistances, then the table of 17 points.
void Print_Soft_Clay_J_Curve(std::int32_t L, const PY_Point& pt, const Soft_Clay_Inputs& in,
                             const Soft_Clay_J_Curve& c, const Slope_Factors& f, double S,
                             double pmult, double ymult) {
  const bool cyclic_title = M.options.Number_of_Cycles >= 2.0;
  Write_Soft_Clay_J_Values(L, pt, in, c, pmult, ymult, cyclic_title);
  const bool s_up = !(S < 1e-20);
  Write_PY_Block_Real("Positive-y Sloping Ground Factor", "F12.3", s_up ? f.f1 : f.f2);
  Write_PY_Block_Real("Negative-y Sloping Ground Factor", "F12.3", s_up ? f.f2 : f.f1);
  Write_PY_Block_Real("Sloping Ground Factor", "F12.3", in.F);
  Write_PY_Block_Real("pu_static", "F12.3", c.pu, M.labels.Label_Line_Load.view());
  if (cyclic_title)
    Write_PY_Block_Real("pu_cyclic", "F12.3", c.pc, M.labels.Label_Line_Load.view());

  const double y50 = c.y50;
  double y[17];
  if (!M.options.Loading_CYCLIC) {
    y[0] = 0.0;
    for (int j = 2; j <= 16; ++j) y[j - 1] = y50 * std::pow(2.0 * (j - 1) / 15.0, 3.0);
    y[16] = 8.5 * y50;
  } else {
    static constexpr double kCyclic[17] = {0.0, 0.05, 0.1, 0.2, 0.3, 0.4, 0.5,  0.6, 0.8,
                                           1.0, 1.5,  2.0, 2.5, 3.0, 9.0, 15.0, 16.0};
    for (int j = 0; j < 17; ++j) y[j] = kCyclic[j] * y50;
  }
  Write_PY_Curve_Points(
      y, [&c](double yk) { return c.p(yk); }, pmult, ymult,
      M.options.IUNITS == USCS ? "): y(in), p(lb/in), for API soft clay"
                               : "): y(m),  p(kN/m),  for API soft clay");
}

}  // namespace

double Soft_Clay_J_Curve::p(double y) const {
  if (y < y_small) return y * Ki;
  if (y <= 3.0 * y50) return 0.5 * pu * std::pow(y / y50, 1.0 / 3.0);
  if (!cyclic) return y <= 8.0 * y50 ? 0.5 * pu * std::pow(y / y50, 1.0 / 3.0) : pu;
  if (xr - xe > 0.0) {
    return y <= 15.0 * y50 ? pc + (y - 3.0 * y50) * (p15 - pc) / (12.0 * y50) : p15;
  }
  return pc;
}

Soft_Clay_J_Curve fn_Soft_Clay_J_Curve(const Soft_Clay_Inputs& in) {
  Soft_Clay_J_Curve c;
  c.cyclic = in.cyclic;
  c.xe = in.xe;
  c.xr = fn_Max(2.5 * in.b, 6.0 * in.b * in.cu / (in.b * in.gamma + in.cu * in.J));
  c.y50 = 2.5 * in.e50 * in.b;
  double Np = 3.0 + in.gamma * in.zg / in.cu + in.J * in.xe / in.b;
  if (in.sloping) Np = Np * in.F;
  // A zero strength has no resistance: at the ground surface Np is 0/0, elsewhere
  // infinite, and either way pu = 9 cu b = 0.
  c.pu = in.cu == 0.0 || Np >= 9.0 ? 9.0 * in.cu * in.b : Np * in.cu * in.b;
  c.pc = kSoft_Clay_Plateau_Share * c.pu;
  c.p15 = (in.xe / c.xr) * c.pc;
  c.y_small = 1e-5 * c.y50;
  // The curve's secant at y_small, by the same expression in either unit system: the
  // spring must not depend on the units, nor p jump where the line meets the curve.
  c.Ki = kSoft_Clay_Small_Share * c.pu / c.y_small;
  return c;
}

void Compute_PY_Soft_Clay_With_J(std::int32_t L) {
  if (M.soil_layers.i_Last_Node_py < M.soil_layers.i_First_Node_py) return;
  if (!fn_Clay_Slope_Angle_Usable(L)) return;
  const bool print = fn_PY_Print_Mode();
  const bool us = M.options.IUNITS == USCS;
  const double S = M.geometry.Effective_Slope_Angle;
  const double theta = std::fabs(S);
  const Slope_Factors f = fn_Slope_Factors(kRoot_Half_11_Digits);

  PY_Point_Loop([&](const PY_Point& pt) {
    Soft_Clay_Point v;
    if (!fn_Soft_Clay_Point(pt, true, v)) return false;
    double e50 = v.e50;
    if (pt.i > M.soil_layers.i_First_Node_py && v.cu < 1e-10) {
      Report_Zero_Cohesion();
      return false;
    }
    if (e50 <= 0.0) {
      if (M.options.IUNITS != USCS && M.options.IUNITS != SI) {
        Set_Error_Status(msg::Soft_Clay_J_No_Default_E50);
        return false;
      }
      const int c =
          fn_Strength_Class(v.cu, us ? kSoft_Clay_J_E50_Bounds_US : kSoft_Clay_J_E50_Bounds_SI,
                            fn_Default_Table_Strength_Tolerance());
      e50 = kSoft_Clay_J_E50_Default[c == 0 ? 4 : c - 1];
    }

    Soft_Clay_Inputs in;
    in.b = v.b;
    in.cu = v.cu;
    in.gamma = v.gamma;
    in.J = v.J;
    in.e50 = e50;
    in.zg = pt.zg;
    in.xe = fn_PY_Equivalent_Depth(L, pt, us ? 1e-8 : 2.54e-10);
    // The signed deflection of index i, in both modes.
    in.F = fn_Soft_Clay_Slope_Factor(f, S, M.nodes.Node_Y(pt.i));
    in.sloping = theta > 1e-20;
    in.cyclic = M.options.Loading_CYCLIC;
    const Soft_Clay_J_Curve c = fn_Soft_Clay_J_Curve(in);
    if (!print) return Set_Soft_Clay_J_Spring(pt, c, v.pmult, v.ymult);
    Print_Soft_Clay_J_Curve(L, pt, in, c, f, S, v.pmult, v.ymult);
    return true;
  });
}

}  // namespace kavro
