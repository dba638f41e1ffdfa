// The one frame around every exported property function: the caller's
// message emptied, code 0, result 0; the body runs; any exception or trapped
// floating-point fault becomes code 1 with origin + "; Unknown error."; a
// non-finite result never leaves with code 0. No exception leaves the frame,
// and the caller's floating-point status flags are left as they were.
#pragma once

#include <cfenv>
#include <cmath>
#include <cstdint>
#include <string_view>

#include "KX_Export.h"
#include "SysMath.h"
#include "SysString.h"

namespace kx {

// The body is called as body(ErrMsg, ErrMsgMax, ErrCode&) with ErrMsgMax
// already clamped to 0..255 and a valid message buffer and code.
// The origin is libCode + "_" + name (or libCode alone when name is empty);
// it is put together only when a message needs it.
template <class Body>
double PropertyFrame(std::string_view libCode, std::string_view name, unsigned char* ErrMsg,
                     std::int32_t ErrMsgMax, std::int32_t* ErrCode, Body&& body) noexcept {
    unsigned char scratch[256];
    unsigned char* msg = ErrMsg ? ErrMsg : scratch;
    const std::int32_t max = ErrMsgMax < 0 ? 0 : (ErrMsgMax > 255 ? 255 : ErrMsgMax);
    std::int32_t code = 0;
    double result = 0;
    msg[0] = 0;

    // Only the trapped flags need a clean start: a fault is told by them
    // alone. The caller's inexact or underflow flag may stay raised during
    // the call (nothing reads them), which saves a status write per call.
    const int callerFlags = FpFlags();
    if (callerFlags & kTrappedFlags) FpClearFlags(callerFlags & kTrappedFlags);
    bool fault = false;
    try {
        result = body(msg, max, code);
    } catch (...) {
        fault = true;
    }
    FpSettle(result);
    // One look at the status word tells a trapped fault of a body that
    // answered (as FpCheck would) and whether the caller's flags need
    // writing back.
    const int flags = FpFlags();
    if (code == 0 && ((flags & kTrappedFlags) || !std::isfinite(result))) fault = true;
    const bool generic = fault || (code != 0 && msg[0] == 0 && max > 0);
    if (generic) {
        // An exception, a fault or a failure without its own text: the
        // generic message. A body that failed with its own message keeps it.
        code = code == 0 || fault ? 1 : code;
        ShortString text(libCode);
        if (!name.empty()) text += "_", text += name;
        SetMsg(msg, max, text + "; Unknown error.");
    }
    if (code != 0) result = 0;
    if (ErrCode) *ErrCode = code;
    if (generic || flags != callerFlags) FpRestoreFlags(callerFlags);
    return result;
}

template <class Body>
double PropertyFrame(std::string_view origin, unsigned char* ErrMsg, std::int32_t ErrMsgMax,
                     std::int32_t* ErrCode, Body&& body) noexcept {
    return PropertyFrame(origin, std::string_view(), ErrMsg, ErrMsgMax, ErrCode, static_cast<Body&&>(body));
}

}  // namespace kx
