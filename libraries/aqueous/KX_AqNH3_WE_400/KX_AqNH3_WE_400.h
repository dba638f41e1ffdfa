// Exports of the ammonia-water library KX_AqNH3_WE_400 (Gibbs-energy model
// of Ziegler and Trepp): one row per function. Row kinds name the inputs:
// D doubles, then S length-prefixed texts (fraction types "MOL%"/"MASS%").
// Units: P bar(a), T °C, H kJ/kg, S kJ/(kg K), compositions and vapour
// fractions in percent; results in the same units, densities kg/m3,
// volumes m3/kg, chemical potentials kJ/kmol, molar mass kg/kmol. Every
// export ends with the message buffer, its capacity and the code.
// Included by the library, its tests and the add-in.
#pragma once

#include "core/KX_Export.h"

#define KX_AQNH3_WE_400_EXPORTS(XD1, XD1S1, XD1S2, XD2S1, XD2S2, XD3S1, XD3S2) \
    XD1S2(KX_AqNH3_WE_XX_, X, FromType, ToType)                                   \
    XD1S1(KX_AqNH3_WE_MMX_, X, FracType)                                          \
    XD1S1(KX_AqNH3_WE_TsolidX_, X, FracType)                                      \
    XD3S1(KX_AqNH3_WE_DPTX_, P, T, X, FracType)                                   \
    XD3S1(KX_AqNH3_WE_VPTX_, P, T, X, FracType)                                   \
    XD3S1(KX_AqNH3_WE_HPTX_, P, T, X, FracType)                                   \
    XD3S1(KX_AqNH3_WE_SPTX_, P, T, X, FracType)                                   \
    XD3S1(KX_AqNH3_WE_TPHX_, P, H, X, FracType)                                   \
    XD3S1(KX_AqNH3_WE_TPSX_, P, S, X, FracType)                                   \
    XD3S1(KX_AqNH3_WE_HPSX_, P, S, X, FracType)                                   \
    XD3S1(KX_AqNH3_WE_SPHX_, P, H, X, FracType)                                   \
    XD3S2(KX_AqNH3_WE_YPTX_, P, T, X, FracType, VapourFracType)                   \
    XD3S2(KX_AqNH3_WE_XlPTX_, P, T, X, FracType, ResultFracType)                  \
    XD3S2(KX_AqNH3_WE_XvPTX_, P, T, X, FracType, ResultFracType)                  \
    XD2S1(KX_AqNH3_WE_PbTX_, T, X, FracType)                                      \
    XD2S2(KX_AqNH3_WE_XvbTX_, T, X, FracType, ResultFracType)                     \
    XD2S1(KX_AqNH3_WE_PdTX_, T, X, FracType)                                      \
    XD2S2(KX_AqNH3_WE_XldTX_, T, X, FracType, ResultFracType)                     \
    XD2S1(KX_AqNH3_WE_TbPX_, P, X, FracType)                                      \
    XD2S2(KX_AqNH3_WE_XvbPX_, P, X, FracType, ResultFracType)                     \
    XD2S1(KX_AqNH3_WE_TdPX_, P, X, FracType)                                      \
    XD2S2(KX_AqNH3_WE_XldPX_, P, X, FracType, ResultFracType)                     \
    XD2S1(KX_AqNH3_WE_DvbTX_, T, X, FracType)                                     \
    XD2S1(KX_AqNH3_WE_DlbTX_, T, X, FracType)                                     \
    XD2S1(KX_AqNH3_WE_HvbTX_, T, X, FracType)                                     \
    XD2S1(KX_AqNH3_WE_HlbTX_, T, X, FracType)                                     \
    XD2S1(KX_AqNH3_WE_SvbTX_, T, X, FracType)                                     \
    XD2S1(KX_AqNH3_WE_SlbTX_, T, X, FracType)                                     \
    XD2S1(KX_AqNH3_WE_DvdTX_, T, X, FracType)                                     \
    XD2S1(KX_AqNH3_WE_DldTX_, T, X, FracType)                                     \
    XD2S1(KX_AqNH3_WE_HvdTX_, T, X, FracType)                                     \
    XD2S1(KX_AqNH3_WE_HldTX_, T, X, FracType)                                     \
    XD2S1(KX_AqNH3_WE_SvdTX_, T, X, FracType)                                     \
    XD2S1(KX_AqNH3_WE_SldTX_, T, X, FracType)                                     \
    XD2S1(KX_AqNH3_WE_DvbPX_, P, X, FracType)                                     \
    XD2S1(KX_AqNH3_WE_DlbPX_, P, X, FracType)                                     \
    XD2S1(KX_AqNH3_WE_HvbPX_, P, X, FracType)                                     \
    XD2S1(KX_AqNH3_WE_HlbPX_, P, X, FracType)                                     \
    XD2S1(KX_AqNH3_WE_SvbPX_, P, X, FracType)                                     \
    XD2S1(KX_AqNH3_WE_SlbPX_, P, X, FracType)                                     \
    XD2S1(KX_AqNH3_WE_DvdPX_, P, X, FracType)                                     \
    XD2S1(KX_AqNH3_WE_DldPX_, P, X, FracType)                                     \
    XD2S1(KX_AqNH3_WE_HvdPX_, P, X, FracType)                                     \
    XD2S1(KX_AqNH3_WE_HldPX_, P, X, FracType)                                     \
    XD2S1(KX_AqNH3_WE_SvdPX_, P, X, FracType)                                     \
    XD2S1(KX_AqNH3_WE_SldPX_, P, X, FracType)                                     \
    XD3S1(KX_AqNH3_WE_uPTX_H2O_l_, P, T, X, FracType)                             \
    XD3S1(KX_AqNH3_WE_uPTX_NH3_l_, P, T, X, FracType)                             \
    XD3S1(KX_AqNH3_WE_uPTX_H2O_g_, P, T, X, FracType)                             \
    XD3S1(KX_AqNH3_WE_uPTX_NH3_g_, P, T, X, FracType)                             \
    XD1(KX_AqNH3_WE_TsatP_H2O_, P)                                                \
    XD1(KX_AqNH3_WE_TsatP_NH3_, P)                                                \
    XD1S1(KX_AqNH3_WE_PmaxbX_, X, FracType)                                       \
    XD1S1(KX_AqNH3_WE_TmaxbX_, X, FracType)                                       \
    XD1S1(KX_AqNH3_WE_PmaxdX_, X, FracType)                                       \
    XD1S1(KX_AqNH3_WE_TmaxdX_, X, FracType)                                       \
    XD1S1(KX_AqNH3_WE_PminbX_, X, FracType)                                       \
    XD1S1(KX_AqNH3_WE_TminbX_, X, FracType)                                       \
    XD1S1(KX_AqNH3_WE_PmindX_, X, FracType)                                       \
    XD1S1(KX_AqNH3_WE_TmindX_, X, FracType)

#include "libraries/aqueous/common/AqueousExports.h"

KX_AQNH3_WE_400_EXPORTS(KX_AQ_DECLARE_D1, KX_AQ_DECLARE_D1S1, KX_AQ_DECLARE_D1S2, KX_AQ_DECLARE_D2S1,
                        KX_AQ_DECLARE_D2S2, KX_AQ_DECLARE_D3S1, KX_AQ_DECLARE_D3S2)
