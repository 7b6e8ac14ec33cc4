// What the sand criteria share: the look-ups of a point; the wedge of Reese sand (its
// earth-pressure terms, shallow and deep resistance), which is also the frictional part of cemented
// c-phi soil; the side of a sloping ground surface towards which the pile deflects; the
// tolerance of a tie between two forms of a curve; and the lines that compare the ground slope
// with the friction angle in the error blocks of the sand criteria.
#pragma once

#include <cmath>
#include <cstdint>

#include "report/format.h"
#include "soil/py_frame.h"

namespace kavro {

// Look-ups of a point, each with its status test (false: an error was recorded, the
// criterion returns). Each criterion calls them in its own order.
// The pile diameter b at the point, also left in the point record.
bool PY_Look_Up_Diameter(const PY_Point& pt, double& b);
// The average effective unit weight to the point's depth.
bool PY_Look_Up_Unit_Weight(const PY_Point& pt, double& gamma);
// The group-action p- and y-multipliers at the point's depth.
bool PY_Look_Up_Multipliers(const PY_Point& pt, double& pmult, double& ymult);

// The forms of the curves of Reese sand and of cemented silt meet where a characteristic
// deflection of one equals that of the other (yk = ym, kH ym = pm; yk = yu, kH yu = pu),
// and there they are one curve. Two values within this fraction of each other are taken as
// such a tie: far above the rounding of the values that decide the form (some 1e-15), far
// below any difference of the inputs that form them.
inline constexpr double Curve_Form_Tie_Tolerance = 1e-9;

// Terms of the wedge of friction angle phi (radians).
struct Sand_Wedge {
  double phi, alpha, beta, K0;
  double Ka, Kp;  // Ka of level ground, tan^2(pi/4 - phi/2); Kp = tan^2(beta)
  double tan_phi, tan_alpha, tan_beta, sin_beta, cos_alpha;
  double tan_beta_phi;  // tan(beta - phi)
};

// alpha = phi/2, beta = pi/4 + phi/2, K0 = 0.4 and the functions of them.
Sand_Wedge fn_Sand_Wedge(double phi);

// cos^2(theta) - cos^2(phi) for the effective slope theta and the friction angle phi
// (radians): the wedge of a sloping surface stands while it is at least 1e-10.
inline double fn_Sand_Slope_Margin(double theta, double phi) {
  const double ct = std::cos(theta), cp = std::cos(phi);
  return ct * ct - cp * cp;
}

// Shallow (wedge) resistance: the wedge terms at depth H, the overburden factor gamma zg at
// the true depth, Ka_s the active coefficient of the ground surface. On a slope T =
// tan(theta) tan(beta) and fs the slope factor; level ground is T = 0, fs = 1, with which
// every term is the level-ground term to the last bit.
double fn_Sand_Pst(const Sand_Wedge& w, double gamma, double zg, double b, double H, double Ka_s,
                   double T, double fs);

// Deep (flow-around) resistance with the level-ground Ka.
double fn_Sand_Psd(const Sand_Wedge& w, double gamma, double zg, double b);

// Side of the slope: +1 when the deflection yd and the effective slope angle are both above
// or both below the threshold t, -1 when one is above and the other below, 0 when either
// equals t (or is not a number).
int fn_Slope_Side(double yd, double effective_slope, double t);

// "In this case, for layer L the ground slope angle is ... degrees and is greater than the
// friction angle of ... degrees." with its closing line, to file f.
void Write_Slope_Above_Friction_Lines(Text_File& f, std::int32_t L, double slope_degrees,
                                      double phi_degrees);

}  // namespace kavro
