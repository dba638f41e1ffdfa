// The ammonia library through its exports: its constants, range messages,
// the same bits as the ammonia object (viscosities included), and every
// export on hostile input.
#include "helmholtz/fluids/NH3/KX_NH3_FE_Lib_Root.h"
#include "platform/outside/KX_NH3_FE_400/KX_NH3_FE_400.h"
#include "tests/platform/HelmholtzStandInChecks.h"

namespace {

KX_STAND_IN_FIXTURE(NH3, 38)

// The triple and critical points, the highest temperature and pressure, the
// viscosity limits and the pressure where the lowest temperature changes.
const std::vector<double> kInputs =
    HostileInputs({-77.65, 132.36, 446.85, 0.0609, 113.6114, 10000, 2830.89, 500, 1.01325, 406.85, 326.85});

const TFixedPoint kFixed[] = {
    {"MM", KX_NH3_FE_MM_, 17.0305},
    {"Tc", KX_NH3_FE_Tc_, 132.36},
    {"Pc", KX_NH3_FE_Pc_, 113.6114},
    {"Tt", KX_NH3_FE_Tt_, -77.65},
    {"Pt", KX_NH3_FE_Pt_, 0.0609},
};

const std::string deg = "\xB0" "C";

const TRangeCase kRange[] = {
    {"PsatT_above_Tc", KX_ROW(KX_NH3_FE_PsatT_(132.3601, m, mx, c)), 3,
     "KX_NH3_FE_PsatT; Temperature higher than maximum value of 132.360 " + deg + "."},
    {"TsatP_below_Pt", KX_ROW(KX_NH3_FE_TsatP_(0.0608, m, mx, c)), 4,
     "KX_NH3_FE_TsatP; Pressure lower than minimum value of 0.061 bar(a)."},
    {"HPT_above_Pmax", KX_ROW(KX_NH3_FE_HPT_(10000.001, 20, m, mx, c)), 5,
     "KX_NH3_FE_HPT; Pressure higher than maximum value of 10000.000 bar(a)."},
    {"TPS_entropy_below", KX_ROW(KX_NH3_FE_TPS_(1, -50, m, mx, c)), 10,
     "KX_NH3_FE_TPS; Entropy lower than minimum value of -0.472 kJ/kgK."},
    {"DVPT_atm_too_hot", KX_ROW(KX_NH3_FE_DVPT_(1.01325, 406.86, m, mx, c)), 3,
     "KX_NH3_FE_DVPT; Temperature higher than maximum value of 406.850 " + deg + "."},
    {"KVPT_above_Pmax", KX_ROW(KX_NH3_FE_KVPT_(500.001, 100, m, mx, c)), 5,
     "KX_NH3_FE_KVPT; Pressure higher than maximum value of 500.000 bar(a)."},
};

const TSameBitsCase kSameBits[] = {
    KX_SAME_BITS("HPT_liquid", KX_NH3_FE_, NH3_FE, HPT, 10, 0),
    KX_SAME_BITS("HPX_two_phase", KX_NH3_FE_, NH3_FE, HPX, 5, 0.3),
    KX_SAME_BITS("DVPT_vapour", KX_NH3_FE_, NH3_FE, DVPT, 1, 50),
    KX_SAME_BITS("KVPT_liquid", KX_NH3_FE_, NH3_FE, KVPT, 10, 0),
};

KX_STAND_IN_TESTS(NH3StandIn)

}  // namespace
