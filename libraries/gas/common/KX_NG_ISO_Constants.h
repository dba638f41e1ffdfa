// The natural-gas component table shared by the GERG-2008 and AGA8-DC92
// libraries: the 58 components of the caller's composition array with their
// molar masses, reference compression factors (used only to read volume
// fractions), the slot of the 21-component reduced vector each one is added
// to, and the molar heating values at the five combustion reference
// temperatures.
#pragma once

#include <array>
#include <cstdint>

namespace kx::gas {

constexpr int kNGComponents = 58;
constexpr int kNGSlots = 21;

// The caller's composition: 58 fractions in percent, "CH4" first, "Xe" last.
using TNGComp = std::array<double, kNGComponents>;
// The reduced vector both equations of state work on (percent), in the order
// N2, CO2, CH4, C2H6, C3H8, nC4, iC4, nC5, iC5, C6, C7, C8, C9, C10, H2, O2,
// CO, H2O, H2S, He, Ar.
using TNGReduced = std::array<double, kNGSlots>;

// Positions (0-based) of the reduced vector.
enum TNGSlot : int {
    sN2, sCO2, sCH4, sC2H6, sC3H8, snC4, siC4, snC5, siC5, sC6, sC7, sC8, sC9, sC10,
    sH2, sO2, sCO, sH2O, sH2S, sHe, sAr
};

struct TNGComponent {
    const char* Name;       // the text callers match, Windows-1252
    double MolarMass;       // kg/kmol
    double CompressionZ;    // reference compression factor of the pure gas
    int Slot;               // 1..21 in the reduced vector, as tabulated
};

extern const std::array<TNGComponent, kNGComponents> KX_NG_ISO_Components;

// Molar heating values in kJ/mol, one row per component with the columns
// net 0 °C, 15 °C, 20 °C, 25 °C, 60 °F, then gross at the same five.
extern const std::array<std::array<double, 10>, kNGComponents> KX_NG_ISO_HeatingValues;

// Index of a component by its exact name, or -1.
int NGComponentIndex(const char* name);

}  // namespace kx::gas
