// Shared pieces of the water unit's implementation files; not part of the
// unit's interface.
#pragma once

#include "core/MathUtils.h"
#include "core/SysMath.h"
#include "water/KX_WS_IF97_Lib_Root.h"
#include "water/KX_WS_IF97_Series.h"

namespace kx::if97 {

// A vapour fraction clamped to 0..1; a failed value stays failed.
inline double ClampFraction(double x) {
    if (IF97_IsFailed(x)) return x;
    return MinValue2(MaxValue2(x, 0.0), 1.0);
}

// Lever rule between two saturated states, x clamped to 0..1.
inline double Mix(double liquid, double vapour, double x) {
    return liquid + ClampFraction(x) * (vapour - liquid);
}

// True when a root search or volume search has given one of its failure
// results (-1, -2) or a failed saturated state.
inline bool SearchFailed(double v) { return IF97_IsFailed(v) || v < 0; }

// Enthalpy and isobaric heat capacity at (p,T) from one evaluation of the
// basic equation of regions 1, 2 and 5.
struct THCp {
    double h, cp;
};
THCp R1_HCpPT(double p, double T);
THCp R2_HCpPT(double p, double T);
THCp R5_HCpPT(double p, double T);

// The IF97 backward equations T(p,h) as published, without the limits of
// IF97_R2_TPH: region 1, region 2 (subregions 2a, 2b, 2c) and region 3
// (subregions 3a, 3b, split by the boundary h3ab(p)); with the region 3
// backward volume v(p,h). Starting values of the exact inverse.
double R1_TPH_Backward(double p, double h);
double R2_TPH_Backward(double p, double h);
double R3_H3ab(double p);
double R3_TPH_Backward(double p, double h);
double R3_VPH_Backward(double p, double h);

// Region 3 state of pressure p and enthalpy h on the basic equation itself:
// Newton's method in density and temperature from the backward equations.
// side 0 asks for a liquid volume, 1 for a vapour volume, -1 for any
// mechanically stable one. False when it does not converge to such a state.
bool R3_StatePH(double p, double h, std::int32_t side, double& v, double& T);

// The saturated enthalpies IF97_R3_HPX(p, 0) and IF97_R3_HPX(p, 1) from one
// Maxwell iteration; false when it fails.
bool R3_SaturatedEnthalpies(double p, double& hL, double& hV);

// The saturated states at T by Newton's method on the equal-pressure and
// equal-Gibbs-energy conditions, to a relative density step 'tolerance'
// (1e-12: to the last bits, away from the critical point). The Maxwell
// iteration above stops at a relative 1e-6 in pressure, so the two differ
// by that much. False when Newton's method does not settle.
struct TR3Saturated {
    double hL, hV, sL, sV;
};
bool R3_SaturatedNewton(double T, double tolerance, TR3Saturated& sat);

// Saturation pressure of region 3 from the enthalpy or the entropy of a
// saturated state (the boundary equations of SR3-03), between the saturated
// states at 623.15 K.
double R3_PsatH(double h);
double R3_PsatS(double s);

// Whether (p, h) or (p, s) lies under the boundary equations' saturation
// dome of region 3 (from 16.53 MPa to the critical pressure): a cheap guess
// of which test to make first, never an answer.
bool R3_LikelyTwoPhase(double p, double y, bool entropy);

// Whether h (or s) lies well inside the saturated states at Ts solved by
// Newton's method (by 1e-3 of their difference below 646.85 K, by 2e-2 up
// to 647.09 K): two-phase whatever the Maxwell iteration gives. False near
// the saturated states, from 647.09 K up, and when Newton's method does not
// settle.
bool R3_WellInsideTwoPhase(double Ts, double y, bool entropy);

// Region 3 enthalpy at (p,T); exactly on the saturation line, the vapour or
// the liquid state instead of a failed volume.
double R3_HPT_OnLine(double p, double T, bool vapour);
// Region 3 volume at (p,T) as a property: the liquid exactly on the
// saturation line, a failed value when the volume search fails.
double R3_VolumePT(double p, double T);

}  // namespace kx::if97
