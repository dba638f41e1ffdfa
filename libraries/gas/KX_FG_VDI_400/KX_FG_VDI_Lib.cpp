// The exports of KX_FG_VDI_400: composition, molar mass, gas constant,
// relative humidity and the ten property functions of pressure and
// temperature, enthalpy or entropy.
#include <cmath>
#include <cstdint>

#include "core/KX_Utils.h"
#include "core/SysMath.h"
#include "core/SysString.h"
#include "libraries/gas/KX_FG_VDI_400/KX_FG_VDI_400.h"
#include "libraries/gas/KX_FG_VDI_400/KX_FG_VDI_H2O_Properties.h"
#include "libraries/gas/KX_FG_VDI_400/KX_FG_VDI_Model.h"
#include "libraries/gas/KX_FG_VDI_400/KX_FG_VDI_Types.h"
#include "libraries/gas/common/GasFlash.h"
#include "libraries/gas/common/GasFrame.h"

using namespace kx;
using namespace kx::fg;
using kx::gas::GasFrame;
using kx::gas::kUnknownError;
using kx::gas::kUnknownErrorLower;
using kx::gas::PrefixMsg;

namespace {

constexpr const char* kLib = "KX_FG_VDI";
constexpr double kTLow = -73.15, kTHigh = 3026.85, kTHighDiss = 1726.85, kO2Min = 1;
// Highest pressure: that of the water formulation the condensate's volume
// and heat of evaporation come from. Beyond it (and at an infinite
// pressure) the ideal-gas part has shrunk to nothing and the answers would
// be those of the condensate alone.
constexpr double kPHigh = 1000;
// Down to it the volume and the entropy's logarithm of P stay far inside
// the doubles (1e152 m3/kmol at 3300 K).
constexpr double kPLow = kx::kLowestPressure;
constexpr const char* kDeg = "\xB0" "C";

// The caller's composition, copied on entry; a null array is an unexpected
// failure.
struct TComp {
    double x[kComponents];
    explicit TComp(const double* Comp) {
        if (!Comp) RaiseMathError();
        for (std::size_t i = 0; i < kComponents; ++i) x[i] = Comp[i];
    }
};

struct TFail {
    unsigned char* m;
    std::int32_t mx;
    std::int32_t& c;
};

// A pressure not above 0 (4): the model divides by it and takes its
// logarithm, so zero is refused as the other gas libraries refuse it; below
// kPLow (4, "lower than minimum value of 0.000 bar(a)"): the volume R T / P
// of a denormal pressure overflowed and answered "Unknown error."; above
// kPHigh (5).
bool PressureFails(const char* Name, double P, TFail f) {
    return gas::PressureFails(kLib, Name, P, kPLow, kPHigh, f.m, f.mx, f.c);
}

// T below -73.15 °C (2), above 3026.85 °C (3), then the pressure.
bool StateFails(const char* Name, double P, double T, TFail f) {
    return CheckRange(T, kTLow, "<", kLib, Name, "Temperature", kDeg, errTempLow, f.m, f.mx, f.c) ||
           CheckRange(T, kTHigh, ">", kLib, Name, "Temperature", kDeg, errTempHigh, f.m, f.mx, f.c) ||
           PressureFails(Name, P, f);
}

// With dissociation: at least 1 mol% oxygen (21), at most 1726.85 °C (3).
bool DissociationFails(const char* Name, double T, const TComp& c, TFail f) {
    return CheckRange(c.x[iO2], kO2Min, "<", kLib, Name, "Oxygen", "mol%", 21, f.m, f.mx, f.c) ||
           CheckRange(T, kTHighDiss, ">", kLib, Name, "Temperature", kDeg, errTempHigh, f.m, f.mx, f.c);
}

bool Failed(const unsigned char* m) { return !MsgEmpty(m); }

// Another export called as a step: its message re-labelled with ours.
bool Relabel(const char* Origin, TFail f) {
    if (!Failed(f.m)) return false;
    RewriteErrorMessage(f.m, f.mx, Origin);
    return true;
}
// A water step's bare message: ours in front.
bool Prefix(const char* Origin, TFail f) {
    if (!Failed(f.m)) return false;
    PrefixMsg(f.m, f.mx, Origin);
    return true;
}

double MolarMass(const TComp& c) {
    const double S = SumComp(c.x);
    if (!(S > 0)) return 0;
    double mm = 0;
    for (std::size_t i = 0; i < kComponents; ++i) mm += kMolarMass[i] * c.x[i];
    return mm / S;
}

// Condensed water (percent of the mixture) and its heat of evaporation
// (kJ/kmol) at (P, T), or false with the water step's message prefixed.
bool Condensation(const char* Origin, double P, double T, const TComp& c, double& xl, double& L, TFail f) {
    xl = KX_FG_VDI_xlH2O(P, T, c.x[iH2O], f.m, f.mx, &f.c);
    if (Prefix(Origin, f)) return false;
    L = KX_FG_VDI_dHevapH2O(T, f.m, f.mx, &f.c);
    return !Prefix(Origin, f);
}

// Composition conversion: to mole percent (ToMass false) or mass percent.
void Convert(double* Comp, const unsigned char* FractionType, const unsigned char* Origin, bool ToMass,
             unsigned char* ErrMsg, std::int32_t ErrMsgMax, std::int32_t* ErrCode) {
    const ShortString origin = GetMsg(Origin);
    GasFrame(origin.view(), "Unknown error during fraction conversion.", ErrMsg, ErrMsgMax, ErrCode,
             [&](unsigned char* m, std::int32_t mx, std::int32_t& code) -> double {
                 ShortString type = GetMsg(FractionType);
                 if (type.empty()) type = ToMass ? "mass%" : "mol%";
                 type = UpperCase(Trim(type));
                 const bool mol = type.view() == "MOL%" || type.view() == "VOL%";
                 if (!mol && type.view() != "MASS%") {
                     code = 17;
                     SetMsg(m, mx, origin + type.view() + " is not a valid fraction type.");
                     return 0;
                 }
                 const TComp c(Comp);
                 for (std::size_t i = 0; i < kComponents; ++i) {
                     const char* what = c.x[i] < 0 ? " smaller than 0." : c.x[i] > 100 ? " larger than 100." : nullptr;
                     if (what) {
                         code = 18;
                         SetMsg(m, mx, origin + "Fraction " + KX_FG_VDI_Component_Names[i] + what);
                         return 0;
                     }
                 }
                 if (!(std::fabs(SumComp(c.x) - 100) <= 1e-10)) {
                     code = 20;
                     SetMsg(m, mx, origin + "Sum of Fractions not equal to 100.");
                     return 0;
                 }
                 double out[kComponents];
                 if (!ToMass && !mol) {
                     double sum = 0;
                     for (std::size_t i = 0; i < kComponents; ++i) sum += c.x[i] / kMolarMass[i];
                     for (std::size_t i = 0; i < kComponents; ++i) out[i] = 100 * (c.x[i] / kMolarMass[i]) / sum;
                 } else if (ToMass && mol) {
                     const double mm = KX_FG_VDI_MM_(c.x, m, mx, &code);
                     if (Failed(m)) return 0;
                     for (std::size_t i = 0; i < kComponents; ++i) out[i] = c.x[i] * kMolarMass[i] / mm;
                 } else {
                     return 0;  // already in the asked basis
                 }
                 FpCheck();  // a fault leaves the caller's array as it was
                 for (std::size_t i = 0; i < kComponents; ++i) Comp[i] = out[i];
                 return 0;
             });
}

template <class Body>
double Export(const char* Origin, std::string_view suffix, unsigned char* ErrMsg, std::int32_t ErrMsgMax,
              std::int32_t* ErrCode, Body&& body) {
    return GasFrame(Origin, suffix, ErrMsg, ErrMsgMax, ErrCode,
                    [&](unsigned char* m, std::int32_t mx, std::int32_t& c) { return body(TFail{m, mx, c}); });
}

// Temperature from enthalpy (Entropy false) or entropy: the gas libraries'
// search on the bracket of the library's temperatures, in T for the
// enthalpy and in ln T for the entropy.
double TemperatureOf(bool Entropy, double P, double Y, const double* Comp, std::uint8_t Dissociation,
                     std::uint8_t VapourOnly, unsigned char* ErrMsg, std::int32_t ErrMsgMax, std::int32_t* ErrCode) {
    const char* Origin = Entropy ? "KX_FG_VDI_TPS" : "KX_FG_VDI_TPH";
    const char* Name = Entropy ? "TPS" : "TPH";
    return Export(Origin, kUnknownErrorLower, ErrMsg, ErrMsgMax, ErrCode, [&](TFail f) -> double {
        const TComp c(Comp);
        if (PressureFails(Name, P, f)) return 0;
        if (Dissociation &&
            CheckRange(c.x[iO2], kO2Min, "<", kLib, Name, "Oxygen", "mol%", 21, f.m, f.mx, f.c))
            return 0;
        auto Y_of = [&](double T) {
            return Entropy ? KX_FG_VDI_SPT_(P, T, c.x, Dissociation, VapourOnly, f.m, f.mx, &f.c)
                           : KX_FG_VDI_HPT_(P, T, c.x, Dissociation, VapourOnly, f.m, f.mx, &f.c);
        };
        const double tLo = kTLow, tHi = Dissociation ? kTHighDiss : kTHigh;
        const double yLo = Y_of(tLo);
        if (Prefix(Origin, f)) return 0;
        const double yHi = Y_of(tHi);
        if (Prefix(Origin, f)) return 0;
        const char* q = Entropy ? "Entropy" : "Enthalpy";
        const char* u = Entropy ? "kJ/kgK" : "kJ/kg";
        if (CheckRange(Y, yLo, "<", kLib, Name, q, u, Entropy ? errEntropyLow : errEnthalpyLow, f.m, f.mx, f.c) ||
            CheckRange(Y, yHi, ">", kLib, Name, q, u, Entropy ? errEntropyHigh : errEnthalpyHigh, f.m, f.mx, f.c))
            return 0;
        // tighter than the functions' own rounding: T to far below 1e-6 K
        return gas::FalsePositionT(Y_of, Y, {tLo, tHi, yLo, yHi}, Entropy, Entropy ? 1e-10 : 1e-8, 100,
                                   ShortString(Origin), f.m, f.mx, f.c);
    });
}

}  // namespace

