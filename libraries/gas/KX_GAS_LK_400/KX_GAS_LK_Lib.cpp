// The 21 exports of KX_GAS_LK_400 over the Lee-Kesler unit: each copies the
// composition, runs inside the gas-library frame and checks its inputs
// against limits that follow from the composition's pseudo-critical point.
#include <cmath>
#include <cstdint>

#include "core/KX_Utils.h"
#include "core/SysMath.h"
#include "core/SysString.h"
#include "libraries/gas/KX_GAS_LK_400/KX_GAS_LK_400.h"
#include "libraries/gas/KX_GAS_LK_400/KX_GAS_LK_Root.h"
#include "libraries/gas/common/GasComposition.h"
#include "libraries/gas/common/GasFlash.h"
#include "libraries/gas/common/GasFrame.h"

using namespace kx;
using namespace kx::lk;
using kx::gas::GasFrame;
using kx::gas::kUnknownError;
using kx::gas::kUnknownErrorLower;

namespace {

constexpr const char* kLib = "KX_GAS_LK";
constexpr const char* kDeg = "\xB0" "C";

struct TComp {
    double x[kLKComponents];
    explicit TComp(const double* Comp) {
        if (!Comp) RaiseMathError();
        for (std::size_t i = 0; i < kLKComponents; ++i) x[i] = Comp[i];
    }
};

struct TFail {
    unsigned char* m;
    std::int32_t mx;
    std::int32_t& c;
    bool Failed() const { return !MsgEmpty(m); }
    double Set(std::int32_t code, const ShortString& text) {
        c = code;
        SetMsg(m, mx, text);
        return 0;
    }
};

// The export frame: origin "KX_GAS_LK_<Name>", the library's exception
// text, and the reference fluid's failed iteration as code 26.
template <class Body>
double Export(const char* Name, std::string_view suffix, unsigned char* ErrMsg, std::int32_t ErrMsgMax,
              std::int32_t* ErrCode, Body&& body) {
    const ShortString origin = ShortString(kLib) + "_" + Name;
    return GasFrame(origin.view(), suffix, ErrMsg, ErrMsgMax, ErrCode,
                    [&](unsigned char* m, std::int32_t mx, std::int32_t& c) -> double {
                        TFail f{m, mx, c};
                        try {
                            return body(f);
                        } catch (const ENoConvergence&) {
                            FpClear();
                            return f.Set(errNoConvergence, origin + "; No convergence.");
                        }
                    });
}

// The pseudo-critical point of the composition, Pc first as the exports
// form it.
struct TCritical {
    double Pc, Tc;  // bar, K
    explicit TCritical(const TComp& c) : Pc(LK_MixCriticalPressure(c.x)), Tc(LK_MixCriticalTemperature(c.x)) {}
};

bool PressureFails(const char* Name, double P, double PHigh, TFail& f) {
    return gas::PressureFails(kLib, Name, P, gas::kPMinGas, PHigh, f.m, f.mx, f.c);
}

// 0.3 Tc to 4 Tc and pressures above 0 up to 20 Pc.
bool StateFails(const char* Name, double P, double T, const TCritical& k, TFail& f) {
    return CheckRange(T, 0.3 * k.Tc - 273.15, "<", kLib, Name, "Temperature", kDeg, errTempLow, f.m, f.mx, f.c) ||
           CheckRange(T, 4 * k.Tc - 273.15, ">", kLib, Name, "Temperature", kDeg, errTempHigh, f.m, f.mx, f.c) ||
           PressureFails(Name, P, 20 * k.Pc, f);
}

// The ideal-gas part has no value outside -175..1200 °C: the caloric
// properties are refused there instead of being formed with a zero ideal
// part.
bool IdealWindowFails(const char* Name, double T, TFail& f) {
    return CheckRange(T, kIdealTLow, "<", kLib, Name, "Temperature", kDeg, errTempLow, f.m, f.mx, f.c) ||
           CheckRange(T, kIdealTHigh, ">", kLib, Name, "Temperature", kDeg, errTempHigh, f.m, f.mx, f.c);
}

// A property of (P, T): the state checks, the ideal-gas window where the
// property needs it, then the value.
template <class F>
double OfPT(const char* Name, bool Caloric, double P, double T, const double* Comp, unsigned char* ErrMsg,
            std::int32_t ErrMsgMax, std::int32_t* ErrCode, F value) {
    return Export(Name, kUnknownError, ErrMsg, ErrMsgMax, ErrCode, [&](TFail& f) -> double {
        const TComp c(Comp);
        const TCritical k(c);
        if (StateFails(Name, P, T, k, f) || (Caloric && IdealWindowFails(Name, T, f))) return 0;
        return value(c.x);
    });
}

double HeatingValue(bool Gross, double TRef, const unsigned char* TRefUnit, const double* Comp,
                    unsigned char* ErrMsg, std::int32_t ErrMsgMax, std::int32_t* ErrCode) {
    const char* Name = Gross ? "HHV" : "LHV";
    return Export(Name, kUnknownError, ErrMsg, ErrMsgMax, ErrCode, [&](TFail& f) -> double {
        const TComp c(Comp);
        const ShortString unit = UpperCase(GetMsg(TRefUnit));
        int column = -1;
        if (unit.empty() || unit.view() == "\xB0" "C") {
            if (TRef > -0.001 && TRef < 0.001) column = 0;
            if (TRef > 14.999 && TRef < 15.001) column = 1;
            if (TRef > 24.999 && TRef < 25.001) column = 2;
        }
        if (column < 0)
            return f.Set(69, ShortString(kLib) + "_" + Name + "; No valid reference temperature.");
        if (!Gross) column += 3;
        double H = 0;  // kJ/mol, the fractions as passed
        for (std::size_t i = 0; i < kLKComponents; ++i) H += c.x[i] / 100 * KX_NG_LK_HeatingValues[i][column];
        const double M = KX_GAS_LK_MM_(c.x, f.m, f.mx, &f.c);
        if (f.Failed()) {
            RewriteErrorMessage(f.m, f.mx, ShortString(kLib) + "_" + Name);
            return 0;
        }
        return H / M * 1000;
    });
}

// Temperature from enthalpy or entropy: the gas libraries' search on the
// bracket of the admitted temperatures (0.1 K inside them, and inside the
// window of the ideal-gas part), in T for the enthalpy and in ln T for the
// entropy.
double TemperatureOf(bool Entropy, double P, double Y, const double* Comp, unsigned char* ErrMsg,
                     std::int32_t ErrMsgMax, std::int32_t* ErrCode) {
    const char* Name = Entropy ? "TPS" : "TPH";
    return Export(Name, kUnknownError, ErrMsg, ErrMsgMax, ErrCode, [&](TFail& f) -> double {
        const ShortString origin = ShortString(kLib) + "_" + Name;
        const TComp c(Comp);
        const TCritical k(c);
        if (PressureFails(Name, P, 20 * k.Pc, f)) return 0;
        auto Y_of = [&](double T) {
            return Entropy ? KX_GAS_LK_SPT_(P, T, c.x, f.m, f.mx, &f.c) : KX_GAS_LK_HPT_(P, T, c.x, f.m, f.mx, &f.c);
        };
        auto prefixed = [&] {
            if (!f.Failed()) return false;
            gas::PrefixMsg(f.m, f.mx, origin.view());
            return true;
        };
        double tLo = std::fmax(0.3 * k.Tc - 273.05, kIdealTLow), tHi = std::fmin(4 * k.Tc - 273.25, kIdealTHigh);
        if (tHi < tLo) tHi = tLo;
        const double yLo = Y_of(tLo);
        if (prefixed()) return 0;
        const double yHi = Y_of(tHi);
        if (prefixed()) return 0;
        const char* q = Entropy ? "Entropy" : "Enthalpy";
        const char* u = Entropy ? "kJ/kgK" : "kJ/kg";
        if (CheckRange(Y, yLo, "<", kLib, Name, q, u, Entropy ? errEntropyLow : errEnthalpyLow, f.m, f.mx, f.c) ||
            CheckRange(Y, yHi, ">", kLib, Name, q, u, Entropy ? errEntropyHigh : errEnthalpyHigh, f.m, f.mx, f.c))
            return 0;
        // tighter than the functions' own rounding: T to far below 1e-6 K
        return gas::FalsePositionT(Y_of, Y, {tLo, tHi, yLo, yHi}, Entropy, Entropy ? 1e-10 : 1e-8, 101, origin,
                                   f.m, f.mx, f.c);
    });
}

// The component table as the composition conversion reads it.
struct TConvertRows {
    gas::TConvertRow r[kLKComponents];
    TConvertRows() {
        for (std::size_t i = 0; i < kLKComponents; ++i)
            r[i] = {KX_NG_LK_Components[i].Name, KX_NG_LK_Components[i].M, KX_NG_LK_Components[i].Zvol};
    }
};
const TConvertRows kConvertRows;

}  // namespace

