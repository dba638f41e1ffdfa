// The AGA8-DC92 natural-gas library: composition services, limit check,
// heating values, hydrogen/carbon ratios, properties from pressure and
// temperature, the temperature flashes and the viscosities. SGERG-88,
// AGA NX-19 and the EN 16726 methane number live in their own units.
#include "libraries/gas/KX_NG_ISO1_400/KX_NG_ISO1_400.h"


#include "KX_NG_ISO1_Root.h"
#include "core/KX_Utils.h"
#include "helmholtz/ModuleUnits.h"
#include "libraries/gas/common/GasFrame.h"
#include "libraries/gas/common/KX_NG_ISO_Comp.h"

using namespace kx;
using namespace kx::gas;

namespace {

// Serves the library's exports by handing the equation of state to aga8 and the shared composition
// work to the NG helpers. A property call lumps the composition, checks pressure and temperature,
// builds a state, solves for density and only then derives the properties. The temperature flashes
// work the other way, inverting the enthalpy or entropy export of this same library, and HPS
// chains a flash with a property call. Errors travel through the message buffer, so each step
// looks at it before using the previous result.
const TModuleUnits Module{
    {aga8::KX_NG_ISO1_Constants_Initialize, aga8::KX_NG_ISO1_Constants_Finalize},
};

// The code text also forms the origin in FlashT, while the other functions spell the same prefix
// as literals, so a rename has to touch both.
constexpr TNGLibrary kLib{"KX_NG_ISO1", aga8::R};

// 250 K to 350 K in °C, and pressures up to 300 bar(a).
constexpr double kTMin = 250 - 273.15;
// The limits come to −23.15 °C and 76.85 °C; PropertyPT and the flashes share them.
constexpr double kTMax = 350 - 273.15;
constexpr double kPMax = 300;

// Normal composition range of the AGA8-DC92 library.
constexpr TNGLimit kLimits[] = {
    {{sN2}, 1, 0, "N2<0,", 20, "N2>20,"},
    {{sCO2}, 1, 0, "CO2<0,", 20, "CO2>20,"},
    {{sCH4}, 1, 70, "CH4<70,", 100, "CH4>100,"},
    {{sC2H6}, 1, 0, "C2H6<0,", 10, "C2H6>10,"},
    {{sC3H8}, 1, 0, "C3H8<0,", 3.5, "C3H8>3.5,"},
    {{snC4, siC4}, 2, 0, "C4H10+2mC4H10<0,", 1.5, "C4H10+2mC4H10>1.5,"},
    {{snC5, siC5}, 2, 0, "C5H12+2mC5H12<0,", 0.5, "C5H12+2mC5H12>0.5,"},
    {{sC6}, 1, 0, "C6H14<0,", 0.1, "C6H14>0.1,"},
    {{sC7}, 1, 0, "C7H16<0,", 0.05, "C7H16>0.05,"},
    {{sC8, sC9, sC10}, 3, 0, "C8H18+<0,", 0.05, "C8H18+>0.05,"},
    {{sH2}, 1, 0, "H2<0,", 10, "H2>10,"},
    {{sCO}, 1, 0, "CO<0,", 3, "CO>3,"},
    {{sH2O}, 1, 0, "H2O<0,", 0.015, "H2O>0.015,"},
    {{sHe}, 1, 0, "He<0,", 0.5, "He>0.5,"},
    {{sO2}, 1, 0, "O2<0,", 0.02, "O2>0.02,"},
    {{sH2S}, 1, 0, "H2S<0,", 0.02, "H2S>0.02,"},
    {{sAr}, 1, 0, "Ar<0,", 0.02, "Ar>0.02,"},
};

// Carbon atoms and hydrogen atoms / 2 per molecule of the 58 components.
constexpr double kCarbon[kNGComponents] = {
    1, 2, 3, 4, 4, 5, 5, 5, 6, 6, 6, 6, 6, 7, 8, 9, 10,  // alkanes
    2, 3, 4, 4, 4, 4, 5, 3, 4, 4, 2,                     // alkenes, alkynes, dienes
    5, 6, 7, 6, 7, 8, 6, 7, 8, 8,                        // cyclic and aromatic
    1, 1, 0, 0, 0, 0, 1, 1, 1, 1,                        // CH3OH ... CS2
    0, 0, 0, 0, 0, 1, 0, 0, 0, 0};                       // He ... Xe
// Pairs allow halves: 1.5 stands for three hydrogen atoms and 0.5 for one. The order must match
// kCarbon and the composition array, as Ratio reads all three with one index.
constexpr double kHydrogenPairs[kNGComponents] = {
    2, 3, 4, 5, 5, 6, 6, 6, 7, 7, 7, 7, 7, 8, 9, 10, 11,
    2, 3, 4, 4, 4, 4, 5, 2, 3, 3, 1,
    5, 6, 7, 6, 7, 8, 3, 4, 5, 5,
    2, 2, 1, 1, 1, 1.5, 0.5, 0, 0, 0,
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
// Must point at the single 1 in the last row of kCarbon, the sixth entry after 48 others; if
// components are inserted or moved, this index has to follow.
constexpr int kCO2 = 53;  // "CO2"

enum class TProp { Z, D, V, H, S, Cp, Cv, K, W, JTC };

// origin: "KX_NG_ISO1_" + fn, spelt out so that a call that succeeds
// builds no text.
double PropertyPT(const char* fn, std::string_view origin, TProp prop, double P, double T, const double* Comp,
                  unsigned char* ErrMsg, std::int32_t ErrMsgMax, std::int32_t* ErrCode) {
    return GasFrame(origin, kUnknownError, ErrMsg, ErrMsgMax, ErrCode,
                    [&](unsigned char* msg, std::int32_t max, std::int32_t& code) -> double {
                        const TNGReduced x = NGLump(NGCopyComp(Comp));
                        // Done before the state is built, so MakeState sees only a temperature
                        // that passed the check.
                        if (NGCheckPT(kLib, fn, P, T, kTMin, kTMax, kPMax, msg, max, code)) return 0;
                        const aga8::TState s = aga8::MakeState(x, T + 273.15);
                        // The solver reports failure through msg and not through its result, so
                        // rhoR must not be used before the buffer has been looked at.
                        const double rhoR = aga8::ISO1L_DrPT(s, P, msg, max, code);
                        if (!MsgEmpty(msg)) {
                            PrefixMsg(msg, max, origin);
                            return 0;
                        }
                        // Z, D and V need no ideal-gas part, so it is requested only for the other
                        // properties; entropy has a further flag of its own.
                        const bool ideal = prop != TProp::Z && prop != TProp::D && prop != TProp::V;
                        const aga8::TProperties p = aga8::Properties(s, rhoR, P, ideal, prop == TProp::S);
                        switch (prop) {
                            case TProp::Z: return p.Z;
                            case TProp::D: return p.D;
                            case TProp::V: return 1 / p.D;
                            case TProp::H: return p.h;
                            case TProp::S: return p.s;
                            case TProp::Cp: return p.cp;
                            case TProp::Cv: return p.cv;
                            case TProp::K: return p.kappa;
                            case TProp::W: return p.w;
                            // JTC arrives here, and so would a new enumerator without a case of
                            // its own.
                            default: return p.jt;
                        }
                    });
}

// The flashes bracket the library's temperature range; the entropy flash
// interpolates ln T.
double FlashT(const char* fn, bool entropy, double P, double X, const double* Comp, unsigned char* ErrMsg,
              std::int32_t ErrMsgMax, std::int32_t* ErrCode) {
    // The flash evaluates the library's own export as its forward function, SPT for entropy and
    // HPT for enthalpy, so the temperature it finds is consistent with what those exports return.
    const TNGFlash f{fn, kPMax, kTMin, kTMax, entropy ? KX_NG_ISO1_SPT_ : KX_NG_ISO1_HPT_, nullptr, entropy, entropy,
                     entropy ? 1e-11 : 1e-9};
    // The view refers to a temporary string. That holds because the temporary lives until the end
    // of the full expression, which includes the whole GasFrame call.
    return GasFrame((ShortString(kLib.Code) + "_" + fn).view(), kUnknownError, ErrMsg, ErrMsgMax, ErrCode,
                    [&](unsigned char* msg, std::int32_t max, std::int32_t& code) {
                        return NGFlashT(kLib, f, P, X, Comp, msg, max, code);
                    });
}

// Gives a mass ratio from atom counts: hydrogen to carbon when hc is true, carbon to hydrogen
// otherwise. Pure methane has 1 C and 4 H, so the results are 4.032 / 12.011 = 0.336 and its
// inverse, 2.979.
double Ratio(bool hc, const double* Comp, bool IncludeCO2, unsigned char* ErrMsg, std::int32_t ErrMsgMax,
             std::int32_t* ErrCode) {
    const char* origin = hc ? "KX_NG_ISO1_HC_Ratio" : "KX_NG_ISO1_CH_Ratio";
    return GasFrame(origin, kUnknownError, ErrMsg, ErrMsgMax, ErrCode,
                    [&](unsigned char* msg, std::int32_t max, std::int32_t& code) -> double {
                        const TNGComp c = NGCopyComp(Comp);
                        const double S = NGCompSum(c);
                        auto fail = [&](const char* text, std::int32_t k) {
                            SetMsg(msg, max, ShortString(origin) + text);
                            code = k;
                            return 0.0;
                        };
                        // Written as a negation so that a NaN sum is rejected along with zero and
                        // negative ones.
                        if (!(S > 0)) return fail("; Sum of Fraction 0.", 20);
                        double nC = 0, nH = 0;
                        for (int i = 0; i < kNGComponents; ++i) {
                            // Without IncludeCO2 only the carbon of CO2 is left out; its fraction
                            // stays in S. That does not shift the result, because S divides both
                            // counts and cancels in the ratio.
                            if (i != kCO2 || IncludeCO2) nC += c[i] / S * kCarbon[i];
                            nH += 2 * c[i] / S * kHydrogenPairs[i];
                        }
                        // The divisor is tested, not the numerator. Pure hydrogen gives error 151
                        // here, and so does pure CO2 when its carbon is excluded; with its carbon
                        // included, pure CO2 gives a ratio of 0.
                        if (hc) return nC > 0 ? nH * 1.008 / (nC * 12.011) : fail("; No C.", 151);
                        return nH > 0 ? nC * 12.011 / (nH * 1.008) : fail("; No H.", 152);
                    });
}

}  // namespace

// The parameter names are part of the contract: the export bodies below pass on ErrMsg, ErrMsgMax
// and ErrCode by name.
#define KX_PARAMS unsigned char *ErrMsg, std::int32_t ErrMsgMax, std::int32_t *ErrCode

// The composition limits enter through this expansion alone; the property and flash functions do
// not pass kLimits on.
KX_NG_SHARED_EXPORTS(KX_NG_ISO1_, kLib, kLimits, "KX_NG_ISOL_Check_Comp_Limits")
KX_NG_EXPORT double KX_NG_ISO1_HC_Ratio_(const double* Comp, bool IncludeCO2, KX_PARAMS) {
    return Ratio(true, Comp, IncludeCO2, ErrMsg, ErrMsgMax, ErrCode);
}
KX_NG_EXPORT double KX_NG_ISO1_CH_Ratio_(const double* Comp, bool IncludeCO2, KX_PARAMS) {
    return Ratio(false, Comp, IncludeCO2, ErrMsg, ErrMsgMax, ErrCode);
}

// Fn must be a string literal, since the origin is formed by joining adjacent literals: "ZPT"
// becomes "KX_NG_ISO1_ZPT" at compile time. Prop is the bare enumerator name.
#define KX_NG_ISO1_PT(Name, Fn, Prop)                                                              \
    KX_NG_EXPORT double Name(double P, double T, const double* Comp, KX_PARAMS) {                    \
        return PropertyPT(Fn, "KX_NG_ISO1_" Fn, TProp::Prop, P, T, Comp, ErrMsg, ErrMsgMax, ErrCode); \
    }
KX_NG_ISO1_PT(KX_NG_ISO1_ZPT_, "ZPT", Z)
KX_NG_ISO1_PT(KX_NG_ISO1_DPT_, "DPT", D)
KX_NG_ISO1_PT(KX_NG_ISO1_VPT_, "VPT", V)
KX_NG_ISO1_PT(KX_NG_ISO1_HPT_, "HPT", H)
KX_NG_ISO1_PT(KX_NG_ISO1_SPT_, "SPT", S)
KX_NG_ISO1_PT(KX_NG_ISO1_CpPT_, "CpPT", Cp)
KX_NG_ISO1_PT(KX_NG_ISO1_CvPT_, "CvPT", Cv)
KX_NG_ISO1_PT(KX_NG_ISO1_KPT_, "KPT", K)
KX_NG_ISO1_PT(KX_NG_ISO1_WPT_, "WPT", W)
KX_NG_ISO1_PT(KX_NG_ISO1_JTCPT_, "JTCPT", JTC)

KX_NG_EXPORT double KX_NG_ISO1_TPH_(double P, double H, const double* Comp, KX_PARAMS) {
    return FlashT("TPH", false, P, H, Comp, ErrMsg, ErrMsgMax, ErrCode);
}
KX_NG_EXPORT double KX_NG_ISO1_TPS_(double P, double S, const double* Comp, KX_PARAMS) {
    return FlashT("TPS", true, P, S, Comp, ErrMsg, ErrMsgMax, ErrCode);
}
// Finds the temperature from pressure and entropy, then evaluates the enthalpy there. Both inner
// calls write into this call's buffer and code, so the inner error code is kept while the message
// is rewritten to name this export.
KX_NG_EXPORT double KX_NG_ISO1_HPS_(double P, double S, const double* Comp, KX_PARAMS) {
    return GasFrame("KX_NG_ISO1_HPS", kUnknownErrorLower, ErrMsg, ErrMsgMax, ErrCode,
                    [&](unsigned char* msg, std::int32_t max, std::int32_t& code) -> double {
                        const double t = KX_NG_ISO1_TPS_(P, S, Comp, msg, max, &code);
                        // Without this test a failed flash could go unnoticed: a returned 0 is a
                        // valid temperature in °C, and HPT would give a plausible enthalpy for it.
                        if (!MsgEmpty(msg)) {
                            RewriteErrorMessage(msg, max, "KX_NG_ISO1_HPS");
                            return 0;
                        }
                        const double h = KX_NG_ISO1_HPT_(P, t, Comp, msg, max, &code);
                        if (!MsgEmpty(msg)) {
                            RewriteErrorMessage(msg, max, "KX_NG_ISO1_HPS");
                            return 0;
                        }
                        return h;
                    });
}
