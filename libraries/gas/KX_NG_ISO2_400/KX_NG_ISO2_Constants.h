// GERG-2008 constant data: component data, ideal-gas coefficients, the 21
// pure-fluid residual equations, the reducing parameters of the 210 pairs
// and the departure functions with their weights. Positions are those of
// the reduced vector (TNGSlot), not the published numbering.
#pragma once

#include <array>
#include <span>

#include "libraries/gas/common/KX_NG_ISO_Constants.h"

namespace kx::gas::gerg {

struct TComponent {
    double M;     // kg/kmol
    double Tc;    // K
    double Dc;    // mol/dm3
    int KPol, KExp;
};

struct TIdeal {
    double n[7];      // n°1 ... n°7
    double theta[4];  // θ°4 ... θ°7
};

struct TPureTerm {
    double n, d, t, c;
};

struct TPair {
    int i, j;
    double betaV, gammaV, betaT, gammaT;
};

struct TDepartureTerm {
    double n, d, t, eta, eps, beta, gamma;
};

struct TDeparture {
    int i, j;
    double F;
    int KPol;
    std::span<const TDepartureTerm> terms;
};

extern const std::array<TComponent, kNGSlots> Components;
extern const std::array<TIdeal, kNGSlots> Ideal;
extern const std::array<std::span<const TPureTerm>, kNGSlots> PureTerms;
extern const std::array<TPair, 210> Pairs;
extern const std::array<TDeparture, 15> Departures;

}  // namespace kx::gas::gerg
