// The Gibbs-energy model of ammonia-water, its auxiliaries and equilibria,
// tested through the model unit that the library links.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>

#include "core/SysString.h"
#include "helmholtz/HelmholzFluidObject.h"
#include "helmholtz/fluids/NH3/KX_NH3_FE_Lib_Root.h"
#include "helmholtz/ModuleUnits.h"
#include "libraries/aqueous/KX_AqNH3_WE_400/KX_AqNH3_WE_Root.h"
#include "libraries/aqueous/common/KX_AqNH3.h"

using namespace kx::aqnh3;

namespace {

const TModuleUnits Module{
    {HelmholzFluidObject_Initialize, HelmholzFluidObject_Finalize},
    {KX_NH3_FE_Lib_Root_Initialize, KX_NH3_FE_Lib_Root_Finalize},
};

struct Out {
    unsigned char msg[256] = {};
    std::int32_t code = -1;
    std::string text() const { return std::string(reinterpret_cast<const char*>(msg + 1), msg[0]); }
};

}  // namespace

TEST(AqNH3Auxiliaries, CompositionConversion) {
    EXPECT_NEAR(ConvertComposition(50, "MASS%", "MOL%"), 51.405, 5e-4);
    EXPECT_NEAR(ConvertComposition(50, "MOL%", "MASS%"), 48.595, 5e-4);
    EXPECT_NEAR(ConvertComposition(ConvertComposition(37.5, " mol% ", "Mass%"), "MASS%", "mol%"), 37.5, 1e-12);
    for (double x : {0.0, 100.0}) EXPECT_EQ(ConvertComposition(x, "MOL%", "MASS%"), x);
    EXPECT_EQ(ConvertComposition(12.3, "mol%", "MOL%"), 12.3);
    EXPECT_EQ(ConvertComposition(12.3, "vol%", "MASS%"), 12.3);  // no basis: unchanged
    EXPECT_NEAR(MixtureMolarMass(50), (18.015268 + 17.0305) / 2, 1e-12);
}

TEST(AqNH3Auxiliaries, SolidificationLine) {
    EXPECT_NEAR(SolidificationTemperature(0), 0.01, 1e-12);
    // The pieces meet at their joints (mass percent) to the printed digits.
    for (double w : {33.4053, 56.9291, 80.6754}) {
        const double below = SolidificationTemperature(ConvertComposition(w - 1e-9, "MASS%", "MOL%"));
        const double at = SolidificationTemperature(ConvertComposition(w, "MASS%", "MOL%"));
        EXPECT_NEAR(below, at, 0.05) << w;
    }
    EXPECT_NEAR(SolidificationTemperature(ConvertComposition(33.4053, "MASS%", "MOL%")), -100, 0.01);
}

TEST(AqNH3Auxiliaries, SimpleLinesAndTheirInverses) {
    // At 20 bar the logarithm vanishes: only the n = 0 rows of Pátek and
    // Klomfar remain (pure water 100 K × 4.863045, pure ammonia 3.22302 and
    // 3.24004).
    EXPECT_NEAR(BubbleTemperatureSimple(20, 0), 486.3045 - 273.15, 1e-9);
    EXPECT_NEAR(BubbleTemperatureSimple(20, 100), 322.302 - 273.15, 1e-9);
    EXPECT_NEAR(DewTemperatureSimple(20, 100), 324.004 - 273.15, 1e-9);
    EXPECT_NEAR(DewTemperatureSimple(20, 0), 100 * (3.24004 - 1.43526 + 12.2362 - 20.1780 + 14.5399 - 2.21246 - 1.35529) - 273.15,
                1e-9);
    for (double x : {10.0, 50.0, 90.0}) {
        const double P = 5;
        EXPECT_NEAR(BubblePressureSimple(BubbleTemperatureSimple(P, x), x), P, 1e-5) << x;
        EXPECT_NEAR(DewPressureSimple(DewTemperatureSimple(P, x), x), P, 1e-5) << x;
        const double y = VapourCompositionSimple(P, x);
        EXPECT_NEAR(DewTemperatureSimple(P, y), BubbleTemperatureSimple(P, x), 1e-3) << x;
        EXPECT_NEAR(LiquidCompositionSimple(P, y), x, 1e-3) << x;
    }
    // Below water's triple point and above ammonia's critical point the
    // brackets fall back to fixed ends and still find the pressure.
    EXPECT_GT(BubblePressureSimple(-20, 60), 0);
    EXPECT_GT(DewPressureSimple(150, 30), 0);
}

