// The ammonia-water library through its exports: check values, range
// messages, the export frame, nested origins, and the mended faults.
#include <gtest/gtest.h>

#include <cmath>

#include "tests/libraries/KX_AqNH3_WE_400/Exports.h"

namespace {

const TText mol("MOL%"), mass("MASS%");
using TTX = double (*)(double, double, const unsigned char*, unsigned char*, std::int32_t, std::int32_t*);

}  // namespace

TEST(AqNH3WE, CompositionExports) {
    const TCallResult r = Call(KX_AqNH3_WE_XX_, 50.0, TText("MASS%"), TText("MOL%"));
    EXPECT_EQ(r.code, 0);
    EXPECT_NEAR(r.value, 51.405, 5e-4);
    EXPECT_EQ(Call(KX_AqNH3_WE_XX_, 33.3, mol, TText(" mol% ")).value, 33.3);
    const TCallResult high = Call(KX_AqNH3_WE_XX_, 100.5, mol, mass);
    EXPECT_EQ(high.code, 19);
    EXPECT_EQ(high.msg, "KX_AqNH3_WE_XX; Fraction higher than maximum value of 100.000 %.");
    EXPECT_EQ(high.value, 0);
    EXPECT_NEAR(Call(KX_AqNH3_WE_MMX_, 50.0, mol).value, (18.015268 + 17.0305) / 2, 1e-12);
    EXPECT_NEAR(Call(KX_AqNH3_WE_TsolidX_, 0.0, mass).value, 0.01, 1e-12);
    EXPECT_EQ(Call(KX_AqNH3_WE_TsolidX_, -0.001, mass).code, 18);
}

TEST(AqNH3WE, StateRangeChecks) {
    struct Row {
        double P, T, X;
        std::int32_t code;
        const char* msg;
    };
    const Row rows[] = {
        {5, 20, 100.5, 147, "KX_AqNH3_WE_DPTX; Fraction higher than maximum value of 100.000 %."},
        {5, 20, -0.001, 18, "KX_AqNH3_WE_DPTX; Fraction lower than minimum value of 0.000 %."},
        {0.1, 20, 50, 4, "KX_AqNH3_WE_DPTX; Pressure lower than minimum value of 0.200 bar(a)."},
        {60, 20, 50, 5, "KX_AqNH3_WE_DPTX; Pressure higher than maximum value of 50.000 bar(a)."},
        {5, -1, 0, 2, "KX_AqNH3_WE_DPTX; Temperature lower than minimum value of 0.010 \xB0" "C."},
        {5, 230, 10, 3, "KX_AqNH3_WE_DPTX; Temperature higher than maximum value of 226.850 \xB0" "C."},
    };
    for (const Row& r : rows) {
        const TCallResult c = Call(KX_AqNH3_WE_DPTX_, r.P, r.T, r.X, mol);
        EXPECT_EQ(c.code, r.code) << r.msg;
        EXPECT_EQ(c.msg, r.msg);
        EXPECT_EQ(c.value, 0);
    }
    // The solidification limit follows the composition: near 33.4 mass
    // percent the solution freezes at about -100 °C.
    EXPECT_EQ(Call(KX_AqNH3_WE_DPTX_, 1.0, -101.0, 33.4, mass).code, 2);
    EXPECT_EQ(Call(KX_AqNH3_WE_DPTX_, 1.0, -40.0, 33.4, mass).code, 0);
}

