// What the sand criteria share: the wedge of Reese sand (its earth-pressure terms, shallow
// and deep resistance), which is also the frictional part of cemented c-phi soil; the side
// of a sloping ground surface towards which the pile deflects; and the lines that compare
// the ground slope with the friction angle in the error blocks of the sand criteria.
#pragma once

#include <cstdint>

#include "report/format.h"

namespace kavro {

// Terms of the wedge of friction angle phi (radians).
struct Sand_Wedge {
  double phi, alpha, beta, K0;
  double Ka, Kp;  // Ka of level ground, tan^2(pi/4 - phi/2); Kp = tan^2(beta)
  double tan_phi, tan_alpha, tan_beta, sin_beta, cos_alpha;
  double tan_beta_phi;  // tan(beta - phi)
};

// alpha = phi/2, beta = pi/4 + phi/2, K0 = 0.4 and the functions of them; stores phi,
// alpha, beta, K0, Ka and Kp in the point record.
Sand_Wedge fn_Sand_Wedge(double phi);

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
