#include "calculator/KXCalculatorModule.h"

#include "calculator/KX_Libraries_Object.h"
#include "calculator/MemoryObject.h"
#include "core/PropertyListObject.h"
#include "helmholtz/HelmholzFluidObject.h"
#include "helmholtz/fluids/Ar/KX_Ar_FE_Lib_Root.h"
#include "helmholtz/fluids/CO2/KX_CO2_FE_Lib_Root.h"
#include "helmholtz/fluids/H2/KX_H2_FE_Lib_Root.h"
#include "helmholtz/fluids/N2/KX_N2_FE_Lib_Root.h"
#include "helmholtz/fluids/NH3/KX_NH3_FE_Lib_Root.h"
#include "helmholtz/fluids/O2/KX_O2_FE_Lib_Root.h"
#include "helmholtz/fluids/R1234yf/KX_R1234yf_FE_Lib_Root.h"
#include "helmholtz/fluids/R123/KX_R123_FE_Lib_Root.h"
#include "helmholtz/fluids/R134a/KX_R134a_FE_Lib_Root.h"
#include "helmholtz/fluids/R152a/KX_R152a_FE_Lib_Root.h"
#include "helmholtz/fluids/R22/KX_R22_FE_Lib_Root.h"
#include "helmholtz/fluids/R32/KX_R32_FE_Lib_Root.h"

TKXCalculatorModule::TKXCalculatorModule()
    : Units{
          {kx::PropertyListObject_Initialize, kx::PropertyListObject_Finalize},
          {MemoryObject_Initialize, MemoryObject_Finalize},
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
          {KX_Libraries_Object_Initialize, KX_Libraries_Object_Finalize},
      } {}
