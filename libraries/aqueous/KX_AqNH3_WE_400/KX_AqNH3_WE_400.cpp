// The ammonia-water library KX_AqNH3_WE_400: module start and end, and its
// sixty exports over the Gibbs-energy model, each in the shared frame.
#include "libraries/aqueous/KX_AqNH3_WE_400/KX_AqNH3_WE_400.h"

#include <cmath>
#include <limits>

#include "core/KX_Utils.h"
#include "core/PropertyFrame.h"
#include "core/SysString.h"
#include "helmholtz/HelmholzFluidObject.h"
#include "helmholtz/fluids/NH3/KX_NH3_FE_Lib_Root.h"
#include "helmholtz/ModuleUnits.h"
#include "libraries/aqueous/KX_AqNH3_WE_400/KX_AqNH3_WE_Root.h"
#include "libraries/aqueous/common/D1SolverUnit.h"
#include "libraries/aqueous/common/AqueousFrame.h"
#include "libraries/aqueous/common/KX_AqNH3.h"

using namespace kx;
using namespace kx::aqnh3;

namespace {

const TModuleUnits Module{
    {HelmholzFluidObject_Initialize, HelmholzFluidObject_Finalize},
    {KX_NH3_FE_Lib_Root_Initialize, KX_NH3_FE_Lib_Root_Finalize},
};

constexpr const char* kLib = "KX_AqNH3_WE";
constexpr const char* kDegC = "\xB0" "C";
const unsigned char kMol[] = "\x04mol%";

// Bracket width of the temperature searches, K: a bracket of 0.001 K left
// round trips T -> h -> T up to 4e-4 K off; this closes them to 1e-6 K at a
// few more evaluations.
constexpr double kInverseTol = 1e-7;

using TMsg = unsigned char*;

// A step that left a message or a code ends the export; a message without a
// code still counts as a failure.
bool Failed(const TMsg m, std::int32_t& c) {
    if (MsgEmpty(m) && c == 0) return false;
    if (c == 0) c = 1;
    return true;
}

// The export's range check: the RangeCheck text into the buffer, the code
// on a failure.
struct TChecks {
    const char* name;
    TMsg m;
    std::int32_t max;
    std::int32_t& c;

