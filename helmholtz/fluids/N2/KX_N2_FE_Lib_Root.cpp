#include "helmholtz/fluids/N2/KX_N2_FE_Lib_Root.h"

#include "core/SysMath.h"
#include "helmholtz/Ancillaries.h"
#include "helmholtz/FluidConstants.h"
#include "helmholtz/FluidTransport.h"

using kx::Exp;
using kx::IntPower;
using kx::Ln;
using kx::Power;

namespace {

// Span, R.; Lemmon, E. W.; Jacobsen, R. T.; Wagner, W.; Yokozeki, A.: A
// reference equation of state for the thermodynamic properties of nitrogen
// for temperatures from 63.151 to 1000 K and pressures to 2200 MPa. J. Phys.
// Chem. Ref. Data 29 (2000) 1361-1433, Table 17: the residual part, terms
// i = 1..36 in the published order, rows (N, t, d), (N, t, d, l) and
// (N, t, d, φ, 1, β, γ) for exp(−φ(δ − 1)² − β(τ − γ)²).
constexpr kx::TPolyTerm kPoly[] = {
    {0.924803575275, 0.25, 1},     // 1
    {-0.492448489428, 0.875, 1},   // 2
    {0.661883336938, 0.5, 2},      // 3
    {-1.92902649201, 0.875, 2},    // 4
    {-0.0622469309629, 0.375, 3},  // 5
    {0.349943957581, 0.75, 3},     // 6
};
constexpr kx::TExpTerm kExp[] = {
    {0.564857472498, 0.5, 1, 1},        // 7
    {-1.61720005987, 0.75, 1, 1},       // 8
    {-0.481395031883, 2, 1, 1},         // 9
    {0.421150636384, 1.25, 3, 1},       // 10
    {-0.0161962230825, 3.5, 3, 1},      // 11
    {0.172100994165, 1, 4, 1},          // 12
    {0.00735448924933, 0.5, 6, 1},      // 13
    {0.0168077305479, 3, 6, 1},         // 14
    {-0.00107626664179, 0, 7, 1},       // 15
    {-0.0137318088513, 2.75, 7, 1},     // 16
    {0.000635466899859, 0.75, 8, 1},    // 17
    {0.00304432279419, 2.5, 8, 1},      // 18
    {-0.0435762336045, 4, 1, 2},        // 19
    {-0.0723174889316, 6, 2, 2},        // 20
    {0.0389644315272, 6, 3, 2},         // 21
    {-0.021220136391, 3, 4, 2},         // 22
    {0.00408822981509, 3, 5, 2},        // 23
    {-5.51990017984e-05, 6, 8, 2},      // 24
    {-0.0462016716479, 16, 4, 3},       // 25
    {-0.00300311716011, 11, 5, 3},      // 26
    {0.0368825891208, 15, 5, 3},        // 27
    {-0.0025585684622, 12, 8, 3},       // 28
    {0.00896915264558, 12, 3, 4},       // 29
    {-0.0044151337035, 7, 5, 4},        // 30
    {0.00133722924858, 4, 6, 4},        // 31
    {0.000264832491957, 16, 9, 4},      // 32
};
constexpr kx::TGaussTerm kGauss[] = {
    {19.6688194015, 0, 1, 20, 1, 325, 1.16},   // 33
    {-20.911560073, 1, 1, 20, 1, 325, 1.16},   // 34
    {0.0167788306989, 2, 3, 15, 1, 300, 1.13}, // 35
    {2627.67566274, 3, 2, 25, 1, 275, 1.25},   // 36
};

// Ideal part, same paper: φ° = ln δ + 2.5 ln τ + a2 + a3 τ + a4 τ^(−1)
// + a5 τ^(−2) + a6 τ^(−3) + a7 ln(1 − exp(−a8 τ)).
// The form's a1, a2, a3 are a2, a3 and 2.5 here; the rows a4..a6 as (n, t)
// and (a7, a8) as (v, θ).
constexpr kx::TIdealPower kIdealPower[] = {{-1.934819e-4, -1}, {-1.247742e-5, -2}, {6.678326e-8, -3}};
constexpr kx::TIdealPlanck kIdealPlanck[] = {{1.012941, 26.65788}};
constexpr kx::TIdealForm kIdeal{
    .a1 = -12.76952708, .a2 = -0.00784163, .a3 = 2.5, .power = kIdealPower, .planck = kIdealPlanck};

constexpr kx::TFluidConstants kConstants{
    .Code = "KX_N2_FE", .MM_ = 28.01348, .R_ = 0.2968039, .Ac_ = 0.045, .Tc_ = -146.958 /* 126.192 K */,
    .Tcr_ = -146.958, .Tc_Max_ = -146.958, .Pc_ = 33.958, .Pcr_ = 33.958, .Dcr_ = 313.3, .Hc_ = 29.2327,
    .Tt_ = -209.999, .Pt_ = 0.12523, .Pmin = 0.12523, .Pmax = 22000, .Tmax = 1000 - kx::kCelsiusZero};

// Stephan, K.; Krauss, R.; Laesecke, A.: Viscosity and thermal conductivity
// of nitrogen for a wide range of fluid states. J. Phys. Chem. Ref. Data 16
// (1987) 993-1023. Dilute gas: collision integral a_i (i = 0..4) in
// ln(T/100.01654 K); 312500 = 5/16·10^6, 2.0442e-49 = m·k/π (SI), σ in m.
constexpr double kEpsK = 100.01654, kMkPi = 2.0442e-49, kSigma = 3.6502496e-10;
constexpr double kOmega[] = {0.46649, -0.57015, 0.19164, -0.03708, 0.00241};
// Excess viscosity in ρr = d / 314 kg/m³, scaled by 14.0 µPa s.
constexpr double kViscRho = 314, kViscScale = 14.0;
constexpr double A1 = -20.09997, A2 = 3.4376416, A3 = -1.4470051, A4 = -0.027766561, A5 = -0.21662362;
// Ideal-gas heat capacity cp°/R = Σ c_i T^(i−4) (i = 1..7) + c8 u² e^u / (e^u − 1)², u = c9 / T.
constexpr double kCp[] = {-837.079888737,   37.9147114487,    -0.601737844275,  3.50418363823,
                          -8.74955653028e-06, 1.48968607239e-08, -2.56370354277e-12};
constexpr double c8 = 1.00773735767, c9 = 3353.4061;
// Molar gas constant J/(mol K), Boltzmann's constant J/K, Avogadro's number
// per kmol and molar mass g/mol as the correlation uses them.
constexpr double kRm = 8.31434, kBoltzmann = 1.38062e-23, kAvogadro = 6.02213e26, kMolarMass = 28.013;
constexpr double f1 = 0.95185202, f2 = 1.0205422;
// Excess conductivity in ρr = d / 314 kg/m³, scaled by 4.17 mW/(m K).
constexpr double kCondScale = 4.17;
constexpr double B1 = 3.3373542, B2 = 0.37098251, B3 = 0.89913456, B4 = 0.16972505;

// Ancillary equations, rows (N, k) in θ = 1 − T/Tr: ln(p/pr) = Σ/(1 − θ),
// ln(ρ'/ρr) = Σ, ln(ρ''/ρr) = Σ/(1 − θ); and this system's saturation-
// temperature estimate T/Tr = Σ A_i x^i in x = ln(p/pr).
constexpr kx::TAncillaryTerm kPs[] = {{-6.12445284, 1}, {1.2632722, 1.5}, {-0.765910082, 2.5}, {-1.77570564, 5}};
constexpr kx::TAncillaryTerm kDl[] = {
    {1.48654237, 0.3294}, {-0.280476066, 2.0 / 3.0}, {0.0894143085, 8.0 / 3.0}, {-0.119879866, 35.0 / 6.0}};
constexpr kx::TAncillaryTerm kDv[] = {{-1.70127164, 0.34},
                                      {-3.70402649, 5.0 / 6.0},
                                      {1.29859383, 7.0 / 6.0},
                                      {-0.561424977, 13.0 / 6.0},
                                      {-2.68505381, 14.0 / 3.0}};
constexpr kx::TAncillaryTerm kTs[] = {{0.999829171, 0}, {0.168798, 1}, {0.0209056, 2}, {0.00120029, 3}};

}  // namespace

