// A one-dimensional array of numbers: polynomial coefficients, interpolation
// data and cash flows read from a worksheet range. The add-in builds the
// objects and the interpolation library reads them, so both compile this
// one definition: an owning list whose items hold nothing but their Value.
#pragma once

#include <cstdint>

#include "core/SysClasses.h"
#include "core/SysString.h"

namespace kx {

class TD1ArrayValue {
public:
    double Value = 0;
};

// Positions from 0; the array owns its values and frees them from the last
// to the first.
class TD1Array : public TObjectList<TD1ArrayValue> {
public:
    TD1Array() = default;

    void Empty() { Clear(); }
    void AddValue(double x);
    // The Value at Index; 0 for an index outside the array.
    double GetValue(std::int32_t Index) const;

    // The sum of GetValue(i) x^i from i = 0 (x^0 = 1, also for x = 0); 0 for
    // an empty array. The message is emptied first; a fault in the arithmetic
    // (an overflow, a value that is no number) gives Origin + "; Unknown
    // error." cut to ErrMsgMax, and 0. The code is taken by value: the caller
    // learns of a failure from the message alone.
    double Polynomial(double x, const ShortString& Origin, unsigned char* ErrMsg, std::int32_t ErrMsgMax,
                      std::int32_t ErrCode) const;
};

}  // namespace kx
