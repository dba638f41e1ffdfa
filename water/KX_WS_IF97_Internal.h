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

// Region 3 enthalpy at (p,T); exactly on the saturation line, the vapour or
// the liquid state instead of a failed volume.
double R3_HPT_OnLine(double p, double T, bool vapour);
// Region 3 volume at (p,T) as a property: the liquid exactly on the
// saturation line, a failed value when the volume search fails.
double R3_VolumePT(double p, double T);

}  // namespace kx::if97
