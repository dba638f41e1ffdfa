// R32: the check values of its equation of state, ancillaries and lowest
// temperature.
#include "helmholtz/fluids/R32/KX_R32_FE_Lib.h"
#include "helmholtz/fluids/R32/KX_R32_FE_Lib_Root.h"
#include "tests/helmholtz/FluidChecks.h"

namespace {

THelmholzFluid* R32() { return R32_FE; }

using F = THelmholzFluid;

// Tillner-Roth and Yokozeki (1997) reduced Helmholtz energy at δ = τ = 1,
// printed to 12 significant digits.
const TPhiCheck kPhi[] = {
    {"phio", R32, &F::Phio, 1, 1, -2.06533781998, 5e-12},
    {"phiot", R32, &F::Phiot, 1, 1, 9.83628350061, 5e-11},
    {"phiott", R32, &F::Phiott, 1, 1, -4.68157216179, 5e-12},
    {"phir", R32, &F::Phir, 1, 1, -1.11586844657, 5e-12},
    {"phirt", R32, &F::Phirt, 1, 1, -2.7018670658, 5e-11},
    {"phirtt", R32, &F::Phirtt, 1, 1, -4.4059444809, 5e-11},
    {"phird", R32, &F::Phird, 1, 1, -0.757055383578, 5e-13},
    {"phirdd", R32, &F::Phirdd, 1, 1, 0.514110765247, 5e-13},
    {"phirdt", R32, &F::Phirdt, 1, 1, -1.58498955054, 5e-12},
    {"phiod_2", R32, &F::Phiod, 2, 1.3, 0.5, 0},
    {"phiodt_any", R32, &F::Phiodt, 0.7, 1.3, 0, 0},
};
INSTANTIATE_TEST_SUITE_P(R32, FluidPhi, ::testing::ValuesIn(kPhi), TCheckName());

// The ancillaries to their printed digits, their steps at the switch
// temperatures, their meeting at the critical point, and Tmin's step at the
// critical pressure.
const TEstimateCheck kEstimates[] = {
    {"Pse_0", R32, &F::Pse, 0, 8.131503182, 5e-10},
    {"Pse_just_below_switch", R32, &F::Pse, 75.73 - 1e-9, 55.0047, 5e-5},
    {"Pse_switch_line", R32, &F::Pse, 75.73, 55.0, 1e-12},
    {"Pse_Tc", R32, &F::Pse, 78.105, 57.826, 1e-12},
    {"tse_1", R32, &F::tse, 1, -51.72325008, 5e-9},
    {"tse_10", R32, &F::tse, 10, 6.173921617, 5e-10},
    {"dsle_0", R32, &F::dsle, 0, 1055.328212, 5e-7},
    {"dsle_just_below_switch", R32, &F::dsle, 75.73 - 1e-9, 589.80, 5e-3},
    {"dsle_switch_line", R32, &F::dsle, 75.73, 590.01, 1e-12},
    {"dsle_Tc", R32, &F::dsle, 78.105, 424.0, 1e-10},
    {"dsve_0", R32, &F::dsve, 0, 22.10199756, 5e-9},
    {"dsve_ideal_gas_below_m50", R32, &F::dsve, -50 - 1e-9, 3.0883, 5e-5},
    {"dsve_correlation_at_m50", R32, &F::dsve, -50, 3.2342, 5e-5},
    {"dsve_just_below_switch", R32, &F::dsve, 75.73 - 1e-9, 269.48, 5e-3},
    {"dsve_switch_line", R32, &F::dsve, 75.73, 269.17, 1e-12},
    {"dsve_Tc", R32, &F::dsve, 78.105, 424.0, 1e-10},
    {"Tmin_below_Pc", R32, &F::Tmin, 57.825, -136.81, 0},
    {"Tmin_at_Pc", R32, &F::Tmin, 57.826, -109.0, 0},
    {"Tmin_above_Pc", R32, &F::Tmin, 700, -109.0, 0},
};
INSTANTIATE_TEST_SUITE_P(R32, FluidEstimate, ::testing::ValuesIn(kEstimates), TCheckName());

INSTANTIATE_TEST_SUITE_P(R32, FluidOnePass, ::testing::Values(&R32));

}  // namespace

namespace {

// Between the switch of the estimates (75.73 °C) and the highest Maxwell
// temperature the iteration starts from the straight lines; from there it
// may fail, but a state it reports as found is a true two-phase state, never
// both densities on one root.
TEST(R32Saturation, NearCriticalStateIsFoundOrReportedFailed) {
    unsigned char msg[256];
    std::int32_t code = 0;
    int found = 0;
    for (int i = 0; i <= 434; ++i) {
        const double t = 75.73 + 0.005 * i;  // up to 77.9 °C
        double Ps = 0, Dl = 0, Dv = 0;
        R32_FE->Maxwell_Criterion_Ps(t, Ps, Dl, Dv, msg, 255, code);
        if (code != 0) {
            EXPECT_TRUE(code == 1 || code == 26) << t;
            continue;
        }
        ++found;
        EXPECT_GT(Dl - Dv, 100) << t << " C: " << Dl << " / " << Dv;
        EXPECT_NEAR(R32_FE->PDT(Dl, t), Ps, 1e-6 * Ps) << t;
        EXPECT_NEAR(R32_FE->PDT(Dv, t), Ps, 1e-6 * Ps) << t;
    }
    EXPECT_GT(found, 100);
}

}  // namespace

namespace {

// The wrappers reach the module's R32 object; the lowest temperature at and
// above the critical pressure reaches their messages.
TEST(R32Wrappers, ForwardToTheR32Object) {
    unsigned char msg[256];
    std::int32_t code = -1;
    EXPECT_EQ(KX_R32_FE_MM(msg, 255, &code), 52.024);
    EXPECT_EQ(code, 0);
    EXPECT_EQ(KX_R32_FE_HPT(20, 0, msg, 255, &code), R32_FE->HPT(20, 0, msg, 255, code));
    EXPECT_EQ(KX_R32_FE_HPT(60, -110, msg, 255, &code), 0);
    EXPECT_EQ(code, 2);
    EXPECT_EQ(kx::GetMsg(msg).str(), "KX_R32_FE_HPT; Temperature lower than minimum value of -109.000 \xB0" "C.");
}

}  // namespace
