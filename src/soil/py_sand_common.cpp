#include "soil/py_sand_common.h"

#include <cmath>

#include "model/model.h"
#include "soil/soil.h"
#include "soil/soil_deps.h"

namespace kavro {

bool PY_Look_Up_Diameter(const PY_Point& pt, double& b) {
  Pile_Properties_At_Node(pt.i, pt.x);
  b = M.at_depth.Diameter_at_X;
  M.py_point.PY_Diameter = b;
  return !Failed();
}

bool PY_Look_Up_Unit_Weight(const PY_Point& pt, double& gamma) {
  gamma = fn_Avg_Gamma_to_Depth_X(pt.z);
  return !Failed();
}

bool PY_Look_Up_Multipliers(const PY_Point& pt, double& pmult, double& ymult) {
  pmult = fn_pMult_at_Depth_X(pt.z);
  if (Failed()) return false;
  ymult = fn_yMult_at_Depth_X(pt.z);
  return !Failed();
}

// One of three sand wedges: this one (Reese sand, cemented c-phi soil) keeps the trigonometric
// terms in radians for the sloping-ground forms; the API sand's (fn_API_Sand_Curve) folds them
// into C1, C2 and C3; the layering correction's (Wedge_Terms) works in degrees. Each keeps
// its own order of operations, so the three round differently and are not shared.
Sand_Wedge fn_Sand_Wedge(double phi) {
  Sand_Wedge w;
  w.phi = phi;
  w.alpha = phi / 2.0;
  w.beta = Pi / 4.0 + phi / 2.0;
  w.K0 = 0.4;
  const double ta = std::tan(Pi / 4.0 - phi / 2.0);
  w.Ka = ta * ta;
  w.tan_beta = std::tan(w.beta);
  w.Kp = w.tan_beta * w.tan_beta;
  w.tan_phi = std::tan(phi);
  w.tan_alpha = std::tan(w.alpha);
  w.sin_beta = std::sin(w.beta);
  w.cos_alpha = std::cos(w.alpha);
  w.tan_beta_phi = std::tan(w.beta - phi);
  return w;
}

double fn_Sand_Pst(const Sand_Wedge& w, double gamma, double zg, double b, double H, double Ka_s,
                   double T, double fs) {
  const double W1 = w.K0 * H * w.tan_phi * w.sin_beta / (w.tan_beta_phi * w.cos_alpha);
  const double W3 = w.K0 * H * w.tan_beta * (w.tan_phi * w.sin_beta - w.tan_alpha);
  const double D1 = T / fs;
  const double F = 4.0 * (D1 * D1 * D1) - 3.0 * (D1 * D1) + 1.0;
  return gamma * zg *
         (W1 * F + w.tan_beta / w.tan_beta_phi * (b + H * w.tan_beta * w.tan_alpha / fs) / fs +
          W3 * F - Ka_s * b);
}

double fn_Sand_Psd(const Sand_Wedge& w, double gamma, double zg, double b) {
  const double t2 = w.tan_beta * w.tan_beta, t4 = t2 * t2, t8 = t4 * t4;
  return b * gamma * zg * (w.Ka * (t8 - 1.0) + w.K0 * w.tan_phi * t4);
}

int fn_Slope_Side(double yd, double effective_slope, double t) {
  if ((yd > t && effective_slope > t) || (yd < t && effective_slope < t)) return 1;
  if ((yd > t && effective_slope < t) || (yd < t && effective_slope > t)) return -1;
  return 0;
}

void Write_Slope_Above_Friction_Lines(Text_File& f, std::int32_t L, double slope_degrees,
                                      double phi_degrees) {
  f.write("(A,I0,A,F0.2,A)", {"In this case, for layer ", static_cast<long long>(L),
                              " the ground slope angle is ", slope_degrees, " degrees "});
  f.write("(A,F0.2,A,/)",
          {"and is greater than the friction angle of ", phi_degrees, " degrees. "});
  f.line(
      "The friction angle of this soil must be higher than the ground slope angle in order to "
      "run.");
}

}  // namespace kavro
