#include "helmholtz/fluids/H2O/WaterIceLines.h"

#include <cmath>
#include <complex>

#include "core/SysMath.h"
#include "helmholtz/HelmholzTerms.h"

namespace kx::waterice {

namespace {

using kx::Exp;
using kx::Ln;
using kx::Power;

// IAPWS R14-08(2011), Eq. (1): ice Ih, π = p/pt, θ = T/Tt,
// π = 1 + Σ a_i (1 − θ^b_i).
constexpr double kIh_a[] = {0.119539337e7, 0.808183159e5, 0.333826860e4};
constexpr double kIh_b[] = {0.300000e1, 0.257500e2, 0.103750e3};

// Eqs. (2)-(4): ice III, V and VI, π = p/p*, θ = T/T* at the branch's
// lower triple point: π = 1 − a (1 − θ^b).
struct TPowerBranch {
    double Tstar, Pstar, a, b;
};
constexpr TPowerBranch kIII = {T_Ih_III, P_Ih_III, 0.299948, 60};
constexpr TPowerBranch kV = {T_III_V, P_III_V, 1.18721, 8};
constexpr TPowerBranch kVI = {T_V_VI, P_V_VI, 1.07476, 4.6};

// Eq. (5): ice VII, ln π = Σ a_i (1 − θ^b_i).
constexpr double kVII_a[] = {0.173683e1, -0.544606e-1, 0.806106e-7};
constexpr double kVII_b[] = {-1, 5, 22};

// Eq. (6): sublimation of ice Ih, ln π = θ⁻¹ Σ a_i θ^b_i.
constexpr double kSub_a[] = {-0.212144006e2, 0.273203819e2, -0.610598130e1};
constexpr double kSub_b[] = {0.333333333e-2, 0.120666667e1, 0.170333333e1};

// (Slope: dP/dT, Pa/K, where asked for.)
double IhMelting(double T, double* Slope = nullptr) {
    const double th = T / Tt;
    const TPowers Th(th, false);  // (one ln θ for the fractional powers)
    double pi = 1, dpi = 0;
    for (int i = 0; i < 3; ++i) {
        const double p = Th(kIh_b[i]);
        pi += kIh_a[i] * (1 - p);
        if (Slope) dpi -= kIh_a[i] * kIh_b[i] * p / th;
    }
    if (Slope) *Slope = dpi * Pt / Tt;
    return pi * Pt;
}

double PowerMelting(const TPowerBranch& k, double T) {
    return k.Pstar * (1 - k.a * (1 - Power(T / k.Tstar, k.b)));
}

// Its inverse in closed form.
double PowerMeltingT(const TPowerBranch& k, double P) {
    return k.Tstar * Power((P / k.Pstar - 1) / k.a + 1, 1 / k.b);
}

double VIIMelting(double T) {
    const double th = T / T_VI_VII;
    double lnpi = 0;
    for (int i = 0; i < 3; ++i) lnpi += kVII_a[i] * (1 - Power(th, kVII_b[i]));
    return P_VI_VII * Exp(lnpi);
}

double LnSublimation(double T) {
    const double th = T / Tt;
    double s = 0;
    for (int i = 0; i < 3; ++i) s += kSub_a[i] * Power(th, kSub_b[i]);
    return s / th + std::log(Pt);
}

}  // namespace

double MeltingPressure(double T, TIce Branch) {
    if (T <= Tt) return Branch == TIce::Ih ? IhMelting(T) : T <= T_III_V ? PowerMelting(kIII, T) : PowerMelting(kV, T);
    if (T <= T_V_VI) return PowerMelting(kV, T);
    if (T <= T_VI_VII) return PowerMelting(kVI, T);
    return VIIMelting(T);
}

double MeltingPressureMax() { return VIIMelting(TmeltMax); }

TIce MeltingBranch(double P) {
    if (P <= P_Ih_III) return TIce::Ih;
    if (P <= P_III_V) return TIce::III;
    if (P <= P_V_VI) return TIce::V;
    if (P <= P_VI_VII) return TIce::VI;
    return TIce::VII;
}

double MeltingTemperature(double P) {
    switch (MeltingBranch(P)) {
        case TIce::Ih: {
            // π falls with θ and is concave in it (every a_i > 0, b_i > 1):
            // Newton steps from above the root stay above it and close on
            // it from there. Should they not settle, the
            // bracket of the whole line decides; it ends at T_Ih_III
            // (where it gives P_Ih_III to 6 digits, not exactly), widened a
            // little so that its whole pressure range has a root.
            // (The tangent at the triple point meets P at or above the
            // root: the first step.)
            constexpr double kSlopeAtTt = -(kIh_a[0] * kIh_b[0] + kIh_a[1] * kIh_b[1] + kIh_a[2] * kIh_b[2]) * Pt / Tt;
            double T = Tt + (P - Pt) / kSlopeAtTt;
            for (int n = 0; n < 12; ++n) {
                double slope = 0;
                const double step = (IhMelting(T, &slope) - P) / slope;
                T -= step;
                if (std::fabs(step) <= 1e-13 * T) return T;
            }
            return RootBetween([&](double T) { return IhMelting(T) - P; }, T_Ih_III - 0.01, Tt);
        }
        case TIce::III:
            return PowerMeltingT(kIII, P);
        case TIce::V:
            return PowerMeltingT(kV, P);
        case TIce::VI:
            return PowerMeltingT(kVI, P);
        case TIce::VII:
            break;
    }
    const double lnP = std::log(P);
    return RootBetween([&](double T) { return std::log(VIIMelting(T)) - lnP; }, T_VI_VII - 0.01, TmeltMax + 0.01);
}

double SublimationPressure(double T) { return Exp(LnSublimation(T)); }

double SublimationTemperature(double P) {
    const double lnP = Ln(P);
    return RootBetween([&](double T) { return LnSublimation(T) - lnP; }, TsublMin - 0.01, Tt + 0.01);
}

// IAPWS R10-06(2009), Eq. (1) with Table 2: g(T, p) = g0(p) − s0 Tt θ
// + Tt Re Σ_k r_k [(t_k − θ) ln(t_k − θ) + (t_k + θ) ln(t_k + θ)
//                   − 2 t_k ln t_k − θ²/t_k],
// g0 and r2 polynomials in (π − π0), π = p/pt, π0 = 101325 Pa/pt. The s0
// given is the one that matches the IAPWS-95 reference state.
namespace {
constexpr double kg0[] = {-0.632020233335886e6, 0.655022213658955, -0.189369929326131e-7, 0.339746123271053e-14,
                          -0.556464869058991e-21};
constexpr double ks0 = -0.332733756492168e4;
const std::complex<double> kt1(0.368017112855051e-1, 0.510878114959572e-1);
const std::complex<double> kr1(0.447050716285388e2, 0.656876847463481e2);
const std::complex<double> kt2(0.337315741065416, 0.335449415919309);
const std::complex<double> kr2[] = {{-0.725974574329220e2, -0.781008427112870e2},
                                    {-0.557107698030123e-4, 0.464578634580806e-4},
                                    {0.234801409215913e-10, -0.285651142904972e-10}};
constexpr double kP0 = 101325.0;
}  // namespace

void IceIhGibbs(double T, double P, double& g, double& gT, double& gP) {
    using C = std::complex<double>;
    const double th = T / Tt;
    const double dp = (P - kP0) / Pt;  // π − π0
    double g0 = 0, g0p = 0;
    for (int k = 4; k >= 0; --k) g0 = g0 * dp + kg0[k];
    for (int k = 4; k >= 1; --k) g0p = g0p * dp + k * kg0[k];
    g0p /= Pt;
    const C r2 = kr2[0] + dp * (kr2[1] + dp * kr2[2]);
    const C r2p = (kr2[1] + 2.0 * dp * kr2[2]) / Pt;
    auto bracket = [&](const C& t) { return (t - th) * std::log(t - th) + (t + th) * std::log(t + th) - 2.0 * t * std::log(t) - th * th / t; };
    auto slope = [&](const C& t) { return -std::log(t - th) + std::log(t + th) - 2.0 * th / t; };
    const C b2 = bracket(kt2);
    g = g0 - ks0 * Tt * th + Tt * (kr1 * bracket(kt1) + r2 * b2).real();
    gT = -ks0 + (kr1 * slope(kt1) + r2 * slope(kt2)).real();
    gP = g0p + Tt * (r2p * b2).real();
}

TIceState IceIh(double T, double P) {
    double g = 0, gT = 0, gP = 0;
    IceIhGibbs(T, P, g, gT, gP);
    if (!(gP > 0)) kx::RaiseMathError();
    return {1 / gP, (g - T * gT) / 1000, -gT / 1000};
}

}  // namespace kx::waterice
