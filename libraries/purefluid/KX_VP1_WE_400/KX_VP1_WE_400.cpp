// The VP1 library's exports: each checks its inputs against its ranges
// (some bounds computed from the state), then calls its routine. Nothing to
// start or end at load and unload.
#include "core/PropertyFrame.h"
#include "libraries/purefluid/KX_VP1_WE_400/KX_VP1_WE_400.h"

#include <cmath>
#include <string_view>

#include "core/KX_Utils.h"
#include "core/SysMath.h"
#include "libraries/purefluid/KX_VP1_WE_400/KX_VP1_WE_Lib.h"

namespace {

using namespace kx;
namespace v = kx::vp1;

// One call's message buffer, capacity, code and function text.
struct TCall {
    unsigned char* m;
    std::int32_t mx;
    std::int32_t& c;
    std::string_view fn;

    // True (message and code set) when Value fails Specifier against Limit.
    bool Fails(double Value, double Limit, const char* Specifier, const char* Quantity, const char* Unit,
               std::int32_t Code) {
        return CheckRange(Value, Limit, Specifier, v::Code, ShortString(fn), Quantity, Unit, Code, m, mx, c);
    }
    bool TOut(double T) {
        return Fails(T, v::Tmin, "<", "Temperature", "\xB0" "C", errTempLow) ||
               Fails(T, v::Tmax, ">", "Temperature", "\xB0" "C", errTempHigh);
    }
    bool XOut(double x) {
        return Fails(x, 0, "<", "Vapour Fraction", "-", errFractionLow) ||
               Fails(x, 1, ">", "Vapour Fraction", "-", errFractionHigh);
    }
    // The functions of P with h or s and SPT: the lowest pressure excluded.
    bool PLiquidOut(double P) {
        return Fails(P, v::Pmin, "<=", "Pressure", "bar(a)", errPressLow) ||
               Fails(P, v::PmaxLiquid, ">", "Pressure", "bar(a)", errPressHigh);
    }
    // A bound computed in a protected step of its own: any failure there is
    // "Error in <Name>." with code 1.
    template <class F>
    bool LimitFails(const char* Name, double& Limit, F&& f) {
        try {
            FpScope scope;
            Limit = f();
            FpCheck();
            if (std::isfinite(Limit)) return false;
        } catch (...) {
        }
        SetMsg(m, mx, ShortString(v::Code) + "_" + fn + "; Error in " + Name + ".");
        c = errUnknown;
        return true;
    }
};

// The export frame; a search that does not converge reports code 26
// instead of passing 0 off as a temperature.
template <class Body>
double Export(std::string_view Fn, unsigned char* ErrMsg, std::int32_t ErrMsgMax, std::int32_t* ErrCode,
              Body&& body) noexcept {
    return PropertyFrame(v::Code, Fn, ErrMsg, ErrMsgMax, ErrCode,
                         [&](unsigned char* m, std::int32_t mx, std::int32_t& c) -> double {
                             TCall call{m, mx, c, Fn};
                             try {
                                 return body(call);
                             } catch (const v::ENoConvergence&) {
                                 SetMsg(m, mx, ShortString(v::Code) + "_" + Fn + "; No convergence.");
                                 c = errNoConvergence;
                                 return 0;
                             }
                         });
}

// H_Min, H_Max (or S_Min, S_Max) of the functions of P with h (or s): the
// liquid at 12 °C up to the saturated vapour, above Pmax the liquid at 425 °C.
bool EnthalpyOut(TCall& a, double P, double h) {
    double lo = 0, hi = 0;
    return a.PLiquidOut(P) || a.LimitFails("H_Min", lo, [&] { return v::HPT(P, v::Tmin); }) ||
           a.LimitFails("H_Max", hi, [&] { return P < v::Pmax ? v::HPX(P, 1) : v::HPT(P, v::Tmax); }) ||
           a.Fails(h, lo, "<", "Enthalpy", "kJ/kg", errEnthalpyLow) ||
           a.Fails(h, hi, ">", "Enthalpy", "kJ/kg", errEnthalpyHigh);
}
bool EntropyOut(TCall& a, double P, double s) {
    double lo = 0, hi = 0;
    return a.PLiquidOut(P) || a.LimitFails("S_Min", lo, [&] { return v::SPT(P, v::Tmin); }) ||
           a.LimitFails("S_Max", hi, [&] { return P < v::Pmax ? v::SPX(P, 1) : v::SLiquid(v::Tmax); }) ||
           a.Fails(s, lo, "<", "Entropy", "kJ/kgK", errEntropyLow) ||
           a.Fails(s, hi, ">", "Entropy", "kJ/kgK", errEntropyHigh);
}

}  // namespace

