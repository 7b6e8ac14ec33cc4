// Stages of run control that this build does not have yet.
#include "engine/placeholder.h"
#include "engine/run_control.h"

namespace kavro {

void Run_Load_Case_Loop(double /*saved_pile_length*/, std::int32_t /*saved_print_py_curves*/) {
  Not_Available("Run_Load_Case_Loop");
}

}  // namespace kavro
