// KX_SW_EOS_400 through its exports: the check values of UNESCO (1983),
// the integrated enthalpy and entropy, the inverses, the salinity and
// conductivity pair and the library's range messages.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>

#include "libraries/aqueous/KX_SW_EOS_400/KX_SW_EOS_400.h"
#include "libraries/aqueous/KX_SW_EOS_400/SeawaterUnesco1983.h"
#include "tests/libraries/KX_SW_EOS_400/AnswerForm.h"

namespace {

namespace u83 = kx::unesco83;
using F3 = double (*)(double, double, double, unsigned char*, std::int32_t, std::int32_t*);

// Wraps a three-input export so that Ask supplies the message buffer, its capacity and the code.
// The capacity is 255 unless a test passes a smaller one to see the text cut.
TAnswer Call(F3 f, double a, double b, double c, std::int32_t max = 255) {
    return Ask([&](unsigned char* m, std::int32_t mx, std::int32_t* code) { return f(a, b, c, m, mx, code); }, max);
}
// The freezing point takes two inputs, so it does not fit F3 and needs its own wrapper.
TAnswer CallTf(double P, double Sa) {
    return Ask([&](unsigned char* m, std::int32_t mx, std::int32_t* code) { return KX_SW_EOS_TfPSa_(P, Sa, m, mx, code); });
}

// A UNESCO (1983) check value (pressures in bar(g)) through the formula,
// which proves the coefficients, and through the export, which answers it
// when the state lies in the export's range and code 3 when the printed
// state lies above the export's temperature range.
struct TCheckValue {
    const char* name;
    // Takes the inputs in the export's order and puts them into the formula's own order and units.
    // The salinity rows divide the conductivity by 42.914 to get the ratio and turn bar into
    // decibar, so 1000 bar goes in as 10000.
    double (*formula)(double, double, double);
    F3 f;
    double a, b, c;  // export's inputs in its order
    double expected, tolerance;
    // With 0 the export's value is compared as well; with another code only the code is.
    std::int32_t exportCode;
};
void PrintTo(const TCheckValue& r, std::ostream* os) { *os << r.name; }

// Tolerances are mostly half a unit of the last printed digit: 1027.67547 allows 5e-6. In the 40
// °C salinity row the printed ratio 1.888091 is multiplied by 42.914 for the export and divided
// out again in the lambda. The export ends at 35 °C, hence code 3.
const TCheckValue kUnesco[] = {
    {"Salinity_35_0bar_15C", [](double co, double p, double t) { return u83::Salinity(co / 42.914, t, 10 * p); },
     KX_SW_EOS_SaCoPT_, 42.914, 0, 15, 35.0, 1e-6, 0},
    {"Salinity_40_1000bar_40C", [](double co, double p, double t) { return u83::Salinity(co / 42.914, t, 10 * p); },
     KX_SW_EOS_SaCoPT_, 1.888091 * 42.914, 1000, 40, 40.0, 5e-5, 3},
    {"Density_0bar_5C_35", [](double p, double t, double s) { return u83::Density(s, t, p); }, KX_SW_EOS_DPTSa_,
     0, 5, 35, 1027.67547, 5e-6, 0},
    {"Density_1000bar_25C_35", [](double p, double t, double s) { return u83::Density(s, t, p); },
     KX_SW_EOS_DPTSa_, 1000, 25, 35, 1062.53817, 5e-6, 0},
    {"Density_PureWater_0C", [](double p, double t, double s) { return u83::Density(s, t, p); }, KX_SW_EOS_DPTSa_,
     0, 0, 0, 999.842594, 5e-7, 0},
    {"Volume_PureWater_0C", [](double p, double t, double s) { return 1 / u83::Density(s, t, p); },
     KX_SW_EOS_VPTSa_, 0, 0, 0, 1 / 999.842594, 1e-15, 0},
    {"HeatCapacity_1000bar_40C_40", [](double p, double t, double s) { return u83::SpecificHeat(s, t, p) / 1000; },
     KX_SW_EOS_CpPTSa_, 1000, 40, 40, 3.849500, 5e-7, 3},
    {"SoundSpeed_1000bar_40C_40", [](double p, double t, double s) { return u83::SoundSpeed(s, t, p); },
     KX_SW_EOS_WPTSa_, 1000, 40, 40, 1731.995, 5e-4, 0},
};

class UnescoCheckValue : public ::testing::TestWithParam<TCheckValue> {};
TEST_P(UnescoCheckValue, HoldsOnTheFormulaAndTheExport) {
    const TCheckValue& r = GetParam();
    // The formula is checked first, so a failure here points at the coefficients and a failure
    // only below points at the export around them.
    EXPECT_NEAR(r.formula(r.a, r.b, r.c), r.expected, r.tolerance);
    const TAnswer a = Call(r.f, r.a, r.b, r.c);
    // Stops on an unexpected code, since the value behind it would say nothing about the formula.
    ASSERT_EQ(a.code, r.exportCode) << a.msg;
    if (r.exportCode == 0) {
        EXPECT_NEAR(a.value, r.expected, r.tolerance);
    }
}
// The row names become part of the test names, so they must be unique and hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(KX_SW_EOS_400, UnescoCheckValue, ::testing::ValuesIn(kUnesco),
                         [](const auto& i) { return std::string(i.param.name); });

