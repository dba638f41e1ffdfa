// The R152a unit of the older-equation refrigerant library: its class and
// its one object.
#pragma once

#include "libraries/purefluid/correlation/CorrelationFluid.h"

KX_CORRELATION_FLUID_UNIT(TR152a, R152a, R152aObject)
