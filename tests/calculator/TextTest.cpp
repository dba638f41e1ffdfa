// Number texts typed into the window's fields, and the code page of the
// system's texts.
#include <gtest/gtest.h>

#include <cmath>

#include "calculator/CalculatorText.h"
#include "core/SysUtils.h"

namespace {

TEST(TryStrToFloat, AcceptsWhatAUserTypes) {
    struct Row { const char* text; bool ok; double value; } rows[] = {
        {"10", true, 10},     {" -2.5 ", true, -2.5}, {"+3", true, 3},      {".5", true, 0.5},
        {"-.5", true, -0.5},  {"5.", true, 5},        {"1e3", true, 1000},  {"1E-3", true, 0.001},
        {"1E+2", true, 100},  {"", false, 0},         {" ", false, 0},      {".", false, 0},
        {"1,5", false, 0},    {"1e", false, 0},       {"abc", false, 0},    {"1 2", false, 0},
        {"1e400", false, 0},  {"inf", false, 0},      {"nan", false, 0},    {"0x10", false, 0},
        {"--1", false, 0},    {"1.2.3", false, 0},
    };
    for (const auto& r : rows) {
        double v = -99;
        EXPECT_EQ(TryStrToFloat(r.text, v), r.ok) << r.text;
        if (r.ok) {
            EXPECT_EQ(v, r.value) << r.text;
        }
    }
}

TEST(TryStrToFloat, FollowsTheProcessDecimalSeparator) {
    kx::FormatSettings.DecimalSeparator = ',';
    double v = 0;
    EXPECT_TRUE(TryStrToFloat("1,5", v));
    EXPECT_EQ(v, 1.5);
    EXPECT_FALSE(TryStrToFloat("1.5", v));
    kx::FormatSettings.DecimalSeparator = '.';
}

TEST(CodePage, RoundTripsEveryByteAndMarksTheRest) {
    for (int b = 1; b < 256; ++b)
        EXPECT_EQ(static_cast<unsigned char>(UnicodeToCp1252(Cp1252ToUnicode(static_cast<unsigned char>(b)))), b);
    EXPECT_EQ(Cp1252ToUnicode(0xB0), U'\u00B0');
    EXPECT_EQ(Cp1252ToUnicode(0x80), U'\u20AC');
    EXPECT_EQ(UnicodeToCp1252(U'\u03C0'), '?');
}

}  // namespace

namespace {

// The 15-digit display text reads back to the value it shows, from the
// smallest normal magnitudes to the largest, both signs.
TEST(DisplayText, ReadsBackWithinFifteenDigits) {
    long n = 0;
    for (double e = -307; e <= 308; e += 0.0137) {
        for (double sign : {1.0, -1.0}) {
            const double x = sign * std::pow(10.0, e);
            double back = 0;
            ASSERT_TRUE(TryStrToFloat(kx::FloatToStr(x).str(), back)) << x;
            ASSERT_NEAR(back, x, 5.1e-15 * std::fabs(x)) << kx::FloatToStr(x).str();
            ++n;
        }
    }
    EXPECT_GT(n, 80000);
}

}  // namespace
