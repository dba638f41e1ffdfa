// The sum the ancillary saturation equations are made of, Σ N_i x^k_i: in
// θ = 1 − T/Tc for the vapour pressure and the saturated densities of the
// reference equations (ln(p/pc) = Σ/(1 − θ), ρ'/ρc = 1 + Σ or exp(Σ),
// ln(ρ''/ρc) = Σ or Σ/(1 − θ)), and in x = ln(p/pc) for this system's
// saturation-temperature estimates T/Tc = Σ A_i x^i. A fluid keeps its rows
// (N, k) in the published order and writes its own combination of sums; the
// sum runs in the order of the rows, from First.
#pragma once

#include <span>

#include "core/SysMath.h"

namespace kx {

struct TAncillaryTerm {
    double N, k;
};

inline double AncillarySum(std::span<const TAncillaryTerm> Rows, double x, double First = 0) {
    double r = First;
    for (const TAncillaryTerm& a : Rows) r += a.N * Power(x, a.k);
    return r;
}

}  // namespace kx
