// Calling the ammonia-water exports from tests: texts as length-prefixed
// strings and one call's answer.
#pragma once

#include <cstdint>
#include <string>

#include "core/SysString.h"
#include "libraries/aqueous/KX_AqNH3_WE_400/KX_AqNH3_WE_400.h"
#include "tests/libraries/ExportSweep.h"

// A length-prefixed text argument.
struct TText {
    unsigned char b[256];
    TText(const std::string& s) { kx::ShortString(s).toBuffer(b, 255); }
    operator const unsigned char*() const { return b; }
};

// f(args..., ErrMsg, 255, &ErrCode) on a fresh buffer.
template <class F, class... A>
TCallResult Call(F f, A... a) {
    return Invoke([&](unsigned char* m, std::int32_t mx, std::int32_t* c) { return f(a..., m, mx, c); });
}
