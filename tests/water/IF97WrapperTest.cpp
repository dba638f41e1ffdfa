// The forty water and steam functions in library units: range checks with
// their codes and texts, fixed points, unit conversions, and the places
// where the SI layer answers a fixed "no result" value.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>

#include "water/KX_WS_IF97_Lib.h"
#include "water/KX_WS_IF97_Lib_Root.h"

namespace {

using kx::IF97_PsatT;

// Outcome of one library call, with the message copied out of the caller's buffer so that it
// outlives the call.
struct Result {
    double value;
    std::int32_t code;
    std::string msg;
};

using Call = double (*)(unsigned char*, std::int32_t, std::int32_t*);

// Runs one bound call on a fresh buffer. The 256 bytes hold one length byte and up to 255
// characters, so max must not exceed 255. The code starts at -99, which no test expects, so a
// function that forgets to set it fails instead of passing for a success.
Result Invoke(Call f, std::int32_t max = 255) {
    unsigned char buf[256];
    buf[0] = 77;  // stale length: the function must empty the message
    std::int32_t code = -99;
    double v = f(buf, max, &code);
    // The message is length-prefixed, not null-terminated: buf[0] is the number of characters and
    // the text starts at buf + 1. Building the string from pointer and length also keeps the
    // single-byte degree sign as it is.
    return {v, code, std::string(reinterpret_cast<const char*>(buf + 1), buf[0])};
}

// ---- range checks: code and full text --------------------------------------------
struct RangeCase {
    const char* name;
    Call call;
    std::int32_t code;
    const char* msg;  // nullptr: only the code and the origin are checked
};
// GoogleTest finds this overload by argument-dependent lookup and prints the case name in its
// output; without it a parameter of this type is shown as raw bytes.
void PrintTo(const RangeCase& c, std::ostream* os) { *os << c.name; }

class WrapperRangeChecks : public ::testing::TestWithParam<RangeCase> {};

// A rejected call has to show all three signs at once: its own code, the value 0, and a text that
// begins with the library's function prefix.
TEST_P(WrapperRangeChecks, RejectWithCodeAndText) {
    const RangeCase& c = GetParam();
    Result r = Invoke(c.call);
    EXPECT_EQ(r.code, c.code);
    EXPECT_EQ(r.value, 0);
    // A null msg has to be skipped here, because comparing a std::string with a null char pointer
    // is undefined behaviour.
    if (c.msg) {
        EXPECT_EQ(r.msg, c.msg);
    }
    // rfind with start position 0 can match only at the very beginning, so this is a starts-with
    // test: it gives 0 on a match and npos otherwise, without searching the rest of the text.
    EXPECT_EQ(r.msg.rfind("KX_WS_IF97_", 0), 0u) << r.msg;
}

// Wraps a library call in a lambda that converts to Call. The expression has to pass on the
// parameters under the names m, x and c. The lambda captures nothing, or it could not become a
// plain function pointer, so its arguments may be constants or function calls but not run-time
// locals of a test. Commas inside the call's own parentheses do not split the macro argument.
#define CALL(expr) [](unsigned char* m, std::int32_t x, std::int32_t* c) { return expr; }
// The degree sign is the single byte B0, not UTF-8. The literal is split in two because C is a
// hexadecimal digit: written together, the escape would swallow it and read as B0C.
#define DEG "\xB0" "C"

// The codes come in pairs, below and above the range: 2 and 3 for temperature, 4 and 5 for
// pressure, 6 and 7 for vapour fraction, 8 and 9 for enthalpy, 10 and 11 for entropy. The limits
// can depend on the other argument: 900 degC is too hot for DPT at 150 bar, and exactly 100 bar
// already has the 800 degC ceiling, while WPT at 1 bar goes up to 2000 degC. For XTH at 100 degC
// the limits are the saturated enthalpies, about 419.1 and 2675.6 kJ/kg, so 400 and 2700 fall
// outside on either side.
INSTANTIATE_TEST_SUITE_P(
    Library, WrapperRangeChecks,
    ::testing::Values(
        RangeCase{"PsatT_below_triple", CALL(KX_WS_IF97_PsatT(-5, m, x, c)), 2,
                  "KX_WS_IF97_PsatT; Temperature lower than minimum value of 0.010 " DEG "."},
        RangeCase{"PsatT_at_0_01_degC", CALL(KX_WS_IF97_PsatT(0.01, m, x, c)), 2,
                  "KX_WS_IF97_PsatT; Temperature lower than minimum value of 0.010 " DEG "."},
        RangeCase{"PsatT_above_critical", CALL(KX_WS_IF97_PsatT(374, m, x, c)), 3,
                  "KX_WS_IF97_PsatT; Temperature higher than maximum value of 373.946 " DEG "."},
        RangeCase{"TsatP_zero", CALL(KX_WS_IF97_TsatP(0, m, x, c)), 4,
                  "KX_WS_IF97_TsatP; Pressure lower than or equal to minimum value of 0.000 bar(a)."},
        RangeCase{"TsatP_above_critical", CALL(KX_WS_IF97_TsatP(220.65, m, x, c)), 5,
                  "KX_WS_IF97_TsatP; Pressure higher than maximum value of 220.640 bar(a)."},
        RangeCase{"DTX_fraction_above_1", CALL(KX_WS_IF97_DTX(100, 1.5, m, x, c)), 7,
                  "KX_WS_IF97_DTX; Vapour Fraction higher than maximum value of 1.000 -."},
        RangeCase{"HTX_fraction_below_0", CALL(KX_WS_IF97_HTX(100, -1e-9, m, x, c)), 6,
                  "KX_WS_IF97_HTX; Vapour Fraction lower than minimum value of 0.000 -."},
        RangeCase{"VTX_at_0_01_degC", CALL(KX_WS_IF97_VTX(0.01, 0, m, x, c)), 2, nullptr},
        RangeCase{"DPT_900degC_at_150bar", CALL(KX_WS_IF97_DPT(150, 900, m, x, c)), 3,
                  "KX_WS_IF97_DPT; Temperature higher than maximum value of 800.000 " DEG "."},
        RangeCase{"HPT_2000degC_at_100bar", CALL(KX_WS_IF97_HPT(100, 2000, m, x, c)), 3,
                  "KX_WS_IF97_HPT; Temperature higher than maximum value of 800.000 " DEG "."},
        RangeCase{"WPT_above_2000degC", CALL(KX_WS_IF97_WPT(1, 2000.001, m, x, c)), 3,
                  "KX_WS_IF97_WPT; Temperature higher than maximum value of 2000.000 " DEG "."},
        RangeCase{"SPT_below_0degC", CALL(KX_WS_IF97_SPT(1, -0.001, m, x, c)), 2,
                  "KX_WS_IF97_SPT; Temperature lower than minimum value of 0.000 " DEG "."},
        RangeCase{"CpPT_above_1000bar", CALL(KX_WS_IF97_CpPT(1000.0001, 20, m, x, c)), 5,
                  "KX_WS_IF97_CpPT; Pressure higher than maximum value of 1000.000 bar(a)."},
        RangeCase{"VPT_zero_pressure", CALL(KX_WS_IF97_VPT(0, 20, m, x, c)), 4, nullptr},
        RangeCase{"TCPT_keeps_800degC_below_100bar", CALL(KX_WS_IF97_TCPT(10, 900, m, x, c)), 3,
                  "KX_WS_IF97_TCPT; Temperature higher than maximum value of 800.000 " DEG "."},
        RangeCase{"PrPT_keeps_800degC_below_100bar", CALL(KX_WS_IF97_PrPT(10, 801, m, x, c)), 3, nullptr},
        RangeCase{"DPX_negative_pressure", CALL(KX_WS_IF97_DPX(-1, 0.5, m, x, c)), 4,
                  "KX_WS_IF97_DPX; Pressure lower than minimum value of 0.000 bar(a)."},
        RangeCase{"SPX_above_critical", CALL(KX_WS_IF97_SPX(220.641, 0.5, m, x, c)), 5, nullptr},
        RangeCase{"TPH_zero_pressure", CALL(KX_WS_IF97_TPH(0, 100, m, x, c)), 4, nullptr},
        RangeCase{"TPH_below_0degC_enthalpy", CALL(KX_WS_IF97_TPH(10, -10, m, x, c)), 8, nullptr},
        RangeCase{"DPH_above_2000degC_enthalpy", CALL(KX_WS_IF97_DPH(10, 8000, m, x, c)), 9, nullptr},
        RangeCase{"VPH_above_800degC_enthalpy_at_100bar", CALL(KX_WS_IF97_VPH(100, 4500, m, x, c)), 9, nullptr},
        RangeCase{"XPS_below_0degC_entropy", CALL(KX_WS_IF97_XPS(10, -0.1, m, x, c)), 10, nullptr},
        RangeCase{"HPS_above_2000degC_entropy", CALL(KX_WS_IF97_HPS(10, 12, m, x, c)), 11, nullptr},
        RangeCase{"TPS_above_1000bar", CALL(KX_WS_IF97_TPS(1001, 1, m, x, c)), 5, nullptr},
        RangeCase{"XTH_subcooled", CALL(KX_WS_IF97_XTH(100, 400, m, x, c)), 8, nullptr},
        RangeCase{"XTH_superheated", CALL(KX_WS_IF97_XTH(100, 2700, m, x, c)), 9, nullptr},
        RangeCase{"XTS_subcooled", CALL(KX_WS_IF97_XTS(300, 3, m, x, c)), 10, nullptr},
        RangeCase{"XTS_superheated", CALL(KX_WS_IF97_XTS(300, 6, m, x, c)), 11, nullptr},
        RangeCase{"STT_at_0_01_degC", CALL(KX_WS_IF97_STT(0.01, m, x, c)), 2, nullptr}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- admitted values: conversions and the edges of each range ------------------------
// The vapour fraction at the triple-point pressure whose mixture enthalpy is
// exactly 0 J/kg (the saturated liquid there lies just below 0).
double ZeroEnthalpyFraction() {
    const double p = 0.00611213 * 1e5, T = kx::IF97_TsatP(p);
    const double hL = kx::IF97_R1_HPT(p, T), hV = kx::IF97_R2_HPT(p, T);
    // Solves hL + x (hV - hL) = 0 for x. With hL at -40 J/kg and hV at 2500890 J/kg, for example,
    // x would be 40 / 2500930, about 1.6e-5. The result lies in 0..1 only because hL is negative
    // here; a positive hL would give a fraction that the range check rejects.
    return -hL / (hV - hL);
}

// One admitted call with its expected value in library units. The tolerance is absolute, and a
// tolerance of 0 demands the exact double.
struct ValueCase {
    const char* name;
    Call call;
    double value;
    double tol;
};
void PrintTo(const ValueCase& c, std::ostream* os) { *os << c.name; }

class WrapperValues : public ::testing::TestWithParam<ValueCase> {};

TEST_P(WrapperValues, ReturnValueWithCodeZero) {
    const ValueCase& c = GetParam();
    Result r = Invoke(c.call);
    EXPECT_EQ(r.code, 0) << r.msg;
    // Success must also clear the text: if a function left the buffer alone, the stale length set
    // in Invoke would turn up here as a message of 77 characters.
    EXPECT_EQ(r.msg, "");
    EXPECT_NEAR(r.value, c.value, c.tol);
}

// The inputs are SI states converted by hand: 30 bar and 26.85 degC are 3 MPa and 300 K, and a
// viscosity of 853.825 in the SI layer's unit becomes 853.825e-6 Pa s. HPX_enthalpy_exactly_0
// checks that a true 0 is still reported with code 0, although 0 is also the value of a failed
// call. XTH_edge_0 lies 0.000845 kJ/kg above the saturated liquid, a fraction of about 4e-7,
// within its tolerance. The critical-point cases expect 0.5 within 0.5, which admits every
// fraction from 0 to 1 but fails on NaN.
INSTANTIATE_TEST_SUITE_P(
    Library, WrapperValues,
    ::testing::Values(
        // IF97 verification states in library units (300 K, 3 MPa; 300 K, 3500 Pa)
        ValueCase{"VPT_region1", CALL(KX_WS_IF97_VPT(30, 26.85, m, x, c)), 0.00100215168, 5e-12},
        ValueCase{"DPT_region1", CALL(KX_WS_IF97_DPT(30, 26.85, m, x, c)), 1 / 0.00100215168, 5e-6},
        ValueCase{"HPT_region1", CALL(KX_WS_IF97_HPT(30, 26.85, m, x, c)), 115.331273, 5e-7},
        ValueCase{"SPT_region1", CALL(KX_WS_IF97_SPT(30, 26.85, m, x, c)), 0.392294792, 5e-10},
        ValueCase{"CpPT_region1", CALL(KX_WS_IF97_CpPT(30, 26.85, m, x, c)), 4.17301218, 5e-9},
        ValueCase{"WPT_region1", CALL(KX_WS_IF97_WPT(30, 26.85, m, x, c)), 1507.73921, 5e-6},
        ValueCase{"HPT_region2", CALL(KX_WS_IF97_HPT(0.035, 26.85, m, x, c)), 2549.91145, 5e-6},
        ValueCase{"HPT_region5_1997", CALL(KX_WS_IF97_HPT(5, 1226.85, m, x, c)), 5219.76332, 5e-6},
        ValueCase{"VPT_region5_1997", CALL(KX_WS_IF97_VPT(5, 1226.85, m, x, c)), 1.38455354, 5e-9},
        // transport in library units
        ValueCase{"DVPT_Pa_s", CALL(KX_WS_IF97_DVPT(1, 26.85, m, x, c)), 853.825e-6, 5e-10},
        ValueCase{"TCPT", CALL(KX_WS_IF97_TCPT(1, 26.85, m, x, c)), 0.610322, 5e-7},
        ValueCase{"KPT", CALL(KX_WS_IF97_KPT(1, 226.85, m, x, c)), 1.30815, 5e-6},
        // IAPWS 1994 surface tension: 58.91 mN/m at 100 degC, 0 at the critical point
        ValueCase{"STT_100degC", CALL(KX_WS_IF97_STT(100, m, x, c)), 0.05891, 5e-6},
        ValueCase{"STT_critical", CALL(KX_WS_IF97_STT(373.946, m, x, c)), 0, 0},
        // saturation line: ends admitted, 0.010000000000047748 degC the lowest
        ValueCase{"PsatT_lowest", CALL(KX_WS_IF97_PsatT(0.010000000000047748, m, x, c)), 0.00611657, 5e-9},
        ValueCase{"PsatT_critical", CALL(KX_WS_IF97_PsatT(373.946, m, x, c)), 220.64, 1e-6},
        ValueCase{"TsatP_1bar", CALL(KX_WS_IF97_TsatP(1, m, x, c)), 99.6059, 5e-5},
        ValueCase{"TsatP_critical", CALL(KX_WS_IF97_TsatP(220.64, m, x, c)), 373.946, 1e-6},
        ValueCase{"VPX_critical_pressure", CALL(KX_WS_IF97_DPX(220.64, 0.5, m, x, c)), 322, 2},
        ValueCase{"HTX_fraction_0", CALL(KX_WS_IF97_HTX(100, 0, m, x, c)), 419.099155, 5e-6},
        ValueCase{"HTX_fraction_1", CALL(KX_WS_IF97_HTX(100, 1, m, x, c)), 2675.572029, 5e-6},
        ValueCase{"HPX_at_triple_pressure", CALL(KX_WS_IF97_HPX(0.00611213, 1, m, x, c)), 2500.89262, 5e-5},
        ValueCase{"HPX_enthalpy_exactly_0", CALL(KX_WS_IF97_HPX(0.00611213, ZeroEnthalpyFraction(), m, x, c)), 0, 1e-12},
        // pressure-temperature bands: 0 degC admitted, 2000 degC below 100 bar only
        ValueCase{"HPT_0degC", CALL(KX_WS_IF97_HPT(1, 0, m, x, c)), 0.0596623, 5e-7},
        ValueCase{"VPT_2000degC_99_99bar", CALL(KX_WS_IF97_VPT(99.99, 2000, m, x, c)), 0.1050, 5e-3},
        ValueCase{"VPT_1000bar", CALL(KX_WS_IF97_VPT(1000, 20, m, x, c)), 0.000961888, 5e-10},
        // two-phase answers of the pressure-enthalpy/entropy functions (10 bar, h 1500, s 4)
        ValueCase{"TPH_two_phase", CALL(KX_WS_IF97_TPH(10, 1500, m, x, c)), 179.88563, 5e-5},
        ValueCase{"TPS_two_phase", CALL(KX_WS_IF97_TPS(10, 4, m, x, c)), 179.88563, 5e-5},
        ValueCase{"XPH_two_phase", CALL(KX_WS_IF97_XPH(10, 1500, m, x, c)), 0.366017, 5e-6},
        ValueCase{"XTH_edge_0", CALL(KX_WS_IF97_XTH(100, 419.1, m, x, c)), 0, 1e-5},
        // at the critical pressure and within 1e-4 K of the critical temperature
        // the two saturated states coincide: the fraction is still a number
        ValueCase{"XPH_critical_pressure_liquid", CALL(KX_WS_IF97_XPH(220.64, 1718.9306205444243, m, x, c)), 0, 0},
        ValueCase{"XPS_critical_pressure_liquid", CALL(KX_WS_IF97_XPS(220.64, 3.8393934977414226, m, x, c)), 0, 0},
        ValueCase{"SPH_critical_pressure_liquid", CALL(KX_WS_IF97_SPH(220.64, 1718.9306205444243, m, x, c)),
                  3.8393934977, 1e-9},
        ValueCase{"VPS_critical_pressure_liquid", CALL(KX_WS_IF97_VPS(220.64, 3.8393934977414226, m, x, c)),
                  kx::IF97_VPT(22064000, 633.15), 1e-9},
        ValueCase{"XTH_critical_point", CALL(KX_WS_IF97_XTH(373.9459995, kx::IF97_HTX(373.9459995 + 273.15, 0.5) / 1000, m, x, c)),
                  0.5, 0.5},
        ValueCase{"XTS_critical_point", CALL(KX_WS_IF97_XTS(373.9459995, kx::IF97_STX(373.9459995 + 273.15, 0.5) / 1000, m, x, c)),
                  0.5, 0.5},
        // single-phase round trips
        ValueCase{"TPH_liquid", CALL(KX_WS_IF97_TPH(30, 115.331273, m, x, c)), 26.85, 1e-6},
        ValueCase{"TPS_liquid", CALL(KX_WS_IF97_TPS(30, 0.392294792, m, x, c)), 26.85, 0.01},
        ValueCase{"TPH_vapour", CALL(KX_WS_IF97_TPH(0.035, 2549.91145, m, x, c)), 26.85, 1e-5},
        ValueCase{"SPH_region1", CALL(KX_WS_IF97_SPH(30, 115.331273, m, x, c)), 0.392294792, 1e-8},
        ValueCase{"HPS_region2", CALL(KX_WS_IF97_HPS(0.035, 8.52238967, m, x, c)), 2549.91145, 0.05}),
    [](const auto& info) { return std::string(info.param.name); });

// EXPECT_EQ on doubles is exact, so the rounding of the unit conversion is part of the contract.
// 0.010000000000047748 is what 273.16 - 273.15 gives in double arithmetic, and it is also the
// lowest temperature PsatT admits; a typed 0.01 is smaller and is rejected with code 2.
TEST(IF97Wrapper, FixedPointsAreTheDoublesOfTheirConstants) {
    EXPECT_EQ(Invoke(CALL(KX_WS_IF97_Tt(m, x, c))).value, 0.010000000000047748);
    EXPECT_EQ(Invoke(CALL(KX_WS_IF97_Tc(m, x, c))).value, 373.946);
    EXPECT_EQ(Invoke(CALL(KX_WS_IF97_Pc(m, x, c))).value, 220.64);
    EXPECT_EQ(Invoke(CALL(KX_WS_IF97_Pt(m, x, c))).value, 0.0061121299999999995);
    Result mm = Invoke(CALL(KX_WS_IF97_MM(m, x, c)));
    EXPECT_EQ(mm.value, 18.015257);
    EXPECT_EQ(mm.code, 0);
    EXPECT_EQ(mm.msg, "");
}

// The limit counts characters without the length byte: "KX_WS_IF97_PsatT; Te" is exactly 20 long.
// Cutting the text must not alter the code.
TEST(IF97Wrapper, MessagesAreCutToErrMsgMax) {
    Result r = Invoke(CALL(KX_WS_IF97_PsatT(-5, m, x, c)), 20);
    EXPECT_EQ(r.code, 2);
    EXPECT_EQ(r.msg, "KX_WS_IF97_PsatT; Te");
    r = Invoke(CALL(KX_WS_IF97_TsatP(1e-9, m, x, c)), 20);  // unknown-error path
    EXPECT_EQ(r.code, 1);
    EXPECT_EQ(r.msg, "KX_WS_IF97_TsatP; Un");
    // With a limit of 0 the text is empty, as after a success, so a caller can tell the two apart
    // only by the code.
    r = Invoke(CALL(KX_WS_IF97_PsatT(-5, m, x, c)), 0);
    EXPECT_EQ(r.code, 2);
    EXPECT_EQ(r.msg, "");
}

// Ties the composed functions to the separately reported parts, so a change of unit in one part
// shows up here. Viscosity is in Pa s and volume in m3/kg, so their product needs no factor, while
// the heat capacity is in kJ/(kg K) and needs the 1000 to match a conductivity in W/(m K).
TEST(IF97Wrapper, KinematicViscosityAndPrandtlNumberComposeTheirParts) {
    const double mu = Invoke(CALL(KX_WS_IF97_DVPT(50, 150, m, x, c))).value;
    const double v = Invoke(CALL(KX_WS_IF97_VPT(50, 150, m, x, c))).value;
    const double cp = Invoke(CALL(KX_WS_IF97_CpPT(50, 150, m, x, c))).value;
    const double k = Invoke(CALL(KX_WS_IF97_TCPT(50, 150, m, x, c))).value;
    EXPECT_DOUBLE_EQ(Invoke(CALL(KX_WS_IF97_KVPT(50, 150, m, x, c))).value, mu * v);
    EXPECT_DOUBLE_EQ(Invoke(CALL(KX_WS_IF97_PrPT(50, 150, m, x, c))).value, mu * cp * 1000 / k);
}

// Below the triple-point pressure the saturation line does not exist; the
// pressure-vapour-fraction functions must not answer the SI layer's 0.
TEST(IF97Wrapper, SaturatedStatesBelowTheTriplePointPressureAreRejected) {
    // Each lambda has a type of its own, so the explicit conversion to Call is needed for the
    // braced list to have one element type. The pressures include 0 and 0.006 bar: both are
    // rejected, since the limit is the triple-point pressure of 0.00611213 bar, which the text
    // shows with three decimals as 0.006.
    for (Call f : {Call(CALL(KX_WS_IF97_DPX(0, 0.5, m, x, c))), Call(CALL(KX_WS_IF97_VPX(0.006, 0, m, x, c))),
                   Call(CALL(KX_WS_IF97_HPX(0.001, 1, m, x, c))), Call(CALL(KX_WS_IF97_SPX(1e-9, 1, m, x, c)))}) {
        Result r = Invoke(f);
        EXPECT_EQ(r.code, 4);
        EXPECT_EQ(r.value, 0);
        // Only the part after the function name is compared, because the four calls each put their
        // own name in front.
        EXPECT_NE(r.msg.find("Pressure lower than minimum value of 0.006 bar(a)."), std::string::npos) << r.msg;
    }
}

// Fixed "no result" values of the SI layer never leave as a property. At
// the admitted edges (the enthalpy at 0 degC below the triple-point
// pressure, the entropy at 800 degC above 100 bar) a backward temperature
// can land a hair outside 273.15..1073.15 K, where the (p,T) operations
// answer 0: the function must still give the edge state's value.
TEST(IF97Wrapper, NoResultValuesOfTheSILayerAreFailures) {
    // One admitted edge state: the input that reaches it backward and the property expected there,
    // computed forward from pressure and temperature.
    struct Edge {
        const char* name;
        double (*f)(double, double, unsigned char*, std::int32_t, std::int32_t*);
        double p, y;     // bar(a); kJ/kg or kJ/(kg K)
        double value;    // the property of the edge state
    };
    // Takes bar and degC, as the library does, but calls an SI operation and returns its SI
    // result, so energies still have to be divided by 1000.
    auto atPT = [](double (*op)(double, double), double p, double t) { return op(p * 1e5, t + 273.15); };
    // 1e-9 bar lies far below the triple-point pressure, where 0 degC is the lower edge. 150 bar
    // is above 100 bar, so the upper edge there is 800 degC and not 2000 degC.
    const double pLow = 1e-9, pHigh = 150;
    const double hEdge = kx::IF97_HPT(pLow * 1e5, 273.15, -1) / 1000;
    const double sEdge = atPT(kx::IF97_SPT, pHigh, 800) / 1000;
    // The expected values bypass the backward temperature altogether: they are evaluated exactly
    // at 273.15 K or 1073.15 K, which the SI operations still accept. Density is the reciprocal of
    // the volume at the same state.
    const Edge edges[] = {
        {"SPH", KX_WS_IF97_SPH, pLow, hEdge, atPT(kx::IF97_SPT, pLow, 0) / 1000},
        {"VPH", KX_WS_IF97_VPH, pLow, hEdge, atPT(kx::IF97_VPT, pLow, 0)},
        {"DPH", KX_WS_IF97_DPH, pLow, hEdge, 1 / atPT(kx::IF97_VPT, pLow, 0)},
        {"HPS", KX_WS_IF97_HPS, pHigh, sEdge, kx::IF97_HPT(pHigh * 1e5, 1073.15, -1) / 1000},
        {"VPS", KX_WS_IF97_VPS, pHigh, sEdge, atPT(kx::IF97_VPT, pHigh, 800)},
        {"DPS", KX_WS_IF97_DPS, pHigh, sEdge, 1 / atPT(kx::IF97_VPT, pHigh, 800)},
    };
    for (const Edge& e : edges) {
        // Invoke cannot be used here, because the function and its arguments are run-time values
        // that a lambda without captures cannot carry.
        unsigned char buf[256];
        std::int32_t code = -1;
        const double v = e.f(e.p, e.y, buf, 255, &code);
        const std::string msg(reinterpret_cast<const char*>(buf + 1), buf[0]);
        EXPECT_EQ(code, 0) << e.name << ": " << msg;
        // The ratio makes the tolerance relative, which is needed because the magnitudes are far
        // apart: at 1e-9 bar and 0 degC the ideal gas law gives a volume of about 1.3e9 m3/kg and
        // so a density near 8e-10 kg/m3. A returned 0 gives a ratio of 0 and fails, whereas an
        // absolute tolerance could let it pass for the density.
        EXPECT_NEAR(v / e.value, 1.0, 1e-4) << e.name;
    }
    // Enthalpies between 800 degC and 2000 degC below 100 bar: the
    // temperature is either right or a failure, never -273.15 degC.
    const double h = Invoke(CALL(KX_WS_IF97_HPT(10, 1000, m, x, c))).value;
    unsigned char buf[256];
    std::int32_t code = -1;
    const double t = KX_WS_IF97_TPH(10, h, buf, 255, &code);
    // Both outcomes are admitted, but nothing in between: code 0 needs the temperature to within
    // 1e-6 K, and any other code needs the unknown-error text. A rejection of h as out of range
    // would therefore fail the test too.
    if (code == 0) {
        EXPECT_NEAR(t, 1000, 1e-6);
    } else {
        EXPECT_EQ(std::string(reinterpret_cast<const char*>(buf + 1), buf[0]), "KX_WS_IF97_TPH; Unknown error.");
    }
}

// Exactly on the saturation line the pressure-temperature functions answer
// the liquid, below 165.29 bar from region 1, above it from region 3; the
// isentropic exponent of a two-phase state does not exist.
TEST(IF97Wrapper, StatesExactlyOnTheSaturationLine) {
    // Looks for a state whose pressure survives the conversion from Pa to bar and back without
    // rounding. Dividing and multiplying by 100000 can shift the last bit, and the state would
    // then lie beside the line and be answered as plain liquid or vapour. It tries up to 1000
    // temperatures, 0.001 degC apart from t0 upward, and leaves the first hit in p and t. On false
    // they hold the last failed try, hence the ASSERT_TRUE at the callers.
    auto onLine = [](double t0, double& p, double& t) {
        for (int i = 0; i < 1000; ++i) {
            t = t0 + 0.001 * i;
            p = IF97_PsatT(t + 273.15) / 100000.0;
            if (p * 100000.0 == IF97_PsatT(t + 273.15)) return true;
        }
        return false;
    };
    double p = 0, t = 0;
    unsigned char buf[256];
    std::int32_t code = -1;
    ASSERT_TRUE(onLine(100, p, t));
    // The region 1 volume is the liquid one, about 0.00104 m3/kg at 100 degC against some 1.67 for
    // the vapour, so the tolerance of 1e-15 leaves no doubt which side answered.
    EXPECT_NEAR(KX_WS_IF97_VPT(p, t, buf, 255, &code), kx::IF97_R1_VPT(p * 1e5, t + 273.15), 1e-15);
    EXPECT_EQ(code, 0);
    // The SI layer answers 0 for the exponent on the line, and the library has to turn that into
    // code 1 instead of passing the 0 off as a property.
    EXPECT_EQ(KX_WS_IF97_KPT(p, t, buf, 255, &code), 0);
    EXPECT_EQ(code, 1);
    // At 360 degC the saturation pressure is above 165.29 bar, so this second search covers the
    // region 3 side of the line.
    ASSERT_TRUE(onLine(360, p, t));
    const double v = KX_WS_IF97_VPT(p, t, buf, 255, &code);
    EXPECT_EQ(code, 0);
    EXPECT_NEAR(1 / v, 528.1, 0.5);  // saturated liquid at 360 degC
}

// TsatP admits any pressure above 0 up to the critical one, unlike the functions of pressure and
// vapour fraction, which stop at the triple point. At 0.005 bar the answer is below 0 degC. 1e-9
// bar passes the range check as well, so its failure has to come back as code 1 and not as
// pressure code 4.
TEST(IF97Wrapper, SaturationTemperatureBelowTheTriplePoint) {
    Result r = Invoke(CALL(KX_WS_IF97_TsatP(0.005, m, x, c)));  // on the extrapolated line
    EXPECT_EQ(r.code, 0);
    EXPECT_LT(r.value, 0);
    r = Invoke(CALL(KX_WS_IF97_TsatP(1e-9, m, x, c)));  // the equation leaves its domain
    EXPECT_EQ(r.code, 1);
    EXPECT_EQ(r.msg, "KX_WS_IF97_TsatP; Unknown error.");
}

// NaN compares false with every limit, so a check of the form "lower than minimum" does not stop
// it. The calls put it in the place of a pressure, an enthalpy and a lone temperature; each must
// end with code 1 and the value 0, so that no NaN reaches the caller as a property.
TEST(IF97Wrapper, NaNInputIsAnUnknownError) {
    for (Call f : {Call(CALL(KX_WS_IF97_HPT(std::nan(""), 20, m, x, c))),
                   Call(CALL(KX_WS_IF97_TPH(10, std::nan(""), m, x, c))), Call(CALL(KX_WS_IF97_STT(std::nan(""), m, x, c)))}) {
        Result r = Invoke(f);
        EXPECT_EQ(r.code, 1);
        EXPECT_EQ(r.value, 0);
        EXPECT_NE(r.msg.find("; Unknown error."), std::string::npos) << r.msg;
    }
}

}  // namespace
