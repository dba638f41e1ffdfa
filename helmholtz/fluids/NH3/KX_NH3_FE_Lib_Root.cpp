#include "helmholtz/fluids/NH3/KX_NH3_FE_Lib_Root.h"

#include <cmath>

#include "core/KX_Utils.h"
#include "core/PropertyFrame.h"
#include "core/SysMath.h"
#include "helmholtz/FluidConstants.h"
#include "helmholtz/FluidTransport.h"

using kx::Exp;
using kx::IntPower;
using kx::Ln;
using kx::Power;

namespace {

// Tillner-Roth, R.; Harms-Watzenberg, F.; Baehr, H. D.: Eine neue
// Fundamentalgleichung für Ammoniak. DKV-Tagungsbericht 20 (1993) 167-181:
// the residual part, terms i = 1..21 in the published order, rows (N, t, d)
// and (N, t, d, e).
constexpr kx::TPolyTerm kPoly[] = {
    {-1.858814, 1.5, 1},      // 1
    {0.04554431, -0.5, 2},    // 2
    {0.7238548, 0.5, 1},      // 3
    {0.01229470, 1, 4},       // 4
    {2.141882e-11, 3, 15},    // 5
};
constexpr kx::TExpTerm kExp[] = {
    {-0.01430020, 0, 3, 1},   // 6
    {0.3441324, 3, 3, 1},     // 7
    {-0.2873571, 4, 1, 1},    // 8
    {2.352589e-05, 4, 8, 1},  // 9
    {-0.03497111, 5, 2, 1},   // 10
    {0.001831117, 5, 8, 2},   // 11
    {0.02397852, 3, 1, 2},    // 12
    {-0.04085375, 6, 1, 2},   // 13
    {0.2379275, 8, 2, 2},     // 14
    {-0.03548972, 8, 3, 2},   // 15
    {-0.1823729, 10, 2, 2},   // 16
    {0.02281556, 10, 4, 2},   // 17
    {-0.006663444, 5, 3, 3},  // 18
    {-0.008847486, 7.5, 1, 3},// 19
    {0.002272635, 15, 2, 3},  // 20
    {-0.0005588655, 30, 4, 3},// 21
};

// Ideal part, same paper:
// φ° = ln δ + a1 + a2 τ − ln τ + a3 τ^(1/3) + a4 τ^(−3/2) + a5 τ^(−7/4).
constexpr kx::TIdealPower kIdealPower[] = {{11.47434, 1.0 / 3.0}, {-1.296211, -1.5}, {0.5706757, -1.75}};  // a3..a5
constexpr kx::TIdealForm kIdeal{.a1 = -15.81502, .a2 = 4.255726, .a3 = -1, .power = kIdealPower};

constexpr kx::TFluidConstants kConstants{
    .Code = "KX_NH3_FE", .MM_ = 17.0305, .R_ = 0.4882175, .Ac_ = 0.25, .Tc_ = 132.36,
    .Tcr_ = 132.25 /* 405.40 K */, .Tc_Max_ = 132.2, .Pc_ = 113.6114, .Pcr_ = 113.39, .Dcr_ = 225, .Hc_ = 1120.5,
    .Tt_ = -77.65, .Pt_ = 0.0609, .Pmin = 0.0609, .Pmax = 10000, .Tmax = 720 - kx::kCelsiusZero, .Dmax = 800,
    .Pmax_Dmax = 2830.89};

// Fenghour, A.; Wakeham, W. A.; Vesovic, V.; Watson, J. T. R.; Millat, J.;
// Vogel, E.: The viscosity of ammonia. J. Phys. Chem. Ref. Data 24 (1995)
// 1649-1667. Reduced effective cross-section a_i (i = 0..4), second viscosity
// virial coefficient b_j (j = 0..12), higher-density terms c(i, j) (i = 2..4,
// j = 0..4); ε/k = 386.0 K, σ = 0.2957 nm, M = 17.03026 g/mol.
constexpr double kEpsK = 386.0, kSigma = 0.2957, kMolarMass = 17.03026;
constexpr double kA[] = {4.9931822, -0.61122364, 0, 0.18535124, -0.11160946};
constexpr double kB[] = {-1.7999496, 46.692621, -534.60794, 3360.4074, -13019.164, 33414.23, -58711.743,
                         71426.686,  -59834.012, 33652.741, -12027.35, 2434.8205, -208.07957};
constexpr double kC[3][5] = {
    {0, 0, 0.219664285, 0, -0.083651107},                            // i = 2
    {0.0017366936, -0.0064250359, 0, 0, 0},                          // i = 3
    {0, 0, 0.000167668649, -0.000149710093, 7.7012274e-05},          // i = 4
};

// Surface tension σ = 0.0912 (1 − T/Tc)^1.1028 N/m.
constexpr double kSigma0 = 0.0912, kSigmaExp = 1.1028;

// Newton iteration of the lowest temperature at the density limit.
constexpr int kTminDmaxIterations = 10;

}  // namespace

