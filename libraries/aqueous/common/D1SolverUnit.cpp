#include "libraries/aqueous/common/D1SolverUnit.h"

#include <cmath>
#include <utility>

#include "core/KX_Utils.h"
#include "core/SysMath.h"
#include "core/SysString.h"

namespace kx {

double KX_D1Solver(TD1Function F, double Target, double A, double B, double FA, double FB, double Tol,
                   unsigned char* ErrMsg, std::int32_t ErrMsgMax, std::int32_t& ErrCode) {
    ErrCode = 0;
    ClearMsg(ErrMsg);
    {
        // An end that meets the target exactly is the answer, even for an
        // empty interval; the two-argument finder below does not look.
        FpScope scope;
        try {
            if (A > B) {
                std::swap(A, B);
                std::swap(FA, FB);
            }
            if (FA == 0 && FB == 0) {
                FA = F(A);
                FB = F(B);
            }
            FpCheck();
            if (FA - Target == 0) return A;
            if (FB - Target == 0) return B;
        } catch (...) {
            ErrCode = 1;
            SetMsg(ErrMsg, ErrMsgMax, "KX_D1Solver; Unknown Error");
            return 0;
        }
    }
    // The rest is the two-argument finder with its first argument unused;
    // only the origin of its texts differs. Its interpolated trial point may
    // leave the bracket, where it is evaluated but its value never used (the
    // step falls back to halving): F is not asked there, since the caller's
    // function need not exist outside the interval it gave.
    const double lo = A, hi = B;
    const auto f = [&F, lo, hi](double, double x) { return x < lo || x > hi ? 0.0 : F(x); };
    unsigned char inner[256];
    const double r = KX_D2Solver(D2Ref(f), 0, Target, A, B, FA, FB, Tol, inner, 255, ErrCode);
    if (inner[0] != 0) RewriteErrorMessage(inner, 255, "KX_D1Solver");
    GetMsg(inner).toBuffer(ErrMsg, ErrMsgMax);
    return r;
}

namespace {

constexpr double kRel = 1.000001;

// Start value moved 1e-6 (relative) inside a bound it lies on or beyond. A
// start of exactly 0 (a bound of 0) makes relative steps and tests
// meaningless: it moves 1e-6 of the box width inside instead.
double StartValue(double lo, double hi, double start) {
    double v = lo >= start ? lo * kRel : (start >= hi ? hi / kRel : start);
    if (v == 0) v = lo >= start ? lo + 1e-6 * (hi - lo) : hi - 1e-6 * (hi - lo);
    return v;
}

// Step h of the one-sided difference quotient at v, below the upper bound.
// A start moved inside from the upper bound (hi / 1.000001) comes back to
// exactly hi when multiplied again, where a callback may have no value
// (the logarithm of 1 - y at y = 100 %): reaching the bound also turns the
// step round.
double Perturbation(double v, double hi) {
    if (v == 0) return hi > 0 ? 1e-6 : -1e-6;
    const double f = v * kRel >= hi ? 1 / kRel : kRel;
    return (f - 1) * v;
}

// Largest fraction of the step d that goes at most half way to the wall it
// heads for; a component that does not move sets no limit.
double StepScale(double v, double d, double lo, double hi) {
    if (d == 0) return 1;
    const double room = d > 0 ? hi - v : lo - v;
    return room / (2 * d);
}

bool Converged(double v, double step, double tol) {
    return v == 0 ? std::fabs(step) < tol : std::fabs(step / v) < tol;
}

void Fail(double& X, double& Y, unsigned char* ErrMsg, std::int32_t ErrMsgMax, std::int32_t& ErrCode,
          std::int32_t code, const char* text) {
    X = 0;
    Y = 0;
    ErrCode = code;
    SetMsg(ErrMsg, ErrMsgMax, text);
}

}  // namespace

void NewtonSolve2D(double& X, double& Y, TD2Function F1, TD2Function F2, double Xmin, double Xmax, double Xstart,
                   double XTol, double Ymin, double Ymax, double Ystart, double YTol, unsigned char* ErrMsg,
                   std::int32_t ErrMsgMax, std::int32_t& ErrCode) {
    double x = StartValue(Xmin, Xmax, Xstart);
    double y = StartValue(Ymin, Ymax, Ystart);
    for (int i = 1;; ++i) {
        const double hx = Perturbation(x, Xmax);
        const double hy = Perturbation(y, Ymax);
        const double f1 = F1(x, y), f2 = F2(x, y);
        const double a11 = (F1(x + hx, y) - f1) / hx;
        const double a12 = (F1(x, y + hy) - f1) / hy;
        const double a21 = (F2(x + hx, y) - f2) / hx;
        const double a22 = (F2(x, y + hy) - f2) / hy;
        const double b1 = -f1, b2 = -f2;
        const double det = a11 * a22 - a21 * a12;
        if (det == 0) return Fail(X, Y, ErrMsg, ErrMsgMax, ErrCode, 150, "Determinant Zero");
        const double dx = (b1 * a22 - b2 * a12) / det;
        const double dy = (a11 * b2 - a21 * b1) / det;
        // A residual without a value cannot lead anywhere.
        if (!std::isfinite(dx) || !std::isfinite(dy))
            return Fail(X, Y, ErrMsg, ErrMsgMax, ErrCode, 26, "No Convergence");

        const double tx = StepScale(x, dx, Xmin, Xmax);
        const double ty = StepScale(y, dy, Ymin, Ymax);
        double t = tx < ty ? tx : ty;
        if (t > 1) t = 1;
        x += t * dx;
        y += t * dy;
        if (i > kNewtonMaxSteps) return Fail(X, Y, ErrMsg, ErrMsgMax, ErrCode, 26, "No Convergence");
        if (Converged(x, t * dx, XTol) && Converged(y, t * dy, YTol)) {
            X = x;
            Y = y;
            return;
        }
    }
}

}  // namespace kx