void KX_GAS_LK_Convert_Comp_(double* Comp, const unsigned char* FractionType, const unsigned char* Origin,
                             unsigned char* ErrMsg, std::int32_t ErrMsgMax, std::int32_t* ErrCode) {
    gas::ConvertComposition<kLKComponents>(kConvertRows.r, Comp, FractionType, Origin, ErrMsg, ErrMsgMax, ErrCode);
}

bool KX_GAS_LK_CheckSum_(const double* Comp, double Tolerance, unsigned char* ErrMsg, std::int32_t ErrMsgMax,
                         std::int32_t* ErrCode) {
    return gas::CheckSum<kLKComponents>("KX_GAS_LK_CHECK_SUM", Comp, Tolerance, ErrMsg, ErrMsgMax, ErrCode);
}

double KX_GAS_LK_MM_(const double* Comp, unsigned char* ErrMsg, std::int32_t ErrMsgMax, std::int32_t* ErrCode) {
    return Export("MM", kUnknownError, ErrMsg, ErrMsgMax, ErrCode,
                  [&](TFail&) { return LK_MolarMass(TComp(Comp).x); });
}

// A composition of zeros has no molar mass: 0, as the molar mass answers it.
double KX_GAS_LK_R_(const double* Comp, unsigned char* ErrMsg, std::int32_t ErrMsgMax, std::int32_t* ErrCode) {
    return Export("R", kUnknownError, ErrMsg, ErrMsgMax, ErrCode, [&](TFail&) {
        const TComp c(Comp);
        const double M = LK_MolarMass(c.x);
        return M > 0 ? LK_GasConstant(c.x) : 0.0;
    });
}

