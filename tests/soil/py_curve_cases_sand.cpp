// The cases of the sand criteria for the curve properties (py_curve_properties.h).
#include <cmath>

#include "model/model.h"
#include "py_curve_properties.h"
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
Sand_Reese_Input Reese_Input(double z, double k, bool cyclic) {
  Sand_Reese_Input in;
  in.b = 24.0;
  in.gamma = 110.0 * kPcf;
  in.phi = 35.0 * Pi / 180.0;
  in.k = k;
  in.zg = in.H = z;
  in.cyclic = cyclic;
  return in;
}

std::function<double(double)> Reese(const Sand_Reese_Input& in) {
  const Sand_Reese_Curve c = fn_Sand_Reese_Curve(in);
  return [c](double y) { return c.p(y); };
}

std::vector<Curve_Property_Case> Reese_Sand_Cases() {
  std::vector<Curve_Property_Case> cases;
  auto add = [&](const char* name, Sand_Reese_Input in, double y_max, double pu, double y_plateau,
                 bool cyclic_not_above) {
    Curve_Property_Case c;
    c.name = name;
    c.p = Reese(in);
    c.y_max = y_max;
    c.pu = pu;
    c.y_plateau = y_plateau;
    in.cyclic = true;
    c.p_cyclic = Reese(in);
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
  Sand_Reese_Input deep = Reese_Input(480.0, 150.0, false);
  deep.b = 6.0;
  add("SandReeseDeep", deep, 1.0, 8678.677135, 0.225, false);
  // An effective slope of 10 degrees, the pile deflecting with it (side +1): T = tan 10 tan
  // beta = 0.338721, fs = 1 + T, D1 = T / fs, F = 4 D1^3 - 3 D1^2 + 1, Ka,s = cos t (cos t -
  // sqrt D) / (cos t + sqrt D); the wedge shrinks to Pst = 2185.209, pu = 0.88 Pst =
  // 1922.984 lb/in. Against the slope (side -1) it grows to 6162.552, pu = 5423.045.
  Sand_Reese_Input with_slope = Reese_Input(120.0, 150.0, false);
  with_slope.theta = 10.0 * Pi / 180.0;
  with_slope.side = 1;
  add("SandReeseWithTheSlope", with_slope, 2.0, 1922.984229, 0.9, false);
  Sand_Reese_Input against_slope = with_slope;
  against_slope.side = -1;
  add("SandReeseAgainstTheSlope", against_slope, 2.0, 5423.045376, 0.9, false);
  return cases;
}

}  // namespace

std::vector<Curve_Property_Case> Sand_Curve_Cases() {
  std::vector<Curve_Property_Case> all = Reese_Sand_Cases();
  return all;
}

}  // namespace kavro::soil_test
