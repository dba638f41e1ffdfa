// One evaluator for every IF97 power series  sum n x^I y^J  and its
// derivatives in x and y. The coefficient rows are written as published;
// the products each derivative needs (n I, n I (I-1), n J, n J (J-1), n I J)
// are prepared at compile time, the powers of x and y are built once per call
// by repeated multiplication, and a single pass over the rows gives every sum
// the caller asks for. Internal to the water unit.
#pragma once

#include <cstddef>

namespace kx::if97 {

// A published row: exponents I, J (as printed; fractional I are scaled by
// the table's factor) and the coefficient n.
struct TRow {
    double I;
    double J;
    double n;
};
// A published row of an ideal-gas part: exponent J and coefficient n.
struct TRowJ {
    double J;
    double n;
};

// Sums the caller needs, as bits: the function and its derivatives.
enum : unsigned { kG = 1u, kX = 2u, kXX = 4u, kY = 8u, kYY = 16u, kXY = 32u };
inline constexpr unsigned kAll = kG | kX | kXX | kY | kYY | kXY;

struct TSums {
    double g = 0, x = 0, xx = 0, y = 0, yy = 0, xy = 0;
};

template <std::size_t N>
struct TSeries {
    int I[N]{}, J[N]{};
    // Exponent used with each derivative product; a row whose product is 0
    // keeps its own exponent so that no power outside the table is read.
    int I1[N]{}, I2[N]{}, J1[N]{}, J2[N]{};
    double n[N]{}, nI[N]{}, nII[N]{}, nJ[N]{}, nJJ[N]{}, nIJ[N]{};
    int xlo = 0, xhi = 0, ylo = 0, yhi = 0;
};

namespace detail {
constexpr int Round(double v) { return static_cast<int>(v < 0 ? v - 0.5 : v + 0.5); }
constexpr int Min(int a, int b) { return a < b ? a : b; }
constexpr int Max(int a, int b) { return a > b ? a : b; }

template <std::size_t N>
constexpr TSeries<N> Prepare(const int (&I)[N], const int (&J)[N], const double (&n)[N]) {
    TSeries<N> s{};
    for (std::size_t k = 0; k < N; ++k) {
        const int i = I[k], j = J[k];
        s.I[k] = i;
        s.J[k] = j;
        s.n[k] = n[k];
        s.nI[k] = n[k] * i;
        s.nII[k] = n[k] * i * (i - 1);
        s.nJ[k] = n[k] * j;
        s.nJJ[k] = n[k] * j * (j - 1);
        s.nIJ[k] = n[k] * i * j;
        s.I1[k] = i != 0 ? i - 1 : i;
        s.I2[k] = i != 0 && i != 1 ? i - 2 : i;
        s.J1[k] = j != 0 ? j - 1 : j;
        s.J2[k] = j != 0 && j != 1 ? j - 2 : j;
        s.xlo = Min(s.xlo, Min(i, Min(s.I1[k], s.I2[k])));
        s.xhi = Max(s.xhi, i);
        s.ylo = Min(s.ylo, Min(j, Min(s.J1[k], s.J2[k])));
        s.yhi = Max(s.yhi, j);
    }
    return s;
}

// p[zero] = 1, p[zero + k] = x^k for k > 0 and k < 0, by multiplication.
inline void FillPowers(double* p, int count, int zero, double x) {
    p[zero] = 1.0;
    for (int k = zero + 1; k < count; ++k) p[k] = p[k - 1] * x;
    if (zero > 0) {
        const double r = 1.0 / x;
        for (int k = zero - 1; k >= 0; --k) p[k] = p[k + 1] * r;
    }
}
}  // namespace detail

// Rows (I, J, n); IScale multiplies I into integers (4 for quarter powers,
// whose base x is then the fourth root of the published variable).
template <int IScale = 1, std::size_t N>
constexpr TSeries<N> MakeSeries(const TRow (&rows)[N]) {
    int I[N]{}, J[N]{};
    double n[N]{};
    for (std::size_t k = 0; k < N; ++k) {
        I[k] = detail::Round(rows[k].I * IScale);
        J[k] = detail::Round(rows[k].J);
        n[k] = rows[k].n;
    }
    return detail::Prepare(I, J, n);
}
// Rows (J, n) of a series in y alone (I = 0).
template <std::size_t N>
constexpr TSeries<N> MakeSeries(const TRowJ (&rows)[N]) {
    int I[N]{}, J[N]{};
    double n[N]{};
    for (std::size_t k = 0; k < N; ++k) {
        J[k] = detail::Round(rows[k].J);
        n[k] = rows[k].n;
    }
    return detail::Prepare(I, J, n);
}

// The sums selected by Need, in one pass over the rows of S.
template <unsigned Need, const auto& S>
inline TSums Sum(double x, double y) {
    constexpr int nx = S.xhi - S.xlo + 1;
    constexpr int ny = S.yhi - S.ylo + 1;
    constexpr std::size_t N = sizeof(S.n) / sizeof(S.n[0]);
    double xp[nx], yp[ny];
    detail::FillPowers(xp, nx, -S.xlo, x);
    detail::FillPowers(yp, ny, -S.ylo, y);
    const double* X = xp - S.xlo;
    const double* Y = yp - S.ylo;
    TSums r;
    for (std::size_t k = 0; k < N; ++k) {
        const double xi = X[S.I[k]], yj = Y[S.J[k]];
        if constexpr ((Need & kG) != 0) r.g += S.n[k] * xi * yj;
        if constexpr ((Need & kX) != 0) r.x += S.nI[k] * X[S.I1[k]] * yj;
        if constexpr ((Need & kXX) != 0) r.xx += S.nII[k] * X[S.I2[k]] * yj;
        if constexpr ((Need & kY) != 0) r.y += S.nJ[k] * xi * Y[S.J1[k]];
        if constexpr ((Need & kYY) != 0) r.yy += S.nJJ[k] * xi * Y[S.J2[k]];
        if constexpr ((Need & kXY) != 0) r.xy += S.nIJ[k] * X[S.I1[k]] * Y[S.J1[k]];
    }
    return r;
}

}  // namespace kx::if97
