#include "platform/outside/KX_AqLiBr_WE_400/LiBrPatekKlomfar2006.h"

#include <cmath>
#include <cstdint>
#include <span>

#include "core/SysMath.h"
#include "libraries/aqueous/common/D1SolverUnit.h"

namespace kx::patek2006 {
namespace {

constexpr double Tc = 647.096;     // K
constexpr double pc = 22.064e6;    // Pa
constexpr double rhoc = 17873;     // mol/m3
constexpr double hc = 37548.5;     // J/mol
constexpr double sc = 79.3933;     // J/(mol K)
constexpr double cpt = 76.0226;    // J/(mol K)
constexpr double Tt = 273.16;      // K
constexpr double T0 = 221;         // K, the equations' nonlinear parameter
constexpr double MH2O = 0.018015268, MLiBr = 0.08685;  // kg/mol

// A term a x^m (0.4 - x)^n y^t of the composition sums, y a reduced
// temperature.
struct TTerm {
    int m, n, t;
    double a;
};

// Table 4, eq. 1: theta = T - sum a x^m (0.4 - x)^n (T/Tc)^t.
constexpr TTerm kTable4[] = {
    {3, 0, 0, -2.41303e2}, {4, 5, 0, 1.91750e7}, {4, 6, 0, -1.75521e8}, {8, 3, 0, 3.25430e7},
    {1, 0, 1, 3.92571e2},  {1, 2, 1, -2.12626e3}, {4, 6, 1, 1.85127e8},  {6, 0, 1, 1.91216e3},
};
// Table 5, eq. 2: rho = (1 - x) rho'(T) + rhoc sum a x^m (T/Tc)^t (n = 0).
constexpr TTerm kTable5[] = {{1, 0, 0, 1.746}, {1, 0, 6, 4.709}};
// Table 6, eq. 3: cp = (1 - x) cp'(T) + cpt sum a x^m (0.4 - x)^n (Tc/(T - T0))^t.
constexpr TTerm kTable6[] = {
    {2, 0, 0, -1.42094e1}, {3, 0, 0, 4.04943e1}, {3, 1, 0, 1.11135e2}, {3, 2, 0, 2.29980e2},
    {3, 3, 0, 1.34526e3},  {2, 0, 2, -1.41010e-2}, {1, 3, 3, 1.24977e-2}, {1, 2, 4, -6.83209e-4},
};
// Table 7, eq. 4: h = (1 - x) h'(T) + hc sum a x^m (0.4 - x)^n (Tc/(T - T0))^t.
constexpr TTerm kTable7[] = {
    {1, 0, 0, 2.27431},     {1, 1, 0, -7.99511},    {2, 6, 0, 3.85239e2},   {3, 6, 0, -1.63940e4},
    {6, 2, 0, -4.22562e2},  {1, 0, 1, 1.13314e-1},  {3, 0, 1, -8.33474},    {5, 4, 1, -1.73833e4},
    {4, 0, 2, 6.49763},     {5, 4, 2, 3.24552e3},   {5, 5, 2, -1.34643e4},  {6, 5, 2, 3.99322e4},
    {6, 6, 2, -2.58877e5},  {1, 0, 3, -1.93046e-3}, {2, 3, 3, 2.80616},     {2, 5, 3, -4.04479e1},
    {2, 7, 3, 1.45342e2},   {5, 0, 3, -2.74873},    {6, 3, 3, -4.49743e2},  {7, 1, 3, -1.21794e1},
    {1, 0, 4, -5.83739e-3}, {1, 4, 4, 2.33910e-1},  {2, 2, 4, 3.41888e-1},  {2, 6, 4, 8.85259},
    {2, 7, 4, -1.78731e1},  {3, 0, 4, 7.35179e-2},  {1, 0, 5, -1.79430e-4}, {1, 1, 5, 1.84261e-3},
    {1, 2, 5, -6.24282e-3}, {1, 3, 5, 6.84765e-3},
};
// Table 8, eq. 5: s = (1 - x) s'(T) + sc sum a x^m (0.4 - x)^n (Tc/(T - T0))^t.
constexpr TTerm kTable8[] = {
    {1, 0, 0, 1.53091},     {1, 1, 0, -4.52564},    {2, 6, 0, 6.98302e2},   {3, 6, 0, -2.16664e4},
    {6, 2, 0, -1.47533e3},  {1, 0, 1, 8.47012e-2},  {3, 0, 1, -6.59523},    {5, 4, 1, -2.95331e4},
    {1, 0, 2, 9.56314e-3},  {2, 0, 2, -1.88679e-1}, {2, 4, 2, 9.31752},     {4, 0, 2, 5.78104},
    {5, 4, 2, 1.38931e4},   {5, 5, 2, -1.71762e4},  {6, 2, 2, 4.15108e2},   {6, 5, 2, -5.55647e4},
    {1, 0, 3, -4.23409e-3}, {3, 4, 3, 3.05242e1},   {5, 0, 3, -1.67620},    {7, 1, 3, 1.48283e1},
    {1, 0, 4, 3.03055e-3},  {1, 2, 4, -4.01810e-2}, {1, 4, 4, 1.49252e-1},  {2, 7, 4, 2.59240},
    {3, 1, 4, -1.77421e-1}, {1, 0, 5, -6.99650e-5}, {1, 1, 5, 6.05007e-4},  {1, 2, 5, -1.65228e-3},
    {1, 3, 5, 1.22966e-3},
};

// Saturated liquid water, Tables 11-15: alpha_i tau^beta_i with
// tau = 1 - T/Tc (Table 13 adds (T/Tt)^gamma_i).
struct TWaterTerm {
    double alpha, beta, gamma;
};
constexpr TWaterTerm kTable11[] = {{-7.85951783, 1.0, 0}, {1.84408259, 1.5, 0}, {-11.7866497, 3.0, 0},
                                   {22.6807411, 3.5, 0},  {-15.9618719, 4.0, 0}, {1.80122502, 7.5, 0}};
constexpr TWaterTerm kTable12[] = {{1.99274064, 1.0 / 3, 0},   {1.09965342, 2.0 / 3, 0},
                                   {-0.510839303, 5.0 / 3, 0}, {-1.75493479, 16.0 / 3, 0},
                                   {-45.5170352, 43.0 / 3, 0}, {-6.7469445e5, 110.0 / 3, 0}};
constexpr TWaterTerm kTable13[] = {
    {1.38801, 0, 0}, {-2.95318, 2, 2}, {3.18721, 3, 3}, {-0.645473, 6, 5}, {9.18946e5, 34, 0}};
constexpr TWaterTerm kTable14[] = {
    {-4.37196e-1, 1.0 / 3, 0}, {3.03440e-1, 2.0 / 3, 0}, {-1.29582, 5.0 / 6, 0}, {-1.76410e-1, 21.0 / 6, 0}};
constexpr TWaterTerm kTable15[] = {
    {-3.34112e-1, 1.0 / 3, 0}, {-8.47987e-1, 1, 0}, {-9.11980e-1, 8.0 / 3, 0}, {-1.64046, 8, 0}};

double WaterSum(std::span<const TWaterTerm> terms, double T) {
    const double tau = 1 - T / Tc;
    double s = 0;
    for (const auto& w : terms) s += w.alpha * Power(tau, w.beta) * Power(T / Tt, w.gamma);
    return s;
}

double CompositionSum(std::span<const TTerm> terms, double x, double y) {
    double s = 0;
    for (const auto& c : terms) s += c.a * IntPower(x, c.m) * IntPower(0.4 - x, c.n) * IntPower(y, c.t);
    return s;
}

double MolarMass(double x) { return x * MLiBr + (1 - x) * MH2O; }

double WaterVapourPressure(double T) { return pc * Exp(Tc / T * WaterSum(kTable11, T)); }

// theta = T - (A0 + A1 T/Tc): the composition sum of eq. 1 is linear in T.
void BoilingShift(double x, double& A0, double& A1) {
    A0 = A1 = 0;
    for (const auto& c : kTable4) (c.t == 0 ? A0 : A1) += c.a * IntPower(x, c.m) * IntPower(0.4 - x, c.n);
}

}  // namespace

double VapourPressure(double T, double x) {
    double A0, A1;
    BoilingShift(x, A0, A1);
    return WaterVapourPressure(T - A0 - A1 * T / Tc);
}

double SaturationTemperatureWater(double p) {
    unsigned char msg[256];
    std::int32_t code = 0;
    const auto lnp = [](double T) { return std::log(WaterVapourPressure(T)); };
    const double T = KX_D1Solver(TD1Function::Ref(lnp), std::log(p), 150, Tc, 0, 0, 1e-10, msg, 255, code);
    return code != 0 ? 0 : T;
}

double BoilingTemperature(double p, double x) {
    const double theta = SaturationTemperatureWater(p);
    if (theta == 0) return 0;
    double A0, A1;
    BoilingShift(x, A0, A1);
    return (theta + A0) / (1 - A1 / Tc);
}

double Density(double T, double x) {
    const double water = rhoc * (1 + WaterSum(kTable12, T));
    return ((1 - x) * water + rhoc * CompositionSum(kTable5, x, T / Tc)) * MolarMass(x);
}

double HeatCapacity(double T, double x) {
    const double water = cpt * WaterSum(kTable13, T);
    return ((1 - x) * water + cpt * CompositionSum(kTable6, x, Tc / (T - T0))) / MolarMass(x);
}

double Enthalpy(double T, double x) {
    const double water = hc * (1 + WaterSum(kTable14, T));
    return ((1 - x) * water + hc * CompositionSum(kTable7, x, Tc / (T - T0))) / MolarMass(x);
}

double Entropy(double T, double x) {
    const double water = sc * (1 + WaterSum(kTable15, T));
    return ((1 - x) * water + sc * CompositionSum(kTable8, x, Tc / (T - T0))) / MolarMass(x);
}

}  // namespace kx::patek2006
