// Seawater by the algorithms of UNESCO (1983), Fofonoff & Millard,
// "Algorithms for computation of fundamental properties of seawater",
// UNESCO Technical Papers in Marine Science 44: the Practical Salinity
// Scale 1978 (PSS-78), the International Equation of State of Seawater 1980
// (EOS-80) with its secant bulk modulus, the freezing point, the specific
// heat and the speed of sound.
//
// Plain functions of doubles, no checks, no state. Temperatures enter in °C
// as given (no conversion between temperature scales); salinity S is
// practical salinity. Pressures are sea (gauge) pressures: in decibar where
// the standard's formula works in decibar, in bar where it works in bar.
#pragma once

namespace kx::unesco83 {

// Reference conductivity: seawater of practical salinity 35 at 15 °C and
// zero sea pressure, mS/cm.
inline constexpr double kC3515 = 42.914;

// Practical salinity from the conductivity ratio R = C / C(35, 15, 0) at
// temperature t (°C) and sea pressure p (dbar).
double Salinity(double R, double t, double pdbar);

// Density of standard mean ocean water at t, kg/m3.
double DensitySMOW(double t);
// Density at zero sea pressure, kg/m3.
double Density0(double S, double t);
// Secant bulk modulus K(S, t, p), bar, with p in bar.
double SecantBulkModulus(double S, double t, double pbar);
// Density, kg/m3, with p in bar: rho0 / (1 - p / K).
double Density(double S, double t, double pbar);

// Freezing temperature, °C, with p in dbar.
double FreezingPoint(double S, double pdbar);

// Specific heat at constant pressure, J/(kg K), with p in bar.
double SpecificHeat(double S, double t, double pbar);

// Speed of sound (Chen and Millero 1977), m/s, with p in bar.
double SoundSpeed(double S, double t, double pbar);

}  // namespace kx::unesco83
