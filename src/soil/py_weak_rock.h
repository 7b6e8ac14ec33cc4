// The curve of weak rock ("WeakRock") from the values its criterion has looked up for one
// point: an initial line of slope Kni up to ya, then a rise with the fourth root of the
// deflection to pur, reached at 16 yrm.
#pragma once

#include <cmath>

#include "soil/soil.h"

namespace kavro {

// The strength reduction per percent of rock quality, 1/150 to ten digits: alpha_r is 1 at
// RQD 0 and one third at RQD 100.
inline constexpr double kWeak_Rock_Alpha_Per_RQD = 0.006666666667;
// The power of ya, 1.333 and not 4/3: the last digits of the curve depend on it.
inline constexpr double kWeak_Rock_ya_Power = 1.333;

struct Weak_Rock_Inputs {
  double b = 0.0;     // pile diameter
  double qu = 0.0;    // uniaxial compressive strength
  double RQD = 0.0;   // rock quality designation, percent
  double Eir = 0.0;   // initial modulus of the rock
  double k_rm = 0.0;  // strain factor
  double xr = 0.0;    // depth below the top of the rock
};

struct Weak_Rock_Curve {
  double alpha_r = 0.0;  // strength reduction for rock quality
  double pur = 0.0;      // ultimate resistance
  double Kni = 0.0;      // slope of the initial line
  double yrm = 0.0;      // reference deflection k_rm b
  // pur / (2 yrm^0.25) / Kni, the quotient whose 1.333rd power is ya: the curve has a
  // meaning only when it is a positive finite number.
  double quotient = 0.0;
  double ya = 0.0;  // end of the initial line
  // The second branch takes y / yrm; at or below zero the criterion notes it (the curve
  // itself computes p all the same).
  bool Ratio_Not_Positive(double y) const { return !(y < ya) && y / yrm <= 0.0; }
  double p(double y) const {
    if (y < ya) return Kni * y;
    return fn_Min(pur, 0.5 * pur * std::pow(y / yrm, 0.25));
  }
};

// Below 3 b of rock the resistance and the initial slope grow with xr; from 3 b on they
// are 5.2 alpha_r qu b and 500 Eir.
inline Weak_Rock_Curve fn_Weak_Rock_Curve(const Weak_Rock_Inputs& in) {
  Weak_Rock_Curve c;
  const double b = in.b, xr = in.xr;
  c.alpha_r = 1.0 - kWeak_Rock_Alpha_Per_RQD * in.RQD;
  if (xr > 3.0 * b) {
    c.pur = 5.2 * c.alpha_r * in.qu * b;
    c.Kni = 500.0 * in.Eir;
  } else {
    c.pur = c.alpha_r * in.qu * b * (1.0 + 1.4 * xr / b);
    c.Kni = (100.0 + 400.0 * xr / (3.0 * b)) * in.Eir;
  }
  c.yrm = in.k_rm * b;
  const double root_yrm = std::pow(c.yrm, 0.25);
  c.quotient = c.pur / (2.0 * root_yrm) / c.Kni;
  c.ya = std::pow(c.pur / (2.0 * root_yrm * c.Kni), kWeak_Rock_ya_Power);
  return c;
}

}  // namespace kavro
