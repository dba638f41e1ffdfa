// The oxygen property functions: the standard set and the dynamic viscosity
// KX_O2_FE_DVPT (p in bar(a), t in °C, Pa s), each forwarding to the
// module's oxygen object (KX_O2_FE_HPT and so on).
#pragma once

#include "helmholtz/HelmholzWrappers.h"

#define KX_HF_WRAPPER_PREFIX KX_O2_FE
KX_HF_DECLARE_WRAPPERS()
KX_HF_WRAPPER_DECLARE2(DVPT, P, T)
#undef KX_HF_WRAPPER_PREFIX
