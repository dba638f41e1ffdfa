#include "helmholtz/KX_CO2_FE_Lib_Root.h"

#include <stdexcept>

#include "core/SysMath.h"

using kx::Exp;
using kx::Ln;
using kx::Power;

namespace {

// Span, R.; Wagner, W.: A new equation of state for carbon dioxide covering
// the fluid region from the triple-point temperature to 1100 K at pressures
// up to 800 MPa. J. Phys. Chem. Ref. Data 25 (1996) 1509-1596, Table 31:
// the residual part, terms i = 1..42 in the published order; rows (n, t, d),
// (n, t, d, c), (n, t, d, α, ε, β, γ) and (n, a, b, β, A, B, C, D).
constexpr kx::TPolyTerm kPoly[] = {
    {0.38856823203161, 0.0, 1},    // 1
    {0.29385475942740e1, 0.75, 1}, // 2
    {-0.55867188534934e1, 1.0, 1}, // 3
    {-0.76753199592477, 2.0, 1},   // 4
    {0.31729005580416, 0.75, 2},   // 5
    {0.54803315897767, 2.0, 2},    // 6
    {0.12279411220335, 0.75, 3},   // 7
};
constexpr kx::TExpTerm kExp[] = {
    {0.21658961543220e1, 1.5, 1, 1},     // 8
    {0.15841735109724e1, 1.5, 2, 1},     // 9
    {-0.23132705405503, 2.5, 4, 1},      // 10
    {0.58116916431436e-1, 0.0, 5, 1},    // 11
    {-0.55369137205382, 1.5, 5, 1},      // 12
    {0.48946615909422, 2.0, 5, 1},       // 13
    {-0.24275739843501e-1, 0.0, 6, 1},   // 14
    {0.62494790501678e-1, 1.0, 6, 1},    // 15
    {-0.12175860225246, 2.0, 6, 1},      // 16
    {-0.37055685270086, 3.0, 1, 2},      // 17
    {-0.16775879700426e-1, 6.0, 1, 2},   // 18
    {-0.11960736637987, 3.0, 4, 2},      // 19
    {-0.45619362508778e-1, 6.0, 4, 2},   // 20
    {0.35612789270346e-1, 8.0, 4, 2},    // 21
    {-0.74427727132052e-2, 6.0, 7, 2},   // 22
    {-0.17395704902432e-2, 0.0, 8, 2},   // 23
    {-0.21810121289527e-1, 7.0, 2, 3},   // 24
    {0.24332166559236e-1, 12.0, 3, 3},   // 25
    {-0.37440133423463e-1, 16.0, 3, 3},  // 26
    {0.14338715756878, 22.0, 5, 4},      // 27
    {-0.13491969083286, 24.0, 5, 4},     // 28
    {-0.23151225053480e-1, 16.0, 6, 4},  // 29
    {0.12363125492901e-1, 24.0, 7, 4},   // 30
    {0.21058321972940e-2, 8.0, 8, 4},    // 31
    {-0.33958519026368e-3, 2.0, 10, 4},  // 32
    {0.55993651771592e-2, 28.0, 4, 5},   // 33
    {-0.30335118055646e-3, 14.0, 8, 6},  // 34
};
constexpr kx::TGaussTerm kGauss[] = {
    {-0.21365488688320e3, 1.0, 2, 25, 1, 325, 1.16},  // 35
    {0.26641569149272e5, 0.0, 2, 25, 1, 300, 1.19},   // 36
    {-0.24027212204557e5, 1.0, 2, 25, 1, 300, 1.19},  // 37
    {-0.28341603423999e3, 3.0, 3, 15, 1, 275, 1.25},  // 38
    {0.21247284400179e3, 3.0, 3, 20, 1, 275, 1.22},   // 39
};
constexpr kx::TNonAnalyticTerm kNonAnalytic[] = {
    {-0.66642276540751, 3.5, 0.875, 0.3, 0.7, 0.3, 10.0, 275},   // 40
    {0.72608632349897, 3.5, 0.925, 0.3, 0.7, 0.3, 10.0, 275},    // 41
    {0.55068668612842e-1, 3.0, 0.875, 0.3, 0.7, 1.0, 12.5, 275}, // 42
};
constexpr std::int32_t kFirstNonAnalytic = 40;

// Ideal part, same paper, Table 27: φ° = ln δ + a1 + a2 τ + a3 ln τ
// + Σ a_i ln(1 − exp(−θ°_i τ)), i = 4..8.
constexpr double a1 = 8.37304456, a2 = -3.70454304, a3 = 2.5;
constexpr double kA[] = {1.99427042, 0.62105248, 0.41195293, 1.04028922, 0.08327678};  // a4..a8
constexpr double kTheta0[] = {3.15163, 6.1119, 6.77708, 11.32384, 27.08792};       // θ°4..θ°8

kx::TNonAnalyticParts Parts(double Tau, double Delta, std::int32_t i) {
    const std::int32_t k = i - kFirstNonAnalytic;
    if (k < 0 || k >= static_cast<std::int32_t>(std::size(kNonAnalytic)))
        throw std::out_of_range("no such non-analytic term");
    return kx::TNonAnalyticParts(kNonAnalytic[k], Delta, Tau);
}

}  // namespace

