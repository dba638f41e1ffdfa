// The forty water and steam functions: checks in library units, the SI
// operation of KX_WS_IF97_Lib_Root, the result converted back.
//
// Every function runs inside the shared property frame (message emptied,
// code 0; any exception or floating-point fault becomes code 1 with
// "<origin>; Unknown error."). Besides the range checks, a function fails
// with that same code and text where its SI operation answers one of its
// fixed "no result" values instead of a property: a temperature of 0 K or
// 173.15 K, a root search's -1 or -2 as a temperature or a volume, a state
// outside every region, a failed region 3 saturated state (NaN), a transport
// property of 0. A NaN input fails the same way.
#include "water/KX_WS_IF97_Lib.h"

#include <cmath>

#include "core/KX_Utils.h"
#include "core/PropertyFrame.h"
#include "core/SysMath.h"
#include "core/SysString.h"
#include "water/KX_WS_IF97_Lib_Root.h"

namespace {

using namespace kx;

// A "no result" value of the SI layer: the frame turns it into code 1 and
// "; Unknown error.".
struct ENoResult {};
[[noreturn]] void NoResult() { throw ENoResult{}; }

// Library units to SI.
double Pa(double p) { return p * IF97_PaPerBar; }
double K(double t) { return t + IF97_CelsiusOffset; }
double J(double e) { return e * 1000.0; }

// SI results that must be real states.
double Celsius(double T) {
    // Every admitted state lies at or above 273.15 K; the fixed values
    // (0 K, 173.15 K, -1, -2) lie far below.
    if (!(T > IF97_Tmin - 1.0)) NoResult();
    return T - IF97_CelsiusOffset;
}
// A volume or a transport property: 0, a root search's -1 or -2, or NaN is
// no state.
double Positive(double q) {
    if (!(q > 0)) NoResult();
    return q;
}
double Defined(double q) {
    if (IF97_IsFailed(q)) NoResult();
    return q;
}
// A heat capacity or speed of sound: besides NaN, the SI layer's 0 for a
// (p,T) outside every region is no state. Enthalpies and entropies are
// only checked for NaN (Defined): 0 is a real value of theirs near the
// triple point, and every state the checks admit lies inside a region.
double Property(double q) {
    if (IF97_IsFailed(q) || q == 0) NoResult();
    return q;
}
void InRegionPH(double p, double h) {
    if (IF97_RegionPH_Admitted(p, h) == IF97_RegionNone) NoResult();
}
void InRegionPS(double p, double s) {
    if (IF97_RegionPS_Admitted(p, s) == IF97_RegionNone) NoResult();
}

// One call of a function: its name and the caller's message and code.
struct Call {
    const char* libCode;
    const char* name;
    unsigned char* msg;
    std::int32_t max;
    std::int32_t& code;

    // One range check; true when it failed (text copied, code set). The
    // message is built only for a value that fails: a passing check costs a
    // comparison. Specifiers are "<", "<=" and ">".
    bool Check(double value, double limit, const char* specifier, const char* quantity, const char* unit,
               std::int32_t failCode) {
        const bool fails = specifier[0] == '<' ? (specifier[1] == '=' ? value <= limit : value < limit)
                                               : value > limit;
        return fails && CheckRange(value, limit, specifier, libCode, name, quantity, unit, failCode, msg, max, code);
    }

