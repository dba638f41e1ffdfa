// Exports of the seawater library KX_SW_EOS_400: one row per function, in
// the order of definition, with its name in messages and its inputs.
// Units: P in bar(g) (sea pressure), T in °C, Co in mS/cm, Sa practical
// salinity (PSS-78), H in kJ/kg, S in kJ/(kg K); then the message buffer,
// its capacity and the code. Included by the library, its tests and the
// add-in.
#pragma once

#include "core/KX_Export.h"

#define KX_SW_EOS_400_FUNCTIONS(X2, X3)           \
    X3(KX_SW_EOS_SaCoPT_, SaCoPT, Co, P, T)     \
    X3(KX_SW_EOS_CoSaPT_, CoSaPT, Sa, P, T)     \
    X3(KX_SW_EOS_DPTSa_, DPTSa, P, T, Sa)       \
    X3(KX_SW_EOS_VPTSa_, VPTSa, P, T, Sa)       \
    X2(KX_SW_EOS_TfPSa_, TfPSa, P, Sa)          \
    X3(KX_SW_EOS_CpPTSa_, CpPTSa, P, T, Sa)     \
    X3(KX_SW_EOS_WPTSa_, WPTSa, P, T, Sa)       \
    X3(KX_SW_EOS_HPTSa_, HPTSa, P, T, Sa)       \
    X3(KX_SW_EOS_SPTSa_, SPTSa, P, T, Sa)       \
    X3(KX_SW_EOS_TPHSa_, TPHSa, P, H, Sa)       \
    X3(KX_SW_EOS_TPSSa_, TPSSa, P, S, Sa)       \
    X3(KX_SW_EOS_HPSSa_, HPSSa, P, S, Sa)

#define KX_SW_EOS_DECLARE2(Name, Fn, A, B) \
    KX_EXPORT double Name(double A, double B, unsigned char* ErrMsg, int32_t ErrMsgMax, int32_t* ErrCode);
#define KX_SW_EOS_DECLARE3(Name, Fn, A, B, C)                                                                \
    KX_EXPORT double Name(double A, double B, double C, unsigned char* ErrMsg, int32_t ErrMsgMax, \
                          int32_t* ErrCode);

KX_SW_EOS_400_FUNCTIONS(KX_SW_EOS_DECLARE2, KX_SW_EOS_DECLARE3)
