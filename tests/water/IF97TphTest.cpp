// Temperature from pressure and enthalpy: the backward equations it starts
// from against their published verification values, the answers at the
// pressures where the treatment changes, and a strided sweep of every
// pressure-enthalpy and pressure-entropy function over the admitted range
// (the full grid runs in bench/water).
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>

#include "tests/water/IF97Sweep.h"
#include "water/KX_WS_IF97_Internal.h"
#include "water/KX_WS_IF97_Lib.h"
#include "water/KX_WS_IF97_Lib_Root.h"

using namespace kx;

namespace {

struct TBackward {
    const char* name;
    double (*f)(double, double);
    double p, h;      // Pa, J/kg
    double expected;  // K or m3/kg, as printed
    double tolerance;
};
class IF97BackwardTph : public testing::TestWithParam<TBackward> {};
TEST_P(IF97BackwardTph, MatchesPrintedDigits) {
    const TBackward& c = GetParam();
    EXPECT_NEAR(c.f(c.p, c.h), c.expected, c.tolerance);
}
// IAPWS R7-97(2012) Table 7 (region 1, T(p,h)); IAPWS SR3-03(2014) Table 5
// (T3a, T3b, v3a, v3b).
INSTANTIATE_TEST_SUITE_P(Published, IF97BackwardTph, testing::Values(
    TBackward{"T1_3MPa_500kJ", if97::R1_TPH_Backward, 3e6, 500e3, 0.391798509e3, 5e-7},
    TBackward{"T1_80MPa_500kJ", if97::R1_TPH_Backward, 80e6, 500e3, 0.378108626e3, 5e-7},
    TBackward{"T1_80MPa_1500kJ", if97::R1_TPH_Backward, 80e6, 1500e3, 0.611041229e3, 5e-7},
    TBackward{"T2a_1kPa_3000kJ", if97::R2_TPH_Backward, 1e3, 3000e3, 0.534433241e3, 5e-7},
    TBackward{"T2c_60MPa_2700kJ", if97::R2_TPH_Backward, 60e6, 2700e3, 0.791137067e3, 5e-7},
    TBackward{"T3a_20MPa_1700kJ", if97::R3_TPH_Backward, 20e6, 1700e3, 0.6293083892e3, 5e-8},
    TBackward{"T3a_50MPa_2000kJ", if97::R3_TPH_Backward, 50e6, 2000e3, 0.6905718338e3, 5e-8},
    TBackward{"T3a_100MPa_2100kJ", if97::R3_TPH_Backward, 100e6, 2100e3, 0.7336163014e3, 5e-8},
    TBackward{"T3b_20MPa_2500kJ", if97::R3_TPH_Backward, 20e6, 2500e3, 0.6418418053e3, 5e-8},
    TBackward{"T3b_50MPa_2400kJ", if97::R3_TPH_Backward, 50e6, 2400e3, 0.7351848618e3, 5e-8},
    TBackward{"T3b_100MPa_2700kJ", if97::R3_TPH_Backward, 100e6, 2700e3, 0.8420460876e3, 5e-8},
    TBackward{"v3a_20MPa_1700kJ", if97::R3_VPH_Backward, 20e6, 1700e3, 0.1749903962e-2, 5e-13},
    TBackward{"v3a_50MPa_2000kJ", if97::R3_VPH_Backward, 50e6, 2000e3, 0.1908139035e-2, 5e-13},
    TBackward{"v3a_100MPa_2100kJ", if97::R3_VPH_Backward, 100e6, 2100e3, 0.1676229776e-2, 5e-13},
    TBackward{"v3b_20MPa_2500kJ", if97::R3_VPH_Backward, 20e6, 2500e3, 0.6670547043e-2, 5e-13},
    TBackward{"v3b_50MPa_2400kJ", if97::R3_VPH_Backward, 50e6, 2400e3, 0.2801244590e-2, 5e-13},
    TBackward{"v3b_100MPa_2700kJ", if97::R3_VPH_Backward, 100e6, 2700e3, 0.2404234998e-2, 5e-13}),
    [](const testing::TestParamInfo<TBackward>& i) { return std::string(i.param.name); });

TEST(IF97BackwardTph, Region3SubregionBoundary) {
    EXPECT_NEAR(if97::R3_H3ab(25e6), 0.2095936454e7, 5e-4);  // SR3-03, below its Eq. 1
}

// The Newton polish lands on the basic equation itself: h(p, T) = h to well
// inside the iteration's 0.001 J/kg, on the right side of saturation.
TEST(IF97Tph, AnswersSolveTheBasicEquation) {
    struct Row {
        double p, h;
    };
    for (const Row& r : {Row{3e6, 500e3}, Row{80e6, 1500e3}, Row{1e3, 3000e3}, Row{60e6, 2700e3}, Row{5e5, 5e6}}) {
        const double T = IF97_TPH(r.p, r.h);
        EXPECT_NEAR(IF97_HPT(r.p, T, -1), r.h, 1e-4) << r.p << " " << r.h;
    }
    // Region 3: the enthalpy at the answer, with the volume solved on the
    // basic equation, is h.
    for (const Row& r : {Row{20e6, 1700e3}, Row{20e6, 2500e3}, Row{50e6, 2000e3}, Row{100e6, 2700e3}}) {
        double v, T;
        ASSERT_TRUE(if97::R3_StatePH(r.p, r.h, -1, v, T));
        EXPECT_NEAR(IF97_R3_PVT(v, T), r.p, 1e-6 * r.p);
        EXPECT_NEAR(IF97_R3_HVT(v, T), r.h, 1e-6);
        EXPECT_NEAR(IF97_TPH(r.p, r.h), T, 1e-7);
    }
}

// T(p,h) and T(p,s) answer a region 3 two-phase state from the saturated
// states solved by Newton's method when it lies more than 1e-3 of the
// saturated difference inside them; that band must cover their difference
// from the Maxwell iteration's.
TEST(IF97Tph, Region3SaturatedStatesAgreeWithTheMaxwellIteration) {
    for (double T : {623.5, 630.0, 635.0, 640.0, 643.0, 644.35, 645.0, 645.99}) {
        double hL, hV;
        ASSERT_TRUE(if97::R3_SaturatedEnthalpies(IF97_PsatT(T), hL, hV)) << T;
        if97::TR3Saturated n;
        ASSERT_TRUE(if97::R3_SaturatedNewton(IF97_TsatP(IF97_PsatT(T)), 1e-12, n)) << T;
        EXPECT_LT(std::fabs(n.hL - hL), 1e-4 * (hV - hL)) << T;
        EXPECT_LT(std::fabs(n.hV - hV), 1e-4 * (hV - hL)) << T;
        // The entropies likewise, against the Maxwell iteration's.
        const double sL = IF97_R3_SPX(IF97_PsatT(T), 0.0), sV = IF97_R3_SPX(IF97_PsatT(T), 1.0);
        EXPECT_LT(std::fabs(n.sL - sL), 1e-4 * (sV - sL)) << T;
        EXPECT_LT(std::fabs(n.sV - sV), 1e-4 * (sV - sL)) << T;
    }
}

std::string Text(const unsigned char* m) { return std::string(reinterpret_cast<const char*>(m + 1), m[0]); }

// At each pressure where the treatment changes (the region 5 limit of
// 100 bar, the region 3 pressure at 623.15 K and the vapour side's
// 165.292 bar, the critical pressure, the saturation pressure at 0 degC a
// hair below the rounded triple-point pressure, 1000 bar) and one double
// either side: the round trips T -> h -> T over the whole temperature range
// and every pressure-enthalpy/entropy function on an enthalpy and entropy
// grid answer.
TEST(IF97Tph, BoundaryPressuresAnswer) {
    const test::TSweepCounts n = test::IF97Sweep(test::IF97BoundaryPressures(), 80, 60);
    EXPECT_EQ(n.failures, 0);
    EXPECT_EQ(n.roundTripMisses, 0);
    for (const std::string& f : n.firstFailures) ADD_FAILURE() << f;
    EXPECT_LT(n.worstTpsDeviation, 0.05);  // the backward equations T(p,s)
}

// A strided subset of the full sweep of bench/water.
TEST(IF97Tph, WholeRangeAnswers) {
    const test::TSweepCounts n = test::IF97Sweep(test::IF97SweepPressures(48), 60, 60);
    EXPECT_GT(n.states, 50000);
    EXPECT_EQ(n.failures, 0);
    EXPECT_EQ(n.roundTripMisses, 0);
    for (const std::string& f : n.firstFailures) ADD_FAILURE() << f;
}

// Faults found by the sweep, each once by name.
TEST(IF97Tph, BetweenTheSaturationPressureAt0degCAndTheTriplePointPressure) {
    // 611.21268 Pa < p < 611.213 Pa: liquid exists at 0 degC, so the lowest
    // enthalpy is a liquid one; every function used to treat the pressure
    // as all vapour and failed.
    const double p = 0.0061121299;
    unsigned char m[256];
    std::int32_t code = -1;
    const double hL = KX_WS_IF97_HPT(p, 0, m, 255, &code);
    const double sL = KX_WS_IF97_SPT(p, 0, m, 255, &code);
    EXPECT_NEAR(KX_WS_IF97_TPH(p, hL, m, 255, &code), 0, 1e-6);
    EXPECT_EQ(code, 0) << Text(m);
    EXPECT_NEAR(KX_WS_IF97_TPS(p, sL, m, 255, &code), 0, 0.01);
    EXPECT_EQ(code, 0) << Text(m);
    // Two-phase: the saturated mixture, not the 0 of the saturated-state
    // operations below 611.213 Pa.
    const double s = KX_WS_IF97_SPH(p, 1000, m, 255, &code);
    EXPECT_EQ(code, 0) << Text(m);
    const double x = KX_WS_IF97_XPH(p, 1000, m, 255, &code);
    EXPECT_NEAR(s, IF97_R4_SPX(p * 1e5, x) / 1000, 1e-12);
    EXPECT_GT(s, 3);
    EXPECT_GT(KX_WS_IF97_DPS(p, 5, m, 255, &code), 0);
    EXPECT_EQ(code, 0) << Text(m);
}

TEST(IF97Tph, CriticalPressureNextToTheCriticalEnthalpy) {
    // On the critical isobar h rises by kJ/kg within 1e-8 K of Tc; an
    // enthalpy in that step is at the saturation temperature.
    unsigned char m[256];
    std::int32_t code = -1;
    for (double h : {2087.09371341, 2087.5, 2088.0}) {
        const double x = KX_WS_IF97_XPH(220.64, h, m, 255, &code);
        EXPECT_EQ(code, 0) << h << " " << Text(m);
        EXPECT_TRUE(x == 0 || x == 1) << x;
        EXPECT_GT(KX_WS_IF97_DPH(220.64, h, m, 255, &code), 300);
        EXPECT_EQ(code, 0) << h << " " << Text(m);
        EXPECT_NEAR(KX_WS_IF97_TPH(220.64, h, m, 255, &code), 373.946, 1e-6);
    }
}

}  // namespace
