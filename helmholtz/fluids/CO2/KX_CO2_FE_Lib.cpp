#include "helmholtz/fluids/CO2/KX_CO2_FE_Lib.h"

#include "helmholtz/FluidTransport.h"
#include "helmholtz/fluids/CO2/KX_CO2_FE_Lib_Root.h"

#define KX_HF_WRAPPER_PREFIX KX_CO2_FE
#define KX_HF_WRAPPER_OBJECT CO2_FE
KX_HF_DEFINE_WRAPPERS()
KX_HF_WRAPPER_DEFINE2(TCPT, P, T)
KX_HF_WRAPPER_DEFINE2(DVPT, P, T)
KX_HF_WRAPPER_DEFINE2(KVPT, P, T)
KX_HF_WRAPPER_DEFINE2(PrPT, P, T)