    bool Range(double v, double lo, double hi, const char* quantity, const char* unit, std::int32_t codeLo,
               std::int32_t codeHi) const {
        return CheckRange(v, lo, "<", kLib, name, quantity, unit, codeLo, m, max, c) ||
               CheckRange(v, hi, ">", kLib, name, quantity, unit, codeHi, m, max, c);
    }
    bool Low(double v, double lo, const char* quantity, const char* unit, std::int32_t code) const {
        return CheckRange(v, lo, "<", kLib, name, quantity, unit, code, m, max, c);
    }
    bool High(double v, double hi, const char* quantity, const char* unit, std::int32_t code) const {
        return CheckRange(v, hi, ">", kLib, name, quantity, unit, code, m, max, c);
    }
    bool Composition(double X, std::int32_t codeHigh) const { return Range(X, 0, 100, "Fraction", "%", 18, codeHigh); }
    bool Pressure(double P) const { return Range(P, kPmin, kPmax, "Pressure", "bar(a)", 4, 5); }
};

// Puts the export's origin before a nested message: either in place of the
// nested origin (the part up to the first ";" and the blank after it) or in
// front of the whole text; cut to 254 characters, then to the capacity.
double Reorigin(const char* name, bool replace, TMsg m, std::int32_t max) {
    ShortString rest = GetMsg(m);
    if (replace) {
        const int k = rest.find(';');
        if (k >= 0) rest.erase(0, static_cast<std::size_t>(k) + 2);
    }
    ShortString text = ShortString(kLib) + "_" + name + "; " + rest;
    text.truncate(254);
    SetMsg(m, max, text);
    return 0;  // the result of a call that ends here
}

// X in the basis `to` ("MOL%" or "MASS%") for the model. A positive
// fraction whose mole fraction x/100 would be subnormal is no ammonia at
// all: the model's products lose their digits there (the mass fraction of
// 5e-324 mol% is 0, and the phase split formed from the two is 0/0), and
// every property of the mixture equals pure water's to the last digit. A
// negative fraction stays negative, for the range check to refuse it (as 0
// the bubble and dew points of -1 % answered with pure water's).
double ModelFraction(double X, const ShortString& type, const char* to) {
    const double x = ConvertComposition(X, type, "MOL%");
    return x >= 0 && x < 100 * std::numeric_limits<double>::min() ? 0 : ConvertComposition(X, type, to);
}

template <class Body>
double Frame(const char* name, TMsg m, std::int32_t max, std::int32_t* c, Body&& body) {
    return PropertyFrame(kLib, name, m, max, c, body);
}

// ---------------------------------------------------------------------------
// State at (P, T, X)

enum class TProp { D, V, H, S };

// The property of one phase at (P, T) and composition x: the pure
// component's functions at x = 0 and x = 100, the mixture's in between.
double PhaseState(TProp p, bool liquid, double P, double T, double x) {
    const bool pure = x == 0 || x == 100;
    const int i = x == 0 ? 0 : 1;
    switch (p) {
        case TProp::D:
        case TProp::V: {
            const double v = pure ? (liquid ? VolumeLiquidPure(i, P, T) : VolumeVapourPure(i, P, T))
                                  : (liquid ? VolumeLiquidMixture(P, T, x) : VolumeVapourMixture(P, T, x));
            return p == TProp::D ? 1 / v : v;
        }
        case TProp::H:
            return pure ? (liquid ? EnthalpyLiquidPure(i, P, T) : EnthalpyVapourPure(i, P, T))
                        : (liquid ? EnthalpyLiquidMixture(P, T, x) : EnthalpyVapourMixture(P, T, x));
        case TProp::S:
            return pure ? (liquid ? EntropyLiquidPure(i, P, T) : EntropyVapourPure(i, P, T))
                        : (liquid ? EntropyLiquidMixture(P, T, x) : EntropyVapourMixture(P, T, x));
    }
    return 0;
}

// Mass vapour fraction of the split, percent.
double MassVapourFraction(double xw, double xL, double yV) {
    const double xLw = ConvertComposition(xL, "MOL%", "MASS%"), yVw = ConvertComposition(yV, "MOL%", "MASS%");
    return (xw - xLw) / (yVw - xLw) * 100;
}

// The mixture at (P, T, X) split by the flash, after the checks of the
// state exports; false when a check or the flash failed.
struct TSplitState {
    double xm, xw;     // overall composition, mole and mass percent
    double xL, yV, Q;  // liquid and vapour (mole percent), molar vapour fraction
};
bool Split(TSplitState& st, const char* name, double P, double T, double X, const unsigned char* FracType, TMsg m,
           std::int32_t max, std::int32_t& c) {
    const TChecks k{name, m, max, c};
    if (k.Composition(X, 147)) return false;
    const ShortString type = Text(FracType);
    st.xm = ModelFraction(X, type, "MOL%");
    st.xw = ModelFraction(X, type, "MASS%");
    if (k.Pressure(P)) return false;
    if (k.Range(T, SolidificationTemperature(st.xm), kTmax, "Temperature", kDegC, 2, 3)) return false;
    FlashPTX(st.xL, st.yV, st.Q, P, T, st.xm, m, max, c);
    return !Failed(m, c);
}

double StateBody(TProp p, const char* name, double P, double T, double X, const unsigned char* FracType, TMsg m,
                 std::int32_t max, std::int32_t& c) {
    TSplitState st;
    if (!Split(st, name, P, T, X, FracType, m, max, c)) return 0;
    const double xm = st.xm, xw = st.xw, xL = st.xL, yV = st.yV, Q = st.Q;
    if (xm == 0 || xm == 100) return PhaseState(p, Q == 0, P, T, xm);
    // Mixed by mass; the density is one over the mixed volume. A single
    // phase (xL = 0 for a vapour, yV = 100 for a liquid) carries the whole
    // mass, and its absent partner's enthalpy or entropy is not formed.
    const double Qw = MassVapourFraction(xw, xL, yV);
    const TProp q = p == TProp::D ? TProp::V : p;
    const double pL = q != TProp::V && xL <= 0 ? 0 : PhaseState(q, true, P, T, xL);
    const double pV = q != TProp::V && yV >= 100 ? 0 : PhaseState(q, false, P, T, yV);
    const double r = (100 - Qw) / 100 * pL + Qw / 100 * pV;
    return p == TProp::D ? 1 / r : r;
}

// ---------------------------------------------------------------------------
// Temperature from enthalpy or entropy

using TExportPTX = double (*)(double, double, double, const unsigned char*, TMsg, std::int32_t, std::int32_t*);

// Temperature at which prop(P, T, X) equals value, between the
// solidification temperature and the region's upper bound.
// With pureShortcut a pure component (X = 0 or 100) stops after the checks
// with result 0: its caller converts without a search.
double TemperatureSearch(const char* name, TExportPTX prop, const char* quantity, const char* unit,
                         std::int32_t codeLow, double P, double value, double X, const unsigned char* FracType,
                         TMsg m, std::int32_t max, std::int32_t& c, bool pureShortcut = false) {
    const TChecks k{name, m, max, c};
    if (k.Composition(X, 147)) return 0;
    const double xm = ModelFraction(X, Text(FracType), "MOL%");
    if (k.Pressure(P)) return 0;
    const double Ts = SolidificationTemperature(xm);
    const double vmin = prop(P, Ts, xm, kMol, m, max, &c);
    if (!MsgEmpty(m)) return Reorigin(name, false, m, max);
    if (k.Low(value, vmin, quantity, unit, codeLow)) return 0;
    const double vmax = prop(P, kTmax, xm, kMol, m, max, &c);
    if (!MsgEmpty(m)) return Reorigin(name, false, m, max);
    if (k.High(value, vmax, quantity, unit, codeLow + 1)) return 0;
    if (pureShortcut && (X == 0 || X == 100)) return 0;
    // A failed evaluation inside the search ends it with that evaluation's
    // message and code.
    const auto f = [prop, P, xm](double T, TMsg im, std::int32_t imax, std::int32_t& ic) {
        return prop(P, T, xm, kMol, im, imax, &ic);
    };
    return KX_D1SolverChecked(f, value, Ts, kTmax, vmin, vmax, kInverseTol, m, max, c);
}

// One property from the other at P (h from s, or s from h): the
// temperature where `given` has the value, then `result` there; a pure
// component converts directly.
double Exchange(const char* name, TExportPTX given, const char* quantity, const char* unit, std::int32_t codeLow,
                double (*pure)(int, double, double), TExportPTX result, double P, double value, double X,
                const unsigned char* FracType, TMsg m, std::int32_t max, std::int32_t& c) {
    const double T = TemperatureSearch(name, given, quantity, unit, codeLow, P, value, X, FracType, m, max, c, true);
    if (Failed(m, c)) return 0;
    if (X == 0 || X == 100) return pure(X == 0 ? 0 : 1, P, value);
    return result(P, T, X, FracType, m, max, &c);
}

}  // namespace

