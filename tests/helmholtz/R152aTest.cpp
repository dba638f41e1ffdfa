// R152a: the check values of its equation of state and ancillaries, and the
// saturation and density steps where the pressure estimate gives out.
#include <cmath>

#include "helmholtz/fluids/R152a/KX_R152a_FE_Lib_Root.h"
#include "tests/helmholtz/FluidChecks.h"

namespace {

THelmholzFluid* R152a() { return R152a_FE; }

using F = THelmholzFluid;

// Tillner-Roth (1995) reduced Helmholtz energy at δ = τ = 1 (φ° to 9-10
// significant digits, φʳ to 12) and at δ = 0.5, τ = 1.2.
const TPhiCheck kPhi[] = {
    {"phio", R152a, &F::Phio, 1, 1, -3.69756589, 5e-9},
    {"phiot", R152a, &F::Phiot, 1, 1, 12.21083766, 5e-9},
    {"phiott", R152a, &F::Phiott, 1, 1, -8.751410875, 5e-10},
    {"phir", R152a, &F::Phir, 1, 1, -1.07024762334, 5e-12},
    {"phirt", R152a, &F::Phirt, 1, 1, -2.64383204389, 5e-12},
    {"phirtt", R152a, &F::Phirtt, 1, 1, -4.42597896374, 5e-12},
    {"phird", R152a, &F::Phird, 1, 1, -0.747690790783, 5e-13},
    {"phirdd", R152a, &F::Phirdd, 1, 1, 0.494932391682, 5e-13},
    {"phirdt", R152a, &F::Phirdt, 1, 1, -1.62837729715, 5e-12},
    {"phir_0p5_1p2", R152a, &F::Phir, 0.5, 1.2, -1.11210826619, 5e-12},
    {"phirtt_0p5_1p2", R152a, &F::Phirtt, 0.5, 1.2, -61.5149115445, 5e-11},
    {"phiod_2", R152a, &F::Phiod, 2, 1.3, 0.5, 0},
    {"phiodt_any", R152a, &F::Phiodt, 0.7, 1.3, 0, 0},
};
INSTANTIATE_TEST_SUITE_P(R152a, FluidPhi, ::testing::ValuesIn(kPhi), TCheckName());

// The ancillaries to their printed digits: the pressure estimate has no
// straight line and ends at 45.1681 bar, not Pc_; the temperature estimate
// changes formula above 44 bar; the densities switch at 113 °C.
const TEstimateCheck kEstimates[] = {
    {"Pse_0", R152a, &F::Pse, 0, 2.641276475, 5e-10},
    {"Pse_Tc", R152a, &F::Pse, 113.26, 45.1681, 1e-12},
    {"tse_1", R152a, &F::tse, 1, -24.1308512, 5e-8},
    {"tse_10", R152a, &F::tse, 10, 43.11549259, 5e-9},
    {"tse_44_logarithmic", R152a, &F::tse, 44, 112.76999, 5e-6},
    {"tse_just_above_44_parabola", R152a, &F::tse, 44 + 1e-9, 111.880, 5e-4},
    {"dsle_0", R152a, &F::dsle, 0, 958.840294, 5e-7},
    {"dsle_just_below_113", R152a, &F::dsle, 113 - 1e-9, 439.07, 5e-3},
    {"dsle_113_line", R152a, &F::dsle, 113, 432.97, 1e-12},
    {"dsle_Tc", R152a, &F::dsle, 113.26, 359.32, 1e-10},
    {"dsve_0", R152a, &F::dsve, 0, 8.37513307, 5e-9},
    {"dsve_just_below_113", R152a, &F::dsve, 113 - 1e-9, 298.32, 5e-3},
    {"dsve_113_line", R152a, &F::dsve, 113, 299.38, 1e-12},
    {"dsve_Tc", R152a, &F::dsve, 113.26, 359.32, 1e-10},
    {"Tmin_is_Tt", R152a, &F::Tmin, 300, -118.5, 0},
};
INSTANTIATE_TEST_SUITE_P(R152a, FluidEstimate, ::testing::ValuesIn(kEstimates), TCheckName());

INSTANTIATE_TEST_SUITE_P(R152a, FluidOnePass, ::testing::Values(&R152a));

// The pressure estimate is continuous where the densities step.
TEST(R152a, PseContinuousAt113) {
    EXPECT_NEAR(R152a_FE->Pse(113 - 1e-9), R152a_FE->Pse(113), 1e-6);
}

// Above Tc_ the pressure estimate faults (a real power of a negative θ):
// the saturation step reports it, and the density solver, which asks for it
// at every pressure below Pcr_, goes on from its own start.
TEST(R152a, PressureEstimateFaultAboveTc) {
    unsigned char msg[256] = {};
    std::int32_t code = 0;
    double Ps = -1, Dl = -1, Dv = -1;
    R152a_FE->Maxwell_Criterion_Ps(120, Ps, Dl, Dv, msg, 255, code);
    EXPECT_EQ(code, 1);
    EXPECT_EQ(kx::GetMsg(msg).str(), "Unknown Error");

    for (double P : {0.01, 10.0, 45.0}) {
        const double D = R152a_FE->DPT(P, 120, msg, 255, code);
        EXPECT_EQ(code, 0) << P << ": " << kx::GetMsg(msg).str();
        EXPECT_NEAR(R152a_FE->PDT(D, 120), P, 1e-9 * P) << P;
    }
}

// Between Tc_Max_ and Tc_ the estimates are the saturation state: the
// saturation pressure at Tc_ is 45.1681 bar, above Pc_.
TEST(R152a, NearCriticalSaturationIsTheEstimate) {
    unsigned char msg[256] = {};
    std::int32_t code = -1;
    EXPECT_EQ(R152a_FE->PsatT(113.26, msg, 255, code), 45.1681);
    EXPECT_EQ(code, 0);
    EXPECT_EQ(R152a_FE->DTX(113.2, 0.5, msg, 255, code),
              1 / (0.5 / R152a_FE->dsle(113.2) + 0.5 / R152a_FE->dsve(113.2)));
    EXPECT_EQ(code, 0);
}

// The saturation temperature is found on both sides of the 44 bar switch of
// its estimate and up to the critical pressure.
TEST(R152a, SaturationTemperatureAcrossTheEstimateSwitch) {
    unsigned char msg[256] = {};
    std::int32_t code = -1;
    for (double P : {43.9, 44.0, 44.1, 45.0, 45.1652}) {
        const double t = R152a_FE->TsatP(P, msg, 255, code);
        ASSERT_EQ(code, 0) << P << ": " << kx::GetMsg(msg).str();
        EXPECT_NEAR(R152a_FE->PsatT(t, msg, 255, code), P, 1e-8 * P) << P;
    }
}

}  // namespace
