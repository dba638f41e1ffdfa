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

}  // namespace kx
