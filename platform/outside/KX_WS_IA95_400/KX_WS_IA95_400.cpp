// The stand-in for the outside IAPWS-95 water library: its module start and
// end, and its exports, each a forward to the library's one water object
// through the shared frame.
#include "platform/outside/KX_WS_IA95_400/KX_WS_IA95_400.h"

#include "helmholtz/HelmholzFluidObject.h"
#include "helmholtz/KX_H2O_FE_Lib_Root.h"
#include "helmholtz/ModuleUnits.h"

namespace {

const TModuleUnits Module{
    {HelmholzFluidObject_Initialize, HelmholzFluidObject_Finalize},
    {KX_H2O_FE_Lib_Root_Initialize, KX_H2O_FE_Lib_Root_Finalize},
};

}  // namespace

#define KX_HF_OBJECT H2O_FE
KX_WS_IA95_400_EXPORT_ROWS(KX_HF_DEFINE0, KX_HF_DEFINE1, KX_HF_DEFINE2)
