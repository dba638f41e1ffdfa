// The seawater stand-in: module start and end (the water fluid that gives
// the pure-water part), and the 14 exports, each inside the shared frame
// with its range checks first.
#include <cstdint>

#include "core/KX_Utils.h"
#include "core/PropertyFrame.h"
#include "helmholtz/HelmholzFluidObject.h"
#include "helmholtz/fluids/H2O/KX_H2O_FE_Lib_Root.h"
#include "helmholtz/ModuleUnits.h"
#include "helmholtz/fluids/H2O/WaterIceLines.h"
#include "libraries/aqueous/KX_SW_EOS_400/SeawaterUnesco1983.h"
#include "platform/outside/KX_SW_IA08_400/KX_SW_IA08_400.h"
#include "platform/outside/KX_SW_IA08_400/SeawaterIAPWS08.h"
#include "platform/outside/KX_SW_MIT_400/ConductivitySalinity.h"

namespace {

namespace sw = kx::iapws08;

const TModuleUnits Module{
    {HelmholzFluidObject_Initialize, HelmholzFluidObject_Finalize},
    {KX_H2O_FE_Lib_Root_Initialize, KX_H2O_FE_Lib_Root_Finalize},
};

constexpr const char* kLib = "KX_SW_IA08";
constexpr const char* kDeg = "\xB0" "C";
constexpr double kAtm = 1.01325;  // bar: gauge to absolute

// Ranges. The Gibbs function: absolute salinity 0 to 42 g/kg, sea pressure
// 0 to 1000 bar, -12 °C (below the freezing point at the highest pressure
// and salinity; under it the liquid is supercooled) to 80 °C. PSS-78: -2 to
// 35 °C, practical salinity 2 to 42. The surface tension: -25 to 92 °C.
constexpr double kTmin = -12, kTmax = 80, kSmax = 42;
constexpr double kPgMax = 1000;
constexpr double kPaMin = 1, kPaMax = kPgMax + kAtm;  // flashes: liquid up to 80 °C
constexpr double kPaMinFreezing = 0.01;                // above the triple point of seawater
constexpr double kTminPSS = -2, kTmaxPSS = 35;
constexpr double kSminPSS = 2 * sw::UPS, kSmaxPSS = 42 * sw::UPS;

// One export: its name (the origin without the library code) and body.
struct TCall {
    const char* Name;
    unsigned char* m;
    std::int32_t mx;
    std::int32_t& c;
    // A failed range check: the text and the code are set, the result is 0.
    bool Out(double v, double limit, const char* relation, const char* q, const char* unit, std::int32_t code) {
        return kx::CheckRange(v, limit, relation, kLib, Name, q, unit, code, m, mx, c);
    }
    bool OutRange(double v, double lo, double hi, const char* q, const char* unit, std::int32_t codeLo) {
        return Out(v, lo, "<", q, unit, codeLo) || Out(v, hi, ">", q, unit, codeLo + 1);
    }
    bool Gauge(double P) { return OutRange(P, 0, kPgMax, "Pressure", "bar(g)", 4); }
    bool Absolute(double P, double lo) { return OutRange(P, lo, kPaMax, "Pressure", "bar(a)", 4); }
    bool Temperature(double T, double lo = kTmin, double hi = kTmax) { return OutRange(T, lo, hi, "Temperature", kDeg, 2); }
    bool Salinity(double Sa, double lo = 0, double hi = kSmax) { return OutRange(Sa, lo, hi, "Salinity", "g/kg", 23); }
};

template <class Body>
double Export(const char* Name, unsigned char* ErrMsg, std::int32_t ErrMsgMax, std::int32_t* ErrCode, Body body) {
    return kx::PropertyFrame(kLib, Name, ErrMsg, ErrMsgMax, ErrCode,
                             [&](unsigned char* m, std::int32_t mx, std::int32_t& c) {
                                 TCall call{Name, m, mx, c};
                                 return body(call);
                             });
}

// States of the Gibbs function from the library's units: Sa g/kg, T °C, P bar(a).
sw::TSeawater State(double Pa, double T, double Sa) { return sw::Properties(Sa / 1000, T + 273.15, Pa * 1e5); }

// Practical salinity of conductivity ratio R (PSS-78 in its form of UNESCO
// 1983, on the 1968 temperature scale as the scale is defined: t68 = 1.00024 t90).
double PracticalSalinity(double R, double Pg, double T) { return kx::unesco83::Salinity(R, 1.00024 * T, 10 * Pg); }

// The temperature at (Pa, Sa) where the property of What equals Y, by the
// secant method kept inside [kTmin, kTmax], after the range test of Y. The
// search runs in kelvin: its stopping width is relative to the bracket's
// upper end, which in °C is zero or negative below 0 °C (the search then
// never stopped early and ran its full 200 passes, 12 ms a call).
template <class What>
double TemperatureOf(TCall& call, double Pa, double Y, double Sa, const char* Quantity, const char* Unit,
                     std::int32_t CodeLo, What what) {
    const double ylo = what(State(Pa, kTmin, Sa)), yhi = what(State(Pa, kTmax, Sa));
    if (call.Out(Y, ylo, "<", Quantity, Unit, CodeLo) || call.Out(Y, yhi, ">", Quantity, Unit, CodeLo + 1))
        return 0.0;
    const double TK = kx::RootBetween([&](double T) { return what(State(Pa, T - sw::T0, Sa)) - Y; },
                                                kTmin + sw::T0, kTmax + sw::T0);
    return TK - sw::T0;
}

double Enthalpy(const sw::TSeawater& s) { return s.h / 1000; }
double Entropy(const sw::TSeawater& s) { return s.s / 1000; }

}  // namespace

