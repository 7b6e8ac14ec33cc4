// The curve of an elastic subgrade ("Elast SG") from the values its criterion has looked up
// for one point: the straight line p = k b y, with the subgrade modulus k linear in depth
// through the layer's two profile points (also beyond them).
#pragma once

namespace kavro {

struct Elastic_Subgrade_Inputs {
  double b = 0.0;             // pile diameter
  double z = 0.0;             // depth below the pile head
  double D1 = 0.0, D2 = 0.0;  // depths of the layer's two profile points, D2 != D1
  double k1 = 0.0, k2 = 0.0;  // subgrade moduli there
};

struct Elastic_Subgrade_Curve {
  double k = 0.0;  // subgrade modulus at the point
  double b = 0.0;
  double p(double y) const { return k * b * y; }
};

inline Elastic_Subgrade_Curve fn_Elastic_Subgrade_Curve(const Elastic_Subgrade_Inputs& in) {
  Elastic_Subgrade_Curve c;
  c.k = in.k1 + (in.z - in.D1) * (in.k2 - in.k1) / (in.D2 - in.D1);
  c.b = in.b;
  return c;
}

}  // namespace kavro
