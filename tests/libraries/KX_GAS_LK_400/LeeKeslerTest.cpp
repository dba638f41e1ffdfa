// The Lee-Kesler library through its exports: mixture constants, heating
// values, the limits that follow the composition, thermodynamic identities,
// the mended faults, flash round trips and a hostile-input sweep.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "libraries/gas/KX_GAS_LK_400/KX_GAS_LK_400.h"
#include "tests/libraries/ExportSweep.h"

namespace {

using Comp = std::vector<double>;
Comp Pure(int i) {
    Comp c(56, 0.0);
    c[i - 1] = 100;
    return c;
}
Comp Mix(std::initializer_list<std::pair<int, double>> parts) {
    Comp c(56, 0.0);
    for (auto [i, v] : parts) c[i - 1] = v;
    return c;
}
const Comp kCH4 = Pure(1);
// 85 CH4, 6 C2H6, 2 C3H8, 2 CO2, 5 N2
const Comp kGas5 = Mix({{1, 85}, {2, 6}, {3, 2}, {44, 2}, {47, 5}});
const Comp kHeavy = Mix({{3, 40}, {5, 30}, {8, 20}, {35, 10}});
const std::string deg = "\xB0" "C";

struct Call {
    unsigned char m[256] = {};
    std::int32_t c = -1;
    std::string Msg() const { return std::string(reinterpret_cast<const char*>(m + 1), m[0]); }
    double Ok(double v) {
        EXPECT_EQ(c, 0) << Msg();
        return v;
    }
};
std::string Text(const std::string& s) { return std::string(1, static_cast<char>(s.size())) + s; }
const unsigned char* U(const std::string& s) { return reinterpret_cast<const unsigned char*>(s.data()); }

TEST(LKConstants, PureMethane) {
    Call r;
    EXPECT_NEAR(r.Ok(KX_GAS_LK_Tc_(kCH4.data(), r.m, 255, &r.c)), -82.57, 1e-10);
    EXPECT_NEAR(r.Ok(KX_GAS_LK_Pc_(kCH4.data(), r.m, 255, &r.c)), 46.04, 1e-10);
    EXPECT_EQ(r.Ok(KX_GAS_LK_MM_(kCH4.data(), r.m, 255, &r.c)), 16.043);
    EXPECT_NEAR(r.Ok(KX_GAS_LK_R_(kCH4.data(), r.m, 255, &r.c)), 8.31451 / 16.043, 1e-15);
    // the scale of the fractions does not matter
    Comp twice = kGas5;
    for (double& v : twice) v *= 2;
    EXPECT_EQ(KX_GAS_LK_ZPT_(50, 15, twice.data(), r.m, 255, &r.c), KX_GAS_LK_ZPT_(50, 15, kGas5.data(), r.m, 255, &r.c));
}

TEST(LKConstants, ZeroComposition) {
    Call r;
    const Comp z(56, 0.0);
    EXPECT_EQ(r.Ok(KX_GAS_LK_R_(z.data(), r.m, 255, &r.c)), 0);
    EXPECT_EQ(KX_GAS_LK_Pc_(z.data(), r.m, 255, &r.c), 0);
    EXPECT_EQ(r.c, 1);
    EXPECT_EQ(r.Msg(), "KX_GAS_LK_Pc; Unknown Error.");
}

TEST(LKHeatingValue, ColumnsAndUnits) {
    Call r;
    const std::string c = Text("\xB0" "c"), empty = Text(""), K = Text("K");
    EXPECT_NEAR(r.Ok(KX_GAS_LK_LHV_(15, U(c), kCH4.data(), r.m, 255, &r.c)), 802.69 / 16.043 * 1000, 1e-9);
    EXPECT_NEAR(r.Ok(KX_GAS_LK_LHV_(15.0009, U(empty), kCH4.data(), r.m, 255, &r.c)), 802.69 / 16.043 * 1000, 1e-9);
    EXPECT_NEAR(r.Ok(KX_GAS_LK_HHV_(25, U(c), kCH4.data(), r.m, 255, &r.c)), 890.63 / 16.043 * 1000, 1e-9);
    for (auto [t, u] : {std::pair{15.002, c}, {20.0, c}, {288.15, K}}) {
        EXPECT_EQ(KX_GAS_LK_LHV_(t, U(u), kCH4.data(), r.m, 255, &r.c), 0);
        EXPECT_EQ(r.c, 69);
        EXPECT_EQ(r.Msg(), "KX_GAS_LK_LHV; No valid reference temperature.");
    }
    EXPECT_EQ(r.Ok(KX_GAS_LK_HHV_(0, U(c), Mix({{44, 50}, {47, 50}}).data(), r.m, 255, &r.c)), 0);
    // the fractions as passed: half the gas, half the heating value
    EXPECT_NEAR(r.Ok(KX_GAS_LK_LHV_(15, U(c), Mix({{1, 50}}).data(), r.m, 255, &r.c)), 802.69 / 16.043 * 500, 1e-9);
}

TEST(LKComposition, ConversionAndCheckSum) {
    Call r;
    Comp a = Mix({{4, 50}, {5, 50}});  // isomers of one molar mass keep their ratio
    const std::string mass = Text(" mass% "), bad = Text("mol"), origin = Text("X; ");
    KX_GAS_LK_Convert_Comp_(a.data(), U(mass), U(origin), r.m, 255, &r.c);
    EXPECT_EQ(r.c, 0);
    EXPECT_NEAR(a[3], 50, 1e-12);
    KX_GAS_LK_Convert_Comp_(a.data(), U(bad), U(origin), r.m, 255, &r.c);
    EXPECT_EQ(r.c, 17);
    EXPECT_EQ(r.Msg(), "X; MOL is not a valid fraction type.");
    Comp n = Mix({{56, -0.0001}});
    KX_GAS_LK_Convert_Comp_(n.data(), U(Text("")), U(origin), r.m, 255, &r.c);
    EXPECT_EQ(r.Msg(), "X; Fraction C2H2 smaller than 0.");
    EXPECT_TRUE(KX_GAS_LK_CheckSum_(Mix({{1, 50}, {2, 49.5}}).data(), 1, r.m, 255, &r.c));
    EXPECT_FALSE(KX_GAS_LK_CheckSum_(Mix({{1, 50}, {2, 49.5}}).data(), 0.5, r.m, 255, &r.c));
    EXPECT_FALSE(KX_GAS_LK_CheckSum_(kCH4.data(), 10.5, r.m, 255, &r.c));
    EXPECT_EQ(r.Msg(), "KX_GAS_LK_CHECK_SUM; Tolerance>10%.");
}

struct RangeCase {
    const char* name;
    std::function<double(Call&)> call;
    std::int32_t code;
    std::string msg;
};

const RangeCase kRanges[] = {
    {"T_above_4Tc", [](Call& r) { return KX_GAS_LK_ZPT_(1, 500, kCH4.data(), r.m, 255, &r.c); }, 3,
     "KX_GAS_LK_ZPT; Temperature higher than maximum value of 489.170 " + deg + "."},
    {"T_below_0p3Tc", [](Call& r) { return KX_GAS_LK_DPT_(1, -216, kCH4.data(), r.m, 255, &r.c); }, 2,
     "KX_GAS_LK_DPT; Temperature lower than minimum value of -215.976 " + deg + "."},
    {"P_zero", [](Call& r) { return KX_GAS_LK_ZPT_(0, 20, kCH4.data(), r.m, 255, &r.c); }, 4,
     "KX_GAS_LK_ZPT; Pressure lower than or equal to minimum value of 0.000 bar(a)."},
    // below 1e-6 bar the Z iteration cannot settle: a range message, not a
    // failed iteration
    {"P_denormal", [](Call& r) { return KX_GAS_LK_ZPT_(5e-324, 20, kCH4.data(), r.m, 255, &r.c); }, 4,
     "KX_GAS_LK_ZPT; Pressure lower than minimum value of 0.000 bar(a)."},
    {"P_tiny_entropy", [](Call& r) { return KX_GAS_LK_SPT_(1e-300, 20, kCH4.data(), r.m, 255, &r.c); }, 4,
     "KX_GAS_LK_SPT; Pressure lower than minimum value of 0.000 bar(a)."},
    {"P_tiny_flash", [](Call& r) { return KX_GAS_LK_TPS_(1e-300, 10, kCH4.data(), r.m, 255, &r.c); }, 4,
     "KX_GAS_LK_TPS; Pressure lower than minimum value of 0.000 bar(a)."},
    {"P_tiny_viscosity", [](Call& r) { return KX_GAS_LK_DVPT_(1e-7, 20, kCH4.data(), r.m, 255, &r.c); }, 4,
     "KX_GAS_LK_DVPT; Pressure lower than minimum value of 0.000 bar(a)."},
    {"P_above_20Pc", [](Call& r) { return KX_GAS_LK_VPT_(921, 20, kCH4.data(), r.m, 255, &r.c); }, 5,
     "KX_GAS_LK_VPT; Pressure higher than maximum value of 920.800 bar(a)."},
    {"helium_at_20C", [](Call& r) { return KX_GAS_LK_ZPT_(1, 20, Pure(43).data(), r.m, 255, &r.c); }, 3,
     "KX_GAS_LK_ZPT; Temperature higher than maximum value of -251.670 " + deg + "."},
    // the ideal-gas part ends at -175 °C: enthalpy refused below it
    {"enthalpy_below_ideal_window", [](Call& r) { return KX_GAS_LK_HPT_(1, -200, kCH4.data(), r.m, 255, &r.c); }, 2,
     "KX_GAS_LK_HPT; Temperature lower than minimum value of -175.000 " + deg + "."},
    {"cp_above_ideal_window", [](Call& r) { return KX_GAS_LK_CpPT_(1, 1300, kHeavy.data(), r.m, 255, &r.c); }, 3,
     "KX_GAS_LK_CpPT; Temperature higher than maximum value of 1200.000 " + deg + "."},
    {"TPH_above_bracket", [](Call& r) { return KX_GAS_LK_TPH_(10, 1e5, kCH4.data(), r.m, 255, &r.c); }, 9,
     "KX_GAS_LK_TPH; Enthalpy higher than maximum value of"},
    {"DVPT_hydrogen", [](Call& r) { return KX_GAS_LK_DVPT_(10, 20, Mix({{1, 74.9999}, {46, 25.0001}}).data(), r.m, 255, &r.c); },
     148, "KX_GAS_LK_DVPT; H2 larger than 25 mol%."},
    {"DVPT_below_Tc", [](Call& r) { return KX_GAS_LK_DVPT_(10, -100, kCH4.data(), r.m, 255, &r.c); }, 2,
     "KX_GAS_LK_DVPT; Temperature lower than minimum value of -82.570 " + deg + "."},
    {"KVPT_relabels", [](Call& r) { return KX_GAS_LK_KVPT_(10, -100, kCH4.data(), r.m, 255, &r.c); }, 2,
     "KX_GAS_LK_KVPT; Temperature lower than minimum value of -82.570 " + deg + "."},
    // no value in the ratio table at Tr = 1.02, Pr = 5: reported, not 0
    {"DVPT_outside_ratio_table", [](Call& r) { return KX_GAS_LK_DVPT_(5 * 46.04, 1.02 * 190.58 - 273.15, kCH4.data(), r.m, 255, &r.c); },
     5, "KX_GAS_LK_DVPT; No viscosity ratio for this reduced state."},
};

class LKRange : public ::testing::TestWithParam<RangeCase> {};
TEST_P(LKRange, CodeAndMessage) {
    Call r;
    EXPECT_EQ(GetParam().call(r), 0);
    EXPECT_EQ(r.c, GetParam().code);
    EXPECT_EQ(r.Msg().substr(0, GetParam().msg.size()), GetParam().msg);
}
INSTANTIATE_TEST_SUITE_P(Messages, LKRange, ::testing::ValuesIn(kRanges),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(LKViscosity, TableEdgesHaveValues) {
    Call r;
    // Tr = 3 and Pr = 7 themselves, which the range admits
    EXPECT_GT(r.Ok(KX_GAS_LK_DVPT_(10, 3 * 190.58 - 273.15, kCH4.data(), r.m, 255, &r.c)), 0);
    EXPECT_GT(r.Ok(KX_GAS_LK_DVPT_(7 * 46.04 * (1 - 1e-15), 20, kCH4.data(), r.m, 255, &r.c)), 0);
    EXPECT_NEAR(r.Ok(KX_GAS_LK_DVPT_(1, 20, kCH4.data(), r.m, 255, &r.c)), 11e-6, 1e-6);
}

// Reference state: h and s are 0 at 0.01 °C and 0.006112 bar for every
// composition; cp is the temperature derivative of h and T ds/dT; the
// caloric properties agree with the compression factor.
TEST(LKIdentities, ReferenceStateAndDerivatives) {
    for (const Comp* x : {&kGas5, &kHeavy}) {
        Call r;
        EXPECT_NEAR(r.Ok(KX_GAS_LK_HPT_(0.006112, 0.01, x->data(), r.m, 255, &r.c)), 0, 1e-9);
        EXPECT_NEAR(r.Ok(KX_GAS_LK_SPT_(0.006112, 0.01, x->data(), r.m, 255, &r.c)), 0, 1e-12);
        for (auto [p, t] : {std::pair{1.0, 100.0}, {50.0, 150.0}, {80.0, 300.0}}) {
            // the equation of state is solved to a residual of 1e-5, which
            // the difference quotients see at about 1e-4 of cp
            const double d = 0.01;
            auto h = [&](double T) { return KX_GAS_LK_HPT_(p, T, x->data(), r.m, 255, &r.c); };
            auto s = [&](double T) { return KX_GAS_LK_SPT_(p, T, x->data(), r.m, 255, &r.c); };
            const double cp = r.Ok(KX_GAS_LK_CpPT_(p, t, x->data(), r.m, 255, &r.c));
            EXPECT_NEAR((h(t + d) - h(t - d)) / (2 * d), cp, 2e-4 * cp);
            EXPECT_NEAR((s(t + d) - s(t - d)) / (2 * d) * (t + 273.15), cp, 2e-4 * cp);
            const double k = r.Ok(KX_GAS_LK_KPT_(p, t, x->data(), r.m, 255, &r.c));
            EXPECT_GT(k, 1);
            EXPECT_LT(k, 1.7);
        }
    }
}

// T(h) and T(s) return T to 1e-6 K over the range of three compositions.
TEST(LKFlash, RoundTrips) {
    int n = 0, bad = 0;
    for (const Comp* x : {&kCH4, &kGas5, &kHeavy}) {
        Call r;
        const double tc = KX_GAS_LK_Tc_(x->data(), r.m, 255, &r.c), pc = KX_GAS_LK_Pc_(x->data(), r.m, 255, &r.c);
        const double tLo = std::fmax(0.3 * (tc + 273.15) - 273.15, -175), tHi = std::fmin(4 * (tc + 273.15) - 273.15, 1200);
        for (double p : {0.5, 10.0, 0.9 * pc, 3 * pc, 19 * pc})
            for (double t = tLo + 0.2; t < tHi - 0.2; t += (tHi - tLo) / 23) {
                const double h = KX_GAS_LK_HPT_(p, t, x->data(), r.m, 255, &r.c);
                if (r.c != 0) continue;  // a state the equation cannot give is reported, not a flash case
                const double s = KX_GAS_LK_SPT_(p, t, x->data(), r.m, 255, &r.c);
                const double tH = KX_GAS_LK_TPH_(p, h, x->data(), r.m, 255, &r.c);
                const bool okH = r.c == 0 && std::fabs(tH - t) < 1e-6;
                const double tS = KX_GAS_LK_TPS_(p, s, x->data(), r.m, 255, &r.c);
                const bool okS = r.c == 0 && std::fabs(tS - t) < 1e-6;
                ++n;
                if (!(okH && okS)) {
                    ++bad;
                    ADD_FAILURE() << "p=" << p << " t=" << t << " " << tH - t << " " << tS - t << " " << r.Msg();
                }
            }
    }
    EXPECT_EQ(bad, 0) << "of " << n;
    EXPECT_GT(n, 100);
}

// The property exports of (P, T), the flashes and the viscosities.
using PT = double (*)(double, double, const double*, unsigned char*, std::int32_t, std::int32_t*);
const std::pair<const char*, PT> kPT[] = {
    {"KX_GAS_LK_ZPT", KX_GAS_LK_ZPT_},   {"KX_GAS_LK_DPT", KX_GAS_LK_DPT_},   {"KX_GAS_LK_VPT", KX_GAS_LK_VPT_},
    {"KX_GAS_LK_HPT", KX_GAS_LK_HPT_},   {"KX_GAS_LK_SPT", KX_GAS_LK_SPT_},   {"KX_GAS_LK_CpPT", KX_GAS_LK_CpPT_},
    {"KX_GAS_LK_CvPT", KX_GAS_LK_CvPT_}, {"KX_GAS_LK_KPT", KX_GAS_LK_KPT_},   {"KX_GAS_LK_TPH", KX_GAS_LK_TPH_},
    {"KX_GAS_LK_TPS", KX_GAS_LK_TPS_},   {"KX_GAS_LK_HPS", KX_GAS_LK_HPS_},   {"KX_GAS_LK_DVPT", KX_GAS_LK_DVPT_},
    {"KX_GAS_LK_KVPT", KX_GAS_LK_KVPT_}};

// The lowest pressure, 1e-6 bar, answers in every export of pressure: at
// 20 °C, and through the flashes back to 20 °C.
TEST(LKRangeEdges, LowestPressureAnswers) {
    constexpr double P = 1e-6;
    Call r;
    const double h = r.Ok(KX_GAS_LK_HPT_(P, 20, kGas5.data(), r.m, 255, &r.c));
    const double s = r.Ok(KX_GAS_LK_SPT_(P, 20, kGas5.data(), r.m, 255, &r.c));
    for (const auto& [name, f] : kPT) {
        const std::string n(name);
        const bool byEntropy = n.ends_with("TPS") || n.ends_with("HPS");
        const double v = f(P, byEntropy ? s : n.ends_with("TPH") ? h : 20, kGas5.data(), r.m, 255, &r.c);
        EXPECT_EQ(r.c, 0) << name << ": " << r.Msg();
        if (n.ends_with("TPH") || n.ends_with("TPS")) {
            EXPECT_NEAR(v, 20, 1e-6) << name;
        }
    }
}

// Every export over hostile inputs and compositions answers in its form.
TEST(LKSweep, EveryExportAnswersInItsForm) {
    const double nan = std::nan("");
    // the limits: the lowest pressure, 20 Pc of methane, the ideal-gas window
    const double limits[] = {1e-6, 920.8, -175, 1200};
    std::vector<double> inputs = HostileInputs(limits);
    for (double x : {1e-300, -273.15, 20.0}) inputs.push_back(x);
    const std::vector<Comp> comps = {kCH4, Comp(56, 0.0), Mix({{1, nan}}), Mix({{1, -5}, {2, 105}}),
                                     Mix({{1, 1e300}, {2, 1e300}}), Pure(43), Pure(46)};
    auto check = [](const char* name, double v, const Call& r) {
        if (r.c == 0) {
            EXPECT_TRUE(std::isfinite(v)) << name;
            EXPECT_EQ(r.Msg(), "") << name;
        } else {
            EXPECT_EQ(v, 0) << name;
            EXPECT_EQ(r.Msg().rfind(std::string(name) + ";", 0), 0u) << name << ": " << r.Msg();
        }
    };
    for (const Comp& x : comps) {
        Call r;
        check("KX_GAS_LK_MM", KX_GAS_LK_MM_(x.data(), r.m, 255, &r.c), r);
        check("KX_GAS_LK_Pc", KX_GAS_LK_Pc_(x.data(), r.m, 255, &r.c), r);
        check("KX_GAS_LK_Tc", KX_GAS_LK_Tc_(x.data(), r.m, 255, &r.c), r);
        const double pMax = 20 * KX_GAS_LK_Pc_(x.data(), r.m, 255, &r.c);
        for (const auto& [name, f] : kPT)
            for (double a : inputs)
                for (double b : inputs) {
                    check(name, f(a, b, x.data(), r.m, 255, &r.c), r);
                    // no answer from a pressure outside 1e-6 bar to 20 Pc
                    // (the viscosities stop at 7 Pc)
                    if (r.c == 0) {
                        EXPECT_TRUE(a >= 1e-6 && a <= pMax) << name << "(" << a << ", " << b << ")";
                    }
                }
        for (double t : inputs) {
            const std::string u = Text("abc");
            check("KX_GAS_LK_LHV", KX_GAS_LK_LHV_(t, U(u), x.data(), r.m, 255, &r.c), r);
        }
    }
}

}  // namespace
