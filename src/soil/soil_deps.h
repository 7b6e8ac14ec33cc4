// Routines of other subsystems that the soil response models call: error recording, the
// report writers, pile properties at a depth and the node maps.
#pragma once

#include "pile/pile_numerics.h"
#include "report/errors.h"
#include "report/report_writers.h"
