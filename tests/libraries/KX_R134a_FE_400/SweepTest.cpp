// Every export on hostile input: each call returns, and returns either a
// finite value with code 0 and no message, or 0 with a code and a message
// under its own origin.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "tests/libraries/KX_R134a_FE_400/Exports.h"

namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();

// Non-numbers, extremes, zero, values just outside every limit, and the
// critical point itself.
const double kInputs[] = {std::nan(""), kInf, -kInf, 1e300, -1e300, 0, -0.0, 1e-300, -1,
                          -103.3000001, 181.8500001, 101.0300001, 0.00389563, 700.0000001,
                          40.5659001, 1.0000001, -0.0000001, 577.2, 2.5, 40.5659, 101.03, 388.95, 1.7, 0.5};

class Sweep : public ::testing::TestWithParam<TExportRow> {};

TEST_P(Sweep, AnswersEveryInputSoundly) {
    const TExportRow& e = GetParam();
    const std::string origin = std::string(e.name, std::string(e.name).size() - 1) + ";";
    auto check = [&](double a, double b, auto call) {
        unsigned char m[256];
        m[0] = 77;
        std::int32_t c = -1;
        const double v = call(m, &c);
        const std::string msg(reinterpret_cast<char*>(m + 1), m[0]);
        const std::string where = std::string(e.name) + "(" + std::to_string(a) + ", " + std::to_string(b) + ")";
        if (c == 0) {
            EXPECT_TRUE(std::isfinite(v)) << where;
            EXPECT_EQ(msg, "") << where;
        } else {
            EXPECT_EQ(v, 0) << where;
            EXPECT_EQ(msg.rfind(origin, 0), 0u) << where << ": " << msg;
        }
    };
    switch (e.inputs) {
        case 0:
            check(0, 0, [&](unsigned char* m, std::int32_t* c) { return e.f0(m, 255, c); });
            break;
        case 1:
            for (double a : kInputs) check(a, 0, [&](unsigned char* m, std::int32_t* c) { return e.f1(a, m, 255, c); });
            break;
        default:
            for (double a : kInputs)
                for (double b : kInputs)
                    check(a, b, [&](unsigned char* m, std::int32_t* c) { return e.f2(a, b, m, 255, c); });
    }
}

INSTANTIATE_TEST_SUITE_P(AllExports, Sweep, ::testing::ValuesIn(kExports),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Exports, CatalogueHas36Rows) { EXPECT_EQ(std::size(kExports), 36u); }

}  // namespace
