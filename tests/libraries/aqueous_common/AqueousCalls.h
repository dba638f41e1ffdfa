// Calling the aqueous-solution exports from tests: texts as length-prefixed
// strings, one call's answer, and rows of expected failures.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "core/SysString.h"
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

// A call that must fail with this code and a message beginning with msg.
struct TExpectedFailure {
    const char* name;
    TCallResult r;
    std::int32_t code;
    const char* msg;
};

inline void ExpectFailure(const TExpectedFailure& f, bool wholeMessage = true) {
    SCOPED_TRACE(f.name);
    EXPECT_EQ(f.r.code, f.code);
    if (wholeMessage)
        EXPECT_EQ(f.r.msg, f.msg);
    else
        EXPECT_EQ(f.r.msg.rfind(f.msg, 0), 0u) << f.r.msg;
    EXPECT_EQ(f.r.value, 0);
}
