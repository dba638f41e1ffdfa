// Lithium bromide-water solution by J. Pátek and J. Klomfar, "A
// computationally effective formulation of the thermodynamic properties of
// LiBr-H2O solutions from 273 to 500 K over full composition range",
// Int. J. Refrig. 29 (2006) 566-578: vapour pressure (eq. 1), density
// (eq. 2), isobaric heat capacity (eq. 3), enthalpy (eq. 4) and entropy
// (eq. 5) of the liquid solution, each the saturated-liquid water property
// of the paper's own water equations (Tables 11-15) plus a composition term.
//
// T in K, x the LiBr mole fraction (0 to 1). Plain functions, no checks.
#pragma once

namespace kx::patek2006 {

double VapourPressure(double T, double x);       // Pa
double SaturationTemperatureWater(double p);     // K, the inverse of Table 11; 0 when not found
double BoilingTemperature(double p, double x);   // K, eq. 1 solved for T; 0 when not found
double Density(double T, double x);              // kg/m3
double HeatCapacity(double T, double x);         // J/(kg K)
double Enthalpy(double T, double x);             // J/kg
double Entropy(double T, double x);              // J/(kg K)

}  // namespace kx::patek2006
