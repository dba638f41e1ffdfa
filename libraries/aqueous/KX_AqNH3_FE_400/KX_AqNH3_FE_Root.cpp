#include "libraries/aqueous/KX_AqNH3_FE_400/KX_AqNH3_FE_Root.h"

#include <cmath>

#include "core/SysMath.h"
#include "helmholtz/HelmholzTerms.h"
#include "helmholtz/fluids/H2O/IAPWS95Residual.h"
#include "helmholtz/fluids/NH3/KX_NH3_FE_Lib_Root.h"
#include "libraries/aqueous/common/KX_AqNH3.h"

namespace kx::aqnh3 {

namespace {

// Tillner-Roth, R. and Friend, D.G. (1998), A Helmholtz free energy
// formulation of the thermodynamic properties of the mixture {water +
// ammonia}, J. Phys. Chem. Ref. Data 27, 63-96; IAPWS Guideline G4-01
// (2001), Tables 1 to 3.

// Reducing functions (Table 1).
constexpr double kTcWater = 647.096, kTcAmmonia = 405.4;                          // K
constexpr double kVcWater = 18.015268 / 322, kVcAmmonia = 17.03026 / 225;        // dm3/mol
constexpr double kAlpha = 1.125455, kBeta = 0.8978069, kGamma = 0.5248379;
constexpr double kTc12 = 0.9648407 * (kTcWater + kTcAmmonia) / 2;  // kT (Tc,w + Tc,a)/2, K
constexpr double kVc12 = 1.2395117 * (kVcWater + kVcAmmonia) / 2;  // kV (vc,w + vc,a)/2, dm3/mol
constexpr double kR = 8.314471;                                      // J/(mol K)
constexpr double kT0 = 500, kRho0 = 15;                              // ideal part: K, mol/dm3

// Ideal part (Table 2): water a1..a8 with the exponents b4..b8 of its
// Planck-Einstein terms; ammonia a1..a6 with the exponents t4..t6 of its
// power terms.
constexpr double kWaterA[8] = {-7.720435, 8.649358, 3.006320, 0.012436, 0.97315, 1.279500, 0.969560, 0.248730};
constexpr double kWaterB[5] = {1.666, 4.578, 10.018, 11.964, 35.600};
constexpr double kAmmoniaA[6] = {-16.444285, 4.036946, -1.0, 10.69955, -1.775436, 0.82374034};
constexpr double kAmmoniaT[3] = {1.0 / 3, -1.5, -1.75};

// Departure function (Table 3): term i is a tau^t delta^d exp(-delta^e);
// term 1 has no exponential (e = 0 here). Terms 1-6 form S1, 7-13 S2, 14 T14.
struct TDepartureRow {
    double a, t;
    int d, e;
};
constexpr TDepartureRow kDeparture[14] = {
    {-1.855822e-2, 1.5, 4, 0},      // 1
    {5.258010e-2, 0.5, 5, 1},       // 2
    {3.552874e-10, 6.5, 15, 1},     // 3
    {5.451379e-6, 1.75, 12, 1},     // 4
    {-5.998546e-13, 15, 12, 1},     // 5
    {-3.687808e-6, 6, 15, 2},       // 6
    {0.2586192, -1, 4, 1},          // 7
    {-1.368072e-8, 4, 15, 1},       // 8
    {1.226146e-2, 3.5, 4, 1},       // 9
    {-7.181443e-2, 0, 5, 1},        // 10
    {9.970849e-2, -1, 6, 2},        // 11
    {1.0584086e-3, 8, 10, 2},       // 12
    {-0.1963687, 7.5, 6, 2},        // 13
    {-0.7777897, 4, 2, 2},          // 14
};

double MolarMass(double X) { return MixtureMolarMass(X); }


// One departure term and its derivatives at (delta, tau).
struct TTerm {
    double v, t, d;  // value, d/dtau, d/ddelta
};
TTerm Term(double delta, double tau, const TDepartureRow& r) {
    const double base = r.a * Power(tau, r.t) * IntPower(delta, r.d);
    const double de = r.e == 0 ? 0 : IntPower(delta, r.e);
    const double ex = r.e == 0 ? 1 : std::exp(-de);
    const double v = base * ex;
    return {v, r.t == 0 ? 0 : r.t * r.a * Power(tau, r.t - 1) * IntPower(delta, r.d) * ex,
            r.a * Power(tau, r.t) * IntPower(delta, r.d - 1) * ex * (r.d - r.e * de)};
}

// The three partial sums of the departure function and their derivatives.
struct TSums {
    TTerm S1, S2, T14;
};
TSums Sums(double delta, double tau) {
    TSums s{{0, 0, 0}, {0, 0, 0}, {0, 0, 0}};
    for (int i = 0; i < 14; ++i) {
        const TTerm t = Term(delta, tau, kDeparture[i]);
        TTerm& sum = i < 6 ? s.S1 : (i < 13 ? s.S2 : s.T14);
        sum.v += t.v;
        sum.t += t.t;
        sum.d += t.d;
    }
    return s;
}

// The residual part of the mixture and its derivatives in one pass.
struct TResidual {
    double phi, t, d, x;  // alpha-r and d/dtau, d/ddelta, d/dx (constant delta, tau)
};
TResidual Residual(double delta, double tau, double X) {
    const double x = X / 100;
    TPhirValues w;
    iapws95::AddResidual(TReducedState(delta, tau), kPhir | kPhirT | kPhirD, w);
    TPhirValues a;
    NH3_FE->PhirValues(delta, tau, kPhir | kPhirT | kPhirD, a);
    const TSums s = Sums(delta, tau);
    const double xg = Power(x, kGamma);
    const double f = x * (1 - xg);
    const double df = 1 - (1 + kGamma) * xg;
    const double sum = s.S1.v + x * s.S2.v + x * x * s.T14.v;
    TResidual r;
    r.phi = (1 - x) * w.phi + x * a.phi + f * sum;
    r.t = (1 - x) * w.t + x * a.t + f * (s.S1.t + x * s.S2.t + x * x * s.T14.t);
    r.d = (1 - x) * w.d + x * a.d + f * (s.S1.d + x * s.S2.d + x * x * s.T14.d);
    r.x = -w.phi + a.phi + df * sum + f * (s.S2.v + 2 * x * s.T14.v);
    return r;
}

// d(alpha-r)/dx at constant T and molar volume.
double PhirXTV(const TResidual& r, double delta, double tau, double X) {
    return r.x + delta / ReducingVolume(X) * ReducingVolumeDx(X) * r.d +
           tau / ReducingTemperature(X) * ReducingTemperatureDx(X) * r.t;
}

}  // namespace

double ReducingTemperature(double X) {
    const double x = X / 100;
    return (1 - x) * (1 - x) * kTcWater + x * x * kTcAmmonia + 2 * x * (1 - Power(x, kAlpha)) * kTc12;
}
double ReducingTemperatureDx(double X) {
    const double x = X / 100;
    return -2 * (1 - x) * kTcWater + 2 * x * kTcAmmonia + 2 * (1 - (1 + kAlpha) * Power(x, kAlpha)) * kTc12;
}
double ReducingVolume(double X) {
    const double x = X / 100;
    return (1 - x) * (1 - x) * kVcWater + x * x * kVcAmmonia + 2 * x * (1 - Power(x, kBeta)) * kVc12;
}
double ReducingVolumeDx(double X) {
    const double x = X / 100;
    return -2 * (1 - x) * kVcWater + 2 * x * kVcAmmonia + 2 * (1 - (1 + kBeta) * Power(x, kBeta)) * kVc12;
}
double ReducedTemperature(double t, double X) { return ReducingTemperature(X) / (t + 273.15); }
double ReducedDensity(double rho, double X) { return ReducingVolume(X) * rho / MolarMass(X); }
double IdealReducedTemperature(double t) { return kT0 / (t + 273.15); }
double IdealReducedDensity(double rho, double X) { return rho / MolarMass(X) / kRho0; }

double MixtureIdealPart(double delta0, double tau0, double X) {
    const double x = X / 100;
    double r = Ln(delta0);
    // A component that is absent contributes nothing (x ln x -> 0).
    if (x < 1) {
        double w = kWaterA[0] + kWaterA[1] * tau0 + kWaterA[2] * Ln(tau0) + Ln(1 - x);
        for (int i = 0; i < 5; ++i) w += kWaterA[3 + i] * Ln(1 - std::exp(-kWaterB[i] * tau0));
        r += (1 - x) * w;
    }
    if (x > 0) {
        double a = kAmmoniaA[0] + kAmmoniaA[1] * tau0 + kAmmoniaA[2] * Ln(tau0) + Ln(x);
        for (int i = 0; i < 3; ++i) a += kAmmoniaA[3 + i] * Power(tau0, kAmmoniaT[i]);
        r += x * a;
    }
    return r;
}

double MixtureIdealPartTau(double tau0, double X) {
    const double x = X / 100;
    double w = kWaterA[1] + kWaterA[2] / tau0;
    for (int i = 0; i < 5; ++i) {
        const double e = std::exp(-kWaterB[i] * tau0);
        w += kWaterA[3 + i] * kWaterB[i] * e / (1 - e);
    }
    double a = kAmmoniaA[1] + kAmmoniaA[2] / tau0;
    for (int i = 0; i < 3; ++i) a += kAmmoniaA[3 + i] * kAmmoniaT[i] * Power(tau0, kAmmoniaT[i] - 1);
    return (1 - x) * w + x * a;
}

double DepartureTerm(double delta, double tau, int i) { return Term(delta, tau, kDeparture[i - 1]).v; }
double DepartureTermTau(double delta, double tau, int i) { return Term(delta, tau, kDeparture[i - 1]).t; }
double DepartureTermDelta(double delta, double tau, int i) { return Term(delta, tau, kDeparture[i - 1]).d; }

double DepartureFunction(double delta, double tau, double X) {
    const double x = X / 100;
    const TSums s = Sums(delta, tau);
    return x * (1 - Power(x, kGamma)) * (s.S1.v + x * s.S2.v + x * x * s.T14.v);
}
double DepartureFunctionTau(double delta, double tau, double X) {
    const double x = X / 100;
    const TSums s = Sums(delta, tau);
    return x * (1 - Power(x, kGamma)) * (s.S1.t + x * s.S2.t + x * x * s.T14.t);
}
double DepartureFunctionDelta(double delta, double tau, double X) {
    const double x = X / 100;
    const TSums s = Sums(delta, tau);
    return x * (1 - Power(x, kGamma)) * (s.S1.d + x * s.S2.d + x * x * s.T14.d);
}
double DepartureFunctionX(double delta, double tau, double X) {
    const double x = X / 100;
    const TSums s = Sums(delta, tau);
    const double xg = Power(x, kGamma);
    return (1 - (1 + kGamma) * xg) * (s.S1.v + x * s.S2.v + x * x * s.T14.v) +
           x * (1 - xg) * (s.S2.v + 2 * x * s.T14.v);
}

double MixturePhir(double delta, double tau, double X) { return Residual(delta, tau, X).phi; }
double MixturePhirTau(double delta, double tau, double X) { return Residual(delta, tau, X).t; }
double MixturePhirDelta(double delta, double tau, double X) { return Residual(delta, tau, X).d; }
double MixturePhirX(double delta, double tau, double X) { return Residual(delta, tau, X).x; }
double MixturePhirXTV(double delta, double tau, double X) { return PhirXTV(Residual(delta, tau, X), delta, tau, X); }

double MixtureCompressibility(double rho, double t, double X) {
    const double delta = ReducedDensity(rho, X);
    return 1 + delta * MixturePhirDelta(delta, ReducedTemperature(t, X), X);
}
double MixturePressure(double rho, double t, double X) {
    return (t + 273.15) * kR * rho / MolarMass(X) * MixtureCompressibility(rho, t, X) / 100;
}
double MixtureEnthalpy(double rho, double t, double X) {
    const double T = t + 273.15, delta = ReducedDensity(rho, X), tau = ReducedTemperature(t, X);
    const double tau0 = IdealReducedTemperature(t);
    const TResidual r = Residual(delta, tau, X);
    return T * kR / MolarMass(X) * (1 + tau0 * MixtureIdealPartTau(tau0, X) + tau * r.t + delta * r.d);
}
double MixtureEntropy(double rho, double t, double X) {
    const double delta = ReducedDensity(rho, X), tau = ReducedTemperature(t, X);
    const double tau0 = IdealReducedTemperature(t), delta0 = IdealReducedDensity(rho, X);
    const TResidual r = Residual(delta, tau, X);
    return kR / MolarMass(X) *
           (tau0 * MixtureIdealPartTau(tau0, X) + tau * r.t - MixtureIdealPart(delta0, tau0, X) - r.phi);
}

namespace {

// False position with the Illinois rule inside [lo, hi]: the end that
// stays twice in a row has its residual halved, so the bracket closes from
// both sides (the plain rule creeps up on a compressed liquid from one side
// only). 0 when the tolerance is not met.
double FalsePosition(double p, double t, double X, double lo, double hi, double plo, double phi) {
    double flo = plo - p, fhi = phi - p;
    int side = 0;
    for (int i = 0; i < 100; ++i) {
        const double rho = lo - flo * (hi - lo) / (fhi - flo);
        const double f = MixturePressure(rho, t, X) - p;
        if (std::fabs(f / p) < 1e-6) return rho;
        if (f * flo < 0) {
            hi = rho;
            fhi = f;
            if (side == -1) flo /= 2;
            side = -1;
        } else {
            lo = rho;
            flo = f;
            if (side == 1) fhi /= 2;
            side = 1;
        }
    }
    return 0;
}

// Point n of a logarithmic density grid of `steps` points per decade,
// kg/m3.
double GridDensity(int n, int steps) { return 1.1 * std::pow(10.0, static_cast<double>(n) / steps); }

// The root of one phase's branch: the grid is walked from point `from`
// towards point `to` while the pressure rises with density, that is down
// the liquid branch from the dense end or up the vapour branch from the
// dilute end, and the interval where the pressure passes through p is
// solved. 0 when the branch turns first (its spinodal: the states beyond
// lie in the equation's loop, whose rising stretches are no state) or the
// grid ends.
double BranchRoot(double p, double t, double X, int from, int to, int steps) {
    const int dir = to > from ? 1 : -1;
    double a = GridDensity(from, steps), pa = MixturePressure(a, t, X);
    // Along the branch the pressure moves away from p when it starts on
    // the far side: above p at the dense end, below it at the dilute end.
    if (dir < 0 ? !(pa > p) : !(pa < p)) return 0;
    for (int n = from + dir; n != to + dir; n += dir) {
        const double b = GridDensity(n, steps), pb = MixturePressure(b, t, X);
        const double lo = dir < 0 ? b : a, plo = dir < 0 ? pb : pa;
        const double hi = dir < 0 ? a : b, phi = dir < 0 ? pa : pb;
        if (!(phi > plo)) return 0;
        if ((p - phi) * (p - plo) < 0) return FalsePosition(p, t, X, lo, hi, plo, phi);
        a = b;
        pa = pb;
    }
    return 0;
}

// The densest root on a rising stretch: the first interval of the grid,
// from point `from` down to point `to`, where the pressure rises through p.
// 0 when there is none or its iteration fails.
double DensestRoot(double p, double t, double X, int from, int to, int steps) {
    double hi = GridDensity(from, steps), phi = MixturePressure(hi, t, X);
    for (int n = from - 1; n >= to; --n) {
        const double lo = GridDensity(n, steps), plo = MixturePressure(lo, t, X);
        if ((p - phi) * (p - plo) < 0 && phi > plo) return FalsePosition(p, t, X, lo, hi, plo, phi);
        hi = lo;
        phi = plo;
    }
    return 0;
}

// The molar Gibbs energy over RT, g/RT = alpha0 + alpha-r + Z, less the
// part that all densities of one (t, X) share: of alpha0 only ln delta0,
// that is ln rho, differs between them.
double GibbsOverRT(double rho, double t, double X) {
    const double delta = ReducedDensity(rho, X);
    const TResidual r = Residual(delta, ReducedTemperature(t, X), X);
    return std::log(rho) + r.phi + 1 + delta * r.d;
}

}  // namespace

double MixtureDensity(double p, double t, double X) {
    // The liquid root, down the dense branch in fiftieths of a decade from
    // 1100 to 110 kg/m3: a coarser grid steps over the liquid spinodal of
    // cold water-rich liquids (at 0.01 °C water has p(873.761) = +5995
    // bar, inside the equation's loop) and would take a rising stretch of
    // the loop for the liquid.
    const double liquid = BranchRoot(p, t, X, 150, 100, 50);
    // The vapour root, up the dilute branch in tenths of a decade from
    // 0.0087 kg/m3 (below the vapour at 0.0609 bar and 350 °C); above the
    // critical temperature the two branches are one and meet at the same
    // root.
    const double vapour = BranchRoot(p, t, X, -21, 30, 10);
    if (liquid == 0 && vapour == 0) {
        // Near a critical point of the mixture the isotherm may wave so
        // that both branches turn before p (at 107.4 bar, 177.5 °C and
        // 80 mol% the only root lies on a rising stretch between them):
        // the densest rising root, on the finer grid where the coarse one
        // fails.
        const double rho = DensestRoot(p, t, X, 30, -21, 10);
        return rho != 0 ? rho : DensestRoot(p, t, X, 150, -105, 50);
    }
    if (liquid == 0 || vapour == 0) return liquid + vapour;
    // A superheated vapour may still have a liquid root and a subcooled
    // liquid a vapour root: the one of lower Gibbs energy is the stable
    // state.
    return GibbsOverRT(liquid, t, X) <= GibbsOverRT(vapour, t, X) ? liquid : vapour;
}

double MixtureEnthalpyPTX(double p, double t, double X) { return MixtureEnthalpy(MixtureDensity(p, t, X), t, X); }
double MixtureEntropyPTX(double p, double t, double X) { return MixtureEntropy(MixtureDensity(p, t, X), t, X); }

namespace {

// exp(alpha-r + delta alpha-r,delta + k XTV) / Z for water (k = -x) and
// ammonia (k = 1 - x).
double Fugacity(double rho, double t, double X, bool ammonia) {
    const double x = X / 100;
    const double delta = ReducedDensity(rho, X), tau = ReducedTemperature(t, X);
    const TResidual r = Residual(delta, tau, X);
    const double xtv = PhirXTV(r, delta, tau, X);
    const double Z = 1 + delta * r.d;
    return std::exp(r.phi + delta * r.d + (ammonia ? 1 - x : -x) * xtv) / Z;
}

}  // namespace

double FugacityWater(double rho, double t, double X) { return Fugacity(rho, t, X, false); }
double FugacityAmmonia(double rho, double t, double X) { return Fugacity(rho, t, X, true); }

}  // namespace kx::aqnh3
