// Exchange and larger/smaller of two or three doubles. Every comparison is a
// strict "greater than": on a tie, or when the other argument is not a
// number, the first argument wins.
#pragma once

namespace kx {

inline void SwapValues(double& A, double& B) {
    double t = A;
    A = B;
    B = t;
}
inline double MaxValue2(double A, double B) { return B > A ? B : A; }
inline double MinValue2(double A, double B) { return A > B ? B : A; }
inline double MaxValue3(double A, double B, double C) {
    double m = A;
    if (B > m) m = B;
    if (C > m) m = C;
    return m;
}

// The root of a monotone f between lo and hi, flo = f(lo) and fhi = f(hi)
// of opposite signs, by the secant step kept inside the bracket (Illinois
// method), until the bracket is no wider than 1e-13 of hi measured from
// zero (0 for kelvin, −273.15 for degrees Celsius), at most 200 steps.
// Without a sign change it ends at one end of the bracket.
template <class F>
double RootBetween(F f, double lo, double hi, double flo, double fhi, double zero = 0) {
    if (flo == 0) return lo;
    if (fhi == 0) return hi;
    int side = 0;
    for (int n = 0; n < 200 && hi - lo > 1e-13 * (hi - zero); ++n) {
        const double x = (lo * fhi - hi * flo) / (fhi - flo);
        const double fx = f(x);
        if (fx == 0) return x;
        if ((fx < 0) == (flo < 0)) {
            lo = x;
            flo = fx;
            if (side == -1) fhi /= 2;
            side = -1;
        } else {
            hi = x;
            fhi = fx;
            if (side == 1) flo /= 2;
            side = 1;
        }
    }
    return (lo + hi) / 2;
}

template <class F>
double RootBetween(F f, double lo, double hi) {
    return RootBetween(f, lo, hi, f(lo), f(hi));
}

}  // namespace kx
