// The nitrogen property functions: the standard set and the transport
// functions KX_N2_FE_TCPT, _DVPT, _KVPT, _PrPT (p in bar(a), t in °C;
// W/(m K), Pa s, m²/s), each forwarding to the module's nitrogen object.
#pragma once

#include "helmholtz/HelmholzWrappers.h"

// Beyond the standard set, after WPT.
#define KX_N2_FE_EXTRA_SET(X2) \
    X2(TCPT, P, T)             \
    X2(DVPT, P, T)             \
    X2(KVPT, P, T)             \
    X2(PrPT, P, T)

#define KX_HF_WRAPPER_PREFIX KX_N2_FE
KX_HF_DECLARE_WRAPPERS()
KX_N2_FE_EXTRA_SET(KX_HF_WRAPPER_DECLARE2)
#undef KX_HF_WRAPPER_PREFIX
