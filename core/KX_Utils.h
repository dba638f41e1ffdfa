// Range checks and the message texts of every property function.
#pragma once

#include <cstdint>

#include "SysString.h"

namespace kx {

// Error codes shared by the libraries.
enum : std::int32_t {
    errOK = 0,
    errUnknown = 1,
    errTempLow = 2,
    errTempHigh = 3,
    errPressLow = 4,
    errPressHigh = 5,
    errFractionLow = 6,
    errFractionHigh = 7,
    errEnthalpyLow = 8,
    errEnthalpyHigh = 9,
    errEntropyLow = 10,
    errEntropyHigh = 11,
    errNoConvergence = 26,
};

// The smallest pressure (bar) of a range that otherwise reaches down to 0:
// below it a gas's volume R T / P and its square overflow the doubles; at
// it every gas is ideal to the last digit.
inline constexpr double kLowestPressure = 1e-150;

// Tests Value against Limit under Specifier ("<", "<=", ">", ">=": the
// relation under which the check fails). Empty text when the value passes,
// else "<LibCode>_<FunctionName>; <Quantity> lower than minimum value of
// <limit> <Unit>." and its kin; never throws.
ShortString RangeCheck(double Value, double Limit, const ShortString& Specifier, const ShortString& LibCode,
                       const ShortString& FunctionName, const ShortString& Quantity, const ShortString& Unit);

// Gives a nested function's message the caller's origin: everything up to
// and including the last ";" is replaced by NewOrigin + ";". Only the low
// eight bits of ErrMsgMax count.
void RewriteErrorMessage(unsigned char* ErrMsg, std::int32_t ErrMsgMax, const ShortString& NewOrigin);

// Convenience for property functions: runs RangeCheck and, on a failure,
// copies the text into the buffer and sets the code. Returns true when the
// check failed (the caller then stops with result 0).
bool CheckRange(double Value, double Limit, const char* Specifier, const ShortString& LibCode,
                const ShortString& FunctionName, const char* Quantity, const char* Unit, std::int32_t FailCode,
                unsigned char* ErrMsg, std::int32_t ErrMsgMax, std::int32_t& ErrCode);

}  // namespace kx
