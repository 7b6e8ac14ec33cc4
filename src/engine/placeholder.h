// Stand-in for a routine that this build does not have yet. It stops the run honestly:
// a clear line in the runtime message file and the report, and a positive status.
#pragma once

#include <string_view>

namespace kavro {

// Writes "<routine> is not available in this build." and sets the internal-error status
// (999) unless an error is already recorded. The caller returns as after any failure.
void Not_Available(std::string_view routine);

}  // namespace kavro
