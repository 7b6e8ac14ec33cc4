// The curve of a layer given by the user's p-y curves ("User p-y") at one point: the curves at
// the top and the bottom of the layer interpolated in depth, pair by pair at the same
// deflection.
#pragma once

#include <cstddef>
#include <cstdint>

#include "model/depth_side.h"

namespace kavro {

// One user-input curve: n pairs of deflection and resistance in ascending deflection. Pair k
// (1 to n) stands at y[(k - 1) stride] and p[(k - 1) stride], so that a curve is read where it
// stands in the table of all curves.
struct User_PY_Table {
  const double* y = nullptr;
  const double* p = nullptr;
  std::int32_t n = 0;
  std::ptrdiff_t stride = 1;
  double Y(std::int32_t k) const { return y[(k - 1) * stride]; }
  double P(std::int32_t k) const { return p[(k - 1) * stride]; }
};

// p on one curve at deflection y: the pair's p at its deflection, linear between pairs, flat
// beyond the last pair; below the first pair of a curve that does not start at zero
// deflection the first segment is extended downwards. 0 for a curve without pairs.
inline double fn_User_PY_Table_p(const User_PY_Table& t, double y) {
  const std::int32_t n = t.n;
  if (n < 1) return 0.0;
  if (y == t.Y(1)) return t.P(1);
  if (y > t.Y(n)) return t.P(n);  // flat beyond the last pair
  for (std::int32_t k = 2; k <= n; ++k) {
    if (t.Y(k - 1) < y && y <= t.Y(k))
      return t.P(k - 1) + (y - t.Y(k - 1)) * (t.P(k) - t.P(k - 1)) / (t.Y(k) - t.Y(k - 1));
  }
  // Below the first pair of a curve that does not start at zero deflection: the first
  // segment is extended downwards, the natural continuation of the user's own data.
  if (n >= 2 && t.Y(2) != t.Y(1))
    return t.P(1) + (y - t.Y(1)) * (t.P(2) - t.P(1)) / (t.Y(2) - t.Y(1));
  return t.P(1);
}

struct User_PY_Inputs {
  User_PY_Table top, bottom;  // the curves at the top and the bottom of the layer
  double Dt = 0.0, Db = 0.0;  // their depths below the pile head, Db != Dt
  double z = 0.0;             // vertical depth of the point
  // Within this of Dt or Db a point lies on that curve's depth (fn_Side_Of_Boundary): a
  // node the layer holds on its typed top or bottom is inside in either unit system.
  double tolerance = 0.0;
};

struct User_PY_Curve {
  User_PY_Inputs in;
  // A point outside the two curves' depths gets no resistance.
  bool inside = false;
  // Between the two curves: top + (bottom - top)(z - Dt) / (Db - Dt), in this order.
  double Between(double top, double bottom) const {
    return top + (bottom - top) * (in.z - in.Dt) / (in.Db - in.Dt);
  }
  double p(double y) const {
    if (!inside) return 0.0;
    return Between(fn_User_PY_Table_p(in.top, y), fn_User_PY_Table_p(in.bottom, y));
  }
  // The modulus at zero deflection: the secants of the two curves' second pairs (each curve
  // has two pairs and a second deflection other than zero), interpolated the same way.
  double Initial_Modulus() const;
};

inline User_PY_Curve fn_User_PY_Curve(const User_PY_Inputs& in) {
  User_PY_Curve c;
  c.in = in;
  c.inside = fn_Side_Of_Boundary(in.z, in.Dt, in.tolerance) != Depth_Side::Above &&
             fn_Side_Of_Boundary(in.z, in.Db, in.tolerance) != Depth_Side::Below;
  return c;
}

}  // namespace kavro
