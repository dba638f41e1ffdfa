// Ammonia-water auxiliaries shared by both ammonia-water libraries:
// conversion of the ammonia fraction between mole and mass percent, the
// molar mass of a mixture, the solidification line, and the explicit bubble
// and dew temperatures of Pátek and Klomfar (1995) with their inverses,
// which give start values to the equilibrium solvers.
//
// Compositions are the ammonia fraction in percent (0 water, 100 ammonia),
// temperatures in °C, pressures in bar(a). Needs the module's ammonia object
// (helmholtz/fluids/NH3/KX_NH3_FE_Lib_Root) for its molar mass and saturation line.
#pragma once

#include "core/SysString.h"

namespace kx::aqnh3 {

constexpr double kMolarMassWater = 18.015268;   // kg/kmol
constexpr double kTriplePressureWater = 0.00611655;  // bar

// Ammonia's molar mass from the module's ammonia object, kg/kmol.
double MolarMassAmmonia();

// Value converted between the bases "MOL%" and "MASS%" (texts compared
// trimmed and upper-cased). Equal texts, or a text naming neither basis,
// return Value unchanged.
double ConvertComposition(double Value, const ShortString& FromType, const ShortString& ToType);

// kg/kmol, x in mole percent.
double MixtureMolarMass(double x);

// Freezing temperature of the solution, °C, x in mole percent.
double SolidificationTemperature(double x);

// Explicit bubble temperature T(P, x) and dew temperature T(P, y), °C.
double BubbleTemperatureSimple(double P, double x);
double DewTemperatureSimple(double P, double y);

// Inverses of the explicit functions; 0 when their search fails (they only
// give start values).
double BubblePressureSimple(double T, double x);
double DewPressureSimple(double T, double y);
double VapourCompositionSimple(double P, double x);
double LiquidCompositionSimple(double P, double y);

}  // namespace kx::aqnh3
