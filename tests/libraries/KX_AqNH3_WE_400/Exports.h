// The ammonia-water exports with the aqueous test helpers.
#pragma once

#include "libraries/aqueous/KX_AqNH3_WE_400/KX_AqNH3_WE_400.h"
#include "tests/libraries/aqueous_common/AqueousCalls.h"
