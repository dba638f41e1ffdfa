#include "helmholtz/fluids/R134a/KX_R134a_FE_Lib_Root.h"

#include "core/SysMath.h"
#include "helmholtz/FluidConstants.h"

using kx::Exp;
using kx::Ln;
using kx::Power;

namespace {

// Tillner-Roth, R.; Baehr, H. D.: An international standard formulation for
// the thermodynamic properties of 1,1,1,2-tetrafluoroethane (HFC-134a) for
// temperatures from 170 K to 455 K and pressures up to 70 MPa. J. Phys. Chem.
// Ref. Data 23 (1994) 657-729: the residual part, terms i = 1..21 in the
// published order, rows (n, t, d) and (n, t, d, l).
constexpr kx::TPolyTerm kPoly[] = {
    {0.05586817, -0.5, 2},   // 1
    {0.4982230, 0, 1},       // 2
    {0.02458698, 0, 3},      // 3
    {0.0008570145, 0, 6},    // 4
    {0.0004788584, 1.5, 6},  // 5
    {-1.800808, 1.5, 1},     // 6
    {0.2671641, 2, 1},       // 7
    {-0.04781652, 2, 2},     // 8
};
constexpr kx::TExpTerm kExp[] = {
    {0.01423987, 1, 5, 1},      // 9
    {0.3324062, 3, 2, 1},       // 10
    {-0.007485907, 5, 2, 1},    // 11
    {0.0001017263, 1, 4, 2},    // 12
    {-0.5184567, 5, 1, 2},      // 13
    {-0.08692288, 5, 4, 2},     // 14
    {0.2057144, 6, 1, 2},       // 15
    {-0.005000457, 10, 2, 2},   // 16
    {0.0004603262, 10, 4, 2},   // 17
    {-0.003497836, 10, 1, 3},   // 18
    {0.006995038, 18, 5, 3},    // 19
    {-0.01452184, 22, 3, 3},    // 20
    {-0.0001285458, 50, 10, 4}, // 21
};

// Ideal part, same paper: φ° = a1 + a2 τ + ln δ + a3 ln τ + a4 τ^(−1/2) + a5 τ^(−3/4).
constexpr kx::TIdealPower kIdealPower[] = {{-9.723916, -0.5}, {-3.927170, -0.75}};  // a4, a5
constexpr kx::TIdealForm kIdeal{.a1 = -1.019535, .a2 = 9.047135, .a3 = -1.629789, .power = kIdealPower};

constexpr kx::TFluidConstants kConstants{
    .Code = "KX_R134a_FE", .MM_ = 102.032, .R_ = 0.081488856,  // 8.314471 J/(mol K) / 102.032 g/mol
    .Ac_ = 0.32684, .Tc_ = 101.03, .Tcr_ = 101.03 /* 374.18 K */, .Tc_Max_ = 100.0, .Pc_ = 40.5659,
    .Pcr_ = 40.5659, .Dcr_ = 508.0, .Hc_ = 388.95, .Tt_ = -103.3, .Pt_ = 0.00389564, .Pmin = 0.00389564,
    .Pmax = 700.0, .Tmax = 181.85 /* 455 K */};

}  // namespace

void TR134a_Residual::Add(const kx::TReducedState& s, unsigned Need, kx::TPhirValues& r) {
    kx::AddPolynomialTerms(s, kPoly, Need, r);
    kx::AddExponentialTerms(s, kExp, Need, r);
}

KX_TABLE_FLUID_UNIT(R134a)

// Saturation estimates: formulas below 100 °C, straight lines from there to
// the critical point (1.03 = Tc_ − 100), which stand for the saturation line
// where the Maxwell solution is not attempted.

double TR134a_FE::Pse(double t) const {
    if (t < 100) {
        const double th = 1 - (t + dta) / (Tcr_ + dta);
        return 40.56318 * Exp((-7.7057291 * th + 2.4186313 * Power(th, 1.5) - 2.1848312 * Power(th, 2) -
                               3.4530733 * Power(th, 4)) /
                              (1 - th));
    }
    return (t - 100) / 1.03 * 0.8418 + 39.7241;
}

double TR134a_FE::tse(double p) const {
    const double x = Ln(p / 40.56318);
    const double T = (dta + 101.03) / (0.997475 - 0.145994 * x - 0.00167232 * Power(x, 2));
    return T - 273.15;
}

double TR134a_FE::dsle(double t) const {
    if (t < 100) {
        const double th = 1 - (t + dta) / (Tcr_ + dta);
        return 518.236 + 885.538 * Power(th, 1.0 / 3.0) + 482.517 * Power(th, 2.0 / 3.0) +
               192.157 * Power(th, 3.25);
    }
    return (t - 100) / 1.03 * (-134.07) + 651.51;
}

double TR134a_FE::dsve(double t) const {
    if (t < 100) {
        // The exponents 0.3333 and 0.6667 are these decimals, not thirds.
        const double th = 1 - (t + dta) / (Tcr_ + dta);
        return 517.44 * Exp(-3.302839 * Power(th, 0.3333) + 5.922844 * Power(th, 0.5) -
                            9.011844 * Power(th, 0.6667) - 13.652539 * Power(th, 2.25) -
                            54.881903 * Power(th, 5.5));
    }
    return (t - 100) / 1.03 * 144.59 + 372.85;
}
