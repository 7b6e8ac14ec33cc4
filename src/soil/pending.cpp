// Criteria whose routines are not built yet: each stops the run honestly through the
// placeholder rule. Delete a placeholder when its real routine lands.
#include "engine/placeholder.h"
#include "soil/soil.h"

namespace kavro {

void Compute_PY_Sand_Reese(std::int32_t /*L*/) { Not_Available("Compute_PY_Sand_Reese"); }
void Compute_PY_API_Sand(std::int32_t /*L*/) { Not_Available("Compute_PY_API_Sand"); }
void Compute_PY_Liquefied_Sand(std::int32_t /*L*/) { Not_Available("Compute_PY_Liquefied_Sand"); }
void Compute_PY_Hybrid_Liquefied_Sand(std::int32_t /*L*/) {
  Not_Available("Compute_PY_Hybrid_Liquefied_Sand");
}
void Compute_PY_Cemented_C_Phi_Soil(std::int32_t /*L*/) {
  Not_Available("Compute_PY_Cemented_C_Phi_Soil");
}

}  // namespace kavro
