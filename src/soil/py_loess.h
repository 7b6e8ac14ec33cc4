// The curve of loess ("KS Loess") from the values its criterion has looked up for one point:
// a hyperbolic form whose ultimate resistance comes from the cone tip resistance, reduced
// near the pile head and for the number of load cycles.
#pragma once

#include <cmath>

#include "model/depth_side.h"

namespace kavro {

// The reference deflection yr: 0.117 in, and the same in metres.
inline constexpr double kLoess_Reference_Deflection_In = 0.117;
inline constexpr double kLoess_Reference_Deflection_M = 0.0029718;

struct Loess_Inputs {
  double b = 0.0;   // pile diameter
  double x = 0.0;   // distance along the pile from the head
  double qc = 0.0;  // cone tip resistance
  double Nc = 1.0;  // number of cycles of loading, at least 1
  double yr = 0.0;  // reference deflection
  // Within this of 2 b a point lies on it (fn_Side_Of_Boundary) and takes qc: a node the
  // layout puts on 2 b does so in either unit system.
  double tolerance = 0.0;
};

// Whether a point at x along the pile lies above 2 b, where the resistance is reduced.
inline bool fn_Loess_Near_Head(double x, double b, double tolerance) {
  return fn_Side_Of_Boundary(x, 2.0 * b, tolerance) == Depth_Side::Above;
}

struct Loess_Curve {
  // Near the head the resistance is reduced by the distance along the pile; the adjustment
  // rises to 1.5 just above 2 b and is 1 from 2 b on.
  bool near_head = false;  // x above 2 b
  double qa = 0.0;         // the cone tip resistance after the adjustment
  double pu0 = 0.0;        // 0.409 qa
  double pu = 0.0;         // the ultimate resistance
  double Ei = 0.0;         // initial slope pu / yr
  double yr = 0.0;
  double p(double y) const { return Ei * y / (1.0 + (1.0 + 0.1 * std::exp(-y / yr)) * y / yr); }
};

inline Loess_Curve fn_Loess_Curve(const Loess_Inputs& in) {
  Loess_Curve c;
  const double b = in.b;
  c.near_head = fn_Loess_Near_Head(in.x, b, in.tolerance);
  c.qa = c.near_head ? in.qc * (in.x / (2.0 * b) + 0.5) : in.qc;
  c.pu0 = 0.409 * c.qa;
  c.pu = b * c.pu0 / (1.0 + 0.24 * std::log(in.Nc));
  c.yr = in.yr;
  c.Ei = c.pu / in.yr;
  return c;
}

}  // namespace kavro
