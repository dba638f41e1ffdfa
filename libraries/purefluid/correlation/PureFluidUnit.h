// The framework unit's start and end: it holds no objects of its own, but
// the library starts it before the fluid units, as their order requires.
#pragma once

inline void PureFluidObject_Initialize() {}
inline void PureFluidObject_Finalize() {}
