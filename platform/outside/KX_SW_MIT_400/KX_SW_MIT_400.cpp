// The seawater stand-in KX_SW_MIT_400: the correlations of Sharqawy,
// Lienhard and Zubair (2010) at atmospheric pressure inside their stated
// ranges, their inverses by a bracketed root search, and salinity from
// conductivity by PSS-78 (UNESCO 1983) expressed as reference-composition
// salinity. Every export runs the shared frame; a value outside a
// correlation's range fails with the shared codes and range texts.
#include "platform/outside/KX_SW_MIT_400/KX_SW_MIT_400.h"

#include <cmath>

#include "core/PropertyFrame.h"
#include "libraries/aqueous/KX_SW_EOS_400/RangeChecks.h"
#include "libraries/aqueous/KX_SW_EOS_400/SeawaterUnesco1983.h"
#include "libraries/aqueous/common/D1SolverUnit.h"
#include "platform/outside/KX_SW_MIT_400/ConductivitySalinity.h"
#include "platform/outside/KX_SW_MIT_400/SeawaterSharqawy2010.h"

using namespace kx;
namespace sw = kx::sharqawy2010;

namespace {

constexpr char kLib[] = "KX_SW_MIT";
constexpr std::int32_t errConductivityLow = 22, errSalinityLow = 23, errSalinityHigh = 24;

// Practical salinity 2 to 42, the range of PSS-78, in g/kg.
constexpr double kSaPSSMin = 2 * sw::kSalinityPerPSS, kSaPSSMax = 42 * sw::kSalinityPerPSS;

class TChecks : public TRangeChecks {
public:
    TChecks(const char* fn, unsigned char* msg, std::int32_t max, std::int32_t& code)
        : TRangeChecks(kLib, fn, msg, max, code) {}

    bool Salinity(double Sa, double lo, double hi) {
        return Outside(Sa, lo, hi, "Salinity", "g/kg", errSalinityLow, errSalinityHigh);
    }
    bool GaugePressure(double P) { return Outside(P, 0, 1000, "Pressure", "bar(g)", errPressLow, errPressHigh); }
    // Root of f(x) = target on [lo, hi], where f is monotonic and the
    // target lies between its end values (checked before).
    template <class F>
    double Solve(F&& f, double target, double lo, double hi, double tol) {
        unsigned char m[256];
        std::int32_t c = 0;
        const double x = KX_D1Solver(TD1Function::Ref(f), target, lo, hi, 0, 0, tol, m, 255, c);
        return c != 0 ? Fail(errNoConvergence, "No solution found.") : x;
    }
};

// The frame of a function of (T, Sa) with its two ranges.
struct TRange {
    double tLo, tHi, saHi;  // salinity from 0
};
template <class F>
double StateExport(const char* fn, TRange r, double T, double Sa, unsigned char* ErrMsg, std::int32_t ErrMsgMax,
                   std::int32_t* ErrCode, F&& f) {
    return PropertyFrame(kLib, fn, ErrMsg, ErrMsgMax, ErrCode,
                         [&](unsigned char* msg, std::int32_t max, std::int32_t& code) {
                             TChecks k(fn, msg, max, code);
                             if (k.Temperature(T, r.tLo, r.tHi) || k.Salinity(Sa, 0, r.saHi)) return 0.0;
                             return f(T, Sa);
                         });
}

constexpr TRange kDensityRange{0, 180, 160}, kCpRange{0, 180, 180}, kCaloricRange{10, 120, 120},
    kViscosityRange{0, 180, 150}, kConductivityRange{0, 180, 160}, kSurfaceRange{0, 40, 40},
    kVapourRange{0, 200, 240};

double SpecificVolume(double t, double S) { return 1 / sw::Density(t, S); }
double KinematicViscosity(double t, double S) { return sw::DynamicViscosity(t, S) / sw::Density(t, S); }

// The functions of (T, Sa): name, range, correlation.
#define KX_SW_MIT_STATE_FUNCTIONS(X)                 \
    X(PbTSa, kVapourRange, sw::VapourPressure)       \
    X(DTSa, kDensityRange, sw::Density)              \
    X(VTSa, kDensityRange, SpecificVolume)           \
    X(CpTSa, kCpRange, sw::SpecificHeat)             \
    X(HTSa, kCaloricRange, sw::Enthalpy)             \
    X(STSa, kCaloricRange, sw::Entropy)              \
    X(DVTSa, kViscosityRange, sw::DynamicViscosity)  \
    X(KVTSa, kViscosityRange, KinematicViscosity)    \
    X(TCTSa, kConductivityRange, sw::ThermalConductivity) \
    X(STTSa, kSurfaceRange, sw::SurfaceTension)

// Temperature from enthalpy ('H') or entropy ('S') on the caloric range.
double CaloricInverse(TChecks& k, char kind, double y, double Sa) {
    if (k.Salinity(Sa, 0, kCaloricRange.saHi)) return 0;
    auto f = [kind, Sa](double t) { return kind == 'H' ? sw::Enthalpy(t, Sa) : sw::Entropy(t, Sa); };
    const char* quantity = kind == 'H' ? "Enthalpy" : "Entropy";
    const char* unit = kind == 'H' ? "kJ/kg" : "kJ/kgK";
    const std::int32_t failLo = kind == 'H' ? errEnthalpyLow : errEntropyLow;
    if (k.Outside(y, f(kCaloricRange.tLo), f(kCaloricRange.tHi), quantity, unit, failLo, failLo + 1)) return 0;
    return k.Solve(f, y, kCaloricRange.tLo, kCaloricRange.tHi, 1e-9);
}

// The frame of T(h), T(s) and h(s).
double CaloricInverseExport(const char* fn, char kind, bool enthalpyOfResult, double y, double Sa,
                            unsigned char* ErrMsg, std::int32_t ErrMsgMax, std::int32_t* ErrCode) {
    return PropertyFrame(kLib, fn, ErrMsg, ErrMsgMax, ErrCode,
                         [&](unsigned char* msg, std::int32_t max, std::int32_t& code) {
                             TChecks k(fn, msg, max, code);
                             const double T = CaloricInverse(k, kind, y, Sa);
                             if (code != 0 || !enthalpyOfResult) return T;
                             return sw::Enthalpy(T, Sa);
                         });
}

}  // namespace

