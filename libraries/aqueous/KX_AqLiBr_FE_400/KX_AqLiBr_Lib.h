// What the lithium bromide-water library needs besides its Gibbs equation:
// conversion of the lithium bromide fraction between mole and mass percent,
// the molar mass of the solution, the crystallization (solubility) line
// with its inverse, and the dynamic viscosity and thermal conductivity.
//
// Units: t in °C; x_mol in mole percent, w in mass percent of lithium
// bromide. No function reports an error; the inverse of the crystallization
// line answers 0 when it finds no root.
#pragma once

#include "core/SysString.h"

namespace kx {

inline constexpr double kMolarMassWater = 18.015268;  // kg/kmol
inline constexpr double kMolarMassLiBr = 86.85;       // kg/kmol

// Value converted from FromType to ToType ("MOL%", "MASS%", compared after
// trimming and upper-casing); equal types give Value, any other pair 0.
double ConvertCompositionLiBr(double Value, const ShortString& FromType, const ShortString& ToType);

// ((100 - x_mol) 18.015268 + x_mol 86.85) / 100, kg/kmol.
double MolarMassLiBrSolution(double x_mol);

// Crystallization temperature in °C of the solution of x_mol; -273.15
// outside 0 to 46.13 mol%.
double CrystallizationTemperature(double x_mol);
// The end of the line, mol%.
inline constexpr double kXcrLineEnd = 46.13;
// The bracket of its inverse, mol%.
inline constexpr double kXcrLow = 12;
inline constexpr double kXcrHigh = 38.36;
// The mole percent whose crystallization temperature is t, searched on
// [12, 38.36] mol% to 0.001 mol%, or 0.
double CrystallizationFraction(double t);

double DynamicViscosityLiBr(double t, double w);      // Pa s
double ThermalConductivityLiBr(double t, double w);   // W/(m K)

}  // namespace kx
