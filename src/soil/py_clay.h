// Pieces the five clay criteria share: the test of the effective slope angle, the factors
// of sloping ground, strength classes for their default tables, the not-a-number block of
// the soft clays and the common lines of their print-mode blocks.
#pragma once

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "soil/py_frame.h"

namespace kavro {

// The wedge factor of sloping ground, cos t x 0.7071 / cos(45 degrees + t), divides by zero
// at an effective slope of 45 degrees and changes sign beyond. Such a slope on a clay layer
// is Input Data Error 38, which names the layer and the angle; false then.
bool fn_Clay_Slope_Angle_Usable(std::int32_t L);

// Factors of the ultimate resistance on sloping ground, for t = |effective slope angle|:
// f1 = 1 / (1 + tan t) where the pile deflects downhill, f2 = cos t x c / cos(pi/4 + t)
// where it deflects uphill; c is each criterion's own digits of 1/sqrt(2).
struct Slope_Factors {
  double f1 = 1.0;
  double f2 = 1.0;
};
Slope_Factors fn_Slope_Factors(double c);

// The factor of the soft clays: f1 when the deflection yd and the angle theta are both
// above 1e-20 or both below -1e-20, f2 when they lie on opposite sides, 1 when either is
// within 1e-20 of zero.
double fn_Soft_Clay_Slope_Factor(const Slope_Factors& f, double theta, double yd);
// The factor of the stiff clays: a value counts as positive above 1e-20, so a deflection of
// exactly 0 counts as negative; f1 when yd and theta agree, f2 when they do not.
double fn_Stiff_Clay_Slope_Factor(const Slope_Factors& f, double theta, double yd);

// Class 1 to N + 1 of a strength among N ascending bounds (a lower bound belongs to the
// class above it, and so does a strength within `tolerance` below it); 0 for a strength
// that is not a number, which lies in no class.
template <std::size_t N>
int fn_Strength_Class(double cu, const double (&bounds)[N], double tolerance) {
  if (std::isnan(cu)) return 0;
  int c = 1;
  for (double b : bounds) {
    if (cu >= b - tolerance) ++c;
  }
  return c;
}

// Each criterion's own digits of 1/sqrt(2), the c of fn_Slope_Factors.
inline constexpr double kRoot_Half_11_Digits = 0.70710678119;  // soft clays, dry stiff clays
inline constexpr double kRoot_Half = 0.7071067811865476;       // stiff clay with free water

// ---- The curves of the soft clays ------------------------------------------------------
// The static curve's share of pu at 3 y50, 0.5 x 3^(1/3): the cyclic plateau pc.
inline constexpr double kSoft_Clay_Plateau_Share = 0.7211247851537042;
// The static curve's share of pu at the small deflection 1e-5 y50, 0.5 x (1e-5)^(1/3). Below
// that deflection the curve is the straight line through the origin and that point (its
// secant there, share x pu / (1e-5 y50)), so that p is continuous where the branches meet.
inline constexpr double kSoft_Clay_Small_Share = 0.010772173450159421;

// What the curve of a point of either soft clay is formed from.
struct Soft_Clay_Inputs {
  double b = 0.0;        // pile diameter
  double cu = 0.0;       // undrained shear strength
  double gamma = 0.0;    // average effective unit weight
  double J = 0.0;        // J factor
  double e50 = 0.0;      // epsilon-50 after its default
  double zg = 0.0;       // depth below the ground surface
  double xe = 0.0;       // equivalent depth of the layering correction
  double F = 1.0;        // the sloping-ground factor of the deflection's direction
  bool sloping = false;  // the effective slope exceeds 1e-20 in magnitude: F applies
  bool cyclic = false;   // cyclic loading
  // Within this of xr a point lies on the transition depth (fn_Side_Of_Boundary) and keeps
  // xe, as at xr itself: a node on xr does so in either unit system.
  double tolerance = 0.0;
};

// "SoftClay": Matlock's curve, the equivalent depth replaced by zg below the transition
// depth xr; under cyclic loading the plateau pc beyond 3 y50, falling to the residual pr at
// 15 y50 above xr.
struct Soft_Clay_Curve {
  double xr = 0.0;  // transition depth
  double xe = 0.0;  // equivalent depth in use (zg below xr)
  double pu = 0.0, pc = 0.0, pr = 0.0;
  double y50 = 0.0;
  double Elim = 0.0;     // the slope of the line below y_small: the curve's secant there
  double y_small = 0.0;  // 1e-5 y50
  bool cyclic = false;
  double p(double y) const;
};
Soft_Clay_Curve fn_Soft_Clay_Curve(const Soft_Clay_Inputs& in);

// "SoftClyJ": the same curve with the J of the input and the equivalent depth at every
// depth; under cyclic loading the plateau pc falls to p15 = (xe / xr) pc at 15 y50 while the
// equivalent depth lies above xr.
struct Soft_Clay_J_Curve {
  double xr = 0.0;  // transition depth
  double xe = 0.0;  // equivalent depth
  double pu = 0.0, pc = 0.0, p15 = 0.0;
  double y50 = 0.0;
  double Ki = 0.0;       // the slope of the line below y_small: the curve's secant there
  double y_small = 0.0;  // 1e-5 y50
  bool cyclic = false;
  double p(double y) const;
};
Soft_Clay_J_Curve fn_Soft_Clay_J_Curve(const Soft_Clay_Inputs& in);

// ---- The curve of stiff clay with free water ---------------------------------------------
// What the curve of a point of "StfClyBW" is formed from.
struct Stiff_Clay_Water_Inputs {
  double b = 0.0;        // pile diameter
  double cu = 0.0;       // undrained shear strength at the point
  double ca = 0.0;       // average undrained shear strength
  double gamma = 0.0;    // average effective unit weight
  double k = 0.0;        // subgrade modulus after its default
  double e50 = 0.0;      // epsilon-50 after its default
  double zg = 0.0;       // depth below the ground surface
  double xe = 0.0;       // equivalent depth of the layering correction
  double F = 1.0;        // the sloping-ground factor of the deflection's direction
  bool sloping = false;  // the effective slope exceeds 1e-20 in magnitude: F applies
  bool cyclic = false;   // cyclic loading
};

// The curve of stiff clay below free water: from the coefficients As and Ac at xe / b and the
// resistance pc (the lesser of the wedge pct and the flow pcd), a static curve that peaks
// and falls to its residual pu at 18 As y50, or a cyclic curve that peaks at 0.45 yp and
// falls to its residual at 1.8 yp; either cut off by the initial line kx y.
struct Stiff_Clay_Water_Curve {
  double As = 0.0, Ac = 0.0;
  double pct = 0.0, pcd = 0.0, pc = 0.0;
  double y50 = 0.0;
  double kx = 0.0;  // slope of the initial line, k zg
  double yA = 0.0;  // As y50
  double yp = 0.0;  // 4.1 As y50
  double pu = 0.0;  // the residual resistance of the curve in use
  bool cyclic = false;
  double p(double y) const;
};
Stiff_Clay_Water_Curve fn_Stiff_Clay_Water_Curve(const Stiff_Clay_Water_Inputs& in);

// ---- The soft clays --------------------------------------------------------------------
struct Soft_Clay_Point {
  double b = 0.0;      // pile diameter
  double cu = 0.0;     // undrained shear strength
  double gamma = 0.0;  // average effective unit weight
  double J = 0.0;
  double pmult = 1.0, ymult = 1.0;
  double e50 = 0.0;  // as looked up, before its default
};
// The look-ups of a point of the soft clays in their order, each followed by the status
// test: pile properties, cu, gamma', J (the input J of the point when input_J, else the J in
// use), pmult, ymult, e50; then the strength warnings of both (3041, 3042), none at a layer
// interface. False when a look-up set the error status.
bool fn_Soft_Clay_Point(const PY_Point& pt, bool input_J, Soft_Clay_Point& v);

// The soil modulus Es of a soft clay at node i. One that is not a number stops the criterion:
// the header line, an empty line, the text with the node number, an empty line and the
// usual cause, to the report only; then the error's status is set directly. False then.
bool fn_Set_Clay_Node_Modulus(std::int32_t i, double Es, const Message& error,
                              std::string_view text);

// ---- Lines of the print-mode blocks ----------------------------------------------------
// A depth as the blocks show it: feet in US customary runs, the internal unit otherwise.
double fn_Block_Depth(double depth);
// "<lead>L below pile head" with the layer's top depth and the depth label.
void Write_Layer_Top_Line(std::string_view lead, std::int32_t L);
// A depth of the curve with the depth label.
void Write_Block_Depth_Line(std::string_view label, double depth);
// The pile diameter: inches in US customary runs, millimetres in SI runs.
void Write_Pile_Diameter_Line(std::string_view label, double b);

}  // namespace kavro
