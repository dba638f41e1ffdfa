// Water and steam operations by input pair: region dispatch, saturated
// states, vapour fractions, temperatures from enthalpy or entropy and their
// fixed results outside the range.
#include <gtest/gtest.h>

#include <cfenv>
#include <cmath>
#include <string>

#include "water/KX_WS_IF97_Lib_Root.h"

using namespace kx;

namespace {

// A raised invalid, division-by-zero or overflow flag would make the
// exported function around an operation report a fault.
bool FaultFlagged() { return std::fetestexcept(FE_INVALID | FE_DIVBYZERO | FE_OVERFLOW) != 0; }

TEST(IF97ByRegion, SaturationLineBelowRegion3) {
    const double T = 400, ps = IF97_PsatT(T);
    ASSERT_EQ(IF97_RegionPT(ps, T), 4);
    EXPECT_EQ(IF97_VPT(ps, T), IF97_R1_VPT(ps, T));  // liquid
    EXPECT_EQ(IF97_HPT(ps, T, -1), IF97_R1_HPT(ps, T));
    EXPECT_EQ(IF97_WPT(ps, T), IF97_R2_WPT(ps, T));  // vapour
}

TEST(IF97ByRegion, OutsideEveryRegionIsZero) {
    EXPECT_EQ(IF97_VPT(2e7, 1500), 0);
    EXPECT_EQ(IF97_HPT(0, 300, -1), 0);
    EXPECT_EQ(IF97_WPT(1e5, 200), 0);
}

TEST(IF97ByRegion, Region3SaturationLineTakesTheRequestedSide) {
    const double T = 640, ps = IF97_PsatT(T);
    ASSERT_EQ(IF97_RegionPT(ps, T), 3);
    const double hL = IF97_HPT(ps, T, 0), hV = IF97_HPT(ps, T, 1);
    EXPECT_NEAR(hL, IF97_R3_HTX(T, 0), 2e3);
    EXPECT_NEAR(hV, IF97_R3_HTX(T, 1), 2e3);
    EXPECT_EQ(IF97_HPT(ps, T, -1), hL);  // by region: the liquid, as below 16.53 MPa
    EXPECT_GT(IF97_VPT(ps, T), 0);
}

TEST(IF97ByRegion, PhaseHints) {
    EXPECT_EQ(IF97_HPT(1e5, 350, 7), IF97_HPT(1e5, 350, -1));       // unknown hint: by region
    EXPECT_EQ(IF97_HPT(1e5, 350, 1), IF97_R2_HPT(1e5, 350));         // metastable vapour
    EXPECT_EQ(IF97_HPT(1e6, 1500, 1), IF97_R5_HPT(1e6, 1500));
    // No region 3 volume on the vapour side at 1 MPa, 640 K: a failed value,
    // and the liquid-side enthalpy answers 0 without a raised fault.
    EXPECT_EQ(IF97_R3_VPT(1e6, 640), IF97_RootNoSignChange);
    EXPECT_TRUE(IF97_IsFailed(IF97_R3_HPT(1e6, 640)));
    std::feclearexcept(FE_ALL_EXCEPT);
    EXPECT_EQ(IF97_HPT(1e6, 640, 0), 0);
    EXPECT_FALSE(FaultFlagged());
}

// Saturated states from pressure or temperature and vapour fraction.
TEST(IF97Saturated, MixesTheSaturatedStates) {
    const double p = 1e6, Ts = IF97_TsatP(p);
    const double hL = IF97_R1_HPT(p, Ts), hV = IF97_R2_HPT(p, Ts);
    EXPECT_DOUBLE_EQ(IF97_HPX(p, 0.3), hL + 0.3 * (hV - hL));
    EXPECT_EQ(IF97_HPX(p, -0.5), hL);  // fraction clamped
    EXPECT_EQ(IF97_HPX(p, 1.5), hV);
    EXPECT_EQ(IF97_HTX(273.15, 0), IF97_R1_HPT(IF97_PsatT(273.15), 273.15));
    // Above 16.53 MPa and from 623.15 K the region 3 saturated states.
    EXPECT_EQ(IF97_HPX(2e7, 0.5), IF97_R3_HPX(2e7, 0.5));
    EXPECT_EQ(IF97_VTX(640, 1), IF97_R3_VTX(640, 1));
    // The two routes meet at the critical point.
    EXPECT_NEAR(IF97_HTX(647.096, 0), IF97_HPX(IF97_Pc, 1), 1e3);
}

struct TZeroCase {
    const char* name;
    double (*f)(double, double);
    double a, b;
};
class IF97SaturatedOutOfRange : public testing::TestWithParam<TZeroCase> {};
TEST_P(IF97SaturatedOutOfRange, IsZero) { EXPECT_EQ(GetParam().f(GetParam().a, GetParam().b), 0); }
INSTANTIATE_TEST_SUITE_P(Fixed, IF97SaturatedOutOfRange, testing::Values(
    TZeroCase{"HPX_below_triple_pressure", IF97_HPX, 611.2, 0.5},
    TZeroCase{"VPX_above_critical_pressure", IF97_VPX, 2.21e7, 0.5},
    TZeroCase{"STX_below_lowest_T", IF97_STX, 273.14, 0.5},
    TZeroCase{"VTX_above_critical_T", IF97_VTX, 647.1, 0.5}),
    [](const testing::TestParamInfo<TZeroCase>& i) { return std::string(i.param.name); });

TEST(IF97Fraction, FromPressureAndTemperature) {
    const double p = 1e6, Ts = IF97_TsatP(p);
    const double hL = IF97_R1_HPT(p, Ts), hV = IF97_R2_HPT(p, Ts);
    const double sL = IF97_R1_SPT(p, Ts), sV = IF97_R2_SPT(p, Ts);
    EXPECT_NEAR(IF97_XPH(p, hL + 0.4 * (hV - hL)), 0.4, 1e-12);
    EXPECT_NEAR(IF97_XPS(p, sL + 0.7 * (sV - sL)), 0.7, 1e-12);
    EXPECT_NEAR(IF97_XTH(Ts, hL + 0.4 * (hV - hL)), 0.4, 1e-6);
    EXPECT_EQ(IF97_XPH(p, 4e5), 0);      // liquid
    EXPECT_EQ(IF97_XPH(p, 3.2e6), 1);    // vapour
    EXPECT_EQ(IF97_XPH(1e5, 9e6), 0);    // outside
    EXPECT_EQ(IF97_XPH(1e-9, 3e6), 1);   // vapour far below the fitted range
    EXPECT_NEAR(IF97_XPH(2e7, 2e6), 0.2958, 1e-4);
    EXPECT_EQ(IF97_XTH(650, 1e6), 1);    // above the critical temperature
    EXPECT_EQ(IF97_R3_XTH(640, 1.5e6), 0);
    const double x = IF97_XTS(640, 0.5 * (IF97_R3_STX(640, 0) + IF97_R3_STX(640, 1)));
    EXPECT_NEAR(x, 0.5, 1e-9);
}

// Temperature from (p,h) by the bracketed iteration, from (p,s) and (p,h)
// by region; tolerances reflect the backward equations where they are used
// and the root finder's relative 1e-8 elsewhere.
struct TRoundTrip {
    const char* name;
    double p, T, tolTPH, tolTPS, tolTXPH;
};
class IF97Temperature : public testing::TestWithParam<TRoundTrip> {};
TEST_P(IF97Temperature, RoundTrips) {
    const TRoundTrip& c = GetParam();
    std::feclearexcept(FE_ALL_EXCEPT);
    const double h = IF97_HPT(c.p, c.T, -1);
    EXPECT_NEAR(IF97_TPH(c.p, h), c.T, c.tolTPH);
    EXPECT_NEAR(IF97_TPS(c.p, IF97_SPT(c.p, c.T)), c.T, c.tolTPS);
    double x = -5;
    EXPECT_NEAR(IF97_TXPH(c.p, h, x), c.T, c.tolTXPH);
    EXPECT_TRUE(x == 0 || x == 1) << x;
    EXPECT_FALSE(FaultFlagged());
}
INSTANTIATE_TEST_SUITE_P(AllRegions, IF97Temperature, testing::Values(
    TRoundTrip{"R1_cold", 1e6, 300, 1e-6, 0.03, 1e-5},
    TRoundTrip{"R1_lowest_T", 1e5, 273.15, 1e-6, 0.03, 1e-5},
    TRoundTrip{"R1_lowest_T_highest_p", 1e8, 273.15, 1e-6, 0.03, 1e-5},
    TRoundTrip{"R1_high_p", 8e7, 600, 1e-6, 0.03, 1e-5},
    TRoundTrip{"R2_low_p", 1e3, 400, 1e-6, 0.03, 0.03},
    TRoundTrip{"R2_lowest_T_low_p", 100, 273.15, 1e-6, 1e-5, 0.03},
    TRoundTrip{"R2_below_backward_range", 500, 600, 1e-6, 1e-5, 0.03},
    TRoundTrip{"R2_far_below_lowest_p", 1e-9, 600, 1e-6, 1e-5, 0.03},
    TRoundTrip{"R2c", 4e7, 720, 1e-6, 0.03, 1e-5},
    TRoundTrip{"R2_1073K", 1e6, 1073.15, 1e-6, 0.03, 0.03},
    TRoundTrip{"R2_1073K_highest_p", 1e8, 1073.15, 1e-6, 0.03, 0.03},
    TRoundTrip{"R3_liquid", 2e7, 630, 1e-6, 1e-5, 1e-5},
    TRoundTrip{"R3_supercritical", 3e7, 660, 1e-6, 1e-5, 1e-5},
    TRoundTrip{"R5", 5e6, 1800, 1e-6, 2e-5, 2e-5},
    TRoundTrip{"R5_highest_T", 1e5, 2273.15, 1e-6, 2e-5, 2e-5}),
    [](const testing::TestParamInfo<TRoundTrip>& i) { return std::string(i.param.name); });

TEST(IF97Temperature, TwoPhaseGivesTheSaturationTemperature) {
    EXPECT_EQ(IF97_TPH(1e6, 1e6), IF97_TsatP(1e6));
    EXPECT_NEAR(IF97_TsatP(1e6), 453.03, 0.01);
    EXPECT_EQ(IF97_TPS(1e6, 4000), IF97_TsatP(1e6));
    double x;
    EXPECT_EQ(IF97_TXPS(1e6, 4000, x), IF97_TsatP(1e6));
    EXPECT_NEAR(x, IF97_XPS(1e6, 4000), 1e-15);
}

// The iteration covers every enthalpy the exported functions admit: liquid
// enthalpies of 0 and below near 273.15 K, the region 5 band below 10 MPa,
// and targets inside the small jumps of h at region boundaries.
TEST(IF97Temperature, TphCoversTheAdmittedRange) {
    const double hMin = IF97_HPT(1000, 273.15, -1);
    ASSERT_LT(hMin, 0);
    EXPECT_NEAR(IF97_TPH(1000, hMin), 273.15, 1e-6);
    const double T0 = IF97_TPH(1000, 0.0);
    EXPECT_GT(T0, 273.15);
    EXPECT_NEAR(IF97_HPT(1000, T0, -1), 0.0, 1e-3);
    EXPECT_NEAR(IF97_TPH(1e5, 5e6), 1414.87948, 1e-4);
    EXPECT_NEAR(IF97_TPH(1e-4, IF97_HPT(1e-4, 500, -1)), 500, 1e-6);  // far below the triple point
    // Between the region 1 and region 3 values at 623.15 K, and between the
    // region 2 and region 5 values at 1073.15 K.
    const double h13 = 0.5 * (IF97_R1_HPT(1.7e7, 623.15) + IF97_R3_HPT(1.7e7, 623.15));
    EXPECT_NEAR(IF97_TPH(1.7e7, h13), 623.15, 1e-6);
    const double h25 = 0.5 * (IF97_R2_HPT(1e3, 1073.15) + IF97_R5_HPT(1e3, 1073.15));
    EXPECT_NEAR(IF97_TPH(1e3, h25), 1073.15, 1e-6);
    // Liquid close to saturation in region 3 (the vapour value at the end of
    // the bracket must not stall the iteration).
    EXPECT_NEAR(IF97_TPH(1.7e7, IF97_HPT(1.7e7, 624.28, -1)), 624.28, 1e-6);
}

struct TTphZero {
    const char* name;
    double p, h;
};
class IF97TphOutOfRange : public testing::TestWithParam<TTphZero> {};
TEST_P(IF97TphOutOfRange, IsZero) { EXPECT_EQ(IF97_TPH(GetParam().p, GetParam().h), 0); }
INSTANTIATE_TEST_SUITE_P(Fixed, IF97TphOutOfRange, testing::Values(
    TTphZero{"zero_pressure", 0, 1e6},
    TTphZero{"above_highest_pressure", 1.1e8, 1e6},
    TTphZero{"below_lowest_enthalpy", 1e6, -40},
    TTphZero{"above_2273K", 1e5, 8e6},
    TTphZero{"above_1073K_from_10MPa", 1e7, 4.5e6},
    TTphZero{"nan", 1e6, std::nan("")}),
    [](const testing::TestParamInfo<TTphZero>& i) { return std::string(i.param.name); });

TEST(IF97Temperature, OutsideEveryRegion) {
    double x = 5;
    EXPECT_EQ(IF97_TXPH(1e5, 9e6, x), 173.15);
    EXPECT_EQ(x, -1);
    EXPECT_EQ(IF97_TXPS(1e5, 12000, x), 173.15);
    EXPECT_EQ(x, 0);
    EXPECT_EQ(IF97_TPS(1e5, 12000), 173.15);
    EXPECT_EQ(IF97_TPS(0, 5000), 173.15);
    EXPECT_EQ(IF97_RegionPH_Admitted(1e5, 9e6), IF97_RegionNone);
    EXPECT_EQ(IF97_RegionPS_Admitted(1e5, -1000), IF97_RegionNone);
    // The fixed fraction -1 is clamped to the saturated liquid at p; the
    // fraction 0 of (p,s) gives the (p,T) value at 173.15 K, which is 0.
    EXPECT_EQ(IF97_SPH(1e5, 9e6), IF97_SPX(1e5, 0));
    EXPECT_EQ(IF97_SPH(100, 9e6), 0);  // no saturated state below the triple point
    EXPECT_EQ(IF97_VPS(1e5, 12000), 0);
}

// States on the exact range edges, which the boundary fits of the region
// selection can place just outside.
TEST(IF97Temperature, EveryAdmittedEdgeStateHasARegion) {
    for (double p : {1e-9, 1.0, 611.5, 1e5, 1e6, 1e7, 3e7, 1e8}) {
        const double top = p < 1e7 ? 2273.15 : 1073.15;
        for (double T : {273.15, top}) {
            EXPECT_NEAR(IF97_TPS(p, IF97_SPT(p, T)), T, 0.05) << p << " " << T;
            double x;
            EXPECT_NEAR(IF97_TXPH(p, IF97_HPT(p, T, -1), x), T, 0.05) << p << " " << T;
            EXPECT_NE(IF97_RegionPH_Admitted(p, IF97_HPT(p, T, -1)), IF97_RegionNone);
            EXPECT_NE(IF97_RegionPS_Admitted(p, IF97_SPT(p, T)), IF97_RegionNone);
        }
    }
}

TEST(IF97FromPressureAndEnthalpy, PropertiesFollowTheState) {
    // One phase: the (p,T) property at the found temperature.
    const double T = IF97_TPH(5e6, 3e6);
    EXPECT_NEAR(IF97_SPH(5e6, 3e6), IF97_SPT(5e6, IF97_R2_TPH(5e6, 3e6)), 1e-9);
    EXPECT_NEAR(IF97_VPH(5e6, 3e6), IF97_VPT(5e6, T), 1e-7);
    // Two phases: the saturated mixture.
    const double x = IF97_XPH(1e6, 1e6);
    EXPECT_NEAR(IF97_SPH(1e6, 1e6), IF97_SPX(1e6, x), 1e-9);
    EXPECT_NEAR(IF97_VPS(1e6, 4000), IF97_VPX(1e6, IF97_XPS(1e6, 4000)), 1e-15);
    EXPECT_NEAR(IF97_HPS(1e6, IF97_SPT(1e6, 400)), IF97_HPT(1e6, IF97_R1_TPS_Solve(1e6, IF97_SPT(1e6, 400)), -1),
                1e-6);
    EXPECT_NEAR(IF97_HPS(2e7, 4500), IF97_HPX(2e7, IF97_XPS(2e7, 4500)), 1e-6);
}

}  // namespace