void TNH3_Residual::Add(const kx::TReducedState& s, unsigned Need, kx::TPhirValues& r) {
    kx::AddPolynomialTerms(s, kPoly, Need, r);
    kx::AddExponentialTerms(s, kExp, Need, r);
}

KX_TABLE_FLUID_UNIT(NH3)

// Saturation estimates: formulas below 132.2 °C, straight lines from there
// to the critical point (0.16 = Tc_ − 132.2), which stand for the saturation
// line where the Maxwell solution is not attempted.

double TNH3_FE::Pse(double t) const {
    if (t < 132.2) {
        const double th = 1 - (t + dta) / (Tcr_ + dta);
        return 113.3926 * Exp((1 / (1 - th)) * (-6.731962 * th - 3.5015526 * Power(th, 1.25) +
                                                9.3251383 * Power(th, 1.5) - 6.1478322 * Power(th, 1.75) -
                                                2.8277491 * Power(th, 4.5) + 2.0853131 * Power(th, 8.5)));
    }
    return (t - 132.2) / 0.16 * 0.3174 + 113.294;
}

double TNH3_FE::tse(double p) const {
    const double x = Ln(p / 113.3926);
    const double T = (dta + 132.25) / (-0.00127457 * Power(x, 2) - 0.152743 * x + 0.997078);
    return T - 273.15;
}

double TNH3_FE::dsle(double t) const {
    if (t < 132.2) {
        const double th = 1 - (t + dta) / (Tcr_ + dta);
        return 246.734 + 199.132 * Power(th, 1.0 / 3.0) + 440.676 * Power(th, 0.5) +
               229.581 * Power(th, 11.0 / 3.0) - 593.315 * Power(th, 6);
    }
    return (t - 132.2) / 0.16 * (-24.861) + 249.361;
}

double TNH3_FE::dsve(double t) const {
    if (t < 132.2) {
        // The exponents 0.3333 and 0.6667 are these decimals, not thirds.
        const double th = 1 - (t + dta) / (Tcr_ + dta);
        return 224.5 * Exp(-1.955252 * Power(th, 0.3333) + 2.698261 * Power(th, 0.5) -
                           6.829793 * Power(th, 0.6667) - 12.90315 * Power(th, 2.25) -
                           44.568974 * Power(th, 5.5));
    }
    return (t - 132.2) / 0.16 * 20.826 + 203.674;
}

// Newton's method on t for PDT(Dmax, t) = P, from a cubic start in P; the
// slope is (∂P/∂T) at the density limit, in bar/K.
double TNH3_FE::Tmin_Dmax(double P, std::int32_t& ErrorCode) const {
    std::int32_t code = 0;
    const double t = kx::PropertyFrame(Code.view(), nullptr, 0, &code,
                                       [&](unsigned char*, std::int32_t, std::int32_t& c) -> double {
                                           const double dm = Dmax / Dcr_;
                                           double tm = 8.99641e-11 * P * P * P - 1.28474e-6 * P * P +
                                                       0.0362623 * P - 171.765;
                                           double pt = PDT(Dmax, tm);
                                           for (int n = 1;; ++n) {
                                               const double tau = (Tcr_ + dta) / (tm + dta);
                                               const double slope = R_ * Dmax / 100 *
                                                                    (1 + dm * Phird(dm, tau) - dm * tau * Phirdt(dm, tau));
                                               tm += (P - pt) / slope;
                                               pt = PDT(Dmax, tm);
                                               if (n > kTminDmaxIterations) {
                                                   c = 1;
                                                   return 0.0;
                                               }
                                               if (std::fabs((pt - P) / P) < 1e-6) return tm;
                                           }
                                       });
    ErrorCode = code != 0 ? 1 : 0;
    return code != 0 ? 0 : t;
}

