// IF97 basic equations, boundaries, backward equations, region selection and
// the numerical tools against the verification values of IAPWS R7-97(2012)
// (region 5: the original 1997 release) and against independent derivatives.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "water/KX_WS_IF97_Lib_Root.h"

using namespace kx;

namespace {

using TFunc = double (*)(double, double);

// Half a unit in the last of the printed significant digits.
double PrintedTolerance(double value, int digits) {
    // The floor of log10 is the decimal exponent of the leading digit. For 0.100215168e-2 it is
    // -3, so nine digits give 0.5 * 10^(-3 - 9 + 1) = 0.5e-11, half of the last printed place. The
    // absolute value keeps log10 defined for negative entries.
    return 0.5 * std::pow(10.0, std::floor(std::log10(std::fabs(value))) - digits + 1);
}

// One row of a verification table: a function of two doubles, its arguments and the printed
// answer. Functions of a single argument join the same table through small adapters that ignore
// the second one.
struct TCheck {
    const char* name;
    TFunc f;
    // The order follows the function called: (p, T) in regions 1, 2 and 5, (v, T) in region 3, (p,
    // h) or (p, s) for backward equations. Adapters that ignore b get 0.
    double a, b;      // arguments in SI units
    // Converting kJ to J or MPa to Pa only shifts the decimal exponent, so the number of
    // significant digits stays that of the printed table.
    double expected;  // as printed, converted to SI units
    // Kept apart from the value because a double loses trailing zeros: 0.623150000e3 is checked to
    // nine digits, not to the five that 623.15 would suggest.
    int digits;
};
// GoogleTest accepts only letters, digits and underscores here and needs unique names within one
// instantiation, hence spellings such as 0p5 for 0.5.
std::string CheckName(const testing::TestParamInfo<TCheck>& info) { return info.param.name; }

// Shared by all the verification tables below. Each table is a separate instantiation with its own
// prefix, so two tables may reuse a row name.
class IF97Check : public testing::TestWithParam<TCheck> {};
TEST_P(IF97Check, MatchesPrintedDigits) {
    const TCheck& c = GetParam();
    // The bound is absolute and computed for each row: 3536.58941 Pa has exponent 3, which allows
    // a deviation of 0.5e-5 Pa.
    EXPECT_NEAR(c.f(c.a, c.b), c.expected, PrintedTolerance(c.expected, c.digits));
}

// The region 3 functions take a specific volume where the row names give a density: 500 kg/m3
// becomes 0.002 m3/kg and 200 kg/m3 becomes 0.005 m3/kg.
double R3v500 = 1.0 / 500, R3v200 = 1.0 / 200;

// Table 5: region 1.
INSTANTIATE_TEST_SUITE_P(Region1, IF97Check, testing::Values(
    TCheck{"v_300K_3MPa", IF97_R1_VPT, 3e6, 300, 0.100215168e-2, 9},
    TCheck{"v_300K_80MPa", IF97_R1_VPT, 80e6, 300, 0.971180894e-3, 9},
    TCheck{"v_500K_3MPa", IF97_R1_VPT, 3e6, 500, 0.120241800e-2, 9},
    TCheck{"h_300K_3MPa", IF97_R1_HPT, 3e6, 300, 0.115331273e6, 9},
    TCheck{"h_300K_80MPa", IF97_R1_HPT, 80e6, 300, 0.184142828e6, 9},
    TCheck{"h_500K_3MPa", IF97_R1_HPT, 3e6, 500, 0.975542239e6, 9},
    TCheck{"s_300K_3MPa", IF97_R1_SPT, 3e6, 300, 0.392294792e3, 9},
    TCheck{"s_300K_80MPa", IF97_R1_SPT, 80e6, 300, 0.368563852e3, 9},
    TCheck{"s_500K_3MPa", IF97_R1_SPT, 3e6, 500, 0.258041912e4, 9},
    TCheck{"cp_300K_3MPa", IF97_R1_CpPT, 3e6, 300, 0.417301218e4, 9},
    TCheck{"cp_300K_80MPa", IF97_R1_CpPT, 80e6, 300, 0.401008987e4, 9},
    TCheck{"cp_500K_3MPa", IF97_R1_CpPT, 3e6, 500, 0.465580682e4, 9},
    TCheck{"cv_300K_80MPa", IF97_R1_CvPT, 80e6, 300, 0.391736606e4, 9},
    TCheck{"w_300K_3MPa", IF97_R1_WPT, 3e6, 300, 0.150773921e4, 9},
    TCheck{"w_300K_80MPa", IF97_R1_WPT, 80e6, 300, 0.163469054e4, 9},
    TCheck{"w_500K_3MPa", IF97_R1_WPT, 3e6, 500, 0.124071337e4, 9}), CheckName);

// Table 15: region 2.
INSTANTIATE_TEST_SUITE_P(Region2, IF97Check, testing::Values(
    TCheck{"v_300K_3500Pa", IF97_R2_VPT, 3500, 300, 0.394913866e2, 9},
    TCheck{"v_700K_3500Pa", IF97_R2_VPT, 3500, 700, 0.923015898e2, 9},
    TCheck{"v_700K_30MPa", IF97_R2_VPT, 30e6, 700, 0.542946619e-2, 9},
    TCheck{"h_300K_3500Pa", IF97_R2_HPT, 3500, 300, 0.254991145e7, 9},
    TCheck{"h_700K_3500Pa", IF97_R2_HPT, 3500, 700, 0.333568375e7, 9},
    TCheck{"h_700K_30MPa", IF97_R2_HPT, 30e6, 700, 0.263149474e7, 9},
    TCheck{"s_300K_3500Pa", IF97_R2_SPT, 3500, 300, 0.852238967e4, 9},
    TCheck{"s_700K_3500Pa", IF97_R2_SPT, 3500, 700, 0.101749996e5, 9},
    TCheck{"s_700K_30MPa", IF97_R2_SPT, 30e6, 700, 0.517540298e4, 9},
    TCheck{"cp_300K_3500Pa", IF97_R2_CpPT, 3500, 300, 0.191300162e4, 9},
    TCheck{"cp_700K_3500Pa", IF97_R2_CpPT, 3500, 700, 0.208141274e4, 9},
    TCheck{"cp_700K_30MPa", IF97_R2_CpPT, 30e6, 700, 0.103505092e5, 9},
    TCheck{"cv_700K_3500Pa", IF97_R2_CvPT, 3500, 700, 0.161978333e4, 9},
    TCheck{"w_300K_3500Pa", IF97_R2_WPT, 3500, 300, 0.427920172e3, 9},
    TCheck{"w_700K_3500Pa", IF97_R2_WPT, 3500, 700, 0.644289068e3, 9},
    TCheck{"w_700K_30MPa", IF97_R2_WPT, 30e6, 700, 0.480386523e3, 9}), CheckName);

// Table 33: region 3, arguments (v, T).
INSTANTIATE_TEST_SUITE_P(Region3, IF97Check, testing::Values(
    TCheck{"p_650K_500kgm3", IF97_R3_PVT, R3v500, 650, 0.255837018e8, 9},
    TCheck{"p_650K_200kgm3", IF97_R3_PVT, R3v200, 650, 0.222930643e8, 9},
    TCheck{"p_750K_500kgm3", IF97_R3_PVT, R3v500, 750, 0.783095639e8, 9},
    TCheck{"h_650K_500kgm3", IF97_R3_HVT, R3v500, 650, 0.186343019e7, 9},
    TCheck{"h_650K_200kgm3", IF97_R3_HVT, R3v200, 650, 0.237512401e7, 9},
    TCheck{"h_750K_500kgm3", IF97_R3_HVT, R3v500, 750, 0.225868845e7, 9},
    TCheck{"s_650K_500kgm3", IF97_R3_SVT, R3v500, 650, 0.405427273e4, 9},
    TCheck{"s_650K_200kgm3", IF97_R3_SVT, R3v200, 650, 0.485438792e4, 9},
    TCheck{"s_750K_500kgm3", IF97_R3_SVT, R3v500, 750, 0.446971906e4, 9},
    TCheck{"cp_650K_500kgm3", IF97_R3_CpVT, R3v500, 650, 0.138935717e5, 9},
    TCheck{"cp_650K_200kgm3", IF97_R3_CpVT, R3v200, 650, 0.446579342e5, 9},
    TCheck{"cp_750K_500kgm3", IF97_R3_CpVT, R3v500, 750, 0.634165359e4, 9},
    TCheck{"cv_650K_200kgm3", IF97_R3_CvVT, R3v200, 650, 0.404118076e4, 9},
    TCheck{"w_650K_500kgm3", IF97_R3_WVT, R3v500, 650, 0.502005554e3, 9},
    TCheck{"w_650K_200kgm3", IF97_R3_WVT, R3v200, 650, 0.383444594e3, 9},
    TCheck{"w_750K_500kgm3", IF97_R3_WVT, R3v500, 750, 0.760696041e3, 9}), CheckName);

// Region 5 of the 1997 release (its five-term residual part).
INSTANTIATE_TEST_SUITE_P(Region5_1997, IF97Check, testing::Values(
    TCheck{"v_1500K_0p5MPa", IF97_R5_VPT, 0.5e6, 1500, 0.138455354e1, 9},
    TCheck{"v_1500K_8MPa", IF97_R5_VPT, 8e6, 1500, 0.865156616e-1, 9},
    TCheck{"v_2000K_8MPa", IF97_R5_VPT, 8e6, 2000, 0.115743146, 9},
    TCheck{"h_1500K_0p5MPa", IF97_R5_HPT, 0.5e6, 1500, 0.521976332e7, 9},
    TCheck{"h_1500K_8MPa", IF97_R5_HPT, 8e6, 1500, 0.520609634e7, 9},
    TCheck{"h_2000K_8MPa", IF97_R5_HPT, 8e6, 2000, 0.658380291e7, 9},
    TCheck{"s_1500K_0p5MPa", IF97_R5_SPT, 0.5e6, 1500, 0.965408431e4, 9},
    TCheck{"s_1500K_8MPa", IF97_R5_SPT, 8e6, 1500, 0.836546724e4, 9},
    TCheck{"s_2000K_8MPa", IF97_R5_SPT, 8e6, 2000, 0.915671044e4, 9},
    TCheck{"cp_1500K_0p5MPa", IF97_R5_CpPT, 0.5e6, 1500, 0.261610228e4, 9},
    TCheck{"cp_1500K_8MPa", IF97_R5_CpPT, 8e6, 1500, 0.264453866e4, 9},
    TCheck{"w_1500K_0p5MPa", IF97_R5_WPT, 0.5e6, 1500, 0.917071933e3, 9},
    TCheck{"w_1500K_8MPa", IF97_R5_WPT, 8e6, 1500, 0.919708859e3, 9}), CheckName);

// These adapters give one-argument functions the TFunc signature. The unnamed second parameter is
// dropped, so the 0 in their rows has no effect.
double PsatT(double T, double) { return IF97_PsatT(T); }
double TsatP(double p, double) { return IF97_TsatP(p); }
double B23_PT(double T, double) { return IF97_B23_PT(T); }
double B23_TP(double p, double) { return IF97_B23_TP(p); }
// Takes an enthalpy and returns a pressure: 3.516004323e6 J/kg must give 1e8 Pa.
double B2bc_PH(double h, double) { return IF97_B2bc_PH(h); }

// Tables 35 and 36: saturation line; equations 5, 6 and 20: boundaries.
INSTANTIATE_TEST_SUITE_P(Boundaries, IF97Check, testing::Values(
    TCheck{"psat_300K", PsatT, 300, 0, 0.353658941e4, 9},
    TCheck{"psat_500K", PsatT, 500, 0, 0.263889776e7, 9},
    TCheck{"psat_600K", PsatT, 600, 0, 0.123443146e8, 9},
    TCheck{"Tsat_0p1MPa", TsatP, 0.1e6, 0, 0.372755919e3, 9},
    TCheck{"Tsat_1MPa", TsatP, 1e6, 0, 0.453035632e3, 9},
    TCheck{"Tsat_10MPa", TsatP, 10e6, 0, 0.584149488e3, 9},
    TCheck{"B23_p_623K", B23_PT, 623.15, 0, 0.165291643e8, 9},
    TCheck{"B23_T_16MPa", B23_TP, 0.165291643e8, 0, 0.623150000e3, 9},
    TCheck{"B2bc_p", B2bc_PH, 0.3516004323e7, 0, 0.100000000e9, 9}), CheckName);

// Tables 9, 24 and 29: backward equations, plus the extra rows.
INSTANTIATE_TEST_SUITE_P(Backward, IF97Check, testing::Values(
    TCheck{"T1_3MPa_0p5", IF97_R1_TPS, 3e6, 500, 0.307842258e3, 9},
    TCheck{"T1_80MPa_0p5", IF97_R1_TPS, 80e6, 500, 0.309979785e3, 9},
    TCheck{"T1_80MPa_3", IF97_R1_TPS, 80e6, 3000, 0.565899909e3, 9},
    TCheck{"T2a_1kPa_3000", IF97_R2_TPH, 1e3, 3e6, 0.534433241e3, 9},
    TCheck{"T2a_3MPa_3000", IF97_R2_TPH, 3e6, 3e6, 0.575373370e3, 9},
    TCheck{"T2a_3MPa_4000", IF97_R2_TPH, 3e6, 4e6, 0.101077577e4, 9},
    TCheck{"T2b_5MPa_3500", IF97_R2_TPH, 5e6, 3.5e6, 0.801299102e3, 9},
    TCheck{"T2b_5MPa_4000", IF97_R2_TPH, 5e6, 4e6, 0.101531583e4, 9},
    TCheck{"T2b_25MPa_3500", IF97_R2_TPH, 25e6, 3.5e6, 0.875279054e3, 9},
    TCheck{"T2c_40MPa_2700", IF97_R2_TPH, 40e6, 2.7e6, 0.743056411e3, 9},
    TCheck{"T2c_60MPa_2700", IF97_R2_TPH, 60e6, 2.7e6, 0.791137067e3, 9},
    TCheck{"T2c_60MPa_3200", IF97_R2_TPH, 60e6, 3.2e6, 0.882756860e3, 9},
    TCheck{"T2a_0p1MPa_7p5", IF97_R2_TPS, 0.1e6, 7500, 0.399517097e3, 9},
    TCheck{"T2a_0p1MPa_8", IF97_R2_TPS, 0.1e6, 8000, 0.514127081e3, 9},
    TCheck{"T2a_2p5MPa_8", IF97_R2_TPS, 2.5e6, 8000, 0.103984917e4, 9},
    TCheck{"T2b_8MPa_6", IF97_R2_TPS, 8e6, 6000, 0.600484040e3, 9},
    TCheck{"T2b_8MPa_7p5", IF97_R2_TPS, 8e6, 7500, 0.106495556e4, 9},
    TCheck{"T2b_90MPa_6", IF97_R2_TPS, 90e6, 6000, 0.103801126e4, 9},
    TCheck{"T2c_20MPa_5p75", IF97_R2_TPS, 20e6, 5750, 0.697992849e3, 9},
    TCheck{"T2c_80MPa_5p25", IF97_R2_TPS, 80e6, 5250, 0.854011484e3, 9},
    TCheck{"T2c_80MPa_5p75", IF97_R2_TPS, 80e6, 5750, 0.949017998e3, 9}), CheckName);

// Every derivative sum of every region against a centred difference of the
// function it derives from: cp = dh/dT at p, v = dg/dp at T (g = h - T s)
// for the Gibbs regions; cv = du/dT at v, p = -df/dv at T (u = h - p v,
// f = u - T s) for region 3.
struct TState {
    const char* name;
    // Chooses the set of functions under test. The test treats 3 separately, knows 1 and 2, and
    // takes any other number as region 5, so a row with 4 would silently test region 5.
    int region;
    double a, b;  // (p, T), or (v, T) in region 3
};
class IF97Derivatives : public testing::TestWithParam<TState> {};

// A slip in one derivative sum shows up here even at states without a printed value, because the
// reference is built only from other functions of the same region.
TEST_P(IF97Derivatives, AgreeWithDifferences) {
    const TState& c = GetParam();
    // The step is relative, 0.0065 K at 650 K. A much longer one adds truncation error, and a much
    // shorter one loses digits when two nearly equal values are subtracted.
    const double dT = 1e-5 * c.b;
    if (c.region == 3) {
        const double v = c.a, T = c.b, dv = 1e-5 * v;
        // Internal energy is rebuilt from enthalpy and the pressure at the same (v, T), so an
        // error in the pressure sum also disturbs the cv comparison.
        auto u = [](double v, double T) { return IF97_R3_HVT(v, T) - IF97_R3_PVT(v, T) * v; };
        auto f = [&](double v, double T) { return u(v, T) - T * IF97_R3_SVT(v, T); };
        const double cv = (u(v, T + dT) - u(v, T - dT)) / (2 * dT);
        const double p = -(f(v + dv, T) - f(v - dv, T)) / (2 * dv);
        // Both bounds are relative to the difference quotient, which must be positive: a negative
        // reference would give a negative tolerance, and the check would fail whatever the value.
        EXPECT_NEAR(IF97_R3_CvVT(v, T), cv, 1e-5 * cv);
        EXPECT_NEAR(IF97_R3_PVT(v, T), p, 1e-6 * p);
        // The code below reads the first argument as a pressure, so a region 3 state, which holds
        // a volume there, must not reach it.
        return;
    }
    // The four selections must follow the same region order. Mixing H of one region with S of
    // another would give a g that belongs to no equation.
    const TFunc H = c.region == 1 ? IF97_R1_HPT : c.region == 2 ? IF97_R2_HPT : IF97_R5_HPT;
    const TFunc S = c.region == 1 ? IF97_R1_SPT : c.region == 2 ? IF97_R2_SPT : IF97_R5_SPT;
    const TFunc V = c.region == 1 ? IF97_R1_VPT : c.region == 2 ? IF97_R2_VPT : IF97_R5_VPT;
    const TFunc Cp = c.region == 1 ? IF97_R1_CpPT : c.region == 2 ? IF97_R2_CpPT : IF97_R5_CpPT;
    // A pressure step changes g only by v dp. At 3 MPa and 300 K that is 300 Pa times 0.001 m3/kg,
    // about 0.3 J/kg, so a much shorter step would leave too few digits in the difference.
    const double p = c.a, T = c.b, dp = 1e-4 * p;
    // T is the same in both terms and stays fixed while p is shifted, which makes the quotient
    // below the derivative at constant temperature, the specific volume.
    auto g = [&](double p, double T) { return H(p, T) - T * S(p, T); };
    const double cp = (H(p, T + dT) - H(p, T - dT)) / (2 * dT);
    const double v = (g(p + dp, T) - g(p - dp, T)) / (2 * dp);
    EXPECT_NEAR(Cp(p, T), cp, 1e-5 * cp);
    EXPECT_NEAR(V(p, T), v, 1e-6 * v);
}

// Two states for each of regions 1, 2, 3 and 5. The first number after the region is a pressure,
// except in region 3, where it is a volume written as one over the density.
INSTANTIATE_TEST_SUITE_P(AllRegions, IF97Derivatives, testing::Values(
    TState{"R1_cold", 1, 3e6, 300}, TState{"R1_hot_high_p", 1, 80e6, 600},
    TState{"R2_low_p", 2, 3500, 700}, TState{"R2_high_p", 2, 30e6, 700},
    TState{"R3_liquid", 3, 1.0 / 600, 650}, TState{"R3_dense_vapour", 3, 1.0 / 200, 700},
    TState{"R5_low_p", 5, 0.5e6, 1500}, TState{"R5_high_p", 5, 8e6, 2000}),
    [](const testing::TestParamInfo<TState>& i) { return std::string(i.param.name); });

// Region selection.
struct TRegionCase {
    const char* name;
    std::int32_t (*f)(double, double);
    // y is the temperature, enthalpy or entropy, depending on which of the three selectors the row
    // calls.
    double p, y;
    std::int32_t expected;
};
class IF97Region : public testing::TestWithParam<TRegionCase> {};
TEST_P(IF97Region, Selects) { EXPECT_EQ(GetParam().f(GetParam().p, GetParam().y), GetParam().expected); }

// Many rows come in pairs around a limit. At 5 MPa, 1073.15 K is still region 2 and 1073.16 K is
// region 5; an enthalpy of 5e6 J/kg is region 5 at 1 MPa but has no region at 15 MPa. The NaN row
// makes sure that a non-number is rejected and not sorted into a region by a failed comparison.
INSTANTIATE_TEST_SUITE_P(Selection, IF97Region, testing::Values(
    TRegionCase{"PT_1073K_is_not_region5", IF97_RegionPT, 5e6, 1073.15, 2},
    TRegionCase{"PT_1073K_high_p", IF97_RegionPT, 1e8, 1073.15, 2},
    TRegionCase{"PT_region5_starts_above_1073K", IF97_RegionPT, 5e6, 1073.16, 5},
    TRegionCase{"PT_region5_stops_at_10MPa", IF97_RegionPT, 2e7, 1500, IF97_RegionNone},
    TRegionCase{"PT_subcritical_in_region3", IF97_RegionPT, 2e7, 630, 3},
    TRegionCase{"PT_above_B23", IF97_RegionPT, 2e7, 700, 2},
    TRegionCase{"PT_lowest_T_liquid", IF97_RegionPT, 1e5, 273.15, 1},
    TRegionCase{"PT_lowest_T_highest_p", IF97_RegionPT, 1e8, 273.15, 1},
    TRegionCase{"PT_below_lowest_T", IF97_RegionPT, 1e5, 273.14, IF97_RegionNone},
    TRegionCase{"PT_zero_pressure", IF97_RegionPT, 0, 300, IF97_RegionNone},
    TRegionCase{"PT_above_highest_p", IF97_RegionPT, 1.0001e8, 300, IF97_RegionNone},
    TRegionCase{"PT_nan", IF97_RegionPT, std::nan(""), 300, IF97_RegionNone},
    TRegionCase{"PH_below_lowest_p", IF97_RegionPH, 5e-9, 3e6, IF97_RegionNone},
    TRegionCase{"PH_two_phase", IF97_RegionPH, 1e6, 1e6, 4},
    TRegionCase{"PH_region3", IF97_RegionPH, 2e7, 2e6, 3},
    TRegionCase{"PH_liquid", IF97_RegionPH, 1e6, 4e5, 1},
    TRegionCase{"PH_low_p_vapour", IF97_RegionPH, 100, 3e6, 2},
    TRegionCase{"PH_low_p_region5", IF97_RegionPH, 100, 5e6, 5},
    TRegionCase{"PH_region5", IF97_RegionPH, 1e6, 5e6, 5},
    TRegionCase{"PH_no_region5_above_10MPa", IF97_RegionPH, 1.5e7, 5e6, IF97_RegionNone},
    TRegionCase{"PH_below_hmin", IF97_RegionPH, 1e6, -1e4, IF97_RegionNone},
    TRegionCase{"PS_two_phase", IF97_RegionPS, 1e6, 4000, 4},
    TRegionCase{"PS_region3", IF97_RegionPS, 2e7, 4000, 3},
    TRegionCase{"PS_region5_low_p", IF97_RegionPS, 1e5, 10500, 5},
    TRegionCase{"PS_region2_from_10MPa", IF97_RegionPS, 1.2e7, 6500, 2},
    TRegionCase{"PS_above_s2max_from_10MPa", IF97_RegionPS, 1.2e7, 7500, IF97_RegionNone}),
    [](const testing::TestParamInfo<TRegionCase>& i) { return std::string(i.param.name); });

// No state above 16.53 MPa is saturated; at or below it the saturation
// pressure itself is.
TEST(IF97RegionPT, SaturationOnlyBelowRegion3) {
    // The pressure comes straight from the saturation equation, so the selector has to recognise
    // equality with its own saturation pressure. Any rounding between the two would turn 4 into 1
    // or 2.
    for (double T = 273.15; T <= 623.15; T += 25) EXPECT_EQ(IF97_RegionPT(IF97_PsatT(T), T), 4) << T;
    // The same construction above 623.15 K must answer 3. The steps of 2 K end near 645.2 K, the
    // last one below the critical temperature.
    for (double T = 623.2; T < 647.096; T += 2) EXPECT_EQ(IF97_RegionPT(IF97_PsatT(T), T), 3) << T;
}

TEST(IF97Backward, Region1TphIsTheExactInverse) {
    const double T = IF97_R1_TPH(3e6, 5e5);
    // With a heat capacity above 4e3 J/(kg K), 1e-3 J/kg corresponds to less than 2.5e-7 K, far
    // closer than a fitted backward equation comes.
    EXPECT_NEAR(IF97_R1_HPT(3e6, T), 5e5, 1e-3);
    EXPECT_GT(std::fabs(T - 391.798509), 1e-3);  // not the published backward equation
    // The solving variant inverts the entropy equation itself, whereas IF97_R1_TPS is held to the
    // printed backward values in the table above.
    EXPECT_NEAR(IF97_R1_SPT(3e6, IF97_R1_TPS_Solve(3e6, 1500)), 1500, 1e-5);
}

TEST(IF97Backward, Region2TphStaysOnTheVapourSideAndInRange) {
    const double Ts = IF97_TsatP(1e6);
    // An enthalpy 5000 J/kg below saturated vapour has no stable vapour state. The answer is held
    // just above saturation, so that a following region lookup does not land on the saturation
    // line.
    EXPECT_EQ(IF97_R2_TPH(1e6, IF97_R2_HPT(1e6, Ts) - 5000), Ts + 1e-8);
    // At 0.1 MPa this enthalpy belongs to region 5, so the region 2 function stops at its upper
    // temperature limit.
    EXPECT_EQ(IF97_R2_TPH(1e5, 5e6), 1073.15);
}

TEST(IF97Backward, Region2TpsSolvesBelowTheBackwardRange) {
    // The target is the entropy at 272 K, below the 273.15 K limit, so the search finds no sign
    // change and returns its failure code instead of a temperature.
    EXPECT_EQ(IF97_R2_TPS(500, IF97_R2_SPT(500, 272)), IF97_RootNoSignChange);
    EXPECT_NEAR(IF97_R2_TPS(500, IF97_R2_SPT(500, 400)), 400, 1e-5);
    // 1000 Pa uses the 2a backward equation, not an exact inverse.
    const double T = IF97_R2_TPS(1000, IF97_R2_SPT(1000, 400));
    EXPECT_NEAR(T, 400, 0.01);
    // Exact equality is excluded on purpose: it would mean that the state had been solved by
    // iteration and not by the fitted equation.
    EXPECT_NE(T, 400);
}

TEST(IF97Region3, VolumeFromPressureAndTemperature) {
    // The inverse of the first region 3 table row: 25.5837018 MPa at 650 K belongs to 500 kg/m3,
    // that is 0.002 m3/kg, here to a relative 1e-9.
    EXPECT_NEAR(IF97_R3_VPT(25583701.8, 650), 0.002, 0.002 * 1e-9);
    // On the saturation line a liquid and a vapour volume both fit the pressure. The function
    // picks neither and returns the failure code; saturated volumes come from IF97_R3_VTX.
    EXPECT_EQ(IF97_R3_VPT(IF97_PsatT(640), 640), IF97_RootNoSignChange);
    // The saturation pressure at 646 K lies between 21 and 22 MPa, so this row and the next test
    // that the root is taken on the correct side of the loop.
    EXPECT_NEAR(IF97_R3_VPT(2.2e7, 646), 0.00228, 0.00001);  // liquid
    EXPECT_NEAR(IF97_R3_VPT(2.1e7, 646), 0.00605, 0.00001);  // vapour
    // Above the critical temperature one volume belongs to each pressure, so the round trip must
    // return the starting volume almost to rounding.
    EXPECT_NEAR(IF97_R3_VPT(IF97_R3_PVT(1.0 / 200, 750), 750), 1.0 / 200, 1e-12);
}

struct TSatCase {
    const char* name;
    // Densities are in kg/m3, and tol applies to both. It is set for each row because the
    // agreement with the reference densities differs with temperature.
    double T, rhoLiquid, rhoVapour, tol;
};
class IF97Maxwell : public testing::TestWithParam<TSatCase> {};
TEST_P(IF97Maxwell, SaturatedDensities) {
    const TSatCase& c = GetParam();
    // A fraction of 0 asks for the saturated liquid and 1 for the saturated vapour. Both are
    // volumes and are inverted for the comparison with densities.
    const double vL = IF97_R3_VTX(c.T, 0), vV = IF97_R3_VTX(c.T, 1);
    EXPECT_NEAR(1 / vL, c.rhoLiquid, c.tol);
    EXPECT_NEAR(1 / vV, c.rhoVapour, c.tol);
    // Equal pressures and Gibbs energies on both sides.
    const double pL = IF97_R3_PVT(vL, c.T), pV = IF97_R3_PVT(vV, c.T);
    // Relative to the pressure: near 20 MPa the two sides may differ by about 2 kPa.
    EXPECT_NEAR(pL, pV, 1e-4 * pL);
    const double gL = IF97_R3_HVT(vL, c.T) - c.T * IF97_R3_SVT(vL, c.T);
    const double gV = IF97_R3_HVT(vV, c.T) - c.T * IF97_R3_SVT(vV, c.T);
    // The Gibbs energy is negative at these states, so the tolerance needs the absolute value;
    // without it the bound would be negative and the check could not pass.
    EXPECT_NEAR(gL, gV, 1e-6 * std::fabs(gL));
    // Volume mixes linearly with the vapour fraction. At 640 K the ends are about 0.002076 and
    // 0.005638 m3/kg, so a fraction of 0.25 gives about 0.002967.
    EXPECT_NEAR(IF97_R3_VTX(c.T, 0.25), vL + 0.25 * (vV - vL), 1e-15);
}
// The two densities close in on each other as the critical point nears, from 573 and 114 kg/m3 at
// 623.5 K to 329 and 315 at 647.09 K, where telling the two sides apart is hardest.
INSTANTIATE_TEST_SUITE_P(Region3, IF97Maxwell, testing::Values(
    TSatCase{"T623p5_fits", 623.5, 573.26, 114.48, 0.2},
    TSatCase{"T640_fits", 640, 481.59, 177.36, 0.01},
    TSatCase{"T645_minimum_search", 645, 422.57, 225.02, 0.2},
    TSatCase{"T647p09_near_critical", 647.09, 329.3, 314.8, 0.1}),
    [](const testing::TestParamInfo<TSatCase>& i) { return std::string(i.param.name); });

TEST(IF97Region3, MaxwellAtAndAboveTheCriticalTemperature) {
    // The isotherm has no loop left: one state, close to the critical density.
    const double v = IF97_R3_VTX(647.096, 0);
    EXPECT_NEAR(1 / v, 322, 1);
    // Exact equality: with a single state left, the vapour fraction must have no influence at all.
    EXPECT_EQ(IF97_R3_VTX(647.096, 1), v);
    EXPECT_TRUE(IF97_IsFailed(IF97_R3_VTX(650, 0)));
    // The failure has to carry through to the enthalpy; a failed volume must not turn into a
    // number that looks like a valid result.
    EXPECT_TRUE(IF97_IsFailed(IF97_R3_HTX(650, 0)));
}

TEST(IF97Region3, TemperatureAndFractionFromEnthalpy) {
    EXPECT_NEAR(IF97_R3_TPH(2e7, 2e6), IF97_TsatP(2e7), 1e-9);
    // Pins the saturation temperature itself, since the line above only shows that two functions
    // agree with each other.
    EXPECT_NEAR(IF97_TsatP(2e7), 638.8959, 1e-4);
    // The enthalpy lies about 30 percent of the way from saturated liquid to saturated vapour at
    // 20 MPa.
    EXPECT_NEAR(IF97_R3_XPH(2e7, 2e6), 0.2958, 1e-4);
    // One-phase roots: liquid, vapour, supercritical.
    for (double T : {630.0, 645.0, 670.0}) {
        // 630 K is paired with 20 MPa, where it lies below the saturation temperature of 638.9 K.
        // The other two take 25 MPa, above the critical pressure, so no state falls into the
        // two-phase range, where T could not be recovered from p alone.
        const double p = T < 640 ? 2e7 : 2.5e7;
        EXPECT_NEAR(IF97_R3_TPH(p, IF97_R3_HPT(p, T)), T, 1e-6) << T;
        EXPECT_NEAR(IF97_R3_TPS(p, IF97_R3_SPT(p, T)), T, 1e-6) << T;
    }
}

TEST(IF97Tools, FindRootFailures) {
    // The arguments are the function, the two ends of the bracket, the target, the fixed argument
    // and the mode. Mode 2 varies the second argument, here T at 1 MPa, and 1e9 J/kg is out of
    // reach between 300 and 400 K.
    EXPECT_EQ(IF97_FindRoot(IF97_R1_HPT, 300, 400, 1e9, 1e6, 2), IF97_RootNoSignChange);
    // This target does lie inside the bracket, so the failure comes from the mode, which is
    // neither 1 nor 2.
    EXPECT_EQ(IF97_FindRoot(IF97_R1_HPT, 300, 400, 4e5, 1e6, 0), IF97_RootNoSignChange);
    // Mode 1 varies the first argument: the pressure of a region 1 volume.
    const double v = IF97_R1_VPT(5e6, 350);
    // Liquid volume hardly changes with pressure, so a tiny error in v moves p a lot; 1 Pa in 5
    // MPa therefore demands a tightly converged root.
    EXPECT_NEAR(IF97_FindRoot(IF97_R1_VPT, 611.657, 1e8, v, 350, 1), 5e6, 1.0);
}

TEST(IF97Tools, GoldenSearchFindsTheSpinodals) {
    // Below the critical temperature the isotherm has a pressure minimum on the liquid side and a
    // maximum on the vapour side, split here at 1/322 m3/kg. The last argument 1 finds the minimum
    // and -1 the maximum.
    EXPECT_NEAR(IF97_GoldenSearch(IF97_R3_PVT, 0.00131, 1.0 / 322, 642, 1), 0.002404, 1e-6);
    EXPECT_NEAR(IF97_GoldenSearch(IF97_R3_PVT, 1.0 / 322, 0.015, 642, -1), 0.004329, 1e-6);
    // The argument order of the interval does not matter.
    EXPECT_EQ(IF97_GoldenSearch(IF97_R3_PVT, 1.0 / 322, 0.00131, 642, 1),
              IF97_GoldenSearch(IF97_R3_PVT, 0.00131, 1.0 / 322, 642, 1));
}

}  // namespace
