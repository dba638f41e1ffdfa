#include "helmholtz/fluids/CO2/KX_CO2_FE_Lib_Root.h"

#include <cmath>
#include <stdexcept>

#include "core/SysMath.h"
#include "helmholtz/Ancillaries.h"
#include "helmholtz/FluidConstants.h"
#include "helmholtz/FluidTransport.h"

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
constexpr kx::TIdealPlanck kIdealPlanck[] = {
    {1.99427042, 3.15163},   // 4
    {0.62105248, 6.1119},    // 5
    {0.41195293, 6.77708},   // 6
    {1.04028922, 11.32384},  // 7
    {0.08327678, 27.08792},  // 8
};
constexpr kx::TIdealForm kIdeal{.a1 = 8.37304456, .a2 = -3.70454304, .a3 = 2.5, .planck = kIdealPlanck};

constexpr kx::TFluidConstants kConstants{
    .Code = "KX_CO2_FE", .MM_ = 44.0098, .R_ = 0.1889241,
    .Ac_ = 0.0938 /* the value the cubic start takes, not the published acentric factor */, .Tc_ = 30.9782,
    .Tcr_ = 30.9782 /* 304.1282 K */, .Tc_Max_ = 30.9782 /* the Maxwell solution runs up to Tc */,
    .Pc_ = 73.773, .Pcr_ = 73.773, .Dcr_ = 467.6, .Hc_ = -174.53, .Tt_ = -56.558 /* 216.592 K */, .Pt_ = 5.1795,
    .Pmin = 0.01 /* below the triple-point pressure: the dilute gas */, .Pmax = 8000.0,
    .Tmax = 1100 - kx::kCelsiusZero};

kx::TNonAnalyticParts Parts(double Tau, double Delta, std::int32_t i) {
    const std::int32_t k = i - kFirstNonAnalytic;
    if (k < 0 || k >= static_cast<std::int32_t>(std::size(kNonAnalytic)))
        throw std::out_of_range("no such non-analytic term");
    return kx::TNonAnalyticParts(kNonAnalytic[k], Delta, Tau);
}

// Ancillary equations of the same paper, rows (N, k) in θ = 1 − T/Tc:
// ln(p/pc) = Σ/(1 − θ), ln(ρ'/ρc) = Σ, ln(ρ''/ρc) = Σ; and this system's
// own saturation-temperature estimate T/Tc = Σ A_i x^i in x = ln(p/pc),
// not the inverse of the vapour pressure.
constexpr kx::TAncillaryTerm kPs[] = {{-7.0602087, 1}, {1.9391218, 1.5}, {-1.6463597, 2}, {-3.2995634, 4}};
constexpr kx::TAncillaryTerm kDl[] = {
    {1.9245108, 0.34}, {-0.62385555, 0.5}, {-0.32731127, 5.0 / 3.0}, {0.39245142, 11.0 / 6.0}};
constexpr kx::TAncillaryTerm kDv[] = {
    {-1.7074879, 0.34}, {-0.8227467, 0.5}, {-4.6008549, 1}, {-10.111178, 7.0 / 3.0}, {-29.742252, 14.0 / 3.0}};
constexpr kx::TAncillaryTerm kTs[] = {{1, 0}, {0.151223, 1}, {0.0194924, 2}, {0.00132413, 3}};

}  // namespace

void TCO2_Residual::Add(const kx::TReducedState& s, unsigned Need, kx::TPhirValues& r) {
    kx::AddPolynomialTerms(s, kPoly, Need, r);
    kx::AddExponentialTerms(s, kExp, Need, r);
    kx::AddGaussianTerms(s, kGauss, Need, r);
    kx::AddNonAnalyticTerms(s, kNonAnalytic, Need, r);
}

KX_TABLE_FLUID_UNIT(CO2)

// Saturation estimates: the ancillary equations of Span and Wagner (1996),
// θ = 1 − T/Tc. The real powers of θ fault above the critical temperature,
// where the saturation step catches them.