double KX_VP1_WE_MM_(unsigned char* ErrMsg, std::int32_t ErrMsgMax, std::int32_t* ErrCode) {
    return Export("MM", ErrMsg, ErrMsgMax, ErrCode, [](TCall&) { return v::MolarMass; });
}

// The functions of temperature alone: 12 to 425 °C.
#define KX_VP1_OF_T(Name, Routine)                                                            \
    double Name(double T, unsigned char* ErrMsg, std::int32_t ErrMsgMax, std::int32_t* ErrCode) { \
        return Export(#Routine, ErrMsg, ErrMsgMax, ErrCode,                                   \
                      [&](TCall& a) { return a.TOut(T) ? 0 : v::Routine(T); });               \
    }
KX_VP1_OF_T(KX_VP1_WE_PsatT_, PsatT)
KX_VP1_OF_T(KX_VP1_WE_DT_, DT)
KX_VP1_OF_T(KX_VP1_WE_VT_, VT)
KX_VP1_OF_T(KX_VP1_WE_TCT_, TCT)
KX_VP1_OF_T(KX_VP1_WE_DVT_, DVT)
KX_VP1_OF_T(KX_VP1_WE_KVT_, KVT)
KX_VP1_OF_T(KX_VP1_WE_CT_, CT)
KX_VP1_OF_T(KX_VP1_WE_PrT_, PrT)
#undef KX_VP1_OF_T

double KX_VP1_WE_TsatP_(double P, unsigned char* ErrMsg, std::int32_t ErrMsgMax, std::int32_t* ErrCode) {
    return Export("TsatP", ErrMsg, ErrMsgMax, ErrCode, [&](TCall& a) {
        const bool out = a.Fails(P, v::Pmin, "<=", "Pressure", "bar(a)", errPressLow) ||
                         a.Fails(P, v::PsatT(v::Tmax), ">", "Pressure", "bar(a)", errPressHigh);
        return out ? 0 : v::TsatP(P);
    });
}

#define KX_VP1_OF_TX(Name, Routine)                                                                       \
    double Name(double T, double x, unsigned char* ErrMsg, std::int32_t ErrMsgMax, std::int32_t* ErrCode) { \
        return Export(#Routine, ErrMsg, ErrMsgMax, ErrCode,                                                \
                      [&](TCall& a) { return a.TOut(T) || a.XOut(x) ? 0 : v::Routine(T, x); });            \
    }
KX_VP1_OF_TX(KX_VP1_WE_HTX_, HTX)
KX_VP1_OF_TX(KX_VP1_WE_STX_, STX)
#undef KX_VP1_OF_TX

// The lowest pressure included here, unlike TsatP.
#define KX_VP1_OF_PX(Name, Routine)                                                                       \
    double Name(double P, double x, unsigned char* ErrMsg, std::int32_t ErrMsgMax, std::int32_t* ErrCode) { \
        return Export(#Routine, ErrMsg, ErrMsgMax, ErrCode, [&](TCall& a) {                                \
            const bool out = a.Fails(P, v::Pmin, "<", "Pressure", "bar(a)", errPressLow) ||                 \
                             a.Fails(P, v::Pmax, ">", "Pressure", "bar(a)", errPressHigh) || a.XOut(x);     \
            return out ? 0 : v::Routine(P, x);                                                             \
        });                                                                                                \
    }
