// R134a: vapour pressure, vapour equation with a constant and two power
// heat-capacity terms, and saturated-liquid correlations; reference state
// h' = 200 kJ/kg, s' = 1 kJ/(kg K) at 0 °C.
#include "libraries/purefluid/correlation/R134aObject.h"

namespace {

using namespace kx;

constexpr TSaturationTerm kVapourPressure[] = {
    {-7.7057291, 1}, {2.4186313, 1.5}, {-2.1848312, 2}, {-3.4530733, 4},
};

constexpr TResidualTerm kResidual[] = {
    {0.2201286, 1, -1.0 / 2},    // b1
    {-1.267402, 1, 1.75},        // b2
    {-0.3084991, 1, 4},          // b3
    {-0.0003546135, 1, 12},      // b4
    {0.01387313, 2, -1.0 / 4},   // c1
    {0.3353155, 2, 2.5},         // c2
    {-0.06356633, 3, 3.5},       // d1
    {0.08120353, 3, 12},         // d2
    {-0.03699965, 3, 20},        // d3
};

constexpr TIdealPowerTerm kIdealPower[] = {
    {7.292937, -1.0 / 2, 2.0 / 3, 2},        // m2, p = 1/2
    {5.154411, -3.0 / 4, 4.0 / 7, 4.0 / 3},  // m3, p = 3/4
};

constexpr TSaturationTerm kLiquidDensity[] = {
    {885.538, 1.0 / 3}, {482.517, 2.0 / 3}, {192.157, 3.25},
};

constexpr TSaturationTerm kLiquidEnthalpy[] = {
    {-0.534728, 1.0 / 2}, {-1.757777, 1.25}, {-0.928326, 3}, {-2.666564, 4}, {-30.8257, 10},
};

constexpr TCorrelationData kR134a{
    .Code = "KX_R134a_WE",
    .MolarMass = 102.032, .Tcritical = 101.03, .Pcritical = 40.56, .Dcritical = 508.0,
    .Pref = 40.56318, .VapourPressure = kVapourPressure,
    .Residual = kResidual,
    .a0 = 1.019535, .a1 = 9.047135, .mc = -0.629789,  // mc = m1
    .IdealPower = kIdealPower, .PlanckEinstein = {},
    .A0 = 518.236, .LiquidDensity = kLiquidDensity,
    .Hs = 384.07, .H0 = 0, .LiquidEnthalpy = kLiquidEnthalpy,
    .TminPsat = -103.3, .TmaxPsat = 101.03, .TminD_L = -88.15, .TmaxD_L = 99.85,
    .TminH_L = -88.15, .TmaxH_L = 99.85, .TminS_L = -88.15, .TmaxS_L = 99.85,
    .Tmin_V_K = 195, .Tmax_V_K = 455, .Pmax_V = 35.0,
    .DensityLabel = "",
};

}  // namespace

KX_CORRELATION_FLUID_UNIT_BODY(TR134a, R134a, R134aObject, kR134a)
