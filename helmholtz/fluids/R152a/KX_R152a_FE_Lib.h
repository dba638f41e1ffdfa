// The R152a property functions: the standard set, each forwarding to the
// module's R152a object (KX_R152a_FE_HPT and so on).
#pragma once

#include "helmholtz/HelmholzWrappers.h"

#define KX_HF_WRAPPER_PREFIX KX_R152a_FE
KX_HF_DECLARE_WRAPPERS()
#undef KX_HF_WRAPPER_PREFIX
