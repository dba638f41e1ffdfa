// Thermodynamic identities that every fluid of the framework must satisfy:
// one table of fluids and states, so later fluids join by adding rows.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "helmholtz/fluids/Ar/KX_Ar_FE_Lib_Root.h"
#include "helmholtz/fluids/CO2/KX_CO2_FE_Lib_Root.h"
#include "helmholtz/fluids/H2O/KX_H2O_FE_Lib_Root.h"
#include "helmholtz/fluids/H2/KX_H2_FE_Lib_Root.h"
#include "helmholtz/fluids/N2/KX_N2_FE_Lib_Root.h"
#include "helmholtz/fluids/NH3/KX_NH3_FE_Lib_Root.h"
#include "helmholtz/fluids/O2/KX_O2_FE_Lib_Root.h"
#include "helmholtz/fluids/R123/KX_R123_FE_Lib_Root.h"
#include "helmholtz/fluids/R1234yf/KX_R1234yf_FE_Lib_Root.h"
#include "helmholtz/fluids/R1234zeE/KX_R1234zeE_FE_Lib_Root.h"
#include "helmholtz/fluids/R134a/KX_R134a_FE_Lib_Root.h"
#include "helmholtz/fluids/R152a/KX_R152a_FE_Lib_Root.h"
#include "helmholtz/fluids/R22/KX_R22_FE_Lib_Root.h"
#include "helmholtz/fluids/R290/KX_R290_FE_Lib_Root.h"
#include "helmholtz/fluids/R32/KX_R32_FE_Lib_Root.h"
#include "tests/helmholtz/SweepFluids.h"

