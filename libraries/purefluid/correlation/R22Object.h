// The R22 unit of the older-equation refrigerant library: its class and
// its one object.
#pragma once

#include "libraries/purefluid/correlation/CorrelationFluid.h"

KX_CORRELATION_FLUID_UNIT(TR22, R22, R22Object)
