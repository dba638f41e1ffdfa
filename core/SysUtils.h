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

enum class TFloatFormat { ffFixed, ffGeneral };

// Fixed format: the value is rounded once, at the coarser of Precision
// significant digits and Digits decimals, and written with exactly Digits
// decimals. A value with more than Precision integer digits is written in
// exponent notation (d.dddddE+n).
//
// General format: the value rounded to Precision significant digits,
// trailing zeros dropped; fixed notation while the integer part has at most
// Precision digits and the rounded magnitude is at least 0.00001, otherwise
// d.dddE<exponent> with no "+" and at least Digits (0..4) exponent digits:
// precision 5 and 4 exponent digits give "1.2346E0005", "1.5E-0010".
ShortString FloatToStrF(double Value, TFloatFormat Format, int Precision, int Digits);

// The general format with 15 significant digits and no minimum of exponent
// digits: the shortest text of a display value ("0.3", "1E20", "-2.5E-7").
ShortString FloatToStr(double Value);

}  // namespace kx