    // A bound that is itself a property evaluation: a fault in it gives
    // code 1 and "<origin><text>".
    template <class F>
    bool Bound(double& out, F evaluate, const char* text) {
        FpScope scope;
        try {
            out = evaluate();
            FpCheck();
            return false;
        } catch (...) {
            SetMsg(msg, max, ShortString(libCode) + "_" + name + text);
            code = errUnknown;
            return true;
        }
    }
};

// ---- the checks -------------------------------------------------------------
const char* const kDegC = "\xB0" "C";

bool TsLow(Call& c, double t) {
    return c.Check(t, IF97_Tt - IF97_CelsiusOffset, "<", "Temperature", kDegC, errTempLow);
}
bool TsHigh(Call& c, double t) {
    return c.Check(t, IF97_Tc - IF97_CelsiusOffset, ">", "Temperature", kDegC, errTempHigh);
}
bool XLow(Call& c, double x) { return c.Check(x, 0.0, "<", "Vapour Fraction", "-", errFractionLow); }
bool XHigh(Call& c, double x) { return c.Check(x, 1.0, ">", "Vapour Fraction", "-", errFractionHigh); }
bool PLow(Call& c, double p) { return c.Check(p, 0.0, "<=", "Pressure", "bar(a)", errPressLow); }
bool PLowOpen(Call& c, double p) { return c.Check(p, 0.0, "<", "Pressure", "bar(a)", errPressLow); }
// The gas's heat capacities, speed of sound and isentropic exponent square
// the reduced pressure, which underflows below about 1e-150 bar (the density,
// the viscosity and the entropy bounds follow further down): there the
// functions of pressure with temperature, enthalpy or entropy would fail
// with an unknown error, so their common range ends at this floor.
bool PFloor(Call& c, double p) { return c.Check(p, kx::kLowestPressure, "<", "Pressure", "bar(a)", errPressLow); }
// The saturated states exist from the triple-point pressure on; below it
// the SI operations answer 0, which is no state.
bool PtLow(Call& c, double p) {
    return c.Check(p, IF97_Pt / IF97_PaPerBar, "<", "Pressure", "bar(a)", errPressLow);
}
bool PsHigh(Call& c, double p) {
    return c.Check(p, IF97_Pc / IF97_PaPerBar, ">", "Pressure", "bar(a)", errPressHigh);
}
bool PHigh(Call& c, double p) {
    return c.Check(p, IF97_PmaxValue / IF97_PaPerBar, ">", "Pressure", "bar(a)", errPressHigh);
}
bool TLow(Call& c, double t) {
    return c.Check(t, IF97_Tmin - IF97_CelsiusOffset, "<", "Temperature", kDegC, errTempLow);
}
// Below 10 MPa the high-temperature band reaches 2273.15 K.
double UpperTemperature(double p) { return Pa(p) < IF97_Pmax5 ? IF97_Tmax5 : IF97_Tmax; }
bool THigh(Call& c, double p, double t) {
    return c.Check(t, UpperTemperature(p) - IF97_CelsiusOffset, ">", "Temperature", kDegC, errTempHigh);
}
bool THigh800(Call& c, double t) {
    return c.Check(t, IF97_Tmax - IF97_CelsiusOffset, ">", "Temperature", kDegC, errTempHigh);
}

// ---- the check groups, in the order each family runs them ----------------------
bool ChecksT(Call& c, double t) { return TsLow(c, t) || TsHigh(c, t); }
bool ChecksP(Call& c, double p) { return PLow(c, p) || PsHigh(c, p); }
bool ChecksTX(Call& c, double t, double x) { return ChecksT(c, t) || XLow(c, x) || XHigh(c, x); }
bool ChecksPX(Call& c, double p, double x) {
    return PLowOpen(c, p) || PtLow(c, p) || PsHigh(c, p) || XLow(c, x) || XHigh(c, x);
}
bool ChecksPT(Call& c, double p, double t) {
    return PLow(c, p) || PFloor(c, p) || PHigh(c, p) || TLow(c, t) || THigh(c, p, t);
}
bool ChecksPT800(Call& c, double p, double t) {
    return PLow(c, p) || PFloor(c, p) || PHigh(c, p) || TLow(c, t) || THigh800(c, t);
}

// Pressure with enthalpy or entropy: the bounds are the property at 273.15 K
// and at the highest temperature the pressure admits.
bool ChecksPH(Call& c, double p, double h) {
    if (PLow(c, p) || PFloor(c, p) || PHigh(c, p)) return true;
    double hmin = 0, hmax = 0;
    if (c.Bound(hmin, [&] { return IF97_HPT(Pa(p), IF97_Tmin, -1) / 1000.0; }, "; Error in H_Min.")) return true;
    if (c.Bound(hmax, [&] { return IF97_HPT(Pa(p), UpperTemperature(p), -1) / 1000.0; }, "; Error in H_Max."))
        return true;
    return c.Check(h, hmin, "<", "Enthalpy", "kJ/kg", errEnthalpyLow) ||
           c.Check(h, hmax, ">", "Enthalpy", "kJ/kg", errEnthalpyHigh);
}
bool ChecksPS(Call& c, double p, double s) {
    if (PLow(c, p) || PFloor(c, p) || PHigh(c, p)) return true;
    double smin = 0, smax = 0;
    if (c.Bound(smin, [&] { return IF97_SPT(Pa(p), IF97_Tmin) / 1000.0; }, "; Error in S_Min.")) return true;
    if (c.Bound(smax, [&] { return IF97_SPT(Pa(p), UpperTemperature(p)) / 1000.0; }, "; Error in S_Max."))
        return true;
    return c.Check(s, smin, "<", "Entropy", "kJ/kgK", errEntropyLow) ||
           c.Check(s, smax, ">", "Entropy", "kJ/kgK", errEntropyHigh);
}

// Temperature with enthalpy or entropy: only the two-phase range at t.
bool ChecksTH(Call& c, double t, double h) {
    if (ChecksT(c, t)) return true;
    if (c.Check(h, Defined(IF97_HTX(K(t), 0)) / 1000.0, "<", "Enthalpy", "kJ/kg", errEnthalpyLow)) return true;
    return c.Check(h, Defined(IF97_HTX(K(t), 1)) / 1000.0, ">", "Enthalpy", "kJ/kg", errEnthalpyHigh);
}
bool ChecksTS(Call& c, double t, double s) {
    if (ChecksT(c, t)) return true;
    if (c.Check(s, Defined(IF97_STX(K(t), 0)) / 1000.0, "<", "Entropy", "kJ/kgK", errEntropyLow)) return true;
    return c.Check(s, Defined(IF97_STX(K(t), 1)) / 1000.0, ">", "Entropy", "kJ/kgK", errEntropyHigh);
}

// ---- computations needing more than one SI operation ------------------------------
double HPTByRegion(double p, double T) { return IF97_HPT(p, T, -1); }

double PT(double (*op)(double, double), double p, double t) { return op(Pa(p), K(t)); }

// Dynamic viscosity in Pa s.
double Viscosity(double p, double t) { return Positive(PT(IF97_DVPT, p, t)) * 0.000001; }

// IAPWS release on the surface tension of ordinary water substance (1994):
// sigma = B tau^mu (1 + b tau), B = 235.8 mN/m, b = -0.625, mu = 1.256.
double SurfaceTension(double t) {
    const double tau = 1.0 - K(t) / IF97_Tc;
    return Power(tau, 1.256) * 0.2358 * (1.0 - tau * 0.625);
}

// The frame around one function.
template <class Body>
double Run(const char* shortName, unsigned char* ErrMsg, std::int32_t ErrMsgMax, std::int32_t* ErrCode,
           Body&& body) {
    return PropertyFrame(IF97_LibCode, shortName, ErrMsg, ErrMsgMax, ErrCode,
                         [&](unsigned char* msg, std::int32_t max, std::int32_t& code) -> double {
                             Call c{IF97_LibCode, shortName, msg, max, code};
                             return body(c);
                         });
}

}  // namespace

