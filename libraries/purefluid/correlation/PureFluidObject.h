// The correlation fluid framework: a fluid described by a vapour
// compression-factor equation with matching enthalpy and entropy, and by
// correlations of the saturated liquid in temperature (a compressed liquid
// takes the saturated-liquid value at its temperature). Each fluid supplies
// six operations; every property, saturation and flash function is built
// here on top of them.
//
// Units: T in °C, P in bar(a), D in kg/m3, h in kJ/kg, s in kJ/(kg K),
// X 0..1. Every method with a message buffer empties it, sets the code to 0,
// and reports a failure as "<Code>_<function>; <text>" with a code; no
// exception leaves a method. A step's failure is judged by its message.
#pragma once

#include <cmath>
#include <cstdint>
#include <cstring>
#include <string_view>

#include "core/SysMath.h"
#include "core/SysString.h"

namespace kx {

class TPureFluid {
public:
    TPureFluid() = default;
    virtual ~TPureFluid() = default;
    TPureFluid(const TPureFluid&) = delete;
    TPureFluid& operator=(const TPureFluid&) = delete;

    ShortString Code;        // library code of the fluid, origin of its messages
    double MolarMass = 0;    // kg/kmol
    double Tcritical = 0;
    double Pcritical = 0;
    double Dcritical = 0;    // kg/m3
    double TminPsat = 0, TmaxPsat = 0;    // range of Psat, bracket of Tsat
    double PminTSat = 0, PmaxTSat = 0;    // Psat at those: range of Tsat
    double TminD_L = 0, TmaxD_L = 0;      // range of DPT_L
    double TminH_L = 0, TmaxH_L = 0;      // range of HPT_L; lowest T and liquid end of DPT, HPT
    double TminS_L = 0, TmaxS_L = 0;      // range of SPT_L
    double Tmin_V = 0, Tmax_V = 0;        // range of the vapour
    double Pmax_V = 0;                    // highest vapour pressure
    double TsatPMaxV = 0;                 // Tsat(Pmax_V)
    double PsatTminV = 0;                 // Psat(Tmin_V)
    double H_Max_L = 0;                   // HPT_L(TmaxH_L), kJ/kg
    double PsatTMinH_L = 0;               // Psat(TminH_L)

    // A nested message under this fluid's origin for FunctionStr: everything
    // up to the first ";" is replaced by Code + "_" + FunctionStr + ";".
    ShortString Rewrite_ErrorMsg(const ShortString& ErrorMsg, std::string_view FunctionStr) const;

    double MM(unsigned char* ErrMsg, std::int32_t ErrMsgMax, std::int32_t& ErrCode) const;
    double Tc(unsigned char* ErrMsg, std::int32_t ErrMsgMax, std::int32_t& ErrCode) const;
    double Pc(unsigned char* ErrMsg, std::int32_t ErrMsgMax, std::int32_t& ErrCode) const;
    double Dc() const { return Dcritical; }
    double R() const;  // specific gas constant, J/(kg K)
    double Pr(double P) const;
    double Tr(double T) const;     // (Tc + 273.15) / (T + 273.15)
    double Dr(double D) const;     // D / Dc
    double Theta(double T) const;  // 1 - (T + 273.15) / (Tc + 273.15)