TEST(ZieglerTrepp, ReferenceStates) {
    // At (Tr0, Pr0) the Gibbs energy is 831.4 (h0 - Tr0 s0).
    struct Row {
        int i;
        double Tr0, Pr0, hL0, sL0, hG0, sG0;
    };
    const Row rows[] = {{0, 5.0705, 3, 21.821141, 5.733498, 60.965058, 13.45343},
                        {1, 3.2252, 2, 4.878573, 1.644773, 26.468879, 8.339026}};
    for (const Row& r : rows) {
        const double T = 100 * r.Tr0 - 273.15, P = 10 * r.Pr0;
        EXPECT_NEAR(GibbsLiquidPure(r.i, P, T), 831.4 * (r.hL0 - r.Tr0 * r.sL0), 1e-9);
        EXPECT_NEAR(GibbsVapourPure(r.i, P, T), 831.4 * (r.hG0 - r.Tr0 * r.sG0), 1e-9);
    }
    EXPECT_NEAR(GibbsLiquidPure(0, 30, 5.0705 * 100 - 273.15), -6028.116, 5e-4);
}

TEST(ZieglerTrepp, DerivativesMatchDifferences) {
    const double P = 7, T = 85, x = 35, h = 1e-4;
    struct Row {
        const char* name;
        double (*g)(double, double, double);
        double (*gT)(double, double, double);
        double (*gx)(double, double, double);
        double (*v)(double, double, double);
    };
    const Row rows[] = {
        {"liquid", GibbsLiquidMixture, GibbsLiquidMixtureDT, GibbsLiquidMixtureDx, MolarVolumeLiquidMixture},
        {"vapour", GibbsVapourMixture, GibbsVapourMixtureDT, GibbsVapourMixtureDx, MolarVolumeVapourMixture},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        const double dT = (r.g(P, T + h, x) - r.g(P, T - h, x)) / (2 * h);
        const double dx = (r.g(P, T, x + h) - r.g(P, T, x - h)) / (2 * h) * 100;  // per mole fraction
        const double dP = (r.g(P + h, T, x) - r.g(P - h, T, x)) / (2 * h) / 100;  // kJ/kmol/bar to m3/kmol
        EXPECT_NEAR(r.gT(P, T, x), dT, 1e-5 * std::fabs(dT) + 1e-6);
        EXPECT_NEAR(r.gx(P, T, x), dx, 1e-5 * std::fabs(dx) + 1e-6);
        EXPECT_NEAR(r.v(P, T, x), dP, 1e-5 * std::fabs(dP) + 1e-9);
    }
    const double dE = (ExcessGibbs(P, T, x + h) - ExcessGibbs(P, T, x - h)) / (2 * h) * 100;
    EXPECT_NEAR(ExcessGibbsDx(P, T, x), dE, 1e-5 * std::fabs(dE));
    EXPECT_NEAR(ExcessGibbsDT(P, T, x), (ExcessGibbs(P, T + h, x) - ExcessGibbs(P, T - h, x)) / (2 * h), 1e-5);
}

TEST(ZieglerTrepp, MixturesAndTheirEnds) {
    const double P = 12, T = 60;
    for (double x : {0.0, 100.0}) {
        EXPECT_EQ(ExcessGibbs(P, T, x), 0);
        EXPECT_EQ(GibbsLiquidMixture(P, T, x), GibbsLiquidPure(x == 0 ? 0 : 1, P, T));
        EXPECT_EQ(GibbsVapourMixture(P, T, x), GibbsVapourPure(x == 0 ? 0 : 1, P, T));
        // Enthalpies of a mixture at its ends are the pure component's.
        EXPECT_NEAR(EnthalpyLiquidMixture(P, T, x), EnthalpyLiquidPure(x == 0 ? 0 : 1, P, T), 1e-9);
        EXPECT_NEAR(EntropyVapourMixture(P, T, x), EntropyVapourPure(x == 0 ? 0 : 1, P, T), 1e-12);
    }
    for (double x : {5.0, 50.0, 95.0}) {
        const double xh = x / 100;
        EXPECT_NEAR(GibbsLiquidMixture(P, T, x),
                    (1 - xh) * ChemPotWaterLiquid(P, T, x) + xh * ChemPotAmmoniaLiquid(P, T, x), 1e-8);
        EXPECT_NEAR(GibbsVapourMixture(P, T, x),
                    (1 - xh) * ChemPotWaterVapour(P, T, x) + xh * ChemPotAmmoniaVapour(P, T, x), 1e-8);
    }
}

