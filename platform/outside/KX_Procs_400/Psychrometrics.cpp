#include "platform/outside/KX_Procs_400/Psychrometrics.h"

#include <cmath>

namespace kx::psychro {

namespace {

constexpr double kT0 = 273.15;
constexpr double kMolarMassRatio = 0.621945;        // water / dry air
constexpr double kRWater = 8314.462618 / 18.015268;  // J/(kg K)

}  // namespace

double SaturationPressure(double t) {
    const double T = t + kT0;
    if (t < 0) {  // over ice, ASHRAE (2009) eq. 5
        constexpr double C1 = -5.6745359e3, C2 = 6.3925247, C3 = -9.6778430e-3, C4 = 6.2215701e-7,
                         C5 = 2.0747825e-9, C6 = -9.4840240e-13, C7 = 4.1635019;
        return std::exp(C1 / T + C2 + C3 * T + C4 * T * T + C5 * T * T * T + C6 * T * T * T * T + C7 * std::log(T));
    }
    // over liquid water, eq. 6
    constexpr double C8 = -5.8002206e3, C9 = 1.3914993, C10 = -4.8640239e-2, C11 = 4.1764768e-5, C12 = -1.4452093e-8,
                     C13 = 6.5459673;
    return std::exp(C8 / T + C9 + C10 * T + C11 * T * T + C12 * T * T * T + C13 * std::log(T));
}

double SaturationTemperature(double p) {
    double lo = -100, hi = 200;
    for (int i = 0; i < 200 && hi - lo > 1e-10; ++i) {
        const double mid = (lo + hi) / 2;
        (SaturationPressure(mid) < p ? lo : hi) = mid;
    }
    return (lo + hi) / 2;
}

double HumidityRatio(double pw, double p) { return kMolarMassRatio * pw / (p - pw); }

double VapourPressure(double W, double p) { return p * W / (kMolarMassRatio + W); }

double HumidityRatioWetBulb(double tdb, double twb, double p) {
    const double Ws = HumidityRatio(SaturationPressure(twb), p);
    if (twb >= 0)  // eq. 33
        return ((2501 - 2.326 * twb) * Ws - 1.006 * (tdb - twb)) / (2501 + 1.86 * tdb - 4.186 * twb);
    // below freezing, eq. 35
    return ((2830 - 0.24 * twb) * Ws - 1.006 * (tdb - twb)) / (2830 + 1.86 * tdb - 2.1 * twb);
}

double WetBulb(double tdb, double W, double p) {
    // Below the boiling point at p, where the saturated humidity ratio
    // grows without bound.
    double lo = SaturationTemperature(VapourPressure(W, p)), hi = std::fmin(tdb, SaturationTemperature(p) - 1e-9);
    if (lo > hi) lo = hi;
    // The humidity ratio of the psychrometric equation rises with the wet bulb.
    for (int i = 0; i < 200 && hi - lo > 1e-10; ++i) {
        const double mid = (lo + hi) / 2;
        (HumidityRatioWetBulb(tdb, mid, p) < W ? lo : hi) = mid;
    }
    return (lo + hi) / 2;
}

double AbsoluteHumidity(double pw, double t) { return pw / (kRWater * (t + kT0)); }

}  // namespace kx::psychro
