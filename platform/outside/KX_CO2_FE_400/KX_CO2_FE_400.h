// Exports of KX_CO2_FE_400, the stand-in for the outside carbon dioxide library: one
// row per function, in the order of definition (the list is not called
// ..._EXPORTS: the build defines that name for the library itself). Inputs:
// T in °C, P in bar(a), X 0..1, H in kJ/kg, S in kJ/(kg K); then the message
// buffer, its capacity and the code.
// DVPT, KVPT and TCPT give the dynamic viscosity in Pa s, the kinematic
// viscosity in m2/s and the thermal conductivity in W/(m K), by the
// correlations named in this folder's README.
// Included by the library, its tests and the add-in.
#pragma once

#include "helmholtz/HelmholzExports.h"

#define KX_CO2_FE_400_EXPORT_ROWS(X0, X1, X2) \
    X0(KX_CO2_FE_MM_, MM)           \
    X0(KX_CO2_FE_Tc_, Tc)           \
    X0(KX_CO2_FE_Pc_, Pc)           \
    X0(KX_CO2_FE_Tt_, Tt)           \
    X0(KX_CO2_FE_Pt_, Pt)           \
    X1(KX_CO2_FE_PsatT_, PsatT, T)  \
    X1(KX_CO2_FE_TsatP_, TsatP, P)  \
    X2(KX_CO2_FE_DTX_, DTX, T, X)   \
    X2(KX_CO2_FE_VTX_, VTX, T, X)   \
    X2(KX_CO2_FE_HTX_, HTX, T, X)   \
    X2(KX_CO2_FE_STX_, STX, T, X)   \
    X2(KX_CO2_FE_DPX_, DPX, P, X)   \
    X2(KX_CO2_FE_VPX_, VPX, P, X)   \
    X2(KX_CO2_FE_HPX_, HPX, P, X)   \
    X2(KX_CO2_FE_SPX_, SPX, P, X)   \
    X2(KX_CO2_FE_ZPT_, ZPT, P, T)   \
    X2(KX_CO2_FE_DPT_, DPT, P, T)   \
    X2(KX_CO2_FE_VPT_, VPT, P, T)   \
    X2(KX_CO2_FE_HPT_, HPT, P, T)   \
    X2(KX_CO2_FE_SPT_, SPT, P, T)   \
    X2(KX_CO2_FE_TPH_, TPH, P, H)   \
    X2(KX_CO2_FE_XPH_, XPH, P, H)   \
    X2(KX_CO2_FE_SPH_, SPH, P, H)   \
    X2(KX_CO2_FE_VPH_, VPH, P, H)   \
    X2(KX_CO2_FE_DPH_, DPH, P, H)   \
    X2(KX_CO2_FE_XTH_, XTH, T, H)   \
    X2(KX_CO2_FE_TPS_, TPS, P, S)   \
    X2(KX_CO2_FE_XPS_, XPS, P, S)   \
    X2(KX_CO2_FE_HPS_, HPS, P, S)   \
    X2(KX_CO2_FE_VPS_, VPS, P, S)   \
    X2(KX_CO2_FE_DPS_, DPS, P, S)   \
    X2(KX_CO2_FE_XTS_, XTS, T, S)   \
    X2(KX_CO2_FE_CpPT_, CpPT, P, T) \
    X2(KX_CO2_FE_CvPT_, CvPT, P, T) \
    X2(KX_CO2_FE_KPT_, KPT, P, T)   \
    X2(KX_CO2_FE_WPT_, WPT, P, T)   \
    X2(KX_CO2_FE_DVPT_, DVPT, P, T) \
    X2(KX_CO2_FE_KVPT_, KVPT, P, T) \
    X2(KX_CO2_FE_TCPT_, TCPT, P, T)

KX_CO2_FE_400_EXPORT_ROWS(KX_HF_DECLARE0, KX_HF_DECLARE1, KX_HF_DECLARE2)
