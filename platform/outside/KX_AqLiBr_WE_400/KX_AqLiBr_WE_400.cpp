// The lithium bromide-water stand-in KX_AqLiBr_WE_400: the liquid solution
// by Pátek and Klomfar (2006) from 0 to 226.85 °C (273.15 to 500 K) and 0 to
// 40 mol% above the crystallization line; the composition conversion,
// molar mass, crystallization line, viscosity and thermal conductivity of
// the system's own lithium bromide-water library. Every export runs the
// shared frame and fails with the aqueous libraries' codes and texts.
#include "platform/outside/KX_AqLiBr_WE_400/KX_AqLiBr_WE_400.h"

#include <cmath>

#include "core/MathUtils.h"
#include "libraries/aqueous/KX_AqLiBr_FE_400/KX_AqLiBr_Lib.h"
#include "libraries/aqueous/KX_AqLiBr_FE_400/LiBrChecks.h"
#include "libraries/aqueous/common/D1SolverUnit.h"
#include "platform/outside/KX_AqLiBr_WE_400/LiBrPatekKlomfar2006.h"

using namespace kx;
namespace pk = kx::patek2006;

namespace {

constexpr char kLib[] = "KX_AqLiBr_WE";
constexpr double kTmin = 0;             // °C (273.15 K)
constexpr double kTmax = 226.85;        // °C (500 K)
constexpr double kXmolMax = 40;         // mol%, the (0.4 - x) terms of the formulation
constexpr double kXmolMaxTransport = 38.36;  // mol%, viscosity and conductivity
constexpr double kKelvin = 273.15;

class TChecks : public TLiBrChecks {
public:
    using TLiBrChecks::TLiBrChecks;

    // A liquid state: composition up to 40 mol%, temperature from the
    // crystallization line (at least 0 °C) to 226.85 °C.
    bool Liquid(double T, double X, const unsigned char* type, TComposition& c) {
        return Negative(X) || Compose(X, type, c) || MolAbove(c.mol, kXmolMax) || TempBelow(T, LowestT(c)) ||
               TempAbove(T, kTmax);
    }
    bool Transport(double T, double X, const unsigned char* type, TComposition& c) {
        return Negative(X) || Compose(X, type, c) || MolAbove(c.mol, kXmolMaxTransport) ||
               TempBelow(T, LowestT(c)) || TempAbove(T, kTmax);
    }
    static double LowestT(const TComposition& c) { return MaxValue2(kTmin, CrystallizationTemperature(c.mol)); }
};

template <class Body>
double Export(const char* fn, unsigned char* ErrMsg, std::int32_t ErrMsgMax, std::int32_t* ErrCode, Body&& body) {
    return LiBrExport<TChecks>(kLib, fn, ErrMsg, ErrMsgMax, ErrCode, body);
}

// A property of the liquid at (T °C, X) from the formulation (T in K, mole
// fraction), scaled to the library unit.
template <class F>
double LiquidExport(const char* fn, double T, double X, const unsigned char* type, double scale, F&& f,
                    unsigned char* ErrMsg, std::int32_t ErrMsgMax, std::int32_t* ErrCode) {
    return Export(fn, ErrMsg, ErrMsgMax, ErrCode, [&](TChecks& k) {
        TComposition c;
        return k.Liquid(T, X, type, c) ? 0.0 : f(T + kKelvin, c.mol / 100) * scale;
    });
}

// Temperature from enthalpy ('H') or entropy ('S') on the liquid range.
double InverseTemperature(TChecks& k, char kind, double y, double X, const unsigned char* type) {
    TComposition c;
    if (k.Negative(X) || k.Compose(X, type, c) || k.MolAbove(c.mol, kXmolMax)) return 0;
    const double x = c.mol / 100;
    auto f = [kind, x](double t) {
        return (kind == 'H' ? pk::Enthalpy(t + kKelvin, x) : pk::Entropy(t + kKelvin, x)) / 1000;
    };
    const double tLow = TChecks::LowestT(c);
    const char* quantity = kind == 'H' ? "Enthalpy" : "Entropy";
    const char* unit = kind == 'H' ? "kJ/kg" : "kJ/kgK";
    const std::int32_t failLo = kind == 'H' ? errEnthalpyLow : errEntropyLow;
    const double yLow = f(tLow), yHigh = f(kTmax);
    if (k.Below(y, yLow, quantity, unit, failLo) || k.Above(y, yHigh, quantity, unit, failLo + 1)) return 0;
    unsigned char m[256];
    std::int32_t code = 0;
    const double t = KX_D1Solver(TD1Function::Ref(f), y, tLow, kTmax, yLow, yHigh, 1e-9, m, 255, code);
    return code != 0 ? k.NoSolution() : t;
}

}  // namespace

