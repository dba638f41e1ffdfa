// The oxygen library through its exports: fixed points, states of the same
// equation stored by CoolProp, range messages, the two-phase flash and the
// viscosity.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "libraries/purefluid/KX_O2_FE_400/KX_O2_FE_400.h"
#include "tests/libraries/LibraryChecks.h"

namespace {

using Result = TCallResult;
using TCall = std::function<double(unsigned char*, std::int32_t, std::int32_t*)>;

#define CALL(expr) [&](unsigned char* m, std::int32_t mx, std::int32_t* c) { return expr; }
#define ROW(expr) [](unsigned char* m, std::int32_t mx, std::int32_t* c) { return expr; }

const TFixedPoint kFixed[] = {
    {"MM", KX_O2_FE_MM_, 31.9988},   {"Tc", KX_O2_FE_Tc_, -118.569}, {"Pc", KX_O2_FE_Pc_, 50.43},
    {"Tt", KX_O2_FE_Tt_, -218.789},  {"Pt", KX_O2_FE_Pt_, 0.0014633},
};

struct StateCase {
    const char* name;
    TCall call;
    double expected, relTol;
};

void PrintTo(const StateCase& c, std::ostream* os) { *os << c.name; }

// CoolProp dev/fluids/Oxygen.json, STATES of the Schmidt-Wagner equation
// (molar values over 31.9988 g/mol): the saturated states at the triple
// point 54.361 K and the anchor state 170.0391 K, 12267 mol/m³. CoolProp's
// saturation is solved to about 1e-6 and its gas constant differs by 3e-8.
const StateCase kStates[] = {
    {"psat_triple_point", ROW(KX_O2_FE_PsatT_(-218.789, m, mx, c)), 146.27764660071773e-5, 2e-6},
    {"liquid_density_triple_point", ROW(KX_O2_FE_DTX_(-218.789, 0, m, mx, c)), 40816.430817738394 * 0.0319988, 2e-6},
    {"vapour_density_triple_point", ROW(KX_O2_FE_DTX_(-218.789, 1, m, mx, c)), 0.3237055833077057 * 0.0319988, 2e-5},
    {"enthalpy_of_vaporisation_triple_point",
     ROW(KX_O2_FE_HTX_(-218.789, 1, m, mx, c) - KX_O2_FE_HTX_(-218.789, 0, m, mx, c)),
     (1571.3656461933945 + 6195.443325255976) / 31.9988, 2e-6},
    {"entropy_of_vaporisation_triple_point",
     ROW(KX_O2_FE_STX_(-218.789, 1, m, mx, c) - KX_O2_FE_STX_(-218.789, 0, m, mx, c)),
     (209.82060672241755 - 66.94601640510697) / 31.9988, 2e-6},
    {"density_anchor_state", ROW(KX_O2_FE_DPT_(77.81961270045931, 170.0391 - 273.15, m, mx, c)),
     12267 * 0.0319988, 2e-6},
    // The ancillary gives 1.01325 bar at the normal boiling point; the
    // equation agrees to 2e-5.
    {"psat_normal_boiling_point", ROW(KX_O2_FE_PsatT_(-182.962, m, mx, c)), 1.01325, 5e-5},
};

class O2States : public ::testing::TestWithParam<StateCase> {};

TEST_P(O2States, MatchesStoredState) {
    const StateCase& s = GetParam();
    const Result r = Invoke(s.call);
    EXPECT_EQ(r.code, 0) << r.msg;
    EXPECT_NEAR(r.value, s.expected, std::fabs(s.expected) * s.relTol) << s.name;
}

INSTANTIATE_TEST_SUITE_P(CoolPropStates, O2States, ::testing::ValuesIn(kStates),
                         [](const auto& info) { return std::string(info.param.name); });

const std::string deg = "\xB0" "C";

const TRangeCase kRange[] = {
    {"PsatT_above_Tc", KX_ROW(KX_O2_FE_PsatT_(-118.5689, m, mx, c)), 3,
     "KX_O2_FE_PsatT; Temperature higher than maximum value of -118.569 " + deg + "."},
    {"TsatP_below_Pt", KX_ROW(KX_O2_FE_TsatP_(0.0014627, m, mx, c)), 4,
     "KX_O2_FE_TsatP; Pressure lower than minimum value of 0.001 bar(a)."},
    {"DPX_above_Pc", KX_ROW(KX_O2_FE_DPX_(50.4301, 0.5, m, mx, c)), 5,
     "KX_O2_FE_DPX; Pressure higher than maximum value of 50.430 bar(a)."},
    {"HPT_above_300K", KX_ROW(KX_O2_FE_HPT_(1, 26.8501, m, mx, c)), 3,
     "KX_O2_FE_HPT; Temperature higher than maximum value of 26.850 " + deg + "."},
    {"ZPT_above_Pmax", KX_ROW(KX_O2_FE_ZPT_(800.001, 0, m, mx, c)), 5,
     "KX_O2_FE_ZPT; Pressure higher than maximum value of 800.000 bar(a)."},
    {"TPH_enthalpy_above", KX_ROW(KX_O2_FE_TPH_(1, 1e6, m, mx, c)), 9,
     "KX_O2_FE_TPH; Enthalpy higher than maximum value of 272.777 kJ/kg."},
    {"TPS_entropy_below", KX_ROW(KX_O2_FE_TPS_(10, -5, m, mx, c)), 10,
     "KX_O2_FE_TPS; Entropy lower than minimum value of 2.090 kJ/kgK."},
    {"DVPT_above_300K", KX_ROW(KX_O2_FE_DVPT_(1, 26.8501, m, mx, c)), 3,
     "KX_O2_FE_DVPT; Temperature higher than maximum value of 26.850 " + deg + "."},
    {"DVPT_above_Pmax", KX_ROW(KX_O2_FE_DVPT_(800.001, 0, m, mx, c)), 5,
     "KX_O2_FE_DVPT; Pressure higher than maximum value of 800.000 bar(a)."},
};

// Single phase, liquid to hot gas and the corners of the range: the
// flashes invert HPT and SPT.
TEST(O2Library, RoundTripsInSinglePhase) {
    const double states[][2] = {{1, 20}, {10, -190}, {100, -100}, {0.0015, -200}, {800, 26}, {800, -218}, {60, -118}};
    for (const auto& s : states)
        CheckFlashRoundTrip(KX_O2_FE_HPT_, KX_O2_FE_SPT_, KX_O2_FE_TPH_, KX_O2_FE_TPS_, s[0], s[1]);
}

// Two phase: saturation temperature and the lever rule; at and above the
// critical pressure the label follows the critical enthalpy 32.4853 kJ/kg.
TEST(O2Library, TwoPhaseLeverRuleAndLabels) {
    const double P = 5, x = 0.3;
    const double Ts = Invoke(CALL(KX_O2_FE_TsatP_(P, m, mx, c))).value;
    const double H = Invoke(CALL(KX_O2_FE_HPX_(P, x, m, mx, c))).value;
    const double S = Invoke(CALL(KX_O2_FE_SPX_(P, 0.6, m, mx, c))).value;
    EXPECT_EQ(Invoke(CALL(KX_O2_FE_TPH_(P, H, m, mx, c))).value, Ts);
    EXPECT_NEAR(Invoke(CALL(KX_O2_FE_XPH_(P, H, m, mx, c))).value, x, 1e-12);
    EXPECT_NEAR(Invoke(CALL(KX_O2_FE_XPS_(P, S, m, mx, c))).value, 0.6, 1e-12);
    EXPECT_NEAR(Invoke(CALL(KX_O2_FE_DPS_(P, S, m, mx, c))).value, Invoke(CALL(KX_O2_FE_DPX_(P, 0.6, m, mx, c))).value,
                1e-9);
    EXPECT_EQ(Invoke(CALL(KX_O2_FE_XPH_(60, 32.48, m, mx, c))).value, 0);
    EXPECT_EQ(Invoke(CALL(KX_O2_FE_XPH_(60, 32.49, m, mx, c))).value, 1);
}

// The dynamic viscosity export reaches the correlation over the whole
// range of the equation, dense liquid included.
TEST(O2Library, ViscosityOverTheRange) {
    const double states[][2] = {{1, 26.85}, {800, 26.85}, {800, -218.789}, {0.0014633, -218.789}, {1, -190}};
    for (const auto& s : states) {
        const Result r = Invoke(CALL(KX_O2_FE_DVPT_(s[0], s[1], m, mx, c)));
        EXPECT_EQ(r.code, 0) << r.msg;
        EXPECT_GT(r.value, 1e-6) << s[0] << " bar, " << s[1] << " C";
        EXPECT_LT(r.value, 5e-3) << s[0] << " bar, " << s[1] << " C";
    }
}

const TExportRow kExports[] = {KX_O2_FE_400_EXPORT_ROWS(KX_EXPORT_ROW0, KX_EXPORT_ROW1, KX_EXPORT_ROW2)};

// Non-numbers, extremes, zero, values just outside every limit, the
// critical point and the highest temperature of the saturation iteration,
// the critical enthalpy and the density bound of the kinematic viscosity.
const double kInputs[] = {std::nan(""), kInf, -kInf, 1e300, -1e300, 0, -0.0, 1e-300, -1,
                          -218.7890001, 26.8500001, -118.5689999, -118.584, -118.57, 0.0014632, 800.0000001,
                          50.43, 50.4300001, 1.0000001, -0.0000001, 32.4853, 272.8, 2.09, 830, 0.5};

constexpr std::size_t kCount = 37;

KX_LIBRARY_TESTS(O2Library)

}  // namespace
