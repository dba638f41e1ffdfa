// The R134a library through its exports: fixed points, range messages,
// near-critical saturation, round trips and the lever rule.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "tests/libraries/KX_R134a_FE_400/Exports.h"

namespace {

struct Result {
    double value;
    std::int32_t code;
    std::string msg;
};

Result Invoke(const std::function<double(unsigned char*, std::int32_t, std::int32_t*)>& f) {
    unsigned char m[256] = {};
    std::int32_t c = -1;
    const double v = f(m, 255, &c);
    return {v, c, std::string(reinterpret_cast<char*>(m + 1), m[0])};
}

#define CALL(expr) [&](unsigned char* m, std::int32_t mx, std::int32_t* c) { return expr; }
#define ROW(expr) [](unsigned char* m, std::int32_t mx, std::int32_t* c) { return expr; }

TEST(R134aLibrary, FixedPoints) {
    const struct {
        TExport0 f;
        double v;
    } rows[] = {{KX_R134a_FE_MM_, 102.032}, {KX_R134a_FE_Tc_, 101.03}, {KX_R134a_FE_Pc_, 40.5659},
                {KX_R134a_FE_Tt_, -103.3},  {KX_R134a_FE_Pt_, 0.00389564}};
    for (const auto& r : rows) {
        Result res = Invoke(CALL(r.f(m, mx, c)));
        EXPECT_EQ(res.value, r.v);
        EXPECT_EQ(res.code, 0);
        EXPECT_EQ(res.msg, "");
    }
}

struct RangeCase {
    const char* name;
    std::function<double(unsigned char*, std::int32_t, std::int32_t*)> call;
    std::int32_t code;
    std::string msg;
};

const std::string deg = "\xB0" "C";

const RangeCase kRange[] = {
    {"PsatT_above_Tc", ROW(KX_R134a_FE_PsatT_(101.0301, m, mx, c)), 3,
     "KX_R134a_FE_PsatT; Temperature higher than maximum value of 101.030 " + deg + "."},
    {"PsatT_below_Tt", ROW(KX_R134a_FE_PsatT_(-103.31, m, mx, c)), 2,
     "KX_R134a_FE_PsatT; Temperature lower than minimum value of -103.300 " + deg + "."},
    {"TsatP_above_Pc", ROW(KX_R134a_FE_TsatP_(40.566, m, mx, c)), 5,
     "KX_R134a_FE_TsatP; Pressure higher than maximum value of 40.566 bar(a)."},
    {"DTX_fraction_above_1", ROW(KX_R134a_FE_DTX_(0, 1.0000001, m, mx, c)), 7,
     "KX_R134a_FE_DTX; Vapour Fraction higher than maximum value of 1.000 -."},
    {"SPX_fraction_below_0", ROW(KX_R134a_FE_SPX_(5, -0.0000001, m, mx, c)), 6,
     "KX_R134a_FE_SPX; Vapour Fraction lower than minimum value of 0.000 -."},
    {"HPT_below_Tmin", ROW(KX_R134a_FE_HPT_(1, -104, m, mx, c)), 2,
     "KX_R134a_FE_HPT; Temperature lower than minimum value of -103.300 " + deg + "."},
    {"ZPT_above_Tmax", ROW(KX_R134a_FE_ZPT_(1, 182, m, mx, c)), 3,
     "KX_R134a_FE_ZPT; Temperature higher than maximum value of 181.850 " + deg + "."},
    {"DPT_above_Pmax", ROW(KX_R134a_FE_DPT_(700.001, 20, m, mx, c)), 5,
     "KX_R134a_FE_DPT; Pressure higher than maximum value of 700.000 bar(a)."},
    {"WPT_below_Pmin", ROW(KX_R134a_FE_WPT_(0.0038, 20, m, mx, c)), 4,
     "KX_R134a_FE_WPT; Pressure lower than minimum value of 0.004 bar(a)."},
    {"TPH_enthalpy_above", ROW(KX_R134a_FE_TPH_(1, 1e6, m, mx, c)), 9,
     "KX_R134a_FE_TPH; Enthalpy higher than maximum value of 577.153 kJ/kg."},
    {"XPH_enthalpy_below", ROW(KX_R134a_FE_XPH_(10, 0, m, mx, c)), 8,
     "KX_R134a_FE_XPH; Enthalpy lower than minimum value of 71.907 kJ/kg."},
    {"TPS_entropy_below", ROW(KX_R134a_FE_TPS_(10, -5, m, mx, c)), 10,
     "KX_R134a_FE_TPS; Entropy lower than minimum value of 0.412 kJ/kgK."},
    {"DPS_pressure_above", ROW(KX_R134a_FE_DPS_(701, 1, m, mx, c)), 5,
     "KX_R134a_FE_DPS; Pressure higher than maximum value of 700.000 bar(a)."},
    {"XTH_enthalpy_above", ROW(KX_R134a_FE_XTH_(0, 500, m, mx, c)), 9,
     "KX_R134a_FE_XTH; Enthalpy higher than maximum value of 398.603 kJ/kg."},
};

void PrintTo(const RangeCase& c, std::ostream* os) { *os << c.name; }

class R134aRange : public ::testing::TestWithParam<RangeCase> {};

TEST_P(R134aRange, GivesCodeAndText) {
    Result r = Invoke(GetParam().call);
    EXPECT_EQ(r.value, 0);
    EXPECT_EQ(r.code, GetParam().code);
    EXPECT_EQ(r.msg, GetParam().msg);
}

INSTANTIATE_TEST_SUITE_P(Messages, R134aRange, ::testing::ValuesIn(kRange),
                         [](const auto& info) { return std::string(info.param.name); });

// Between the highest Maxwell temperature and the critical point the
// straight-line estimates are the saturation state.
TEST(R134aLibrary, NearCriticalSaturationIsTheEstimate) {
    const double T = 100.5, s = (T - 100) / 1.03;
    EXPECT_DOUBLE_EQ(Invoke(CALL(KX_R134a_FE_PsatT_(T, m, mx, c))).value, s * 0.8418 + 39.7241);
    const double Dl = s * -134.07 + 651.51, Dv = s * 144.59 + 372.85;
    EXPECT_DOUBLE_EQ(Invoke(CALL(KX_R134a_FE_DTX_(T, 0.5, m, mx, c))).value, 1 / (0.5 / Dl + 0.5 / Dv));
    EXPECT_EQ(Invoke(CALL(KX_R134a_FE_PsatT_(101.03, m, mx, c))).code, 0);
    EXPECT_EQ(Invoke(CALL(KX_R134a_FE_PsatT_(-103.3, m, mx, c))).code, 0);
}

// Single phase: the flashes invert HPT and SPT within their tolerances.
TEST(R134aLibrary, RoundTripsInSinglePhase) {
    const double states[][2] = {{10, 20}, {1, 20}, {0.004, -100}, {39, 100}, {45, 101}, {700, 181},
                                {0.005, 180}, {200, -50}, {50, 120}};
    for (const auto& s : states) {
        const double P = s[0], T = s[1];
        const Result h = Invoke(CALL(KX_R134a_FE_HPT_(P, T, m, mx, c)));
        const Result sp = Invoke(CALL(KX_R134a_FE_SPT_(P, T, m, mx, c)));
        ASSERT_EQ(h.code, 0) << h.msg;
        ASSERT_EQ(sp.code, 0) << sp.msg;
        const Result t1 = Invoke(CALL(KX_R134a_FE_TPH_(P, h.value, m, mx, c)));
        const Result t2 = Invoke(CALL(KX_R134a_FE_TPS_(P, sp.value, m, mx, c)));
        EXPECT_EQ(t1.code, 0) << t1.msg;
        EXPECT_EQ(t2.code, 0) << t2.msg;
        EXPECT_NEAR(t1.value, T, 1e-6) << "TPH at " << P << " bar, " << T << " C";
        EXPECT_NEAR(t2.value, T, 1e-6) << "TPS at " << P << " bar, " << T << " C";
    }
}

// Two phase: temperature of saturation and the lever rule between the
// saturated values; at and above the critical pressure the label follows
// the critical enthalpy.
TEST(R134aLibrary, TwoPhaseLeverRuleAndLabels) {
    const double P = 5, x = 0.3;
    const double Ts = Invoke(CALL(KX_R134a_FE_TsatP_(P, m, mx, c))).value;
    const double H = Invoke(CALL(KX_R134a_FE_HPX_(P, x, m, mx, c))).value;
    const double S = Invoke(CALL(KX_R134a_FE_SPX_(P, 0.4, m, mx, c))).value;
    EXPECT_EQ(Invoke(CALL(KX_R134a_FE_TPH_(P, H, m, mx, c))).value, Ts);
    EXPECT_NEAR(Invoke(CALL(KX_R134a_FE_XPH_(P, H, m, mx, c))).value, x, 1e-12);
    EXPECT_NEAR(Invoke(CALL(KX_R134a_FE_SPH_(P, H, m, mx, c))).value, Invoke(CALL(KX_R134a_FE_SPX_(P, x, m, mx, c))).value, 1e-12);
    EXPECT_NEAR(Invoke(CALL(KX_R134a_FE_DPH_(P, H, m, mx, c))).value, Invoke(CALL(KX_R134a_FE_DPX_(P, x, m, mx, c))).value, 1e-9);
    EXPECT_NEAR(Invoke(CALL(KX_R134a_FE_XPS_(P, S, m, mx, c))).value, 0.4, 1e-12);
    EXPECT_NEAR(Invoke(CALL(KX_R134a_FE_VPS_(P, S, m, mx, c))).value, Invoke(CALL(KX_R134a_FE_VPX_(P, 0.4, m, mx, c))).value, 1e-12);
    const double hl = Invoke(CALL(KX_R134a_FE_HPX_(P, 0, m, mx, c))).value;
    EXPECT_EQ(Invoke(CALL(KX_R134a_FE_XPH_(P, hl, m, mx, c))).value, 0);
    EXPECT_EQ(Invoke(CALL(KX_R134a_FE_XPH_(50, 388.9, m, mx, c))).value, 0);
    EXPECT_EQ(Invoke(CALL(KX_R134a_FE_XPH_(50, 389.0, m, mx, c))).value, 1);
    EXPECT_EQ(Invoke(CALL(KX_R134a_FE_XPS_(50, 1.2, m, mx, c))).value, 0);
    EXPECT_EQ(Invoke(CALL(KX_R134a_FE_XPS_(50, 1.8, m, mx, c))).value, 1);
}

// Just outside the two-phase region the single-phase results join the
// saturated ones: the density is taken on the side of the saturation line the
// flash found, never on the other phase's root.
TEST(R134aLibrary, SinglePhaseJoinsTheSaturationLine) {
    const struct {
        double P, x, dh;  // bar, saturated side, enthalpy step away from it
    } rows[] = {{1, 0, -1e-3}, {10, 0, -1e-3}, {35, 0, -1e-3}, {1, 1, 1e-3}, {10, 1, 1e-3}, {35, 1, 1e-3}};
    for (const auto& r : rows) {
        const double H = Invoke(CALL(KX_R134a_FE_HPX_(r.P, r.x, m, mx, c))).value + r.dh;
        const Result x = Invoke(CALL(KX_R134a_FE_XPH_(r.P, H, m, mx, c)));
        const Result D = Invoke(CALL(KX_R134a_FE_DPH_(r.P, H, m, mx, c)));
        const Result S = Invoke(CALL(KX_R134a_FE_SPH_(r.P, H, m, mx, c)));
        ASSERT_EQ(D.code, 0) << D.msg;
        EXPECT_EQ(x.value, r.x) << r.P << " bar";
        EXPECT_NEAR(D.value, Invoke(CALL(KX_R134a_FE_DPX_(r.P, r.x, m, mx, c))).value, 0.05) << r.P << " bar, x " << r.x;
        EXPECT_NEAR(S.value, Invoke(CALL(KX_R134a_FE_SPX_(r.P, r.x, m, mx, c))).value, 1e-5) << r.P << " bar, x " << r.x;
    }
}

// Messages are cut to the caller's capacity.
TEST(R134aLibrary, MessageCutToCapacity) {
    unsigned char m[256] = {};
    std::int32_t c = -1;
    EXPECT_EQ(KX_R134a_FE_PsatT_(200, m, 20, &c), 0);
    EXPECT_EQ(c, 3);
    EXPECT_EQ(std::string(reinterpret_cast<char*>(m + 1), m[0]), "KX_R134a_FE_PsatT; T");
}

// Nothing carries over from one call to the next.
TEST(R134aLibrary, RepeatedCallsAgree) {
    const Result a = Invoke(CALL(KX_R134a_FE_TPS_(3, 1.75, m, mx, c)));
    Invoke(CALL(KX_R134a_FE_HPT_(1, -104, m, mx, c)));
    const Result b = Invoke(CALL(KX_R134a_FE_TPS_(3, 1.75, m, mx, c)));
    EXPECT_EQ(a.value, b.value);
    EXPECT_EQ(a.msg, b.msg);
}

}  // namespace
