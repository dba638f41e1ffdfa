// Number formatting of the system's messages. Output depends only on the
// process-wide FormatSettings, never on the C locale.
#pragma once

#include "SysString.h"

namespace kx {

struct TFormatSettings {
    char DecimalSeparator = '.';
};

// Process-wide; read by every message that prints a number.
extern TFormatSettings FormatSettings;

enum class TFloatFormat { ffFixed };

// Fixed format: the value is rounded once, at the coarser of Precision
// significant digits and Digits decimals, and written with exactly Digits
// decimals. A value with more than Precision integer digits is written in
// exponent notation (d.dddddE+n).
ShortString FloatToStrF(double Value, TFloatFormat Format, int Precision, int Digits);

}  // namespace kx
