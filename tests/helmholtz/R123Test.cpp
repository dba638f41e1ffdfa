// R123: the check values of its equation of state and ancillaries, and the
// density limit with the lowest temperature that it sets.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

#include "core/SysMath.h"
#include "core/SysString.h"
#include "helmholtz/fluids/R123/KX_R123_FE_Lib.h"
#include "helmholtz/fluids/R123/KX_R123_FE_Lib_Root.h"
#include "tests/helmholtz/FluidChecks.h"

namespace {

THelmholzFluid* R123() { return R123_FE; }

using F = THelmholzFluid;

// Reduced Helmholtz energy: φ° printed to 10 significant digits, φʳ to 11-12.
const TPhiCheck kPhi[] = {
    {"phio_1_1", R123, &F::Phio, 1, 1, -11.68170808, 5e-9},
    {"phiot_1_1", R123, &F::Phiot, 1, 1, 19.89676204, 5e-9},
    {"phiott_1_1", R123, &F::Phiott, 1, 1, -14.31117406, 5e-9},
    {"phir_1_1", R123, &F::Phir, 1, 1, -1.00203588859, 5e-12},
    {"phirt_1_1", R123, &F::Phirt, 1, 1, -2.55429751126, 5e-12},
    {"phirtt_1_1", R123, &F::Phirtt, 1, 1, -3.0274314758, 5e-11},
    {"phird_1_1", R123, &F::Phird, 1, 1, -0.731934332867, 5e-13},
    {"phirdd_1_1", R123, &F::Phirdd, 1, 1, 0.463876998452, 5e-13},
    {"phirdt_1_1", R123, &F::Phirdt, 1, 1, -1.7506277682, 5e-11},
    {"phir_2p5_1p5", R123, &F::Phir, 2.5, 1.5, -4.31593144423, 5e-12},
    {"phird_2p5_1p5", R123, &F::Phird, 2.5, 1.5, -0.711757560568, 5e-13},
    {"phiod_2", R123, &F::Phiod, 2, 1.3, 0.5, 0},
    {"phiodt_any", R123, &F::Phiodt, 0.7, 1.3, 0, 0},
};
INSTANTIATE_TEST_SUITE_P(R123, FluidPhi, ::testing::ValuesIn(kPhi), TCheckName());

// The ancillaries to their printed digits, their steps at 182 °C and their
// values at the critical temperature (the vapour estimate stays below Dcr_).
const TEstimateCheck kEstimates[] = {
    {"Pse_0", R123, &F::Pse, 0, 0.3265006256, 5e-11},
    {"Pse_switch_formula", R123, &F::Pse, 182, 35.641332, 5e-7},
    {"Pse_just_above_switch", R123, &F::Pse, 182 + 1e-9, 35.6327, 5e-5},
    {"Pse_Tc", R123, &F::Pse, 183.68, 36.6178, 1e-11},
    {"tse_1", R123, &F::tse, 1, 27.94535152, 5e-9},
    {"tse_10", R123, &F::tse, 10, 110.6697796, 5e-8},
    {"dsle_0", R123, &F::dsle, 0, 1526.213558, 5e-7},
    {"dsle_just_below_switch", R123, &F::dsle, 182 - 1e-9, 709.60, 5e-3},
    {"dsle_switch_line", R123, &F::dsle, 182, 712.6, 1e-12},
    {"dsle_Tc", R123, &F::dsle, 183.68, 550.0, 1e-10},
    {"dsve_0", R123, &F::dsve, 0, 2.242167178, 5e-10},
    {"dsve_Tc", R123, &F::dsve, 183.68, 537.547, 5e-4},
};
INSTANTIATE_TEST_SUITE_P(R123, FluidEstimate, ::testing::ValuesIn(kEstimates), TCheckName());

INSTANTIATE_TEST_SUITE_P(R123, FluidOnePass, ::testing::Values(&R123));

// Lowest temperature at the density limit, to the printed digits; at
// Pmax_Dmax it is the triple-point temperature.
struct DmaxCase {
    const char* name;
    double P, expected;
};
const DmaxCase kDmax[] = {
    {"at_Pmax_Dmax", 32.112497, -107.150},
    {"100_bar", 100, -104.306},
    {"200_bar", 200, -99.968},
    {"400_bar", 400, -90.861},
};

class R123DensityLimit : public ::testing::TestWithParam<DmaxCase> {};

TEST_P(R123DensityLimit, TminDmax) {
    std::int32_t code = -1;
    const double t = R123_FE->Tmin_Dmax(GetParam().P, code);
    EXPECT_EQ(code, 0);
    EXPECT_NEAR(t, GetParam().expected, 5e-4);
    EXPECT_NEAR(R123_FE->PDT(R123_FE->Dmax, t), GetParam().P, 1e-6 * GetParam().P);
}

INSTANTIATE_TEST_SUITE_P(Published, R123DensityLimit, ::testing::ValuesIn(kDmax),
                         [](const auto& info) { return std::string(info.param.name); });

struct R123Call : ::testing::Test {
    unsigned char msg[256] = {};
    std::int32_t code = -1;
    std::string Msg() const { return kx::GetMsg(msg).str(); }
};

// Newton's method that cannot converge (a pressure that no temperature
// reaches at Dmax within ten steps, or no number) ends with code 1 and 0.
TEST_F(R123Call, TminDmaxFailsWithCodeOne) {
    for (double P : {1e-300, std::numeric_limits<double>::quiet_NaN()}) {
        code = -1;
        EXPECT_EQ(R123_FE->Tmin_Dmax(P, code), 0) << P;
        EXPECT_EQ(code, 1) << P;
    }
}

// Above Pmax_Dmax the enthalpy flash starts at the temperature of the
// density limit: its enthalpy there is the lower bound, just above it the
// flash finds that temperature, just below it fails with code 8.
TEST_F(R123Call, FlashStartsAtTheDensityLimit) {
    std::int32_t c = 0;
    const double Tlo = R123_FE->Tmin_Dmax(100, c);
    ASSERT_EQ(c, 0);
    const double hlo = R123_FE->HDT(R123_FE->Dmax, Tlo);
    const double T = KX_R123_FE_TPH(100, hlo + 1e-3, msg, 255, &code);
    EXPECT_EQ(code, 0) << Msg();
    EXPECT_GT(T, Tlo);
    EXPECT_LT(T, Tlo + 2e-3);  // cp of the liquid about 0.93 kJ/(kg K)
    EXPECT_EQ(KX_R123_FE_TPH(100, hlo - 1e-3, msg, 255, &code), 0);
    EXPECT_EQ(code, 8);
    EXPECT_EQ(Msg().rfind("KX_R123_FE_TPH; Enthalpy lower than minimum value of ", 0), 0u) << Msg();
}

// A pressure that would compress the liquid beyond Dmax is rejected with
// code 5; a state just inside is computed.
TEST_F(R123Call, DensityLimitBoundsThePressure) {
    EXPECT_EQ(KX_R123_FE_DPT(300, -100, msg, 255, &code), 0);
    EXPECT_EQ(code, 5) << Msg();
    const double D = KX_R123_FE_DPT(100, -100, msg, 255, &code);
    EXPECT_EQ(code, 0) << Msg();
    EXPECT_LT(D, R123_FE->Dmax);
}

// Above Tcr_ the vapour estimate faults; below Pcr_ the density solver asks
// for it, catches the fault and goes on from its own start density.
TEST_F(R123Call, VapourEstimateFaultAboveTcrIsNotSeenByTheCaller) {
    EXPECT_THROW(R123_FE->dsve(200), kx::EMathError);
    const double D = KX_R123_FE_DPT(10, 200, msg, 255, &code);
    EXPECT_EQ(code, 0) << Msg();
    EXPECT_NEAR(R123_FE->PDT(D, 200), 10, 1e-8);
}

// Each prefix reaches its own object; a range failure carries the wrapper's
// own name as origin.
TEST_F(R123Call, WrappersReachTheR123Object) {
    EXPECT_EQ(KX_R123_FE_MM(msg, 255, &code), 152.931);
    EXPECT_EQ(KX_R123_FE_Tc(msg, 255, &code), 183.68);
    EXPECT_EQ(KX_R123_FE_Pt(msg, 255, &code), 4.203e-5);
    EXPECT_EQ(code, 0);
    EXPECT_EQ(KX_R123_FE_HPT(1, 300, msg, 255, &code), 0);
    EXPECT_EQ(code, 3);
    EXPECT_EQ(Msg(), "KX_R123_FE_HPT; Temperature higher than maximum value of 251.850 \xB0" "C.");
}

}  // namespace
