// Exports of KX_FG_PTC_400, the stand-in for the outside flue-gas library
// the add-in imports: flue gas of eight components (N2, O2, Ar, Ne, H2O,
// CO2, CO, SO2 in mol%) with enthalpy and entropy relative to a reference
// temperature and a vapour-only flag. P bar(a), T and TRef °C, H kJ/kg,
// S kJ/(kg K); flags are one-byte Booleans.
// Included by the library, its tests and the add-in.
#pragma once

#include "core/KX_Export.h"

// The composition array Comp: 8 doubles, mol%, by index (0-based):
//   [0] N2, [1] O2, [2] Ar, [3] Ne, [4] H2O, [5] CO2, [6] CO, [7] SO2

#define KX_FG_PTC_400_EXPORT_NAMES(X) \
    X(KX_FG_PTC_MM_)                  \
    X(KX_FG_PTC_R_)                   \
    X(KX_FG_PTC_VPT_)                 \
    X(KX_FG_PTC_DPT_)                 \
    X(KX_FG_PTC_HPT_)                 \
    X(KX_FG_PTC_SPT_)                 \
    X(KX_FG_PTC_TPH_)                 \
    X(KX_FG_PTC_TPS_)                 \
    X(KX_FG_PTC_HPS_)                 \
    X(KX_FG_PTC_CpT_)                 \
    X(KX_FG_PTC_CvT_)                 \
    X(KX_FG_PTC_KT_)

#define KX_FG_PTC_MSG unsigned char *ErrMsg, int32_t ErrMsgMax, int32_t *ErrCode

KX_EXPORT double KX_FG_PTC_MM_(const double* Comp, KX_FG_PTC_MSG);
KX_EXPORT double KX_FG_PTC_R_(const double* Comp, KX_FG_PTC_MSG);
KX_EXPORT double KX_FG_PTC_VPT_(double P, double T, const double* Comp, uint8_t VapourOnly, KX_FG_PTC_MSG);
KX_EXPORT double KX_FG_PTC_DPT_(double P, double T, const double* Comp, uint8_t VapourOnly, KX_FG_PTC_MSG);
KX_EXPORT double KX_FG_PTC_HPT_(double P, double T, double TRef, const double* Comp, uint8_t VapourOnly,
                                KX_FG_PTC_MSG);
KX_EXPORT double KX_FG_PTC_SPT_(double P, double T, double TRef, const double* Comp, uint8_t VapourOnly,
                                KX_FG_PTC_MSG);
KX_EXPORT double KX_FG_PTC_TPH_(double P, double H, double TRef, const double* Comp, uint8_t VapourOnly,
                                KX_FG_PTC_MSG);
KX_EXPORT double KX_FG_PTC_TPS_(double P, double S, double TRef, const double* Comp, uint8_t VapourOnly,
                                KX_FG_PTC_MSG);
KX_EXPORT double KX_FG_PTC_HPS_(double P, double S, double TRef, const double* Comp, uint8_t VapourOnly,
                                KX_FG_PTC_MSG);
KX_EXPORT double KX_FG_PTC_CpT_(double T, const double* Comp, KX_FG_PTC_MSG);
KX_EXPORT double KX_FG_PTC_CvT_(double T, const double* Comp, KX_FG_PTC_MSG);
KX_EXPORT double KX_FG_PTC_KT_(double T, const double* Comp, KX_FG_PTC_MSG);

#undef KX_FG_PTC_MSG
