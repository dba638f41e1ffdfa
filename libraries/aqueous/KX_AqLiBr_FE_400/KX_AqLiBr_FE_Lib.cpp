// The 19 exports of the lithium bromide-water library KX_AqLiBr_FE_400. Each
// checks its inputs against limits that partly depend on the state (the
// crystallization line, the boiling line, the steam tables' pressure
// range), converts the composition and calls the Gibbs model or an
// auxiliary correlation. DTX, KVTX and PrPTX compute through other exports,
// and the two inverse temperature functions search over HPTX and SPTX.
#include "libraries/aqueous/KX_AqLiBr_FE_400/KX_AqLiBr_FE_400.h"

#include <cctype>
#include <cmath>
#include <limits>
#include <string>

#include "core/KX_Utils.h"
#include "core/MathUtils.h"
#include "core/PropertyFrame.h"
#include "libraries/aqueous/KX_AqLiBr_FE_400/KX_AqLiBr_FE_Root.h"
#include "libraries/aqueous/KX_AqLiBr_FE_400/KX_AqLiBr_Lib.h"
#include "libraries/aqueous/KX_AqLiBr_FE_400/LiBrChecks.h"
#include "libraries/aqueous/common/AqueousFrame.h"
#include "libraries/aqueous/common/D1SolverUnit.h"

using namespace kx;

namespace {

constexpr char kLib[] = "KX_AqLiBr_FE";
constexpr double kXmolMax = 45.35;           // mol%, the Gibbs model
constexpr double kXmolMaxTransport = 38.36;  // mol%, viscosity and conductivity
constexpr double kTransportTmin = -0.15;     // °C (273 K)
constexpr double kTransportTmax = 226.85;    // °C (500 K)
const unsigned char kMassType[] = "\x05MASS%";

// The library's checks: those of both lithium bromide-water libraries and
// the pressure range of the steam tables' saturation line it uses.
class TChecks : public TLiBrChecks {
public:
    using TLiBrChecks::TLiBrChecks;
    bool PressureRange(double P) {
        return Outside(P, kLiBrPmin, kLiBrPmax, "Pressure", "bar(a)", errPressLow, errPressHigh);
    }
};

template <class Body>
double Export(const char* fn, unsigned char* ErrMsg, std::int32_t ErrMsgMax, std::int32_t* ErrCode, Body&& body) {
    return LiBrExport<TChecks>(kLib, fn, ErrMsg, ErrMsgMax, ErrCode, body);
}

// The checks of a liquid state at T: composition, then temperature between
// max(5 °C, Tcr) and 250 °C.
bool SolutionStateFails(TChecks& k, double T, double X, const unsigned char* type, TComposition& c) {
    return k.Negative(X) || k.Compose(X, type, c) || k.MolAbove(c.mol, kXmolMax) ||
           k.TempBelow(T, MaxValue2(kLiBrTmin, CrystallizationTemperature(c.mol))) || k.TempAbove(T, kLiBrTmax);
}

// The same with the pressure range first and the boiling temperature at P
// (read as 250 °C when its search fails) as the upper temperature.
bool BelowBoilingStateFails(TChecks& k, double P, double T, double X, const unsigned char* type,
                            TComposition& c) {
    if (k.PressureRange(P) || k.Negative(X) || k.Compose(X, type, c) || k.MolAbove(c.mol, kXmolMax) ||
        k.TempBelow(T, MaxValue2(kLiBrTmin, CrystallizationTemperature(c.mol))))
        return true;
    double tb = BoilingTemperatureLiBr(P, c.mass);
    if (tb == 0) tb = kLiBrTmax;
    return k.TempAbove(T, MinValue2(tb, kLiBrTmax));
}

// The checks of the transport correlations.
bool TransportStateFails(TChecks& k, double T, double X, const unsigned char* type, TComposition& c) {
    return k.Negative(X) || k.Compose(X, type, c) || k.MolAbove(c.mol, kXmolMaxTransport) ||
           k.TempBelow(T, MaxValue2(CrystallizationTemperature(c.mol), kTransportTmin)) ||
           k.TempAbove(T, kTransportTmax);
}

// Every occurrence of from in the message becomes to, letters compared
// without case.
void ReplaceInMessage(unsigned char* msg, std::int32_t max, const std::string& from, const std::string& to) {
    std::string text = GetMsg(msg).str(), out;
    auto lower = [](std::string s) {
        for (char& ch : s) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
        return s;
    };
    const std::string hay = lower(text), needle = lower(from);
    std::size_t at = 0;
    for (std::size_t hit; (hit = hay.find(needle, at)) != std::string::npos; at = hit + from.size())
        out += text.substr(at, hit - at) + to;
    out += text.substr(at);
    SetMsg(msg, max, ShortString(out));
}

bool Failed(const unsigned char* msg, std::int32_t code) { return code != 0 || !MsgEmpty(msg); }

// A nested export of this library that failed: its message under the
// caller's name, its code kept, the result 0.
double NestedFailure(TChecks& k, const char* inner) {
    ReplaceInMessage(k.msg, k.max, inner, k.fn);
    return 0;
}

using TStateExport = double (*)(double, double, double, const unsigned char*, unsigned char*, std::int32_t,
                                std::int32_t*);

// Temperature from enthalpy or entropy: the bracket from max(Tcr, 5 °C) to
// min(Tb(P), 250 °C), the given value checked against the values at its
// ends, then the finder on the state export at the mass fraction.
double InverseTemperature(TChecks& k, TStateExport state, const char* quantity, const char* unit,
                          std::int32_t failLow, double P, double Y, double X, const unsigned char* type) {
    // A NaN passes every range check (so does the composition of an
    // infinite fraction) and would fail inside the root finder under the
    // finder's name: it is the export's own fault.
    RejectNaN(P, Y, X);
    TComposition c;
    if (k.PressureRange(P) || k.Negative(X) || k.Compose(X, type, c) || k.MolAbove(c.mol, kXmolMax)) return 0;
    RejectNaN(c.mol, c.mass);
    const double tLow = MaxValue2(CrystallizationTemperature(c.mol), kLiBrTmin);
    double tb = BoilingTemperatureLiBr(P, c.mass);
    if (tb == 0) tb = kLiBrTmax;
    const double tHigh = MinValue2(tb, kLiBrTmax);
    const bool enthalpy = failLow == errEnthalpyLow;
    const double yMin = enthalpy ? EnthalpyLiBr(P, tLow, c.mass) : EntropyLiBr(P, tLow, c.mass);
    if (k.Below(Y, yMin, quantity, unit, failLow)) return 0;
    const double yMax = enthalpy ? EnthalpyLiBr(P, tHigh, c.mass) : EntropyLiBr(P, tHigh, c.mass);
    if (k.Above(Y, yMax, quantity, unit, failLow + 1)) return 0;
    const double mass = c.mass;
    const auto callback = [&](double t) {
        unsigned char m[256];
        std::int32_t code = 0;
        return state(P, t, mass, kMassType, m, 255, &code);
    };
    return KX_D1Solver(TD1Function::Ref(callback), Y, tLow, tHigh, yMin, yMax, 1e-6, k.msg, k.max, k.code);
}

}  // namespace