double KX_SW_IA08_SaCoPT_(double Co, double P, double T, unsigned char* ErrMsg, std::int32_t ErrMsgMax,
                          std::int32_t* ErrCode) {
    return Export("SaCoPT", ErrMsg, ErrMsgMax, ErrCode, [&](TCall& k) {
        if (k.Gauge(P) || k.Temperature(T, kTminPSS, kTmaxPSS) || k.Out(Co, 0, "<", "Conductivity", "mS/cm", 22))
            return 0.0;
        // A salinity at a bound, taken to its conductivity and back, lands
        // within rounding of the bound: that much is let through, as the bound.
        const double Sa = kx::seawater::SalinityAtItsEnds(
            sw::UPS * PracticalSalinity(Co / kx::unesco83::kC3515, P, T), kSminPSS, kSmaxPSS);
        if (k.Salinity(Sa, kSminPSS, kSmaxPSS)) return 0.0;
        return Sa;
    });
}

double KX_SW_IA08_CoSaPT_(double Sa, double P, double T, unsigned char* ErrMsg, std::int32_t ErrMsgMax,
                          std::int32_t* ErrCode) {
    return Export("CoSaPT", ErrMsg, ErrMsgMax, ErrCode, [&](TCall& k) {
        if (k.Gauge(P) || k.Temperature(T, kTminPSS, kTmaxPSS) || k.Salinity(Sa, kSminPSS, kSmaxPSS)) return 0.0;
        // The salinity grows with the conductivity; ratio 3 is far beyond
        // practical salinity 42 anywhere in the scale's range.
        auto salinity = [&](double Co) { return sw::UPS * PracticalSalinity(Co / kx::unesco83::kC3515, P, T); };
        return kx::seawater::ConductivityOfSalinity(salinity, Sa, 0.0, 3 * kx::unesco83::kC3515);
    });
}

double KX_SW_IA08_TfPSa_(double P, double Sa, unsigned char* ErrMsg, std::int32_t ErrMsgMax, std::int32_t* ErrCode) {
    return Export("TfPSa", ErrMsg, ErrMsgMax, ErrCode, [&](TCall& k) {
        if (k.Absolute(P, kPaMinFreezing) || k.Salinity(Sa)) return 0.0;
        return sw::FreezingTemperature(Sa / 1000, P * 1e5) - 273.15;
    });
}

