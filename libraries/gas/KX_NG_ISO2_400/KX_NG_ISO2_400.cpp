// The GERG-2008 natural-gas library: composition services, limit check,
// pseudo-critical constants, heating values, properties from pressure and
// temperature, the temperature flashes and the viscosities.
#include "libraries/gas/KX_NG_ISO2_400/KX_NG_ISO2_400.h"


#include "KX_NG_ISO2_Root.h"
#include "core/KX_Utils.h"
#include "helmholtz/ModuleUnits.h"
#include "libraries/gas/common/GasFrame.h"
#include "libraries/gas/common/KX_NG_ISO_Comp.h"

using namespace kx;
using namespace kx::gas;

namespace {

const TModuleUnits Module{
    {gerg::KX_NG_ISO2_Constants_Initialize, gerg::KX_NG_ISO2_Constants_Finalize},
};

constexpr TNGLibrary kLib{"KX_NG_ISO2", gerg::R};

// Temperature range of the property exports: 60 K to 700 K in °C.
constexpr double kTMin = 60 - 273.15;
constexpr double kTMax = 700 - 273.15;
constexpr double kPMax = 700;

// Normal composition range of the GERG-2008 library.
constexpr TNGLimit kLimits[] = {
    {{sN2}, 1, 0, "N2<0,", 55, "N2>55,"},
    {{sCO2}, 1, 0, "CO2<0,", 30, "CO2>30,"},
    {{sCH4}, 1, 30, "CH4<30,", 100, "CH4>100,"},
    {{sC2H6}, 1, 0, "C2H6<0,", 25, "C2H6>25,"},
    {{sC3H8}, 1, 0, "C3H8<0,", 14, "C3H8>14,"},
    {{snC4, siC4}, 2, 0, "C4H10+2mC4H10<0,", 6, "C4H10+2mC4H10>6,"},
    {{snC5, siC5}, 2, 0, "C5H12+2mC5H12<0,", 0.5, "C5H12+2mC5H12>0.5,"},
    {{sC6}, 1, 0, "C6H14<0,", 0.2, "C6H14>0.2,"},
    {{sC7}, 1, 0, "C7H16<0,", 0.1, "C7H16>0.1,"},
    {{sC8, sC9, sC10}, 3, 0, "C8H18+<0,", 0.05, "C8H18+>0.05,"},
    {{sH2}, 1, 0, "H2<0,", 40, "H2>40,"},
    {{sCO}, 1, 0, "CO<0,", 13, "CO>13,"},
    {{sH2O}, 1, 0, "H2O<0,", 0.02, "H2O>0.02,"},
    {{sHe}, 1, 0, "He<0,", 0.5, "He>0.5,"},
    {{sO2}, 1, 0, "O2<0,", 2, "O2>2,"},
    {{sH2S}, 1, 0, "H2S<0,", 27, "H2S>27,"},
    {{sAr}, 1, 0, "Ar<0,", 0.05, "Ar>0.05,"},
};

enum class TProp { Z, D, V, H, S, Cp, Cv, K, W, JTC };

// A property from pressure (bar(a)) and temperature (°C): lump, check the
// range, solve for the density, evaluate.
double PropertyPT(const char* fn, TProp prop, double P, double T, const double* Comp, unsigned char* ErrMsg,
                  std::int32_t ErrMsgMax, std::int32_t* ErrCode) {
    // the origin of a message, put together only when there is one
    auto origin = [&] { return ShortString(kLib.Code) + "_" + fn; };
    return GasFrame(kLib.Code, fn, kUnknownError, ErrMsg, ErrMsgMax, ErrCode,
                    [&](unsigned char* msg, std::int32_t max, std::int32_t& code) -> double {
                        const TNGReduced x = NGLump(NGCopyComp(Comp));
                        if (NGCheckPT(kLib, fn, P, T, kTMin, kTMax, kPMax, msg, max, code)) return 0;
                        const gerg::TMixture m = gerg::MakeMixture(x);
                        const double TK = T + 273.15;
                        gerg::TTauTerms terms;
                        gerg::MakeTauTerms(m, m.Tr / TK, terms);
                        const double c = gerg::SolveDensity(m, terms, P, T, msg, max, code);
                        if (!MsgEmpty(msg)) {
                            PrefixMsg(msg, max, origin().view());
                            return 0;
                        }
                        if (prop == TProp::D) return c * m.M;
                        if (prop == TProp::V) return 1 / (c * m.M);
                        const bool ideal = prop != TProp::Z;
                        const gerg::TState s = gerg::Properties(m, terms, c, TK, ideal);
                        switch (prop) {
                            case TProp::Z: return s.Z;
                            case TProp::H: return s.h / m.M;
                            case TProp::S: return s.s / m.M;
                            case TProp::Cp: return s.cp / m.M;
                            case TProp::Cv: return s.cv / m.M;
                            case TProp::K: return s.kappa;
                            case TProp::W: return s.w;
                            default: return s.jt;
                        }
                    });
}

// The flashes bracket the whole temperature range; the lower end moves up
// in 10 K steps until the enthalpy and the heat capacity there answer.
gas::TNGFlash Flash(const char* fn, bool entropy) {
    return {fn, kPMax, kTMin, kTMax, entropy ? KX_NG_ISO2_SPT_ : KX_NG_ISO2_HPT_, KX_NG_ISO2_CpPT_, entropy,
            false, entropy ? 1e-11 : 1e-9};
}

double FlashT(const char* fn, bool entropy, double P, double X, const double* Comp, unsigned char* ErrMsg,
              std::int32_t ErrMsgMax, std::int32_t* ErrCode) {
    const gas::TNGFlash f = Flash(fn, entropy);
    return GasFrame((ShortString(kLib.Code) + "_" + fn).view(), kUnknownError, ErrMsg, ErrMsgMax, ErrCode,
                    [&](unsigned char* msg, std::int32_t max, std::int32_t& code) {
                        return NGFlashT(kLib, f, P, X, Comp, msg, max, code);
                    });
}

double PseudoCritical(const char* fn, bool pressure, const double* Comp, unsigned char* ErrMsg,
                      std::int32_t ErrMsgMax, std::int32_t* ErrCode) {
    return GasFrame((ShortString(kLib.Code) + "_" + fn).view(), kUnknownError, ErrMsg, ErrMsgMax, ErrCode,
                    [&](unsigned char*, std::int32_t, std::int32_t&) -> double {
                        const gerg::TMixture m = gerg::MakeMixture(NGLump(NGCopyComp(Comp)));
                        if (!pressure) return m.Tr - 273.15;
                        gerg::TTauTerms terms;
                        gerg::MakeTauTerms(m, 1, terms);
                        return gerg::Properties(m, terms, m.Dr, m.Tr, false).P / 100;
                    });
}

}  // namespace

