// The R22 property functions: the standard set, each forwarding to the
// module's R22 object (KX_R22_FE_HPT and so on).
#pragma once

#include "helmholtz/HelmholzWrappers.h"

#define KX_HF_WRAPPER_PREFIX KX_R22_FE
KX_HF_DECLARE_WRAPPERS()
#undef KX_HF_WRAPPER_PREFIX
