#include "helmholtz/fluids/R22/KX_R22_FE_Lib.h"

#include "helmholtz/fluids/R22/KX_R22_FE_Lib_Root.h"

#define KX_HF_WRAPPER_PREFIX KX_R22_FE
#define KX_HF_WRAPPER_OBJECT R22_FE
KX_HF_DEFINE_WRAPPERS()