KX_AQ_EXPORT double KX_AqLiBr_WE_XX_(double X, const unsigned char* FromType, const unsigned char* ToType,
                                     KX_AQ_TAIL) {
    return Export("XX", ErrMsg, ErrMsgMax, ErrCode,
                  [&](TChecks& k) { return ConvertBody(k, X, FromType, ToType); });
}

KX_AQ_EXPORT double KX_AqLiBr_WE_MMX_(double X, const unsigned char* FracType, KX_AQ_TAIL) {
    return Export("MMX", ErrMsg, ErrMsgMax, ErrCode,
                  [&](TChecks& k) { return MolarMassBody(k, X, FracType); });
}

KX_AQ_EXPORT double KX_AqLiBr_WE_PsatTX_(double T, double X, const unsigned char* FracType, KX_AQ_TAIL) {
    return LiquidExport("PsatTX", T, X, FracType, 1e-5, pk::VapourPressure, ErrMsg, ErrMsgMax, ErrCode);
}

KX_AQ_EXPORT double KX_AqLiBr_WE_TsatPX_(double P, double X, const unsigned char* FracType, KX_AQ_TAIL) {
    return Export("TsatPX", ErrMsg, ErrMsgMax, ErrCode, [&](TChecks& k) {
        TComposition c;
        if (k.Negative(X) || k.Compose(X, FracType, c) || k.MolAbove(c.mol, kXmolMax)) return 0.0;
        const double x = c.mol / 100;
        // The boiling line between the lowest liquid temperature and 500 K.
        const double pLow = pk::VapourPressure(TChecks::LowestT(c) + kKelvin, x) * 1e-5;
        const double pHigh = pk::VapourPressure(kTmax + kKelvin, x) * 1e-5;
        if (k.Outside(P, pLow, pHigh, "Pressure", "bar(a)", errPressLow, errPressHigh)) return 0.0;
        const double T = pk::BoilingTemperature(P * 1e5, x);
        return T == 0 ? k.NoSolution() : T - kKelvin;
    });
}

KX_AQ_EXPORT double KX_AqLiBr_WE_TcrX_(double X, const unsigned char* FracType, KX_AQ_TAIL) {
    return Export("TcrX", ErrMsg, ErrMsgMax, ErrCode,
                  [&](TChecks& k) { return CrystallizationTemperatureBody(k, X, FracType); });
}

KX_AQ_EXPORT double KX_AqLiBr_WE_XcrT_(double T, const unsigned char* FracType, KX_AQ_TAIL) {
    return Export("XcrT", ErrMsg, ErrMsgMax, ErrCode,
                  [&](TChecks& k) {
                      return CrystallizationFractionBody(k, T, CrystallizationTemperature(kXcrLow), FracType);
                  });
}

KX_AQ_EXPORT double KX_AqLiBr_WE_DTX_(double T, double X, const unsigned char* FracType, KX_AQ_TAIL) {
    return LiquidExport("DTX", T, X, FracType, 1, pk::Density, ErrMsg, ErrMsgMax, ErrCode);
}

