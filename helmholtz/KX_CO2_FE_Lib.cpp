#include "helmholtz/KX_CO2_FE_Lib.h"

#include "core/SysString.h"
#include "helmholtz/KX_CO2_FE_Lib_Root.h"

#define KX_HF_WRAPPER_PREFIX KX_CO2_FE
#define KX_HF_WRAPPER_OBJECT CO2_FE
KX_HF_DEFINE_WRAPPERS()
KX_HF_WRAPPER_DEFINE2(TCPT, P, T)
KX_HF_WRAPPER_DEFINE2(DVPT, P, T)
KX_HF_WRAPPER_DEFINE2(KVPT, P, T)

// The fixed answer 999 of a Prandtl number without correlations behind it.
// Like every property function it empties the message and sets code 0, so
// that a caller's stale text is not shown in place of the value.
double KX_CO2_FE_PrPT(double, double, unsigned char* ErrMsg, std::int32_t, std::int32_t* ErrCode) {
    kx::ClearMsg(ErrMsg);
    *ErrCode = 0;
    return 999.0;
}
