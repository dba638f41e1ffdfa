#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "core/KX_Utils.h"
#include "core/SysUtils.h"

using kx::RangeCheck;
using kx::ShortString;

namespace {

std::string Check(double v, double lim, const char* relation) {
    return RangeCheck(v, lim, relation, "KX_WS_IF97", "PsatT", "Temperature", "\xB0" "C").str();
}

}  // namespace

TEST(RangeCheck, SpecifiersAndPhrases) {
    struct Row { double v, lim; const char* relation; const char* text; } rows[] = {
        {-5, 0.01, "<", "KX_WS_IF97_PsatT; Temperature lower than minimum value of 0.010 \xB0" "C."},
        {-5, 0.01, "<=", "KX_WS_IF97_PsatT; Temperature lower than or equal to minimum value of 0.010 \xB0" "C."},
        {900, 800, ">", "KX_WS_IF97_PsatT; Temperature higher than maximum value of 800.000 \xB0" "C."},
        {900, 800, ">=", "KX_WS_IF97_PsatT; Temperature higher than or equal to maximum value of 800.000 \xB0" "C."},
        // A value equal to its limit passes the strict checks and fails the others.
        {5, 5, "<", ""}, {5, 5, ">", ""},
        {5, 5, "<=", "KX_WS_IF97_PsatT; Temperature lower than or equal to minimum value of 5.000 \xB0" "C."},
        {5, 5, ">=", "KX_WS_IF97_PsatT; Temperature higher than or equal to maximum value of 5.000 \xB0" "C."},
        {50, 0.01, "<", ""}, {50, 800, ">", ""},
        // A specifier with a blank matches none of the four, whatever the value.
        {50, 0.01, "< ", "KX_WS_IF97_PsatT; Temperature; wrong limit specifier."},
        {50, 0.01, "", "KX_WS_IF97_PsatT; Temperature; wrong limit specifier."},
    };
    for (const auto& r : rows) EXPECT_EQ(Check(r.v, r.lim, r.relation), r.text) << r.v << " " << r.relation;
}

TEST(RangeCheck, NotANumberPassesEverySpecifier) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    for (const char* relation : {"<", "<=", ">", ">="}) {
        EXPECT_EQ(Check(nan, 1, relation), "") << relation;
        EXPECT_EQ(Check(1, nan, relation), "") << relation;
    }
}

TEST(RangeCheck, CommaSeparatorAndLongTextCut) {
    kx::FormatSettings.DecimalSeparator = ',';
    EXPECT_EQ(Check(-5, 0.01, "<"), "KX_WS_IF97_PsatT; Temperature lower than minimum value of 0,010 \xB0" "C.");
    kx::FormatSettings.DecimalSeparator = '.';
    std::string longQuantity(300, 'Q');
    ShortString m = RangeCheck(1, 2, "<", "KX", "F", ShortString(longQuantity), "-");
    EXPECT_EQ(m.size(), 255u);
}

TEST(RewriteErrorMessage, Cases) {
    struct Row { const char* in; int max; const char* out; } rows[] = {
        {"", 255, "KX_R134a_FE_HPT;"},
        {"no separator", 255, "KX_R134a_FE_HPT;no separator"},
        {"KX_R134a_FE_DPT; Temperature lower than minimum value of -103.300 \xB0" "C.", 255,
         "KX_R134a_FE_HPT; Temperature lower than minimum value of -103.300 \xB0" "C."},
        {"KX_R134a_FE_DPT; Temperature; wrong limit specifier.", 255, "KX_R134a_FE_HPT; wrong limit specifier."},
        {"KX_R134a_FE_DPT; Unknown error.", 20, "KX_R134a_FE_HPT; Unk"},
        {"KX_R134a_FE_DPT; Unknown error.", 256 + 20, "KX_R134a_FE_HPT; Unk"},  // low eight bits only
    };
    for (const auto& r : rows) {
        unsigned char buf[256];
        ShortString(r.in).toBuffer(buf, 255);
        kx::RewriteErrorMessage(buf, r.max, "KX_R134a_FE_HPT");
        EXPECT_EQ(kx::GetMsg(buf).str(), r.out) << r.in;
    }
}
