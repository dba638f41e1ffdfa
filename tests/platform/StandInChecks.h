// Checks shared by the tests of the stand-in libraries built from our own
// Helmholtz fluids: answers of single calls (constants, range messages byte
// for byte), bit-identical answers of an export and of the fluid object it
// forwards to, and the hostile-input sweep over every export.
#pragma once

#include <bit>
#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <limits>
#include <string>
#include <vector>

#include "tests/libraries/ExportSweep.h"

#define KX_CALL(expr) [&](unsigned char* m, std::int32_t mx, std::int32_t* c) { return expr; }
// One call of an export, as a row of a table.
#define KX_ROW(expr) [] { return Invoke(KX_CALL(expr)); }
// One call of a fluid object's method, as a row of a table.
#define KX_OBJECT_ROW(expr) \
    [] { return InvokeObject([&](unsigned char* m, std::int32_t mx, std::int32_t& c) { return expr; }); }

// Runs f(ErrMsg, 255, ErrCode) on a fresh buffer and a code of 0, the way
// the frame hands them to a fluid object.
template <class F>
TCallResult InvokeObject(F&& f) {
    unsigned char m[256] = {};
    std::int32_t c = 0;
    const double v = f(m, 255, c);
    return {v, c, std::string(reinterpret_cast<char*>(m + 1), m[0])};
}

// A call and its whole expected answer.
struct TAnswerCase {
    const char* name;
    TCallResult (*call)();
    double value;
    std::int32_t code;
    std::string msg;
};
inline void PrintTo(const TAnswerCase& c, std::ostream* os) { *os << c.name; }

class StandInAnswer : public ::testing::TestWithParam<TAnswerCase> {};

TEST_P(StandInAnswer, IsExact) {
    const TCallResult r = GetParam().call();
    EXPECT_EQ(r.value, GetParam().value);
    EXPECT_EQ(r.code, GetParam().code);
    EXPECT_EQ(r.msg, GetParam().msg);
}

// The same state through the export and through the fluid object directly.
struct TSameBitsCase {
    const char* name;
    TCallResult (*viaExport)();
    TCallResult (*viaObject)();
};
inline void PrintTo(const TSameBitsCase& c, std::ostream* os) { *os << c.name; }

class StandInSameBits : public ::testing::TestWithParam<TSameBitsCase> {};

TEST_P(StandInSameBits, AsTheFluidObject) {
    const TCallResult e = GetParam().viaExport();
    const TCallResult o = GetParam().viaObject();
    ASSERT_EQ(o.code, 0) << o.msg;
    EXPECT_EQ(e.code, 0) << e.msg;
    EXPECT_EQ(e.msg, "");
    EXPECT_TRUE(std::isfinite(e.value));
    EXPECT_EQ(std::bit_cast<std::uint64_t>(e.value), std::bit_cast<std::uint64_t>(o.value))
        << e.value << " vs " << o.value;
}

// Non-numbers, extremes, zero, the vapour-fraction bounds, and each of the
// library's limits with its neighbours on both sides.
inline std::vector<double> HostileInputs(std::initializer_list<double> limits) {
    constexpr double kInf = std::numeric_limits<double>::infinity();
    std::vector<double> v = {std::nan(""), kInf, -kInf, 1e300, -1e300, 0, -0.0,
                             std::numeric_limits<double>::denorm_min(), -1, -1e-7, 0.5, 1, 1.0000001};
    for (double l : limits) {
        v.push_back(l);
        v.push_back(std::nextafter(l, kInf));
        v.push_back(std::nextafter(l, -kInf));
        v.push_back(l + 1e-7 * std::fabs(l));
        v.push_back(l - 1e-7 * std::fabs(l));
    }
    return v;
}

// The sweep inputs of the library under test; each test program gives its own.
const std::vector<double>& SweepInputs();

class StandInSweep : public ::testing::TestWithParam<TExportRow> {};

TEST_P(StandInSweep, AnswersEveryInputSoundly) { SweepExport(GetParam(), SweepInputs()); }

// Names a parametrised case after its row.
struct TRowName {
    template <class P>
    std::string operator()(const ::testing::TestParamInfo<P>& info) const {
        return info.param.name;
    }
};
