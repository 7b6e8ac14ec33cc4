// The pile section model: moment-curvature curves and nominal capacities of the sections.
#pragma once

namespace kavro {

// Computes and reports the section M.i_Current_Section: its moment-curvature curves for
// every axial thrust, its nominal capacities, its plot records and M_vs_EI report files.
// Leaves the error status positive on an error.
void Compute_Nonlinear_Bending_Properties();

}  // namespace kavro