TEST(KX_SW_EOS_400, FreezingPointAtFiftyBarTakesThePressureInDecibar) {
    // 50 bar(g) is 500 decibar, the pressure at which the standard prints -2.588567 °C for a
    // salinity of 40.
    const TAnswer a = CallTf(50, 40);
    ASSERT_EQ(a.code, 0) << a.msg;
    EXPECT_NEAR(a.value, -2.588567, 5e-7);
    // The freezing point has its own lower salinity limit of 4, and 3.9 lies just under it.
    const TAnswer low = CallTf(0, 3.9);
    EXPECT_EQ(low.code, 23);
    EXPECT_EQ(low.msg, "KX_SW_EOS_TfPSa; Salinity lower than minimum value of 4.000 PSS-78.");
}

// Enthalpy and entropy: zero at 0.01 °C and zero sea pressure, the integral
// running downwards below it, and the values the integration gives.
struct TCaloric {
    const char* name;
    double P, T, Sa, h, s, hTolerance, sTolerance;  // tolerances from the printed digits
};
void PrintTo(const TCaloric& r, std::ostream* os) { *os << r.name; }
// The pure water row can be checked by hand: 0.01 K below the reference at about 4.22 kJ/(kg K)
// gives -0.0422 kJ/kg, and dividing by 273.15 K gives -0.000154 kJ/(kg K).
const TCaloric kCaloric[] = {
    {"Reference_Sa0", 0, 0.01, 0, 0, 0, 0, 0},
    {"Reference_Sa35", 0, 0.01, 35, 0, 0, 0, 0},
    {"PureWater_0C", 0, 0, 0, -0.0422, -0.000154, 5e-5, 5e-7},
    {"Surface_20C_35", 0, 20, 35, 79.712, 0.28163, 5e-4, 5e-6},
    {"At100bar_20C_35", 100, 20, 35, 88.700, 0.27907, 5e-4, 5e-6},
};
class Caloric : public ::testing::TestWithParam<TCaloric> {};
TEST_P(Caloric, EnthalpyAndEntropy) {
    const TCaloric& r = GetParam();
    const TAnswer h = Call(KX_SW_EOS_HPTSa_, r.P, r.T, r.Sa);
    const TAnswer s = Call(KX_SW_EOS_SPTSa_, r.P, r.T, r.Sa);
    ASSERT_EQ(h.code, 0) << h.msg;
    ASSERT_EQ(s.code, 0) << s.msg;
    EXPECT_NEAR(h.value, r.h, r.hTolerance);
    EXPECT_NEAR(s.value, r.s, r.sTolerance);
    // A zero tolerance marks the reference states, where both results must be exactly 0 with no
    // rounding left over.
    if (r.hTolerance == 0) {
        EXPECT_EQ(h.value, 0);
        EXPECT_EQ(s.value, 0);
    }
}
INSTANTIATE_TEST_SUITE_P(KX_SW_EOS_400, Caloric, ::testing::ValuesIn(kCaloric),
                         [](const auto& i) { return std::string(i.param.name); });

TEST(KX_SW_EOS_400, EnthalpyAndEntropyAtTheRangeEndsPass) {
    // The limits are inclusive: the highest pressure and salinity must compute at both temperature
    // ends.
    for (F3 f : {KX_SW_EOS_HPTSa_, KX_SW_EOS_SPTSa_})
        for (double T : {0.0, 35.0}) {
            const TAnswer a = Call(f, 1000, T, 40);
            EXPECT_EQ(a.code, 0) << T << ": " << a.msg;
        }
    // One thousandth of a bar above the limit is enough for code 5. The message gives the limit,
    // not the input.
    const TAnswer a = Call(KX_SW_EOS_HPTSa_, 1000.001, 20, 35);
    EXPECT_EQ(a.code, 5);
    EXPECT_EQ(a.msg, "KX_SW_EOS_HPTSa; Pressure higher than maximum value of 1000.000 bar(g).");
}

