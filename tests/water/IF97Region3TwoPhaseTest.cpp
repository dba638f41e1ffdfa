// Region 3 below the critical pressure: the boundary equations that guess a
// two-phase state against their published values, and the temperatures
// from (p,h) and (p,s) between the saturated states of the Maxwell
// iteration, which decide the answer.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "water/KX_WS_IF97_Internal.h"
#include "water/KX_WS_IF97_Lib_Root.h"

using namespace kx;

namespace {

struct TBoundary {
    const char* name;
    double (*f)(double);
    double y;         // J/kg or J/(kg K)
    double expected;  // MPa, as printed
};
class IF97Region3SaturationBoundary : public testing::TestWithParam<TBoundary> {};
TEST_P(IF97Region3SaturationBoundary, MatchesPrintedDigits) {
    const TBoundary& c = GetParam();
    EXPECT_NEAR(c.f(c.y) / 1e6, c.expected, 5e-9);
}
// IAPWS SR3-03(2014), the checks of Eqs. 10 and 11.
INSTANTIATE_TEST_SUITE_P(Published, IF97Region3SaturationBoundary, testing::Values(
    TBoundary{"h1700kJ", if97::R3_PsatH, 1700e3, 0.1724175718e2},
    TBoundary{"h2000kJ", if97::R3_PsatH, 2000e3, 0.2193442957e2},
    TBoundary{"h2400kJ", if97::R3_PsatH, 2400e3, 0.2018090839e2},
    TBoundary{"s3p8kJ", if97::R3_PsatS, 3.8e3, 0.1687755057e2},
    TBoundary{"s4p2kJ", if97::R3_PsatS, 4.2e3, 0.2164451789e2},
    TBoundary{"s5p2kJ", if97::R3_PsatS, 5.2e3, 0.1668968482e2}),
    [](const testing::TestParamInfo<TBoundary>& i) { return std::string(i.param.name); });

// Every state between the Maxwell iteration's saturated states answers the
// saturation temperature, from 16.53 MPa (below 16.5292 MPa the vapour side
// is region 2's) to the critical pressure, closer together near it; a
// little outside them the answer leaves it on the right side.
// The fractions crowd the saturated states, where the quick answer from
// Newton's method must give way to the Maxwell iteration's.
TEST(IF97Region3TwoPhase, TemperatureBetweenTheMaxwellSaturatedStates) {
    constexpr double kFractions[] = {1e-9, 2e-4, 1.2e-3, 0.01, 0.03, 0.3, 0.5, 0.9, 0.97, 0.9988, 0.9998, 1 - 1e-9};
    std::vector<double> pressures;
    for (int i = 0; i < 40; ++i) pressures.push_back(16.53e6 + (IF97_Pc - 16.53e6) * i / 40.0);
    for (double p : {21.99e6, 22.0e6, 22.02e6, 22.04e6, 22.05e6, 22.06e6, IF97_Pc - 100.0}) pressures.push_back(p);
    int answered = 0;
    for (double p : pressures) {
        const double Ts = IF97_TsatP(p);
        double hL, hV;
        ASSERT_TRUE(if97::R3_SaturatedEnthalpies(p, hL, hV)) << p;
        const double sL = IF97_R3_SPX(p, 0.0), sV = IF97_R3_SPX(p, 1.0);
        for (double x : kFractions) {
            const double h = hL + x * (hV - hL), s = sL + x * (sV - sL);
            EXPECT_EQ(IF97_TPH(p, h), Ts) << p << " " << x;
            EXPECT_EQ(IF97_R3_TPH(p, h), Ts) << p << " " << x;
            EXPECT_EQ(IF97_TPS(p, s), Ts) << p << " " << x;
            ++answered;
        }
        // One-phase a little outside: below Ts on the liquid side, above it
        // on the vapour side (or Ts itself, where the isobar is that steep).
        const double dh = 1e-3 * (hV - hL), ds = 1e-3 * (sV - sL);
        EXPECT_LE(IF97_TPH(p, hL - dh), Ts) << p;
        EXPECT_GE(IF97_TPH(p, hV + dh), Ts) << p;
        EXPECT_LE(IF97_TPS(p, sL - ds), Ts) << p;
        EXPECT_GE(IF97_TPS(p, sV + ds), Ts) << p;
    }
    EXPECT_EQ(answered, 47 * 12);
}

// The band of the quick answer covers the difference between the saturated
// states of Newton's method, as it solves them for that answer, and those
// of the Maxwell iteration: 1e-3 of the saturated difference below
// 646.85 K, 2e-2 up to 647.09 K (the Maxwell iteration stops about 1e-3
// off from 646.89 K on).
TEST(IF97Region3TwoPhase, QuickSaturatedStatesWithinTheBand) {
    struct Row {
        double T, bound;
    };
    for (const Row& r : {Row{623.2, 3e-4}, Row{640.0, 3e-4}, Row{646.2, 3e-4}, Row{646.84, 3e-4}, Row{646.86, 1e-2},
                         Row{646.9, 1e-2}, Row{647.0, 1e-2}, Row{647.05, 1e-2}, Row{647.089, 1e-2}}) {
        const double p = IF97_PsatT(r.T), Ts = IF97_TsatP(p);
        double hL, hV;
        ASSERT_TRUE(if97::R3_SaturatedEnthalpies(p, hL, hV)) << r.T;
        const double sL = IF97_R3_SPX(p, 0.0), sV = IF97_R3_SPX(p, 1.0);
        if97::TR3Saturated n;
        ASSERT_TRUE(if97::R3_SaturatedNewton(Ts, 1e-3, n)) << r.T;
        EXPECT_LT(std::fabs(n.hL - hL), r.bound * (hV - hL)) << r.T;
        EXPECT_LT(std::fabs(n.hV - hV), r.bound * (hV - hL)) << r.T;
        EXPECT_LT(std::fabs(n.sL - sL), r.bound * (sV - sL)) << r.T;
        EXPECT_LT(std::fabs(n.sV - sV), r.bound * (sV - sL)) << r.T;
    }
}

// The quick test says nothing near the saturated states, near the critical
// point, or where the boundary equation puts the state outside the dome.
TEST(IF97Region3TwoPhase, QuickTestOnlyWellInside) {
    const double p = 20e6, Ts = IF97_TsatP(p);
    double hL, hV;
    ASSERT_TRUE(if97::R3_SaturatedEnthalpies(p, hL, hV));
    EXPECT_TRUE(if97::R3_LikelyTwoPhase(p, 0.5 * (hL + hV), false));
    EXPECT_TRUE(if97::R3_WellInsideTwoPhase(Ts, 0.5 * (hL + hV), false));
    EXPECT_FALSE(if97::R3_WellInsideTwoPhase(Ts, hL + 5e-4 * (hV - hL), false));
    EXPECT_FALSE(if97::R3_WellInsideTwoPhase(Ts, hV - 5e-4 * (hV - hL), false));
    EXPECT_FALSE(if97::R3_LikelyTwoPhase(p, hL - 0.01 * (hV - hL), false));
    EXPECT_FALSE(if97::R3_LikelyTwoPhase(p, hV + 0.01 * (hV - hL), false));
    EXPECT_FALSE(if97::R3_WellInsideTwoPhase(647.095, 2.085e6, false));  // left to the Maxwell iteration
    EXPECT_FALSE(if97::R3_LikelyTwoPhase(IF97_Pc + 1.0, 2.08e6, false));
    EXPECT_FALSE(if97::R3_LikelyTwoPhase(IF97_Ps13 - 1.0, 2.0e6, false));
}

}  // namespace
