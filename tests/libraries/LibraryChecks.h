// The checks every library of the standard property-function form passes,
// written once: a test file gives its library's tables and expands
// KX_LIBRARY_TESTS(Suite).
//
// - kFixed: the constants, bit for bit, with an empty message and code 0;
// - kRange: range messages and codes, byte for byte, under the export's
//   own origin;
// - kExports, kCount: the export table and the number of names it has;
// - kInputs: every export over a grid of hostile inputs (ExportSweep.h).
#pragma once

#include <cmath>
#include <cstdint>
#include <iterator>
#include <limits>
#include <string>

#include "tests/libraries/ExportSweep.h"

constexpr double kInf = std::numeric_limits<double>::infinity();

// A call of an export as a lambda over the buffer, the capacity and the code.
#define KX_CALL(expr) [&](unsigned char* m, std::int32_t mx, std::int32_t* c) { return expr; }
// The same, made into a row of a table: a function answering the call.
#define KX_ROW(expr) [] { return Invoke(KX_CALL(expr)); }

struct TFixedPoint {
    const char* name;
    TExport0 f;
    double value;
};

struct TRangeCase {
    const char* name;
    TCallResult (*call)();
    std::int32_t code;
    std::string msg;
};

inline void PrintTo(const TRangeCase& c, std::ostream* os) { *os << c.name; }

#define KX_LIBRARY_TESTS(Suite)                                                                           \
    TEST(Suite, Constants) {                                                                              \
        for (const TFixedPoint& p : kFixed) {                                                             \
            const TCallResult r = Invoke(KX_CALL(p.f(m, mx, c)));                                         \
            EXPECT_EQ(r.value, p.value) << p.name;                                                        \
            EXPECT_EQ(r.code, 0) << p.name;                                                               \
            EXPECT_EQ(r.msg, "") << p.name;                                                               \
        }                                                                                                 \
    }                                                                                                     \
    TEST(Suite, ExportsItsList) { EXPECT_EQ(std::size(kExports), kCount); }                               \
    class Suite##Range : public ::testing::TestWithParam<TRangeCase> {};                                  \
    TEST_P(Suite##Range, GivesCodeAndText) {                                                              \
        const TCallResult r = GetParam().call();                                                          \
        EXPECT_EQ(r.value, 0);                                                                            \
        EXPECT_EQ(r.code, GetParam().code);                                                               \
        EXPECT_EQ(r.msg, GetParam().msg);                                                                 \
    }                                                                                                     \
    INSTANTIATE_TEST_SUITE_P(Messages, Suite##Range, ::testing::ValuesIn(kRange),                         \
                             [](const auto& info) { return std::string(info.param.name); });              \
    class Suite##Sweep : public ::testing::TestWithParam<TExportRow> {};                                  \
    TEST_P(Suite##Sweep, AnswersEveryInputSoundly) { SweepExport(GetParam(), kInputs); }                  \
    INSTANTIATE_TEST_SUITE_P(AllExports, Suite##Sweep, ::testing::ValuesIn(kExports),                     \
                             [](const auto& info) { return std::string(info.param.name); });
