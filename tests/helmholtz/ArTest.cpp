// Argon: the check values of its equation of state and ancillaries, and the
// flashes outside the two-phase pressure range, which its range admits on
// both sides.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>

#include "core/SysMath.h"
#include "core/SysString.h"
#include "helmholtz/fluids/Ar/KX_Ar_FE_Lib.h"
#include "helmholtz/fluids/Ar/KX_Ar_FE_Lib_Root.h"
#include "tests/helmholtz/FluidChecks.h"

namespace {

THelmholzFluid* Ar() { return Ar_FE; }

using F = THelmholzFluid;

// Tegeler, Span and Wagner (1999) reduced Helmholtz energy, printed to 9-10
// significant digits.
const TPhiCheck kPhi[] = {
    {"phio_1_1", Ar, &F::Phio, 1, 1, 3.37015079, 5e-9},
    {"phiot_1_1", Ar, &F::Phiot, 1, 1, -3.44651164, 5e-9},
    {"phiott_1_1", Ar, &F::Phiott, 1, 1, -1.5, 0},
    {"phir_1_1", Ar, &F::Phir, 1, 1, -0.9324758815, 5e-11},
    {"phirt_1_1", Ar, &F::Phirt, 1, 1, -1.927267284, 5e-10},
    {"phirtt_1_1", Ar, &F::Phirtt, 1, 1, -3.609233473, 5e-10},
    {"phird_1_1", Ar, &F::Phird, 1, 1, -0.7105014823, 5e-11},
    {"phirdd_1_1", Ar, &F::Phirdd, 1, 1, 0.4210029645, 5e-11},
    {"phirdt_1_1", Ar, &F::Phirdt, 1, 1, -1.419086449, 5e-10},
    {"phio_2_1p3", Ar, &F::Phio, 2, 1.3, 2.972890875, 5e-10},
    {"phir_2_1p3", Ar, &F::Phir, 2, 1.3, -2.453469089, 5e-10},
    {"phirt_2_1p3", Ar, &F::Phirt, 2, 1.3, -3.482446629, 5e-10},
    {"phirtt_2_1p3", Ar, &F::Phirtt, 2, 1.3, -0.6260908274, 5e-11},
    {"phird_2_1p3", Ar, &F::Phird, 2, 1.3, -0.6741259702, 5e-11},
    {"phirdd_2_1p3", Ar, &F::Phirdd, 2, 1.3, 0.6923992993, 5e-11},
    {"phirdt_2_1p3", Ar, &F::Phirdt, 2, 1.3, -1.399454706, 5e-10},
    {"phir_0p5_0p8", Ar, &F::Phir, 0.5, 0.8, -0.3268699443, 5e-11},
    {"phird_0p5_0p8", Ar, &F::Phird, 0.5, 0.8, -0.5743944956, 5e-11},
    {"phirdd_0p5_0p8", Ar, &F::Phirdd, 0.5, 0.8, 0.3179975181, 5e-11},
    {"phiod_2", Ar, &F::Phiod, 2, 1.3, 0.5, 0},
    {"phiodt_any", Ar, &F::Phiodt, 0.7, 1.3, 0, 0},
};
INSTANTIATE_TEST_SUITE_P(Ar, FluidPhi, ::testing::ValuesIn(kPhi), TCheckName());

// The ancillaries to their printed digits, at the triple point, the normal
// boiling point, the critical point and the end of the Maxwell solution.
const TEstimateCheck kEstimates[] = {
    {"Pse_triple", Ar, &F::Pse, -189.3442, 0.68893, 5e-6},
    {"Pse_normal_boiling", Ar, &F::Pse, -185.848, 1.0132, 5e-5},
    {"Pse_m150", Ar, &F::Pse, -150, 14.375, 5e-4},
    {"Pse_Tc", Ar, &F::Pse, -122.463, 48.63, 0},
    {"Pse_Tc_Max", Ar, &F::Pse, -122.47, 48.617, 5e-4},
    {"dsle_triple", Ar, &F::dsle, -189.3442, 1416.69, 5e-3},
    {"dsle_Tc", Ar, &F::dsle, -122.463, 535.6, 0},
    {"dsle_Tc_Max", Ar, &F::dsle, -122.47, 564.85, 5e-3},
    {"dsve_triple", Ar, &F::dsve, -189.3442, 4.0548, 5e-5},
    {"dsve_Tc", Ar, &F::dsve, -122.463, 535.6, 0},
    {"dsve_Tc_Max", Ar, &F::dsve, -122.47, 506.67, 5e-3},
    {"tse_Pcr", Ar, &F::tse, 48.63, -122.42016, 5e-6},
    {"tse_1atm", Ar, &F::tse, 1.01325, -185.82655, 5e-6},
    {"tse_triple", Ar, &F::tse, 0.68891, -189.38594, 5e-6},
};
INSTANTIATE_TEST_SUITE_P(Ar, FluidEstimate, ::testing::ValuesIn(kEstimates), TCheckName());

INSTANTIATE_TEST_SUITE_P(Ar, FluidOnePass, ::testing::Values(&Ar));

// Pressure from density and temperature, printed to 6 digits.
struct PressureCase {
    const char* name;
    double D, T, P;  // kg/m³, K, bar
};
const PressureCase kPressures[] = {
    {"sat_vapour_87K", 5.773, 87.302, 1.01315},
    {"vapour_120K", 60.14, 120, 12.1297},
};

class ArPressure : public ::testing::TestWithParam<PressureCase> {};

TEST_P(ArPressure, FromDensityAndTemperature) {
    const PressureCase& c = GetParam();
    EXPECT_NEAR(Ar_FE->PDT(c.D, c.T - 273.15), c.P, 5e-6 * c.P);
}

INSTANTIATE_TEST_SUITE_P(Published, ArPressure, ::testing::ValuesIn(kPressures),
                         [](const auto& info) { return std::string(info.param.name); });

struct ArCall : ::testing::Test {
    unsigned char msg[256] = {};
    std::int32_t code = -1;
    std::string Msg() const { return kx::GetMsg(msg).str(); }
};

// The estimates have no branch: above the critical temperature the real
// powers of θ < 0 fault, while tse answers any pressure above Pcr_.
TEST_F(ArCall, EstimatesAboveTheCriticalPoint) {
    EXPECT_THROW(Ar_FE->Pse(-122), kx::EMathError);
    EXPECT_THROW(Ar_FE->dsle(-122), kx::EMathError);
    EXPECT_THROW(Ar_FE->dsve(-122), kx::EMathError);
    EXPECT_GT(Ar_FE->tse(60), Ar_FE->Tc_);
}

// The flashes outside the two-phase pressure range (below the triple-point
// pressure, which Pmin = 0 admits, and above the critical pressure) label
// the result by Hc_ and invert the properties of pressure and temperature.
// The entropy flash probes temperatures below the range on its way; the
// rows at 60 and 200 bar failed while such a probe faulted.
struct FlashCase {
    const char* name;
    double P, T, x;  // bar, °C, the expected label
};
const FlashCase kFlashes[] = {
    {"vapour_below_Pt", 0.3, -180, 1},
    {"vapour_near_zero_pressure", 0.01, 100, 1},
    {"liquid_60_bar", 60, -176.5, 0},
    {"liquid_200_bar", 200, -170.4, 0},
    {"gas_200_bar", 200, 0, 1},
};

class ArFlash : public ::testing::TestWithParam<FlashCase> {
protected:
    unsigned char msg[256] = {};
    std::int32_t code = -1;
    double Ok(double v) {
        EXPECT_EQ(code, 0) << GetParam().name << ": " << kx::GetMsg(msg).str();
        return v;
    }
};

TEST_P(ArFlash, RoundTripsAndLabel) {
    const FlashCase& c = GetParam();
    const double H = Ok(KX_Ar_FE_HPT(c.P, c.T, msg, 255, &code));
    const double S = Ok(KX_Ar_FE_SPT(c.P, c.T, msg, 255, &code));
    EXPECT_NEAR(Ok(KX_Ar_FE_TPH(c.P, H, msg, 255, &code)), c.T, 1e-6);
    EXPECT_EQ(Ok(KX_Ar_FE_XPH(c.P, H, msg, 255, &code)), c.x);
    EXPECT_NEAR(Ok(KX_Ar_FE_TPS(c.P, S, msg, 255, &code)), c.T, 1e-6);
    EXPECT_EQ(Ok(KX_Ar_FE_XPS(c.P, S, msg, 255, &code)), c.x);
    EXPECT_NEAR(Ok(KX_Ar_FE_HPS(c.P, S, msg, 255, &code)), H, 1e-6 * (1 + std::fabs(H)));
}

INSTANTIATE_TEST_SUITE_P(OutsideTwoPhaseRange, ArFlash, ::testing::ValuesIn(kFlashes),
                         [](const auto& info) { return std::string(info.param.name); });

// Each prefix reaches its own object; a range failure carries the wrapper's
// own name as origin.
TEST_F(ArCall, WrappersReachTheArgonObject) {
    EXPECT_EQ(KX_Ar_FE_MM(msg, 255, &code), 39.948);
    EXPECT_EQ(KX_Ar_FE_Pc(msg, 255, &code), 48.63);
    EXPECT_EQ(KX_Ar_FE_Tt(msg, 255, &code), -189.3442);
    EXPECT_EQ(code, 0);
    EXPECT_EQ(KX_Ar_FE_DPT(10001, 0, msg, 255, &code), 0);
    EXPECT_EQ(code, 5);
    EXPECT_EQ(Msg(), "KX_Ar_FE_DPT; Pressure higher than maximum value of 10000.000 bar(a).");
}

}  // namespace