void TCO2_Residual::Add(const kx::TReducedState& s, unsigned Need, kx::TPhirValues& r) {
    kx::AddPolynomialTerms(s, kPoly, Need, r);
    kx::AddExponentialTerms(s, kExp, Need, r);
    kx::AddGaussianTerms(s, kGauss, Need, r);
    kx::AddNonAnalyticTerms(s, kNonAnalytic, Need, r);
}

TCO2_FE* CO2_FE = nullptr;

void KX_CO2_FE_Lib_Root_Initialize() { CO2_FE = new TCO2_FE(); }
void KX_CO2_FE_Lib_Root_Finalize() {
    delete CO2_FE;  // the variable is not cleared: nothing calls after this
}

TCO2_FE::TCO2_FE() {
    Code = "KX_CO2_FE";
    MM_ = 44.0098;
    R_ = 0.1889241;
    Ac_ = 0.0938;  // the value the cubic start takes, not the published acentric factor
    Tc_ = 30.9782;
    Tcr_ = 30.9782;     // 304.1282 K
    Tc_Max_ = 30.9782;  // the Maxwell solution runs up to the critical temperature
    Pc_ = 73.773;
    Pcr_ = 73.773;
    Dcr_ = 467.6;
    Hc_ = -174.53;
    Tt_ = -56.558;  // 216.592 K
    Pt_ = 5.1795;
    Pmin = 0.01;  // below the triple-point pressure: the dilute gas
    Pmax = 8000.0;
    Tmax = 1100 - dta;
    Dmax = 0;
    Pmax_Dmax = 0;
    dH = 1e-6;
    dS = 1e-6;
    dH_XTH = 1e-6;
    dS_XTS = 0.001;
}

// Saturation estimates: the ancillary equations of Span and Wagner (1996),
// θ = 1 − T/Tc. The real powers of θ fault above the critical temperature,
// where the saturation step catches them.

double TCO2_FE::Pse(double t) const {
    const double th = 1 - (t + dta) / (Tcr_ + dta);
    return Pcr_ * Exp((-7.0602087 * th + 1.9391218 * Power(th, 1.5) - 1.6463597 * Power(th, 2) -
                       3.2995634 * Power(th, 4)) /
                      (1 - th));
}

// This system's own correlation, not the inverse of Pse.
double TCO2_FE::tse(double p) const {
    const double x = Ln(p / Pcr_);
    return (Tcr_ + dta) * (1 + 0.151223 * x + 0.0194924 * Power(x, 2) + 0.00132413 * Power(x, 3)) - 273.15;
}

double TCO2_FE::dsle(double t) const {
    const double th = 1 - (t + dta) / (Tcr_ + dta);
    return Dcr_ * Exp(1.9245108 * Power(th, 0.34) - 0.62385555 * Power(th, 0.5) -
                      0.32731127 * Power(th, 5.0 / 3.0) + 0.39245142 * Power(th, 11.0 / 6.0));
}

double TCO2_FE::dsve(double t) const {
    const double th = 1 - (t + dta) / (Tcr_ + dta);
    return Dcr_ * Exp(-1.7074879 * Power(th, 0.34) - 0.8227467 * Power(th, 0.5) - 4.6008549 * th -
                      10.111178 * Power(th, 7.0 / 3.0) - 29.742252 * Power(th, 14.0 / 3.0));
}

