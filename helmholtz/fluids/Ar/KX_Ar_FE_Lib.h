// The argon property functions: the standard set, each forwarding to the
// module's argon object (KX_Ar_FE_HPT and so on).
#pragma once

#include "helmholtz/HelmholzWrappers.h"

#define KX_HF_WRAPPER_PREFIX KX_Ar_FE
KX_HF_DECLARE_WRAPPERS()
#undef KX_HF_WRAPPER_PREFIX
