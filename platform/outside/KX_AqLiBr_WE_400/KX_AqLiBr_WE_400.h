// Exports of the lithium bromide-water stand-in KX_AqLiBr_WE_400: one row
// per function. Row kinds name the inputs: D doubles, then S length-prefixed
// texts (fraction types "MOL%"/"MASS%"). Units: T °C, P bar(a), H kJ/kg,
// S kJ/(kg K), X lithium bromide in percent of the fraction type; results
// in °C, bar(a), kg/m3, m3/kg, kJ/(kg K), kJ/kg, Pa s, m2/s, W/(m K),
// kg/kmol, percent. Every export ends with the message buffer, its capacity
// and the code. Included by the stand-in, its tests and the add-in.
#pragma once

#define KX_AQLIBR_WE_400_FUNCTIONS(XD1S1, XD1S2, XD2S1) \
    XD1S2(KX_AqLiBr_WE_XX_, X, FromType, ToType)        \
    XD1S1(KX_AqLiBr_WE_MMX_, X, FracType)               \
    XD2S1(KX_AqLiBr_WE_PsatTX_, T, X, FracType)         \
    XD2S1(KX_AqLiBr_WE_TsatPX_, P, X, FracType)         \
    XD1S1(KX_AqLiBr_WE_TcrX_, X, FracType)              \
    XD1S1(KX_AqLiBr_WE_XcrT_, T, FracType)              \
    XD2S1(KX_AqLiBr_WE_DTX_, T, X, FracType)            \
    XD2S1(KX_AqLiBr_WE_VTX_, T, X, FracType)            \
    XD2S1(KX_AqLiBr_WE_CpTX_, T, X, FracType)           \
    XD2S1(KX_AqLiBr_WE_HTX_, T, X, FracType)            \
    XD2S1(KX_AqLiBr_WE_STX_, T, X, FracType)            \
    XD2S1(KX_AqLiBr_WE_THX_, H, X, FracType)            \
    XD2S1(KX_AqLiBr_WE_TSX_, S, X, FracType)            \
    XD2S1(KX_AqLiBr_WE_DVTX_, T, X, FracType)           \
    XD2S1(KX_AqLiBr_WE_KVTX_, T, X, FracType)           \
    XD2S1(KX_AqLiBr_WE_TCTX_, T, X, FracType)           \
    XD2S1(KX_AqLiBr_WE_PrTX_, T, X, FracType)

#include "libraries/aqueous/common/AqueousExports.h"

KX_AQLIBR_WE_400_FUNCTIONS(KX_AQ_DECLARE_D1S1, KX_AQ_DECLARE_D1S2, KX_AQ_DECLARE_D2S1)