double TCO2_FE::Pse(double t) const {
    const double th = 1 - (t + dta) / (Tcr_ + dta);
    return Pcr_ * Exp(kx::AncillarySum(kPs, th) / (1 - th));
}
double TCO2_FE::tse(double p) const { return (Tcr_ + dta) * kx::AncillarySum(kTs, Ln(p / Pcr_)) - 273.15; }
double TCO2_FE::dsle(double t) const { return Dcr_ * Exp(kx::AncillarySum(kDl, 1 - (t + dta) / (Tcr_ + dta))); }
double TCO2_FE::dsve(double t) const { return Dcr_ * Exp(kx::AncillarySum(kDv, 1 - (t + dta) / (Tcr_ + dta))); }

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

// Transport properties.
namespace {

// Laesecke, A.; Muzny, C.D.: Reference correlation for the viscosity of
// carbon dioxide. J. Phys. Chem. Ref. Data 46 (2017) 013107. Dilute gas
// (T in K, result in mPa s), Table 2.
constexpr double kEta0[] = {1749.354893188350, -369.069300007128, 5423856.34887691, -2.21283852168356,
                            -269503.247933569, 73145.021531826,   5.34368649509278};
// Initial density dependence: the Rainwater-Friend second viscosity virial
// coefficient B* = Σ b_i (T*)^t_i, T* = T/(ε/k), B = N_A σ³ B*.
struct TVirialTerm {
    double b, t;
};
constexpr TVirialTerm kVirial[] = {{-19.572881, 0},  {219.73999, -0.25},  {-1015.3226, -0.5},
                                   {2471.0125, -0.75}, {-3375.1717, -1},   {2491.6597, -1.25},
                                   {-787.26086, -1.5}, {14.085455, -2.5},  {-0.34664158, -5.5}};
constexpr double kEpsK = 200.760;         // ε/k, K
constexpr double kSigma = 0.378421e-9;    // m
constexpr double kAvogadro = 6.02214076e23;
constexpr double kMolarMass = 44.0095;    // g/mol, as the viscosity paper takes it
// Residual part: Δη = η_t (c1 Tr ρr³ + (ρr² + ρr^γ) / (Tr − c2)), reduced by
// the triple point (216.592 K, 1178.53 kg/m³) and
// η_t = ρ_t^(2/3) √(R T_t) / (M^(1/6) N_A^(1/3)), about 94.36 µPa s.
constexpr double kTt = 216.592, kRhot = 1178.53;
constexpr double c1 = 0.360603235428487, c2 = 0.121550806591497, gammaEta = 8.06282737481277;

// Huber, M.L.; Sykioti, E.A.; Assael, M.J.; Perkins, R.A.: Reference
// correlation of the thermal conductivity of carbon dioxide from the triple
// point to 1100 K and up to 200 MPa. J. Phys. Chem. Ref. Data 45 (2016)
// 013102. Dilute gas λ0 = √Tr / Σ L_k Tr^−k (mW/(m K)); residual
// Δλ = Σ (B1_i + B2_i Tr) ρr^i (W/(m K)), Tr = T/304.1282, ρr = ρ/467.6.
constexpr double kTcK = 304.1282, kRhoc = 467.6, kPcPa = 7.3773e6;
constexpr double kL[] = {1.51874307e-2, 2.80674040e-2, 2.28564190e-2, -7.41624210e-3};
constexpr double kB1[] = {1.00128e-2, 5.60488e-2, -8.11620e-2, 6.24337e-2, -2.06336e-2, 2.53248e-3};
constexpr double kB2[] = {4.30829e-3, -3.58563e-2, 6.71480e-2, -5.22855e-2, 1.74571e-2, -1.96414e-3};
// Critical enhancement (simplified Olchowy-Sengers) of the same paper.
constexpr kx::TCriticalEnhancement kCritical{.RD = 1.02, .Nu = 0.63, .Gamma = 1.239, .Xi0 = 1.5e-10, .Gamma0 = 0.052,
                                             .QD = 1 / 0.4e-9, .Tref = 456.19, .Rhoc = kRhoc, .Pc = kPcPa};

}  // namespace

