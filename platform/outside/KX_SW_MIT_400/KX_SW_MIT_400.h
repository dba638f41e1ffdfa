// Exports of the seawater stand-in KX_SW_MIT_400 (Sharqawy, Lienhard and
// Zubair 2010): one row per function with its name in messages and its
// inputs. Units: Co in mS/cm, P in bar(g) (SaCoPT, CoSaPT) or bar(a)
// (TbPSa), T in °C, H in kJ/kg, S in kJ/(kg K), Sa the reference-
// composition salinity in g/kg; results in g/kg, mS/cm, °C, bar(a), kg/m3,
// m3/kg, kJ/(kg K), kJ/kg, Pa s, m2/s, W/(m K), N/m. Every export ends with
// the message buffer, its capacity and the code. Included by the stand-in,
// its tests and the add-in.
#pragma once

#include "core/KX_Export.h"

#define KX_SW_MIT_400_FUNCTIONS(X2, X3)     \
    X3(KX_SW_MIT_SaCoPT_, SaCoPT, Co, P, T) \
    X3(KX_SW_MIT_CoSaPT_, CoSaPT, Sa, P, T) \
    X2(KX_SW_MIT_TbPSa_, TbPSa, P, Sa)      \
    X2(KX_SW_MIT_PbTSa_, PbTSa, T, Sa)      \
    X2(KX_SW_MIT_DTSa_, DTSa, T, Sa)        \
    X2(KX_SW_MIT_VTSa_, VTSa, T, Sa)        \
    X2(KX_SW_MIT_CpTSa_, CpTSa, T, Sa)      \
    X2(KX_SW_MIT_HTSa_, HTSa, T, Sa)        \
    X2(KX_SW_MIT_STSa_, STSa, T, Sa)        \
    X2(KX_SW_MIT_THSa_, THSa, H, Sa)        \
    X2(KX_SW_MIT_TSSa_, TSSa, S, Sa)        \
    X2(KX_SW_MIT_HSSa_, HSSa, S, Sa)        \
    X2(KX_SW_MIT_DVTSa_, DVTSa, T, Sa)      \
    X2(KX_SW_MIT_KVTSa_, KVTSa, T, Sa)      \
    X2(KX_SW_MIT_TCTSa_, TCTSa, T, Sa)      \
    X2(KX_SW_MIT_STTSa_, STTSa, T, Sa)

#define KX_SW_MIT_DECLARE2(Name, Fn, A, B) \
    KX_EXPORT double Name(double A, double B, unsigned char* ErrMsg, int32_t ErrMsgMax, int32_t* ErrCode);
#define KX_SW_MIT_DECLARE3(Name, Fn, A, B, C)                                                                \
    KX_EXPORT double Name(double A, double B, double C, unsigned char* ErrMsg, int32_t ErrMsgMax, \
                          int32_t* ErrCode);

KX_SW_MIT_400_FUNCTIONS(KX_SW_MIT_DECLARE2, KX_SW_MIT_DECLARE3)