// ---------------------------------------------------------------------------
// Composition functions

KX_AQ_EXPORT double KX_AqNH3_WE_XX_(double X, const unsigned char* FromType, const unsigned char* ToType, TMsg ErrMsg,
                                    std::int32_t ErrMsgMax, std::int32_t* ErrCode) {
    return Frame("XX", ErrMsg, ErrMsgMax, ErrCode, [&](TMsg m, std::int32_t max, std::int32_t& c) {
        RejectNaN(X);
        if (TChecks{"XX", m, max, c}.Composition(X, 19)) return 0.0;
        return ConvertComposition(X, Text(FromType), Text(ToType));
    });
}

KX_AQ_EXPORT double KX_AqNH3_WE_MMX_(double X, const unsigned char* FracType, TMsg ErrMsg, std::int32_t ErrMsgMax,
                                     std::int32_t* ErrCode) {
    return Frame("MMX", ErrMsg, ErrMsgMax, ErrCode, [&](TMsg m, std::int32_t max, std::int32_t& c) {
        RejectNaN(X);
        if (TChecks{"MMX", m, max, c}.Composition(X, 19)) return 0.0;
        return MixtureMolarMass(ConvertComposition(X, Text(FracType), "mol%"));
    });
}

KX_AQ_EXPORT double KX_AqNH3_WE_TsolidX_(double X, const unsigned char* FracType, TMsg ErrMsg, std::int32_t ErrMsgMax,
                                         std::int32_t* ErrCode) {
    return Frame("TsolidX", ErrMsg, ErrMsgMax, ErrCode, [&](TMsg m, std::int32_t max, std::int32_t& c) {
        RejectNaN(X);
        if (TChecks{"TsolidX", m, max, c}.Composition(X, 19)) return 0.0;
        return SolidificationTemperature(ConvertComposition(X, Text(FracType), "mol%"));
    });
}

// ---------------------------------------------------------------------------
// State functions

