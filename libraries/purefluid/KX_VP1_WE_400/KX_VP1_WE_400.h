// Exports of the VP1 heat transfer fluid library KX_VP1_WE_400, one row per
// export in the order of definition: the name, the routine and the inputs
// (T in °C, P in bar(a), x 0..1, h in kJ/kg, s in kJ/(kg K)); then the
// message buffer, its capacity and the code. Included by the library, its
// tests and the add-in.
#pragma once

#include "core/KX_Export.h"

#define KX_VP1_WE_400_EXPORT_ROWS(X0, X1, X2) \
    X0(KX_VP1_WE_MM_, MM)                     \
    X1(KX_VP1_WE_PsatT_, PsatT, T)            \
    X1(KX_VP1_WE_TsatP_, TsatP, P)            \
    X2(KX_VP1_WE_HTX_, HTX, T, x)             \
    X2(KX_VP1_WE_STX_, STX, T, x)             \
    X2(KX_VP1_WE_HPX_, HPX, P, x)             \
    X2(KX_VP1_WE_SPX_, SPX, P, x)             \
    X1(KX_VP1_WE_DT_, DT, T)                  \
    X1(KX_VP1_WE_VT_, VT, T)                  \
    X2(KX_VP1_WE_HPT_, HPT, P, T)             \
    X2(KX_VP1_WE_SPT_, SPT, P, T)             \
    X2(KX_VP1_WE_TPH_, TPH, P, h)             \
    X2(KX_VP1_WE_XPH_, XPH, P, h)             \
    X2(KX_VP1_WE_SPH_, SPH, P, h)             \
    X2(KX_VP1_WE_TPS_, TPS, P, s)             \
    X2(KX_VP1_WE_XPS_, XPS, P, s)             \
    X2(KX_VP1_WE_HPS_, HPS, P, s)             \
    X2(KX_VP1_WE_XTH_, XTH, T, h)             \
    X2(KX_VP1_WE_XTS_, XTS, T, s)             \
    X1(KX_VP1_WE_TCT_, TCT, T)                \
    X1(KX_VP1_WE_DVT_, DVT, T)                \
    X1(KX_VP1_WE_KVT_, KVT, T)                \
    X1(KX_VP1_WE_CT_, CT, T)                  \
    X1(KX_VP1_WE_PrT_, PrT, T)

#define KX_VP1_DECLARE0(Name, Routine) \
    KX_EXPORT double Name(unsigned char* ErrMsg, int32_t ErrMsgMax, int32_t* ErrCode);
#define KX_VP1_DECLARE1(Name, Routine, A) \
    KX_EXPORT double Name(double A, unsigned char* ErrMsg, int32_t ErrMsgMax, int32_t* ErrCode);
#define KX_VP1_DECLARE2(Name, Routine, A, B) \
    KX_EXPORT double Name(double A, double B, unsigned char* ErrMsg, int32_t ErrMsgMax, int32_t* ErrCode);

KX_VP1_WE_400_EXPORT_ROWS(KX_VP1_DECLARE0, KX_VP1_DECLARE1, KX_VP1_DECLARE2)
