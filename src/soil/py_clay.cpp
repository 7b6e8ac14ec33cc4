/*
 * Shared steps of the clay criteria: a check that the effective slope angle stays under 45
 * degrees, two slope factors and the choice between them by the side towards which the pile
 * deflects, the lookup of a soft-clay point's properties, storing a node's modulus with a NaN
 * check, and report lines whose depths print in feet under US units. fn_Soft_Clay_Point stops at
 * the first lookup that leaves Failed() set.
 */
#include "soil/py_clay.h"

#include <cmath>

#include "model/model.h"
#include "model/units.h"
#include "report/errors.h"
#include "report/files.h"
#include "report/format.h"
#include "soil/py_frame.h"
#include "soil/soil.h"
#include "soil/soil_deps.h"

namespace kavro {

bool fn_Clay_Slope_Angle_Usable(std::int32_t L) {
  const double degrees = Degrees(M.geometry.Effective_Slope_Angle);
  // Slope and batter are converted to radians apart, so a difference of exactly 45 degrees
  // can come back a last digit short of it.
  if (std::fabs(degrees) < 45.0 - 1e-9) return true;
  // The same error block goes to both files; the error is recorded once, after the loop.
  for (Text_File* f : {&Message_File, &Report_File}) {
    f->line(msg::Clay_Slope_Angle.heading);
    f->end_line();
    f->line("An error was detected in the ground slope and pile batter angles used to");
    f->line("compute p-y curves in clay.");
    f->end_line();
    f->write("(A,F0.3,A,I0,A)",
             {"Problem:  The effective slope angle of ", degrees, " degrees at soil layer ",
              static_cast<long long>(L), " is 45 degrees or more"});
    f->line("          in magnitude. The resistance of clay on sloping ground is not defined");
    f->line("          there.");
    f->end_line();
    f->line("Solution: Please revise the ground slope angle or the pile batter angle so that");
    f->line("          the effective slope angle (slope minus batter) is less than 45 degrees.");
    f->end_line();
  }
  Record_Error(msg::Clay_Slope_Angle);
  return false;
}

// f2 divides by cos(45° + t), which reaches zero at t = 45 degrees, the bound
// fn_Clay_Slope_Angle_Usable rejects. Example: t = 0 gives f1 = 1 and f2 = c / cos 45° ≈ 1.414 c.
Slope_Factors fn_Slope_Factors(double c) {
  const double t = std::fabs(M.geometry.Effective_Slope_Angle);
  Slope_Factors f;
  f.f1 = 1.0 / (1.0 + std::tan(t));
  f.f2 = std::cos(t) * c / std::cos(Pi / 4.0 + t);
  return f;
}

// f1 where deflection and slope have the same sign, f2 where they differ, and 1 where either lies
// within 1e-20 of zero.
double fn_Soft_Clay_Slope_Factor(const Slope_Factors& f, double theta, double yd) {
  const bool y_up = yd > 1e-20, y_down = yd < -1e-20;
  const bool t_up = theta > 1e-20, t_down = theta < -1e-20;
  if ((y_up && t_up) || (y_down && t_down)) return f.f1;
  if ((y_up && t_down) || (y_down && t_up)) return f.f2;
  return 1.0;
}

// No neutral case here: theta = 0 and yd = 0 make both tests false, so they agree and f1 is taken;
// theta > 0 with yd = 0 gives f2.
double fn_Stiff_Clay_Slope_Factor(const Slope_Factors& f, double theta, double yd) {
  return (theta > 1e-20) == (yd > 1e-20) ? f.f1 : f.f2;
}

bool fn_Soft_Clay_Point(const PY_Point& pt, bool input_J, Soft_Clay_Point& v) {
  Pile_Properties_At_Node(pt.i, pt.x);
  if (Failed()) return false;
  v.b = M.at_depth.Diameter_at_X;
  M.py_point.PY_Diameter = v.b;
  v.cu = fn_Cu_at_Depth_X(pt.z);
  if (Failed()) return false;
  const bool at_interface = M.soil_lookup.b_AtNode;
  M.py_point.PY_Cohesion = v.cu;
  v.gamma = fn_Avg_Gamma_to_Depth_X(pt.z);
  if (Failed()) return false;
  // Without input_J, v.J takes whatever PY_J_Input already holds.
  if (input_J) {
    M.py_point.PY_J_Input = fn_J_at_Depth_X(pt.z);
    if (Failed()) return false;
  }
  v.J = M.py_point.PY_J_Input;
  v.pmult = fn_pMult_at_Depth_X(pt.z);
  if (Failed()) return false;
  v.ymult = fn_yMult_at_Depth_X(pt.z);
  if (Failed()) return false;
  v.e50 = fn_E50_at_Depth_X(pt.z);
  if (Failed()) return false;
  // The strength warnings are skipped where the lookup flag b_AtNode is set; they never stop the
  // point.
  if (!at_interface) {
    if (M.options.IUNITS == USCS && v.cu > Psi_1250_Psf)
      Add_Warning(msg::Soft_Clay_Strength_High_US);
    if (M.options.IUNITS == SI && v.cu > KPa_1250_Psf) Add_Warning(msg::Soft_Clay_Strength_High_SI);
  }
  return true;
}

bool fn_Set_Clay_Node_Modulus(std::int32_t i, double Es, const Message& error,
                              std::string_view text) {
  // Es is stored before the test, so a NaN stays in the node when false is returned.
  M.nodes.Node_Es(i) = Es;
  if (!std::isnan(M.nodes.Node_Es(i))) return true;
  Report_File.line(error.heading);
  Report_File.end_line();
  // The message ends with the node index.
  Report_File.write("(A,I0)", {text, static_cast<long long>(i)});
  Report_File.end_line();
  Report_File.line(
      "This problem is usually due to a required soil property or a y-multiplier equal to zero.");
  Set_Error_Status(error);
  return false;
}

double fn_Block_Depth(double depth) {
  // US depths are held in inches and print in feet; SI depths print unchanged.
  return M.options.IUNITS == USCS ? depth / Inches_Per_Foot : depth;
}

void Write_Layer_Top_Line(std::string_view lead, std::int32_t L) {
  Write_PY_Block_Real(format("(A,I0,A)", {lead, static_cast<long long>(L), " below pile head"}),
                      "F12.3", fn_Block_Depth(M.soil_layers.Layer_Top(L)),
                      M.labels.Label_Depth.view());
}

void Write_Block_Depth_Line(std::string_view label, double depth) {
  Write_PY_Block_Real(label, "F12.3", fn_Block_Depth(depth), M.labels.Label_Depth.view());
}

void Write_Pile_Diameter_Line(std::string_view label, double b) {
  if (M.options.IUNITS == USCS) {
    Write_PY_Block_Real(label, "F12.3", b, M.labels.Label_Length.view());
  } else {
    // SI diameters are held in metres and print in millimetres.
    Write_PY_Block_Real(label, "F12.3", b * Millimeters_Per_Meter,
                        M.labels.Label_Small_Length.view());
  }
}

}  // namespace kavro