void KX_FG_VDI_Convert_Comp_(double* Comp, const unsigned char* FractionType, const unsigned char* Origin,
                             unsigned char* ErrMsg, std::int32_t ErrMsgMax, std::int32_t* ErrCode) {
    Convert(Comp, FractionType, Origin, false, ErrMsg, ErrMsgMax, ErrCode);
}

void KX_FG_VDI_Convert_Comp_To_Mass_(double* Comp, const unsigned char* FractionType, const unsigned char* Origin,
                                     unsigned char* ErrMsg, std::int32_t ErrMsgMax, std::int32_t* ErrCode) {
    Convert(Comp, FractionType, Origin, true, ErrMsg, ErrMsgMax, ErrCode);
}

void KX_FG_VDI_Copy_Comp_(const double* Source, double* Dest, const unsigned char* Origin, unsigned char* ErrMsg,
                          std::int32_t ErrMsgMax, std::int32_t* ErrCode) {
    const ShortString origin = GetMsg(Origin);
    GasFrame(origin.view(), "Unknown error during copying composition.", ErrMsg, ErrMsgMax, ErrCode,
             [&](unsigned char*, std::int32_t, std::int32_t&) -> double {
                 if (!Dest) RaiseMathError();
                 const TComp c(Source);
                 for (std::size_t i = 0; i < kComponents; ++i) Dest[i] = c.x[i];
                 return 0;
             });
}

