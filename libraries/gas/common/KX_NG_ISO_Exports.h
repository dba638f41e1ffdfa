// Export signatures shared by the natural-gas libraries. Each library's
// export header lists its functions as X-macro rows of these kinds:
//   XCONV(name)  void (double* Comp, FractionType, Origin, ErrMsg, ErrMsgMax, ErrCode)
//   XSUM(name)   bool (const double* Comp, double Tolerance, ...)
//   XTEXT(name)  void (unsigned char* Result, const double* Comp, ...): Result a
//                256-byte length-prefixed buffer that receives the text
//   XCOMP(name)  double (const double* Comp, ...)
//   XHV(name)    double (double T, const unsigned char* Unit, const double* Comp, ...)
//   XPT(name)    double (double P, double X, const double* Comp, ...): P bar(a),
//                X the second input of the name (T °C, H kJ/kg, S kJ/(kg K))
// Compositions are 58 fractions in percent ("CH4" ... "Xe"); texts are
// length-prefixed Windows-1252; every function ends with the message buffer
// (256 bytes), its capacity (255) and the code.
// Plain C99 as well as C++ (the check-sum's bool is C's _Bool there).
#pragma once

#include "core/KX_Export.h"

#ifndef __cplusplus
#include <stdbool.h>
#endif

#define KX_NG_EXPORT KX_EXPORT

#define KX_NG_DECLARE_CONV(Name)                                                                     \
    KX_NG_EXPORT void Name(double* Comp, const unsigned char* FractionType, const unsigned char* Origin, \
                           unsigned char* ErrMsg, int32_t ErrMsgMax, int32_t* ErrCode);
#define KX_NG_DECLARE_SUM(Name)                                                                 \
    KX_NG_EXPORT bool Name(const double* Comp, double Tolerance, unsigned char* ErrMsg, int32_t ErrMsgMax, \
                           int32_t* ErrCode);
#define KX_NG_DECLARE_TEXT(Name)                                                                           \
    KX_NG_EXPORT void Name(unsigned char* Result, const double* Comp, unsigned char* ErrMsg, int32_t ErrMsgMax, \
                           int32_t* ErrCode);
#define KX_NG_DECLARE_COMP(Name) \
    KX_NG_EXPORT double Name(const double* Comp, unsigned char* ErrMsg, int32_t ErrMsgMax, int32_t* ErrCode);
#define KX_NG_DECLARE_HV(Name)                                                                         \
    KX_NG_EXPORT double Name(double T, const unsigned char* Unit, const double* Comp, unsigned char* ErrMsg, \
                             int32_t ErrMsgMax, int32_t* ErrCode);
#define KX_NG_DECLARE_PT(Name)                                                                       \
    KX_NG_EXPORT double Name(double P, double X, const double* Comp, unsigned char* ErrMsg, int32_t ErrMsgMax, \
                             int32_t* ErrCode);
