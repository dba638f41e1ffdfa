// The constants of one fluid of the Helmholtz framework as one row, and the
// one function that sets them on the fluid. A fluid's constructor applies
// its row and then does only what is its own.
//
// The fields are THelmholzFluid's members of the same names and units:
// t °C, P bar(a), D kg/m³, h kJ/kg, s kJ/(kg K), molar mass kg/kmol.
// A row names its fields (designated initialisers), so a row reads as the
// list it replaces; fields most fluids share have their common value here.
#pragma once

#include "helmholtz/HelmholzFluidObject.h"
#include "helmholtz/SaturationFit.h"

namespace kx {

// 0 °C in K, the framework's dta: rows give a limit published in K as
// T − kCelsiusZero.
constexpr double kCelsiusZero = 273.15;

struct TFluidConstants {
    const char* Code = "";  // library code, origin of every message
    double MM_ = 0;         // molar mass
    double R_ = 0;          // specific gas constant
    double Ac_ = 0;         // acentric factor of the cubic start
    double Tc_ = 0;         // critical temperature
    double Tcr_ = 0;        // reducing temperature of τ
    double Tc_Max_ = 0;     // highest temperature of the Maxwell solution
    double Pc_ = 0;         // critical pressure
    double Pcr_ = 0;        // below it the density solver consults saturation
    double Dcr_ = 0;        // reducing density of δ
    double Hc_ = 0;         // critical enthalpy, the flash's phase label
    double Tt_ = 0;         // triple point
    double Pt_ = 0;
    double Pmin = 0;        // pressure range of the single-phase and flash methods
    double Pmax = 0;
    double Tmax = 0;        // highest temperature
    double Dmax = 0;        // highest density; 0: no limit
    double Pmax_Dmax = 0;   // above it (with Dmax > 0) the flash starts at the density limit
    double dH = 1e-6;       // margins of the flash range tests
    double dS = 1e-6;
    double dH_XTH = 1e-6;   // tolerances of XTH and XTS
    double dS_XTS = 0.001;
};

// Sets the row on F, and with its code the fluid's own saturation line
// where one is fitted (none: the saturation iteration starts from the
// estimates).
inline void ApplyConstants(THelmholzFluid& F, const TFluidConstants& c) {
    F.Code = c.Code;
    F.SatFit_ = SaturationFitOf(F.Code.view());
    F.MM_ = c.MM_;
    F.R_ = c.R_;
    F.Ac_ = c.Ac_;
    F.Tc_ = c.Tc_;
    F.Tcr_ = c.Tcr_;
    F.Tc_Max_ = c.Tc_Max_;
    F.Pc_ = c.Pc_;
    F.Pcr_ = c.Pcr_;
    F.Dcr_ = c.Dcr_;
    F.Hc_ = c.Hc_;
    F.Tt_ = c.Tt_;
    F.Pt_ = c.Pt_;
    F.Pmin = c.Pmin;
    F.Pmax = c.Pmax;
    F.Tmax = c.Tmax;
    F.Dmax = c.Dmax;
    F.Pmax_Dmax = c.Pmax_Dmax;
    F.dH = c.dH;
    F.dS = c.dS;
    F.dH_XTH = c.dH_XTH;
    F.dS_XTS = c.dS_XTS;
}

}  // namespace kx

// One fluid's module variable and its unit's start and end (the variable is
// not cleared at the end: nothing calls after it).
#define KX_FLUID_UNIT(Name)                                                        \
    T##Name##_FE* Name##_FE = nullptr;                                             \
    void KX_##Name##_FE_Lib_Root_Initialize() { Name##_FE = new T##Name##_FE(); } \
    void KX_##Name##_FE_Lib_Root_Finalize() { delete Name##_FE; }

// The same for a fluid that is its ideal-part table and its constants row
// alone (kIdeal and kConstants of its unit), with its constructor.
#define KX_TABLE_FLUID_UNIT(Name) \
    KX_FLUID_UNIT(Name)           \
    T##Name##_FE::T##Name##_FE() : TIdealFormFluid(kIdeal) { kx::ApplyConstants(*this, kConstants); }
