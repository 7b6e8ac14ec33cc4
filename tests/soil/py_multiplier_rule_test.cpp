// The one rule of the group-action multipliers, held by every criterion on every branch of its
// curve: with the p-multiplier pm and the y-multiplier ym the soil's reaction at a node that
// deflects Y is pm p1(Y / ym), p1 being the curve with multipliers of 1, below the first
// threshold of the curve (its initial line) as above it, and the printed curve is the same
// curve stretched by ym and shrunk by pm. One table over the seventeen criteria, static and
// cyclic where their curves differ, at deflections either side of every threshold of each
// curve; p1 is evaluated by hand here, from the published forms of the curves and the
// soil's values, not by the engine's code.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <functional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "rock_fixture.h"
#include "soil/soil.h"
#include "support/case_names.h"

namespace kavro::soil_test {

struct Rule_Case {
  std::string name;
  // Layer 1 of the criterion with its soil and the loading, in internal units.
  std::function<void()> soil;
  bool si = false;  // SI: a 0.6 m pile of 10 m, node 13 at 3 m; else 24 in of 40 ft, at 10 ft
  int node = 13;
  std::vector<double> y;             // deflections of p1, either side of every threshold
  std::function<double(double)> p1;  // the curve with multipliers of 1, by hand
  double tolerance = 1e-9;           // relative, the digits of the hand values
};

// Beside the case's type, where the test's printer finds it.
void PrintTo(const Rule_Case& c, std::ostream* os) { *os << c.name; }

namespace {

constexpr double kPcf = 1.0 / 1728.0;  // pcf in pci
constexpr double kPsf = 1.0 / 144.0;   // psf in psi
constexpr double kDeg = Pi / 180.0;

// The pile of the US cases: 24 in, node 13 at z = zg = 120 in (node 5 at 40 in); of the SI
// cases: 0.6 m, node 13 at 3 m.
constexpr double kB = 24.0, kZ = 120.0;
constexpr double kB_SI = 0.6, kZ_SI = 3.0;

// A relative 1e-3 below and above a threshold t.
std::vector<double> Around(std::initializer_list<double> thresholds) {
  std::vector<double> y;
  for (double t : thresholds) {
    y.push_back(t * (1.0 - 1e-3));
    y.push_back(t * (1.0 + 1e-3));
  }
  return y;
}
std::vector<double> Join(std::vector<double> a, std::initializer_list<double> more) {
  a.insert(a.end(), more);
  return a;
}

void Cyclic(double N) {
  M.options.Loading_CYCLIC = true;
  M.options.Number_of_Cycles = N;
}

// ---- Clays ---------------------------------------------------------------------------------
// Soft clay, 50 pcf, cu 400 psf, epsilon-50 0.02 (the default of cu below 500 psf) at 10 ft:
// Np = 3 + gamma' zg / cu + J zg / b, pu = Np cu b (6.75 x 400/144 x 24 = 450 with J 0.5,
// 366.667 with J 0.25), y50 = 2.5 e50 b = 1.2 in, xr = 6 cu b / (gamma' b + J cu) (192 in and
// 288 in); below 1e-5 y50 the line through the cube-root curve's point there. Static: the
// cube root to 8 y50, then pu. Cyclic: the cube root to 3 y50, then from pc = 0.5 3^(1/3) pu
// linearly to (zg / xr) pc at 15 y50 (zg lies above xr), and that beyond.
Rule_Case Soft_Clay(bool with_J, bool cyclic) {
  const double cu = 400.0 * kPsf, gamma = 50.0 * kPcf, J = with_J ? 0.25 : 0.5;
  const double pu = (3.0 + gamma * kZ / cu + J * kZ / kB) * cu * kB;
  const double y50 = 2.5 * 0.02 * kB, y_small = 1e-5 * y50;
  const double xr = 6.0 * cu * kB / (gamma * kB + J * cu);
  const double pc = 0.5 * std::cbrt(3.0) * pu, p15 = kZ / xr * pc;
  Rule_Case c;
  c.name = std::string(with_J ? "SoftClyJ" : "SoftClay") + (cyclic ? " cyclic" : " static");
  c.soil = [=] {
    Rock_Test::Layer(1, with_J ? "SoftClyJ" : "SoftClay", 0.0, kLength, gamma);
    Rock_Test::Both(M.soil_profile.Soil_Strength, 1, cu);
    Rock_Test::Both(M.soil_profile.J_Factor, 1, J);
    if (cyclic) Cyclic(10.0);
  };
  c.p1 = [=](double y) {
    if (y < y_small) return 0.5 * pu * std::cbrt(y_small / y50) / y_small * y;
    if (y <= 3.0 * y50 || (!cyclic && y <= 8.0 * y50)) return 0.5 * pu * std::cbrt(y / y50);
    if (!cyclic) return pu;
    return y <= 15.0 * y50 ? pc + (y - 3.0 * y50) * (p15 - pc) / (12.0 * y50) : p15;
  };
  c.y = cyclic ? Join(Around({y_small, 3.0 * y50, 15.0 * y50}), {1e-8, 1.0, 30.0})
               : Join(Around({y_small, 8.0 * y50}), {1e-8, 1.0, 30.0});
  return c;
}

// Stiff clay with free water, 60 pcf, cu 1500 psf, epsilon-50 0.007, k 500 pci at 10 ft:
// xe / b = 5 gives As = 0.6 and Ac = 0.3 (the caps of their curves); pct = (2 cu + gamma'
// zg) b + 2.83 cu zg = 4137.5 lies above pcd = 11 cu b = 2750 lb/in = pc; y50 = e50 b =
// 0.168 in; the initial line k zg y = 60000 y cuts every branch, and below 1e-14 it is the
// curve. Static: 0.5 pc (y / y50)^0.5 to As y50, less 0.055 pc (y / (As y50) - 1)^1.25 to
// 6 As y50, then falling by 0.0625 pc per y50 to 18 As y50, and pc (0.5 (6 As)^0.5 - 0.75
// As - 0.411) beyond. Cyclic, yp = 4.1 As y50: Ac pc (1 - |(y - 0.45 yp) / (0.45 yp)|^2.5)
// to 0.6 yp, falling by 0.085 pc per y50 to 1.8 yp, then 0.936 Ac pc - 0.102 pc yp / y50.
Rule_Case Stiff_Clay_With_Free_Water(bool cyclic) {
  const double cu = 1500.0 * kPsf, gamma = 60.0 * kPcf, k = 500.0;
  const double As = 0.6, Ac = 0.3, pc = 11.0 * cu * kB, y50 = 0.007 * kB, kx = k * kZ;
  const double yA = As * y50, yp = 4.1 * As * y50;
  const double y_line = std::pow(0.5 * pc / (kx * std::sqrt(y50)), 2.0);  // where it meets
  Rule_Case c;
  c.name = std::string("StfClyBW") + (cyclic ? " cyclic" : " static");
  c.soil = [=] {
    Rock_Test::Layer(1, "StfClyBW", 0.0, kLength, gamma);
    Rock_Test::Both(M.soil_profile.Soil_Strength, 1, cu);
    Rock_Test::Both(M.soil_profile.Epsilon_50, 1, 0.007);
    M.soil_layers.Layer_k_Top(1) = M.soil_layers.Layer_k_Bottom(1) = k;
    if (cyclic) Cyclic(10.0);
  };
  c.p1 = [=](double y) {
    if (y < 1e-14) return kx * y;
    double r;
    if (!cyclic) {
      if (y <= yA) {
        r = 0.5 * pc * std::sqrt(y / y50);
      } else if (y <= 6.0 * yA) {
        r = 0.5 * pc * std::sqrt(y / y50) - 0.055 * pc * std::pow(y / yA - 1.0, 1.25);
      } else if (y <= 18.0 * yA) {
        r = (0.5 * std::sqrt(6.0 * As) - 0.411) * pc - 0.0625 * pc * (y - 6.0 * yA) / y50;
      } else {
        r = pc * (0.5 * std::sqrt(6.0 * As) - 0.75 * As - 0.411);
      }
    } else if (y <= 0.6 * yp) {
      r = Ac * pc * (1.0 - std::pow(std::fabs((y - 0.45 * yp) / (0.45 * yp)), 2.5));
    } else if (y <= 1.8 * yp) {
      r = 0.936 * Ac * pc - 0.085 * pc * (y - 0.6 * yp) / y50;
    } else {
      r = 0.936 * Ac * pc - 0.102 * pc * yp / y50;
    }
    return r < kx * y ? r : kx * y;
  };
  c.y = cyclic ? Join(Around({1e-14, 0.6 * yp, 1.8 * yp}), {0.45 * yp, 2.0})
               : Join(Around({1e-14, y_line, yA, 6.0 * yA, 18.0 * yA}), {2.5});
  return c;
}

// Stiff clay without free water, 120 pcf, cu 1500 psf, epsilon-50 0.007 at 10 ft: Pct = 3 cu b
// + gamma' b zg + 0.5 cu zg = 1575 below Pcd = 9 cu b = 2250, so Pu = 1575 lb/in; y50 =
// 2.5 e50 b = 0.42 in, cyclic (10 cycles) y50c = (1 + 0.6 log10 10) y50. The curve 0.5 Pu
// (y / y50)^0.25 reaches Pu at 16 y50. Below ys = 2e-5 b the line through the curve's point
// at ys ("StfClyAW"); with k 500 pci ("StfClyAK") the whole curve is cut off by k zg y, the
// curve below 1e-14.
Rule_Case Stiff_Clay_Without_Free_Water(bool with_k, bool cyclic) {
  const double cu = 1500.0 * kPsf, gamma = 120.0 * kPcf, k = 500.0;
  const double Pu = 3.0 * cu * kB + gamma * kB * kZ + 0.5 * cu * kZ;
  const double y50 = (cyclic ? 1.6 : 1.0) * 2.5 * 0.007 * kB, ys = 2e-5 * kB, kx = k * kZ;
  const auto clay = [=](double y) {
    return y <= 16.0 * y50 ? 0.5 * Pu * std::pow(y / y50, 0.25) : Pu;
  };
  const double y_line = std::pow(0.5 * Pu / (kx * std::pow(y50, 0.25)), 4.0 / 3.0);
  Rule_Case c;
  c.name = std::string(with_k ? "StfClyAK" : "StfClyAW") + (cyclic ? " cyclic" : " static");
  c.soil = [=] {
    Rock_Test::Layer(1, with_k ? "StfClyAK" : "StfClyAW", 0.0, kLength, gamma);
    Rock_Test::Both(M.soil_profile.Soil_Strength, 1, cu);
    Rock_Test::Both(M.soil_profile.Epsilon_50, 1, 0.007);
    if (with_k) M.soil_layers.Layer_k_Top(1) = M.soil_layers.Layer_k_Bottom(1) = k;
    if (cyclic) Cyclic(10.0);
  };
  if (with_k) {
    c.p1 = [=](double y) {
      if (y < 1e-14) return kx * y;
      return clay(y) < kx * y ? clay(y) : kx * y;
    };
    c.y = Join(Around({1e-14, y_line, 16.0 * y50}), {1.0, 20.0});
  } else {
    c.p1 = [=](double y) { return y < ys ? clay(ys) / ys * y : clay(y); };
    c.y = Join(Around({ys, 16.0 * y50}), {1e-8, 1.0, 20.0});
  }
  return c;
}

// ---- Sands ---------------------------------------------------------------------------------
// The wedge of sand on level ground at depth z (zg and the equivalent depth alike) by the
// published forms: alpha = phi / 2, beta = 45 degrees + phi / 2, K0 = 0.4, Ka = tan^2(45
// degrees - phi / 2); the shallow wedge Pst and the deep flow Psd.
struct Wedge {
  double Pst, Psd;
};
Wedge Sand_Wedge_By_Hand(double phi_deg, double gamma, double z, double b) {
  const double phi = phi_deg * kDeg, a = phi / 2.0, beta = Pi / 4.0 + phi / 2.0;
  const double K0 = 0.4, Ka = std::pow(std::tan(Pi / 4.0 - phi / 2.0), 2.0);
  const double tb = std::tan(beta), tbp = std::tan(beta - phi);
  const double W1 = K0 * z * std::tan(phi) * std::sin(beta) / (tbp * std::cos(a));
  const double W2 = tb / tbp * (b + z * tb * std::tan(a));
  const double W3 = K0 * z * tb * (std::tan(phi) * std::sin(beta) - std::tan(a));
  const double Pst = gamma * z * (W1 + W2 + W3 - Ka * b);
  const double Psd =
      b * gamma * z * (Ka * (std::pow(tb, 8.0) - 1.0) + K0 * std::tan(phi) * std::pow(tb, 4.0));
  return {Pst, Psd};
}

// Sand (Reese), phi 35 degrees, 110 pcf, k 150 pci at 10 ft (Pst = 3349.760 below Psd =
// 9862.133 lb/in): H / b = 5 gives A = 0.88 and B = 0.5 static, 0.88 and 0.55 cyclic; pu = A Ps
// from yu = 3b/80, pm = B Ps at ym = b/60, the parabola C y^(1/n) below ym meeting the
// initial line k zg y at yk, and the whole curve no higher than that line.
Rule_Case Sand_Reese(bool cyclic) {
  const double gamma = 110.0 * kPcf, k = 150.0;
  const Wedge w = Sand_Wedge_By_Hand(35.0, gamma, kZ, kB);
  const double Ps = std::fmin(w.Pst, w.Psd), kz = k * kZ;
  const double pu = 0.88 * Ps, pm = (cyclic ? 0.55 : 0.5) * Ps;
  const double ym = kB / 60.0, yu = 3.0 * kB / 80.0, m = (pu - pm) / (yu - ym);
  const double n = pm / (m * ym), C = pm / std::pow(ym, 1.0 / n);
  const double yk = std::pow(C / kz, n / (n - 1.0));
  Rule_Case c;
  c.name = std::string("Sand") + (cyclic ? " cyclic" : " static");
  c.soil = [=] {
    Rock_Test::Layer(1, "Sand", 0.0, kLength, gamma);
    Rock_Test::Both(M.soil_profile.Friction_Angle, 1, 35.0);
    M.soil_layers.Layer_k_Top(1) = M.soil_layers.Layer_k_Bottom(1) = k;
    if (cyclic) Cyclic(10.0);
  };
  c.p1 = [=](double y) {
    double p;
    if (y <= yk) {
      p = kz * y;
    } else if (y <= ym) {
      p = C * std::pow(y, 1.0 / n);
    } else if (y <= yu) {
      p = pm + m * (y - ym);
    } else {
      p = pu;
    }
    return p < kz * y ? p : kz * y;
  };
  c.y = Join(Around({1e-14, yk, ym, yu}), {2.0});
  return c;
}

// API sand, phi 35 degrees, 110 pcf, k 150 pci at 40 in (node 5), where A = 3 - 0.8 zg / b =
// 1.6667 static and 0.9 cyclic: pu the lesser of (C1 zg + C2 b) gamma' zg and C3 b gamma'
// zg, the published coefficients of the wedge; p = A pu tanh(k zg y / (A pu)).
Rule_Case API_Sand(bool cyclic) {
  const double gamma = 110.0 * kPcf, k = 150.0, z = 40.0;
  const double phi = 35.0 * kDeg, a = phi / 2.0, beta = Pi / 4.0 + phi / 2.0, K0 = 0.4;
  const double tb = std::tan(beta), Kp = tb * tb, Ka = std::pow(std::tan(Pi / 4.0 - a), 2.0);
  const double C1 =
      tb * (Kp * std::tan(a) +
            K0 * (std::sin(beta) * std::tan(phi) * (1.0 / std::cos(a) + 1.0) - std::tan(a)));
  const double C2 = Kp - Ka, C3 = Kp * Kp * Kp + K0 * std::tan(phi) * Kp * Kp - Ka;
  const double pu = std::fmin((C1 * z + C2 * kB) * gamma * z, C3 * kB * gamma * z);
  const double A = cyclic ? 0.9 : 3.0 - 0.8 * z / kB;
  Rule_Case c;
  c.name = std::string("API Sand") + (cyclic ? " cyclic" : " static");
  c.node = 5;
  c.soil = [=] {
    Rock_Test::Layer(1, "API Sand", 0.0, kLength, gamma);
    Rock_Test::Both(M.soil_profile.Friction_Angle, 1, 35.0);
    M.soil_layers.Layer_k_Top(1) = M.soil_layers.Layer_k_Bottom(1) = k;
    if (cyclic) Cyclic(10.0);
  };
  c.p1 = [=](double y) { return A * pu * std::tanh(k * z * y / (A * pu)); };
  c.y = Join(Around({1e-14}), {0.01, 0.2, 2.0});
  return c;
}

// The dilative curve of liquefied sand at zn = 3 m below the ground, in millimetres and kN/m:
// A = 3e-7 (zn + 1)^6.05, B = 2.8 (zn + 1)^0.11, C = 2.85 (zn + 1)^-0.41, p = Pd A (B y)^C, for
// a 0.6 m pile Pd = 3.81 ln 0.6 + 5.6, up to Pd min(15, p at 150 mm).
struct Dilative {
  double A, B, C, Pd, pmax, ymax;  // ymax in metres, where pmax is reached
  double p(double y) const { return std::fmin(pmax, Pd * A * std::pow(B * 1000.0 * y, C)); }
};
Dilative Dilative_At_3_M() {
  Dilative d;
  d.A = 3e-7 * std::pow(4.0, 6.05);
  d.B = 2.8 * std::pow(4.0, 0.11);
  d.C = 2.85 * std::pow(4.0, -0.41);
  d.Pd = 3.81 * std::log(0.6) + 5.6;
  const double p150 = d.A * std::pow(150.0 * d.B, d.C);
  d.pmax = d.Pd * std::fmin(15.0, p150);
  d.ymax = p150 < 15.0 ? 0.15 : std::pow(15.0 / d.A, 1.0 / d.C) / d.B / 1000.0;
  return d;
}

Rule_Case Liquefied_Sand() {
  const Dilative d = Dilative_At_3_M();
  Rule_Case c;
  c.name = "Liq Sand";
  c.si = true;
  c.soil = [] { Rock_Test::Layer(1, "Liq Sand", 0.0, 10.0, 9.0); };
  c.p1 = [=](double y) { return d.p(y); };
  c.y = Join(Around({d.ymax}), {1e-9, 0.01, 0.3});
  return c;
}

// Hybrid liquefied sand, 9 kN/m3, residual strength 12 kPa, epsilon-50 0.015 at 3 m: the
// residual curve of the soft-clay kind, pu = min(3 Sr b + gamma' zg b + 0.5 zg Sr, 9 Sr b) =
// 55.8 kN/m, y50 = 2.5 b e50 = 0.0225 m, 0.5 pu (y / y50)^(1/3) to 8 y50 and pu beyond; the
// curve is the lower of it and the dilative curve at every deflection. Thresholds: where the
// two cross, where the dilative curve stops rising, where the residual curve does, and where
// the residual curve meets the dilative plateau.
Rule_Case Hybrid_Liquefied_Sand() {
  const Dilative d = Dilative_At_3_M();
  const double Sr = 12.0, gamma = 9.0;
  const double pr =
      std::fmin(3.0 * Sr * kB_SI + gamma * kZ_SI * kB_SI + 0.5 * kZ_SI * Sr, 9.0 * Sr * kB_SI);
  const double y50 = 2.5 * kB_SI * 0.015;
  const auto residual = [=](double y) {
    return y <= 8.0 * y50 ? 0.5 * pr * std::cbrt(y / y50) : pr;
  };
  // Pd A (1000 B y)^C = 0.5 pr (y / y50)^(1/3), and the residual parabola at the plateau.
  const double y_cross =
      std::pow(0.5 * pr / std::cbrt(y50) / (d.Pd * d.A * std::pow(1000.0 * d.B, d.C)),
               1.0 / (d.C - 1.0 / 3.0));
  const double y_plateau = y50 * std::pow(2.0 * d.pmax / pr, 3.0);
  Rule_Case c;
  c.name = "HyLiqSnd";
  c.si = true;
  c.soil = [=] {
    Rock_Test::Layer(1, "HyLiqSnd", 0.0, 10.0, gamma);
    Rock_Test::Both(M.soil_profile.SPT_Blowcount, 1, 10.0);
    Rock_Test::Both(M.soil_profile.Residual_Strength, 1, Sr);
    Rock_Test::Both(M.soil_profile.Epsilon_50, 1, 0.015);
  };
  c.p1 = [=](double y) { return std::fmin(d.p(y), residual(y)); };
  c.y = Join(Around({y_cross, d.ymax, 8.0 * y50, y_plateau}), {1e-9, 0.4});
  return c;
}

// Cemented silt, cu 500 psf, phi 30 degrees, 110 pcf, k 200 pci at 10 ft: the frictional part
// Pu,phi the sand wedge (2241.285 lb/in), the cohesive Pu,c = cu b (3 + gamma' zg / cu + J H /
// b) with J 0.5; pm = 1.5 Pu,phi + Pu,c at ym = b/60 and pu = A Pu,phi (A = 0.88 at H / b = 5,
// static and cyclic alike) from yu = 3b/80; the parabola S y^(1/n) meets the initial line
// k H y at yk, below ym.
Rule_Case Cemented_Silt() {
  const double gamma = 110.0 * kPcf, cu = 500.0 * kPsf, k = 200.0;
  const Wedge w = Sand_Wedge_By_Hand(30.0, gamma, kZ, kB);
  const double Pu_phi = std::fmin(w.Pst, w.Psd);
  const double Pu_c = std::fmin(cu * kB * (3.0 + gamma * kZ / cu + 0.5 * kZ / kB), 9.0 * cu * kB);
  const double pm = 1.5 * Pu_phi + Pu_c, pu = 0.88 * Pu_phi, kH = k * kZ;
  const double ym = kB / 60.0, yu = 3.0 * kB / 80.0, m = (pu - pm) / (yu - ym);
  const double n = pm / (std::fabs(m) * ym), S = pm / std::pow(ym, 1.0 / n);
  const double yk = std::pow(S / kH, n / (n - 1.0));
  Rule_Case c;
  c.name = "Cem Silt";
  c.soil = [=] {
    Rock_Test::Layer(1, "Cem Silt", 0.0, kLength, gamma);
    Rock_Test::Both(M.soil_profile.Soil_Strength, 1, cu);
    Rock_Test::Both(M.soil_profile.Friction_Angle, 1, 30.0);
    M.soil_layers.Layer_k_Top(1) = M.soil_layers.Layer_k_Bottom(1) = k;
  };
  c.p1 = [=](double y) {
    if (y < yk) return kH * y;
    if (y <= ym) return S * std::pow(y, 1.0 / n);
    if (y <= yu) return pm + m * (y - ym);
    return pu;
  };
  c.y = Join(Around({1e-14, yk, ym, yu}), {2.0});
  return c;
}

// ---- Rocks and the others -----------------------------------------------------------------
// Weak rock, qu 500 psi, Eir 50000 psi, RQD 50 (alpha_r = 1 - 50 / 150), k_rm 0.0002 at 10 ft,
// xr = 120 in beyond 3 b: pur = 5.2 alpha_r qu b, Kir = 500 Eir, yrm = k_rm b; the initial
// line Kir y to ya = (pur / (2 yrm^0.25 Kir))^1.333, then 0.5 pur (y / yrm)^0.25 to pur at
// 16 yrm.
Rule_Case Weak_Rock() {
  const double pur = 5.2 * (1.0 - 50.0 / 150.0) * 500.0 * kB, Kir = 500.0 * 50000.0;
  const double yrm = 0.0002 * kB;
  const double ya = std::pow(pur / (2.0 * std::pow(yrm, 0.25) * Kir), 1.333);
  Rule_Case c;
  c.name = "WeakRock";
  c.soil = [] { Rock_Test::Weak_Rock_Layer(1, 0.0, kLength); };
  c.p1 = [=](double y) {
    if (y < ya) return Kir * y;
    return std::fmin(pur, 0.5 * pur * std::pow(y / yrm, 0.25));
  };
  c.y = Join(Around({ya, 16.0 * yrm}), {1e-9, 0.01, 0.2});
  return c;
}

// Vuggy limestone, qu 1500 psi (su = 750), 130 pcf at 10 ft: 2000 su y to 0.0004 b, then
// 0.8 b su + 100 su (y - 0.0004 b) up to b su, reached at yu = 0.0004 b + 0.2 b / 100; beyond
// it the rock has broken and 0.5 gamma' b zg remains.
Rule_Case Vuggy_Limestone() {
  const double su = 750.0, ya = 0.0004 * kB, yu = ya + 0.2 * kB / 100.0;
  const double residual = 0.5 * kGamma * kB * kZ;
  Rule_Case c;
  c.name = "Vuggy LS";
  c.soil = [] {
    Rock_Test::Layer(1, "Vuggy LS", 0.0, kLength);
    Rock_Test::Both(M.soil_profile.Soil_Strength, 1, 1500.0);
  };
  c.p1 = [=](double y) {
    if (y < ya) return 2000.0 * su * y;
    if (y <= yu) return 0.8 * kB * su + 100.0 * su * (y - ya);
    return residual;
  };
  c.y = Join(Around({1e-14, ya, yu}), {0.2});
  return c;
}

// Piedmont residual soil of SPT N60 20 at 10 ft: Esi = 22 N = 440; b Esi y to 0.001 b, then
// b Esi y (1 - ln(1000 y / b) / (1 + ln 37.5)) to 0.0375 b, and the criterion's own plateau
// 0.00811202840151955 b^2 Esi beyond.
Rule_Case Piedmont() {
  const double Esi = 22.0 * 20.0;
  Rule_Case c;
  c.name = "Piedmont";
  c.soil = [] {
    Rock_Test::Layer(1, "Piedmont", 0.0, kLength);
    Rock_Test::Both(M.soil_profile.Field_Test_Type, 1, 1);
    Rock_Test::Both(M.soil_profile.SPT_Blowcount, 1, 20.0);
  };
  c.p1 = [=](double y) {
    if (y < 0.001 * kB) return kB * Esi * y;
    if (y < 0.0375 * kB)
      return kB * Esi * y * (1.0 - std::log(1000.0 * y / kB) / (1.0 + std::log(37.5)));
    return 0.00811202840151955 * kB * kB * Esi;
  };
  c.y = Join(Around({1e-14, 0.001 * kB, 0.0375 * kB}), {2.0});
  return c;
}

// Massive rock of the criterion's own hand calculation (qu 2000 psi, mi 17, GSI 50, Poisson's
// ratio 0.25, intact modulus 5e5 psi, the 24 in pile of EI 5.86297e10 lb-in^2) at 10 ft: pu =
// 8924.560360 lb/in by the deep mechanism, Ki = 86907.341804 psi; p = y / (1 / Ki + y / pu).
Rule_Case Massive_Rock() {
  const double pu = 8924.560360, Ki = 86907.341804;
  Rule_Case c;
  c.name = "MassRock";
  c.soil = [] {
    Rock_Test::Layer(1, "MassRock", 0.0, kLength);
    Rock_Test::Massive_Rock_Values(1, 2000.0, 5e5, 0.0);
  };
  c.p1 = [=](double y) { return y / (1.0 / Ki + y / pu); };
  c.y = Join(Around({1e-14, pu / Ki}), {1.0});
  c.tolerance = 1e-8;
  return c;
}

// Loess of qc 1000 psi at 10 ft (beyond 2 b): pu = b 0.409 qc / (1 + 0.24 ln Nc) (Nc 1 static,
// 10 cyclic), Ei = pu / yr with yr = 0.117 in, p = Ei y / (1 + (1 + 0.1 exp(-y / yr)) y / yr),
// whose initial slope Ei holds below 1e-10 yr.
Rule_Case Loess(bool cyclic) {
  const double yr = 0.117, pu = kB * 0.409 * 1000.0 / (1.0 + 0.24 * std::log(cyclic ? 10.0 : 1.0));
  const double Ei = pu / yr;
  Rule_Case c;
  c.name = std::string("KS Loess") + (cyclic ? " cyclic" : " static");
  c.soil = [=] {
    Rock_Test::Layer(1, "KS Loess", 0.0, kLength);
    Rock_Test::Both(M.soil_profile.Cone_Tip_Resistance, 1, 1000.0);
    if (cyclic) Cyclic(10.0);
  };
  c.p1 = [=](double y) {
    if (y < 1e-10 * yr) return Ei * y;
    return Ei * y / (1.0 + (1.0 + 0.1 * std::exp(-y / yr)) * y / yr);
  };
  c.y = Join(Around({1e-10 * yr}), {yr, 5.0});
  return c;
}

// Elastic subgrade of k 100 pci: p = k b y at every deflection.
Rule_Case Elastic_Subgrade() {
  Rule_Case c;
  c.name = "Elast SG";
  c.soil = [] {
    Rock_Test::Layer(1, "Elast SG", 0.0, kLength);
    Rock_Test::Both(M.soil_profile.Elastic_Subgrade_Modulus, 1, 100.0);
  };
  c.p1 = [](double y) { return 100.0 * kB * y; };
  c.y = {1e-15, 1e-3, 1.0};
  return c;
}

// The user's curves at the top (0 in: (0, 0), (1, 100), (2, 150)) and the bottom (480 in:
// (0, 0), (1, 300), (3, 600)) of the layer, flat beyond their last pairs; at 120 in a quarter
// of the way from the top curve to the bottom one at every deflection.
double Top_Curve(double y) {
  if (y <= 1.0) return 100.0 * y;
  if (y <= 2.0) return 100.0 + 50.0 * (y - 1.0);
  return 150.0;
}
double Bottom_Curve(double y) {
  if (y <= 1.0) return 300.0 * y;
  if (y <= 3.0) return 300.0 + 150.0 * (y - 1.0);
  return 600.0;
}
Rule_Case User_Curves() {
  Rule_Case c;
  c.name = "User p-y";
  c.soil = [] {
    Rock_Test::Layer(1, "User p-y", 0.0, kLength);
    const double pairs[2][3][2] = {{{0, 0}, {1, 100}, {2, 150}}, {{0, 0}, {1, 300}, {3, 600}}};
    for (int j = 1; j <= 2; ++j) {
      M.user_py.UserPY_Depth(j) = j == 1 ? 0.0 : kLength;
      M.user_py.i_UserPY_Points(j) = 3;
      for (int k = 1; k <= 3; ++k) {
        M.user_py.UserPY_y(k, j) = pairs[j - 1][k - 1][0];
        M.user_py.UserPY_p(k, j) = pairs[j - 1][k - 1][1];
      }
    }
  };
  c.p1 = [](double y) { return Top_Curve(y) + (Bottom_Curve(y) - Top_Curve(y)) * 0.25; };
  c.y = Join(Around({1e-14, 1.0, 2.0, 3.0}), {5.0});
  return c;
}

std::vector<Rule_Case> All_Criteria() {
  return {Soft_Clay(false, false),
          Soft_Clay(false, true),
          Soft_Clay(true, false),
          Soft_Clay(true, true),
          Stiff_Clay_With_Free_Water(false),
          Stiff_Clay_With_Free_Water(true),
          Stiff_Clay_Without_Free_Water(false, false),
          Stiff_Clay_Without_Free_Water(false, true),
          Stiff_Clay_Without_Free_Water(true, false),
          Stiff_Clay_Without_Free_Water(true, true),
          Sand_Reese(false),
          Sand_Reese(true),
          API_Sand(false),
          API_Sand(true),
          Liquefied_Sand(),
          Hybrid_Liquefied_Sand(),
          Weak_Rock(),
          Vuggy_Limestone(),
          Piedmont(),
          Massive_Rock(),
          Loess(false),
          Loess(true),
          Cemented_Silt(),
          Elastic_Subgrade(),
          User_Curves()};
}

class Multiplier_Rule : public Rock_Test, public ::testing::WithParamInterface<Rule_Case> {
 protected:
  void SetUp() override {
    Rock_Test::SetUp();
    M.user_py.i_UserPY_Points.fill(0);
    M.soil_layers.Layer_Equivalent_Depth.fill(0.0);
    M.soil_layers.b_Below_Rock_Layer.fill(false);
    M.geometry.Ground_Slope_Angle = M.geometry.Pile_Batter_Angle =
        M.geometry.Effective_Slope_Angle = 0.0;
    if (GetParam().si) {
      Use_Units(2);
      Set_Uniform_Pile(10.0, kB_SI, 40);
    }
    GetParam().soil();
  }
  // The multipliers at every depth; (1, 1) runs without them.
  static void Multipliers(double pm, double ym) {
    if (pm == 1.0 && ym == 1.0) {
      M.options.UsePYModifiers = false;
      return;
    }
    Group_Factors(pm, ym);
  }
  // The reaction of the case's node at deflection Y: its modulus times Y.
  static double Reaction(int node, double Y) {
    M.nodes.Node_Y(node) = Y;
    M.soil_layers.i_First_Node_py = M.soil_layers.i_Last_Node_py = node;
    EXPECT_TRUE(Call_PY_Criterion(1));
    return M.nodes.Node_Es(node) * Y;
  }
  // The (y, p) of the Line 8 records of the curve printed at depth z.
  std::vector<std::pair<double, double>> Printed_Points(double z) {
    Print_At([](int L) { Call_PY_Criterion(L); }, 1, z);
    std::vector<std::pair<double, double>> points;
    for (const std::string& s : kavro::testing::split_lines(plot_)) {
      if (s.size() > 104 && s.compare(104, 7, "Line 8(") == 0)
        points.emplace_back(std::strtod(s.substr(0, 15).c_str(), nullptr),
                            std::strtod(s.substr(15, 15).c_str(), nullptr));
    }
    return points;
  }
};

constexpr std::pair<double, double> kMultipliers[] = {
    {1.0, 1.0}, {0.3, 1.0}, {1.0, 2.0}, {0.3, 2.0}};

TEST_P(Multiplier_Rule, EveryBranchScalesAsTheCurveDoes) {
  const Rule_Case& c = GetParam();
  for (const auto& [pm, ym] : kMultipliers) {
    Multipliers(pm, ym);
    for (double y : c.y) {
      SCOPED_TRACE(::testing::Message() << "pm " << pm << " ym " << ym << " y " << y);
      const double expected = pm * c.p1(y);
      ASSERT_GT(expected, 0.0);
      EXPECT_NEAR(Reaction(c.node, ym * y), expected, c.tolerance * expected);
    }
  }
  EXPECT_EQ(M.run.i_Error_Status, 0);
}

// The printed curve with the multipliers is the one without them, each deflection times ym
// and each resistance times pm (to the eight digits of the plot record).
TEST_P(Multiplier_Rule, PrintedCurveScales) {
  const Rule_Case& c = GetParam();
  const double z = M.nodes.Node_Z(c.node);
  Multipliers(1.0, 1.0);
  const auto plain = Printed_Points(z);
  Multipliers(0.3, 2.0);
  const auto scaled = Printed_Points(z);
  ASSERT_EQ(plain.size(), 17u);
  ASSERT_EQ(scaled.size(), 17u);
  for (std::size_t k = 0; k < 17; ++k) {
    SCOPED_TRACE(k + 1);
    EXPECT_NEAR(scaled[k].first, 2.0 * plain[k].first, 1e-7 * std::fabs(2.0 * plain[k].first));
    EXPECT_NEAR(scaled[k].second, 0.3 * plain[k].second, 1e-7 * std::fabs(0.3 * plain[k].second));
  }
  EXPECT_EQ(M.run.i_Error_Status, 0);
}

INSTANTIATE_TEST_SUITE_P(Criteria, Multiplier_Rule, ::testing::ValuesIn(All_Criteria()),
                         kavro::testing::Name_Of_Case());

}  // namespace
}  // namespace kavro::soil_test