#define KX_AQNH3_STATE(Name, Code, Prop)                                                                         \
    KX_AQ_EXPORT double Name(double P, double T, double X, const unsigned char* FracType, TMsg ErrMsg,            \
                             std::int32_t ErrMsgMax, std::int32_t* ErrCode) {                                     \
        return Frame(Code, ErrMsg, ErrMsgMax, ErrCode, [&](TMsg m, std::int32_t max, std::int32_t& c) {          \
            RejectNaN(P, T, X);                                                                                   \
            return StateBody(Prop, Code, P, T, X, FracType, m, max, c);                                           \
        });                                                                                                       \
    }
KX_AQNH3_STATE(KX_AqNH3_WE_DPTX_, "DPTX", TProp::D)
KX_AQNH3_STATE(KX_AqNH3_WE_VPTX_, "VPTX", TProp::V)
KX_AQNH3_STATE(KX_AqNH3_WE_HPTX_, "HPTX", TProp::H)
KX_AQNH3_STATE(KX_AqNH3_WE_SPTX_, "SPTX", TProp::S)
#undef KX_AQNH3_STATE

KX_AQ_EXPORT double KX_AqNH3_WE_TPHX_(double P, double H, double X, const unsigned char* FracType, TMsg ErrMsg,
                                      std::int32_t ErrMsgMax, std::int32_t* ErrCode) {
    return Frame("TPHX", ErrMsg, ErrMsgMax, ErrCode, [&](TMsg m, std::int32_t max, std::int32_t& c) {
        RejectNaN(P, H, X);
        return TemperatureSearch("TPHX", KX_AqNH3_WE_HPTX_, "Enthalpy", "kJ/kg", 8, P, H, X, FracType, m, max, c);
    });
}

KX_AQ_EXPORT double KX_AqNH3_WE_TPSX_(double P, double S, double X, const unsigned char* FracType, TMsg ErrMsg,
                                      std::int32_t ErrMsgMax, std::int32_t* ErrCode) {
    return Frame("TPSX", ErrMsg, ErrMsgMax, ErrCode, [&](TMsg m, std::int32_t max, std::int32_t& c) {
        RejectNaN(P, S, X);
        return TemperatureSearch("TPSX", KX_AqNH3_WE_SPTX_, "Entropy", "kJ/kgK", 10, P, S, X, FracType, m, max, c);
    });
}

KX_AQ_EXPORT double KX_AqNH3_WE_HPSX_(double P, double S, double X, const unsigned char* FracType, TMsg ErrMsg,
                                      std::int32_t ErrMsgMax, std::int32_t* ErrCode) {
    return Frame("HPSX", ErrMsg, ErrMsgMax, ErrCode, [&](TMsg m, std::int32_t max, std::int32_t& c) {
        RejectNaN(P, S, X);
        return Exchange("HPSX", KX_AqNH3_WE_SPTX_, "Entropy", "kJ/kgK", 10, EnthalpyFromEntropyPure,
                        KX_AqNH3_WE_HPTX_, P, S, X, FracType, m, max, c);
    });
}

KX_AQ_EXPORT double KX_AqNH3_WE_SPHX_(double P, double H, double X, const unsigned char* FracType, TMsg ErrMsg,
                                      std::int32_t ErrMsgMax, std::int32_t* ErrCode) {
    return Frame("SPHX", ErrMsg, ErrMsgMax, ErrCode, [&](TMsg m, std::int32_t max, std::int32_t& c) {
        RejectNaN(P, H, X);
        return Exchange("SPHX", KX_AqNH3_WE_HPTX_, "Enthalpy", "kJ/kg", 8, EntropyFromEnthalpyPure,
                        KX_AqNH3_WE_SPTX_, P, H, X, FracType, m, max, c);
    });
}

// ---------------------------------------------------------------------------
// Phase split

namespace {

enum class TSplit { Y, Xl, Xv };

double SplitBody(TSplit what, const char* name, double P, double T, double X, const unsigned char* FracType,
                 const unsigned char* ResultType, TMsg m, std::int32_t max, std::int32_t& c) {
    TSplitState st;
    if (!Split(st, name, P, T, X, FracType, m, max, c)) return 0;
    const double xw = st.xw, xL = st.xL, yV = st.yV, Q = st.Q;
    // The result basis is read upper-cased but not trimmed.
    const bool mass = UpperCase(Text(ResultType)) == "MASS%";
    switch (what) {
        case TSplit::Y: return mass && Q != 0 && Q != 100 ? MassVapourFraction(xw, xL, yV) : Q;
        case TSplit::Xl: return mass ? ConvertComposition(xL, "MOL%", "MASS%") : xL;
        case TSplit::Xv: return mass ? ConvertComposition(yV, "MOL%", "MASS%") : yV;
    }
    return 0;
}

}  // namespace

