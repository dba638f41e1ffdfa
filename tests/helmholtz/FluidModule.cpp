// The fluids under test start and end here, in the order of a module that
// holds them.
#include "helmholtz/HelmholzFluidObject.h"
#include "helmholtz/KX_Ar_FE_Lib_Root.h"
#include "helmholtz/KX_H2_FE_Lib_Root.h"
#include "helmholtz/KX_CO2_FE_Lib_Root.h"
#include "helmholtz/KX_N2_FE_Lib_Root.h"
#include "helmholtz/KX_NH3_FE_Lib_Root.h"
#include "helmholtz/KX_O2_FE_Lib_Root.h"
#include "helmholtz/KX_R123_FE_Lib_Root.h"
#include "helmholtz/KX_R1234yf_FE_Lib_Root.h"
#include "helmholtz/KX_R1234zeE_FE_Lib_Root.h"
#include "helmholtz/KX_R134a_FE_Lib_Root.h"
#include "helmholtz/KX_R152a_FE_Lib_Root.h"
#include "helmholtz/KX_R22_FE_Lib_Root.h"
#include "helmholtz/KX_R290_FE_Lib_Root.h"
#include "helmholtz/KX_R32_FE_Lib_Root.h"
#include "helmholtz/ModuleUnits.h"

namespace {

const TModuleUnits Module{
    {HelmholzFluidObject_Initialize, HelmholzFluidObject_Finalize},
    {KX_NH3_FE_Lib_Root_Initialize, KX_NH3_FE_Lib_Root_Finalize},
    {KX_R22_FE_Lib_Root_Initialize, KX_R22_FE_Lib_Root_Finalize},
    {KX_R32_FE_Lib_Root_Initialize, KX_R32_FE_Lib_Root_Finalize},
    {KX_R123_FE_Lib_Root_Initialize, KX_R123_FE_Lib_Root_Finalize},
    {KX_R134a_FE_Lib_Root_Initialize, KX_R134a_FE_Lib_Root_Finalize},
    {KX_R152a_FE_Lib_Root_Initialize, KX_R152a_FE_Lib_Root_Finalize},
    {KX_N2_FE_Lib_Root_Initialize, KX_N2_FE_Lib_Root_Finalize},
    {KX_O2_FE_Lib_Root_Initialize, KX_O2_FE_Lib_Root_Finalize},
    {KX_CO2_FE_Lib_Root_Initialize, KX_CO2_FE_Lib_Root_Finalize},
    {KX_Ar_FE_Lib_Root_Initialize, KX_Ar_FE_Lib_Root_Finalize},
    {KX_H2_FE_Lib_Root_Initialize, KX_H2_FE_Lib_Root_Finalize},
    {KX_R1234yf_FE_Lib_Root_Initialize, KX_R1234yf_FE_Lib_Root_Finalize},
    {KX_R1234zeE_FE_Lib_Root_Initialize, KX_R1234zeE_FE_Lib_Root_Finalize},
    {KX_R290_FE_Lib_Root_Initialize, KX_R290_FE_Lib_Root_Finalize},
};

}  // namespace
