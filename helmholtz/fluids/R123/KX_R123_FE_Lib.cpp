#include "helmholtz/fluids/R123/KX_R123_FE_Lib.h"

#include "helmholtz/fluids/R123/KX_R123_FE_Lib_Root.h"

#define KX_HF_WRAPPER_PREFIX KX_R123_FE
#define KX_HF_WRAPPER_OBJECT R123_FE
KX_HF_DEFINE_WRAPPERS()
