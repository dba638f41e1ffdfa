#include "helmholtz/fluids/O2/KX_O2_FE_Lib.h"

#include "helmholtz/fluids/O2/KX_O2_FE_Lib_Root.h"

#define KX_HF_WRAPPER_PREFIX KX_O2_FE
#define KX_HF_WRAPPER_OBJECT O2_FE
KX_HF_DEFINE_WRAPPERS()
KX_HF_WRAPPER_DEFINE2(DVPT, P, T)
