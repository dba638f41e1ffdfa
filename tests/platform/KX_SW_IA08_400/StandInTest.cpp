// The IAPWS-08 seawater stand-in through its exports: the check values of
// IAPWS R13-08 Table 8, the salinity scale, the freezing point against the
// melting of pure ice, osmotic pressure, surface tension, inverses, range
// messages and the hostile-input sweep over all 14 exports.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "platform/outside/KX_SW_IA08_400/KX_SW_IA08_400.h"
#include "tests/libraries/ExportSweep.h"

namespace {

using F2 = double (*)(double, double, unsigned char*, std::int32_t, std::int32_t*);
using F3 = double (*)(double, double, double, unsigned char*, std::int32_t, std::int32_t*);

#define KX_CALL(expr) [&](unsigned char* m, std::int32_t mx, std::int32_t* c) { return expr; }

double Ok(const TCallResult& r) {
    EXPECT_EQ(r.code, 0) << r.msg;
    EXPECT_EQ(r.msg, "");
    return r.value;
}
double Call3(F3 f, double a, double b, double c3) { return Ok(Invoke(KX_CALL(f(a, b, c3, m, mx, c)))); }
double Call2(F2 f, double a, double b) { return Ok(Invoke(KX_CALL(f(a, b, m, mx, c)))); }

constexpr double kSn = 35.16504;            // g/kg
constexpr double kPc = 998.98675;           // bar(g): 1e8 Pa absolute
double Digits9(double v) { return 0.5 * std::pow(10.0, std::floor(std::log10(std::fabs(v))) - 8); }

// R13-08 Table 8, seawater column: (a) standard seawater at 0 °C and the
// surface, (c) at 1e8 Pa; nine digits (h and s of (a) are zero by the
// reference state: within 1e-9).
TEST(SeawaterIA08, Table8Seawater) {
    struct Row {
        double P, rho, cp, w, h, s;
    };
    for (Row r : {Row{0, 0.102810720e4, 0.398648579e1, 0.144900246e4, 0, 0},
                  Row{kPc, 0.107092645e4, 0.377190387e1, 0.162198998e4, 0.907439992e2, -0.160551219e-1}}) {
        EXPECT_NEAR(Call3(KX_SW_IA08_DPTSa_, r.P, 0, kSn), r.rho, Digits9(r.rho)) << r.P;
        EXPECT_NEAR(Call3(KX_SW_IA08_VPTSa_, r.P, 0, kSn), 1 / r.rho, Digits9(r.rho) / (r.rho * r.rho)) << r.P;
        EXPECT_NEAR(Call3(KX_SW_IA08_CpPTSa_, r.P, 0, kSn), r.cp, Digits9(r.cp)) << r.P;
        EXPECT_NEAR(Call3(KX_SW_IA08_WPTSa_, r.P, 0, kSn), r.w, Digits9(r.w)) << r.P;
        EXPECT_NEAR(Call3(KX_SW_IA08_HPTSa_, r.P, 0, kSn), r.h, r.h == 0 ? 1e-9 : Digits9(r.h)) << r.P;
        EXPECT_NEAR(Call3(KX_SW_IA08_SPTSa_, r.P, 0, kSn), r.s, r.s == 0 ? 1e-9 : Digits9(r.s)) << r.P;
    }
}

// The inverses come back to the temperature, across the whole range, also
// around and below 0 °C, where the search's stopping width (relative to its
// upper end in °C) was never reached.
TEST(SeawaterIA08, InversesReturnTheTemperature) {
    for (double Pg : {0.0, 100.0, 1000.0}) {
        for (double T : {-12.0, -1.0, -1e-3, 0.0, 1e-4, 10.0, 40.0, 80.0}) {
            for (double Sa : {0.0, 20.0, 42.0}) {
                const double h = Call3(KX_SW_IA08_HPTSa_, Pg, T, Sa), s = Call3(KX_SW_IA08_SPTSa_, Pg, T, Sa);
                const double Pa = Pg + 1.01325;
                EXPECT_NEAR(Call3(KX_SW_IA08_TPHSa_, Pa, h, Sa), T, 1e-9) << Pg << " " << T << " " << Sa;
                EXPECT_NEAR(Call3(KX_SW_IA08_TPSSa_, Pa, s, Sa), T, 1e-9) << Pg << " " << T << " " << Sa;
                EXPECT_NEAR(Call3(KX_SW_IA08_HPSSa_, Pa, s, Sa), h, 1e-6) << Pg << " " << T << " " << Sa;
            }
        }
    }
}

// Reference-composition salinity of PSS-78: conductivity 42.914 mS/cm at
// 15 °C of the 1968 scale (14.9964 °C) and the surface is practical
// salinity 35, 35.16504 g/kg; the conductivity comes back from the salinity.
TEST(SeawaterIA08, SalinityScale) {
    EXPECT_NEAR(Call3(KX_SW_IA08_SaCoPT_, 42.914, 0, 15 / 1.00024), kSn, 1e-6);
    const double lo = 2 * kSn / 35, hi = 42 * kSn / 35;  // the ends of practical salinity 2 to 42
    for (double Sa : {lo, 5.0, kSn, hi}) {
        for (double T : {-2.0, 15.0, 35.0}) {
            for (double P : {0.0, 500.0, 1000.0}) {
                const double Co = Call3(KX_SW_IA08_CoSaPT_, Sa, P, T);
                EXPECT_NEAR(Call3(KX_SW_IA08_SaCoPT_, Co, P, T), Sa, 1e-14 * Sa) << Sa << " " << T << " " << P;
            }
        }
    }
    // The ends are let through within rounding only.
    const double coLo = Call3(KX_SW_IA08_CoSaPT_, lo, 0, 15), coHi = Call3(KX_SW_IA08_CoSaPT_, hi, 0, 15);
    EXPECT_EQ(Invoke(KX_CALL(KX_SW_IA08_SaCoPT_(coLo * (1 - 1e-12), 0, 15, m, mx, c))).code, 23);
    EXPECT_EQ(Invoke(KX_CALL(KX_SW_IA08_SaCoPT_(coHi * (1 + 1e-12), 0, 15, m, mx, c))).code, 24);
}

// Pure water freezes where ice Ih melts: 273.152519 K at 101325 Pa (the
// normal melting point of R10-06); salt lowers it by about 1.92 K at
// standard salinity, pressure by about 0.075 K per 10 bar.
TEST(SeawaterIA08, FreezingPoint) {
    EXPECT_NEAR(Call2(KX_SW_IA08_TfPSa_, 1.01325, 0), 0.002519, 2e-6);
    const double tf = Call2(KX_SW_IA08_TfPSa_, 1.01325, kSn);
    EXPECT_NEAR(tf, -1.919, 0.002);
    EXPECT_NEAR(Call2(KX_SW_IA08_TfPSa_, 11.01325, kSn) - tf, -0.0757, 0.002);
}

// Osmotic pressure: zero without salt, about 25.9 bar for standard seawater
// at 25 °C, growing with the salinity.
TEST(SeawaterIA08, OsmoticPressure) {
    EXPECT_EQ(Call3(KX_SW_IA08_PosmPTSa_, 0, 25, 0), 0);
    const double p = Call3(KX_SW_IA08_PosmPTSa_, 0, 25, kSn);
    EXPECT_NEAR(p, 25.92, 0.01);
    EXPECT_GT(Call3(KX_SW_IA08_PosmPTSa_, 0, 25, kSn + 5), p);
    EXPECT_LT(Call3(KX_SW_IA08_PosmPTSa_, 0, 25, 10), p);
}

// Surface tension: pure water by IAPWS R1-76 (75.65 mN/m at 0.01 °C, 71.97
// at 25 °C), and the seawater factor 1 + 3.766e-4 S + 2.347e-6 S t.
TEST(SeawaterIA08, SurfaceTension) {
    EXPECT_NEAR(Call2(KX_SW_IA08_STTSa_, 25, 0), 0.07197, 5e-6);
    EXPECT_NEAR(Call2(KX_SW_IA08_STTSa_, 0.01, 0), 0.07565, 5e-6);
    const double w = Call2(KX_SW_IA08_STTSa_, 20, 0);
    EXPECT_NEAR(Call2(KX_SW_IA08_STTSa_, 20, 35) / w, 1 + 3.766e-4 * 35 + 2.347e-6 * 35 * 20, 1e-12);
}

const std::string deg = "\xB0" "C";

struct TRange {
    const char* name;
    TCallResult (*call)();
    std::int32_t code;
    std::string msg;
};
void PrintTo(const TRange& r, std::ostream* os) { *os << r.name; }
#define KX_ROW(expr) [] { return Invoke(KX_CALL(expr)); }

const TRange kRange[] = {
    {"DPTSa_negative_gauge", KX_ROW(KX_SW_IA08_DPTSa_(-1, 10, 35, m, mx, c)), 4,
     "KX_SW_IA08_DPTSa; Pressure lower than minimum value of 0.000 bar(g)."},
    {"HPTSa_hot", KX_ROW(KX_SW_IA08_HPTSa_(0, 81, 35, m, mx, c)), 3,
     "KX_SW_IA08_HPTSa; Temperature higher than maximum value of 80.000 " + deg + "."},
    {"WPTSa_brine", KX_ROW(KX_SW_IA08_WPTSa_(0, 10, 43, m, mx, c)), 24,
     "KX_SW_IA08_WPTSa; Salinity higher than maximum value of 42.000 g/kg."},
    {"TfPSa_gauge_zero", KX_ROW(KX_SW_IA08_TfPSa_(0, 35, m, mx, c)), 4,
     "KX_SW_IA08_TfPSa; Pressure lower than minimum value of 0.010 bar(a)."},
    {"TPHSa_above_80C", KX_ROW(KX_SW_IA08_TPHSa_(1.01325, 400, 35, m, mx, c)), 9,
     "KX_SW_IA08_TPHSa; Enthalpy higher than maximum value of 320.538 kJ/kg."},
    {"SaCoPT_negative", KX_ROW(KX_SW_IA08_SaCoPT_(-1, 0, 15, m, mx, c)), 22,
     "KX_SW_IA08_SaCoPT; Conductivity lower than minimum value of 0.000 mS/cm."},
    {"SaCoPT_fresh", KX_ROW(KX_SW_IA08_SaCoPT_(1, 0, 15, m, mx, c)), 23,
     "KX_SW_IA08_SaCoPT; Salinity lower than minimum value of 2.009 g/kg."},
    {"CoSaPT_cold", KX_ROW(KX_SW_IA08_CoSaPT_(35, 0, -3, m, mx, c)), 2,
     "KX_SW_IA08_CoSaPT; Temperature lower than minimum value of -2.000 " + deg + "."},
    {"STTSa_cold_brine", KX_ROW(KX_SW_IA08_STTSa_(0, 40, m, mx, c)), 24,
     "KX_SW_IA08_STTSa; Salinity higher than maximum value of 38.000 g/kg."},
};

class SeawaterIA08Range : public ::testing::TestWithParam<TRange> {};
TEST_P(SeawaterIA08Range, GivesCodeAndText) {
    const TCallResult r = GetParam().call();
    EXPECT_EQ(r.value, 0);
    EXPECT_EQ(r.code, GetParam().code);
    EXPECT_EQ(r.msg, GetParam().msg);
}
INSTANTIATE_TEST_SUITE_P(Messages, SeawaterIA08Range, ::testing::ValuesIn(kRange),
                         [](const auto& info) { return std::string(info.param.name); });

// Every export over every combination of awkward inputs: an answer with
// code 0, an empty message and a finite value, or 0 with a code and a
// message under the export's own origin.
struct TExport {
    const char* name;
    F2 f2;
    F3 f3;
};
void PrintTo(const TExport& e, std::ostream* os) { *os << e.name; }
#define KX_ROW2(Name, A, B) TExport{#Name, Name, nullptr},
#define KX_ROW3(Name, A, B, C) TExport{#Name, nullptr, Name},
const TExport kExports[] = {KX_SW_IA08_400_EXPORT_ROWS(KX_ROW2, KX_ROW3)};

TEST(SeawaterIA08, ExportsAsManyAsTheAddInImports) { EXPECT_EQ(std::size(kExports), 14u); }

const std::vector<double> kInputs = {std::nan(""), std::numeric_limits<double>::infinity(), -1e300, -1, 0,
                                     0.01, 1.01325, 2, 35, 42.0000001, 80, 1000.0000001};

class SeawaterIA08Sweep : public ::testing::TestWithParam<TExport> {};
TEST_P(SeawaterIA08Sweep, AnswersEveryInputSoundly) {
    const TExport& e = GetParam();
    const std::string origin = std::string(e.name, std::string(e.name).size() - 1) + ";";
    for (double a : kInputs)
        for (double b : kInputs)
            for (double c3 : e.f3 ? kInputs : std::vector<double>{0}) {
                unsigned char m[256];
                m[0] = 77;  // a stale message the export must replace
                std::int32_t c = -1;
                const double v = e.f3 ? e.f3(a, b, c3, m, 255, &c) : e.f2(a, b, m, 255, &c);
                const std::string msg(reinterpret_cast<char*>(m + 1), m[0]);
                const std::string where = std::string(e.name) + "(" + std::to_string(a) + ", " + std::to_string(b) +
                                          ", " + std::to_string(c3) + ")";
                if (c == 0) {
                    EXPECT_TRUE(std::isfinite(v)) << where;
                    EXPECT_EQ(msg, "") << where;
                } else {
                    EXPECT_EQ(v, 0) << where;
                    EXPECT_EQ(msg.rfind(origin, 0), 0u) << where << ": " << msg;
                }
            }
}
INSTANTIATE_TEST_SUITE_P(AllExports, SeawaterIA08Sweep, ::testing::ValuesIn(kExports),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
