#include "helmholtz/fluids/NH3/KX_NH3_FE_Lib.h"

#include "helmholtz/FluidTransport.h"
#include "helmholtz/fluids/NH3/KX_NH3_FE_Lib_Root.h"

#define KX_HF_WRAPPER_PREFIX KX_NH3_FE
#define KX_HF_WRAPPER_OBJECT NH3_FE
KX_HF_DEFINE_WRAPPERS()
KX_HF_WRAPPER_DEFINE1(STT, T)
KX_HF_WRAPPER_DEFINE2(DVPT, P, T)
KX_HF_WRAPPER_DEFINE2(KVPT, P, T)

// Ammonia has no thermal-conductivity correlation here, so neither the
// conductivity nor the Prandtl number can be given.
double KX_NH3_FE_TCPT(double, double, unsigned char* ErrMsg, std::int32_t ErrMsgMax, std::int32_t* ErrCode) {
    return kx::NotAvailable("KX_NH3_FE_TCPT", ErrMsg, ErrMsgMax, ErrCode);
}
double KX_NH3_FE_PrPT(double, double, unsigned char* ErrMsg, std::int32_t ErrMsgMax, std::int32_t* ErrCode) {
    return kx::NotAvailable("KX_NH3_FE_PrPT", ErrMsg, ErrMsgMax, ErrCode);
}