TEST(AqNH3WE, StatesAndSplits) {
    // Subcooled liquid, two-phase and superheated vapour at 10 bar, 50 mol%.
    const double P = 10, X = 50;
    for (double T : {20.0, 100.0, 200.0}) {
        const TCallResult d = Call(KX_AqNH3_WE_DPTX_, P, T, X, mol);
        const TCallResult v = Call(KX_AqNH3_WE_VPTX_, P, T, X, mol);
        ASSERT_EQ(d.code, 0) << d.msg;
        EXPECT_NEAR(d.value * v.value, 1, 1e-12);
    }
    const TCallResult yl = Call(KX_AqNH3_WE_YPTX_, P, 20.0, X, mol, mass);
    EXPECT_EQ(yl.value, 0);
    EXPECT_EQ(Call(KX_AqNH3_WE_XvPTX_, P, 20.0, X, mol, mass).value, 100);  // subcooled: vapour 100
    EXPECT_EQ(Call(KX_AqNH3_WE_XlPTX_, P, 200.0, X, mol, mol).value, 0);  // superheated: liquid 0
    EXPECT_EQ(Call(KX_AqNH3_WE_YPTX_, P, 200.0, X, mol, mass).value, 100);
    // Two-phase: the lever rule on mole and on mass fractions.
    const double xl = Call(KX_AqNH3_WE_XlPTX_, P, 100.0, X, mol, mol).value;
    const double yv = Call(KX_AqNH3_WE_XvPTX_, P, 100.0, X, mol, mol).value;
    const double q = Call(KX_AqNH3_WE_YPTX_, P, 100.0, X, mol, mol).value;
    EXPECT_NEAR((100 - q) * xl + q * yv, 100 * X, 1e-8);
    const double xlw = Call(KX_AqNH3_WE_XlPTX_, P, 100.0, X, mol, mass).value;
    const double yvw = Call(KX_AqNH3_WE_XvPTX_, P, 100.0, X, mol, mass).value;
    const double qw = Call(KX_AqNH3_WE_YPTX_, P, 100.0, X, mol, mass).value;
    const double Xw = Call(KX_AqNH3_WE_XX_, X, mol, mass).value;
    EXPECT_NEAR((100 - qw) * xlw + qw * yvw, 100 * Xw, 1e-8);
    // The mixed enthalpy lies between the bubble liquid and the dew vapour.
    const double h = Call(KX_AqNH3_WE_HPTX_, P, 100.0, X, mol).value;
    EXPECT_GT(h, Call(KX_AqNH3_WE_HlbPX_, P, X, mol).value);
    EXPECT_LT(h, Call(KX_AqNH3_WE_HvdPX_, P, X, mol).value);
}

TEST(AqNH3WE, TemperatureFromEnthalpyAndEntropyRoundTrips) {
    struct Row {
        double P, T, X;
    };
    const Row rows[] = {{10, 20, 50}, {10, 100, 50}, {10, 200, 50}, {2, 60, 30}, {30, 150, 5},
                        {1, 50, 0},   {1, 150, 0},   {5, 0, 100},   {5, 30, 100}};
    for (const Row& r : rows) {
        const TCallResult h = Call(KX_AqNH3_WE_HPTX_, r.P, r.T, r.X, mol);
        const TCallResult s = Call(KX_AqNH3_WE_SPTX_, r.P, r.T, r.X, mol);
        ASSERT_EQ(h.code, 0) << h.msg;
        ASSERT_EQ(s.code, 0) << s.msg;
        const TCallResult t1 = Call(KX_AqNH3_WE_TPHX_, r.P, h.value, r.X, mol);
        const TCallResult t2 = Call(KX_AqNH3_WE_TPSX_, r.P, s.value, r.X, mol);
        EXPECT_NEAR(t1.value, r.T, 1e-6) << r.P << " " << r.T << " " << r.X << t1.msg;
        EXPECT_NEAR(t2.value, r.T, 1e-6) << r.P << " " << r.T << " " << r.X << t2.msg;
        EXPECT_NEAR(Call(KX_AqNH3_WE_HPSX_, r.P, s.value, r.X, mol).value, h.value, 1e-5);
        EXPECT_NEAR(Call(KX_AqNH3_WE_SPHX_, r.P, h.value, r.X, mol).value, s.value, 1e-8);
    }
    const double hmin = Call(KX_AqNH3_WE_HPTX_, 5.0, Call(KX_AqNH3_WE_TsolidX_, 40.0, mol).value, 40.0, mol).value;
    const double ts = Call(KX_AqNH3_WE_TsolidX_, 40.0, mol).value;
    EXPECT_NEAR(Call(KX_AqNH3_WE_TPHX_, 5.0, hmin + 1e-3, 40.0, mol).value, ts, 1e-3);
    const TCallResult low = Call(KX_AqNH3_WE_TPHX_, 5.0, hmin - 1, 40.0, mol);
    EXPECT_EQ(low.code, 8);
    EXPECT_EQ(low.msg.rfind("KX_AqNH3_WE_TPHX; Enthalpy lower than minimum value of ", 0), 0u) << low.msg;
}

