// The Lee-Kesler corresponding-states method for gas mixtures of up to 56
// components: pseudo-critical constants by mixing rules without interaction
// parameters, the equations of state of the simple fluid and of the
// reference fluid (n-octane, acentric factor 0.3978), interpolation in the
// acentric factor, departure functions and an ideal-gas part from
// heat-capacity polynomials. p in bar(a), t in °C; the fractions are divided
// by their sum, so their scale does not matter. Nothing here writes a
// message: a fault is an exception for the calling export to report.
#pragma once

#include <cstddef>
#include <exception>

namespace kx::lk {

constexpr std::size_t kLKComponents = 56;
using TKX_NG_LK_Comp = double[kLKComponents];

struct TLKComponent {
    const char* Name;
    double M;      // kg/kmol
    double Tc;     // K
    double Pc;     // kPa
    double Omega;  // acentric factor
    double Zvol;   // compression factor for volume fractions
};

extern const TLKComponent KX_NG_LK_Components[kLKComponents];
// Molar heating values, kJ/mol: [0..2] superior at 0, 15, 25 °C, [3..5]
// inferior at the same temperatures.
extern const double KX_NG_LK_HeatingValues[kLKComponents][6];

// The reference fluid's iteration ended without a root: its compression
// factor has no value, and no property of the state can be given.
struct ENoConvergence : std::exception {};

// The ideal-gas part is defined from -175 °C to 1200 °C.
constexpr double kIdealTLow = -175, kIdealTHigh = 1200;

double LK_SumFractions(const double* x);
double LK_MolarMass(const double* x);
double LK_GasConstant(const double* x);  // kJ/(kg K)
double LK_MixAcentricFactor(const double* x);
double LK_MixCriticalVolume(const double* x);       // dm3/mol
double LK_MixCriticalTemperature(const double* x);  // K
double LK_MixCriticalPressure(const double* x);     // bar

double LK_IdealEnthalpy(double t, const double* x);           // kJ/kg
double LK_IdealEntropy(double p, double t, const double* x);  // kJ/(kg K)
double LK_IdealCp(double t, const double* x);                 // kJ/(kg K)

double LK_Z(double p, double t, const double* x);
double LK_Enthalpy(double p, double t, const double* x);
double LK_Entropy(double p, double t, const double* x);
double LK_Cv(double p, double t, const double* x);
double LK_Cp(double p, double t, const double* x);
double LK_dZdP(double p, double t, const double* x);  // 1/bar
double LK_IsentropicExponent(double p, double t, const double* x);

// Dilute-gas viscosity times the pressure factor of the viscosity-ratio
// table, Pa.s; false where the table has no value for (Tr, Pr).
bool LK_Viscosity(double p, double t, const double* x, double& eta);

}  // namespace kx::lk
