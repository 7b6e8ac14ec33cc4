// The cases of the rock criteria and of the other criteria of the family (field tests,
// loess, elastic subgrade, the user's curves) for the curve properties
// (py_curve_properties.h). The numbers are those of the criteria's own tests: a 24 in pile,
// US customary units. A criterion without a cyclic curve gives an empty p_cyclic.
#include <vector>

#include "py_curve_properties.h"
#include "soil/py_vuggy_limestone.h"
#include "soil/py_weak_rock.h"

namespace kavro::soil_test {

namespace {

// Weak rock of qu 500 psi, Eir 50000 psi, RQD 50 (alpha_r = 1 - 50 / 150 = 2/3) and k_rm
// 0.0002 (yrm = 0.0002 x 24 = 0.0048 in) at the depth xr below the top of the rock.
Weak_Rock_Curve Weak_Rock(double xr) {
  return fn_Weak_Rock_Curve({24.0, 500.0, 50.0, 50000.0, 0.0002, xr});
}

}  // namespace

std::vector<Curve_Property_Case> Rock_Curve_Cases() {
  return {
      // xr = 120 in > 3 b: pur = 5.2 x 2/3 x 500 x 24 = 41600 lb/in, reached at 16 yrm =
      // 0.0768 in.
      {.name = "weak rock below 3 b",
       .p = [c = Weak_Rock(120.0)](double y) { return c.p(y); },
       .y_max = 0.2,
       .pu = 41600.0,
       .y_plateau = 0.0768,
       .p_cyclic = {}},
      // xr = 36 in < 3 b: pur = 2/3 x 500 x 24 x (1 + 1.4 x 36 / 24) = 8000 x 3.1 = 24800.
      {.name = "weak rock within 3 b",
       .p = [c = Weak_Rock(36.0)](double y) { return c.p(y); },
       .y_max = 0.2,
       .pu = 24800.0,
       .y_plateau = 0.0768,
       .p_cyclic = {}},
      // qu 1500 psi, su = 750: the curve rises to b su = 24 x 750 = 18000 lb/in at yu =
      // 0.0004 b + (b su - 0.8 b su) / (100 su) = 0.0096 + 3600 / 75000 = 0.0576 in, where the
      // rock breaks: beyond it the residual 0.5 gamma' b zg = 0.5 x 130/1728 x 24 x 120 =
      // 108.333 lb/in at 10 ft. The fall makes the curve not monotone.
      {.name = "vuggy limestone",
       .p = [c = fn_Vuggy_Limestone_Curve({24.0, 1500.0, 130.0 / 1728.0, 120.0})](
                double y) { return c.p(y); },
       .y_max = 0.1,
       .pu = 18000.0,
       .y_plateau = 0.058,
       .p_plateau = 0.5 * 130.0 / 1728.0 * 24.0 * 120.0,
       .monotone = false,
       .p_cyclic = {}},
  };
}

}  // namespace kavro::soil_test
