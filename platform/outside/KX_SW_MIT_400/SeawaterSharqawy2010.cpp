#include "platform/outside/KX_SW_MIT_400/SeawaterSharqawy2010.h"

#include <cmath>
#include <cstddef>

#include "core/SysMath.h"

namespace kx::sharqawy2010 {
namespace {

template <std::size_t N>
constexpr double Poly(const double (&c)[N], double x) {
    double r = 0;
    for (std::size_t i = N; i-- > 0;) r = r * x + c[i];
    return r;
}

// Density, eq. 8: pure water a1..a5 in powers of t; salt b1..b5 (w = S/1000):
// b1 w + b2 w t + b3 w t^2 + b4 w t^3 + b5 w^2 t^2.
constexpr double kRhoA[5] = {9.9992293295E+02, 2.0341179217E-02, -6.1624591598E-03, 2.2614664708E-05,
                             -4.6570659168E-08};
constexpr double kRhoB[5] = {8.0200240891E+02, -2.0005183488E+00, 1.6771024982E-02, -3.0600536746E-05,
                             -1.6132224742E-05};

// Specific heat, Jamieson et al. (1969): A + B T + C T^2 + D T^3 in
// kJ/(kg K) with T in K on IPTS-68; each of A..D a quadratic in S (g/kg).
constexpr double kCpA[3] = {5.328, -9.76e-2, 4.04e-4};
constexpr double kCpB[3] = {-6.913e-3, 7.351e-4, -3.15e-6};
constexpr double kCpC[3] = {9.6e-6, -1.927e-6, 8.23e-9};
constexpr double kCpD[3] = {2.5e-9, 1.666e-9, -7.125e-12};

// Enthalpy, eq. 43, J/kg: h_w(t) - w (b1 + b2 w + b3 w^2 + b4 w^3 + b5 t
// + b6 t^2 + b7 t^3 + b8 w t + b9 w^2 t + b10 w t^2).
constexpr double kHw[4] = {141.355, 4202.07, -0.535, 0.004};
constexpr double kHb[10] = {-2.34825E+04, 3.15183E+05, 2.80269E+06, -1.44606E+07, 7.82607E+03,
                            -4.41733E+01, 2.13940E-01, -1.99108E+04, 2.77846E+04, 9.72801E+01};
// Entropy, eq. 46, J/(kg K): the same form.
constexpr double kSw[5] = {1.5432265080E-01, 1.5382700241E+01, -2.9963211781E-02, 8.1929151062E-05,
                           -1.3699640311E-07};
constexpr double kSb[10] = {-4.2307343871E+02, 1.4630334922E+04, -9.8796297642E+04, 3.0946224962E+05,
                            2.5623880831E+01,  -1.4432346624E-01, 5.8790568541E-04, -6.1106764270E+01,
                            8.0408001971E+01,  3.0354282687E-01};

// Dynamic viscosity, eq. 22: mu_w = a4 + 1/(a1 (t + a2)^2 + a3);
// mu = mu_w (1 + A w + B w^2), A = a5 + a6 t + a7 t^2, B = a8 + a9 t + a10 t^2.
constexpr double kMu[10] = {1.5700386464E-01, 6.4992620050E+01,  -9.1296496657E+01, 4.2844324477E-05,
                            1.5409136040E+00, 1.9981117208E-02,  -9.5203865864E-05, 7.9739318223E+00,
                            -7.5614568881E-02, 4.7237011074E-04};

// Surface tension, eq. 28: sigma_w (IAPWS 1994) (1 + (a1 t + a2) ln(1 + a3 S)).
constexpr double kSigma[3] = {2.2637334337E-04, 9.4579521377E-03, 3.3104954843E-02};

// Vapour pressure of pure water (Hyland and Wexler 1983), Pa, T in K:
// exp(a1/T + a2 + a3 T + a4 T^2 + a5 T^3 + a6 ln T).
constexpr double kPv[6] = {-5.8002206E+03, 1.3914993E+00, -4.8640239E-02, 4.1764768E-05, -1.4452093E-08,
                           6.5459673E+00};

// The three caloric correlations share one shape in the mass fraction w.
double SaltTerm(const double (&b)[10], double t, double w) {
    return w * (b[0] + b[1] * w + b[2] * w * w + b[3] * w * w * w + b[4] * t + b[5] * t * t + b[6] * t * t * t +
                b[7] * w * t + b[8] * w * w * t + b[9] * w * t * t);
}

}  // namespace

double Density(double t, double S) {
    const double w = S / 1000;
    return Poly(kRhoA, t) + w * (kRhoB[0] + kRhoB[1] * t + kRhoB[2] * t * t + kRhoB[3] * t * t * t) +
           kRhoB[4] * w * w * t * t;
}

double SpecificHeat(double t, double S) {
    const double T68 = 1.00024 * (t + 273.15);
    const double A = Poly(kCpA, S), B = Poly(kCpB, S), C = Poly(kCpC, S), D = Poly(kCpD, S);
    return A + (B + (C + D * T68) * T68) * T68;
}

double Enthalpy(double t, double S) { return (Poly(kHw, t) - SaltTerm(kHb, t, S / 1000)) / 1000; }

double Entropy(double t, double S) { return (Poly(kSw, t) - SaltTerm(kSb, t, S / 1000)) / 1000; }

double DynamicViscosity(double t, double S) {
    const double w = S / 1000;
    const double muW = kMu[3] + 1 / (kMu[0] * (t + kMu[1]) * (t + kMu[1]) + kMu[2]);
    const double A = kMu[4] + kMu[5] * t + kMu[6] * t * t, B = kMu[7] + kMu[8] * t + kMu[9] * t * t;
    return muW * (1 + A * w + B * w * w);
}

double ThermalConductivity(double t, double S) {
    // The correlation works on IPTS-68 and practical salinity, in mW/(m K).
    const double T68 = 1.00024 * t + 273.15, SP = S / 1.00472;
    const double exponent = std::log10(240 + 0.0002 * SP) +
                            0.434 * (2.3 - (343.5 + 0.037 * SP) / T68) * std::cbrt(1 - T68 / (647.3 + 0.03 * SP));
    return Power(10, exponent) / 1000;
}

double SurfaceTension(double t, double S) {
    const double tau = 1 - (t + 273.15) / 647.096;
    const double sigmaW = 0.2358 * Power(tau, 1.256) * (1 - 0.625 * tau);
    return sigmaW * (1 + (kSigma[0] * t + kSigma[1]) * Ln(1 + kSigma[2] * S));
}

double VapourPressure(double t, double S) {
    const double T = t + 273.15;
    const double pw = Exp(kPv[0] / T + kPv[1] + kPv[2] * T + kPv[3] * T * T + kPv[4] * T * T * T + kPv[5] * Ln(T));
    return pw / (1 + 0.57357 * S / (1000 - S)) / 100000;
}

}  // namespace kx::sharqawy2010
