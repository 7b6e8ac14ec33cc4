// Routines of the pile section model that this build does not have yet.
#include <cstdint>

#include "engine/placeholder.h"
#include "section/section_model.h"

namespace kavro {

void Compute_Moment_Curvature(std::int32_t& /*mode*/) { Not_Available("Compute_Moment_Curvature"); }

}  // namespace kavro
