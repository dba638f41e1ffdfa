// The range checks of one property-function call: each check runs
// CheckRange with the library code and the function name, and on a failure
// leaves the text in the call's message buffer and the code of the bound.
// Used by the seawater and lithium bromide-water libraries and their
// stand-in neighbours.
#pragma once

#include <cstdint>

#include "core/KX_Utils.h"

namespace kx {

class TRangeChecks {
public:
    TRangeChecks(const char* lib, const char* fn, unsigned char* msg, std::int32_t max, std::int32_t& code)
        : lib(lib), fn(fn), msg(msg), max(max), code(code) {}

    // True when the check failed.
    bool Below(double v, double limit, const char* quantity, const char* unit, std::int32_t fail) {
        return CheckRange(v, limit, "<", lib, fn, quantity, unit, fail, msg, max, code);
    }
    bool Above(double v, double limit, const char* quantity, const char* unit, std::int32_t fail) {
        return CheckRange(v, limit, ">", lib, fn, quantity, unit, fail, msg, max, code);
    }
    bool Outside(double v, double lo, double hi, const char* quantity, const char* unit, std::int32_t failLo,
                 std::int32_t failHi) {
        return Below(v, lo, quantity, unit, failLo) || Above(v, hi, quantity, unit, failHi);
    }
    bool Temperature(double T, double lo, double hi) {
        return Outside(T, lo, hi, "Temperature", "\xB0" "C", errTempLow, errTempHigh);
    }
    // Fails with the code and "<lib>_<fn>; <text>".
    double Fail(std::int32_t failCode, const ShortString& text) {
        code = failCode;
        SetMsg(msg, max, ShortString(lib) + "_" + fn + "; " + text);
        return 0;
    }

    const char* lib;
    const char* fn;
    unsigned char* msg;
    std::int32_t max;
    std::int32_t& code;
};

}  // namespace kx
