#include "CubicEquationSolver.h"

#include <cmath>

#include "SysMath.h"

namespace kx {

namespace {

constexpr double kPi = 3.141592653589793;

// Real cube root that keeps the sign of its argument, taken with the
// platform's power as sign·|v|^0.3333333333333333.
double CubeRoot(double v) {
    if (v == 0) return 0;
    double r = Power(std::fabs(v), 0.3333333333333333);
    return v < 0 ? -r : r;
}

}  // namespace

std::int32_t SolveCubicEquation(double a, double b, double c, double d, double& X1, double& X2, double& X3,
                                std::int32_t& Count) {
    X1 = X2 = X3 = 0;
    Count = 0;
    if (a == 0) return 0;
    FpScope scope;
    try {
        const double B = b / a, C = c / a, D = d / a;
        FpCheck();
        const double Q = (3 * C - B * B) / 9;
        const double R = (9 * B * C - 27 * D - 2 * B * B * B) / 54;
        const double disc = Q * Q * Q + R * R;
        FpCheck();
        if (disc < 0) {
            // Three real roots by the trigonometric form.
            const double theta = ArcCos(R / Sqrt(-Q * Q * Q)) * 180 / kPi;
            const double m = 2 * Sqrt(-Q);
            X1 = m * std::cos(theta / 540 * kPi) - B / 3;
            X2 = m * std::cos((theta / 3 + 120) / 180 * kPi) - B / 3;
            X3 = m * std::cos((theta / 3 + 240) / 180 * kPi) - B / 3;
            FpCheck();
            Count = 3;
            return 3;
        }
        // One real root by Cardano; a double root is not reported.
        const double sq = Sqrt(disc);
        const double S = CubeRoot(R + sq);
        const double T = CubeRoot(R - sq);
        X1 = S + T - B / 3;
        FpCheck();
        Count = 1;
        return 1;
    } catch (...) {
        Count = 0;
        return 0;
    }
}

}  // namespace kx
