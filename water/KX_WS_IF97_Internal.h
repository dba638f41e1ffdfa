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

// The same saturated states solved to the last bits by Newton's method on
// the equal-pressure and equal-Gibbs-energy conditions at T; the Maxwell
// iteration above stops at a relative 1e-6 in pressure, so the two differ
// by that much. False when Newton's method does not settle.
bool R3_SaturatedEnthalpiesNewton(double T, double& hL, double& hV);

// Region 3 enthalpy at (p,T); exactly on the saturation line, the vapour or
// the liquid state instead of a failed volume.
double R3_HPT_OnLine(double p, double T, bool vapour);
// Region 3 volume at (p,T) as a property: the liquid exactly on the
// saturation line, a failed value when the volume search fails.
double R3_VolumePT(double p, double T);

}  // namespace kx::if97
