// The R134a library through its exports: fixed points, range messages,
// near-critical saturation, round trips and the lever rule.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "libraries/purefluid/KX_R134a_FE_400/KX_R134a_FE_400.h"
#include "tests/libraries/LibraryChecks.h"

namespace {


// Exports that take no input, each with the constant it must return; Pc and Tc return here as the
// end point of the near-critical lines tested below.
const TFixedPoint kFixed[] = {
    {"MM", KX_R134a_FE_MM_, 102.032}, {"Tc", KX_R134a_FE_Tc_, 101.03},    {"Pc", KX_R134a_FE_Pc_, 40.5659},
    {"Tt", KX_R134a_FE_Tt_, -103.3},  {"Pt", KX_R134a_FE_Pt_, 0.00389564},
};

// The degree sign is the single byte B0, not its two-byte UTF-8 form. The literal is split because
// a hex escape takes every hex digit after it, so an unsplit C would be read as part of the
// number.
const std::string deg = "\xB0" "C";

// Each row gives a name, a call, its error code and the full message. Codes pair low and high: 2
// and 3 temperature, 4 and 5 pressure, 6 and 7 fraction, 8 and 9 enthalpy, with 10 for low
// entropy. Messages round limits to three decimals, so 40.566 is rejected although the text names
// 40.566 as the maximum: the limit is 40.5659. The rows use deg, which must stay defined above
// them.
const TRangeCase kRange[] = {
    {"PsatT_above_Tc", KX_ROW(KX_R134a_FE_PsatT_(101.0301, m, mx, c)), 3,
     "KX_R134a_FE_PsatT; Temperature higher than maximum value of 101.030 " + deg + "."},
    {"PsatT_below_Tt", KX_ROW(KX_R134a_FE_PsatT_(-103.31, m, mx, c)), 2,
     "KX_R134a_FE_PsatT; Temperature lower than minimum value of -103.300 " + deg + "."},
    {"TsatP_above_Pc", KX_ROW(KX_R134a_FE_TsatP_(40.566, m, mx, c)), 5,
     "KX_R134a_FE_TsatP; Pressure higher than maximum value of 40.566 bar(a)."},
    {"DTX_fraction_above_1", KX_ROW(KX_R134a_FE_DTX_(0, 1.0000001, m, mx, c)), 7,
     "KX_R134a_FE_DTX; Vapour Fraction higher than maximum value of 1.000 -."},
    {"SPX_fraction_below_0", KX_ROW(KX_R134a_FE_SPX_(5, -0.0000001, m, mx, c)), 6,
     "KX_R134a_FE_SPX; Vapour Fraction lower than minimum value of 0.000 -."},
    {"HPT_below_Tmin", KX_ROW(KX_R134a_FE_HPT_(1, -104, m, mx, c)), 2,
     "KX_R134a_FE_HPT; Temperature lower than minimum value of -103.300 " + deg + "."},
    {"ZPT_above_Tmax", KX_ROW(KX_R134a_FE_ZPT_(1, 182, m, mx, c)), 3,
     "KX_R134a_FE_ZPT; Temperature higher than maximum value of 181.850 " + deg + "."},
    {"DPT_above_Pmax", KX_ROW(KX_R134a_FE_DPT_(700.001, 20, m, mx, c)), 5,
     "KX_R134a_FE_DPT; Pressure higher than maximum value of 700.000 bar(a)."},
    {"WPT_below_Pmin", KX_ROW(KX_R134a_FE_WPT_(0.0038, 20, m, mx, c)), 4,
     "KX_R134a_FE_WPT; Pressure lower than minimum value of 0.004 bar(a)."},
    {"TPH_enthalpy_above", KX_ROW(KX_R134a_FE_TPH_(1, 1e6, m, mx, c)), 9,
     "KX_R134a_FE_TPH; Enthalpy higher than maximum value of 577.153 kJ/kg."},
    {"XPH_enthalpy_below", KX_ROW(KX_R134a_FE_XPH_(10, 0, m, mx, c)), 8,
     "KX_R134a_FE_XPH; Enthalpy lower than minimum value of 71.907 kJ/kg."},
    {"TPS_entropy_below", KX_ROW(KX_R134a_FE_TPS_(10, -5, m, mx, c)), 10,
     "KX_R134a_FE_TPS; Entropy lower than minimum value of 0.412 kJ/kgK."},
    {"DPS_pressure_above", KX_ROW(KX_R134a_FE_DPS_(701, 1, m, mx, c)), 5,
     "KX_R134a_FE_DPS; Pressure higher than maximum value of 700.000 bar(a)."},
    {"XTH_enthalpy_above", KX_ROW(KX_R134a_FE_XTH_(0, 500, m, mx, c)), 9,
     "KX_R134a_FE_XTH; Enthalpy higher than maximum value of 398.603 kJ/kg."},
};

// Between the highest Maxwell temperature and the critical point the
// straight-line estimates are the saturation state.
TEST(R134aLibrary, NearCriticalSaturationIsTheEstimate) {
    // s is the share of the way from 100 °C to the critical 101.03 °C, here 0.5 / 1.03 = 0.485. At
    // s = 1 the pressure line ends at 39.7241 + 0.8418 = 40.5659, which is Pc.
    const double T = 100.5, s = (T - 100) / 1.03;
    EXPECT_DOUBLE_EQ(Invoke(KX_CALL(KX_R134a_FE_PsatT_(T, m, mx, c))).value, s * 0.8418 + 39.7241);
    // Both lines meet at 517.44 when s = 1, so liquid and vapour become one at the critical point.
    // At this T they give about 586.43 and 443.04.
    const double Dl = s * -134.07 + 651.51, Dv = s * 144.59 + 372.85;
    // Volumes mix by mass fraction, not densities: the result is about 504.7, where a plain mean
    // would give 514.7.
    EXPECT_DOUBLE_EQ(Invoke(KX_CALL(KX_R134a_FE_DTX_(T, 0.5, m, mx, c))).value, 1 / (0.5 / Dl + 0.5 / Dv));
    // The limits themselves are accepted; kRange holds the values just beyond them that are
    // refused.
    EXPECT_EQ(Invoke(KX_CALL(KX_R134a_FE_PsatT_(101.03, m, mx, c))).code, 0);
    EXPECT_EQ(Invoke(KX_CALL(KX_R134a_FE_PsatT_(-103.3, m, mx, c))).code, 0);
}

// Single phase: the flashes invert HPT and SPT within their tolerances.
TEST(R134aLibrary, RoundTripsInSinglePhase) {
    // Pairs of bar and °C on both sides of the critical pressure. The pair 39, 100 is vapour close
    // to saturation, since the line above starts at 39.7241 bar for 100 °C.
    const double states[][2] = {{10, 20}, {1, 20}, {0.004, -100}, {39, 100}, {45, 101}, {700, 181},
                                {0.005, 180}, {200, -50}, {50, 120}};
    for (const auto& s : states) {
        const double P = s[0], T = s[1];
        const TCallResult h = Invoke(KX_CALL(KX_R134a_FE_HPT_(P, T, m, mx, c)));
        const TCallResult sp = Invoke(KX_CALL(KX_R134a_FE_SPT_(P, T, m, mx, c)));
        // A failed call returns 0, which the flashes below would take for a real enthalpy or
        // entropy, so the test stops here.
        ASSERT_EQ(h.code, 0) << h.msg;
        ASSERT_EQ(sp.code, 0) << sp.msg;
        const TCallResult t1 = Invoke(KX_CALL(KX_R134a_FE_TPH_(P, h.value, m, mx, c)));
        const TCallResult t2 = Invoke(KX_CALL(KX_R134a_FE_TPS_(P, sp.value, m, mx, c)));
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
    const double Ts = Invoke(KX_CALL(KX_R134a_FE_TsatP_(P, m, mx, c))).value;
    const double H = Invoke(KX_CALL(KX_R134a_FE_HPX_(P, x, m, mx, c))).value;
    // Entropy uses another fraction than enthalpy, 0.4 against 0.3, so a mix-up of the two paths
    // would show.
    const double S = Invoke(KX_CALL(KX_R134a_FE_SPX_(P, 0.4, m, mx, c))).value;
    // Exact equality is meant: inside the two-phase region the flash must return the saturation
    // temperature itself, not a searched value near it.
    EXPECT_EQ(Invoke(KX_CALL(KX_R134a_FE_TPH_(P, H, m, mx, c))).value, Ts);
    EXPECT_NEAR(Invoke(KX_CALL(KX_R134a_FE_XPH_(P, H, m, mx, c))).value, x, 1e-12);
    // The flash must recover x from H and then mix entropy with it, so it has to agree with the
    // direct call at the same x.
    EXPECT_NEAR(Invoke(KX_CALL(KX_R134a_FE_SPH_(P, H, m, mx, c))).value, Invoke(KX_CALL(KX_R134a_FE_SPX_(P, x, m, mx, c))).value, 1e-12);
    EXPECT_NEAR(Invoke(KX_CALL(KX_R134a_FE_DPH_(P, H, m, mx, c))).value, Invoke(KX_CALL(KX_R134a_FE_DPX_(P, x, m, mx, c))).value, 1e-9);
    EXPECT_NEAR(Invoke(KX_CALL(KX_R134a_FE_XPS_(P, S, m, mx, c))).value, 0.4, 1e-12);
    EXPECT_NEAR(Invoke(KX_CALL(KX_R134a_FE_VPS_(P, S, m, mx, c))).value, Invoke(KX_CALL(KX_R134a_FE_VPX_(P, 0.4, m, mx, c))).value, 1e-12);
    // The boundary state counts as saturated liquid, with a fraction of exactly 0 and no rounding
    // residue.
    const double hl = Invoke(KX_CALL(KX_R134a_FE_HPX_(P, 0, m, mx, c))).value;
    EXPECT_EQ(Invoke(KX_CALL(KX_R134a_FE_XPH_(P, hl, m, mx, c))).value, 0);
    // At 50 bar there is no saturation to interpolate in; the label jumps from 0 to 1 between
    // 388.9 and 389.0 kJ/kg.
    EXPECT_EQ(Invoke(KX_CALL(KX_R134a_FE_XPH_(50, 388.9, m, mx, c))).value, 0);
    EXPECT_EQ(Invoke(KX_CALL(KX_R134a_FE_XPH_(50, 389.0, m, mx, c))).value, 1);
    EXPECT_EQ(Invoke(KX_CALL(KX_R134a_FE_XPS_(50, 1.2, m, mx, c))).value, 0);
    EXPECT_EQ(Invoke(KX_CALL(KX_R134a_FE_XPS_(50, 1.8, m, mx, c))).value, 1);
}

// Just outside the two-phase region the single-phase results join the
// saturated ones: the density is taken on the side of the saturation line the
// flash found, never on the other phase's root.
TEST(R134aLibrary, SinglePhaseJoinsTheSaturationLine) {
    const struct {
        // The sign of dh leads out of the two-phase region: down from saturated liquid, up from
        // saturated vapour.
        double P, x, dh;  // bar, saturated side, enthalpy step away from it
    } rows[] = {{1, 0, -1e-3}, {10, 0, -1e-3}, {35, 0, -1e-3}, {1, 1, 1e-3}, {10, 1, 1e-3}, {35, 1, 1e-3}};
    for (const auto& r : rows) {
        const double H = Invoke(KX_CALL(KX_R134a_FE_HPX_(r.P, r.x, m, mx, c))).value + r.dh;
        const TCallResult x = Invoke(KX_CALL(KX_R134a_FE_XPH_(r.P, H, m, mx, c)));
        const TCallResult D = Invoke(KX_CALL(KX_R134a_FE_DPH_(r.P, H, m, mx, c)));
        const TCallResult S = Invoke(KX_CALL(KX_R134a_FE_SPH_(r.P, H, m, mx, c)));
        ASSERT_EQ(D.code, 0) << D.msg;
        EXPECT_EQ(x.value, r.x) << r.P << " bar";
        // The tolerance is tiny beside the gap between phases, which is still about 279 at 100 °C,
        // so the other phase's root cannot pass.
        EXPECT_NEAR(D.value, Invoke(KX_CALL(KX_R134a_FE_DPX_(r.P, r.x, m, mx, c))).value, 0.05) << r.P << " bar, x " << r.x;
        // At constant pressure ds = dh / T, so the step moves entropy by about 4e-6 at 1 bar, near
        // 247 K, and less in the warmer rows.
        EXPECT_NEAR(S.value, Invoke(KX_CALL(KX_R134a_FE_SPX_(r.P, r.x, m, mx, c))).value, 1e-5) << r.P << " bar, x " << r.x;
    }
}

// Messages are cut to the caller's capacity.
TEST(R134aLibrary, MessageCutToCapacity) {
    unsigned char m[256] = {};
    std::int32_t c = -1;
    EXPECT_EQ(KX_R134a_FE_PsatT_(200, m, 20, &c), 0);
    EXPECT_EQ(c, 3);
    // The first byte holds the length and the text follows without a terminator. Twenty characters
    // end just after the T of Temperature, while the code stays 3.
    EXPECT_EQ(std::string(reinterpret_cast<char*>(m + 1), m[0]), "KX_R134a_FE_PsatT; T");
}

// Nothing carries over from one call to the next.
TEST(R134aLibrary, RepeatedCallsAgree) {
    const TCallResult a = Invoke(KX_CALL(KX_R134a_FE_TPS_(3, 1.75, m, mx, c)));
    // This call fails on purpose, so a leftover message or code would show in the repeat.
    Invoke(KX_CALL(KX_R134a_FE_HPT_(1, -104, m, mx, c)));
    const TCallResult b = Invoke(KX_CALL(KX_R134a_FE_TPS_(3, 1.75, m, mx, c)));
    EXPECT_EQ(a.value, b.value);
    EXPECT_EQ(a.msg, b.msg);
}

const TExportRow kExports[] = {KX_R134A_FE_400_EXPORTS(KX_EXPORT_ROW0, KX_EXPORT_ROW1, KX_EXPORT_ROW2)};

// Non-numbers, extremes, zero, values just outside every limit, and the
// critical point itself.
const double kInputs[] = {std::nan(""), kInf, -kInf, 1e300, -1e300, 0, -0.0, 1e-300, -1,
                          -103.3000001, 181.8500001, 101.0300001, 0.00389563, 700.0000001,
                          40.5659001, 1.0000001, -0.0000001, 577.2, 2.5, 40.5659, 101.03, 388.95, 1.7, 0.5};

// SweepTest.cpp beside this file expects the same 36, so both change when an export is added.
constexpr std::size_t kCount = 36;

// The tests above read none of kFixed, kRange, kExports, kInputs and kCount, and the macro is
// handed only the suite name; check its body before renaming a table.
KX_LIBRARY_TESTS(R134aLibrary)

}  // namespace
