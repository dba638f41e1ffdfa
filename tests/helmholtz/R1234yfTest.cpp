// R1234yf: the check values of its equation of state and of the saturation
// estimates read from its table, and its wrapper functions.
#include <string>

#include "core/KX_Utils.h"
#include "helmholtz/fluids/R1234yf/KX_R1234yf_FE_Lib.h"
#include "helmholtz/fluids/R1234yf/KX_R1234yf_FE_Lib_Root.h"
#include "tests/helmholtz/FluidChecks.h"

namespace {

THelmholzFluid* R1234yf() { return R1234yf_FE; }

using F = THelmholzFluid;

// Richter, McLinden and Lemmon (2011) reduced Helmholtz energy, printed to
// 9 or 10 significant digits: half a unit of the last printed digit.
const TPhiCheck kPhi[] = {
    {"phio_1_1", R1234yf, &F::Phio, 1, 1, -6.163582922, 5e-10},
    {"phiot_1_1", R1234yf, &F::Phiot, 1, 1, 16.10143366, 5e-9},
    {"phiott_1_1", R1234yf, &F::Phiott, 1, 1, -12.9329751, 5e-8},
    {"phir_1_1", R1234yf, &F::Phir, 1, 1, -1.016031947, 5e-10},
    {"phirt_1_1", R1234yf, &F::Phirt, 1, 1, -2.587025871, 5e-10},
    {"phirtt_1_1", R1234yf, &F::Phirtt, 1, 1, -4.887878977, 5e-10},
    {"phird_1_1", R1234yf, &F::Phird, 1, 1, -0.7348060185, 5e-11},
    {"phirdd_1_1", R1234yf, &F::Phirdd, 1, 1, 0.4696120861, 5e-11},
    {"phirdt_1_1", R1234yf, &F::Phirdt, 1, 1, -1.708061527, 5e-10},
    {"phio_2_1p3", R1234yf, &F::Phio, 2, 1.3, -1.100075333, 5e-10},
    {"phir_2_1p3", R1234yf, &F::Phir, 2, 1.3, -2.86505508, 5e-9},
    {"phirt_2_1p3", R1234yf, &F::Phirt, 2, 1.3, -4.599627721, 5e-10},
    {"phirtt_2_1p3", R1234yf, &F::Phirtt, 2, 1.3, -1.184014885, 5e-10},
    {"phird_2_1p3", R1234yf, &F::Phird, 2, 1.3, -0.8145196614, 5e-11},
    {"phirdd_2_1p3", R1234yf, &F::Phirdd, 2, 1.3, 0.3822680665, 5e-11},
    {"phirdt_2_1p3", R1234yf, &F::Phirdt, 2, 1.3, -1.713024577, 5e-10},
    {"phio_0p5_0p8", R1234yf, &F::Phio, 0.5, 0.8, -10.39096049, 5e-9},
    {"phiot_0p5_0p8", R1234yf, &F::Phiot, 0.5, 0.8, 19.57568837, 5e-9},
    {"phiott_0p5_0p8", R1234yf, &F::Phiott, 0.5, 0.8, -23.09972726, 5e-9},
    {"phir_0p5_0p8", R1234yf, &F::Phir, 0.5, 0.8, -0.3196293764, 5e-11},
    {"phird_0p5_0p8", R1234yf, &F::Phird, 0.5, 0.8, -0.5418055957, 5e-11},
    {"phiod_2", R1234yf, &F::Phiod, 2, 1.3, 0.5, 0},
    {"phiodt_any", R1234yf, &F::Phiodt, 0.7, 1.3, 0, 0},
};
INSTANTIATE_TEST_SUITE_P(R1234yf, FluidPhi, ::testing::ValuesIn(kPhi), TCheckName());

// The quadratic through three rows of the saturation table: a row's own
// value at its abscissa (tolerance 0), the interior, and both ends
// extrapolated, to the printed digits.
const TEstimateCheck kEstimates[] = {
    {"Pse_row_0", R1234yf, &F::Pse, 0, 3.1582, 0},
    {"dsle_row_triple", R1234yf, &F::dsle, -53.15, 1326.6, 0},
    {"dsve_row_25", R1234yf, &F::dsve, 25, 37.925, 0},
    {"tse_row_0", R1234yf, &F::tse, 3.1582, 0, 0},
    {"Pse_row_critical", R1234yf, &F::Pse, 94.7, 33.822, 0},
    {"dsle_row_critical", R1234yf, &F::dsle, 94.7, 475.55, 0},
    {"dsve_row_critical", R1234yf, &F::dsve, 94.7, 475.55, 0},
    {"tse_row_critical", R1234yf, &F::tse, 33.822, 94.7, 0},
    {"Pse_2p5", R1234yf, &F::Pse, 2.5, 3.43439, 5e-6},
    {"dsle_2p5", R1234yf, &F::dsle, 2.5, 1168.41, 5e-3},
    {"dsve_2p5", R1234yf, &F::dsve, 2.5, 19.1423, 5e-5},
    {"Pse_81_rows_28_to_30", R1234yf, &F::Pse, 81, 25.7153, 5e-5},
    {"dsle_94p5_last_rows", R1234yf, &F::dsle, 94.5, 540.808, 5e-4},
    {"tse_1atm", R1234yf, &F::tse, 1.01325, -29.4942, 5e-5},
    {"tse_10", R1234yf, &F::tse, 10, 39.2805, 5e-5},
    {"Pse_below", R1234yf, &F::Pse, -60, 0.217159, 5e-7},
    {"dsle_below", R1234yf, &F::dsle, -60, 1344.12, 5e-3},
    {"dsve_below", R1234yf, &F::dsve, -60, 1.40601, 5e-6},
    {"tse_below", R1234yf, &F::tse, 0.3, -54.0115, 5e-5},
    {"tse_triple_pressure", R1234yf, &F::tse, 0.31508, -53.1511, 5e-5},
    {"Pse_above", R1234yf, &F::Pse, 95, 34.0235, 5e-5},
    {"dsle_above", R1234yf, &F::dsle, 95, 306.475, 5e-4},
    {"dsve_above", R1234yf, &F::dsve, 95, 642.83, 5e-3},
    {"tse_above", R1234yf, &F::tse, 34, 94.9649, 5e-5},
    {"dsle_far_above", R1234yf, &F::dsle, 100, -15087.9, 5e-2},
    {"Tmin_any_pressure", R1234yf, &F::Tmin, 300, -53.15, 0},
};
INSTANTIATE_TEST_SUITE_P(R1234yf, FluidEstimate, ::testing::ValuesIn(kEstimates), TCheckName());

INSTANTIATE_TEST_SUITE_P(R1234yf, FluidOnePass, ::testing::Values(&R1234yf));

struct Call {
    unsigned char msg[256] = {};
    std::int32_t code = -1;
    std::string Msg() const { return kx::GetMsg(msg).str(); }
};

// The equation of state at the table's saturated vapour: pressure from
// density and temperature, to the printed digits.
TEST(R1234yfState, PressureOfTheSaturatedVapour) {
    EXPECT_NEAR(R1234yf_FE->PDT(17.647, 0), 3.15827, 5e-6);
    EXPECT_NEAR(R1234yf_FE->PDT(75.884, 50), 13.0232, 5e-5);
}

// The Maxwell solution agrees with the table it starts from to the table's
// printed digits (its own rounding), and the table's ends are inside it.
TEST(R1234yfState, SaturationAgreesWithTheTable) {
    struct Row {
        double t, p, Dl, Dv;
    };
    const Row rows[] = {{-40, 0.6237, 1291.9, 3.795}, {0, 3.1582, 1176.3, 17.647}, {50, 13.023, 990.4, 75.884},
                        {80, 25.194, 809.0, 180.33}};
    for (const Row& r : rows) {
        Call c;
        EXPECT_NEAR(R1234yf_FE->PsatT(r.t, c.msg, 255, c.code), r.p, 5e-4 * r.p) << r.t;
        EXPECT_EQ(c.code, 0) << c.Msg();
        EXPECT_NEAR(R1234yf_FE->DTX(r.t, 0, c.msg, 255, c.code), r.Dl, 5e-4 * r.Dl) << r.t;
        EXPECT_NEAR(R1234yf_FE->DTX(r.t, 1, c.msg, 255, c.code), r.Dv, 5e-4 * r.Dv) << r.t;
        EXPECT_EQ(c.code, 0) << c.Msg();
    }
}

// Up to the critical point every saturation temperature gives a genuine
// two-phase state (0 < Dv < Dl, code 0) whose pressure the saturation
// temperature returns to: near it the Maxwell iteration is not attempted (it fell onto
// one root there, once even reporting equal negative densities as a
// solution) and the table's estimates stand.
TEST(R1234yfState, SaturationHoldsUpToTheCriticalPoint) {
    for (double t : {94.2, 94.3, 94.31, 94.35, 94.609, 94.65, 94.69, 94.6999}) {
        Call c;
        const double Ps = R1234yf_FE->PsatT(t, c.msg, 255, c.code);
        ASSERT_EQ(c.code, 0) << t << " " << c.Msg();
        if (t > 94.3) {
            EXPECT_EQ(Ps, R1234yf_FE->Pse(t)) << t;
        }
        const double Dl = R1234yf_FE->DTX(t, 0, c.msg, 255, c.code);
        const double Dv = R1234yf_FE->DTX(t, 1, c.msg, 255, c.code);
        EXPECT_EQ(c.code, 0) << t << " " << c.Msg();
        EXPECT_GT(Dv, 0) << t;
        EXPECT_GT(Dl, Dv) << t;
        // Where the two meet, a pressure may have a second root a few
        // 1e-4 K away: the round trip keeps the pressure.
        const double Ts = R1234yf_FE->TsatP(Ps, c.msg, 255, c.code);
        EXPECT_EQ(c.code, 0) << t << " " << c.Msg();
        EXPECT_NEAR(Ts, t, 1e-3) << t;
        EXPECT_NEAR(R1234yf_FE->PsatT(Ts, c.msg, 255, c.code), Ps, 1e-9 * Ps) << t;
    }
}

// No density limit: the coldest temperature is the triple point at every
// pressure, up to the highest.
TEST(R1234yfState, LowTemperatureLimitIsTheTriplePointAtEveryPressure) {
    for (double P : {1.0, 100.0, 300.0}) {
        Call c;
        EXPECT_GT(R1234yf_FE->DPT(P, -53.15, c.msg, 255, c.code), 1300) << P;
        EXPECT_EQ(c.code, 0) << c.Msg();
        R1234yf_FE->DPT(P, -53.16, c.msg, 255, c.code);
        EXPECT_EQ(c.code, kx::errTempLow) << P;
    }
}

// The wrappers reach the module's R1234yf object under their prefix.
TEST(R1234yfWrappers, ForwardToTheModuleObject) {
    Call c;
    EXPECT_EQ(KX_R1234yf_FE_MM(c.msg, 255, &c.code), 114.04159);
    EXPECT_EQ(KX_R1234yf_FE_Tc(c.msg, 255, &c.code), 94.7);
    EXPECT_EQ(KX_R1234yf_FE_Pc(c.msg, 255, &c.code), 33.822);
    EXPECT_EQ(KX_R1234yf_FE_Tt(c.msg, 255, &c.code), -53.15);
    EXPECT_EQ(KX_R1234yf_FE_Pt(c.msg, 255, &c.code), 0.31508);
    EXPECT_EQ(c.code, 0);
    EXPECT_EQ(KX_R1234yf_FE_HPT(10, 20, c.msg, 255, &c.code), R1234yf_FE->HPT(10, 20, c.msg, 255, c.code));
    EXPECT_EQ(KX_R1234yf_FE_HPT(10, 140, c.msg, 255, &c.code), 0);
    EXPECT_EQ(c.code, kx::errTempHigh);
    EXPECT_EQ(c.Msg(), "KX_R1234yf_FE_HPT; Temperature higher than maximum value of 136.850 \xB0" "C.");
}

}  // namespace
