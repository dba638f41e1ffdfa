// Whether a text is a number in the process's number format.
#pragma once

#include "core/SysString.h"

namespace kx {

// True when the text, without surrounding blanks, is a decimal number
// written with the format's decimal separator (an optional sign, digits,
// an optional exponent); Value receives it.
bool IsValidFloatText(const ShortString& Text, double* Value = nullptr);

}  // namespace kx
