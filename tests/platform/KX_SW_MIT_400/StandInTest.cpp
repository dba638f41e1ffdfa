// KX_SW_MIT_400: the correlations of Sharqawy et al. (2010) against
// independent references within the accuracy the paper states for each
// (pure water: IAPWS through the IF97 library and the IAPWS 1994 surface
// tension; seawater: EOS-80 and the UNESCO specific heat at practical
// salinity 35), their inverses and exact relations, the PSS-78 pair, the
// range messages and the hostile-input sweep of every export.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "libraries/aqueous/KX_SW_EOS_400/KX_SW_EOS_400.h"
#include "platform/outside/KX_SW_MIT_400/KX_SW_MIT_400.h"
#include "platform/outside/KX_WS_IF97_400/KX_WS_IF97_400.h"
#include "tests/libraries/KX_SW_EOS_400/AnswerForm.h"

namespace {

using F2 = double (*)(double, double, unsigned char*, std::int32_t, std::int32_t*);
using F3 = double (*)(double, double, double, unsigned char*, std::int32_t, std::int32_t*);

TAnswer Call(F2 f, double a, double b) {
    return Ask([&](unsigned char* m, std::int32_t mx, std::int32_t* c) { return f(a, b, m, mx, c); });
}
TAnswer Call(F3 f, double a, double b, double c) {
    return Ask([&](unsigned char* m, std::int32_t mx, std::int32_t* code) { return f(a, b, c, m, mx, code); });
}
double Value(F2 f, double a, double b) {
    const TAnswer r = Call(f, a, b);
    EXPECT_EQ(r.code, 0) << r.msg;
    return r.value;
}
double Value(F3 f, double a, double b, double c) {
    const TAnswer r = Call(f, a, b, c);
    EXPECT_EQ(r.code, 0) << r.msg;
    return r.value;
}

constexpr double kSaRef35 = 35.16504;  // g/kg at practical salinity 35

// A correlation against a reference at (T, Sa), relative tolerance the
// paper's stated accuracy.
struct TReference {
    const char* name;
    F2 f;
    double T, Sa;
    double (*reference)(double T);
    double relative;
};
void PrintTo(const TReference& r, std::ostream* os) { *os << r.name; }

double If97(F2 f, double P, double T) { return Value(f, P, T); }
const TReference kReferences[] = {
    {"Density_Water_20C", KX_SW_MIT_DTSa_, 20, 0, [](double T) { return If97(KX_WS_IF97_DPT_, 1.01325, T); }, 2e-4},
    {"Density_Water_80C", KX_SW_MIT_DTSa_, 80, 0, [](double T) { return If97(KX_WS_IF97_DPT_, 1.01325, T); }, 2e-4},
    {"Density_Water_150C", KX_SW_MIT_DTSa_, 150, 0, [](double T) { return If97(KX_WS_IF97_DPT_, 5, T); }, 1e-3},
    {"HeatCapacity_Water_20C", KX_SW_MIT_CpTSa_, 20, 0, [](double T) { return If97(KX_WS_IF97_CpPT_, 1.01325, T); }, 3e-3},
    {"HeatCapacity_Water_90C", KX_SW_MIT_CpTSa_, 90, 0, [](double T) { return If97(KX_WS_IF97_CpPT_, 1.01325, T); }, 3e-3},
    {"Enthalpy_Water_25C", KX_SW_MIT_HTSa_, 25, 0, [](double T) { return If97(KX_WS_IF97_HPT_, 1.01325, T); }, 1e-3},
    {"Enthalpy_Water_90C", KX_SW_MIT_HTSa_, 90, 0, [](double T) { return If97(KX_WS_IF97_HPT_, 1.01325, T); }, 1e-3},
    {"Entropy_Water_25C", KX_SW_MIT_STSa_, 25, 0, [](double T) { return If97(KX_WS_IF97_SPT_, 1.01325, T); }, 1e-3},
    {"Entropy_Water_90C", KX_SW_MIT_STSa_, 90, 0, [](double T) { return If97(KX_WS_IF97_SPT_, 1.01325, T); }, 1e-3},
    {"Viscosity_Water_20C", KX_SW_MIT_DVTSa_, 20, 0, [](double T) { return If97(KX_WS_IF97_DVPT_, 1.01325, T); }, 1.5e-2},
    {"Viscosity_Water_150C", KX_SW_MIT_DVTSa_, 150, 0, [](double T) { return If97(KX_WS_IF97_DVPT_, 5, T); }, 1.5e-2},
    {"Conductivity_Water_20C", KX_SW_MIT_TCTSa_, 20, 0, [](double T) { return If97(KX_WS_IF97_TCPT_, 1.01325, T); }, 3e-2},
    {"Conductivity_Water_150C", KX_SW_MIT_TCTSa_, 150, 0, [](double T) { return If97(KX_WS_IF97_TCPT_, 5, T); }, 3e-2},
    {"SurfaceTension_Water_20C", KX_SW_MIT_STTSa_, 20, 0,
     [](double T) { unsigned char m[256]; std::int32_t c; return KX_WS_IF97_STT_(T, m, 255, &c); }, 1e-12},
    {"VapourPressure_Water_60C", KX_SW_MIT_PbTSa_, 60, 0,
     [](double T) { unsigned char m[256]; std::int32_t c; return KX_WS_IF97_PsatT_(T, m, 255, &c); }, 1e-3},
    {"VapourPressure_Water_180C", KX_SW_MIT_PbTSa_, 180, 0,
     [](double T) { unsigned char m[256]; std::int32_t c; return KX_WS_IF97_PsatT_(T, m, 255, &c); }, 1e-3},
    {"Density_Seawater_25C", KX_SW_MIT_DTSa_, 25, kSaRef35, [](double T) { return Value(KX_SW_EOS_DPTSa_, 0, T, 35); }, 1e-3},
    {"Density_Seawater_5C", KX_SW_MIT_DTSa_, 5, kSaRef35, [](double T) { return Value(KX_SW_EOS_DPTSa_, 0, T, 35); }, 1e-3},
    {"HeatCapacity_Seawater_25C", KX_SW_MIT_CpTSa_, 25, kSaRef35, [](double T) { return Value(KX_SW_EOS_CpPTSa_, 0, T, 35); }, 3e-3},
};
class Reference : public ::testing::TestWithParam<TReference> {};
TEST_P(Reference, WithinTheStatedAccuracy) {
    const TReference& r = GetParam();
    const double ref = r.reference(r.T);
    EXPECT_NEAR(Value(r.f, r.T, r.Sa), ref, r.relative * std::fabs(ref));
}
INSTANTIATE_TEST_SUITE_P(KX_SW_MIT_400, Reference, ::testing::ValuesIn(kReferences),
                         [](const auto& i) { return std::string(i.param.name); });

// The effect of salt where the paper gives it: seawater boils about 0.55 K
// higher at 35 g/kg; it is denser and more viscous than water.
TEST(KX_SW_MIT_400, SaltRaisesBoilingPointDensityAndViscosity) {
    const double tbWater = Value(KX_SW_MIT_TbPSa_, 1.01325, 0), tbSea = Value(KX_SW_MIT_TbPSa_, 1.01325, 35);
    EXPECT_NEAR(tbWater, 100, 0.05);
    EXPECT_NEAR(tbSea - tbWater, 0.55, 0.05);
    EXPECT_GT(Value(KX_SW_MIT_DTSa_, 20, 35), Value(KX_SW_MIT_DTSa_, 20, 0) + 25);
    EXPECT_NEAR(Value(KX_SW_MIT_DVTSa_, 20, 35) / Value(KX_SW_MIT_DVTSa_, 20, 0), 1.075, 0.01);
}

// Exact relations and the inverses' round trips.
TEST(KX_SW_MIT_400, InversesAndRelations) {
    for (double Sa : {0.0, 35.0, 70.0, 120.0})
        for (double T : {10.0, 25.0, 60.0, 119.0}) {
            const double h = Value(KX_SW_MIT_HTSa_, T, Sa), s = Value(KX_SW_MIT_STSa_, T, Sa);
            EXPECT_NEAR(Value(KX_SW_MIT_THSa_, h, Sa), T, 1e-6) << T << " " << Sa;
            EXPECT_NEAR(Value(KX_SW_MIT_TSSa_, s, Sa), T, 1e-6) << T << " " << Sa;
            EXPECT_NEAR(Value(KX_SW_MIT_HSSa_, s, Sa), h, 1e-6) << T << " " << Sa;
            const double pb = Value(KX_SW_MIT_PbTSa_, T, Sa);
            EXPECT_NEAR(Value(KX_SW_MIT_TbPSa_, pb, Sa), T, 1e-6) << T << " " << Sa;
            EXPECT_DOUBLE_EQ(Value(KX_SW_MIT_VTSa_, T, Sa), 1 / Value(KX_SW_MIT_DTSa_, T, Sa));
            EXPECT_DOUBLE_EQ(Value(KX_SW_MIT_KVTSa_, T, Sa),
                             Value(KX_SW_MIT_DVTSa_, T, Sa) / Value(KX_SW_MIT_DTSa_, T, Sa));
        }
}

// Conductivity and salinity are each other's partners to the last bits,
// also at the ends of practical salinity 2 to 42, which the salinity of the
// end's own conductivity no longer fails by a rounding (codes 23 and 24
// before); a hair further out is still outside.
TEST(KX_SW_MIT_400, SalinityFromConductivityOnTheReferenceCompositionScale) {
    EXPECT_NEAR(Value(KX_SW_MIT_SaCoPT_, 42.914, 0, 15), kSaRef35, 1e-6);
    const double lo = 2 * kSaRef35 / 35, hi = 42 * kSaRef35 / 35;
    for (double Sa : {lo, 2.1, 20.0, 35.0, 42.1, hi})
        for (double P : {0.0, 10.0, 500.0, 1000.0})
            for (double T : {-2.0, 10.0, 16.13, 35.0}) {
                const double co = Value(KX_SW_MIT_CoSaPT_, Sa, P, T);
                EXPECT_NEAR(Value(KX_SW_MIT_SaCoPT_, co, P, T), Sa, 1e-14 * Sa) << Sa << " " << P << " " << T;
            }
    const double coLo = Value(KX_SW_MIT_CoSaPT_, lo, 0, 15), coHi = Value(KX_SW_MIT_CoSaPT_, hi, 0, 15);
    EXPECT_EQ(Call(KX_SW_MIT_SaCoPT_, coLo * (1 - 1e-12), 0, 15).code, 23);
    EXPECT_EQ(Call(KX_SW_MIT_SaCoPT_, coHi * (1 + 1e-12), 0, 15).code, 24);
    const TAnswer low = Call(KX_SW_MIT_SaCoPT_, 1, 0, 15);
    EXPECT_EQ(low.code, 23);
    EXPECT_EQ(low.msg, "KX_SW_MIT_SaCoPT; Salinity lower than minimum value of 2.009 g/kg.");
}

TEST(KX_SW_MIT_400, RangeMessages) {
    const std::string deg = "\xB0" "C";
    const struct {
        F2 f;
        double a, b;
        std::int32_t code;
        std::string msg;
    } rows[] = {
        {KX_SW_MIT_STTSa_, 41, 35, 3, "KX_SW_MIT_STTSa; Temperature higher than maximum value of 40.000 " + deg + "."},
        {KX_SW_MIT_STTSa_, 20, 40.5, 24, "KX_SW_MIT_STTSa; Salinity higher than maximum value of 40.000 g/kg."},
        {KX_SW_MIT_HTSa_, 9, 35, 2, "KX_SW_MIT_HTSa; Temperature lower than minimum value of 10.000 " + deg + "."},
        {KX_SW_MIT_DTSa_, 181, 0, 3, "KX_SW_MIT_DTSa; Temperature higher than maximum value of 180.000 " + deg + "."},
        {KX_SW_MIT_DVTSa_, 20, 151, 24, "KX_SW_MIT_DVTSa; Salinity higher than maximum value of 150.000 g/kg."},
        {KX_SW_MIT_CpTSa_, 20, -1, 23, "KX_SW_MIT_CpTSa; Salinity lower than minimum value of 0.000 g/kg."},
        {KX_SW_MIT_TbPSa_, 16, 0, 5, ""},
        {KX_SW_MIT_THSa_, 0, 35, 8, ""},
        {KX_SW_MIT_TSSa_, 2, 35, 11, ""},
    };
    for (const auto& r : rows) {
        const TAnswer a = Call(r.f, r.a, r.b);
        EXPECT_EQ(a.code, r.code) << r.a << " " << r.b << ": " << a.msg;
        if (!r.msg.empty()) {
            EXPECT_EQ(a.msg, r.msg);
        }
        EXPECT_EQ(a.value, 0);
    }
}

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

std::vector<double> Hostile(const std::string& letter) {
    if (letter == "P") return {kNaN, kInf, -kInf, -1, 0, 1e-9, 0.00611, 1.01325, 15.5, 16, 1000, 1000.1, 1e300};
    if (letter == "T") return {kNaN, kInf, -kInf, -1e300, -2.1, -2, 0, 10, 35, 40, 120, 180, 200, 200.1, 1e300};
    if (letter == "Sa") return {kNaN, kInf, -kInf, -1e-9, 0, 2.0094, 40, 42.2, 120, 160, 240, 240.1, 999.99, 1000, 1e300};
    if (letter == "Co") return {kNaN, kInf, -kInf, -0.001, 0, 1, 42.914, 100, 1e300};
    if (letter == "H") return {kNaN, kInf, -kInf, -1e300, 0, 40, 200, 500, 1e300};
    return {kNaN, kInf, -kInf, -1e300, 0, 0.15, 0.5, 1.5, 1e300};  // entropy
}

struct TRow {
    const char* name;
    std::vector<std::string> letters;
    F2 f2;
    F3 f3;
};
void PrintTo(const TRow& r, std::ostream* os) { *os << r.name; }
#define ROW2(Name, Fn, A, B) TRow{#Name, {#A, #B}, Name, nullptr},
#define ROW3(Name, Fn, A, B, C) TRow{#Name, {#A, #B, #C}, nullptr, Name},
const std::vector<TRow> kRows = {KX_SW_MIT_400_FUNCTIONS(ROW2, ROW3)};

class Sweep : public ::testing::TestWithParam<TRow> {};
TEST_P(Sweep, HostileInputsGetAValueOrACodeAndItsMessage) {
    const TRow& r = GetParam();
    const std::string name = r.name, origin = name.substr(0, name.size() - 1);
    std::vector<std::vector<double>> axes;
    for (const auto& l : r.letters) axes.push_back(Hostile(l));
    int bad = 0;
    ForEachPoint(axes, [&](const std::vector<double>& x) {
        const TAnswer a = r.f3 ? Call(r.f3, x[0], x[1], x[2]) : Call(r.f2, x[0], x[1]);
        const auto ok = WellFormed(a, origin);
        if (!ok && ++bad <= 10) ADD_FAILURE() << r.name << Where(x) << ": " << ok.message();
    });
}
INSTANTIATE_TEST_SUITE_P(KX_SW_MIT_400, Sweep, ::testing::ValuesIn(kRows),
                         [](const auto& i) { return std::string(i.param.name); });

TEST(KX_SW_MIT_400, SixteenExports) { EXPECT_EQ(kRows.size(), 16u); }

// Every state of each function's stated range computes.
TEST(KX_SW_MIT_400, EveryStateInTheStatedRangesComputes) {
    int states = 0, bad = 0;
    const struct {
        F2 f;
        double tLo, tHi, saHi;
    } ranges[] = {{KX_SW_MIT_DTSa_, 0, 180, 160},  {KX_SW_MIT_VTSa_, 0, 180, 160},  {KX_SW_MIT_CpTSa_, 0, 180, 180},
                  {KX_SW_MIT_HTSa_, 10, 120, 120}, {KX_SW_MIT_STSa_, 10, 120, 120}, {KX_SW_MIT_DVTSa_, 0, 180, 150},
                  {KX_SW_MIT_KVTSa_, 0, 180, 150}, {KX_SW_MIT_TCTSa_, 0, 180, 160}, {KX_SW_MIT_STTSa_, 0, 40, 40},
                  {KX_SW_MIT_PbTSa_, 0, 200, 240}};
    for (const auto& r : ranges)
        ForEachPoint({Spaced(r.tLo, r.tHi, 40), Spaced(0, r.saHi, 16)}, [&](const std::vector<double>& x) {
            const TAnswer a = Call(r.f, x[0], x[1]);
            ++states;
            if ((a.code != 0 || !(a.value > 0)) && ++bad <= 10) ADD_FAILURE() << Where(x) << ": " << a.msg;
        });
    EXPECT_EQ(bad, 0) << "of " << states;
}

}  // namespace
