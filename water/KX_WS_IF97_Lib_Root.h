// IAPWS-IF97 water and steam in SI units: constants, region boundaries and
// selection, the equations of regions 1, 2, 3 and 5 with the backward
// equations, the root finder and minimum search they use, the operations by
// input pair that the library's exported functions call, and the transport
// properties (viscosity, thermal conductivity, isentropic exponent).
//
// Everything lives in namespace kx as plain functions of doubles.
// Units: p in Pa, T in K, h in J/kg, s, cp, cv in J/(kg K), v in m3/kg,
// w in m/s, viscosity in micropascal seconds, conductivity in W/(m K);
// the vapour fraction x runs from 0 to 1.
//
// No function here writes a message or sets an error code. Inputs outside
// an operation's range give fixed values:
//  - region code -10 for a state outside every region;
//  - properties from (p,T) outside every region: 0;
//  - saturated states outside the saturation line's range: 0;
//  - IF97_TXPH / IF97_TXPS / IF97_TPS outside every region: 173.15 K
//    (IF97_TXPH reports the vapour fraction -1, IF97_TXPS 0);
//  - IF97_TPH for p <= 0, p > 1e8 Pa, h below the value at 273.15 K or above
//    the value at the highest temperature of the pressure (2273.15 K below
//    1e7 Pa, else 1073.15 K), or without convergence: 0 K.
// The operations by (p,h) and (p,s) select the region from boundary fits;
// a state inside the exact range (273.15 K to the highest temperature) that
// a fit places outside takes the region of its exact boundary, so 173.15 K
// and the fixed fractions come only from states outside that range.
// Root searches answer -1 when the bracket holds no sign change and -2 when
// they do not converge (IF97_RootNoSignChange, IF97_RootNoConvergence);
// temperature and volume operations built on them pass these on as they are.
// Region 3: IF97_R3_VPT answers -1 exactly on the saturation line; the
// (p,T) properties there (IF97_R3_HPT ..., IF97_VPT ...) take the liquid,
// IF97_HPT with phase hint 1 the vapour. A failed region 3 computation (a
// volume search without a root, the Maxwell equal-area iteration not
// converging within IF97_MaxwellMaxPasses passes) gives a quiet NaN
// (IF97_Failed, tested by IF97_IsFailed) in every value built on it; a
// temperature operation answers IF97_RootNoConvergence instead, and the
// phase-hinted enthalpies IF97_HPT_Liquid / IF97_HPT_Vapour answer 0. The
// (p,h)/(p,s) properties IF97_SPH, IF97_VPH, IF97_HPS, IF97_VPS answer NaN
// when their temperature search fails.
// Within about 1e-4 K of the critical temperature the region 3 isotherm has
// no loop: both saturated states are then the one volume at the saturation
// pressure.
// No function allocates, locks or keeps state; all are re-entrant.
#pragma once

#include <cmath>
#include <cstdint>
#include <limits>