// The properties of (P bar(g), T, Sa).
#define KX_SW_IA08_STATE(Name, Expr)                                                                          \
    double KX_SW_IA08_##Name##_(double P, double T, double Sa, unsigned char* ErrMsg, std::int32_t ErrMsgMax, \
                                std::int32_t* ErrCode) {                                                      \
        return Export(#Name, ErrMsg, ErrMsgMax, ErrCode, [&](TCall& k) {                                      \
            if (k.Gauge(P) || k.Temperature(T) || k.Salinity(Sa)) return 0.0;                                 \
            const sw::TSeawater s = State(P + kAtm, T, Sa);                                                   \
            return Expr;                                                                                      \
        });                                                                                                   \
    }
KX_SW_IA08_STATE(DPTSa, s.rho)
KX_SW_IA08_STATE(VPTSa, 1 / s.rho)
KX_SW_IA08_STATE(CpPTSa, s.cp / 1000)
KX_SW_IA08_STATE(HPTSa, s.h / 1000)
KX_SW_IA08_STATE(SPTSa, s.s / 1000)
KX_SW_IA08_STATE(WPTSa, s.w)
#undef KX_SW_IA08_STATE

double KX_SW_IA08_TPHSa_(double P, double H, double Sa, unsigned char* ErrMsg, std::int32_t ErrMsgMax,
                         std::int32_t* ErrCode) {
    return Export("TPHSa", ErrMsg, ErrMsgMax, ErrCode, [&](TCall& k) {
        if (k.Absolute(P, kPaMin) || k.Salinity(Sa)) return 0.0;
        return TemperatureOf(k, P, H, Sa, "Enthalpy", "kJ/kg", 8, Enthalpy);
    });
}

double KX_SW_IA08_TPSSa_(double P, double S, double Sa, unsigned char* ErrMsg, std::int32_t ErrMsgMax,
                         std::int32_t* ErrCode) {
    return Export("TPSSa", ErrMsg, ErrMsgMax, ErrCode, [&](TCall& k) {
        if (k.Absolute(P, kPaMin) || k.Salinity(Sa)) return 0.0;
        return TemperatureOf(k, P, S, Sa, "Entropy", "kJ/kgK", 10, Entropy);
    });
}

double KX_SW_IA08_HPSSa_(double P, double S, double Sa, unsigned char* ErrMsg, std::int32_t ErrMsgMax,
                         std::int32_t* ErrCode) {
    return Export("HPSSa", ErrMsg, ErrMsgMax, ErrCode, [&](TCall& k) {
        if (k.Absolute(P, kPaMin) || k.Salinity(Sa)) return 0.0;
        const double T = TemperatureOf(k, P, S, Sa, "Entropy", "kJ/kgK", 10, Entropy);
        if (k.c != 0) return 0.0;
        return Enthalpy(State(P, T, Sa));
    });
}

double KX_SW_IA08_STTSa_(double T, double Sa, unsigned char* ErrMsg, std::int32_t ErrMsgMax, std::int32_t* ErrCode) {
    return Export("STTSa", ErrMsg, ErrMsgMax, ErrCode, [&](TCall& k) {
        // The correlation holds to 131 g/kg from 1 °C up, to 38 g/kg below.
        if (k.Temperature(T, -25, 92) || k.Salinity(Sa, 0, T < 1 ? 38 : 131)) return 0.0;
        return sw::SurfaceTension(T, Sa);
    });
}

double KX_SW_IA08_PosmPTSa_(double P, double T, double Sa, unsigned char* ErrMsg, std::int32_t ErrMsgMax,
                            std::int32_t* ErrCode) {
    return Export("PosmPTSa", ErrMsg, ErrMsgMax, ErrCode, [&](TCall& k) {
        if (k.Gauge(P) || k.Temperature(T) || k.Salinity(Sa)) return 0.0;
        return sw::OsmoticPressure(Sa / 1000, T + 273.15, (P + kAtm) * 1e5) / 1e5;
    });
}
