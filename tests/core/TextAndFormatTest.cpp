#include <gtest/gtest.h>

#include <cfenv>

#include "core/SysMath.h"
#include "core/SysUtils.h"

using kx::FloatToStrF;
using kx::TFloatFormat;

TEST(FloatToStrF, FixedSixThree) {
    struct Row { double v; const char* text; } rows[] = {
        {273.16, "273.160"}, {0.0006, "0.001"}, {1234.5678, "1234.570"}, {2.4034999, "2.403"},
        {0.01, "0.010"}, {-5, "-5.000"}, {0, "0.000"}, {800, "800.000"}, {101.03, "101.030"},
        {123456.7, "123457.000"}, {999999.6, "1E+6"}, {12345678.9, "1.23457E+7"}, {0.0004, "0.000"},
        {0.010000000000047748, "0.010"}, {2.0005, "2.001"}, {-0.0001, "0.000"},
    };
    for (const auto& r : rows) EXPECT_EQ(FloatToStrF(r.v, TFloatFormat::ffFixed, 6, 3).str(), r.text) << r.v;
}

TEST(FloatToStrF, FollowsTheProcessDecimalSeparator) {
    kx::FormatSettings.DecimalSeparator = ',';
    EXPECT_EQ(FloatToStrF(0.01, TFloatFormat::ffFixed, 6, 3).str(), "0,010");
    kx::FormatSettings.DecimalSeparator = '.';
}

TEST(Power, FollowsThePlatformRules) {
    EXPECT_EQ(kx::Power(-2, 0), 1);
    EXPECT_EQ(kx::Power(0, 2.5), 0);
    EXPECT_EQ(kx::Power(-2, 3), -8);
    EXPECT_EQ(kx::Power(2, -2), 0.25);
    EXPECT_DOUBLE_EQ(kx::Power(2, 0.5), std::sqrt(2.0));
    EXPECT_THROW(kx::Power(-2, 0.5), kx::EMathError);
    EXPECT_THROW(kx::Power(0, -1), kx::EMathError);
    EXPECT_THROW(kx::Power(0, -0.5), kx::EMathError);
    EXPECT_THROW(kx::Power(10, 400), kx::EMathError);
    EXPECT_THROW(kx::Ln(0), kx::EMathError);
    EXPECT_THROW(kx::Sqrt(-1), kx::EMathError);
    EXPECT_THROW(kx::Exp(1000), kx::EMathError);
    EXPECT_THROW(kx::ArcCos(1.5), kx::EMathError);
}

// A fault that becomes an exception is spent: no status flag is left for an
// enclosing frame to report a second time after the exception was handled.
// An integral power overflows on the way to its reciprocal, too.
TEST(Power, AFaultThrowsAndLeavesNoFlagBehind) {
    struct Row { const char* what; double (*f)(); } rows[] = {
        {"exp overflows", [] { return kx::Exp(1000); }},
        {"integral power overflows", [] { return kx::Power(10, 400); }},
        {"reciprocal of an overflowing power", [] { return kx::Power(10, -400); }},
        {"IntPower with a negative exponent overflows", [] { return kx::IntPower(1e200, -2); }},
        {"real power overflows", [] { return kx::Power(10, 400.5); }},
    };
    for (const auto& r : rows) {
        std::feclearexcept(FE_ALL_EXCEPT);
        EXPECT_THROW(r.f(), kx::EMathError) << r.what;
        EXPECT_FALSE(std::fetestexcept(FE_INVALID | FE_DIVBYZERO | FE_OVERFLOW)) << r.what;
    }
    std::feclearexcept(FE_ALL_EXCEPT);
}
