// GERG-2008 reduced Helmholtz energy of a natural-gas mixture, its
// properties and the density solver. A composition (the reduced vector in
// mole percent) is prepared once; the temperature-dependent coefficients of
// every term are formed once per temperature; one pass over the terms then
// yields α^r and all the δ, τ derivatives a property needs. Terms of absent
// components and pairs are never visited. Nothing is cached between calls.
#pragma once

#include <array>
#include <cstdint>

#include "libraries/gas/common/KX_NG_ISO_Constants.h"

namespace kx::gas::gerg {

constexpr double R = 8.314472;                     // J/(mol K) = kJ/(kmol K)
constexpr double RStarByR = 1.0000045703443345;    // 8.314510/8.314472

// A composition ready for the equation: mole fractions, the components
// present, the reducing functions and the weighted departure pairs.
struct TMixture {
    std::array<double, kNGSlots> x{};
    int count = 0;
    std::array<int, kNGSlots> present{};
    int depCount = 0;
    std::array<int, 15> dep{};        // index into Departures
    std::array<double, 15> depW{};    // x_i x_j F_ij
    double Tr = 0, Dr = 0, M = 0;     // K, mol/dm3, kg/kmol
};
TMixture MakeMixture(const TNGReduced& percent);

// The temperature-dependent coefficients of one mixture at one τ, summed
// over the terms that share their density dependence: pure-fluid terms by
// (d, c), polynomial departure terms by d, exponential departure terms by
// (d, η, ε, β, γ). Each bin holds Σ a, Σ a t and Σ a t (t − 1) with
// a = x_i n_k τ^t_k (pure) or x_i x_j F_ij n_k τ^t_k (departure).
struct TBin {
    int key;                 // (d, c) as 8 d + c; d; or the index of the parameter set
    double a, at, att;
};
struct TTauTerms {
    double tau = 0;
    int pureCount = 0, polyCount = 0, expCount = 0;
    unsigned cMask = 0;      // bit c set where a pure-fluid bin has exp(−δ^c)
    std::array<TBin, 64> pure;
    std::array<TBin, 8> poly;
    std::array<TBin, 48> exp;
};
void MakeTauTerms(const TMixture& m, double tau, TTauTerms& terms);

// Residual part and its derivatives, each scaled to be dimensionless:
// a00 = α^r, a01 = δα^r_δ, a02 = δ²α^r_δδ, a10 = τα^r_τ, a20 = τ²α^r_ττ,
// a11 = δτα^r_δτ. With full = false only a01 and a02 are formed.
struct TResidual {
    double a00 = 0, a01 = 0, a02 = 0, a10 = 0, a20 = 0, a11 = 0;
};
TResidual Residual(const TTauTerms& terms, double delta, bool full);

// Ideal-gas part: a = α°, ta = τα°_τ, tta = τ²α°_ττ at molar density c
// (mol/dm3) and T (K).
struct TIdealPart {
    double a = 0, ta = 0, tta = 0;
};
TIdealPart IdealPart(const TMixture& m, double c, double T);

// All properties of one state, molar: P kPa, h kJ/kmol, s and heat
// capacities kJ/(kmol K), w m/s, μJT K/bar, dPdc kPa per mol/dm3.
struct TState {
    double c, T, Z, P, dPdc, h, s, cv, cp, w, jt, kappa;
};
TState Properties(const TMixture& m, const TTauTerms& terms, double c, double T, bool withIdeal);

// Density solver: molar density (mol/dm3) at P (bar) and t (°C) for the
// prepared mixture and its τ-terms at that temperature. On failure 0 with
// a bare message ("Pressure too low" code 4, "No stable solution found."
// code 26) in ErrMsg.
double SolveDensity(const TMixture& m, const TTauTerms& terms, double P, double tC, unsigned char* ErrMsg,
                    std::int32_t ErrMsgMax, std::int32_t& ErrCode);

// Module start and end: the tables derived from the published data are
// filled when the library is loaded.
void KX_NG_ISO2_Constants_Initialize();
void KX_NG_ISO2_Constants_Finalize();

// The named forms of the equation (mass density in kg/m3, T in K, the
// reduced vector in percent).
double ISO2L_MM(const TNGReduced& x);
double ISO2L_Tr(const TNGReduced& x);
double ISO2L_Dr(const TNGReduced& x);
double ISO2L_ZDT(double rho, double T, const TNGReduced& x);
double ISO2L_PDT(double rho, double T, const TNGReduced& x);
double ISO2L_HDT(double rho, double T, const TNGReduced& x);
double ISO2L_SDT(double rho, double T, const TNGReduced& x);
double ISO2L_CvDT(double rho, double T, const TNGReduced& x);
double ISO2L_CpDT(double rho, double T, const TNGReduced& x);
double ISO2L_WDT(double rho, double T, const TNGReduced& x);
double ISO2L_JTCDT(double rho, double T, const TNGReduced& x);
double ISO2L_KDT(double rho, double T, const TNGReduced& x);
double ISO2L_dPdDT(double rho, double T, const TNGReduced& x);
// Mass density (kg/m3) from P (bar) and t (°C).
double ISO2L_DPT(double P, double tC, const TNGReduced& x, unsigned char* ErrMsg, std::int32_t ErrMsgMax,
                 std::int32_t& ErrCode);

}  // namespace kx::gas::gerg
