// The export frame of the gas libraries: the shared property frame (message
// emptied, code and result 0, floating-point faults caught, caller's flags
// kept) with the gas libraries' own text for an unexpected failure, which
// differs from the shared one by export ("; Unknown Error." in most, the
// caller's origin + "Unknown error during fraction conversion." in the
// conversion, "; Unknown error." in a few).
#pragma once

#include <cmath>
#include <cstdint>
#include <string_view>

#include "core/KX_Utils.h"
#include "core/PropertyFrame.h"
#include "core/SysMath.h"
#include "core/SysString.h"

namespace kx::gas {

constexpr std::string_view kUnknownError = "; Unknown Error.";
constexpr std::string_view kUnknownErrorLower = "; Unknown error.";

// body(ErrMsg, ErrMsgMax, ErrCode&) runs with a valid buffer and ErrMsgMax
// clamped to 0..255 (a capacity of 256 or more counts as 255). On any
// exception, trapped fault or non-finite result the message becomes the
// origin (libCode, "_" and name, or libCode alone when name is empty) +
// suffix with code 1 and the result 0; the origin is put together only then.
template <class Body>
double GasFrame(std::string_view libCode, std::string_view name, std::string_view suffix, unsigned char* ErrMsg,
                std::int32_t ErrMsgMax, std::int32_t* ErrCode, Body&& body) noexcept {
    return PropertyFrame(libCode, name, ErrMsg, ErrMsgMax, ErrCode,
                         [&](unsigned char* msg, std::int32_t max, std::int32_t& code) -> double {
                             try {
                                 double r = body(msg, max, code);
                                 if (code == 0) {
                                     FpSettle(r);
                                     FpCheck();
                                     if (!std::isfinite(r)) RaiseMathError();
                                 }
                                 return r;
                             } catch (...) {
                                 FpClear();
                                 code = 1;
                                 ShortString text(libCode);
                                 if (!name.empty()) text += "_", text += name;
                                 text += suffix;
                                 SetMsg(msg, max, text);
                                 return 0;
                             }
                         });
}

template <class Body>
double GasFrame(std::string_view prefix, std::string_view suffix, unsigned char* ErrMsg, std::int32_t ErrMsgMax,
                std::int32_t* ErrCode, Body&& body) noexcept {
    return GasFrame(prefix, std::string_view(), suffix, ErrMsg, ErrMsgMax, ErrCode, static_cast<Body&&>(body));
}

// The pressure checks of a property export, in their order: not above 0,
// below PMin, above PMax (codes 4, 4, 5). The natural-gas and Lee-Kesler
// exports take kPMinGas as PMin: below 1e-6 bar the density solvers'
// pressure tolerances exceed the pressure itself and the dilute-gas values
// underflow, so a smaller positive pressure is refused like zero instead of
// ending in a failed iteration. A PMin of 0 adds no check of its own.
constexpr double kPMinGas = 1e-6;
inline bool PressureFails(const ShortString& lib, const ShortString& fn, double P, double PMin, double PMax,
                          unsigned char* msg, std::int32_t max, std::int32_t& code) {
    return CheckRange(P, 0, "<=", lib, fn, "Pressure", "bar(a)", errPressLow, msg, max, code) ||
           CheckRange(P, PMin, "<", lib, fn, "Pressure", "bar(a)", errPressLow, msg, max, code) ||
           CheckRange(P, PMax, ">", lib, fn, "Pressure", "bar(a)", errPressHigh, msg, max, code);
}

// A bare text of an inner routine gets the export's origin in front:
// origin + "; " + text, cut at 254 characters and then to the capacity.
inline void PrefixMsg(unsigned char* ErrMsg, std::int32_t ErrMsgMax, std::string_view origin) {
    ShortString text(origin);
    text += "; ";
    text += GetMsg(ErrMsg);
    text.truncate(254);
    SetMsg(ErrMsg, ErrMsgMax, text);
}

}  // namespace kx::gas
