// The curve of massive rock ("MassRock") from the values its criterion has looked up for one
// point: the rock mass strength by the generalised Hoek-Brown criterion (blast damage factor
// 0), the ultimate resistance the smaller of a shallow wedge and a deep flow mechanism, the
// initial modulus Ki from the rock mass modulus and the pile's bending stiffness, and the
// hyperbola p = y / (1 / Ki + y / pu).
#pragma once

#include <cstdint>

#include "model/model.h"

namespace kavro {

// The wedge angle is fixed at 45 degrees: its tan, sin and cos as the criterion takes them.
inline constexpr double kMassive_Rock_Tan_45 = 0.9999999999999999;
inline constexpr double kMassive_Rock_Sin_45 = 0.7071067811865475;
inline constexpr double kMassive_Rock_Cos_45 = 0.7071067811865476;
// The largest shear stress of the pile-rock interface per square root of the strength: in
// psi, and the same factor for kPa, 5.4194 x sqrt(6.894757293168) to the last digit of a
// double, so that an SI pile and its US twin have one ultimate resistance.
inline constexpr double kMassive_Rock_Tau_Factor_US = 5.4194;
inline constexpr double kMassive_Rock_Tau_Factor_SI = 14.230189985894583;

struct Massive_Rock_Inputs {
  double b = 0.0;             // pile diameter
  double EI = 0.0;            // bending stiffness of the pile
  double gz = 0.0;            // average effective unit weight down to the point
  double g3 = 0.0;            // the same down to a third of the socket below the top of the rock
  double qu = 0.0;            // uniaxial compressive strength of the intact rock
  double nu = 0.0;            // Poisson's ratio
  double Ei = 0.0;            // intact rock modulus
  double Emi = 0.0;           // rock mass modulus of the input; 0 or less: computed from Ei
  double mi = 0.0;            // Hoek-Brown constant of the intact rock
  double GSI = 0.0;           // geological strength index
  double H = 0.0;             // socket depth: vertical depth below the top of the rock
  double zg = 0.0;            // depth below the ground surface
  std::int32_t units = USCS;  // the unit system, which the shear stress and Ki depend on
};

struct Massive_Rock_Curve {
  double mb = 0.0, s = 0.0, a = 0.0;  // Hoek-Brown parameters of the rock mass
  // Confining and major principal stresses of the shallow (s) and the deep (d) mechanism,
  // and their equivalent cohesions; the equivalent friction angle from the deep pair.
  double s3s = 0.0, s3d = 0.0, s1s = 0.0, s1d = 0.0;
  double coh_s = 0.0, coh_d = 0.0;
  double phi = 0.0;  // radians
  // The shallow wedge, each term a force per unit depth of pile: C1 that of the cohesion on
  // a side face of the wedge, tan 45 x H x coh_s. C4 is only printed.
  double C1 = 0.0, C2 = 0.0, C3 = 0.0, C4 = 0.0, C5 = 0.0;
  double pus = 0.0;
  double Pa = 0.0;       // active pressure of the deep mechanism
  double tau_max = 0.0;  // largest interface shear stress
  double pud = 0.0;
  double pu = 0.0;  // the smaller of pud and pus
  double Em = 0.0;  // rock mass modulus in use
  double Ki = 0.0;  // initial modulus
  double p(double y) const { return y > 0.0 ? y / (1.0 / Ki + y / pu) : 0.0; }
};

Massive_Rock_Curve fn_Massive_Rock_Curve(const Massive_Rock_Inputs& in);

}  // namespace kavro
