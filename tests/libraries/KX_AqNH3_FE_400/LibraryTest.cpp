// The ammonia-water Helmholtz library through its exports: check values,
// range messages, the density search and its failure, hostile inputs and a
// grid of states.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "libraries/aqueous/KX_AqNH3_FE_400/KX_AqNH3_FE_400.h"
#include "tests/libraries/aqueous_common/AqueousCalls.h"

namespace {

const TText mol("MOL%"), mass("MASS%");

void ExpectAnswer(const std::string& name, const TCallResult& r, const std::string& where) {
    const std::string origin = name.substr(0, name.size() - 1) + ";";
    if (r.code == 0) {
        EXPECT_TRUE(std::isfinite(r.value)) << name << where;
        EXPECT_EQ(r.msg, "") << name << where;
    } else {
        EXPECT_EQ(r.value, 0) << name << where;
        EXPECT_EQ(r.msg.rfind(origin, 0), 0u) << name << where << ": " << r.msg;
    }
}

}  // namespace

TEST(AqNH3FE, CompositionExports) {
    EXPECT_NEAR(Call(KX_AqNH3_FE_XX_, 50.0, TText("mass%"), TText("mol%")).value, 51.405, 5e-4);
    EXPECT_EQ(Call(KX_AqNH3_FE_XX_, 42.0, mol, TText(" Mol% ")).value, 42);
    EXPECT_EQ(Call(KX_AqNH3_FE_MMX_, 101.0, mol).code, 19);
    EXPECT_NEAR(Call(KX_AqNH3_FE_MMX_, 100.0, mol).value, 17.0305, 1e-12);
}

TEST(AqNH3FE, RangeChecks) {
    const TExpectedFailure rows[] = {
        {"pressure first", Call(KX_AqNH3_FE_DPTX_, 500.0, 400.0, 50.0, mol), 5,
         "KX_AqNH3_FE_DPTX; Pressure higher than maximum value of 400.000 bar(a)."},
        {"low pressure", Call(KX_AqNH3_FE_DPTX_, 0.0608, 20.0, 50.0, mol), 4,
         "KX_AqNH3_FE_DPTX; Pressure lower than minimum value of 0.061 bar(a)."},
        {"fraction", Call(KX_AqNH3_FE_HPTX_, 10.0, 20.0, 101.0, mol), 147,
         "KX_AqNH3_FE_HPTX; Fraction higher than maximum value of 100.000 %."},
        {"temperature", Call(KX_AqNH3_FE_SPTX_, 10.0, 0.0, 50.0, mol), 2,
         "KX_AqNH3_FE_SPTX; Temperature lower than minimum value of 0.010 \xB0" "C."},
        {"density low", Call(KX_AqNH3_FE_PDTX_, -1.0, 20.0, 50.0, mol), 116,
         "KX_AqNH3_FE_PDTX; Density lower than minimum value of 0.000 kg/m3."},
        {"density high", Call(KX_AqNH3_FE_F1DTX_, 1101.0, 20.0, 50.0, mol), 107,
         "KX_AqNH3_FE_F1DTX; Density higher than maximum value of 1100.000 kg/m3."},
        {"hot", Call(KX_AqNH3_FE_F2DTX_, 10.0, 351.0, 50.0, mol), 3,
         "KX_AqNH3_FE_F2DTX; Temperature higher than maximum value of 350.000 \xB0" "C."},
    };
    for (const TExpectedFailure& r : rows) ExpectFailure(r);
    // The bounds themselves pass; density 0 gives the ideal-gas limits.
    EXPECT_EQ(Call(KX_AqNH3_FE_DPTX_, 0.0609, 0.01, 0.0, mol).code, 0);
    EXPECT_EQ(Call(KX_AqNH3_FE_PDTX_, 0.0, 20.0, 50.0, mol).value, 0);
    EXPECT_EQ(Call(KX_AqNH3_FE_F1DTX_, 0.0, 20.0, 50.0, mol).value, 1);
    EXPECT_EQ(Call(KX_AqNH3_FE_F2DTX_, 0.0, 20.0, 100.0, mol).value, 1);
}

