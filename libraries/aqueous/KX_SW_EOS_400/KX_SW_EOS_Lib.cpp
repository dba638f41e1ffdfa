// The seawater library KX_SW_EOS_400: practical salinity and conductivity
// (PSS-78), density and specific volume (EOS-80), freezing point, specific
// heat and sound speed by UNESCO (1983), and enthalpy and entropy by
// Simpson integration of the specific heat at zero sea pressure and of the
// equation of state, with their inverses.
//
// Pressures are sea (gauge) pressures in bar(g); the formulas that work in
// decibar get 10 P. Enthalpy and entropy are 0 at 0.01 °C and zero sea
// pressure for every salinity. No state: every call works on its arguments.
#include "core/PropertyFrame.h"
#include "libraries/aqueous/KX_SW_EOS_400/KX_SW_EOS_400.h"

#include <cmath>

#include "core/KX_Utils.h"
#include "libraries/aqueous/KX_SW_EOS_400/RangeChecks.h"
#include "libraries/aqueous/KX_SW_EOS_400/SeawaterUnesco1983.h"

using namespace kx;

namespace {

constexpr char kLib[] = "KX_SW_EOS";
constexpr double kTref = 0.01;          // °C, zero of enthalpy and entropy
constexpr double kKelvin = 273.15;
constexpr double kPaPerBar = 100000.0;
constexpr int kMaxIterations = 101;     // regula falsi of CoSaPT, TPHSa, TPSSa

// The range checks of one call, in the library's texts and codes.
class TChecks : public TRangeChecks {
public:
    TChecks(const char* fn, unsigned char* msg, std::int32_t max, std::int32_t& code)
        : TRangeChecks(kLib, fn, msg, max, code) {}

