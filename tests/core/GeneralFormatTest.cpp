// The general number format of the calculator's displays: results with 5
// significant digits and 4 exponent digits, displays and the memory with 15.
#include <gtest/gtest.h>

#include <limits>

#include "core/SysUtils.h"

using kx::FloatToStr;
using kx::FloatToStrF;
using kx::TFloatFormat;

TEST(FloatToStrFGeneral, FiveDigitsFourExponentDigits) {
    struct Row { double v; const char* text; } rows[] = {
        {2828.2, "2828.2"},        {2828.3479, "2828.3"},      {123456, "1.2346E0005"},
        {12345, "12345"},          {99999.4, "99999"},         {99999.5, "1E0005"},
        {1.5e-10, "1.5E-0010"},    {0.00001, "0.00001"},       {0.00000999996, "0.00001"},
        {0.0000099994, "9.9994E-0006"}, {0.000123456, "0.00012346"}, {-0.5, "-0.5"},
        {1.0, "1"},                {0.0, "0"},                 {-0.0, "0"},
        {-123456789, "-1.2346E0008"}, {1e300, "1E0300"},       {2.5e-320, "2.5E-0320"},
    };
    for (const auto& r : rows) EXPECT_EQ(FloatToStrF(r.v, TFloatFormat::ffGeneral, 5, 4).str(), r.text) << r.v;
}

TEST(FloatToStrGeneral, FifteenDigitsShortestForm) {
    struct Row { double v; const char* text; } rows[] = {
        {1e20, "1E20"},         {0.1 + 0.2, "0.3"},       {212, "212"},
        {-2.5e-7, "-2.5E-7"},   {123456789012345, "123456789012345"},
        {1234567890123456, "1.23456789012346E15"}, {3.141592653589793, "3.14159265358979"},
        {1e-5, "0.00001"},      {1e-6, "1E-6"},           {5, "5"},
    };
    for (const auto& r : rows) EXPECT_EQ(FloatToStr(r.v).str(), r.text) << r.v;
}

TEST(FloatToStrGeneral, SpecialValuesAndSeparator) {
    EXPECT_EQ(FloatToStr(std::numeric_limits<double>::quiet_NaN()).str(), "NAN");
    EXPECT_EQ(FloatToStr(-std::numeric_limits<double>::infinity()).str(), "-INF");
    kx::FormatSettings.DecimalSeparator = ',';
    EXPECT_EQ(FloatToStr(0.25).str(), "0,25");
    EXPECT_EQ(FloatToStrF(1.5e-10, TFloatFormat::ffGeneral, 5, 4).str(), "1,5E-0010");
    kx::FormatSettings.DecimalSeparator = '.';
}