TEST(AqNH3FE, StatesAndTheirConsistency) {
    EXPECT_NEAR(Call(KX_AqNH3_FE_DPTX_, 400.0, 350.0, 0.0, mol).value, 671.86, 5e-3);
    const double P = 20, T = 120, X = 30;
    const TCallResult d = Call(KX_AqNH3_FE_DPTX_, P, T, X, mass);
    ASSERT_EQ(d.code, 0) << d.msg;
    const double xm = Call(KX_AqNH3_FE_XX_, X, mass, mol).value;
    EXPECT_NEAR(Call(KX_AqNH3_FE_PDTX_, d.value, T, xm, mol).value, P, 1e-6 * P);
    // cp = dh/dT at constant pressure is positive; s rises with h.
    const double h1 = Call(KX_AqNH3_FE_HPTX_, P, T, X, mass).value, h2 = Call(KX_AqNH3_FE_HPTX_, P, T + 1, X, mass).value;
    const double s1 = Call(KX_AqNH3_FE_SPTX_, P, T, X, mass).value, s2 = Call(KX_AqNH3_FE_SPTX_, P, T + 1, X, mass).value;
    EXPECT_GT(h2, h1);
    EXPECT_NEAR((s2 - s1) * (T + 273.65), h2 - h1, 1e-3 * (h2 - h1));  // T ds = dh at constant p
}

// Mended: the density search gave up on compressed liquids (pure water at
// 1 bar and 25 °C answered 0 with code 0), and the enthalpy and entropy went
// on at density 0. Cold liquids whose densest scan interval starts in the
// equation's unstable loop, and vapours below the scan's lowest density,
// are found as well; a density that is not found is reported with code 26
// (no state of the exports' ranges is left without one, see the grid).
TEST(AqNH3FE, DensitySearch) {
    struct Row {
        double P, T, X, rho, tol;
    };
    const Row rows[] = {
        {1, 25, 0, 997.047, 1e-3},       // compressed liquid
        {0.0609, 0.01, 0, 999.79, 0.01},  // cold liquid
        {0.07, 350, 50, 0.02368, 1e-5},    // dilute vapour below 0.0874 kg/m3 (nearly ideal)
    };
    for (const Row& r : rows) {
        const TCallResult d = Call(KX_AqNH3_FE_DPTX_, r.P, r.T, r.X, mol);
        EXPECT_EQ(d.code, 0) << d.msg;
        EXPECT_NEAR(d.value, r.rho, r.tol) << r.P << " " << r.T;
        for (auto f : {KX_AqNH3_FE_HPTX_, KX_AqNH3_FE_SPTX_}) {
            const TCallResult h = Call(f, r.P, r.T, r.X, mol);
            EXPECT_EQ(h.code, 0) << h.msg;
            EXPECT_NE(h.value, 0);
        }
    }
}

