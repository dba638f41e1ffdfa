#include "helmholtz/fluids/O2/KX_O2_FE_Lib_Root.h"

#include "core/SysMath.h"
#include "helmholtz/Ancillaries.h"
#include "helmholtz/FluidConstants.h"
#include "helmholtz/FluidTransport.h"

using kx::Exp;
using kx::Ln;
using kx::Power;

namespace {

// Schmidt, R.; Wagner, W.: A new form of the equation of state for pure
// substances and its application to oxygen. Fluid Phase Equilibria 19 (1985)
// 175-200: the residual part n_i δ^(r_i) τ^(s_i) exp(−δ^(k_i)), terms
// i = 1..32 in the published order, reduced by 154.581 K and 436.144 kg/m³.
// Rows are written in the term kinds' order: (n_i, s_i, r_i) for k_i = 0 and
// (n_i, s_i, r_i, k_i) for the exponential terms.
constexpr kx::TPolyTerm kPoly[] = {
    {0.3983768749, 0, 1},        // 1
    {-1.846157454, 1.5, 1},      // 2
    {0.4183473197, 2.5, 1},      // 3
    {0.02370620711, -0.5, 2},    // 4
    {0.09771730573, 1.5, 2},     // 5
    {0.03017891294, 2, 2},       // 6
    {0.02273353212, 0, 3},       // 7
    {0.01357254086, 1, 3},       // 8
    {-0.04052698943, 2.5, 3},    // 9
    {0.0005454628515, 0, 6},     // 10
    {0.0005113182277, 2, 7},     // 11
    {2.953466883e-07, 5, 7},     // 12
    {-8.687645072e-05, 2, 8},    // 13
};
constexpr kx::TExpTerm kExp[] = {
    {-0.2127082589, 5, 1, 2},     // 14
    {0.08735941958, 6, 1, 2},     // 15
    {0.127550919, 3.5, 2, 2},     // 16
    {-0.09067701064, 5.5, 2, 2},  // 17
    {-0.03540084206, 3, 3, 2},    // 18
    {-0.03623278059, 7, 3, 2},    // 19
    {0.0132769929, 6, 5, 2},      // 20
    {-0.0003254111865, 8.5, 6, 2},// 21
    {-0.008313582932, 4, 7, 2},   // 22
    {0.002124570559, 6.5, 8, 2},  // 23
    {-0.0008325206232, 5.5, 10, 2},  // 24
    {-2.626173276e-05, 22, 2, 4},    // 25
    {0.002599581482, 11, 3, 4},      // 26
    {0.009984649663, 18, 3, 4},      // 27
    {0.002199923153, 11, 4, 4},      // 28
    {-0.02591350486, 23, 4, 4},      // 29
    {-0.1259630848, 17, 5, 4},       // 30
    {0.1478355637, 18, 5, 4},        // 31
    {-0.01011251078, 23, 5, 4},      // 32
};

// Ideal part of this system: φ° = ln δ + k1 τ^1.5 + k2 ln τ + k3 τ^(−2)
// + k4 ln(exp(k6 τ) − 1) + k5 ln(1 + (2/3) exp(−k7 τ)) + a1 τ + a0; the two
// constants fix the zero of enthalpy and entropy.
// The form's a1, a2, a3 are a0, a1 and k2 here; the rows k1 and k3 as
// (n, t), and the last two terms as (m, c, d, θ) = (k4, −1, 1, k6) and
// (k5, 1, 2/3, −k7).
constexpr kx::TIdealPower kIdealPower[] = {{-0.000740775, 1.5}, {-6.6493e-05, -2}};
constexpr kx::TIdealExp kIdealExp[] = {{1.01258, -1, 1, 14.5066}, {-0.944365, 1, 2.0 / 3.0, -74.9148}};
constexpr kx::TIdealForm kIdeal{
    .a1 = -14.70273896, .a2 = -14.69352, .a3 = 2.50042, .power = kIdealPower, .exp = kIdealExp};

constexpr kx::TFluidConstants kConstants{
    .Code = "KX_O2_FE", .MM_ = 31.9988, .R_ = 0.2598328, .Ac_ = 0.025, .Tc_ = -118.569,
    .Tcr_ = -118.569 /* 154.581 K */, .Tc_Max_ = -118.584, .Pc_ = 50.43, .Pcr_ = 50.43, .Dcr_ = 436.144,
    .Hc_ = 32.4853, .Tt_ = -218.789, .Pt_ = 0.0014633, .Pmin = 0.0014633, .Pmax = 800.0,
    .Tmax = 300 - kx::kCelsiusZero /* 300 K */};

// Lemmon, E. W.; Jacobsen, R. T.: Viscosity and thermal conductivity
// equations for nitrogen, oxygen, argon, and air. Int. J. Thermophys. 25
// (2004) 21-69, oxygen. Dilute gas: collision integral coefficients b0..b4,
// ε/k = 118.5 K, σ = 0.3428 nm.
constexpr double kB[] = {0.431, -0.4623, 0.08406, 0.005341, -0.00331};
constexpr double kEpsK = 118.5, kSigma = 0.3428;

// Residual viscosity, µPa s: N_i τ^(t_i) δ^(d_i) exp(−g_i δ^(l_i)), rows
// i = 1..5 as (N_i, t_i, d_i) for l_i = 0 and (N_i, t_i, d_i, l_i) for
// l_i > 0 (g_i = 1); τ = 154.581 K / T, δ = ρ / 13.63 mol/dm³. It has the
// form of a residual Helmholtz sum, so the same term evaluators add it.
constexpr kx::TPolyTerm kViscPoly[] = {
    {17.67, 0.05, 1},      // 1
    {0.4042, 0, 5},        // 2
    {0.0001077, 2.1, 12},  // 3
};
constexpr kx::TExpTerm kViscExp[] = {
    {0.351, 0, 8, 1},    // 4
    {-13.67, 0.5, 1, 2}, // 5
};
constexpr double kViscTr = 154.581, kViscRhor = 13.63;  // K, mol/dm³

// KVPT stops above this density, kg/m³.
constexpr double kKVPTDmax = 830;

// Ancillary equations, rows (N, k) in θ = 1 − T/Tr: ln(p/pr) = Σ/(1 − θ),
// ρ'/ρr = 1 + Σ, ln(ρ''/ρr) = Σ; and this system's saturation-temperature
// estimate T/Tr = Σ A_i x^i in x = ln(p/pr).
constexpr kx::TAncillaryTerm kPs[] = {
    {-6.043938, 1}, {1.175627, 1.5}, {-0.994086, 3}, {-3.456781, 7}, {3.361499, 9}};
constexpr kx::TAncillaryTerm kDl[] = {{1.507678, 1.0 / 3.0}, {0.85810805, 2.0 / 3.0}, {0.19035504, 3}};
constexpr kx::TAncillaryTerm kDv[] = {{-1.498431, 1.0 / 3.0}, {-2.116826, 2.0 / 3.0}, {-0.905713, 1},
                                      {-5.65999, 5.0 / 3.0},  {-18.90964, 4},         {-53.780774, 9}};
constexpr kx::TAncillaryTerm kTs[] = {
    {0.999813687, 0}, {0.171404, 1}, {0.0223775, 2}, {0.00169731, 3}, {5.34795e-05, 4}};

}  // namespace

