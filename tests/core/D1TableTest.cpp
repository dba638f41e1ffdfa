#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "core/KX_1DTableObject.h"

using kx::TD1Table;

namespace {

enum Method { Linear, Quadratic, Cubic, Lagrange };
const char* const kMethodName[] = {"linear", "quadratic", "cubic", "Lagrange"};

using Points = std::vector<std::pair<double, double>>;

void Fill(TD1Table& t, const Points& pts) {
    t.Empty();
    for (const auto& [x, y] : pts) t.AddxyDataPair(x, y);
}

struct Outcome {
    double value;
    std::int32_t code;
    std::string msg;
};

Outcome Interp(TD1Table& t, Method m, double x, bool extrapolate, const char* origin = "KX_T_Fn",
            std::int32_t msgMax = 255) {
    unsigned char msg[256] = {3, 'o', 'l', 'd'};
    std::int32_t code = 77;
    const kx::ShortString o(origin);
    double v = 0;
    switch (m) {
        case Linear: v = t.LinearInterpolation(x, extrapolate, o, msg, msgMax, code); break;
        case Quadratic: v = t.QuadraticInterpolation(x, extrapolate, o, msg, msgMax, code); break;
        case Cubic: v = t.CubicInterpolation(x, extrapolate, o, msg, msgMax, code); break;
        case Lagrange: v = t.LagrangeInterpolation(x, extrapolate, o, msg, msgMax, code); break;
    }
    return {v, code, kx::GetMsg(msg).str()};
}

const Points kSquares = {{3, 9}, {1, 1}, {2, 4}};  // added out of order
Points Quartic() {                                 // y = x^4 at x = 0 ... 6
    Points p;
    for (int i = 0; i < 7; ++i) p.push_back({double(i), double(i) * i * i * i});
    return p;
}

}  // namespace

// Results of the four methods, including which neighbouring points each one
// chooses: on y = x^4 the choice shows in the value.
TEST(D1Table, InterpolatedValues) {
    struct Row {
        const char* what;
        Points pts;
        Method m;
        double x;
        bool extrapolate;
        double expected;
        double tol;
    } rows[] = {
        {"linear inside", kSquares, Linear, 2.5, false, 6.5, 0},
        {"quadratic inside", kSquares, Quadratic, 2.5, false, 6.25, 0},
        {"cubic on 3 points is quadratic", kSquares, Cubic, 2.5, false, 6.25, 0},
        {"Lagrange on 3 points", kSquares, Lagrange, 2.5, false, 6.25, 1e-15},
        {"linear at the first x", kSquares, Linear, 1, false, 1, 0},
        {"quadratic at the last x", kSquares, Quadratic, 3, false, 9, 0},
        {"linear beyond: last two points", kSquares, Linear, 4, true, 14, 0},
        {"quadratic beyond", kSquares, Quadratic, 4, true, 16, 0},
        {"linear below: first two points", kSquares, Linear, 0, true, -2, 0},
        {"one point, linear, any x", {{2, 7}}, Linear, 100, false, 7, 0},
        {"one point, quadratic", {{2, 7}}, Quadratic, -5, false, 7, 0},
        {"one point, cubic", {{2, 7}}, Cubic, 1e9, false, 7, 0},
        {"two points, cubic is linear", {{0, 0}, {2, 4}}, Cubic, 1.5, false, 3, 0},
        {"empty table at 0", {}, Linear, 0, false, 0, 0},
        {"empty table at 0, Lagrange", {}, Lagrange, 0, false, 0, 0},
        {"empty table, Lagrange beyond", {}, Lagrange, 3, true, 0, 0},
        {"linear: the interval holding x", Quartic(), Linear, 3.5, false, 168.5, 0},
        {"quadratic: x[i] <= x < x[i+1] and two after", Quartic(), Quadratic, 3.5, false, 144.25, 1e-13},
        {"quadratic near the start", Quartic(), Quadratic, 0.5, false, -1.25, 1e-13},
        {"quadratic at and past x[n-2]: last three", Quartic(), Quadratic, 5.5, false, 922.75, 1e-12},
        {"quadratic beyond the end", Quartic(), Quadratic, 7, true, 2269, 1e-12},
        {"cubic up to x[2]: first four", Quartic(), Cubic, 1.5, false, 4.5, 1e-13},
        {"cubic inside: from the interval of x", Quartic(), Cubic, 2.5, false, 40, 1e-13},
        {"cubic from x[n-3]: last four", Quartic(), Cubic, 4.5, false, 409.5, 1e-12},
        {"cubic below the start", Quartic(), Cubic, -1, true, -23, 1e-13},
        {"Lagrange through all points", Quartic(), Lagrange, 3.5, false, 150.0625, 1e-12},
        {"Lagrange beyond", Quartic(), Lagrange, 7, true, 2401, 1e-9},
    };
    TD1Table t;
    for (const Row& r : rows) {
        Fill(t, r.pts);
        const Outcome o = Interp(t, r.m, r.x, r.extrapolate);
        EXPECT_EQ(o.code, 0) << r.what;
        EXPECT_EQ(o.msg, "") << r.what;
        EXPECT_NEAR(o.value, r.expected, r.tol * std::fabs(r.expected)) << r.what;
    }
}