// Mended: the density was the densest root on a rising branch, so a
// superheated vapour whose equation still has a liquid-like root got the
// liquid density (811.66 kg/m3 at 1 bar, 120.53 °C, 30 mol%, 30 K above the
// dew point) and a cold ammonia-rich liquid a rising stretch of the
// equation's loop (229.73 kg/m3 at 10 bar, 20 °C, 85 mol%). Of the liquid
// and the vapour root the one of lower Gibbs energy answers; the fugacity
// coefficients say the same.
TEST(AqNH3FE, StableRootOfLowestGibbsEnergy) {
    struct Row {
        double P, T, X, rho, tol;
    };
    const Row rows[] = {
        {1, 120.53, 30, 0.5464, 1e-4},  // superheated vapours with a liquid root
        {1, 200, 10, 0.4577, 1e-4},
        {5, 200, 50, 2.270, 1e-3},
        {1, 50, 99, 0.6392, 1e-4},
        {1, 25, 0, 997.047, 1e-3},      // liquids keep their answers
        {20, 120, 30, 813.27, 0.01},
        {10, 20, 85, 681.17, 0.01},     // not a stretch of the loop
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(std::to_string(r.P) + " bar, " + std::to_string(r.T) + " C, " + std::to_string(r.X));
        const TCallResult d = Call(KX_AqNH3_FE_DPTX_, r.P, r.T, r.X, mol);
        ASSERT_EQ(d.code, 0) << d.msg;
        EXPECT_NEAR(d.value, r.rho, r.tol);
        EXPECT_NEAR(Call(KX_AqNH3_FE_PDTX_, d.value, r.T, r.X, mol).value / r.P, 1, 1e-6);
    }
    // The vapour's enthalpy, not the liquid's 437.7 kJ/kg.
    EXPECT_GT(Call(KX_AqNH3_FE_HPTX_, 1.0, 120.53, 30.0, mol).value, 2400);
    // At the state of the first row both roots give back 1 bar; the
    // vapour's mixture fugacity x ln(phi_a) + (1 - x) ln(phi_w) is lower.
    const double x = 0.3;
    auto g = [&](double rho) {
        return x * std::log(Call(KX_AqNH3_FE_F2DTX_, rho, 120.53, 30.0, mol).value) +
               (1 - x) * std::log(Call(KX_AqNH3_FE_F1DTX_, rho, 120.53, 30.0, mol).value);
    };
    EXPECT_NEAR(Call(KX_AqNH3_FE_PDTX_, 811.6637398, 120.53, 30.0, mol).value, 1, 1e-3);
    EXPECT_LT(g(0.5464), g(811.6637398));
}

TEST(AqNH3FESweep, EveryExportAnswersHostileInputs) {
    const double inf = std::numeric_limits<double>::infinity(), nan = std::numeric_limits<double>::quiet_NaN();
    const std::vector<double> numbers = {nan, inf, -inf, 1e300, -1e300, 0, 5e-324, -5e-324, 50};
    const std::vector<double> fractions = {-0.001, 100.001, 0, 100, 30};
    const std::vector<std::string> types = {"", "vol%", " mol% ", "MASS%", std::string(255, '#')};
    for (double a : numbers) {
        ExpectAnswer("KX_AqNH3_FE_XX_", Call(KX_AqNH3_FE_XX_, a, mol, mass), std::to_string(a));
        ExpectAnswer("KX_AqNH3_FE_MMX_", Call(KX_AqNH3_FE_MMX_, a, mol), std::to_string(a));
    }
    for (double x : fractions)
        for (const std::string& t : types) {
            ExpectAnswer("KX_AqNH3_FE_XX_", Call(KX_AqNH3_FE_XX_, x, TText(t), TText(t)), t);
            ExpectAnswer("KX_AqNH3_FE_MMX_", Call(KX_AqNH3_FE_MMX_, x, TText(t)), t);
        }
    using TState = double (*)(double, double, double, const unsigned char*, unsigned char*, std::int32_t,
                              std::int32_t*);
    const std::pair<const char*, TState> states[] = {
        {"KX_AqNH3_FE_DPTX_", KX_AqNH3_FE_DPTX_},   {"KX_AqNH3_FE_HPTX_", KX_AqNH3_FE_HPTX_},
        {"KX_AqNH3_FE_SPTX_", KX_AqNH3_FE_SPTX_},   {"KX_AqNH3_FE_F1DTX_", KX_AqNH3_FE_F1DTX_},
        {"KX_AqNH3_FE_F2DTX_", KX_AqNH3_FE_F2DTX_}, {"KX_AqNH3_FE_PDTX_", KX_AqNH3_FE_PDTX_},
    };
    for (const auto& [name, f] : states) {
        for (double a : numbers) {
            ExpectAnswer(name, Call(f, a, 50.0, 30.0, mol), " a " + std::to_string(a));
            ExpectAnswer(name, Call(f, 10.0, a, 30.0, mol), " T " + std::to_string(a));
            ExpectAnswer(name, Call(f, 10.0, 50.0, a, mol), " X " + std::to_string(a));
        }
        for (double x : fractions)
            for (const std::string& t : types) ExpectAnswer(name, Call(f, 10.0, 50.0, x, TText(t)), " " + t);
    }
}