KX_AQ_EXPORT double KX_AqLiBr_FE_XX_(double X, const unsigned char* FromType, const unsigned char* ToType,
                                     KX_AQ_TAIL) {
    return Export("XX", ErrMsg, ErrMsgMax, ErrCode,
                  [&](TChecks& k) { return ConvertBody(k, X, FromType, ToType); });
}

KX_AQ_EXPORT double KX_AqLiBr_FE_MMX_(double X, const unsigned char* FracType, KX_AQ_TAIL) {
    return Export("MMX", ErrMsg, ErrMsgMax, ErrCode,
                  [&](TChecks& k) { return MolarMassBody(k, X, FracType); });
}

KX_AQ_EXPORT double KX_AqLiBr_FE_PsatTX_(double T, double X, const unsigned char* FracType, KX_AQ_TAIL) {
    return Export("PsatTX", ErrMsg, ErrMsgMax, ErrCode, [&](TChecks& k) {
        TComposition c;
        if (k.TempBelow(T, kLiBrTmin) || k.TempAbove(T, kLiBrTmax) || k.Negative(X) || k.Over100(X) ||
            k.Compose(X, FracType, c) || k.MolAbove(c.mol, kXmolMax) ||
            k.TempBelow(T, MaxValue3(kLiBrTmin, CrystallizationTemperature(c.mol),
                                     BoilingTemperatureLiBr(kLiBrPmin, c.mass))) ||
            k.TempAbove(T, kLiBrTmax))
            return 0.0;
        const double tb30 = BoilingTemperatureLiBr(kLiBrPmax, c.mass);
        if (tb30 > 0 && k.TempAbove(T, tb30)) return 0.0;
        const double p = VapourPressureLiBr(T, c.mass);
        return p == 0 ? k.NoSolution() : p;
    });
}

