// KX_AqLiBr_WE_400: the Pátek and Klomfar (2006) formulation in its water
// limit against IAPWS (through the IF97 library) and for the solution
// against the Gibbs model of KX_AqLiBr_FE_400 within the two formulations'
// spread; its own consistency (cp against dh/dT and T ds/dT), the inverses,
// the functions shared with KX_AqLiBr_FE_400, the range messages and the
// hostile-input sweep of every export.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "platform/outside/KX_AqLiBr_WE_400/KX_AqLiBr_WE_400.h"
#include "platform/outside/KX_WS_IF97_400/KX_WS_IF97_400.h"
#include "tests/libraries/KX_AqLiBr_FE_400/LiBrCalls.h"

namespace {

const std::string kDeg = "\xB0" "C";

double Ok(const TAnswer& a) {
    EXPECT_EQ(a.code, 0) << a.msg;
    return a.value;
}
double Water(double (*f)(double, double, unsigned char*, std::int32_t, std::int32_t*), double a, double b) {
    return Ok(Ask([&](unsigned char* m, std::int32_t mx, std::int32_t* c) { return f(a, b, m, mx, c); }));
}

// Pure water: the paper's saturated-liquid equations reproduce IAPWS to
// the accuracy of those auxiliary equations.
TEST(KX_AqLiBr_WE_400, WaterLimitIsIapwsSaturatedLiquid) {
    for (double t : {1.0, 25.0, 80.0, 150.0, 220.0}) {
        const double rho = Water(KX_WS_IF97_DTX_, t, 0), h = Water(KX_WS_IF97_HTX_, t, 0),
                     s = Water(KX_WS_IF97_STX_, t, 0);
        EXPECT_NEAR(Ok(LiBr(KX_AqLiBr_WE_DTX_, t, 0, "mol%")), rho, 2e-4 * rho) << t;
        EXPECT_NEAR(Ok(LiBr(KX_AqLiBr_WE_HTX_, t, 0, "mol%")), h, 1e-3 * h + 0.01) << t;
        EXPECT_NEAR(Ok(LiBr(KX_AqLiBr_WE_STX_, t, 0, "mol%")), s, 1e-3 * s + 1e-5) << t;
        const double ps = Ok(Ask([&](unsigned char* m, std::int32_t mx, std::int32_t* c) {
            return KX_WS_IF97_PsatT_(t, m, mx, c);
        }));
        EXPECT_NEAR(Ok(LiBr(KX_AqLiBr_WE_PsatTX_, t, 0, "mol%")), ps, 2e-4 * ps) << t;
        const double cp = Water(KX_WS_IF97_CpPT_, ps * 1.01 + 0.01, t);
        EXPECT_NEAR(Ok(LiBr(KX_AqLiBr_WE_CpTX_, t, 0, "mol%")), cp, 3e-3 * cp) << t;
    }
}

// Two independent formulations of the solution agree within their spread
// (a few percent in vapour pressure and heat capacity, one in density).
TEST(KX_AqLiBr_WE_400, SolutionAgreesWithTheGibbsModel) {
    for (double w : {20.0, 40.0, 50.0, 60.0})
        for (double t : {30.0, 60.0, 100.0, 150.0}) {
            const double pWE = LiBr(KX_AqLiBr_WE_PsatTX_, t, w, "mass%").value;
            const TAnswer pFE = LiBr(KX_AqLiBr_FE_PsatTX_, t, w, "mass%");
            if (pFE.code == 0) {
                EXPECT_NEAR(pWE, pFE.value, 0.05 * pFE.value) << w << " " << t;
            }
            const double dWE = Ok(LiBr(KX_AqLiBr_WE_DTX_, t, w, "mass%"));
            EXPECT_NEAR(dWE, Ok(LiBr(KX_AqLiBr_FE_DTX_, t, w, "mass%")), 0.01 * dWE) << w << " " << t;
            const double cpWE = Ok(LiBr(KX_AqLiBr_WE_CpTX_, t, w, "mass%"));
            EXPECT_NEAR(cpWE, Ok(LiBr(KX_AqLiBr_FE_CpPTX_, 1, t, w, "mass%")), 0.05 * cpWE) << w << " " << t;
        }
}

// The paper fits cp, h and s separately; they agree with each other to
// within two percent.
TEST(KX_AqLiBr_WE_400, HeatCapacityMatchesTheEnthalpyAndEntropySlopes) {
    const double d = 0.01;
    for (double w : {0.0, 30.0, 55.0, 65.0})
        for (double t : {50.0, 90.0, 180.0}) {
            const double cp = Ok(LiBr(KX_AqLiBr_WE_CpTX_, t, w, "mass%"));
            const double dh = (LiBr(KX_AqLiBr_WE_HTX_, t + d, w, "mass%").value -
                               LiBr(KX_AqLiBr_WE_HTX_, t - d, w, "mass%").value) / (2 * d);
            const double ds = (LiBr(KX_AqLiBr_WE_STX_, t + d, w, "mass%").value -
                               LiBr(KX_AqLiBr_WE_STX_, t - d, w, "mass%").value) / (2 * d);
            EXPECT_NEAR(dh, cp, 0.02 * cp) << w << " " << t;
            EXPECT_NEAR(ds * (t + 273.15), cp, 0.02 * cp) << w << " " << t;
        }
}

TEST(KX_AqLiBr_WE_400, InversesCloseToAMicrokelvin) {
    for (double w : {0.0, 30.0, 50.0, 65.0})
        for (double t : {50.0, 90.0, 180.0, 226.0}) {
            const double h = Ok(LiBr(KX_AqLiBr_WE_HTX_, t, w, "mass%"));
            const double s = Ok(LiBr(KX_AqLiBr_WE_STX_, t, w, "mass%"));
            const double p = Ok(LiBr(KX_AqLiBr_WE_PsatTX_, t, w, "mass%"));
            EXPECT_NEAR(Ok(LiBr(KX_AqLiBr_WE_THX_, h, w, "mass%")), t, 1e-6) << w << " " << t;
            EXPECT_NEAR(Ok(LiBr(KX_AqLiBr_WE_TSX_, s, w, "mass%")), t, 1e-6) << w << " " << t;
            EXPECT_NEAR(Ok(LiBr(KX_AqLiBr_WE_TsatPX_, p, w, "mass%")), t, 1e-6) << w << " " << t;
        }
}

// Conversion, molar mass, crystallization line and transport are those of
// KX_AqLiBr_FE_400; kinematic viscosity and Prandtl number use this
// formulation's density and heat capacity.
TEST(KX_AqLiBr_WE_400, SharedFunctionsAndTransport) {
    const TText mass("mass%"), mol("mol%");
    auto xx = [&](auto f) {
        return Ask([&](unsigned char* m, std::int32_t mx, std::int32_t* c) { return f(50, mass.b, mol.b, m, mx, c); });
    };
    EXPECT_EQ(xx(KX_AqLiBr_WE_XX_).value, xx(KX_AqLiBr_FE_XX_).value);
    EXPECT_EQ(LiBr(KX_AqLiBr_WE_MMX_, 30, "mol%").value, LiBr(KX_AqLiBr_FE_MMX_, 30, "mol%").value);
    EXPECT_NEAR(LiBr(KX_AqLiBr_WE_TcrX_, 28.69, "mol%").value, 49.05, 1e-9);
    EXPECT_NEAR(LiBr(KX_AqLiBr_WE_XcrT_, 49.05, "mol%").value, 28.69, 1e-3);
    EXPECT_EQ(LiBr(KX_AqLiBr_WE_XcrT_, 140, "mol%").code, 3);
    const double eta = Ok(LiBr(KX_AqLiBr_WE_DVTX_, 25, 50, "mass%"));
    EXPECT_NEAR(eta, 3.80701e-3, 5e-9);
    EXPECT_NEAR(Ok(LiBr(KX_AqLiBr_WE_TCTX_, 25, 50, "mass%")), 0.443870, 5e-7);
    EXPECT_DOUBLE_EQ(Ok(LiBr(KX_AqLiBr_WE_KVTX_, 25, 50, "mass%")), eta / Ok(LiBr(KX_AqLiBr_WE_DTX_, 25, 50, "mass%")));
    EXPECT_DOUBLE_EQ(Ok(LiBr(KX_AqLiBr_WE_PrTX_, 25, 50, "mass%")),
                     eta * 1000 * Ok(LiBr(KX_AqLiBr_WE_CpTX_, 25, 50, "mass%")) / 0.443870 *
                         (0.443870 / Ok(LiBr(KX_AqLiBr_WE_TCTX_, 25, 50, "mass%"))));
}

TEST(KX_AqLiBr_WE_400, RangeMessages) {
    const TAnswer cold = LiBr(KX_AqLiBr_WE_HTX_, 10, 60, "mass%");
    EXPECT_EQ(cold.code, 2);
    EXPECT_EQ(cold.msg, "KX_AqLiBr_WE_HTX; Temperature lower than minimum value of 19.794 " + kDeg + ".");
    EXPECT_EQ(LiBr(KX_AqLiBr_WE_DTX_, 227, 50, "mass%").msg,
              "KX_AqLiBr_WE_DTX; Temperature higher than maximum value of 226.850 " + kDeg + ".");
    EXPECT_EQ(LiBr(KX_AqLiBr_WE_CpTX_, 25, 41, "mol%").msg,
              "KX_AqLiBr_WE_CpTX; Fraction higher than maximum value of 40.000 %.");
    EXPECT_EQ(LiBr(KX_AqLiBr_WE_STX_, 25, 130, "mass%").code, 147);
    EXPECT_EQ(LiBr(KX_AqLiBr_WE_STX_, 25, 50, "vol%").msg, "KX_AqLiBr_WE_STX; VOL% is not a valid fraction type.");
    EXPECT_EQ(LiBr(KX_AqLiBr_WE_TsatPX_, 100, 50, "mass%").code, 5);
    EXPECT_EQ(LiBr(KX_AqLiBr_WE_THX_, -500, 50, "mass%").code, 8);
    EXPECT_EQ(LiBr(KX_AqLiBr_WE_TSX_, 5, 50, "mass%").code, 11);
    EXPECT_EQ(LiBr(KX_AqLiBr_WE_DVTX_, 25, 39, "mol%").code, 147);
}

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

std::vector<double> Hostile(const std::string& letter) {
    if (letter == "P") return {kNaN, kInf, -kInf, -1, 0, 1e-9, 0.006, 1, 25, 1e300};
    if (letter == "T") return {kNaN, kInf, -kInf, -1e300, -0.001, 0, 25, 132.9, 226.85, 226.86, 1e300};
    if (letter == "X") return {kNaN, kInf, -kInf, -1e-9, 0, 38.37, 40, 60, 100, 100.1, 126.2, 1e300};
    if (letter == "H") return {kNaN, kInf, -kInf, -1e300, -200, 0, 100, 300, 1e300};
    return {kNaN, kInf, -kInf, -1e300, -1, 0, 0.5, 1.5, 1e300};  // entropy
}

const std::vector<TLiBrRow> kRows = {
    KX_AQLIBR_WE_400_FUNCTIONS(KX_LIBR_ROW_D1S1, KX_LIBR_ROW_D1S2, KX_LIBR_ROW_D2S1)};

class Sweep : public ::testing::TestWithParam<TLiBrRow> {};
TEST_P(Sweep, HostileInputsGetAValueOrACodeAndItsMessage) {
    const TLiBrRow& r = GetParam();
    const std::string origin = r.name.substr(0, r.name.size() - 1);
    std::vector<std::vector<double>> axes;
    for (const auto& l : r.letters) axes.push_back(Hostile(l));
    int bad = 0;
    for (const std::string type : {"MOL%", "mass%", "vol%"}) {
        const TText t(type);
        ForEachPoint(axes, [&](const std::vector<double>& x) {
            const auto ok = WellFormed(r.call(x, t), origin);
            if (!ok && ++bad <= 10) ADD_FAILURE() << r.name << Where(x) << " " << type << ": " << ok.message();
        });
    }
}
INSTANTIATE_TEST_SUITE_P(KX_AqLiBr_WE_400, Sweep, ::testing::ValuesIn(kRows),
                         [](const auto& i) { return i.param.name; });

TEST(KX_AqLiBr_WE_400, SeventeenExports) { EXPECT_EQ(kRows.size(), 17u); }

// Over (T, x) every function answers with a value or its message, never 0
// with code 0.
TEST(KX_AqLiBr_WE_400, GridOfStatesNeverAnswersZeroWithCodeZero) {
    const TText mass("mass%");
    int states = 0, bad = 0;
    for (const auto& row : kRows) {
        if (row.letters.size() != 2 || row.letters[0] == "H" || row.letters[0] == "S") continue;
        const std::vector<double> first = row.letters[0] == "P" ? std::vector<double>{0.001, 0.01, 0.1, 1, 10, 25}
                                                                : Spaced(0, 226.85, 45);
        ForEachPoint({first, Spaced(0, 75, 15)}, [&](const std::vector<double>& x) {
            const TAnswer a = row.call(x, mass);
            ++states;
            const bool ok = (a.code == 0 && a.msg.empty() && std::isfinite(a.value) && a.value != 0) ||
                            (a.code != 0 && a.value == 0 && !a.msg.empty());
            if (!ok && ++bad <= 10) ADD_FAILURE() << row.name << Where(x) << ": " << a.value << " " << a.msg;
        });
    }
    EXPECT_EQ(bad, 0) << "of " << states;
}

}  // namespace
