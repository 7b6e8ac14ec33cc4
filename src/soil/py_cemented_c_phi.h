// The curve of cemented c-phi soil at one point, from the values the criterion has looked up
// there: the frictional wedge of Reese sand and a cohesive part, the characteristic points,
// the type of the curve (parabolic, tri-linear or bi-linear) and p(y). Arithmetic only: no
// model, no files.
#pragma once

#include <cmath>

namespace kavro {

struct Cemented_C_Phi_Inputs {
  double b = 0.0;      // pile diameter
  double gamma = 0.0;  // average effective unit weight to the point
  double cu = 0.0;     // cohesion
  double phi = 0.0;    // friction angle, radians
  double k = 0.0;      // subgrade modulus at the point
  double zg = 0.0;     // depth below the ground surface: the overburden
  double H = 0.0;      // equivalent depth: the wedge, the initial slope k H and H/b
  double J = 0.0;      // J of the cohesive part
  double theta = 0.0;  // magnitude of the effective slope angle, radians
  // The sides of the slope towards which the pile deflects (fn_Slope_Side of the signed
  // deflection and the effective slope): at 1e-14 for the wedge, at 1e-20 for the cohesive
  // part; +1 the smaller resistance, -1 the larger, 0 none.
  int side_wedge = 0;
  int side_cohesion = 0;
  bool cyclic = false;
};

// None: the points fall in no order of the three types, and the curve is not defined.
enum class Cem_Type { None, Parabolic, Tri_Linear, Bi_Linear };

struct Cemented_C_Phi_Curve {
  double A = 0.0, B = 0.0;  // of the sand table at H/b; B is reported only
  double ym = 0.0, yu = 0.0;
  double Pu_phi = 0.0, Pu_c = 0.0;  // frictional and cohesive part
  double pm = 0.0, pu = 0.0;        // the bend at ym and the plateau from yu
  double kH = 0.0, m = 0.0, n = 0.0, S = 0.0, yk = 0.0;
  double ymu = 0.0, pmu = 0.0;  // where the initial line meets the line through (ym, pm)
  double yur = 0.0;             // where the initial line reaches pu
  Cem_Type type = Cem_Type::None;

  double p(double y) const {
    // Without resistance at the bend (no cohesion at the ground surface) the exponent is
    // 0/0: the curve is 0 at every deflection.
    if (pm == 0.0) return 0.0;
    switch (type) {
      case Cem_Type::Parabolic:
        if (y < yk) return kH * y;
        if (y <= ym) return S * std::pow(y, 1.0 / n);
        if (y <= yu) return pm + m * (y - ym);
        return pu;
      case Cem_Type::Tri_Linear:
        // Between ymu and yu the line of slope m through (ymu, pmu), which meets the
        // initial line at ymu and pu at yu whether the curve falls or rises there.
        if (y < ymu) return kH * y;
        if (y < yu) return pmu + m * (y - ymu);
        return pu;
      case Cem_Type::Bi_Linear:
        return y < yur ? kH * y : pu;
      case Cem_Type::None:
        break;
    }
    return 0.0;
  }
};

// The curve of the point. The slope must be flatter than the friction angle, and a soil
// without cohesion must leave fn_Sand_Slope_Margin(theta, phi) >= 1e-10, which the
// criterion tests before.
Cemented_C_Phi_Curve fn_Cemented_C_Phi_Curve(const Cemented_C_Phi_Inputs& in);

}  // namespace kavro
