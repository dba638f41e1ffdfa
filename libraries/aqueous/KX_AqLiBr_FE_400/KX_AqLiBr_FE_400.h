// Exports of the lithium bromide-water library KX_AqLiBr_FE_400: one row
// per function. Row kinds name the inputs: D doubles, then S length-prefixed
// texts (fraction types "MOL%"/"MASS%"). Units: P bar(a), T °C, H kJ/kg,
// S kJ/(kg K), X lithium bromide in percent of the fraction type; results
// in °C, bar(a), kg/m3, m3/kg, kJ/kg, kJ/(kg K), Pa s, m2/s, W/(m K),
// kg/kmol, percent. Every export ends with the message buffer, its capacity
// and the code. Included by the library, its tests and the add-in.
#pragma once

#define KX_AQLIBR_FE_400_FUNCTIONS(XD1S1, XD1S2, XD2S1, XD3S1) \
    XD1S2(KX_AqLiBr_FE_XX_, X, FromType, ToType)               \
    XD1S1(KX_AqLiBr_FE_MMX_, X, FracType)                      \
    XD2S1(KX_AqLiBr_FE_PsatTX_, T, X, FracType)                \
    XD2S1(KX_AqLiBr_FE_TsatPX_, P, X, FracType)                \
    XD1S1(KX_AqLiBr_FE_TcrX_, X, FracType)                     \
    XD1S1(KX_AqLiBr_FE_XcrT_, T, FracType)                     \
    XD2S1(KX_AqLiBr_FE_VTX_, T, X, FracType)                   \
    XD2S1(KX_AqLiBr_FE_DTX_, T, X, FracType)                   \
    XD3S1(KX_AqLiBr_FE_CpPTX_, P, T, X, FracType)              \
    XD3S1(KX_AqLiBr_FE_HPTX_, P, T, X, FracType)               \
    XD3S1(KX_AqLiBr_FE_SPTX_, P, T, X, FracType)               \
    XD3S1(KX_AqLiBr_FE_uwPTX_, P, T, X, FracType)              \
    XD3S1(KX_AqLiBr_FE_uLiBrPTX_, P, T, X, FracType)           \
    XD3S1(KX_AqLiBr_FE_TPHX_, P, H, X, FracType)               \
    XD3S1(KX_AqLiBr_FE_TPSX_, P, S, X, FracType)               \
    XD2S1(KX_AqLiBr_FE_DVTX_, T, X, FracType)                  \
    XD2S1(KX_AqLiBr_FE_KVTX_, T, X, FracType)                  \
    XD2S1(KX_AqLiBr_FE_TCTX_, T, X, FracType)                  \
    XD3S1(KX_AqLiBr_FE_PrPTX_, P, T, X, FracType)

#include "libraries/aqueous/common/AqueousExports.h"

KX_AQLIBR_FE_400_FUNCTIONS(KX_AQ_DECLARE_D1S1, KX_AQ_DECLARE_D1S2, KX_AQ_DECLARE_D2S1, KX_AQ_DECLARE_D3S1)
