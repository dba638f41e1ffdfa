// Exports of KX_FG_VDI_400, flue gas as an ideal-gas mixture of eight
// components with condensing water and optional dissociation. Units:
// P bar(a), T °C, H kJ/kg, S kJ/(kg K); Comp the eight fractions (mol%
// for the property exports); flags are one-byte Booleans (0 false).
// Included by the library, its tests and the add-in.
#pragma once

#include "core/KX_Export.h"

// The composition array Comp: 8 doubles, mol%, by index (0-based):
//   [0] N2, [1] O2, [2] Ar, [3] Ne, [4] H2O, [5] CO2, [6] CO, [7] SO2

// The list of exported names, one row each.
#define KX_FG_VDI_400_EXPORT_NAMES(X) \
    X(KX_FG_VDI_Convert_Comp_)        \
    X(KX_FG_VDI_Convert_Comp_To_Mass_) \
    X(KX_FG_VDI_Copy_Comp_)           \
    X(KX_FG_VDI_MM_)                  \
    X(KX_FG_VDI_R_)                   \
    X(KX_FG_VDI_RHPT_)                \
    X(KX_FG_VDI_VPT_)                 \
    X(KX_FG_VDI_DPT_)                 \
    X(KX_FG_VDI_HPT_)                 \
    X(KX_FG_VDI_SPT_)                 \
    X(KX_FG_VDI_CpPT_)                \
    X(KX_FG_VDI_CvPT_)                \
    X(KX_FG_VDI_KPT_)                 \
    X(KX_FG_VDI_TPH_)                 \
    X(KX_FG_VDI_TPS_)                 \
    X(KX_FG_VDI_HPS_)

#define KX_FG_VDI_MSG unsigned char *ErrMsg, int32_t ErrMsgMax, int32_t *ErrCode

KX_EXPORT void KX_FG_VDI_Convert_Comp_(double* Comp, const unsigned char* FractionType, const unsigned char* Origin,
                                       KX_FG_VDI_MSG);
KX_EXPORT void KX_FG_VDI_Convert_Comp_To_Mass_(double* Comp, const unsigned char* FractionType,
                                               const unsigned char* Origin, KX_FG_VDI_MSG);
KX_EXPORT void KX_FG_VDI_Copy_Comp_(const double* Source, double* Dest, const unsigned char* Origin, KX_FG_VDI_MSG);
KX_EXPORT double KX_FG_VDI_MM_(const double* Comp, KX_FG_VDI_MSG);
KX_EXPORT double KX_FG_VDI_R_(const double* Comp, KX_FG_VDI_MSG);
KX_EXPORT double KX_FG_VDI_RHPT_(double P, double T, const double* Comp, KX_FG_VDI_MSG);
KX_EXPORT double KX_FG_VDI_VPT_(double P, double T, const double* Comp, uint8_t VapourOnly, KX_FG_VDI_MSG);
KX_EXPORT double KX_FG_VDI_DPT_(double P, double T, const double* Comp, uint8_t VapourOnly, KX_FG_VDI_MSG);
KX_EXPORT double KX_FG_VDI_HPT_(double P, double T, const double* Comp, uint8_t Dissociation,
                                uint8_t VapourOnly, KX_FG_VDI_MSG);
KX_EXPORT double KX_FG_VDI_SPT_(double P, double T, const double* Comp, uint8_t Dissociation,
                                uint8_t VapourOnly, KX_FG_VDI_MSG);
KX_EXPORT double KX_FG_VDI_CpPT_(double P, double T, const double* Comp, uint8_t Dissociation, KX_FG_VDI_MSG);
KX_EXPORT double KX_FG_VDI_CvPT_(double P, double T, const double* Comp, uint8_t Dissociation, KX_FG_VDI_MSG);
KX_EXPORT double KX_FG_VDI_KPT_(double P, double T, const double* Comp, uint8_t Dissociation, KX_FG_VDI_MSG);
KX_EXPORT double KX_FG_VDI_TPH_(double P, double H, const double* Comp, uint8_t Dissociation,
                                uint8_t VapourOnly, KX_FG_VDI_MSG);
KX_EXPORT double KX_FG_VDI_TPS_(double P, double S, const double* Comp, uint8_t Dissociation,
                                uint8_t VapourOnly, KX_FG_VDI_MSG);
KX_EXPORT double KX_FG_VDI_HPS_(double P, double S, const double* Comp, uint8_t Dissociation,
                                uint8_t VapourOnly, KX_FG_VDI_MSG);

#undef KX_FG_VDI_MSG
