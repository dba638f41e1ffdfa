#include "helmholtz/fluids/R123/KX_R123_FE_Lib_Root.h"

#include <cmath>

#include "core/SysMath.h"
#include "helmholtz/FluidConstants.h"

using kx::Exp;
using kx::Ln;
using kx::Power;

namespace {

// Younglove, B. A.; McLinden, M. O.: An international standard equation of
// state for the thermodynamic properties of refrigerant 123 (2,2-dichloro-
// 1,1,1-trifluoroethane). J. Phys. Chem. Ref. Data 23 (1994) 731-779. Its
// modified Benedict-Webb-Rubin equation recast as a reduced Helmholtz
// energy (Tr = 456.831 K, ρr = 550 kg/m³), terms i = 1..37 in order, rows
// (n, t, d) and, for the terms without a δ power, (n, t, l).
constexpr kx::TPolyTerm kPoly[] = {
    {-0.28437940866, 0, 1},       // 1
    {5.9392806273, 0.5, 1},       // 2
    {-9.3656031448, 1, 1},        // 3
    {4.1666076029, 2, 1},         // 4
    {-1.7402327901, 3, 1},        // 5
    {0.17701988347, 0, 2},        // 6
    {-1.5472167313, 1, 2},        // 7
    {1.6182047558, 2, 2},         // 8
    {2.8890349365, 3, 2},         // 9
    {-0.11849385247, 0, 3},       // 10
    {1.3095224158, 1, 3},         // 11
    {-1.1730808165, 2, 3},        // 12
    {-0.12812510167, 1, 4},       // 13
    {-0.078608704212, 2, 5},      // 14
    {-0.081600014077, 3, 5},      // 15
    {0.053645082587, 2, 6},       // 16
    {-0.0068007783859, 2, 7},     // 17
    {0.0070126369723, 3, 7},      // 18
    {-0.00090176179589, 3, 8},    // 19
};
constexpr kx::TExpMinusOneTerm kExpMinusOne[] = {
    {10.024260419, 3, 2},       // 20
    {0.28060780091, 4, 2},      // 21
    {-0.020681663555, 5, 2},    // 22
};
// Terms 23..37: n τ^t δ^d exp(−δ²), rows (n, t, d, l = 2). Term 25 has the
// coefficient of term 22: both belong to the equation.
constexpr kx::TExpTerm kExp[] = {
    {7.9892347527, 3, 2, 2},        // 23
    {-0.54797182413, 4, 2, 2},      // 24
    {-0.020681663555, 5, 2, 2},     // 25
    {2.4914256043, 3, 4, 2},        // 26
    {-0.27398591206, 4, 4, 2},      // 27
    {0.23600169709, 5, 4, 2},       // 28
    {0.54052783233, 3, 6, 2},       // 29
    {-0.060045729028, 4, 6, 2},     // 30
    {0.078667232362, 5, 6, 2},      // 31
    {0.070808526299, 3, 8, 2},      // 32
    {-0.015011432257, 4, 8, 2},     // 33
    {0.0018220502133, 5, 8, 2},     // 34
    {0.0031497826875, 3, 10, 2},    // 35
    {0.0078445481067, 4, 10, 2},    // 36
    {0.00036441004265, 5, 10, 2},   // 37
};

// Ideal part from the cubic isobaric heat capacity of the same paper:
// φ° = a1 + a2 τ + ln δ + a3 ln τ + a4 τ⁻¹ + a5 τ⁻² + a6 τ⁻³.
constexpr kx::TIdealPower kIdealPower[] = {{-11.1159955, -1}, {1.94308183, -2}, {-0.22430542, -3}};  // a4..a6
constexpr kx::TIdealForm kIdeal{.a1 = -13.23249393, .a2 = 10.94800494, .a3 = 1.046009, .power = kIdealPower};

constexpr kx::TFluidConstants kConstants{
    .Code = "KX_R123_FE", .MM_ = 152.931, .R_ = 0.05436782,  // 8.314471 J/(mol K) / 152.93 g/mol
    .Ac_ = 0.28192, .Tc_ = 183.68 /* 456.83 K */, .Tcr_ = 183.681 /* 456.831 K, the equation's reducing one */,
    .Tc_Max_ = 182.0, .Pc_ = 36.6178, .Pcr_ = 36.6178, .Dcr_ = 550.0, .Hc_ = 437.39, .Tt_ = -107.15 /* 166.0 K */,
    .Pt_ = 4.203e-5, .Pmin = 4.203e-5, .Pmax = 400.0, .Tmax = 251.85 /* 525 K */, .Dmax = 1774.0 /* 11.6 mol/dm³ */,
    .Pmax_Dmax = 32.112497};

// Newton's method for the temperature of the density limit: at most this
// many steps, to this relative pressure residual.
constexpr int kMaxDmaxSteps = 10;
constexpr double kDmaxTol = 1e-6;

}  // namespace

