// The stand-in for the outside carbon dioxide library: its module start and
// end, and its exports, each a forward to the library's one carbon dioxide
// object through the shared frame.
#include "platform/outside/KX_CO2_FE_400/KX_CO2_FE_400.h"

#include "helmholtz/HelmholzFluidObject.h"
#include "helmholtz/fluids/CO2/KX_CO2_FE_Lib_Root.h"
#include "helmholtz/ModuleUnits.h"

namespace {

const TModuleUnits Module{
    {HelmholzFluidObject_Initialize, HelmholzFluidObject_Finalize},
    {KX_CO2_FE_Lib_Root_Initialize, KX_CO2_FE_Lib_Root_Finalize},
};

}  // namespace

#define KX_HF_OBJECT CO2_FE
KX_CO2_FE_400_EXPORT_ROWS(KX_HF_DEFINE0, KX_HF_DEFINE1, KX_HF_DEFINE2)
