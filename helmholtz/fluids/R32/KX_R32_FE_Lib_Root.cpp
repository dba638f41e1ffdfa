#include "helmholtz/fluids/R32/KX_R32_FE_Lib_Root.h"

#include "core/SysMath.h"
#include "helmholtz/FluidConstants.h"

using kx::Exp;
using kx::Ln;
using kx::Power;

namespace {

// Tillner-Roth, R.; Yokozeki, A.: An international standard equation of state
// for difluoromethane for temperatures from the triple point at
// 136.34 K to 435 K and pressures up to 70 MPa. J. Phys. Chem. Ref. Data 26
// (1997) 1273-1328: the residual part, terms i = 1..19 in the published
// order, rows (n, t, d) and (n, t, d, l). The l of terms 9..19 are not
// sorted; the exponential evaluator forms exp(−δ^l) anew where l changes.
constexpr kx::TPolyTerm kPoly[] = {
    {1.046634, 0.25, 1},        // 1
    {-0.5451165, 1, 2},         // 2
    {-0.002448595, -0.25, 5},   // 3
    {-0.04877002, -1, 1},       // 4
    {0.03520158, 2, 1},         // 5
    {0.00162275, 2, 3},         // 6
    {2.377225e-05, 0.75, 8},    // 7
    {0.029149, 0.25, 4},        // 8
};
constexpr kx::TExpTerm kExp[] = {
    {0.003386203, 18, 4, 4},    // 9
    {-0.004202444, 26, 4, 3},   // 10
    {0.0004782025, -1, 8, 1},   // 11
    {-0.005504323, 25, 3, 4},   // 12
    {-0.02418396, 1.75, 5, 1},  // 13
    {0.4209034, 4, 1, 2},       // 14
    {-0.4616537, 5, 1, 2},      // 15
    {-1.200513, 1, 3, 1},       // 16
    {-2.59155, 1.5, 1, 1},      // 17
    {-1.400145, 1, 2, 1},       // 18
    {0.8263017, 0.5, 3, 1},     // 19
};

// Ideal part, same paper:
// φ° = ln δ + a1 + a2 τ + a3 ln τ + Σ_{k=4..7} a_k ln(1 − exp(−c_k τ)).
constexpr kx::TIdealPlanck kIdealPlanck[] = {
    {1.160761, 2.2718538},   // 4
    {2.645151, 11.914421},   // 5
    {5.794987, 5.1415638},   // 6
    {1.129475, 32.768217},   // 7
};
constexpr kx::TIdealForm kIdeal{.a1 = -8.258096, .a2 = 6.353098, .a3 = 3.004486, .planck = kIdealPlanck};

constexpr kx::TFluidConstants kConstants{
    .Code = "KX_R32_FE", .MM_ = 52.024, .R_ = 0.15981991,  // 8.314471 J/(mol K) / 52.024 g/mol
    .Ac_ = 0.271, .Tc_ = 78.105, .Tcr_ = 78.105 /* 351.255 K */, .Tc_Max_ = 77.9, .Pc_ = 57.826,
    .Pcr_ = 57.82 /* the density solver's switch, a little below Pc_ */, .Dcr_ = 424.0, .Hc_ = 414.15,
    .Tt_ = -136.81 /* 136.34 K */, .Pt_ = 0.00048, .Pmin = 0.00048, .Pmax = 700.0, .Tmax = 161.85 /* 435 K */};

// The ancillaries switch to straight lines to the critical point here,
// 2.175 K below the highest Maxwell temperature; 2.375 = Tc_ − 75.73.
constexpr double tSwitch = 75.73, dtLine = 2.375;

}  // namespace

void TR32_Residual::Add(const kx::TReducedState& s, unsigned Need, kx::TPhirValues& r) {
    kx::AddPolynomialTerms(s, kPoly, Need, r);
    kx::AddExponentialTerms(s, kExp, Need, r);
}

KX_TABLE_FLUID_UNIT(R32)

// At and above the critical pressure the equation is not used below −109 °C.
double TR32_FE::Tmin(double P) const { return P < Pc_ ? Tt_ : -109.0; }

double TR32_FE::Pse(double t) const {
    if (t < tSwitch) {
        const double th = 1 - (t + dta) / (Tcr_ + dta);
        return 57.8116 * Exp((-7.44892 * th + 1.6886 * Power(th, 1.5) - 1.908 * Power(th, 2.5) -
                              2.81 * Power(th, 5)) /
                             (1 - th));
    }
    return (t - tSwitch) / dtLine * 2.826 + 55.0;
}

double TR32_FE::tse(double p) const {
    const double x = Ln(p / 57.826);
    const double T = (dta + 78.105) / (0.997389 - 0.150585 * x - 0.00133953 * Power(x, 2));
    return T - 273.15;
}

double TR32_FE::dsle(double t) const {
    if (t < tSwitch) {
        const double th = 1 - (t + dta) / (Tcr_ + dta);
        return 424.0 + 434.55 * Power(th, 0.25) + 1296.53 * Power(th, 2.0 / 3.0) - 777.49 * th +
               366.84 * Power(th, 5.0 / 3.0);
    }
    return (t - tSwitch) / dtLine * (-166.01) + 590.01;
}

double TR32_FE::dsve(double t) const {
    if (t >= tSwitch) return (t - tSwitch) / dtLine * 154.83 + 269.17;
    if (t >= -50) {
        const double th = 1 - (t + dta) / (Tcr_ + dta);
        return 424 * Exp(-1.969 * Power(th, 1.0 / 3.0) - 2.0222 * Power(th, 2.0 / 3.0) -
                         6.7409 * Power(th, 4.0 / 3.0) - 27.479 * Power(th, 11.0 / 3.0));
    }
    // Cold vapour is an ideal gas at the estimated pressure (100: bar to kPa).
    return 100 * Pse(t) / (R_ * (t + dta));
}
