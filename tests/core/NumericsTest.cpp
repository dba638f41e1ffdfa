#include <gtest/gtest.h>

#include <cfenv>
#include <cmath>
#include <limits>

#include "core/CubicEquationSolver.h"
#include "core/D1SolverUnit.h"
#include "core/MathUtils.h"
#include "core/PropertyFrame.h"
#include "core/SysString.h"

TEST(MathUtils, StrictComparisons) {
    EXPECT_EQ(kx::MaxValue3(1, 3, 2), 3);
    EXPECT_EQ(kx::MaxValue2(2, 5), 5);
    EXPECT_EQ(kx::MinValue2(2, 5), 2);
    const double nan = std::numeric_limits<double>::quiet_NaN();
    EXPECT_EQ(kx::MaxValue2(2, nan), 2);  // a NaN second argument is never chosen
    EXPECT_EQ(kx::MinValue2(2, nan), 2);
    double a = 1, b = 2;
    kx::SwapValues(a, b);
    EXPECT_EQ(a, 2);
    EXPECT_EQ(b, 1);
}

TEST(CubicEquationSolver, RootCases) {
    struct Row { double a, b, c, d; int count; double x1, x2, x3; } rows[] = {
        {1, -6, 11, -6, 3, 3, 1, 2},                // three roots: largest, smallest, middle
        {1, 0, -3, 4, 1, -2.19582334583, 0, 0},     // both Cardano terms negative
        {1, 0, -3, 2, 1, -2, 0, 0},                 // double root: only the simple one
        {1, 0, 0, 0, 1, 0, 0, 0},                   // x³ = 0
        {0, 1, 2, 3, 0, 0, 0, 0},                   // not a cubic
    };
    for (const auto& r : rows) {
        double x1 = -1, x2 = -1, x3 = -1;
        int32_t count = -1;
        EXPECT_EQ(kx::SolveCubicEquation(r.a, r.b, r.c, r.d, x1, x2, x3, count), r.count);
        EXPECT_EQ(count, r.count);
        EXPECT_NEAR(x1, r.x1, 1e-9) << r.a << r.b << r.c << r.d;
        EXPECT_NEAR(x2, r.x2, 1e-9);
        EXPECT_NEAR(x3, r.x3, 1e-9);
    }
}

namespace {

struct Fn {
    double root = 2;
    int calls = 0;
    double Square(double, double x) { ++calls; return x * x; }      // F = x²
    double Cube(double k, double x) { ++calls; return k * x * x * x; }
    double Step(double, double x) { return x > 1 ? 1 : -1; }
    double Parabola(double, double x) { ++calls; return x * (x - 3); }
    double Throws(double, double x) { if (x > 1.5) throw std::runtime_error("x"); return x; }
    double Line(double, double x) { return x; }
    // Divides by zero at x = 1.5 and still answers x there.
    double FaultAt15(double, double x) {
        volatile double zero = 0;
        volatile double sink = x == 1.5 ? 1 / zero : 0;
        (void)sink;
        return x;
    }
};

struct Solve {
    double result;
    int32_t code;
    std::string msg;
};

template <auto M>
Solve SolveWith(Fn& f, double x1, double y, double a, double b, double fa = 0, double fb = 0, double tol = 1e-12) {
    unsigned char buf[256];
    int32_t code = -1;
    double r = kx::KX_D2Solver(kx::TD2Function::Bind<M>(&f), x1, y, a, b, fa, fb, tol, buf, 255, code);
    return {r, code, kx::GetMsg(buf).str()};
}

}  // namespace

TEST(KX_D2Solver, FindsRootsInEitherOrder) {
    Fn f;
    Solve up = SolveWith<&Fn::Square>(f, 0, 2, 0, 3);
    Solve down = SolveWith<&Fn::Square>(f, 0, 2, 3, 0);
    EXPECT_EQ(up.code, 0);
    EXPECT_EQ(up.msg, "");
    EXPECT_NEAR(up.result, std::sqrt(2.0), 1e-12);
    EXPECT_EQ(up.result, down.result);
    Solve cube = SolveWith<&Fn::Cube>(f, 2, 54, -10, 10);
    EXPECT_NEAR(cube.result, 3, 1e-12);
}

TEST(KX_D2Solver, FailureCodes) {
    Fn f;
    struct Row { Solve s; int code; const char* msg; } rows[] = {
        {SolveWith<&Fn::Square>(f, 0, -1, 0, 3), 103, "KX_D2Solver; No root possible"},
        {SolveWith<&Fn::Square>(f, 0, 2, 1, 1), 103, "KX_D2Solver; No root possible"},  // equal ends, F - Y ≠ 0
        {SolveWith<&Fn::Square>(f, 0, 4, 2, 2), 104, "KX_D2Solver; No interval specified"},
        {SolveWith<&Fn::Parabola>(f, 0, 0, 0, 3), 1, "KX_D2Solver; Unknown Error"},  // target met at both ends
        {SolveWith<&Fn::Throws>(f, 0, 1.7, 0, 3), 1, "KX_D2Solver; Unknown Error"},
        // A fault inside F is one even where F answers an exact root.
        {SolveWith<&Fn::FaultAt15>(f, 0, 1.5, 0, 3), 1, "KX_D2Solver; Unknown Error"},
        // The sign test of the ends overflows: a fault, not "no root".
        {SolveWith<&Fn::Line>(f, 0, 0, 1e200, 2e200), 1, "KX_D2Solver; Unknown Error"},
    };
    for (const auto& r : rows) {
        EXPECT_EQ(r.s.code, r.code) << r.msg;
        EXPECT_EQ(r.s.msg, r.msg);
        EXPECT_EQ(r.s.result, 0);
    }
}

