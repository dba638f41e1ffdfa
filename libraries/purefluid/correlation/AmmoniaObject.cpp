// Ammonia: vapour pressure, vapour equation and saturated-liquid
// correlations with their coefficients; reference state h' = 200 kJ/kg,
// s' = 1 kJ/(kg K) for the saturated liquid at 0 °C.
#include "libraries/purefluid/correlation/AmmoniaObject.h"

namespace {

using namespace kx;

constexpr TSaturationTerm kVapourPressure[] = {
    // w, x
    {-6.731962, 1},   {-3.5015526, 1.25}, {9.3251383, 1.5},
    {-6.1478322, 1.75}, {-2.8277491, 4.5}, {2.0853131, 8.5},
};

constexpr TResidualTerm kResidual[] = {
    // c, k, t
    {0.10607551, 1, -1},     // b1
    {-1.3425522, 1, 2},      // b2
    {-0.18863113, 1, 4.5},   // b3
    {-0.02513333, 1, 7},     // b4
    {0.02574382, 2, -1},     // c1
    {0.40700989, 2, 4},      // c2
    {-0.0460076, 2, 12},     // c3
    {0.003233546, 2, 15},    // c4
    {0.02849799, 3, 9},      // d1
};

constexpr TIdealPowerTerm kIdealPower[] = {
    // m, tau power, factor in H, factor in S
    {2.54985, 1.0 / 3, 3.0 / 2, -3},          // m1, p = -1/3
    {4.860791, -3.0 / 2, 2.0 / 5, 2.0 / 3},   // m2, p = 3/2
    {-2.746377, -7.0 / 4, 4.0 / 11, 4.0 / 7}, // m3, p = 7/4
};

constexpr TSaturationTerm kLiquidDensity[] = {
    {199.132, 1.0 / 3}, {440.676, 1.0 / 2}, {229.581, 11.0 / 3}, {-593.315, 6},
};

constexpr TSaturationTerm kLiquidEnthalpy[] = {
    {-0.690775, 1.0 / 3}, {4.6563165, 2.0 / 3}, {-5.4356179, 3.0 / 4}, {-1.5824712, 3}, {-100.92339, 18},
};

constexpr TCorrelationData kAmmonia{
    .Code = "KX_NH3_WE",
    .MolarMass = 17.0305, .Tcritical = 132.25, .Pcritical = 113.39, .Dcritical = 225.0,
    .Pref = 113.3926, .VapourPressure = kVapourPressure,
    .Residual = kResidual,
    .a0 = 15.81502, .a1 = 4.255726, .mc = 0,
    .IdealPower = kIdealPower, .PlanckEinstein = {},
    .A0 = 246.734, .LiquidDensity = kLiquidDensity,
    .Hs = 1954.61, .H0 = -800, .LiquidEnthalpy = kLiquidEnthalpy,
    .TminPsat = -77.65, .TmaxPsat = 132.25, .TminD_L = -77.65, .TmaxD_L = 126.85,
    .TminH_L = -77.65, .TmaxH_L = 126.85, .TminS_L = -73.15, .TmaxS_L = 126.85,
    .Tmin_V_K = 200, .Tmax_V_K = 450, .Pmax_V = 60.0,
    .DensityLabel = "D; ",
};

}  // namespace

KX_CORRELATION_FLUID_UNIT_BODY(TAmmonia, Ammonia, AmmoniaObject, kAmmonia)
