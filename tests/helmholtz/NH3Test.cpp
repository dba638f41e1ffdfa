// Ammonia: the check values of its equation of state, ancillaries, lowest
// temperature at the density limit, surface tension and viscosity, and the
// range checks of its functions beyond the standard set.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "helmholtz/fluids/NH3/KX_NH3_FE_Lib.h"
#include "helmholtz/fluids/NH3/KX_NH3_FE_Lib_Root.h"
#include "tests/helmholtz/FluidChecks.h"
#include "tests/helmholtz/TransportChecks.h"

namespace {

THelmholzFluid* NH3() { return NH3_FE; }

using F = THelmholzFluid;

// Tillner-Roth, Harms-Watzenberg and Baehr (1993) residual part at
// δ = τ = 1, from the published coefficients to 12 significant digits.
const TPhiCheck kPhi[] = {
    {"phir", NH3, &F::Phir, 1, 1, -1.06918625091, 5e-12},
    {"phird", NH3, &F::Phird, 1, 1, -0.745370768283, 5e-13},
    {"phirdd", NH3, &F::Phirdd, 1, 1, 0.490338671268, 5e-13},
    {"phirt", NH3, &F::Phirt, 1, 1, -2.62595120581, 5e-12},
    {"phirtt", NH3, &F::Phirtt, 1, 1, -4.01488244002, 5e-12},
    {"phirdt", NH3, &F::Phirdt, 1, 1, -1.54969286982, 5e-12},
    {"phiod_2", NH3, &F::Phiod, 2, 1.3, 0.5, 0},
    {"phiodt_any", NH3, &F::Phiodt, 0.7, 1.3, 0, 0},
};
INSTANTIATE_TEST_SUITE_P(NH3, FluidPhi, ::testing::ValuesIn(kPhi), TCheckName());
INSTANTIATE_TEST_SUITE_P(NH3, FluidOnePass, ::testing::Values(&NH3));

// The ancillaries to their printed digits, their steps at 132.2 °C and their
// meeting at the critical point.
const TEstimateCheck kEstimates[] = {
    {"Pse_normal_boiling", NH3, &F::Pse, -33.33, 1.0131, 5e-5},
    {"Pse_just_below_switch", NH3, &F::Pse, 132.2 - 1e-9, 113.2947, 5e-5},
    {"Pse_switch_line", NH3, &F::Pse, 132.2, 113.294, 1e-12},
    {"Pse_Tc", NH3, &F::Pse, 132.36, 113.6114, 1e-9},
    {"tse_x0", NH3, &F::tse, 113.3926, 133.438, 5e-4},
    {"dsle_just_below_switch", NH3, &F::dsle, 132.2 - 1e-9, 261.5, 5e-2},
    {"dsle_switch_line", NH3, &F::dsle, 132.2, 249.361, 1e-12},
    {"dsle_Tc", NH3, &F::dsle, 132.36, 224.5, 1e-9},
    {"dsve_just_below_switch", NH3, &F::dsve, 132.2 - 1e-9, 206.35, 5e-3},
    {"dsve_switch_line", NH3, &F::dsve, 132.2, 203.674, 1e-12},
    {"dsve_Tc", NH3, &F::dsve, 132.36, 224.5, 1e-9},
};
INSTANTIATE_TEST_SUITE_P(NH3, FluidEstimate, ::testing::ValuesIn(kEstimates), TCheckName());

// The density limit: its pressure at the triple point, and the lowest
// temperature the flash takes above that pressure.
TEST(NH3DensityLimit, PressureAndLowestTemperature) {
    EXPECT_NEAR(NH3_FE->PDT(800, -77.65), 2830.894, 5e-4);
    const struct {
        double p, t, tol;
    } rows[] = {{2830.89, -77.650, 5e-4}, {5000, -11.371, 5e-4}};
    for (const auto& r : rows) {
        std::int32_t code = -1;
        EXPECT_NEAR(NH3_FE->Tmin_Dmax(r.p, code), r.t, r.tol) << r.p;
        EXPECT_EQ(code, 0) << r.p;
    }
    std::int32_t code = -1;
    EXPECT_EQ(NH3_FE->Tmin_Dmax(-1e300, code), 0);  // no temperature to find: the iteration faults
    EXPECT_EQ(code, 1);
}

// Saturation from the equation of state against the same equation as
// evaluated by python-iapws (its gas constant differs by 6e-6 relative).
TEST(NH3Saturation, AgreesWithTheSameEquationElsewhere) {
    TCall c;
    EXPECT_NEAR(NH3_FE->TsatP(1.01325, c.msg, 255, c.code), -33.32646, 2e-3);
    EXPECT_NEAR(NH3_FE->PsatT(0, c.msg, 255, c.code), 4.293846, 4.3e-5);
    EXPECT_NEAR(NH3_FE->HTX(0, 0, c.msg, 255, c.code), 200.0, 2e-3);
    EXPECT_NEAR(NH3_FE->DTX(0, 0, c.msg, 255, c.code), 638.5722, 7e-3);
    EXPECT_EQ(c.code, 0) << c.Msg();
}

// Fenghour et al. (1995) viscosity, the worked examples.
TEST(NH3Transport, ViscosityExamples) {
    EXPECT_NEAR(NH3_FE->DVDT(0.7, 26.85), 1.01603e-05, 5e-11);
    EXPECT_NEAR(NH3_FE->DVDT(638.57, 0), 1.70078e-04, 5e-10);
}

double STT(double, double t, unsigned char* ErrMsg, std::int32_t ErrMsgMax, std::int32_t* ErrCode) {
    return KX_NH3_FE_STT(t, ErrMsg, ErrMsgMax, ErrCode);
}

// The ranges of the viscosity (pressure checked before temperature, an
// upper temperature that drops above atmospheric pressure) and of the
// surface tension.
const TRangeCheck kRanges[] = {
    {"DVPT_atm_hot_edge", KX_NH3_FE_DVPT, 1.01325, 406.85, 0, ""},
    {"DVPT_atm_too_hot", KX_NH3_FE_DVPT, 1.01325, 406.86, 3, "KX_NH3_FE_DVPT; Temperature higher than maximum value of 406.850 \xB0" "C."},
    {"DVPT_above_atm_too_hot", KX_NH3_FE_DVPT, 1.02, 326.86, 3, "KX_NH3_FE_DVPT; Temperature higher than maximum value of 326.850 \xB0" "C."},
    {"DVPT_p_edge", KX_NH3_FE_DVPT, 500, 100, 0, ""},
    {"DVPT_p_high", KX_NH3_FE_DVPT, 500.001, 100, 5, "KX_NH3_FE_DVPT; Pressure higher than maximum value of 500.000 bar(a)."},
    {"DVPT_p_low", KX_NH3_FE_DVPT, 0.0608, 20, 4, "KX_NH3_FE_DVPT; Pressure lower than minimum value of 0.061 bar(a)."},
    {"KVPT_t_low", KX_NH3_FE_KVPT, 1, -77.66, 2, "KX_NH3_FE_KVPT; Temperature lower than minimum value of -77.650 \xB0" "C."},
    {"KVPT_p_high_before_t", KX_NH3_FE_KVPT, 600, 1000, 5, "KX_NH3_FE_KVPT; Pressure"},
    {"STT_t_low", STT, 0, -77.66, 2, "KX_NH3_FE_STT; Temperature lower than minimum value of -77.650 \xB0" "C."},
    {"STT_t_high", STT, 0, 132.37, 3, "KX_NH3_FE_STT; Temperature higher than maximum value of 132.360 \xB0" "C."},
    {"TCPT_p_edge", KX_NH3_FE_TCPT, 800, 100, 0, ""},
    {"TCPT_p_high", KX_NH3_FE_TCPT, 800.001, 100, 5, "KX_NH3_FE_TCPT; Pressure higher than maximum value of 800.000 bar(a)."},
    {"TCPT_t_high_edge", KX_NH3_FE_TCPT, 10, 406.85, 0, ""},
    {"TCPT_t_high", KX_NH3_FE_TCPT, 10, 406.86, 3, "KX_NH3_FE_TCPT; Temperature higher than maximum value of 406.850 \xB0" "C."},
    {"TCPT_t_low", KX_NH3_FE_TCPT, 1, -77.66, 2, "KX_NH3_FE_TCPT; Temperature lower than minimum value of -77.650 \xB0" "C."},
    {"PrPT_viscosity_p_high", KX_NH3_FE_PrPT, 600, 100, 5, "KX_NH3_FE_PrPT; Pressure higher than maximum value of 500.000 bar(a)."},
    {"PrPT_viscosity_t_high", KX_NH3_FE_PrPT, 10, 326.86, 3, "KX_NH3_FE_PrPT; Temperature higher than maximum value of 326.850 \xB0" "C."},
};
INSTANTIATE_TEST_SUITE_P(NH3, FluidRange, ::testing::ValuesIn(kRanges), TCheckName());

// Gas, liquid and a state near the critical point.
const TPrandtlCheck kPrandtl[] = {
    {"gas", KX_NH3_FE_PrPT, KX_NH3_FE_CpPT, KX_NH3_FE_DVPT, KX_NH3_FE_TCPT, 1, 50},
    {"liquid", KX_NH3_FE_PrPT, KX_NH3_FE_CpPT, KX_NH3_FE_DVPT, KX_NH3_FE_TCPT, 10, 0},
    {"near_critical", KX_NH3_FE_PrPT, KX_NH3_FE_CpPT, KX_NH3_FE_DVPT, KX_NH3_FE_TCPT, 115, 135},
};
INSTANTIATE_TEST_SUITE_P(NH3, FluidPrandtl, ::testing::ValuesIn(kPrandtl), TCheckName());

// Monogenidou, Assael and Huber (2018), the value for checking programs:
// 390 K and 415 kg/m³, 264.129743 mW/(m K) with a critical enhancement of
// 9.409965. Its background (254.719778) is reproduced to 3e-6; the
// enhancement comes out 0.6 % lower, since the paper's equation of state
// (Gao et al.) gives other cp, cv and compressibility than Tillner-Roth's.
TEST(NH3Transport, ConductivityCheckValue) {
    EXPECT_NEAR(NH3_FE->TCDT(415, 390 - 273.15) * 1e3, 264.129743, 0.06);
}

// NH3 with a density limit of 700 kg/m³: the density step of the viscosity
// fails on it, and the viscosity reports that under its own origin.
struct TLowDensityLimit : TNH3_FE {
    TLowDensityLimit() { Dmax = 700; }
};

TEST(NH3Transport, FromPressureAndTemperature) {
    TCall c;
    const double d = NH3_FE->DPT(10, 0, c.msg, 255, c.code);
    const double eta = NH3_FE->DVPT(10, 0, c.msg, 255, c.code);
    EXPECT_EQ(eta, NH3_FE->DVDT(d, 0));
    EXPECT_EQ(NH3_FE->KVPT(10, 0, c.msg, 255, c.code), eta / d);
    EXPECT_EQ(c.code, 0);

    const TLowDensityLimit f;
    EXPECT_EQ(f.DVPT(400, -70, c.msg, 255, c.code), 0);
    EXPECT_EQ(c.code, 5);
    EXPECT_EQ(c.Msg().rfind("KX_NH3_FE_DVPT; Pressure higher than maximum value of ", 0), 0u) << c.Msg();
}

TEST(NH3Transport, SurfaceTension) {
    TCall c;
    EXPECT_EQ(NH3_FE->STT(132.36, c.msg, 255, c.code), 0);
    EXPECT_EQ(c.code, 0);
    EXPECT_NEAR(NH3_FE->STT(0, c.msg, 255, c.code), 0.0912 * std::pow(1 - 273.15 / 405.51, 1.1028), 1e-15);
}

// The wrappers reach the ammonia object.
TEST(NH3Wrappers, ReachTheAmmoniaObject) {
    TCall c;
    EXPECT_EQ(KX_NH3_FE_Tc(c.msg, 255, &c.code), 132.36);
    EXPECT_EQ(KX_NH3_FE_Pc(c.msg, 255, &c.code), 113.6114);
    EXPECT_EQ(KX_NH3_FE_DVPT(10, 0, c.msg, 255, &c.code), NH3_FE->DVPT(10, 0, c.msg, 255, c.code));
}

}  // namespace