double KX_GAS_LK_Pc_(const double* Comp, unsigned char* ErrMsg, std::int32_t ErrMsgMax, std::int32_t* ErrCode) {
    return Export("Pc", kUnknownError, ErrMsg, ErrMsgMax, ErrCode,
                  [&](TFail&) { return LK_MixCriticalPressure(TComp(Comp).x); });
}

double KX_GAS_LK_Tc_(const double* Comp, unsigned char* ErrMsg, std::int32_t ErrMsgMax, std::int32_t* ErrCode) {
    return Export("Tc", kUnknownError, ErrMsg, ErrMsgMax, ErrCode,
                  [&](TFail&) { return LK_MixCriticalTemperature(TComp(Comp).x) - 273.15; });
}

double KX_GAS_LK_LHV_(double TRef, const unsigned char* TRefUnit, const double* Comp, unsigned char* ErrMsg,
                      std::int32_t ErrMsgMax, std::int32_t* ErrCode) {
    return HeatingValue(false, TRef, TRefUnit, Comp, ErrMsg, ErrMsgMax, ErrCode);
}

double KX_GAS_LK_HHV_(double TRef, const unsigned char* TRefUnit, const double* Comp, unsigned char* ErrMsg,
                      std::int32_t ErrMsgMax, std::int32_t* ErrCode) {
    return HeatingValue(true, TRef, TRefUnit, Comp, ErrMsg, ErrMsgMax, ErrCode);
}

double KX_GAS_LK_ZPT_(double P, double T, const double* Comp, unsigned char* ErrMsg, std::int32_t ErrMsgMax,
                      std::int32_t* ErrCode) {
    return OfPT("ZPT", false, P, T, Comp, ErrMsg, ErrMsgMax, ErrCode, [&](const double* x) { return LK_Z(P, T, x); });
}

double KX_GAS_LK_DPT_(double P, double T, const double* Comp, unsigned char* ErrMsg, std::int32_t ErrMsgMax,
                      std::int32_t* ErrCode) {
    return OfPT("DPT", false, P, T, Comp, ErrMsg, ErrMsgMax, ErrCode, [&](const double* x) {
        return 100 * P / (LK_Z(P, T, x) * LK_GasConstant(x) * (T + 273.15));
    });
}

double KX_GAS_LK_VPT_(double P, double T, const double* Comp, unsigned char* ErrMsg, std::int32_t ErrMsgMax,
                      std::int32_t* ErrCode) {
    return OfPT("VPT", false, P, T, Comp, ErrMsg, ErrMsgMax, ErrCode, [&](const double* x) {
        return LK_Z(P, T, x) * LK_GasConstant(x) * (T + 273.15) / P / 100;
    });
}

double KX_GAS_LK_HPT_(double P, double T, const double* Comp, unsigned char* ErrMsg, std::int32_t ErrMsgMax,
                      std::int32_t* ErrCode) {
    return OfPT("HPT", true, P, T, Comp, ErrMsg, ErrMsgMax, ErrCode,
                [&](const double* x) { return LK_Enthalpy(P, T, x); });
}

double KX_GAS_LK_SPT_(double P, double T, const double* Comp, unsigned char* ErrMsg, std::int32_t ErrMsgMax,
                      std::int32_t* ErrCode) {
    return OfPT("SPT", true, P, T, Comp, ErrMsg, ErrMsgMax, ErrCode,
                [&](const double* x) { return LK_Entropy(P, T, x); });
}

