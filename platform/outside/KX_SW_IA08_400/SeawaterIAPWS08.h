// Seawater by IAPWS-08 (IAPWS R13-08, Release on the IAPWS Formulation 2008
// for the Thermodynamic Properties of Seawater; Feistel 2008): the Gibbs
// energy g(S, T, p) = g^W(T, p) + g^S(S, T, p), the pure-water part from
// IAPWS-95 (this system's water fluid), the saline part as published.
//
// Inside this unit: S absolute salinity in kg/kg, T in K, p absolute in Pa,
// energies in J/kg. The library converts at its boundary.
#pragma once

namespace kx::iapws08 {

constexpr double Sn = 0.03516504;            // kg/kg, salinity of standard seawater
constexpr double UPS = 35.16504 / 35.0;      // g/kg per unit of practical salinity
constexpr double T0 = 273.15, P0 = 101325.0;  // K, Pa

// A Gibbs energy and the derivatives the properties need.
struct TGibbs {
    double g = 0, gT = 0, gp = 0, gTT = 0, gTp = 0, gpp = 0;
    double mu = 0;    // g − S ∂g/∂S: the saline part of the chemical potential of water
    double mup = 0;   // its pressure derivative
};

// The saline part (R13-08 Eq. (4)); S = 0 gives zeros.
TGibbs Saline(double S, double T, double p);
// The pure-water part from IAPWS-95 at the liquid density of (T, p).
TGibbs Water(double T, double p);
// Ice Ih (R10-06) in the same form.
TGibbs Ice(double T, double p);

// Seawater properties from the sum of the two parts.
struct TSeawater {
    double rho, h, s, cp, w;  // kg/m3, J/kg, J/(kg K), J/(kg K), m/s
};
TSeawater Properties(double S, double T, double p);

// The freezing temperature (K): seawater's water in equilibrium with ice Ih.
double FreezingTemperature(double S, double p);
// The osmotic pressure (Pa): the excess pressure at which the water of
// seawater matches pure water at (T, p).
double OsmoticPressure(double S, double T, double p);

// Surface tension (N/m) of seawater, IAPWS guideline (2014) after Nayar et
// al. (2014), on the surface tension of water of IAPWS R1-76(2014); t in °C,
// S in g/kg.
double SurfaceTension(double t, double SgPerKg);

}  // namespace kx::iapws08