namespace {

struct FluidState {
    std::string name;
    THelmholzFluid* (*fluid)();
    double P, T;  // bar, °C; a single-phase state inside the fluid's range
    double Tsat;  // °C, a temperature of the saturation checks
};

std::vector<FluidState> States() {
    auto r123 = [] { return static_cast<THelmholzFluid*>(R123_FE); };
    auto nh3 = [] { return static_cast<THelmholzFluid*>(NH3_FE); };
    auto n2 = [] { return static_cast<THelmholzFluid*>(N2_FE); };
    auto r134a = [] { return static_cast<THelmholzFluid*>(R134a_FE); };
    auto ar = [] { return static_cast<THelmholzFluid*>(Ar_FE); };
    auto r22 = [] { return static_cast<THelmholzFluid*>(R22_FE); };
    auto r152a = [] { return static_cast<THelmholzFluid*>(R152a_FE); };
    auto co2 = [] { return static_cast<THelmholzFluid*>(CO2_FE); };
    auto r32 = [] { return static_cast<THelmholzFluid*>(R32_FE); };
    auto h2 = [] { return static_cast<THelmholzFluid*>(H2_FE); };
    auto h2p = [] { return static_cast<THelmholzFluid*>(H2p_FE); };
    auto h2o = [] { return static_cast<THelmholzFluid*>(H2o_FE); };
    auto r1234yf = [] { return static_cast<THelmholzFluid*>(R1234yf_FE); };
    auto o2 = [] { return static_cast<THelmholzFluid*>(O2_FE); };
    auto r1234ze = [] { return static_cast<THelmholzFluid*>(R1234zeE_FE); };
    auto r290 = [] { return static_cast<THelmholzFluid*>(R290_FE); };
    return {
        {"R290_liquid", r290, 20, 0, -50},
        {"R290_vapour", r290, 1, 20, -100},
        {"R290_supercritical", r290, 100, 150, 90},
        {"R290_dense_cold", r290, 2000, -150, -140},
        {"NH3_liquid", nh3, 20, 0, -20},
        {"NH3_vapour", nh3, 1, 20, -50},
        {"NH3_supercritical", nh3, 200, 200, 100},
        {"NH3_dense_above_density_limit_pressure", nh3, 4000, 100, 130},
        {"N2_liquid", n2, 10, -200, -190},
        {"N2_vapour", n2, 1, 20, -160},
        {"N2_supercritical", n2, 200, -100, -150},
        {"N2_hot_dense_gas", n2, 10000, 700, -205},
        {"R134a_liquid", r134a, 10, 20, 0},
        {"R134a_vapour", r134a, 1, 20, -40},
        {"R134a_supercritical", r134a, 100, 150, 60},
        {"R134a_dense_cold", r134a, 300, -80, -90},
        {"R134a_hot_gas", r134a, 0.01, 180, 95},
        {"R22_liquid", r22, 20, 0, -30},
        {"R22_vapour", r22, 1, 20, -100},
        {"R22_supercritical", r22, 100, 150, 90},
        {"R22_dense_cold", r22, 1500, -150, -150},
        {"R152a_liquid", r152a, 10, 0, 20},
        {"R152a_vapour", r152a, 1, 40, -60},
        {"R152a_supercritical", r152a, 100, 130, 110},
        {"R152a_gas_above_Tc", r152a, 20, 150, 110},
        {"R32_liquid", r32, 20, 0, -20},
        {"R32_vapour", r32, 1, 20, -60},
        {"R32_supercritical", r32, 100, 120, 70},
        {"R32_dense_cold_above_Pc", r32, 300, -105, -130},
        {"CO2_liquid", co2, 60, 10, -20},
        {"CO2_liquid_above_Pc", co2, 100, 0, -40},
        {"CO2_vapour", co2, 10, 20, 25},
        {"CO2_supercritical", co2, 200, 100, 0},
        {"CO2_dense_cold", co2, 5000, -50, -56},
        {"CO2_hot_gas", co2, 0.01, 800, 30},
        {"H2_liquid", h2, 10, -253.15, -255},
        {"H2_vapour", h2, 1, -250, -252},
        {"H2_supercritical", h2, 100, 0, -245},
        {"H2_hot_gas", h2, 0.1, 700, -258},
        {"H2p_liquid", h2p, 10, -253.15, -255},
        {"H2p_vapour", h2p, 1, -250, -242},
        {"H2p_supercritical", h2p, 500, -200, -259},
        {"H2o_liquid", h2o, 10, -253.15, -255},
        {"H2o_vapour", h2o, 1, -250, -252},
        {"H2o_dense_gas", h2o, 2000, 100, -242},
        {"R123_liquid", r123, 10, 20, 0},
        {"R123_vapour", r123, 0.1, 50, 100},
        {"R123_supercritical", r123, 100, 250, 180},
        {"R123_dense_above_Pmax_Dmax", r123, 100, -100, 150},
        {"Ar_liquid", ar, 20, -160, -170},
        {"Ar_vapour", ar, 1, -150, -140},
        {"Ar_supercritical", ar, 100, 0, -130},
        {"Ar_dense_cold", ar, 1000, -150, -185},
        {"R1234yf_liquid", r1234yf, 10, 20, 0},
        {"R1234yf_vapour", r1234yf, 1, 20, -45},
        {"R1234yf_supercritical", r1234yf, 100, 120, 90},
        {"R1234yf_dense_cold", r1234yf, 300, -50, 60},
        {"R1234zeE_liquid", r1234ze, 10, 20, 0},
        {"R1234zeE_vapour", r1234ze, 1, 30, -40},
        {"R1234zeE_supercritical", r1234ze, 100, 130, 105},
        {"R1234zeE_dense_cold", r1234ze, 1000, -100, -60},
        {"O2_liquid", o2, 10, -190, -200},
        {"O2_vapour", o2, 1, -150, -180},
        {"O2_supercritical", o2, 100, -100, -130},
        {"O2_dense_cold", o2, 500, -200, -210},
        {"O2_hot_gas", o2, 0.01, 25, -125},
    };
}

class Identities : public ::testing::TestWithParam<FluidState> {
protected:
    THelmholzFluid& F() const { return *GetParam().fluid(); }
    unsigned char msg[256] = {};
    std::int32_t code = 0;
    double Ok(double v) {
        EXPECT_EQ(code, 0) << kx::GetMsg(msg).str();
        return v;
    }
};

// cp = (∂h/∂T)_P, cp/T = (∂s/∂T)_P, cv = (∂u/∂T)_D with u = h − P/D,
// (∂P/∂D)_T from the equation of state, and cp ≥ cv.
TEST_P(Identities, CaloricAndMechanicalDerivatives) {
    const auto& s = GetParam();
    const double h = 1e-3;
    const double D = Ok(F().DPT(s.P, s.T, msg, 255, code));
    const double cp = Ok(F().CpPT(s.P, s.T, msg, 255, code));
    const double dhdT = (Ok(F().HPT(s.P, s.T + h, msg, 255, code)) - Ok(F().HPT(s.P, s.T - h, msg, 255, code))) / (2 * h);
    const double dsdT = (Ok(F().SPT(s.P, s.T + h, msg, 255, code)) - Ok(F().SPT(s.P, s.T - h, msg, 255, code))) / (2 * h);
    EXPECT_NEAR(cp, dhdT, 1e-6 * cp);
    EXPECT_NEAR(cp / (s.T + F().dta), dsdT, 1e-6 * cp / (s.T + F().dta));

    auto u = [&](double t) { return F().HDT(D, t) - 100 * F().PDT(D, t) / D; };  // kJ/kg; bar·m³/kg = 100 kJ/kg
    EXPECT_NEAR(F().CvDT(D, s.T), (u(s.T + h) - u(s.T - h)) / (2 * h), 1e-6 * F().CvDT(D, s.T));
    EXPECT_GE(F().CpDT(D, s.T), F().CvDT(D, s.T));

    const double dD = 1e-5 * D;
    EXPECT_NEAR(F().dPdDT(D, s.T), (F().PDT(D + dD, s.T) - F().PDT(D - dD, s.T)) / (2 * dD),
                1e-6 * std::fabs(F().dPdDT(D, s.T)));
    EXPECT_EQ(F().PTD(s.T, D), F().PDT(D, s.T));
    EXPECT_NEAR(F().PDT(D, s.T), s.P, 1e-9 * s.P);
}

// The flashes invert the properties of pressure and temperature.
TEST_P(Identities, FlashRoundTrips) {
    const auto& s = GetParam();
    const double H = Ok(F().HPT(s.P, s.T, msg, 255, code));
    const double S = Ok(F().SPT(s.P, s.T, msg, 255, code));
    EXPECT_NEAR(Ok(F().TPH(s.P, H, msg, 255, code)), s.T, 1e-6);
    EXPECT_NEAR(Ok(F().TPS(s.P, S, msg, 255, code)), s.T, 1e-6);
    EXPECT_NEAR(Ok(F().HPS(s.P, S, msg, 255, code)), H, 1e-6 * std::fabs(H) + 1e-6);
    EXPECT_NEAR(Ok(F().SPH(s.P, H, msg, 255, code)), S, 1e-6 * std::fabs(S) + 1e-6);
    EXPECT_NEAR(Ok(F().DPH(s.P, H, msg, 255, code)), Ok(F().DPT(s.P, s.T, msg, 255, code)), 1e-5);
}

// Saturation: equal pressure and equal Gibbs energy in both phases.
TEST_P(Identities, SaturationHasEqualGibbsEnergy) {
    const auto& s = GetParam();
    double Ps = 0, Dl = 0, Dv = 0;
    F().Maxwell_Criterion_Ps(s.Tsat, Ps, Dl, Dv, msg, 255, code);
    ASSERT_EQ(code, 0);
    const double T = s.Tsat + F().dta;
    const double gl = F().HDT(Dl, s.Tsat) - T * F().SDT(Dl, s.Tsat);
    const double gv = F().HDT(Dv, s.Tsat) - T * F().SDT(Dv, s.Tsat);
    EXPECT_NEAR(gl, gv, 1e-7 * std::fabs(F().HDT(Dv, s.Tsat)));
    // (A cold liquid's pressure moves by up to 5e8 times its density's
    // relative change: the pressure agrees to the density's precision.)
    EXPECT_NEAR(F().PDT(Dl, s.Tsat), Ps, 1e-7 * Ps + 1e-10 * Dl * F().dPdDT(Dl, s.Tsat));
    EXPECT_NEAR(F().PDT(Dv, s.Tsat), Ps, 1e-7 * Ps);
    EXPECT_NEAR(Ok(F().TsatP(Ps, msg, 255, code)), s.Tsat, 1e-6);
}

INSTANTIATE_TEST_SUITE_P(Fluids, Identities, ::testing::ValuesIn(States()),
                         [](const auto& info) { return info.param.name; });

// The ideal part's derivatives against centred differences of the slot
// below them, at δ = 0.8 and 61 temperatures from the highest down to the
// triple point; water also down to 50 K, where the low-temperature
// extension of its ideal part joins the published form.
struct IdealFluid {
    const char* name;
    THelmholzFluid* (*fluid)();
    double Tlow;  // °C, the lowest temperature checked; NaN: the triple point
};

std::vector<IdealFluid> IdealFluids() {
    std::vector<IdealFluid> r;
    for (const auto& f : kx_sweep::SweepFluids()) r.push_back({f.name, f.fluid, NAN});
    r.push_back({"H2O", [] { return static_cast<THelmholzFluid*>(H2O_FE); }, 50 - 273.15});
    return r;
}

class IdealPart : public ::testing::TestWithParam<IdealFluid> {};

TEST_P(IdealPart, DerivativesMatchDifferences) {
    const THelmholzFluid* F = GetParam().fluid();
    ASSERT_NE(F, nullptr) << "the fluid's module has not started";
    const double Tlow = std::isnan(GetParam().Tlow) ? F->Tt_ : GetParam().Tlow;
    const double delta = 0.8;
    auto near = [](double exact, double difference) {
        return std::fabs(exact - difference) <= 1e-7 * (1 + std::fabs(exact));
    };
    for (int i = 0; i <= 60; ++i) {
        const double t = F->Tmax + (Tlow - F->Tmax) * i / 60;
        const double tau = (F->Tcr_ + F->dta) / (t + F->dta), h = 1e-5 * tau, e = 1e-5 * delta;
        const double phit = (F->Phio(delta, tau + h) - F->Phio(delta, tau - h)) / (2 * h);
        const double phitt = (F->Phiot(delta, tau + h) - F->Phiot(delta, tau - h)) / (2 * h);
        const double phid = (F->Phio(delta + e, tau) - F->Phio(delta - e, tau)) / (2 * e);
        const double phidd = (F->Phiod(delta + e, tau) - F->Phiod(delta - e, tau)) / (2 * e);
        const double phidt = (F->Phiod(delta, tau + h) - F->Phiod(delta, tau - h)) / (2 * h);
        EXPECT_PRED2(near, F->Phiot(delta, tau), phit) << "t = " << t;
        EXPECT_PRED2(near, F->Phiott(delta, tau), phitt) << "t = " << t;
        EXPECT_PRED2(near, F->Phiod(delta, tau), phid) << "t = " << t;
        EXPECT_PRED2(near, F->Phiodd(delta, tau), phidd) << "t = " << t;
        EXPECT_PRED2(near, F->Phiodt(delta, tau), phidt) << "t = " << t;
    }
}

INSTANTIATE_TEST_SUITE_P(Fluids, IdealPart, ::testing::ValuesIn(IdealFluids()),
                         [](const auto& info) { return std::string(info.param.name); });

// Mended: the compression factor of a gas at a pressure near the smallest
// doubles was 100 P/(D R T) of numbers that underflow (argon at 5e-324 bar
// and -142.527 °C gave 0 with code 0), and the density searches could not
// reach such a dilute gas (argon at 1e-318 bar gave the liquid's 1022.8
// kg/m3 with code 0). Every fluid whose range reaches such pressures answers
// the ideal-gas limit: Z = 1 and the ideal gas's density; below 1e-150 bar,
// where the volume overflowed ("Unknown error."), a range message.
class IdealGasLimit : public ::testing::TestWithParam<kx_sweep::TSweepFluid> {};

TEST_P(IdealGasLimit, CompressionFactorIsOne) {
    const THelmholzFluid* F = GetParam().fluid();
    ASSERT_NE(F, nullptr) << "the fluid's module has not started";
    unsigned char msg[256];
    std::int32_t code = -1;
    for (double t : {F->Tmax, (F->Tt_ + F->Tmax) / 2, F->Tcr_ - 20, -142.527}) {
        if (t < F->Tmin(1e-300) || t > F->Tmax) continue;
        for (double P : {5e-324, 1e-320, 1e-318, 1e-310, 1e-300, 1e-149, 1e-140, 1e-12}) {
            if (P < F->Pmin) continue;
            const double Z = F->ZPT(P, t, msg, 255, code);
            // Below 1e-150 bar a range that admits zero pressure ends: the
            // volume would overflow there.
            if (F->Pmin == 0 && P <= 1e-150) {
                EXPECT_EQ(code, 4) << P << " bar, " << t << " C";
                continue;
            }
            ASSERT_EQ(code, 0) << P << " bar, " << t << " C";
            EXPECT_NEAR(Z, 1, 1e-9) << P << " bar, " << t << " C";
            const double D = F->DPT(P, t, msg, 255, code);
            ASSERT_EQ(code, 0) << P << " bar, " << t << " C";
            const double Dideal = 100 * P / (F->R_ * (t + F->dta));
            EXPECT_NEAR(D / Dideal, 1, 1e-9) << P << " bar, " << t << " C";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Fluids, IdealGasLimit, ::testing::ValuesIn(kx_sweep::SweepFluids()),
                         [](const auto& info) { return std::string(info.param.name); });

// Compressed liquid where the fluid's own saturation line does not reach
// (from just below its top to the critical temperature, up to twice the
// saturation pressure), and just above the critical pressure below the
// critical temperature: the flashes invert HPT and SPT there, and their
// density is the one the density solver gives at their temperature. (Close
// to the critical temperature hydrogen's isotherms hold a second root on
// the liquid's side, which Newton steps on the flash can reach.)
class NearCriticalLiquid : public ::testing::TestWithParam<kx_sweep::TSweepFluid> {};

TEST_P(NearCriticalLiquid, FlashesInvertOnTheSolversRoot) {
    const THelmholzFluid* F = GetParam().fluid();
    ASSERT_NE(F, nullptr) << "the fluid's module has not started";
    unsigned char msg[256];
    std::int32_t code = -1;
    struct State {
        double P, t;
    };
    std::vector<State> states;
    const double low = (F->SatFit_ ? F->SatFit_->Thigh() : F->Tc_Max_) - 0.3;
    for (int i = 0; i < 20; ++i) {
        const double t = low + (F->Tc_ - low) * i / 20;
        const double Ps = F->PsatT(t, msg, 255, code);
        ASSERT_EQ(code, 0) << t << " C";
        for (int j = 0; j <= 10; ++j) states.push_back({1.0001 * Ps * std::pow(2.0, j / 10.0), t});
    }
    for (double t : {F->Tc_ - 0.5, F->Tc_ - 0.05})
        for (double k : {1.001, 1.01}) states.push_back({k * F->Pc_, t});
    for (const State& s : states) {
        const double H = F->HPT(s.P, s.t, msg, 255, code);
        ASSERT_EQ(code, 0) << s.P << " bar, " << s.t << " C";
        const double S = F->SPT(s.P, s.t, msg, 255, code);
        ASSERT_EQ(code, 0) << s.P << " bar, " << s.t << " C";
        const double Th = F->TPH(s.P, H, msg, 255, code);
        ASSERT_EQ(code, 0) << s.P << " bar, " << s.t << " C";
        EXPECT_NEAR(Th, s.t, 1e-6) << s.P << " bar, " << s.t << " C";
        EXPECT_NEAR(F->TPS(s.P, S, msg, 255, code), s.t, 1e-6) << s.P << " bar, " << s.t << " C";
        const double D = F->DPH(s.P, H, msg, 255, code);
        EXPECT_NEAR(D, F->DPT(s.P, Th, msg, 255, code), 1e-9 * D) << s.P << " bar, " << s.t << " C";
    }
}

INSTANTIATE_TEST_SUITE_P(Fluids, NearCriticalLiquid, ::testing::ValuesIn(kx_sweep::SweepFluids()),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