double KX_FG_VDI_MM_(const double* Comp, unsigned char* ErrMsg, std::int32_t ErrMsgMax, std::int32_t* ErrCode) {
    return Export("KX_FG_VDI_MM", kUnknownError, ErrMsg, ErrMsgMax, ErrCode,
                  [&](TFail) { return MolarMass(TComp(Comp)); });
}

double KX_FG_VDI_R_(const double* Comp, unsigned char* ErrMsg, std::int32_t ErrMsgMax, std::int32_t* ErrCode) {
    return Export("KX_FG_VDI_R", kUnknownError, ErrMsg, ErrMsgMax, ErrCode, [&](TFail f) -> double {
        const double mm = KX_FG_VDI_MM_(Comp, f.m, f.mx, &f.c);
        if (Relabel("KX_FG_VDI_R", f)) return 0;
        return kR / mm;
    });
}

double KX_FG_VDI_RHPT_(double P, double T, const double* Comp, unsigned char* ErrMsg, std::int32_t ErrMsgMax,
                       std::int32_t* ErrCode) {
    return Export("KX_FG_VDI_RHPT", kUnknownErrorLower, ErrMsg, ErrMsgMax, ErrCode, [&](TFail f) -> double {
        const TComp c(Comp);
        const double ps = KX_FG_VDI_pSatH2O(T, f.m, f.mx, &f.c);
        if (Prefix("KX_FG_VDI_RHPT", f)) return 0;
        // the humidity grows with the pressure: a pressure the property
        // exports refuse would give a negative or meaningless humidity
        if (PressureFails("RHPT", P, f)) return 0;
        if (!(ps > 0)) {
            f.c = 1;
            SetMsg(f.m, f.mx, "KX_FG_VDI_RHPT; Ps=0.");
            return 0;
        }
        return c.x[iH2O] * P / ps;
    });
}