    bool Pressure(double P) { return Outside(P, 0, 1000, "Pressure", "bar(g)", errPressLow, errPressHigh); }
    bool Salinity(double Sa, double lo, double hi) { return Outside(Sa, lo, hi, "Salinity", "PSS-78", 23, 24); }
};

// A nested call left a message: it becomes "<origin>; " + that message,
// cut to 254 characters and then to the caller's capacity; the code stays.
double PrefixNested(const char* origin, unsigned char* msg, std::int32_t max) {
    ShortString text = ShortString(origin) + "; " + GetMsg(msg);
    text.truncate(254);
    SetMsg(msg, max, text);
    return 0;
}

bool Failed(const unsigned char* msg, std::int32_t code) { return code != 0 || !MsgEmpty(msg); }

// Temperature derivative of the specific volume at constant pressure,
// m3/(kg K), by a centred difference of 0.01 K each side kept inside the
// density function's range (-2 to 40 °C).
double dVdTpPTSa(double P, double T, double Sa, unsigned char* ErrMsg, std::int32_t ErrMsgMax,
                 std::int32_t* ErrCode) {
    return PropertyFrame(kLib, "dVdTpPTSa", ErrMsg, ErrMsgMax, ErrCode,
                         [&](unsigned char* msg, std::int32_t max, std::int32_t& code) {
                             const double tLo = T - 0.01 >= -2 ? T - 0.01 : T;
                             const double tHi = T + 0.01 <= 40 ? T + 0.01 : T;
                             const double dLo = KX_SW_EOS_DPTSa_(P, tLo, Sa, msg, max, &code);
                             if (code != 0) return 0.0;
                             const double dHi = KX_SW_EOS_DPTSa_(P, tHi, Sa, msg, max, &code);
                             if (code != 0) return 0.0;
                             return (1 / dHi - 1 / dLo) / (tHi - tLo);
                         });
}

// The Simpson grid of the temperature integrals from 0.01 °C to T: n
// intervals, n = T - 0.01 rounded half to even, made even and at least 2.
// Calls f(t) at every point (the shared ends once) and sums the rule; the
// last point is T itself, so that rounding never steps past the range.
// Returns false when f reported a failure.
template <class F>
bool SimpsonFromTref(double T, F&& f, double& integral) {
    if (!std::isfinite(T)) RaiseMathError();  // rounding a NaN traps on the platform
    const double span = T - kTref;
    int n = static_cast<int>(std::nearbyint(span));
    if (n % 2 != 0) ++n;
    if (n < 2) n = 2;
    const double step = span / n;
    integral = 0;
    double first = 0;
    if (!f(kTref, first)) return false;
    for (int i = 1; i <= n / 2; ++i) {
        double middle = 0, last = 0;
        if (!f(kTref + (2 * i - 1) * step, middle)) return false;
        if (!f(i == n / 2 ? T : kTref + 2 * i * step, last)) return false;
        integral += step / 3 * (first + 4 * middle + last);
        first = last;
    }
    return true;
}

// Enthalpy (kind 'H') or entropy ('S') of (P, T, Sa) after the checks.
double CaloricBody(char kind, const char* origin, double P, double T, double Sa, unsigned char* msg,
                   std::int32_t max, std::int32_t& code) {
    double integral = 0;
    const bool ok = SimpsonFromTref(T, [&](double t, double& value) {
        const double cp = KX_SW_EOS_CpPTSa_(0, t, Sa, msg, max, &code);
        value = kind == 'H' ? cp : cp / (t + kKelvin);
        return !Failed(msg, code);
    }, integral);
    if (!ok) return PrefixNested(origin, msg, max);

    const double pressures[3] = {0, P / 2, P};
    double rho[3] = {1, 1, 1}, dvdt[3];
    if (kind == 'H')
        for (int i = 0; i < 3; ++i) {
            rho[i] = KX_SW_EOS_DPTSa_(pressures[i], T, Sa, msg, max, &code);
            if (Failed(msg, code)) return PrefixNested(origin, msg, max);
        }
    for (int i = 0; i < 3; ++i) {
        dvdt[i] = dVdTpPTSa(pressures[i], T, Sa, msg, max, &code);
        if (Failed(msg, code)) return PrefixNested(origin, msg, max);
    }
    double g[3];
    for (int i = 0; i < 3; ++i) g[i] = kind == 'H' ? 1 / rho[i] - (T + kKelvin) * dvdt[i] : -dvdt[i];
    return integral + P * kPaPerBar / 6000 * (g[0] + 4 * g[1] + g[2]);
}

// Temperature from enthalpy ('H') or entropy ('S') on 0 to 35 °C by regula
// falsi to the given tolerance of the caloric value.
double InverseBody(char kind, const char* fn, const char* origin, double P, double y, double Sa,
                   unsigned char* msg, std::int32_t max, std::int32_t& code) {
    TChecks k(fn, msg, max, code);
    if (k.Pressure(P) || k.Salinity(Sa, 0, 40)) return 0;
    auto caloric = kind == 'H' ? KX_SW_EOS_HPTSa_ : KX_SW_EOS_SPTSa_;
    const char* quantity = kind == 'H' ? "Enthalpy" : "Entropy";
    const char* unit = kind == 'H' ? "kJ/kg" : "kJ/kgK";
    const double tolerance = kind == 'H' ? 0.01 : 0.00001;
    const std::int32_t failLo = kind == 'H' ? errEnthalpyLow : errEntropyLow;

    double tLo = 0, tHi = 35;
    double yLo = caloric(P, tLo, Sa, msg, max, &code);
    if (Failed(msg, code)) return PrefixNested(origin, msg, max);
    if (k.Below(y, yLo, quantity, unit, failLo)) return 0;
    double yHi = caloric(P, tHi, Sa, msg, max, &code);
    if (Failed(msg, code)) return PrefixNested(origin, msg, max);
    if (k.Above(y, yHi, quantity, unit, failLo + 1)) return 0;

    for (int i = 0; i < kMaxIterations; ++i) {
        if (y == yLo) return tLo;
        if (y == yHi) return tHi;
        const double t = tLo + (y - yLo) / (yHi - yLo) * (tHi - tLo);
        const double yt = caloric(P, t, Sa, msg, max, &code);
        if (Failed(msg, code)) return PrefixNested(origin, msg, max);
        if (std::fabs(y - yt) < tolerance) return t;
        if (yt > y)
            tHi = t, yHi = yt;
        else
            tLo = t, yLo = yt;
    }
    return k.Fail(errNoConvergence, "No convergence.");
}

// Ranges of a function of (P, T, Sa): the pressure range is common to all.
struct TStateRange {
    double tLo, tHi, saHi;  // salinity from 0
};

// The frame of a function of (P, T, Sa): pressure, temperature and
// salinity checks in this order, then the body.
template <class Body>
double StateExport(const char* fn, TStateRange r, double P, double T, double Sa, unsigned char* ErrMsg,
                   std::int32_t ErrMsgMax, std::int32_t* ErrCode, Body&& body) {
    return PropertyFrame(kLib, fn, ErrMsg, ErrMsgMax, ErrCode,
                         [&](unsigned char* msg, std::int32_t max, std::int32_t& code) {
                             TChecks k(fn, msg, max, code);
                             if (k.Pressure(P) || k.Temperature(T, r.tLo, r.tHi) || k.Salinity(Sa, 0, r.saHi))
                                 return 0.0;
                             return body(msg, max, code);
                         });
}

// A function that forwards to another export and gives its message its own
// origin: RewriteErrorMessage keeps the inner text and code.
double Rewritten(const char* origin, unsigned char* msg, std::int32_t max) {
    RewriteErrorMessage(msg, max, origin);
    return 0;
}

}  // namespace

