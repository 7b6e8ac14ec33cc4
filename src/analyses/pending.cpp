// Analyses after the load cases that this build does not have yet.
#include "analyses/analyses.h"
#include "engine/placeholder.h"

namespace kavro {

void Compute_Buckling_Analysis() { Not_Available("Compute_Buckling_Analysis"); }

void Compute_LRFD_Distributed_Loads() { Not_Available("Compute_LRFD_Distributed_Loads"); }
double fn_LRFD_Load_at_Node(std::int32_t /*j*/, std::int32_t /*lc*/) {
  Not_Available("fn_LRFD_Load_at_Node");
  return 0.0;
}
void Compute_Top_Y_Vs_Pile_Length(std::int32_t /*lc*/) {
  Not_Available("Compute_Top_Y_Vs_Pile_Length");
}
void Check_LRFD_Performance() { Not_Available("Check_LRFD_Performance"); }
void Write_LRFD_Governing_Case() { Not_Available("Write_LRFD_Governing_Case"); }

}  // namespace kavro