// ---- the forty functions, one row each: checks, then the computation -----------
#define KX_WS_IF97_DEFINE0(N, VALUE)                                                              \
    double KX_WS_IF97_##N(unsigned char* ErrMsg, std::int32_t ErrMsgMax, std::int32_t* ErrCode) { \
        return Run(#N, ErrMsg, ErrMsgMax, ErrCode, [&](Call&) -> double { return VALUE; });       \
    }
#define KX_WS_IF97_DEFINE1(N, A, CHECKS, VALUE)                                                             \
    double KX_WS_IF97_##N(double A, unsigned char* ErrMsg, std::int32_t ErrMsgMax, std::int32_t* ErrCode) { \
        return Run(#N, ErrMsg, ErrMsgMax, ErrCode, [&](Call& c) -> double {                                 \
            if (std::isnan(A)) NoResult();                                                                  \
            if (CHECKS(c, A)) return 0;                                                                     \
            return VALUE;                                                                                   \
        });                                                                                                 \
    }
#define KX_WS_IF97_DEFINE2(N, A, B, CHECKS, VALUE)                                                          \
    double KX_WS_IF97_##N(double A, double B, unsigned char* ErrMsg, std::int32_t ErrMsgMax,                \
                          std::int32_t* ErrCode) {                                                          \
        return Run(#N, ErrMsg, ErrMsgMax, ErrCode, [&](Call& c) -> double {                                 \
            if (std::isnan(A) || std::isnan(B)) NoResult();                                                 \
            if (CHECKS(c, A, B)) return 0;                                                                  \
            return VALUE;                                                                                   \
        });                                                                                                 \
    }

