// The R1234ze(E) library through its exports: fixed points, the reference
// state, range messages, the saturation near the critical point, round
// trips, the lever rule, and a neighbour library in the same process.
#include <dlfcn.h>

#include <string>

#include "libraries/purefluid/KX_R1234zeE_FE_400/KX_R1234zeE_FE_400.h"
#include "tests/libraries/ExportSweep.h"

namespace {

#define CALL(expr) [&](unsigned char* m, std::int32_t mx, std::int32_t* c) { return expr; }

TEST(R1234zeELibrary, FixedPoints) {
    const struct {
        TExport0 f;
        double v;
    } rows[] = {{KX_R1234zeE_FE_MM_, 114.0416}, {KX_R1234zeE_FE_Tc_, 109.363}, {KX_R1234zeE_FE_Pc_, 36.349},
                {KX_R1234zeE_FE_Tt_, -104.53},  {KX_R1234zeE_FE_Pt_, 0.0021858}};
    for (const auto& r : rows) {
        const TCallResult res = Invoke(CALL(r.f(m, mx, c)));
        EXPECT_EQ(res.value, r.v);
        EXPECT_EQ(res.code, 0);
        EXPECT_EQ(res.msg, "");
    }
}

// The ideal part's constants put the saturated liquid at 0 °C at
// h = 200 kJ/kg and s = 1 kJ/(kg K), the reference state of the equation.
TEST(R1234zeELibrary, ReferenceStateOfTheSaturatedLiquidAt0C) {
    EXPECT_NEAR(Invoke(CALL(KX_R1234zeE_FE_HTX_(0, 0, m, mx, c))).value, 200.0, 5e-3);
    EXPECT_NEAR(Invoke(CALL(KX_R1234zeE_FE_STX_(0, 0, m, mx, c))).value, 1.0, 5e-5);
}

struct RangeCase {
    const char* name;
    TCallResult (*call)();
    std::int32_t code;
    std::string msg;
};

void PrintTo(const RangeCase& c, std::ostream* os) { *os << c.name; }

#define ROW(expr) [] { return Invoke(CALL(expr)); }
const std::string deg = "\xB0" "C";

const RangeCase kRange[] = {
    {"DTX_fraction_1p5", ROW(KX_R1234zeE_FE_DTX_(0, 1.5, m, mx, c)), 7,
     "KX_R1234zeE_FE_DTX; Vapour Fraction higher than maximum value of 1.000 -."},
    {"DPT_above_Tmax", ROW(KX_R1234zeE_FE_DPT_(1, 150, m, mx, c)), 3,
     "KX_R1234zeE_FE_DPT; Temperature higher than maximum value of 146.850 " + deg + "."},
    {"DPT_above_Pmax", ROW(KX_R1234zeE_FE_DPT_(1001, 20, m, mx, c)), 5,
     "KX_R1234zeE_FE_DPT; Pressure higher than maximum value of 1000.000 bar(a)."},
    {"PsatT_above_Tc", ROW(KX_R1234zeE_FE_PsatT_(109.3631, m, mx, c)), 3,
     "KX_R1234zeE_FE_PsatT; Temperature higher than maximum value of 109.363 " + deg + "."},
    {"TsatP_below_Pt", ROW(KX_R1234zeE_FE_TsatP_(0.0021857, m, mx, c)), 4,
     "KX_R1234zeE_FE_TsatP; Pressure lower than minimum value of 0.002 bar(a)."},
    {"HPT_below_Tt", ROW(KX_R1234zeE_FE_HPT_(1000, -104.54, m, mx, c)), 2,
     "KX_R1234zeE_FE_HPT; Temperature lower than minimum value of -104.530 " + deg + "."},
    {"XPH_enthalpy_below", ROW(KX_R1234zeE_FE_XPH_(1, -500, m, mx, c)), 8,
     "KX_R1234zeE_FE_XPH; Enthalpy lower than minimum value of 69.534 kJ/kg."},
    {"TPS_entropy_above", ROW(KX_R1234zeE_FE_TPS_(1, 50, m, mx, c)), 11,
     "KX_R1234zeE_FE_TPS; Entropy higher than maximum value of 2.146 kJ/kgK."},
};

class R1234zeERange : public ::testing::TestWithParam<RangeCase> {};

TEST_P(R1234zeERange, GivesCodeAndText) {
    const TCallResult r = GetParam().call();
    EXPECT_EQ(r.value, 0);
    EXPECT_EQ(r.code, GetParam().code);
    EXPECT_EQ(r.msg, GetParam().msg);
}

INSTANTIATE_TEST_SUITE_P(Messages, R1234zeERange, ::testing::ValuesIn(kRange),
                         [](const auto& info) { return std::string(info.param.name); });

// Between the highest Maxwell temperature and the critical point the
// table's estimates are the saturation state.
TEST(R1234zeELibrary, NearCriticalSaturationIsTheTable) {
    EXPECT_EQ(Invoke(CALL(KX_R1234zeE_FE_PsatT_(109.363, m, mx, c))).value, 36.349);
    EXPECT_DOUBLE_EQ(Invoke(CALL(KX_R1234zeE_FE_DTX_(109.363, 0.3, m, mx, c))).value, 489.238);
    const TCallResult Ts = Invoke(CALL(KX_R1234zeE_FE_TsatP_(36.349, m, mx, c)));
    EXPECT_EQ(Ts.code, 0) << Ts.msg;
    EXPECT_NEAR(Ts.value, 109.363, 1e-6);
}

// Single phase, from the triple point to the highest temperature and
// pressure, including states above the critical temperature below the
// critical pressure: the flashes invert HPT and SPT.
TEST(R1234zeELibrary, RoundTripsInSinglePhase) {
    const double states[][2] = {{20, 0},       {1, 25},   {0.0022, -100}, {0.0022, 146}, {1000, -104.5},
                                {1000, 146.8}, {36, 120}, {36.3, 144},   {100, 110},    {1, 145}};
    for (const auto& s : states)
        CheckFlashRoundTrip(KX_R1234zeE_FE_HPT_, KX_R1234zeE_FE_SPT_, KX_R1234zeE_FE_TPH_, KX_R1234zeE_FE_TPS_,
                            s[0], s[1]);
}

// Two phase: the saturation temperature and the lever rule.
TEST(R1234zeELibrary, TwoPhaseLeverRule) {
    const double P = 10, x = 0.3;
    const double Ts = Invoke(CALL(KX_R1234zeE_FE_TsatP_(P, m, mx, c))).value;
    const double H = Invoke(CALL(KX_R1234zeE_FE_HPX_(P, x, m, mx, c))).value;
    const double S = Invoke(CALL(KX_R1234zeE_FE_SPX_(P, 0.4, m, mx, c))).value;
    EXPECT_EQ(Invoke(CALL(KX_R1234zeE_FE_TPH_(P, H, m, mx, c))).value, Ts);
    EXPECT_NEAR(Invoke(CALL(KX_R1234zeE_FE_XPH_(P, H, m, mx, c))).value, x, 1e-12);
    EXPECT_NEAR(Invoke(CALL(KX_R1234zeE_FE_XPS_(P, S, m, mx, c))).value, 0.4, 1e-12);
    EXPECT_NEAR(Invoke(CALL(KX_R1234zeE_FE_XTH_(Ts, H, m, mx, c))).value, x, 1e-9);
    EXPECT_NEAR(Invoke(CALL(KX_R1234zeE_FE_DPH_(P, H, m, mx, c))).value,
                Invoke(CALL(KX_R1234zeE_FE_DPX_(P, x, m, mx, c))).value, 1e-9);
}

// The R134a library loaded beside this one keeps its own fluid object and
// framework: each answers with its own constants and states.
TEST(R1234zeELibrary, NeighbourLibraryKeepsItsOwnObject) {
    void* other = dlopen(KX_R134A_LIBRARY, RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(other, nullptr) << dlerror();
    auto mm = reinterpret_cast<TExport0>(dlsym(other, "KX_R134a_FE_MM_"));
    ASSERT_NE(mm, nullptr);
    EXPECT_EQ(Invoke(CALL(mm(m, mx, c))).value, 102.032);
    const TCallResult h = Invoke(CALL(KX_R1234zeE_FE_HPT_(20, 0, m, mx, c)));
    EXPECT_EQ(h.code, 0);
    dlclose(other);
    EXPECT_EQ(Invoke(CALL(KX_R1234zeE_FE_MM_(m, mx, c))).value, 114.0416);
    EXPECT_EQ(Invoke(CALL(KX_R1234zeE_FE_HPT_(20, 0, m, mx, c))).value, h.value);
}

}  // namespace
