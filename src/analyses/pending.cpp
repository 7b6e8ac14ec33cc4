// Analyses after the load cases that this build does not have yet.
#include "analyses/analyses.h"
#include "engine/placeholder.h"

namespace kavro {

void Compute_Buckling_Analysis() { Not_Available("Compute_Buckling_Analysis"); }

void Compute_Top_Y_Vs_Pile_Length(std::int32_t /*lc*/) {
  Not_Available("Compute_Top_Y_Vs_Pile_Length");
}

}  // namespace kavro