#define KX_AQNH3_SPLIT(Name, Code, What, ResultType)                                                             \
    KX_AQ_EXPORT double Name(double P, double T, double X, const unsigned char* FracType,                         \
                             const unsigned char* ResultType, TMsg ErrMsg, std::int32_t ErrMsgMax,                \
                             std::int32_t* ErrCode) {                                                             \
        return Frame(Code, ErrMsg, ErrMsgMax, ErrCode, [&](TMsg m, std::int32_t max, std::int32_t& c) {          \
            RejectNaN(P, T, X);                                                                                   \
            return SplitBody(What, Code, P, T, X, FracType, ResultType, m, max, c);                               \
        });                                                                                                       \
    }
KX_AQNH3_SPLIT(KX_AqNH3_WE_YPTX_, "YPTX", TSplit::Y, VapourFracType)
KX_AQNH3_SPLIT(KX_AqNH3_WE_XlPTX_, "XlPTX", TSplit::Xl, ResultFracType)
KX_AQNH3_SPLIT(KX_AqNH3_WE_XvPTX_, "XvPTX", TSplit::Xv, ResultFracType)
#undef KX_AQNH3_SPLIT

// ---------------------------------------------------------------------------
// Bubble and dew points: the equilibrium routine with its limit checks,
// its first output (P or T) or its second (the other phase's composition in
// the result's basis); a failure message gets the export's origin.

namespace {


double SaturationBody(TEquilibriumStep routine, const char* name, bool composition, bool replaceOrigin, double given,
                      double X, const unsigned char* FracType, const unsigned char* ResultType, TMsg m,
                      std::int32_t max, std::int32_t& c) {
    const double x = ModelFraction(X, Text(FracType), "MOL%");
    double first, second;
    routine(first, second, given, x, true, m, max, c);
    const double r = composition ? ConvertComposition(second, "mol%", Text(ResultType)) : first;
    if (!MsgEmpty(m)) {
        Reorigin(name, replaceOrigin, m, max);
        if (c == 0) c = 1;
    }
    return r;
}

}  // namespace

#define KX_AQNH3_SAT(Name, Code, Routine)                                                                        \
    KX_AQ_EXPORT double Name(double A, double X, const unsigned char* FracType, TMsg ErrMsg,                      \
                             std::int32_t ErrMsgMax, std::int32_t* ErrCode) {                                     \
        return Frame(Code, ErrMsg, ErrMsgMax, ErrCode, [&](TMsg m, std::int32_t max, std::int32_t& c) {          \
            RejectNaN(A, X);                                                                                      \
            return SaturationBody(Routine, Code, false, true, A, X, FracType, nullptr, m, max, c);                \
        });                                                                                                       \
    }
#define KX_AQNH3_SATX(Name, Code, Routine, Replace)                                                              \
    KX_AQ_EXPORT double Name(double A, double X, const unsigned char* FracType, const unsigned char* ResultFracType, \
                             TMsg ErrMsg, std::int32_t ErrMsgMax, std::int32_t* ErrCode) {                        \
        return Frame(Code, ErrMsg, ErrMsgMax, ErrCode, [&](TMsg m, std::int32_t max, std::int32_t& c) {          \
            RejectNaN(A, X);                                                                                      \
            return SaturationBody(Routine, Code, true, Replace, A, X, FracType, ResultFracType, m, max, c);       \
        });                                                                                                       \
    }
KX_AQNH3_SAT(KX_AqNH3_WE_PbTX_, "PbTX", BubblePressure)
KX_AQNH3_SATX(KX_AqNH3_WE_XvbTX_, "XvbTX", BubblePressure, false)
KX_AQNH3_SAT(KX_AqNH3_WE_PdTX_, "PdTX", DewPressure)
KX_AQNH3_SATX(KX_AqNH3_WE_XldTX_, "XldTX", DewPressure, false)
KX_AQNH3_SAT(KX_AqNH3_WE_TbPX_, "TbPX", BubbleTemperature)
KX_AQNH3_SATX(KX_AqNH3_WE_XvbPX_, "XvbPX", BubbleTemperature, true)
KX_AQNH3_SAT(KX_AqNH3_WE_TdPX_, "TdPX", DewTemperature)
KX_AQNH3_SATX(KX_AqNH3_WE_XldPX_, "XldPX", DewTemperature, true)
#undef KX_AQNH3_SAT
#undef KX_AQNH3_SATX

