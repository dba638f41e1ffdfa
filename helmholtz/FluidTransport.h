// Transport properties from pressure and temperature: the one frame of the
// fluids' DVPT, KVPT, TCPT. The inputs are checked against the range of the
// correlation (pressure first, then temperature), the density comes from
// DPT, an optional upper density bound is checked, and the correlation is
// evaluated at that density. Any fault gives code 1 and
// "<Code>_<Name>; Unknown error."; a failed density keeps the code and text
// of DPT behind the method's own origin. A function with no correlation
// behind it says so.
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
// this system: result 0, code 1 and "<origin>; Not available.", so that no
// made-up number is shown as a value.
inline double NotAvailable(const char* Origin, unsigned char* ErrMsg, std::int32_t ErrMsgMax, std::int32_t* ErrCode) {
    if (ErrCode) *ErrCode = 1;
    if (ErrMsg) SetMsg(ErrMsg, ErrMsgMax, ShortString(Origin) + "; Not available.");
    return 0;
}

}  // namespace kx
