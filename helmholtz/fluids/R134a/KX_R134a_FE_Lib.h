// The R134a property functions: the standard set, each forwarding to the
// module's R134a object (KX_R134a_FE_HPT and so on).
#pragma once

#include <cstdint>

#include "helmholtz/HelmholzExports.h"

#define KX_R134A_WRAPPER0(F) double KX_R134a_FE_##F(unsigned char* ErrMsg, std::int32_t ErrMsgMax, std::int32_t* ErrCode);
#define KX_R134A_WRAPPER1(F, A) \
    double KX_R134a_FE_##F(double A, unsigned char* ErrMsg, std::int32_t ErrMsgMax, std::int32_t* ErrCode);
#define KX_R134A_WRAPPER2(F, A, B) \
    double KX_R134a_FE_##F(double A, double B, unsigned char* ErrMsg, std::int32_t ErrMsgMax, std::int32_t* ErrCode);
KX_HELMHOLTZ_STANDARD_SET(KX_R134A_WRAPPER0, KX_R134A_WRAPPER1, KX_R134A_WRAPPER2)
#undef KX_R134A_WRAPPER0
#undef KX_R134A_WRAPPER1
#undef KX_R134A_WRAPPER2
