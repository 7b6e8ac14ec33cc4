// The curve of the hybrid model for liquefied sand at one point: the lower of a
// residual-strength curve of the soft-clay kind and the dilative curve of liquefied sand at
// every deflection, from the values the criterion has looked up there. The curves are formed
// in meters and kilonewtons; US customary inputs are converted on entry. Arithmetic only: no
// model, no files.
#pragma once

namespace kavro {

// The residual strength of the fit at N = 16, 742.4853 psf: in psi and in kPa.
inline constexpr double kSr_N16_Psi = 5.15614817361111;
inline constexpr double kSr_N16_KPa = 35.55038871304321;
// The diameter factor 3.81 ln 0.3 + 5.6 of a 0.3 m pile, where the line bm / 0.3 below it
// meets the curve above it.
inline constexpr double kPd_At_0_3_m = 1.0128636155181834;

struct Hybrid_Liquefied_Sand_Inputs {
  double b = 0.0;           // pile diameter
  double gamma = 0.0;       // average effective unit weight to the point
  double zg = 0.0;          // depth below the ground surface
  double N = 0.0;           // SPT blow count (N1)60-cs at the point
  double Sr = 0.0;          // residual shear strength in use, psi or kPa
  double e50 = 0.0;         // epsilon-50 as looked up; 0 or less takes the default of N
  bool normalised = false;  // below the first layer: the dilative curve's depth by stress
  bool us = false;          // US customary units (else SI)
};

// The residual shear strength of blow count N where none is input: a cubic fit in psf, 0
// below N = 5, the value at N = 16 above it; psi (us) or kPa.
double fn_Hybrid_Residual_Strength(double N, bool us);

struct Hybrid_Liquefied_Sand_Curve {
  double bm = 0.0;                               // pile diameter, m
  double gamma_kN = 0.0;                         // unit weight, kN/m3
  double zg_m = 0.0;                             // depth below the ground surface, m
  double zn = 0.0;                               // depth of the dilative curve, m
  double e50 = 0.0;                              // epsilon-50 in use
  double Pd = 0.0, A = 0.0, B = 0.0, Cd = 0.0;   // the dilative curve Pd A (1000 B y)^Cd
  double pu_res = 0.0, y50 = 0.0, yu_res = 0.0;  // the residual curve, kN/m and m
  double pu_dil = 0.0, yu_dil = 0.0;             // the dilative curve's plateau
  bool us = false;

  // Meters and kilonewtons.
  double p_dil(double y) const;
  double p_res(double y) const;
  double p_si(double y) const;
  // The hybrid curve in the run's units.
  double p(double y) const;
};

Hybrid_Liquefied_Sand_Curve fn_Hybrid_Liquefied_Sand_Curve(const Hybrid_Liquefied_Sand_Inputs& in);

// Curve types by the order of the two curves (0: not determined).
enum class Hybrid_Type {
  None = 0,
  Dilative = 1,
  Dilative_Then_Residual = 2,
  Dilative_To_Residual = 3,
  Two_Crossings = 4,
  Dilative_Below = 5
};

// Where the two curves cross, meters and kilonewtons, and the type of the curve; a point
// whose curves cross in no known order takes the type given (that of the point before).
struct Hybrid_Crossings {
  Hybrid_Type type = Hybrid_Type::None;
  double yi = 0.0, pi = 0.0;  // the dilative curve meets the residual parabola
  double y2 = 0.0, p2 = 0.0;  // the second crossing (types 3 and 4)
};
Hybrid_Crossings fn_Hybrid_Crossings(const Hybrid_Liquefied_Sand_Curve& c, Hybrid_Type previous);

}  // namespace kavro