KX_EXPORT double KX_SW_EOS_SaCoPT_(double Co, double P, double T, unsigned char* ErrMsg, std::int32_t ErrMsgMax,
                                   std::int32_t* ErrCode) {
    // A salinity outside 0.2 to 42 is returned beside its message and code:
    // the conductivity search of CoSaPT reads it.
    double salinity = 0;
    std::int32_t code = 0;
    const double r = PropertyFrame(kLib, "SaCoPT", ErrMsg, ErrMsgMax, &code,
                                   [&](unsigned char* msg, std::int32_t max, std::int32_t& c) {
                                       TChecks k("SaCoPT", msg, max, c);
                                       if (k.Pressure(P) || k.Temperature(T, -2, 35) ||
                                           k.Below(Co, 0, "Conductivity", "mS/cm", 22))
                                           return 0.0;
                                       salinity = unesco83::Salinity(Co / unesco83::kC3515, T, 10 * P);
                                       FpCheck();
                                       if (k.Salinity(salinity, 0.2, 42)) return 0.0;
                                       return salinity;
                                   });
    if (ErrCode) *ErrCode = code;
    return code == 23 || code == 24 ? salinity : r;
}

KX_EXPORT double KX_SW_EOS_CoSaPT_(double Sa, double P, double T, unsigned char* ErrMsg, std::int32_t ErrMsgMax,
                                   std::int32_t* ErrCode) {
    return PropertyFrame(kLib, "CoSaPT", ErrMsg, ErrMsgMax, ErrCode,
                         [&](unsigned char* msg, std::int32_t max, std::int32_t& code) {
                             TChecks k("CoSaPT", msg, max, code);
                             if (k.Pressure(P) || k.Temperature(T, -2, 35) || k.Salinity(Sa, 0.2, 42)) return 0.0;
                             // Only the returned salinity counts, also outside 0.2 to 42.
                             auto salinity = [&](double co) {
                                 unsigned char m[256];
                                 std::int32_t c = 0;
                                 return KX_SW_EOS_SaCoPT_(co, P, T, m, 255, &c);
                             };
                             auto notSolved = [&] {
                                 code = 25;
                                 SetMsg(msg, max, "KX_SW_EOS_CoSaPT; Conductivity not solved.");
                                 return 0.0;
                             };
                             double lo = 0, hi = 0;
                             bool bracketed = false;
                             for (int i = 0; i < 10 && !bracketed; ++i) {
                                 hi += unesco83::kC3515;
                                 bracketed = salinity(hi) > 42;
                             }
                             if (!bracketed) return notSolved();
                             for (int i = 0; i < kMaxIterations; ++i) {
                                 const double sLo = salinity(lo), sHi = salinity(hi);
                                 const double co = lo + (Sa - sLo) / (sHi - sLo) * (hi - lo);
                                 const double s = salinity(co);
                                 if (std::fabs(s - Sa) / std::fabs(s) * 100 < 0.01) return co;
                                 if (Sa > s)
                                     lo = co;
                                 else
                                     hi = co;
                             }
                             return notSolved();
                         });
}

KX_EXPORT double KX_SW_EOS_DPTSa_(double P, double T, double Sa, unsigned char* ErrMsg, std::int32_t ErrMsgMax,
                                  std::int32_t* ErrCode) {
    return StateExport("DPTSa", {-2, 40, 42}, P, T, Sa, ErrMsg, ErrMsgMax, ErrCode,
                       [&](unsigned char*, std::int32_t, std::int32_t&) { return unesco83::Density(Sa, T, P); });
}

KX_EXPORT double KX_SW_EOS_VPTSa_(double P, double T, double Sa, unsigned char* ErrMsg, std::int32_t ErrMsgMax,
                                  std::int32_t* ErrCode) {
    return PropertyFrame(kLib, "VPTSa", ErrMsg, ErrMsgMax, ErrCode,
                         [&](unsigned char* msg, std::int32_t max, std::int32_t& code) {
                             const double rho = KX_SW_EOS_DPTSa_(P, T, Sa, msg, max, &code);
                             if (Failed(msg, code)) return Rewritten("KX_SW_EOS_VPTSa", msg, max);
                             return 1 / rho;
                         });
}

