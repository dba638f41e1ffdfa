// The oxygen library: its module start and end, and its exports, each a
// forward to the library's one oxygen object through the shared frame.
#include "libraries/purefluid/KX_O2_FE_400/KX_O2_FE_400.h"

#include "helmholtz/HelmholzFluidObject.h"
#include "helmholtz/fluids/O2/KX_O2_FE_Lib_Root.h"
#include "helmholtz/ModuleUnits.h"

namespace {

const TModuleUnits Module{
    {HelmholzFluidObject_Initialize, HelmholzFluidObject_Finalize},
    {KX_O2_FE_Lib_Root_Initialize, KX_O2_FE_Lib_Root_Finalize},
};

}  // namespace

#define KX_HF_OBJECT O2_FE
KX_O2_FE_400_EXPORT_ROWS(KX_HF_DEFINE0, KX_HF_DEFINE1, KX_HF_DEFINE2)
