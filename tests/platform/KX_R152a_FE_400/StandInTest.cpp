// The R152a library through its exports: its constants, range messages,
// the same bits as the R152a object, and every export on hostile input.
#include "helmholtz/fluids/R152a/KX_R152a_FE_Lib_Root.h"
#include "platform/outside/KX_R152a_FE_400/KX_R152a_FE_400.h"
#include "tests/platform/HelmholtzStandInChecks.h"

namespace {

KX_STAND_IN_FIXTURE(R152a, 36)

// The triple and critical points and the highest temperature and pressure.
const std::vector<double> kInputs =
    HostileInputs({-118.5, 113.26, 161.85, 0.00065991, 45.1652, 300});

const TFixedPoint kFixed[] = {
    {"MM", KX_R152a_FE_MM_, 66.051},
    {"Tc", KX_R152a_FE_Tc_, 113.26},
    {"Pc", KX_R152a_FE_Pc_, 45.1652},
    {"Tt", KX_R152a_FE_Tt_, -118.5},
    {"Pt", KX_R152a_FE_Pt_, 0.00065991},
};

const std::string deg = "\xB0" "C";

const TRangeCase kRange[] = {
    {"DTX_fraction_above_1", KX_ROW(KX_R152a_FE_DTX_(0, 1.0000001, m, mx, c)), 7,
     "KX_R152a_FE_DTX; Vapour Fraction higher than maximum value of 1.000 -."},
    {"WPT_below_Pt", KX_ROW(KX_R152a_FE_WPT_(0.00065, 20, m, mx, c)), 4,
     "KX_R152a_FE_WPT; Pressure lower than minimum value of 0.001 bar(a)."},
    {"HPT_below_Tt", KX_ROW(KX_R152a_FE_HPT_(1, -119.5, m, mx, c)), 2,
     "KX_R152a_FE_HPT; Temperature lower than minimum value of -118.500 " + deg + "."},
    {"XTH_enthalpy_above", KX_ROW(KX_R152a_FE_XTH_(0, 1e4, m, mx, c)), 9,
     "KX_R152a_FE_XTH; Enthalpy higher than maximum value of 506.671 kJ/kg."},
};

const TSameBitsCase kSameBits[] = {
    KX_SAME_BITS("HPT_liquid", KX_R152a_FE_, R152a_FE, HPT, 10, 0),
    KX_SAME_BITS("HPX_two_phase", KX_R152a_FE_, R152a_FE, HPX, 5, 0.3),
    KX_SAME_BITS("SPT_vapour", KX_R152a_FE_, R152a_FE, SPT, 1, 50),
};

KX_STAND_IN_TESTS(R152aStandIn)

}  // namespace
