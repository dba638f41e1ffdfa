// Transport properties from pressure and temperature: the one frame of the
// fluids' DVPT, KVPT, TCPT. The inputs are checked against the range of the
// correlation (pressure first, then temperature), the density comes from
// DPT, an optional upper density bound is checked, and the correlation is
// evaluated at that density. Any fault gives code 1 and
// "<Code>_<Name>; Unknown error."; a failed density keeps the code and text
// of DPT behind the method's own origin. A function with no correlation
// behind it answers a fixed value.
#pragma once

#include <cstdint>

#include "core/KX_Utils.h"
#include "core/PropertyFrame.h"
#include "helmholtz/HelmholzFluidObject.h"

namespace kx {

// Range of a correlation: p in bar(a), t in °C, d in kg/m³; DHigh 0 means
// no density bound.
struct TTransportRange {
    double PLow, PHigh, TLow, THigh, DHigh;
};

// Code of a density above the bound of a correlation.
constexpr std::int32_t errDensityHigh = 107;

// f(d) gives the property at density d and temperature t.
template <class Formula>
double TransportOfPT(const THelmholzFluid& F, const char* Name, double p, double t, const TTransportRange& Range,
                     unsigned char* ErrMsg, std::int32_t ErrMsgMax, std::int32_t& ErrCode, Formula f) {
    return PropertyFrame(F.Code.view(), Name, ErrMsg, ErrMsgMax, &ErrCode,
                         [&](unsigned char* m, std::int32_t mx, std::int32_t& c) -> double {
                             auto out = [&](double value, double limit, const char* specifier, const char* q,
                                            const char* unit, std::int32_t code) {
                                 return CheckRange(value, limit, specifier, F.Code, Name, q, unit, code, m, mx, c);
                             };
                             if (out(p, Range.PLow, "<", "Pressure", "bar(a)", errPressLow) ||
                                 out(p, Range.PHigh, ">", "Pressure", "bar(a)", errPressHigh) ||
                                 out(t, Range.TLow, "<", "Temperature", "\xB0" "C", errTempLow) ||
                                 out(t, Range.THigh, ">", "Temperature", "\xB0" "C", errTempHigh))
                                 return 0.0;
                             const double d = F.DPT(p, t, m, mx, c);
                             if (c != 0) {
                                 RewriteErrorMessage(m, mx, F.Code + "_" + Name);
                                 return 0.0;
                             }
                             if (Range.DHigh > 0 && out(d, Range.DHigh, ">", "Density", "kg/m3", errDensityHigh))
                                 return 0.0;
                             return f(d);
                         });
}

// The answer of a property function that has no correlation behind it in
// this system: the fixed value 999. Like every property function it empties
// the message and sets the code to 0, so that a caller's stale message is
// not shown in place of the value.
inline double NoCorrelationValue(unsigned char* ErrMsg, std::int32_t* ErrCode) {
    if (ErrMsg) ErrMsg[0] = 0;
    if (ErrCode) *ErrCode = 0;
    return 999;
}

}  // namespace kx
