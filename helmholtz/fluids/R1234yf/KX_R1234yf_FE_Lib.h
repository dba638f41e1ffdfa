// The R1234yf property functions: the standard set, each forwarding to the
// module's R1234yf object (KX_R1234yf_FE_HPT and so on).
#pragma once

#include "helmholtz/HelmholzWrappers.h"

#define KX_HF_WRAPPER_PREFIX KX_R1234yf_FE
KX_HF_DECLARE_WRAPPERS()
#undef KX_HF_WRAPPER_PREFIX
