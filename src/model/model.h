// The run-wide model: every record of a run as a plain struct, gathered into one
// process-wide instance `M`. Record members keep the names the engine's documents give
// them, so `M.Node_Y(j)` or `M.IUNITS` reads as the algorithm is written.
//
// Conventions
//  - Arrays are FArray with the documented index ranges (1-based as a rule).
//  - Texts are FString<N>, blank-padded; compare with ==, trailing blanks ignored.
//  - Switches are bool; a switch stored as a number (prefix ib_) is int32_t holding -1
//    for true and 0 for false.
//  - The error status of the run is M.i_Error_Status (0 none, 100 + N input data error N,
//    200 + N runtime error N, 999 internal error).
#pragma once

#include <cstdint>

#include "model/fixed_array.h"
#include "model/fixed_string.h"

namespace kavro {

struct Run_State {
  std::int32_t i_Error_Status = 0;  // the run's error status
};

// All records; each is a plain struct, and the model is their aggregate.
struct Model : Run_State {};

extern Model M;

}  // namespace kavro
