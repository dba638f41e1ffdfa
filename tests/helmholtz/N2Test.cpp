// Nitrogen: the check values of its equation of state, ancillaries and
// transport correlations, and the range checks of its transport functions.
#include <gtest/gtest.h>

#include <string>

#include "helmholtz/fluids/N2/KX_N2_FE_Lib.h"
#include "helmholtz/fluids/N2/KX_N2_FE_Lib_Root.h"
#include "tests/helmholtz/FluidChecks.h"
#include "tests/helmholtz/TransportChecks.h"

namespace {

THelmholzFluid* N2() { return N2_FE; }

using F = THelmholzFluid;

// Span et al. (2000) residual part at δ = τ = 1, from the published
// coefficients to 12 significant digits.
const TPhiCheck kPhi[] = {
    {"phir", N2, &F::Phir, 1, 1, -0.932180093842, 5e-13},
    {"phird", N2, &F::Phird, 1, 1, -0.71061211529, 5e-12},
    {"phirdd", N2, &F::Phirdd, 1, 1, 0.421224230584, 5e-13},
    {"phirt", N2, &F::Phirt, 1, 1, -2.00127712004, 5e-12},
    {"phirtt", N2, &F::Phirtt, 1, 1, -3.88046191822, 5e-12},
    {"phirdt", N2, &F::Phirdt, 1, 1, -1.47846393731, 5e-12},
    {"phiod_2", N2, &F::Phiod, 2, 1.3, 0.5, 0},
    {"phiodt_any", N2, &F::Phiodt, 0.7, 1.3, 0, 0},
};
INSTANTIATE_TEST_SUITE_P(N2, FluidPhi, ::testing::ValuesIn(kPhi), TCheckName());
INSTANTIATE_TEST_SUITE_P(N2, FluidOnePass, ::testing::Values(&N2));

// The ancillaries at the normal boiling point, the triple point and the
// critical point, where they give the reducing values.
const TEstimateCheck kEstimates[] = {
    {"Pse_normal_boiling", N2, &F::Pse, -195.795, 1.01321, 5e-6},
    {"Pse_triple", N2, &F::Pse, -209.999, 0.125217, 5e-7},
    {"Pse_Tc", N2, &F::Pse, -146.958, 33.958, 1e-12},
    {"dsle_Tc", N2, &F::dsle, -146.958, 313.3, 1e-12},
    {"dsve_Tc", N2, &F::dsve, -146.958, 313.3, 1e-12},
    {"tse_Pc", N2, &F::tse, 33.958, 126.192 * 0.999829171 - 273.15, 1e-9},
};
INSTANTIATE_TEST_SUITE_P(N2, FluidEstimate, ::testing::ValuesIn(kEstimates), TCheckName());

// The saturated states at the triple point (63.151 K) from the equation of
// state against the same equation as evaluated by CoolProp, whose vapour
// state lies at a pressure 1e-6 relative above its liquid one: the vapour
// rows have that much room.
TEST(N2Saturation, TriplePointAgreesWithTheSameEquationElsewhere) {
    TCall c;
    const double t = -209.999;
    const struct {
        const char* name;
        double value, expected, tol;
    } rows[] = {
        {"PsatT", N2_FE->PsatT(t, c.msg, 255, c.code), 0.1251979, 2e-7},
        {"D_liquid", N2_FE->DTX(t, 0, c.msg, 255, c.code), 867.22199, 2e-4},
        {"D_vapour", N2_FE->DTX(t, 1, c.msg, 255, c.code), 0.6742729, 1e-6},
        {"H_liquid", N2_FE->HTX(t, 0, c.msg, 255, c.code), -150.73496, 2e-5},
        {"H_vapour", N2_FE->HTX(t, 1, c.msg, 255, c.code), 64.778564, 2e-5},
        {"S_liquid", N2_FE->STX(t, 0, c.msg, 255, c.code), 2.4256629, 2e-7},
        {"S_vapour", N2_FE->STX(t, 1, c.msg, 255, c.code), 5.8383327, 6e-7},
    };
    EXPECT_EQ(c.code, 0) << c.Msg();
    for (const auto& r : rows) EXPECT_NEAR(r.value, r.expected, r.tol) << r.name;
}

// Stephan, Krauss and Laesecke (1987) viscosity and conductivity, the worked
// examples to their printed digits.
TEST(N2Transport, CorrelationExamples) {
    const struct {
        const char* name;
        double value, expected, tol;
    } rows[] = {
        {"DV0_300K", N2_FE->DV0(26.85), 17.89866, 5e-6},
        {"DVDT_gas", N2_FE->DVDT(1.1, 26.85), 1.791119e-05, 5e-12},
        {"DVDT_liquid", N2_FE->DVDT(800, -196), 1.350457e-04, 5e-11},
        {"TCDT_gas", N2_FE->TCDT(1.1, 26.85), 0.02605894, 5e-9},
        {"TCDT_liquid", N2_FE->TCDT(800, -196), 0.1445453, 5e-8},
    };
    for (const auto& r : rows) EXPECT_NEAR(r.value, r.expected, r.tol) << r.name;
}

// 70 K and 1000 K, the triple-point pressure and 1000 bar; a liquid denser
// than 830 kg/m³ (10 bar, 70.15 K) is out of the viscosity's range only. The
// lower limit is 70 − 273.15 as computed, a few units in the last place
// above −203.15.
const TRangeCheck kRanges[] = {
    {"DVPT_t_low_edge_gas", KX_N2_FE_DVPT, 0.2, 70 - 273.15, 0, ""},
    {"DVPT_t_low", KX_N2_FE_DVPT, 0.2, -203.16, 2, "KX_N2_FE_DVPT; Temperature lower than minimum value of -203.150 \xB0" "C."},
    {"DVPT_t_high_edge", KX_N2_FE_DVPT, 1, 726.85, 0, ""},
    {"DVPT_t_high", KX_N2_FE_DVPT, 1, 726.86, 3, "KX_N2_FE_DVPT; Temperature higher than maximum value of 726.850 \xB0" "C."},
    {"DVPT_p_edge", KX_N2_FE_DVPT, 1000, 20, 0, ""},
    {"DVPT_p_high", KX_N2_FE_DVPT, 1000.01, 20, 5, "KX_N2_FE_DVPT; Pressure higher than maximum value of 1000.000 bar(a)."},
    {"KVPT_p_low", KX_N2_FE_KVPT, 0.1252, 20, 4, "KX_N2_FE_KVPT; Pressure lower than minimum value of 0.125 bar(a)."},
    {"DVPT_dense_liquid", KX_N2_FE_DVPT, 10, -203, 107, "KX_N2_FE_DVPT; Density higher than maximum value of 830.000 kg/m3."},
    {"KVPT_dense_liquid", KX_N2_FE_KVPT, 10, -203, 107, "KX_N2_FE_KVPT; Density higher than maximum value of 830.000 kg/m3."},
    {"TCPT_dense_liquid", KX_N2_FE_TCPT, 10, -203, 0, ""},
    {"TCPT_t_high", KX_N2_FE_TCPT, 1, 800, 3, "KX_N2_FE_TCPT; Temperature higher than maximum value of 726.850 \xB0" "C."},
    {"PrPT_dense_liquid", KX_N2_FE_PrPT, 10, -203, 107, "KX_N2_FE_PrPT; Density higher than maximum value of 830.000 kg/m3."},
    {"PrPT_p_high", KX_N2_FE_PrPT, 1000.01, 20, 5, "KX_N2_FE_PrPT; Pressure higher than maximum value of 1000.000 bar(a)."},
};
INSTANTIATE_TEST_SUITE_P(N2, FluidRange, ::testing::ValuesIn(kRanges), TCheckName());

// Gas, liquid and dense supercritical states.
const TPrandtlCheck kPrandtl[] = {
    {"gas", KX_N2_FE_PrPT, KX_N2_FE_CpPT, KX_N2_FE_DVPT, KX_N2_FE_TCPT, 1, 26.85},
    {"liquid", KX_N2_FE_PrPT, KX_N2_FE_CpPT, KX_N2_FE_DVPT, KX_N2_FE_TCPT, 10, -190},
    {"supercritical", KX_N2_FE_PrPT, KX_N2_FE_CpPT, KX_N2_FE_DVPT, KX_N2_FE_TCPT, 500, -100},
};
INSTANTIATE_TEST_SUITE_P(N2, FluidPrandtl, ::testing::ValuesIn(kPrandtl), TCheckName());

TEST(N2Transport, FromPressureAndTemperature) {
    TCall c;
    const double d = N2_FE->DPT(50, -150, c.msg, 255, c.code);
    const double eta = N2_FE->DVPT(50, -150, c.msg, 255, c.code);
    EXPECT_EQ(eta, N2_FE->DVDT(d, -150));
    EXPECT_EQ(N2_FE->KVPT(50, -150, c.msg, 255, c.code), eta / d);
    EXPECT_EQ(N2_FE->TCPT(50, -150, c.msg, 255, c.code), N2_FE->TCDT(d, -150));
    EXPECT_EQ(c.code, 0);
}

// The wrappers reach the nitrogen object.
TEST(N2Wrappers, ReachTheNitrogenObject) {
    TCall c;
    EXPECT_EQ(KX_N2_FE_Pc(c.msg, 255, &c.code), 33.958);
    EXPECT_EQ(KX_N2_FE_Tt(c.msg, 255, &c.code), -209.999);
    EXPECT_EQ(KX_N2_FE_TCPT(1, 26.85, c.msg, 255, &c.code), N2_FE->TCPT(1, 26.85, c.msg, 255, c.code));
}

}  // namespace
