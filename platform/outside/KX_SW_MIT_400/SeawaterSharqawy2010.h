// Seawater correlations of Sharqawy, Lienhard and Zubair (2010),
// "Thermophysical properties of seawater: a review of existing correlations
// and data", Desalination and Water Treatment 16, 354-380, at atmospheric
// pressure, with the full-digit coefficients of the authors' published
// property library (MIT, 2009-2012).
//
// t in °C (ITS-90), S the reference-composition salinity in g/kg. Plain
// functions, no checks; each correlation's stated range is beside it.
#pragma once

namespace kx::sharqawy2010 {

double Density(double t, double S);             // kg/m3, eq. 8; 0-180 °C, 0-160 g/kg
double SpecificHeat(double t, double S);        // kJ/(kg K), Jamieson et al. 1969; 0-180 °C, 0-180 g/kg
double Enthalpy(double t, double S);            // kJ/kg, eq. 43; 10-120 °C, 0-120 g/kg
double Entropy(double t, double S);             // kJ/(kg K), eq. 46; 10-120 °C, 0-120 g/kg
double DynamicViscosity(double t, double S);    // Pa s, eq. 22; 0-180 °C, 0-150 g/kg
double ThermalConductivity(double t, double S); // W/(m K), Jamieson & Tudhope 1970; 0-180 °C, 0-160 g/kg
double SurfaceTension(double t, double S);      // N/m, eq. 28; 0-40 °C, 0-40 g/kg
double VapourPressure(double t, double S);      // bar(a), Raoult's law over Hyland & Wexler; 0-200 °C, 0-240 g/kg

// Reference-composition salinity per practical salinity (Millero et al. 2008).
inline constexpr double kSalinityPerPSS = 35.16504 / 35;

}  // namespace kx::sharqawy2010