TEST(ZieglerTreppEquilibrium, PureSaturation) {
    Out o;
    const double Tw = SaturationTemperaturePure(0, 1.01325, o.msg, 255, o.code);
    EXPECT_EQ(o.code, 0);
    EXPECT_NEAR(Tw, 100, 0.1);
    const double Ta = SaturationTemperaturePure(1, 1.01325, o.msg, 255, o.code);
    EXPECT_NEAR(Ta, -33.33, 0.1);
    EXPECT_NEAR(SaturationPressurePure(0, Tw, o.msg, 255, o.code), 1.01325, 2e-4);
    EXPECT_NEAR(SaturationPressurePure(1, Ta, o.msg, 255, o.code), 1.01325, 2e-4);
    struct Row {
        int i;
        bool temperature;
        double v;
        std::int32_t code;
        const char* text;
    };
    const Row rows[] = {
        {0, true, 0.005, 4, "KX_AqNH3_WE_TsatP; Pressure too low"},
        {0, true, 221, 5, "KX_AqNH3_WE_TsatP; Pressure too high"},
        {1, true, 120, 5, "KX_AqNH3_WE_TsatP; Pressure too high"},
        {0, false, -1, 2, "KX_AqNH3_WE_PsatT; Temperature too low"},
        {1, false, 140, 3, "KX_AqNH3_WE_PsatT; Temperature too high"},
    };
    for (const Row& r : rows) {
        Out f;
        const double v = r.temperature ? SaturationTemperaturePure(r.i, r.v, f.msg, 255, f.code)
                                       : SaturationPressurePure(r.i, r.v, f.msg, 255, f.code);
        EXPECT_EQ(v, 0);
        EXPECT_EQ(f.code, r.code);
        EXPECT_EQ(f.text(), r.text);
    }
}

TEST(ZieglerTreppEquilibrium, BubbleAndDewPointsHaveEqualPotentials) {
    struct Row {
        double given, z;
        bool atT, bubble;
    };
    const Row rows[] = {{10, 50, false, true}, {10, 50, false, false}, {1, 20, false, true}, {40, 80, false, false},
                        {50, 30, true, true},  {100, 90, true, false}, {0, 70, true, true},  {150, 20, true, false}};
    for (const Row& r : rows) {
        Out o;
        o.code = 0;
        double a, other;
        if (r.atT)
            (r.bubble ? BubblePressure : DewPressure)(a, other, r.given, r.z, true, o.msg, 255, o.code);
        else
            (r.bubble ? BubbleTemperature : DewTemperature)(a, other, r.given, r.z, true, o.msg, 255, o.code);
        SCOPED_TRACE(std::to_string(r.given) + " " + std::to_string(r.z));
        ASSERT_EQ(o.code, 0) << o.text();
        const double P = r.atT ? a : r.given, T = r.atT ? r.given : a;
        const double x = r.bubble ? r.z : other, y = r.bubble ? other : r.z;
        // Equal to the Newton tolerance (relative 1e-3 in T or P): a few kJ/kmol.
        EXPECT_NEAR(ChemPotWaterLiquid(P, T, x), ChemPotWaterVapour(P, T, y), 3);
        EXPECT_NEAR(ChemPotAmmoniaLiquid(P, T, x), ChemPotAmmoniaVapour(P, T, y), 3);
        EXPECT_LT(x, y);
    }
}

