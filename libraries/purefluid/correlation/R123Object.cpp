// R123: vapour pressure, vapour equation (no residual terms of density
// power 3) with a constant and three power heat-capacity terms, and
// saturated-liquid correlations; reference state h' = 200 kJ/kg,
// s' = 1 kJ/(kg K) at 0 °C.
#include "libraries/purefluid/correlation/R123Object.h"

namespace {

using namespace kx;

constexpr TSaturationTerm kVapourPressure[] = {
    {-7.7976657, 1}, {1.5785306, 1.25}, {-1.8326329, 2.75}, {-3.2323211, 4.75},
};

constexpr TResidualTerm kResidual[] = {
    {4.636733, 1, 0},            // b1
    {-5.3773427, 1, 1.0 / 4},    // b2
    {-0.54677089, 1, 3.5},       // b3
    {-2.8206711, 2, -1.0 / 2},   // c1
    {3.1091167, 2, -1.0 / 4},    // c2
};

constexpr TIdealPowerTerm kIdealPower[] = {
    {22.231991, -1, 1.0 / 2, 1},             // m2, p = 1
    {-11.658491, -2, 1.0 / 3, 1.0 / 2},      // m3, p = 2
    {2.691665, -3, 1.0 / 4, 1.0 / 3},        // m4, p = 3
};

constexpr TSaturationTerm kLiquidDensity[] = {
    {1071.622, 1.0 / 3}, {141.14, 2.0 / 3}, {271.449, 1}, {122.756, 3.25},
};

constexpr TSaturationTerm kLiquidEnthalpy[] = {
    {-0.4063274, 1.0 / 2}, {-1.4303573, 1.25}, {-3.0667385, 4}, {2.2587596, 5}, {-6.6670599, 10},
};

constexpr TCorrelationData kR123{
    .Code = "KX_R123_WE",
    .MolarMass = 152.931, .Tcritical = 183.68, .Pcritical = 36.62, .Dcritical = 550.0,
    .Pref = 36.621, .VapourPressure = kVapourPressure,
    .Residual = kResidual,
    .a0 = 13.23249393, .a1 = 10.94800494, .mc = 2.046009,  // mc = m1
    .IdealPower = kIdealPower, .PlanckEinstein = {},
    .A0 = 542.57, .LiquidDensity = kLiquidDensity,
    .Hs = 433.14, .H0 = 0, .LiquidEnthalpy = kLiquidEnthalpy,
    .TminPsat = -73.15, .TmaxPsat = 183.68, .TminD_L = -73.15, .TmaxD_L = 176.85,
    .TminH_L = -73.15, .TmaxH_L = 176.85, .TminS_L = -73.15, .TmaxS_L = 176.85,
    .Tmin_V_K = 200, .Tmax_V_K = 480, .Pmax_V = 30.0,
    .DensityLabel = "",
};

}  // namespace

KX_CORRELATION_FLUID_UNIT_BODY(TR123, R123, R123Object, kR123)
