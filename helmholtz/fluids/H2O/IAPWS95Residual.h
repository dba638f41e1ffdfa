// Residual part of the IAPWS-95 Helmholtz energy of ordinary water,
//   φʳ(δ, τ) with δ = ρ/ρc, τ = Tc/T,
// from IAPWS R6-95(2018), Table 2 (Wagner, W.; Pruß, A.: The IAPWS
// formulation 1995 for the thermodynamic properties of ordinary water
// substance for general and scientific use. J. Phys. Chem. Ref. Data 31
// (2002) 387-535, Table 6.5). Terms i = 1..56 in the published order; the
// columns stand as the term kinds take them: (n, t, d) for i = 1..7,
// (n, t, d, c) for the exp(−δ^c) terms 8..51, (n, t, d, α, ε, β, γ) for the
// Gaussian terms 52..54 and (n, a, b, β, A, B, C, D) for the non-analytic
// terms 55 and 56.
//
// One table serves every model that uses water's residual: the water fluid
// and the water side of mixture models.
#pragma once

#include <span>

#include "helmholtz/HelmholzTerms.h"

namespace kx::iapws95 {

// Reducing and gas constants of the formulation (R6-95 Eqs. 1-2): Tc in K,
// ρc in kg/m³, R in kJ/(kg K), molar mass in g/mol.
constexpr double Tc = 647.096;
constexpr double Rhoc = 322.0;
constexpr double R = 0.46151805;
constexpr double MolarMass = 18.015268;

constexpr TPolyTerm kPoly[] = {
    {0.12533547935523e-1, -0.5, 1},  // 1
    {0.78957634722828e1, 0.875, 1},  // 2
    {-0.87803203303561e1, 1, 1},  // 3
    {0.31802509345418, 0.5, 2},  // 4
    {-0.26145533859358, 0.75, 2},  // 5
    {-0.78199751687981e-2, 0.375, 3},  // 6
    {0.88089493102134e-2, 1, 4},  // 7
};
constexpr TExpTerm kExp[] = {
    {-0.66856572307965, 4, 1, 1},  // 8
    {0.20433810950965, 6, 1, 1},  // 9
    {-0.66212605039687e-4, 12, 1, 1},  // 10
    {-0.19232721156002, 1, 2, 1},  // 11
    {-0.25709043003438, 5, 2, 1},  // 12
    {0.16074868486251, 4, 3, 1},  // 13
    {-0.40092828925807e-1, 2, 4, 1},  // 14
    {0.39343422603254e-6, 13, 4, 1},  // 15
    {-0.75941377088144e-5, 9, 5, 1},  // 16
    {0.56250979351888e-3, 3, 7, 1},  // 17
    {-0.15608652257135e-4, 4, 9, 1},  // 18
    {0.11537996422951e-8, 11, 10, 1},  // 19
    {0.36582165144204e-6, 4, 11, 1},  // 20
    {-0.13251180074668e-11, 13, 13, 1},  // 21
    {-0.62639586912454e-9, 1, 15, 1},  // 22
    {-0.10793600908932, 7, 1, 2},  // 23
    {0.17611491008752e-1, 1, 2, 2},  // 24
    {0.22132295167546, 9, 2, 2},  // 25
    {-0.40247669763528, 10, 2, 2},  // 26
    {0.58083399985759, 10, 3, 2},  // 27
    {0.49969146990806e-2, 3, 4, 2},  // 28
    {-0.31358700712549e-1, 7, 4, 2},  // 29
    {-0.74315929710341, 10, 4, 2},  // 30
    {0.4780732991548, 10, 5, 2},  // 31
    {0.20527940895948e-1, 6, 6, 2},  // 32
    {-0.13636435110343, 10, 6, 2},  // 33
    {0.14180634400617e-1, 10, 7, 2},  // 34
    {0.83326504880713e-2, 1, 9, 2},  // 35
    {-0.29052336009585e-1, 2, 9, 2},  // 36
    {0.38615085574206e-1, 3, 9, 2},  // 37
    {-0.20393486513704e-1, 4, 9, 2},  // 38
    {-0.16554050063734e-2, 8, 9, 2},  // 39
    {0.19955571979541e-2, 6, 10, 2},  // 40
    {0.15870308324157e-3, 9, 10, 2},  // 41
    {-0.1638856834253e-4, 8, 12, 2},  // 42
    {0.43613615723811e-1, 16, 3, 3},  // 43
    {0.34994005463765e-1, 22, 4, 3},  // 44
    {-0.76788197844621e-1, 23, 4, 3},  // 45
    {0.22446277332006e-1, 23, 5, 3},  // 46
    {-0.62689710414685e-4, 10, 14, 4},  // 47
    {-0.55711118565645e-9, 50, 3, 6},  // 48
    {-0.19905718354408, 44, 6, 6},  // 49
    {0.31777497330738, 46, 6, 6},  // 50
    {-0.11841182425981, 50, 6, 6},  // 51
};
constexpr TGaussTerm kGauss[] = {
    {-0.31306260323435e2, 0, 3, 20, 1.0, 150, 1.21},  // 52
    {0.31546140237781e2, 1, 3, 20, 1.0, 150, 1.21},  // 53
    {-0.25213154341695e4, 4, 3, 20, 1.0, 250, 1.25},  // 54
};
constexpr TNonAnalyticTerm kNonAnalytic[] = {
    {-0.14874640856724, 3.5, 0.85, 0.3, 0.32, 0.2, 28, 700},  // 55
    {0.31806110878444, 3.5, 0.95, 0.3, 0.32, 0.2, 32, 800},  // 56
};

// Adds φʳ and the derivatives asked for in Need at the reduced state s.
inline void AddResidual(const TReducedState& s, unsigned Need, TPhirValues& r) {
    AddPolynomialTerms(s, kPoly, Need, r);
    AddExponentialTerms(s, kExp, Need, r);
    AddGaussianTerms(s, kGauss, Need, r);
    AddNonAnalyticTerms(s, kNonAnalytic, Need, r);
}

}  // namespace kx::iapws95
