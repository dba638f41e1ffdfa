// Water and steam operations by input pair: the region is selected from the
// inputs and the equations of that region are evaluated. On the saturation
// line below 16.53 MPa the saturated states are those of regions 1 and 2;
// above it, the region 3 saturated states.
#include "water/KX_WS_IF97_Internal.h"

namespace kx {
namespace {

using namespace if97;

using TRegionFunction = double (*)(double, double);

// One property from (p,T) by region; w takes the vapour side on the line.
struct TByRegion {
    TRegionFunction r1, r2, r3, r5, onLine;
};
double ByRegion(const TByRegion& f, double p, double T) {
    switch (IF97_RegionPT(p, T)) {
        case 1: return f.r1(p, T);
        case 2: return f.r2(p, T);
        case 3: return f.r3(p, T);
        case IF97_RegionSat: return f.onLine(p, T);
        case 5: return f.r5(p, T);
        default: return 0.0;
    }
}
constexpr TByRegion kV{IF97_R1_VPT, IF97_R2_VPT, R3_VolumePT, IF97_R5_VPT, IF97_R1_VPT};
constexpr TByRegion kH{IF97_R1_HPT, IF97_R2_HPT, IF97_R3_HPT, IF97_R5_HPT, IF97_R1_HPT};
constexpr TByRegion kS{IF97_R1_SPT, IF97_R2_SPT, IF97_R3_SPT, IF97_R5_SPT, IF97_R1_SPT};
constexpr TByRegion kCp{IF97_R1_CpPT, IF97_R2_CpPT, IF97_R3_CpPT, IF97_R5_CpPT, IF97_R1_CpPT};
constexpr TByRegion kCv{IF97_R1_CvPT, IF97_R2_CvPT, IF97_R3_CvPT, IF97_R5_CvPT, IF97_R1_CvPT};
constexpr TByRegion kW{IF97_R1_WPT, IF97_R2_WPT, IF97_R3_WPT, IF97_R5_WPT, IF97_R2_WPT};
double HptByRegion(double p, double T) { return ByRegion(kH, p, T); }

// Saturated state of regions 1 and 2: the liquid from region 1 and the
// vapour from region 2, both at (ps, Ts).
double Saturated12(TRegionFunction liquid, TRegionFunction vapour, double p, double T, double x) {
    return Mix(liquid(p, T), vapour(p, T), x);
}
double Fraction12(TRegionFunction f1, TRegionFunction f2, double p, double T, double y) {
    const double yL = f1(p, T), yV = f2(p, T);
    return ClampFraction((y - yL) / (yV - yL));
}

// Saturated state from pressure: regions 1 and 2 below 16.53 MPa, region 3 above.
double SaturatedFromP(TRegionFunction f1, TRegionFunction f2, TRegionFunction f3, double p, double x) {
    if (p < IF97_Pt || p > IF97_Pc) return 0.0;
    x = ClampFraction(x);
    if (p < IF97_Ps13) return Saturated12(f1, f2, p, IF97_TsatP(p), x);
    return f3(p, x);
}
// Saturated state from temperature: regions 1 and 2 below 623.15 K, region 3 above.
double SaturatedFromT(TRegionFunction f1, TRegionFunction f2, TRegionFunction f3, double T, double x) {
    if (T < IF97_Tmin || T > IF97_Tc) return 0.0;
    x = ClampFraction(x);
    if (T < IF97_T13) return Saturated12(f1, f2, IF97_PsatT(T), T, x);
    return f3(T, x);
}

// Vapour fraction of a selected region: 0 in the liquid and outside, 1 in
// the vapour regions, the saturated mixture in regions 3 and 4.
double FractionByRegion(std::int32_t region, TRegionFunction r3, TRegionFunction r4, double a, double y) {
    switch (region) {
        case 2:
        case 5: return 1.0;
        case 3: return ClampFraction(r3(a, y));
        case IF97_RegionSat: return ClampFraction(r4(a, y));
        default: return 0.0;
    }
}

// The exported functions check an enthalpy or entropy against its bounds in
// kJ/kg or kJ/(kg K) and hand it on times 1000, which can land it a unit in
// the last place outside the bound in J: a value that close to a bound is
// on it.
bool OutsideBounds(double y, double yMin, double yMax) {
    constexpr double kSlack = 1e-12;
    return y < yMin - kSlack * (std::fabs(yMin) + 1.0) || y > yMax + kSlack * (std::fabs(yMax) + 1.0);
}

// Region of (p, h) or (p, s). The selection compares with fits of the
// boundary values; where a fit lies inside the exact range (the values at
// 273.15 K and at the highest temperature of the pressure) a state of that
// range would be answered as outside every region. Such a state takes the
// region its exact boundary gives, so that every state the exported
// functions admit has a region.
std::int32_t RegionPY(bool entropy, double p, double y) {
    const std::int32_t r = entropy ? IF97_RegionPS(p, y) : IF97_RegionPH(p, y);
    if (r != IF97_RegionNone || !(p > 0) || p > IF97_PmaxValue || std::isnan(y)) return r;
    const TRegionFunction Y = entropy ? IF97_SPT : HptByRegion;
    const TRegionFunction Y2 = entropy ? IF97_R2_SPT : IF97_R2_HPT;
    const double tTop = p < IF97_Pmax5 ? IF97_Tmax5 : IF97_Tmax;
    const double yMin = Y(p, IF97_Tmin), yMax = Y(p, tTop);
    if (OutsideBounds(y, yMin, yMax)) return IF97_RegionNone;
    // All vapour below the saturation pressure at 273.15 K (611.2127 Pa, a
    // hair below the rounded triple-point pressure 611.213 Pa).
    if (p < IF97_PsatT(IF97_Tmin)) return y <= Y2(p, IF97_Tmax) ? 2 : 5;
    if (p < IF97_PLowBand) {  // the fits of this narrow band know only vapour
        const double Ts = IF97_TsatP(p);
        const TRegionFunction Y1 = entropy ? IF97_R1_SPT : IF97_R1_HPT;
        if (y < Y1(p, Ts)) return 1;
        if (y <= Y2(p, Ts)) return IF97_RegionSat;
        return y <= Y2(p, IF97_Tmax) ? 2 : 5;
    }
    return std::fabs(y - yMin) <= std::fabs(y - yMax) ? IF97_RegionPT(p, IF97_Tmin) : IF97_RegionPT(p, tTop);
}

// Temperature and vapour fraction from (p,h) or (p,s) by region.
struct TFromPY {
    bool entropy;
    TRegionFunction t1, t2, t3, t5, x3, x4;
    double outsideFraction;
};

double TXFrom(const TFromPY& f, double p, double y, double& x) {
    switch (RegionPY(f.entropy, p, y)) {
        case 1: {
            // A value admitted a unit in the last place below the one at
            // 273.15 K (OutsideBounds) has no root in the bracket: it is the
            // state at 273.15 K.
            x = 0.0;
            const double T = f.t1(p, y);
            const TRegionFunction Y1 = f.entropy ? IF97_R1_SPT : IF97_R1_HPT;
            return T == IF97_RootNoSignChange && y < Y1(p, IF97_Tmin) ? IF97_Tmin : T;
        }
        case 2: x = 1.0; return f.t2(p, y);
        case 3: {
            const double T = f.t3(p, y);
            x = T > IF97_Tc ? 1.0 : (p > IF97_Pc ? 0.0 : f.x3(p, y));
            return T;
        }
        case IF97_RegionSat: x = f.x4(p, y); return IF97_TsatP(p);
        case 5: x = 1.0; return f.t5(p, y);
        default: x = f.outsideFraction; return IF97_OutsideTemperature;
    }
}

// Region 2 temperature from (p,h): subregion 2c by root finding on the basic
// equation, 2a and 2b by the backward equations.
double R2_TPH_Dispatch(double p, double h) {
    if (p > 4e6 && p > IF97_B2bc_PH(h)) {
        const bool low = p < IF97_Ps13;
        const double lo = (low ? IF97_TsatP(p) : IF97_B23_TP(p)) - 1.0;
        return IF97_FindRoot(IF97_R2_HPT, lo, low ? 750.0 : 1050.0, h, p, 2);
    }
    return IF97_R2_TPH(p, h);
}

constexpr TFromPY kFromPH{false, IF97_R1_TPH, R2_TPH_Dispatch, IF97_R3_TPH, IF97_R5_TPH,
                          IF97_R3_XPH,   IF97_R4_XPH, -1.0};
constexpr TFromPY kFromPS{true, IF97_R1_TPS_Solve, IF97_R2_TPS, IF97_R3_TPS, IF97_R5_TPS,
                          IF97_R3_XPS,   IF97_R4_XPS,       0.0};

// A property from (p, h or s) via the temperature and vapour fraction: the
// one-phase value at (p,T) when the fraction is exactly 0 or 1, else the
// saturated mixture. A failed temperature search gives a failed value.
// Between the saturation pressure at 273.15 K and the rounded triple-point
// pressure (611.2127 to 611.213 Pa) the saturated mixture is that of regions
// 1 and 2 (atPX4), which IF97_HPX and its kin do not answer below 611.213 Pa.
double PropertyFrom(const TFromPY& f, TRegionFunction atPT, TRegionFunction atPX, TRegionFunction atPX4, double p,
                    double y) {
    double x;
    double T = TXFrom(f, p, y, x);
    if (SearchFailed(T)) return IF97_Failed;
    // At the edges of the range (the value at 273.15 K, the value at the
    // highest temperature of the pressure) a backward equation can land a
    // hair outside, where the (p,T) operations answer 0: keep a state of a
    // region inside the range.
    if (T != IF97_OutsideTemperature)
        T = MinValue2(MaxValue2(T, IF97_Tmin), p < IF97_Pmax5 ? IF97_Tmax5 : IF97_Tmax);
    if (x == 0.0 || x == 1.0) return atPT(p, T);
    return p < IF97_Pt && p >= IF97_PsatT(IF97_Tmin) ? atPX4(p, x) : atPX(p, x);
}

// ---- temperature from pressure and enthalpy -------------------------------
// h(T) on an isobar is h of the region, of the liquid side or of the vapour
// side (IF97_HPT with its phase hint), piecewise over the regions, with small
// steps where two regions meet. The answer is the temperature where h(T)
// meets h to within 0.001 J/kg, or the boundary temperature where h falls
// into such a step.

constexpr double kTphTolerance = 0.001;  // J/kg

// Newton's method on one smooth piece h(T), T in [a, b], from the backward
// equation's estimate T0. A step that leaves the shrinking bracket is
// replaced by bisection; an h beyond the piece's range closes the bracket on
// its end. The result takes the last Newton correction, well below the
// tolerance. False when the piece gives no finite value.
template <class HCp>
bool NewtonOnIsobar(HCp hcp, double h, double a, double b, double T0, double& T) {
    const double lo = a, hi = b;
    T = MinValue2(MaxValue2(T0, a), b);
    if (!(T >= a && T <= b)) T = 0.5 * (a + b);  // a NaN estimate
    for (int pass = 0; pass < 200; ++pass) {
        const THCp e = hcp(T);
        const double r = e.h - h;
        if (!std::isfinite(r) || !(e.cp > 0)) return false;
        const double next = T - r / e.cp;
        if (std::fabs(r) < kTphTolerance) {
            T = MinValue2(MaxValue2(next, lo), hi);
            return true;
        }
        if (r > 0)
            b = T;
        else
            a = T;
        if (b - a <= 1e-12 * b) {  // closed on an end of the piece
            T = a == lo ? lo : (b == hi ? hi : T);
            return true;
        }
        T = next > a && next < b ? next : 0.5 * (a + b);
    }
    return false;
}

bool Region1Piece(double p, double h, double a, double b, double& T) {
    return NewtonOnIsobar([p](double t) { return R1_HCpPT(p, t); }, h, a, b, R1_TPH_Backward(p, h), T);
}

// The vapour side from a (saturation, the B23 line or 273.15 K) up: region 2
// to 1073.15 K, region 5 above it up to tTop.
// Below 1e7 Pa the enthalpy at 1073.15 K is at least 4.11e6 J/kg, so a
// smaller one is region 2 without evaluating it.
bool VapourPieces(double p, double h, double a, double tTop, double& T) {
    if (tTop > IF97_Tmax && h >= 4.0e6 && h > IF97_R2_HPT(p, IF97_Tmax)) {
        const THCp e = R5_HCpPT(p, IF97_Tmax);
        return NewtonOnIsobar([p](double t) { return R5_HCpPT(p, t); }, h, IF97_Tmax, tTop,
                              IF97_Tmax + (h - e.h) / e.cp, T);
    }
    return NewtonOnIsobar([p](double t) { return R2_HCpPT(p, t); }, h, a, IF97_Tmax, R2_TPH_Backward(p, h), T);
}

// Region 3 between the temperatures a and b on the given side (-1: above the
// critical pressure); the boundary temperature when h lies in a step.
bool Region3Piece(double p, double h, std::int32_t side, double a, double b, double& T) {
    double v;
    if (!R3_StatePH(p, h, side, v, T)) return false;
    T = MinValue2(MaxValue2(T, a), b);
    return true;
}

// Temperature on the region 3 isobars, from 16.53 MPa up: region 1 to
// 623.15 K, then region 3, then region 2 from the B23 line. Below the
// critical pressure the saturation line divides region 3; the saturated
// enthalpies of the Maxwell iteration are needed only where the state found
// on the basic equation lies within a hair of the saturation temperature or
// of a saturated state.
bool TphRegion3Isobar(double p, double h, double& T) {
    // Well inside the two-phase range the saturated states solved by
    // Newton's method say so (R3_WellInsideTwoPhase); the Maxwell iteration
    // decides the rest. Where the boundary equation puts the state under the
    // dome this comes first; elsewhere only after the one-phase try.
    const bool likelyTwoPhase = R3_LikelyTwoPhase(p, h, false);
    if (likelyTwoPhase) {
        const double Ts = IF97_TsatP(p);
        if (R3_WellInsideTwoPhase(Ts, h, false)) {
            T = Ts;
            return true;
        }
    }
    if (h <= IF97_R1_HPT(p, IF97_T13)) return Region1Piece(p, h, IF97_Tmin, IF97_T13, T);
    const bool vapour3 = p > 16529200.0;  // the vapour side of IF97_HPT_Vapour
    const double tB23 = IF97_B23_TP(p);
    if (p > IF97_Pc) {
        if (h >= IF97_R2_HPT(p, tB23)) return VapourPieces(p, h, tB23, IF97_Tmax, T);
        return Region3Piece(p, h, -1, IF97_T13, tB23, T);
    }
    const double Ts = IF97_TsatP(p);
    const double tVapour = vapour3 ? MaxValue2(tB23, Ts) : Ts;
    if (h >= IF97_R2_HPT(p, tVapour)) return VapourPieces(p, h, tVapour, IF97_Tmax, T);
    double v;
    if (R3_StatePH(p, h, -1, v, T)) {
        constexpr double kMargin = 0.01;  // K
        if (v < 1.0 / 322.0 && T < Ts - kMargin) {
            T = MaxValue2(T, IF97_T13);
            return true;
        }
        if (vapour3 && v > 1.0 / 322.0 && T > Ts + kMargin) {
            T = MinValue2(T, tVapour);
            return true;
        }
    }
    if (!likelyTwoPhase && R3_WellInsideTwoPhase(Ts, h, false)) {
        T = Ts;
        return true;
    }
    double hL, hV;
    if (!R3_SaturatedEnthalpies(p, hL, hV)) return false;
    if (h > hL && h < hV) {
        T = Ts;
        return true;
    }
    if (h <= hL) return Region3Piece(p, h, 0, IF97_T13, Ts, T);
    if (!vapour3) return VapourPieces(p, h, Ts, IF97_Tmax, T);
    return Region3Piece(p, h, 1, Ts, tVapour, T);
}

// From the backward equations, polished on the basic equations. False where
// that does not settle; the bracketed search then answers.
bool TphFast(double p, double h, double tTop, double& T) {
    if (p >= IF97_Ps13) return TphRegion3Isobar(p, h, T);
    if (p < IF97_PsatT(IF97_Tmin)) return VapourPieces(p, h, IF97_Tmin, tTop, T);
    // Below 16.53 MPa the saturated states are those of regions 1 and 2
    // (IF97_HPX, mixed the same way).
    const double Ts = IF97_TsatP(p);
    const double hL = IF97_R1_HPT(p, Ts);
    const double hV = Mix(hL, IF97_R2_HPT(p, Ts), 1.0);
    if (h <= hL) return Region1Piece(p, h, IF97_Tmin, Ts, T);
    if (h >= hV) return VapourPieces(p, h, Ts, tTop, T);
    T = Ts;
    return true;
}

// The bracketed search on IF97_HPT with the phase hint: bisection for four
// steps, then false position. A step that keeps the same end twice halves
// the other end's residual (Illinois), so that a jump of h(T) at a region
// boundary or at the saturation temperature cannot stall the far end; a
// bracket that has shrunk onto such a jump answers the boundary temperature.
double TphBracketed(double p, double h, double tTop) {
    std::int32_t hint = -1;
    double lo = IF97_Tmin, hi = tTop;
    if (p <= IF97_Pc && p >= IF97_PsatT(IF97_Tmin)) {
        const double Ts = IF97_TsatP(p);
        const double hL = p < IF97_Ps13 ? IF97_R1_HPT(p, Ts) : IF97_HPX(p, 0.0);
        const double hV = p < IF97_Ps13 ? Mix(hL, IF97_R2_HPT(p, Ts), 1.0) : IF97_HPX(p, 1.0);
        if (h <= hL) {
            hint = 0;
            hi = Ts;
        } else if (h >= hV) {
            hint = 1;
            lo = Ts;
        } else {
            return Ts;
        }
    } else if (p < IF97_Pc) {
        hint = 1;  // below the saturation pressure at 273.15 K every admitted state is vapour
    }
    double hLo = IF97_HPT(p, lo, hint), hHi = IF97_HPT(p, hi, hint);
    int kept = 0;  // -1: lo moved last, +1: hi moved last
    for (int iter = 1; iter <= 1000; ++iter) {
        const bool secant = iter > 4 && hHi > hLo;
        const double T = secant ? lo + (h - hLo) * (hi - lo) / (hHi - hLo) : 0.5 * (lo + hi);
        const double hT = IF97_HPT(p, T, hint);
        if (std::fabs(hT - h) < kTphTolerance) return T;
        if (h >= hT) {
            lo = T;
            hLo = hT;
            if (secant && kept == -1) hHi = h + 0.5 * (hHi - h);
            kept = -1;
        } else {
            hi = T;
            hHi = hT;
            if (secant && kept == 1) hLo = h - 0.5 * (h - hLo);
            kept = 1;
        }
        if (hi - lo <= 1e-12 * hi) return T;
    }
    return 0.0;
}

}  // namespace

double IF97_VPT(double p, double T) { return ByRegion(kV, p, T); }
double IF97_SPT(double p, double T) { return ByRegion(kS, p, T); }
double IF97_CpPT(double p, double T) { return ByRegion(kCp, p, T); }
double IF97_CvPT(double p, double T) { return ByRegion(kCv, p, T); }
double IF97_WPT(double p, double T) { return ByRegion(kW, p, T); }

double IF97_HPT(double p, double T, std::int32_t phase) {
    if (phase == 0) return IF97_HPT_Liquid(p, T);
    if (phase == 1) return IF97_HPT_Vapour(p, T);
    return HptByRegion(p, T);
}

// The side operations answer 0 when the region 3 computation fails.
double IF97_HPT_Liquid(double p, double T) {
    if (T <= IF97_T13) return IF97_R1_HPT(p, T);
    try {
        const double h = R3_HPT_OnLine(p, T, false);
        return IF97_IsFailed(h) ? 0.0 : h;
    } catch (const EMathError&) {
        return 0.0;
    }
}

double IF97_HPT_Vapour(double p, double T) {
    if (T > IF97_Tmax) return IF97_R5_HPT(p, T);
    if (T > IF97_T13 && p > 16529200.0 && T <= IF97_B23_TP(p)) {
        try {
            const double h = R3_HPT_OnLine(p, T, true);
            return IF97_IsFailed(h) ? 0.0 : h;
        } catch (const EMathError&) {
            return 0.0;
        }
    }
    return IF97_R2_HPT(p, T);
}

double IF97_R4_HPX(double p, double x) { return Saturated12(IF97_R1_HPT, IF97_R2_HPT, p, IF97_TsatP(p), x); }
double IF97_R4_SPX(double p, double x) { return Saturated12(IF97_R1_SPT, IF97_R2_SPT, p, IF97_TsatP(p), x); }
double IF97_R4_VPX(double p, double x) { return Saturated12(IF97_R1_VPT, IF97_R2_VPT, p, IF97_TsatP(p), x); }
double IF97_R4_HTX(double T, double x) { return Saturated12(IF97_R1_HPT, IF97_R2_HPT, IF97_PsatT(T), T, x); }
double IF97_R4_STX(double T, double x) { return Saturated12(IF97_R1_SPT, IF97_R2_SPT, IF97_PsatT(T), T, x); }
double IF97_R4_VTX(double T, double x) { return Saturated12(IF97_R1_VPT, IF97_R2_VPT, IF97_PsatT(T), T, x); }

double IF97_R4_XPH(double p, double h) { return Fraction12(IF97_R1_HPT, IF97_R2_HPT, p, IF97_TsatP(p), h); }
double IF97_R4_XPS(double p, double s) { return Fraction12(IF97_R1_SPT, IF97_R2_SPT, p, IF97_TsatP(p), s); }
double IF97_R4_XTH(double T, double h) { return Fraction12(IF97_R1_HPT, IF97_R2_HPT, IF97_PsatT(T), T, h); }
double IF97_R4_XTS(double T, double s) { return Fraction12(IF97_R1_SPT, IF97_R2_SPT, IF97_PsatT(T), T, s); }

double IF97_HPX(double p, double x) { return SaturatedFromP(IF97_R1_HPT, IF97_R2_HPT, IF97_R3_HPX, p, x); }
double IF97_SPX(double p, double x) { return SaturatedFromP(IF97_R1_SPT, IF97_R2_SPT, IF97_R3_SPX, p, x); }
double IF97_VPX(double p, double x) { return SaturatedFromP(IF97_R1_VPT, IF97_R2_VPT, IF97_R3_VPX, p, x); }
double IF97_HTX(double T, double x) { return SaturatedFromT(IF97_R1_HPT, IF97_R2_HPT, IF97_R3_HTX, T, x); }
double IF97_STX(double T, double x) { return SaturatedFromT(IF97_R1_SPT, IF97_R2_SPT, IF97_R3_STX, T, x); }
double IF97_VTX(double T, double x) { return SaturatedFromT(IF97_R1_VPT, IF97_R2_VPT, IF97_R3_VTX, T, x); }

double IF97_XPH(double p, double h) { return FractionByRegion(RegionPY(false, p, h), IF97_R3_XPH, IF97_R4_XPH, p, h); }
double IF97_XPS(double p, double s) { return FractionByRegion(RegionPY(true, p, s), IF97_R3_XPS, IF97_R4_XPS, p, s); }

double IF97_XTH(double T, double h) {
    if (T > IF97_Tc) return 1.0;
    return FractionByRegion(IF97_RegionPH(IF97_PsatT(T), h), IF97_R3_XTH, IF97_R4_XTH, T, h);
}
double IF97_XTS(double T, double s) {
    if (T > IF97_Tc) return 1.0;
    return FractionByRegion(IF97_RegionPS(IF97_PsatT(T), s), IF97_R3_XTS, IF97_R4_XTS, T, s);
}

std::int32_t IF97_RegionPH_Admitted(double p, double h) { return RegionPY(false, p, h); }
std::int32_t IF97_RegionPS_Admitted(double p, double s) { return RegionPY(true, p, s); }

double IF97_TXPH(double p, double h, double& x) { return TXFrom(kFromPH, p, h, x); }
double IF97_TXPS(double p, double s, double& x) { return TXFrom(kFromPS, p, s, x); }

double IF97_TPS(double p, double s) {
    switch (RegionPY(true, p, s)) {
        case 1: return IF97_R1_TPS(p, s);
        case 2: return IF97_R2_TPS(p, s);
        case 3: return IF97_R3_TPS(p, s);
        case IF97_RegionSat: return IF97_TsatP(p);
        case 5: return IF97_R5_TPS(p, s);
        default: return IF97_OutsideTemperature;
    }
}

double IF97_SPH(double p, double h) { return PropertyFrom(kFromPH, IF97_SPT, IF97_SPX, IF97_R4_SPX, p, h); }
double IF97_VPH(double p, double h) { return PropertyFrom(kFromPH, IF97_VPT, IF97_VPX, IF97_R4_VPX, p, h); }
double IF97_HPS(double p, double s) { return PropertyFrom(kFromPS, HptByRegion, IF97_HPX, IF97_R4_HPX, p, s); }
double IF97_VPS(double p, double s) { return PropertyFrom(kFromPS, IF97_VPT, IF97_VPX, IF97_R4_VPX, p, s); }

double IF97_TPH(double p, double h) {
    if (!(p > 0) || p > IF97_Pmax() || std::isnan(h)) return 0.0;
    // Admitted enthalpies: from that at 273.15 K to that at the highest
    // temperature of the pressure (region 5 below 1e7 Pa). An enthalpy
    // outside leaves the search at an end of the range, so the two bounds
    // are evaluated only for an answer there.
    const double tTop = p < IF97_Pmax5 ? IF97_Tmax5 : IF97_Tmax;
    // A wild Newton iterate of the fast path may overflow on its way to
    // being rejected; its answer is checked on its own, so the status flags
    // it raised are not a fault of the call.
    const int flagsBefore = FpFlags();
    double T = 0;
    const bool found = TphFast(p, h, tTop, T);
    if (const int raised = FpFlags() & ~flagsBefore) FpClearFlags(raised);
    if (found && T > IF97_Tmin && T < tTop) return T;
    if (OutsideBounds(h, IF97_HPT(p, IF97_Tmin, -1), IF97_HPT(p, tTop, -1))) return 0.0;
    return found ? T : TphBracketed(p, h, tTop);
}

}  // namespace kx
