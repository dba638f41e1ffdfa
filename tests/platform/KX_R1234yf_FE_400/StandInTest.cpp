// The R1234yf stand-in library through its exports.
#include "helmholtz/fluids/R1234yf/KX_R1234yf_FE_Lib_Root.h"
#include "platform/outside/KX_R1234yf_FE_400/KX_R1234yf_FE_400.h"
#include "tests/platform/HelmholtzStandInChecks.h"

namespace {

KX_STAND_IN_FIXTURE(R1234yf, 36)

// Non-numbers, extremes, zero, values just outside the triple point, the
// critical point, the last Maxwell temperature and the equation's range
// (136.85 °C, 300 bar(a)).
const double kInputs[] = {std::nan(""), kInf,       -kInf,  1e300,       -1e300,      0,
                          -0.0,         1e-300,     -1,     -53.1500001, 94.7,        94.7000001,
                          94.3,         0.3150799,  33.822, 33.8219999,  136.8500001, 300.0000001,
                          1.0000001,    -0.0000001, 0.5,    20,          250};

const TFixedPoint kFixed[] = {{"MM", KX_R1234yf_FE_MM_, 114.04159},
                              {"Tc", KX_R1234yf_FE_Tc_, 94.7},
                              {"Pc", KX_R1234yf_FE_Pc_, 33.822},
                              {"Tt", KX_R1234yf_FE_Tt_, -53.15},
                              {"Pt", KX_R1234yf_FE_Pt_, 0.31508}};

const std::string deg = "\xB0" "C";

const TRangeCase kRange[] = {
    {"PsatT_above_Tc", KX_ROW(KX_R1234yf_FE_PsatT_(94.71, m, mx, c)), 3,
     "KX_R1234yf_FE_PsatT; Temperature higher than maximum value of 94.700 " + deg + "."},
    {"TsatP_above_Pc", KX_ROW(KX_R1234yf_FE_TsatP_(33.83, m, mx, c)), 5,
     "KX_R1234yf_FE_TsatP; Pressure higher than maximum value of 33.822 bar(a)."},
    {"HPT_above_Tmax", KX_ROW(KX_R1234yf_FE_HPT_(10, 136.86, m, mx, c)), 3,
     "KX_R1234yf_FE_HPT; Temperature higher than maximum value of 136.850 " + deg + "."},
    {"DTX_fraction_above_1", KX_ROW(KX_R1234yf_FE_DTX_(0, 1.0000001, m, mx, c)), 7,
     "KX_R1234yf_FE_DTX; Vapour Fraction higher than maximum value of 1.000 -."},
    {"WPT_above_Pmax", KX_ROW(KX_R1234yf_FE_WPT_(1e6, 20, m, mx, c)), 5,
     "KX_R1234yf_FE_WPT; Pressure higher than maximum value of 300.000 bar(a)."},
    {"XTS_entropy_above", KX_ROW(KX_R1234yf_FE_XTS_(0, 100, m, mx, c)), 11,
     "KX_R1234yf_FE_XTS; Entropy higher than maximum value of 1.599 kJ/kgK."},
};

const TSameBitsCase kSameBits[] = {
    KX_SAME_BITS("HPT_gas", KX_R1234yf_FE_, R1234yf_FE, HPT, 5, 20),
    KX_SAME_BITS("DPT_liquid", KX_R1234yf_FE_, R1234yf_FE, DPT, 10, 0),
    KX_SAME_BITS("HTX_two_phase", KX_R1234yf_FE_, R1234yf_FE, HTX, 0, 0.3),
    KX_SAME_BITS("TPH_liquid", KX_R1234yf_FE_, R1234yf_FE, TPH, 10, 200),
};

KX_STAND_IN_TESTS(R1234yfStandIn)

}  // namespace
