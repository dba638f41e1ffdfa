// Functions of pressure and temperature beyond the standard set (transport
// properties, surface tension), as parametrised tables called through the
// wrappers: the code and the beginning of the message for a state, and the
// answer of a function without a correlation. A fluid's test file lists
// its rows and instantiates the suites; the checks are written once in
// TransportChecks.cpp.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>

#include "core/SysString.h"
#include "tests/helmholtz/FluidChecks.h"

using TPTFunction = double (*)(double P, double T, unsigned char* ErrMsg, std::int32_t ErrMsgMax,
                               std::int32_t* ErrCode);

// The result is 0 with the code and a message that begins with msgStart,
// or positive with code 0 and an empty message when code is 0.
struct TRangeCheck {
    const char* name;
    TPTFunction f;
    double p, t;
    std::int32_t code;
    const char* msgStart;
};

// A function without a correlation behind it: result 0, code 1 and
// "<origin>; Not available." at any input.
struct TFixedValueCheck {
    const char* name;
    TPTFunction f;
    const char* origin;
};

inline void PrintTo(const TRangeCheck& c, std::ostream* os) { *os << c.name; }
inline void PrintTo(const TFixedValueCheck& c, std::ostream* os) { *os << c.name; }

class FluidRange : public ::testing::TestWithParam<TRangeCheck> {};
class FluidFixedValue : public ::testing::TestWithParam<TFixedValueCheck> {};

// A message buffer and code for one call of a property method.
struct TCall {
    unsigned char msg[256] = {};
    std::int32_t code = -1;
    std::string Msg() const { return kx::GetMsg(msg).str(); }
};
