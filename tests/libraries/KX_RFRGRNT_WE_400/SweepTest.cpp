// Every export on hostile input: NaN, infinities, huge values, zero, and
// each fluid's limits and one step beyond them. Each call returns in bounded
// time with either a finite value, code 0 and no message, or a code and a
// message of its fluid. The value beside a failure is 0, except where a
// function passes its final step's value on with the message (DPT, HPT,
// SPT; SPH, DPH, HPS, DPS with their two-phase step), and then finite.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "tests/libraries/KX_RFRGRNT_WE_400/Exports.h"

namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();

// The limits of every fluid (°C, bar(a), kJ/kg, kJ/kgK), each with a step
// below and above it, and the hostile values.
std::vector<double> Inputs() {
    std::vector<double> v = {std::nan(""), kInf, -kInf, 1e300, -1e300, 0, -0.0, 0.5, 1, 200, 1500};
    const double limits[] = {-118.5, -103.3, -103.15, -88.15, -83.15, -78.15, -77.65, -73.15, 91.85, 99.85,
                             109.85, 126.85, 161.85, 176.85, 181.85, 183.68, 206.85, 30, 35, 60};
    for (double l : limits)
        for (double d : {-1e-9, 1e-9}) v.push_back(l + d);
    return v;
}

bool PassesValueOn(const std::string& name) {
    for (const char* f : {"_DPT_", "_HPT_", "_SPT_", "_SPH_", "_DPH_", "_HPS_", "_DPS_"})
        if (name.find(f) != std::string::npos) return true;
    return false;
}

class Sweep : public ::testing::TestWithParam<TExportRow> {};

TEST_P(Sweep, AnswersEveryInputSoundly) {
    const TExportRow& e = GetParam();
    const std::string name(e.name);
    const std::string fluid = name.substr(0, name.find("_WE_") + 3) + "_";  // "KX_NH3_WE_"
    const bool passesOn = PassesValueOn(name);
    const std::vector<double> in = Inputs();
    auto check = [&](double a, double b, auto call) {
        unsigned char m[256];
        m[0] = 77;  // a stale message the export must replace
        std::int32_t c = -1;
        const double v = call(m, &c);
        const std::string msg(reinterpret_cast<char*>(m + 1), m[0]);
        const std::string where = name + "(" + std::to_string(a) + ", " + std::to_string(b) + ")";
        EXPECT_TRUE(std::isfinite(v)) << where;
        if (c == 0) {
            EXPECT_EQ(msg, "") << where;
        } else {
            if (!passesOn) {
                EXPECT_EQ(v, 0) << where;
            }
            EXPECT_EQ(msg.rfind(fluid, 0), 0u) << where << ": " << msg;
        }
    };
    switch (e.inputs) {
        case 0:
            check(0, 0, [&](unsigned char* m, std::int32_t* c) { return e.f0(m, 255, c); });
            break;
        case 1:
            for (double a : in) check(a, 0, [&](unsigned char* m, std::int32_t* c) { return e.f1(a, m, 255, c); });
            break;
        default:
            for (double a : in)
                for (double b : in)
                    check(a, b, [&](unsigned char* m, std::int32_t* c) { return e.f2(a, b, m, 255, c); });
    }
}

INSTANTIATE_TEST_SUITE_P(AllExports, Sweep, ::testing::ValuesIn(kExports),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Exports, CatalogueHas135Rows) { EXPECT_EQ(std::size(kExports), 135u); }

}  // namespace
