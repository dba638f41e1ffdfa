#include "helmholtz/fluids/Ar/KX_Ar_FE_Lib.h"

#include "helmholtz/fluids/Ar/KX_Ar_FE_Lib_Root.h"

#define KX_HF_WRAPPER_PREFIX KX_Ar_FE
#define KX_HF_WRAPPER_OBJECT Ar_FE
KX_HF_DEFINE_WRAPPERS()
