// The R1234ze(E) library through its exports: fixed points, the reference
// state, range messages, the saturation near the critical point, round
// trips, the lever rule, and a neighbour library in the same process.
#include <dlfcn.h>

#include <string>

#include "libraries/purefluid/KX_R1234zeE_FE_400/KX_R1234zeE_FE_400.h"
#include "tests/libraries/LibraryChecks.h"

namespace {


const TFixedPoint kFixed[] = {
    {"MM", KX_R1234zeE_FE_MM_, 114.0416}, {"Tc", KX_R1234zeE_FE_Tc_, 109.363}, {"Pc", KX_R1234zeE_FE_Pc_, 36.349},
    {"Tt", KX_R1234zeE_FE_Tt_, -104.53},  {"Pt", KX_R1234zeE_FE_Pt_, 0.0021858},
};

// The ideal part's constants put the saturated liquid at 0 °C at
// h = 200 kJ/kg and s = 1 kJ/(kg K), the reference state of the equation.
TEST(R1234zeELibrary, ReferenceStateOfTheSaturatedLiquidAt0C) {
    EXPECT_NEAR(Invoke(KX_CALL(KX_R1234zeE_FE_HTX_(0, 0, m, mx, c))).value, 200.0, 5e-3);
    EXPECT_NEAR(Invoke(KX_CALL(KX_R1234zeE_FE_STX_(0, 0, m, mx, c))).value, 1.0, 5e-5);
}

const std::string deg = "\xB0" "C";

const TRangeCase kRange[] = {
    {"DTX_fraction_1p5", KX_ROW(KX_R1234zeE_FE_DTX_(0, 1.5, m, mx, c)), 7,
     "KX_R1234zeE_FE_DTX; Vapour Fraction higher than maximum value of 1.000 -."},
    {"DPT_above_Tmax", KX_ROW(KX_R1234zeE_FE_DPT_(1, 150, m, mx, c)), 3,
     "KX_R1234zeE_FE_DPT; Temperature higher than maximum value of 146.850 " + deg + "."},
    {"DPT_above_Pmax", KX_ROW(KX_R1234zeE_FE_DPT_(1001, 20, m, mx, c)), 5,
     "KX_R1234zeE_FE_DPT; Pressure higher than maximum value of 1000.000 bar(a)."},
    {"PsatT_above_Tc", KX_ROW(KX_R1234zeE_FE_PsatT_(109.3631, m, mx, c)), 3,
     "KX_R1234zeE_FE_PsatT; Temperature higher than maximum value of 109.363 " + deg + "."},
    {"TsatP_below_Pt", KX_ROW(KX_R1234zeE_FE_TsatP_(0.0021857, m, mx, c)), 4,
     "KX_R1234zeE_FE_TsatP; Pressure lower than minimum value of 0.002 bar(a)."},
    {"HPT_below_Tt", KX_ROW(KX_R1234zeE_FE_HPT_(1000, -104.54, m, mx, c)), 2,
     "KX_R1234zeE_FE_HPT; Temperature lower than minimum value of -104.530 " + deg + "."},
    {"XPH_enthalpy_below", KX_ROW(KX_R1234zeE_FE_XPH_(1, -500, m, mx, c)), 8,
     "KX_R1234zeE_FE_XPH; Enthalpy lower than minimum value of 69.534 kJ/kg."},
    {"TPS_entropy_above", KX_ROW(KX_R1234zeE_FE_TPS_(1, 50, m, mx, c)), 11,
     "KX_R1234zeE_FE_TPS; Entropy higher than maximum value of 2.146 kJ/kgK."},
};

// Between the highest Maxwell temperature and the critical point the
// table's estimates are the saturation state.
TEST(R1234zeELibrary, NearCriticalSaturationIsTheTable) {
    EXPECT_EQ(Invoke(KX_CALL(KX_R1234zeE_FE_PsatT_(109.363, m, mx, c))).value, 36.349);
    EXPECT_DOUBLE_EQ(Invoke(KX_CALL(KX_R1234zeE_FE_DTX_(109.363, 0.3, m, mx, c))).value, 489.238);
    const TCallResult Ts = Invoke(KX_CALL(KX_R1234zeE_FE_TsatP_(36.349, m, mx, c)));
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
    const double Ts = Invoke(KX_CALL(KX_R1234zeE_FE_TsatP_(P, m, mx, c))).value;
    const double H = Invoke(KX_CALL(KX_R1234zeE_FE_HPX_(P, x, m, mx, c))).value;
    const double S = Invoke(KX_CALL(KX_R1234zeE_FE_SPX_(P, 0.4, m, mx, c))).value;
    EXPECT_EQ(Invoke(KX_CALL(KX_R1234zeE_FE_TPH_(P, H, m, mx, c))).value, Ts);
    EXPECT_NEAR(Invoke(KX_CALL(KX_R1234zeE_FE_XPH_(P, H, m, mx, c))).value, x, 1e-12);
    EXPECT_NEAR(Invoke(KX_CALL(KX_R1234zeE_FE_XPS_(P, S, m, mx, c))).value, 0.4, 1e-12);
    EXPECT_NEAR(Invoke(KX_CALL(KX_R1234zeE_FE_XTH_(Ts, H, m, mx, c))).value, x, 1e-9);
    EXPECT_NEAR(Invoke(KX_CALL(KX_R1234zeE_FE_DPH_(P, H, m, mx, c))).value,
                Invoke(KX_CALL(KX_R1234zeE_FE_DPX_(P, x, m, mx, c))).value, 1e-9);
}

// The R134a library loaded beside this one keeps its own fluid object and
// framework: each answers with its own constants and states.
TEST(R1234zeELibrary, NeighbourLibraryKeepsItsOwnObject) {
    void* other = dlopen(KX_R134A_LIBRARY, RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(other, nullptr) << dlerror();
    auto mm = reinterpret_cast<TExport0>(dlsym(other, "KX_R134a_FE_MM_"));
    ASSERT_NE(mm, nullptr);
    EXPECT_EQ(Invoke(KX_CALL(mm(m, mx, c))).value, 102.032);
    const TCallResult h = Invoke(KX_CALL(KX_R1234zeE_FE_HPT_(20, 0, m, mx, c)));
    EXPECT_EQ(h.code, 0);
    dlclose(other);
    EXPECT_EQ(Invoke(KX_CALL(KX_R1234zeE_FE_MM_(m, mx, c))).value, 114.0416);
    EXPECT_EQ(Invoke(KX_CALL(KX_R1234zeE_FE_HPT_(20, 0, m, mx, c))).value, h.value);
}

const TExportRow kExports[] = {
    KX_R1234zeE_FE_400_EXPORT_ROWS(KX_EXPORT_ROW0, KX_EXPORT_ROW1, KX_EXPORT_ROW2)};

// Non-numbers, extremes, zero, values just outside every limit, the
// critical point, the highest Maxwell temperature, the temperature above
// which the extrapolated vapour pressure falls below the pressures given,
// and the critical enthalpy.
const double kInputs[] = {std::nan(""), kInf,   -kInf,     1e300,       -1e300,      0,          -0.0,
                          1e-300,       -1,     -104.5300001, 146.8500001, 109.3630001, 0.0021857, 1000.0000001,
                          36.349,       36.3489999, 1.0000001, -0.0000001, 109.3,       109.362,    143.2,
                          391.77,       2.1,    0.5,        0.002187};

constexpr std::size_t kCount = 36;

KX_LIBRARY_TESTS(R1234zeELibrary)

}  // namespace