// ---------------------------------------------------------------------------
// Properties of one phase at the bubble or dew point

namespace {

using TLimit = double (*)(double, TMsg, std::int32_t, std::int32_t&);
using TSatExport = double (*)(double, double, const unsigned char*, TMsg, std::int32_t, std::int32_t*);
using TSatCompExport = double (*)(double, double, const unsigned char*, const unsigned char*, TMsg, std::int32_t,
                                  std::int32_t*);

// One of the four lines: given T or P, bubble or dew point.
struct TLine {
    bool atT;
    bool bubble;
    TLimit lo, hi;
    TSatExport saturation;      // P at T, or T at P
    TSatCompExport otherPhase;  // composition of the coexisting phase
};
const TLine kBubbleAtT{true, true, BubbleTemperatureMin, BubbleTemperatureMax, KX_AqNH3_WE_PbTX_, KX_AqNH3_WE_XvbTX_};
const TLine kDewAtT{true, false, DewTemperatureMin, DewTemperatureMax, KX_AqNH3_WE_PdTX_, KX_AqNH3_WE_XldTX_};
const TLine kBubbleAtP{false, true, BubblePressureMin, BubblePressureMax, KX_AqNH3_WE_TbPX_, KX_AqNH3_WE_XvbPX_};
const TLine kDewAtP{false, false, DewPressureMin, DewPressureMax, KX_AqNH3_WE_TdPX_, KX_AqNH3_WE_XldPX_};

double PhaseBody(const TLine& line, TProp p, bool vapour, const char* name, double given, double X,
                 const unsigned char* FracType, TMsg m, std::int32_t max, std::int32_t& c) {
    const TChecks k{name, m, max, c};
    if (k.Composition(X, 147)) return 0;
    const double x = ModelFraction(X, Text(FracType), "MOL%");
    const char* quantity = line.atT ? "Temperature" : "Pressure";
    const char* unit = line.atT ? kDegC : "bar(a)";
    const std::int32_t codeLo = line.atT ? 2 : 4;
    if (line.atT ? k.Range(given, kTmin, kTmax, quantity, unit, 2, 3) : k.Pressure(given)) return 0;
    double P, T;
    if (X == 0 || X == 100) {
        const int i = X == 0 ? 0 : 1;
        if (line.atT) {
            T = given;
            P = SaturationPressurePure(i, T, m, max, c);
        } else {
            P = given;
            T = SaturationTemperaturePure(i, P, m, max, c);
        }
        if (Failed(m, c)) return 0;
        return PhaseState(p, !vapour, P, T, X);
    }
    const double lo = line.lo(x, m, max, c);
    if (Failed(m, c)) return 0;
    if (k.Low(given, lo, quantity, unit, codeLo)) return 0;
    const double hi = line.hi(x, m, max, c);
    if (Failed(m, c)) return 0;
    if (k.High(given, hi, quantity, unit, codeLo + 1)) return 0;
    const double s = line.saturation(given, x, kMol, m, max, &c);
    if (Failed(m, c)) return 0;
    (line.atT ? P : T) = s;
    (line.atT ? T : P) = given;
    // The phase at the mixture's own composition, or the coexisting one.
    double xp = x;
    if (vapour == line.bubble) {
        xp = line.otherPhase(given, x, kMol, kMol, m, max, &c);
        if (Failed(m, c)) return 0;
    }
    return PhaseState(p, !vapour, P, T, xp);
}

}  // namespace

#define KX_AQNH3_PHASE(Name, Code, Line, Prop, Vapour)                                                           \
    KX_AQ_EXPORT double Name(double A, double X, const unsigned char* FracType, TMsg ErrMsg,                      \
                             std::int32_t ErrMsgMax, std::int32_t* ErrCode) {                                     \
        return Frame(Code, ErrMsg, ErrMsgMax, ErrCode, [&](TMsg m, std::int32_t max, std::int32_t& c) {          \
            RejectNaN(A, X);                                                                                      \
            return PhaseBody(Line, Prop, Vapour, Code, A, X, FracType, m, max, c);                                \
        });                                                                                                       \
    }
