#include "libraries/aqueous/KX_AqLiBr_FE_400/KX_AqLiBr_FE_Root.h"

#include <cmath>
#include <cstdint>

#include "core/SysMath.h"
#include "libraries/aqueous/common/D1SolverUnit.h"
#include "water/KX_WS_IF97_Lib_Root.h"

namespace kx {
namespace {

// g = A(x) + T B(x) + T^2 C(x) + T^3 D(x) + T^4 E(x) + F(x)/(T - 220)
//     + P G(x, T) + ln(T) H(x) + T ln(T) I(x),
// each factor a polynomial over the columns 1, x, x^2, x^3, x^1.1; empty
// cells of the published table are 0 here.
enum { cA, cB, cC, cD, cE, cF, cH, cI };
constexpr double kFactor[8][5] = {
    //  1                 x                  x^2                x^3                x^1.1
    {5506.219979, 521.3228937, 7.774930356, -0.04575233382, -579.2935726},                 // A
    {145.2749674, -0.4984840771, 0.0883691918, -0.0004870995781, -2.905161205},           // B
    {0.02648364473, -0.002311041091, 7.55973662e-06, -3.763934193e-08, 0.001176240649},   // C
    {-8.52651695e-06, 1.320154794e-06, 2.791995438e-11, 0, -8.511514931e-07},             // D
    {-3.840447174e-11, 2.625469387e-11, 0, 0, 0},                                         // E
    {-51.59906276, 1.114573398, 0, 0, 0},                                                 // F
    {-2183.429482, -126.6985094, -2.364551372, 0.01389414858, 158.3405426},               // H
    {-22.67095847, 0.2983764494, -0.01259393234, 6.849632068e-05, 0.2767986853},          // I
};
// G(x, T) = g0 + g1 x + g2 x^2 + (g3 + g4 x + g5 x^2) T + (g6 + g7 x) T^2
constexpr double kG[8] = {0.001176741611,  -1.002511661e-05, -1.695735875e-08, -1.497186905e-06,
                          2.538176345e-08, 5.815811591e-11,  3.057997846e-09,  -5.129589007e-11};

constexpr double kKelvin = 273.15;
constexpr double kPaPerBar = 100000;

}  // namespace

TLiBrGibbs LiBrGibbsState(double p, double t, double x) {
    const double T = t + kKelvin;
    const double P = 100 * p;  // kPa
    const double x11 = Power(x, 1.1), dx11 = 1.1 * Power(x, 0.1);
    const double col[5] = {1, x, x * x, x * x * x, x11};
    const double dcol[5] = {0, 1, 2 * x, 3 * x * x, dx11};
    double f[8], df[8];
    for (int i = 0; i < 8; ++i) {
        f[i] = df[i] = 0;
        for (int j = 0; j < 5; ++j) f[i] += kFactor[i][j] * col[j], df[i] += kFactor[i][j] * dcol[j];
    }
    const double G =
        kG[0] + kG[1] * x + kG[2] * x * x + (kG[3] + kG[4] * x + kG[5] * x * x) * T + (kG[6] + kG[7] * x) * T * T;
    const double G_T = kG[3] + kG[4] * x + kG[5] * x * x + 2 * (kG[6] + kG[7] * x) * T;
    const double G_TT = 2 * (kG[6] + kG[7] * x);
    const double G_x = kG[1] + 2 * kG[2] * x + (kG[4] + 2 * kG[5] * x) * T + kG[7] * T * T;
    const double lnT = Ln(T), T2 = T * T, T3 = T2 * T, T4 = T3 * T, u = T - 220;

    TLiBrGibbs s;
    s.g = f[cA] + T * f[cB] + T2 * f[cC] + T3 * f[cD] + T4 * f[cE] + f[cF] / u + P * G + lnT * f[cH] +
          T * lnT * f[cI];
    s.g_T = f[cB] + 2 * T * f[cC] + 3 * T2 * f[cD] + 4 * T3 * f[cE] - f[cF] / (u * u) + P * G_T + f[cH] / T +
            (lnT + 1) * f[cI];
    s.g_TT = 2 * f[cC] + 6 * T * f[cD] + 12 * T2 * f[cE] + 2 * f[cF] / (u * u * u) + P * G_TT - f[cH] / T2 +
             f[cI] / T;
    s.g_x = df[cA] + T * df[cB] + T2 * df[cC] + T3 * df[cD] + T4 * df[cE] + df[cF] / u + P * G_x + lnT * df[cH] +
            T * lnT * df[cI];
    s.v = G;
    return s;
}

double GibbsLiBrSolution(double p, double t, double x) { return LiBrGibbsState(p, t, x).g; }
double GibbsLiBrSolutionDT(double p, double t, double x) { return LiBrGibbsState(p, t, x).g_T; }
double GibbsLiBrSolutionDTT(double p, double t, double x) { return LiBrGibbsState(p, t, x).g_TT; }
double GibbsLiBrSolutionDX(double p, double t, double x) { return LiBrGibbsState(p, t, x).g_x; }
double SolutionVolume(double t, double x) { return LiBrGibbsState(0, t, x).v; }

double EnthalpyLiBr(double p, double t, double x) {
    const TLiBrGibbs s = LiBrGibbsState(p, t, x);
    return s.g - (t + kKelvin) * s.g_T;
}
double EntropyLiBr(double p, double t, double x) { return -LiBrGibbsState(p, t, x).g_T; }
double HeatCapacityLiBr(double p, double t, double x) { return -(t + kKelvin) * LiBrGibbsState(p, t, x).g_TT; }
double ChemPotWaterLiBr(double p, double t, double x) {
    const TLiBrGibbs s = LiBrGibbsState(p, t, x);
    return s.g - x * s.g_x;
}
double ChemPotLiBr(double p, double t, double x) {
    const TLiBrGibbs s = LiBrGibbsState(p, t, x);
    return s.g + (100 - x) * s.g_x;
}

double SteamEquilibriumResidual(double p, double t, double x) {
    const double hV = IF97_HPX(kPaPerBar * p, 1);  // J/kg
    const double sV = IF97_SPX(kPaPerBar * p, 1);  // J/(kg K)
    return ChemPotWaterLiBr(p, t, x) - (hV - (t + kKelvin) * sV) / 1000;
}

// Both searches drop the finder's message and code: a failure is the
// result 0.
double VapourPressureLiBr(double t, double x) {
    unsigned char msg[256];
    std::int32_t code = 0;
    const auto residual = [t, x](double p) { return SteamEquilibriumResidual(p, t, x); };
    return KX_D1Solver(TD1Function::Ref(residual), 0, kLiBrPmin, kLiBrPmax, 0, 0, 1e-6, msg, 255, code);
}

double BoilingTemperatureLiBr(double p, double x) {
    unsigned char msg[256];
    std::int32_t code = 0;
    const auto residual = [p, x](double t) { return SteamEquilibriumResidual(p, t, x); };
    return KX_D1Solver(TD1Function::Ref(residual), 0, kLiBrTmin, kLiBrTmax, 0, 0, 1e-4, msg, 255, code);
}

}  // namespace kx
