#include "helmholtz/fluids/R290/KX_R290_FE_Lib_Root.h"

#include <cmath>
#include <cstddef>

#include "core/SysMath.h"
#include "helmholtz/Ancillaries.h"
#include "helmholtz/FluidConstants.h"

using kx::Exp;
using kx::Ln;
using kx::Power;

namespace {

// Lemmon, E.W.; McLinden, M.O.; Wagner, W.: Thermodynamic properties of
// propane. III. A reference equation of state for temperatures from the
// melting line to 650 K and pressures up to 1000 MPa. J. Chem. Eng. Data 54
// (2009) 3141-3180, Table 2, terms i = 1..18 in the published order. The
// paper lists (n, t, d, l) and, for the Gaussian terms, η, β, γ, ε; the rows
// here are in the order of the term kinds' fields: (n, t, d), (n, t, d, l)
// and (n, t, d, η, ε, β, γ).
constexpr kx::TPolyTerm kPoly[] = {
    {0.042910051, 1, 4},   // 1
    {1.7313671, 0.33, 1},  // 2
    {-2.4516524, 0.8, 1},  // 3
    {0.34157466, 0.43, 2}, // 4
    {-0.46047898, 0.9, 2}, // 5
};
constexpr kx::TExpTerm kExp[] = {
    {-0.66847295, 2.46, 1, 1},  // 6
    {0.20889705, 2.09, 3, 1},   // 7
    {0.19421381, 0.88, 6, 1},   // 8
    {-0.22917851, 1.09, 6, 1},  // 9
    {-0.60405866, 3.25, 2, 2},  // 10
    {0.066680654, 4.62, 3, 2},  // 11
};
constexpr kx::TGaussTerm kGauss[] = {
    {0.017534618, 0.76, 1, 0.963, 1.283, 2.33, 0.684},    // 12
    {0.33874242, 2.5, 1, 1.977, 0.6936, 3.47, 0.829},     // 13
    {0.22228777, 2.75, 1, 1.917, 0.788, 3.15, 1.419},     // 14
    {-0.23219062, 3.05, 2, 2.307, 0.473, 3.19, 0.817},    // 15
    {-0.09220694, 2.55, 2, 2.546, 0.8577, 0.92, 1.5},     // 16
    {-0.47575718, 8.4, 4, 3.28, 0.271, 18.8, 1.426},      // 17
    {-0.017486824, 6.75, 1, 14.6, 0.948, 547.8, 1.093},   // 18
};

// Ideal part, same paper (reference state: h = 200 kJ/kg and
// s = 1 kJ/(kg K) for the saturated liquid at 0 °C):
// φ° = ln δ + a1 + a2 τ + 3 ln τ + Σ v_k ln(1 − exp(−u_k τ / Tc)).
// The rows (v_k, u_k / Tc), u_k in K.
constexpr double TcK = 369.89;
constexpr kx::TIdealPlanck kIdealPlanck[] = {{3.043, 393 / TcK}, {5.874, 1237 / TcK}, {9.337, 1984 / TcK},
                                             {7.922, 4351 / TcK}};
constexpr kx::TIdealForm kIdeal{.a1 = -4.970583, .a2 = 4.29352, .a3 = 3, .planck = kIdealPlanck};

constexpr kx::TFluidConstants kConstants{
    .Code = "KX_R290_FE", .MM_ = 44.09562, .R_ = 8.314472 / 44.09562, .Ac_ = 0.1521, .Tc_ = 96.74 /* 369.89 K */,
    .Tcr_ = 96.74, .Tc_Max_ = 96.71 /* the Maxwell iteration falls onto one root from 96.7158 °C */,
    .Pc_ = 42.512, .Pcr_ = 42.512, .Dcr_ = 5.0 * 44.09562 /* 5 mol/dm³ */, .Hc_ = 555.24,
    .Tt_ = -187.625 /* 85.525 K */, .Pt_ = 1.720461815e-9, .Pmin = 1.720461815e-9, .Pmax = 10000 /* 1000 MPa */,
    .Tmax = 650 - kx::kCelsiusZero /* 650 K */};

// Ancillary equations of the same paper: vapour pressure
// ln(p/pc) = (Tc/T) Σ N θ^k, saturated liquid density ρ'/ρc = 1 + Σ N θ^k,
// saturated vapour density ln(ρ''/ρc) = Σ N θ^k, θ = 1 − T/Tc.
constexpr kx::TAncillaryTerm kPs[] = {{-6.7722, 1}, {1.6938, 1.5}, {-1.3341, 2.2}, {-3.1876, 4.8}, {0.94937, 6.2}};
constexpr kx::TAncillaryTerm kDl[] = {{1.82205, 0.345}, {0.65802, 0.74}, {0.21109, 2.6}, {0.083973, 7.2}};
constexpr kx::TAncillaryTerm kDv[] = {{-2.4887, 0.3785}, {-5.1069, 1.07}, {-12.174, 2.7},
                                  {-30.495, 5.5},    {-52.192, 10},   {-134.89, 20}};

}  // namespace

void TR290_Residual::Add(const kx::TReducedState& s, unsigned Need, kx::TPhirValues& r) {
    kx::AddPolynomialTerms(s, kPoly, Need, r);
    kx::AddExponentialTerms(s, kExp, Need, r);
    kx::AddGaussianTerms(s, kGauss, Need, r);
}

KX_TABLE_FLUID_UNIT(R290)

// The estimates have no branch: above the critical temperature the real
// powers of θ < 0 are invalid operations, which the saturation step catches.
double TR290_FE::Pse(double t) const {
    const double T = t + dta;
    const double th = 1 - T / TcK;
    return Pc_ * Exp(TcK / T * kx::AncillarySum(kPs, th));
}

// The inverse of the vapour-pressure equation by Newton steps in 1/T, from
// the straight line of ln p over 1/T through the triple and critical points.
double TR290_FE::tse(double p) const {
    const double lnp = Ln(p / Pc_);
    const double Tt = Tt_ + dta;
    const double slope = Ln(Pt_ / Pc_) / (1 / Tt - 1 / TcK);
    double y = 1 / TcK + lnp / slope;  // y = 1/T
    for (int i = 0; i < 8; ++i) {
        const double T = 1 / y;
        const double th = 1 - T / TcK;
        if (th <= 0) break;  // at or above the critical point the line stands
        double f = 0, df = 0;  // f = ln(p/pc) of the equation, df = d f / d y
        for (const kx::TAncillaryTerm& a : kPs) {
            f += a.N * Power(th, a.k);
            df += a.N * a.k * Power(th, a.k - 1);
        }
        // ln p = TcK·y·Σ; dθ/dy = 1/(TcK·y²)
        const double g = TcK * y * f - lnp;
        const double dg = TcK * f + df / y;
        const double step = g / dg;
        y -= step;
        if (std::fabs(step) < 1e-15 * y) break;
    }
    return 1 / y - dta;
}

double TR290_FE::dsle(double t) const {
    const double th = 1 - (t + dta) / TcK;
    return Dcr_ * (1 + kx::AncillarySum(kDl, th));
}

double TR290_FE::dsve(double t) const {
    const double th = 1 - (t + dta) / TcK;
    return Dcr_ * Exp(kx::AncillarySum(kDv, th));
}