KX_AQ_EXPORT double KX_AqLiBr_WE_VTX_(double T, double X, const unsigned char* FracType, KX_AQ_TAIL) {
    return LiquidExport("VTX", T, X, FracType, 1, [](double t, double x) { return 1 / pk::Density(t, x); }, ErrMsg,
                        ErrMsgMax, ErrCode);
}

KX_AQ_EXPORT double KX_AqLiBr_WE_CpTX_(double T, double X, const unsigned char* FracType, KX_AQ_TAIL) {
    return LiquidExport("CpTX", T, X, FracType, 1e-3, pk::HeatCapacity, ErrMsg, ErrMsgMax, ErrCode);
}

KX_AQ_EXPORT double KX_AqLiBr_WE_HTX_(double T, double X, const unsigned char* FracType, KX_AQ_TAIL) {
    return LiquidExport("HTX", T, X, FracType, 1e-3, pk::Enthalpy, ErrMsg, ErrMsgMax, ErrCode);
}

KX_AQ_EXPORT double KX_AqLiBr_WE_STX_(double T, double X, const unsigned char* FracType, KX_AQ_TAIL) {
    return LiquidExport("STX", T, X, FracType, 1e-3, pk::Entropy, ErrMsg, ErrMsgMax, ErrCode);
}

KX_AQ_EXPORT double KX_AqLiBr_WE_THX_(double H, double X, const unsigned char* FracType, KX_AQ_TAIL) {
    return Export("THX", ErrMsg, ErrMsgMax, ErrCode,
                  [&](TChecks& k) { return InverseTemperature(k, 'H', H, X, FracType); });
}

KX_AQ_EXPORT double KX_AqLiBr_WE_TSX_(double S, double X, const unsigned char* FracType, KX_AQ_TAIL) {
    return Export("TSX", ErrMsg, ErrMsgMax, ErrCode,
                  [&](TChecks& k) { return InverseTemperature(k, 'S', S, X, FracType); });
}

KX_AQ_EXPORT double KX_AqLiBr_WE_DVTX_(double T, double X, const unsigned char* FracType, KX_AQ_TAIL) {
    return Export("DVTX", ErrMsg, ErrMsgMax, ErrCode, [&](TChecks& k) {
        TComposition c;
        return k.Transport(T, X, FracType, c) ? 0.0 : DynamicViscosityLiBr(T, c.mass);
    });
}

KX_AQ_EXPORT double KX_AqLiBr_WE_KVTX_(double T, double X, const unsigned char* FracType, KX_AQ_TAIL) {
    return Export("KVTX", ErrMsg, ErrMsgMax, ErrCode, [&](TChecks& k) {
        TComposition c;
        if (k.Transport(T, X, FracType, c)) return 0.0;
        return DynamicViscosityLiBr(T, c.mass) / pk::Density(T + kKelvin, c.mol / 100);
    });
}

KX_AQ_EXPORT double KX_AqLiBr_WE_TCTX_(double T, double X, const unsigned char* FracType, KX_AQ_TAIL) {
    return Export("TCTX", ErrMsg, ErrMsgMax, ErrCode, [&](TChecks& k) {
        TComposition c;
        return k.Transport(T, X, FracType, c) ? 0.0 : ThermalConductivityLiBr(T, c.mass);
    });
}

KX_AQ_EXPORT double KX_AqLiBr_WE_PrTX_(double T, double X, const unsigned char* FracType, KX_AQ_TAIL) {
    return Export("PrTX", ErrMsg, ErrMsgMax, ErrCode, [&](TChecks& k) {
        TComposition c;
        if (k.Transport(T, X, FracType, c)) return 0.0;
        const double lambda = ThermalConductivityLiBr(T, c.mass);
        if (lambda == 0) return k.Fail(errDivision, "Division by 0.");
        return DynamicViscosityLiBr(T, c.mass) * pk::HeatCapacity(T + kKelvin, c.mol / 100) / lambda;
    });
}
