// Functions of pressure and temperature beyond the standard set (transport
// properties, surface tension), as parametrised tables called through the
// wrappers: the code and the beginning of the message for a state, and the
// Prandtl number against cp η / λ of the same state. A fluid's test file lists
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

// The Prandtl number of a state and cp, η and λ of the same state, all
// through the wrappers.
struct TPrandtlCheck {
    const char* name;
    TPTFunction Pr, Cp, DV, TC;
    double p, t;
};

inline void PrintTo(const TRangeCheck& c, std::ostream* os) { *os << c.name; }
inline void PrintTo(const TPrandtlCheck& c, std::ostream* os) { *os << c.name; }

class FluidRange : public ::testing::TestWithParam<TRangeCheck> {};
class FluidPrandtl : public ::testing::TestWithParam<TPrandtlCheck> {};

// A message buffer and code for one call of a property method.
struct TCall {
    unsigned char msg[256] = {};
    std::int32_t code = -1;
    std::string Msg() const { return kx::GetMsg(msg).str(); }
};
