// Layering correction: a layer below other soils is treated as if its top lay at the
// equivalent depth where its own soil, reaching up to the ground surface, would carry the
// same ultimate resistance as the layers above it (F0). Computed once per pile analysis.
#include <cmath>
#include <string_view>

#include "model/depth_side.h"
#include "model/model.h"
#include "model/units.h"
#include "report/files.h"
#include "report/format.h"
#include "soil/py_clay.h"
#include "soil/py_frame.h"
#include "soil/py_hybrid_liquefied_sand.h"
#include "soil/py_loess.h"
#include "soil/soil.h"
#include "soil/soil_deps.h"

namespace kavro {

namespace {

double Tand(double d) { return std::tan(Radians(d)); }
double Sind(double d) { return std::sin(Radians(d)); }
double Cosd(double d) { return std::cos(Radians(d)); }

// Bound on the steps of the equivalent-depth search (10 km in either unit system's step):
// a layer whose shallow resistance never accumulates F0 stops there with an error.
constexpr long kMax_Search_Steps = 1000000;

// The wedge terms of a friction angle in degrees: one of three sand wedges. The criteria's own
// (fn_Sand_Wedge of Reese sand and cemented c-phi soil, the C1 to C3 of fn_API_Sand_Curve)
// work in radians; this one converts at every trigonometric call, so its terms round
// differently and the F1 integrals keep them.
struct Wedge {
  double phi, alpha, beta, K0, Ka, Kp, C1, C2, C3;
};

Wedge Wedge_Terms(double phi) {
  Wedge w;
  w.phi = phi;
  w.alpha = phi / 2.0;
  w.beta = 45.0 + w.alpha;
  w.K0 = 0.4;
  const double tk = Tand(45.0 - w.alpha);
  w.Ka = tk * tk;
  const double tb = Tand(w.beta);
  w.Kp = tb * tb;
  w.C1 = tb * (w.Kp * Tand(w.alpha) +
               w.K0 * (Sind(w.beta) * Tand(phi) * (1.0 / Cosd(w.alpha) + 1.0) - Tand(w.alpha)));
  w.C2 = w.Kp - w.Ka;
  // Powers are formed before their factors multiply them.
  w.C3 = w.Kp * w.Kp * w.Kp + w.K0 * Tand(phi) * (w.Kp * w.Kp) - w.Ka;
  return w;
}

// Shallow (wedge) resistance of Reese sand: zg is the depth of the overburden factor,
// zq the depth of every other term.
double Sand_Pst(const Wedge& w, double gamma, double b, double zg, double zq) {
  const double tphi = Tand(w.phi), tb = Tand(w.beta), ta = Tand(w.alpha), sb = Sind(w.beta);
  const double tbp = Tand(w.beta - w.phi);
  return gamma * zg *
         (w.K0 * zq * tphi * sb / (Cosd(w.alpha) * tbp) + (b + zq * tb * ta) * tb / tbp +
          w.K0 * zq * tb * (tphi * sb - ta) - w.Ka * b);
}

double Sand_Psd(const Wedge& w, double gamma, double b, double z) {
  const double tb = Tand(w.beta);
  const double tb2 = tb * tb, tb4 = tb2 * tb2;  // tan^4 as the square of tan^2
  return w.Ka * b * gamma * z * (tb4 * tb4 - 1.0) + w.K0 * b * gamma * z * Tand(w.phi) * tb4;
}

// The residual share of pc of stiff clay with free water at xe / b = a: static 0.5 (6 As)^0.5
// - 0.411 - 0.75 As, with 0.5 sqrt 6 to ten digits (1.224744872); cyclic 0.936 Ac - 0.4182 As.
double Stiff_Clay_Free_Water_Factor(double a) {
  const double As = fn_As_Stiff_Clay_With_Free_Water(a);
  if (!M.options.Loading_CYCLIC) return 1.224744872 * std::sqrt(As) - 0.411 - 0.75 * As;
  return 0.936 * fn_Ac_Stiff_Clay_With_Free_Water(a) - 0.4182 * As;
}

void Report_Search_Bound(std::int32_t L) {
  for (Text_File* f : {&Report_File, &Message_File}) {
    f->end_line();
    f->line(msg::Equivalent_Depth_Bound.heading);
    f->end_line();
    f->write("(A,I0,A)",
             {"Problem:  The equivalent depth of soil layer ", static_cast<long long>(L),
              " for the layering correction cannot be found:"});
    f->line("          the ultimate resistance of its soil does not build up the resistance");
    f->line("          of the layers above it within 10 km of depth.");
    f->end_line();
    f->line("Solution: Please check the strength and friction angle input of this layer.");
    f->end_line();
  }
  Record_Error(msg::Equivalent_Depth_Bound);
}

// The common search: from the ground surface down, the integral of the layer's own
// shallow resistance reaches F0 of the layer at the equivalent depth.
template <class Shallow>
void Search_Equivalent_Depth(std::int32_t L, Shallow&& p) {
  double dz;
  if (M.options.IUNITS == USCS) {
    dz = 0.39370078740157477;  // 1 cm in inches, as the step of SI runs
  } else if (M.options.IUNITS == SI) {
    dz = 0.01;
  } else {
    Report_Search_Bound(L);  // no step length outside the two unit systems
    return;
  }
  double S_prev = -M.soil_layers.Layer_F0(L);
  double p_prev = p(0.0);
  for (long k = 1; k <= kMax_Search_Steps; ++k) {
    const double zk = k * dz;
    const double pk = p(zk);
    const double S = S_prev + (p_prev + pk) * dz / 2.0;
    if (S >= 0.0) {
      M.soil_layers.Layer_Equivalent_Depth(L) =
          k == 1 ? 0.0 : (k - 1) * dz - dz * S_prev / (S - S_prev);
      return;
    }
    S_prev = S;
    p_prev = pk;
  }
  Report_Search_Bound(L);
}

// Values every equivalent-depth procedure takes at the layer top: the soil look-ups take
// its depth below the pile head, the diameter its distance along the pile, the
// shallow-zone test its depth below the ground surface.
struct Top_Values {
  double top, zg, gamma, b;
};

Top_Values Layer_Top_Values(std::int32_t L) {
  Top_Values v;
  v.top = M.soil_layers.Layer_Top(L);
  v.zg = v.top - M.geometry.Ground_Surface_Depth;
  M.soil_layers.Layer_Equivalent_Depth(L) = v.zg;
  v.gamma = fn_Avg_Gamma_to_Depth_X(v.top);
  Compute_Pile_Properties_At_Depth(fn_Distance_Along_Pile(v.top));
  v.b = M.at_depth.Diameter_at_X;
  return v;
}

}  // namespace

void Compute_Equivalent_Depth_Soft_Clay(std::int32_t L) {
  const Top_Values v = Layer_Top_Values(L);
  const double cu = M.soil_profile.Soil_Strength(2 * L - 1);
  double J = M.py_point.PY_J_Soft_Clay;
  if (fn_Layer_Soil_Type(L) == Soil_Type::Soft_Clay_With_J) {
    J = fn_J_at_Depth_X(v.top);
    if (!(J > 0.0)) J = 0.5;
  }
  const double g = v.gamma, b = v.b;
  const double xr = 6.0 * cu * b / (g * b + cu * J);
  // A top on the transition depth, within the boundary tolerance, lies above it.
  if (!fn_At_Or_Above(v.zg, xr)) {
    M.soil_layers.Layer_Equivalent_Depth(L) = v.zg;
    return;
  }
  const bool cyclic = M.options.Loading_CYCLIC;
  Search_Equivalent_Depth(L, [&](double z) {
    const double pu = fn_Min((g * z / cu + 3.0 + J * z / b) * cu * b, 9.0 * cu * b);
    return cyclic ? pu * kSoft_Clay_Plateau_Share * z / xr : pu;
  });
}

void Compute_Equivalent_Depth_Stiff_Clay_Without_Free_Water(std::int32_t L) {
  const Top_Values v = Layer_Top_Values(L);
  const double cu = M.soil_profile.Soil_Strength(2 * L - 1);
  const double g = v.gamma, b = v.b, t = v.zg;
  if (!((g * t / cu + 3.0 + 0.5 * t / b) * cu * b <= 9.0 * cu * b)) {
    M.soil_layers.Layer_Equivalent_Depth(L) = t;
    return;
  }
  Search_Equivalent_Depth(
      L, [&](double z) { return fn_Min((g * z / cu + 3.0 + 0.5 * z / b) * cu * b, 9.0 * cu * b); });
}

void Compute_Equivalent_Depth_Stiff_Clay_With_Free_Water(std::int32_t L) {
  const Top_Values v = Layer_Top_Values(L);
  const double cu = M.soil_profile.Soil_Strength(2 * L - 1);
  const double g = v.gamma, b = v.b, t = v.zg;
  const double ca = fn_Avg_Cu_to_Depth_X(v.top);
  if (!((g * t + 2.0 * ca) * b + 2.83 * ca * t <= 11.0 * cu * b)) {
    M.soil_layers.Layer_Equivalent_Depth(L) = t;
    return;
  }
  Search_Equivalent_Depth(L, [&](double z) {
    const double pct = fn_Min((g * z + 2.0 * ca) * b + 2.83 * ca * z, 11.0 * cu * b);
    return pct * Stiff_Clay_Free_Water_Factor(z / b);
  });
}

void Compute_Equivalent_Depth_Sand_Reese(std::int32_t L) {
  const Top_Values v = Layer_Top_Values(L);
  const Wedge w = Wedge_Terms(M.soil_profile.Friction_Angle(2 * L - 1));
  const double g = v.gamma, b = v.b, t = v.zg;
  if (!(Sand_Pst(w, g, b, t, t) <= Sand_Psd(w, g, b, t))) {
    M.soil_layers.Layer_Equivalent_Depth(L) = t;
    return;
  }
  const bool cyclic = M.options.Loading_CYCLIC;
  Search_Equivalent_Depth(L, [&](double z) {
    double A = 0.0, B = 0.0;
    Compute_Sand_Reese_A_B(z, b, cyclic, A, B);
    return A * fn_Min(Sand_Pst(w, g, b, z, z), Sand_Psd(w, g, b, z));
  });
}

void Compute_Equivalent_Depth_API_Sand(std::int32_t L) {
  const Top_Values v = Layer_Top_Values(L);
  const Wedge w = Wedge_Terms(M.soil_profile.Friction_Angle(2 * L - 1));
  const double g = v.gamma, b = v.b, t = v.zg;
  if (!((w.C1 * t + w.C2 * b) * g * t <= w.C3 * b * g * t)) {
    M.soil_layers.Layer_Equivalent_Depth(L) = t;
    return;
  }
  // The static coefficient serves in cyclic runs too.
  Search_Equivalent_Depth(L, [&](double z) {
    return fn_Max(0.9, 3.0 - 0.8 * z / b) * fn_Min((w.C1 * z + w.C2 * b) * g * z, w.C3 * b * g * z);
  });
}

void Compute_Equivalent_Depth_Cemented_C_Phi_Soil(std::int32_t L) {
  const Top_Values v = Layer_Top_Values(L);
  const Wedge w = Wedge_Terms(M.soil_profile.Friction_Angle(2 * L - 1));
  const double g = v.gamma, b = v.b, t = v.zg;
  if (!((w.C2 * b + w.C1 * t) * g * t <= w.C3 * b * g * t)) {
    M.soil_layers.Layer_Equivalent_Depth(L) = t;
    return;
  }
  const Reese_Sand_AB_Columns& ab = Reese_Sand_AB_Table;
  const double* A_row = M.options.Loading_CYCLIC ? ab.A_Cyclic : ab.A_Static;
  Search_Equivalent_Depth(L, [&](double z) {
    const double A = fn_Ratio_Table_Value(z, b, A_row, ab.X);
    return A * fn_Min((w.C2 * b + w.C1 * z) * g * z, w.C3 * b * g * z);
  });
}

namespace {

// Liquefied-sand resistance of the F1 integral in kN/m (diameter factor times the capped
// curve at 150 mm), with b and the depth already in meters.
double Liquefied_Sand_Resistance(std::int32_t L, double bm, double zm, double gamma) {
  const double fd = bm < 0.3 ? (bm / 0.3) * kPd_At_0_3_m : 3.81 * std::log(bm) + 5.6;
  double z = zm;
  if (L > 1) {
    const double g = M.options.IUNITS == USCS ? gamma * KN_M3_Per_Pci : gamma;
    z = z * g / 10.0;
  }
  const double z1 = z + 1.0;
  const double p =
      fn_Min(15.0, 3e-7 * std::pow(z1, 6.05) *
                       std::pow(420.0 * std::pow(z1, 0.11), 2.85 * std::pow(z1, -0.41)));
  return fd * p;
}

// One point of the F1 integral: its index, its depth below the pile head (X), below the
// ground surface (Xg) and its equivalent depth (Xq), with the diameter and the mean unit
// weight of the soil above it there.
struct F1_Point {
  int i;
  double X, Xg, Xq, b, gamma;
};

double F1_Soft_Clay(Soil_Type type, const F1_Point& q, bool cyclic) {
  const double X = q.X, Xg = q.Xg, Xq = q.Xq, b = q.b, gamma = q.gamma;
  const double cu = fn_Cu_at_Depth_X(X);
  if (Failed()) {
    Message_File.line(
        "An incorrect depth was input to fn_Cu_at_Depth_X for soft clay in Compute_F1");
  }
  const double J = type == Soil_Type::Soft_Clay ? 0.5 : fn_J_at_Depth_X(X);
  double p = fn_Min(cu * b * (gamma * Xg / cu + 3.0 + J * Xq / b), 9.0 * cu * b);
  if (cyclic) {
    // The transition depth xr lies below the ground surface, as the equivalent depth.
    const double xr = 6.0 * cu * b / (b * gamma + cu * J);
    if (xr != 0.0)
      p = xr <= Xq ? p * kSoft_Clay_Plateau_Share : p * kSoft_Clay_Plateau_Share * Xq / xr;
  }
  return p;
}

double F1_Stiff_Clay_With_Free_Water(const F1_Point& q) {
  const double Xg = q.Xg, Xq = q.Xq, b = q.b, gamma = q.gamma;
  const double cu = fn_Cu_at_Depth_X(q.X);
  const double pct = fn_Min((2.0 * b + 2.83 * Xq) * cu + gamma * b * Xg, 11.0 * cu * b);
  return pct * Stiff_Clay_Free_Water_Factor(Xq / b);
}

double F1_Stiff_Clay_Without_Free_Water(const F1_Point& q) {
  const double Xg = q.Xg, Xq = q.Xq, b = q.b, gamma = q.gamma;
  const double cu = fn_Cu_at_Depth_X(q.X);
  return fn_Min(cu * b * (gamma * Xg / cu + 3.0 + 0.5 * Xq / b), 9.0 * cu * b);
}

double F1_Sand_Reese(const F1_Point& q, bool cyclic) {
  const double X = q.X, Xg = q.Xg, Xq = q.Xq, b = q.b, gamma = q.gamma;
  if (fn_Below(X, fn_Vertical_Tip_Depth())) {
    Message_File.write("(A,I0,A,F0.4,1X,A)", {"Xpnt falls below the pile tip for point ", q.i,
                                              " at ", X, M.labels.Label_Length.view()});
  }
  const Wedge w = Wedge_Terms(fn_Phi_at_Depth_X(X));
  const double tb = Tand(w.beta);
  const double tb2 = tb * tb, tb4 = tb2 * tb2;
  const double pst = Sand_Pst(w, gamma, b, Xg, Xq);
  const double psd = (w.K0 * Tand(w.phi) * tb4 + (tb4 * tb4 - 1.0) * w.Ka) * Xg * gamma * b;
  double A = 0.0, B = 0.0;
  Compute_Sand_Reese_A_B(Xq, b, cyclic, A, B);
  return A * fn_Min(pst, psd);
}

double F1_API_Sand(const F1_Point& q, bool cyclic) {
  const double Xg = q.Xg, Xq = q.Xq, b = q.b, gamma = q.gamma;
  const Wedge w = Wedge_Terms(fn_Phi_at_Depth_X(q.X));
  const double A = cyclic ? 0.9 : fn_Max(0.9, 3.0 - 0.8 * Xg / b);
  return A * fn_Min(gamma * Xg * (w.C1 * Xq + w.C2 * b), w.C3 * b * gamma * Xg);
}

double F1_Liquefied_Sand(std::int32_t L, const F1_Point& q, bool us) {
  const double bm = us ? q.b * Meters_Per_Inch : q.b, zm = us ? q.Xg * Meters_Per_Inch : q.Xg;
  double p = Liquefied_Sand_Resistance(L, bm, zm, q.gamma);
  if (us) p *= Lb_In_Per_KN_M_Hybrid_Liquefied_Sand;
  return p;
}

// The residual strength of hybrid liquefied sand at a fraction f of layer L's thickness,
// in psi (Sr1) and in kPa (Sr2).
void Hybrid_Residual_Strength(std::int32_t L, double f, bool us, double& Sr1, double& Sr2) {
  // Blow count and an entered residual strength are linear over the layer, between its
  // depths below the pile head.
  const std::int32_t t = 2 * L - 1, bt = 2 * L;
  const double N = M.soil_profile.SPT_Blowcount(t) +
                   f * (M.soil_profile.SPT_Blowcount(bt) - M.soil_profile.SPT_Blowcount(t));
  if (!(M.soil_profile.Residual_Strength(t) > 0.0) &&
      !(M.soil_profile.Residual_Strength(bt) > 0.0)) {
    // The criterion's fit of the blow count; below N = 5 it gives the liquefied sand no
    // residual strength, and so no resistance to integrate.
    Sr1 = fn_Hybrid_Residual_Strength(N, true);
    Sr2 = fn_Hybrid_Residual_Strength(N, false);
  } else {
    const double R =
        M.soil_profile.Residual_Strength(t) +
        f * (M.soil_profile.Residual_Strength(bt) - M.soil_profile.Residual_Strength(t));
    // The reader has converted an entered strength to the run's stress unit already
    // (psi or kPa), as the criterion takes it.
    Sr1 = us ? R : R * Psf_Per_KPa / Square_Inches_Per_Square_Foot;
    Sr2 = us ? R * Square_Inches_Per_Square_Foot / Psf_Per_KPa : R;
  }
}

// False when the integral stops: a layer of no thickness, or a failed look-up.
bool F1_Hybrid_Liquefied_Sand(std::int32_t L, const F1_Point& q, bool us, double& p) {
  const double X = q.X, Xg = q.Xg, b = q.b, gamma = q.gamma;
  const double bm = us ? b * Meters_Per_Inch : b, zm = us ? Xg * Meters_Per_Inch : Xg;
  const double top = M.soil_layers.Layer_Top(L), bottom = M.soil_layers.Layer_Bottom(L);
  if (bottom == top) {
    Report_Zero_Thickness_Layer(L, X);
    return false;
  }
  const double f = (X - top) / (bottom - top);
  double Sr1, Sr2;
  Hybrid_Residual_Strength(L, f, us, Sr1, Sr2);
  fn_E50_at_Depth_X(X);
  if (Failed()) return false;
  // No residual strength, no residual resistance (rather than 0/0).
  double pr = 0.0;
  if (Sr1 != 0.0) {
    pr = us ? fn_Min(b * Sr1 * (0.5 * Xg / b + 3.0 + gamma * Xg / Sr1), 9.0 * b * Sr1) /
                  Lb_In_Per_KN_M_Hybrid_Liquefied_Sand
            : fn_Min(b * Sr2 * (0.5 * Xg / b + 3.0 + gamma * Xg / Sr2), 9.0 * b * Sr2);
  }
  p = fn_Min(pr, Liquefied_Sand_Resistance(L, bm, zm, gamma));
  if (us) p *= Lb_In_Per_KN_M_Hybrid_Liquefied_Sand;
  return true;
}

double F1_Cemented_C_Phi(const F1_Point& q, bool cyclic) {
  const double Xg = q.Xg, Xq = q.Xq, b = q.b, gamma = q.gamma;
  const Wedge w = Wedge_Terms(fn_Phi_at_Depth_X(q.X));
  const Reese_Sand_AB_Columns& ab = Reese_Sand_AB_Table;
  const double A = fn_Ratio_Table_Value(Xq, b, cyclic ? ab.A_Cyclic : ab.A_Static, ab.X);
  return A * fn_Min(gamma * Xq * (w.C1 * Xq + w.C2 * b), w.C3 * b * gamma * Xg);
}

// The ultimate resistance of the user's curves, linear between the last points of the
// curves at the layer's top and bottom. False for a layer of no thickness.
bool F1_User_Curves(std::int32_t L, const F1_Point& q, double& p) {
  const std::int32_t j1 = 2 * L - 1, j2 = 2 * L;
  const double d1 = M.user_py.UserPY_Depth(j1), d2 = M.user_py.UserPY_Depth(j2);
  const std::int32_t n1 = M.user_py.i_UserPY_Points(j1), n2 = M.user_py.i_UserPY_Points(j2);
  const double p1 = n1 >= 1 ? M.user_py.UserPY_p(n1, j1) : 0.0;
  const double p2 = n2 >= 1 ? M.user_py.UserPY_p(n2, j2) : 0.0;
  if (d2 == d1) {
    Report_Zero_Thickness_Layer(L, q.X);
    return false;
  }
  p = p1 + (q.X - d1) * (p2 - p1) / (d2 - d1);
  return true;
}

double F1_Loess(std::int32_t L, const F1_Point& q) {
  const double X = q.X, b = q.b;
  double qc = fn_Cone_Tip_Resistance_at_Depth_X(L, M.options.IUNITS, X);
  if (fn_Loess_Near_Head(X, b, fn_Boundary_Tolerance())) qc = qc * (X / (2.0 * b) + 0.5);
  const double Nc =
      std::fabs(M.options.Number_of_Cycles) >= 1.0 ? std::fabs(M.options.Number_of_Cycles) : 1.0;
  M.py_point.PY_Diameter = b;
  return 0.409 * b * qc / (1.0 + 0.24 * std::log(Nc));
}

// The ultimate resistance of layer L's criterion at one point of its F1 integral (0 for
// a criterion without one). False when the integral stops there.
bool F1_Resistance(std::int32_t L, Soil_Type type, const F1_Point& q, double& p) {
  const bool cyclic = M.options.Loading_CYCLIC;
  const bool us = M.options.IUNITS == USCS;
  p = 0.0;
  switch (type) {
    case Soil_Type::Soft_Clay:
    case Soil_Type::Soft_Clay_With_J:
      p = F1_Soft_Clay(type, q, cyclic);
      break;
    case Soil_Type::Stiff_Clay_With_Free_Water:
      p = F1_Stiff_Clay_With_Free_Water(q);
      break;
    case Soil_Type::Stiff_Clay_Without_Free_Water:
    case Soil_Type::Stiff_Clay_Without_Free_Water_With_K:
      p = F1_Stiff_Clay_Without_Free_Water(q);
      break;
    case Soil_Type::Sand_Reese:
      p = F1_Sand_Reese(q, cyclic);
      break;
    case Soil_Type::API_Sand:
      p = F1_API_Sand(q, cyclic);
      break;
    case Soil_Type::Liquefied_Sand:
      p = F1_Liquefied_Sand(L, q, us);
      break;
    case Soil_Type::Hybrid_Liquefied_Sand:
      return F1_Hybrid_Liquefied_Sand(L, q, us, p);
    case Soil_Type::Cemented_Silt:
      p = F1_Cemented_C_Phi(q, cyclic);
      break;
    case Soil_Type::User_PY_Curves:
      return F1_User_Curves(L, q, p);
    case Soil_Type::Loess:
      p = F1_Loess(L, q);
      break;
    case Soil_Type::None:  // no integral: the rock-like layers and the elastic subgrade
    case Soil_Type::Weak_Rock:
    case Soil_Type::Vuggy_Limestone:
    case Soil_Type::Piedmont_Residual:
    case Soil_Type::Massive_Rock:
    case Soil_Type::Elastic_Subgrade:
    case Soil_Type::Frozen_Soil:
      break;
  }
  return true;
}

// The depths at the top of layer L's F1 integral: below the pile head (X0), below the
// ground surface (Xg0) and the equivalent depth (Xq0).
void F1_Top_Depths(std::int32_t L, double& X0, double& Xg0, double& Xq0) {
  const double ground = M.geometry.Ground_Surface_Depth;
  const double EqD = M.soil_layers.Layer_Equivalent_Depth(L);
  if (ground >= 0.0) {
    if (L == 1) {
      X0 = M.soil_layers.Layer_Top(1);
      Xg0 = 0.0;
      Xq0 = 0.0;
    } else {
      X0 = M.soil_layers.Layer_Top(L);
      Xg0 = M.soil_layers.Layer_Top(L) - ground;
      Xq0 = EqD;
    }
  } else {
    if (L == 1) {
      X0 = 0.0;
      Xg0 = -M.soil_layers.Layer_Top(1);
      Xq0 = -ground;
    } else {
      X0 = M.soil_layers.Layer_Top(L);
      Xg0 = M.soil_layers.Layer_Top(L) - ground;
      Xq0 = EqD;
    }
  }
}

}  // namespace

void Compute_F1(std::int32_t L) {
  const double ground = M.geometry.Ground_Surface_Depth;
  // The integral ends at the layer's bottom or at the tip's vertical depth, whichever is
  // higher: X is a vertical depth.
  const double tip = fn_Vertical_Tip_Depth();
  // X below the pile head, Xg below the ground surface, Xq the equivalent depth below it.
  double X0, Xg0, Xq0;
  F1_Top_Depths(L, X0, Xg0, Xq0);
  const double X_end = fn_Min(M.soil_layers.Layer_Bottom(L), tip);
  const double h = (X_end - X0) / 100.0;
  if (ground < 0.0 && h < 0.0) {
    Message_File.line(
        "An error has occurred in the computation of F1 DeltaX in the layering computations");
  }

  const Soil_Type type = fn_Layer_Soil_Type(L);
  double pu[101];
  for (int i = 0; i <= 100; ++i) {
    F1_Point q;
    q.i = i;
    q.X = X0 + i * h;
    q.Xg = Xg0 + i * h;
    q.Xq = Xq0 + i * h;
    Compute_Pile_Properties_At_Depth(fn_Distance_Along_Pile(q.X));
    q.b = M.at_depth.Diameter_at_X;
    q.gamma = fn_Avg_Gamma_to_Depth_X(q.X);
    if (!F1_Resistance(L, type, q, pu[i])) return;
  }
  double odd = 0.0, even = 0.0;
  for (int i = 1; i <= 99; i += 2) odd += pu[i];
  for (int i = 2; i <= 98; i += 2) even += pu[i];
  M.soil_layers.Layer_F1(L) = h / 3.0 * (pu[0] + pu[100] + 4.0 * odd + 2.0 * even);
}

namespace {

// The layers that end the correction for themselves and every layer below: rock, Piedmont
// residual soil and frozen soil.
bool Is_Rock_Like(Soil_Type t) {
  return Is_Rock(t) || t == Soil_Type::Piedmont_Residual || t == Soil_Type::Frozen_Soil;
}

void Write_Layering_Report(const bool* rock, const bool* same) {
  const std::int32_t n = M.soil_layers.i_Number_of_Layers;
  const bool us = M.options.IUNITS == USCS;
  Write_Section_Heading("Layering Correction Equivalent Depths of Soil & Rock Layers");
  Text_File& r = Report_File;
  r.line("         Top of    Equivalent                                                ");
  r.line("          Layer     Top Depth  Same Layer  Layer is        F0          F1    ");
  r.line("Layer     Below       Below      Type As    Rock or     Integral    Integral ");
  r.line(" No.    Pile Head   Grnd Surf     Layer     is Below    for Layer   for Layer");
  if (us) {
    r.line("           ft          ft         Above    Rock Layer      lbs         lbs   ");
  } else {
    r.line("         meters      meters       Above    Rock Layer      kN          kN    ");
  }
  r.line("-----  ----------  ----------  ----------  ----------  ----------  ----------");
  const double scale = us ? Inches_Per_Foot : 1.0;
  for (std::int32_t L = 1; L <= n; ++L) {
    Write_Integer_Value(L, 3);
    Write_Blanks(4);
    Write_Real_Value(M.soil_layers.Layer_Top(L) / scale, 10);
    Write_Blanks(2);
    Write_Real_Value(M.soil_layers.Layer_Equivalent_Depth(L) / scale, 10);
    Write_Blanks(2);
    r.put(L == 1 ? "    N.A.  " : (same[L] ? "    Yes   " : "    No    "));
    Write_Blanks(2);
    if (rock[L]) {
      r.put("    Yes   ");
      Write_Blanks(2);
      r.put("    N.A.    ");
      Write_Blanks(2);
      r.put("    N.A.    ");
      End_Report_Line();
      continue;
    }
    r.put("    No      ");
    Write_Real_Value(M.soil_layers.Layer_F0(L), 10);
    Write_Blanks(2);
    if (L == n) {
      r.put("    N.A.  ");
    } else {
      Write_Real_Value(M.soil_layers.Layer_F1(L), 10);
    }
    End_Report_Line();
  }
  r.end_line();
  r.line("Notes: The F0 integral of Layer n+1 equals the sum of the F0 and F1 integrals ");
  r.line("       for Layer n. Layering correction equivalent depths are computed only ");
  r.line("       for soil types with both shallow-depth and deep-depth expressions for ");
  r.line("       peak lateral load transfer. These soil types are soft and stiff clays, ");
  r.line("       non-liquefied sands, and cemented c-phi soil. ");
  r.blank_lines(2);
}

// The equivalent depth of layer L by its criterion; a criterion without one keeps the
// depth below the ground surface that the correction set.
void Compute_Equivalent_Depth(std::int32_t L) {
  switch (fn_Layer_Soil_Type(L)) {
    case Soil_Type::Soft_Clay:
    case Soil_Type::Soft_Clay_With_J:
      Compute_Equivalent_Depth_Soft_Clay(L);
      break;
    case Soil_Type::Stiff_Clay_With_Free_Water:
      Compute_Equivalent_Depth_Stiff_Clay_With_Free_Water(L);
      break;
    case Soil_Type::Stiff_Clay_Without_Free_Water:
    case Soil_Type::Stiff_Clay_Without_Free_Water_With_K:
      Compute_Equivalent_Depth_Stiff_Clay_Without_Free_Water(L);
      break;
    case Soil_Type::Sand_Reese:
      Compute_Equivalent_Depth_Sand_Reese(L);
      break;
    case Soil_Type::API_Sand:
      Compute_Equivalent_Depth_API_Sand(L);
      break;
    case Soil_Type::Cemented_Silt:
      Compute_Equivalent_Depth_Cemented_C_Phi_Soil(L);
      break;
    case Soil_Type::None:
    case Soil_Type::Liquefied_Sand:
    case Soil_Type::Hybrid_Liquefied_Sand:
    case Soil_Type::Weak_Rock:
    case Soil_Type::Vuggy_Limestone:
    case Soil_Type::Piedmont_Residual:
    case Soil_Type::Massive_Rock:
    case Soil_Type::Loess:
    case Soil_Type::Elastic_Subgrade:
    case Soil_Type::User_PY_Curves:
    case Soil_Type::Frozen_Soil:
      break;
  }
}

}  // namespace

void Compute_Layering_Correction() {
  Message_File.line("Starting computations of layering depth corrections");
  Message_File.end_line();
  const std::int32_t n = M.soil_layers.i_Number_of_Layers;
  if (n <= 1) {
    M.soil_layers.Layer_Equivalent_Depth(1) = 0.0;
    return;
  }
  bool rock[81] = {};
  bool same[81] = {};
  for (std::int32_t L = 1; L <= 80; ++L) {
    M.soil_layers.Layer_F0(L) = 0.0;
    M.soil_layers.Layer_F1(L) = 0.0;
  }
  for (std::int32_t L = 2; L <= n; ++L)
    M.soil_layers.Layer_Equivalent_Depth(L) =
        M.soil_layers.Layer_Top(L) - M.geometry.Ground_Surface_Depth;
  bool below = false;
  for (std::int32_t L = 1; L <= n; ++L) {
    if (Is_Rock_Like(fn_Layer_Soil_Type(L))) below = true;
    rock[L] = below;
  }
  M.soil_layers.Layer_F0(1) = 0.0;
  M.soil_layers.Layer_Equivalent_Depth(1) = 0.0;
  Compute_F1(1);
  M.soil_layers.Layer_F0(2) = M.soil_layers.Layer_F1(1);

  for (std::int32_t L = 2; L <= n; ++L) {
    const double ground = M.geometry.Ground_Surface_Depth;
    if (rock[L] || fn_At_Or_Below(M.soil_layers.Layer_Top(L), fn_Vertical_Tip_Depth())) {
      M.soil_layers.Layer_Equivalent_Depth(L) = M.soil_layers.Layer_Top(L) - ground;
      continue;
    }
    if (M.soil_layers.i_SoilLayer_py_Type(L) == M.soil_layers.i_SoilLayer_py_Type(L - 1)) {
      same[L] = true;
      M.soil_layers.Layer_Equivalent_Depth(L) = M.soil_layers.Layer_Equivalent_Depth(L - 1) +
                                                M.soil_layers.Layer_Bottom(L - 1) -
                                                M.soil_layers.Layer_Top(L - 1);
    } else {
      Compute_Equivalent_Depth(L);
    }
    if (L < n) {
      Compute_F1(L);
      M.soil_layers.Layer_F0(L + 1) = M.soil_layers.Layer_F0(L) + M.soil_layers.Layer_F1(L);
    }
  }
  Write_Layering_Report(rock, same);
}

}  // namespace kavro
