// The flue-gas library through its exports: composition conversion, the
// published check values of the model, range messages, the mended faults,
// round trips of the temperature searches across the dew point, and every
// export over hostile inputs.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "libraries/gas/KX_FG_VDI_400/KX_FG_VDI_400.h"
#include "tests/libraries/ExportSweep.h"

namespace {

using Comp = std::vector<double>;
const Comp kFlueGas = {72, 4, 0.9, 0, 11, 12.1, 0, 0};  // mol%, M = 29.1160
const Comp kAir = {78.084, 20.946, 0.934, 0, 0, 0.036, 0, 0};
const Comp kN2 = {100, 0, 0, 0, 0, 0, 0, 0};
constexpr double P0 = 1.01325;
const std::string deg = "\xB0" "C";
constexpr double kInf = std::numeric_limits<double>::infinity();

struct Call {
    unsigned char m[256] = {};
    std::int32_t c = -1;
    std::string Msg() const { return std::string(reinterpret_cast<const char*>(m + 1), m[0]); }
    double Ok(double v) {
        EXPECT_EQ(c, 0) << Msg();
        EXPECT_EQ(Msg(), "");
        return v;
    }
};

std::string Text(const std::string& s) { return std::string(1, static_cast<char>(s.size())) + s; }
const unsigned char* U(const std::string& s) { return reinterpret_cast<const unsigned char*>(s.data()); }

// ---- composition -----------------------------------------------------------

struct ConvertCase {
    const char* name;
    Comp in;
    std::string type;
    bool toMass;
    std::int32_t code;
    std::string msg;  // after the origin "F; "
    Comp out;         // expected array (the input when the conversion fails)
};

const ConvertCase kConvert[] = {
    {"empty_type_is_mole", {50, 0, 0, 0, 50, 0, 0, 0}, "", false, 0, "", {50, 0, 0, 0, 50, 0, 0, 0}},
    {"empty_type_is_mass_for_mass", {50, 0, 0, 0, 50, 0, 0, 0}, "", true, 0, "", {50, 0, 0, 0, 50, 0, 0, 0}},
    {"mass_to_mole", {50, 0, 0, 0, 50, 0, 0, 0}, " mass% ", false, 0, "", {39.13918, 0, 0, 0, 60.86082, 0, 0, 0}},
    {"unknown_type", kN2, "mol", false, 17, "MOL is not a valid fraction type.", kN2},
    {"blank_type", kN2, "   ", false, 17, " is not a valid fraction type.", kN2},
    {"first_bad_fraction_only", {-1, 0, 0, 0, 0, 0, 0, 101}, "MOL%", false, 18, "Fraction N2 smaller than 0.",
     {-1, 0, 0, 0, 0, 0, 0, 101}},
    {"above_100", {0, 0, 0, 0, 0, 0, 0, 100.5}, "MOL%", false, 18, "Fraction SO2 larger than 100.",
     {0, 0, 0, 0, 0, 0, 0, 100.5}},
    {"sum_short", {99.9999, 0, 0, 0, 0, 0, 0, 0}, "VOL%", false, 20, "Sum of Fractions not equal to 100.",
     {99.9999, 0, 0, 0, 0, 0, 0, 0}},
    {"sum_within_1e_10_not_rescaled", {50 + 1e-11, 50, 0, 0, 0, 0, 0, 0}, "MOL%", false, 0, "",
     {50 + 1e-11, 50, 0, 0, 0, 0, 0, 0}},
};

class FGConvert : public ::testing::TestWithParam<ConvertCase> {};

TEST_P(FGConvert, ChecksAndConvertsInPlace) {
    const ConvertCase& k = GetParam();
    Comp a = k.in;
    Call r;
    const std::string type = Text(k.type), origin = Text("F; ");
    (k.toMass ? KX_FG_VDI_Convert_Comp_To_Mass_ : KX_FG_VDI_Convert_Comp_)(a.data(), U(type), U(origin), r.m, 255,
                                                                           &r.c);
    EXPECT_EQ(r.c, k.code);
    EXPECT_EQ(r.Msg(), k.code ? "F; " + k.msg : "");
    for (std::size_t i = 0; i < 8; ++i) EXPECT_NEAR(a[i], k.out[i], 5e-6) << i;
}

INSTANTIATE_TEST_SUITE_P(Composition, FGConvert, ::testing::ValuesIn(kConvert),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(FGComposition, MoleToMassAndBack) {
    Comp a = {50, 0, 0, 0, 50, 0, 0, 0};
    Call r;
    const std::string mass = Text("MASS%"), mol = Text("MOL%"), origin = Text("F; ");
    KX_FG_VDI_Convert_Comp_(a.data(), U(mass), U(origin), r.m, 255, &r.c);
    KX_FG_VDI_Convert_Comp_To_Mass_(a.data(), U(mol), U(origin), r.m, 255, &r.c);
    EXPECT_NEAR(a[0], 50, 1e-12);
    EXPECT_NEAR(a[4], 50, 1e-12);
    Comp b(8, -1);
    KX_FG_VDI_Copy_Comp_(kFlueGas.data(), b.data(), U(origin), r.m, 255, &r.c);
    EXPECT_EQ(b, kFlueGas);
}

TEST(FGComposition, MolarMassAndGasConstant) {
    Call r;
    EXPECT_NEAR(r.Ok(KX_FG_VDI_MM_(kAir.data(), r.m, 255, &r.c)), 28.96, 0.01);
    EXPECT_NEAR(r.Ok(KX_FG_VDI_MM_(kFlueGas.data(), r.m, 255, &r.c)), 29.1160, 5e-5);
    const Comp zero(8, 0.0);
    EXPECT_EQ(r.Ok(KX_FG_VDI_MM_(zero.data(), r.m, 255, &r.c)), 0);
    EXPECT_EQ(KX_FG_VDI_R_(zero.data(), r.m, 255, &r.c), 0);
    EXPECT_EQ(r.c, 1);
    EXPECT_EQ(r.Msg(), "KX_FG_VDI_R; Unknown Error.");
}

// ---- model check values ------------------------------------------------------

enum class Q { Cp, H, S, K, HDiss, CpDiss };
struct ValueCase {
    const char* name;
    Comp x;
    Q q;
    double t, expected, tol;
};

double Value(const ValueCase& k) {
    Call r;
    const double* x = k.x.data();
    switch (k.q) {
        case Q::Cp: return r.Ok(KX_FG_VDI_CpPT_(P0, k.t, x, 0, r.m, 255, &r.c));
        case Q::H: return r.Ok(KX_FG_VDI_HPT_(P0, k.t, x, 0, 1, r.m, 255, &r.c));
        case Q::S: return r.Ok(KX_FG_VDI_SPT_(P0, k.t, x, 0, 1, r.m, 255, &r.c));
        case Q::K: return r.Ok(KX_FG_VDI_KPT_(P0, k.t, x, 0, r.m, 255, &r.c));
        case Q::HDiss:
            return r.Ok(KX_FG_VDI_HPT_(P0, k.t, x, 1, 1, r.m, 255, &r.c)) -
                   r.Ok(KX_FG_VDI_HPT_(P0, k.t, x, 0, 1, r.m, 255, &r.c));
        case Q::CpDiss:
            return r.Ok(KX_FG_VDI_CpPT_(P0, k.t, x, 1, r.m, 255, &r.c)) -
                   r.Ok(KX_FG_VDI_CpPT_(P0, k.t, x, 0, r.m, 255, &r.c));
    }
    return 0;
}

const ValueCase kValues[] = {
    {"N2_cp_0C", kN2, Q::Cp, 0, 29.1145 / 28.01348, 5e-6},
    {"N2_h_0C_is_zero", kN2, Q::H, 0, 0, 1e-3},  // to the rounding of the stored coefficients
    {"N2_h_100C", kN2, Q::H, 100, 104.05, 5e-3},
    {"N2_s_0C_is_zero", kN2, Q::S, 0, 0, 1e-5},
    {"fluegas_cp_0C", kFlueGas, Q::Cp, 0, 1.0426, 5e-5},
    {"fluegas_cp_1500C", kFlueGas, Q::Cp, 1500, 1.3730, 5e-5},
    {"fluegas_h_100C", kFlueGas, Q::H, 100, 105.40, 5e-3},
    {"fluegas_h_1500C", kFlueGas, Q::H, 1500, 1848.74, 5e-3},
    {"fluegas_s_0C_mixing_only", kFlueGas, Q::S, 0, 0.2587, 5e-5},
    {"fluegas_dissociation_h_1500C", kFlueGas, Q::HDiss, 1500, 8.54, 5e-3},
    {"fluegas_dissociation_cp_1500C", kFlueGas, Q::CpDiss, 1500, 0.0448, 5e-5},
    {"fluegas_dissociation_h_1000C", kFlueGas, Q::HDiss, 1000, 0.47, 5e-3},
    {"air_kappa_25C", kAir, Q::K, 25, 1.3999, 1e-4},
    {"air_cp_25C", kAir, Q::Cp, 25, 1.00475, 5e-6},
};

class FGValue : public ::testing::TestWithParam<ValueCase> {};
TEST_P(FGValue, Published) { EXPECT_NEAR(Value(GetParam()), GetParam().expected, GetParam().tol); }
INSTANTIATE_TEST_SUITE_P(Model, FGValue, ::testing::ValuesIn(kValues),
                         [](const auto& info) { return std::string(info.param.name); });

// Condensation at 20 °C: about 8.90 % of the mixture condenses, lowering h
// by about 135 kJ/kg and raising the density.
TEST(FGModel, CondensationLowersEnthalpyAndRaisesDensity) {
    Call r;
    const double* x = kFlueGas.data();
    const double h = r.Ok(KX_FG_VDI_HPT_(P0, 20, x, 0, 0, r.m, 255, &r.c));
    const double hv = r.Ok(KX_FG_VDI_HPT_(P0, 20, x, 0, 1, r.m, 255, &r.c));
    EXPECT_NEAR(hv - h, 135.06, 0.01);
    EXPECT_GT(r.Ok(KX_FG_VDI_DPT_(P0, 20, x, 0, r.m, 255, &r.c)), r.Ok(KX_FG_VDI_DPT_(P0, 20, x, 1, r.m, 255, &r.c)));
    EXPECT_NEAR(r.Ok(KX_FG_VDI_RHPT_(P0, 60, x, r.m, 255, &r.c)), 11 * P0 / 0.19946, 0.02);
}

// ---- ranges and messages -----------------------------------------------------

struct RangeCase {
    const char* name;
    double (*call)(Call&);
    std::int32_t code;
    std::string msg;
};

const RangeCase kRanges[] = {
    {"T_low", [](Call& r) { return KX_FG_VDI_HPT_(1, -73.16, kFlueGas.data(), 0, 0, r.m, 255, &r.c); }, 2,
     "KX_FG_VDI_HPT; Temperature lower than minimum value of -73.150 " + deg + "."},
    {"T_high", [](Call& r) { return KX_FG_VDI_CpPT_(1, 3026.9, kFlueGas.data(), 0, r.m, 255, &r.c); }, 3,
     "KX_FG_VDI_CpPT; Temperature higher than maximum value of 3026.850 " + deg + "."},
    {"T_high_with_dissociation", [](Call& r) { return KX_FG_VDI_HPT_(1, 1726.86, kFlueGas.data(), 1, 1, r.m, 255, &r.c); },
     3, "KX_FG_VDI_HPT; Temperature higher than maximum value of 1726.850 " + deg + "."},
    {"oxygen_for_dissociation",
     [](Call& r) {
         const Comp x = {89, 0.99, 0, 0, 10.01, 0, 0, 0};
         return KX_FG_VDI_CvPT_(1, 1000, x.data(), 1, r.m, 255, &r.c);
     },
     21, "KX_FG_VDI_CvPT; Oxygen lower than minimum value of 1.000 mol%."},
    {"negative_pressure", [](Call& r) { return KX_FG_VDI_SPT_(-0.001, 20, kFlueGas.data(), 0, 0, r.m, 255, &r.c); }, 4,
     "KX_FG_VDI_SPT; Pressure lower than or equal to minimum value of 0.000 bar(a)."},
    // The model divides by the pressure and takes its logarithm: a zero
    // pressure is refused like a negative one instead of ending in an
    // unknown error.
    {"zero_pressure_refused", [](Call& r) { return KX_FG_VDI_VPT_(0, 20, kFlueGas.data(), 0, r.m, 255, &r.c); }, 4,
     "KX_FG_VDI_VPT; Pressure lower than or equal to minimum value of 0.000 bar(a)."},
    {"zero_pressure_with_dissociation",
     [](Call& r) { return KX_FG_VDI_HPT_(0, 1500, kFlueGas.data(), 1, 1, r.m, 255, &r.c); }, 4,
     "KX_FG_VDI_HPT; Pressure lower than or equal to minimum value of 0.000 bar(a)."},
    // an infinite or huge pressure leaves nothing of the ideal gas: refused
    // above the pressure range of the water formulation
    {"infinite_pressure", [](Call& r) { return KX_FG_VDI_DPT_(kInf, 200, kFlueGas.data(), 0, r.m, 255, &r.c); }, 5,
     "KX_FG_VDI_DPT; Pressure higher than maximum value of 1000.000 bar(a)."},
    {"huge_pressure_heat_capacity",
     [](Call& r) { return KX_FG_VDI_CpPT_(1e300, 200, kFlueGas.data(), 0, r.m, 255, &r.c); }, 5,
     "KX_FG_VDI_CpPT; Pressure higher than maximum value of 1000.000 bar(a)."},
    {"huge_pressure_search", [](Call& r) { return KX_FG_VDI_TPH_(1e300, 100, kFlueGas.data(), 0, 0, r.m, 255, &r.c); },
     5, "KX_FG_VDI_TPH; Pressure higher than maximum value of 1000.000 bar(a)."},
    // the humidity grows with the pressure: a negative pressure gave a
    // negative humidity
    {"RHPT_negative_pressure", [](Call& r) { return KX_FG_VDI_RHPT_(-1, 200, kFlueGas.data(), r.m, 255, &r.c); }, 4,
     "KX_FG_VDI_RHPT; Pressure lower than or equal to minimum value of 0.000 bar(a)."},
    {"RHPT_infinite_pressure", [](Call& r) { return KX_FG_VDI_RHPT_(kInf, 20, kFlueGas.data(), r.m, 255, &r.c); }, 5,
     "KX_FG_VDI_RHPT; Pressure higher than maximum value of 1000.000 bar(a)."},
    {"DPT_relabels_VPT", [](Call& r) { return KX_FG_VDI_DPT_(1, -80, kFlueGas.data(), 0, r.m, 255, &r.c); }, 2,
     "KX_FG_VDI_DPT; Temperature lower than minimum value of -73.150 " + deg + "."},
    {"TPH_above_bracket", [](Call& r) { return KX_FG_VDI_TPH_(1, 1e5, kFlueGas.data(), 1, 0, r.m, 255, &r.c); }, 9,
     "KX_FG_VDI_TPH; Enthalpy higher than maximum value of"},
    {"TPS_above_bracket", [](Call& r) { return KX_FG_VDI_TPS_(1, 100, kFlueGas.data(), 0, 0, r.m, 255, &r.c); }, 11,
     "KX_FG_VDI_TPS; Entropy higher than maximum value of"},
    {"RHPT_above_water_critical", [](Call& r) { return KX_FG_VDI_RHPT_(1, 400, kFlueGas.data(), r.m, 255, &r.c); }, 3,
     "KX_FG_VDI_RHPT; KX_WS_IF97_PsatT; Temperature higher than maximum value of 373.946 " + deg + "."},
    {"RHPT_below_ice_range", [](Call& r) { return KX_FG_VDI_RHPT_(1, -90, kFlueGas.data(), r.m, 255, &r.c); }, 2,
     "KX_FG_VDI_RHPT; KX_FG_VDI_pSatH2O; Temperature lower than minimum value of -83.150 " + deg + "."},
    {"null_composition", [](Call& r) { return KX_FG_VDI_HPT_(1, 20, nullptr, 0, 0, r.m, 255, &r.c); }, 1,
     "KX_FG_VDI_HPT; Unknown error."},
    {"zero_composition", [](Call& r) { return KX_FG_VDI_HPT_(1, 20, Comp(8, 0.0).data(), 0, 1, r.m, 255, &r.c); }, 1,
     "KX_FG_VDI_HPT; Unknown error."},
};

class FGRange : public ::testing::TestWithParam<RangeCase> {};
TEST_P(FGRange, CodeAndMessage) {
    Call r;
    EXPECT_EQ(GetParam().call(r), 0);
    EXPECT_EQ(r.c, GetParam().code);
    EXPECT_EQ(r.Msg().substr(0, GetParam().msg.size()), GetParam().msg);
}
INSTANTIATE_TEST_SUITE_P(Messages, FGRange, ::testing::ValuesIn(kRanges),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(FGRangeEdges, LimitsThemselvesPass) {
    Call r;
    r.Ok(KX_FG_VDI_HPT_(1, -73.15, kFlueGas.data(), 0, 0, r.m, 255, &r.c));
    r.Ok(KX_FG_VDI_HPT_(1, 1726.85, kFlueGas.data(), 1, 0, r.m, 255, &r.c));
    r.Ok(KX_FG_VDI_HPT_(1, 3000, kFlueGas.data(), 0, 0, r.m, 255, &r.c));
    r.Ok(KX_FG_VDI_DPT_(1000, 20, kFlueGas.data(), 0, r.m, 255, &r.c));
    r.Ok(KX_FG_VDI_RHPT_(1000, 20, kFlueGas.data(), r.m, 255, &r.c));
    // only the low byte of a flag counts: 256 is false
    EXPECT_EQ(KX_FG_VDI_HPT_(1, 3000, kFlueGas.data(), static_cast<std::uint8_t>(256), 0, r.m, 255, &r.c),
              KX_FG_VDI_HPT_(1, 3000, kFlueGas.data(), 0, 0, r.m, 255, &r.c));
}

// ---- temperature searches ------------------------------------------------------

// Over a grid of pressures and temperatures, with and without condensation
// and dissociation: T(h(T)) and T(s(T)) return T to 1e-6 K, and h(p, s(T))
// equals h(T), also across the dew point where h and s have a kink.
TEST(FGSearch, RoundTripsOverTheRange) {
    int n = 0, bad = 0;
    for (double p : {0.01, 0.5, 1.01325, 5.0, 50.0, 200.0})
        for (double t = -73.15; t <= 3026.85; t += t < 150 ? 7.31 : 97.3)
            for (int diss = 0; diss < 2; ++diss)
                for (int vap = 0; vap < 2; ++vap) {
                    if (diss && t > 1726.85) continue;
                    Call r;
                    const double* x = kFlueGas.data();
                    const double h = KX_FG_VDI_HPT_(p, t, x, diss, vap, r.m, 255, &r.c);
                    const double s = KX_FG_VDI_SPT_(p, t, x, diss, vap, r.m, 255, &r.c);
                    const double tH = KX_FG_VDI_TPH_(p, h, x, diss, vap, r.m, 255, &r.c);
                    const bool okH = r.c == 0 && std::fabs(tH - t) < 1e-6;
                    const double tS = KX_FG_VDI_TPS_(p, s, x, diss, vap, r.m, 255, &r.c);
                    const bool okS = r.c == 0 && std::fabs(tS - t) < 1e-6;
                    const double hS = KX_FG_VDI_HPS_(p, s, x, diss, vap, r.m, 255, &r.c);
                    const bool okHS = r.c == 0 && std::fabs(hS - h) < 1e-5;
                    ++n;
                    if (!(okH && okS && okHS)) {
                        ++bad;
                        ADD_FAILURE() << "p=" << p << " t=" << t << " diss=" << diss << " vap=" << vap << " "
                                      << tH - t << " " << tS - t << " " << hS - h << " " << r.Msg();
                    }
                }
    EXPECT_EQ(bad, 0) << "of " << n;
}

// ---- hostile inputs ----------------------------------------------------------

// Every export over non-numbers, extremes and the limits, with ordinary,
// empty, negative, non-finite and huge compositions and odd flag bytes:
// each call returns either a finite value with code 0 and no message, or
// 0 with a code and a message under its own origin.
TEST(FGSweep, EveryExportAnswersInItsForm) {
    const double nan = std::nan("");
    const double limits[] = {-73.15, 1726.85, 3026.85, 1000, 0.010000000000047748, 373.946};
    std::vector<double> inputs = HostileInputs(limits);
    for (double x : {1e-300, 20.0, 1.01325}) inputs.push_back(x);
    const std::vector<Comp> comps = {kFlueGas, Comp(8, 0.0), {nan, 0, 0, 0, 0, 0, 0, 100}, {-5, 5, 0, 0, 100, 0, 0, 0},
                                     {1e300, 1e300, 0, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 100, 0, 0, 0}};
    auto check = [](const char* name, double v, const Call& r) {
        const std::string origin = std::string(name) + ";";
        if (r.c == 0) {
            EXPECT_TRUE(std::isfinite(v)) << name;
            EXPECT_EQ(r.Msg(), "") << name;
        } else {
            EXPECT_EQ(v, 0) << name;
            EXPECT_EQ(r.Msg().rfind(origin, 0), 0u) << name << ": " << r.Msg();
        }
    };
    // no answer with code 0 from a pressure outside (0, 1000] bar or a
    // temperature (given, or found by a search) outside -73.15..3026.85 °C
    auto inRange = [](const char* name, double P, double T, const Call& r) {
        if (r.c != 0) return;
        EXPECT_TRUE(P > 0 && P <= 1000) << name << " at " << P << " bar";
        EXPECT_TRUE(T >= -73.15 && T <= 3026.85) << name << " at " << T << " C";
    };
    for (const Comp& x : comps) {
        Call r;
        check("KX_FG_VDI_MM", KX_FG_VDI_MM_(x.data(), r.m, 255, &r.c), r);
        check("KX_FG_VDI_R", KX_FG_VDI_R_(x.data(), r.m, 255, &r.c), r);
        for (double a : inputs)
            for (double b : inputs)
                for (std::uint8_t d : {0, 1, 255})
                    for (std::uint8_t v : {0, 7}) {
                        const double* c = x.data();
                        check("KX_FG_VDI_RHPT", KX_FG_VDI_RHPT_(a, b, c, r.m, 255, &r.c), r);
                        inRange("KX_FG_VDI_RHPT", a, 20, r);  // its temperatures are the water's
                        check("KX_FG_VDI_VPT", KX_FG_VDI_VPT_(a, b, c, v, r.m, 255, &r.c), r);
                        inRange("KX_FG_VDI_VPT", a, b, r);
                        check("KX_FG_VDI_DPT", KX_FG_VDI_DPT_(a, b, c, v, r.m, 255, &r.c), r);
                        inRange("KX_FG_VDI_DPT", a, b, r);
                        check("KX_FG_VDI_HPT", KX_FG_VDI_HPT_(a, b, c, d, v, r.m, 255, &r.c), r);
                        inRange("KX_FG_VDI_HPT", a, b, r);
                        check("KX_FG_VDI_SPT", KX_FG_VDI_SPT_(a, b, c, d, v, r.m, 255, &r.c), r);
                        inRange("KX_FG_VDI_SPT", a, b, r);
                        check("KX_FG_VDI_CpPT", KX_FG_VDI_CpPT_(a, b, c, d, r.m, 255, &r.c), r);
                        inRange("KX_FG_VDI_CpPT", a, b, r);
                        check("KX_FG_VDI_CvPT", KX_FG_VDI_CvPT_(a, b, c, d, r.m, 255, &r.c), r);
                        inRange("KX_FG_VDI_CvPT", a, b, r);
                        check("KX_FG_VDI_KPT", KX_FG_VDI_KPT_(a, b, c, d, r.m, 255, &r.c), r);
                        inRange("KX_FG_VDI_KPT", a, b, r);
                        const double tH = KX_FG_VDI_TPH_(a, b, c, d, v, r.m, 255, &r.c);
                        check("KX_FG_VDI_TPH", tH, r);
                        inRange("KX_FG_VDI_TPH", a, tH, r);
                        const double tS = KX_FG_VDI_TPS_(a, b * 0.01, c, d, v, r.m, 255, &r.c);
                        check("KX_FG_VDI_TPS", tS, r);
                        inRange("KX_FG_VDI_TPS", a, tS, r);
                        check("KX_FG_VDI_HPS", KX_FG_VDI_HPS_(a, b * 0.01, c, d, v, r.m, 255, &r.c), r);
                        inRange("KX_FG_VDI_HPS", a, 20, r);
                    }
    }
    // the conversions with odd types and a short buffer
    for (const char* type : {"", "vol%", " mol% ", "abc", "MASS%"}) {
        Comp x = kFlueGas;
        Call r;
        const std::string t = Text(type), o = Text("O; ");
        KX_FG_VDI_Convert_Comp_(x.data(), U(t), U(o), r.m, 5, &r.c);
        EXPECT_LE(r.m[0], 5);
    }
}

}  // namespace
