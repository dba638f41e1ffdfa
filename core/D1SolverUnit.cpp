#include "D1SolverUnit.h"

#include <cmath>

#include "MathUtils.h"
#include "SysMath.h"
#include "SysString.h"

namespace kx {

namespace {

double Fail(unsigned char* ErrMsg, std::int32_t ErrMsgMax, std::int32_t& ErrCode, std::int32_t code,
            const char* text) {
    ErrCode = code;
    SetMsg(ErrMsg, ErrMsgMax, text);
    return 0;
}

}  // namespace

double KX_D2Solver(TD2Function F, double X1, double Y, double A, double B, double FA, double FB, double Tol,
                   unsigned char* ErrMsg, std::int32_t ErrMsgMax, std::int32_t& ErrCode) {
    ErrCode = 0;
    ClearMsg(ErrMsg);
    FpScope scope;
    try {
        if (A > B) {
            SwapValues(A, B);
            SwapValues(FA, FB);
        }
        double a = A, b = B;
        if (FA == 0 && FB == 0) {
            FA = F(X1, a);
            FB = F(X1, b);
        }
        double fa = FA - Y, fb = FB - Y;
        const bool sameSign = fa * fb > 0;
        FpCheck();  // a fault in F at the ends, or an overflowing sign test
        if (sameSign) return Fail(ErrMsg, ErrMsgMax, ErrCode, 103, "KX_D2Solver; No root possible");
        if (a == b) return Fail(ErrMsg, ErrMsgMax, ErrCode, 104, "KX_D2Solver; No interval specified");

        // An exact root ends the search, once no fault of F stands behind it.
        const auto root = [](double x) {
            FpCheck();
            return x;
        };
        int i = 0;
        while (std::fabs(b - a) > Tol && i <= kD2SolverMaxIterations) {
            ++i;
            double m = (a + b) / 2;
            double fm = F(X1, m) - Y;
            if (fm == 0) return root(m);

            // Inverse quadratic interpolation through the ends and the
            // midpoint, or the secant when two residuals coincide; s is the
            // slope dx/df of the interpolant at f = 0.
            double x, s;
            if (fm != fa && fm != fb) {
                const double dab = (fa - fb) * (fa - fm);
                const double dba = (fb - fa) * (fb - fm);
                const double dma = (fm - fa) * (fm - fb);
                x = a * fb * fm / dab + b * fa * fm / dba + m * fa * fb / dma;
                s = -(fb + fm) * a / dab - (fa + fm) * b / dba - (fa + fb) * m / dma;
            } else {
                x = b - fb * (b - a) / (fb - fa);
                s = (b - a) / (fb - fa);
            }
            FpCheck();  // a division by a vanished residual difference traps here
            double fx = F(X1, x) - Y;
            if (a <= x && x <= b && fx == 0) return root(x);

            if (x < a || x > b) {
                // Interpolant left the bracket: halve it.
                if (fm * fb < 0) {
                    a = m;
                    fa = fm;
                } else {
                    b = m;
                    fb = fm;
                }
                FpCheck();
                continue;
            }
            // Doubled Newton step on the interpolant.
            const double x2 = x - 2 * s * fx;
            if (a < x2 && x2 < b) {
                const double fx2 = F(X1, x2) - Y;
                if (fx2 == 0) return root(x2);
                if (fx * fx2 < 0) {
                    if (x < x2) {
                        a = x, fa = fx, b = x2, fb = fx2;
                    } else {
                        a = x2, fa = fx2, b = x, fb = fx;
                    }
                    FpCheck();
                    continue;
                }
            }
            if (m > x) {
                SwapValues(m, x);
                SwapValues(fm, fx);
            }
            if (fa * fm < 0) {
                b = m;
                fb = fm;
            }
            if (fm * fx < 0) {
                a = m;
                fa = fm;
                b = x;
                fb = fx;
            }
            if (fx * fb < 0) {
                a = x;
                fa = fx;
            }
            FpCheck();
        }
        FpCheck();
        if (i > kD2SolverMaxIterations) return Fail(ErrMsg, ErrMsgMax, ErrCode, 26, "KX_D2Solver; No Convergence");
        return std::fabs(fb) > std::fabs(fa) ? a : b;
    } catch (...) {
        return Fail(ErrMsg, ErrMsgMax, ErrCode, 1, "KX_D2Solver; Unknown Error");
    }
}

}  // namespace kx
