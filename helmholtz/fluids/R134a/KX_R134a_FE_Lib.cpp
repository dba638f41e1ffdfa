#include "helmholtz/fluids/R134a/KX_R134a_FE_Lib.h"

#include "helmholtz/fluids/R134a/KX_R134a_FE_Lib_Root.h"

// Each wrapper is one call: the method checks, catches and reports.
#define KX_R134A_WRAPPER0(F)                                                                            \
    double KX_R134a_FE_##F(unsigned char* ErrMsg, std::int32_t ErrMsgMax, std::int32_t* ErrCode) {      \
        return R134a_FE->F(ErrMsg, ErrMsgMax, *ErrCode);                                                \
    }
#define KX_R134A_WRAPPER1(F, A)                                                                              \
    double KX_R134a_FE_##F(double A, unsigned char* ErrMsg, std::int32_t ErrMsgMax, std::int32_t* ErrCode) { \
        return R134a_FE->F(A, ErrMsg, ErrMsgMax, *ErrCode);                                                  \
    }
#define KX_R134A_WRAPPER2(F, A, B)                                                                         \
    double KX_R134a_FE_##F(double A, double B, unsigned char* ErrMsg, std::int32_t ErrMsgMax,             \
                           std::int32_t* ErrCode) {                                                        \
        return R134a_FE->F(A, B, ErrMsg, ErrMsgMax, *ErrCode);                                             \
    }
KX_HELMHOLTZ_STANDARD_SET(KX_R134A_WRAPPER0, KX_R134A_WRAPPER1, KX_R134A_WRAPPER2)
