// Every export of libKX_WS_IF97_400.so, called through its export header
// with every awkward input of its input letters (NaN, infinities, huge,
// zero, each limit and just past it): it returns, with a finite value and
// code 0 and an empty message, or with 0, a code of the shared set and a
// message that starts with its own origin.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "platform/outside/KX_WS_IF97_400/KX_WS_IF97_400.h"

namespace {

using F0 = double (*)(unsigned char*, std::int32_t, std::int32_t*);
using F1 = double (*)(double, unsigned char*, std::int32_t, std::int32_t*);
using F2 = double (*)(double, double, unsigned char*, std::int32_t, std::int32_t*);

struct Export {
    std::string name;  // exported name
    F0 f0;
    F1 f1;
    F2 f2;
};
void PrintTo(const Export& e, std::ostream* os) { *os << e.name; }

#define ROW0(E, F) Export{#E, E, nullptr, nullptr},
#define ROW1(E, F) Export{#E, nullptr, E, nullptr},
#define ROW2(E, F) Export{#E, nullptr, nullptr, E},
const std::vector<Export> kExports = {KX_WS_IF97_400_EXPORT_LIST(ROW0, ROW1, ROW2)};

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kTiny = std::numeric_limits<double>::denorm_min();

// Awkward values per input letter, in library units.
const std::vector<double>& Inputs(char letter) {
    static const std::vector<double> t = {kNaN, kInf, -kInf, -1e300, 1e300, kTiny, -273.15, -1e-9, 0, 0.01,
                                          0.010000000000047748, 0.0100001, 25, 100, 350, 373.9, 373.946,
                                          373.94600001, 800, 800.0000000000002, 1500, 2000, 2000.0000001};
    static const std::vector<double> p = {kNaN, kInf, -kInf, -1e300, 1e300, -1e-9, 0, kTiny, 1e-300,
                                          std::nextafter(1e-150, 0.0), 1e-150, 1e-14, 1e-9,
                                          0.00611212, 0.00611213, 0.01, 1, 99.99, 100, 165.2916, 165.3, 200,
                                          220.64, 220.6400001, 221, 500, 1000, 1000.0000001};
    static const std::vector<double> x = {kNaN, kInf, -kInf, -1e-12, 0, 1e-12, 0.5, 1, 1.0000000001, 2};
    static const std::vector<double> h = {kNaN, kInf, -kInf, -1e300, -100, -0.04, 0, 0.0001, 100, 419, 1500,
                                          1800, 2000, 2100, 2600, 2800, 3500, 4200, 5000, 7000, 8000, 1e300};
    static const std::vector<double> s = {kNaN, kInf, -kInf, -1, -0.0001, 0, 0.5, 2, 4.1, 4.4, 5, 6, 7, 8, 9,
                                          10, 12, 14, 1e300};
    switch (letter) {
        case 'T': return t;
        case 'P': return p;
        case 'X': return x;
        case 'H': return h;
        default: return s;
    }
}

// "KX_WS_IF97_DPT_" -> "DPT"
std::string ShortName(const std::string& exported) { return exported.substr(11, exported.size() - 12); }

class ExportSweep : public ::testing::TestWithParam<Export> {};

TEST_P(ExportSweep, EveryInputGivesAValueOrACodeAndItsMessage) {
    const Export& e = GetParam();
    const std::string name = ShortName(e.name);
    const std::string origin = "KX_WS_IF97_" + name + ";";
    const bool fraction = name[0] == 'X';
    const char a = name[name.size() - (e.f2 ? 2 : 1)], b = name.back();
    int failures = 0;
    unsigned char buf[256];
    std::int32_t code = 0;
    auto check = [&](double v, double in1, double in2) {
        const std::string msg(reinterpret_cast<const char*>(buf + 1), buf[0]);
        const bool good = code == 0 ? (msg.empty() && std::isfinite(v) && (!fraction || (v >= 0 && v <= 1)))
                                    : (code >= 1 && code <= 11 && v == 0 && msg.rfind(origin, 0) == 0);
        if (!good && ++failures <= 10)
            ADD_FAILURE() << e.name << "(" << in1 << ", " << in2 << ") = " << v << ", code " << code << ", \"" << msg
                          << "\"";
    };
    if (e.f0) {
        check(e.f0(buf, 255, &code), 0, 0);
        EXPECT_EQ(code, 0);
    } else if (e.f1) {
        for (double u : Inputs(a)) check(e.f1(u, buf, 255, &code), u, 0);
    } else {
        for (double u : Inputs(a))
            for (double w : Inputs(b)) check(e.f2(u, w, buf, 255, &code), u, w);
    }
}

INSTANTIATE_TEST_SUITE_P(KX_WS_IF97_400, ExportSweep, ::testing::ValuesIn(kExports),
                         [](const auto& info) { return info.param.name; });

// Mended: a tiny positive pressure passed the check "<= 0" and the functions
// of pressure with temperature, enthalpy or entropy failed with an unknown
// error (from below about 1e-150 bar, where the heat capacities square the
// reduced pressure, down to the density at 2.5e-308 bar and the entropy at
// denormals). Their range now ends at 1e-150 bar with code 4; from there
// on they answer. (The saturation temperature keeps its own lower end.)
TEST(KX_WS_IF97_400, TinyPressuresAreBelowTheRange) {
    int functions = 0;
    for (const Export& e : kExports) {
        const std::string name = ShortName(e.name);
        if (!e.f2 || name.size() < 2 || name[name.size() - 2] != 'P' || name.back() == 'X') continue;
        ++functions;
        const char second = name.back();
        unsigned char buf[256];
        std::int32_t code = -1;
        // Steam at 100 °C: its temperature, enthalpy or entropy at p.
        auto valid = [&](double p) {
            return second == 'T' ? 100 : (second == 'H' ? KX_WS_IF97_HPT_ : KX_WS_IF97_SPT_)(p, 100, buf, 255, &code);
        };
        for (double p : {kTiny, 1e-300, 1e-200, std::nextafter(1e-150, 0.0)}) {
            const double v = e.f2(p, 2600, buf, 255, &code);
            EXPECT_EQ(code, 4) << e.name << " at " << p;
            EXPECT_EQ(v, 0);
            EXPECT_EQ(std::string(reinterpret_cast<const char*>(buf + 1), buf[0]),
                      "KX_WS_IF97_" + name + "; Pressure lower than minimum value of 0.000 bar(a).");
        }
        for (double p : {1e-150, 1e-100, 1e-20}) {
            const double v = e.f2(p, valid(p), buf, 255, &code);
            EXPECT_EQ(code, 0) << e.name << " at " << p << ": "
                               << std::string(reinterpret_cast<const char*>(buf + 1), buf[0]);
            EXPECT_TRUE(std::isfinite(v));
        }
    }
    EXPECT_EQ(functions, 22);  // P with T (12), with H (5), with S (5)
}

TEST(KX_WS_IF97_400, FortyExportsGiveRealResults) {
    EXPECT_EQ(kExports.size(), 40u);
    unsigned char buf[256];
    std::int32_t code = -1;
    EXPECT_NEAR(KX_WS_IF97_PsatT_(100, buf, 255, &code), 1.01418, 5e-5);
    EXPECT_EQ(code, 0);
    EXPECT_EQ(KX_WS_IF97_DPT_(150, 900, buf, 20, &code), 0);
    EXPECT_EQ(code, 3);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(buf + 1), buf[0]), "KX_WS_IF97_DPT; Temp");
}

}  // namespace