// Dilute-gas viscosity, Pa s.
double TCO2_FE::DV0(double t) const {
    const double T = t + dta, T3 = kx::Power(T, 1.0 / 3.0), T6 = kx::Power(T, 1.0 / 6.0), sT = kx::Sqrt(T);
    const double den = kEta0[0] + kEta0[1] * T6 + kEta0[2] * Exp(kEta0[3] * T3) + (kEta0[4] + kEta0[5] * T3) / Exp(T3) +
                       kEta0[6] * sT;
    return 1.0055 * sT / den * 1e-3;
}

// Viscosity at density D (kg/m³) and t (°C), Pa s.
double TCO2_FE::DVDT(double D, double t) const {
    const double T = t + dta, eta0 = DV0(t);
    const double Ts = T / kEpsK;
    double Bs = 0;
    for (const TVirialTerm& v : kVirial) Bs += v.b * Power(Ts, v.t);
    const double B = kAvogadro * kSigma * kSigma * kSigma * Bs;  // m³/mol
    const double rhoMolar = D / kMolarMass * 1000;                 // mol/m³
    const double Tr = T / kTt, rr = D / kRhot;
    const double etat = Power(kRhot, 2.0 / 3.0) * kx::Sqrt(8.314462618 * kTt) /
                        (Power(kMolarMass / 1000, 1.0 / 6.0) * Power(kAvogadro, 1.0 / 3.0));  // Pa s
    const double dEta = etat * (c1 * Tr * rr * rr * rr + (rr * rr + Power(rr, gammaEta)) / (Tr - c2));
    return eta0 * (1 + B * rhoMolar) + dEta;
}

// Thermal conductivity at density D (kg/m³) and t (°C), W/(m K), with the
// critical enhancement that needs cp, cv and the compressibility of the
// equation of state and the viscosity above.
double TCO2_FE::TCDT(double D, double t) const {
    const double T = t + dta, Tr = T / kTcK;
    double den = 0;
    for (int k = 0; k < 4; ++k) den += kL[k] / kx::IntPower(Tr, k);
    const double lambda0 = kx::Sqrt(Tr) / den * 1e-3;
    const double rr = D / kRhoc;
    double dLambda = 0, rri = 1;
    for (int i = 0; i < 6; ++i) {
        rri *= rr;
        dLambda += (kB1[i] + kB2[i] * Tr) * rri;
    }
    const double lambdaC = kx::CriticalEnhancement(*this, kCritical, D, t, [&] { return DVDT(D, t); });
    return lambda0 + dLambda + lambdaC;
}

// Ranges of the transport functions: the equation of state's temperatures
// and pressures for the viscosity (its correlation covers them), up to
// 2000 bar (200 MPa) for the conductivity.
double TCO2_FE::DVPT(double p, double t, TMsg ErrMsg, std::int32_t ErrMsgMax, std::int32_t& ErrCode) const {
    return kx::TransportOfPT(*this, "DVPT", p, t, {Pmin, Pmax, Tt_, Tmax, 0}, ErrMsg, ErrMsgMax, ErrCode,
                             [&](double d) { return DVDT(d, t); });
}
double TCO2_FE::KVPT(double p, double t, TMsg ErrMsg, std::int32_t ErrMsgMax, std::int32_t& ErrCode) const {
    return kx::TransportOfPT(*this, "KVPT", p, t, {Pmin, Pmax, Tt_, Tmax, 0}, ErrMsg, ErrMsgMax, ErrCode,
                             [&](double d) { return DVDT(d, t) / d; });
}
double TCO2_FE::TCPT(double p, double t, TMsg ErrMsg, std::int32_t ErrMsgMax, std::int32_t& ErrCode) const {
    return kx::TransportOfPT(*this, "TCPT", p, t, {Pmin, 2000, Tt_, Tmax, 0}, ErrMsg, ErrMsgMax, ErrCode,
                             [&](double d) { return TCDT(d, t); });
}
// The Prandtl number where both the viscosity and the conductivity hold.
double TCO2_FE::PrPT(double p, double t, TMsg ErrMsg, std::int32_t ErrMsgMax, std::int32_t& ErrCode) const {
    return kx::PrandtlOfPT(*this, p, t, {Pmin, 2000, Tt_, Tmax, 0}, ErrMsg, ErrMsgMax, ErrCode);
}
