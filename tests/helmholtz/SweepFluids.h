// Every fluid of the framework by name (for tests that run over all of
// them), and the module units that create them in the order of a module
// that holds them all.
#pragma once

#include <vector>

#include "helmholtz/HelmholzFluidObject.h"
#include "helmholtz/fluids/Ar/KX_Ar_FE_Lib_Root.h"
#include "helmholtz/fluids/CO2/KX_CO2_FE_Lib_Root.h"
#include "helmholtz/fluids/H2/KX_H2_FE_Lib_Root.h"
#include "helmholtz/fluids/N2/KX_N2_FE_Lib_Root.h"
#include "helmholtz/fluids/NH3/KX_NH3_FE_Lib_Root.h"
#include "helmholtz/fluids/O2/KX_O2_FE_Lib_Root.h"
#include "helmholtz/fluids/R123/KX_R123_FE_Lib_Root.h"
#include "helmholtz/fluids/R1234yf/KX_R1234yf_FE_Lib_Root.h"
#include "helmholtz/fluids/R1234zeE/KX_R1234zeE_FE_Lib_Root.h"
#include "helmholtz/fluids/R134a/KX_R134a_FE_Lib_Root.h"
#include "helmholtz/fluids/R152a/KX_R152a_FE_Lib_Root.h"
#include "helmholtz/fluids/R22/KX_R22_FE_Lib_Root.h"
#include "helmholtz/fluids/R290/KX_R290_FE_Lib_Root.h"
#include "helmholtz/fluids/R32/KX_R32_FE_Lib_Root.h"
#include "helmholtz/ModuleUnits.h"

namespace kx_sweep {

struct TSweepFluid {
    const char* name;
    THelmholzFluid* (*fluid)();
};

inline std::vector<TSweepFluid> SweepFluids() {
    return {
        {"NH3", []() -> THelmholzFluid* { return NH3_FE; }},
        {"R22", []() -> THelmholzFluid* { return R22_FE; }},
        {"R32", []() -> THelmholzFluid* { return R32_FE; }},
        {"R123", []() -> THelmholzFluid* { return R123_FE; }},
        {"R134a", []() -> THelmholzFluid* { return R134a_FE; }},
        {"R152a", []() -> THelmholzFluid* { return R152a_FE; }},
        {"N2", []() -> THelmholzFluid* { return N2_FE; }},
        {"O2", []() -> THelmholzFluid* { return O2_FE; }},
        {"CO2", []() -> THelmholzFluid* { return CO2_FE; }},
        {"Ar", []() -> THelmholzFluid* { return Ar_FE; }},
        {"H2", []() -> THelmholzFluid* { return H2_FE; }},
        {"H2p", []() -> THelmholzFluid* { return H2p_FE; }},
        {"H2o", []() -> THelmholzFluid* { return H2o_FE; }},
        {"R1234yf", []() -> THelmholzFluid* { return R1234yf_FE; }},
        {"R1234zeE", []() -> THelmholzFluid* { return R1234zeE_FE; }},
        {"R290", []() -> THelmholzFluid* { return R290_FE; }},
    };
}

inline TModuleUnits AllFluidUnits() {
    return TModuleUnits{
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
}

}  // namespace kx_sweep
