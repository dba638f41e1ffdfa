// The stand-in for the outside argon library: its module start and
// end, and its exports, each a forward to the library's one argon
// object through the shared frame.
#include "platform/outside/KX_Ar_FE_400/KX_Ar_FE_400.h"

#include "helmholtz/HelmholzFluidObject.h"
#include "helmholtz/fluids/Ar/KX_Ar_FE_Lib_Root.h"
#include "helmholtz/ModuleUnits.h"

namespace {

const TModuleUnits Module{
    {HelmholzFluidObject_Initialize, HelmholzFluidObject_Finalize},
    {KX_Ar_FE_Lib_Root_Initialize, KX_Ar_FE_Lib_Root_Finalize},
};

}  // namespace

#define KX_HF_OBJECT Ar_FE
KX_Ar_FE_400_EXPORT_ROWS(KX_HF_DEFINE0, KX_HF_DEFINE1, KX_HF_DEFINE2)