TEST(KX_D2Solver, NoConvergenceAfterTheIterationLimit) {
    // A tolerance no bracket can reach forces the 101st pass.
    Fn f;
    Solve s = SolveWith<&Fn::Step>(f, 0, 0, 0, 3, 0, 0, -1);
    EXPECT_EQ(s.code, 26);
    EXPECT_EQ(s.msg, "KX_D2Solver; No Convergence");
    EXPECT_EQ(s.result, 0);
}

TEST(KX_D2Solver, NarrowBracketAndGivenEndValues) {
    Fn f;
    // Narrower than Tol: no iteration; the end with the smaller residual, b on a tie.
    Solve s = SolveWith<&Fn::Square>(f, 0, 4, 1.9999, 2.0002, 0, 0, 1e-3);
    EXPECT_EQ(s.result, 1.9999);
    // An end that is an exact root comes back after one iteration.
    f.calls = 0;
    Solve end = SolveWith<&Fn::Square>(f, 0, 4, 2, 5);
    EXPECT_EQ(end.code, 0);
    EXPECT_EQ(end.result, 2);
    EXPECT_EQ(f.calls, 4);  // both ends, the midpoint, the interpolated point
    f.calls = 0;
    // FA given, FB = 0 used as given: nothing is computed at the ends.
    Solve g = SolveWith<&Fn::Square>(f, 0, 1, 0, 3, 9, 0, 10);
    EXPECT_EQ(f.calls, 0);
    EXPECT_EQ(g.result, 3);
}

TEST(PropertyFrame, TranslatesEveryFailure) {
    unsigned char buf[256];
    int32_t code = -1;
    auto call = [&](auto body, int32_t max = 255) {
        return kx::PropertyFrame("KX_T_F", buf, max, &code, body);
    };
    EXPECT_EQ(call([](unsigned char*, int32_t, int32_t&) { return 2.5; }), 2.5);
    EXPECT_EQ(code, 0);
    EXPECT_TRUE(kx::MsgEmpty(buf));

    EXPECT_EQ(call([](unsigned char*, int32_t, int32_t&) -> double { throw std::runtime_error("x"); }), 0);
    EXPECT_EQ(code, 1);
    EXPECT_EQ(kx::GetMsg(buf).str(), "KX_T_F; Unknown error.");

    volatile double zero = 0;
    EXPECT_EQ(call([&](unsigned char*, int32_t, int32_t&) { return 1 / zero; }), 0);  // trapped fault
    EXPECT_EQ(code, 1);
    EXPECT_EQ(call([&](unsigned char*, int32_t, int32_t&) { return std::nan(""); }), 0);  // non-finite
    EXPECT_EQ(code, 1);
    // A fault the body caught and handled itself is not reported again.
    EXPECT_EQ(call([](unsigned char*, int32_t, int32_t&) {
                  try {
                      return kx::Exp(1000);
                  } catch (const kx::EMathError&) {
                      return 4.0;
                  }
              }), 4);
    EXPECT_EQ(code, 0);

    // A failure with its own text and code keeps them; without a text it gets the generic one.
    EXPECT_EQ(call([](unsigned char* m, int32_t mx, int32_t& c) {
                  kx::SetMsg(m, mx, "KX_T_F; Own text.");
                  c = 5;
                  return 7.0;
              }), 0);
    EXPECT_EQ(code, 5);
    EXPECT_EQ(kx::GetMsg(buf).str(), "KX_T_F; Own text.");
    call([](unsigned char*, int32_t, int32_t& c) { c = 1; return 0.0; });
    EXPECT_EQ(kx::GetMsg(buf).str(), "KX_T_F; Unknown error.");

    // The capacity clamps every write; a null buffer and code are tolerated.
    call([](unsigned char*, int32_t, int32_t& c) { c = 1; return 0.0; }, 5);
    EXPECT_EQ(kx::GetMsg(buf).str(), "KX_T_");
    call([](unsigned char*, int32_t, int32_t& c) { c = 1; return 0.0; }, -3);
    EXPECT_EQ(buf[0], 0);
    // With no room for a text a failure keeps its own code.
    call([](unsigned char*, int32_t, int32_t& c) { c = 3; return 0.0; }, 0);
    EXPECT_EQ(code, 3);
    EXPECT_EQ(kx::PropertyFrame("KX_T_F", nullptr, 255, nullptr,
                                [](unsigned char*, int32_t, int32_t& c) { c = 1; return 0.0; }), 0);
}

// The caller's status flags come back exactly as they were, whatever the
// body raised; a trapped flag pending from before the call is not blamed on
// the body.
TEST(PropertyFrame, KeepsTheCallersStatusFlags) {
    unsigned char buf[256];
    int32_t code = -1;
    volatile double zero = 0, third = 1.0 / 3;
    auto inexact = [&](unsigned char*, int32_t, int32_t&) { return third * 3.1; };
    auto fault = [&](unsigned char*, int32_t, int32_t&) { return 1 / zero; };
    const int callerSets[] = {0, FE_INEXACT, FE_INVALID, FE_INVALID | FE_DIVBYZERO | FE_INEXACT};
    for (int caller : callerSets) {
        for (bool faults : {false, true}) {
            std::feclearexcept(FE_ALL_EXCEPT);
            std::feraiseexcept(caller);
            const double r = faults ? kx::PropertyFrame("KX_T_F", buf, 255, &code, fault)
                                    : kx::PropertyFrame("KX_T_F", buf, 255, &code, inexact);
            EXPECT_EQ(code, faults ? 1 : 0) << caller;
            EXPECT_EQ(r == 0, faults) << caller;
            EXPECT_EQ(std::fetestexcept(FE_ALL_EXCEPT), caller) << caller << " " << faults;
        }
    }
    std::feclearexcept(FE_ALL_EXCEPT);
}
