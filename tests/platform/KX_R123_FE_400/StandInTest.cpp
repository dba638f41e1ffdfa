// The R123 library through its exports: its constants, range messages,
// the same bits as the R123 object, and every export on hostile input.
#include "helmholtz/fluids/R123/KX_R123_FE_Lib_Root.h"
#include "platform/outside/KX_R123_FE_400/KX_R123_FE_400.h"
#include "tests/platform/HelmholtzStandInChecks.h"

namespace {

KX_STAND_IN_FIXTURE(R123, 36)

// The triple and critical points, the highest temperature and pressure, and
// the pressure where the lowest temperature changes.
const std::vector<double> kInputs =
    HostileInputs({-107.15, 183.68, 251.85, 4.203e-05, 36.6178, 400, 32.112497});

const TFixedPoint kFixed[] = {
    {"MM", KX_R123_FE_MM_, 152.931},
    {"Tc", KX_R123_FE_Tc_, 183.68},
    {"Pc", KX_R123_FE_Pc_, 36.6178},
    {"Tt", KX_R123_FE_Tt_, -107.15},
    {"Pt", KX_R123_FE_Pt_, 4.203e-05},
};

const std::string deg = "\xB0" "C";

const TRangeCase kRange[] = {
    {"PsatT_below_Tt", KX_ROW(KX_R123_FE_PsatT_(-107.16, m, mx, c)), 2,
     "KX_R123_FE_PsatT; Temperature lower than minimum value of -107.150 " + deg + "."},
    {"ZPT_above_Tmax", KX_ROW(KX_R123_FE_ZPT_(1, 251.86, m, mx, c)), 3,
     "KX_R123_FE_ZPT; Temperature higher than maximum value of 251.850 " + deg + "."},
    {"HPT_above_Pmax", KX_ROW(KX_R123_FE_HPT_(400.001, 20, m, mx, c)), 5,
     "KX_R123_FE_HPT; Pressure higher than maximum value of 400.000 bar(a)."},
    {"TPH_enthalpy_above", KX_ROW(KX_R123_FE_TPH_(1, 1e6, m, mx, c)), 9,
     "KX_R123_FE_TPH; Enthalpy higher than maximum value of 576.980 kJ/kg."},
};

const TSameBitsCase kSameBits[] = {
    KX_SAME_BITS("HPT_liquid", KX_R123_FE_, R123_FE, HPT, 10, 0),
    KX_SAME_BITS("HPX_two_phase", KX_R123_FE_, R123_FE, HPX, 5, 0.3),
    KX_SAME_BITS("SPT_vapour", KX_R123_FE_, R123_FE, SPT, 1, 50),
};

KX_STAND_IN_TESTS(R123StandIn)

}  // namespace