KX_AQNH3_PHASE(KX_AqNH3_WE_DvbTX_, "DvbTX", kBubbleAtT, TProp::D, true)
KX_AQNH3_PHASE(KX_AqNH3_WE_DlbTX_, "DlbTX", kBubbleAtT, TProp::D, false)
KX_AQNH3_PHASE(KX_AqNH3_WE_HvbTX_, "HvbTX", kBubbleAtT, TProp::H, true)
KX_AQNH3_PHASE(KX_AqNH3_WE_HlbTX_, "HlbTX", kBubbleAtT, TProp::H, false)
KX_AQNH3_PHASE(KX_AqNH3_WE_SvbTX_, "SvbTX", kBubbleAtT, TProp::S, true)
KX_AQNH3_PHASE(KX_AqNH3_WE_SlbTX_, "SlbTX", kBubbleAtT, TProp::S, false)
KX_AQNH3_PHASE(KX_AqNH3_WE_DvdTX_, "DvdTX", kDewAtT, TProp::D, true)
KX_AQNH3_PHASE(KX_AqNH3_WE_DldTX_, "DldTX", kDewAtT, TProp::D, false)
KX_AQNH3_PHASE(KX_AqNH3_WE_HvdTX_, "HvdTX", kDewAtT, TProp::H, true)
KX_AQNH3_PHASE(KX_AqNH3_WE_HldTX_, "HldTX", kDewAtT, TProp::H, false)
KX_AQNH3_PHASE(KX_AqNH3_WE_SvdTX_, "SvdTX", kDewAtT, TProp::S, true)
KX_AQNH3_PHASE(KX_AqNH3_WE_SldTX_, "SldTX", kDewAtT, TProp::S, false)
KX_AQNH3_PHASE(KX_AqNH3_WE_DvbPX_, "DvbPX", kBubbleAtP, TProp::D, true)
KX_AQNH3_PHASE(KX_AqNH3_WE_DlbPX_, "DlbPX", kBubbleAtP, TProp::D, false)
KX_AQNH3_PHASE(KX_AqNH3_WE_HvbPX_, "HvbPX", kBubbleAtP, TProp::H, true)
KX_AQNH3_PHASE(KX_AqNH3_WE_HlbPX_, "HlbPX", kBubbleAtP, TProp::H, false)
KX_AQNH3_PHASE(KX_AqNH3_WE_SvbPX_, "SvbPX", kBubbleAtP, TProp::S, true)
KX_AQNH3_PHASE(KX_AqNH3_WE_SlbPX_, "SlbPX", kBubbleAtP, TProp::S, false)
KX_AQNH3_PHASE(KX_AqNH3_WE_DvdPX_, "DvdPX", kDewAtP, TProp::D, true)
KX_AQNH3_PHASE(KX_AqNH3_WE_DldPX_, "DldPX", kDewAtP, TProp::D, false)
KX_AQNH3_PHASE(KX_AqNH3_WE_HvdPX_, "HvdPX", kDewAtP, TProp::H, true)
KX_AQNH3_PHASE(KX_AqNH3_WE_HldPX_, "HldPX", kDewAtP, TProp::H, false)
KX_AQNH3_PHASE(KX_AqNH3_WE_SvdPX_, "SvdPX", kDewAtP, TProp::S, true)
KX_AQNH3_PHASE(KX_AqNH3_WE_SldPX_, "SldPX", kDewAtP, TProp::S, false)
#undef KX_AQNH3_PHASE

// ---------------------------------------------------------------------------
// Chemical potentials

namespace {

double PotentialBody(bool vapour, bool ammonia, const char* name, double P, double T, double X,
                     const unsigned char* FracType, TMsg m, std::int32_t max, std::int32_t& c) {
    const TChecks k{name, m, max, c};
    if (k.Pressure(P)) return 0;
    if (k.Composition(X, 147)) return 0;
    const double x = ModelFraction(X, Text(FracType), "MOL%");
    if (x == 0 || x == 100) {
        // A pure component's own potential is its molar Gibbs energy; the
        // absent component's has no finite value.
        if ((x == 100) != ammonia) {
            c = 1;
            SetMsg(m, max,
                   ShortString(kLib) + "_" + name + "; Chemical potential of a component that is not present.");
            return 0;
        }
        return vapour ? GibbsVapourMixture(P, T, x) : GibbsLiquidMixture(P, T, x);
    }
    const double g = vapour ? GibbsVapourMixture(P, T, x) : GibbsLiquidMixture(P, T, x);
    const double dg = vapour ? GibbsVapourMixtureDx(P, T, x) : GibbsLiquidMixtureDx(P, T, x);
    return ammonia ? g + (1 - x / 100) * dg : g - x / 100 * dg;
}

}  // namespace

