// Water by IAPWS-95: the formulation's own check values (R6-95(2018)
// Tables 6, 7 and 8), the ice Ih Gibbs energy (R10-06 Table 6), the melting
// and sublimation lines (R14-08 Table 3), and the joins this fluid makes:
// the low-temperature extension of the ideal part, the estimates above the
// last Maxwell temperature, the fluid's end at the melting line.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>

#include "helmholtz/fluids/H2O/KX_H2O_FE_Lib_Root.h"
#include "helmholtz/ModuleUnits.h"
#include "helmholtz/fluids/H2O/WaterIceLines.h"
#include "tests/helmholtz/FluidChecks.h"

namespace {

const TModuleUnits Module{
    {HelmholzFluidObject_Initialize, HelmholzFluidObject_Finalize},
    {KX_H2O_FE_Lib_Root_Initialize, KX_H2O_FE_Lib_Root_Finalize},
};

THelmholzFluid* H2O() { return H2O_FE; }
using F = THelmholzFluid;

// Table 6 at 500 K and 838.025 kg/m3 (δ = 838.025/322, τ = 647.096/500),
// nine digits: the ideal part (the residual part is checked with its table).
constexpr double kD6 = 838.025 / 322.0, kT6 = 647.096 / 500.0;
const TPhiCheck kPhi[] = {
    {"phio", H2O, &F::Phio, kD6, kT6, 0.204797733e1, 5e-9},
    {"phiod", H2O, &F::Phiod, kD6, kT6, 0.384236747, 5e-10},
    {"phiodd", H2O, &F::Phiodd, kD6, kT6, -0.147637878, 5e-10},
    {"phiot", H2O, &F::Phiot, kD6, kT6, 0.904611106e1, 5e-9},
    {"phiott", H2O, &F::Phiott, kD6, kT6, -0.193249185e1, 5e-9},
    {"phiodt", H2O, &F::Phiodt, kD6, kT6, 0, 0},
    {"phir", H2O, &F::Phir, kD6, kT6, -0.342693206e1, 5e-9},
    {"phirt", H2O, &F::Phirt, kD6, kT6, -0.581403435e1, 5e-9},
};
INSTANTIATE_TEST_SUITE_P(H2O, FluidPhi, ::testing::ValuesIn(kPhi), TCheckName());

// Table 7: p (MPa), cv (kJ/(kg K)), w (m/s) and s (kJ/(kg K)) at (T, ρ),
// nine significant digits each.
struct TTable7 {
    double T, D, p, cv, w, s;
};
const TTable7 kTable7[] = {
    {300, 0.9965560e3, 0.992418352e-1, 0.413018112e1, 0.150151914e4, 0.393062643},
    {300, 0.1005308e4, 0.200022515e2, 0.406798347e1, 0.153492501e4, 0.387405401},
    {300, 0.1188202e4, 0.700004704e3, 0.346135580e1, 0.244357992e4, 0.132609616},
    {500, 0.4350000, 0.999679423e-1, 0.150817541e1, 0.548314253e3, 0.794488271e1},
    {500, 0.4532000e1, 0.999938125, 0.166991025e1, 0.535739001e3, 0.682502725e1},
    {500, 0.8380250e3, 0.100003858e2, 0.322106219e1, 0.127128441e4, 0.256690919e1},
    {500, 0.1084564e4, 0.700000405e3, 0.307437693e1, 0.241200877e4, 0.203237509e1},
    {647, 0.3580000e3, 0.220384756e2, 0.618315728e1, 0.252145078e3, 0.432092307e1},
    {900, 0.2410000, 0.100062559, 0.175890657e1, 0.724027147e3, 0.916653194e1},
    {900, 0.5261500e2, 0.200000690e2, 0.193510526e1, 0.698445674e3, 0.659070225e1},
    {900, 0.8707690e3, 0.700000006e3, 0.266422350e1, 0.201933608e4, 0.417223802e1},
};

// Half a unit of the ninth significant digit of v.
double Digits9(double v) { return 0.5 * std::pow(10.0, std::floor(std::log10(std::fabs(v))) - 8); }

TEST(H2O, Table7SinglePhase) {
    for (const TTable7& r : kTable7) {
        const double t = r.T - 273.15;
        const std::string at = std::to_string(r.T) + " K, " + std::to_string(r.D) + " kg/m3";
        EXPECT_NEAR(H2O_FE->PDT(r.D, t) / 10, r.p, Digits9(r.p)) << at;
        EXPECT_NEAR(H2O_FE->CvDT(r.D, t), r.cv, Digits9(r.cv)) << at;
        EXPECT_NEAR(H2O_FE->WDT(r.D, t), r.w, Digits9(r.w)) << at;
        EXPECT_NEAR(H2O_FE->SDT(r.D, t), r.s, Digits9(r.s)) << at;
    }
}

// Table 8: the saturated states by the Maxwell criterion.
TEST(H2O, Table8Saturation) {
    struct Row {
        double T, p, Dl, Dv, hl, hv, sl, sv;
    };
    const Row rows[] = {
        {275, 0.698451167e-3, 0.999887406e3, 0.550664919e-2, 0.775972202e1, 0.250428995e4, 0.283094670e-1,
         0.910660121e1},
        {450, 0.932203564, 0.890341250e3, 0.481200360e1, 0.749161585e3, 0.277441078e4, 0.210865845e1, 0.660921221e1},
        {625, 0.169082693e2, 0.567090385e3, 0.118290280e3, 0.168626976e4, 0.255071625e4, 0.380194683e1,
         0.518506121e1},
    };
    unsigned char m[256];
    std::int32_t c = 0;
    for (const Row& r : rows) {
        const double t = r.T - 273.15;
        const std::string at = std::to_string(r.T) + " K";
        EXPECT_NEAR(H2O_FE->PsatT(t, m, 255, c) / 10, r.p, Digits9(r.p)) << at;
        EXPECT_NEAR(H2O_FE->DTX(t, 0, m, 255, c), r.Dl, Digits9(r.Dl)) << at;
        EXPECT_NEAR(H2O_FE->DTX(t, 1, m, 255, c), r.Dv, Digits9(r.Dv)) << at;
        EXPECT_NEAR(H2O_FE->HTX(t, 0, m, 255, c), r.hl, Digits9(r.hl)) << at;
        EXPECT_NEAR(H2O_FE->HTX(t, 1, m, 255, c), r.hv, Digits9(r.hv)) << at;
        EXPECT_NEAR(H2O_FE->STX(t, 0, m, 255, c), r.sl, Digits9(r.sl)) << at;
        EXPECT_NEAR(H2O_FE->STX(t, 1, m, 255, c), r.sv, Digits9(r.sv)) << at;
        EXPECT_EQ(c, 0) << at;
    }
}

// R10-06 Table 6: g (J/kg), ∂g/∂T (J/(kg K)), ∂g/∂p (m3/kg) to twelve
// digits, and ρ, h, s at the other two states.
TEST(H2O, IceIhGibbsEnergy) {
    namespace ice = kx::waterice;
    double g = 0, gT = 0, gP = 0;
    ice::IceIhGibbs(273.16, 611.657, g, gT, gP);
    EXPECT_NEAR(g, 0.611784135, 5e-10);
    EXPECT_NEAR(gT, 0.122069433940e4, 5e-9);
    EXPECT_NEAR(gP, 0.109085812737e-2, 5e-15);
    const ice::TIceState a = ice::IceIh(273.152519, 101325);
    EXPECT_NEAR(a.D, 916.721463419, 5e-10);
    EXPECT_NEAR(a.H, -0.333354873637e3, 5e-10);
    EXPECT_NEAR(a.S, -0.122076932550e1, 5e-12);
    const ice::TIceState b = ice::IceIh(100, 100e6);
    EXPECT_NEAR(b.D, 941.678203297, 5e-10);
    EXPECT_NEAR(b.H, -0.483491635676e3, 5e-10);
    EXPECT_NEAR(b.S, -0.261195122589e1, 5e-12);
}

// R14-08 Table 3 (MPa, six digits), and the inverses back to the
// temperature; below 273.16 K the pressure of ice Ih, its ordinary melting.
TEST(H2O, MeltingAndSublimationLines) {
    namespace ice = kx::waterice;
    struct Row {
        double T;
        ice::TIce branch;
        double p;
    };
    const Row rows[] = {{260, ice::TIce::Ih, 138.268},
                        {254, ice::TIce::III, 268.685},
                        {265, ice::TIce::V, 479.640},
                        {320, ice::TIce::VI, 1356.76},
                        {550, ice::TIce::VII, 6308.71}};
    for (const Row& r : rows) {
        const double p = ice::MeltingPressure(r.T, r.branch);
        EXPECT_NEAR(p / 1e6, r.p, 0.5 * std::pow(10.0, std::floor(std::log10(r.p)) - 5)) << r.T;
        EXPECT_EQ(ice::MeltingBranch(p), r.branch) << r.T;
        EXPECT_NEAR(ice::MeltingTemperature(p), r.T, 1e-9) << r.T;
    }
    EXPECT_NEAR(ice::SublimationPressure(230) / 1e6, 8.94735e-6, 5e-12);
    EXPECT_NEAR(ice::SublimationTemperature(ice::SublimationPressure(230)), 230, 1e-9);
    EXPECT_NEAR(ice::SublimationTemperature(ice::SublimationPressure(50)), 50, 1e-9);
    EXPECT_NEAR(ice::MeltingTemperature(ice::Pt), ice::Tt, 1e-9);
}

// Above the critical pressure the flash labels a state liquid below the
// enthalpy of the critical point and vapour above it.
TEST(H2O, CriticalEnthalpyLabelsTheSupercriticalFluid) {
    EXPECT_NEAR(H2O_FE->Hc_, H2O_FE->HDT(322, 373.946), 1e-6);
    unsigned char m[256];
    std::int32_t c = 0;
    EXPECT_EQ(H2O_FE->XPH(300, 2080, m, 255, c), 0);
    EXPECT_EQ(H2O_FE->XPH(300, 2086, m, 255, c), 1);
    EXPECT_EQ(c, 0);
}

// Below 4 °C liquid water is lighter than at the saturation temperature of
// its pressure: the flash's h, s, v and D come from the flash's own state,
// not from a density held to the saturated liquid's.
TEST(H2O, FlashResultsOfColdLiquidAreTheStatesOwn) {
    unsigned char m[256];
    std::int32_t c = 0;
    const double P = 0.01, T = 0.5;
    const double s = H2O_FE->SPT(P, T, m, 255, c), h = H2O_FE->HPT(P, T, m, 255, c);
    const double D = H2O_FE->DPT(P, T, m, 255, c);
    ASSERT_EQ(c, 0);
    EXPECT_NEAR(H2O_FE->TPS(P, s, m, 255, c), T, 1e-6);
    EXPECT_NEAR(H2O_FE->HPS(P, s, m, 255, c), h, 1e-6);
    EXPECT_NEAR(H2O_FE->DPS(P, s, m, 255, c), D, 1e-6);
    EXPECT_NEAR(H2O_FE->SPH(P, h, m, 255, c), s, 1e-9);
    EXPECT_NEAR(H2O_FE->VPH(P, h, m, 255, c), 1 / D, 1e-12);
    EXPECT_EQ(c, 0);
}

// The fluid ends where the liquid meets ice: at 1000 bar(a) about -8.94 °C,
// at 10000 bar(a) (ice VI) about 27.09 °C; at and below the triple-point
// pressure the triple point itself.
TEST(H2O, LowestTemperatureIsTheMeltingLine) {
    EXPECT_NEAR(H2O_FE->Tmin(1000), -8.9412537, 5e-7);
    EXPECT_NEAR(H2O_FE->Tmin(10000), 27.093, 5e-3);
    EXPECT_EQ(H2O_FE->Tmin(0.001), 0.01);
    unsigned char m[256];
    std::int32_t c = 0;
    EXPECT_GT(H2O_FE->DPT(1000, -8.9, m, 255, c), 1040);
    EXPECT_EQ(c, 0);
    EXPECT_EQ(H2O_FE->DPT(1000, -9, m, 255, c), 0);
    EXPECT_EQ(c, 2);
    EXPECT_EQ(H2O_FE->DPT(10000, 25, m, 255, c), 0);
    EXPECT_EQ(c, 2);
}

// Below 130 K the ideal part carries the extension, which meets the
// formulation there with its value and first two derivatives, and keeps cp
// of the vapour at its dilute-gas value (4R within 1 %: rotation and
// translation of a nonlinear molecule, vibration frozen).
TEST(H2O, LowTemperatureExtensionJoins) {
    const double eps = 647.096 / 130.0;
    for (double delta : {1e-9, 1e-3}) {
        EXPECT_NEAR(H2O_FE->Phio(delta, eps * (1 + 1e-12)), H2O_FE->Phio(delta, eps), 1e-10);
        EXPECT_NEAR(H2O_FE->Phiot(delta, eps * (1 + 1e-12)), H2O_FE->Phiot(delta, eps), 1e-10);
        EXPECT_NEAR(H2O_FE->Phiott(delta, eps * (1 + 1e-9)), H2O_FE->Phiott(delta, eps), 1e-7);
    }
    // The vapour over ice at 60 K.
    unsigned char m[256];
    std::int32_t c = 0;
    const double t = 60 - 273.15, D = H2O_FE->DTXsubl(t, 0, m, 255, c);
    ASSERT_EQ(c, 0);
    EXPECT_NEAR((H2O_FE->CvDT(D, t) + kx::iapws95::R) / kx::iapws95::R, 4.0, 0.04);
}

// The isobaric heat capacity is the slope of the enthalpy, in the liquid,
// the vapour, the dense fluid and the low-pressure vapour.
TEST(H2O, HeatCapacityIsTheSlopeOfEnthalpy) {
    unsigned char m[256];
    std::int32_t c = 0;
    struct State {
        double P, t;
    };
    for (State s : {State{1, 25}, State{1, 150}, State{300, 380}, State{5000, 600}, State{0.001, 5}}) {
        const double dt = 1e-3;
        const double slope = (H2O_FE->HPT(s.P, s.t + dt, m, 255, c) - H2O_FE->HPT(s.P, s.t - dt, m, 255, c)) / (2 * dt);
        EXPECT_NEAR(H2O_FE->CpPT(s.P, s.t, m, 255, c) / slope, 1, 1e-6) << s.P << " bar, " << s.t << " C";
    }
}

// Saturation from 0.01 °C to the critical point: the temperature comes
// back from the pressure to 1e-9 K, also across the last Maxwell
// temperature (373.944 °C), where the estimates take over without a step.
TEST(H2O, SaturationRoundTripAcrossTheWholeLine) {
    unsigned char m[256];
    std::int32_t c = 0, c2 = 0;
    for (double t : {0.01, 0.02, 25.0, 100.0, 200.0, 300.0, 370.0, 373.9, 373.943, 373.944, 373.9440001, 373.9445,
                     373.945, 373.9459, 373.946}) {
        const double p = H2O_FE->PsatT(t, m, 255, c);
        ASSERT_EQ(c, 0) << t;
        EXPECT_NEAR(H2O_FE->TsatP(p, m, 255, c2), t, 1e-9) << t;
        EXPECT_EQ(c2, 0) << t;
    }
    const double below = H2O_FE->PsatT(373.944, m, 255, c), above = H2O_FE->PsatT(373.9440001, m, 255, c);
    EXPECT_NEAR((above - below) / 1e-7, 2.67, 0.01);  // dp/dT, bar/K, and no step
}

// Ice and fluid share one reference state: the enthalpies of melting and
// sublimation at the triple point (333.44 and 2834.4 kJ/kg) come out of the
// two equations, and liquid and ice on the melting line have nearly one
// Gibbs energy.
TEST(H2O, IceAndFluidShareOneReferenceState) {
    unsigned char m[256];
    std::int32_t c = 0;
    EXPECT_NEAR(H2O_FE->HTXmelt(0.01, 0, m, 255, c) - H2O_FE->HTXmelt(0.01, 1, m, 255, c), 333.44, 0.01);
    EXPECT_NEAR(H2O_FE->HTXsubl(0.01, 0, m, 255, c) - H2O_FE->HTXsubl(0.01, 1, m, 255, c), 2834.4, 0.5);
    EXPECT_EQ(c, 0);
    for (double t : {-20.0, -10.0, -1.0}) {
        const double T = t + 273.15;
        const double hl = H2O_FE->HTXmelt(t, 0, m, 255, c), sl = H2O_FE->STXmelt(t, 0, m, 255, c);
        const double hi = H2O_FE->HTXmelt(t, 1, m, 255, c), si = H2O_FE->STXmelt(t, 1, m, 255, c);
        EXPECT_NEAR((hl - T * sl) - (hi - T * si), 0, 0.05) << t;  // kJ/kg
    }
}

}  // namespace
