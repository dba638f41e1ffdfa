// The shared solvers of the aqueous-solution libraries.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "core/SysString.h"
#include "libraries/aqueous/common/D1SolverUnit.h"

using namespace kx;

namespace {

struct Out {
    unsigned char msg[256] = {};
    std::int32_t code = -1;
    ShortString text() const { return GetMsg(msg); }
};

double Cube(double x) { return x * x * x; }

}  // namespace

TEST(D1Solver, FindsRootFromEitherOrderOfTheBracket) {
    for (auto [a, b] : {std::pair{0.0, 3.0}, std::pair{3.0, 0.0}}) {
        Out o;
        const double r = KX_D1Solver(Cube, 2, a, b, 0, 0, 1e-12, o.msg, 255, o.code);
        EXPECT_EQ(o.code, 0);
        EXPECT_TRUE(o.text().empty());
        EXPECT_NEAR(r, std::cbrt(2.0), 1e-11);
    }
}

TEST(D1Solver, UsesGivenEndValuesAndTurnsThemWithTheBracket) {
    // Deliberately wrong end values that agree in sign with the true ones:
    // the finder must not evaluate the ends itself, and must swap FA with FB.
    int calls = 0;
    const auto f = [&calls](double x) {
        ++calls;
        return x - 1;
    };
    Out o;
    const double r = KX_D1Solver(TD1Function::Ref(f), 0, 2, 0, 5, -5, 1e-9, o.msg, 255, o.code);
    EXPECT_EQ(o.code, 0);
    EXPECT_NEAR(r, 1, 1e-9);
    Out given;  // end values of one sign are believed: no root possible
    KX_D1Solver(TD1Function::Ref(f), 0, 2, 0, 5, 5, 1e-9, given.msg, 255, given.code);
    EXPECT_EQ(given.code, 103);
}

TEST(D1Solver, ExactRootAtAnEndIsReturnedEvenForAnEmptyInterval) {
    Out o;
    EXPECT_EQ(KX_D1Solver(Cube, 8, 2, 2, 0, 0, 1e-9, o.msg, 255, o.code), 2);
    EXPECT_EQ(o.code, 0);
}