KX_WS_IF97_DEFINE0(MM, IF97_MolarMass)
KX_WS_IF97_DEFINE0(Tc, IF97_Tc - IF97_CelsiusOffset)
KX_WS_IF97_DEFINE0(Pc, IF97_Pc / IF97_PaPerBar)
KX_WS_IF97_DEFINE0(Tt, IF97_Tt - IF97_CelsiusOffset)
KX_WS_IF97_DEFINE0(Pt, IF97_Pt / IF97_PaPerBar)
KX_WS_IF97_DEFINE1(PsatT, t, ChecksT, IF97_PsatT(K(t)) / IF97_PaPerBar)
KX_WS_IF97_DEFINE1(TsatP, p, ChecksP, IF97_TsatP(Pa(p)) - IF97_CelsiusOffset)
KX_WS_IF97_DEFINE2(DTX, t, x, ChecksTX, 1.0 / Positive(IF97_VTX(K(t), x)))
KX_WS_IF97_DEFINE2(VTX, t, x, ChecksTX, Positive(IF97_VTX(K(t), x)))
KX_WS_IF97_DEFINE2(HTX, t, x, ChecksTX, Defined(IF97_HTX(K(t), x)) / 1000.0)
KX_WS_IF97_DEFINE2(STX, t, x, ChecksTX, Defined(IF97_STX(K(t), x)) / 1000.0)
KX_WS_IF97_DEFINE2(DPX, p, x, ChecksPX, 1.0 / Positive(IF97_VPX(Pa(p), x)))
KX_WS_IF97_DEFINE2(VPX, p, x, ChecksPX, Positive(IF97_VPX(Pa(p), x)))
KX_WS_IF97_DEFINE2(HPX, p, x, ChecksPX, Defined(IF97_HPX(Pa(p), x)) / 1000.0)
KX_WS_IF97_DEFINE2(SPX, p, x, ChecksPX, Defined(IF97_SPX(Pa(p), x)) / 1000.0)
KX_WS_IF97_DEFINE2(DPT, p, t, ChecksPT, 1.0 / Positive(PT(IF97_VPT, p, t)))
KX_WS_IF97_DEFINE2(VPT, p, t, ChecksPT, Positive(PT(IF97_VPT, p, t)))
KX_WS_IF97_DEFINE2(HPT, p, t, ChecksPT, Defined(PT(HPTByRegion, p, t)) / 1000.0)
KX_WS_IF97_DEFINE2(SPT, p, t, ChecksPT, Defined(PT(IF97_SPT, p, t)) / 1000.0)
KX_WS_IF97_DEFINE2(TPH, p, h, ChecksPH, Celsius(IF97_TPH(Pa(p), J(h))))
KX_WS_IF97_DEFINE2(XPH, p, h, ChecksPH, (InRegionPH(Pa(p), J(h)), Defined(IF97_XPH(Pa(p), J(h)))))
KX_WS_IF97_DEFINE2(SPH, p, h, ChecksPH, (InRegionPH(Pa(p), J(h)), Defined(IF97_SPH(Pa(p), J(h))) / 1000.0))
KX_WS_IF97_DEFINE2(VPH, p, h, ChecksPH, (InRegionPH(Pa(p), J(h)), Positive(IF97_VPH(Pa(p), J(h)))))
KX_WS_IF97_DEFINE2(DPH, p, h, ChecksPH, (InRegionPH(Pa(p), J(h)), 1.0 / Positive(IF97_VPH(Pa(p), J(h)))))
KX_WS_IF97_DEFINE2(TPS, p, s, ChecksPS, (InRegionPS(Pa(p), J(s)), Celsius(IF97_TPS(Pa(p), J(s)))))
KX_WS_IF97_DEFINE2(XPS, p, s, ChecksPS, (InRegionPS(Pa(p), J(s)), Defined(IF97_XPS(Pa(p), J(s)))))
KX_WS_IF97_DEFINE2(HPS, p, s, ChecksPS, (InRegionPS(Pa(p), J(s)), Defined(IF97_HPS(Pa(p), J(s))) / 1000.0))
KX_WS_IF97_DEFINE2(VPS, p, s, ChecksPS, (InRegionPS(Pa(p), J(s)), Positive(IF97_VPS(Pa(p), J(s)))))
KX_WS_IF97_DEFINE2(DPS, p, s, ChecksPS, (InRegionPS(Pa(p), J(s)), 1.0 / Positive(IF97_VPS(Pa(p), J(s)))))
KX_WS_IF97_DEFINE2(XTH, t, h, ChecksTH, Defined(IF97_XTH(K(t), J(h))))
KX_WS_IF97_DEFINE2(XTS, t, s, ChecksTS, Defined(IF97_XTS(K(t), J(s))))
KX_WS_IF97_DEFINE2(CpPT, p, t, ChecksPT, Property(PT(IF97_CpPT, p, t)) / 1000.0)
KX_WS_IF97_DEFINE2(CvPT, p, t, ChecksPT, Property(PT(IF97_CvPT, p, t)) / 1000.0)
KX_WS_IF97_DEFINE2(KPT, p, t, ChecksPT, Positive(PT(IF97_KPT, p, t)))
KX_WS_IF97_DEFINE2(WPT, p, t, ChecksPT, Property(PT(IF97_WPT, p, t)))
KX_WS_IF97_DEFINE1(STT, t, ChecksT, SurfaceTension(t))
KX_WS_IF97_DEFINE2(TCPT, p, t, ChecksPT800, Positive(PT(IF97_TCPT, p, t)))
KX_WS_IF97_DEFINE2(DVPT, p, t, ChecksPT800, Viscosity(p, t))
KX_WS_IF97_DEFINE2(KVPT, p, t, ChecksPT800, Viscosity(p, t) * Positive(PT(IF97_VPT, p, t)))
KX_WS_IF97_DEFINE2(PrPT, p, t, ChecksPT800,
                   Viscosity(p, t) * Property(PT(IF97_CpPT, p, t)) / Positive(PT(IF97_TCPT, p, t)))
