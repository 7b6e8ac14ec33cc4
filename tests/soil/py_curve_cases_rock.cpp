// The cases of the rock criteria and of the other criteria of the family (field tests,
// loess, elastic subgrade, the user's curves) for the curve properties
// (py_curve_properties.h). The numbers are those of the criteria's own tests: a 24 in pile,
// US customary units. A criterion without a cyclic curve gives an empty p_cyclic.
#include <cmath>
#include <vector>

#include "py_curve_properties.h"
#include "soil/py_elastic_subgrade.h"
#include "soil/py_loess.h"
#include "soil/py_massive_rock.h"
#include "soil/py_piedmont.h"
#include "soil/py_user_curves.h"
#include "soil/py_vuggy_limestone.h"
#include "soil/py_weak_rock.h"

namespace kavro::soil_test {

namespace {

// Weak rock of qu 500 psi, Eir 50000 psi, RQD 50 (alpha_r = 1 - 50 / 150 = 2/3) and k_rm
// 0.0002 (yrm = 0.0002 x 24 = 0.0048 in) at the depth xr below the top of the rock.
Weak_Rock_Curve Weak_Rock(double xr) {
  return fn_Weak_Rock_Curve({24.0, 500.0, 50.0, 50000.0, 0.0002, xr});
}

// Massive rock of strength qu, mi 17, GSI 50 (mb = 17 exp(-50/28) = 2.85051, s = exp(-50/9)
// = 0.0038659, a = 0.5), Poisson's ratio 0.25 and intact modulus 5e5 psi, 130 pcf, on a
// pile of EI 3.6e6 x pi 24^4 / 64 lb-in^2, at the socket depth H = zg.
Massive_Rock_Curve Massive_Rock(double qu, double H) {
  Massive_Rock_Inputs in;
  in.b = 24.0;
  in.EI = 3.6e6 * 3.141592653589793 * std::pow(24.0, 4) / 64.0;
  in.gz = in.g3 = 130.0 / 1728.0;
  in.qu = qu;
  in.nu = 0.25;
  in.Ei = 5e5;
  in.mi = 17.0;
  in.GSI = 50.0;
  in.H = in.zg = H;
  return fn_Massive_Rock_Curve(in);
}

// Loess of qc 1000 psi at x along the pile for Nc cycles, yr = 0.117 in.
Loess_Curve Loess(double x, double Nc) { return fn_Loess_Curve({24.0, x, 1000.0, Nc, 0.117}); }

// The user's curves at the top (0 in) and the bottom (240 in) of a layer.
constexpr double kTop_y[] = {0.0, 1.0, 2.0}, kTop_p[] = {0.0, 100.0, 150.0};
constexpr double kBottom_y[] = {0.0, 1.0, 3.0}, kBottom_p[] = {0.0, 300.0, 600.0};
User_PY_Curve User_Curves(double z) {
  return fn_User_PY_Curve({{kTop_y, kTop_p, 3, 1}, {kBottom_y, kBottom_p, 3, 1}, 0.0, 240.0, z});
}

}  // namespace

std::vector<Curve_Property_Case> Rock_Curve_Cases() {
  return {
      // xr = 120 in > 3 b: pur = 5.2 x 2/3 x 500 x 24 = 41600 lb/in, reached at 16 yrm =
      // 0.0768 in.
      {.name = "weak rock below 3 b",
       .p = P_Of(Weak_Rock(120.0)),
       .y_max = 0.2,
       .pu = 41600.0,
       .y_plateau = 0.0768,
       .p_cyclic = {}},
      // xr = 36 in < 3 b: pur = 2/3 x 500 x 24 x (1 + 1.4 x 36 / 24) = 8000 x 3.1 = 24800.
      {.name = "weak rock within 3 b",
       .p = P_Of(Weak_Rock(36.0)),
       .y_max = 0.2,
       .pu = 24800.0,
       .y_plateau = 0.0768,
       .p_cyclic = {}},
      // qu 1500 psi, su = 750: the curve rises to b su = 24 x 750 = 18000 lb/in at yu =
      // 0.0004 b + (b su - 0.8 b su) / (100 su) = 0.0096 + 3600 / 75000 = 0.0576 in, where the
      // rock breaks: beyond it the residual 0.5 gamma' b zg = 0.5 x 130/1728 x 24 x 120 =
      // 108.333 lb/in at 10 ft. The fall makes the curve not monotone.
      {.name = "vuggy limestone",
       .p = P_Of(fn_Vuggy_Limestone_Curve({24.0, 1500.0, 130.0 / 1728.0, 120.0})),
       .y_max = 0.1,
       .pu = 18000.0,
       .y_plateau = 0.058,
       .p_plateau = 0.5 * 130.0 / 1728.0 * 24.0 * 120.0,
       .monotone = false,
       .p_cyclic = {}},
      // qu 2000 psi at 1 ft: sigma3 = 130/1728 x 4 = 0.30093 psi (shallow, H / 3) and x 12
      // = 0.90278 psi (deep); sigma1 = qu (mb sigma3 / qu + s)^0.5 + sigma3 = 131.371 and
      // 144.466; the equivalent cohesions sqrt(1 + qu mb / 2D) D^2 / (2 D + qu mb / 2) with D =
      // sigma1 - sigma3 are 26.3237 and 29.9981. The wedge: C1 = H coh_s = 12 x 26.3237 =
      // 315.884, C2 = ((0.07523 x 12 + 0.30093 + 26.3237) 24 + 0.7071 x 2 C1) / 0.7071 =
      // 1566.078, C3 = 24 x 26.3237 / 0.7071 = 893.455, C5 = 0: pus = (2 C1 + C3) 0.7071 + C2
      // 0.7071 = 2185.879 lb/in, which is 2 c b + gamma' H b + sigma3 b + 2 sqrt(2) c H, below
      // pud = (pi/4 x 144.466 + 2/3 x 5.4194 sqrt(2000)) 24 = 6600.930. The hyperbola tends to
      // pu and never reaches it.
      {.name = "massive rock, the shallow wedge controls",
       .p = P_Of(Massive_Rock(2000.0, 12.0)),
       .y_max = 2.0,
       .pu = 2185.8791829,
       .p_cyclic = {}},
      // qu 100 psi at 40 ft: sigma3 = 12.037 and 36.111 psi, sigma1 = 70.942 and 137.758,
      // cohesions 24.6468 and 46.3065; the deep mechanism has no active pressure (Pa = 0),
      // so pud = (pi/4 x 137.758 + 2/3 x 5.4194 x 10) 24 = 3463.789 lb/in, below pus =
      // (2 x 11830.446 + 836.539) 0.7071 + 26131.633 x 0.7071 = 35800.154 (C1 = 480 x
      // 24.6468).
      {.name = "massive rock, the deep mechanism controls",
       .p = P_Of(Massive_Rock(100.0, 480.0)),
       .y_max = 2.0,
       .pu = 3463.7893929,
       .p_cyclic = {}},
      // Esi = 22 x 20 = 440 psi/in from an SPT N60 of 20: the line b Esi y to 0.001 b = 0.024
      // in, the logarithmic branch, whose slope b Esi (1 - (1 + ln(1000 y / b)) / (1 + ln
      // 37.5)) falls to 0 at 0.0375 b = 0.9 in, then the plateau 0.00811202840151955 b^2 Esi
      // = 0.00811202840151955 x 576 x 440 = 2055.91248 lb/in.
      {.name = "Piedmont residual soil",
       .p = P_Of(fn_Piedmont_Curve({24.0, 440.0})),
       .y_max = 1.5,
       .pu = 2055.9124781,
       .y_plateau = 0.9,
       .p_cyclic = {}},
      // From x = 2 b = 48 in on: pu = b 0.409 qc / (1 + 0.24 ln Nc) = 24 x 409 = 9816 lb/in
      // for one cycle, the asymptote of p = Ei y / (1 + (1 + 0.1 exp(-y / yr)) y / yr) with
      // Ei = pu / yr. Ten cycles divide pu, and with it the whole curve, by 1 + 0.24 ln 10.
      {.name = "loess",
       .p = P_Of(Loess(120.0, 1.0)),
       .y_max = 5.85,
       .pu = 9816.0,
       .p_cyclic = P_Of(Loess(120.0, 10.0))},
      // At x = 36 in, within 2 b of the head: qa = qc (36 / 48 + 0.5) = 1250 psi, pu = 24 x
      // 0.409 x 1250 = 12270 lb/in.
      {.name = "loess near the pile head",
       .p = P_Of(Loess(36.0, 1.0)),
       .y_max = 5.85,
       .pu = 12270.0,
       .p_cyclic = P_Of(Loess(36.0, 10.0))},
      // k 100 pci at 0 and 340 pci at 240 in: at 60 in k = 100 + 60 (340 - 100) / 240 = 160,
      // p = k b y = 3840 y, a straight line without an ultimate resistance.
      {.name = "elastic subgrade",
       .p = P_Of(fn_Elastic_Subgrade_Curve({24.0, 60.0, 0.0, 240.0, 100.0, 340.0})),
       .y_max = 4.8,
       .p_cyclic = {}},
      // A quarter of the way down the layer p = top + (bottom - top) / 4 at every deflection;
      // from y = 3 in on both curves are flat: 150 + (600 - 150) / 4 = 262.5 lb/in.
      {.name = "user-input curves",
       .p = P_Of(User_Curves(60.0)),
       .y_max = 5.0,
       .pu = 262.5,
       .y_plateau = 3.0,
       .p_cyclic = {}},
  };
}

}  // namespace kavro::soil_test
