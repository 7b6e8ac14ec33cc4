// The curve of vuggy limestone ("Vuggy LS") from the values its criterion has looked up for
// one point: bi-linear up to the capacity b su of the rock, then a small residual resistance
// once the rock has broken.
#pragma once

namespace kavro {

struct Vuggy_Limestone_Inputs {
  double b = 0.0;      // pile diameter
  double qu = 0.0;     // uniaxial compressive strength
  double gamma = 0.0;  // average effective unit weight
  double zg = 0.0;     // depth below the ground surface
};

struct Vuggy_Limestone_Curve {
  double su = 0.0;        // qu / 2
  double ya = 0.0;        // end of the initial line, 0.0004 b
  double pa = 0.0;        // its resistance, 0.8 b su
  double yu = 0.0;        // end of the second line, where p reaches b su
  double k = 0.0;         // slope of the initial line, 2000 su
  double residual = 0.0;  // 0.5 gamma b zg beyond yu
  double p(double y) const {
    if (y < ya) return k * y;
    if (y <= yu) return pa + 100.0 * su * (y - ya);
    return residual;  // the rock has broken
  }
};

inline Vuggy_Limestone_Curve fn_Vuggy_Limestone_Curve(const Vuggy_Limestone_Inputs& in) {
  Vuggy_Limestone_Curve c;
  const double b = in.b;
  c.su = in.qu / 2.0;
  const double su = c.su;
  c.ya = 0.0004 * b;
  c.pa = 0.8 * b * su;
  c.yu = c.ya + (b * su - c.pa) / (100.0 * su);
  c.k = 2000.0 * su;
  c.residual = 0.5 * in.gamma * b * in.zg;
  return c;
}

}  // namespace kavro