void TN2_Residual::Add(const kx::TReducedState& s, unsigned Need, kx::TPhirValues& r) {
    kx::AddPolynomialTerms(s, kPoly, Need, r);
    kx::AddExponentialTerms(s, kExp, Need, r);
    kx::AddGaussianTerms(s, kGauss, Need, r);
}

KX_TABLE_FLUID_UNIT(N2)

// Saturation estimates, without a branch: above the reducing temperature
// θ < 0 and a real power of it faults, which the calling saturation step
// reports. Tr/T = 1/(1 − θ).

double TN2_FE::Pse(double t) const {
    const double th = 1 - (t + dta) / (Tcr_ + dta);
    return Pcr_ * Exp((1 / (1 - th)) * kx::AncillarySum(kPs, th));
}
double TN2_FE::tse(double p) const { return (Tcr_ + dta) * kx::AncillarySum(kTs, Ln(p / Pcr_)) - 273.15; }
double TN2_FE::dsle(double t) const { return Dcr_ * Exp(kx::AncillarySum(kDl, 1 - (t + dta) / (Tcr_ + dta))); }
double TN2_FE::dsve(double t) const {
    const double th = 1 - (t + dta) / (Tcr_ + dta);
    return Dcr_ * Exp((1 / (1 - th)) * kx::AncillarySum(kDv, th));
}