double KX_FG_VDI_VPT_(double P, double T, const double* Comp, std::uint8_t VapourOnly, unsigned char* ErrMsg,
                      std::int32_t ErrMsgMax, std::int32_t* ErrCode) {
    return Export("KX_FG_VDI_VPT", kUnknownErrorLower, ErrMsg, ErrMsgMax, ErrCode, [&](TFail f) -> double {
        const TComp c(Comp);
        if (StateFails("VPT", P, T, f)) return 0;
        const double mm = KX_FG_VDI_MM_(c.x, f.m, f.mx, &f.c);
        if (Relabel("KX_FG_VDI_VPT", f)) return 0;
        double xl = 0, vl = 0;
        if (!VapourOnly) {
            xl = KX_FG_VDI_xlH2O(P, T, c.x[iH2O], f.m, f.mx, &f.c);
            if (Relabel("KX_FG_VDI_VPT", f)) return 0;
            if (xl > 0) {
                vl = KX_FG_VDI_VslH2O(T, f.m, f.mx, &f.c);
                if (Relabel("KX_FG_VDI_VPT", f)) return 0;
            }
        }
        return (1 - xl / 100) * kR * (T + kCelsius) / mm / P / 100 + xl / 100 * kMH2O / mm * vl;
    });
}

double KX_FG_VDI_DPT_(double P, double T, const double* Comp, std::uint8_t VapourOnly, unsigned char* ErrMsg,
                      std::int32_t ErrMsgMax, std::int32_t* ErrCode) {
    return Export("KX_FG_VDI_DPT", kUnknownErrorLower, ErrMsg, ErrMsgMax, ErrCode, [&](TFail f) -> double {
        const double v = KX_FG_VDI_VPT_(P, T, Comp, VapourOnly, f.m, f.mx, &f.c);
        if (Relabel("KX_FG_VDI_DPT", f)) return 0;
        return 1 / v;
    });
}

double KX_FG_VDI_HPT_(double P, double T, const double* Comp, std::uint8_t Dissociation, std::uint8_t VapourOnly,
                      unsigned char* ErrMsg, std::int32_t ErrMsgMax, std::int32_t* ErrCode) {
    return Export("KX_FG_VDI_HPT", kUnknownErrorLower, ErrMsg, ErrMsgMax, ErrCode, [&](TFail f) -> double {
        const TComp c(Comp);
        if (StateFails("HPT", P, T, f)) return 0;
        double h = MixH(T, c.x);
        if (!VapourOnly) {
            double xl, L;
            if (!Condensation("KX_FG_VDI_HPT", P, T, c, xl, L, f)) return 0;
            h -= xl / 100 * L;
        }
        if (Dissociation) {
            if (DissociationFails("HPT", T, c, f)) return 0;
            h += dHDiss(P, T, c.x);
        }
        const double mm = KX_FG_VDI_MM_(c.x, f.m, f.mx, &f.c);
        if (Relabel("KX_FG_VDI_HPT", f)) return 0;
        return h / mm;
    });
}

double KX_FG_VDI_SPT_(double P, double T, const double* Comp, std::uint8_t Dissociation, std::uint8_t VapourOnly,
                      unsigned char* ErrMsg, std::int32_t ErrMsgMax, std::int32_t* ErrCode) {
    return Export("KX_FG_VDI_SPT", kUnknownErrorLower, ErrMsg, ErrMsgMax, ErrCode, [&](TFail f) -> double {
        const TComp c(Comp);
        if (StateFails("SPT", P, T, f)) return 0;
        double s = MixS(P, T, c.x) - MixEntropy(c.x);
        if (Dissociation) {
            if (DissociationFails("SPT", T, c, f)) return 0;
            s += dSDiss(P, T, c.x);
        }
        if (!VapourOnly) {
            double xl, L;
            if (!Condensation("KX_FG_VDI_SPT", P, T, c, xl, L, f)) return 0;
            s -= xl / 100 * L / (T + kCelsius);
            double g[kComponents];
            GasPhaseComp(c.x, xl, g);
            s += MixEntropy(c.x) - MixEntropy(g);
        }
        const double mm = KX_FG_VDI_MM_(c.x, f.m, f.mx, &f.c);
        if (Relabel("KX_FG_VDI_SPT", f)) return 0;
        return s / mm;
    });
}

