// The ammonia-water library KX_AqNH3_FE_400: module start and end, and its
// eight exports over the Helmholtz mixture model, each in the shared frame.
#include "libraries/aqueous/KX_AqNH3_FE_400/KX_AqNH3_FE_400.h"

#include <cmath>

#include "core/KX_Utils.h"
#include "core/PropertyFrame.h"
#include "core/SysMath.h"
#include "core/SysString.h"
#include "helmholtz/HelmholzFluidObject.h"
#include "helmholtz/fluids/NH3/KX_NH3_FE_Lib_Root.h"
#include "helmholtz/ModuleUnits.h"
#include "libraries/aqueous/KX_AqNH3_FE_400/KX_AqNH3_FE_Root.h"
#include "libraries/aqueous/common/AqueousFrame.h"
#include "libraries/aqueous/common/KX_AqNH3.h"

using namespace kx;
using namespace kx::aqnh3;

namespace {

const TModuleUnits Module{
    {HelmholzFluidObject_Initialize, HelmholzFluidObject_Finalize},
    {KX_NH3_FE_Lib_Root_Initialize, KX_NH3_FE_Lib_Root_Finalize},
};

constexpr const char* kLib = "KX_AqNH3_FE";
using TMsg = unsigned char*;

bool Check(double v, double lo, double hi, const char* name, const char* quantity, const char* unit,
           std::int32_t codeLo, std::int32_t codeHi, TMsg m, std::int32_t max, std::int32_t& c) {
    return CheckRange(v, lo, "<", kLib, name, quantity, unit, codeLo, m, max, c) ||
           CheckRange(v, hi, ">", kLib, name, quantity, unit, codeHi, m, max, c);
}

// Checks of the state and density functions in their order: the first
// input (pressure or density), the composition as given, then the
// temperature; X comes back in mole percent. True when a check failed.
bool StateChecks(const char* name, bool density, double A, double T, double X, const unsigned char* FracType,
                 double& xm, TMsg m, std::int32_t max, std::int32_t& c) {
    if (density ? Check(A, 0, 1100, name, "Density", "kg/m3", 116, 107, m, max, c)
                : Check(A, 0.0609, 400, name, "Pressure", "bar(a)", 4, 5, m, max, c))
        return true;
    if (Check(X, 0, 100, name, "Fraction", "%", 18, 147, m, max, c)) return true;
    xm = ConvertComposition(X, Text(FracType), "mol%");
    return Check(T, 0.01, 350, name, "Temperature", "\xB0" "C", 2, 3, m, max, c);
}

// A property at the density of (P, T, x): when no density is found the
// call fails with code 26 instead of going on at density 0.
template <class Prop>
double AtDensity(const char* name, double P, double T, double xm, Prop prop, TMsg m, std::int32_t max,
                 std::int32_t& c) {
    const double rho = MixtureDensity(P, T, xm);
    if (rho == 0) {
        c = 26;
        SetMsg(m, max, ShortString(kLib) + "_" + name + "; Density not found.");
        return 0;
    }
    return prop(rho, T, xm);
}

}  // namespace

KX_AQ_EXPORT double KX_AqNH3_FE_XX_(double X, const unsigned char* FromType, const unsigned char* ToType, TMsg ErrMsg,
                                    std::int32_t ErrMsgMax, std::int32_t* ErrCode) {
    return PropertyFrame(kLib, "XX", ErrMsg, ErrMsgMax, ErrCode, [&](TMsg m, std::int32_t max, std::int32_t& c) {
        RejectNaN(X);
        if (Check(X, 0, 100, "XX", "Fraction", "%", 18, 19, m, max, c)) return 0.0;
        return ConvertComposition(X, Text(FromType), Text(ToType));
    });
}

KX_AQ_EXPORT double KX_AqNH3_FE_MMX_(double X, const unsigned char* FracType, TMsg ErrMsg, std::int32_t ErrMsgMax,
                                     std::int32_t* ErrCode) {
    return PropertyFrame(kLib, "MMX", ErrMsg, ErrMsgMax, ErrCode, [&](TMsg m, std::int32_t max, std::int32_t& c) {
        RejectNaN(X);
        if (Check(X, 0, 100, "MMX", "Fraction", "%", 18, 19, m, max, c)) return 0.0;
        return MixtureMolarMass(ConvertComposition(X, Text(FracType), "mol%"));
    });
}

#define KX_AQNH3_FE_PTX(Name, Code, Prop)                                                                        \
    KX_AQ_EXPORT double Name(double P, double T, double X, const unsigned char* FracType, TMsg ErrMsg,            \
                             std::int32_t ErrMsgMax, std::int32_t* ErrCode) {                                     \
        return PropertyFrame(kLib, Code, ErrMsg, ErrMsgMax, ErrCode,                                              \
                             [&](TMsg m, std::int32_t max, std::int32_t& c) {                                     \
                                 RejectNaN(P, T, X);                                                              \
                                 double xm;                                                                       \
                                 if (StateChecks(Code, false, P, T, X, FracType, xm, m, max, c)) return 0.0;      \
                                 return AtDensity(Code, P, T, xm, Prop, m, max, c);                               \
                             });                                                                                  \
    }
KX_AQNH3_FE_PTX(KX_AqNH3_FE_DPTX_, "DPTX", [](double rho, double, double) { return rho; })
KX_AQNH3_FE_PTX(KX_AqNH3_FE_HPTX_, "HPTX", MixtureEnthalpy)
KX_AQNH3_FE_PTX(KX_AqNH3_FE_SPTX_, "SPTX", MixtureEntropy)
#undef KX_AQNH3_FE_PTX

#define KX_AQNH3_FE_DTX(Name, Code, Prop)                                                                        \
    KX_AQ_EXPORT double Name(double D, double T, double X, const unsigned char* FracType, TMsg ErrMsg,            \
                             std::int32_t ErrMsgMax, std::int32_t* ErrCode) {                                     \
        return PropertyFrame(kLib, Code, ErrMsg, ErrMsgMax, ErrCode,                                              \
                             [&](TMsg m, std::int32_t max, std::int32_t& c) {                                     \
                                 RejectNaN(D, T, X);                                                              \
                                 double xm;                                                                       \
                                 if (StateChecks(Code, true, D, T, X, FracType, xm, m, max, c)) return 0.0;       \
                                 return Prop(D, T, xm);                                                           \
                             });                                                                                  \
    }
KX_AQNH3_FE_DTX(KX_AqNH3_FE_F1DTX_, "F1DTX", FugacityWater)
KX_AQNH3_FE_DTX(KX_AqNH3_FE_F2DTX_, "F2DTX", FugacityAmmonia)
KX_AQNH3_FE_DTX(KX_AqNH3_FE_PDTX_, "PDTX", MixturePressure)
#undef KX_AQNH3_FE_DTX
