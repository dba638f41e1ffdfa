// The flue-gas composition: eight fractions in percent, in the fixed order
// below, with the components' names and molar masses. Data only; the add-in
// reads the same names.
#pragma once

#include <cstddef>

namespace kx::fg {

constexpr std::size_t kComponents = 8;
using TKX_FG_VDI_Comp = double[kComponents];

enum : std::size_t { iN2, iO2, iAr, iNe, iH2O, iCO2, iCO, iSO2 };

constexpr const char* KX_FG_VDI_Component_Names[kComponents] = {"N2", "O2", "Ar", "Ne", "H2O", "CO2", "CO", "SO2"};
// kg/kmol
constexpr double kMolarMass[kComponents] = {28.01348, 31.9988, 39.948, 20.1797, 18.01528, 44.0095, 28.0101, 64.0648};

constexpr double kR = 8.314472;          // kJ/(kmol K)
constexpr double kMH2O = 18.01528;       // kg/kmol
constexpr double kTtripleK = 273.16;     // K
constexpr double kPtriple = 0.00611657;  // bar
constexpr double kCelsius = 273.15;
// The lowest temperature of the IF97 saturation functions, the triple point
// in °C formed as they form it: 0.010000000000047748, not the literal 0.01
// (which they refuse).
constexpr double kTtriple = kTtripleK - kCelsius;

}  // namespace kx::fg