KX_EXPORT double KX_SW_MIT_SaCoPT_(double Co, double P, double T, unsigned char* ErrMsg, std::int32_t ErrMsgMax,
                                   std::int32_t* ErrCode) {
    return PropertyFrame(kLib, "SaCoPT", ErrMsg, ErrMsgMax, ErrCode,
                         [&](unsigned char* msg, std::int32_t max, std::int32_t& code) {
                             TChecks k("SaCoPT", msg, max, code);
                             if (k.GaugePressure(P) || k.Temperature(T, -2, 35) ||
                                 k.Below(Co, 0, "Conductivity", "mS/cm", errConductivityLow))
                                 return 0.0;
                             // A salinity at an end of the range, taken to its
                             // conductivity and back, lands within rounding of it.
                             const double Sa = seawater::SalinityAtItsEnds(
                                 sw::kSalinityPerPSS * unesco83::Salinity(Co / unesco83::kC3515, T, 10 * P),
                                 kSaPSSMin, kSaPSSMax);
                             return k.Salinity(Sa, kSaPSSMin, kSaPSSMax) ? 0.0 : Sa;
                         });
}

KX_EXPORT double KX_SW_MIT_CoSaPT_(double Sa, double P, double T, unsigned char* ErrMsg, std::int32_t ErrMsgMax,
                                   std::int32_t* ErrCode) {
    return PropertyFrame(kLib, "CoSaPT", ErrMsg, ErrMsgMax, ErrCode,
                         [&](unsigned char* msg, std::int32_t max, std::int32_t& code) {
                             TChecks k("CoSaPT", msg, max, code);
                             if (k.GaugePressure(P) || k.Temperature(T, -2, 35) ||
                                 k.Salinity(Sa, kSaPSSMin, kSaPSSMax))
                                 return 0.0;
                             // Practical salinity rises with conductivity; 42 at
                             // 35 °C and zero pressure needs less than 100 mS/cm.
                             auto salinity = [P, T](double co) {
                                 return sw::kSalinityPerPSS * unesco83::Salinity(co / unesco83::kC3515, T, 10 * P);
                             };
                             return seawater::ConductivityOfSalinity(salinity, Sa, 0, 10 * unesco83::kC3515);
                         });
}

KX_EXPORT double KX_SW_MIT_TbPSa_(double P, double Sa, unsigned char* ErrMsg, std::int32_t ErrMsgMax,
                                  std::int32_t* ErrCode) {
    return PropertyFrame(kLib, "TbPSa", ErrMsg, ErrMsgMax, ErrCode,
                         [&](unsigned char* msg, std::int32_t max, std::int32_t& code) {
                             TChecks k("TbPSa", msg, max, code);
                             if (k.Salinity(Sa, 0, kVapourRange.saHi)) return 0.0;
                             auto pb = [Sa](double t) { return sw::VapourPressure(t, Sa); };
                             if (k.Outside(P, pb(kVapourRange.tLo), pb(kVapourRange.tHi), "Pressure", "bar(a)",
                                           errPressLow, errPressHigh))
                                 return 0.0;
                             return k.Solve(pb, P, kVapourRange.tLo, kVapourRange.tHi, 1e-9);
                         });
}

KX_EXPORT double KX_SW_MIT_THSa_(double H, double Sa, unsigned char* ErrMsg, std::int32_t ErrMsgMax,
                                 std::int32_t* ErrCode) {
    return CaloricInverseExport("THSa", 'H', false, H, Sa, ErrMsg, ErrMsgMax, ErrCode);
}

KX_EXPORT double KX_SW_MIT_TSSa_(double S, double Sa, unsigned char* ErrMsg, std::int32_t ErrMsgMax,
                                 std::int32_t* ErrCode) {
    return CaloricInverseExport("TSSa", 'S', false, S, Sa, ErrMsg, ErrMsgMax, ErrCode);
}

KX_EXPORT double KX_SW_MIT_HSSa_(double S, double Sa, unsigned char* ErrMsg, std::int32_t ErrMsgMax,
                                 std::int32_t* ErrCode) {
    return CaloricInverseExport("HSSa", 'S', true, S, Sa, ErrMsg, ErrMsgMax, ErrCode);
}

#define KX_SW_MIT_DEFINE_STATE(Fn, Range, Correlation)                                                          \
    KX_EXPORT double KX_SW_MIT_##Fn##_(double T, double Sa, unsigned char* ErrMsg, std::int32_t ErrMsgMax,      \
                                       std::int32_t* ErrCode) {                                                 \
        return StateExport(#Fn, Range, T, Sa, ErrMsg, ErrMsgMax, ErrCode, Correlation);                         \
    }
KX_SW_MIT_STATE_FUNCTIONS(KX_SW_MIT_DEFINE_STATE)