double TN2_FE::DV0(double t) const {
    const double T = t + 273.15;
    const double lnTs = Ln(T / kEpsK);
    double sum = 0;
    for (int i = 0; i < 5; ++i) sum += kOmega[i] * IntPower(lnTs, i);
    const double Omega = Exp(sum);
    return 312500 * kx::Sqrt(kMkPi * T) / (kSigma * kSigma * Omega);
}

double TN2_FE::DVDT(double d, double t) const {
    const double rr = d / kViscRho;
    return (DV0(t) + kViscScale * (A1 / (rr - A2) + A1 / A2 + A3 * rr + A4 * rr * rr + A5 * rr * rr * rr)) * 1e-6;
}

double TN2_FE::TCDT(double d, double t) const {
    const double T = t + dta;
    double c = 0;
    for (int i = 1; i <= 7; ++i) c += kCp[i - 1] * IntPower(T, i - 4);
    const double u = c9 / T, eu = Exp(u);
    c += c8 * u * u * eu / ((eu - 1) * (eu - 1));
    const double cv = (c - 1) * kRm * 1000 / kAvogadro;  // J/K per molecule
    const double lambda0 = DV0(t) * kBoltzmann * kAvogadro / (kMolarMass * 1000) *
                           (2.5 * (1.5 - f1) + f2 * (cv / kBoltzmann + f1));  // mW/(m K)
    const double rr = d / kViscRho;
    const double dLambda = kCondScale * (B1 * rr + B2 * rr * rr + B3 * rr * rr * rr + B4 * rr * rr * rr * rr);
    return (lambda0 + dLambda) / 1000;
}

// Range of the transport correlations: from the triple-point pressure to
// 1000 bar, 70 K to 1000 K; the viscosity also up to 830 kg/m³.
namespace {
kx::TTransportRange TransportRange(const TN2_FE& F, double DHigh) { return {F.Pt_, 1000, 70 - F.dta, 1000 - F.dta, DHigh}; }
}  // namespace

double TN2_FE::DVPT(double P, double T, TMsg ErrMsg, std::int32_t ErrMsgMax, std::int32_t& ErrCode) const {
    return kx::TransportOfPT(*this, "DVPT", P, T, TransportRange(*this, 830), ErrMsg, ErrMsgMax, ErrCode,
                             [&](double d) { return DVDT(d, T); });
}
double TN2_FE::KVPT(double P, double T, TMsg ErrMsg, std::int32_t ErrMsgMax, std::int32_t& ErrCode) const {
    return kx::TransportOfPT(*this, "KVPT", P, T, TransportRange(*this, 830), ErrMsg, ErrMsgMax, ErrCode,
                             [&](double d) { return DVDT(d, T) / d; });
}
double TN2_FE::TCPT(double P, double T, TMsg ErrMsg, std::int32_t ErrMsgMax, std::int32_t& ErrCode) const {
    return kx::TransportOfPT(*this, "TCPT", P, T, TransportRange(*this, 0), ErrMsg, ErrMsgMax, ErrCode,
                             [&](double d) { return TCDT(d, T); });
}
// The Prandtl number needs the viscosity, so it keeps the viscosity's
// density bound.
double TN2_FE::PrPT(double P, double T, TMsg ErrMsg, std::int32_t ErrMsgMax, std::int32_t& ErrCode) const {
    return kx::PrandtlOfPT(*this, P, T, TransportRange(*this, 830), ErrMsg, ErrMsgMax, ErrCode);
}