KX_EXPORT double KX_SW_EOS_TfPSa_(double P, double Sa, unsigned char* ErrMsg, std::int32_t ErrMsgMax,
                                  std::int32_t* ErrCode) {
    return PropertyFrame(kLib, "TfPSa", ErrMsg, ErrMsgMax, ErrCode,
                         [&](unsigned char* msg, std::int32_t max, std::int32_t& code) {
                             TChecks k("TfPSa", msg, max, code);
                             if (k.Pressure(P) || k.Salinity(Sa, 4, 40)) return 0.0;
                             return unesco83::FreezingPoint(Sa, 10 * P);
                         });
}

KX_EXPORT double KX_SW_EOS_CpPTSa_(double P, double T, double Sa, unsigned char* ErrMsg, std::int32_t ErrMsgMax,
                                   std::int32_t* ErrCode) {
    return StateExport("CpPTSa", {0, 35, 40}, P, T, Sa, ErrMsg, ErrMsgMax, ErrCode,
                       [&](unsigned char*, std::int32_t, std::int32_t&) {
                           return unesco83::SpecificHeat(Sa, T, P) / 1000;
                       });
}

KX_EXPORT double KX_SW_EOS_WPTSa_(double P, double T, double Sa, unsigned char* ErrMsg, std::int32_t ErrMsgMax,
                                  std::int32_t* ErrCode) {
    return StateExport("WPTSa", {0, 40, 40}, P, T, Sa, ErrMsg, ErrMsgMax, ErrCode,
                       [&](unsigned char*, std::int32_t, std::int32_t&) { return unesco83::SoundSpeed(Sa, T, P); });
}

KX_EXPORT double KX_SW_EOS_HPTSa_(double P, double T, double Sa, unsigned char* ErrMsg, std::int32_t ErrMsgMax,
                                  std::int32_t* ErrCode) {
    return StateExport("HPTSa", {0, 35, 40}, P, T, Sa, ErrMsg, ErrMsgMax, ErrCode,
                       [&](unsigned char* msg, std::int32_t max, std::int32_t& code) {
                           return CaloricBody('H', "KX_SW_EOS_HPTSa", P, T, Sa, msg, max, code);
                       });
}

KX_EXPORT double KX_SW_EOS_SPTSa_(double P, double T, double Sa, unsigned char* ErrMsg, std::int32_t ErrMsgMax,
                                  std::int32_t* ErrCode) {
    return StateExport("SPTSa", {0, 35, 40}, P, T, Sa, ErrMsg, ErrMsgMax, ErrCode,
                       [&](unsigned char* msg, std::int32_t max, std::int32_t& code) {
                           return CaloricBody('S', "KX_SW_EOS_SPTSa", P, T, Sa, msg, max, code);
                       });
}

KX_EXPORT double KX_SW_EOS_TPHSa_(double P, double H, double Sa, unsigned char* ErrMsg, std::int32_t ErrMsgMax,
                                  std::int32_t* ErrCode) {
    return PropertyFrame(kLib, "TPHSa", ErrMsg, ErrMsgMax, ErrCode,
                         [&](unsigned char* msg, std::int32_t max, std::int32_t& code) {
                             return InverseBody('H', "TPHSa", "KX_SW_EOS_TPHSa", P, H, Sa, msg, max, code);
                         });
}

KX_EXPORT double KX_SW_EOS_TPSSa_(double P, double S, double Sa, unsigned char* ErrMsg, std::int32_t ErrMsgMax,
                                  std::int32_t* ErrCode) {
    return PropertyFrame(kLib, "TPSSa", ErrMsg, ErrMsgMax, ErrCode,
                         [&](unsigned char* msg, std::int32_t max, std::int32_t& code) {
                             return InverseBody('S', "TPSSa", "KX_SW_EOS_TPSSa", P, S, Sa, msg, max, code);
                         });
}

KX_EXPORT double KX_SW_EOS_HPSSa_(double P, double S, double Sa, unsigned char* ErrMsg, std::int32_t ErrMsgMax,
                                  std::int32_t* ErrCode) {
    return PropertyFrame(kLib, "HPSSa", ErrMsg, ErrMsgMax, ErrCode,
                         [&](unsigned char* msg, std::int32_t max, std::int32_t& code) {
                             const double T = KX_SW_EOS_TPSSa_(P, S, Sa, msg, max, &code);
                             if (Failed(msg, code)) return Rewritten("KX_SW_EOS_HPSSa", msg, max);
                             const double h = KX_SW_EOS_HPTSa_(P, T, Sa, msg, max, &code);
                             if (Failed(msg, code)) return Rewritten("KX_SW_EOS_HPSSa", msg, max);
                             return h;
                         });
}
