#include "helmholtz/KX_O2_FE_Lib_Root.h"

#include "core/SysMath.h"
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
constexpr double k1 = -0.000740775, k2 = 2.50042, k3 = -6.6493e-05, k4 = 1.01258, k5 = -0.944365,
                 k6 = 14.5066, k7 = 74.9148;
constexpr double a1 = -14.69352, a0 = -14.70273896;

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

}  // namespace

void TO2_Residual::Add(const kx::TReducedState& s, unsigned Need, kx::TPhirValues& r) {
    kx::AddPolynomialTerms(s, kPoly, Need, r);
    kx::AddExponentialTerms(s, kExp, Need, r);
}

TO2_FE* O2_FE = nullptr;

void KX_O2_FE_Lib_Root_Initialize() { O2_FE = new TO2_FE(); }
void KX_O2_FE_Lib_Root_Finalize() {
    delete O2_FE;  // the variable is not cleared: nothing calls after this
}

TO2_FE::TO2_FE() {
    Code = "KX_O2_FE";
    SatFit_ = kx::SaturationFitOf(Code.view());
    MM_ = 31.9988;
    R_ = 0.2598328;
    Ac_ = 0.025;
    Tc_ = -118.569;
    Tcr_ = -118.569;  // 154.581 K
    Tc_Max_ = -118.584;
    Pc_ = 50.43;
    Pcr_ = 50.43;
    Hc_ = 32.4853;
    Dcr_ = 436.144;
    Tt_ = -218.789;
    Pt_ = 0.0014633;
    Pmin = Pt_;
    Pmax = 800.0;
    Tmax = 300 - dta;  // 300 K
    Dmax = 0;
    Pmax_Dmax = 0;
    dH = 1e-6;
    dS = 1e-6;
    dH_XTH = 1e-6;
    dS_XTS = 0.001;
}

// Saturation estimates in θ = 1 − T/Tr. They have no branch: above the
// reducing temperature θ < 0 and a real power of θ faults, which the
// saturation step that asked for the estimate reports.

double TO2_FE::Pse(double t) const {
    const double th = 1 - (t + dta) / (Tcr_ + dta);
    return Pcr_ * Exp((1 / (1 - th)) * (-6.043938 * th + 1.175627 * Power(th, 1.5) - 0.994086 * Power(th, 3) -
                                        3.456781 * Power(th, 7) + 3.361499 * Power(th, 9)));
}

double TO2_FE::tse(double p) const {
    const double x = Ln(p / Pcr_);
    const double T = (Tcr_ + dta) * (0.999813687 + 0.171404 * x + 0.0223775 * Power(x, 2) +
                                     0.00169731 * Power(x, 3) + 5.34795e-05 * Power(x, 4));
    return T - dta;
}

double TO2_FE::dsle(double t) const {
    const double th = 1 - (t + dta) / (Tcr_ + dta);
    return Dcr_ * (1 + 1.507678 * Power(th, 1.0 / 3.0) + 0.85810805 * Power(th, 2.0 / 3.0) +
                   0.19035504 * Power(th, 3));
}

double TO2_FE::dsve(double t) const {
    const double th = 1 - (t + dta) / (Tcr_ + dta);
    return Dcr_ * Exp(-1.498431 * Power(th, 1.0 / 3.0) - 2.116826 * Power(th, 2.0 / 3.0) - 0.905713 * th -
                      5.65999 * Power(th, 5.0 / 3.0) - 18.90964 * Power(th, 4) - 53.780774 * Power(th, 9));
}

double TO2_FE::Phio(double Delta, double Tau) const {
    return Ln(Delta) + k1 * Power(Tau, 1.5) + k2 * Ln(Tau) + k3 * Power(Tau, -2) + k4 * Ln(Exp(k6 * Tau) - 1) +
           k5 * Ln(1 + (2.0 / 3.0) * Exp(-k7 * Tau)) + a1 * Tau + a0;
}

double TO2_FE::Phiot(double, double Tau) const {
    const double e6 = Exp(k6 * Tau), e7 = Exp(-k7 * Tau);
    return 1.5 * k1 * Power(Tau, 0.5) + k2 / Tau - 2 * k3 * Power(Tau, -3) + k4 * k6 * e6 / (e6 - 1) -
           (2.0 / 3.0) * k5 * k7 * e7 / (1 + (2.0 / 3.0) * e7) + a1;
}

double TO2_FE::Phiott(double, double Tau) const {
    const double e6 = Exp(k6 * Tau), e7 = Exp(-k7 * Tau);
    const double m6 = e6 - 1, m7 = 1 + (2.0 / 3.0) * e7;
    return 0.75 * k1 * Power(Tau, -0.5) - k2 * Power(Tau, -2) + 6 * k3 * Power(Tau, -4) -
           k4 * k6 * k6 * e6 / (m6 * m6) + (2.0 / 3.0) * k5 * k7 * k7 * e7 / (m7 * m7);
}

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
