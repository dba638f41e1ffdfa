#include "helmholtz/fluids/R1234yf/KX_R1234yf_FE_Lib.h"

#include "helmholtz/fluids/R1234yf/KX_R1234yf_FE_Lib_Root.h"

#define KX_HF_WRAPPER_PREFIX KX_R1234yf_FE
#define KX_HF_WRAPPER_OBJECT R1234yf_FE
KX_HF_DEFINE_WRAPPERS()