KX_AQ_EXPORT double KX_AqLiBr_FE_TsatPX_(double P, double X, const unsigned char* FracType, KX_AQ_TAIL) {
    return Export("TsatPX", ErrMsg, ErrMsgMax, ErrCode, [&](TChecks& k) {
        TComposition c;
        if (k.Negative(X) || k.Compose(X, FracType, c) || k.MolAbove(c.mol, kXmolMax) ||
            k.Below(P, MaxValue2(VapourPressureLiBr(kLiBrTmin, c.mass), kLiBrPmin), "Pressure", "bar(a)",
                    errPressLow) ||
            k.Above(P, kLiBrPmax, "Pressure", "bar(a)", errPressHigh))
            return 0.0;
        const double p250 = VapourPressureLiBr(kLiBrTmax, c.mass);
        if (p250 > 0 && k.Above(P, p250, "Pressure", "bar(a)", errPressHigh)) return 0.0;
        const double t = BoilingTemperatureLiBr(P, c.mass);
        return t == 0 ? k.NoSolution() : t;
    });
}

KX_AQ_EXPORT double KX_AqLiBr_FE_TcrX_(double X, const unsigned char* FracType, KX_AQ_TAIL) {
    return Export("TcrX", ErrMsg, ErrMsgMax, ErrCode,
                  [&](TChecks& k) { return CrystallizationTemperatureBody(k, X, FracType); });
}

KX_AQ_EXPORT double KX_AqLiBr_FE_XcrT_(double T, const unsigned char* FracType, KX_AQ_TAIL) {
    return Export("XcrT", ErrMsg, ErrMsgMax, ErrCode,
                  [&](TChecks& k) { return CrystallizationFractionBody(k, T, kLiBrTmin, FracType); });
}

KX_AQ_EXPORT double KX_AqLiBr_FE_VTX_(double T, double X, const unsigned char* FracType, KX_AQ_TAIL) {
    return Export("VTX", ErrMsg, ErrMsgMax, ErrCode, [&](TChecks& k) {
        TComposition c;
        return SolutionStateFails(k, T, X, FracType, c) ? 0.0 : SolutionVolume(T, c.mass);
    });
}

KX_AQ_EXPORT double KX_AqLiBr_FE_DTX_(double T, double X, const unsigned char* FracType, KX_AQ_TAIL) {
    return Export("DTX", ErrMsg, ErrMsgMax, ErrCode, [&](TChecks& k) {
        const double v = KX_AqLiBr_FE_VTX_(T, X, FracType, k.msg, k.max, &k.code);
        return Failed(k.msg, k.code) ? NestedFailure(k, "VTX") : 1 / v;
    });
}

KX_AQ_EXPORT double KX_AqLiBr_FE_CpPTX_(double P, double T, double X, const unsigned char* FracType, KX_AQ_TAIL) {
    return Export("CpPTX", ErrMsg, ErrMsgMax, ErrCode, [&](TChecks& k) {
        TComposition c;
        if (k.PressureRange(P) || SolutionStateFails(k, T, X, FracType, c)) return 0.0;
        return HeatCapacityLiBr(P, T, c.mass);
    });
}

KX_AQ_EXPORT double KX_AqLiBr_FE_HPTX_(double P, double T, double X, const unsigned char* FracType, KX_AQ_TAIL) {
    return Export("HPTX", ErrMsg, ErrMsgMax, ErrCode, [&](TChecks& k) {
        TComposition c;
        return BelowBoilingStateFails(k, P, T, X, FracType, c) ? 0.0 : EnthalpyLiBr(P, T, c.mass);
    });
}

KX_AQ_EXPORT double KX_AqLiBr_FE_SPTX_(double P, double T, double X, const unsigned char* FracType, KX_AQ_TAIL) {
    return Export("SPTX", ErrMsg, ErrMsgMax, ErrCode, [&](TChecks& k) {
        TComposition c;
        return BelowBoilingStateFails(k, P, T, X, FracType, c) ? 0.0 : EntropyLiBr(P, T, c.mass);
    });
}