#define KX_PARAMS unsigned char *ErrMsg, std::int32_t ErrMsgMax, std::int32_t *ErrCode

KX_NG_SHARED_EXPORTS(KX_NG_ISO2_, kLib, kLimits, "KX_NG_ISO2L_Check_Comp_Limits")

KX_NG_EXPORT double KX_NG_ISO2_Pc_(const double* Comp, KX_PARAMS) {
    return PseudoCritical("Pc", true, Comp, ErrMsg, ErrMsgMax, ErrCode);
}
KX_NG_EXPORT double KX_NG_ISO2_Tc_(const double* Comp, KX_PARAMS) {
    return PseudoCritical("Tc", false, Comp, ErrMsg, ErrMsgMax, ErrCode);
}

#define KX_NG_ISO2_PT(Name, Fn, Prop)                                           \
    KX_NG_EXPORT double Name(double P, double T, const double* Comp, KX_PARAMS) { \
        return PropertyPT(Fn, TProp::Prop, P, T, Comp, ErrMsg, ErrMsgMax, ErrCode); \
    }
KX_NG_ISO2_PT(KX_NG_ISO2_ZPT_, "ZPT", Z)
KX_NG_ISO2_PT(KX_NG_ISO2_DPT_, "DPT", D)
KX_NG_ISO2_PT(KX_NG_ISO2_VPT_, "VPT", V)
KX_NG_ISO2_PT(KX_NG_ISO2_HPT_, "HPT", H)
KX_NG_ISO2_PT(KX_NG_ISO2_SPT_, "SPT", S)
KX_NG_ISO2_PT(KX_NG_ISO2_CpPT_, "CpPT", Cp)
KX_NG_ISO2_PT(KX_NG_ISO2_CvPT_, "CvPT", Cv)
KX_NG_ISO2_PT(KX_NG_ISO2_KPT_, "KPT", K)
KX_NG_ISO2_PT(KX_NG_ISO2_WPT_, "WPT", W)
KX_NG_ISO2_PT(KX_NG_ISO2_JTCPT_, "JTCPT", JTC)

KX_NG_EXPORT double KX_NG_ISO2_TPH_(double P, double H, const double* Comp, KX_PARAMS) {
    return FlashT("TPH", false, P, H, Comp, ErrMsg, ErrMsgMax, ErrCode);
}
KX_NG_EXPORT double KX_NG_ISO2_TPS_(double P, double S, const double* Comp, KX_PARAMS) {
    return FlashT("TPS", true, P, S, Comp, ErrMsg, ErrMsgMax, ErrCode);
}
KX_NG_EXPORT double KX_NG_ISO2_HPS_(double P, double S, const double* Comp, KX_PARAMS) {
    const gas::TNGFlash f = Flash("HPS", true);
    return GasFrame("KX_NG_ISO2_HPS", kUnknownError, ErrMsg, ErrMsgMax, ErrCode,
                    [&](unsigned char* msg, std::int32_t max, std::int32_t& code) -> double {
                        const double t = NGFlashT(kLib, f, P, S, Comp, msg, max, code);
                        if (!MsgEmpty(msg)) return 0;
                        // the enthalpy export's own message and code pass on unchanged
                        return KX_NG_ISO2_HPT_(P, t, Comp, msg, max, &code);
                    });
}