TEST(D1Solver, Failures) {
    struct Row {
        const char* name;
        double target, a, b, fa, fb, tol;
        std::int32_t code;
        const char* text;
    };
    const Row rows[] = {
        {"no sign change", 100, 0, 3, 0, 0, 1e-9, 103, "KX_D1Solver; No root possible"},
        {"empty interval with a sign change", 0, 1, 1, -1, 1, 1e-9, 104, "KX_D1Solver; No interval specified"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        Out o;
        EXPECT_EQ(KX_D1Solver(Cube, r.target, r.a, r.b, r.fa, r.fb, r.tol, o.msg, 255, o.code), 0);
        EXPECT_EQ(o.code, r.code);
        EXPECT_EQ(o.text(), r.text);
    }
}

TEST(D1Solver, MoreThanTheIterationLimitIsNoConvergence) {
    // A step function never meets its target exactly, and a negative
    // tolerance is never met.
    const auto step = [](double x) { return x < 1 ? -1.0 : 1.0; };
    Out o;
    EXPECT_EQ(KX_D1Solver(TD1Function::Ref(step), 0, 0, 3, 0, 0, -1, o.msg, 255, o.code), 0);
    EXPECT_EQ(o.code, 26);
    EXPECT_EQ(o.text(), "KX_D1Solver; No Convergence");
}

TEST(D1Solver, FaultsInsideTheFunctionBecomeCodeOne) {
    const auto throws = [](double x) -> double {
        if (x > 1) throw std::runtime_error("inner");
        return x - 1.5;
    };
    const auto nan = [](double x) { return x < 1 ? -1.0 : std::sqrt(-x); };
    for (TD1Function f : {TD1Function::Ref(throws), TD1Function::Ref(nan)}) {
        Out o;
        EXPECT_EQ(KX_D1Solver(f, 0, 0, 3, -1.5, 1.5, 1e-9, o.msg, 255, o.code), 0);
        EXPECT_EQ(o.code, 1);
        EXPECT_EQ(o.text(), "KX_D1Solver; Unknown Error");
    }
}

TEST(D1Solver, AsksTheFunctionOnlyInsideTheBracket) {
    // Steep or curved functions send the interpolated trial point out of the
    // bracket; a function without values there (a logarithm of the bracket
    // variable) must still be solved.
    struct Row {
        const char* name;
        double (*f)(double);
        double target, a, b, root;
    };
    const Row rows[] = {
        {"log", [](double p) { return 100 * std::log(20 / p); }, 50, 1e-3, 400, 20 * std::exp(-0.5)},
        {"quarter power", [](double y) { return std::pow(1 - y / 100, 0.25); }, 0.1, 0, 100, 99.99},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        double lo = r.b, hi = r.a;
        const auto f = [&](double x) {
            lo = std::min(lo, x);
            hi = std::max(hi, x);
            return r.f(x);
        };
        Out o;
        const double x = KX_D1Solver(TD1Function::Ref(f), r.target, r.a, r.b, 0, 0, 1e-9, o.msg, 255, o.code);
        EXPECT_EQ(o.code, 0) << o.text().str();
        EXPECT_NEAR(x, r.root, 1e-7);
        EXPECT_GE(lo, r.a);
        EXPECT_LE(hi, r.b);
    }
}

TEST(D1Solver, MessageIsCutToTheCallersCapacity) {
    Out o;
    KX_D1Solver(Cube, 100, 0, 3, 0, 0, 1e-9, o.msg, 11, o.code);
    EXPECT_EQ(o.text(), "KX_D1Solver");
}

// A search over a nested property function that fails on part of the
// bracket: its 0 must not count as a value.
TEST(D1SolverChecked, AFailedEvaluationEndsTheSearchWithItsFailure) {
    const auto eval = [](double x, unsigned char* m, std::int32_t mx, std::int32_t& c) {
        c = 0;
        ClearMsg(m);
        if (x > 1.4) {
            c = 26;
            SetMsg(m, mx, "KX_Inner_F; No Convergence");
            return 0.0;
        }
        return x - 1;
    };
    Out o;
    // The midpoint 1.5 fails first; its 0 would otherwise steer the search.
    EXPECT_EQ(KX_D1SolverChecked(eval, 0.3, 0, 3, -1, 2, 1e-9, o.msg, 255, o.code), 0);
    EXPECT_EQ(o.code, 26);
    EXPECT_EQ(o.text(), "KX_Inner_F; No Convergence");
    const auto messageOnly = [](double x, unsigned char* m, std::int32_t mx, std::int32_t&) {
        if (x > 1.4) SetMsg(m, mx, "KX_Inner_F; Some text");
        return x - 1;
    };
    Out p;
    EXPECT_EQ(KX_D1SolverChecked(messageOnly, 0.3, 0, 3, -1, 2, 1e-9, p.msg, 255, p.code), 0);
    EXPECT_EQ(p.code, 1);
    EXPECT_EQ(p.text(), "KX_Inner_F; Some text");
    Out q;  // no failure inside the bracket: the ordinary search
    EXPECT_NEAR(KX_D1SolverChecked(eval, 0.3, 0, 1.4, 0, 0, 1e-12, q.msg, 255, q.code), 1.3, 1e-12);
    EXPECT_EQ(q.code, 0);
}

TEST(NewtonSolve2D, SolvesInsideTheBoxFromAStartOnItsWall) {
    // Circle of radius 2 and the diagonal; the start lies on the lower wall
    // of x and beyond the upper wall of y.
    const auto f1 = [](double x, double y) { return x * x + y * y - 4; };
    const auto f2 = [](double x, double y) { return x - y; };
    Out o;
    o.code = 0;
    double x = -1, y = -1;
    NewtonSolve2D(x, y, D2Ref(f1), D2Ref(f2), 0.5, 3, 0.5, 1e-10, 0.5, 3, 7, 1e-10, o.msg, 255, o.code);
    EXPECT_EQ(o.code, 0);
    EXPECT_TRUE(o.text().empty());
    EXPECT_NEAR(x, std::sqrt(2.0), 1e-9);
    EXPECT_NEAR(y, std::sqrt(2.0), 1e-9);
}

TEST(NewtonSolve2D, StartAtAZeroBoundStillSolves) {
    // A lower bound of 0 with the start on it: relative steps are undefined
    // at exactly 0, so the start moves inside by a fraction of the box.
    const auto f1 = [](double x, double y) { return x - 0.25 * y; };
    const auto f2 = [](double x, double y) { return x + y - 5; };
    Out o;
    o.code = 0;
    double x = 0, y = 0;
    NewtonSolve2D(x, y, D2Ref(f1), D2Ref(f2), 0, 100, 0, 1e-10, 0, 100, -3, 1e-10, o.msg, 255, o.code);
    EXPECT_EQ(o.code, 0);
    EXPECT_NEAR(x, 1, 1e-8);
    EXPECT_NEAR(y, 4, 1e-8);
}

TEST(NewtonSolve2D, DifferenceQuotientNeverTouchesTheUpperBound) {
    // A start on the upper bound moves to hi / 1.000001, which times
    // 1.000001 rounds back to hi exactly: the functions have no value there.
    const auto f1 = [](double x, double y) { return std::log(100 - y) - std::log(100 - 99.5) + (x - 1); };
    const auto f2 = [](double x, double y) { return x - 1 + 0 * y; };
    Out o;
    o.code = 0;
    double x = 0, y = 0;
    NewtonSolve2D(x, y, D2Ref(f1), D2Ref(f2), 0.5, 2, 1, 1e-10, 0, 100, 100, 1e-10, o.msg, 255, o.code);
    EXPECT_EQ(o.code, 0) << o.text().str();
    EXPECT_NEAR(y, 99.5, 1e-8);
}

TEST(NewtonSolve2D, Failures) {
    const auto flat = [](double x, double) { return x - 1; };  // no dependence on y
    const auto circle = [](double x, double y) { return x * x + y * y - 4; };
    const auto line = [](double x, double y) { return x - y; };
    struct Row {
        const char* name;
        TD2Function f1, f2;
        double tol;
        std::int32_t code;
        const char* text;
    };
    const Row rows[] = {
        {"singular Jacobian", D2Ref(flat), D2Ref(flat), 1e-9, 150, "Determinant Zero"},
        {"tolerance never met", D2Ref(circle), D2Ref(line), -1, 26, "No Convergence"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        Out o;
        o.code = 0;
        double x = 7, y = 7;
        NewtonSolve2D(x, y, r.f1, r.f2, 0.1, 10, 2, r.tol, 0.1, 10, 3, r.tol, o.msg, 255, o.code);
        EXPECT_EQ(o.code, r.code);
        EXPECT_EQ(o.text(), r.text);
        EXPECT_EQ(x, 0);
        EXPECT_EQ(y, 0);
    }
}

TEST(NewtonSolve2D, ExceptionsOfTheCallbacksPassToTheCaller) {
    const auto boom = [](double, double) -> double { throw std::runtime_error("x"); };
    Out o;
    double x = 0, y = 0;
    EXPECT_THROW(NewtonSolve2D(x, y, D2Ref(boom), D2Ref(boom), 1, 2, 1.5, 1e-6, 1, 2, 1.5, 1e-6, o.msg, 255, o.code),
                 std::runtime_error);
}