KX_VP1_OF_PX(KX_VP1_WE_HPX_, HPX)
KX_VP1_OF_PX(KX_VP1_WE_SPX_, SPX)
#undef KX_VP1_OF_PX

// Temperature first, then the pressure, which below Pmax must reach the
// saturation pressure at T.
double KX_VP1_WE_HPT_(double P, double T, unsigned char* ErrMsg, std::int32_t ErrMsgMax, std::int32_t* ErrCode) {
    return Export("HPT", ErrMsg, ErrMsgMax, ErrCode, [&](TCall& a) {
        const bool out = a.TOut(T) || a.Fails(P, v::Pmin, "<", "Pressure", "bar(a)", errPressLow) ||
                         a.Fails(P, v::PmaxLiquid, ">", "Pressure", "bar(a)", errPressHigh) ||
                         (P < v::Pmax && a.Fails(P, v::PsatT(T), "<", "Pressure", "bar(a)", errPressLow));
        return out ? 0 : v::HPT(P, T);
    });
}

// Pressure first, then the temperature.
double KX_VP1_WE_SPT_(double P, double T, unsigned char* ErrMsg, std::int32_t ErrMsgMax, std::int32_t* ErrCode) {
    return Export("SPT", ErrMsg, ErrMsgMax, ErrCode,
                  [&](TCall& a) { return a.PLiquidOut(P) || a.TOut(T) ? 0 : v::SPT(P, T); });
}

#define KX_VP1_OF_PY(Name, Routine, Out)                                                                  \
    double Name(double P, double y, unsigned char* ErrMsg, std::int32_t ErrMsgMax, std::int32_t* ErrCode) { \
        return Export(#Routine, ErrMsg, ErrMsgMax, ErrCode,                                                \
                      [&](TCall& a) { return Out(a, P, y) ? 0 : v::Routine(P, y); });                      \
    }
KX_VP1_OF_PY(KX_VP1_WE_TPH_, TPH, EnthalpyOut)
KX_VP1_OF_PY(KX_VP1_WE_XPH_, XPH, EnthalpyOut)
KX_VP1_OF_PY(KX_VP1_WE_SPH_, SPH, EnthalpyOut)
KX_VP1_OF_PY(KX_VP1_WE_TPS_, TPS, EntropyOut)
KX_VP1_OF_PY(KX_VP1_WE_XPS_, XPS, EntropyOut)
KX_VP1_OF_PY(KX_VP1_WE_HPS_, HPS, EntropyOut)
#undef KX_VP1_OF_PY

// Between the saturated liquid and the saturated vapour at T.
#define KX_VP1_OF_TY(Name, Routine, Sat, Quantity, Unit, Low, High)                                        \
    double Name(double T, double y, unsigned char* ErrMsg, std::int32_t ErrMsgMax, std::int32_t* ErrCode) { \
        return Export(#Routine, ErrMsg, ErrMsgMax, ErrCode, [&](TCall& a) {                                 \
            if (a.TOut(T)) return 0.0;                                                                      \
            const bool out = a.Fails(y, v::Sat(T, 0), "<", Quantity, Unit, Low) ||                          \
                             a.Fails(y, v::Sat(T, 1), ">", Quantity, Unit, High);                           \
            return out ? 0 : v::Routine(T, y);                                                              \
        });                                                                                                 \
    }
KX_VP1_OF_TY(KX_VP1_WE_XTH_, XTH, HTX, "Enthalpy", "kJ/kg", errEnthalpyLow, errEnthalpyHigh)
KX_VP1_OF_TY(KX_VP1_WE_XTS_, XTS, STX, "Entropy", "kJ/kgK", errEntropyLow, errEntropyHigh)
#undef KX_VP1_OF_TY
