#include "helmholtz/fluids/H2/KX_H2_FE_Lib_Root.h"

#include <span>

#include "core/SysMath.h"
#include "helmholtz/FluidConstants.h"

using kx::Exp;
using kx::Ln;
using kx::Power;

namespace {

// Leachman, J. W.; Jacobsen, R. T; Penoncello, S. G.; Lemmon, E. W.:
// Fundamental equations of state for parahydrogen, normal hydrogen, and
// orthohydrogen. J. Phys. Chem. Ref. Data 38 (2009) 721-748.
//
// Residual rows as published: (N, t, d) for i = 1..7, (N, t, d, p) for
// i = 8, 9 and (N, t, d, φ, β, γ, D) for i = 10..14, where the Gaussian
// term is N δ^d τ^t exp(φ(δ − D)² + β(τ − γ)²). The framework's bell is
// exp(−α(δ − ε)² − β'(τ − γ)²), so a row becomes α = −φ, ε = D, β' = −β.
constexpr kx::TGaussTerm Bell(double N, double t, double d, double phi, double beta, double gamma, double D) {
    return kx::TGaussTerm(N, t, d, -phi, D, -beta, gamma);
}

// Ideal part: φ° = ln δ + 1.5 ln τ + a1 + a2 τ + Σ a_k ln(1 − exp(b_k τ)),
// rows (a_k, b_k) for k = 3..K as published; b_k < 0, the Planck-Einstein
// term's θ = −b_k.
constexpr kx::TIdealPlanck Planck(double a, double b) { return {a, -b}; }

// Normal hydrogen, published tables.
constexpr kx::TPolyTerm kNormalPoly[] = {
    {-6.93643, 0.6844, 1},   // 1
    {0.01, 1, 4},            // 2
    {2.1101, 0.989, 1},      // 3
    {4.52059, 0.489, 1},     // 4
    {0.732564, 0.803, 2},    // 5
    {-1.34086, 1.1444, 2},   // 6
    {0.130985, 1.409, 3},    // 7
};
constexpr kx::TExpTerm kNormalExp[] = {
    {-0.777414, 1.754, 1, 1},  // 8
    {0.351944, 1.311, 3, 1},   // 9
};
constexpr kx::TGaussTerm kNormalGauss[] = {
    Bell(-0.0211716, 4.187, 2, -1.685, -0.171, 0.7164, 1.506),   // 10
    Bell(0.0226312, 5.646, 1, -0.489, -0.2245, 1.3444, 0.156),   // 11
    Bell(0.032187, 0.791, 3, -0.103, -0.1304, 1.4517, 1.736),    // 12
    Bell(-0.0231752, 7.249, 1, -2.506, -0.2785, 0.7204, 0.67),   // 13
    Bell(0.0557346, 2.986, 1, -1.607, -0.3967, 1.5445, 1.662),   // 14
};
constexpr kx::TIdealPlanck kNormalIdeal[] = {
    Planck(1.616, -16.0205159149),   // 3
    Planck(-0.4117, -22.6580178006), // 4
    Planck(-0.792, -60.0090511389),  // 5
    Planck(0.758, -74.9434303817),   // 6
    Planck(1.217, -206.9392065168),  // 7
};

// Parahydrogen, published tables.
constexpr kx::TPolyTerm kParaPoly[] = {
    {-7.33375, 0.6855, 1},  // 1
    {0.01, 1, 4},           // 2
    {2.60375, 1, 1},        // 3
    {4.66279, 0.489, 1},    // 4
    {0.682390, 0.774, 2},   // 5
    {-1.47078, 1.133, 2},   // 6
    {0.135801, 1.386, 3},   // 7
};
constexpr kx::TExpTerm kParaExp[] = {
    {-1.05327, 1.619, 1, 1},  // 8
    {0.328239, 1.162, 3, 1},  // 9
};
constexpr kx::TGaussTerm kParaGauss[] = {
    Bell(-0.0577833, 3.96, 2, -1.7437, -0.194, 0.8048, 1.5487),   // 10
    Bell(0.0449743, 5.276, 1, -0.5516, -0.2019, 1.5248, 0.1785),  // 11
    Bell(0.0703464, 0.99, 3, -0.0634, -0.0301, 0.6648, 1.28),     // 12
    Bell(-0.0401766, 6.791, 1, -2.1341, -0.2383, 0.6832, 0.6319), // 13
    Bell(0.119510, 3.19, 1, -1.777, -0.3253, 1.493, 1.7104),      // 14
};
constexpr kx::TIdealPlanck kParaIdeal[] = {
    Planck(4.30256, -15.1496751472),  // 3
    Planck(13.0289, -25.0925982148),  // 4
    Planck(-47.7365, -29.4735563787), // 5
    Planck(50.0013, -35.4059141417),  // 6
    Planck(-18.6261, -40.724998482),  // 7
    Planck(0.993973, -163.7925799988),// 8
    Planck(0.536078, -309.2173173842),// 9
};

// Orthohydrogen, published tables.
constexpr kx::TPolyTerm kOrthoPoly[] = {
    {-6.83148, 0.7333, 1},  // 1
    {0.01, 1, 4},           // 2
    {2.11505, 1.1372, 1},   // 3
    {4.38353, 0.5136, 1},   // 4
    {0.211292, 0.5638, 2},  // 5
    {-1.00939, 1.6248, 2},  // 6
    {0.142086, 1.829, 3},   // 7
};
constexpr kx::TExpTerm kOrthoExp[] = {
    {-0.87696, 2.404, 1, 1},  // 8
    {0.804927, 2.105, 3, 1},  // 9
};
constexpr kx::TGaussTerm kOrthoGauss[] = {
    Bell(-0.710775, 4.1, 2, -1.169, -0.4555, 1.5444, 0.6366),    // 10
    Bell(0.0639688, 7.658, 1, -0.894, -0.4046, 0.6627, 0.3876),  // 11
    Bell(0.0710858, 1.259, 3, -0.04, -0.0869, 0.763, 0.9437),    // 12
    Bell(-0.087654, 7.589, 1, -2.072, -0.4415, 0.6587, 0.3976),  // 13
    Bell(0.647088, 3.946, 1, -1.306, -0.5743, 1.4327, 0.9626),   // 14
};
constexpr kx::TIdealPlanck kOrthoIdeal[] = {
    Planck(2.54151, -25.7676098736),  // 3
    Planck(-2.3661, -43.4677904877),  // 4
    Planck(1.00365, -66.044551475),   // 5
    Planck(1.22447, -209.7531607465), // 6
};

// Everything in which the forms differ. Temperatures in °C unless marked K.
struct TFormData {
    kx::TFluidConstants constants;
    // Ancillaries: vapour pressure Pse (c1..c4, exponents e3, e4), tse
    // (A0..A3), and below/above the branch temperature Tb (K) the densities
    // dsle (B0..B2 / Q2, Q1, Q0) and dsve (C0..C3 / G2, G1, G0).
    double c1, c2, c3, e3, c4, e4;
    double A0, A1, A2, A3;
    double Tb;
    double B0, B1, B2, Q2, Q1, Q0;
    double C0, C1, C2, C3, G2, G1, G0;
    kx::TIdealForm ideal;
    std::span<const kx::TPolyTerm> poly;
    std::span<const kx::TExpTerm> exp;
    std::span<const kx::TGaussTerm> gauss;
};

// What the forms share: molar mass, gas constant (8.314472 J/(mol K) /
// 2.01588 g/mol), the acentric factor of the cubic start and the range; the
// reducing temperature and pressure are the critical ones, the critical
// density is the published one in mol/dm³ × 2.01588 and Hc_ the equation's
// enthalpy at δ = τ = 1.
constexpr kx::TFluidConstants FormConstants(const char* Code, double Tc, double TcMax, double Pc, double Dcr,
                                            double Hc, double Tt, double Pt) {
    return {.Code = Code, .MM_ = 2.01588, .R_ = 4.124488, .Ac_ = -0.218, .Tc_ = Tc, .Tcr_ = Tc, .Tc_Max_ = TcMax,
            .Pc_ = Pc, .Pcr_ = Pc, .Dcr_ = Dcr, .Hc_ = Hc, .Tt_ = Tt, .Pt_ = Pt, .Pmin = Pt, .Pmax = 20000,
            .Tmax = 1000 - kx::kCelsiusZero};
}

// The vapour-pressure coefficients are those published with the equations
// of state; the other ancillaries are this system's own fits.
constexpr TFormData kForms[] = {
    {FormConstants("KX_H2_FE", -240.005, -241.005, 12.964, 31.262, 298.16, -259.193, 0.0736),
     -4.89789, 0.988558, 0.349689, 2, 0.499356, 2.85,
     0.9998643, 0.211, 0.02754, 0.001621,
     31,
     1.0354, -0.9035, 2.5524, -2.355, 144.07, -2151.6,
     -0.1645, -11.009, 19.385, -28.114, 2.278, -139.93, 2161.5,
     {.a1 = -1.4579856475, .a2 = 1.888076782, .a3 = 1.5, .planck = kNormalIdeal},
     kNormalPoly, kNormalExp, kNormalGauss},
    {FormConstants("KX_H2p_FE", -240.212, -241.5, 12.858, 31.323, 295.63, -259.347, 0.07041),
     -4.87767, 1.03359, 0.82668, 2.65, -0.129412, 7.4,
     0.9996415, 0.2109, 0.02753, 0.001625,
     30,
     1.0256, -0.9394, 2.5835, -0.6875, 38.587, -484.9,
     -0.1617, -11.05, 19.449, -28.126, 0.6735, -38.446, 558.12,
     {.a1 = -1.4485891134, .a2 = 1.884521239, .a3 = 1.5, .planck = kParaIdeal},
     kParaPoly, kParaExp, kParaGauss},
    // Tc_Max_ of orthohydrogen is that of normal hydrogen, not Tc − 1 K.
    {FormConstants("KX_H2o_FE", -239.93, -241.005, 13.1065, 31.136, 299.97, -259.142, 0.07461),
     -4.88684, 1.0531, 0.856947, 2.7, -0.185355, 6.2,
     0.9997102, 0.211, 0.0276, 0.001638,
     31,
     1.028, -0.9242, 2.5892, -1.996, 121.46, -1795.8,
     -0.1566, -10.851, 18.706, -27.382, 1.8775, -114.73, 1765.4,
     {.a1 = -1.4675442336, .a2 = 1.8845068862, .a3 = 1.5, .planck = kOrthoIdeal},
     kOrthoPoly, kOrthoExp, kOrthoGauss},
};

template <THydrogenForm Form>
constexpr const TFormData& Data() {
    return kForms[static_cast<int>(Form)];
}

}  // namespace

