// The ammonia property functions: the standard set, the surface tension
// KX_NH3_FE_STT (t in °C, N/m) and the transport functions KX_NH3_FE_TCPT,
// _DVPT, _KVPT, _PrPT (p in bar(a), t in °C; Pa s, m²/s), each forwarding to
// the module's ammonia object.
#pragma once

#include "helmholtz/HelmholzWrappers.h"

// Beyond the standard set: STT (listed after XTS), then the transport
// functions (after WPT).
#define KX_NH3_FE_EXTRA_SET(X1, X2) \
    X1(STT, T)                      \
    X2(TCPT, P, T)                  \
    X2(DVPT, P, T)                  \
    X2(KVPT, P, T)                  \
    X2(PrPT, P, T)

#define KX_HF_WRAPPER_PREFIX KX_NH3_FE
KX_HF_DECLARE_WRAPPERS()
KX_NH3_FE_EXTRA_SET(KX_HF_WRAPPER_DECLARE1, KX_HF_WRAPPER_DECLARE2)
#undef KX_HF_WRAPPER_PREFIX
