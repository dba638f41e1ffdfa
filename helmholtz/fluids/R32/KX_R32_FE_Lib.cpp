#include "helmholtz/fluids/R32/KX_R32_FE_Lib.h"

#include "helmholtz/fluids/R32/KX_R32_FE_Lib_Root.h"

#define KX_HF_WRAPPER_PREFIX KX_R32_FE
#define KX_HF_WRAPPER_OBJECT R32_FE
KX_HF_DEFINE_WRAPPERS()
