// The hydrogen library: its module start and end, and its exports, each a
// forward to the library's object of its form through the shared frame.
#include "libraries/purefluid/KX_H2_FE_400/KX_H2_FE_400.h"

#include "helmholtz/HelmholzFluidObject.h"
#include "helmholtz/fluids/H2/KX_H2_FE_Lib_Root.h"
#include "helmholtz/ModuleUnits.h"

namespace {

const TModuleUnits Module{
    {HelmholzFluidObject_Initialize, HelmholzFluidObject_Finalize},
    {KX_H2_FE_Lib_Root_Initialize, KX_H2_FE_Lib_Root_Finalize},
};

}  // namespace

#define KX_HF_OBJECT H2_FE
KX_H2_FE_400_NORMAL(KX_HF_DEFINE0, KX_HF_DEFINE1, KX_HF_DEFINE2)
#undef KX_HF_OBJECT
#define KX_HF_OBJECT H2p_FE
KX_H2_FE_400_PARA(KX_HF_DEFINE0, KX_HF_DEFINE1, KX_HF_DEFINE2)
#undef KX_HF_OBJECT
#define KX_HF_OBJECT H2o_FE
KX_H2_FE_400_ORTHO(KX_HF_DEFINE0, KX_HF_DEFINE1, KX_HF_DEFINE2)
#undef KX_HF_OBJECT
