// The host's call library. The add-in reaches the host only through the
// callback of the host program, so nothing here is called on that road;
// the host program links this library as the spreadsheet program does.
#pragma once

#include <cstdint>

#define KX_XLCALL32_EXPORTS(X) \
    X(XLCallVer)

extern "C" {
// Version of the call interface: 12 in the high byte.
std::int32_t XLCallVer();
}
