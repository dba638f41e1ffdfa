#include "libraries/gas/KX_FG_VDI_400/KX_FG_VDI_Model.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "core/SysMath.h"

namespace kx::fg {

namespace {

constexpr double T0 = 273.15;    // K, zero of enthalpy and entropy
constexpr double p0 = 1.01325;   // bar
constexpr int kTerms = 10;
// Exponents of τ = T / T0 in the heat capacity.
constexpr double kE[kTerms] = {0, -1.5, -1.25, -0.75, -0.5, -0.25, 0.25, 0.5, 0.75, 1};

// Heat-capacity coefficients a_ij, kJ/(kmol K): one row per component
// (N2, O2, Ar, Ne, H2O, CO2, CO, SO2), one column per exponent. The terms
// cancel strongly, so every digit counts.
constexpr double kA[kComponents][kTerms] = {
    {2475830.346, -28152.39891, 111640.1165, -814764.4187, 2185120.405, -2978031.305, -1308008.001, 430594.851,
     -80823.02563, 6622.545214},
    {640824.2565, -1599.937045, 9984.801256, -128087.3444, 418659.9156, -672014.2804, -379997.7202, 137869.1801,
     -28069.54185, 2459.943097},
    {20.78618, 0, 0, 0, 0, 0, 0, 0, 0, 0},
    {20.78618, 0, 0, 0, 0, 0, 0, 0, 0, 0},
    {-4747782.033, 47999.19289, -193158.8954, 1460728.34, -4000075.762, 5576209.858, 2570488.297, -867052.1019,
     166642.939, -13966.3462},
    {1103695.15, -13650.9691, 53577.04944, -381606.3864, 1008950.325, -1352938.737, -570180.9626, 182851.3133,
     -33296.18224, 2635.366727},
    {2670755.728, -27156.29936, 109650.9012, -830352.5865, 2269213.594, -3151865.706, -1438126.165, 482483.3432,
     -92275.24508, 7701.550175},
    {-2076653.674, 25895.71253, -101252.3438, 716186.3952, -1889754.78, 2535020.356, 1082842.148, -352439.5911,
     65520.35769, -5325.634796},
};
// Integration constants of enthalpy (kJ/kmol) and entropy (kJ/(kmol K)):
// zero at 0 °C and 1.01325 bar.
constexpr double kH0[kComponents] = {430530036.3,  52952535.92, -5677.745067, -5677.745067,
                                     -757488856.3, 204236145.8, 430683622.4,  -384573025};
constexpr double kS0[kComponents] = {-4085709.35, -735380.5669, 0, 0, 7373724.814, -1912121.053, -4203685.809,
                                     3543224.735};

// The enthalpy and entropy coefficients b_ij = a_ij T0 / (e_j + 1) and
// c_ij = a_ij / e_j, each rounded to ten significant digits as the
// integration constants above were formed from them: with the products
// unrounded, h at 0 °C would miss 0 by up to about 1 kJ/kmol.
struct TIntegrated {
    double b[kComponents][kTerms];
    double c[kComponents][kTerms];
    static double Round10(double v) {
        char buf[32];
        std::snprintf(buf, sizeof buf, "%.9e", v);
        return std::strtod(buf, nullptr);
    }
    TIntegrated() {
        for (std::size_t i = 0; i < kComponents; ++i)
            for (int j = 0; j < kTerms; ++j) {
                b[i][j] = Round10(kA[i][j] * T0 / (kE[j] + 1));
                c[i][j] = j == 0 ? 0 : Round10(kA[i][j] / kE[j]);
            }
    }
};
const TIntegrated& Integrated() {
    static const TIntegrated t;
    return t;
}

// τ^e_j for the ten exponents, from τ^(1/4) by multiplication.
struct TPowers {
    double v[kTerms];
    explicit TPowers(double tau) {
        const double q = std::sqrt(std::sqrt(tau)), q2 = q * q, q3 = q2 * q;
        v[0] = 1;
        v[1] = 1 / (tau * q2);  // -1.5
        v[2] = 1 / (tau * q);   // -1.25
        v[3] = 1 / q3;          // -0.75
        v[4] = 1 / q2;          // -0.5
        v[5] = 1 / q;           // -0.25
        v[6] = q;
        v[7] = q2;
        v[8] = q3;
        v[9] = tau;
    }
};

double Tau(double t) {
    const double tau = (t + kCelsius) / T0;
    if (!(tau > 0)) RaiseMathError();
    return tau;
}

// Each term of the dissociation in its own guarded step: a failure there
// (no oxygen, a zero pressure) makes that term alone 0.
template <class F>
double Guarded(F f) {
    const int saved = FpFlags();
    FpClear();
    double r;
    try {
        r = f();
        if (FpFlags() & (FE_INVALID | FE_DIVBYZERO | FE_OVERFLOW) || !std::isfinite(r)) r = 0;
    } catch (...) {
        r = 0;
    }
    FpClear();
    FpRaiseFlags(saved);
    return r;
}

// Dissociation data: A_k, E_k (K), and c_k(T) = C0 + C1/T + C2/T² in
// kJ/(kmol K), for CO2 → CO + O2, H2O → H2 + O2, H2O + O2 → OH, H2 → H,
// O2 → O and N2 + O2 → NO.
struct TDiss {
    double A, E, C0, C1, C2;
};
constexpr TDiss kDiss[6] = {
    {20413.2, -33086.5, -19.5, -1.15e5, 9.483e9}, {1075.5, -30283.3, -65.2, 3.03e5, 7.277e9},
    {165.95, -19526.8, -18.7, 5.72e4, 3.136e9},   {1491.75, -27488, -3.6, 3.93e5, 5.826e9},
    {3235.34, -30807.8, -21.8, 1.5e5, 7.659e9},   {4.5542, -10973.6, -5.6, 1.62e4, 9.94e8},
};

double Ck(int k, double T) { return kDiss[k].C0 + kDiss[k].C1 / T + kDiss[k].C2 / (T * T); }

// Σ y_k c_k / E_k / Y and Σ y_k c_k / Y.
void DissSums(double p, double t, const double* x, double& sumCE, double& sumC) {
    double y[6];
    DissTerms(p, t, x, y);
    const double T = t + kCelsius;
    double Y = 1;
    for (double v : y) Y += v;
    sumCE = 0, sumC = 0;
    for (int k = 0; k < 6; ++k) {
        sumC += y[k] * Ck(k, T);
        sumCE += y[k] * Ck(k, T) / kDiss[k].E;
    }
    sumC /= Y;
    sumCE /= Y;
}

}  // namespace

double SumComp(const double* x) {
    double s = 0;
    for (std::size_t i = 0; i < kComponents; ++i) s += x[i];
    return s;
}

double MixCp(double t, const double* x) {
    const double S = SumComp(x);
    if (!(S > 0)) return 0;
    const TPowers pw(Tau(t));
    double cp = 0;
    for (std::size_t i = 0; i < kComponents; ++i) {
        if (x[i] == 0) continue;
        double ci = 0;
        for (int j = 0; j < kTerms; ++j) ci += kA[i][j] * pw.v[j];
        cp += x[i] / S * ci;
    }
    return cp;
}

double MixH(double t, const double* x) {
    const double S = SumComp(x);
    if (!(S > 0)) return 0;
    const double tau = Tau(t);
    const TPowers pw(tau);
    const TIntegrated& I = Integrated();
    double h = 0;
    for (std::size_t i = 0; i < kComponents; ++i) {
        if (x[i] == 0) continue;
        double hi = kH0[i];
        for (int j = 0; j < kTerms; ++j) hi += I.b[i][j] * pw.v[j] * tau;  // τ^(e_j + 1)
        h += x[i] / S * hi;
    }
    return h;
}

double MixS(double p, double t, const double* x) {
    const double S = SumComp(x);
    if (!(S > 0)) return 0;
    const double tau = Tau(t);
    const TPowers pw(tau);
    const TIntegrated& I = Integrated();
    const double lnTau = Ln(tau), lnP = Ln(p / p0);
    double s = 0;
    for (std::size_t i = 0; i < kComponents; ++i) {
        if (x[i] == 0) continue;
        double si = kS0[i] + kA[i][0] * lnTau - kR * lnP;
        for (int j = 1; j < kTerms; ++j) si += I.c[i][j] * pw.v[j];
        s += x[i] / S * si;
    }
    return s;
}

double MixEntropy(const double* x) {
    const double S = SumComp(x);
    if (!(S > 0)) return 0;
    double r = 0;
    for (std::size_t i = 0; i < kComponents; ++i)
        if (x[i] > 0) r += x[i] / S * Ln(x[i] / S);
    return kR * r;
}

void GasPhaseComp(const double* x, double xl, double* g) {
    for (std::size_t i = 0; i < kComponents; ++i) g[i] = 0;
    const int saved = FpFlags();
    FpClear();
    double out[kComponents];
    const double rest = SumComp(x) - xl;
    for (std::size_t i = 0; i < kComponents; ++i) out[i] = (i == iH2O ? x[i] - xl : x[i]) * 100 / rest;
    const bool ok = !(FpFlags() & (FE_INVALID | FE_DIVBYZERO | FE_OVERFLOW));
    FpClear();
    FpRaiseFlags(saved);
    if (ok)
        for (std::size_t i = 0; i < kComponents; ++i) g[i] = out[i];
}

void DissTerms(double p, double t, const double* x, double (&y)[6]) {
    const double S = SumComp(x);
    const double T = t + kCelsius, pi = p / p0;
    const double XCO2 = x[iCO2] / S, XO2 = x[iO2] / S, XH2O = x[iH2O] / S, XN2 = x[iN2] / S;
    auto y2 = [&] { return kDiss[1].A * XH2O / Power(XO2, 0.5) * Power(pi, -0.5) * Exp(kDiss[1].E / T); };
    y[0] = Guarded([&] { return kDiss[0].A * XCO2 / Power(XO2, 0.5) * Power(pi, -0.5) * Exp(kDiss[0].E / T); });
    y[1] = Guarded(y2);
    y[2] = Guarded([&] {
        return kDiss[2].A * Power(XH2O, 0.5) * Power(XO2, 0.25) * Power(pi, -0.25) * Exp(kDiss[2].E / T);
    });
    y[3] = Guarded([&] { return kDiss[3].A * Power(y2(), 0.5) * Power(pi, -0.5) * Exp(kDiss[3].E / T); });
    y[4] = Guarded([&] { return kDiss[4].A * Power(XO2, 0.5) * Power(pi, -0.5) * Exp(kDiss[4].E / T); });
    y[5] = Guarded([&] { return kDiss[5].A * Power(XN2, 0.5) * Power(XO2, 0.5) * Exp(kDiss[5].E / T); });
}

double dCpDiss(double p, double t, const double* x) {
    double sumCE, sumC;
    DissSums(p, t, x, sumCE, sumC);
    return sumC;
}

double dHDiss(double p, double t, const double* x) {
    double sumCE, sumC;
    DissSums(p, t, x, sumCE, sumC);
    const double T = t + kCelsius;
    return -T * T * sumCE;
}

double dSDiss(double p, double t, const double* x) {
    double sumCE, sumC;
    DissSums(p, t, x, sumCE, sumC);
    return -(t + kCelsius) * sumCE;
}

}  // namespace kx::fg
