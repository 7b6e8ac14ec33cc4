// The loading steps that the stiffness-matrix and push-over analyses write into the
// load-case slots before they solve them.
#pragma once

#include <cstdint>

namespace kavro {

// Loading steps 1 to 2n of the stiffness matrix (n = i_Stiffness_Points) into slots 1 to 2n:
// lateral steps 1 to n, rotational steps n + 1 to 2n, from the method's full quantities
// and the point distribution. Method 0 replaces a shear of load case 1 below 1e-7 in
// Stiffness_Ref_Condition_1. A method or distribution without a rule writes no step.
void Set_Stiffness_Matrix_Steps();

// The push-over steps into slots 1 to M (M = N, or 2N for both fixities): load type 4
// (free head) or 5 (fixed head), the deflection and 0. Returns M.
std::int32_t Set_Pushover_Steps();

}  // namespace kavro
