#include "libraries/purefluid/KX_VP1_WE_400/KX_VP1_WE_Lib.h"

#include <cmath>

#include "core/SysMath.h"

namespace kx::vp1 {

namespace {

// The saturation pressure's polynomial from 100 °C up, bar(a).
double PsatPolynomial(double T) {
    return (2.12329 - 0.190859 * T + 0.00435824 * T * T - 3.6106e-5 * T * T * T + 1.08408e-7 * T * T * T * T) / 100;
}

// Below 100 °C the pressure runs linearly from 0 at 12 °C to the
// polynomial's value at 100 °C (about 0.0135459 bar).
const double P100 = (2.12329 - 19.0859 + 0.00435824 * 100 * 100 - 3.6106e-5 * 100 * 100 * 100 +
                     1.08408e-7 * 100 * 100 * 100 * 100) /
                    100;

// The two-phase test of the inverse functions.
bool TwoPhase(double P, double y, double (*sat)(double, double)) { return P < Pmax && y >= sat(P, 0); }

// Regula falsi for the liquid temperature with f(T) = y, bracket values
// never modified: from 12 °C up to the saturation temperature (425 °C at
// and above Pmax).
double LiquidTemperature(double P, double y, double (*f)(double, double), double Tolerance) {
    double lo = Tmin, hi = P < Pmax ? TsatP(P) : Tmax;
    double flo = f(P, lo), fhi = f(P, hi);
    for (int step = 1; step <= 100; ++step) {
        const double T = lo + (y - flo) / (fhi - flo) * (hi - lo);
        const double fT = f(P, T);
        if (y > fT) {
            lo = T;
            flo = fT;
        } else {
            hi = T;
            fhi = fT;
        }
        if (std::fabs(y - fT) < Tolerance) return T;
    }
    throw ENoConvergence();
}

}  // namespace

double PsatT(double T) { return T >= 100 ? PsatPolynomial(T) : (T - 12) / 88 * P100; }

double TsatP(double P) {
    double lo = Tmin, hi = Tmax;
    for (int step = 1; step <= 100; ++step) {
        const double mid = (lo + hi) / 2;
        const double p = PsatT(mid);
        if (P > p)
            lo = mid;
        else
            hi = mid;
        if (std::fabs(P - p) < 1e-6) return mid;
    }
    throw ENoConvergence();
}

double LatentHeat(double T) {
    return 425.18 - 0.528933 * T - 7.50103e-5 * T * T + 1.5622e-6 * T * T * T - 3.771e-9 * T * T * T * T;
}

double HLiquid(double T) { return -0.62677 + 1.51129 * T + 0.0012941 * T * T + 1.23697e-7 * T * T * T; }

double SLiquid(double T) {
    const double th = T + 273.15, th0 = 273.15;
    // The third coefficient is the double one unit in the last place below
    // 2.6047e-8, as the correlation has it.
    return 2.1381 * Ln(th / th0) - 0.01113 * (th - th0) + 2.5109e-5 * (th * th - th0 * th0) -
           2.6046999999999998e-8 * (th * th * th - th0 * th0 * th0) +
           1.1043e-11 * (th * th * th * th - th0 * th0 * th0 * th0);
}

double HTX(double T, double x) { return HLiquid(T) + x * LatentHeat(T); }
double STX(double T, double x) { return SLiquid(T) + x * LatentHeat(T) / (T + 273.15); }
double HPX(double P, double x) { return HTX(TsatP(P), x); }
double SPX(double P, double x) { return STX(TsatP(P), x); }

double DT(double T) { return 1083.25 - 0.90797 * T + 7.8116e-4 * T * T - 2.367e-6 * T * T * T; }
double VT(double T) { return 1 / DT(T); }

// The compressed liquid: the saturated liquid plus v (P - Psat) (bar m3/kg
// times 100 is kJ/kg).
double HPT(double P, double T) { return HLiquid(T) + VT(T) * (P - PsatT(T)) * 100; }
double SPT(double, double T) { return SLiquid(T); }

double TPH(double P, double h) { return TwoPhase(P, h, HPX) ? TsatP(P) : LiquidTemperature(P, h, HPT, 0.001); }
double XPH(double P, double h) {
    if (!TwoPhase(P, h, HPX)) return 0;
    const double hl = HPX(P, 0);
    return (h - hl) / (HPX(P, 1) - hl);
}
double SPH(double P, double h) { return TwoPhase(P, h, HPX) ? SPX(P, XPH(P, h)) : SLiquid(TPH(P, h)); }

double TPS(double P, double s) { return TwoPhase(P, s, SPX) ? TsatP(P) : LiquidTemperature(P, s, SPT, 1e-6); }
double XPS(double P, double s) {
    if (!TwoPhase(P, s, SPX)) return 0;
    const double sl = SPX(P, 0);
    return (s - sl) / (SPX(P, 1) - sl);
}
double HPS(double P, double s) { return TwoPhase(P, s, SPX) ? HPX(P, XPS(P, s)) : HPT(P, TPS(P, s)); }

double XTH(double T, double h) { return (h - HTX(T, 0)) / (HTX(T, 1) - HTX(T, 0)); }
double XTS(double T, double s) { return (s - STX(T, 0)) / (STX(T, 1) - STX(T, 0)); }

double CT(double T) { return 1.498 + 0.002414 * T + 5.9591e-6 * T * T - 2.9879e-8 * T * T * T + 4.4172e-11 * T * T * T * T; }
double TCT(double T) {
    return 0.137743 - 8.19477e-5 * T - 1.92257e-7 * T * T + 2.5034e-11 * T * T * T - 7.2974e-15 * T * T * T * T;
}
double KVT(double T) { return Exp(544.149 / (T + 114.43) - 2.59578) / 1000000; }
double DVT(double T) { return DT(T) * KVT(T); }
double PrT(double T) { return DVT(T) * 1000 * CT(T) / TCT(T); }

}  // namespace kx::vp1
