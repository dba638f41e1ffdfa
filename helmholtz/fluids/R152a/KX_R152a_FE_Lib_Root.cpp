#include "helmholtz/fluids/R152a/KX_R152a_FE_Lib_Root.h"

#include "core/SysMath.h"
#include "helmholtz/FluidConstants.h"

using kx::Exp;
using kx::Ln;
using kx::Power;

namespace {

// Tillner-Roth, R.: A fundamental equation of state for 1,1-difluoroethane
// (HFC-152a). Int. J. Thermophys. 16 (1995) 91-100: the residual part, terms
// i = 1..19 in the published order, rows (n, t, d) and (n, t, d, l). The
// density exponent of term 4 is 1.5, a real power of δ.
constexpr kx::TPolyTerm kPoly[] = {
    {0.355226, 0, 1},          // 1
    {-1.42566, 1.5, 1},        // 2
    {-0.04631621, 3, 1},       // 3
    {0.06903546, -0.5, 1.5},   // 4
    {0.0197571, -0.5, 3},      // 5
    {0.0007486977, -0.5, 6},   // 6
    {0.0004642204, 1.5, 6},    // 7
};
constexpr kx::TExpTerm kExp[] = {
    {-0.2603396, 3, 1, 1},     // 8
    {-0.07624212, 4, 1, 1},    // 9
    {0.2233522, 3, 3, 1},      // 10
    {0.01992515, 2, 4, 1},     // 11
    {0.344904, 4, 1, 2},       // 12
    {-0.4963849, 5, 1, 2},     // 13
    {0.1290719, 6, 1, 2},      // 14
    {0.000976079, 5, 8, 2},    // 15
    {0.005066545, 12.5, 2, 3}, // 16
    {-0.0140202, 25, 3, 3},    // 17
    {0.005169918, 20, 5, 3},   // 18
    {0.0002679087, 25, 6, 3},  // 19
};

// Ideal part, same paper: φ° = a1 + a2 τ + ln δ − ln τ + a3 τ^(−1/4)
// + a4 τ^(−2) + a5 τ^(−4).
constexpr kx::TIdealPower kIdealPower[] = {{-20.78887, -0.25}, {-0.6539092, -2}, {0.03342831, -4}};  // a3..a5
constexpr kx::TIdealForm kIdeal{.a1 = 10.87227, .a2 = 6.839515, .a3 = -1, .power = kIdealPower};

constexpr kx::TFluidConstants kConstants{
    .Code = "KX_R152a_FE", .MM_ = 66.051, .R_ = 0.12587956,  // 8.314471 J/(mol K) / 66.051 g/mol
    .Ac_ = 0.2805, .Tc_ = 113.26, .Tcr_ = 113.26 /* 386.41 K */, .Tc_Max_ = 113.17, .Pc_ = 45.1652,
    .Pcr_ = 45.1652, .Dcr_ = 368.0, .Hc_ = 479.81, .Tt_ = -118.5, .Pt_ = 0.00065991, .Pmin = 0.00065991,
    .Pmax = 300.0, .Tmax = 161.85 /* 435 K */};

}  // namespace

void TR152a_Residual::Add(const kx::TReducedState& s, unsigned Need, kx::TPhirValues& r) {
    kx::AddPolynomialTerms(s, kPoly, Need, r);
    kx::AddExponentialTerms(s, kExp, Need, r);
}

KX_TABLE_FLUID_UNIT(R152a)

// Saturation estimates. The pressure formula holds up to Tc_, where it gives
// 45.1681 bar rather than Pc_; above Tc_ its real powers of a negative θ
// fault, which the saturation step catches. The densities switch to straight
// lines at 113 °C (0.26 = Tc_ − 113), which meet at 359.32 kg/m³ at Tc_.

double TR152a_FE::Pse(double t) const {
    const double th = 1 - (t + dta) / (Tcr_ + dta);
    return 45.1681 * Exp((-7.4284069 * th + 1.8245044 * Power(th, 1.5) - 3.4110761 * Power(th, 2.5) +
                          2.3252755 * Power(th, 3) - 3.5077925 * Power(th, 4.25)) /
                         (1 - th));
}

// Up to 44 bar the logarithmic form; above it a parabola in p (°C).
double TR152a_FE::tse(double p) const {
    if (p <= 44) {
        const double x = Ln(p / 45.1681);
        const double T = (dta + 113.26) / (0.997312 - 0.151088 * x - 0.00146623 * Power(x, 2));
        return T - 273.15;
    }
    return -0.00301659 * Power(p, 2) + 1.44848 * p + 53.9871;
}

double TR152a_FE::dsle(double t) const {
    if (t < 113) {
        const double th = 1 - (t + dta) / (Tcr_ + dta);
        return 392.236 + 358.397 * Power(th, 1.0 / 3.0) + 594.808 * Power(th, 1.0 / 2.0) +
               114.02 * Power(th, 7.0 / 3.0);
    }
    return (t - 113) / 0.26 * (-73.65) + 432.97;
}

double TR152a_FE::dsve(double t) const {
    if (t < 113) {
        // The exponents 0.3333 and 0.6667 are these decimals, not thirds.
        const double th = 1 - (t + dta) / (Tcr_ + dta);
        return 359.32 * Exp(-3.030414 * Power(th, 0.3333) + 5.775173 * Power(th, 0.5) -
                            9.147946 * Power(th, 0.6667) - 12.281872 * Power(th, 2.25) -
                            51.012339 * Power(th, 5.5));
    }
    return (t - 113) / 0.26 * 59.94 + 299.38;
}
