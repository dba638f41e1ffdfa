// The carbon dioxide stand-in library through its exports; its transport
// exports answer exactly what the fluid object's correlations give.
#include "helmholtz/fluids/CO2/KX_CO2_FE_Lib_Root.h"
#include "platform/outside/KX_CO2_FE_400/KX_CO2_FE_400.h"
#include "tests/platform/HelmholtzStandInChecks.h"

namespace {

KX_STAND_IN_FIXTURE(CO2, 39)

// Non-numbers, extremes, zero, values just outside the triple point, the
// critical point and the equation's range (826.85 °C, 8000 bar(a)).
const double kInputs[] = {std::nan(""), kInf,      -kInf,      1e300,     -1e300,       0,
                          -0.0,         1e-300,    -1,         -56.5580001, 30.9782,    30.9782001,
                          5.1794999,    73.773,    73.7729999, 826.8500001, 8000.0000001, 1.0000001,
                          -0.0000001,   0.5,       20,         300};

const TFixedPoint kFixed[] = {{"MM", KX_CO2_FE_MM_, 44.0098},
                              {"Tc", KX_CO2_FE_Tc_, 30.9782},
                              {"Pc", KX_CO2_FE_Pc_, 73.773},
                              {"Tt", KX_CO2_FE_Tt_, -56.558},
                              {"Pt", KX_CO2_FE_Pt_, 5.1795}};

const std::string deg = "\xB0" "C";

const TRangeCase kRange[] = {
    {"PsatT_above_Tc", KX_ROW(KX_CO2_FE_PsatT_(31, m, mx, c)), 3,
     "KX_CO2_FE_PsatT; Temperature higher than maximum value of 30.978 " + deg + "."},
    {"TsatP_above_Pc", KX_ROW(KX_CO2_FE_TsatP_(73.8, m, mx, c)), 5,
     "KX_CO2_FE_TsatP; Pressure higher than maximum value of 73.773 bar(a)."},
    {"HPT_below_Tt", KX_ROW(KX_CO2_FE_HPT_(10, -60, m, mx, c)), 2,
     "KX_CO2_FE_HPT; Temperature lower than minimum value of -56.558 " + deg + "."},
    {"SPH_above_Pmax", KX_ROW(KX_CO2_FE_SPH_(1e9, 10, m, mx, c)), 5,
     "KX_CO2_FE_SPH; Pressure higher than maximum value of 8000.000 bar(a)."},
};

const TSameBitsCase kSameBits[] = {
    KX_SAME_BITS("HPT_gas", KX_CO2_FE_, CO2_FE, HPT, 10, 20),
    KX_SAME_BITS("DPT_liquid", KX_CO2_FE_, CO2_FE, DPT, 60, 0),
    KX_SAME_BITS("CpPT_supercritical", KX_CO2_FE_, CO2_FE, CpPT, 80, 35),
    KX_SAME_BITS("TPH_gas", KX_CO2_FE_, CO2_FE, TPH, 10, -14),
    KX_SAME_BITS("DVPT", KX_CO2_FE_, CO2_FE, DVPT, 1, 20),
    KX_SAME_BITS("KVPT", KX_CO2_FE_, CO2_FE, KVPT, 1, 20),
    KX_SAME_BITS("TCPT", KX_CO2_FE_, CO2_FE, TCPT, 1, 20),
    KX_SAME_BITS("DVPT_liquid", KX_CO2_FE_, CO2_FE, DVPT, 100, 0),
    KX_SAME_BITS("TCPT_near_critical", KX_CO2_FE_, CO2_FE, TCPT, 75, 32),
};

// Real values, not placeholders: the gas at 1 bar(a) and 20 °C.
TEST(CO2StandInTransport, AnswersRealValues) {
    unsigned char m[256] = {};
    std::int32_t c = -1;
    EXPECT_NEAR(KX_CO2_FE_DVPT_(1, 20, m, 255, &c), 14.69e-6, 0.05e-6);
    EXPECT_NEAR(KX_CO2_FE_TCPT_(1, 20, m, 255, &c), 0.01610, 0.0002);
    EXPECT_EQ(c, 0);
}

KX_STAND_IN_TESTS(CO2StandIn)

}  // namespace
