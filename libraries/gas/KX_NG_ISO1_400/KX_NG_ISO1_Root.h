// AGA8-DC92 equation of state with the ISO 20765-1 ideal-gas part: the
// composition-dependent sums (second-virial terms B_n, coefficients C*_n,
// size parameter K) are formed once per call, the temperature powers once
// per temperature, and each density step needs only a few exponentials.
#pragma once

#include <array>
#include <cstdint>

#include "libraries/gas/common/KX_NG_ISO_Constants.h"

namespace kx::gas::aga8 {

constexpr double R = 8.31451;  // kJ/(kmol K)

// Per-call values of one composition at one temperature. The terms
// n = 13 ... 58 are summed by their density dependence (b_n, k_n): each bin
// holds Σ C*_n τ^u_n and the same weighted by u_n and u_n (u_n − 1).
struct TCBin {
    int b, k;
    double c0, cu, cuu;
};
struct TState {
    std::array<double, kNGSlots> x{};
    double M = 0;                       // kg/kmol
    double tau = 0;                     // 1/T, 1/K
    std::array<double, 18> Bn{};        // m3/kmol
    double B = 0, Bu = 0, Buu = 0;      // Σ B_n τ^u_n weighted by 1, u_n, u_n (u_n − 1)
    double S0 = 0, Su = 0, Suu = 0;     // the same sums of C*_n τ^u_n over n = 13 ... 18
    int binCount = 0;
    std::array<TCBin, 50> bins{};
    double K = 0, K3 = 0;
};

// Module start and end: the binary tables are filled when the library is
// loaded.
void KX_NG_ISO1_Constants_Initialize();
void KX_NG_ISO1_Constants_Finalize();

// Composition (percent) and temperature (K).
TState MakeState(const TNGReduced& percent, double T);

// Derivative combinations at reduced density ρ_r = K³ ρ_m.
struct TResidual {
    double Z = 1;      // 1 + δα^r_δ
    double A11 = 1;    // (∂p/∂ρ)_T/(RT)
    double A12 = 1;    // (∂p/∂T)_ρ/(ρR)
    double ar = 0;     // α^r
    double tAr = 0;    // τα^r_τ
    double ttAr = 0;   // τ²α^r_ττ
};
TResidual Residual(const TState& s, double rhoR, bool full);
double ISO1L_Z(const TState& s, double rhoR);

struct TIdealPart {
    double a = 0, ta = 0, tta = 0;  // φ°, τφ°_τ, τ²φ°_ττ
};
// φ° itself (its logarithms) only withPhi; a stays 0 otherwise.
TIdealPart IdealPart(const TState& s, double rhoM, bool withPhi = true);

// Reduced density at P (bar); 0 with a bare message on failure ("No
// convergence while resolving density." code 68).
double ISO1L_DrPT(const TState& s, double P, unsigned char* ErrMsg, std::int32_t ErrMsgMax, std::int32_t& ErrCode);

struct TProperties {
    double rhoM, Z, D, h, s, cv, cp, kappa, w, jt;
};
// The caloric properties need the ideal-gas part (withIdeal), the entropy
// its φ° as well (withEntropy; s is 0 otherwise).
TProperties Properties(const TState& s, double rhoR, double P, bool withIdeal, bool withEntropy = true);

}  // namespace kx::gas::aga8
