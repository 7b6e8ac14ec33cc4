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
void Compute_PY_Weak_Rock(std::int32_t /*L*/) { Not_Available("Compute_PY_Weak_Rock"); }
void Compute_PY_Vuggy_Limestone(std::int32_t /*L*/) { Not_Available("Compute_PY_Vuggy_Limestone"); }
void Compute_PY_Massive_Rock(std::int32_t /*L*/) { Not_Available("Compute_PY_Massive_Rock"); }
void Compute_PY_Loess(std::int32_t /*L*/) { Not_Available("Compute_PY_Loess"); }
void Compute_PY_Piedmont_Residual(std::int32_t /*L*/) {
  Not_Available("Compute_PY_Piedmont_Residual");
}

}  // namespace kavro
