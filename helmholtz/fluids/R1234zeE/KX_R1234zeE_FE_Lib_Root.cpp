#include "helmholtz/fluids/R1234zeE/KX_R1234zeE_FE_Lib_Root.h"

#include "core/SysMath.h"
#include "helmholtz/FluidConstants.h"

using kx::Exp;
using kx::Ln;

namespace {

// Thol, M.; Lemmon, E. W.: Equation of state for the thermodynamic
// properties of trans-1,3,3,3-tetrafluoropropene [R-1234ze(E)]. Int. J.
// Thermophys. 37 (2016) 28: the residual part, terms k = 1..16 in the
// published order, rows (n, t, d), (n, t, d, l) and
// (n, t, d, eta, epsilon, beta, gamma) for
// exp(-eta (delta - epsilon)^2 - beta (tau - gamma)^2).
constexpr kx::TPolyTerm kPoly[] = {
    {0.03982797, 1.0, 4},   // 1
    {1.812227, 0.223, 1},   // 2
    {-2.537512, 0.755, 1},  // 3
    {-0.5333254, 1.24, 2},  // 4
    {0.1677031, 0.44, 3},   // 5
};
constexpr kx::TExpTerm kExp[] = {
    {-1.323801, 2.0, 1, 2},     // 6
    {-0.6694654, 2.2, 3, 2},    // 7
    {0.8072718, 1.2, 2, 1},     // 8
    {-0.7740229, 1.5, 2, 2},    // 9
    {-0.01843846, 0.9, 7, 1},   // 10
};
constexpr kx::TGaussTerm kGauss[] = {
    {1.407916, 1.33, 1, 1.0, 0.728, 1.21, 0.943},      // 11
    {-0.4237082, 1.75, 1, 1.61, 0.87, 1.37, 0.642},    // 12
    {-0.2270068, 2.11, 3, 1.24, 0.855, 0.98, 0.59},    // 13
    {-0.805213, 1.0, 3, 9.34, 0.79, 171.0, 1.2},       // 14
    {0.00994318, 1.5, 2, 5.78, 1.3, 47.4, 1.33},       // 15
    {-0.008798793, 1.0, 1, 3.08, 0.71, 15.4, 0.64},    // 16
};

// Ideal part, same paper: φ° = a1 + a2 τ + ln δ + c ln τ
// + Σ v_k ln(1 − exp(−θ_k τ)), θ_k = u_k / 382.513 K for u_k = 513, 1972 K.
// a1 and a2 set the zero of h and s.
constexpr kx::TIdealPlanck kIdealPlanck[] = {
    {9.3575, 1.3411308896691092},  // 513 K
    {10.717, 5.155380340014588},   // 1972 K
};
constexpr kx::TIdealForm kIdeal{.a1 = -12.558347537, .a2 = 8.7912297624, .a3 = 3.0, .planck = kIdealPlanck};

// Tc_Max_: the Maxwell iteration stops at 109.3 °C, the last table row
// below the critical point where it holds: between there and 109.362 °C its
// two density iterations fall onto one root (code 1 for a valid
// temperature). From here the quadratic through the table's last three rows
// is the saturation state; its pressure meets the Maxwell solution's within
// 0.001 bar.
constexpr kx::TFluidConstants kConstants{
    .Code = "KX_R1234zeE_FE", .MM_ = 114.0416, .R_ = 8.3144621 / 114.0416 /* kJ/(kg K) */,
    .Ac_ = 0.32683872006421466, .Tc_ = 109.363, .Tcr_ = 109.363 /* 382.513 K */, .Tc_Max_ = 109.3,
    .Pc_ = 36.349, .Pcr_ = 36.349, .Dcr_ = 489.238, .Hc_ = 391.77, .Tt_ = -104.53 /* 168.62 K */,
    .Pt_ = 0.0021858, .Pmin = 0.0021858, .Pmax = 1000.0, .Tmax = 146.85 /* 420 K */};

// This system's saturation table of R1234ze(E): t (°C), p (bar), saturated
// liquid and vapour densities (kg/m³), from the triple point to the
// critical point (last row); t and p rise strictly. The first row's
// pressure is rounded: the triple-point pressure itself is 0.0021858 bar.
constexpr TSatTableRow kSat[] = {
    {-104.53, 0.002187, 1511.3, 0.0178},   // 1
    {-100.0, 0.003653, 1500.1, 0.02895},   // 2
    {-90.0, 0.01019, 1475.5, 0.07638},     // 3
    {-80.0, 0.02502, 1450.8, 0.1781},      // 4
    {-70.0, 0.05527, 1425.9, 0.37488},     // 5
    {-60.0, 0.1117, 1400.8, 0.72439},      // 6
    {-50.0, 0.2092, 1375.3, 1.3029},       // 7
    {-40.0, 0.3675, 1349.5, 2.206},        // 8
    {-30.0, 0.6109, 1323.2, 3.5495},       // 9
    {-20.0, 0.9687, 1296.3, 5.4702},       // 10
    {-10.0, 1.4743, 1268.6, 8.1287},       // 11
    {0.0, 2.1655, 1240.0, 11.713},         // 12
    {10.0, 3.0836, 1210.3, 16.448},        // 13
    {20.0, 4.2735, 1179.3, 22.604},        // 14
    {30.0, 5.7833, 1146.5, 30.521},        // 15
    {40.0, 7.6646, 1111.5, 40.637},        // 16
    {50.0, 9.9722, 1073.9, 53.544},        // 17
    {60.0, 12.765, 1032.5, 70.088},        // 18
    {70.0, 16.109, 986.2, 91.57},          // 19
    {80.0, 20.077, 932.6, 120.226},        // 20
    {90.0, 24.756, 867.2, 160.57},         // 21
    {100.0, 30.261, 777.3, 225.021},       // 22
    {102.0, 31.476, 753.1, 244.008},       // 23
    {104.0, 32.733, 724.8, 267.122},       // 24
    {105.0, 33.379, 708.3, 280.999},       // 25
    {106.0, 34.036, 689.3, 297.225},       // 26
    {107.0, 34.707, 666.6, 317.061},       // 27
    {108.0, 35.39, 637.0, 343.514},        // 28
    {108.5, 35.738, 616.7, 361.904},       // 29
    {109.0, 36.09, 586.5, 389.666},        // 30
    {109.1, 36.161, 577.4, 398.092},       // 31
    {109.2, 36.232, 565.7, 409.084},       // 32
    {109.25, 36.268, 557.9, 416.451},      // 33
    {109.3, 36.304, 547.2, 426.634},       // 34
    {109.363, 36.349, 489.238, 489.238},   // 35
};

}  // namespace

void TR1234zeE_Residual::Add(const kx::TReducedState& s, unsigned Need, kx::TPhirValues& r) {
    kx::AddPolynomialTerms(s, kPoly, Need, r);
    kx::AddExponentialTerms(s, kExp, Need, r);
    kx::AddGaussianTerms(s, kGauss, Need, r);
}

KX_FLUID_UNIT(R1234zeE)

TR1234zeE_FE::TR1234zeE_FE() : TIdealFormFluid(kIdeal) {
    kx::ApplyConstants(*this, kConstants);
    FillSaturationTables(kSat);
}

// Above the critical temperature there is no liquid: the table's
// extrapolation there runs to minus millions of kg/m³, which the density
// solver would take as its start wherever the extrapolated vapour pressure
// lies below the given pressure (DPT failed from 143 °C at any pressure
// below the critical one). 0 tells it to start from the cubic equation.
double TR1234zeE_FE::dsle(double t) const { return t > Tc_ ? 0.0 : THelmholzSatTableFluid::dsle(t); }
