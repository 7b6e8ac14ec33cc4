// What the two criteria of stiff clay without free water ("StfClyAW" and "StfClyAK") share:
// the look-ups of a point, its checks and warnings, and the ultimate resistance.
#pragma once

#include <cstdint>

#include "soil/py_frame.h"

namespace kavro {

enum class Dry_Stiff_Clay { Plain, With_K };

// The values of one point.
struct Dry_Stiff_Clay_Point {
  double pmult = 1.0, ymult = 1.0;
  double b = 0.0;          // pile diameter
  double cu = 0.0;         // undrained shear strength
  double gamma = 0.0;      // average effective unit weight
  double e50 = 0.0;        // epsilon-50 after its default
  int strength_class = 0;  // 1 to 4 by the bounds of the default epsilon-50
  double zeq = 0.0;        // equivalent depth
  double Pct = 0.0, Pcd = 0.0, Pu = 0.0;
  double y50 = 0.0;
};

// The start of a call: nothing for an empty range; the number of cycles the curves use
// ("StfClyAW" raises it to at least 1, "StfClyAK" sets 1 in place of 0, both storing the
// value for the rest of the run); the test of the slope angle. False when the criterion has
// nothing to do or must stop.
bool fn_Start_Dry_Stiff_Clay(std::int32_t L, Dry_Stiff_Clay variant);

// Look-ups, checks, warnings and ultimate resistance of point pt of layer L; cu_previous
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
