// The nitrogen stand-in library through its exports, transport included.
#include "helmholtz/fluids/N2/KX_N2_FE_Lib_Root.h"
#include "platform/outside/KX_N2_FE_400/KX_N2_FE_400.h"
#include "tests/platform/HelmholtzStandInChecks.h"

namespace {

KX_STAND_IN_FIXTURE(N2, 39)

// Non-numbers, extremes, zero, values just outside the triple point, the
// critical point, the transport range (-203.15 .. 726.85 °C, up to 1000
// bar(a)) and the equation's range (up to 726.85 °C and 22000 bar(a)).
const double kInputs[] = {std::nan(""), kInf,        -kInf,       1e300,        -1e300,     0,
                          -0.0,         1e-300,      -1,          -209.9990001, -203.1500001, -146.958,
                          -146.9579999, 0.12522999,  33.958,      1000.0000001, 726.8500001, 22000.0000001,
                          1.0000001,    -0.0000001,  0.5,         20,           300};

const TFixedPoint kFixed[] = {{"MM", KX_N2_FE_MM_, 28.01348},
                              {"Tc", KX_N2_FE_Tc_, -146.958},
                              {"Pc", KX_N2_FE_Pc_, 33.958},
                              {"Tt", KX_N2_FE_Tt_, -209.999},
                              {"Pt", KX_N2_FE_Pt_, 0.12523}};

const std::string deg = "\xB0" "C";

// The transport range is narrower than the equation's: its messages carry
// the transport export's own name.
const TRangeCase kRange[] = {
    {"TsatP_above_Pc", KX_ROW(KX_N2_FE_TsatP_(34, m, mx, c)), 5,
     "KX_N2_FE_TsatP; Pressure higher than maximum value of 33.958 bar(a)."},
    {"HPT_below_Tt", KX_ROW(KX_N2_FE_HPT_(10, -215, m, mx, c)), 2,
     "KX_N2_FE_HPT; Temperature lower than minimum value of -209.999 " + deg + "."},
    {"DVPT_below_Tmin", KX_ROW(KX_N2_FE_DVPT_(0.2, -203.16, m, mx, c)), 2,
     "KX_N2_FE_DVPT; Temperature lower than minimum value of -203.150 " + deg + "."},
    {"DVPT_above_Pmax", KX_ROW(KX_N2_FE_DVPT_(1000.01, 20, m, mx, c)), 5,
     "KX_N2_FE_DVPT; Pressure higher than maximum value of 1000.000 bar(a)."},
    {"KVPT_below_Pt", KX_ROW(KX_N2_FE_KVPT_(0.1252, 20, m, mx, c)), 4,
     "KX_N2_FE_KVPT; Pressure lower than minimum value of 0.125 bar(a)."},
    {"KVPT_dense_liquid", KX_ROW(KX_N2_FE_KVPT_(10, -203, m, mx, c)), 107,
     "KX_N2_FE_KVPT; Density higher than maximum value of 830.000 kg/m3."},
    {"TCPT_above_Tmax", KX_ROW(KX_N2_FE_TCPT_(1, 800, m, mx, c)), 3,
     "KX_N2_FE_TCPT; Temperature higher than maximum value of 726.850 " + deg + "."},
};

const TSameBitsCase kSameBits[] = {
    KX_SAME_BITS("HPT_gas", KX_N2_FE_, N2_FE, HPT, 10, 20),
    KX_SAME_BITS("DPT_liquid", KX_N2_FE_, N2_FE, DPT, 10, -200),
    KX_SAME_BITS("SPT_supercritical", KX_N2_FE_, N2_FE, SPT, 100, -120),
    KX_SAME_BITS("TPH_gas", KX_N2_FE_, N2_FE, TPH, 10, 300),
    KX_SAME_BITS("DVPT_gas", KX_N2_FE_, N2_FE, DVPT, 1, 20),
    KX_SAME_BITS("KVPT_liquid", KX_N2_FE_, N2_FE, KVPT, 10, -190),
    KX_SAME_BITS("TCPT_dense_gas", KX_N2_FE_, N2_FE, TCPT, 200, 0),
};

KX_STAND_IN_TESTS(N2StandIn)

}  // namespace
