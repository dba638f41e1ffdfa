#include "calculator/KXCalculatorModule.h"

#include "calculator/KX_Libraries_Object.h"
#include "calculator/MemoryObject.h"
#include "core/PropertyListObject.h"
#include "helmholtz/HelmholzFluidObject.h"
#include "helmholtz/KX_Ar_FE_Lib_Root.h"
#include "helmholtz/KX_CO2_FE_Lib_Root.h"
#include "helmholtz/KX_H2_FE_Lib_Root.h"
#include "helmholtz/KX_N2_FE_Lib_Root.h"
#include "helmholtz/KX_NH3_FE_Lib_Root.h"
#include "helmholtz/KX_O2_FE_Lib_Root.h"
#include "helmholtz/KX_R1234yf_FE_Lib_Root.h"
#include "helmholtz/KX_R123_FE_Lib_Root.h"
#include "helmholtz/KX_R134a_FE_Lib_Root.h"
#include "helmholtz/KX_R152a_FE_Lib_Root.h"
#include "helmholtz/KX_R22_FE_Lib_Root.h"
#include "helmholtz/KX_R32_FE_Lib_Root.h"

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