template <THydrogenForm Form>
void THydrogen_Residual<Form>::Add(const kx::TReducedState& s, unsigned Need, kx::TPhirValues& r) {
    kx::AddPolynomialTerms(s, Data<Form>().poly, Need, r);
    kx::AddExponentialTerms(s, Data<Form>().exp, Need, r);
    kx::AddGaussianTerms(s, Data<Form>().gauss, Need, r);
}

template <THydrogenForm Form>
THydrogenFluid<Form>::THydrogenFluid() : THydrogenFluid::TIdealFormFluid(Data<Form>().ideal) {
    kx::ApplyConstants(*this, Data<Form>().constants);
}

// Saturation estimates, θ = 1 − T/Tc. Above Tc, θ < 0 and the fractional
// powers of Pse fault; the saturation methods never ask there, and the
// density solver treats the fault as "no liquid start".

template <THydrogenForm Form>
double THydrogenFluid<Form>::Pse(double t) const {
    const TFormData& k = Data<Form>();
    const double th = 1 - (t + 273.15) / (this->Tcr_ + 273.15);
    return this->Pcr_ *
           Exp((k.c1 * th + k.c2 * Power(th, 1.5) + k.c3 * Power(th, k.e3) + k.c4 * Power(th, k.e4)) / (1 - th));
}