void TR123_Residual::Add(const kx::TReducedState& s, unsigned Need, kx::TPhirValues& r) {
    kx::AddPolynomialTerms(s, kPoly, Need, r);
    kx::AddExpMinusOneTerms(s, kExpMinusOne, Need, r);
    kx::AddExponentialTerms(s, kExp, Need, r);
}

KX_TABLE_FLUID_UNIT(R123)

// Saturation estimates. Pse and dsle switch at 182 °C to straight lines that
// reach the critical point (1.68 = Tc_ − 182); θ is formed with Tcr_.

double TR123_FE::Pse(double t) const {
    if (t <= 182) {
        const double th = 1 - (t + dta) / (Tcr_ + dta);
        return 36.618 * Exp((-7.44755268 * th + 2.22205828 * Power(th, 1.5) - 1.90007722 * Power(th, 2) -
                             3.19471827 * Power(th, 4) - 1.29982316 * Power(th, 6.5)) /
                            (1 - th));
    }
    return (t - 182) / 1.68 * 0.9851 + 35.6327;
}

double TR123_FE::tse(double p) const {
    // 183.68 is the critical temperature, not the reducing one.
    const double x = Ln(p / 36.6178);
    const double T = (dta + 183.68) / (0.998336 - 0.149934 * x - 0.00161615 * Power(x, 2));
    return T - 273.15;
}

double TR123_FE::dsle(double t) const {
    if (t < 182) {
        const double th = 1 - (t + dta) / (Tcr_ + dta);
        return Dcr_ * (1 + 2.03212541 * Power(th, 0.355) + 0.615138615 * Power(th, 2.0 / 3.0) -
                       0.780309375 * th + 0.953698023 * Power(th, 4.0 / 3.0));
    }
    return (t - 182) / 1.68 * (-162.6) + 712.6;
}

// The ideal gas at the estimated saturation pressure, corrected by a virial
// form in the reduced temperature. No branch: above Tcr_ the power of
// 1 − Tr is an invalid operation, which the saturation step catches.
double TR123_FE::dsve(double t) const {
    const double T = t + dta;
    const double Tr = T / (Tcr_ + dta);
    const double ps = Pse(t);
    const double c =
        1 + Power(1 - Tr, 0.355) * (19.3645723 - 61.8013768 * Tr + 68.0458573 * Power(Tr, 2) - 26.4760176 * Power(Tr, 3));
    const double Zc = 100 * Pcr_ / (R_ * (Tcr_ + dta) * Dcr_);
    return (100 * ps / (R_ * T)) / (1 + c * (ps / Pcr_) * ((Tcr_ + dta) / T) * (Zc - 1));
}

// Newton's method on t for PDT(Dmax, t) = p, with ∂p/∂T at constant density
// from the equation of state. A step that faults or ten steps without
// meeting the tolerance give 0 and code 1.
double TR123_FE::Tmin_Dmax(double P, std::int32_t& ErrorCode) const {
    ErrorCode = 0;
    kx::FpScope scope;
    try {
        const double dm = Dmax / Dcr_;
        double t = 7.46484e-6 * Power(P, 2) + 0.0410857 * P - 108.483;
        double pt = PDT(Dmax, t);
        for (int step = 0; step < kMaxDmaxSteps; ++step) {
            const double tau = (Tcr_ + dta) / (t + dta);
            const double slope = R_ * Dmax / 100 * (1 + dm * Phird(dm, tau) - dm * tau * Phirdt(dm, tau));
            t = t + (P - pt) / slope;
            pt = PDT(Dmax, t);
            kx::FpCheck();
            if (std::fabs((pt - P) / P) < kDmaxTol) return t;
        }
    } catch (...) {
        kx::FpClear();
    }
    ErrorCode = 1;
    return 0;
}
