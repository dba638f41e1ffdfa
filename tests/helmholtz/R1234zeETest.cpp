// R1234ze(E): the check values of its equation of state and of the
// saturation estimates read from its table.
#include <cmath>
#include <string>

#include "core/KX_Utils.h"
#include "helmholtz/fluids/R1234zeE/KX_R1234zeE_FE_Lib_Root.h"
#include "tests/helmholtz/FluidChecks.h"

namespace {

THelmholzFluid* R1234zeE() { return R1234zeE_FE; }

using F = THelmholzFluid;

// Thol and Lemmon (2016) reduced Helmholtz energy at δ = τ = 1, printed to
// 10 significant digits: half a unit of the last printed digit.
const TPhiCheck kPhi[] = {
    {"phio_1_1", R1234zeE, &F::Phio, 1, 1, -6.666323525, 5e-10},
    {"phiot_1_1", R1234zeE, &F::Phiot, 1, 1, 16.55669826, 5e-9},
    {"phiott_1_1", R1234zeE, &F::Phiott, 1, 1, -12.73474328, 5e-9},
    {"phiod_1_1", R1234zeE, &F::Phiod, 1, 1, 1, 0},
    {"phiodd_1_1", R1234zeE, &F::Phiodd, 1, 1, -1, 0},
    {"phiodt_1_1", R1234zeE, &F::Phiodt, 1, 1, 0, 0},
    {"phir_1_1", R1234zeE, &F::Phir, 1, 1, -1.011498526, 5e-10},
    {"phirt_1_1", R1234zeE, &F::Phirt, 1, 1, -2.639842095, 5e-10},
    {"phirtt_1_1", R1234zeE, &F::Phirtt, 1, 1, -5.636480958, 5e-10},
    {"phird_1_1", R1234zeE, &F::Phird, 1, 1, -0.7335898568, 5e-11},
    {"phirdd_1_1", R1234zeE, &F::Phirdd, 1, 1, 0.4671797033, 5e-11},
    {"phirdt_1_1", R1234zeE, &F::Phirdt, 1, 1, -1.760190296, 5e-10},
};
INSTANTIATE_TEST_SUITE_P(R1234zeE, FluidPhi, ::testing::ValuesIn(kPhi), TCheckName());

// The quadratic through three rows of the saturation table: a row's own
// value at its abscissa (tolerance 0), the interior, and both ends
// extrapolated (rows 33 to 35 above, rows 1 to 3 below), to 1e-9 of the
// quadratic through the printed rows.
const TEstimateCheck kEstimates[] = {
    {"Pse_row_0", R1234zeE, &F::Pse, 0, 2.1655, 0},
    {"Pse_row_triple", R1234zeE, &F::Pse, -104.53, 0.002187, 0},
    {"tse_row_critical", R1234zeE, &F::tse, 36.349, 109.363, 0},
    {"dsle_row_critical", R1234zeE, &F::dsle, 109.363, 489.238, 0},
    {"dsve_row_critical", R1234zeE, &F::dsve, 109.363, 489.238, 0},
    {"Pse_5", R1234zeE, &F::Pse, 5, 2.590575, 1e-9},
    {"dsle_5", R1234zeE, &F::dsle, 5, 1225.3125, 1e-9},
    {"tse_31", R1234zeE, &F::tse, 31, 101.22428746059502, 1e-9},
    {"Pse_above_rows_33_to_35", R1234zeE, &F::Pse, 120, 38.191312262672, 1e-9},
    {"tse_below_rows_1_to_3", R1234zeE, &F::tse, 0.001, -108.81183805155868, 1e-9},
    {"dsle_no_liquid_above_critical", R1234zeE, &F::dsle, 109.3631, 0, 0},
    {"Tmin_any_pressure", R1234zeE, &F::Tmin, 1000, -104.53, 0},
};
INSTANTIATE_TEST_SUITE_P(R1234zeE, FluidEstimate, ::testing::ValuesIn(kEstimates), TCheckName());

INSTANTIATE_TEST_SUITE_P(R1234zeE, FluidOnePass, ::testing::Values(&R1234zeE));

struct Call {
    unsigned char msg[256] = {};
    std::int32_t code = -1;
    std::string Msg() const { return kx::GetMsg(msg).str(); }
};

TEST(R1234zeEState, ConstantsAndLimits) {
    const THelmholzFluid& f = *R1234zeE_FE;
    EXPECT_EQ(f.Code, kx::ShortString("KX_R1234zeE_FE"));
    EXPECT_EQ(f.R_, 8.3144621 / 114.0416);
    EXPECT_NEAR(f.R_, 0.07290727331079185, 1e-17);
    std::int32_t code = -1;
    EXPECT_EQ(f.Tmin_Dmax(100, code), 0);
}

// The equation of state at the critical point and at the table's saturated
// liquid at 0 °C, the reference state of the ideal part's constants.
TEST(R1234zeEState, PressureAndReferenceState) {
    EXPECT_NEAR(R1234zeE_FE->PDT(489.238, 109.363), 36.3486, 5e-5);
    EXPECT_NEAR(R1234zeE_FE->HDT(1240.0, 0), 200.0, 0.05);
    EXPECT_NEAR(R1234zeE_FE->SDT(1240.0, 0), 1.0, 2e-4);
}

// The Maxwell solution agrees with the table it starts from to the table's
// printed digits.
TEST(R1234zeEState, SaturationAgreesWithTheTable) {
    struct Row {
        double t, p, Dl, Dv;
    };
    const Row rows[] = {{-104.53, 0.002187, 1511.3, 0.0178}, {-40, 0.3675, 1349.5, 2.206},
                        {0, 2.1655, 1240.0, 11.713},          {50, 9.9722, 1073.9, 53.544},
                        {100, 30.261, 777.3, 225.021},       {108, 35.39, 637.0, 343.514}};
    for (const Row& r : rows) {
        Call c;
        EXPECT_NEAR(R1234zeE_FE->PsatT(r.t, c.msg, 255, c.code), r.p, 5e-4 * r.p) << r.t;
        EXPECT_EQ(c.code, 0) << c.Msg();
        EXPECT_NEAR(R1234zeE_FE->DTX(r.t, 0, c.msg, 255, c.code), r.Dl, 5e-4 * r.Dl) << r.t;
        EXPECT_NEAR(R1234zeE_FE->DTX(r.t, 1, c.msg, 255, c.code), r.Dv, 5e-4 * r.Dv) << r.t;
        EXPECT_EQ(c.code, 0) << c.Msg();
    }
}

// Up to the critical point every saturation temperature gives a genuine
// two-phase state (0 < Dv < Dl, code 0) whose pressure the saturation
// temperature returns to: above 109.3 °C (the Maxwell iteration fell onto one
// root from about 109.34 °C) the table's estimates stand.
TEST(R1234zeEState, SaturationHoldsUpToTheCriticalPoint) {
    for (double t : {109.0, 109.2, 109.3, 109.33, 109.35, 109.36, 109.362, 109.3625, 109.363}) {
        Call c;
        const double Ps = R1234zeE_FE->PsatT(t, c.msg, 255, c.code);
        ASSERT_EQ(c.code, 0) << t << " " << c.Msg();
        if (t > 109.3) {
            EXPECT_EQ(Ps, R1234zeE_FE->Pse(t)) << t;
        }
        const double Dl = R1234zeE_FE->DTX(t, 0, c.msg, 255, c.code);
        const double Dv = R1234zeE_FE->DTX(t, 1, c.msg, 255, c.code);
        EXPECT_EQ(c.code, 0) << t << " " << c.Msg();
        EXPECT_GT(Dv, 0) << t;
        EXPECT_GE(Dl, Dv) << t;
        const double Ts = R1234zeE_FE->TsatP(Ps, c.msg, 255, c.code);
        EXPECT_EQ(c.code, 0) << t << " " << c.Msg();
        EXPECT_NEAR(Ts, t, 1e-3) << t;
    }
}

// Ranges of the functions of pressure and temperature: no density limit, the
// triple point is the coldest temperature at every pressure. Above the
// critical temperature and below the critical pressure the density solver
// starts from the cubic equation (it failed from 143 °C, and from 110 °C
// near the critical pressure, on an extrapolated liquid density).
TEST(R1234zeEState, RangesOfPressureAndTemperature) {
    const struct {
        double P, t;
        std::int32_t code;
    } rows[] = {{1, 150, kx::errTempHigh},     {1001, 20, kx::errPressHigh}, {1000, -104.53, 0},
                {0.0021858, 146.85, 0},        {1, -104.54, kx::errTempLow}, {0.0021857, 20, kx::errPressLow},
                {1, 144, 0},                   {36.3, 120, 0},               {36.3, 146.85, 0},
                {36.348, 109.3631, 0},         {1, 109.3631, 0}};
    for (const auto& r : rows) {
        Call c;
        const double D = R1234zeE_FE->DPT(r.P, r.t, c.msg, 255, c.code);
        EXPECT_EQ(c.code, r.code) << r.P << " bar, " << r.t << " " << c.Msg();
        if (r.code == 0) {
            EXPECT_GT(D, 0);
        }
    }
}


// Thol and Lemmon (2016), Table 3: (T, ρ) → p, cv, cp, w, evaluated at the
// published reduced density ρ / 4.29 mol/dm³. This system's Dcr_ is that
// density rounded to 489.238 kg/m³ (4.29 × 114.0416 = 489.238464): at the
// same reduced state the framework's pressure is the published one times
// Dcr_ / 489.238464, and at the same density δ is 9.5e-7 larger, which
// raises the liquid's pressure at 200 K by 0.9 kPa, beyond the table's
// last digit.
TEST(R1234zeETable3, PublishedStates) {
    const struct {
        double T, rho;  // K, mol/dm³
        double p;       // MPa
        int pDecimals;
        double cv, cp, w;  // J/(mol K), m/s, each to 0.5e-3 (cp at the critical density 0.05)
    } rows[] = {
        {200, 12.6, 2.161400, 6, 94.9481, 139.161, 982.461}, {350, 11.4, 95.04156, 5, 112.495, 144.400, 902.540},
        {383, 4.29, 3.670105, 6, 151.107, 17431.1, 79.9438}, {360, 1, 2.039103, 6, 113.342, 161.395, 122.236},
        {420, 8, 19.95447, 5, 120.029, 169.513, 371.320},
    };
    const THelmholzFluid& F = *R1234zeE_FE;
    const double Rm = F.R_ * F.MM_;  // J/(mol K)
    for (const auto& r : rows) {
        const double d = r.rho / 4.29, tau = (F.Tcr_ + 273.15) / r.T;
        const double fd = F.Phird(d, tau), fdd = F.Phirdd(d, tau), fdt = F.Phirdt(d, tau);
        const double ftt = F.Phiott(d, tau) + F.Phirtt(d, tau);
        const double A = 1 + 2 * d * fd + d * d * fdd, B = 1 + d * fd - d * tau * fdt;
        const double cv = -tau * tau * ftt * Rm;
        EXPECT_NEAR(r.rho * Rm * r.T * (1 + d * fd) / 1000, r.p, 0.5 * std::pow(10.0, -r.pDecimals)) << r.T;
        EXPECT_NEAR(cv, r.cv, 5e-4) << r.T;
        EXPECT_NEAR(cv + Rm * B * B / A, r.cp, r.cp > 1e4 ? 0.05 : 5e-4) << r.T;
        EXPECT_NEAR(std::sqrt(1000 * F.R_ * r.T * (A - B * B / (tau * tau * ftt))), r.w, 5e-4) << r.T;
        EXPECT_NEAR(F.PDT(r.rho * F.MM_ * F.Dcr_ / 489.238464, r.T - 273.15) / 10 * 489.238464 / F.Dcr_, r.p,
                    0.5 * std::pow(10.0, -r.pDecimals))
            << r.T;
    }
}

}  // namespace
