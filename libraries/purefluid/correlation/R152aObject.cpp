// R152a: vapour pressure, vapour equation with three power heat-capacity
// terms (no constant term), and saturated-liquid correlations; reference
// state h' = 200 kJ/kg, s' = 1 kJ/(kg K) at 0 °C.
#include "libraries/purefluid/correlation/R152aObject.h"

namespace {

using namespace kx;

constexpr TSaturationTerm kVapourPressure[] = {
    {-7.4284069, 1}, {1.8245044, 1.5}, {-3.4110761, 2.5}, {2.3252755, 3}, {-3.5077925, 4.25},
};

constexpr TResidualTerm kResidual[] = {
    {0.35155006, 1, 1.0 / 4},    // b1
    {-1.621686, 1, 1.75},        // b2
    {-0.42912696, 1, 5.5},       // b3
    {0.23550549, 1, 6},          // b4
    {0.37846507, 2, 1.25},       // c1
    {0.09713719, 2, 9},          // c2
    {-0.01425093, 2, 15},        // c3
    {-0.0741118, 3, -1},         // d1
    {0.06161657, 3, 15},         // d2
    {-0.05413642, 3, 20},        // d3
};

constexpr TIdealPowerTerm kIdealPower[] = {
    {6.496522, -1.0 / 4, 4.0 / 5, 4},        // m1, p = 1/4
    {3.923455, -2, 1.0 / 3, 1.0 / 2},        // m2, p = 2
    {-0.668566, -4, 1.0 / 5, 1.0 / 4},       // m3, p = 4
};

constexpr TSaturationTerm kLiquidDensity[] = {
    {358.397, 1.0 / 3}, {594.808, 1.0 / 2}, {114.02, 7.0 / 3},
};

constexpr TSaturationTerm kLiquidEnthalpy[] = {
    {-0.3102657, 1.0 / 3}, {-1.716059, 1}, {-1.350532, 2}, {-5.466153, 4}, {-108.53673, 10},
};

constexpr TCorrelationData kR152a{
    .Code = "KX_R152a_WE",
    .MolarMass = 66.051, .Tcritical = 113.26, .Pcritical = 45.17, .Dcritical = 368.0,
    .Pref = 45.1681, .VapourPressure = kVapourPressure,
    .Residual = kResidual,
    .a0 = -10.87227, .a1 = 6.839515, .mc = 0,
    .IdealPower = kIdealPower, .PlanckEinstein = {},
    .A0 = 392.236, .LiquidDensity = kLiquidDensity,
    .Hs = 475.45, .H0 = 0, .LiquidEnthalpy = kLiquidEnthalpy,
    .TminPsat = -118.5, .TmaxPsat = 113.26, .TminD_L = -83.15, .TmaxD_L = 109.85,
    .TminH_L = -83.15, .TmaxH_L = 109.85, .TminS_L = -83.15, .TmaxS_L = 109.85,
    .Tmin_V_K = 190, .Tmax_V_K = 435, .Pmax_V = 35.0,
    .DensityLabel = "",
};

}  // namespace

KX_CORRELATION_FLUID_UNIT_BODY(TR152a, R152a, R152aObject, kR152a)