TEST(D1Table, FailuresGiveZeroCodeAndText) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Row {
        const char* what;
        Points pts;
        double x;
        bool extrapolate;
        std::int32_t code;
        const char* text;  // after the origin
        std::vector<Method> methods;
    } rows[] = {
        {"beyond the end", kSquares, 4, false, 125, "; No extrapolation allowed.", {Linear, Quadratic, Cubic, Lagrange}},
        {"below the start", kSquares, 0.999, false, 125, "; No extrapolation allowed.", {Linear, Quadratic, Cubic, Lagrange}},
        {"equal x added far apart", {{1, 1}, {5, 2}, {3, 3}, {2, 4}, {1, 5}}, 2, true, 124,
         "; Identical x-values in interpolation table.", {Linear, Quadratic, Cubic, Lagrange}},
        {"empty table away from 0", {}, 1, false, 125, "; No extrapolation allowed.", {Linear, Quadratic, Cubic, Lagrange}},
        {"one point, Lagrange away from it", {{2, 7}}, 3, false, 125, "; No extrapolation allowed.", {Lagrange}},
        {"empty table extrapolated: x / 0", {}, 1, true, 1, "; Unknown error.", {Linear, Quadratic, Cubic}},
        {"x is no number", kSquares, nan, true, 1, "; Unknown error.", {Linear, Quadratic, Cubic, Lagrange}},
        {"a point's x is no number", {{1, 1}, {nan, 2}, {3, 3}, {4, 4}}, 2, true, 1, "; Unknown error.",
         {Linear, Quadratic, Cubic, Lagrange}},
        // Equal x values are reported before any comparison with x is made.
        {"equal x values and x no number", {{1, 1}, {3, 2}, {1, 3}}, nan, true, 124,
         "; Identical x-values in interpolation table.", {Linear, Quadratic, Cubic, Lagrange}},
        {"equal x values beside an x that is no number", {{1, 1}, {1, 2}, {nan, 3}}, 2, true, 124,
         "; Identical x-values in interpolation table.", {Linear, Quadratic, Cubic, Lagrange}},
        {"a used y is no number", {{1, 1}, {2, nan}, {3, 3}}, 2.5, false, 1, "; Unknown error.",
         {Linear, Quadratic, Cubic, Lagrange}},
        {"infinite x extrapolated", kSquares, INFINITY, true, 1, "; Unknown error.", {Linear, Quadratic}},
    };
    TD1Table t;
    for (const Row& r : rows) {
        for (Method m : r.methods) {
            Fill(t, r.pts);
            const Outcome o = Interp(t, m, r.x, r.extrapolate);
            EXPECT_EQ(o.value, 0) << r.what << ", " << kMethodName[m];
            EXPECT_EQ(o.code, r.code) << r.what << ", " << kMethodName[m];
            EXPECT_EQ(o.msg, std::string("KX_T_Fn") + r.text) << r.what << ", " << kMethodName[m];
        }
    }
}

TEST(D1Table, MessagesFollowTheOriginAndTheCallersCapacity) {
    TD1Table t;
    Fill(t, kSquares);
    EXPECT_EQ(Interp(t, Cubic, 9, false, "").msg, "; No extrapolation allowed.");
    // A short buffer cuts the text but keeps the code of the failure.
    const Outcome cut = Interp(t, Linear, 9, false, "KX_T_Fn", 5);
    EXPECT_EQ(cut.code, 125);
    EXPECT_EQ(cut.msg, "KX_T_");
    const Outcome none = Interp(t, Linear, 9, false, "KX_T_Fn", 0);
    EXPECT_EQ(none.code, 125);
    EXPECT_EQ(none.msg, "");
    EXPECT_EQ(Interp(t, Linear, 9, false, "KX_T_Fn", 1000).msg, "KX_T_Fn; No extrapolation allowed.");
    const std::string longOrigin(300, 'o');
    EXPECT_EQ(Interp(t, Linear, 9, false, longOrigin.c_str()).msg.size(), 255u);
}

TEST(D1Table, SortsInPlaceKeepingEqualXInOrder) {
    TD1Table t;
    Fill(t, kSquares);
    EXPECT_EQ(Interp(t, Linear, 2.5, false).value, 6.5);
    ASSERT_EQ(t.Count(), 3);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(t.Getx(i), i + 1);
        EXPECT_EQ(t.Gety(i), (i + 1) * (i + 1));
    }
    Fill(t, {{2, 1}, {1, 2}, {2, 3}, {0, 4}, {2, 5}});
    t.xSort();
    const double xs[] = {0, 1, 2, 2, 2}, ys[] = {4, 2, 1, 3, 5};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(t.Getx(i), xs[i]) << i;
        EXPECT_EQ(t.Gety(i), ys[i]) << i;
    }
}

TEST(D1Table, AccessorsAndNeighbourCheck) {
    TD1Table t;
    EXPECT_EQ(t.GetMaxx(), 0);
    EXPECT_EQ(t.Getx(0), 0);
    Fill(t, {{-3, 1}, {-1, 2}, {-3, 3}});
    EXPECT_EQ(t.GetMaxx(), -1);
    EXPECT_EQ(t.Getx(-1), 0);
    EXPECT_EQ(t.Gety(3), 0);
    EXPECT_EQ(t.Gety(2), 3);
    // Only neighbours are compared on an unsorted table.
    unsigned char msg[256] = {0};
    std::int32_t code = 0;
    EXPECT_FALSE(t.IdenticalXValues("o", msg, 255, code));
    EXPECT_EQ(code, 0);
    t.xSort();
    EXPECT_TRUE(t.IdenticalXValues("o", msg, 255, code));
    EXPECT_EQ(code, 124);
    EXPECT_EQ(kx::GetMsg(msg), "o; Identical x-values in interpolation table.");
}
