// The argon stand-in library through its exports.
#include "helmholtz/fluids/Ar/KX_Ar_FE_Lib_Root.h"
#include "platform/outside/KX_Ar_FE_400/KX_Ar_FE_400.h"
#include "tests/platform/HelmholtzStandInChecks.h"

namespace {

KX_STAND_IN_FIXTURE(Ar, 36)

// Non-numbers, extremes, zero, values just outside the triple point, the
// critical point, the last Maxwell temperature and the equation's range
// (426.85 °C, 10000 bar(a)).
const double kInputs[] = {std::nan(""), kInf,     -kInf,       1e300,        -1e300,       0,
                          -0.0,         1e-300,   -1,          -189.3442001, -122.463,     -122.4629999,
                          -122.47,      0.6889099, 48.63,      48.6299999,   426.8500001,  10000.0000001,
                          1.0000001,    -0.0000001, 0.5,       20,           -150};

const TFixedPoint kFixed[] = {{"MM", KX_Ar_FE_MM_, 39.948},
                              {"Tc", KX_Ar_FE_Tc_, -122.463},
                              {"Pc", KX_Ar_FE_Pc_, 48.63},
                              {"Tt", KX_Ar_FE_Tt_, -189.3442},
                              {"Pt", KX_Ar_FE_Pt_, 0.68891}};

const std::string deg = "\xB0" "C";

const TRangeCase kRange[] = {
    {"PsatT_above_Tc", KX_ROW(KX_Ar_FE_PsatT_(-122.46, m, mx, c)), 3,
     "KX_Ar_FE_PsatT; Temperature higher than maximum value of -122.463 " + deg + "."},
    {"PsatT_below_Tt", KX_ROW(KX_Ar_FE_PsatT_(-189.35, m, mx, c)), 2,
     "KX_Ar_FE_PsatT; Temperature lower than minimum value of -189.344 " + deg + "."},
    {"DPT_above_Pmax", KX_ROW(KX_Ar_FE_DPT_(10000.01, 20, m, mx, c)), 5,
     "KX_Ar_FE_DPT; Pressure higher than maximum value of 10000.000 bar(a)."},
    {"TPS_entropy_below", KX_ROW(KX_Ar_FE_TPS_(1, -100, m, mx, c)), 10,
     "KX_Ar_FE_TPS; Entropy lower than minimum value of -2.544 kJ/kgK."},
    {"XPH_enthalpy_above", KX_ROW(KX_Ar_FE_XPH_(10, 1e6, m, mx, c)), 9,
     "KX_Ar_FE_XPH; Enthalpy higher than maximum value of 209.006 kJ/kg."},
};

const TSameBitsCase kSameBits[] = {
    KX_SAME_BITS("HPT_gas", KX_Ar_FE_, Ar_FE, HPT, 10, 20),
    KX_SAME_BITS("DPT_liquid", KX_Ar_FE_, Ar_FE, DPT, 10, -180),
    KX_SAME_BITS("WPT_supercritical", KX_Ar_FE_, Ar_FE, WPT, 100, -100),
    KX_SAME_BITS("XPH_two_phase", KX_Ar_FE_, Ar_FE, XPH, 10, 0),
};

KX_STAND_IN_TESTS(ArStandIn)

}  // namespace