#define KX_AQNH3_MU(Name, Code, Vapour, Ammonia)                                                                 \
    KX_AQ_EXPORT double Name(double P, double T, double X, const unsigned char* FracType, TMsg ErrMsg,            \
                             std::int32_t ErrMsgMax, std::int32_t* ErrCode) {                                     \
        return Frame(Code, ErrMsg, ErrMsgMax, ErrCode, [&](TMsg m, std::int32_t max, std::int32_t& c) {          \
            RejectNaN(P, T, X);                                                                                   \
            return PotentialBody(Vapour, Ammonia, Code, P, T, X, FracType, m, max, c);                            \
        });                                                                                                       \
    }
KX_AQNH3_MU(KX_AqNH3_WE_uPTX_H2O_l_, "uPTX_H2O_l", false, false)
KX_AQNH3_MU(KX_AqNH3_WE_uPTX_NH3_l_, "uPTX_NH3_l", false, true)
KX_AQNH3_MU(KX_AqNH3_WE_uPTX_H2O_g_, "uPTX_H2O_g", true, false)
KX_AQNH3_MU(KX_AqNH3_WE_uPTX_NH3_g_, "uPTX_NH3_g", true, true)
#undef KX_AQNH3_MU

// ---------------------------------------------------------------------------
// Saturation temperatures of the pure components from the model

#define KX_AQNH3_TSAT(Name, Code, Component)                                                                     \
    KX_AQ_EXPORT double Name(double P, TMsg ErrMsg, std::int32_t ErrMsgMax, std::int32_t* ErrCode) {            \
        return Frame(Code, ErrMsg, ErrMsgMax, ErrCode, [&](TMsg m, std::int32_t max, std::int32_t& c) {          \
            RejectNaN(P);                                                                                         \
            if (TChecks{Code, m, max, c}.Pressure(P)) return 0.0;                                                 \
            return SaturationTemperaturePure(Component, P, m, max, c);                                            \
        });                                                                                                       \
    }
KX_AQNH3_TSAT(KX_AqNH3_WE_TsatP_H2O_, "TsatP_H2O", 0)
KX_AQNH3_TSAT(KX_AqNH3_WE_TsatP_NH3_, "TsatP_NH3", 1)
#undef KX_AQNH3_TSAT

// ---------------------------------------------------------------------------
// Limits of the bubble and dew functions

#define KX_AQNH3_LIMIT(Name, Code, Limit)                                                                        \
    KX_AQ_EXPORT double Name(double X, const unsigned char* FracType, TMsg ErrMsg, std::int32_t ErrMsgMax,        \
                             std::int32_t* ErrCode) {                                                             \
        return Frame(Code, ErrMsg, ErrMsgMax, ErrCode, [&](TMsg m, std::int32_t max, std::int32_t& c) {          \
            RejectNaN(X);                                                                                         \
            if (TChecks{Code, m, max, c}.Composition(X, 19)) return 0.0;                                          \
            const double r = Limit(ModelFraction(X, Text(FracType), "MOL%"), m, max, c);                        \
            return Failed(m, c) ? 0.0 : r;                                                                        \
        });                                                                                                       \
    }
KX_AQNH3_LIMIT(KX_AqNH3_WE_PmaxbX_, "PmaxbX", BubblePressureMax)
KX_AQNH3_LIMIT(KX_AqNH3_WE_TmaxbX_, "TmaxbX", BubbleTemperatureMax)
KX_AQNH3_LIMIT(KX_AqNH3_WE_PmaxdX_, "PmaxdX", DewPressureMax)
KX_AQNH3_LIMIT(KX_AqNH3_WE_TmaxdX_, "TmaxdX", DewTemperatureMax)
KX_AQNH3_LIMIT(KX_AqNH3_WE_PminbX_, "PminbX", BubblePressureMin)
KX_AQNH3_LIMIT(KX_AqNH3_WE_TminbX_, "TminbX", BubbleTemperatureMin)
KX_AQNH3_LIMIT(KX_AqNH3_WE_PmindX_, "PmindX", DewPressureMin)
KX_AQNH3_LIMIT(KX_AqNH3_WE_TmindX_, "TmindX", DewTemperatureMin)
#undef KX_AQNH3_LIMIT