TEST(AqNH3WE, BubbleAndDewFunctions) {
    // At a bubble point the chemical potentials of both components agree.
    const double T = 60, x = 40;
    const TCallResult P = Call(KX_AqNH3_WE_PbTX_, T, x, mol);
    const TCallResult y = Call(KX_AqNH3_WE_XvbTX_, T, x, mol, mol);
    ASSERT_EQ(P.code, 0) << P.msg;
    EXPECT_NEAR(Call(KX_AqNH3_WE_uPTX_H2O_l_, P.value, T, x, mol).value,
                Call(KX_AqNH3_WE_uPTX_H2O_g_, P.value, T, y.value, mol).value, 3);
    EXPECT_NEAR(Call(KX_AqNH3_WE_uPTX_NH3_l_, P.value, T, x, mol).value,
                Call(KX_AqNH3_WE_uPTX_NH3_g_, P.value, T, y.value, mol).value, 3);
    // The bubble temperature at that pressure is T again.
    EXPECT_NEAR(Call(KX_AqNH3_WE_TbPX_, P.value, x, mol).value, T, 0.1);
    // Mass and mole bases give one state.
    const double xw = Call(KX_AqNH3_WE_XX_, x, mol, mass).value;
    EXPECT_NEAR(Call(KX_AqNH3_WE_HvdTX_, T, xw, mass).value, Call(KX_AqNH3_WE_HvdTX_, T, x, mol).value, 1e-9);
    EXPECT_NEAR(Call(KX_AqNH3_WE_XvbPX_, 5.0, x, mol, mass).value,
                Call(KX_AqNH3_WE_XX_, Call(KX_AqNH3_WE_XvbPX_, 5.0, x, mol, mol).value, mol, mass).value, 1e-9);
    // Pure water at a temperature takes the model's saturation pressure.
    const TCallResult dl = Call(KX_AqNH3_WE_DlbTX_, 50.0, 0.0, mass);
    EXPECT_EQ(dl.code, 0);
    EXPECT_NEAR(dl.value, 988, 5);
}

// Bubble and dew pressures near the pure ends and near ammonia's critical
// temperature: the explicit start line lies outside its pure components'
// pressures there (its search failed, and the start from pressure 0 ended
// in a trapped fault), or the model's ammonia line leaves its bracket.
TEST(AqNH3WE, BubbleAndDewPressuresAtTheEdges) {
    struct Row {
        TTX f;
        double T, X;
    };
    const Row rows[] = {{KX_AqNH3_WE_PbTX_, 23.0928, 99.5},
                        {KX_AqNH3_WE_PbTX_, -26.5893, 99.5},
                        {KX_AqNH3_WE_PdTX_, 80.88, 0.5},
                        {KX_AqNH3_WE_PbTX_, 131.422, 45.5},
                        {KX_AqNH3_WE_PdTX_, 132.299, 77}};
    for (const Row& r : rows) {
        const TCallResult p = Call(r.f, r.T, r.X, mol);
        EXPECT_EQ(p.code, 0) << r.T << " " << r.X << ": " << p.msg;
        EXPECT_GT(p.value, 0);
    }
}

TEST(AqNH3WE, BubbleAndDewMessages) {
    const TExpectedFailure rows[] = {
        {"XldTX", Call(KX_AqNH3_WE_XldTX_, -50.0, 99.999, mol, mol), 2,
         "KX_AqNH3_WE_XldTX; KX_AqNH3_WE_PdXldTX; Temperature lower than minimum value of -43.150 \xB0" "C."},
        {"TbPX", Call(KX_AqNH3_WE_TbPX_, 60.0, 30.0, mol), 5,
         "KX_AqNH3_WE_TbPX; Pressure higher than maximum value of 50.000 bar(a)."},
        {"DvbTX", Call(KX_AqNH3_WE_DvbTX_, 230.0, 30.0, mol), 3,
         "KX_AqNH3_WE_DvbTX; Temperature higher than maximum value of 226.850 \xB0" "C."},
        {"DvbTX low", Call(KX_AqNH3_WE_DvbTX_, 10.0, -0.001, mol), 18,
         "KX_AqNH3_WE_DvbTX; Fraction lower than minimum value of 0.000 %."},
        {"HlbTX water", Call(KX_AqNH3_WE_HlbTX_, -20.0, 0.0, mol), 2, "KX_AqNH3_WE_PsatT; Temperature too low"},
        {"DlbPX", Call(KX_AqNH3_WE_DlbPX_, 60.0, 0.0, mol), 5,
         "KX_AqNH3_WE_DlbPX; Pressure higher than maximum value of 50.000 bar(a)."},
        {"SvdPX", Call(KX_AqNH3_WE_SvdPX_, 0.2, 99.9999, mol), 4,
         "KX_AqNH3_WE_SvdPX; Pressure lower than minimum value of "},
    };
    for (const TExpectedFailure& r : rows) ExpectFailure(r, false);
    // Pure water above the fixed range of the phase exports still has a
    // saturation temperature of its own.
    const TCallResult tb = Call(KX_AqNH3_WE_TbPX_, 60.0, 0.0, mol);
    EXPECT_EQ(tb.code, 0);
    EXPECT_NEAR(tb.value, 275.6, 1.5);
}

