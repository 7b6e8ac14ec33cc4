// The curve of Piedmont residual soil ("Piedmont") from the values its criterion has looked
// up for one point: the line b Esi y up to 0.001 b, a logarithmic branch that flattens to
// 0.0375 b, and a plateau from there on.
#pragma once

#include <cmath>

namespace kavro {

// 1 / (1 + ln 37.5): the slope of the logarithmic branch falls to zero at 0.0375 b.
inline constexpr double kPiedmont_Log_Factor = 0.21624703162973105;
// The plateau per b^2 Esi, its own constant, slightly above the end of the logarithmic branch
// (0.0375 / (1 + ln 37.5) = 0.0081093).
inline constexpr double kPiedmont_Plateau_Factor = 0.00811202840151955;

struct Piedmont_Inputs {
  double b = 0.0;    // pile diameter
  double Esi = 0.0;  // initial modulus of the field test
};

struct Piedmont_Curve {
  double b = 0.0, Esi = 0.0;
  double y1 = 0.0;       // end of the line, 0.001 b
  double y2 = 0.0;       // start of the plateau, 0.0375 b
  double plateau = 0.0;  // the resistance from y2 on
  double p(double y) const {
    if (y < y1) return b * Esi * y;
    if (y < y2) return b * Esi * y * (1.0 - kPiedmont_Log_Factor * std::log(1000.0 * y / b));
    return plateau;
  }
};

inline Piedmont_Curve fn_Piedmont_Curve(const Piedmont_Inputs& in) {
  Piedmont_Curve c;
  c.b = in.b;
  c.Esi = in.Esi;
  c.y1 = 0.001 * in.b;
  c.y2 = 0.0375 * in.b;
  c.plateau = kPiedmont_Plateau_Factor * (in.b * in.b) * in.Esi;
  return c;
}

}  // namespace kavro
