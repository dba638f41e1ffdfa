// The keypad evaluator: values, statuses, the power rule, the lexer's rules
// on numbers, names and cells, and the stack limit.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "calculator/KX_PARSER.h"
#include "core/SysUtils.h"

namespace {

struct Case {
    const char* text;
    double value;
    int status;
};

class ParserTable : public testing::TestWithParam<Case> {};

TEST_P(ParserTable, ValueAndStatus) {
    const Case& c = GetParam();
    std::int16_t status = -1;
    const double v = Parse(c.text, status);
    EXPECT_EQ(status, c.status) << c.text;
    EXPECT_NEAR(v, c.value, 1e-12 * (1 + std::fabs(c.value))) << c.text;
}

INSTANTIATE_TEST_SUITE_P(
    Keypad, ParserTable,
    testing::Values(
        // precedence and associativity
        Case{"1+2*3", 7, 1}, Case{"1-2-3", -4, 1}, Case{"8/2/2", 2, 1}, Case{"2^3^2", 512, 1},
        Case{"-2^2", 4, 1}, Case{"2^-1", 0.5, 1}, Case{"2*-3", -6, 1}, Case{"(1+2)*3", 9, 1},
        // syntax errors: no double minus, no unary plus, no implicit product
        Case{"--3", 0, 0}, Case{"+3", 0, 0}, Case{"2PI", 0, 0}, Case{"(1)(2)", 0, 0}, Case{"1.2.3", 0, 0},
        Case{".", 0, 0}, Case{"", 0, 0}, Case{"   ", 0, 0}, Case{"1+", 0, 0}, Case{"FOO(1)", 0, 0},
        Case{"1E12345", 0, 0}, Case{"sin 1", 0, 0},
        // numbers
        Case{"1+2 ", 3, 1}, Case{" 1+2", 3, 1}, Case{".5", 0.5, 1}, Case{".5+1", 1.5, 1}, Case{"1E3", 1000, 1},
        Case{"1E-3", 0.001, 1}, Case{"1e+2", 100, 1}, Case{"PI", 3.141592653589793, 1}, Case{"pi*2", 6.283185307179586, 1},
        Case{"1.", 1, 1},
        // math errors
        Case{"1/0", 0, 5}, Case{"sqrt(-1)", 0, 5}, Case{"ln(0)", 0, 5}, Case{"exp(11357)", 0, 5},
        Case{"0^-1", 0, 5}, Case{"(-8)^(1/3)", 0, 5}, Case{"1E", 0, 5}, Case{"1/0+", 0, 0},
        Case{"round(2e9)", 0, 5}, Case{"log(-1)", 0, 5},
        // faults that end the evaluation: overflow, ACOS beyond 1
        Case{"1E300*1E300", 0, 5}, Case{"exp(1000)", 0, 5}, Case{"acos(2)", 0, 5}, Case{"10^400", 0, 5},
        // functions
        Case{"sin(0)", 0, 1}, Case{"sqrt(4)", 2, 1}, Case{"sqr(3)", 9, 1}, Case{"round(2.5)", 2, 1},
        Case{"round(3.5)", 4, 1}, Case{"round(-2.5)", -2, 1}, Case{"trunc(-2.7)", -2, 1}, Case{"unit(0)", 0, 1},
        Case{"ramp(-1)", 0, 1}, Case{"sgn(-3)", -1, 1}, Case{"abs(-2)", 2, 1}, Case{"acos(1)", 0, 1},
        Case{"asin(1)", 1.5707963267948966, 1}, Case{"atan(1)*4", 3.141592653589793, 1}, Case{"cos(0)", 1, 1},
        Case{"tan(0)", 0, 1}, Case{"exp(1)", 2.718281828459045, 1}, Case{"ln(exp(2))", 2, 1},
        Case{"log(1000)", 3, 1}, Case{"Log(100)+1", 3, 1}, Case{"SINE(1)", 0, 0},
        // cells: column A only, value 0
        Case{"A1+1", 1, 2}, Case{"A1:A5", 0, 2}, Case{"A1234567", 0, 2}, Case{"B1", 0, 0}, Case{"AA1", 0, 0},
        Case{"A1:B1", 0, 0}, Case{"A5:A1", 0, 0}, Case{"A1/0", 0, 6}, Case{"@A3", 0, 2}));

TEST(Parser, NestingFillsTheStackAtEighteenParentheses) {
    std::int16_t status = -1;
    EXPECT_EQ(Parse(std::string(17, '(') + "5" + std::string(17, ')'), status), 5);
    EXPECT_EQ(status, 1);
    EXPECT_EQ(Parse(std::string(18, '(') + "5" + std::string(18, ')'), status), 0);
    EXPECT_EQ(status, 0);
}

TEST(Parser, TextIsCutAfter255Characters) {
    // 127 times "1+" then "1": the 255 characters end in "+1"; one more "+"
    // beyond them would be a syntax error if it were read.
    std::string text;
    for (int i = 0; i < 127; ++i) text += "1+";
    text += "1+";
    std::int16_t status = -1;
    EXPECT_EQ(Parse(text, status), 128);
    EXPECT_EQ(status, 1);
}

TEST(Parser, NumberTextIsCutAfter80Characters) {
    // 81 digits: the 81st starts a second number, a syntax error.
    std::int16_t status = -1;
    Parse(std::string(81, '1'), status);
    EXPECT_EQ(status, 0);
    EXPECT_NEAR(Parse(std::string(80, '1'), status), 1.111111111111111e79, 1e65);
    EXPECT_EQ(status, 1);
}

// In a comma locale numbers read with the comma the display shows them
// with; a point there groups digits, so it is no decimal separator and the
// text is rejected rather than read as another number.
TEST(Parser, NumbersUseTheDisplaysDecimalSeparator) {
    kx::FormatSettings.DecimalSeparator = ',';
    std::int16_t status = -1, pointStatus = -1, twoStatus = -1, loneStatus = -1;
    const double v = Parse("1,5*2+,25", status);
    Parse("1.5", pointStatus);
    Parse("1,2,3", twoStatus);
    Parse(",", loneStatus);
    kx::FormatSettings.DecimalSeparator = '.';
    EXPECT_EQ(status, 1);
    EXPECT_EQ(v, 3.25);
    EXPECT_EQ(pointStatus, 0);
    EXPECT_EQ(twoStatus, 0);
    EXPECT_EQ(loneStatus, 0);
}

TEST(Parser, EarlierFaultDoesNotLeakIntoNextEvaluation) {
    std::int16_t status = -1;
    Parse("1E300*1E300", status);
    EXPECT_EQ(Parse("2+2", status), 4);
    EXPECT_EQ(status, 1);
}

}  // namespace
