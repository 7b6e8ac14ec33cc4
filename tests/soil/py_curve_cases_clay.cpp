// The cases of the clay criteria for the curve properties (py_curve_properties.h): the soils
// of the hand figures of the clay tests, a pile of 24 in at the depths named, level ground.
// Soft clay: gamma' 50 pcf, cu 400 psf (2.7778 psi), e50 0.02, so y50 = 2.5 e50 b = 1.2 in.
// Stiff clay: cu 1500 psf (10.4167 psi), e50 0.007; gamma' 120 pcf without free water
// (y50 = 2.5 e50 b = 0.42 in), 60 pcf with it (y50 = e50 b = 0.168 in); k 500 pci.
#include "clay_fixture.h"
#include "py_curve_properties.h"

namespace kavro::soil_test {

namespace {

const Clay_Soil kSoft_Clay{50.0, 400.0, 0.02, 0.25, 0.0};  // J 0.25 for "SoftClyJ"
const Clay_Soil kDry_Stiff_Clay{120.0, 1500.0, 0.007, 0.0, 500.0};
const Clay_Soil kWet_Stiff_Clay{60.0, 1500.0, 0.007, 0.0, 500.0};

// A case of criterion `clay` at `depth`: its static curve and the cyclic one of 10 cycles,
// looked at to y_max, with the hand pu and the deflection y_plateau from which it holds.
Curve_Property_Case Clay_Case(std::string name, Clay clay, const Clay_Soil& soil, double depth,
                              double y_max, double pu, double y_plateau) {
  Curve_Property_Case c;
  c.name = std::move(name);
  c.p = Clay_Curve_At(clay, soil, 0.0, depth);
  c.p_cyclic = Clay_Curve_At(clay, soil, 10.0, depth);
  c.y_max = y_max;
  c.pu = pu;
  c.y_plateau = y_plateau;
  return c;
}

std::vector<Curve_Property_Case> Soft_Clay_Cases() {
  std::vector<Curve_Property_Case> cases;
  // 10 ft: Np = 3 + gamma' zg / cu + J xe / b = 3 + 1.25 + 2.5 = 6.75 < 9, pu = 6.75 cu b =
  // 450 lb/in from 8 y50 = 9.6 in. The transition depth xr = max(2.5 b, 6 cu b / (gamma' b +
  // J cu)) = 400 / 2.0833 = 192 in lies below, so the cyclic curve falls from pc = 0.7211 pu
  // at 3 y50 to pc x 120 / 192 at 15 y50: under the rising static curve.
  cases.push_back(Clay_Case("SoftClayShallow", Clay::Soft, kSoft_Clay, 120.0, 30.0, 450.0, 9.6));
  // 20 ft, below xr, where xe = zg: Np = 3 + 2.5 + 5 = 10.5, so pu = 9 cu b = 600 lb/in; the
  // cyclic curve keeps pc = 432.67 beyond 3 y50.
  cases.push_back(Clay_Case("SoftClayDeep", Clay::Soft, kSoft_Clay, 240.0, 30.0, 600.0, 9.6));
  // With J 0.25 at 10 ft: Np = 3 + 1.25 + 1.25 = 5.5, pu = 366.667 lb/in from 9.6 in;
  // xr = 400 / (0.6944 + 0.6944) = 288 in, the cyclic curve falls to (120 / 288) pc = 110.17.
  cases.push_back(Clay_Case("SoftClayJShallow", Clay::Soft_J, kSoft_Clay, 120.0, 30.0,
                            366.66666666666663, 9.6));
  // With J 0.25 at 25 ft, below xr: Np = 3 + 3.125 + 3.125 = 9.25, pu = 9 cu b = 600 lb/in;
  // the cyclic curve keeps pc.
  cases.push_back(Clay_Case("SoftClayJDeep", Clay::Soft_J, kSoft_Clay, 300.0, 30.0, 600.0, 9.6));
  return cases;
}

std::vector<Curve_Property_Case> Stiff_Clay_Cases() {
  std::vector<Curve_Property_Case> cases;
  // Without free water at 10 ft: Pct = 3 cu b + gamma' b zg + 0.5 cu zeq = 750 + 200 + 625 =
  // 1575 < Pcd = 9 cu b = 2250, so Pu = 1575 lb/in from 16 y50 = 6.72 in. The cyclic curve
  // stretches y50 by 1 + 0.6 log10 10 = 1.6 and so stays under the static one.
  cases.push_back(Clay_Case("StiffClayDryShallow", Clay::Stiff_Dry, kDry_Stiff_Clay, 120.0, 20.0,
                            1575.0, 6.72));
  // At 20 ft: Pct = 750 + 400 + 1250 = 2400 > Pcd, Pu = 2250 lb/in.
  cases.push_back(
      Clay_Case("StiffClayDryDeep", Clay::Stiff_Dry, kDry_Stiff_Clay, 240.0, 20.0, 2250.0, 6.72));
  // With k at 10 ft the initial line 60000 y meets the curve near 0.004 in; Pu = 1575 from
  // 6.72 in as without k. The cyclic curve, cut by the same line, stays under.
  cases.push_back(Clay_Case("StiffClayDryWithK", Clay::Stiff_Dry_K, kDry_Stiff_Clay, 120.0, 20.0,
                            1575.0, 6.72));
  // With k 0.1 in below the ground: Pu = 750 + 0.16667 + 0.52083 = 750.6875 lb/in, and the
  // line 50 y bounds the curve up to 750.6875 / 50 = 15.01375 in, where the plateau begins.
  cases.push_back(Clay_Case("StiffClayDryWithKNearTheGround", Clay::Stiff_Dry_K, kDry_Stiff_Clay,
                            0.1, 30.0, 750.6875, 15.01375));
  return cases;
}

std::vector<Curve_Property_Case> Wet_Stiff_Clay_Cases() {
  std::vector<Curve_Property_Case> cases;
  // Both curves of stiff clay with free water soften: they peak and fall to a residual.
  // At 10 ft (xe / b = 5): As = 0.6 and Ac = 0.3 (their caps); pct = (2 cu + gamma' zg) b +
  // 2.83 cu xe = 600 + 3537.5 = 4137.5 > pcd = 11 cu b = 2750 = pc. The static curve peaks on
  // its second branch, where d/du [0.5 (As u)^0.5 - 0.055 (u - 1)^1.25] = 0 at u = y / (As
  // y50) = 4.3407: p = 0.55851 pc = 1535.8921 lb/in at 0.4375 in; its residual pc (0.5
  // (6 As)^0.5 - 0.75 As - 0.411) = 0.087683 pc = 241.12907 lb/in holds from 18 As y50 =
  // 1.8144 in. The cyclic curve peaks at Ac pc = 825 lb/in and falls to (0.936 Ac - 0.4182
  // As) pc = 82.17 lb/in: under the static curve throughout.
  Curve_Property_Case c = Clay_Case("StiffClayWetDeep", Clay::Stiff_Wet, kWet_Stiff_Clay, 120.0,
                                    5.0, 1535.8922, 1.8144);
  c.p_plateau = 241.12906963891305;
  c.monotone = false;
  cases.push_back(c);
  // At 2 ft (xe / b = 1): As = 0.2345 + 0.2958796 - 0.0786111 + 0.0068981 = 0.4586666 and
  // Ac = 0.2 + 0.153333 - 0.075 + 0.011667 = 0.29; pct = (20.8333 + 0.8333) 24 + 2.83 x
  // 10.4167 x 24 = 1227.5 < pcd, so pc = 1227.5. Static peak at u = 3.6947: 565.8793 lb/in;
  // residual 0.074458 pc = 91.39676 lb/in from 18 As y50 = 1.38701 in. The cyclic residual
  // (0.936 x 0.29 - 0.4182 x 0.4586666) pc = 0.079626 pc = 97.740 lb/in is the larger: near
  // the ground the method lets the cyclic curve pass above the static one beyond 1.37 in.
  c = Clay_Case("StiffClayWetShallow", Clay::Stiff_Wet, kWet_Stiff_Clay, 24.0, 5.0, 565.8793,
                1.38701);
  c.p_plateau = 91.39675782925546;
  c.monotone = false;
  c.cyclic_not_above_static = false;
  cases.push_back(c);
  return cases;
}

}  // namespace

std::vector<Curve_Property_Case> Clay_Curve_Cases() {
  std::vector<Curve_Property_Case> cases;
  for (auto family : {Soft_Clay_Cases, Stiff_Clay_Cases, Wet_Stiff_Clay_Cases}) {
    std::vector<Curve_Property_Case> c = family();
    cases.insert(cases.end(), c.begin(), c.end());
  }
  return cases;
}

}  // namespace kavro::soil_test
