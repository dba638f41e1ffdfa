// The interpolation library through its exports: keyword decoding, the
// reference point, the caller's table sorted in place, message capacity,
// and every input answered soundly.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "libraries/utility/KX_MATH_400/KX_MATH_400.h"

namespace {

using kx::ShortString;
using kx::TD1Array;
using kx::TD1Table;

struct TAnswer {
    double value;
    std::string msg;
};

// A length-prefixed text.
struct TText {
    explicit TText(const std::string& s) { ShortString(s).toBuffer(buf, 255); }
    unsigned char buf[256];
};

TAnswer Interpol(double X, double XRef, TD1Table* T, const std::string& IntType, bool Extrapolate,
                 const std::string& RefType, std::int32_t Capacity = 255) {
    TText it(IntType), rt(RefType);
    unsigned char m[256];
    m[0] = 9;  // stale
    const double v = KX_1D_Interpol_(X, XRef, &T, it.buf, Extrapolate ? 1 : 0, rt.buf, m, Capacity, 0);
    return {v, std::string(reinterpret_cast<char*>(m + 1), m[0])};
}

TAnswer Pol(double X, double XRef, TD1Array* A, const std::string& RefType) {
    TText rt(RefType);
    unsigned char m[256];
    m[0] = 9;
    const double v = KX_1D_Pol_(X, XRef, &A, rt.buf, m, 255, 0);
    return {v, std::string(reinterpret_cast<char*>(m + 1), m[0])};
}

// y = x^2 at 1, 2, 3, 4, given out of order.
struct Interpolation : ::testing::Test {
    void SetUp() override {
        for (double x : {3.0, 1.0, 4.0, 2.0}) T.AddxyDataPair(x, x * x);
    }
    TD1Table T;
};

struct TKeywordCase {
    const char* type;
    double expected;  // y at 2.5
};

TEST_F(Interpolation, KeywordsChooseTheMethod) {
    // Linear between 4 and 9; the quadratic, cubic and Lagrange polynomials
    // through points of x^2 give x^2 exactly.
    const TKeywordCase cases[] = {{"", 6.5},       {"   ", 6.5},      {"lin", 6.5},          {"Linear", 6.5},
                                  {"quad", 6.25},  {"Quadratic", 6.25}, {"cubic spline", 6.25}, {"Lagrange", 6.25}};
    for (const auto& c : cases) {
        const TAnswer a = Interpol(2.5, 0, &T, c.type, false, "");
        EXPECT_EQ(a.msg, "") << c.type;
        EXPECT_NEAR(a.value, c.expected, 1e-12) << c.type;
    }
    for (const char* bad : {"spline", " lin", "LI"}) {
        const TAnswer a = Interpol(2.5, 0, &T, bad, false, "");
        EXPECT_EQ(a.msg, "KX_1D_Interpol; Invalid interpolation type.") << bad;
        EXPECT_EQ(a.value, 0);
    }
    const TAnswer a = Interpol(2.5, 0, &T, "lin", false, "ratio");
    EXPECT_EQ(a.msg, "KX_1D_Interpol; Invalid reference type.");
    EXPECT_EQ(a.value, 0);
}

TEST_F(Interpolation, UnsortedTableIsInterpolatedAndLeftSorted) {
    EXPECT_DOUBLE_EQ(Interpol(3.5, 0, &T, "LIN", false, "").value, 12.5);
    ASSERT_EQ(T.Count(), 4);
    for (std::int32_t i = 0; i < 4; ++i) EXPECT_EQ(T.Getx(i), i + 1.0);
}

TEST_F(Interpolation, ReferencePoint) {
    EXPECT_DOUBLE_EQ(Interpol(3, 2, &T, "lin", false, "FACT").value, 9.0 / 4.0);
    EXPECT_DOUBLE_EQ(Interpol(3, 2, &T, "lin", false, "difference").value, 5.0);
    EXPECT_DOUBLE_EQ(Interpol(3, 2, &T, "lin", false, "none").value, 9.0);

    TD1Table z;  // y = 0 at x = 0
    z.AddxyDataPair(0, 0);
    z.AddxyDataPair(1, 2);
    const TAnswer zero = Interpol(0.5, 0, &z, "lin", false, "FACT");
    EXPECT_EQ(zero.msg, "KX_1D_Interpol; Reference is zero.");
    EXPECT_EQ(zero.value, 0);

    const TAnswer out = Interpol(2, 9, &T, "lin", false, "DIFF");
    EXPECT_EQ(out.msg, "KX_1D_Interpol; No extrapolation allowed. Ref.");
    EXPECT_EQ(out.value, 0);
    EXPECT_DOUBLE_EQ(Interpol(2, 5, &T, "lin", true, "DIFF").value, 4 - 23.0);  // 16 + 7 beyond x = 4

    const TAnswer atX = Interpol(9, 2, &T, "lin", false, "DIFF");
    EXPECT_EQ(atX.msg, "KX_1D_Interpol; No extrapolation allowed.");
}

TEST_F(Interpolation, TableMessagesPassThroughAndAreCutToTheCapacity) {
    T.AddxyDataPair(2, 7);
    EXPECT_EQ(Interpol(2.5, 0, &T, "", false, "").msg, "KX_1D_Interpol; Identical x-values in interpolation table.");
    EXPECT_EQ(Interpol(2.5, 0, &T, "", false, "", 14).msg, "KX_1D_Interpol");
    EXPECT_EQ(Interpol(2.5, 0, &T, "x", false, "", -5).msg, "");
}

TEST(Polynomial, ValuesAndReference) {
    TD1Array p;
    for (double c : {1.0, 2.0, 3.0}) p.AddValue(c);
    EXPECT_EQ(Pol(2, 0, &p, "").value, 17);
    EXPECT_EQ(Pol(2, 0, &p, "DIFF").value, 16);
    EXPECT_EQ(Pol(2, 0, &p, "FACT").value, 17);
    EXPECT_EQ(Pol(0, 0, &p, "").value, 1);
    EXPECT_EQ(Pol(2, 0, &p, "x").msg, "KX_1D_Pol; Invalid reference type.");

    TD1Array odd;  // x + x^3: zero at 0
    for (double c : {0.0, 1.0, 0.0, 1.0}) odd.AddValue(c);
    EXPECT_EQ(Pol(1, 0, &odd, "FACT").msg, "KX_1D_Pol; Reference is zero.");

    TD1Array empty;
    const TAnswer e = Pol(3, 0, &empty, "");
    EXPECT_EQ(e.value, 0);
    EXPECT_EQ(e.msg, "");
}

TEST(Polynomial, ArrayReadsOutsideGiveZero) {
    TD1Array a;
    a.AddValue(5);
    EXPECT_EQ(a.GetValue(-1), 0);
    EXPECT_EQ(a.GetValue(1), 0);
    EXPECT_EQ(a.GetValue(0), 5);
    a.Empty();
    EXPECT_EQ(a.Count(), 0);
}

TEST(Polynomial, OverflowIsAnUnknownErrorAndAtTheReferenceMarked) {
    TD1Array p;
    for (double c : {1.0, 2.0, 3.0}) p.AddValue(c);
    const TAnswer big = Pol(1e200, 0, &p, "");
    EXPECT_EQ(big.msg, "KX_1D_Pol; Unknown error.");
    EXPECT_EQ(big.value, 0);
    EXPECT_EQ(Pol(1, 1e200, &p, "DIFF").msg, "KX_1D_Pol; Unknown error. Ref.");
    // A ratio beyond the range of doubles: 1e300 / 1e-300.
    TD1Array c;
    c.AddValue(1e-300);
    c.AddValue(1);
    EXPECT_EQ(Pol(1e300, 0, &c, "FACT").msg, "KX_1D_Pol; Unknown error.");
    EXPECT_EQ(Pol(1e300, 0, &c, "DIFF").value, 1e300);
}

// Without a table or an array (a null reference, or no reference at all,
// as from C) the call says what is missing, after the keyword checks.
TEST(Objects, MissingTableOrArrayIsNamed) {
    unsigned char m[256];
    TText lin("lin"), none(""), bad("spline");
    auto msg = [&] { return std::string(reinterpret_cast<char*>(m + 1), m[0]); };
    TD1Table* t = nullptr;
    TD1Array* p = nullptr;
    for (TD1Table** table : {static_cast<TD1Table**>(nullptr), &t}) {
        EXPECT_EQ(KX_1D_Interpol_(1, 0, table, lin.buf, 0, none.buf, m, 255, 0), 0);
        EXPECT_EQ(msg(), "KX_1D_Interpol; No table given.");
        KX_1D_Interpol_(1, 0, table, bad.buf, 0, none.buf, m, 255, 0);
        EXPECT_EQ(msg(), "KX_1D_Interpol; Invalid interpolation type.");
    }
    for (TD1Array** array : {static_cast<TD1Array**>(nullptr), &p}) {
        EXPECT_EQ(KX_1D_Pol_(1, 0, array, none.buf, m, 255, 0), 0);
        EXPECT_EQ(msg(), "KX_1D_Pol; No coefficient array given.");
        KX_1D_Pol_(1, 0, array, bad.buf, m, 255, 0);
        EXPECT_EQ(msg(), "KX_1D_Pol; Invalid reference type.");
    }
    EXPECT_EQ(KX_1D_Pol_(1, 0, &p, none.buf, m, 5, 0), 0);
    EXPECT_EQ(msg(), "KX_1D");
}

// Hostile X and XRef over every method and reference type: a finite value
// with no message, or 0 with a message of the library's own.
TEST(Sweep, EveryInputAnswersSoundly) {
    const double inf = std::numeric_limits<double>::infinity();
    const double xs[] = {std::nan(""), inf, -inf, 1e300, -1e300, 0, -0.0, 1, 2.5, 4, 4.0000001, 0.9999999};
    const char* types[] = {"", "QUAD", "CUBIC", "LAGR"};
    const char* refs[] = {"", "FACT", "DIFF"};
    TD1Table T;
    for (double x : {1.0, 2.0, 3.0, 4.0}) T.AddxyDataPair(x, x * x - 4);
    TD1Array P;
    for (double c : {-4.0, 0.0, 1.0}) P.AddValue(c);
    std::int32_t checked = 0;
    auto check = [&](const TAnswer& a, const std::string& origin, const std::string& where) {
        if (a.msg.empty()) {
            EXPECT_TRUE(std::isfinite(a.value)) << where;
        } else {
            EXPECT_EQ(a.value, 0) << where;
            EXPECT_EQ(a.msg.rfind(origin + ";", 0), 0u) << where << ": " << a.msg;
        }
        ++checked;
    };
    for (double x : xs)
        for (double r : xs)
            for (const char* ref : refs) {
                const std::string where = std::to_string(x) + ", " + std::to_string(r) + ", " + ref;
                for (const char* t : types)
                    for (bool e : {false, true}) check(Interpol(x, r, &T, t, e, ref), "KX_1D_Interpol", where + t);
                check(Pol(x, r, &P, ref), "KX_1D_Pol", where);
            }
    EXPECT_EQ(checked, 12 * 12 * 3 * 9);
}

TEST(Exports, ListHasTwoRows) {
#define KX_COUNT_ROW(Name) +1
    EXPECT_EQ(0 KX_MATH_400_EXPORT_ROWS(KX_COUNT_ROW), 2);
#undef KX_COUNT_ROW
}

}  // namespace
