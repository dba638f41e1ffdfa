// The VP1 library through its exports: published check values, each
// export's range checks with their ≤ and < bounds and computed limits, the
// two-phase and liquid branches of the inverse functions, round trips, the
// searches that do not converge, and the hostile-input sweep.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "libraries/purefluid/KX_VP1_WE_400/KX_VP1_WE_400.h"
#include "libraries/purefluid/KX_VP1_WE_400/KX_VP1_WE_Lib.h"
#include "tests/libraries/ExportSweep.h"

namespace {

#define KX_VP1_ROW0(Name, Routine) {#Name, 0, Name, nullptr, nullptr},
#define KX_VP1_ROW1(Name, Routine, A) {#Name, 1, nullptr, Name, nullptr},
#define KX_VP1_ROW2(Name, Routine, A, B) {#Name, 2, nullptr, nullptr, Name},
const TExportRow kExports[] = {KX_VP1_WE_400_EXPORT_ROWS(KX_VP1_ROW0, KX_VP1_ROW1, KX_VP1_ROW2)};

TCallResult C1(TExport1 f, double a) {
    return Invoke([&](unsigned char* m, std::int32_t mx, std::int32_t* c) { return f(a, m, mx, c); });
}
TCallResult C2(TExport2 f, double a, double b) {
    return Invoke([&](unsigned char* m, std::int32_t mx, std::int32_t* c) { return f(a, b, m, mx, c); });
}
double V1(TExport1 f, double a) { return C1(f, a).value; }
double V2(TExport2 f, double a, double b) { return C2(f, a, b).value; }

struct TCheckValue {
    const char* name;
    double got, expected, tolerance;
};

TEST(CheckValues, Correlations) {
    const TCheckValue rows[] = {
        {"PsatT(12)", V1(KX_VP1_WE_PsatT_, 12), 0, 0},
        {"PsatT(100)", V1(KX_VP1_WE_PsatT_, 100), 0.0135459, 5e-8},
        {"PsatT(400)", V1(KX_VP1_WE_PsatT_, 400), 10.875589, 5e-7},
        {"PsatT(425)", V1(KX_VP1_WE_PsatT_, 425), 14.733690, 5e-7},
        {"LatentHeat(400)", V2(KX_VP1_WE_HTX_, 400, 1) - V2(KX_VP1_WE_HTX_, 400, 0), 205.04835, 5e-6},
        {"HLiquid(100)", V2(KX_VP1_WE_HTX_, 100, 0), 163.566927, 5e-7},
        {"SLiquid(12)", V2(KX_VP1_WE_STX_, 12, 0), 0.0650413, 5e-8},
        {"SLiquid(300)", V2(KX_VP1_WE_STX_, 300, 0), 1.377434, 5e-7},
        {"DT(12)", V1(KX_VP1_WE_DT_, 12), 1072.46276, 5e-6},
        {"VT(12)", V1(KX_VP1_WE_VT_, 12), 1 / 1072.46276, 5e-12},
        {"CT(100)", V1(KX_VP1_WE_CT_, 100), 1.7735292, 5e-8},
        {"TCT(100)", V1(KX_VP1_WE_TCT_, 100), 0.12764996, 5e-9},
        {"KVT(100)", V1(KX_VP1_WE_KVT_, 100), 9.4353041e-7, 5e-15},
        {"DVT(100)", V1(KX_VP1_WE_DVT_, 100), V1(KX_VP1_WE_DT_, 100) * 9.4353041e-7, 1e-11},
        {"PrT(100)", V1(KX_VP1_WE_PrT_, 100), 13.08156, 5e-6},
        {"TsatP(1)", V1(KX_VP1_WE_TsatP_, 1), 256.567, 5e-4},
        {"HPX(1, 0.5)", V2(KX_VP1_WE_HPX_, 1, 0.5), 621.686, 5e-4},
        {"SPX(1, 0.5)", V2(KX_VP1_WE_SPX_, 1, 0.5), 1.47802, 5e-6},
        {"HPT(20, 300)", V2(KX_VP1_WE_HPT_, 20, 300), 574.7222, 5e-5},
        {"MM", Invoke([](unsigned char* m, std::int32_t mx, std::int32_t* c) { return KX_VP1_WE_MM_(m, mx, c); })
                   .value,
         165.971, 0},
    };
    for (const TCheckValue& r : rows) EXPECT_NEAR(r.got, r.expected, r.tolerance) << r.name;
}

TEST(CheckValues, IdentitiesOfTheCorrelations) {
    // PsatT is continuous at 100 °C; TsatP inverts it; the compressed liquid
    // at its saturation pressure is the saturated liquid; SPT ignores P.
    EXPECT_NEAR(V1(KX_VP1_WE_PsatT_, 100 - 1e-9), V1(KX_VP1_WE_PsatT_, 100), 1e-12);
    for (double T : {30.0, 150.0, 300.0, 420.0}) {
        const double Ps = V1(KX_VP1_WE_PsatT_, T);
        const double Ts = V1(KX_VP1_WE_TsatP_, Ps);
        EXPECT_NEAR(V1(KX_VP1_WE_PsatT_, Ts), Ps, 1e-6) << T;
        EXPECT_NEAR(V2(KX_VP1_WE_HPT_, Ps, T), V2(KX_VP1_WE_HTX_, T, 0), 1e-12) << T;
        EXPECT_EQ(V2(KX_VP1_WE_SPT_, 1, T), V2(KX_VP1_WE_SPT_, 900, T)) << T;
    }
}

struct TRangeCase {
    TCallResult got;
    std::int32_t code;
    const char* msg;
};

TEST(Ranges, BoundsAndMessages) {
    const std::string deg = "\xB0" "C";
    const TRangeCase cases[] = {
        {C1(KX_VP1_WE_PsatT_, 5), 2, "KX_VP1_WE_PsatT; Temperature lower than minimum value of 12.000 \xB0" "C."},
        {C1(KX_VP1_WE_PsatT_, 11.9), 2, nullptr},
        {C1(KX_VP1_WE_PsatT_, 425.1), 3, "KX_VP1_WE_PsatT; Temperature higher than maximum value of 425.000 \xB0" "C."},
        // ≤ fails at the lowest pressure in TsatP, SPT and the functions of P with h or s
        {C1(KX_VP1_WE_TsatP_, 0.001), 4,
         "KX_VP1_WE_TsatP; Pressure lower than or equal to minimum value of 0.001 bar(a)."},
        {C2(KX_VP1_WE_SPT_, 0.001, 100), 4, nullptr},
        {C2(KX_VP1_WE_TPH_, 0.001, 100), 4, nullptr},
        {C2(KX_VP1_WE_HPS_, 0.001, 0.5), 4, nullptr},
        {C1(KX_VP1_WE_TsatP_, 14.734), 5, "KX_VP1_WE_TsatP; Pressure higher than maximum value of 14.734 bar(a)."},
        {C2(KX_VP1_WE_HPX_, 14.733, 0.5), 5, "KX_VP1_WE_HPX; Pressure higher than maximum value of 14.730 bar(a)."},
        {C2(KX_VP1_WE_SPX_, 0.0009, 0.5), 4, nullptr},
        {C2(KX_VP1_WE_STX_, 100, 1.5), 7, "KX_VP1_WE_STX; Vapour Fraction higher than maximum value of 1.000 -."},
        {C2(KX_VP1_WE_HTX_, 100, -0.5), 6, nullptr},
        // HPT: temperature first, then the pressure down to the saturation pressure
        {C2(KX_VP1_WE_HPT_, 1, 300), 4, "KX_VP1_WE_HPT; Pressure lower than minimum value of 2.403 bar(a)."},
        {C2(KX_VP1_WE_HPT_, 0.0005, 5), 2, nullptr},
        {C2(KX_VP1_WE_SPT_, 0.0005, 5), 4, nullptr},
        {C2(KX_VP1_WE_HPT_, 1001, 300), 5, nullptr},
        // computed limits of the functions of P with h or s
        {C2(KX_VP1_WE_XPH_, 5, 1e4), 9, "KX_VP1_WE_XPH; Enthalpy higher than maximum value of 922.450 kJ/kg."},
        {C2(KX_VP1_WE_TPH_, 5, 0), 8, nullptr},
        {C2(KX_VP1_WE_TPS_, 5, 10), 11, nullptr},
        {C2(KX_VP1_WE_XPS_, 5, 0), 10, nullptr},
        {C2(KX_VP1_WE_XTH_, 200, 0), 8, nullptr},
        {C2(KX_VP1_WE_XTS_, 200, 5), 11, nullptr},
    };
    for (const TRangeCase& c : cases) {
        if (c.msg) {
            EXPECT_EQ(c.got.msg, c.msg);
        }
        EXPECT_EQ(c.got.code, c.code) << c.got.msg;
        EXPECT_EQ(c.got.value, 0) << c.got.msg;
    }
    // Each side of the inclusive bounds passes.
    EXPECT_EQ(C1(KX_VP1_WE_TsatP_, 14.733).code, 0);
    EXPECT_EQ(C2(KX_VP1_WE_HPX_, 0.001, 0.5).code, 0);
    EXPECT_EQ(C1(KX_VP1_WE_PsatT_, 12).code, 0);
    EXPECT_EQ(C2(KX_VP1_WE_HPT_, 20, 300).code, 0);
}

TEST(Inverse, TwoPhaseAndLiquidBranches) {
    const double P = 2, Ts = V1(KX_VP1_WE_TsatP_, P);
    const double hl = V2(KX_VP1_WE_HPX_, P, 0), hv = V2(KX_VP1_WE_HPX_, P, 1);
    const double hm = (hl + hv) / 2;
    EXPECT_EQ(V2(KX_VP1_WE_TPH_, P, hm), Ts);
    EXPECT_NEAR(V2(KX_VP1_WE_XPH_, P, hm), 0.5, 1e-12);
    EXPECT_EQ(V2(KX_VP1_WE_XPH_, P, hv), 1);
    EXPECT_NEAR(V2(KX_VP1_WE_SPH_, P, hm), V2(KX_VP1_WE_SPX_, P, 0.5), 1e-12);
    EXPECT_LT(V2(KX_VP1_WE_TPH_, P, hl - 20), Ts);
    EXPECT_EQ(V2(KX_VP1_WE_XPH_, P, hl - 20), 0);
    const double sm = V2(KX_VP1_WE_SPX_, P, 0.25);
    EXPECT_NEAR(V2(KX_VP1_WE_HPS_, P, sm), V2(KX_VP1_WE_HPX_, P, 0.25), 1e-9);
    // At 14.73 bar(a) and above everything is liquid up to 425 °C.
    for (double Pl : {14.73, 100.0}) {
        const double h = V2(KX_VP1_WE_HPT_, Pl, 424);
        EXPECT_EQ(V2(KX_VP1_WE_XPH_, Pl, h), 0);
        EXPECT_NEAR(V2(KX_VP1_WE_TPH_, Pl, h), 424, 1e-2);
        EXPECT_EQ(V2(KX_VP1_WE_XPS_, Pl, V2(KX_VP1_WE_SPT_, Pl, 424)), 0);
    }
    // XTH between the saturated states, 0 and 1 at the ends.
    EXPECT_EQ(V2(KX_VP1_WE_XTH_, 200, V2(KX_VP1_WE_HTX_, 200, 0)), 0);
    EXPECT_EQ(V2(KX_VP1_WE_XTH_, 200, V2(KX_VP1_WE_HTX_, 200, 1)), 1);
    EXPECT_NEAR(V2(KX_VP1_WE_XTS_, 200, V2(KX_VP1_WE_STX_, 200, 0.7)), 0.7, 1e-12);
}

// The liquid searches stop at 0.001 kJ/kg and 1e-6 kJ/kgK, a few 1e-4 K at
// a heat capacity of 1.5 to 2.7 kJ/kgK.
TEST(Inverse, RoundTripsThroughTheLiquid) {
    int states = 0;
    for (double T = 13; T <= 424; T += 29.3) {
        const double Ps = V1(KX_VP1_WE_PsatT_, T);
        for (double P : {Ps * 1.5 + 0.01, 14.73, 300.0}) {
            const TCallResult h = C2(KX_VP1_WE_HPT_, P, T);
            const TCallResult s = C2(KX_VP1_WE_SPT_, P, T);
            ASSERT_EQ(h.code, 0) << h.msg;
            ASSERT_EQ(s.code, 0) << s.msg;
            const TCallResult t1 = C2(KX_VP1_WE_TPH_, P, h.value);
            const TCallResult t2 = C2(KX_VP1_WE_TPS_, P, s.value);
            EXPECT_EQ(t1.code, 0) << t1.msg;
            EXPECT_EQ(t2.code, 0) << t2.msg;
            EXPECT_NEAR(t1.value, T, 1e-3) << P << " bar " << T;
            EXPECT_NEAR(t2.value, T, 1e-3) << P << " bar " << T;
            ++states;
        }
    }
    EXPECT_EQ(states, 45);
}

// A search that has not met its tolerance reports itself instead of
// answering 0 °C, which lies outside VP1's range.
TEST(Convergence, SearchesThatDoNotConvergeAreReported) {
    // No temperature from 12 to 425 °C reaches 20 bar(a) or a negative
    // pressure.
    EXPECT_THROW(kx::vp1::TsatP(20), kx::vp1::ENoConvergence);
    EXPECT_THROW(kx::vp1::TsatP(-1), kx::vp1::ENoConvergence);
    // Through an export: a pressure that is no number passes the range checks.
    const TCallResult r = C1(KX_VP1_WE_TsatP_, std::nan(""));
    EXPECT_EQ(r.code, 26);
    EXPECT_EQ(r.msg, "KX_VP1_WE_TsatP; No convergence.");
    EXPECT_EQ(r.value, 0);
}

TEST(Convergence, AFailedLimitIsNamed) {
    const TCallResult h = C2(KX_VP1_WE_TPH_, std::nan(""), 100);
    EXPECT_EQ(h.code, 1);
    EXPECT_EQ(h.msg, "KX_VP1_WE_TPH; Error in H_Min.");
    // S_Min is the liquid at 12 °C whatever the pressure.
    const TCallResult s = C2(KX_VP1_WE_HPS_, std::nan(""), 1);
    EXPECT_EQ(s.msg, "KX_VP1_WE_HPS; Error in S_Max.");
}

// Hostile inputs and each bound one step either side.
const double kInputs[] = {std::nan(""), std::numeric_limits<double>::infinity(),
                          -std::numeric_limits<double>::infinity(), 1e300, -1e300, 0, -0.0, 0.5, 1,
                          0.001, 0.0009999999, 0.0010000001, 12, 11.9999999, 12.0000001, 425, 424.9999999,
                          425.0000001, 14.73, 14.7299999, 14.7300001, 14.7336901, 1000, 1000.0000001, 300, 800};

class Sweep : public ::testing::TestWithParam<TExportRow> {};
TEST_P(Sweep, AnswersEveryInputSoundly) { SweepExport(GetParam(), kInputs); }
INSTANTIATE_TEST_SUITE_P(AllExports, Sweep, ::testing::ValuesIn(kExports),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Exports, ListHas24Rows) { EXPECT_EQ(std::size(kExports), 24u); }

}  // namespace
