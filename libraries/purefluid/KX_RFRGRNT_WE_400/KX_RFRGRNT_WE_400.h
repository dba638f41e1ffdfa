// Exports of the older-equation refrigerant library KX_RFRGRNT_WE_400:
// 27 functions for each of ammonia (NH3), R22, R134a, R123 and R152a, one
// row per export in the order of definition (each function's five fluids
// together). A row names the export, the fluid object it forwards to, the
// method and the inputs: T in °C, P in bar(a), X 0..1, H in kJ/kg,
// S in kJ/(kg K); then the message buffer, its capacity and the code.
// Included by the library, its tests and the add-in.
#pragma once

#include "core/KX_Export.h"

#define KX_RFRGRNT_WE_400_EXPORT_ROWS(X0, X1, X2) \
    X0(KX_NH3_WE_MM_, Ammonia, MM)         \
    X0(KX_R22_WE_MM_, R22, MM)             \
    X0(KX_R134a_WE_MM_, R134a, MM)         \
    X0(KX_R123_WE_MM_, R123, MM)           \
    X0(KX_R152a_WE_MM_, R152a, MM)         \
    X0(KX_NH3_WE_Tc_, Ammonia, Tc)         \
    X0(KX_R22_WE_Tc_, R22, Tc)             \
    X0(KX_R134a_WE_Tc_, R134a, Tc)         \
    X0(KX_R123_WE_Tc_, R123, Tc)           \
    X0(KX_R152a_WE_Tc_, R152a, Tc)         \
    X0(KX_NH3_WE_Pc_, Ammonia, Pc)         \
    X0(KX_R22_WE_Pc_, R22, Pc)             \
    X0(KX_R134a_WE_Pc_, R134a, Pc)         \
    X0(KX_R123_WE_Pc_, R123, Pc)           \
    X0(KX_R152a_WE_Pc_, R152a, Pc)         \
    X1(KX_NH3_WE_Psat_, Ammonia, Psat, T)  \
    X1(KX_R22_WE_Psat_, R22, Psat, T)      \
    X1(KX_R134a_WE_Psat_, R134a, Psat, T)  \
    X1(KX_R123_WE_Psat_, R123, Psat, T)    \
    X1(KX_R152a_WE_Psat_, R152a, Psat, T)  \
    X1(KX_NH3_WE_Tsat_, Ammonia, Tsat, P)  \
    X1(KX_R22_WE_Tsat_, R22, Tsat, P)      \
    X1(KX_R134a_WE_Tsat_, R134a, Tsat, P)  \
    X1(KX_R123_WE_Tsat_, R123, Tsat, P)    \
    X1(KX_R152a_WE_Tsat_, R152a, Tsat, P)  \
    X2(KX_NH3_WE_DTX_, Ammonia, DTX, T, X) \
    X2(KX_R22_WE_DTX_, R22, DTX, T, X)     \
    X2(KX_R134a_WE_DTX_, R134a, DTX, T, X) \
    X2(KX_R123_WE_DTX_, R123, DTX, T, X)   \
    X2(KX_R152a_WE_DTX_, R152a, DTX, T, X) \
    X2(KX_NH3_WE_VTX_, Ammonia, VTX, T, X) \
    X2(KX_R22_WE_VTX_, R22, VTX, T, X)     \
    X2(KX_R134a_WE_VTX_, R134a, VTX, T, X) \
    X2(KX_R123_WE_VTX_, R123, VTX, T, X)   \
    X2(KX_R152a_WE_VTX_, R152a, VTX, T, X) \
    X2(KX_NH3_WE_HTX_, Ammonia, HTX, T, X) \
    X2(KX_R22_WE_HTX_, R22, HTX, T, X)     \
    X2(KX_R134a_WE_HTX_, R134a, HTX, T, X) \
    X2(KX_R123_WE_HTX_, R123, HTX, T, X)   \
    X2(KX_R152a_WE_HTX_, R152a, HTX, T, X) \
    X2(KX_NH3_WE_STX_, Ammonia, STX, T, X) \
    X2(KX_R22_WE_STX_, R22, STX, T, X)     \
    X2(KX_R134a_WE_STX_, R134a, STX, T, X) \
    X2(KX_R123_WE_STX_, R123, STX, T, X)   \
    X2(KX_R152a_WE_STX_, R152a, STX, T, X) \
    X2(KX_NH3_WE_DPX_, Ammonia, DPX, P, X) \
    X2(KX_R22_WE_DPX_, R22, DPX, P, X)     \
    X2(KX_R134a_WE_DPX_, R134a, DPX, P, X) \
    X2(KX_R123_WE_DPX_, R123, DPX, P, X)   \
    X2(KX_R152a_WE_DPX_, R152a, DPX, P, X) \
    X2(KX_NH3_WE_VPX_, Ammonia, VPX, P, X) \
    X2(KX_R22_WE_VPX_, R22, VPX, P, X)     \
    X2(KX_R134a_WE_VPX_, R134a, VPX, P, X) \
    X2(KX_R123_WE_VPX_, R123, VPX, P, X)   \
    X2(KX_R152a_WE_VPX_, R152a, VPX, P, X) \
    X2(KX_NH3_WE_HPX_, Ammonia, HPX, P, X) \
    X2(KX_R22_WE_HPX_, R22, HPX, P, X)     \
    X2(KX_R134a_WE_HPX_, R134a, HPX, P, X) \
    X2(KX_R123_WE_HPX_, R123, HPX, P, X)   \
    X2(KX_R152a_WE_HPX_, R152a, HPX, P, X) \
    X2(KX_NH3_WE_SPX_, Ammonia, SPX, P, X) \
    X2(KX_R22_WE_SPX_, R22, SPX, P, X)     \
    X2(KX_R134a_WE_SPX_, R134a, SPX, P, X) \
    X2(KX_R123_WE_SPX_, R123, SPX, P, X)   \
    X2(KX_R152a_WE_SPX_, R152a, SPX, P, X) \
    X2(KX_NH3_WE_DPT_, Ammonia, DPT, P, T) \
    X2(KX_R22_WE_DPT_, R22, DPT, P, T)     \
    X2(KX_R134a_WE_DPT_, R134a, DPT, P, T) \
    X2(KX_R123_WE_DPT_, R123, DPT, P, T)   \
    X2(KX_R152a_WE_DPT_, R152a, DPT, P, T) \
    X2(KX_NH3_WE_HPT_, Ammonia, HPT, P, T) \
    X2(KX_R22_WE_HPT_, R22, HPT, P, T)     \
    X2(KX_R134a_WE_HPT_, R134a, HPT, P, T) \
    X2(KX_R123_WE_HPT_, R123, HPT, P, T)   \
    X2(KX_R152a_WE_HPT_, R152a, HPT, P, T) \
    X2(KX_NH3_WE_SPT_, Ammonia, SPT, P, T) \
    X2(KX_R22_WE_SPT_, R22, SPT, P, T)     \
    X2(KX_R134a_WE_SPT_, R134a, SPT, P, T) \
    X2(KX_R123_WE_SPT_, R123, SPT, P, T)   \
    X2(KX_R152a_WE_SPT_, R152a, SPT, P, T) \
    X2(KX_NH3_WE_VPT_, Ammonia, VPT, P, T) \
    X2(KX_R22_WE_VPT_, R22, VPT, P, T)     \
    X2(KX_R134a_WE_VPT_, R134a, VPT, P, T) \
    X2(KX_R123_WE_VPT_, R123, VPT, P, T)   \
    X2(KX_R152a_WE_VPT_, R152a, VPT, P, T) \
    X2(KX_NH3_WE_TPH_, Ammonia, TPH, P, H) \
    X2(KX_R22_WE_TPH_, R22, TPH, P, H)     \
    X2(KX_R134a_WE_TPH_, R134a, TPH, P, H) \
    X2(KX_R123_WE_TPH_, R123, TPH, P, H)   \
    X2(KX_R152a_WE_TPH_, R152a, TPH, P, H) \
    X2(KX_NH3_WE_XPH_, Ammonia, XPH, P, H) \
    X2(KX_R22_WE_XPH_, R22, XPH, P, H)     \
    X2(KX_R134a_WE_XPH_, R134a, XPH, P, H) \
    X2(KX_R123_WE_XPH_, R123, XPH, P, H)   \
    X2(KX_R152a_WE_XPH_, R152a, XPH, P, H) \
    X2(KX_NH3_WE_SPH_, Ammonia, SPH, P, H) \
    X2(KX_R22_WE_SPH_, R22, SPH, P, H)     \
    X2(KX_R134a_WE_SPH_, R134a, SPH, P, H) \
    X2(KX_R123_WE_SPH_, R123, SPH, P, H)   \
    X2(KX_R152a_WE_SPH_, R152a, SPH, P, H) \
    X2(KX_NH3_WE_VPH_, Ammonia, VPH, P, H) \
    X2(KX_R22_WE_VPH_, R22, VPH, P, H)     \
    X2(KX_R134a_WE_VPH_, R134a, VPH, P, H) \
    X2(KX_R123_WE_VPH_, R123, VPH, P, H)   \
    X2(KX_R152a_WE_VPH_, R152a, VPH, P, H) \
    X2(KX_NH3_WE_DPH_, Ammonia, DPH, P, H) \
    X2(KX_R22_WE_DPH_, R22, DPH, P, H)     \
    X2(KX_R134a_WE_DPH_, R134a, DPH, P, H) \
    X2(KX_R123_WE_DPH_, R123, DPH, P, H)   \
    X2(KX_R152a_WE_DPH_, R152a, DPH, P, H) \
    X2(KX_NH3_WE_TPS_, Ammonia, TPS, P, S) \
    X2(KX_R22_WE_TPS_, R22, TPS, P, S)     \
    X2(KX_R134a_WE_TPS_, R134a, TPS, P, S) \
    X2(KX_R123_WE_TPS_, R123, TPS, P, S)   \
    X2(KX_R152a_WE_TPS_, R152a, TPS, P, S) \
    X2(KX_NH3_WE_XPS_, Ammonia, XPS, P, S) \
    X2(KX_R22_WE_XPS_, R22, XPS, P, S)     \
    X2(KX_R134a_WE_XPS_, R134a, XPS, P, S) \
    X2(KX_R123_WE_XPS_, R123, XPS, P, S)   \
    X2(KX_R152a_WE_XPS_, R152a, XPS, P, S) \
    X2(KX_NH3_WE_HPS_, Ammonia, HPS, P, S) \
    X2(KX_R22_WE_HPS_, R22, HPS, P, S)     \
    X2(KX_R134a_WE_HPS_, R134a, HPS, P, S) \
    X2(KX_R123_WE_HPS_, R123, HPS, P, S)   \
    X2(KX_R152a_WE_HPS_, R152a, HPS, P, S) \
    X2(KX_NH3_WE_VPS_, Ammonia, VPS, P, S) \
    X2(KX_R22_WE_VPS_, R22, VPS, P, S)     \
    X2(KX_R134a_WE_VPS_, R134a, VPS, P, S) \
    X2(KX_R123_WE_VPS_, R123, VPS, P, S)   \
    X2(KX_R152a_WE_VPS_, R152a, VPS, P, S) \
    X2(KX_NH3_WE_DPS_, Ammonia, DPS, P, S) \
    X2(KX_R22_WE_DPS_, R22, DPS, P, S)     \
    X2(KX_R134a_WE_DPS_, R134a, DPS, P, S) \
    X2(KX_R123_WE_DPS_, R123, DPS, P, S)   \
    X2(KX_R152a_WE_DPS_, R152a, DPS, P, S)

#define KX_RFRGRNT_DECLARE0(Name, Object, Method) \
    KX_EXPORT double Name(unsigned char* ErrMsg, int32_t ErrMsgMax, int32_t* ErrCode);
#define KX_RFRGRNT_DECLARE1(Name, Object, Method, A) \
    KX_EXPORT double Name(double A, unsigned char* ErrMsg, int32_t ErrMsgMax, int32_t* ErrCode);
#define KX_RFRGRNT_DECLARE2(Name, Object, Method, A, B) \
    KX_EXPORT double Name(double A, double B, unsigned char* ErrMsg, int32_t ErrMsgMax, int32_t* ErrCode);

KX_RFRGRNT_WE_400_EXPORT_ROWS(KX_RFRGRNT_DECLARE0, KX_RFRGRNT_DECLARE1, KX_RFRGRNT_DECLARE2)
