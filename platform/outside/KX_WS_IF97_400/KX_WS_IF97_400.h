// Exports of the water and steam library KX_WS_IF97_400: the forty IAPWS-IF97
// functions under their names with a trailing underscore, in the common
// calling form (inputs in °C, bar(a), kJ/kg, kJ/(kg K), vapour fraction;
// then ErrMsg, ErrMsgMax, ErrCode). Included by the library, its tests and
// every deliverable that imports it.
#pragma once

#include "core/KX_Export.h"

// X0: no inputs; X1: one input; X2: two inputs. Each row gives the exported
// name and the function of the water unit behind it.
#define KX_WS_IF97_400_EXPORT_LIST(X0, X1, X2) \
    X0(KX_WS_IF97_MM_, KX_WS_IF97_MM)        \
    X0(KX_WS_IF97_Tc_, KX_WS_IF97_Tc)        \
    X0(KX_WS_IF97_Pc_, KX_WS_IF97_Pc)        \
    X0(KX_WS_IF97_Tt_, KX_WS_IF97_Tt)        \
    X0(KX_WS_IF97_Pt_, KX_WS_IF97_Pt)        \
    X1(KX_WS_IF97_PsatT_, KX_WS_IF97_PsatT)  \
    X1(KX_WS_IF97_TsatP_, KX_WS_IF97_TsatP)  \
    X2(KX_WS_IF97_DTX_, KX_WS_IF97_DTX)      \
    X2(KX_WS_IF97_VTX_, KX_WS_IF97_VTX)      \
    X2(KX_WS_IF97_HTX_, KX_WS_IF97_HTX)      \
    X2(KX_WS_IF97_STX_, KX_WS_IF97_STX)      \
    X2(KX_WS_IF97_DPX_, KX_WS_IF97_DPX)      \
    X2(KX_WS_IF97_VPX_, KX_WS_IF97_VPX)      \
    X2(KX_WS_IF97_HPX_, KX_WS_IF97_HPX)      \
    X2(KX_WS_IF97_SPX_, KX_WS_IF97_SPX)      \
    X2(KX_WS_IF97_DPT_, KX_WS_IF97_DPT)      \
    X2(KX_WS_IF97_VPT_, KX_WS_IF97_VPT)      \
    X2(KX_WS_IF97_HPT_, KX_WS_IF97_HPT)      \
    X2(KX_WS_IF97_SPT_, KX_WS_IF97_SPT)      \
    X2(KX_WS_IF97_TPH_, KX_WS_IF97_TPH)      \
    X2(KX_WS_IF97_XPH_, KX_WS_IF97_XPH)      \
    X2(KX_WS_IF97_SPH_, KX_WS_IF97_SPH)      \
    X2(KX_WS_IF97_VPH_, KX_WS_IF97_VPH)      \
    X2(KX_WS_IF97_DPH_, KX_WS_IF97_DPH)      \
    X2(KX_WS_IF97_TPS_, KX_WS_IF97_TPS)      \
    X2(KX_WS_IF97_XPS_, KX_WS_IF97_XPS)      \
    X2(KX_WS_IF97_HPS_, KX_WS_IF97_HPS)      \
    X2(KX_WS_IF97_VPS_, KX_WS_IF97_VPS)      \
    X2(KX_WS_IF97_DPS_, KX_WS_IF97_DPS)      \
    X2(KX_WS_IF97_XTH_, KX_WS_IF97_XTH)      \
    X2(KX_WS_IF97_XTS_, KX_WS_IF97_XTS)      \
    X2(KX_WS_IF97_CpPT_, KX_WS_IF97_CpPT)    \
    X2(KX_WS_IF97_CvPT_, KX_WS_IF97_CvPT)    \
    X2(KX_WS_IF97_KPT_, KX_WS_IF97_KPT)      \
    X2(KX_WS_IF97_WPT_, KX_WS_IF97_WPT)      \
    X1(KX_WS_IF97_STT_, KX_WS_IF97_STT)      \
    X2(KX_WS_IF97_TCPT_, KX_WS_IF97_TCPT)    \
    X2(KX_WS_IF97_DVPT_, KX_WS_IF97_DVPT)    \
    X2(KX_WS_IF97_KVPT_, KX_WS_IF97_KVPT)    \
    X2(KX_WS_IF97_PrPT_, KX_WS_IF97_PrPT)   

#define KX_WS_IF97_400_DECLARE0(E, F) \
    KX_EXPORT double E(unsigned char* ErrMsg, int32_t ErrMsgMax, int32_t* ErrCode);
#define KX_WS_IF97_400_DECLARE1(E, F) \
    KX_EXPORT double E(double A, unsigned char* ErrMsg, int32_t ErrMsgMax, int32_t* ErrCode);
#define KX_WS_IF97_400_DECLARE2(E, F) \
    KX_EXPORT double E(double A, double B, unsigned char* ErrMsg, int32_t ErrMsgMax, int32_t* ErrCode);

KX_WS_IF97_400_EXPORT_LIST(KX_WS_IF97_400_DECLARE0, KX_WS_IF97_400_DECLARE1, KX_WS_IF97_400_DECLARE2)
