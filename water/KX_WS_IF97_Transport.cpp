// Transport and derived properties of water and steam: dynamic viscosity and
// thermal conductivity by the IAPS Formulation 1985, with the density from
// IAPWS-IF97, and the isentropic exponent w^2/(p v).
//
// Sources of the coefficients: IAPWS, "Revised Release on the IAPS
// Formulation 1985 for the Viscosity of Ordinary Water Substance" and
// "Revised Release on the IAPS Formulation 1985 for the Thermal Conductivity
// of Ordinary Water Substance" (Sengers & Kamgar-Parsi 1984; Sengers,
// Watson, Basu, Kamgar-Parsi & Hendricks 1984).
//
// The conductivity's critical enhancement needs (dp/dT)_v and (dv/dp)_T of
// the state; they are one-sided differences with fixed steps (0.1 K, 0.1 Pa;
// 10 Pa in region 3), (dp/dT)_v found by solving the region's v(p, T+dT) = v
// for the pressure.
#include <cmath>
#include <cstdint>

#include "core/SysMath.h"
#include "water/KX_WS_IF97_Lib_Root.h"

namespace kx {

namespace {

// Reducing values of the 1985 formulations.
constexpr double TStar = 647.226;       // K
constexpr double RhoStar = 317.763;     // kg/m3
constexpr double PStar = 22115000.0;    // Pa
constexpr double MuStar = 55.071;       // micropascal seconds
constexpr double LambdaStar = 0.4945;   // W/(m K)

// Dilute-gas part, viscosity: mu0 = sqrt(Tbar) / sum_k H_k / Tbar^k.
constexpr double H[4] = {1.0, 0.978197, 0.579829, -0.202354};

// Viscosity, residual part: mu1 = exp(rhobar sum_ij H_ij (1/Tbar - 1)^i (rhobar - 1)^j).
// Table of H_ij as published, row i = 0..5, column j = 0..6; blanks are 0.
constexpr double Hij[6][7] = {
    {0.5132047, 0.2151778, -0.2818107, 0.1778064, -0.0417661, 0.0, 0.0},
    {0.3205656, 0.7317883, -1.070786, 0.460504, 0.0, -0.01578386, 0.0},
    {0.0, 1.241044, -1.263184, 0.2340379, 0.0, 0.0, 0.0},
    {0.0, 1.476783, 0.0, -0.4924179, 0.1600435, 0.0, -0.003629481},
    {-0.7782567, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0},
    {0.1885447, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0},
};

// Dilute-gas part, thermal conductivity: lambda0 = sqrt(Tbar) / sum_k L_k / Tbar^k.
constexpr double L[4] = {1.0, 6.978267, 2.599096, -0.998254};

// Thermal conductivity, background part:
// lambda1 = exp(rhobar sum_ij b_ij (1/Tbar - 1)^i (rhobar - 1)^j).
// Table of b_ij as published, row i = 0..4, column j = 0..5.
constexpr double Bij[5][6] = {
    {1.3293046, -0.40452437, 0.2440949, 0.018660751, -0.12961068, 0.044809953},
    {1.7018363, -2.2156845, 1.6511057, -0.76736002, 0.37283344, -0.1120316},
    {5.2246158, -10.124111, 4.9874687, -0.27297694, -0.43083393, 0.13333849},
    {8.7127675, -9.5000611, 4.3786606, -0.91783782, 0.0, 0.0},
    {-1.8525999, 0.9340469, 0.0, 0.0, 0.0, 0.0},
};

// Critical enhancement: lambda2 = C / mubar (Tbar/rhobar)^2 (dpbar/dTbar)^2
// chibar^Psi sqrt(rhobar) exp(-A (Tbar - 1)^2 - (rhobar - 1)^4).
constexpr double EnhC = 0.0013848;
constexpr double EnhPsi = 0.4678;
constexpr double EnhA = 18.66;

// Steps of the numerical derivatives.
constexpr double StepT = 0.1;     // K
constexpr double StepP = 0.1;     // Pa
constexpr double StepP3 = 10.0;   // Pa, region 3

// sqrt(Tbar) / (a0 + a1/Tbar + a2/Tbar^2 + a3/Tbar^3)
double DiluteGas(const double (&a)[4], double tbar) {
    const double y = 1.0 / tbar;
    return Sqrt(tbar) / (a[0] + y * (a[1] + y * (a[2] + y * a[3])));
}

// sum_ij c_ij tf^i rf^j, powers by multiplication (Horner in both).
template <int NI, int NJ>
double DoubleSum(const double (&c)[NI][NJ], double tf, double rf) {
    double sum = 0.0;
    for (int i = NI - 1; i >= 0; --i) {
        double row = 0.0;
        for (int j = NJ - 1; j >= 0; --j) row = row * rf + c[i][j];
        sum = sum * tf + row;
    }
    return sum;
}

// (dp/dT)_v of a region given by v(p, T): the pressure p_T with
// v(p_T, T + dT) = v on [lo, hi]. When that search fails (the state lies so
// close to the end of the bracket that p_T falls outside it, e.g. compressed
// liquid near 1000 bar, or liquid below 4 degC where (dp/dT)_v < 0 carries
// p_T below the bracket), the same derivative comes from
// -(dv/dT)_p / (dv/dp)_T by forward differences.
double DpDtAtVolume(TIF97Function vpt, double p, double T, double v, double lo, double hi, double dvdp) {
    const double pT = IF97_FindRoot(vpt, lo, hi, v, T + StepT, 1);
    if (pT > 0) return (pT - p) / StepT;
    return -(vpt(p, T + StepT) - v) / StepT / dvdp;
}

}  // namespace

double IF97_DVVT(double v, double T) {
    if (v == 0) return 0;
    const double tbar = T / TStar;
    const double rhobar = 1.0 / (RhoStar * v);
    const double mu0 = DiluteGas(H, tbar);
    const double mu1 = Exp(rhobar * DoubleSum(Hij, 1.0 / tbar - 1.0, rhobar - 1.0));
    return MuStar * mu0 * mu1;
}

double IF97_DVPT(double p, double T) {
    const std::int32_t region = IF97_RegionPT(p, T);
    if (region < 1 || region > 5) return 0;
    const double v = IF97_VPT(p, T);
    // A failed volume search (a negative or undefined volume) is no state.
    if (!(v > 0)) return 0;
    return IF97_DVVT(v, T);
}

double IF97_TCPT(double p, double T) {
    const double v = IF97_VPT(p, T);
    if (!(v > 0)) return 0;  // outside every region, or a failed volume search
    const std::int32_t region = IF97_RegionPT(p, T);
    const double mubar = IF97_DVVT(v, T) / MuStar;

    double dpdT = 0, dvdp = 0;
    switch (region) {
        case 1:
            dvdp = (IF97_R1_VPT(p + StepP, T) - v) / StepP;
            dpdT = DpDtAtVolume(IF97_R1_VPT, p, T, v, IF97_PLowBand, IF97_PmaxValue, dvdp);
            break;
        case 2: {
            const double pHigh = T < IF97_T13 ? IF97_PsatT(T) : (T < 863.15 ? IF97_B23_PT(T) : IF97_PmaxValue);
            dvdp = (IF97_R2_VPT(p + StepP, T) - v) / StepP;
            dpdT = DpDtAtVolume(IF97_R2_VPT, p, T, v, IF97_PMinBand, pHigh, dvdp);
            break;
        }
        case 3: {
            // The pressure step stays on the state's side of the saturation
            // line: a vapour state less than one step below the saturation
            // pressure steps down, or it would difference against the liquid.
            const bool stepDown = T <= IF97_Tc && p < IF97_PsatT(T) && p + StepP3 >= IF97_PsatT(T);
            const double v2 = IF97_R3_VPT(stepDown ? p - StepP3 : p + StepP3, T);
            if (!(v2 > 0)) return 0;  // failed volume search
            dpdT = (IF97_R3_PVT(v, T + StepT) - p) / StepT;
            dvdp = stepDown ? (v - v2) / StepP3 : (v2 - v) / StepP3;
            break;
        }
        case 4:
            dpdT = (IF97_PsatT(T + StepT) - p) / StepT;
            dvdp = 0;
            break;
        case 5:
            dvdp = (IF97_R5_VPT(p + StepP, T) - v) / StepP;
            dpdT = DpDtAtVolume(IF97_R5_VPT, p, T, v, IF97_PMinBand, IF97_Pmax5, dvdp);
            break;
        default:
            return 0;
    }

    const double tbar = T / TStar;
    const double rhobar = 1.0 / (RhoStar * v);
    const double lambda0 = DiluteGas(L, tbar);
    const double lambda1 = Exp(rhobar * DoubleSum(Bij, 1.0 / tbar - 1.0, rhobar - 1.0));

    const double dpbardTbar = dpdT * TStar / PStar;
    const double chibar = -rhobar * rhobar * PStar * dvdp / v;
    const double tr = tbar / rhobar;
    const double tm1 = tbar - 1.0;
    const double rm1 = rhobar - 1.0;
    const double rm2 = rm1 * rm1;
    // A negative compressibility makes the real power fault: no such state.
    const double lambda2 = EnhC / mubar * (tr * tr) * (dpbardTbar * dpbardTbar) * Power(chibar, EnhPsi) *
                           Sqrt(rhobar) * Exp(-EnhA * tm1 * tm1 - rm2 * rm2);
    return LambdaStar * (lambda0 * lambda1 + lambda2);
}

double IF97_KPT(double p, double T) {
    const std::int32_t region = IF97_RegionPT(p, T);
    if (region != 1 && region != 2 && region != 3 && region != 5) return 0;
    const double w = IF97_WPT(p, T);
    const double v = IF97_VPT(p, T);
    if (!(v > 0)) return 0;  // failed volume search
    return w * w / (p * v);
}

}  // namespace kx
