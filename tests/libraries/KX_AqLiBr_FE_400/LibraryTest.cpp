// KX_AqLiBr_FE_400 through its exports: the Gibbs model's and the
// auxiliary correlations' check values, the state-dependent limits and
// their messages, the composite exports, the inverse temperatures, and the
// searches that find nothing reported as failures.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>

#include "libraries/aqueous/KX_AqLiBr_FE_400/KX_AqLiBr_FE_Root.h"
#include "libraries/aqueous/KX_AqLiBr_FE_400/KX_AqLiBr_Lib.h"
#include "tests/libraries/KX_AqLiBr_FE_400/LiBrCalls.h"

namespace {

const std::string kDeg = "\xB0" "C";

// The Gibbs model at 25 °C and 1 bar, values rounded to six digits.
struct TGibbsValue {
    const char* name;
    TLiBr3 f;  // nullptr: the Gibbs energy, which no export returns
    double x, expected;
};
void PrintTo(const TGibbsValue& r, std::ostream* os) { *os << r.name; }
const TGibbsValue kGibbs[] = {
    {"g_x0", nullptr, 0, -5.00309},          {"h_x0", KX_AqLiBr_FE_HPTX_, 0, 104.261},
    {"s_x0", KX_AqLiBr_FE_SPTX_, 0, 0.366475}, {"cp_x0", KX_AqLiBr_FE_CpPTX_, 0, 4.17971},
    {"g_x50", nullptr, 50, -2.27188},        {"h_x50", KX_AqLiBr_FE_HPTX_, 50, 52.9822},
    {"s_x50", KX_AqLiBr_FE_SPTX_, 50, 0.185323}, {"cp_x50", KX_AqLiBr_FE_CpPTX_, 50, 2.15090},
    {"uw_x50", KX_AqLiBr_FE_uwPTX_, 50, -191.484}, {"uLiBr_x50", KX_AqLiBr_FE_uLiBrPTX_, 50, 186.941},
};
class GibbsValue : public ::testing::TestWithParam<TGibbsValue> {};
TEST_P(GibbsValue, SixDigits) {
    const TGibbsValue& r = GetParam();
    double v = kx::GibbsLiBrSolution(1, 25, r.x);
    if (r.f) {
        const TAnswer a = LiBr(r.f, 1, 25, r.x, "mass%");
        ASSERT_EQ(a.code, 0) << a.msg;
        v = a.value;
    }
    EXPECT_NEAR(v, r.expected, 0.5e-5 * std::pow(10, std::floor(std::log10(std::fabs(r.expected)))));
}
INSTANTIATE_TEST_SUITE_P(KX_AqLiBr_FE_400, GibbsValue, ::testing::ValuesIn(kGibbs),
                         [](const auto& i) { return std::string(i.param.name); });

TEST(KX_AqLiBr_FE_400, VolumeDensityAndTransportCheckValues) {
    EXPECT_NEAR(LiBr(KX_AqLiBr_FE_VTX_, 25, 0, "mass%").value, 0.00100219, 5e-9);
    EXPECT_NEAR(LiBr(KX_AqLiBr_FE_VTX_, 25, 50, "mass%").value, 6.52277e-4, 5e-10);
    EXPECT_NEAR(LiBr(KX_AqLiBr_FE_DTX_, 25, 50, "mass%").value, 1533.09, 5e-3);
    EXPECT_NEAR(LiBr(KX_AqLiBr_FE_DVTX_, 25, 0, "mass%").value, 8.44180e-4, 5e-10);
    EXPECT_NEAR(LiBr(KX_AqLiBr_FE_DVTX_, 25, 50, "mass%").value, 3.80701e-3, 5e-9);
    EXPECT_NEAR(LiBr(KX_AqLiBr_FE_TCTX_, 25, 0, "mass%").value, 0.611263, 5e-7);
    EXPECT_NEAR(LiBr(KX_AqLiBr_FE_TCTX_, 25, 50, "mass%").value, 0.443870, 5e-7);
    const double eta = 3.80701e-3, rho = 1533.09;
    EXPECT_NEAR(LiBr(KX_AqLiBr_FE_KVTX_, 25, 50, "mass%").value, eta / rho, 1e-11);
    const double pr = LiBr(KX_AqLiBr_FE_DVTX_, 25, 50, "mass%").value * 1000 *
                      LiBr(KX_AqLiBr_FE_CpPTX_, 1, 25, 50, "mass%").value /
                      LiBr(KX_AqLiBr_FE_TCTX_, 25, 50, "mass%").value;
    EXPECT_DOUBLE_EQ(LiBr(KX_AqLiBr_FE_PrPTX_, 1, 25, 50, "mass%").value, pr);
}

TEST(KX_AqLiBr_FE_400, CompositionConversionAndMolarMass) {
    const TText mass("mass%"), mol(" Mol% ");
    auto xx = [&](double x, const TText& from, const TText& to) {
        return Ask([&](unsigned char* m, std::int32_t mx, std::int32_t* c) {
            return KX_AqLiBr_FE_XX_(x, from.b, to.b, m, mx, c);
        });
    };
    EXPECT_NEAR(xx(50, mass, mol).value, 17.1794, 5e-5);
    EXPECT_NEAR(xx(45.35, mol, mass).value, 80.002, 5e-4);
    EXPECT_NEAR(xx(38.36, mol, mass).value, 75.001, 5e-4);
    EXPECT_EQ(xx(33, mol, mol).value, 33);
    EXPECT_EQ(xx(100.5, mol, mass).code, 19);
    EXPECT_EQ(xx(-1, mol, mass).msg, "KX_AqLiBr_FE_XX; Fraction lower than minimum value of 0.000 %.");
    EXPECT_NEAR(LiBr(KX_AqLiBr_FE_MMX_, 50, "mass%").value, (82.8206 * 18.015268 + 17.1794 * 86.85) / 100, 1e-4);
}

TEST(KX_AqLiBr_FE_400, CrystallizationLine) {
    const struct {
        double x_mol, t, tol;
    } rows[] = {{0, 0.01, 1e-12},        {2.2527, -5.3615, 5e-5}, {11.75, -70.35, 1e-9},
                {22.13, 3.95, 1e-9},     {28.69, 49.05, 1e-9},    {38.36, 132.8265, 5e-5},
                {45.35, 154.7934, 5e-5}, {46.13, 156.0, 1e-9}};
    for (const auto& r : rows) {
        const TAnswer a = LiBr(KX_AqLiBr_FE_TcrX_, r.x_mol, "mol%");
        ASSERT_EQ(a.code, 0) << r.x_mol << ": " << a.msg;
        EXPECT_NEAR(a.value, r.t, r.tol) << r.x_mol;
    }
    EXPECT_EQ(LiBr(KX_AqLiBr_FE_TcrX_, 46.2, "mol%").msg,
              "KX_AqLiBr_FE_TcrX; Fraction higher than maximum value of 46.130 mol%.");
    EXPECT_NEAR(LiBr(KX_AqLiBr_FE_XcrT_, 49.05, "mol%").value, 28.69, 1e-3);
    const double x_mol = LiBr(KX_AqLiBr_FE_XcrT_, 49.05, "mol%").value;
    EXPECT_EQ(LiBr(KX_AqLiBr_FE_XcrT_, 49.05, "MASS%").value, kx::ConvertCompositionLiBr(x_mol, "MOL%", "MASS%"));
}

// A failed crystallization search used to answer 0 with code 0 above
// 132.83 °C (the highest temperature of its bracket): the range now ends
// there.
TEST(KX_AqLiBr_FE_400, CrystallizationFractionAboveItsBracketIsARangeFailure) {
    const TAnswer a = LiBr(KX_AqLiBr_FE_XcrT_, 140, "mol%");
    EXPECT_EQ(a.code, 3);
    EXPECT_EQ(a.value, 0);
    EXPECT_EQ(a.msg, "KX_AqLiBr_FE_XcrT; Temperature higher than maximum value of 132.827 " + kDeg + ".");
    const TAnswer top = LiBr(KX_AqLiBr_FE_XcrT_, 132.8265, "mol%");
    EXPECT_EQ(top.code, 0) << top.msg;
    EXPECT_NEAR(top.value, 38.36, 1e-3);
    EXPECT_EQ(LiBr(KX_AqLiBr_FE_XcrT_, 4.9, "mol%").code, 2);
}

// A vapour-pressure or boiling-temperature search that finds nothing used
// to pass its 0 on with code 0; inside the limits every search has a root
// (the grid sweep shows it), so a value the limits cannot judge shows it.
TEST(KX_AqLiBr_FE_400, FailedSaturationSearchIsReported) {
    for (const TAnswer& a : {LiBr(KX_AqLiBr_FE_PsatTX_, std::nan(""), 20, "mol%"),
                             LiBr(KX_AqLiBr_FE_PsatTX_, 50, std::nan(""), "mol%")}) {
        EXPECT_EQ(a.code, 26);
        EXPECT_EQ(a.msg, "KX_AqLiBr_FE_PsatTX; No solution found.");
    }
    const TAnswer t = LiBr(KX_AqLiBr_FE_TsatPX_, std::nan(""), 20, "mol%");
    EXPECT_EQ(t.code, 26);
    EXPECT_EQ(t.msg, "KX_AqLiBr_FE_TsatPX; No solution found.");
}

// Vapour pressure and boiling temperature are inverses, within the limits
// the boiling line and the steam tables set.
TEST(KX_AqLiBr_FE_400, VapourPressureAndBoilingTemperature) {
    for (double w : {0.0, 30.0, 50.0, 60.0})
        for (double t : {30.0, 80.0, 150.0}) {
            const TAnswer p = LiBr(KX_AqLiBr_FE_PsatTX_, t, w, "mass%");
            if (p.code != 0) continue;  // outside the boiling line's range
            const TAnswer back = LiBr(KX_AqLiBr_FE_TsatPX_, p.value, w, "mass%");
            ASSERT_EQ(back.code, 0) << back.msg;
            EXPECT_NEAR(back.value, t, 2e-4) << w << " " << t;
        }
    const TAnswer water = LiBr(KX_AqLiBr_FE_PsatTX_, 100, 0, "mass%");
    EXPECT_NEAR(water.value, 1.01418, 0.01);  // the equation's own water, close to IF97
    EXPECT_EQ(LiBr(KX_AqLiBr_FE_PsatTX_, 120, 0, "mass%").code, 0);
    EXPECT_EQ(LiBr(KX_AqLiBr_FE_PsatTX_, 250, 0, "mass%").code, 3);  // above Tb(30 bar) of water
    EXPECT_EQ(LiBr(KX_AqLiBr_FE_PsatTX_, 25, 120, "mass%").code, 19);
    EXPECT_EQ(LiBr(KX_AqLiBr_FE_TsatPX_, 31, 50, "mass%").code, 5);
    EXPECT_EQ(LiBr(KX_AqLiBr_FE_TsatPX_, 0.006, 50, "mass%").code, 4);
}

// The limits that depend on the state, with the limit printed.
TEST(KX_AqLiBr_FE_400, StateDependentLimits) {
    const TAnswer d = LiBr(KX_AqLiBr_FE_DTX_, 10, 60, "mass%");
    EXPECT_EQ(d.code, 2);
    EXPECT_EQ(d.msg, "KX_AqLiBr_FE_DTX; Temperature lower than minimum value of 19.794 " + kDeg + ".");
    const TAnswer tb = LiBr(KX_AqLiBr_FE_TsatPX_, 0.05, 50, "mass%");
    const TAnswer h = LiBr(KX_AqLiBr_FE_HPTX_, 0.05, 90, 50, "mass%");
    EXPECT_EQ(h.code, 3);
    char limit[32];
    std::snprintf(limit, sizeof limit, "%.3f", tb.value);
    EXPECT_EQ(h.msg, "KX_AqLiBr_FE_HPTX; Temperature higher than maximum value of " + std::string(limit) + " " + kDeg + ".");
    EXPECT_EQ(LiBr(KX_AqLiBr_FE_VTX_, 25, 120, "mass%").code, 147);
    EXPECT_EQ(LiBr(KX_AqLiBr_FE_CpPTX_, 30.5, 25, 50, "mass%").msg,
              "KX_AqLiBr_FE_CpPTX; Pressure higher than maximum value of 30.000 bar(a).");
    // The chemical potentials have no pressure check.
    EXPECT_EQ(LiBr(KX_AqLiBr_FE_uwPTX_, 1000, 25, 50, "mass%").code, 0);
    EXPECT_EQ(LiBr(KX_AqLiBr_FE_uLiBrPTX_, 0, 25, 50, "mass%").code, 0);
}

// A mass percent above about 126 used to convert to a negative mole
// percent that passed every limit and gave a number; a fraction type other
// than MOL% or MASS% converted to 0 and gave the properties of water.
TEST(KX_AqLiBr_FE_400, CompositionThatCannotBeConvertedFails) {
    for (double w : {126.2, 130.0, 1e300}) {
        const TAnswer v = LiBr(KX_AqLiBr_FE_VTX_, 25, w, "mass%");
        EXPECT_EQ(v.code, 147) << w;
        EXPECT_EQ(v.msg, "KX_AqLiBr_FE_VTX; Fraction higher than maximum value of 45.350 %.") << w;
        EXPECT_EQ(LiBr(KX_AqLiBr_FE_DVTX_, 25, w, "mass%").code, 147) << w;
    }
    const TAnswer bad = LiBr(KX_AqLiBr_FE_HPTX_, 1, 25, 50, " vol% ");
    EXPECT_EQ(bad.code, 17);
    EXPECT_EQ(bad.msg, "KX_AqLiBr_FE_HPTX; VOL% is not a valid fraction type.");
    EXPECT_EQ(LiBr(KX_AqLiBr_FE_XcrT_, 50, "").code, 17);
}

// The composite exports report an inner failure under their own name and
// keep its code; an unexpected fault is code 1 under their own name.
TEST(KX_AqLiBr_FE_400, CompositeExportsNameTheirFailures) {
    const TAnswer kv = LiBr(KX_AqLiBr_FE_KVTX_, 240, 50, "mass%");
    EXPECT_EQ(kv.code, 3);
    EXPECT_EQ(kv.msg, "KX_AqLiBr_FE_KVTX; Temperature higher than maximum value of 226.850 " + kDeg + ".");
    const TAnswer kvDensity = LiBr(KX_AqLiBr_FE_KVTX_, 10, 60, "mass%");
    EXPECT_EQ(kvDensity.code, 2);
    EXPECT_EQ(kvDensity.msg.rfind("KX_AqLiBr_FE_KVTX; Temperature lower", 0), 0u) << kvDensity.msg;
    const TAnswer pr = LiBr(KX_AqLiBr_FE_PrPTX_, 1, 25, 40, "mol%");
    EXPECT_EQ(pr.code, 147);
    EXPECT_EQ(pr.msg, "KX_AqLiBr_FE_PrPTX; Fraction higher than maximum value of 38.360 %.");
    const TAnswer prCp = LiBr(KX_AqLiBr_FE_PrPTX_, 31, 25, 50, "mass%");
    EXPECT_EQ(prCp.msg, "KX_AqLiBr_FE_PrPTX; Pressure higher than maximum value of 30.000 bar(a).");
    for (TLiBr2 f : {KX_AqLiBr_FE_KVTX_, KX_AqLiBr_FE_DTX_}) {
        const TAnswer nan = LiBr(f, std::nan(""), 50, "mass%");
        EXPECT_EQ(nan.code, 1);
        EXPECT_TRUE(nan.msg == "KX_AqLiBr_FE_KVTX; Unknown error." || nan.msg == "KX_AqLiBr_FE_DTX; Unknown error.")
            << nan.msg;
    }
    const TAnswer prNan = LiBr(KX_AqLiBr_FE_PrPTX_, 1, std::nan(""), 50, "mass%");
    EXPECT_EQ(prNan.code, 1);
    EXPECT_EQ(prNan.msg, "KX_AqLiBr_FE_PrPTX; Unknown error.");
}

// T from h and s over the whole accepted range closes to 1e-6 K; the
// inverses' own limits are the values at the ends of the bracket.
TEST(KX_AqLiBr_FE_400, TemperatureFromEnthalpyAndEntropy) {
    int states = 0;
    for (double P : {0.01, 0.1, 1.0, 10.0, 30.0})
        for (double w : {0.0, 20.0, 45.0, 60.0, 70.0})
            for (double t : {5.0, 20.0, 60.0, 120.0, 200.0, 249.0}) {
                const TAnswer h = LiBr(KX_AqLiBr_FE_HPTX_, P, t, w, "mass%");
                const TAnswer s = LiBr(KX_AqLiBr_FE_SPTX_, P, t, w, "mass%");
                if (h.code != 0) continue;  // crystallized or boiling
                ++states;
                const TAnswer th = LiBr(KX_AqLiBr_FE_TPHX_, P, h.value, w, "mass%");
                const TAnswer ts = LiBr(KX_AqLiBr_FE_TPSX_, P, s.value, w, "mass%");
                ASSERT_EQ(th.code, 0) << th.msg;
                ASSERT_EQ(ts.code, 0) << ts.msg;
                EXPECT_NEAR(th.value, t, 1e-6) << P << " " << w << " " << t;
                EXPECT_NEAR(ts.value, t, 1e-6) << P << " " << w << " " << t;
            }
    EXPECT_GT(states, 50);
    const double hMin = LiBr(KX_AqLiBr_FE_HPTX_, 1, 5, 30, "mass%").value;
    const TAnswer low = LiBr(KX_AqLiBr_FE_TPHX_, 1, hMin - 1, 30, "mass%");
    EXPECT_EQ(low.code, 8);
    char limit[32];
    std::snprintf(limit, sizeof limit, "%.3f", hMin);
    EXPECT_EQ(low.msg, "KX_AqLiBr_FE_TPHX; Enthalpy lower than minimum value of " + std::string(limit) + " kJ/kg.");
    EXPECT_EQ(LiBr(KX_AqLiBr_FE_TPSX_, 1, 10, 30, "mass%").code, 11);
}

// Mended: a NaN input passed the checks of the inverse temperatures and
// failed inside the root finder as "KX_D1Solver; Unknown Error".
TEST(KX_AqLiBr_FE_400, InverseTemperaturesNameTheirOwnFaults) {
    const double nan = std::nan(""), inf = INFINITY;
    struct Row {
        TLiBr3 f;
        double P, Y, X;
        const char* msg;
    };
    const Row rows[] = {
        {KX_AqLiBr_FE_TPHX_, nan, 100, 50, "KX_AqLiBr_FE_TPHX; Unknown error."},
        {KX_AqLiBr_FE_TPSX_, nan, 0.5, 50, "KX_AqLiBr_FE_TPSX; Unknown error."},
        {KX_AqLiBr_FE_TPHX_, 1, nan, 50, "KX_AqLiBr_FE_TPHX; Unknown error."},
        {KX_AqLiBr_FE_TPSX_, 1, 0.5, nan, "KX_AqLiBr_FE_TPSX; Unknown error."},
        {KX_AqLiBr_FE_TPHX_, 1, inf, inf, "KX_AqLiBr_FE_TPHX; Unknown error."},
    };
    for (const Row& r : rows) {
        const TAnswer a = LiBr(r.f, r.P, r.Y, r.X, "mass%");
        EXPECT_EQ(a.code, 1);
        EXPECT_EQ(a.msg, r.msg);
        EXPECT_EQ(a.value, 0);
    }
}

}  // namespace