// Each bound of the state and density exports: the value on it answers, the
// value one ulp outside fails with its code; a denormal inside answers.
TEST(AqNH3FESweep, BoundsToTheUlp) {
    const double inf = std::numeric_limits<double>::infinity();
    auto below = [&](double v) { return std::nextafter(v, -inf); };
    auto above = [&](double v) { return std::nextafter(v, inf); };
    struct Row {
        const char* what;
        double a, T, X;  // a: pressure (state exports) or density
        std::int32_t code;
    };
    const Row state[] = {
        {"P low", below(0.0609), 50, 30, 4}, {"P min", 0.0609, 50, 30, 0},   {"P max", 400, 50, 30, 0},
        {"P high", above(400), 50, 30, 5},   {"T low", 1, below(0.01), 30, 2}, {"T min", 1, 0.01, 0, 0},
        {"T max", 1, 350, 30, 0},            {"T high", 1, above(350), 30, 3}, {"X low", 1, 50, -5e-324, 18},
        {"X tiny", 1, 50, 5e-324, 0},        {"X max", 1, 50, 100, 0},        {"X high", 1, 50, above(100), 147},
    };
    const Row density[] = {
        {"D low", -5e-324, 50, 30, 116}, {"D tiny", 5e-324, 50, 30, 0},  {"D max", 1100, 50, 30, 0},
        {"D high", above(1100), 50, 30, 107}, {"T low", 10, below(0.01), 30, 2}, {"T high", 10, above(350), 30, 3},
    };
    for (auto f : {KX_AqNH3_FE_DPTX_, KX_AqNH3_FE_HPTX_, KX_AqNH3_FE_SPTX_})
        for (const Row& r : state) EXPECT_EQ(Call(f, r.a, r.T, r.X, mol).code, r.code) << r.what;
    for (auto f : {KX_AqNH3_FE_PDTX_, KX_AqNH3_FE_F1DTX_, KX_AqNH3_FE_F2DTX_})
        for (const Row& r : density) EXPECT_EQ(Call(f, r.a, r.T, r.X, mol).code, r.code) << r.what;
}

// Every state of a grid over the exports' ranges has a density (or, below
// the scan's lowest density, a message), and the density gives back the
// pressure.
TEST(AqNH3FESweep, StateGrid) {
    int states = 0, notFound = 0;
    for (double P : {0.0609, 0.5, 1.0, 10.0, 50.0, 100.0, 200.0, 400.0})
        for (double T : {0.01, 25.0, 100.0, 200.0, 300.0, 350.0})
            for (double X : {0.0, 10.0, 50.0, 90.0, 100.0}) {
                ++states;
                const std::string where = std::to_string(P) + " " + std::to_string(T) + " " + std::to_string(X);
                const TCallResult d = Call(KX_AqNH3_FE_DPTX_, P, T, X, mol);
                ExpectAnswer("KX_AqNH3_FE_DPTX_", d, where);
                if (d.code != 0) {
                    ++notFound;
                    EXPECT_EQ(d.code, 26) << where;
                    continue;
                }
                EXPECT_GT(d.value, 0) << where;
                EXPECT_NEAR(Call(KX_AqNH3_FE_PDTX_, d.value, T, X, mol).value / P, 1, 1e-6) << where;
            }
    RecordProperty("states", states);
    RecordProperty("notFound", notFound);
}
