// "SoftClay": soft clay for static and cyclic loading with the J factor at its default, a
// transition depth below which the cyclic curve keeps its plateau, sloping ground and
// pile batter, and the equivalent depth of the layering correction.
#include <cmath>

#include "model/depth_side.h"
#include "model/model.h"
#include "model/units.h"
#include "report/files.h"
#include "report/format.h"
#include "soil/clay_defaults.h"
#include "soil/py_clay.h"
#include "soil/py_frame.h"
#include "soil/soil.h"
#include "soil/soil_deps.h"

namespace kavro {

namespace {

// Input Data Error 12: zero strength below the first point of the layer. The runtime
// message file names the method, the report does not.
void Report_Zero_Cohesion() {
  for (Text_File* f : {&Message_File, &Report_File}) {
    f->line(msg::Soft_Clay_Zero_Cohesion.heading);
    f->end_line();
    f->line("An error was detected that is related to an incompatibility between the input ");
    f->line("data defining soil layering and soil shear strength values when computing a ");
    f->line(f == &Message_File ? "p-y curve using the Matlock soft clay criteria."
                               : "p-y curve using the soft clay criteria.");
    f->end_line();
    f->line("Problem:  A negative or zero value of cohesion was input for a soft clay soil.");
    f->end_line();
    f->line("Solution:  Please check the depth values for soil layering and soil shear ");
    f->line("strength values and revise the input data.");
    f->end_line();
  }
  Record_Error(msg::Soft_Clay_Zero_Cohesion);
}

// The node spring of point pt: the secant of the scaled curve, which below the small
// deflection is the slope of its straight line with the multipliers; a modulus that is not a
// number stops the criterion. False then.
bool Set_Soft_Clay_Spring(const PY_Point& pt, const Soft_Clay_Curve& c, double pmult,
                          double ymult) {
  const double y = fn_PY_Relative_Deflection(pt.i, ymult, false);
  const bool set =
      y < c.y_small
          ? fn_Set_Clay_Node_Modulus(pt.i, pmult * c.Elim / ymult,
                                     msg::Soft_Clay_Default_Modulus_Not_A_Number,
                                     "The default value of soil modulus computed in soft clay is "
                                     "not-a-number for node number ")
          : fn_Set_Clay_Node_Modulus(pt.i, pmult * c.p(y) / (ymult * y),
                                     msg::Soft_Clay_Modulus_Not_A_Number,
                                     "The computed value of soil modulus computed in soft clay is "
                                     "not-a-number for node number ");
  if (!set) return false;
  Set_PY_Soil_Movement_Load(pt);
  return true;
}

// The values of the print-mode block, from the title to the Line 7 record.
void Write_Soft_Clay_Values(std::int32_t L, const PY_Point& pt, const Soft_Clay_Inputs& in,
                            const Soft_Clay_Curve& c, double pmult, double ymult,
                            bool cyclic_title) {
  const bool us = M.options.IUNITS == USCS;
  Write_PY_Block_Title(cyclic_title
                           ? "p-y Curve Computed Using the Soft Clay Criteria for Cyclic Loading"
                           : "p-y Curve Computed Using the Soft Clay Criteria for Static Loading");
  Write_PY_Block_Integer("Soil Layer Number", "I12", L);
  Write_Layer_Top_Line("Depth of top of Layer ", L);
  Write_Block_Depth_Line("Depth of p-y curve below pile head", pt.z);
  Write_Block_Depth_Line("Depth of p-y curve below ground surface", pt.zg);
  Write_Block_Depth_Line("Equiv. depth of p-y curve below ground surface", c.xe);
  Write_Slope_Angle_Lines();
  Write_Pile_Diameter_Line("Pile diameter", in.b);
  Write_PY_Block_Real("Average effective unit weight", "F12.5", in.gamma,
                      M.labels.Label_Unit_Weight_In.view());
  if (us) {
    Write_PY_Block_Real("Average effective unit weight", "F12.3",
                        in.gamma * Cubic_Inches_Per_Cubic_Foot, M.labels.Label_Unit_Weight.view());
  }
  Write_PY_Block_Real("Undrained cohesion", "F12.3", in.cu, M.labels.Label_Stress.view());
  if (us) {
    Write_PY_Block_Real("Undrained cohesion", "F12.3", in.cu * Square_Inches_Per_Square_Foot,
                        M.labels.Label_Pressure.view());
  }
  Write_PY_Block_Real("Epsilon_50", "F12.4", in.e50);
  Write_PY_Block_Real("J (default value)", "F12.4", in.J);
  Write_PY_Block_Real("Transition depth Xr", "F12.3", fn_Block_Depth(c.xr),
                      M.labels.Label_Depth.view());
  // cu b Np of flat ground multiplied out, so that a point of zero strength shows its finite
  // resistance (0 at the ground) rather than 0/0.
  Write_PY_Block_Real("Static pu_s for flat ground", "F12.3",
                      3.0 * in.cu * in.b + in.gamma * in.b * pt.zg + in.J * in.cu * c.xe,
                      M.labels.Label_Line_Load.view());
  Write_PY_Block_Real("Static pu_d for flat ground", "F12.3", 9.0 * in.cu * in.b,
                      M.labels.Label_Line_Load.view());
  Write_PY_Block_Real("y_50", "F12.5", c.y50, M.labels.Label_Length.view());
  Write_PY_Block_Real("p-multiplier", "F12.3", pmult);
  Write_PY_Block_Real("y-multiplier", "F12.3", ymult);
  if (cyclic_title) {
    Write_PY_Block_Real("Number of cycles of loading", "F12.0",
                        std::trunc(M.options.Number_of_Cycles), "cycles");
  }
  Write_PY_Line_7(M.py_depths.PY_Depth(pt.i),
                  us ? "Line 7:  Soft clay p-y curve depth (in), no. p-y points on curve no. "
                     : "Line 7:  Soft clay p-y curve depth (m), no. p-y points on curve no. ",
                  pt.i);
}

// The print-mode block of point pt: its values, the factors of sloping ground and the
// resistances, then the table of 17 points.
void Print_Soft_Clay_Curve(std::int32_t L, const PY_Point& pt, const Soft_Clay_Inputs& in,
                           const Soft_Clay_Curve& c, const Slope_Factors& f, double theta,
                           double pmult, double ymult) {
  // The title follows the number of cycles, the curve the loading switch.
  const bool cyclic_title = M.options.Number_of_Cycles >= 2.0;
  Write_Soft_Clay_Values(L, pt, in, c, pmult, ymult, cyclic_title);
  const bool t_up = theta > 1e-20;
  Write_PY_Block_Real("Positive-y Sloping Ground Factor", "F12.3", t_up ? f.f1 : f.f2);
  Write_PY_Block_Real("Negative-y Sloping Ground Factor", "F12.3", t_up ? f.f2 : f.f1);
  Write_PY_Block_Real("Sloping Ground Factor", "F12.3", in.F);
  Write_PY_Block_Real("Positive-y, static pu", "F12.3", c.pu, M.labels.Label_Line_Load.view());
  if (cyclic_title) {
    Write_PY_Block_Real("Positive-y, cyclic pu", "F12.3", c.pc, M.labels.Label_Line_Load.view());
  }

  const double y50 = c.y50;
  double y[17];
  y[0] = 0.0;
  if (!M.options.Loading_CYCLIC) {
    for (int k = 2; k <= 15; ++k) y[k - 1] = y50 * std::pow(2.0 * (k - 1) / 15.0, 3.0);
    y[15] = 8.0 * y50;
    y[16] = 8.5 * y50;
  } else {
    // 3^(1/3), so that the points run as 3 y50 ((k - 1) / 14)^3.
    for (int k = 2; k <= 14; ++k) {
      y[k - 1] = y50 * std::pow((k - 1) * 1.4422495703074083 / 14.0, 3.0);
    }
    y[14] = 3.0 * y50;
    y[15] = 15.0 * y50;
    y[16] = 16.0 * y50;
  }
  Write_PY_Curve_Points(
      y, [&c](double yk) { return c.p(yk); }, pmult, ymult,
      M.options.IUNITS == USCS ? "): y(in), p(lb/in), for soft clay"
                               : "): y(m),  p(kN/m),  for soft clay");
}

}  // namespace

double Soft_Clay_Curve::p(double y) const {
  if (y < y_small) return y * Elim;
  if (y <= 3.0 * y50) return 0.5 * pu * std::pow(y / y50, 1.0 / 3.0);
  if (!cyclic) return y <= 8.0 * y50 ? 0.5 * pu * std::pow(y / y50, 1.0 / 3.0) : pu;
  if (xe >= xr) return pc;
  if (y > 15.0 * y50) return pr;
  return pc + (y - 3.0 * y50) * (pr - pc) / (12.0 * y50);
}

Soft_Clay_Curve fn_Soft_Clay_Curve(const Soft_Clay_Inputs& in) {
  Soft_Clay_Curve c;
  c.cyclic = in.cyclic;
  c.xr = fn_Max(2.5 * in.b, 6.0 * in.cu * in.b / (in.gamma * in.b + in.J * in.cu));
  // Below the transition the equivalent depth gives way to zg. xr is measured from the
  // ground surface, so it is compared with zg, not with the depth below the pile head: a
  // pile standing above the ground has its transition that much deeper, in every layer.
  c.xe = fn_Side_Of_Boundary(in.zg, c.xr, in.tolerance) == Depth_Side::Below ? in.zg : in.xe;
  const double Np_flat = 3.0 + in.gamma * in.zg / in.cu + in.J * c.xe / in.b;
  const double Np = in.sloping ? Np_flat * in.F : Np_flat;
  // A zero strength gives Np = inf or NaN; both fail "Np < 9", so pu = 9 cu b = 0.
  c.pu = Np < 9.0 ? in.cu * in.b * Np : 9.0 * in.cu * in.b;
  c.pc = kSoft_Clay_Plateau_Share * c.pu;
  c.pr = fn_Min(c.pc, c.pc * c.xe / c.xr);
  c.y50 = 2.5 * in.e50 * in.b;
  c.y_small = 1e-5 * c.y50;
  // The curve's secant at y_small, by the same expression in either unit system: the
  // spring must not depend on the units, nor p jump where the line meets the curve.
  c.Elim = kSoft_Clay_Small_Share * c.pu / c.y_small;
  return c;
}

void Compute_PY_Soft_Clay(std::int32_t L) {
  if (M.soil_layers.i_Last_Node_py < M.soil_layers.i_First_Node_py) return;
  if (!fn_Clay_Slope_Angle_Usable(L)) return;
  const bool print = fn_PY_Print_Mode();
  const bool us = M.options.IUNITS == USCS;
  M.py_point.PY_J_Input = M.py_point.PY_J_Soft_Clay;
  const double J = M.py_point.PY_J_Input;
  const double theta = M.geometry.Effective_Slope_Angle;
  const double t = std::fabs(theta);
  const Slope_Factors f = fn_Slope_Factors(kRoot_Half_11_Digits);

  PY_Point_Loop([&](const PY_Point& pt) {
    // The shared look-ups count the strength warnings before the default epsilon-50 is
    // taken; a point without a default (generic units, a strength that is not a number)
    // raises no warning either way.
    Soft_Clay_Point v;
    if (!fn_Soft_Clay_Point(pt, false, v)) return false;
    double e50 = v.e50;
    if (e50 <= 0.0) {
      int c = 0;
      const double tolerance = fn_Default_Table_Strength_Tolerance();
      if (M.options.IUNITS == USCS)
        c = fn_Strength_Class(v.cu, kSoft_Clay_E50_Bounds_US, tolerance);
      if (M.options.IUNITS == SI) c = fn_Strength_Class(v.cu, kSoft_Clay_E50_Bounds_SI, tolerance);
      if (c == 0) {
        Set_Error_Status(msg::Soft_Clay_No_Default_E50);
        return false;
      }
      e50 = kSoft_Clay_E50_Default[c - 1];
    }
    if (pt.i > M.soil_layers.i_First_Node_py && v.cu < 1e-10) {
      Report_Zero_Cohesion();
      return false;
    }

    Soft_Clay_Inputs in;
    in.b = v.b;
    in.cu = v.cu;
    in.gamma = v.gamma;
    in.J = J;
    in.e50 = e50;
    in.zg = pt.zg;
    in.xe = fn_PY_Equivalent_Depth_From_Top(L, pt, us ? 1e-8 : 2.54e-10);
    in.F = fn_Soft_Clay_Slope_Factor(f, theta, fn_PY_Signed_Deflection(pt));
    in.sloping = t > 1e-20;
    in.cyclic = M.options.Loading_CYCLIC;
    in.tolerance = fn_Boundary_Tolerance();
    const Soft_Clay_Curve c = fn_Soft_Clay_Curve(in);
    if (!print) return Set_Soft_Clay_Spring(pt, c, v.pmult, v.ymult);
    Print_Soft_Clay_Curve(L, pt, in, c, f, theta, v.pmult, v.ymult);
    return true;
  });
}

}  // namespace kavro
