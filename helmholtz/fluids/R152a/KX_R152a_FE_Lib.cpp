#include "helmholtz/fluids/R152a/KX_R152a_FE_Lib.h"

#include "helmholtz/fluids/R152a/KX_R152a_FE_Lib_Root.h"

#define KX_HF_WRAPPER_PREFIX KX_R152a_FE
#define KX_HF_WRAPPER_OBJECT R152a_FE
KX_HF_DEFINE_WRAPPERS()
