// The R32 library through its exports: fixed points, the reference state,
// range messages with the pressure-dependent lowest temperature, the
// near-critical saturation, round trips, the lever rule, and a neighbour
// library in the same process.
#include <dlfcn.h>

#include <string>

#include "libraries/purefluid/KX_R32_FE_400/KX_R32_FE_400.h"
#include "tests/libraries/LibraryChecks.h"

namespace {


const TFixedPoint kFixed[] = {
    {"MM", KX_R32_FE_MM_, 52.024},   {"Tc", KX_R32_FE_Tc_, 78.105},  {"Pc", KX_R32_FE_Pc_, 57.826},
    {"Tt", KX_R32_FE_Tt_, -136.81},  {"Pt", KX_R32_FE_Pt_, 0.00048},
};

// The ideal part's constants put the saturated liquid at 0 °C at
// h = 200 kJ/kg and s = 1 kJ/(kg K) (the reference state of the equation),
// to the 7 digits of those constants.
TEST(R32Library, ReferenceStateOfTheSaturatedLiquidAt0C) {
    EXPECT_NEAR(Invoke(KX_CALL(KX_R32_FE_HTX_(0, 0, m, mx, c))).value, 200.0, 5e-4);
    EXPECT_NEAR(Invoke(KX_CALL(KX_R32_FE_STX_(0, 0, m, mx, c))).value, 1.0, 5e-6);
}

const std::string deg = "\xB0" "C";

// At and above the critical pressure no temperature below −109 °C is taken,
// by the property functions of (P, T) and by the flashes alike.
const TRangeCase kRange[] = {
    {"PsatT_above_Tc", KX_ROW(KX_R32_FE_PsatT_(78.1051, m, mx, c)), 3,
     "KX_R32_FE_PsatT; Temperature higher than maximum value of 78.105 " + deg + "."},
    {"PsatT_below_Tt", KX_ROW(KX_R32_FE_PsatT_(-136.82, m, mx, c)), 2,
     "KX_R32_FE_PsatT; Temperature lower than minimum value of -136.810 " + deg + "."},
    {"TsatP_above_Pc", KX_ROW(KX_R32_FE_TsatP_(57.827, m, mx, c)), 5,
     "KX_R32_FE_TsatP; Pressure higher than maximum value of 57.826 bar(a)."},
    {"DTX_fraction_above_1", KX_ROW(KX_R32_FE_DTX_(0, 1.0000001, m, mx, c)), 7,
     "KX_R32_FE_DTX; Vapour Fraction higher than maximum value of 1.000 -."},
    {"HPT_below_Tt_under_Pc", KX_ROW(KX_R32_FE_HPT_(10, -137, m, mx, c)), 2,
     "KX_R32_FE_HPT; Temperature lower than minimum value of -136.810 " + deg + "."},
    {"DPT_below_m109_at_Pc", KX_ROW(KX_R32_FE_DPT_(57.826, -109.5, m, mx, c)), 2,
     "KX_R32_FE_DPT; Temperature lower than minimum value of -109.000 " + deg + "."},
    {"HPT_below_m109_above_Pc", KX_ROW(KX_R32_FE_HPT_(60, -110, m, mx, c)), 2,
     "KX_R32_FE_HPT; Temperature lower than minimum value of -109.000 " + deg + "."},
    {"ZPT_above_Tmax", KX_ROW(KX_R32_FE_ZPT_(1, 161.86, m, mx, c)), 3,
     "KX_R32_FE_ZPT; Temperature higher than maximum value of 161.850 " + deg + "."},
    {"WPT_below_Pmin", KX_ROW(KX_R32_FE_WPT_(0.00047, 20, m, mx, c)), 4,
     "KX_R32_FE_WPT; Pressure lower than minimum value of 0.000 bar(a)."},
    {"XPH_enthalpy_below_under_Pc", KX_ROW(KX_R32_FE_XPH_(50, -200, m, mx, c)), 8,
     "KX_R32_FE_XPH; Enthalpy lower than minimum value of -16.381 kJ/kg."},
    {"XPH_enthalpy_below_at_m109_above_Pc", KX_ROW(KX_R32_FE_XPH_(60, -200, m, mx, c)), 8,
     "KX_R32_FE_XPH; Enthalpy lower than minimum value of 27.874 kJ/kg."},
    {"TPH_enthalpy_above", KX_ROW(KX_R32_FE_TPH_(1, 1e6, m, mx, c)), 9,
     "KX_R32_FE_TPH; Enthalpy higher than maximum value of 689.227 kJ/kg."},
    {"TPS_entropy_below_above_Pc", KX_ROW(KX_R32_FE_TPS_(100, -5, m, mx, c)), 10,
     "KX_R32_FE_TPS; Entropy lower than minimum value of 0.175 kJ/kgK."},
    {"XTH_enthalpy_above", KX_ROW(KX_R32_FE_XTH_(0, 1000, m, mx, c)), 9,
     "KX_R32_FE_XTH; Enthalpy higher than maximum value of 515.299 kJ/kg."},
};

// Between the highest Maxwell temperature and the critical point the
// straight-line estimates are the saturation state.
TEST(R32Library, NearCriticalSaturationIsTheEstimate) {
    const double T = 78.0, s = (T - 75.73) / 2.375;
    EXPECT_DOUBLE_EQ(Invoke(KX_CALL(KX_R32_FE_PsatT_(T, m, mx, c))).value, s * 2.826 + 55.0);
    const double Dl = s * -166.01 + 590.01, Dv = s * 154.83 + 269.17;
    EXPECT_DOUBLE_EQ(Invoke(KX_CALL(KX_R32_FE_DTX_(T, 0.5, m, mx, c))).value, 1 / (0.5 / Dl + 0.5 / Dv));
    EXPECT_EQ(Invoke(KX_CALL(KX_R32_FE_PsatT_(78.105, m, mx, c))).code, 0);
    EXPECT_EQ(Invoke(KX_CALL(KX_R32_FE_PsatT_(-136.81, m, mx, c))).code, 0);
}

// Single phase, including the coldest states on both sides of the critical
// pressure: the flashes invert HPT and SPT.
TEST(R32Library, RoundTripsInSinglePhase) {
    const double states[][2] = {{20, 0},      {1, 25},          {0.0005, -130}, {0.0005, 161}, {57.81, -136.8},
                                {60, -108.99}, {700, -108.99}, {700, 161.8},   {100, 120},    {60, 78.2}};
    for (const auto& s : states)
        CheckFlashRoundTrip(KX_R32_FE_HPT_, KX_R32_FE_SPT_, KX_R32_FE_TPH_, KX_R32_FE_TPS_, s[0], s[1]);
}

// Two phase: the saturation temperature and the lever rule; at and above the
// critical pressure the label follows the critical enthalpy, 414.15 kJ/kg.
TEST(R32Library, TwoPhaseLeverRuleAndLabels) {
    const double P = 20, x = 0.3;
    const double Ts = Invoke(KX_CALL(KX_R32_FE_TsatP_(P, m, mx, c))).value;
    const double H = Invoke(KX_CALL(KX_R32_FE_HPX_(P, x, m, mx, c))).value;
    const double S = Invoke(KX_CALL(KX_R32_FE_SPX_(P, 0.4, m, mx, c))).value;
    EXPECT_EQ(Invoke(KX_CALL(KX_R32_FE_TPH_(P, H, m, mx, c))).value, Ts);
    EXPECT_NEAR(Invoke(KX_CALL(KX_R32_FE_XPH_(P, H, m, mx, c))).value, x, 1e-12);
    EXPECT_NEAR(Invoke(KX_CALL(KX_R32_FE_XPS_(P, S, m, mx, c))).value, 0.4, 1e-12);
    EXPECT_NEAR(Invoke(KX_CALL(KX_R32_FE_DPH_(P, H, m, mx, c))).value,
                Invoke(KX_CALL(KX_R32_FE_DPX_(P, x, m, mx, c))).value, 1e-9);
    const struct {
        double P, y;
        bool entropy;
        double x;
    } labels[] = {{60, 414.1, false, 0}, {60, 414.2, false, 1}, {100, 300, false, 0}, {100, 500, false, 1},
                  {60, 1.5, true, 0},    {60, 2.0, true, 1}};
    for (const auto& l : labels) {
        const TCallResult r = l.entropy ? Invoke(KX_CALL(KX_R32_FE_XPS_(l.P, l.y, m, mx, c)))
                                        : Invoke(KX_CALL(KX_R32_FE_XPH_(l.P, l.y, m, mx, c)));
        EXPECT_EQ(r.code, 0) << r.msg;
        EXPECT_EQ(r.value, l.x) << l.P << " bar, " << l.y;
    }
}

TEST(R32Library, MessageCutToCapacity) {
    unsigned char m[256] = {};
    std::int32_t c = -1;
    EXPECT_EQ(KX_R32_FE_HPT_(60, -110, m, 20, &c), 0);
    EXPECT_EQ(c, 2);
    EXPECT_EQ(std::string(reinterpret_cast<char*>(m + 1), m[0]), "KX_R32_FE_HPT; Tempe");
}

// The R134a library loaded beside this one keeps its own fluid object and
// framework: each answers with its own constants and states.
TEST(R32Library, NeighbourLibraryKeepsItsOwnObject) {
    void* other = dlopen(KX_R134A_LIBRARY, RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(other, nullptr) << dlerror();
    auto mm = reinterpret_cast<TExport0>(dlsym(other, "KX_R134a_FE_MM_"));
    auto hpt = reinterpret_cast<TExport2>(dlsym(other, "KX_R134a_FE_HPT_"));
    ASSERT_NE(mm, nullptr);
    ASSERT_NE(hpt, nullptr);
    EXPECT_EQ(Invoke(KX_CALL(mm(m, mx, c))).value, 102.032);
    EXPECT_EQ(Invoke(KX_CALL(KX_R32_FE_MM_(m, mx, c))).value, 52.024);
    const TCallResult h134a = Invoke(KX_CALL(hpt(10, 20, m, mx, c)));
    const TCallResult h32 = Invoke(KX_CALL(KX_R32_FE_HPT_(20, 0, m, mx, c)));
    EXPECT_EQ(h134a.code, 0);
    EXPECT_EQ(h32.code, 0);
    EXPECT_NE(h134a.value, h32.value);
    dlclose(other);
    EXPECT_EQ(Invoke(KX_CALL(KX_R32_FE_HPT_(20, 0, m, mx, c))).value, h32.value);
}

const TExportRow kExports[] = {KX_R32_FE_400_EXPORT_ROWS(KX_EXPORT_ROW0, KX_EXPORT_ROW1, KX_EXPORT_ROW2)};

// Non-numbers, extremes, zero, values just outside every limit, the
// critical point, the switch temperatures and pressures of the estimates
// and of the lowest temperature, and the critical enthalpy.
const double kInputs[] = {std::nan(""), kInf, -kInf, 1e300, -1e300, 0, -0.0, 1e-300, -1,
                          -136.8100001, -109.0000001, 161.8500001, 78.1050001, 0.00047999, 700.0000001,
                          57.826, 57.8259999, 57.82, 1.0000001, -0.0000001, 75.73, 77.9, 78.105, 414.15,
                          -50.0000001, 2.1, 0.5};

constexpr std::size_t kCount = 36;

KX_LIBRARY_TESTS(R32Library)

}  // namespace
