// What the two criteria of stiff clay without free water ("StfClyAW" and "StfClyAK") share:
// the look-ups of a point, its checks and warnings, and the curve.
#pragma once

#include <cmath>
#include <cstdint>

#include "soil/py_frame.h"
#include "soil/soil.h"

namespace kavro {

enum class Dry_Stiff_Clay { Plain, With_K };

// What the curve of a point of either criterion is formed from.
struct Dry_Stiff_Clay_Inputs {
  double b = 0.0;        // pile diameter
  double cu = 0.0;       // undrained shear strength
  double gamma = 0.0;    // average effective unit weight
  double e50 = 0.0;      // epsilon-50 after its default
  double zg = 0.0;       // depth below the ground surface
  double zeq = 0.0;      // equivalent depth of the layering correction
  double F = 1.0;        // the sloping-ground factor of the deflection's direction
  bool sloping = false;  // the effective slope exceeds 1e-20 in magnitude: F applies
  bool cyclic = false;   // cyclic loading
  double N = 1.0;        // number of cycles, as corrected at the start of the call
};

// "StfClyAW": the ultimate resistance Pu, the lesser of the wedge Pct and the flow Pcd; the
// static curve 0.5 Pu (y / y50)^0.25 up to Pu at 16 y50, the cyclic one the same with y50
// stretched by 1 + 0.6 log10 N.
struct Dry_Stiff_Clay_Curve {
  double Pct = 0.0, Pcd = 0.0, Pu = 0.0;
  double y50 = 0.0;
  double y50_cyclic = 0.0;  // (1 + 0.6 log10 N) y50
  double ys = 0.0;          // the small deflection, 2e-5 b
  bool cyclic = false;
  double p(double y) const {
    if (cyclic) return fn_Min(Pu, 0.5 * Pu * std::pow(y / y50_cyclic, 0.25));
    return y <= 16.0 * y50 ? 0.5 * Pu * std::pow(y / y50, 0.25) : Pu;
  }
  // The modulus below ys: the secant at ys of the curve in use, 0.5 Pu (y50 / ys)^0.75 / y50
  // with the y50 of that curve (stretched under cyclic loading), so that p does not jump
  // where the line meets the curve; Pu / ys where the curve stands at Pu already.
  double Ki() const {
    const double y50_in_use = cyclic ? y50_cyclic : y50;
    if (ys > 16.0 * y50_in_use) return Pu / ys;
    return 0.5 * Pu * std::pow(y50_in_use / ys, 0.75) / y50_in_use;
  }
};
Dry_Stiff_Clay_Curve fn_Dry_Stiff_Clay_Curve(const Dry_Stiff_Clay_Inputs& in);

// "StfClyAK": that curve cut off by the initial line kx y, kx = k zg, at every deflection
// (its plateau too: at the ground surface the soil gives nothing).
struct Dry_Stiff_Clay_K_Curve {
  Dry_Stiff_Clay_Curve clay;
  double kx = 0.0;
  double p(double y) const { return fn_Min(clay.p(y), kx * y); }
};
inline Dry_Stiff_Clay_K_Curve fn_Dry_Stiff_Clay_K_Curve(const Dry_Stiff_Clay_Inputs& in, double k) {
  return {fn_Dry_Stiff_Clay_Curve(in), k * in.zg};
}

// The values of one point: its multipliers, the strength class of its defaults and what its
// curve is formed from.
struct Dry_Stiff_Clay_Point {
  double pmult = 1.0, ymult = 1.0;
  int strength_class = 0;  // 1 to 4 by the bounds of the default epsilon-50
  Dry_Stiff_Clay_Inputs in;
};

// The start of a call: nothing for an empty range; the number of cycles the curves use
// ("StfClyAW" raises it to at least 1, "StfClyAK" sets 1 in place of 0, both storing the
// value for the rest of the run); the test of the slope angle. False when the criterion has
// nothing to do or must stop.
bool fn_Start_Dry_Stiff_Clay(std::int32_t L, Dry_Stiff_Clay variant);

// Look-ups, checks, warnings and curve inputs of point pt of layer L; cu_previous
// carries the strength of the previous point of the call (for the stored two-point mean).
// False when the criterion must stop (the error status is then positive).
bool fn_Dry_Stiff_Clay_Point(std::int32_t L, const PY_Point& pt, Dry_Stiff_Clay variant,
                             double& cu_previous, Dry_Stiff_Clay_Point& v);

// The point loop of both criteria: the start of the call, then for every point its values
// and the body (point, values), which returns false to stop.
template <class Body>
void Dry_Stiff_Clay_Loop(std::int32_t L, Dry_Stiff_Clay variant, Body&& body) {
  if (!fn_Start_Dry_Stiff_Clay(L, variant)) return;
  double cu_previous = 0.0;
  PY_Point_Loop([&](const PY_Point& pt) {
    Dry_Stiff_Clay_Point v;
    if (!fn_Dry_Stiff_Clay_Point(L, pt, variant, cu_previous, v)) return false;
    return body(pt, v);
  });
}

// The 17 deflections of a printed curve: t^4 (16 + 9.6 log10 N) y50 with t = (j - 1) / 15,
// then 1.25 times the range. The number of cycles widens the range in static runs too
// (N = 1 gives 0 to 16 y50).
void Dry_Stiff_Clay_Deflections(double y50, double (&y)[17]);

}  // namespace kavro