    // The fluid's six correlations.
    virtual double Psat(double T, unsigned char* ErrMsg, std::int32_t ErrMsgMax, std::int32_t& ErrCode) const = 0;
    virtual double ZDT_V(double T, double D, unsigned char* ErrMsg, std::int32_t ErrMsgMax,
                         std::int32_t& ErrCode) const = 0;
    virtual double HPT_V(double P, double T, unsigned char* ErrMsg, std::int32_t ErrMsgMax,
                         std::int32_t& ErrCode) const = 0;
    virtual double SPT_V(double P, double T, unsigned char* ErrMsg, std::int32_t ErrMsgMax,
                         std::int32_t& ErrCode) const = 0;
    virtual double DPT_L(double T, unsigned char* ErrMsg, std::int32_t ErrMsgMax, std::int32_t& ErrCode) const = 0;
    virtual double HPT_L(double T, unsigned char* ErrMsg, std::int32_t ErrMsgMax, std::int32_t& ErrCode) const = 0;

#define KX_PF_METHOD1(Name, A) \
    double Name(double A, unsigned char* ErrMsg, std::int32_t ErrMsgMax, std::int32_t& ErrCode) const;
#define KX_PF_METHOD2(Name, A, B) \
    double Name(double A, double B, unsigned char* ErrMsg, std::int32_t ErrMsgMax, std::int32_t& ErrCode) const;
    KX_PF_METHOD1(Tsat, P)
    KX_PF_METHOD2(DTX, T, X)
    KX_PF_METHOD2(VTX, T, X)
    KX_PF_METHOD2(HTX, T, X)
    KX_PF_METHOD2(STX, T, X)
    KX_PF_METHOD2(DPX, P, X)
    KX_PF_METHOD2(VPX, P, X)
    KX_PF_METHOD2(HPX, P, X)
    KX_PF_METHOD2(SPX, P, X)
    KX_PF_METHOD2(DPT_V, P, T)
    KX_PF_METHOD2(TPH_V, P, h)
    KX_PF_METHOD2(TPS_V, P, s)
    KX_PF_METHOD2(SPT_L, P, T)
    KX_PF_METHOD1(TPH_L, h)
    KX_PF_METHOD2(TPS_L, P, s)
    KX_PF_METHOD2(DPT, P, T)
    KX_PF_METHOD2(HPT, P, T)
    KX_PF_METHOD2(SPT, P, T)
    KX_PF_METHOD2(VPT, P, T)
    KX_PF_METHOD2(TPH, P, h)
    KX_PF_METHOD2(XPH, P, h)
    KX_PF_METHOD2(SPH, P, h)
    KX_PF_METHOD2(VPH, P, h)
    KX_PF_METHOD2(DPH, P, h)
    KX_PF_METHOD2(TPS, P, s)
    KX_PF_METHOD2(XPS, P, s)
    KX_PF_METHOD2(HPS, P, s)
    KX_PF_METHOD2(VPS, P, s)
    KX_PF_METHOD2(DPS, P, s)
#undef KX_PF_METHOD1
#undef KX_PF_METHOD2

    // The flashes: vapour fraction and temperature of the state (P, h) or
    // (P, s); both 0 on a failure.
    void XTPH(double P, double h, double& X, double& T, unsigned char* ErrMsg, std::int32_t ErrMsgMax,
              std::int32_t& ErrCode) const;
    void XTPS(double P, double s, double& X, double& T, unsigned char* ErrMsg, std::int32_t ErrMsgMax,
              std::int32_t& ErrCode) const;

protected:
    // Inner steps always get a full-size buffer; the frame cuts the text to
    // the caller's capacity once at the end, so a short buffer can never
    // hide a step's failure.
    static constexpr std::int32_t kMax = 255;

    // The method frame: the body runs as body(msg, code) on a buffer of
    // capacity kMax; an exception or trapped floating-point fault becomes
    // Code + "_" + Fn + "; Unknown error." with code 1 and result 0, and a
    // non-finite result never leaves (with code 0 it counts as a fault;
    // beside a reported failure it becomes 0).
    template <class Body>
    double Frame(std::string_view Fn, unsigned char* ErrMsg, std::int32_t ErrMsgMax, std::int32_t& ErrCode,
                 Body&& body) const noexcept;