double TNH3_FE::STT(double T, TMsg ErrMsg, std::int32_t ErrMsgMax, std::int32_t& ErrCode) const {
    return kx::PropertyFrame(Code.view(), "STT", ErrMsg, ErrMsgMax, &ErrCode,
                             [&](unsigned char* m, std::int32_t mx, std::int32_t& c) -> double {
                                 if (kx::CheckRange(T, Tt_, "<", Code, "STT", "Temperature", "\xB0" "C",
                                                    kx::errTempLow, m, mx, c) ||
                                     kx::CheckRange(T, Tc_, ">", Code, "STT", "Temperature", "\xB0" "C",
                                                    kx::errTempHigh, m, mx, c))
                                     return 0.0;
                                 return kSigma0 * Power(1 - (T + dta) / (Tc_ + dta), kSigmaExp);
                             });
}

double TNH3_FE::DVDT(double d, double t) const {
    const double T = t + 273.15, Ts = T / kEpsK;
    const double rho = d / MM_;  // mol/L
    const double lnTs = Ln(Ts);
    double sumA = 0;
    for (int i = 0; i < 5; ++i) sumA += kA[i] * IntPower(lnTs, i);
    const double S = Exp(sumA);
    const double eta0 = 2.1357 * kx::Sqrt(kMolarMass * T) / (kSigma * kSigma * S);  // µPa s
    double Bstar = 0;
    for (int j = 0; j < 13; ++j) Bstar += kB[j] * Power(Ts, -j / 2.0);
    const double eta1 = eta0 * 0.6022137 * kSigma * kSigma * kSigma * Bstar;  // µPa s per mol/L
    double dEta = 0;
    for (int i = 2; i <= 4; ++i) {
        double sum = 0;
        for (int j = 0; j <= 4; ++j) sum += kC[i - 2][j] / IntPower(Ts, j);
        dEta += IntPower(rho, i) * sum;
    }
    return (eta0 + eta1 * rho + dEta) * 1e-6;
}

namespace {

// Monogenidou, S. A.; Assael, M. J.; Huber, M. L.: Reference correlation for
// the thermal conductivity of ammonia from the triple-point temperature to
// 680 K and pressures up to 80 MPa. J. Phys. Chem. Ref. Data 47 (2018)
// 043101. Reduced by the critical point of the equation of state its
// authors used (Tc = 405.56 K, ρc = 233.25 kg/m³, pc = 11.3634 MPa), not
// that of the equation of state here.
constexpr double kTcCond = 405.56, kRhocCond = 233.25, kPcCond = 11.3634e6;
// Dilute gas, Table 1: λ0 = Σ L_k Tr^k / Σ L'_k Tr^k in mW/(m K).
constexpr double kL0Num[] = {86.9294, -170.5502, 608.0287, -100.9764, 85.1986};
constexpr double kL0Den[] = {4.68994, 9.21307, -1.53637, 1};
// Residual, Table 2: Δλ = Σ_{i=1..5} (B1_i + B2_i Tr) ρr^i in W/(m K) (the
// table heads them mW/(m K); only W/(m K) reproduces the paper's values).
constexpr double kB1Cond[] = {0.103432, -0.112597, 0.233301, -0.112536, 0.141129e-1};
constexpr double kB2Cond[] = {-0.283976e-1, 0.482520e-1, -0.644124e-1, 0.529376e-2, 0.891203e-2};
// Critical enhancement, simplified Olchowy-Sengers.
constexpr kx::TCriticalEnhancement kCritical{.RD = 1.02, .Nu = 0.63, .Gamma = 1.239, .Xi0 = 0.14e-9, .Gamma0 = 0.053,
                                             .QD = 1 / 0.4e-9, .Tref = 608.34, .Rhoc = kRhocCond, .Pc = kPcCond};


// The viscosity the enhancement was fitted with: Monogenidou, S. A.; Assael,
// M. J.; Huber, M. L.: Reference correlation for the viscosity of ammonia
// from the triple point to 725 K and up to 50 MPa. J. Phys. Chem. Ref. Data
// 47 (2018) 023102. The enhancement is inversely proportional to it, and
// Fenghour's viscosity lies about 8 % higher near the critical point, which
// would take as much off the enhancement. Rows as in the paper: the
// collision integral a_i (ln T*)^i, the second viscosity virial coefficient
// b_i T*^t_i (T* = T / 386 K, σ = 0.2957 nm, M = 17.03052 g/mol) and the
// residual n_i τ^t_i δ^d_i (τ = 405.56 K / T, δ = ρ / 233.25 kg/m³), µPa s.
constexpr double kOmegaA[] = {0.39175, -0.59918, -0.00022, 0.19871, -0.06942};
struct TVirialRow {
    double b, t;
};
constexpr TVirialRow kViscVirial[] = {{-19.572881, 0},   {219.73999, -0.25},  {-1015.3226, -0.5},
                                      {2471.01251, -0.75}, {-3375.1717, -1},  {2491.6597, -1.25},
                                      {-787.26086, -1.5},  {14.085455, -2.5}, {-0.34664158, -5.5}};
struct TResidualRow {
    double n, t, d;
};
constexpr TResidualRow kViscResidual[] = {{0.0393308, -0.5, 2.0 / 3},
                                          {16.724735, -0.5, 5.0 / 3},
                                          {1.1975934, -0.5, 14.0 / 3},
                                          {0.0016995, 3.5, 26.0 / 3},
                                          {-4.2399794, -1.5, 8.0 / 3}};

// Viscosity in Pa s at d in kg/m³ and T in K.
double EnhancementViscosity(double d, double T) {
    constexpr double sigma = 0.2957, M = 17.03052;
    const double Ts = T / 386, lnTs = Ln(Ts);
    double sumA = 0;
    for (int i = 4; i >= 0; --i) sumA = sumA * lnTs + kOmegaA[i];
    const double eta0 = 0.021357 * kx::Sqrt(M * T) / (sigma * sigma * Exp(sumA));
    double Bs = 0;
    for (const TVirialRow& v : kViscVirial) Bs += v.b * Power(Ts, v.t);
    const double B = Bs * 0.6022137 * sigma * sigma * sigma;  // L/mol
    const double tau = kTcCond / T, delta = d / kRhocCond;
    double dEta = 0;
    for (const TResidualRow& r : kViscResidual) dEta += r.n * Power(tau, r.t) * Power(delta, r.d);
    return (eta0 * (1 + B * d / M) + dEta) * 1e-6;
}

}  // namespace