TEST(AqNH3WE, PotentialsSaturationAndLimits) {
    EXPECT_EQ(Call(KX_AqNH3_WE_uPTX_H2O_l_, 5.0, 300.0, 20.0, mol).code, 0);  // no temperature range
    EXPECT_EQ(Call(KX_AqNH3_WE_uPTX_H2O_l_, 60.0, 20.0, 120.0, mol).code, 5);  // pressure first
    EXPECT_EQ(Call(KX_AqNH3_WE_uPTX_NH3_g_, 5.0, 20.0, 100.5, mol).code, 147);
    EXPECT_EQ(Call(KX_AqNH3_WE_TmaxdX_, 100.5, mol).code, 19);
    // Pure components: the own potential is the molar Gibbs energy, the
    // absent one's is reported.
    EXPECT_EQ(Call(KX_AqNH3_WE_uPTX_H2O_l_, 5.0, 20.0, 0.0, mol).code, 0);
    const TCallResult absent = Call(KX_AqNH3_WE_uPTX_NH3_l_, 5.0, 20.0, 0.0, mol);
    EXPECT_EQ(absent.code, 1);
    EXPECT_EQ(absent.msg.rfind("KX_AqNH3_WE_uPTX_NH3_l; ", 0), 0u);

    const TCallResult tw = Call(KX_AqNH3_WE_TsatP_H2O_, 1.01325);
    EXPECT_EQ(tw.code, 0);
    EXPECT_NEAR(tw.value, 100, 0.1);
    EXPECT_EQ(Call(KX_AqNH3_WE_TsatP_H2O_, 0.1).code, 4);

    EXPECT_EQ(Call(KX_AqNH3_WE_PmaxbX_, 50.0, mol).value, 50);
    const TCallResult pmax = Call(KX_AqNH3_WE_PmaxbX_, 10.0, mol);
    EXPECT_NEAR(pmax.value, Call(KX_AqNH3_WE_PbTX_, 226.85, 10.0, mol).value, 1e-9);
    EXPECT_EQ(Call(KX_AqNH3_WE_TminbX_, 57.1420970514935, mol).value, -43.15);
    EXPECT_EQ(Call(KX_AqNH3_WE_TmindX_, 100.0, mol).value, -43.15);
    EXPECT_NEAR(Call(KX_AqNH3_WE_TmindX_, 0.0, mol).value, Call(KX_AqNH3_WE_TsatP_H2O_, 0.2).value, 1e-12);
    const double xm = Call(KX_AqNH3_WE_XX_, 10.0, mass, mol).value;
    EXPECT_NEAR(Call(KX_AqNH3_WE_PmaxbX_, 10.0, mass).value, Call(KX_AqNH3_WE_PmaxbX_, xm, mol).value, 1e-9);
}

// Mended: the ammonia saturation temperature answered -2 for any pressure
// with the message and code left as they were.
TEST(AqNH3WE, AmmoniaSaturationTemperature) {
    const TCallResult t = Call(KX_AqNH3_WE_TsatP_NH3_, 1.01325);
    EXPECT_EQ(t.code, 0);
    EXPECT_EQ(t.msg, "");
    EXPECT_NEAR(t.value, -33.33, 0.1);
    const TCallResult low = Call(KX_AqNH3_WE_TsatP_NH3_, 0.1);
    EXPECT_EQ(low.code, 4);
    EXPECT_EQ(low.msg, "KX_AqNH3_WE_TsatP_NH3; Pressure lower than minimum value of 0.200 bar(a).");
    EXPECT_EQ(Call(KX_AqNH3_WE_TsatP_NH3_, 51.0).code, 5);
    // The bubble temperature of pure ammonia is the same line.
    EXPECT_EQ(Call(KX_AqNH3_WE_TbPX_, 8.0, 100.0, mol).value, Call(KX_AqNH3_WE_TsatP_NH3_, 8.0).value);
}
