// The propane stand-in library through its exports.
#include "helmholtz/fluids/R290/KX_R290_FE_Lib_Root.h"
#include "platform/outside/KX_R290_FE_400/KX_R290_FE_400.h"
#include "tests/platform/HelmholtzStandInChecks.h"

namespace {

KX_STAND_IN_FIXTURE(R290, 36)

// Non-numbers, extremes, zero, values just outside the triple point, the
// critical point, the last Maxwell temperature and the equation's range
// (376.85 °C, 10000 bar(a)).
const double kInputs[] = {std::nan(""), kInf,       -kInf,        1e300,       -1e300,        0,
                          -0.0,         1e-300,     -1,           -187.625001, 1.7204618e-9,  96.74,
                          96.7400001,   96.71,      42.512,       42.5120001,  376.8500001,   10000.0000001,
                          1.0000001,    -0.0000001, 0.5,          20,          -100};

const TFixedPoint kFixed[] = {{"MM", KX_R290_FE_MM_, 44.09562},
                              {"Tc", KX_R290_FE_Tc_, 96.74},
                              {"Pc", KX_R290_FE_Pc_, 42.512},
                              {"Tt", KX_R290_FE_Tt_, -187.625},
                              {"Pt", KX_R290_FE_Pt_, 1.720461815e-9}};

const std::string deg = "\xB0" "C";

const TRangeCase kRange[] = {
    {"PsatT_above_Tc", KX_ROW(KX_R290_FE_PsatT_(96.75, m, mx, c)), 3,
     "KX_R290_FE_PsatT; Temperature higher than maximum value of 96.740 " + deg + "."},
    {"PsatT_below_Tt", KX_ROW(KX_R290_FE_PsatT_(-187.7, m, mx, c)), 2,
     "KX_R290_FE_PsatT; Temperature lower than minimum value of -187.625 " + deg + "."},
    {"DPT_above_Pmax", KX_ROW(KX_R290_FE_DPT_(10000.01, 20, m, mx, c)), 5,
     "KX_R290_FE_DPT; Pressure higher than maximum value of 10000.000 bar(a)."},
    {"HPT_above_Tmax", KX_ROW(KX_R290_FE_HPT_(1, 377, m, mx, c)), 3,
     "KX_R290_FE_HPT; Temperature higher than maximum value of 376.850 " + deg + "."},
};

const TSameBitsCase kSameBits[] = {
    KX_SAME_BITS("HPT_gas", KX_R290_FE_, R290_FE, HPT, 1, 20),
    KX_SAME_BITS("DPT_liquid", KX_R290_FE_, R290_FE, DPT, 10, -50),
    KX_SAME_BITS("WPT_supercritical", KX_R290_FE_, R290_FE, WPT, 100, 150),
    KX_SAME_BITS("XPH_two_phase", KX_R290_FE_, R290_FE, XPH, 5, 300),
};

KX_STAND_IN_TESTS(R290StandIn)

}  // namespace