    // Range check through RangeCheck: true (text and code set) when Value
    // fails Specifier against Limit.
    bool OutOfRange(double Value, double Limit, const char* Specifier, std::string_view Fn, const char* Quantity,
                    const char* Unit, std::int32_t FailCode, unsigned char* Msg, std::int32_t& Code_) const;
    // After a step: true when it left a message, which then becomes
    // Code + "_" + Fn + "; " + Label + the step's message, with code 1.
    // Label carries its own separator ("Psat; ", "Ps;") or is empty.
    bool StepFailed(std::string_view Fn, std::string_view Label, unsigned char* Msg, std::int32_t& Code_) const;
    // After a nested public function: true when it left a message, which
    // then stands under Code + "_" + Fn with the nested code kept.
    bool Reoriginated(std::string_view Fn, unsigned char* Msg) const;
    // The compressed liquid takes the saturated liquid's value at any
    // pressure, but not beyond the highest pressure the fluid's equations
    // know (PmaxTSat, the vapour-pressure equation's critical value): code 5
    // above it; a pressure that is not a number fails with code 1.
    bool LiquidPressureTooHigh(std::string_view Fn, double P, unsigned char* Msg, std::int32_t& Code_) const;
    // A fixed failure text: Code + "_" + Fn + "; " + Text, code 1.
    double Fail(std::string_view Fn, std::string_view Text, unsigned char* Msg, std::int32_t& Code_) const;
    // Sets the fields derived from the fluid's own correlations; the fluid's
    // constructor calls it once its constants and limits are set.
    void SetDerivedLimits();

private:
    enum class TYKind { Enthalpy, Entropy };
    template <class F>
    // Bisection for the T with f(T) = y (f rising): stops when within
    // Tolerance; success needs that within 999 steps.
    double Bisect(std::string_view Fn, std::string_view Label, double lo, double hi, double y, double Tolerance,
                  unsigned char* m, std::int32_t& c, F&& f) const;
    // DTX/HTX/STX and DPX/HPX/SPX: the liquid and vapour values and their mix.
    enum class TTwoPhase { Density, Enthalpy, Entropy };
    double TwoPhase(TTwoPhase Kind, std::string_view Fn, bool ByPressure, double A, double X, unsigned char* m,
                    std::int32_t& c) const;
    double Mix(TTwoPhase Kind, std::string_view Fn, double Ps, double T, double X, unsigned char* m,
               std::int32_t& c) const;
    bool CheckX(std::string_view Fn, double X, unsigned char* m, std::int32_t& c) const;
    double VaporTemperature(TYKind Kind, double P, double y, unsigned char* m, std::int32_t& c) const;
    double StateOfFlash(TTwoPhase Kind, std::string_view Fn, double P, double X, double T, unsigned char* m,
                        std::int32_t& c) const;
};

template <class Body>
double TPureFluid::Frame(std::string_view Fn, unsigned char* ErrMsg, std::int32_t ErrMsgMax, std::int32_t& ErrCode,
                         Body&& body) const noexcept {
    unsigned char msg[256];
    msg[0] = 0;
    std::int32_t code = 0;
    double result = 0;
    const int callerFlags = FpFlags();
    if (callerFlags) FpClear();
    bool fault = false;
    try {
        result = body(msg, code);
        if (code == 0) FpCheck();
    } catch (...) {
        fault = true;
    }
    if (!std::isfinite(result)) {
        if (code == 0) fault = true;
        result = 0;
    }
    if (fault) {
        code = 1;
        result = 0;
        SetMsg(msg, kMax, Code + "_" + Fn + "; Unknown error.");
    }
    if (ErrMsg) {
        const std::int32_t cap = ErrMsgMax < 0 ? 0 : (ErrMsgMax > kMax ? kMax : ErrMsgMax);
        const std::int32_t n = msg[0] < cap ? msg[0] : cap;
        ErrMsg[0] = static_cast<unsigned char>(n);
        if (n) std::memcpy(ErrMsg + 1, msg + 1, static_cast<std::size_t>(n));
    }
    ErrCode = code;
    FpClear();
    FpRaiseFlags(callerFlags);
    return result;
}

}  // namespace kx
