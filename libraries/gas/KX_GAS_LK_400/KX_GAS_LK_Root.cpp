#include "libraries/gas/KX_GAS_LK_400/KX_GAS_LK_Root.h"

#include <cmath>

#include "core/SysMath.h"

namespace kx::lk {

#include "libraries/gas/KX_GAS_LK_400/KX_GAS_LK_Data.inc"

namespace {

constexpr double kR = 8.31451;        // J/(mol K), the mixture's gas constant
constexpr double kRVc = 8.31441;      // the value of the critical-volume formula
constexpr double kT0 = 273.16;        // K, reference state of the ideal part
constexpr double kP0 = 0.006112;      // bar
constexpr double kTref0 = 0.01;       // °C, the same temperature
constexpr double kOmegaRef = 0.3978;  // reference fluid

// The constants of one fluid of the Lee-Kesler method.
struct TLKFluid {
    double b1, b2, b3, b4, c1, c2, c3, c4, d1, d2, beta, gamma, vL;
    double ps0, ps1, ps2, ps3;  // vapour-pressure estimate: exp(ps0 + ps1/Tr + ps2 ln Tr + ps3 Tr⁶)
    bool reference;
};
// Lee, B.I.; Kesler, M.G.: AIChE J. 21 (1975) 510-527.
constexpr TLKFluid kSimple = {0.1181193, 0.265728, 0.15479,  0.030323, 0.0236744, 0.0186984, 0,
                              0.042724,  1.55488e-5, 6.23689e-5, 0.65392, 0.060167, 0.08676,
                              5.92714,   -6.09648, -1.28862, 0.169347, false};
constexpr TLKFluid kReference = {0.2026579, 0.331511, 0.027655, 0.203488, 0.0313385, 0.0503618, 0.016901,
                                 0.041577,  4.8736e-5, 7.40336e-6, 1.226, 0.03754, 0.07713,
                                 15.2518,   -15.6875, -13.4721, 0.43577, true};

struct TFluidState {
    double Vr, Z;
};

double RightSide(const TLKFluid& f, double Tr, double Vr) {
    const double B = f.b1 - f.b2 / Tr - f.b3 / (Tr * Tr) - f.b4 / (Tr * Tr * Tr);
    const double C = f.c1 - f.c2 / Tr + f.c3 / (Tr * Tr * Tr);
    const double D = f.d1 + f.d2 / Tr;
    const double V2 = Vr * Vr, V5 = V2 * V2 * Vr;
    return 1 + B / Vr + C / V2 + D / V5 + f.c4 / (Tr * Tr * Tr * V2) * (f.beta + f.gamma / V2) * Exp(-f.gamma / V2);
}

// The reduced volume at (Pr, Tr) by Newton steps on Z with a numerical
// derivative; the starting values and stopping rules are the method's own.
TFluidState ReducedVolume(const TLKFluid& f, double Pr, double Tr) {
    auto F = [&](double Z) {
        const double Vr = Z * Tr / Pr;
        return Tr * RightSide(f, Tr, Vr) - Pr * Vr;
    };
    const double Psat = Tr > 0 && Tr <= 1 ? Exp(f.ps0 + f.ps1 / Tr + f.ps2 * Ln(Tr) + f.ps3 * IntPower(Tr, 6)) : 0;
    double Z = ((Pr < 1 && Pr > Psat) || (Pr >= 1 && Tr < 1)) ? f.vL * Pr / Tr : 1;
    if (Pr < 0.6 && Tr > 1 && Tr < 1.05) Z = 0.5;
    auto step = [&] { Z -= F(Z) * 1e-7 * Z / (F(1.0000001 * Z) - F(Z)); };
    if (!f.reference) {
        for (int n = 0; n < 100 && !(std::fabs(F(Z)) <= 1e-5); ++n) step();
    } else {
        int n = 0;
        do {
            step();
            ++n;
        } while (!(std::fabs(F(Z)) < 1e-5) && n < 101);
        if (n == 101) throw ENoConvergence();
    }
    return {Z * Tr / Pr, Z};
}

double E(const TLKFluid& f, double Tr, double Vr) {
    const double g = f.gamma / (Vr * Vr);
    return f.c4 / (2 * Tr * Tr * Tr * f.gamma) * (f.beta + 1 - (f.beta + 1 + g) * Exp(-g));
}

// (H° − H)/(R Tc), departure of the entropy, (Cv° − Cv)/R, (Cp° − Cp)/R.
struct TDepartures {
    double Z, DH, DS, DCv, DCp;
};

TDepartures Departures(const TLKFluid& f, double Pr, double Tr) {
    const auto [Vr, Z] = ReducedVolume(f, Pr, Tr);
    const double V2 = Vr * Vr, V5 = V2 * V2 * Vr, T2 = Tr * Tr, T3 = T2 * Tr;
    const double e = E(f, Tr, Vr);
    TDepartures d;
    d.Z = Z;
    d.DH = -Tr * (Z - 1 - (f.b2 + 2 * f.b3 / Tr + 3 * f.b4 / T2) / (Tr * Vr) -
                  (f.c2 - 3 * f.c3 / T2) / (2 * Tr * V2) + f.d2 / (5 * Tr * V5) + 3 * e);
    d.DS = -Ln(Z) + (f.b1 + f.b3 / T2 + 2 * f.b4 / T3) / Vr + (f.c1 - 2 * f.c3 / T3) / (2 * V2) + f.d1 / (5 * V5) -
           2 * e;
    d.DCv = -2 * (f.b3 + 3 * f.b4 / Tr) / (T2 * Vr) + 3 * f.c3 / (T3 * V2) + 6 * e;
    const double B = f.b1 - f.b2 / Tr - f.b3 / T2 - f.b4 / T3;
    const double C = f.c1 - f.c2 / Tr + f.c3 / T3;
    const double D = f.d1 + f.d2 / Tr;
    const double g = f.gamma / V2, ex = Exp(-g);
    const double PT = (1 + (f.b1 + f.b3 / T2 + 2 * f.b4 / T3) / Vr + (f.c1 - 2 * f.c3 / T3) / V2 + f.d1 / V5 -
                       2 * f.c4 / (T3 * V2) * (f.beta + g) * ex) /
                      Vr;
    const double PV = -(Tr / V2) * (1 + 2 * B / Vr + 3 * C / V2 + 6 * D / V5 +
                                    f.c4 / (T3 * V2) * (3 * f.beta + (5 - 2 * (f.beta + g)) * g) * ex);
    d.DCp = d.DCv + 1 + Tr * PT * PT / PV;
    return d;
}

// Both fluids at the mixture's reduced state, interpolated in ω.
TDepartures Mixture(double p, double t, const double* x) {
    const double Tr = (t + 273.15) / LK_MixCriticalTemperature(x), Pr = p / LK_MixCriticalPressure(x);
    const TDepartures s = Departures(kSimple, Pr, Tr), r = Departures(kReference, Pr, Tr);
    const double w = LK_MixAcentricFactor(x) / kOmegaRef;
    return {s.Z + w * (r.Z - s.Z), s.DH + w * (r.DH - s.DH), s.DS + w * (r.DS - s.DS), s.DCv + w * (r.DCv - s.DCv),
            s.DCp + w * (r.DCp - s.DCp)};
}

bool InIdealWindow(double t) { return t >= kIdealTLow && t <= kIdealTHigh; }

// Σ over components of x_i/S · f(i), 0 when the sum is not positive.
template <class F>
double Average(const double* x, F f) {
    const double S = LK_SumFractions(x);
    if (!(S > 0)) return 0;
    double r = 0;
    for (std::size_t i = 0; i < kLKComponents; ++i)
        if (x[i] != 0) r += x[i] / S * f(i);
    return r;
}

double Vc(std::size_t i) {
    const TLKComponent& c = KX_NG_LK_Components[i];
    return (0.2905 - 0.085 * c.Omega) * kRVc * c.Tc / c.Pc;
}

}  // namespace

double LK_SumFractions(const double* x) {
    double s = 0;
    for (std::size_t i = 0; i < kLKComponents; ++i) s += x[i];
    return s;
}

double LK_MolarMass(const double* x) { return Average(x, [](std::size_t i) { return KX_NG_LK_Components[i].M; }); }
double LK_GasConstant(const double* x) { return kR / LK_MolarMass(x); }
double LK_MixAcentricFactor(const double* x) {
    return Average(x, [](std::size_t i) { return KX_NG_LK_Components[i].Omega; });
}

double LK_MixCriticalVolume(const double* x) {
    const double s1 = Average(x, [](std::size_t i) { return Vc(i); });
    const double s3 = Average(x, [](std::size_t i) { return Power(Vc(i), 1.0 / 3.0); });
    const double s23 = Average(x, [](std::size_t i) { return Power(Vc(i), 2.0 / 3.0); });
    return (s1 + 3 * s3 * s23) / 4;
}

double LK_MixCriticalTemperature(const double* x) {
    const double vc = LK_MixCriticalVolume(x);
    if (!(LK_SumFractions(x) > 0)) return 0;
    const double s1 = Average(x, [](std::size_t i) { return Vc(i) * KX_NG_LK_Components[i].Tc; });
    const double s3 = Average(x, [](std::size_t i) { return Power(Vc(i), 1.0 / 3.0) * Sqrt(KX_NG_LK_Components[i].Tc); });
    const double s23 = Average(x, [](std::size_t i) { return Power(Vc(i), 2.0 / 3.0) * Sqrt(KX_NG_LK_Components[i].Tc); });
    return (s1 + 3 * s3 * s23) / (4 * vc);
}

double LK_MixCriticalPressure(const double* x) {
    const double w = LK_MixAcentricFactor(x);
    const double pc = (0.2905 - 0.085 * w) * kRVc * LK_MixCriticalTemperature(x) / LK_MixCriticalVolume(x) / 100;
    if (!std::isfinite(pc)) RaiseMathError();
    return pc;
}

double LK_IdealEnthalpy(double t, const double* x) {
    if (!InIdealWindow(t)) return 0;
    const double T = t + 273.15;
    return Average(x, [&](std::size_t i) {
               double h = 0, Tk = T, T0k = kT0;
               for (int k = 0; k < 5; ++k, Tk *= T, T0k *= kT0) h += kCp[i][k] * (Tk - T0k) / (k + 1);
               return h;
           }) /
           LK_MolarMass(x);
}

double LK_IdealEntropy(double p, double t, const double* x) {
    if (!InIdealWindow(t)) return 0;
    const double T = t + 273.15, lnT = Ln(T / kT0);
    return Average(x, [&](std::size_t i) {
               double s = kCp[i][0] * lnT, Tk = T, T0k = kT0;
               for (int k = 1; k < 5; ++k, Tk *= T, T0k *= kT0) s += kCp[i][k] * (Tk - T0k) / k;
               return s;
           }) / LK_MolarMass(x) -
           LK_GasConstant(x) * Ln(p / kP0);
}

double LK_IdealCp(double t, const double* x) {
    if (!InIdealWindow(t)) return 0;
    const double T = t + 273.15;
    return Average(x, [&](std::size_t i) {
               double c = 0, Tk = 1;
               for (int k = 0; k < 5; ++k, Tk *= T) c += kCp[i][k] * Tk;
               return c;
           }) /
           LK_MolarMass(x);
}

double LK_Z(double p, double t, const double* x) { return Mixture(p, t, x).Z; }

double LK_Enthalpy(double p, double t, const double* x) {
    return LK_IdealEnthalpy(t, x) -
           LK_GasConstant(x) * LK_MixCriticalTemperature(x) * (Mixture(p, t, x).DH - Mixture(kP0, kTref0, x).DH);
}

double LK_Entropy(double p, double t, const double* x) {
    return LK_IdealEntropy(p, t, x) - LK_GasConstant(x) * (Mixture(p, t, x).DS - Mixture(kP0, kTref0, x).DS);
}

double LK_Cv(double p, double t, const double* x) {
    return LK_IdealCp(t, x) - LK_GasConstant(x) * (Mixture(p, t, x).DCv + 1);
}

double LK_Cp(double p, double t, const double* x) { return LK_IdealCp(t, x) - LK_GasConstant(x) * Mixture(p, t, x).DCp; }

double LK_dZdP(double p, double t, const double* x) { return (LK_Z(1.0001 * p, t, x) - LK_Z(p, t, x)) / (1e-4 * p); }

double LK_IsentropicExponent(double p, double t, const double* x) {
    const double T = t + 273.15, R = LK_GasConstant(x);
    const double v = LK_Z(p, t, x) * R * T / (100 * p);
    const double dpdv = 1e5 * p / (1000 * R * T * 1e-5 * LK_dZdP(p, t, x) - v);
    return -v / (1e5 * p) * dpdv * LK_Cp(p, t, x) / LK_Cv(p, t, x);
}

namespace {

// Ratio of the viscosity at pressure to the dilute-gas viscosity over the
// reduced temperature (rows) and reduced pressure (columns); 0 marks a cell
// without a value.
constexpr double kTrGrid[13] = {1, 1.05, 1.1, 1.15, 1.2, 1.3, 1.4, 1.5, 1.6, 1.75, 2, 2.5, 3};
constexpr double kPrGrid[9] = {0, 0.5, 1, 2, 3, 4, 5, 6, 7};
constexpr double kRatio[13][9] = {
    {1, 1.09, 2.5, 5.6, 0, 0, 0, 0, 0},           {1, 1.06, 1.41, 3.65, 4.8, 5.5, 0, 0, 0},
    {1, 1.05, 1.25, 2.75, 3.85, 4.65, 5.25, 5.75, 0}, {1, 1.05, 1.16, 2.15, 3.25, 4, 4.55, 5.05, 5.45},
    {1, 1.03, 1.13, 1.7, 2.6, 3.35, 3.9, 4.3, 4.75},  {1, 1.03, 1.11, 1.4, 2, 2.55, 3.1, 3.5, 3.85},
    {1, 1.03, 1.1, 1.37, 1.7, 2.1, 2.45, 2.8, 3.1},   {1, 1.03, 1.09, 1.33, 1.58, 1.82, 2.06, 2.31, 2.55},
    {1, 1.01, 1.08, 1.27, 1.45, 1.64, 1.83, 2.01, 2.2}, {1, 1.01, 1.06, 1.2, 1.34, 1.48, 1.62, 1.76, 1.9},
    {1, 1, 1.04, 1.13, 1.23, 1.32, 1.41, 1.51, 1.6},  {1, 1, 1.02, 1.07, 1.11, 1.16, 1.21, 1.25, 1.3},
    {1, 1, 1, 1.02, 1.05, 1.08, 1.1, 1.13, 1.15},
};

// The interval of a grid that holds v; the last grid value itself (to the
// rounding of the reduced state) belongs to the last interval, so the
// table's own edges (Tr = 3, Pr = 7), which the range admits, have a value.
template <std::size_t N>
int Interval(const double (&grid)[N], double v) {
    for (std::size_t i = 0; i + 1 < N; ++i)
        if (grid[i] <= v && (v < grid[i + 1] || (i + 2 == N && v <= grid[i + 1] * (1 + 1e-12))))
            return static_cast<int>(i);
    return -1;
}

}  // namespace

bool LK_Viscosity(double p, double t, const double* x, double& eta) {
    const double T = t + 273.15;
    double num = 0, den = 0;
    const double S = LK_SumFractions(x);
    for (std::size_t i = 0; i < kLKComponents; ++i) {
        const TLKComponent& c = KX_NG_LK_Components[i];
        const double Ts = T / (c.Tc * (0.7915 + 0.1693 * c.Omega));
        const double sigma = (2.3551 - 0.087 * c.Omega) * Power(101.325 * c.Tc / c.Pc, 1.0 / 3.0);
        const double omega = 1.16145 * Power(Ts, -0.14874) + 0.52487 * Exp(-0.7732 * Ts) + 2.16178 * Exp(-2.43787 * Ts);
        const double mu = 2.669e-6 * Sqrt(c.M * T) / (sigma * sigma * omega);
        const double xi = x[i] / S, sm = Sqrt(c.M);
        num += xi * mu * sm;
        den += xi * sm;
    }
    const double mu0 = num / den;
    const double Tr = T / LK_MixCriticalTemperature(x), Pr = p / LK_MixCriticalPressure(x);
    const int i = Interval(kTrGrid, Tr), j = Interval(kPrGrid, Pr);
    if (i < 0 || j < 0) return false;
    const double v00 = kRatio[i][j], v01 = kRatio[i][j + 1], v10 = kRatio[i + 1][j], v11 = kRatio[i + 1][j + 1];
    if (v00 == 0 || v01 == 0 || v10 == 0 || v11 == 0) return false;
    const double fp = (Pr - kPrGrid[j]) / (kPrGrid[j + 1] - kPrGrid[j]);
    const double a = v00 + fp * (v01 - v00), b = v10 + fp * (v11 - v10);
    eta = mu0 * (a + (Tr - kTrGrid[i]) / (kTrGrid[i + 1] - kTrGrid[i]) * (b - a));
    return true;
}

}  // namespace kx::lk
