// The wrapper unit of a Helmholtz fluid, written once: the standard set of
// property functions named <prefix>_<letters>, each one call to the method
// of the same letters on the module's fluid object. The method empties the
// message, checks, catches and reports; a wrapper adds nothing.
//
// A wrapper unit's header declares its set with
//     #define KX_HF_WRAPPER_PREFIX KX_R22_FE
//     KX_HF_DECLARE_WRAPPERS()
//     #undef KX_HF_WRAPPER_PREFIX
// and its .cpp defines it the same way with KX_HF_DEFINE_WRAPPERS(), with
// KX_HF_WRAPPER_OBJECT naming the fluid object as well.
#pragma once

#include <cstdint>

#include "helmholtz/HelmholzExports.h"

#define KX_HF_PASTE3_(a, b, c) a##b##c
#define KX_HF_PASTE3(a, b, c) KX_HF_PASTE3_(a, b, c)
#define KX_HF_WRAPPER_NAME(F) KX_HF_PASTE3(KX_HF_WRAPPER_PREFIX, _, F)

#define KX_HF_WRAPPER_DECLARE0(F) \
    double KX_HF_WRAPPER_NAME(F)(unsigned char* ErrMsg, std::int32_t ErrMsgMax, std::int32_t* ErrCode);
#define KX_HF_WRAPPER_DECLARE1(F, A) \
    double KX_HF_WRAPPER_NAME(F)(double A, unsigned char* ErrMsg, std::int32_t ErrMsgMax, std::int32_t* ErrCode);
#define KX_HF_WRAPPER_DECLARE2(F, A, B)                                                             \
    double KX_HF_WRAPPER_NAME(F)(double A, double B, unsigned char* ErrMsg, std::int32_t ErrMsgMax, \
                                 std::int32_t* ErrCode);

#define KX_HF_WRAPPER_DEFINE0(F)                                                                          \
    double KX_HF_WRAPPER_NAME(F)(unsigned char* ErrMsg, std::int32_t ErrMsgMax, std::int32_t* ErrCode) { \
        return KX_HF_WRAPPER_OBJECT->F(ErrMsg, ErrMsgMax, *ErrCode);                                      \
    }
#define KX_HF_WRAPPER_DEFINE1(F, A)                                                                                 \
    double KX_HF_WRAPPER_NAME(F)(double A, unsigned char* ErrMsg, std::int32_t ErrMsgMax, std::int32_t* ErrCode) { \
        return KX_HF_WRAPPER_OBJECT->F(A, ErrMsg, ErrMsgMax, *ErrCode);                                             \
    }
#define KX_HF_WRAPPER_DEFINE2(F, A, B)                                                              \
    double KX_HF_WRAPPER_NAME(F)(double A, double B, unsigned char* ErrMsg, std::int32_t ErrMsgMax, \
                                 std::int32_t* ErrCode) {                                           \
        return KX_HF_WRAPPER_OBJECT->F(A, B, ErrMsg, ErrMsgMax, *ErrCode);                          \
    }

#define KX_HF_DECLARE_WRAPPERS() \
    KX_HELMHOLTZ_STANDARD_SET(KX_HF_WRAPPER_DECLARE0, KX_HF_WRAPPER_DECLARE1, KX_HF_WRAPPER_DECLARE2)
#define KX_HF_DEFINE_WRAPPERS() \
    KX_HELMHOLTZ_STANDARD_SET(KX_HF_WRAPPER_DEFINE0, KX_HF_WRAPPER_DEFINE1, KX_HF_WRAPPER_DEFINE2)
