// The R22 library through its exports: its constants, range messages,
// the same bits as the R22 object, and every export on hostile input.
#include "helmholtz/fluids/R22/KX_R22_FE_Lib_Root.h"
#include "platform/outside/KX_R22_FE_400/KX_R22_FE_400.h"
#include "tests/platform/HelmholtzStandInChecks.h"

namespace {

KX_STAND_IN_FIXTURE(R22, 36)

// The triple and critical points and the highest temperature and pressure.
const std::vector<double> kInputs =
    HostileInputs({-157.42, 96.13, 251.85, 3.68e-06, 49.8856, 2000});

const TFixedPoint kFixed[] = {
    {"MM", KX_R22_FE_MM_, 86.469},
    {"Tc", KX_R22_FE_Tc_, 96.13},
    {"Pc", KX_R22_FE_Pc_, 49.8856},
    {"Tt", KX_R22_FE_Tt_, -157.42},
    {"Pt", KX_R22_FE_Pt_, 3.68e-06},
};

const std::string deg = "\xB0" "C";

const TRangeCase kRange[] = {
    {"PsatT_above_Tc", KX_ROW(KX_R22_FE_PsatT_(96.1301, m, mx, c)), 3,
     "KX_R22_FE_PsatT; Temperature higher than maximum value of 96.130 " + deg + "."},
    {"TsatP_above_Pc", KX_ROW(KX_R22_FE_TsatP_(49.8866, m, mx, c)), 5,
     "KX_R22_FE_TsatP; Pressure higher than maximum value of 49.886 bar(a)."},
    {"HPT_above_Pmax", KX_ROW(KX_R22_FE_HPT_(2000.001, 20, m, mx, c)), 5,
     "KX_R22_FE_HPT; Pressure higher than maximum value of 2000.000 bar(a)."},
    {"XPH_enthalpy_below", KX_ROW(KX_R22_FE_XPH_(1, -1e4, m, mx, c)), 8,
     "KX_R22_FE_XPH; Enthalpy lower than minimum value of 29.139 kJ/kg."},
};

const TSameBitsCase kSameBits[] = {
    KX_SAME_BITS("HPT_liquid", KX_R22_FE_, R22_FE, HPT, 10, 0),
    KX_SAME_BITS("HPX_two_phase", KX_R22_FE_, R22_FE, HPX, 5, 0.3),
    KX_SAME_BITS("SPT_vapour", KX_R22_FE_, R22_FE, SPT, 1, 50),
};

KX_STAND_IN_TESTS(R22StandIn)

}  // namespace
