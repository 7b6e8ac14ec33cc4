// The curve of API sand at one point, p = A pu tanh(k zg y / (A pu)), from the values the
// criterion has looked up there: the ultimate resistance by the wedge coefficients C1, C2
// and C3 on level ground or by the sand wedge with its slope factor on sloping ground.
// Arithmetic only: no model, no files.
#pragma once

#include <cmath>

namespace kavro {

struct API_Sand_Inputs {
  double b = 0.0;      // pile diameter
  double gamma = 0.0;  // average effective unit weight to the point
  double phi = 0.0;    // friction angle, radians
  double k = 0.0;      // subgrade modulus at the point, after its default
  double zg = 0.0;     // depth below the ground surface
  double zeq = 0.0;    // equivalent depth of the wedge
  double theta = 0.0;  // magnitude of the effective slope angle, radians
  // On sloping ground, the side of the slope by fn_API_Sand_Slope_Side, and the slope factor
  // of the previous point of the call (0 at the first), which a point without a side keeps.
  int side = 0;
  double D_previous = 0.0;
  bool cyclic = false;
};

struct API_Sand_Curve {
  double C1 = 0.0, C2 = 0.0, C3 = 0.0;    // wedge coefficients (on a slope: printed only)
  double pus = 0.0, pud = 0.0, pu = 0.0;  // shallow, deep and ultimate resistance
  double D = 0.0;                         // the slope factor in use (D_previous on level ground)
  double A = 0.0;                         // factor of pu: 0.9 cyclic, max(0.9, 3 - 0.8 zg / b)
  double k = 0.0, zg = 0.0;
  double kx = 0.0;  // initial modulus, k zg

  double p(double y) const {
    if (!(zg >= 1e-10)) return 0.0;
    return A * pu * std::tanh(k * zg * y / (A * pu));
  }
};

// The side of a sloping surface towards which the pile deflects, for the deflection Y of the
// node and the effective slope angle S: +1 for the factor 1 + t (both above 1e-14, both below
// it with Y below -1e-14, or no deflection on a slope above 1e-14), -1 for 1 - t, 0 where
// neither holds and the point keeps the factor of the point before.
inline int fn_API_Sand_Slope_Side(double Y, double S) {
  if ((Y > 1e-14 && S > 1e-14) || (Y < -1e-14 && S < 1e-14) || (Y == 0.0 && S > 1e-14)) return 1;
  if ((Y > 1e-14 && S < 1e-14) || (Y < -1e-14 && S > 1e-14)) return -1;
  return 0;
}

// The curve of the point. A sloping surface must leave fn_Sand_Slope_Margin(theta, phi) >=
// 1e-10, which the criterion tests before.
API_Sand_Curve fn_API_Sand_Curve(const API_Sand_Inputs& in);

}  // namespace kavro