namespace kx {

// ---- constants -------------------------------------------------------------
inline constexpr char IF97_LibCode[] = "KX_WS_IF97";
inline constexpr double IF97_R = 461.526;               // J/(kg K)
inline constexpr double IF97_MolarMass = 18.015257;     // kg/kmol
inline constexpr double IF97_Tc = 647.096;              // K
inline constexpr double IF97_Pc = 22064000.0;           // Pa
inline constexpr double IF97_Tt = 273.16;               // K
inline constexpr double IF97_Pt = 611.213;              // Pa (saturation pressure at 273.15 K)
inline constexpr double IF97_PaPerBar = 100000.0;       // Pa
inline constexpr double IF97_CelsiusOffset = 273.15;    // K
inline constexpr double IF97_Tmin = 273.15;             // K, lowest temperature
inline constexpr double IF97_Tmax = 1073.15;            // K, highest of regions 1 to 3
inline constexpr double IF97_Tmax5 = 2273.15;           // K, highest of region 5
inline constexpr double IF97_PmaxValue = 1e8;           // Pa, highest pressure
inline constexpr double IF97_Pmax5 = 1e7;               // Pa, highest pressure of region 5
inline constexpr double IF97_Ps13 = 16529164.3;         // Pa, B23 pressure at 623.15 K
inline constexpr double IF97_T13 = 623.15;              // K, boundary of regions 1 and 3
inline constexpr double IF97_PLowBand = 611.657;        // Pa, low band of (p,h), (p,s) selection
inline constexpr double IF97_PMinBand = 1e-8;           // Pa, lowest pressure of (p,h), (p,s) selection
inline constexpr double IF97_TminSelect = 273.14999999; // K, lowest temperature of (p,T) selection

// Region codes.
inline constexpr std::int32_t IF97_RegionNone = -10;
inline constexpr std::int32_t IF97_RegionSat = 4;

// Failure results.
inline constexpr double IF97_RootNoSignChange = -1.0;
inline constexpr double IF97_RootNoConvergence = -2.0;
inline constexpr double IF97_OutsideTemperature = 173.15;  // K, of IF97_TXPH/TXPS/TPS
inline constexpr int IF97_MaxwellMaxPasses = 200;
inline constexpr double IF97_Failed = std::numeric_limits<double>::quiet_NaN();
inline bool IF97_IsFailed(double v) { return std::isnan(v); }

// ---- numerical tools -------------------------------------------------------
// f(x1, x2): the region functions of two doubles are passed directly.
using TIF97Function = double (*)(double, double);

// Brent's method for f = target on [a, b]. mode 1 varies the first argument
// of f (the second held at fixed), mode 2 the second (the first held at
// fixed); any other mode answers -1. Relative tolerance 1e-8, at most 100
// iterations; -1 without a sign change, -2 without convergence.
double IF97_FindRoot(TIF97Function f, double a, double b, double target, double fixed,
                     std::int32_t mode);
// Golden-section search with a parabolic step for the smallest sign * f(x,
// fixed) on [x1, x2]; relative tolerance 1e-6, at most 40 iterations.
double IF97_GoldenSearch(TIF97Function f, double x1, double x2, double fixed, std::int32_t sign);

// ---- boundaries and region selection ---------------------------------------
std::int32_t IF97_RegionPT(double p, double T);
std::int32_t IF97_RegionPH(double p, double h);
std::int32_t IF97_RegionPS(double p, double s);
// The region the operations by (p,h) and (p,s) use: that of the fits above,
// except that a state inside the exact range (between the values at
// 273.15 K and at the highest temperature of the pressure) gets a region
// even where a fit places it outside. -10 therefore means out of range.
std::int32_t IF97_RegionPH_Admitted(double p, double h);
std::int32_t IF97_RegionPS_Admitted(double p, double s);
double IF97_PsatT(double T);  // 0 above Tc
double IF97_TsatP(double p);  // 0 above pc
double IF97_B23_PT(double T);
double IF97_B23_TP(double p);
double IF97_Pmax();           // 1e8 Pa

// ---- regions 1, 2, 5 (p, T) ------------------------------------------------
double IF97_R1_VPT(double p, double T);
double IF97_R1_HPT(double p, double T);
double IF97_R1_SPT(double p, double T);
double IF97_R1_CpPT(double p, double T);
double IF97_R1_CvPT(double p, double T);
double IF97_R1_WPT(double p, double T);
double IF97_R2_VPT(double p, double T);
double IF97_R2_HPT(double p, double T);
double IF97_R2_SPT(double p, double T);
double IF97_R2_CpPT(double p, double T);
double IF97_R2_CvPT(double p, double T);
double IF97_R2_WPT(double p, double T);
double IF97_R5_VPT(double p, double T);
double IF97_R5_HPT(double p, double T);
double IF97_R5_SPT(double p, double T);
double IF97_R5_CpPT(double p, double T);
double IF97_R5_CvPT(double p, double T);
double IF97_R5_WPT(double p, double T);

// Temperatures in regions 1, 2, 5.
double IF97_R1_TPS(double p, double s);        // backward equation
double IF97_R1_TPH(double p, double h);        // exact inverse by root finding
double IF97_R1_TPS_Solve(double p, double s);  // exact inverse by root finding
double IF97_B2bc_PH(double h);
double IF97_R2_TPH(double p, double h);        // backward equations 2a, 2b, 2c
double IF97_R2_TPS(double p, double s);
double IF97_R5_TPH(double p, double h);
double IF97_R5_TPS(double p, double s);

// ---- region 3 ---------------------------------------------------------------
double IF97_R3_PVT(double v, double T);
double IF97_R3_HVT(double v, double T);
double IF97_R3_SVT(double v, double T);
double IF97_R3_CpVT(double v, double T);
double IF97_R3_CvVT(double v, double T);
double IF97_R3_WVT(double v, double T);
// -1 exactly on the saturation line; otherwise the root search's result.
double IF97_R3_VPT(double p, double T);
double IF97_R3_HPT(double p, double T);
double IF97_R3_SPT(double p, double T);
double IF97_R3_CpPT(double p, double T);
double IF97_R3_CvPT(double p, double T);
double IF97_R3_WPT(double p, double T);
double IF97_R3_VTX(double T, double x);  // Maxwell iteration; IF97_Failed when it fails
double IF97_R3_VPX(double p, double x);
double IF97_R3_HPX(double p, double x);
double IF97_R3_SPX(double p, double x);
double IF97_R3_HTX(double T, double x);
double IF97_R3_STX(double T, double x);
double IF97_R3_TPH(double p, double h);
double IF97_R3_TPS(double p, double s);
double IF97_R3_XPH(double p, double h);
double IF97_R3_XPS(double p, double s);
double IF97_R3_XTH(double T, double h);
double IF97_R3_XTS(double T, double s);

// ---- saturated states of regions 1 and 2 -------------------------------------
double IF97_R4_XPH(double p, double h);
double IF97_R4_XPS(double p, double s);
double IF97_R4_XTH(double T, double h);
double IF97_R4_XTS(double T, double s);
double IF97_R4_HPX(double p, double x);
double IF97_R4_SPX(double p, double x);
double IF97_R4_VPX(double p, double x);
double IF97_R4_HTX(double T, double x);
double IF97_R4_STX(double T, double x);
double IF97_R4_VTX(double T, double x);

// ---- operations by input pair -------------------------------------------------
double IF97_VPT(double p, double T);
double IF97_SPT(double p, double T);
double IF97_CpPT(double p, double T);
double IF97_CvPT(double p, double T);
double IF97_WPT(double p, double T);
// Phase hint: -1 by region, 0 liquid side, 1 vapour side; any other value -1.
double IF97_HPT(double p, double T, std::int32_t phase);
double IF97_HPT_Liquid(double p, double T);
double IF97_HPT_Vapour(double p, double T);
double IF97_HPX(double p, double x);
double IF97_SPX(double p, double x);
double IF97_VPX(double p, double x);
double IF97_HTX(double T, double x);
double IF97_STX(double T, double x);
double IF97_VTX(double T, double x);
double IF97_XPH(double p, double h);
double IF97_XPS(double p, double s);
double IF97_XTH(double T, double h);
double IF97_XTS(double T, double s);
// The temperature where IF97_HPT (with the phase hint of the state's side of
// saturation) meets h to 0.001 J/kg, the saturation temperature for a
// two-phase state, the boundary temperature for an h inside the small step
// of h(T) where two regions meet. Started from the IF97 backward equations
// T(p,h) (region 1, 2a/2b/2c, SR3-03 3a/3b) and polished by Newton steps on
// the basic equations; a bracketed search where those do not settle.
double IF97_TPH(double p, double h);
double IF97_TXPH(double p, double h, double& x);
double IF97_TXPS(double p, double s, double& x);
double IF97_TPS(double p, double s);
double IF97_SPH(double p, double h);
double IF97_VPH(double p, double h);
double IF97_HPS(double p, double s);
double IF97_VPS(double p, double s);

// ---- transport and derived properties (KX_WS_IF97_Transport.cpp) -------------
double IF97_DVVT(double v, double T);  // micropascal seconds
double IF97_DVPT(double p, double T);  // micropascal seconds
double IF97_TCPT(double p, double T);  // W/(m K)
double IF97_KPT(double p, double T);   // isentropic exponent

}  // namespace kx
