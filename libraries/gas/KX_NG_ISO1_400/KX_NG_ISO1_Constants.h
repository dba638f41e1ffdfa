// AGA8-DC92 constant data: the 58 equation-of-state terms, the component
// characterisation, the binary interaction values and the ideal-gas
// coefficients, in the order of the reduced vector (TNGSlot).
#pragma once

#include <array>

#include "libraries/gas/common/KX_NG_ISO_Constants.h"

namespace kx::gas::aga8 {

struct TTerm {
    double a;
    int b, c, k;
    double u;
    int g, q, f, s, w;
};

struct TCharacter {
    double M, E, K, G, Q, F, S, W;
};

struct TBinary {
    int i, j;
    double value;
};

struct TIdeal {
    double A, B, C, D, theta1, E, theta2, F, theta3, G, theta4;
};

extern const std::array<TTerm, 58> Terms;
extern const std::array<TCharacter, kNGSlots> Character;
extern const std::array<TBinary, 61> EStar;
extern const std::array<TBinary, 38> UStar;
extern const std::array<TBinary, 31> KStar;
extern const std::array<TBinary, 5> GStar;
extern const std::array<TIdeal, kNGSlots> Ideal;

}  // namespace kx::gas::aga8
