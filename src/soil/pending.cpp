// Criteria whose routines are not built yet: each stops the run honestly through the
// placeholder rule. Delete a placeholder when its real routine lands.
#include "engine/placeholder.h"
#include "soil/soil.h"

namespace kavro {

void Compute_PY_Soft_Clay(std::int32_t /*L*/) { Not_Available("Compute_PY_Soft_Clay"); }
void Compute_PY_Soft_Clay_With_J(std::int32_t /*L*/) {
  Not_Available("Compute_PY_Soft_Clay_With_J");
}
void Compute_PY_Stiff_Clay_With_Free_Water(std::int32_t /*L*/) {
  Not_Available("Compute_PY_Stiff_Clay_With_Free_Water");
}
void Compute_PY_Stiff_Clay_Without_Free_Water(std::int32_t /*L*/) {
  Not_Available("Compute_PY_Stiff_Clay_Without_Free_Water");
}
void Compute_PY_Stiff_Clay_Without_Free_Water_With_K(std::int32_t /*L*/) {
  Not_Available("Compute_PY_Stiff_Clay_Without_Free_Water_With_K");
}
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