void TO2_Residual::Add(const kx::TReducedState& s, unsigned Need, kx::TPhirValues& r) {
    kx::AddPolynomialTerms(s, kPoly, Need, r);
    kx::AddExponentialTerms(s, kExp, Need, r);
}

KX_TABLE_FLUID_UNIT(O2)

// Saturation estimates in θ = 1 − T/Tr. They have no branch: above the
// reducing temperature θ < 0 and a real power of θ faults, which the
// saturation step that asked for the estimate reports.

double TO2_FE::Pse(double t) const {
    const double th = 1 - (t + dta) / (Tcr_ + dta);
    return Pcr_ * Exp((1 / (1 - th)) * kx::AncillarySum(kPs, th));
}
double TO2_FE::tse(double p) const { return (Tcr_ + dta) * kx::AncillarySum(kTs, Ln(p / Pcr_)) - dta; }
// 1 + Σ, summed from the 1.
double TO2_FE::dsle(double t) const { return Dcr_ * kx::AncillarySum(kDl, 1 - (t + dta) / (Tcr_ + dta), 1); }
double TO2_FE::dsve(double t) const { return Dcr_ * Exp(kx::AncillarySum(kDv, 1 - (t + dta) / (Tcr_ + dta))); }

double TO2_FE::DV0(double t) const {
    const double T = t + dta;
    const double lnTs = Ln(T / kEpsK);
    double lnOmega = 0;
    for (int i = 0; i < 5; ++i) lnOmega += kB[i] * Power(lnTs, i);
    return 0.0266958 * kx::Sqrt(MM_ * T) / (kSigma * kSigma * Exp(lnOmega));
}

double TO2_FE::DVDT(double d, double t) const {
    const kx::TReducedState s(d / (kViscRhor * MM_), kViscTr / (t + dta));
    kx::TPhirValues r;
    kx::AddPolynomialTerms(s, kViscPoly, kx::kPhir, r);
    kx::AddExponentialTerms(s, kViscExp, kx::kPhir, r);
    return (DV0(t) + r.phi) * 1e-6;
}

double TO2_FE::ViscosityOfPT(double p, double t, bool Kinematic, TMsg ErrMsg, std::int32_t ErrMsgMax,
                             std::int32_t& ErrCode) const {
    // The correlation's range is the equation's, from the triple point; the
    // kinematic viscosity stops at dense liquid.
    const kx::TTransportRange Range{Pt_, Pmax, Tt_, Tmax, Kinematic ? kKVPTDmax : 0.0};
    return kx::TransportOfPT(*this, Kinematic ? "KVPT" : "DVPT", p, t, Range, ErrMsg, ErrMsgMax, ErrCode,
                             [&](double d) {
                                 const double eta = DVDT(d, t);
                                 return Kinematic ? eta / d : eta;
                             });
}

double TO2_FE::DVPT(double p, double t, TMsg ErrMsg, std::int32_t ErrMsgMax, std::int32_t& ErrCode) const {
    return ViscosityOfPT(p, t, false, ErrMsg, ErrMsgMax, ErrCode);
}

double TO2_FE::KVPT(double p, double t, TMsg ErrMsg, std::int32_t ErrMsgMax, std::int32_t& ErrCode) const {
    return ViscosityOfPT(p, t, true, ErrMsg, ErrMsgMax, ErrCode);
}
