// The IAPWS-95 water stand-in through its exports: the constants, range
// messages, the same bits as the water object, the check values of the
// melting and sublimation lines and of saturation, and the hostile-input
// sweep over all 55 exports.
#include <cmath>
#include <string>

#include "helmholtz/fluids/H2O/KX_H2O_FE_Lib_Root.h"
#include "platform/outside/KX_WS_IA95_400/KX_WS_IA95_400.h"
#include "tests/platform/HelmholtzStandInChecks.h"

namespace {

const TModuleUnits Module{
    {HelmholzFluidObject_Initialize, HelmholzFluidObject_Finalize},
    {KX_H2O_FE_Lib_Root_Initialize, KX_H2O_FE_Lib_Root_Finalize},
};
const TExportRow kExports[] = {KX_WS_IA95_400_EXPORT_ROWS(KX_EXPORT_ROW0, KX_EXPORT_ROW1, KX_EXPORT_ROW2)};
constexpr std::size_t kCount = 55;

// Non-numbers, extremes, zero, the fraction bounds, and the limits: the
// triple and critical points, the lowest ends of the melting (ice Ih) and
// sublimation lines, the end of ice Ih's melting, the range of the fluid.
const std::vector<double> kInputs = HostileInputs({0.01, 373.946, 0.00611654771, 0.00611657, 220.64, -21.985,
                                                   -223.15, 2085.66, 1000, 10000});

const TFixedPoint kFixed[] = {{"MM", KX_WS_IA95_MM_, 18.015268},
                              {"Tc", KX_WS_IA95_Tc_, 373.946},
                              {"Pc", KX_WS_IA95_Pc_, 220.64},
                              {"Tt", KX_WS_IA95_Tt_, 0.01},
                              {"Pt", KX_WS_IA95_Pt_, 0.00611654771}};

const std::string deg = "\xB0" "C";

const TRangeCase kRange[] = {
    {"PsatT_above_Tc", KX_ROW(KX_WS_IA95_PsatT_(374, m, mx, c)), 3,
     "KX_WS_IA95_PsatT; Temperature higher than maximum value of 373.946 " + deg + "."},
    {"TsatP_above_Pc", KX_ROW(KX_WS_IA95_TsatP_(221, m, mx, c)), 5,
     "KX_WS_IA95_TsatP; Pressure higher than maximum value of 220.640 bar(a)."},
    {"HPT_below_melting", KX_ROW(KX_WS_IA95_HPT_(1000, -10, m, mx, c)), 2,
     "KX_WS_IA95_HPT; Temperature lower than minimum value of -8.941 " + deg + "."},
    {"DPT_above_Pmax", KX_ROW(KX_WS_IA95_DPT_(10001, 100, m, mx, c)), 5,
     "KX_WS_IA95_DPT; Pressure higher than maximum value of 10000.000 bar(a)."},
    {"PmeltT_below_ice_Ih", KX_ROW(KX_WS_IA95_PmeltT_(-22, m, mx, c)), 2,
     "KX_WS_IA95_PmeltT; Temperature lower than minimum value of -21.985 " + deg + "."},
    {"TmeltP_below_Pt", KX_ROW(KX_WS_IA95_TmeltP_(0.006, m, mx, c)), 4,
     "KX_WS_IA95_TmeltP; Pressure lower than minimum value of 0.006 bar(a)."},
    {"DTXmelt_above_Tt", KX_ROW(KX_WS_IA95_DTXmelt_(0.02, 0.5, m, mx, c)), 3,
     "KX_WS_IA95_DTXmelt; Temperature higher than maximum value of 0.010 " + deg + "."},
    {"HPXmelt_beyond_ice_Ih", KX_ROW(KX_WS_IA95_HPXmelt_(2100, 0.5, m, mx, c)), 5,
     "KX_WS_IA95_HPXmelt; Pressure higher than maximum value of 2085.660 bar(a)."},
    {"STXmelt_ice_fraction", KX_ROW(KX_WS_IA95_STXmelt_(-5, 1.5, m, mx, c)), 7,
     "KX_WS_IA95_STXmelt; Ice Fraction higher than maximum value of 1.000 -."},
    {"PsublT_below_50K", KX_ROW(KX_WS_IA95_PsublT_(-224, m, mx, c)), 2,
     "KX_WS_IA95_PsublT; Temperature lower than minimum value of -223.150 " + deg + "."},
    {"DPXsubl_above_Pt", KX_ROW(KX_WS_IA95_DPXsubl_(0.007, 0.5, m, mx, c)), 5,
     "KX_WS_IA95_DPXsubl; Pressure higher than maximum value of 0.006 bar(a)."},
    {"VTXsubl_negative_fraction", KX_ROW(KX_WS_IA95_VTXsubl_(-50, -0.1, m, mx, c)), 6,
     "KX_WS_IA95_VTXsubl; Ice Fraction lower than minimum value of 0.000 -."},
};

const TSameBitsCase kSameBits[] = {
    KX_SAME_BITS("DPT_compressed_liquid", KX_WS_IA95_, H2O_FE, DPT, 500, 20),
    KX_SAME_BITS("HPT_steam", KX_WS_IA95_, H2O_FE, HPT, 10, 300),
    KX_SAME_BITS("CpPT_supercritical", KX_WS_IA95_, H2O_FE, CpPT, 250, 400),
    KX_SAME_BITS("KPT_gas", KX_WS_IA95_, H2O_FE, KPT, 1, 200),
    KX_SAME_BITS("TPH_wet", KX_WS_IA95_, H2O_FE, TPH, 10, 1500),
    KX_SAME_BITS("SPX", KX_WS_IA95_, H2O_FE, SPX, 50, 0.3),
    KX_SAME_BITS("DTXmelt", KX_WS_IA95_, H2O_FE, DTXmelt, -10, 0.4),
    KX_SAME_BITS("HPXsubl", KX_WS_IA95_, H2O_FE, HPXsubl, 0.001, 0.7),
};

KX_STAND_IN_TESTS(H2OStandIn)

double Call1(TExport1 f, double a) {
    const TCallResult r = Invoke(KX_CALL(f(a, m, mx, c)));
    EXPECT_EQ(r.code, 0) << r.msg;
    return r.value;
}

double Call2(TExport2 f, double a, double b) {
    const TCallResult r = Invoke(KX_CALL(f(a, b, m, mx, c)));
    EXPECT_EQ(r.code, 0) << r.msg;
    return r.value;
}

// Every result of (P, h) and (P, s) is the state of (P, T): also the
// liquid below 4 °C, lighter than the saturated liquid at the pressure's
// saturation temperature (at 0.01 bar and 0.5 °C the enthalpy from the
// entropy was 2.1346 kJ/kg instead of 2.0684, on that saturated density).
TEST(H2OStandIn, FlashResultsAreTheStateOfTheirTemperature) {
    struct Row {
        double P, T;
    };
    for (Row r : {Row{0.01, 0.5}, Row{0.01, 3.9}, Row{1, 0.2}, Row{200, 1}, Row{1, 50}, Row{10, 300},
                  Row{500, 400}}) {
        const double h = Call2(KX_WS_IA95_HPT_, r.P, r.T), s = Call2(KX_WS_IA95_SPT_, r.P, r.T);
        const double d = Call2(KX_WS_IA95_DPT_, r.P, r.T);
        EXPECT_NEAR(Call2(KX_WS_IA95_HPS_, r.P, s), h, 1e-5) << r.P << " bar, " << r.T;
        EXPECT_NEAR(Call2(KX_WS_IA95_SPH_, r.P, h), s, 1e-7) << r.P << " bar, " << r.T;
        for (double D : {Call2(KX_WS_IA95_DPH_, r.P, h), Call2(KX_WS_IA95_DPS_, r.P, s),
                         1 / Call2(KX_WS_IA95_VPH_, r.P, h), 1 / Call2(KX_WS_IA95_VPS_, r.P, s)})
            EXPECT_NEAR(D, d, 1e-6 * d) << r.P << " bar, " << r.T;
    }
}

// At the triple-point pressure (the formulation's, rounded down) the
// saturation temperature lies 2e-10 K below 0.01 °C, and the saturated
// liquid is the lowest state of the isobar: both ends and the wet states
// answer every flash (the vapour end failed with "Unknown error.", the
// liquid end with a range message).
TEST(H2OStandIn, FlashesAnswerAtTheTriplePointPressure) {
    const double Pt = Invoke(KX_CALL(KX_WS_IA95_Pt_(m, mx, c))).value;
    const double Ts = Call1(KX_WS_IA95_TsatP_, Pt);
    for (double x : {0.0, 1e-12, 0.5, 1.0}) {
        const double h = Call2(KX_WS_IA95_HPX_, Pt, x), s = Call2(KX_WS_IA95_SPX_, Pt, x);
        const double d = Call2(KX_WS_IA95_DPX_, Pt, x);
        EXPECT_NEAR(Call2(KX_WS_IA95_XPH_, Pt, h), x, 1e-9) << x;
        EXPECT_NEAR(Call2(KX_WS_IA95_XPS_, Pt, s), x, 1e-9) << x;
        EXPECT_NEAR(Call2(KX_WS_IA95_TPH_, Pt, h), Ts, 1e-9) << x;
        EXPECT_NEAR(Call2(KX_WS_IA95_TPS_, Pt, s), Ts, 1e-9) << x;
        EXPECT_NEAR(Call2(KX_WS_IA95_SPH_, Pt, h), s, 1e-9) << x;
        EXPECT_NEAR(Call2(KX_WS_IA95_HPS_, Pt, s), h, 1e-6) << x;
        for (double D : {Call2(KX_WS_IA95_DPH_, Pt, h), Call2(KX_WS_IA95_DPS_, Pt, s),
                         1 / Call2(KX_WS_IA95_VPH_, Pt, h), 1 / Call2(KX_WS_IA95_VPS_, Pt, s)})
            EXPECT_NEAR(D, d, 1e-9 * d) << x;
    }
}

// The library's triple-point pressure, 2.2 mPa below that of the melting
// line's equation, is on the melting line, as its triple point (it was
// "Pressure lower than minimum value of 0.006 bar(a)."); below it the
// line ends.
TEST(H2OStandIn, MeltingLineHoldsTheTriplePointPressure) {
    const double Pt = Invoke(KX_CALL(KX_WS_IA95_Pt_(m, mx, c))).value;
    EXPECT_NEAR(Call1(KX_WS_IA95_TmeltP_, Pt), 0.01, 1e-9);
    for (double x : {0.0, 0.5, 1.0}) {
        EXPECT_NEAR(Call2(KX_WS_IA95_HPXmelt_, Pt, x), Call2(KX_WS_IA95_HTXmelt_, 0.01, x), 1e-9) << x;
        EXPECT_NEAR(Call2(KX_WS_IA95_SPXmelt_, Pt, x), Call2(KX_WS_IA95_STXmelt_, 0.01, x), 1e-12) << x;
        EXPECT_NEAR(Call2(KX_WS_IA95_VPXmelt_, Pt, x), Call2(KX_WS_IA95_VTXmelt_, 0.01, x), 1e-15) << x;
        EXPECT_NEAR(Call2(KX_WS_IA95_DPXmelt_, Pt, x), Call2(KX_WS_IA95_DTXmelt_, 0.01, x), 1e-9) << x;
    }
    EXPECT_EQ(Invoke(KX_CALL(KX_WS_IA95_TmeltP_(Pt * (1 - 1e-9), m, mx, c))).code, 4);
}

// At the critical point the two phases are one: the saturation functions
// give the critical state, and its vapour fraction is that of the flashes
// at the critical pressure (it was 0/0, "Unknown error.").
TEST(H2OStandIn, CriticalPointAnswers) {
    const double Tc = Invoke(KX_CALL(KX_WS_IA95_Tc_(m, mx, c))).value;
    const double Pc = Invoke(KX_CALL(KX_WS_IA95_Pc_(m, mx, c))).value;
    EXPECT_EQ(Call1(KX_WS_IA95_PsatT_, Tc), Pc);
    EXPECT_EQ(Call1(KX_WS_IA95_TsatP_, Pc), Tc);
    const double h = Call2(KX_WS_IA95_HTX_, Tc, 0.5), s = Call2(KX_WS_IA95_STX_, Tc, 0.5);
    EXPECT_EQ(Call2(KX_WS_IA95_HPX_, Pc, 1), h);
    EXPECT_NEAR(Call2(KX_WS_IA95_DTX_, Tc, 0.5), 322, 1e-9);
    EXPECT_EQ(Call2(KX_WS_IA95_XTH_, Tc, h), Call2(KX_WS_IA95_XPH_, Pc, h));
    EXPECT_EQ(Call2(KX_WS_IA95_XTS_, Tc, s), Call2(KX_WS_IA95_XPS_, Pc, s));
    EXPECT_EQ(Call2(KX_WS_IA95_XTH_, Tc, h + 1e-7), 1);
    EXPECT_NEAR(Call2(KX_WS_IA95_TPH_, Pc, h), Tc, 1e-6);
    EXPECT_EQ(Invoke(KX_CALL(KX_WS_IA95_XTH_(Tc, h + 0.01, m, mx, c))).code, 9);
}

// R14-08 Table 3 through the exports (bar(a) and °C; six digits), and the
// inverse of each line back to its temperature.
TEST(H2OStandIn, MeltingAndSublimationCheckValues) {
    struct Row {
        double t, p;
    };
    for (Row r : {Row{260 - 273.15, 1382.68}, Row{320 - 273.15, 13567.6}, Row{550 - 273.15, 63087.1}}) {
        const double p = Call1(KX_WS_IA95_PmeltT_, r.t);
        EXPECT_NEAR(p, r.p, 0.5 * std::pow(10.0, std::floor(std::log10(r.p)) - 5)) << r.t;
        EXPECT_NEAR(Call1(KX_WS_IA95_TmeltP_, p), r.t, 1e-9) << r.t;
    }
    const double ps = Call1(KX_WS_IA95_PsublT_, 230 - 273.15);
    EXPECT_NEAR(ps, 8.94735e-5, 5e-11);
    EXPECT_NEAR(Call1(KX_WS_IA95_TsublP_, ps), 230 - 273.15, 1e-9);
}

// The saturation pressure at the temperatures of IAPWS-95 Table 8 (MPa,
// nine digits), and the library against the fluid's own Maxwell solution.
TEST(H2OStandIn, SaturationIsTheFluids) {
    struct Row {
        double T, p;
    };
    for (Row r : {Row{275, 0.698451167e-3}, Row{450, 0.932203564}, Row{625, 0.169082693e2}}) {
        const double t = r.T - 273.15;
        const double p = Call1(KX_WS_IA95_PsatT_, t);
        EXPECT_NEAR(p / 10, r.p, 0.5 * std::pow(10.0, std::floor(std::log10(r.p)) - 8)) << r.T;
        double Ps = 0, Dl = 0, Dv = 0;
        unsigned char m[256];
        std::int32_t c = 0;
        H2O_FE->Maxwell_Criterion_Ps(t, Ps, Dl, Dv, m, 255, c);
        EXPECT_NEAR(p, Ps, 1e-9 * Ps) << r.T;
        EXPECT_NEAR(Call1(KX_WS_IA95_TsatP_, p), t, 1e-9) << r.T;
    }
}

// A state on a solid's line mixes the fluid and ice Ih by the ice
// fraction: volumes add, and the ends are the fluid and the ice.
TEST(H2OStandIn, IceFractionMixesByVolume) {
    const double v0 = Invoke(KX_CALL(KX_WS_IA95_VTXmelt_(-5, 0, m, mx, c))).value;
    const double v1 = Invoke(KX_CALL(KX_WS_IA95_VTXmelt_(-5, 1, m, mx, c))).value;
    const double d = Invoke(KX_CALL(KX_WS_IA95_DTXmelt_(-5, 0.25, m, mx, c))).value;
    EXPECT_GT(v1, v0);  // ice floats
    EXPECT_NEAR(1 / d, 0.75 * v0 + 0.25 * v1, 1e-15);
    const double pm = Call1(KX_WS_IA95_PmeltT_, -5);
    EXPECT_DOUBLE_EQ(Invoke(KX_CALL(KX_WS_IA95_VPXmelt_(pm, 0, m, mx, c))).value, v0);
    EXPECT_NEAR(Invoke(KX_CALL(KX_WS_IA95_VTXmelt_(-5, 0, m, mx, c))).value,
                Invoke(KX_CALL(KX_WS_IA95_VPT_(pm, -5 + 1e-9, m, mx, c))).value, 1e-12);
}

}  // namespace