// T from h and s: the temperature found gives back the caloric value within
// the search's tolerance (0.01 kJ/kg, 1e-5 kJ/(kg K)); the range ends.
TEST(KX_SW_EOS_400, TemperatureFromEnthalpyAndEntropy) {
    const double h = Call(KX_SW_EOS_HPTSa_, 100, 20, 35).value;
    const TAnswer t = Call(KX_SW_EOS_TPHSa_, 100, h, 35);
    ASSERT_EQ(t.code, 0) << t.msg;
    // The search stops short of 20 °C: 0.00006 K at about 4 kJ/(kg K) is some 0.00024 kJ/kg, well
    // inside its 0.01. This pins the stopping point, so another search method can fail here and
    // still meet the tolerance on enthalpy.
    EXPECT_NEAR(t.value, 19.99994, 2e-5);
    EXPECT_NEAR(Call(KX_SW_EOS_HPTSa_, 100, t.value, 35).value, h, 0.01);

    for (double P : {0.0, 250.0, 1000.0})
        for (double T : {0.0, 3.3, 17.0, 34.9})
            for (double Sa : {0.0, 20.0, 40.0}) {
                const double s = Call(KX_SW_EOS_SPTSa_, P, T, Sa).value;
                const TAnswer ts = Call(KX_SW_EOS_TPSSa_, P, s, Sa);
                ASSERT_EQ(ts.code, 0) << ts.msg;
                // Entropy is compared and not temperature, because the search's tolerance is on
                // entropy; 1e-5 kJ/(kg K) is roughly 0.0007 K near room temperature.
                EXPECT_NEAR(Call(KX_SW_EOS_SPTSa_, P, ts.value, Sa).value, s, 1e-5) << P << " " << T << " " << Sa;
                const TAnswer hs = Call(KX_SW_EOS_HPSSa_, P, s, Sa);
                ASSERT_EQ(hs.code, 0) << hs.msg;
                // Compared at the temperature found, not at T, where the search error alone could
                // make about 0.003 kJ/kg. The 1e-9 holds only if both exports settle on the same
                // temperature.
                EXPECT_NEAR(hs.value, Call(KX_SW_EOS_HPTSa_, P, ts.value, Sa).value, 1e-9);
            }

    const double hHi = Call(KX_SW_EOS_HPTSa_, 100, 35, 35).value;
    // An enthalpy equal to the upper limit must give exactly 35 °C, without a search error.
    EXPECT_EQ(Call(KX_SW_EOS_TPHSa_, 100, hHi, 35).value, 35);
    const double hLo = Call(KX_SW_EOS_HPTSa_, 100, 0, 35).value;
    const TAnswer below = Call(KX_SW_EOS_TPHSa_, 100, hLo - 1, 35);
    EXPECT_EQ(below.code, 8);
    char limit[32];
    // The limit depends on pressure and salinity, so the expected text is built from the enthalpy
    // at 0 °C with the message's three decimals.
    std::snprintf(limit, sizeof limit, "%.3f", hLo);
    EXPECT_EQ(below.msg, std::string("KX_SW_EOS_TPHSa; Enthalpy lower than minimum value of ") + limit + " kJ/kg.");
    const double sHi = Call(KX_SW_EOS_SPTSa_, 0, 35, 0).value;
    const TAnswer above = Call(KX_SW_EOS_HPSSa_, 0, sHi + 0.01, 0);
    EXPECT_EQ(above.code, 11);
    // Finding the text at position 0 makes this a test of the beginning only; the computed limit
    // after it is left open.
    EXPECT_EQ(above.msg.rfind("KX_SW_EOS_HPSSa; Entropy higher than maximum value of ", 0), 0u) << above.msg;
}

// A failure inside the nested enthalpy keeps its code and text behind the
// caller's origin.
TEST(KX_SW_EOS_400, NestedFailureKeepsItsTextBehindTheOrigin) {
    // NaN compares false with both limits, so the answer is code 1 from the nested call and not a
    // range code such as 8. The outer origin comes first in the text.
    const TAnswer a = Call(KX_SW_EOS_TPHSa_, 0, std::nan(""), 35);
    EXPECT_EQ(a.code, 1);
    EXPECT_EQ(a.msg, "KX_SW_EOS_TPHSa; KX_SW_EOS_HPTSa; Unknown error.");
}

