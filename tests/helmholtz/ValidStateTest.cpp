// Valid states that once failed or answered wrongly, each named by what it
// shows; the grid test covers the rest of every range.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "helmholtz/fluids/H2O/KX_H2O_FE_Lib_Root.h"
#include "tests/helmholtz/SweepFluids.h"

namespace {

using TMethod2 = double (THelmholzFluid::*)(double, double, unsigned char*, std::int32_t, std::int32_t&) const;
using TMethod1 = double (THelmholzFluid::*)(double, unsigned char*, std::int32_t, std::int32_t&) const;

struct Call {
    unsigned char msg[256] = {};
    std::int32_t code = -1;
    std::string Msg() const { return kx::GetMsg(msg).str(); }
};

// y = of(P, T), then flash(P, y) must give T back.
struct TRoundTrip {
    const char* name;
    THelmholzFluid* (*fluid)();
    TMethod2 of, flash;
    double P, T;
};

void PrintTo(const TRoundTrip& r, std::ostream* os) { *os << r.name; }

class ValidState : public ::testing::TestWithParam<TRoundTrip> {};

TEST_P(ValidState, AnswersAndRoundTrips) {
    const TRoundTrip& r = GetParam();
    const THelmholzFluid& F = *r.fluid();
    Call a, b;
    const double y = (F.*r.of)(r.P, r.T, a.msg, 255, a.code);
    ASSERT_EQ(a.code, 0) << a.Msg();
    const double T = (F.*r.flash)(r.P, y, b.msg, 255, b.code);
    ASSERT_EQ(b.code, 0) << b.Msg();
    EXPECT_NEAR(T, r.T, 1e-6);
}

THelmholzFluid* H2() { return H2_FE; }
THelmholzFluid* N2() { return N2_FE; }
THelmholzFluid* CO2() { return CO2_FE; }
THelmholzFluid* R32() { return R32_FE; }
THelmholzFluid* R1234zeE() { return R1234zeE_FE; }

constexpr TMethod2 HPT = &THelmholzFluid::HPT, SPT = &THelmholzFluid::SPT, TPH = &THelmholzFluid::TPH,
                   TPS = &THelmholzFluid::TPS;

// The pressure and temperature of each row; its enthalpy or entropy is the
// fluid's own there.
const TRoundTrip kRoundTrips[] = {
    // the lower bound was the state at Tmin, not the least value on the isobar
    {"H2_entropy_below_the_state_at_Tmin", H2, SPT, TPS, 14530.03, 91.93},
    {"N2_entropy_below_the_state_at_Tmin", N2, SPT, TPS, 21500, -190},
    // the density solver's bracket did not reach the root
    {"R32_cold_liquid_above_Pc", R32, HPT, TPH, 212.155002, -104.787438},
    {"R32_near_critical_isotherm", R32, HPT, TPH, 335.818788, 97.354},
    {"H2_dense_gas_near_Pmax", H2, HPT, TPH, 18857.5369, 100},
    // the saturation iteration did not converge from the estimates
    {"R1234zeE_low_pressure_liquid", R1234zeE, HPT, TPH, 0.01, -95},
    {"R1234zeE_low_pressure_vapour", R1234zeE, SPT, TPS, 0.01, -80},
    // a trial temperature's density failed or came out negative within a
    // hair of the critical temperature (see DensityNearTheCriticalPoint)
    {"CO2_vapour_just_below_Pc", CO2, HPT, TPH, 73.71767025, 30.9483},
    {"R32_vapour_just_below_Pc", R32, SPT, TPS, 57.7537175, 77.9251},
    {"N2_at_Tc_just_below_Pc", N2, SPT, TPS, 33.907063, -146.9579},
};
INSTANTIATE_TEST_SUITE_P(Once, ValidState, ::testing::ValuesIn(kRoundTrips),
                         [](const auto& info) { return std::string(info.param.name); });

// Just below the critical pressure, within a hair of the critical
// temperature, the saturation step fails (its densities fall onto one
// negative root) or, above the estimated saturation temperature, the
// vapour's branch turns before it reaches P: the density is there all the
// same, positive and of pressure P.
TEST(ValidState, DensityNearTheCriticalPoint) {
    const struct {
        const char* name;
        THelmholzFluid* fluid;
        double P, T;
    } rows[] = {
        {"CO2_step_failed", CO2_FE, 73.71767025, 30.977934},
        {"CO2_was_negative_below_Tc", CO2_FE, 73.71767025, 30.977987},
        {"CO2_was_negative_above_Tc", CO2_FE, 73.71767025, 30.978073},
        {"R32_vapour_branch_turns", R32_FE, 57.7537175, 78.04426},
    };
    for (const auto& r : rows) {
        Call a;
        const double D = r.fluid->DPT(r.P, r.T, a.msg, 255, a.code);
        ASSERT_EQ(a.code, 0) << r.name << ": " << a.Msg();
        EXPECT_GT(D, 0) << r.name;
        EXPECT_NEAR(r.fluid->PDT(D, r.T), r.P, 1e-9 * r.P) << r.name;
    }
}

// Saturation from either end: PsatT(TsatP(P)) = P and TsatP(PsatT(T)) = T,
// near the critical and the triple points.
TEST(ValidSaturation, InversesMeetEachOther) {
    const struct {
        const char* name;
        THelmholzFluid* fluid;
        bool byPressure;
        double a;
    } rows[] = {
        {"R1234zeE_TsatP_low", R1234zeE_FE, true, 0.01},
        {"R32_PsatT_near_Tc", R32_FE, false, 77.05},
        {"R32_TsatP_near_Pc", R32_FE, true, 56.0},
        {"R123_TsatP_near_Pc", R123_FE, true, 36.0},
        {"R152a_TsatP_near_Pc", R152a_FE, true, 45.1},
        {"R152a_PsatT_near_Tc", R152a_FE, false, 113.15},
        {"Ar_TsatP_near_Pc", Ar_FE, true, 48.6},

        {"R22_TsatP_near_Pt", R22_FE, true, 4e-6},
    };
    for (const auto& r : rows) {
        Call a, b;
        const double there = r.byPressure ? r.fluid->TsatP(r.a, a.msg, 255, a.code) : r.fluid->PsatT(r.a, a.msg, 255, a.code);
        ASSERT_EQ(a.code, 0) << r.name << ": " << a.Msg();
        const double back = r.byPressure ? r.fluid->PsatT(there, b.msg, 255, b.code) : r.fluid->TsatP(there, b.msg, 255, b.code);
        ASSERT_EQ(b.code, 0) << r.name << ": " << b.Msg();
        if (r.byPressure)
            EXPECT_NEAR(back, r.a, 1e-9 * r.a) << r.name;
        else
            EXPECT_NEAR(back, r.a, 1e-6) << r.name;
    }
}

// R134a's saturation line steps from the Maxwell solution at Tc_Max_
// (39.72378 bar) up to its estimate just above (39.7241 bar): a pressure in
// the step is reached at Tc_Max_.
TEST(ValidSaturation, PressureInTheStepAtTcMax) {
    Call a;
    EXPECT_NEAR(R134a_FE->TsatP(39.7239, a.msg, 255, a.code), R134a_FE->Tc_Max_, 1e-6);
    EXPECT_EQ(a.code, 0) << a.Msg();
}

// The ends of the saturation line: each inverse accepts what its partner
// answers there, for every fluid.
TEST(ValidSaturation, EndPointsMeet) {
    for (const kx_sweep::TSweepFluid& f : kx_sweep::SweepFluids()) {
        const THelmholzFluid& F = *f.fluid();
        for (double t : {F.Tt_, F.Tc_}) {
            Call a, b;
            const double P = F.PsatT(t, a.msg, 255, a.code);
            F.TsatP(P, b.msg, 255, b.code);
            EXPECT_EQ(a.code + b.code, 0) << f.name << " at " << t << ": " << a.Msg() << b.Msg();
        }
        for (double p : {F.Pt_, F.Pc_}) {
            Call a, b;
            const double T = F.TsatP(p, a.msg, 255, a.code);
            F.PsatT(T, b.msg, 255, b.code);
            EXPECT_EQ(a.code + b.code, 0) << f.name << " at " << p << ": " << a.Msg() << b.Msg();
        }
    }
}

// Water's saturation line ends at the critical point itself: its pressure at
// Tc_ is Pc_ (the estimate there misses it by rounding alone), and its
// temperature at Pc_ is Tc_; every fluid whose line ends at or below Pc_
// answers Tc_ there too.
TEST(ValidSaturation, LineEndsAtTheCriticalPoint) {
    Call a, b;
    EXPECT_EQ(H2O_FE->PsatT(H2O_FE->Tc_, a.msg, 255, a.code), H2O_FE->Pc_);
    EXPECT_EQ(a.code, 0) << a.Msg();
    EXPECT_EQ(H2O_FE->TsatP(H2O_FE->Pc_, b.msg, 255, b.code), H2O_FE->Tc_);
    EXPECT_EQ(b.code, 0) << b.Msg();
    for (const kx_sweep::TSweepFluid& f : kx_sweep::SweepFluids()) {
        const THelmholzFluid& F = *f.fluid();
        Call c, d;
        if (F.PsatT(F.Tc_, c.msg, 255, c.code) > F.Pc_) continue;
        EXPECT_EQ(F.TsatP(F.Pc_, d.msg, 255, d.code), F.Tc_) << f.name;
        EXPECT_EQ(c.code + d.code, 0) << f.name << ": " << c.Msg() << d.Msg();
    }
}

// States below a fold of their isobar (far beyond the melting line the
// equation's h and s fall a little above the lowest temperature before they
// rise for good): the flash answers, on the last rising branch, a state of
// the same h or s and a positive heat capacity.
TEST(ValidState, BelowAFoldTheFlashAnswersTheRisingBranch) {
    const TRoundTrip rows[] = {
        {"H2_enthalpy_from_low_temperature", H2, HPT, TPH, 6457.77, -252.83},
        {"H2_dense_gas_near_Pmax", H2, HPT, TPH, 18857.5369, -226.252196},
        {"N2_entropy_from_low_temperature", N2, SPT, TPS, 21500, -205},
    };
    for (const TRoundTrip& r : rows) {
        const THelmholzFluid& F = *r.fluid();
        Call a, b, c, d;
        const double y = (F.*r.of)(r.P, r.T, a.msg, 255, a.code);
        const double T = (F.*r.flash)(r.P, y, b.msg, 255, b.code);
        ASSERT_EQ(a.code + b.code, 0) << r.name << ": " << a.Msg() << b.Msg();
        EXPECT_NEAR((F.*r.of)(r.P, T, c.msg, 255, c.code), y, 1e-9 * std::fabs(y)) << r.name;
        EXPECT_GT(F.CpPT(r.P, T, d.msg, 255, d.code), 0) << r.name;
    }
}

// Far beyond the melting line parahydrogen's isobar rises, falls and rises
// again from its lowest temperature: the flash answers on the last rising
// branch, where its answer is the only one, and with the input's enthalpy.
TEST(ValidState, FoldedIsobarAnswersOnTheRisingBranch) {
    const THelmholzFluid& F = *H2p_FE;
    const double P = 2484.9890309869329, h = 2261.4435885607286;
    Call a, b, c;
    const double T = F.TPH(P, h, a.msg, 255, a.code);
    ASSERT_EQ(a.code, 0) << a.Msg();
    EXPECT_NEAR(F.HPT(P, T, b.msg, 255, b.code), h, 1e-9);
    EXPECT_GT(F.CpPT(P, T, c.msg, 255, c.code), 0);
    // The state the enthalpy came from (−257.579382 °C) lies on the falling
    // branch; −259.03 °C, below the fold, is not the answer either.
    EXPECT_GT(T, -257.5);
}

// Argon admits P = 0 as its lowest pressure, where no state exists; nor
// does one at a denormal pressure, whose volume overflowed ("Unknown error.").
TEST(ValidState, ZeroPressureIsOutOfRange) {
    const std::string limit = " Pressure lower than or equal to minimum value of 0.000 bar(a).";
    for (double P : {0.0, 5e-324, 1e-300}) {
        Call a, b, c;
        Ar_FE->DPT(P, 20, a.msg, 255, a.code);
        Ar_FE->TPH(P, 100, b.msg, 255, b.code);
        Ar_FE->VPT(P, 20, c.msg, 255, c.code);
        EXPECT_EQ(a.code, 4) << P;
        EXPECT_EQ(a.Msg(), "KX_Ar_FE_DPT;" + limit);
        EXPECT_EQ(b.code, 4) << P;
        EXPECT_EQ(b.Msg(), "KX_Ar_FE_TPH;" + limit);
        EXPECT_EQ(c.code, 4) << P;
        EXPECT_EQ(c.Msg(), "KX_Ar_FE_VPT;" + limit);
    }
    Call d;
    EXPECT_NEAR(Ar_FE->ZPT(1e-140, 20, d.msg, 255, d.code), 1, 1e-12) << d.Msg();
}

}  // namespace
