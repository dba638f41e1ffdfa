// The R134a library: its module start and end, and its exports, each a
// forward to the library's one R134a object through the shared frame.
#include "libraries/purefluid/KX_R134a_FE_400/KX_R134a_FE_400.h"

#include "helmholtz/HelmholzFluidObject.h"
#include "helmholtz/fluids/R134a/KX_R134a_FE_Lib_Root.h"
#include "helmholtz/ModuleUnits.h"

namespace {

const TModuleUnits Module{
    {HelmholzFluidObject_Initialize, HelmholzFluidObject_Finalize},
    {KX_R134a_FE_Lib_Root_Initialize, KX_R134a_FE_Lib_Root_Finalize},
};

}  // namespace

#define KX_HF_OBJECT R134a_FE
KX_R134A_FE_400_EXPORTS(KX_HF_DEFINE0, KX_HF_DEFINE1, KX_HF_DEFINE2)
