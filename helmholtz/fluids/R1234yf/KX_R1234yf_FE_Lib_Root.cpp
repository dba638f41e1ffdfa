#include "helmholtz/fluids/R1234yf/KX_R1234yf_FE_Lib_Root.h"

#include "core/SysMath.h"
#include "helmholtz/FluidConstants.h"

using kx::Exp;
using kx::Ln;

namespace {

// Richter, M.; McLinden, M. O.; Lemmon, E. W.: Thermodynamic properties of
// 2,3,3,3-tetrafluoroprop-1-ene (R1234yf): vapor pressure and p-rho-T
// measurements and an equation of state. J. Chem. Eng. Data 56 (2011)
// 3254-3264: the residual part, terms k = 1..15 in the published order,
// rows (n, t, d), (n, t, d, l) and (n, t, d, eta, epsilon, beta, gamma) for
// exp(-eta (delta - epsilon)^2 - beta (tau - gamma)^2).
constexpr kx::TPolyTerm kPoly[] = {
    {0.04592563, 1.0, 4},   // 1
    {1.546958, 0.32, 1},    // 2
    {-2.355237, 0.929, 1},  // 3
    {-0.4827835, 0.94, 2},  // 4
    {0.1758022, 0.38, 3},   // 5
};
constexpr kx::TExpTerm kExp[] = {
    {-1.210006, 2.28, 1, 2},    // 6
    {-0.6177084, 1.76, 3, 2},   // 7
    {0.6805262, 0.97, 2, 1},    // 8
    {-0.6968555, 2.44, 2, 2},   // 9
    {-0.02695779, 1.05, 7, 1},  // 10
};
constexpr kx::TGaussTerm kGauss[] = {
    {1.389966, 1.4, 1, 1.02, 0.712, 1.42, 1.13},     // 11
    {-0.4777136, 3.0, 1, 1.336, 0.91, 2.31, 0.67},   // 12
    {-0.1975184, 3.5, 3, 1.055, 0.677, 0.89, 0.46},  // 13
    {-1.147646, 1.0, 3, 5.84, 0.718, 80, 1.28},      // 14
    {0.0003428541, 3.5, 2, 16.2, 1.64, 108, 1.2},    // 15
};

// Ideal part, same paper: φ° = ln δ + a1 + a2 τ + (c0 − 1) ln τ
// + Σ v_k ln(1 − exp(−b_k τ)), c0 = 5.944, b_k = u_k / 367.85 K for
// u_k = 718, 877, 4465, 1755 K. a1 and a2 set the zero of h and s.
constexpr kx::TIdealPlanck kIdealPlanck[] = {
    {7.549, 1.9518825608264239},  // 718 K
    {1.537, 2.384123963572108},   // 877 K
    {2.03, 12.138099768927551},   // 4465 K
    {7.455, 4.770966426532554},   // 1755 K
};
constexpr kx::TIdealForm kIdeal{.a1 = -12.837928, .a2 = 8.042605, .a3 = 4.944, .planck = kIdealPlanck};

// Ac_ stays 0: the cubic start density runs with acentric factor 0.
// Tc_Max_: the Maxwell iteration stops at 94.3 °C, the last table row below
// the critical point where it holds: closer to the critical point its
// density iterations fall onto one root (failures, and at some temperatures
// two equal negative densities reported as a solution). From here the
// quadratic through the table's last three rows is the saturation state;
// its pressure meets the Maxwell solution's within 0.0003 bar and overlaps
// it, so the saturation temperature iteration finds a root at every
// pressure up to the critical one.
constexpr kx::TFluidConstants kConstants{
    .Code = "KX_R1234yf_FE", .MM_ = 114.04159, .R_ = 0.072907367, .Tc_ = 94.7, .Tcr_ = 94.7 /* 367.85 K */,
    .Tc_Max_ = 94.3, .Pc_ = 33.822, .Pcr_ = 33.822, .Dcr_ = 475.55, .Hc_ = 369.55, .Tt_ = -53.15 /* 220 K */,
    .Pt_ = 0.31508, .Pmin = 0.31508, .Pmax = 300.0, .Tmax = 136.85 /* 410 K */};

// This system's saturation table of R1234yf: t (°C), p (bar), saturated
// liquid and vapour densities (kg/m³), from the triple point to the
// critical point (last row); t and p rise strictly.
constexpr TSatTableRow kSat[] = {
    {-53.15, 0.3151, 1326.6, 2.005},   // 1
    {-50, 0.3742, 1318.4, 2.355},      // 2
    {-45, 0.4862, 1305.2, 3.007},      // 3
    {-40, 0.6237, 1291.9, 3.795},      // 4
    {-35, 0.7904, 1278.3, 4.737},      // 5
    {-30, 0.9906, 1264.5, 5.855},      // 6
    {-25, 1.2286, 1250.5, 7.171},      // 7
    {-20, 1.5092, 1236.3, 8.709},      // 8
    {-15, 1.8372, 1221.8, 10.496},     // 9
    {-10, 2.2178, 1207.0, 12.559},     // 10
    {-5, 2.6563, 1191.8, 14.931},      // 11
    {0, 3.1582, 1176.3, 17.647},       // 12
    {5, 3.7293, 1160.4, 20.744},       // 13
    {10, 4.3753, 1144.0, 24.267},      // 14
    {15, 5.1026, 1127.2, 28.266},      // 15
    {20, 5.9172, 1109.9, 32.796},      // 16
    {25, 6.8258, 1091.9, 37.925},      // 17
    {30, 7.8351, 1073.3, 43.729},      // 18
    {35, 8.9521, 1054.0, 50.301},      // 19
    {40, 10.184, 1033.8, 57.753},      // 20
    {45, 11.538, 1012.6, 66.223},      // 21
    {50, 13.023, 990.4, 75.884},       // 22
    {55, 14.647, 966.7, 86.961},       // 23
    {60, 16.419, 941.3, 99.754},       // 24
    {65, 18.348, 913.7, 114.68},       // 25
    {70, 20.445, 883.2, 132.33},       // 26
    {75, 22.723, 848.8, 153.67},       // 27
    {80, 25.194, 809.0, 180.33},       // 28
    {81.54, 26.0, 795.1, 188.68},      // 29
    {85.22, 28.0, 758.1, 217.39},      // 30
    {88.67, 30.0, 714.6, 250.0},       // 31
    {91.92, 32.0, 656.9, 303.03},      // 32
    {92.7, 32.5, 637.2, 322.58},       // 33
    {93.47, 33.0, 612.2, 344.83},      // 34
    {94.22, 33.5, 574.0, 384.62},      // 35
    {94.3, 33.551, 568.1, 384.25},     // 36
    {94.4, 33.619, 559.2, 392.96},     // 37
    {94.7, 33.822, 475.55, 475.55},    // 38
};

}  // namespace

void TR1234yf_Residual::Add(const kx::TReducedState& s, unsigned Need, kx::TPhirValues& r) {
    kx::AddPolynomialTerms(s, kPoly, Need, r);
    kx::AddExponentialTerms(s, kExp, Need, r);
    kx::AddGaussianTerms(s, kGauss, Need, r);
}

KX_FLUID_UNIT(R1234yf)

TR1234yf_FE::TR1234yf_FE() : TIdealFormFluid(kIdeal) {
    kx::ApplyConstants(*this, kConstants);
    FillSaturationTables(kSat);
}
