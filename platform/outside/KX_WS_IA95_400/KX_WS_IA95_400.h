// Exports of KX_WS_IA95_400, the stand-in for the outside library of water
// and steam by IAPWS-95: one row per function, in the order the add-in
// lists them (the list is not called ..._EXPORTS: the build defines that name
// for the library itself). Inputs: T in °C, P in bar(a), X 0..1 (the vapour
// fraction; on the melting and sublimation lines the ice fraction), H in
// kJ/kg, S in kJ/(kg K); then the message buffer, its capacity and the code.
// Results in kg/kmol, °C, bar(a), kg/m3, m3/kg, kJ/kg, kJ/(kg K), m/s; the
// isentropic exponent KPT has no unit.
// Included by the library, its tests and the add-in.
#pragma once

#include "helmholtz/HelmholzExports.h"

#define KX_WS_IA95_400_EXPORT_ROWS(X0, X1, X2) \
    X0(KX_WS_IA95_MM_, MM)                 \
    X0(KX_WS_IA95_Tc_, Tc)                 \
    X0(KX_WS_IA95_Pc_, Pc)                 \
    X0(KX_WS_IA95_Tt_, Tt)                 \
    X0(KX_WS_IA95_Pt_, Pt)                 \
    X1(KX_WS_IA95_PsatT_, PsatT, T)        \
    X1(KX_WS_IA95_TsatP_, TsatP, P)        \
    X2(KX_WS_IA95_DTX_, DTX, T, X)         \
    X2(KX_WS_IA95_VTX_, VTX, T, X)         \
    X2(KX_WS_IA95_HTX_, HTX, T, X)         \
    X2(KX_WS_IA95_STX_, STX, T, X)         \
    X2(KX_WS_IA95_DPX_, DPX, P, X)         \
    X2(KX_WS_IA95_VPX_, VPX, P, X)         \
    X2(KX_WS_IA95_HPX_, HPX, P, X)         \
    X2(KX_WS_IA95_SPX_, SPX, P, X)         \
    X1(KX_WS_IA95_PmeltT_, PmeltT, T)      \
    X1(KX_WS_IA95_TmeltP_, TmeltP, P)      \
    X2(KX_WS_IA95_DTXmelt_, DTXmelt, T, X) \
    X2(KX_WS_IA95_VTXmelt_, VTXmelt, T, X) \
    X2(KX_WS_IA95_HTXmelt_, HTXmelt, T, X) \
    X2(KX_WS_IA95_STXmelt_, STXmelt, T, X) \
    X2(KX_WS_IA95_DPXmelt_, DPXmelt, P, X) \
    X2(KX_WS_IA95_VPXmelt_, VPXmelt, P, X) \
    X2(KX_WS_IA95_HPXmelt_, HPXmelt, P, X) \
    X2(KX_WS_IA95_SPXmelt_, SPXmelt, P, X) \
    X1(KX_WS_IA95_PsublT_, PsublT, T)      \
    X1(KX_WS_IA95_TsublP_, TsublP, P)      \
    X2(KX_WS_IA95_DTXsubl_, DTXsubl, T, X) \
    X2(KX_WS_IA95_VTXsubl_, VTXsubl, T, X) \
    X2(KX_WS_IA95_HTXsubl_, HTXsubl, T, X) \
    X2(KX_WS_IA95_STXsubl_, STXsubl, T, X) \
    X2(KX_WS_IA95_DPXsubl_, DPXsubl, P, X) \
    X2(KX_WS_IA95_VPXsubl_, VPXsubl, P, X) \
    X2(KX_WS_IA95_HPXsubl_, HPXsubl, P, X) \
    X2(KX_WS_IA95_SPXsubl_, SPXsubl, P, X) \
    X2(KX_WS_IA95_DPT_, DPT, P, T)         \
    X2(KX_WS_IA95_VPT_, VPT, P, T)         \
    X2(KX_WS_IA95_HPT_, HPT, P, T)         \
    X2(KX_WS_IA95_SPT_, SPT, P, T)         \
    X2(KX_WS_IA95_TPH_, TPH, P, H)         \
    X2(KX_WS_IA95_XPH_, XPH, P, H)         \
    X2(KX_WS_IA95_SPH_, SPH, P, H)         \
    X2(KX_WS_IA95_VPH_, VPH, P, H)         \
    X2(KX_WS_IA95_DPH_, DPH, P, H)         \
    X2(KX_WS_IA95_XTH_, XTH, T, H)         \
    X2(KX_WS_IA95_TPS_, TPS, P, S)         \
    X2(KX_WS_IA95_XPS_, XPS, P, S)         \
    X2(KX_WS_IA95_HPS_, HPS, P, S)         \
    X2(KX_WS_IA95_VPS_, VPS, P, S)         \
    X2(KX_WS_IA95_DPS_, DPS, P, S)         \
    X2(KX_WS_IA95_XTS_, XTS, T, S)         \
    X2(KX_WS_IA95_CpPT_, CpPT, P, T)       \
    X2(KX_WS_IA95_CvPT_, CvPT, P, T)       \
    X2(KX_WS_IA95_KPT_, KPT, P, T)         \
    X2(KX_WS_IA95_WPT_, WPT, P, T)        

KX_WS_IA95_400_EXPORT_ROWS(KX_HF_DECLARE0, KX_HF_DECLARE1, KX_HF_DECLARE2)