template <THydrogenForm Form>
double THydrogenFluid<Form>::tse(double p) const {
    const TFormData& k = Data<Form>();
    const double L = Ln(p / this->Pcr_);
    return (this->Tcr_ + 273.15) * (k.A0 + k.A1 * L + k.A2 * Power(L, 2) + k.A3 * Power(L, 3)) - 273.15;
}

template <THydrogenForm Form>
double THydrogenFluid<Form>::dsle(double t) const {
    const TFormData& k = Data<Form>();
    const double T = t + 273.15;
    if (T <= k.Tb) {
        const double th = 1 - T / (this->Tcr_ + 273.15);
        return this->Dcr_ * (k.B0 + k.B1 * th + k.B2 * Power(th, 0.5));
    }
    return k.Q2 * Power(T, 2) + k.Q1 * T + k.Q0;
}

template <THydrogenForm Form>
double THydrogenFluid<Form>::dsve(double t) const {
    const TFormData& k = Data<Form>();
    const double T = t + 273.15;
    if (T <= k.Tb) {
        const double th = 1 - T / (this->Tcr_ + 273.15);
        return this->Dcr_ * Exp(k.C0 + k.C1 * th + k.C2 * Power(th, 2) + k.C3 * Power(th, 3));
    }
    return k.G2 * Power(T, 2) + k.G1 * T + k.G0;
}

template struct THydrogen_Residual<THydrogenForm::Normal>;
template struct THydrogen_Residual<THydrogenForm::Para>;
template struct THydrogen_Residual<THydrogenForm::Ortho>;
template class THydrogenFluid<THydrogenForm::Normal>;
template class THydrogenFluid<THydrogenForm::Para>;
template class THydrogenFluid<THydrogenForm::Ortho>;

TH2_FE* H2_FE = nullptr;
TH2p_FE* H2p_FE = nullptr;
TH2o_FE* H2o_FE = nullptr;

void KX_H2_FE_Lib_Root_Initialize() {
    H2_FE = new TH2_FE();
    H2p_FE = new TH2p_FE();
    H2o_FE = new TH2o_FE();
}

void KX_H2_FE_Lib_Root_Finalize() {
    // Freed in the order of creation; the variables are not cleared:
    // nothing calls after this.
    delete H2_FE;
    delete H2p_FE;
    delete H2o_FE;
}