double KX_GAS_LK_CpPT_(double P, double T, const double* Comp, unsigned char* ErrMsg, std::int32_t ErrMsgMax,
                       std::int32_t* ErrCode) {
    return OfPT("CpPT", true, P, T, Comp, ErrMsg, ErrMsgMax, ErrCode, [&](const double* x) { return LK_Cp(P, T, x); });
}

double KX_GAS_LK_CvPT_(double P, double T, const double* Comp, unsigned char* ErrMsg, std::int32_t ErrMsgMax,
                       std::int32_t* ErrCode) {
    return OfPT("CvPT", true, P, T, Comp, ErrMsg, ErrMsgMax, ErrCode, [&](const double* x) { return LK_Cv(P, T, x); });
}

double KX_GAS_LK_KPT_(double P, double T, const double* Comp, unsigned char* ErrMsg, std::int32_t ErrMsgMax,
                      std::int32_t* ErrCode) {
    return OfPT("KPT", true, P, T, Comp, ErrMsg, ErrMsgMax, ErrCode,
                [&](const double* x) { return LK_IsentropicExponent(P, T, x); });
}

double KX_GAS_LK_TPH_(double P, double H, const double* Comp, unsigned char* ErrMsg, std::int32_t ErrMsgMax,
                      std::int32_t* ErrCode) {
    return TemperatureOf(false, P, H, Comp, ErrMsg, ErrMsgMax, ErrCode);
}

double KX_GAS_LK_TPS_(double P, double S, const double* Comp, unsigned char* ErrMsg, std::int32_t ErrMsgMax,
                      std::int32_t* ErrCode) {
    return TemperatureOf(true, P, S, Comp, ErrMsg, ErrMsgMax, ErrCode);
}

double KX_GAS_LK_HPS_(double P, double S, const double* Comp, unsigned char* ErrMsg, std::int32_t ErrMsgMax,
                      std::int32_t* ErrCode) {
    return Export("HPS", kUnknownErrorLower, ErrMsg, ErrMsgMax, ErrCode, [&](TFail& f) -> double {
        const double T = KX_GAS_LK_TPS_(P, S, Comp, f.m, f.mx, &f.c);
        if (f.Failed()) {
            RewriteErrorMessage(f.m, f.mx, "KX_GAS_LK_HPS");
            return 0;
        }
        const double h = KX_GAS_LK_HPT_(P, T, Comp, f.m, f.mx, &f.c);
        if (f.Failed()) {
            RewriteErrorMessage(f.m, f.mx, "KX_GAS_LK_HPS");
            return 0;
        }
        return h;
    });
}

double KX_GAS_LK_DVPT_(double P, double T, const double* Comp, unsigned char* ErrMsg, std::int32_t ErrMsgMax,
                       std::int32_t* ErrCode) {
    return Export("DVPT", kUnknownError, ErrMsg, ErrMsgMax, ErrCode, [&](TFail& f) -> double {
        const TComp c(Comp);
        if (c.x[45] > 25) return f.Set(148, "KX_GAS_LK_DVPT; H2 larger than 25 mol%.");  // component 46, "H2"
        const TCritical k(c);
        if (CheckRange(T, k.Tc - 273.15, "<", kLib, "DVPT", "Temperature", kDeg, errTempLow, f.m, f.mx, f.c) ||
            CheckRange(T, 3 * k.Tc - 273.15, ">", kLib, "DVPT", "Temperature", kDeg, errTempHigh, f.m, f.mx, f.c) ||
            PressureFails("DVPT", P, 7 * k.Pc, f))
            return 0;
        double eta;
        // The ratio table has no value at low reduced temperatures and high
        // reduced pressures: reported, not answered as 0.
        if (!LK_Viscosity(P, T, c.x, eta))
            return f.Set(errPressHigh, "KX_GAS_LK_DVPT; No viscosity ratio for this reduced state.");
        return eta;
    });
}

double KX_GAS_LK_KVPT_(double P, double T, const double* Comp, unsigned char* ErrMsg, std::int32_t ErrMsgMax,
                       std::int32_t* ErrCode) {
    return Export("KVPT", kUnknownError, ErrMsg, ErrMsgMax, ErrCode, [&](TFail& f) -> double {
        const double mu = KX_GAS_LK_DVPT_(P, T, Comp, f.m, f.mx, &f.c);
        if (f.Failed()) {
            RewriteErrorMessage(f.m, f.mx, "KX_GAS_LK_KVPT");
            return 0;
        }
        const double rho = KX_GAS_LK_DPT_(P, T, Comp, f.m, f.mx, &f.c);
        if (f.Failed()) {
            RewriteErrorMessage(f.m, f.mx, "KX_GAS_LK_KVPT");
            return 0;
        }
        if (!(rho > 0)) return f.Set(70, "KX_GAS_LK_KVPT; Density not >0.");
        return mu / rho;
    });
}
