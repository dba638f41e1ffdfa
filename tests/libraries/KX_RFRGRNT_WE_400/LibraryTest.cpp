// The library through its exports: published check values of each fluid,
// range messages and codes, the choice of phase, the flashes and their
// round trips, and the states at the limits of the accepted ranges.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "tests/libraries/KX_RFRGRNT_WE_400/Exports.h"

namespace {

// ---- check values -------------------------------------------------------------

struct TCheckValue {
    const char* name;
    TExport1 f1;
    TExport2 f2;
    double a, b;
    double expected;
    double tolerance;  // absolute, from the printed digits
};

inline void PrintTo(const TCheckValue& c, std::ostream* os) { *os << c.name; }

#define KX_CV1(F, A, V, Tol) {#F "(" #A ")", F, nullptr, A, 0, V, Tol}
#define KX_CV2(F, A, B, V, Tol) {#F "(" #A ", " #B ")", nullptr, F, A, B, V, Tol}

// The saturation pressure at the critical temperature is the equation's
// reference pressure exactly; the 0 °C values (saturated liquid and vapour)
// are the correlations' own, to four or five digits.
const TCheckValue kCheckValues[] = {
    KX_CV1(KX_NH3_WE_Psat_, 132.25, 113.3926, 0),
    KX_CV1(KX_R22_WE_Psat_, 96.13, 49.8844, 0),
    KX_CV1(KX_R134a_WE_Psat_, 101.03, 40.56318, 0),
    KX_CV1(KX_R123_WE_Psat_, 183.68, 36.621, 0),
    KX_CV1(KX_R152a_WE_Psat_, 113.26, 45.1681, 0),
    KX_CV1(KX_NH3_WE_Psat_, -77.65, 0.06094, 5e-6),
    // ammonia at 0 °C
    KX_CV1(KX_NH3_WE_Psat_, 0, 4.2939, 5e-5),
    KX_CV2(KX_NH3_WE_DTX_, 0, 0, 638.57, 5e-3),
    KX_CV2(KX_NH3_WE_HTX_, 0, 0, 200.00, 5e-3),
    KX_CV2(KX_NH3_WE_STX_, 0, 0, 1.0000, 5e-5),
    KX_CV2(KX_NH3_WE_DTX_, 0, 1, 3.4568, 5e-5),
    KX_CV2(KX_NH3_WE_HTX_, 0, 1, 1462.2, 5e-2),
    KX_CV2(KX_NH3_WE_STX_, 0, 1, 5.6210, 5e-5),
    // R22, R134a, R123, R152a at 0 °C
    KX_CV1(KX_R22_WE_Psat_, 0, 4.9819, 5e-5),
    KX_CV1(KX_R134a_WE_Psat_, 0, 2.9278, 5e-5),
    KX_CV1(KX_R123_WE_Psat_, 0, 0.32654, 5e-6),
    KX_CV1(KX_R152a_WE_Psat_, 0, 2.6413, 5e-5),
    KX_CV2(KX_R22_WE_DTX_, 0, 0, 1281.58, 5e-3),
    KX_CV2(KX_R134a_WE_DTX_, 0, 0, 1294.89, 5e-3),
    KX_CV2(KX_R123_WE_DTX_, 0, 0, 1525.90, 5e-3),
    KX_CV2(KX_R152a_WE_DTX_, 0, 0, 958.84, 5e-3),
    KX_CV2(KX_R22_WE_HTX_, 0, 0, 200.00, 5e-3),
    KX_CV2(KX_R134a_WE_HTX_, 0, 0, 200.01, 5e-3),
    KX_CV2(KX_R123_WE_HTX_, 0, 0, 200.00, 5e-3),
    KX_CV2(KX_R152a_WE_HTX_, 0, 0, 199.99, 5e-3),
    KX_CV2(KX_R22_WE_DTX_, 0, 1, 21.242, 5e-4),
    KX_CV2(KX_R134a_WE_DTX_, 0, 1, 14.428, 5e-4),
    KX_CV2(KX_R123_WE_DTX_, 0, 1, 2.2426, 5e-5),
    KX_CV2(KX_R152a_WE_DTX_, 0, 1, 8.3793, 5e-5),
    KX_CV2(KX_R22_WE_HTX_, 0, 1, 404.98, 5e-3),
    KX_CV2(KX_R134a_WE_HTX_, 0, 1, 398.62, 5e-3),
    KX_CV2(KX_R123_WE_HTX_, 0, 1, 381.43, 5e-3),
    KX_CV2(KX_R152a_WE_HTX_, 0, 1, 506.71, 5e-3),
    KX_CV2(KX_R22_WE_STX_, 0, 1, 1.7504, 5e-5),
    KX_CV2(KX_R134a_WE_STX_, 0, 1, 1.7271, 5e-5),
    KX_CV2(KX_R123_WE_STX_, 0, 1, 1.6642, 5e-5),
    KX_CV2(KX_R152a_WE_STX_, 0, 1, 2.1229, 5e-5),
    // the reference state: s' = 1 kJ/kgK at 0 °C to about four digits
    KX_CV2(KX_R22_WE_STX_, 0, 0, 1.0000, 5e-5),
    KX_CV2(KX_R134a_WE_STX_, 0, 0, 1.0000, 5e-5),
    KX_CV2(KX_R123_WE_STX_, 0, 0, 1.0000, 5e-5),
    KX_CV2(KX_R152a_WE_STX_, 0, 0, 1.0000, 5e-5),
    // saturation temperatures at the highest vapour pressure
    KX_CV1(KX_NH3_WE_Tsat_, 60, 97.89, 5e-3),
    KX_CV1(KX_R22_WE_Tsat_, 35, 77.71, 5e-3),
    KX_CV1(KX_R134a_WE_Tsat_, 35, 93.73, 5e-3),
    KX_CV1(KX_R123_WE_Tsat_, 30, 171.30, 5e-3),
    KX_CV1(KX_R152a_WE_Tsat_, 35, 99.88, 5e-3),
};

class CheckValue : public ::testing::TestWithParam<TCheckValue> {};

TEST_P(CheckValue, Matches) {
    const TCheckValue& c = GetParam();
    const TCallResult r = c.f1 ? Call1(c.f1, c.a) : Call2(c.f2, c.a, c.b);
    ASSERT_EQ(r.code, 0) << r.msg;
    EXPECT_EQ(r.msg, "");
    EXPECT_NEAR(r.value, c.expected, c.tolerance);
}

INSTANTIATE_TEST_SUITE_P(Published, CheckValue, ::testing::ValuesIn(kCheckValues), [](const auto& info) {
    std::string n;
    for (char ch : std::string(info.param.name))
        n += std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
    return n;
});

TEST(Constants, MolarMassAndCriticalPoint) {
    const struct {
        TExport0 f;
        double v;
    } rows[] = {{KX_NH3_WE_MM_, 17.0305}, {KX_R22_WE_Tc_, 96.13}, {KX_R134a_WE_Pc_, 40.56},
                {KX_R123_WE_MM_, 152.931}, {KX_R152a_WE_Tc_, 113.26}};
    for (const auto& r : rows) {
        const TCallResult c = Invoke([&](unsigned char* m, std::int32_t mx, std::int32_t* e) { return r.f(m, mx, e); });
        EXPECT_EQ(c.value, r.v);
        EXPECT_EQ(c.code, 0);
        EXPECT_EQ(c.msg, "");
    }
}

// ---- range messages -------------------------------------------------------------

struct TRangeCase {
    TCallResult got;
    std::int32_t code;
    const char* msg;
};

TEST(Ranges, MessagesAndCodes) {
    const TRangeCase cases[] = {
        {Call1(KX_NH3_WE_Psat_, -77.66), 2,
         "KX_NH3_WE_PsatT; Temperature lower than minimum value of -77.650 \xB0" "C."},
        // VPT keeps the code of the failed DPT under its own origin
        {Call2(KX_NH3_WE_VPT_, 1, -80), 2, "KX_NH3_WE_VPT; Temperature lower than minimum value of -77.650 \xB0" "C."},
        {Call2(KX_NH3_WE_DPT_, 1, -80), 2, "KX_NH3_WE_DPT; Temperature lower than minimum value of -77.650 \xB0" "C."},
        // the pressure is checked first
        {Call2(KX_NH3_WE_DPT_, 0.01, -80), 4, "KX_NH3_WE_DPT; Pressure lower than minimum value of 0.061 bar(a)."},
        {Call2(KX_NH3_WE_DTX_, 0, 1.2), 7, "KX_NH3_WE_DTX; Vapour Fraction higher than maximum value of 1.000 -."},
        {Call2(KX_NH3_WE_DTX_, 0, -0.1), 6, "KX_NH3_WE_DTX; Vapour Fraction lower than minimum value of 0.000 -."},
        {Call2(KX_NH3_WE_HTX_, 98, 0.5), 3, "KX_NH3_WE_HTX; Temperature higher than maximum value of 97.886 \xB0" "C."},
        {Call1(KX_R22_WE_Tsat_, 0.0148), 4, "KX_R22_WE_TsatP; Pressure lower than minimum value of 0.015 bar(a)."},
        {Call2(KX_R134a_WE_HPX_, 35.01, 0.5), 5, "KX_R134a_WE_HPX; Pressure higher than maximum value of 35.000 bar(a)."},
        // flash failures under the caller's origin, with the flash's code
        {Call2(KX_R123_WE_TPH_, 1, -100), 8, "KX_R123_WE_TPH; Enthalpy lower than minimum value of 130.261 kJ/kg."},
        {Call2(KX_R123_WE_XPH_, 1, 1e4), 9, "KX_R123_WE_XPH; Enthalpy higher than maximum value of 537.776 kJ/kg."},
        {Call2(KX_R152a_WE_TPS_, 1, -5), 10, "KX_R152a_WE_TPS; Entropy lower than minimum value of 0.423 kJ/kgK."},
        {Call2(KX_R152a_WE_HPS_, 1, 50), 11, "KX_R152a_WE_HPS; Entropy higher than maximum value of 2.805 kJ/kgK."},
        // SPH checks the vapour's lowest pressure itself
        {Call2(KX_NH3_WE_SPH_, 0.07, 0), 4, "KX_NH3_WE_SPH; Pressure lower than minimum value of 0.087 bar(a)."},
    };
    for (const TRangeCase& c : cases) {
        EXPECT_EQ(c.got.msg, c.msg);
        EXPECT_EQ(c.got.code, c.code) << c.msg;
        EXPECT_EQ(c.got.value, 0) << c.msg;
    }
}

// Every function that takes a pressure refuses one beyond the highest the
// fluid's equations know: a compressed liquid up to the vapour-pressure
// equation's critical value (113.393 bar(a) for ammonia), a vapour up to
// Pmax_V; a pressure or a flash input that is not a number fails too.
TEST(Ranges, EveryPressureHasAnUpperBound) {
    constexpr double inf = std::numeric_limits<double>::infinity();
    const std::string liquidMax = "Pressure higher than maximum value of 113.393 bar(a).";
    const TRangeCase cases[] = {
        {Call2(KX_NH3_WE_DPT_, 1e300, 0), 5, "KX_NH3_WE_DPT; "},
        {Call2(KX_NH3_WE_DPT_, inf, 0), 5, "KX_NH3_WE_DPT; "},
        {Call2(KX_NH3_WE_HPT_, 113.3927, 0), 5, "KX_NH3_WE_HPT; "},
        {Call2(KX_NH3_WE_VPT_, inf, 0), 5, "KX_NH3_WE_VPT; "},
        {Call2(KX_NH3_WE_XPH_, inf, 831.1), 5, "KX_NH3_WE_XPH; "},
        {Call2(KX_NH3_WE_TPH_, 1e300, 200), 5, "KX_NH3_WE_TPH; "},
        {Call2(KX_NH3_WE_DPH_, inf, 200), 5, "KX_NH3_WE_DPH; "},
        {Call2(KX_NH3_WE_VPH_, inf, 200), 5, "KX_NH3_WE_VPH; "},
    };
    for (const TRangeCase& c : cases) {
        EXPECT_EQ(c.got.msg, c.msg + liquidMax);
        EXPECT_EQ(c.got.code, c.code) << c.msg;
        EXPECT_EQ(c.got.value, 0) << c.msg;
    }
    const TRangeCase notANumber[] = {
        {Call2(KX_NH3_WE_DPT_, std::nan(""), 0), 1, "KX_NH3_WE_DPT; Pressure is not a number."},
        {Call2(KX_R22_WE_XPH_, 3, std::nan("")), 1, "KX_R22_WE_XPH; Enthalpy is not a number."},
        {Call2(KX_R22_WE_TPS_, 3, std::nan("")), 1, "KX_R22_WE_TPS; Entropy is not a number."},
    };
    for (const TRangeCase& c : notANumber) {
        EXPECT_EQ(c.got.msg, c.msg);
        EXPECT_EQ(c.got.code, c.code) << c.msg;
    }
    // Up to that bound the liquid still answers, as it does above Pmax_V.
    EXPECT_EQ(Call2(KX_NH3_WE_DPT_, 113.3926, 0).value, Call2(KX_NH3_WE_DTX_, 0, 0).value);
}

// Between the liquid's lowest pressure and the saturation pressure of the
// vapour's lowest temperature, a vapour at or above that temperature
// flashes; any other state there is refused with the lowest pressure at
// which it could be answered.
TEST(Flash, VapourBelowTheSaturatedVapoursLowestPressure) {
    struct TRow {
        TExport2 HPT, TPH, XPH, DPH, DPT;
        double P, T;
    };
    const TRow rows[] = {
        {KX_NH3_WE_HPT_, KX_NH3_WE_TPH_, KX_NH3_WE_XPH_, KX_NH3_WE_DPH_, KX_NH3_WE_DPT_, 0.07, -8.5},
        {KX_NH3_WE_HPT_, KX_NH3_WE_TPH_, KX_NH3_WE_XPH_, KX_NH3_WE_DPH_, KX_NH3_WE_DPT_, 0.0610, -73.149},
        {KX_R134a_WE_HPT_, KX_R134a_WE_TPH_, KX_R134a_WE_XPH_, KX_R134a_WE_DPH_, KX_R134a_WE_DPT_, 0.02, 40},
        {KX_R152a_WE_HPT_, KX_R152a_WE_TPH_, KX_R152a_WE_XPH_, KX_R152a_WE_DPH_, KX_R152a_WE_DPT_, 0.028, 150},
    };
    for (const TRow& r : rows) {
        const std::string where = std::to_string(r.P) + " bar " + std::to_string(r.T);
        const double h = Call2(r.HPT, r.P, r.T).value;
        const TCallResult t = Call2(r.TPH, r.P, h);
        EXPECT_EQ(t.code, 0) << where << ": " << t.msg;
        EXPECT_NEAR(t.value, r.T, 3e-6) << where;
        EXPECT_EQ(Call2(r.XPH, r.P, h).value, 1) << where;
        EXPECT_NEAR(Call2(r.DPH, r.P, h).value, Call2(r.DPT, r.P, r.T).value, 1e-9) << where;
    }
    // The reported case: a vapour at 0.07 bar(a), about -8.56 °C.
    EXPECT_NEAR(Call2(KX_NH3_WE_TPH_, 0.07, 1482.54).value, -8.5647, 5e-5);
    // Below the vapour's lowest temperature at that pressure: refused.
    const TCallResult gap = Call2(KX_NH3_WE_TPH_, 0.07, 1300);
    EXPECT_EQ(gap.code, 4);
    EXPECT_EQ(gap.msg, "KX_NH3_WE_TPH; Pressure lower than minimum value of 0.087 bar(a).");
}

// ---- choice of phase and flashes --------------------------------------------------

TEST(Phase, DensityAndEnthalpyAtTheLiquidLimits) {
    // At TmaxH_L (126.85 °C) above Psat: DPT takes the vapour, HPT the liquid.
    const double T = 126.85;
    const double Ps = Call1(KX_NH3_WE_Psat_, T).value;
    ASSERT_GT(Ps, 60);  // the vapour path's pressures end at 60 bar(a)
    const TCallResult d = Call2(KX_NH3_WE_DPT_, Ps + 1, T);
    EXPECT_EQ(d.code, 5) << d.msg;  // vapour path: above Pmax_V
    const TCallResult h = Call2(KX_NH3_WE_HPT_, Ps + 1, T);
    EXPECT_EQ(h.code, 0) << h.msg;
    EXPECT_NEAR(h.value, 941.88, 5e-3);  // H_Max_L
    // Below TmaxH_L a pressure equal to the saturation pressure is vapour.
    const double Ps0 = Call1(KX_R22_WE_Psat_, 0).value;
    EXPECT_EQ(Call2(KX_R22_WE_DPT_, Ps0, 0).value, Call2(KX_R22_WE_DTX_, 0, 1).value);
    EXPECT_EQ(Call2(KX_R22_WE_HPT_, Ps0, 0).value, Call2(KX_R22_WE_HTX_, 0, 1).value);
    EXPECT_EQ(Call2(KX_R22_WE_DPT_, Ps0 * 1.0001, 0).value, Call2(KX_R22_WE_DTX_, 0, 0).value);
    // Just below the saturation temperature SPT gives the liquid, at it the vapour.
    const double Ts = Call1(KX_R134a_WE_Tsat_, 5).value;
    EXPECT_EQ(Call2(KX_R134a_WE_SPT_, 5, Ts).value, Call2(KX_R134a_WE_SPX_, 5, 1).value);
    EXPECT_LT(Call2(KX_R134a_WE_SPT_, 5, Ts - 0.01).value, Call2(KX_R134a_WE_SPX_, 5, 0).value);
}

TEST(Phase, FamiliesDifferOnlyInTheirFluid) {
    const TCallResult a = Call2(KX_R22_WE_HPT_, 1, 20);
    const TCallResult b = Call2(KX_R134a_WE_HPT_, 1, 20);
    EXPECT_EQ(a.code, 0);
    EXPECT_EQ(b.code, 0);
    EXPECT_NE(a.value, b.value);
    EXPECT_EQ(Call2(KX_R22_WE_HPT_, 1, 500).msg.rfind("KX_R22_WE_HPT;", 0), 0u);
    EXPECT_EQ(Call2(KX_R134a_WE_HPT_, 1, 500).msg.rfind("KX_R134a_WE_HPT;", 0), 0u);
}

TEST(Flash, EdgesOfTheEnthalpyAndEntropyFlashes) {
    // A liquid above Pmax_V still flashes: the liquid exit comes first.
    const double h = Call2(KX_NH3_WE_HTX_, 20, 0).value;
    const TCallResult t = Call2(KX_NH3_WE_TPH_, 100, h);
    EXPECT_EQ(t.code, 0) << t.msg;
    EXPECT_NEAR(t.value, 20, 1e-6);
    EXPECT_EQ(Call2(KX_NH3_WE_XPH_, 100, h).value, 0);
    // The saturated vapour's enthalpy takes the two-phase path: X = 1 at Tsat.
    const double P = 3;
    const double hv = Call2(KX_R152a_WE_HPX_, P, 1).value;
    EXPECT_EQ(Call2(KX_R152a_WE_XPH_, P, hv).value, 1);
    EXPECT_EQ(Call2(KX_R152a_WE_TPH_, P, hv).value, Call1(KX_R152a_WE_Tsat_, P).value);
    EXPECT_EQ(Call2(KX_R152a_WE_DPH_, P, hv).value, Call2(KX_R152a_WE_DPX_, P, 1).value);
    // The saturated liquid's entropy: X = 0 from the two-phase path.
    const double sl = Call2(KX_R22_WE_SPX_, P, 0).value;
    EXPECT_EQ(Call2(KX_R22_WE_XPS_, P, sl).value, 0);
    EXPECT_EQ(Call2(KX_R22_WE_TPS_, P, sl).value, Call1(KX_R22_WE_Tsat_, P).value);
    // Lever rule in the two-phase region.
    const double hm = Call2(KX_R134a_WE_HPX_, P, 0.3).value;
    EXPECT_NEAR(Call2(KX_R134a_WE_XPH_, P, hm).value, 0.3, 1e-12);
    EXPECT_NEAR(Call2(KX_R134a_WE_SPH_, P, hm).value, Call2(KX_R134a_WE_SPX_, P, 0.3).value, 1e-12);
    // DPH has no pressure check of its own: a liquid below SPH's lowest
    // pressure reaches the flash.
    const double hl = Call2(KX_NH3_WE_HPT_, 1, -77).value;
    EXPECT_EQ(Call2(KX_NH3_WE_DPH_, 0.07, hl).code, 0);
}

// ---- round trips --------------------------------------------------------------------

class RoundTrip : public ::testing::TestWithParam<TFluidFamily> {};

// T -> h -> T closes to the enthalpy tolerance of the temperature searches
// (1e-6 kJ/kg, a few 1e-6 K); T -> s -> T to the entropy tolerance
// (1e-6 kJ/kgK in the liquid, 1e-7 in the vapour: up to a few 1e-4 K).
TEST_P(RoundTrip, ThroughEnthalpyAndEntropy) {
    const TFluidFamily& f = GetParam();
    const double PminV = Call1(f.Psat, f.Tmin_V).value;
    int states = 0;
    for (int i = 1; i <= 7; ++i) {
        const double P = PminV * std::pow(f.Pmax_V / PminV, i / 7.0);
        const double Ts = Call1(f.Tsat, P).value;
        for (int j = 1; j <= 6; ++j) {
            const double TL = std::max(f.TminH_L, f.Tmin_V) + (Ts - std::max(f.TminH_L, f.Tmin_V)) * j / 6.5;
            const double TV = std::min(f.Tmax_V, Ts + (f.Tmax_V - Ts) * j / 6.0);
            for (double T : {TL, TV}) {
                const std::string where = std::string(f.code) + " " + std::to_string(P) + " bar " + std::to_string(T);
                const TCallResult h = Call2(f.HPT, P, T);
                const TCallResult s = Call2(f.SPT, P, T);
                ASSERT_EQ(h.code, 0) << where << h.msg;
                ASSERT_EQ(s.code, 0) << where << s.msg;
                const TCallResult t1 = Call2(f.TPH, P, h.value);
                const TCallResult t2 = Call2(f.TPS, P, s.value);
                EXPECT_EQ(t1.code, 0) << where << t1.msg;
                EXPECT_EQ(t2.code, 0) << where << t2.msg;
                EXPECT_NEAR(t1.value, T, 3e-6) << where;
                EXPECT_NEAR(t2.value, T, 5e-4) << where;
                EXPECT_EQ(Call2(f.XPH, P, h.value).value, T == TL ? 0 : 1) << where;
                ++states;
            }
        }
    }
    EXPECT_EQ(states, 84);
}

// The lowest and highest accepted pressures and temperatures of the
// two-phase functions answer: the saturation temperature found there by
// bisection never falls outside the vapour's range.
TEST_P(RoundTrip, SaturatedStatesAtTheLimitsAnswer) {
    const TFluidFamily& f = GetParam();
    const double PminV = Call1(f.Psat, f.Tmin_V).value;
    const double TsMax = Call1(f.Tsat, f.Pmax_V).value;
    for (double X : {0.0, 0.5, 1.0}) {
        for (TExport2 g : {f.DPX, f.HPX, f.SPX})
            for (double P : {PminV, f.Pmax_V}) {
                const TCallResult r = Call2(g, P, X);
                EXPECT_EQ(r.code, 0) << f.code << " " << P << " " << X << ": " << r.msg;
            }
        for (TExport2 g : {f.DTX, f.HTX, f.STX})
            for (double T : {f.Tmin_V, TsMax}) {
                const TCallResult r = Call2(g, T, X);
                EXPECT_EQ(r.code, 0) << f.code << " " << T << " " << X << ": " << r.msg;
            }
        const double h = Call2(f.HPX, f.Pmax_V, X).value;
        EXPECT_EQ(Call2(f.TPH, f.Pmax_V, h).code, 0) << f.code << " X " << X;
        const double s = Call2(f.SPX, PminV, X).value;
        EXPECT_EQ(Call2(f.TPS, PminV, s).code, 0) << f.code << " X " << X;
    }
}

INSTANTIATE_TEST_SUITE_P(Fluids, RoundTrip, ::testing::ValuesIn(kFamilies),
                         [](const auto& info) { return std::string(info.param.code).substr(3); });

}  // namespace