TEST(KX_SW_EOS_400, SalinityOutsideItsRangeIsReturnedWithItsCode) {
    // With no conductivity and at 15 °C, PSS-78 shrinks to its constant term 0.008. The limit
    // applies to the computed result, which is returned beside the code.
    const TAnswer zero = Call(KX_SW_EOS_SaCoPT_, 0, 0, 15);
    EXPECT_EQ(zero.code, 23);
    EXPECT_NEAR(zero.value, 0.008, 1e-12);
    EXPECT_EQ(zero.msg, "KX_SW_EOS_SaCoPT; Salinity lower than minimum value of 0.200 PSS-78.");
    const TAnswer high = Call(KX_SW_EOS_SaCoPT_, 100, 0, 15);
    EXPECT_EQ(high.code, 24);
    EXPECT_NEAR(high.value, 93.333, 5e-4);
    // Here an input is out of range, so nothing is computed and the value is 0.
    const TAnswer negative = Call(KX_SW_EOS_SaCoPT_, -0.001, 0, 15);
    EXPECT_EQ(negative.code, 22);
    EXPECT_EQ(negative.value, 0);
    EXPECT_EQ(negative.msg, "KX_SW_EOS_SaCoPT; Conductivity lower than minimum value of 0.000 mS/cm.");
}

TEST(KX_SW_EOS_400, ConductivityFromSalinityInvertsPSS78) {
    const TAnswer co = Call(KX_SW_EOS_CoSaPT_, 35, 0, 15);
    ASSERT_EQ(co.code, 0) << co.msg;
    // The inverse is approximate: 42.912 against 42.914 is about 0.005 % off, inside the 0.01 %
    // allowed for the round trip below.
    EXPECT_NEAR(co.value, 42.912, 5e-3);
    for (double Sa : {0.2, 2.0, 35.0, 42.0})
        for (double P : {0.0, 1000.0})
            for (double T : {-2.0, 15.0, 35.0}) {
                const TAnswer c = Call(KX_SW_EOS_CoSaPT_, Sa, P, T);
                ASSERT_EQ(c.code, 0) << c.msg;
                // Only the value is used. At 0.2 and 42 a small inversion error can put the
                // salinity just outside its range, and the export then still returns it with code
                // 23 or 24.
                const double back = Call(KX_SW_EOS_SaCoPT_, c.value, P, T).value;
                EXPECT_LT(std::fabs(back - Sa) / back * 100, 0.01) << Sa << " " << P << " " << T;
            }
}

// The range messages under each export's own origin; the specific volume
// reports the density's check under its own name.
TEST(KX_SW_EOS_400, RangeMessages) {
    struct {
        F3 f;
        double a, b, c;
        std::int32_t code;
        // The degree sign is the single byte B0. The literals are split after it because C is a
        // hex digit and would otherwise be read into the escape.
        const char* msg;
    } const rows[] = {
        {KX_SW_EOS_DPTSa_, 0, 41, 35, 3, "KX_SW_EOS_DPTSa; Temperature higher than maximum value of 40.000 \xB0" "C."},
        {KX_SW_EOS_VPTSa_, 0, 41, 35, 3, "KX_SW_EOS_VPTSa; Temperature higher than maximum value of 40.000 \xB0" "C."},
        {KX_SW_EOS_DPTSa_, -0.1, 20, 35, 4, "KX_SW_EOS_DPTSa; Pressure lower than minimum value of 0.000 bar(g)."},
        {KX_SW_EOS_CpPTSa_, 0, 20, 40.5, 24, "KX_SW_EOS_CpPTSa; Salinity higher than maximum value of 40.000 PSS-78."},
        {KX_SW_EOS_WPTSa_, 0, -0.5, 35, 2, "KX_SW_EOS_WPTSa; Temperature lower than minimum value of 0.000 \xB0" "C."},
        {KX_SW_EOS_CoSaPT_, 0.1, 0, 15, 23, "KX_SW_EOS_CoSaPT; Salinity lower than minimum value of 0.200 PSS-78."},
        {KX_SW_EOS_SaCoPT_, 42.9, 0, 35.5, 3, "KX_SW_EOS_SaCoPT; Temperature higher than maximum value of 35.000 \xB0" "C."},
    };
    for (const auto& r : rows) {
        const TAnswer a = Call(r.f, r.a, r.b, r.c);
        EXPECT_EQ(a.code, r.code) << r.msg;
        EXPECT_EQ(a.msg, r.msg);
        EXPECT_EQ(a.value, 0) << r.msg;
    }
    // A capacity of ten leaves the first ten characters, and all ten carry text.
    const TAnswer cut = Call(KX_SW_EOS_VPTSa_, 0, 41, 35, 10);
    EXPECT_EQ(cut.msg, "KX_SW_EOS_");
}

}  // namespace