double KX_FG_VDI_CpPT_(double P, double T, const double* Comp, std::uint8_t Dissociation, unsigned char* ErrMsg,
                       std::int32_t ErrMsgMax, std::int32_t* ErrCode) {
    return Export("KX_FG_VDI_CpPT", kUnknownErrorLower, ErrMsg, ErrMsgMax, ErrCode, [&](TFail f) -> double {
        const TComp c(Comp);
        if (StateFails("CpPT", P, T, f)) return 0;
        double cp = MixCp(T, c.x);
        if (Dissociation) {
            if (DissociationFails("CpPT", T, c, f)) return 0;
            cp += dCpDiss(P, T, c.x);
        }
        const double mm = KX_FG_VDI_MM_(c.x, f.m, f.mx, &f.c);
        if (Relabel("KX_FG_VDI_CpPT", f)) return 0;
        return cp / mm;
    });
}

double KX_FG_VDI_CvPT_(double P, double T, const double* Comp, std::uint8_t Dissociation, unsigned char* ErrMsg,
                       std::int32_t ErrMsgMax, std::int32_t* ErrCode) {
    return Export("KX_FG_VDI_CvPT", kUnknownErrorLower, ErrMsg, ErrMsgMax, ErrCode, [&](TFail f) -> double {
        if (StateFails("CvPT", P, T, f)) return 0;
        const double cp = KX_FG_VDI_CpPT_(P, T, Comp, Dissociation, f.m, f.mx, &f.c);
        if (Relabel("KX_FG_VDI_CvPT", f)) return 0;
        const double r = KX_FG_VDI_R_(Comp, f.m, f.mx, &f.c);
        if (Relabel("KX_FG_VDI_CvPT", f)) return 0;
        return cp - r;
    });
}

double KX_FG_VDI_KPT_(double P, double T, const double* Comp, std::uint8_t Dissociation, unsigned char* ErrMsg,
                      std::int32_t ErrMsgMax, std::int32_t* ErrCode) {
    return Export("KX_FG_VDI_KPT", kUnknownErrorLower, ErrMsg, ErrMsgMax, ErrCode, [&](TFail f) -> double {
        if (StateFails("KPT", P, T, f)) return 0;
        const double cp = KX_FG_VDI_CpPT_(P, T, Comp, Dissociation, f.m, f.mx, &f.c);
        if (Relabel("KX_FG_VDI_KPT", f)) return 0;
        const double cv = KX_FG_VDI_CvPT_(P, T, Comp, Dissociation, f.m, f.mx, &f.c);
        if (Relabel("KX_FG_VDI_KPT", f)) return 0;
        if (!(cv > 0)) {  // no isentropic exponent without a positive cv
            f.c = 1;
            SetMsg(f.m, f.mx, "KX_FG_VDI_KPT; Cv not >0.");
            return 0;
        }
        return cp / cv;
    });
}

double KX_FG_VDI_TPH_(double P, double H, const double* Comp, std::uint8_t Dissociation, std::uint8_t VapourOnly,
                      unsigned char* ErrMsg, std::int32_t ErrMsgMax, std::int32_t* ErrCode) {
    return TemperatureOf(false, P, H, Comp, Dissociation, VapourOnly, ErrMsg, ErrMsgMax, ErrCode);
}

double KX_FG_VDI_TPS_(double P, double S, const double* Comp, std::uint8_t Dissociation, std::uint8_t VapourOnly,
                      unsigned char* ErrMsg, std::int32_t ErrMsgMax, std::int32_t* ErrCode) {
    return TemperatureOf(true, P, S, Comp, Dissociation, VapourOnly, ErrMsg, ErrMsgMax, ErrCode);
}

double KX_FG_VDI_HPS_(double P, double S, const double* Comp, std::uint8_t Dissociation, std::uint8_t VapourOnly,
                      unsigned char* ErrMsg, std::int32_t ErrMsgMax, std::int32_t* ErrCode) {
    return Export("KX_FG_VDI_HPS", kUnknownErrorLower, ErrMsg, ErrMsgMax, ErrCode, [&](TFail f) -> double {
        const double T = KX_FG_VDI_TPS_(P, S, Comp, Dissociation, VapourOnly, f.m, f.mx, &f.c);
        if (Relabel("KX_FG_VDI_HPS", f)) return 0;
        const double h = KX_FG_VDI_HPT_(P, T, Comp, Dissociation, VapourOnly, f.m, f.mx, &f.c);
        if (Relabel("KX_FG_VDI_HPS", f)) return 0;
        return h;
    });
}
