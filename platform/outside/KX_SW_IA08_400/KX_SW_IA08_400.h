// Exports of KX_SW_IA08_400, the stand-in for the outside seawater library
// by IAPWS-08: one row per function in the order the add-in lists them (the
// list is not called ..._EXPORTS: the build defines that name for the
// library itself), each with its inputs in argument order:
//   Co conductivity in mS/cm; P pressure in bar(g), except for TfPSa, TPHSa,
//   TPSSa and HPSSa, which take bar(a); T in °C; H in kJ/kg; S entropy in
//   kJ/(kg K); Sa absolute salinity in g/kg on the reference-composition
//   scale (practical salinity × 35.16504/35);
// then the message buffer, its capacity and the code. Results: salinity in
// g/kg, conductivity mS/cm, °C, kg/m3, m3/kg, kJ/(kg K), kJ/kg, m/s, N/m and
// the osmotic pressure in bar (a pressure difference, so bar(g)).
// Included by the library, its tests and the add-in.
#pragma once

#include "core/KX_Export.h"

#define KX_SW_IA08_400_EXPORT_ROWS(X2, X3)   \
    X3(KX_SW_IA08_SaCoPT_, Co, P, T)         \
    X3(KX_SW_IA08_CoSaPT_, Sa, P, T)         \
    X2(KX_SW_IA08_TfPSa_, P, Sa)             \
    X3(KX_SW_IA08_DPTSa_, P, T, Sa)          \
    X3(KX_SW_IA08_VPTSa_, P, T, Sa)          \
    X3(KX_SW_IA08_CpPTSa_, P, T, Sa)         \
    X3(KX_SW_IA08_HPTSa_, P, T, Sa)          \
    X3(KX_SW_IA08_SPTSa_, P, T, Sa)          \
    X3(KX_SW_IA08_TPHSa_, P, H, Sa)          \
    X3(KX_SW_IA08_TPSSa_, P, S, Sa)          \
    X3(KX_SW_IA08_HPSSa_, P, S, Sa)          \
    X3(KX_SW_IA08_WPTSa_, P, T, Sa)          \
    X2(KX_SW_IA08_STTSa_, T, Sa)             \
    X3(KX_SW_IA08_PosmPTSa_, P, T, Sa)

#define KX_SW_IA08_DECLARE2(Name, A, B) \
    KX_EXPORT double Name(double A, double B, unsigned char* ErrMsg, int32_t ErrMsgMax, int32_t* ErrCode);
#define KX_SW_IA08_DECLARE3(Name, A, B, C)                                                                 \
    KX_EXPORT double Name(double A, double B, double C, unsigned char* ErrMsg, int32_t ErrMsgMax, \
                          int32_t* ErrCode);

KX_SW_IA08_400_EXPORT_ROWS(KX_SW_IA08_DECLARE2, KX_SW_IA08_DECLARE3)
