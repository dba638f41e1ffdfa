// The property-function catalogue of a Helmholtz fluid: the standard set of
// 35 functions every fluid's wrapper unit holds, and the macros that declare
// and define one function per row in the common calling form.
//
// A row names the function letters and its inputs: X0(MM), X1(PsatT, T),
// X2(HPT, P, T). Library export headers list their rows literally (the
// export list is read from them); the wrapper units expand this set.
//
// The declarations are plain C99 as well (the library export headers that
// include this one are C headers); the definitions are C++ only.
#pragma once

#include "core/KX_Export.h"

// The standard set, in the order every wrapper unit declares it: the fixed
// points and the saturation functions, then the functions of a state.
#define KX_HELMHOLTZ_SATURATION_SET(X0, X1, X2) \
    X0(MM)                                      \
    X0(Tc)                                      \
    X0(Pc)                                      \
    X0(Tt)                                      \
    X0(Pt)                                      \
    X1(PsatT, T)                                \
    X1(TsatP, P)                                \
    X2(DTX, T, X)                               \
    X2(VTX, T, X)                               \
    X2(HTX, T, X)                               \
    X2(STX, T, X)                               \
    X2(DPX, P, X)                               \
    X2(VPX, P, X)                               \
    X2(HPX, P, X)                               \
    X2(SPX, P, X)

#define KX_HELMHOLTZ_STATE_SET(X0, X1, X2) \
    X2(DPT, P, T)                          \
    X2(VPT, P, T)                          \
    X2(HPT, P, T)                          \
    X2(SPT, P, T)                          \
    X2(TPH, P, H)                          \
    X2(XPH, P, H)                          \
    X2(SPH, P, H)                          \
    X2(VPH, P, H)                          \
    X2(DPH, P, H)                          \
    X2(XTH, T, H)                          \
    X2(TPS, P, S)                          \
    X2(XPS, P, S)                          \
    X2(HPS, P, S)                          \
    X2(VPS, P, S)                          \
    X2(DPS, P, S)                          \
    X2(XTS, T, S)                          \
    X2(CpPT, P, T)                         \
    X2(CvPT, P, T)                         \
    X2(KPT, P, T)                          \
    X2(WPT, P, T)

#define KX_HELMHOLTZ_STANDARD_SET(X0, X1, X2) \
    KX_HELMHOLTZ_SATURATION_SET(X0, X1, X2) KX_HELMHOLTZ_STATE_SET(X0, X1, X2)

// Declarations of library exports: rows X0(Name, Method), X1(Name, Method,
// A), X2(Name, Method, A, B); inputs in °C, bar(a), kJ/kg, kJ/(kg K), 0..1.
#define KX_HF_DECLARE0(Name, Method) KX_EXPORT double Name(KX_ERR_ARGS);
#define KX_HF_DECLARE1(Name, Method, A) KX_EXPORT double Name(double A, KX_ERR_ARGS);
#define KX_HF_DECLARE2(Name, Method, A, B) KX_EXPORT double Name(double A, double B, KX_ERR_ARGS);

#ifdef __cplusplus
#include <cstdint>
#include <string_view>

#include "core/PropertyFrame.h"

namespace kx {
// The origin of an export: its name without the trailing underscore.
constexpr std::string_view ExportOrigin(std::string_view name) { return name.substr(0, name.size() - 1); }
}  // namespace kx

// Definitions of library exports: each forwards to the method of the same
// letters on the library's fluid object KX_HF_OBJECT, inside the one frame.
#define KX_HF_DEFINE0(Name, Method)                                                                  \
    double Name(unsigned char* ErrMsg, std::int32_t ErrMsgMax, std::int32_t* ErrCode) {              \
        return kx::PropertyFrame(kx::ExportOrigin(#Name), ErrMsg, ErrMsgMax, ErrCode,                \
                                 [&](unsigned char* m, std::int32_t mx, std::int32_t& c) {           \
                                     return KX_HF_OBJECT->Method(m, mx, c);                          \
                                 });                                                                 \
    }
#define KX_HF_DEFINE1(Name, Method, A)                                                                 \
    double Name(double A, unsigned char* ErrMsg, std::int32_t ErrMsgMax, std::int32_t* ErrCode) {     \
        return kx::PropertyFrame(kx::ExportOrigin(#Name), ErrMsg, ErrMsgMax, ErrCode,                  \
                                 [&](unsigned char* m, std::int32_t mx, std::int32_t& c) {             \
                                     return KX_HF_OBJECT->Method(A, m, mx, c);                         \
                                 });                                                                   \
    }
#define KX_HF_DEFINE2(Name, Method, A, B)                                                                    \
    double Name(double A, double B, unsigned char* ErrMsg, std::int32_t ErrMsgMax, std::int32_t* ErrCode) { \
        return kx::PropertyFrame(kx::ExportOrigin(#Name), ErrMsg, ErrMsgMax, ErrCode,                        \
                                 [&](unsigned char* m, std::int32_t mx, std::int32_t& c) {                   \
                                     return KX_HF_OBJECT->Method(A, B, m, mx, c);                            \
                                 });                                                                         \
    }
#endif  // __cplusplus
