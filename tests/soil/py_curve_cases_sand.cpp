// The cases of the sand criteria for the curve properties (py_curve_properties.h).
#include <cmath>

#include "model/model.h"
#include "model/units.h"
#include "py_curve_properties.h"
#include "soil/py_api_sand.h"
#include "soil/py_cemented_c_phi.h"
#include "soil/py_hybrid_liquefied_sand.h"
#include "soil/py_liquefied_sand.h"
#include "soil/py_sand_reese.h"

namespace kavro::soil_test {
namespace {

constexpr double kPcf = 1.0 / 1728.0;  // pounds per cubic foot in pounds per cubic inch

// ---- Sand (Reese) ---------------------------------------------------------------------
// A 24 in pile in sand of phi 35 degrees and 110 pcf on level ground, at depth z (in) in
// the first layer (zg = H = z). By hand at 10 ft: tan beta = tan 62.5 = 1.920982, Ka =
// tan^2 27.5 = 0.270990, K0 = 0.4; W1 = K0 H tan phi sin beta / (tan(beta - phi) cos alpha)
// = 60.04831, W3 = K0 H tan beta (tan phi sin beta - tan alpha) = 28.19629, Pst = gamma zg
// (W1 + tan beta / tan(beta - phi) (b + H tan beta tan alpha) + W3 - Ka b) = 3349.760 and
// Psd = b gamma zg (Ka (tan^8 beta - 1) + K0 tan phi tan^4 beta) = 9862.133 lb/in: the
// shallow wedge controls. H/b = 5 gives A = 0.88, B = 0.50 static and 0.88, 0.55 cyclic.
Sand_Reese_Inputs Reese_Input(double z, double k, bool cyclic) {
  Sand_Reese_Inputs in;
  in.b = 24.0;
  in.gamma = 110.0 * kPcf;
  in.phi = 35.0 * Pi / 180.0;
  in.k = k;
  in.zg = in.H = z;
  in.cyclic = cyclic;
  return in;
}

std::vector<Curve_Property_Case> Reese_Sand_Cases() {
  std::vector<Curve_Property_Case> cases;
  auto add = [&](const char* name, Sand_Reese_Inputs in, double y_max, double pu, double y_plateau,
                 bool cyclic_not_above) {
    Curve_Property_Case c;
    c.name = name;
    c.p = P_Of(fn_Sand_Reese_Curve(in));
    c.y_max = y_max;
    c.pu = pu;
    c.y_plateau = y_plateau;
    in.cyclic = true;
    c.p_cyclic = P_Of(fn_Sand_Reese_Curve(in));
    c.cyclic_not_above_static = cyclic_not_above;
    cases.push_back(c);
  };
  // 10 ft, k 150 pci: kz = 18000 lb/in/in, the normal shape (yk = 0.0097 < ym = b/60 = 0.4 <
  // yu = 3b/80 = 0.9 in); pu = A Ps = 0.88 x 3349.760 = 2947.789 lb/in from yu on. From H/b
  // = 4 on the cyclic B (0.55) exceeds the static one (0.50): the cyclic pm = 1842.368
  // lies above the static 1674.880, and so does the cyclic curve between yk and yu.
  add("SandReeseNormal", Reese_Input(120.0, 150.0, false), 2.0, 2947.789072, 0.9, false);
  // 3 ft, H/b = 1.5, a row of the table: Pst = 433.1169 < Psd = 2958.640; pu = 1.76 Ps =
  // 762.2858 static, 1.11 Ps = 480.7598 cyclic (B 1.27 and 0.86): the cyclic curve stays
  // below the static one here.
  add("SandReeseShallow", Reese_Input(36.0, 150.0, false), 2.0, 762.2858241, 0.9, true);
  // k 30 pci: kz = 3600, yk = (Cy / kz)^(n / (n - 1)) = 0.588 between ym and yu: the
  // tri-linear shape, at pu from yu = 0.9 in on (kz yu = 3240 > pu).
  add("SandReeseTriLinear", Reese_Input(120.0, 30.0, false), 2.0, 2947.789072, 0.9, false);
  // k 20 pci: kz = 2400 reaches pu only at pu / kz = 1.2282454 in, beyond yu: the bi-linear
  // shape, the initial line up to pu, and so is the cyclic curve.
  add("SandReeseBiLinear", Reese_Input(120.0, 20.0, false), 3.0, 2947.789072, 1.2282455, true);
  // A 6 in pile at 40 ft (H/b = 80, the last row): Pst = 44193.41 exceeds Psd = b gamma zg
  // (...) = 9862.133, as at 10 ft since b zg is the same: the deep flow controls, pu = 0.88
  // x 9862.133 = 8678.677 lb/in from yu = 0.225 in.
  Sand_Reese_Inputs deep = Reese_Input(480.0, 150.0, false);
  deep.b = 6.0;
  add("SandReeseDeep", deep, 1.0, 8678.677135, 0.225, false);
  // An effective slope of 10 degrees, the pile deflecting with it (side +1): T = tan 10 tan
  // beta = 0.338721, fs = 1 + T, D1 = T / fs, F = 4 D1^3 - 3 D1^2 + 1, Ka,s = cos t (cos t -
  // sqrt D) / (cos t + sqrt D); the wedge shrinks to Pst = 2185.209, pu = 0.88 Pst =
  // 1922.984 lb/in. Against the slope (side -1) it grows to 6162.552, pu = 5423.045.
  Sand_Reese_Inputs with_slope = Reese_Input(120.0, 150.0, false);
  with_slope.theta = 10.0 * Pi / 180.0;
  with_slope.side = 1;
  add("SandReeseWithTheSlope", with_slope, 2.0, 1922.984229, 0.9, false);
  Sand_Reese_Inputs against_slope = with_slope;
  against_slope.side = -1;
  add("SandReeseAgainstTheSlope", against_slope, 2.0, 5423.045376, 0.9, false);
  return cases;
}

// ---- API sand ---------------------------------------------------------------------------
// A 24 in pile in sand of phi 35 degrees and 110 pcf, k 150 pci, at depth z (in) in the first
// layer (zg = zeq = z). The curve A pu tanh(k zg y / (A pu)) approaches A pu, and lies
// within 1e-9 of it once the argument exceeds 10.7. A cyclic A of 0.9 is never above the
// static max(0.9, 3 - 0.8 zg / b), and a tanh(x / a) grows with a: the cyclic curve is not
// above the static one.
API_Sand_Inputs API_Input(double z) {
  API_Sand_Inputs in;
  in.b = 24.0;
  in.gamma = 110.0 * kPcf;
  in.phi = 35.0 * Pi / 180.0;
  in.k = 150.0;
  in.zg = in.zeq = z;
  return in;
}

std::vector<Curve_Property_Case> API_Sand_Cases() {
  std::vector<Curve_Property_Case> cases;
  auto add = [&](const char* name, API_Sand_Inputs in, double y_max, double Apu, double y_plateau) {
    Curve_Property_Case c;
    c.name = name;
    c.p = P_Of(fn_API_Sand_Curve(in));
    c.y_max = y_max;
    c.pu = Apu;
    c.y_plateau = y_plateau;
    in.cyclic = true;
    c.p_cyclic = P_Of(fn_API_Sand_Curve(in));
    cases.push_back(c);
  };
  // 10 ft: C1 = 2.970448, C2 = 3.419182, C3 = 53.793453; pus = (C1 zeq + C2 b) gamma zg =
  // 3349.760 below pud = C3 b gamma zg = 9862.133 lb/in; A = max(0.9, 3 - 0.8 x 5) = 0.9
  // and A pu = 3014.784; k zg y / (A pu) passes 10.7 at y = 1.79 in.
  add("APISandLevel", API_Input(120.0), 4.0, 3014.784278, 2.0);
  // 3 ft: pus = (C1 36 + C2 24) gamma 36 = 433.1169 below pud = 2958.640; A = 3 - 0.8 x 1.5 =
  // 1.8 static, A pu = 779.6105.
  add("APISandShallow", API_Input(36.0), 3.0, 779.6105019, 2.0);
  // An effective slope of 10 degrees, deflecting with it: D = 1 + t with t = tan 10 tan beta
  // = 0.338721, t' = t / D, F = 1 + t'^2 (4 t' - 3) and Kas = cos t (cos t - r) / (cos t + r):
  // pus = ((tan beta / tan(beta - phi)) (zeq tan alpha tan beta / D + b) / D - Kas b + F T1 +
  // F T3) gamma zg = 2185.209, A pu = 0.9 x 2185.209 = 1966.688.
  API_Sand_Inputs with_slope = API_Input(120.0);
  with_slope.theta = 10.0 * Pi / 180.0;
  with_slope.side = 1;
  add("APISandWithTheSlope", with_slope, 4.0, 1966.688416, 2.0);
  // No side at the first point of a call: D stays 0, and pus becomes pud = (K0 tan phi tan^4
  // beta + Ka (tan^8 beta - 1)) gamma b zg = 9862.133; A pu = 8875.920, within 1e-9 from 5.3
  // in on.
  API_Sand_Inputs no_side = with_slope;
  no_side.side = 0;
  add("APISandSlopeWithoutASide", no_side, 10.0, 8875.919797, 7.0);
  return cases;
}

// ---- Liquefied sand ---------------------------------------------------------------------
// p = Pd A (B y)^C with y in mm and p in kN/m, A = 3e-7 (zn + 1)^6.05, B = 2.8 (zn + 1)^0.11,
// C = 2.85 (zn + 1)^-0.41, up to Pd times the smaller of 15 and the curve at 150 mm; Pd =
// 3.81 ln bm + 5.6 above bm = 0.3 m, bm / 0.3 below. No cyclic curve.
std::vector<Curve_Property_Case> Liquefied_Sand_Cases() {
  std::vector<Curve_Property_Case> cases;
  auto add = [&](const char* name, const Liquefied_Sand_Inputs& in, double y_max, double pmax,
                 double y_plateau) {
    Curve_Property_Case k;
    k.name = name;
    k.p = P_Of(fn_Liquefied_Sand_Curve(in));
    k.y_max = y_max;
    k.pu = pmax;
    k.y_plateau = y_plateau;
    cases.push_back(k);
  };
  // US customary, a 24 in pile (bm = 0.6096 m, Pd = 3.714232) at 10 ft in the first layer:
  // zn = 3.048 m, A = 0.001415554, B = 3.265536, C = 1.606483; A (150 B)^C exceeds 15, so
  // the cap is Pmax = 15 Pd x 5.710147152 = 318.1322 lb/in, reached at (15 / A)^(1/C) / B =
  // 98.089 mm = 3.861775 in.
  Liquefied_Sand_Inputs us;
  us.b = 24.0;
  us.gamma = 110.0 * kPcf;
  us.zg = 120.0;
  us.us = true;
  add("LiquefiedSandCapped", us, 6.0, 318.1321549, 3.861775);
  // At 3 ft zn = 0.9144 m: the curve at 150 mm, P150 = A (150 B)^C = 9.545560 kN/m, is the
  // limit, Pmax = Pd P150 x 5.710147152 = 202.4500 lb/in from 150 mm = 5.905512 in on.
  us.zg = 36.0;
  add("LiquefiedSandUncapped", us, 8.0, 202.4499701, 5.9056);
  // SI, a 0.6 m pile (Pd = 3.653754) in a lower layer of 8 kN/m3 at 3 m: zn = 3 x 8 / 10 =
  // 2.4 m; capped, Pmax = 15 Pd = 54.80632 kN/m from 0.1237738 m.
  Liquefied_Sand_Inputs si;
  si.b = 0.6;
  si.gamma = 8.0;
  si.zg = 3.0;
  si.normalised = true;
  add("LiquefiedSandLowerLayer", si, 0.3, 54.80631560, 0.1237739);
  // SI, a 0.3 m pile (Pd = 1) at 0.5 m in the first layer: uncapped, Pmax = P150 = 8.326015
  // kN/m from 0.15 m.
  si.b = 0.3;
  si.gamma = 18.0;
  si.zg = 0.5;
  si.normalised = false;
  add("LiquefiedSandSmallPile", si, 0.3, 8.326014976, 0.1500001);
  return cases;
}

// ---- Hybrid liquefied sand ----------------------------------------------------------------
// The lower of the residual curve 0.5 pu_res (y / y50)^(1/3) up to pu_res at 8 y50, with
// pu_res = min(3 Sr b + gamma z b + 0.5 z Sr, 9 Sr b) and y50 = 2.5 bm eps50, and the
// dilative curve of liquefied sand, Pd A (1000 B y)^C up to Pd min(15, P150). Both rise, and
// so does the lower of them; it stands at the lower plateau from where both have reached it.
// The residual strengths of the blow counts are the fit 0.083467 N^3 + 2.000777 N^2 -
// 12.642774 N + 90.689977 psf; eps50 = 0.1537 exp(-0.229 N). No cyclic curve.
std::vector<Curve_Property_Case> Hybrid_Liquefied_Sand_Cases() {
  std::vector<Curve_Property_Case> cases;
  auto add = [&](const char* name, const Hybrid_Liquefied_Sand_Inputs& in, double y_max, double top,
                 double y_top) {
    Curve_Property_Case k;
    k.name = name;
    k.p = P_Of(fn_Hybrid_Liquefied_Sand_Curve(in));
    k.y_max = y_max;
    k.pu = top;
    k.y_plateau = y_top;
    cases.push_back(k);
  };
  // SI, a 0.6 m pile in 9 kN/m3 at 3 m in the first layer, N = 10: Sr = 247.8069 psf =
  // 11.86506 kPa, pu_res = 21.3571 + 16.2 + 17.7976 = 55.35470 kN/m (below 9 Sr b = 64.07),
  // eps50 = 0.015565, y50 = 0.023347 m; zn = 3 m: A (150 B)^C exceeds 15, pu_dil = 15 Pd =
  // 15 x 3.653754 = 54.80632 kN/m. The residual parabola reaches it at y50 (2 pu_dil /
  // pu_res)^3 = 0.1812797 m.
  Hybrid_Liquefied_Sand_Inputs si;
  si.b = 0.6;
  si.gamma = 9.0;
  si.zg = 3.0;
  si.N = 10.0;
  si.Sr = 247.806937 / Psf_Per_KPa;
  add("HybridLiquefiedSandTwoCrossings", si, 0.5, 54.80631560, 0.181280);
  // N = 6: Sr = 104.8902 psf = 5.022169 kPa, pu_res = 9 Sr b = 27.11971 kN/m below pu_dil,
  // reached at 8 y50 = 8 x 2.5 x 0.6 x 0.1537 exp(-1.374) = 0.4668039 m.
  Hybrid_Liquefied_Sand_Inputs weak = si;
  weak.N = 6.0;
  weak.Sr = 104.890177 / Psf_Per_KPa;
  add("HybridLiquefiedSandResidualPlateau", weak, 1.0, 27.11971058, 0.466804);
  // At 1 m with N = 8 (Sr = 160.3326 psf = 7.676767 kPa) and an input eps50 of 0.002: pu_res
  // = 23.05656 kN/m from 8 y50 = 0.024 m, below pu_dil = Pd A (150 B)^C = 36.21827; the
  // dilative curve reaches pu_res at (pu_res / (Pd A))^(1/C) / (1000 B) = 0.1215214 m.
  Hybrid_Liquefied_Sand_Inputs shallow = si;
  shallow.zg = 1.0;
  shallow.N = 8.0;
  shallow.Sr = 160.332617 / Psf_Per_KPa;
  shallow.e50 = 0.002;
  add("HybridLiquefiedSandDilativeToResidual", shallow, 0.3, 23.05656387, 0.121522);
  // A lower layer at 8 m: zn = 8 x 9 / 10 = 7.2 m, pu_dil = 54.80632 kN/m; pu_res = 9 Sr b =
  // 64.07132, so the parabola reaches pu_dil at y50 (2 pu_dil / pu_res)^3 = 0.1169019 m.
  Hybrid_Liquefied_Sand_Inputs lower = si;
  lower.zg = 8.0;
  lower.normalised = true;
  add("HybridLiquefiedSandLowerLayer", lower, 0.5, 54.80631560, 0.116902);
  // US customary, a 24 in pile (bm = 0.6096 m, Pd = 3.714232) in 110 pcf at 10 ft, N = 10:
  // pu_res = 9 Sr b = 371.7104 lb/in = 65.09647 kN/m, pu_dil = 15 Pd = 55.71348 kN/m =
  // 318.1321 lb/in (x 5.710146660845636), reached by the parabola at y50 (2 pu_dil /
  // pu_res)^3 = 0.1189660 m = 4.683701 in.
  Hybrid_Liquefied_Sand_Inputs us;
  us.b = 24.0;
  us.gamma = 110.0 * kPcf;
  us.zg = 120.0;
  us.N = 10.0;
  us.Sr = 247.806937 / Square_Inches_Per_Square_Foot;
  us.us = true;
  add("HybridLiquefiedSandUSCustomary", us, 10.0, 318.1321275, 4.683702);
  return cases;
}

// ---- Cemented c-phi soil ------------------------------------------------------------------
// A 24 in pile in soil of phi 30 degrees and 110 pcf on level ground, at depth z (in) in the
// first layer (zg = H = z), J = 0.5. Pu,phi is the wedge of Reese sand (2241.285 lb/in at
// 10 ft, 167.8736 at 2 ft); Pu,c = min(cu b (3 + gamma zg / cu + J H / b), 9 cu b); pm = 1.5
// Pu,phi + Pu,c at ym = b/60 = 0.4 in and pu = A Pu,phi from yu = 3b/80 = 0.9 in. Where pu
// < pm the curve falls from pm to pu (not monotone). A cyclic A is never above the static
// one at the same H/b, and the cyclic curve, with the same pm and initial line, stays below.
Cemented_C_Phi_Inputs Cem_Input(double z, double cu_psf, double k) {
  Cemented_C_Phi_Inputs in;
  in.b = 24.0;
  in.gamma = 110.0 * kPcf;
  in.cu = cu_psf / 144.0;
  in.phi = 30.0 * Pi / 180.0;
  in.k = k;
  in.zg = in.H = z;
  in.J = 0.5;
  return in;
}

std::vector<Curve_Property_Case> Cemented_C_Phi_Cases() {
  std::vector<Curve_Property_Case> cases;
  auto add = [&](const char* name, Cemented_C_Phi_Inputs in, double y_max, double peak,
                 double y_plateau, double pu) {
    Curve_Property_Case c;
    c.name = name;
    c.p = P_Of(fn_Cemented_C_Phi_Curve(in));
    c.y_max = y_max;
    c.pu = peak;
    c.y_plateau = y_plateau;
    c.p_plateau = pu;
    c.monotone = peak <= pu;
    in.cyclic = true;
    c.p_cyclic = P_Of(fn_Cemented_C_Phi_Curve(in));
    cases.push_back(c);
  };
  // 10 ft, cu 500 psf, k 200 pci: Pu,c = 83.333 (3 + 2.2 + 2.5) = 641.667, pm = 4003.594;
  // A = 0.88 (H/b = 5), pu = 1972.331 below pm: type 1, the initial line to yk = 0.0918,
  // the parabola to pm at ym, the line down to pu at yu. The cyclic A is the same here.
  add("CementedCPhiParabolic", Cem_Input(120.0, 500.0, 200.0), 2.0, 4003.593756, 0.9, 1972.330559);
  // 2 ft (H/b = 1): Pu,c = 83.333 (3 + 0.44 + 0.5) = 328.333, pm = 580.1438; A = 2.11 static,
  // pu = 354.2133 (cyclic 1.07, 179.6248).
  add("CementedCPhiShallow", Cem_Input(24.0, 500.0, 200.0), 2.0, 580.1437502, 0.9, 354.2133198);
  // cu 50 psf at 2 ft, k 20: Pu,c = 8.3333 (3 + 4.4 + 0.5) = 65.8333, pm = 317.6438 below pu =
  // 354.2133: the initial line 480 y meets the rising line through (ym, pm) at ymu = 0.708813
  // (type 2), which reaches pu at yu.
  add("CementedCPhiRisingTriLinear", Cem_Input(24.0, 50.0, 20.0), 2.0, 354.2133198, 0.9,
      354.2133198);
  // k 5 pci at 10 ft: the initial line 600 y reaches pu only at yur = 1972.331 / 600 =
  // 3.287218 in, beyond yu (type 3).
  add("CementedCPhiBiLinear", Cem_Input(120.0, 500.0, 5.0), 5.0, 1972.330559, 3.2872176,
      1972.330559);
  // A ground slope of 10 degrees, the pile deflecting with it: the wedge of Reese sand on the
  // slope, Pu,phi = 1528.521, and the cohesive part divided by 1 + tan 10, Pu,c = 545.4833;
  // pm = 2838.264, pu = 0.88 Pu,phi = 1345.098.
  Cemented_C_Phi_Inputs with_slope = Cem_Input(120.0, 500.0, 200.0);
  with_slope.theta = 10.0 * Pi / 180.0;
  with_slope.side_wedge = with_slope.side_cohesion = 1;
  add("CementedCPhiWithTheSlope", with_slope, 2.0, 2838.264114, 0.9, 1345.098106);
  return cases;
}

}  // namespace

std::vector<Curve_Property_Case> Sand_Curve_Cases() {
  std::vector<Curve_Property_Case> all = Reese_Sand_Cases();
  for (auto family :
       {API_Sand_Cases, Liquefied_Sand_Cases, Hybrid_Liquefied_Sand_Cases, Cemented_C_Phi_Cases}) {
    std::vector<Curve_Property_Case> c = family();
    all.insert(all.end(), c.begin(), c.end());
  }
  return all;
}

}  // namespace kavro::soil_test
