// Run control: the entry point's road of a run and the services every subsystem uses.
#pragma once

#include "engine/errors.h"
#include "engine/pile_numerics.h"