// The enhancement takes cp, cv and (∂ρ/∂p)_T of this equation of state.
double TNH3_FE::TCDT(double d, double t) const {
    const double Tr = (t + dta) / kTcCond, rr = d / kRhocCond;
    double num = 0, den = 0;
    for (int k = 4; k >= 0; --k) num = num * Tr + kL0Num[k];
    for (int k = 3; k >= 0; --k) den = den * Tr + kL0Den[k];
    double dLambda = 0;
    for (int i = 4; i >= 0; --i) dLambda = (dLambda + kB1Cond[i] + kB2Cond[i] * Tr) * rr;
    return num / den * 1e-3 + dLambda +
           kx::CriticalEnhancement(*this, kCritical, d, t, [&] { return EnhancementViscosity(d, t + dta); });
}

// Range of the viscosity: from the triple-point pressure up to 500 bar; up
// to 680 K at atmospheric pressure and below, 600 K above it.
static kx::TTransportRange ViscosityRange(const TNH3_FE& F, double P) {
    return {F.Pt_, 500, F.Tmin(P), (P <= 1.01325 ? 680 : 600) - F.dta, 0};
}

double TNH3_FE::DVPT(double P, double T, TMsg ErrMsg, std::int32_t ErrMsgMax, std::int32_t& ErrCode) const {
    return kx::TransportOfPT(*this, "DVPT", P, T, ViscosityRange(*this, P), ErrMsg, ErrMsgMax, ErrCode,
                             [&](double d) { return DVDT(d, T); });
}

double TNH3_FE::KVPT(double P, double T, TMsg ErrMsg, std::int32_t ErrMsgMax, std::int32_t& ErrCode) const {
    return kx::TransportOfPT(*this, "KVPT", P, T, ViscosityRange(*this, P), ErrMsg, ErrMsgMax, ErrCode,
                             [&](double d) { return DVDT(d, T) / d; });
}

// The conductivity holds from the triple point to 680 K and 800 bar; the
// Prandtl number also needs the viscosity, whose range lies inside that.
double TNH3_FE::TCPT(double P, double T, TMsg ErrMsg, std::int32_t ErrMsgMax, std::int32_t& ErrCode) const {
    return kx::TransportOfPT(*this, "TCPT", P, T, {Pt_, 800, Tmin(P), 680 - dta, 0}, ErrMsg, ErrMsgMax, ErrCode,
                             [&](double d) { return TCDT(d, T); });
}

double TNH3_FE::PrPT(double P, double T, TMsg ErrMsg, std::int32_t ErrMsgMax, std::int32_t& ErrCode) const {
    return kx::PrandtlOfPT(*this, P, T, ViscosityRange(*this, P), ErrMsg, ErrMsgMax, ErrCode);
}
