// Local gravity by the formulas of IEC and ASME, and the physical
// constants of the add-in.
#pragma once

#include <cstdint>

#include "core/SysString.h"

namespace kx {

// Gravity in m/s2 at latitude Phi (°) and height H (m). A latitude beyond
// ±90° or a height below -100 m sets the message (the value is still
// computed; the message hides it in the cell).
double Gravity_IEC(double Phi, double H, unsigned char* ErrMsg, std::int32_t ErrMsgMax);
double Gravity_ASME(double Phi, double H, unsigned char* ErrMsg, std::int32_t ErrMsgMax);

}  // namespace kx