KX_AQ_EXPORT double KX_AqLiBr_FE_uwPTX_(double P, double T, double X, const unsigned char* FracType, KX_AQ_TAIL) {
    return Export("uwPTX", ErrMsg, ErrMsgMax, ErrCode, [&](TChecks& k) {
        TComposition c;
        return SolutionStateFails(k, T, X, FracType, c) ? 0.0 : ChemPotWaterLiBr(P, T, c.mass);
    });
}

KX_AQ_EXPORT double KX_AqLiBr_FE_uLiBrPTX_(double P, double T, double X, const unsigned char* FracType,
                                           KX_AQ_TAIL) {
    return Export("uLiBrPTX", ErrMsg, ErrMsgMax, ErrCode, [&](TChecks& k) {
        TComposition c;
        return SolutionStateFails(k, T, X, FracType, c) ? 0.0 : ChemPotLiBr(P, T, c.mass);
    });
}

KX_AQ_EXPORT double KX_AqLiBr_FE_TPHX_(double P, double H, double X, const unsigned char* FracType, KX_AQ_TAIL) {
    return Export("TPHX", ErrMsg, ErrMsgMax, ErrCode, [&](TChecks& k) {
        return InverseTemperature(k, KX_AqLiBr_FE_HPTX_, "Enthalpy", "kJ/kg", errEnthalpyLow, P, H, X, FracType);
    });
}

KX_AQ_EXPORT double KX_AqLiBr_FE_TPSX_(double P, double S, double X, const unsigned char* FracType, KX_AQ_TAIL) {
    return Export("TPSX", ErrMsg, ErrMsgMax, ErrCode, [&](TChecks& k) {
        return InverseTemperature(k, KX_AqLiBr_FE_SPTX_, "Entropy", "kJ/kgK", errEntropyLow, P, S, X, FracType);
    });
}

KX_AQ_EXPORT double KX_AqLiBr_FE_DVTX_(double T, double X, const unsigned char* FracType, KX_AQ_TAIL) {
    return Export("DVTX", ErrMsg, ErrMsgMax, ErrCode, [&](TChecks& k) {
        TComposition c;
        return TransportStateFails(k, T, X, FracType, c) ? 0.0 : DynamicViscosityLiBr(T, c.mass);
    });
}

KX_AQ_EXPORT double KX_AqLiBr_FE_KVTX_(double T, double X, const unsigned char* FracType, KX_AQ_TAIL) {
    return Export("KVTX", ErrMsg, ErrMsgMax, ErrCode, [&](TChecks& k) {
        const double eta = KX_AqLiBr_FE_DVTX_(T, X, FracType, k.msg, k.max, &k.code);
        if (Failed(k.msg, k.code)) return NestedFailure(k, "DVTX");
        const double rho = KX_AqLiBr_FE_DTX_(T, X, FracType, k.msg, k.max, &k.code);
        if (Failed(k.msg, k.code)) return NestedFailure(k, "DTX");
        if (rho == 0) {
            return k.Fail(errDivision, "Division by 0.");
        }
        return eta / rho;
    });
}

KX_AQ_EXPORT double KX_AqLiBr_FE_TCTX_(double T, double X, const unsigned char* FracType, KX_AQ_TAIL) {
    return Export("TCTX", ErrMsg, ErrMsgMax, ErrCode, [&](TChecks& k) {
        TComposition c;
        return TransportStateFails(k, T, X, FracType, c) ? 0.0 : ThermalConductivityLiBr(T, c.mass);
    });
}

KX_AQ_EXPORT double KX_AqLiBr_FE_PrPTX_(double P, double T, double X, const unsigned char* FracType, KX_AQ_TAIL) {
    return Export("PrPTX", ErrMsg, ErrMsgMax, ErrCode, [&](TChecks& k) {
        const double eta = KX_AqLiBr_FE_DVTX_(T, X, FracType, k.msg, k.max, &k.code);
        if (Failed(k.msg, k.code)) return NestedFailure(k, "DVTX");
        const double lambda = KX_AqLiBr_FE_TCTX_(T, X, FracType, k.msg, k.max, &k.code);
        if (Failed(k.msg, k.code)) return NestedFailure(k, "TCTX");
        const double cp = KX_AqLiBr_FE_CpPTX_(P, T, X, FracType, k.msg, k.max, &k.code);
        if (Failed(k.msg, k.code)) return NestedFailure(k, "CpPTX");
        if (lambda == 0) {
            return k.Fail(errDivision, "Division by 0.");
        }
        return eta * 1000 * cp / lambda;
    });
}
