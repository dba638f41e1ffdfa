#include "helmholtz/fluids/R22/KX_R22_FE_Lib_Root.h"

#include "core/SysMath.h"
#include "helmholtz/FluidConstants.h"

using kx::Exp;
using kx::Ln;
using kx::Power;

namespace {

// Wagner, W.; Marx, V.; Pruss, A.: A new equation of state for
// chlorodifluoromethane (R22) covering the entire fluid region from 116 K to
// 550 K at pressures up to 200 MPa. Int. J. Refrig. 16 (1993) 373-389: the
// residual part, terms i = 1..22 in the published order, rows (n, t, d) and
// (n, t, d, l).
constexpr kx::TPolyTerm kPoly[] = {
    {0.2959920181, 0, 1},     // 1
    {-1.151392173, 1.5, 1},   // 2
    {0.5259746924, 0, 2},     // 3
    {-0.6644393736, 0.5, 2},  // 4
    {0.1723481086, 1.5, 2},   // 5
    {-1.158525163e-4, 3, 5},  // 6
    {3.803104348e-4, 0, 7},   // 7
    {4.119291557e-6, 2.5, 8}, // 8
};
constexpr kx::TExpTerm kExp[] = {
    {-0.2267374456, 2.5, 1, 1},    // 9
    {0.01433024764, 3.5, 3, 1},    // 10
    {-0.1392978451, 1.5, 4, 1},    // 11
    {-0.1172221416, -0.5, 5, 1},   // 12
    {0.2003394173, 0, 5, 1},       // 13
    {-0.2097857448, 4, 1, 2},      // 14
    {0.01284497611, 6, 1, 2},      // 15
    {0.001724693488, 4, 9, 2},     // 16
    {-5.663447308e-4, 2, 10, 2},   // 17
    {1.485459957e-5, 2, 12, 2},    // 18
    {-5.691734346e-4, 12, 1, 3},   // 19
    {0.008341057068, 15, 3, 3},    // 20
    {-0.02526287501, 18, 3, 3},    // 21
    {0.001185506149, 36, 6, 4},    // 22
};

// Ideal part, same paper: φ° = a1 + a2 τ + ln δ + a3 ln τ
// + Σ b_k ln(1 − exp(−c_k τ)), the Planck-Einstein terms k = 1..4.
constexpr kx::TIdealPlanck kIdealPlanck[] = {
    {3.9321463, 4.82421333},  // 1
    {1.1007467, 11.392964},   // 2
    {1.8712909, 2.82862148},  // 3
    {2.2270666, 1.55580861},  // 4
};
constexpr kx::TIdealForm kIdeal{.a1 = -11.882967, .a2 = 8.092478, .a3 = 3.0067158, .planck = kIdealPlanck};

constexpr kx::TFluidConstants kConstants{
    .Code = "KX_R22_FE", .MM_ = 86.469, .R_ = 0.09615596,  // 8.31451 J/(mol K) / 86.469 g/mol
    .Ac_ = 0.22082, .Tc_ = 96.13, .Tcr_ = 96.13 /* 369.28 K */, .Tc_Max_ = 96.0, .Pc_ = 49.8856,
    .Pcr_ = 49.89 /* deliberately not Pc_ */, .Dcr_ = 520.0, .Hc_ = 367.49, .Tt_ = -157.42, .Pt_ = 3.68e-6,
    .Pmin = 3.68e-6, .Pmax = 2000.0, .Tmax = 525 - kx::kCelsiusZero /* 251.85 °C */};

}  // namespace

void TR22_Residual::Add(const kx::TReducedState& s, unsigned Need, kx::TPhirValues& r) {
    kx::AddPolynomialTerms(s, kPoly, Need, r);
    kx::AddExponentialTerms(s, kExp, Need, r);
}

KX_TABLE_FLUID_UNIT(R22)

// Saturation estimates: formulas up to 96 °C, straight lines from there to
// the critical point (0.13 = Tc_ − 96), which stand for the saturation line
// where the Maxwell solution is not attempted. The pressure formula still
// holds at 96 °C itself, the density formulas only below it.

double TR22_FE::Pse(double t) const {
    if (t <= 96) {
        const double th = 1 - (t + dta) / (Tcr_ + dta);
        return 49.8844 * Exp((-7.1394518 * th + 2.1352753 * Power(th, 1.5) - 1.7610879 * Power(th, 2) -
                              3.016996 * Power(th, 4.25)) /
                             (1 - th));
    }
    return (t - 96) / 0.13 * 0.1247 + 49.7609;
}

double TR22_FE::tse(double p) const {
    const double x = Ln(p / 49.8856);
    const double T = (dta + 96.13) / (0.999568 - 0.155766 * x - 0.00138996 * Power(x, 2));
    return T - 273.15;
}

double TR22_FE::dsle(double t) const {
    if (t < 96) {
        const double th = 1 - (t + dta) / (Tcr_ + dta);
        return 563.604 + 2319.228 * Power(th, 1.0 / 2.0) - 1297.809 * Power(th, 2.0 / 3.0) +
               382.565 * Power(th, 4.0 / 3.0) + 65.957 * Power(th, 13.0 / 3.0);
    }
    return (t - 96) / 0.13 * (-63.61) + 583.61;
}

double TR22_FE::dsve(double t) const {
    if (t < 96) {
        // The exponents 0.3333 and 0.6667 are these decimals, not thirds.
        const double th = 1 - (t + dta) / (Tcr_ + dta);
        return 520 * Exp(-4.008809 * Power(th, 0.3333) + 9.553529 * Power(th, 0.5) - 12.3693 * Power(th, 0.6667) -
                         9.344011 * Power(th, 2.25) - 56.032629 * Power(th, 5.5));
    }
    return (t - 96) / 0.13 * 62.56 + 457.44;
}
