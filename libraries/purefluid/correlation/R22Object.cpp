// R22: vapour pressure, vapour equation with a constant and four
// Planck-Einstein heat-capacity terms, and saturated-liquid correlations;
// reference state h' = 200 kJ/kg, s' = 1 kJ/(kg K) at 0 °C.
#include "libraries/purefluid/correlation/R22Object.h"

namespace {

using namespace kx;

constexpr TSaturationTerm kVapourPressure[] = {
    {-7.1394518, 1}, {2.1352753, 1.5}, {-1.7610879, 2}, {-3.016996, 4.25},
};

constexpr TResidualTerm kResidual[] = {
    {0.91600051, 1, 0},          // b1
    {-1.3251568, 1, 1.0 / 2},    // b2
    {-0.87067173, 1, 2.75},      // b3
    {-0.000557053, 1, 12},       // b4
    {0.06899598, 2, -1.0 / 2},   // c1
    {0.20239048, 2, 2.75},       // c2
    {0.10077497, 3, 12},         // d1
    {-0.07089631, 3, 15},        // d2
    {-0.0045428931, 3, 20},      // d3
};

constexpr TPlanckEinsteinTerm kPlanckEinstein[] = {
    // m, Vo
    {3.9321463, 4.82421333},   // m1, Vo1
    {1.1007467, 11.392964},    // m2, Vo2
    {1.8712909, 2.82862148},   // m3, Vo3
    {2.2270666, 1.55580861},   // m4, Vo4
};

constexpr TSaturationTerm kLiquidDensity[] = {
    {2319.228, 1.0 / 2}, {-1297.809, 2.0 / 3}, {382.565, 4.0 / 3}, {65.957, 13.0 / 3},
};

constexpr TSaturationTerm kLiquidEnthalpy[] = {
    {-0.583474, 1.0 / 2}, {-1.4249663, 1.25}, {-1.5071151, 3}, {-3.6045226, 6}, {-20.250411, 12},
};

constexpr TCorrelationData kR22{
    .Code = "KX_R22_WE",
    .MolarMass = 86.469, .Tcritical = 96.13, .Pcritical = 49.89, .Dcritical = 520.0,
    .Pref = 49.8844, .VapourPressure = kVapourPressure,
    .Residual = kResidual,
    .a0 = 11.882967, .a1 = 8.092478, .mc = 4.0067158,  // mc = m0
    .IdealPower = {}, .PlanckEinstein = kPlanckEinstein,
    .A0 = 563.604, .LiquidDensity = kLiquidDensity,
    .Hs = 360.93, .H0 = 0, .LiquidEnthalpy = kLiquidEnthalpy,
    .TminPsat = -103.15, .TmaxPsat = 96.13, .TminD_L = -103.15, .TmaxD_L = 91.85,
    .TminH_L = -103.15, .TmaxH_L = 91.85, .TminS_L = -83.15, .TmaxS_L = 91.85,
    .Tmin_V_K = 190, .Tmax_V_K = 450, .Pmax_V = 35.0,
    .DensityLabel = "",
};

}  // namespace

KX_CORRELATION_FLUID_UNIT_BODY(TR22, R22, R22Object, kR22)
