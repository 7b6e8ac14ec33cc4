// The curve of sand by the criteria of Reese et al. at one point, from the values the
// criterion has looked up there: the wedge resistance with its correction for a sloping
// ground surface, the characteristic points and p(y). Arithmetic only: no model, no files.
#pragma once

#include <cmath>

#include "soil/py_sand_common.h"

namespace kavro {

struct Sand_Reese_Inputs {
  double b = 0.0;      // pile diameter
  double gamma = 0.0;  // average effective unit weight to the point
  double phi = 0.0;    // friction angle, radians
  double k = 0.0;      // subgrade modulus at the point
  double zg = 0.0;     // depth below the ground surface: overburden and initial straight line
  double H = 0.0;      // equivalent depth: the wedge and the ratio H/b of the A and B table
  double theta = 0.0;  // magnitude of the effective slope angle, radians
  // The side of the slope towards which the pile deflects, fn_Slope_Side of the signed
  // deflection and the effective slope at 1e-14: +1 the smaller wedge, -1 the larger, 0 none.
  int side = 0;
  bool cyclic = false;
};

enum class Sand_Shape { None, Normal, Tri_Linear, Bi_Linear };

struct Sand_Reese_Curve {
  Sand_Wedge w{};                         // Ka of level ground, Kp and K0 for the report
  double Pst = 0.0, Psd = 0.0, Ps = 0.0;  // shallow, deep and governing resistance
  double A = 0.0, B = 0.0;                // factors of pu and pm at H/b
  double kz = 0.0;                        // slope of the initial straight line, k zg
  double pu = 0.0, pm = 0.0, ym = 0.0, yu = 0.0, m = 0.0;
  double n = 0.0, Cy = 0.0, yk = 0.0;
  bool parabola = false;  // a parabola meets the initial line at yk (zg > 0 and kz not 0)

  // The curve before the cap by the initial straight line.
  double Shape_Value(double y) const {
    if (y <= yk && y < ym) return kz * y;
    if (y <= ym) return n == 0.0 ? 0.0 : Cy * std::pow(y, 1.0 / n);
    if (y <= yu) return pm + m * (y - ym);
    return pu;
  }
  // p(y) for y >= 0: the curve, or the initial straight line where that is lower.
  double p(double y) const {
    double v = Shape_Value(y);
    if (kz * y < v) v = kz * y;
    return v;
  }
  // The shape names the printed points and the note; p(y) does not depend on it. Where yk
  // meets ym or yu, within the tie tolerance, the shape is the one whose points stay
  // apart: normal at yk = ym, bi-linear at yk = yu (the tri-linear's line from yk to yu
  // would stand upright there).
  Sand_Shape Shape() const {
    const double upper = ym * (1.0 + Curve_Form_Tie_Tolerance);
    const double lower = yu * (1.0 - Curve_Form_Tie_Tolerance);
    if (yk < upper && ym < yu) return Sand_Shape::Normal;
    if (upper <= yk && yk < lower) return Sand_Shape::Tri_Linear;
    if (ym < yu && lower <= yk) return Sand_Shape::Bi_Linear;
    return Sand_Shape::None;
  }
  // The resistance of the parabola at yk (0 without one); the printed curve only needs it.
  double Pk() const { return parabola ? Cy * std::pow(yk, 1.0 / n) : 0.0; }
};

// The curve of the point. The slope must leave fn_Sand_Slope_Margin(theta, phi) >= 1e-10,
// which the criterion tests before.
Sand_Reese_Curve fn_Sand_Reese_Curve(const Sand_Reese_Inputs& in);

}  // namespace kavro
