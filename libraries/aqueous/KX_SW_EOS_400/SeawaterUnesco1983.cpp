#include "libraries/aqueous/KX_SW_EOS_400/SeawaterUnesco1983.h"

#include <cmath>
#include <cstddef>

namespace kx::unesco83 {
namespace {

// c[0] + c[1] x + c[2] x^2 + ...
template <std::size_t N>
constexpr double Poly(const double (&c)[N], double x) {
    double r = 0;
    for (std::size_t i = N; i-- > 0;) r = r * x + c[i];
    return r;
}

// ---- PSS-78 ----------------------------------------------------------------
constexpr double a[6] = {0.0080, -0.1692, 25.3851, 14.0941, -7.0261, 2.7081};
constexpr double b[6] = {0.0005, -0.0056, -0.0066, -0.0375, 0.0636, -0.0144};
constexpr double k = 0.0162;
// r_t: conductivity ratio of standard seawater (S = 35) at t to that at 15 °C.
constexpr double c[5] = {0.6766097, 2.00564e-2, 1.104259e-4, -6.9698e-7, 1.0031e-9};
// R_p: pressure correction, e in powers of p (dbar), d in t and R.
constexpr double e[3] = {2.070e-5, -6.370e-10, 3.989e-15};
constexpr double d[4] = {3.426e-2, 4.464e-4, 4.215e-1, -3.107e-3};

// ---- EOS-80 ----------------------------------------------------------------
// Standard mean ocean water, powers of t.
constexpr double smow[6] = {999.842594, 6.793952e-2, -9.095290e-3, 1.001685e-4, -1.120083e-6, 6.536332e-9};
// One-atmosphere density: S, S^1.5 and S^2 coefficients in powers of t.
constexpr double rb[5] = {8.24493e-1, -4.0899e-3, 7.6438e-5, -8.2467e-7, 5.3875e-9};
constexpr double rc[3] = {-5.72466e-3, 1.0227e-4, -1.6546e-6};
constexpr double rd0 = 4.8314e-4;
// Secant bulk modulus, pure water: K_w, A_w, B_w in powers of t.
constexpr double Kw[5] = {19652.21, 148.4206, -2.327105, 1.360477e-2, -5.155288e-5};
constexpr double Aw[4] = {3.239908, 1.43713e-3, 1.16092e-4, -5.77905e-7};
constexpr double Bw[3] = {8.50935e-5, -6.12293e-6, 5.2787e-8};
// Salinity terms: f, g of K(S, t, 0); i, j of A; m of B.
constexpr double kf[4] = {54.6746, -0.603459, 1.09987e-2, -6.1670e-5};
constexpr double kg[3] = {7.944e-2, 1.6483e-2, -5.3009e-4};
constexpr double ki[3] = {2.2838e-3, -1.0981e-5, -1.6078e-6};
constexpr double kj0 = 1.91075e-4;
constexpr double km[3] = {-9.9348e-7, 2.0816e-8, 9.1697e-10};

// ---- Freezing point --------------------------------------------------------
constexpr double fa[3] = {-0.0575, 1.710523e-3, -2.154996e-4};  // S, S^1.5, S^2
constexpr double fb = -7.53e-4;                                 // per dbar

// ---- Specific heat (Millero, Perron and Desnoyers 1973) --------------------
// Zero sea pressure: pure water in powers of t, S and S^1.5 terms.
constexpr double cp0[5] = {4217.4, -3.720283, 0.1412855, -2.654387e-3, 2.093236e-5};
constexpr double cpa[3] = {-7.64357, 0.1072763, -1.38385e-3};
constexpr double cpb[3] = {0.1770383, -4.07718e-3, 5.148e-5};
// Pure-water pressure terms: p, p^2 and p^3 coefficients in powers of t.
constexpr double cpwa[5] = {-4.9592e-1, 1.45747e-2, -3.13885e-4, 2.0357e-6, 1.7168e-8};
constexpr double cpwb[5] = {2.4931e-4, -1.08645e-5, 2.87533e-7, -4.0027e-9, 2.2956e-11};
constexpr double cpwc[4] = {-5.422e-8, 2.6380e-9, -6.5637e-11, 6.136e-13};
// Salinity pressure terms: S p (d), S^1.5 p (e), S p^2 (f), S^1.5 p^2 (g0),
// S p^3 (h), S^1.5 t p^3 (j1).
constexpr double cpd[5] = {4.9247e-3, -1.28315e-4, 9.802e-7, 2.5941e-8, -2.9179e-10};
constexpr double cpe[3] = {-1.2331e-4, -1.517e-6, 3.122e-8};
constexpr double cpf[4] = {-2.9558e-6, 1.17054e-7, -2.3905e-9, 1.8448e-11};
constexpr double cpg0 = 9.971e-8;
constexpr double cph[3] = {5.540e-10, -1.7682e-11, 3.513e-13};
constexpr double cpj1 = -1.4300e-12;

// ---- Speed of sound (Chen and Millero 1977) --------------------------------
// C_w(t, p): powers of t for p^0 .. p^3.
constexpr double Cw0[6] = {1402.388, 5.03711, -5.80852e-2, 3.3420e-4, -1.47800e-6, 3.1464e-9};
constexpr double Cw1[5] = {0.153563, 6.8982e-4, -8.1788e-6, 1.3621e-7, -6.1185e-10};
constexpr double Cw2[5] = {3.1260e-5, -1.7107e-6, 2.5974e-8, -2.5335e-10, 1.0405e-12};
constexpr double Cw3[3] = {-9.7729e-9, 3.8504e-10, -2.3643e-12};
// A(t, p), the S coefficient.
constexpr double A0[5] = {1.389, -1.262e-2, 7.164e-5, 2.006e-6, -3.21e-8};
constexpr double A1[5] = {9.4742e-5, -1.2580e-5, -6.4885e-8, 1.0507e-8, -2.0122e-10};
constexpr double A2[4] = {-3.9064e-7, 9.1041e-9, -1.6002e-10, 7.988e-12};
constexpr double A3[3] = {1.100e-10, 6.649e-12, -3.389e-13};
// B(t, p), the S^1.5 coefficient, and D(p), the S^2 coefficient.
constexpr double B0[2] = {-1.922e-2, -4.42e-5};
constexpr double B1[2] = {7.3637e-5, 1.7945e-7};
constexpr double D[2] = {1.727e-3, -7.9836e-6};

}  // namespace

double Salinity(double R, double t, double pdbar) {
    const double Rp = 1 + pdbar * Poly(e, pdbar) / (1 + d[0] * t + d[1] * t * t + (d[2] + d[3] * t) * R);
    const double Rt = R / (Rp * Poly(c, t));
    const double q = std::sqrt(Rt);
    const double dt = t - 15;
    return Poly(a, q) + dt / (1 + k * dt) * Poly(b, q);
}

double DensitySMOW(double t) { return Poly(smow, t); }

double Density0(double S, double t) {
    return DensitySMOW(t) + Poly(rb, t) * S + Poly(rc, t) * S * std::sqrt(S) + rd0 * S * S;
}

double SecantBulkModulus(double S, double t, double pbar) {
    const double S15 = S * std::sqrt(S);
    const double K0 = Poly(Kw, t) + Poly(kf, t) * S + Poly(kg, t) * S15;
    const double A = Poly(Aw, t) + Poly(ki, t) * S + kj0 * S15;
    const double B = Poly(Bw, t) + Poly(km, t) * S;
    return K0 + (A + B * pbar) * pbar;
}

double Density(double S, double t, double pbar) {
    return Density0(S, t) / (1 - pbar / SecantBulkModulus(S, t, pbar));
}

double FreezingPoint(double S, double pdbar) {
    return (fa[0] + fa[1] * std::sqrt(S) + fa[2] * S) * S + fb * pdbar;
}

double SpecificHeat(double S, double t, double pbar) {
    const double S15 = S * std::sqrt(S);
    const double atZero = Poly(cp0, t) + Poly(cpa, t) * S + Poly(cpb, t) * S15;
    const double water = (Poly(cpwa, t) + (Poly(cpwb, t) + Poly(cpwc, t) * pbar) * pbar) * pbar;
    const double salt = ((Poly(cpd, t) * S + Poly(cpe, t) * S15) +
                         ((Poly(cpf, t) * S + cpg0 * S15) + (Poly(cph, t) * S + cpj1 * t * S15) * pbar) * pbar) *
                        pbar;
    return atZero + water + salt;
}

double SoundSpeed(double S, double t, double pbar) {
    const double p = pbar;
    const double Cw = Poly(Cw0, t) + (Poly(Cw1, t) + (Poly(Cw2, t) + Poly(Cw3, t) * p) * p) * p;
    const double A = Poly(A0, t) + (Poly(A1, t) + (Poly(A2, t) + Poly(A3, t) * p) * p) * p;
    const double B = Poly(B0, t) + Poly(B1, t) * p;
    const double Dp = Poly(D, p);
    return Cw + A * S + B * S * std::sqrt(S) + Dp * S * S;
}

}  // namespace kx::unesco83
