// Routines of the pile section model that this build does not have yet.
#include "engine/placeholder.h"
#include "section/section_model.h"

namespace kavro {

void Compute_Nonlinear_Bending_Properties() { Not_Available("Compute_Nonlinear_Bending_Properties"); }

}  // namespace kavro