TEST(ZieglerTreppEquilibrium, LimitFunctionsMeetTheCorners) {
    // The threshold compositions are where the lines pass through the
    // corners of the region: just inside, the computed limit is the corner.
    struct Row {
        const char* name;
        double (*f)(double, unsigned char*, std::int32_t, std::int32_t&);
        double threshold, side, corner, tol;
    };
    const Row rows[] = {
        {"BubblePressureMax", BubblePressureMax, 14.3779467516444, -1e-7, 50, 1e-3},
        {"BubbleTemperatureMax", BubbleTemperatureMax, 14.3779467516444, 1e-7, 226.85, 2e-3},
        {"DewPressureMax", DewPressureMax, 49.492177504605, -1e-7, 50, 1e-3},
        {"DewTemperatureMax", DewTemperatureMax, 49.492177504605, 1e-7, 226.85, 2e-3},
        {"BubblePressureMin", BubblePressureMin, 57.1420970514935, 1e-7, 0.2, 1e-4},
        {"BubbleTemperatureMin", BubbleTemperatureMin, 57.1420970514935, -1e-7, -43.15, 2e-3},
        {"DewPressureMin", DewPressureMin, 99.9947460960603, 1e-9, 0.2, 1e-4},
        {"DewTemperatureMin", DewTemperatureMin, 99.9947460960603, -1e-9, -43.15, 2e-3},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        Out o;
        EXPECT_EQ(r.f(r.threshold, o.msg, 255, o.code), r.corner);  // the threshold itself takes the corner
        Out c;
        c.code = 0;
        EXPECT_NEAR(r.f(r.threshold + r.side, c.msg, 255, c.code), r.corner, r.tol);
        EXPECT_EQ(c.code, 0) << c.text();
    }
}

TEST(ZieglerTreppEquilibrium, FlashSplitsAndSinglePhases) {
    struct Row {
        double P, T, z;
        double xL, yV, Q;  // expected for single phases; Q < 0: two-phase
    };
    const Row rows[] = {{10, 20, 50, 50, 100, 0}, {10, 200, 50, 0, 50, 100}, {10, 80, 50, -1, -1, -1},
                        {1, 120, 0, 0, 0, 100},   {1, 80, 0, 0, 0, 0},       {2, 60, 30, -1, -1, -1}};
    for (const Row& r : rows) {
        SCOPED_TRACE(std::to_string(r.P) + " " + std::to_string(r.T) + " " + std::to_string(r.z));
        Out o;
        o.code = 0;
        double xL, yV, Q;
        FlashPTX(xL, yV, Q, r.P, r.T, r.z, o.msg, 255, o.code);
        ASSERT_EQ(o.code, 0) << o.text();
        if (r.Q >= 0) {
            EXPECT_EQ(xL, r.xL);
            EXPECT_EQ(yV, r.yV);
            EXPECT_EQ(Q, r.Q);
            continue;
        }
        EXPECT_GT(Q, 0);
        EXPECT_LT(Q, 100);
        EXPECT_NEAR((100 - Q) * xL + Q * yV, 100 * r.z, 1e-9);
        EXPECT_NEAR(ChemPotWaterLiquid(r.P, r.T, xL), ChemPotWaterVapour(r.P, r.T, yV), 0.5);
        EXPECT_NEAR(ChemPotAmmoniaLiquid(r.P, r.T, xL), ChemPotAmmoniaVapour(r.P, r.T, yV), 0.5);
    }
    // A pure component outside its saturation range: Q = -1 with the message.
    Out o;
    double xL, yV, Q;
    FlashPTX(xL, yV, Q, 300, 100, 0, o.msg, 255, o.code);
    EXPECT_EQ(Q, -1);
    EXPECT_EQ(o.code, 5);
}

// Mended: a failed bubble step was swallowed (the dew step emptied its
// message and code) and the split was formed from its zero outputs.
TEST(ZieglerTreppEquilibrium, FlashEndsWithAFailedBubbleStep) {
    const TEquilibriumStep failingBubble = [](double& T, double& y, double, double, bool, unsigned char* m,
                                              std::int32_t mx, std::int32_t& c) {
        T = y = 0;
        c = 26;
        kx::SetMsg(m, mx, "No Convergence");
    };
    Out o;
    double xL = -1, yV = -1, Q = -1;
    FlashPTXSteps(failingBubble, DewTemperature, xL, yV, Q, 10, 100, 50, o.msg, 255, o.code);
    EXPECT_EQ(o.code, 26);
    EXPECT_EQ(o.text(), "No Convergence");
    EXPECT_EQ(xL, 0);
    EXPECT_EQ(yV, 0);
}
