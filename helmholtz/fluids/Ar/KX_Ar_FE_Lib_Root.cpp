#include "helmholtz/fluids/Ar/KX_Ar_FE_Lib_Root.h"

#include "core/SysMath.h"
#include "helmholtz/Ancillaries.h"
#include "helmholtz/FluidConstants.h"

using kx::Exp;
using kx::Ln;
using kx::Power;

namespace {

// Tegeler, Ch.; Span, R.; Wagner, W.: A new equation of state for argon
// covering the fluid region for temperatures from the melting line to 700 K
// at pressures up to 1000 MPa. J. Phys. Chem. Ref. Data 28 (1999) 779-850:
// the residual part, terms i = 1..41 in the published order. The paper
// lists (n, d, t, c); the rows here are in the order of the term kinds'
// fields: (n, t, d), (n, t, d, c) and, for the Gaussian terms,
// (n, t, d, α, ε, β, γ).
constexpr kx::TPolyTerm kPoly[] = {
    {0.088722304990011, 0, 1},     // 1
    {0.70514805167298, 0.25, 1},   // 2
    {-1.682011565409, 1, 1},       // 3
    {-0.14909014431486, 2.75, 1},  // 4
    {-0.1202480460094, 4, 1},      // 5
    {-0.12164978798599, 0, 2},     // 6
    {0.40035933626752, 0.25, 2},   // 7
    {-0.27136062699129, 0.75, 2},  // 8
    {0.24211924579645, 2.75, 2},   // 9
    {0.005788958318557, 0, 3},     // 10
    {-0.041097335615341, 2, 3},    // 11
    {0.024710761541614, 0.75, 4},  // 12
};
constexpr kx::TExpTerm kExp[] = {
    {-0.32181391750702, 3, 1, 1},        // 13
    {0.33230017695794, 3.5, 1, 1},       // 14
    {0.031019986287345, 1, 3, 1},        // 15
    {-0.030777086002437, 2, 4, 1},       // 16
    {0.093891137419581, 4, 4, 1},        // 17
    {-0.090643210682031, 3, 5, 1},       // 18
    {-0.00045778349276654, 0, 7, 1},     // 19
    {-8.2659729025197e-05, 0.5, 10, 1},  // 20
    {0.00013013415603147, 1, 10, 1},     // 21
    {-0.011397840001996, 1, 2, 2},       // 22
    {-0.024455169960535, 7, 2, 2},       // 23
    {-0.064324067175955, 5, 4, 2},       // 24
    {0.058889471093674, 6, 4, 2},        // 25
    {-0.00064933552112965, 6, 8, 2},     // 26
    {-0.013889862158435, 10, 3, 3},      // 27
    {0.4048983929691, 13, 5, 3},         // 28
    {-0.38612519594749, 14, 5, 3},       // 29
    {-0.18817142332233, 11, 6, 3},       // 30
    {0.15977647596482, 14, 6, 3},        // 31
    {0.053985518513856, 8, 7, 3},        // 32
    {-0.028953417958014, 14, 7, 3},      // 33
    {-0.013025413381384, 6, 8, 3},       // 34
    {0.0028948696775778, 7, 9, 3},       // 35
    {-0.0022647134304796, 24, 5, 4},     // 36
    {0.0017616456196368, 22, 6, 4},      // 37
};
constexpr kx::TGaussTerm kGauss[] = {
    {0.0058552454482774, 3, 2, 20, 1, 250, 1.11},   // 38
    {-0.69251908270028, 1, 1, 20, 1, 375, 1.14},    // 39
    {1.5315490030516, 0, 2, 20, 1, 300, 1.17},      // 40
    {-0.0027380447449783, 0, 3, 20, 1, 225, 1.11},  // 41
};

// Ideal part, same paper: φ° = ln δ + a1 + a2 τ + 1.5 ln τ.
constexpr kx::TIdealForm kIdeal{.a1 = 8.31666243, .a2 = -4.94651164, .a3 = 1.5};

constexpr kx::TFluidConstants kConstants{
    .Code = "KX_Ar_FE", .MM_ = 39.948, .R_ = 0.2081333, .Ac_ = 0.001, .Tc_ = -122.463 /* 150.687 K */,
    .Tcr_ = -122.463, .Tc_Max_ = -122.47 /* 0.007 K below the critical point */, .Pc_ = 48.63,
    .Pcr_ = 48.63 /* also the reducing pressure of the ancillaries */, .Dcr_ = 535.6, .Hc_ = -159.46,
    .Tt_ = -189.3442 /* 83.8058 K */, .Pt_ = 0.68891, .Pmin = 0 /* not the triple-point pressure */,
    .Pmax = 10000 /* 1000 MPa */, .Tmax = 700 - kx::kCelsiusZero /* 700 K */};

// Ancillary equations of the same paper, rows (N, k) in θ = 1 − T/Tc:
// ln(p/pc) = Σ/(1 − θ), ln(ρ'/ρc) = Σ, ln(ρ''/ρc) = Σ/(1 − θ); and this
// system's own saturation-temperature estimate T/Tc = Σ A_i x^i in
// x = ln(p/pc), whose leading 1.00028431 puts tse(Pcr_) 0.043 K above the
// critical temperature.
constexpr kx::TAncillaryTerm kPs[] = {{-5.9409785, 1}, {1.35538888, 1.5}, {-0.46497607, 2}, {-1.5399043, 4.5}};
constexpr kx::TAncillaryTerm kDl[] = {
    {1.5004262, 0.334}, {-0.3138129, 2.0 / 3.0}, {0.086461622, 7.0 / 3.0}, {-0.041477525, 4}};
constexpr kx::TAncillaryTerm kDv[] = {
    {-1.70695656, 0.345}, {-4.02739448, 5.0 / 6.0}, {1.55177558, 1}, {-2.30683228, 13.0 / 3.0}};
constexpr kx::TAncillaryTerm kTs[] = {{1.00028431, 0}, {0.176003, 1}, {0.0230555, 2}, {0.00146448, 3}};

}  // namespace

void TAr_Residual::Add(const kx::TReducedState& s, unsigned Need, kx::TPhirValues& r) {
    kx::AddPolynomialTerms(s, kPoly, Need, r);
    kx::AddExponentialTerms(s, kExp, Need, r);
    kx::AddGaussianTerms(s, kGauss, Need, r);
}

KX_TABLE_FLUID_UNIT(Ar)

// Saturation estimates of Tegeler et al. (1999), with no branch: above the
// critical temperature θ < 0 and its real powers are invalid operations,
// which the saturation step catches.

double TAr_FE::Pse(double t) const {
    const double th = 1 - (t + dta) / (Tcr_ + dta);
    return Pcr_ * Exp(kx::AncillarySum(kPs, th) / (1 - th));
}
double TAr_FE::tse(double p) const { return (Tcr_ + dta) * kx::AncillarySum(kTs, Ln(p / Pcr_)) - 273.15; }
double TAr_FE::dsle(double t) const { return Dcr_ * Exp(kx::AncillarySum(kDl, 1 - (t + dta) / (Tcr_ + dta))); }
double TAr_FE::dsve(double t) const {
    const double th = 1 - (t + dta) / (Tcr_ + dta);
    return Dcr_ * Exp(kx::AncillarySum(kDv, th) / (1 - th));
}