double TCO2_FE::Phio(double Delta, double Tau) const {
    double r = Ln(Delta) + a1 + a2 * Tau + a3 * Ln(Tau);
    for (std::size_t i = 0; i < std::size(kA); ++i) r += kA[i] * Ln(1 - Exp(-kTheta0[i] * Tau));
    return r;
}
double TCO2_FE::Phiot(double, double Tau) const {
    double r = a2 + a3 / Tau;
    for (std::size_t i = 0; i < std::size(kA); ++i) r += kA[i] * kTheta0[i] * (1 / (1 - Exp(-kTheta0[i] * Tau)) - 1);
    return r;
}
double TCO2_FE::Phiott(double, double Tau) const {
    double r = -a3 / (Tau * Tau);
    for (std::size_t i = 0; i < std::size(kA); ++i) {
        const double e = Exp(-kTheta0[i] * Tau);
        r -= kA[i] * kTheta0[i] * kTheta0[i] * e / ((1 - e) * (1 - e));
    }
    return r;
}

double TCO2_FE::Theta(double Tau, double Delta, std::int32_t i) const { return Parts(Tau, Delta, i).Theta(); }
double TCO2_FE::DDelta(double Tau, double Delta, std::int32_t i) const { return Parts(Tau, Delta, i).DDelta(); }
double TCO2_FE::DDeltad(double Tau, double Delta, std::int32_t i) const { return Parts(Tau, Delta, i).DDeltad(); }
double TCO2_FE::DDeltadd(double Tau, double Delta, std::int32_t i) const { return Parts(Tau, Delta, i).DDeltadd(); }
double TCO2_FE::DDeltabid(double Tau, double Delta, std::int32_t i) const { return Parts(Tau, Delta, i).DDeltabid(); }
double TCO2_FE::DDeltabidd(double Tau, double Delta, std::int32_t i) const {
    return Parts(Tau, Delta, i).DDeltabidd();
}
double TCO2_FE::DDeltabit(double Tau, double Delta, std::int32_t i) const { return Parts(Tau, Delta, i).DDeltabit(); }
double TCO2_FE::DDeltabitt(double Tau, double Delta, std::int32_t i) const {
    return Parts(Tau, Delta, i).DDeltabitt();
}
double TCO2_FE::DDeltabidt(double Tau, double Delta, std::int32_t i) const {
    return Parts(Tau, Delta, i).DDeltabidt();
}
double TCO2_FE::Psi(double Tau, double Delta, std::int32_t i) const { return Parts(Tau, Delta, i).Psi(); }
double TCO2_FE::Psid(double Tau, double Delta, std::int32_t i) const { return Parts(Tau, Delta, i).Psid(); }
double TCO2_FE::Psidd(double Tau, double Delta, std::int32_t i) const { return Parts(Tau, Delta, i).Psidd(); }
double TCO2_FE::Psit(double Tau, double Delta, std::int32_t i) const { return Parts(Tau, Delta, i).Psit(); }
double TCO2_FE::Psitt(double Tau, double Delta, std::int32_t i) const { return Parts(Tau, Delta, i).Psitt(); }
double TCO2_FE::Psidt(double Tau, double Delta, std::int32_t i) const { return Parts(Tau, Delta, i).Psidt(); }

// No transport correlation for carbon dioxide: fixed answers. The methods
// in the common calling form still empty the message and set code 0 as every
// property function does, so no stale text of an earlier call is shown.
double TCO2_FE::DV0(double) const { return 0.0; }
double TCO2_FE::DVDT(double, double) const { return 0.0; }
double TCO2_FE::TCDT(double, double) const { return 0.0; }
double TCO2_FE::DVPT(double, double, TMsg ErrMsg, std::int32_t, std::int32_t& ErrCode) const {
    kx::ClearMsg(ErrMsg);
    ErrCode = 0;
    return 0.0;
}
double TCO2_FE::KVPT(double p, double t, TMsg ErrMsg, std::int32_t ErrMsgMax, std::int32_t& ErrCode) const {
    return DVPT(p, t, ErrMsg, ErrMsgMax, ErrCode);
}
double TCO2_FE::TCPT(double p, double t, TMsg ErrMsg, std::int32_t ErrMsgMax, std::int32_t& ErrCode) const {
    return DVPT(p, t, ErrMsg, ErrMsgMax, ErrCode);
}
