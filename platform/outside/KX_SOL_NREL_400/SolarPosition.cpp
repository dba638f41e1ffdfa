#include "platform/outside/KX_SOL_NREL_400/SolarPosition.h"

#include <cmath>
#include <cstddef>
#include <initializer_list>

namespace kx::spa {

namespace {

constexpr double Pi = 3.141592653589793;
double Rad(double d) { return d * Pi / 180; }
double Deg(double r) { return r * 180 / Pi; }
double Limit360(double d) {
    d = std::fmod(d, 360);
    return d < 0 ? d + 360 : d;
}
double Limit180pm(double d) {
    d = Limit360(d);
    return d > 180 ? d - 360 : d;
}
double Limit01(double x) { return x - std::floor(x); }

// One row of Table A4.2: A cos(B + C JME).
struct TPeriodicTerm {
    double A, B, C;
};
struct TNutationTerm {
    int Y[5];
    double a, b, c, d;
};

// Reda and Andreas, Table A4.2 (Earth periodic terms) and Table A4.3
// (periodic terms for the nutation in longitude and obliquity), rows in
// the report's order.
constexpr TPeriodicTerm L0[] = {
    {175347046.0, 0.0, 0.0},
    {3341656.0, 4.6692568, 6283.07585},
    {34894.0, 4.6261, 12566.1517},
    {3497.0, 2.7441, 5753.3849},
    {3418.0, 2.8289, 3.5231},
    {3136.0, 3.6277, 77713.7715},
    {2676.0, 4.4181, 7860.4194},
    {2343.0, 6.1352, 3930.2097},
    {1324.0, 0.7425, 11506.7698},
    {1273.0, 2.0371, 529.691},
    {1199.0, 1.1096, 1577.3435},
    {990.0, 5.233, 5884.927},
    {902.0, 2.045, 26.298},
    {857.0, 3.508, 398.149},
    {780.0, 1.179, 5223.694},
    {753.0, 2.533, 5507.553},
    {505.0, 4.583, 18849.228},
    {492.0, 4.205, 775.523},
    {357.0, 2.92, 0.067},
    {317.0, 5.849, 11790.629},
    {284.0, 1.899, 796.298},
    {271.0, 0.315, 10977.079},
    {243.0, 0.345, 5486.778},
    {206.0, 4.806, 2544.314},
    {205.0, 1.869, 5573.143},
    {202.0, 2.458, 6069.777},
    {156.0, 0.833, 213.299},
    {132.0, 3.411, 2942.463},
    {126.0, 1.083, 20.775},
    {115.0, 0.645, 0.98},
    {103.0, 0.636, 4694.003},
    {102.0, 0.976, 15720.839},
    {102.0, 4.267, 7.114},
    {99.0, 6.21, 2146.17},
    {98.0, 0.68, 155.42},
    {86.0, 5.98, 161000.69},
    {85.0, 1.3, 6275.96},
    {85.0, 3.67, 71430.7},
    {80.0, 1.81, 17260.15},
    {79.0, 3.04, 12036.46},
    {75.0, 1.76, 5088.63},
    {74.0, 3.5, 3154.69},
    {74.0, 4.68, 801.82},
    {70.0, 0.83, 9437.76},
    {62.0, 3.98, 8827.39},
    {61.0, 1.82, 7084.9},
    {57.0, 2.78, 6286.6},
    {56.0, 4.39, 14143.5},
    {56.0, 3.47, 6279.55},
    {52.0, 0.19, 12139.55},
    {52.0, 1.33, 1748.02},
    {51.0, 0.28, 5856.48},
    {49.0, 0.49, 1194.45},
    {41.0, 5.37, 8429.24},
    {41.0, 2.4, 19651.05},
    {39.0, 6.17, 10447.39},
    {37.0, 6.04, 10213.29},
    {37.0, 2.57, 1059.38},
    {36.0, 1.71, 2352.87},
    {36.0, 1.78, 6812.77},
    {33.0, 0.59, 17789.85},
    {30.0, 0.44, 83996.85},
    {30.0, 2.74, 1349.87},
    {25.0, 3.16, 4690.48},
};
constexpr TPeriodicTerm L1[] = {
    {628331966747.0, 0.0, 0.0},
    {206059.0, 2.678235, 6283.07585},
    {4303.0, 2.6351, 12566.1517},
    {425.0, 1.59, 3.523},
    {119.0, 5.796, 26.298},
    {109.0, 2.966, 1577.344},
    {93.0, 2.59, 18849.23},
    {72.0, 1.14, 529.69},
    {68.0, 1.87, 398.15},
    {67.0, 4.41, 5507.55},
    {59.0, 2.89, 5223.69},
    {56.0, 2.17, 155.42},
    {45.0, 0.4, 796.3},
    {36.0, 0.47, 775.52},
    {29.0, 2.65, 7.11},
    {21.0, 5.34, 0.98},
    {19.0, 1.85, 5486.78},
    {19.0, 4.97, 213.3},
    {17.0, 2.99, 6275.96},
    {16.0, 0.03, 2544.31},
    {16.0, 1.43, 2146.17},
    {15.0, 1.21, 10977.08},
    {12.0, 2.83, 1748.02},
    {12.0, 3.26, 5088.63},
    {12.0, 5.27, 1194.45},
    {12.0, 2.08, 4694.0},
    {11.0, 0.77, 553.57},
    {10.0, 1.3, 6286.6},
    {10.0, 4.24, 1349.87},
    {9.0, 2.7, 242.73},
    {9.0, 5.64, 951.72},
    {8.0, 5.3, 2352.87},
    {6.0, 2.65, 9437.76},
    {6.0, 4.67, 4690.48},
};
constexpr TPeriodicTerm L2[] = {
    {52919.0, 0.0, 0.0},
    {8720.0, 1.0721, 6283.0758},
    {309.0, 0.867, 12566.152},
    {27.0, 0.05, 3.52},
    {16.0, 5.19, 26.3},
    {16.0, 3.68, 155.42},
    {10.0, 0.76, 18849.23},
    {9.0, 2.06, 77713.77},
    {7.0, 0.83, 775.52},
    {5.0, 4.66, 1577.34},
    {4.0, 1.03, 7.11},
    {4.0, 3.44, 5573.14},
    {3.0, 5.14, 796.3},
    {3.0, 6.05, 5507.55},
    {3.0, 1.19, 242.73},
    {3.0, 6.12, 529.69},
    {3.0, 0.31, 398.15},
    {3.0, 2.28, 553.57},
    {2.0, 4.38, 5223.69},
    {2.0, 3.75, 0.98},
};
constexpr TPeriodicTerm L3[] = {
    {289.0, 5.844, 6283.076},
    {35.0, 0.0, 0.0},
    {17.0, 5.49, 12566.15},
    {3.0, 5.2, 155.42},
    {1.0, 4.72, 3.52},
    {1.0, 5.3, 18849.23},
    {1.0, 5.97, 242.73},
};
constexpr TPeriodicTerm L4[] = {
    {114.0, 3.142, 0.0},
    {8.0, 4.13, 6283.08},
    {1.0, 3.84, 12566.15},
};
constexpr TPeriodicTerm L5[] = {
    {1.0, 3.14, 0.0},
};
constexpr TPeriodicTerm B0[] = {
    {280.0, 3.199, 84334.662},
    {102.0, 5.422, 5507.553},
    {80.0, 3.88, 5223.69},
    {44.0, 3.7, 2352.87},
    {32.0, 4.0, 1577.34},
};
constexpr TPeriodicTerm B1[] = {
    {9.0, 3.9, 5507.55},
    {6.0, 1.73, 5223.69},
};
constexpr TPeriodicTerm R0[] = {
    {100013989.0, 0.0, 0.0},
    {1670700.0, 3.0984635, 6283.07585},
    {13956.0, 3.05525, 12566.1517},
    {3084.0, 5.1985, 77713.7715},
    {1628.0, 1.1739, 5753.3849},
    {1576.0, 2.8469, 7860.4194},
    {925.0, 5.453, 11506.77},
    {542.0, 4.564, 3930.21},
    {472.0, 3.661, 5884.927},
    {346.0, 0.964, 5507.553},
    {329.0, 5.9, 5223.694},
    {307.0, 0.299, 5573.143},
    {243.0, 4.273, 11790.629},
    {212.0, 5.847, 1577.344},
    {186.0, 5.022, 10977.079},
    {175.0, 3.012, 18849.228},
    {110.0, 5.055, 5486.778},
    {98.0, 0.89, 6069.78},
    {86.0, 5.69, 15720.84},
    {86.0, 1.27, 161000.69},
    {65.0, 0.27, 17260.15},
    {63.0, 0.92, 529.69},
    {57.0, 2.01, 83996.85},
    {56.0, 5.24, 71430.7},
    {49.0, 3.25, 2544.31},
    {47.0, 2.58, 775.52},
    {45.0, 5.54, 9437.76},
    {43.0, 6.01, 6275.96},
    {39.0, 5.36, 4694.0},
    {38.0, 2.39, 8827.39},
    {37.0, 0.83, 19651.05},
    {37.0, 4.9, 12139.55},
    {36.0, 1.67, 12036.46},
    {35.0, 1.84, 2942.46},
    {33.0, 0.24, 7084.9},
    {32.0, 0.18, 5088.63},
    {32.0, 1.78, 398.15},
    {28.0, 1.21, 6286.6},
    {28.0, 1.9, 6279.55},
    {26.0, 4.59, 10447.39},
};
constexpr TPeriodicTerm R1[] = {
    {103019.0, 1.10749, 6283.07585},
    {1721.0, 1.0644, 12566.1517},
    {702.0, 3.142, 0.0},
    {32.0, 1.02, 18849.23},
    {31.0, 2.84, 5507.55},
    {25.0, 1.32, 5223.69},
    {18.0, 1.42, 1577.34},
    {10.0, 5.91, 10977.08},
    {9.0, 1.42, 6275.96},
    {9.0, 0.27, 5486.78},
};
constexpr TPeriodicTerm R2[] = {
    {4359.0, 5.7846, 6283.0758},
    {124.0, 5.579, 12566.152},
    {12.0, 3.14, 0.0},
    {9.0, 3.63, 77713.77},
    {6.0, 1.87, 5573.14},
    {3.0, 5.47, 18849.23},
};
constexpr TPeriodicTerm R3[] = {
    {145.0, 4.273, 6283.076},
    {7.0, 3.92, 12566.15},
};
constexpr TPeriodicTerm R4[] = {
    {4.0, 2.56, 6283.08},
};
// Table A4.3: the multipliers Y0..Y4 of X0..X4, then a, b, c, d.
constexpr TNutationTerm kNutation[] = {
    {{0, 0, 0, 0, 1}, -171996.0, -174.2, 92025.0, 8.9},
    {{-2, 0, 0, 2, 2}, -13187.0, -1.6, 5736.0, -3.1},
    {{0, 0, 0, 2, 2}, -2274.0, -0.2, 977.0, -0.5},
    {{0, 0, 0, 0, 2}, 2062.0, 0.2, -895.0, 0.5},
    {{0, 1, 0, 0, 0}, 1426.0, -3.4, 54.0, -0.1},
    {{0, 0, 1, 0, 0}, 712.0, 0.1, -7.0, 0.0},
    {{-2, 1, 0, 2, 2}, -517.0, 1.2, 224.0, -0.6},
    {{0, 0, 0, 2, 1}, -386.0, -0.4, 200.0, 0.0},
    {{0, 0, 1, 2, 2}, -301.0, 0.0, 129.0, -0.1},
    {{-2, -1, 0, 2, 2}, 217.0, -0.5, -95.0, 0.3},
    {{-2, 0, 1, 0, 0}, -158.0, 0.0, 0.0, 0.0},
    {{-2, 0, 0, 2, 1}, 129.0, 0.1, -70.0, 0.0},
    {{0, 0, -1, 2, 2}, 123.0, 0.0, -53.0, 0.0},
    {{2, 0, 0, 0, 0}, 63.0, 0.0, 0.0, 0.0},
    {{0, 0, 1, 0, 1}, 63.0, 0.1, -33.0, 0.0},
    {{2, 0, -1, 2, 2}, -59.0, 0.0, 26.0, 0.0},
    {{0, 0, -1, 0, 1}, -58.0, -0.1, 32.0, 0.0},
    {{0, 0, 1, 2, 1}, -51.0, 0.0, 27.0, 0.0},
    {{-2, 0, 2, 0, 0}, 48.0, 0.0, 0.0, 0.0},
    {{0, 0, -2, 2, 1}, 46.0, 0.0, -24.0, 0.0},
    {{2, 0, 0, 2, 2}, -38.0, 0.0, 16.0, 0.0},
    {{0, 0, 2, 2, 2}, -31.0, 0.0, 13.0, 0.0},
    {{0, 0, 2, 0, 0}, 29.0, 0.0, 0.0, 0.0},
    {{-2, 0, 1, 2, 2}, 29.0, 0.0, -12.0, 0.0},
    {{0, 0, 0, 2, 0}, 26.0, 0.0, 0.0, 0.0},
    {{-2, 0, 0, 2, 0}, -22.0, 0.0, 0.0, 0.0},
    {{0, 0, -1, 2, 1}, 21.0, 0.0, -10.0, 0.0},
    {{0, 2, 0, 0, 0}, 17.0, -0.1, 0.0, 0.0},
    {{2, 0, -1, 0, 1}, 16.0, 0.0, -8.0, 0.0},
    {{-2, 2, 0, 2, 2}, -16.0, 0.1, 7.0, 0.0},
    {{0, 1, 0, 0, 1}, -15.0, 0.0, 9.0, 0.0},
    {{-2, 0, 1, 0, 1}, -13.0, 0.0, 7.0, 0.0},
    {{0, -1, 0, 0, 1}, -12.0, 0.0, 6.0, 0.0},
    {{0, 0, 2, -2, 0}, 11.0, 0.0, 0.0, 0.0},
    {{2, 0, -1, 2, 1}, -10.0, 0.0, 5.0, 0.0},
    {{2, 0, 1, 2, 2}, -8.0, 0.0, 3.0, 0.0},
    {{0, 1, 0, 2, 2}, 7.0, 0.0, -3.0, 0.0},
    {{-2, 1, 1, 0, 0}, -7.0, 0.0, 0.0, 0.0},
    {{0, -1, 0, 2, 2}, -7.0, 0.0, 3.0, 0.0},
    {{2, 0, 0, 2, 1}, -7.0, 0.0, 3.0, 0.0},
    {{2, 0, 1, 0, 0}, 6.0, 0.0, 0.0, 0.0},
    {{-2, 0, 2, 2, 2}, 6.0, 0.0, -3.0, 0.0},
    {{-2, 0, 1, 2, 1}, 6.0, 0.0, -3.0, 0.0},
    {{2, 0, -2, 0, 1}, -6.0, 0.0, 3.0, 0.0},
    {{2, 0, 0, 0, 1}, -6.0, 0.0, 3.0, 0.0},
    {{0, -1, 1, 0, 0}, 5.0, 0.0, 0.0, 0.0},
    {{-2, -1, 0, 2, 1}, -5.0, 0.0, 3.0, 0.0},
    {{-2, 0, 0, 0, 1}, -5.0, 0.0, 3.0, 0.0},
    {{0, 0, 2, 2, 1}, -5.0, 0.0, 3.0, 0.0},
    {{-2, 0, 2, 0, 1}, 4.0, 0.0, 0.0, 0.0},
    {{-2, 1, 0, 2, 1}, 4.0, 0.0, 0.0, 0.0},
    {{0, 0, 1, -2, 0}, 4.0, 0.0, 0.0, 0.0},
    {{-1, 0, 1, 0, 0}, -4.0, 0.0, 0.0, 0.0},
    {{-2, 1, 0, 0, 0}, -4.0, 0.0, 0.0, 0.0},
    {{1, 0, 0, 0, 0}, -4.0, 0.0, 0.0, 0.0},
    {{0, 0, 1, 2, 0}, 3.0, 0.0, 0.0, 0.0},
    {{0, 0, -2, 2, 2}, -3.0, 0.0, 0.0, 0.0},
    {{-1, -1, 1, 0, 0}, -3.0, 0.0, 0.0, 0.0},
    {{0, 1, 1, 0, 0}, -3.0, 0.0, 0.0, 0.0},
    {{0, -1, 1, 2, 2}, -3.0, 0.0, 0.0, 0.0},
    {{2, -1, -1, 2, 2}, -3.0, 0.0, 0.0, 0.0},
    {{0, 0, 3, 2, 2}, -3.0, 0.0, 0.0, 0.0},
    {{2, -1, 0, 2, 2}, -3.0, 0.0, 0.0, 0.0},
};

template <std::size_t N>
double Sum(const TPeriodicTerm (&t)[N], double jme) {
    double s = 0;
    for (const auto& r : t) s += r.A * std::cos(r.B + r.C * jme);
    return s;
}

// Σ_i S_i JME^i / 1e8 of a series of tables.
template <class... T>
double Series(double jme, const T&... tables) {
    double s = 0, p = 1;
    ((s += Sum(tables, jme) * p, p *= jme), ...);
    return s / 1e8;
}

// The geocentric sun of the report's steps 3.1 to 3.12.
struct TGeocentric {
    double R, alpha, delta, nu;
};

TGeocentric Geocentric(double JD, double DeltaT) {
    const double jde = JD + DeltaT / 86400;
    const double jc = (JD - 2451545) / 36525, jce = (jde - 2451545) / 36525, jme = jce / 10;
    const double L = Limit360(Deg(Series(jme, L0, L1, L2, L3, L4, L5)));
    const double B = Deg(Series(jme, B0, B1));
    const double R = Series(jme, R0, R1, R2, R3, R4);
    const double theta = Limit360(L + 180), beta = -B;

    const double X[5] = {
        297.85036 + 445267.111480 * jce - 0.0019142 * jce * jce + jce * jce * jce / 189474,
        357.52772 + 35999.050340 * jce - 0.0001603 * jce * jce - jce * jce * jce / 300000,
        134.96298 + 477198.867398 * jce + 0.0086972 * jce * jce + jce * jce * jce / 56250,
        93.27191 + 483202.017538 * jce - 0.0036825 * jce * jce + jce * jce * jce / 327270,
        125.04452 - 1934.136261 * jce + 0.0020708 * jce * jce + jce * jce * jce / 450000,
    };
    double dpsi = 0, deps = 0;
    for (const auto& t : kNutation) {
        double arg = 0;
        for (int j = 0; j < 5; ++j) arg += X[j] * t.Y[j];
        dpsi += (t.a + t.b * jce) * std::sin(Rad(arg));
        deps += (t.c + t.d * jce) * std::cos(Rad(arg));
    }
    dpsi /= 36000000;
    deps /= 36000000;

    const double U = jme / 10;
    double eps0 = 0, Uk = 1;
    for (double c : {84381.448, -4680.93, -1.55, 1999.25, -51.38, -249.67, -39.05, 7.12, 27.87, 5.79, 2.45}) {
        eps0 += c * Uk;
        Uk *= U;
    }
    const double eps = eps0 / 3600 + deps;
    const double lambda = theta + dpsi - 20.4898 / (3600 * R);
    const double nu0 = Limit360(280.46061837 + 360.98564736629 * (JD - 2451545) + 0.000387933 * jc * jc -
                                jc * jc * jc / 38710000);
    const double nu = nu0 + dpsi * std::cos(Rad(eps));
    const double alpha = Limit360(Deg(std::atan2(
        std::sin(Rad(lambda)) * std::cos(Rad(eps)) - std::tan(Rad(beta)) * std::sin(Rad(eps)), std::cos(Rad(lambda)))));
    const double delta = Deg(std::asin(std::sin(Rad(beta)) * std::cos(Rad(eps)) +
                                       std::cos(Rad(beta)) * std::sin(Rad(eps)) * std::sin(Rad(lambda))));
    return {R, alpha, delta, nu};
}

constexpr double kSunRadius = 0.26667;
constexpr double kRefraction = 0.5667;  // at sunrise and sunset

}  // namespace

TPosition Position(double JD, double DeltaT, const TPlace& P) {
    const TGeocentric g = Geocentric(JD, DeltaT);
    const double H = Limit360(g.nu + P.Longitude - g.alpha);
    const double xi = 8.794 / (3600 * g.R);
    const double u = std::atan(0.99664719 * std::tan(Rad(P.Latitude)));
    const double x = std::cos(u) + P.Elevation / 6378140 * std::cos(Rad(P.Latitude));
    const double y = 0.99664719 * std::sin(u) + P.Elevation / 6378140 * std::sin(Rad(P.Latitude));
    const double den = std::cos(Rad(g.delta)) - x * std::sin(Rad(xi)) * std::cos(Rad(H));
    const double dalpha = Deg(std::atan2(-x * std::sin(Rad(xi)) * std::sin(Rad(H)), den));
    const double deltaP =
        Deg(std::atan2((std::sin(Rad(g.delta)) - y * std::sin(Rad(xi))) * std::cos(Rad(dalpha)), den));
    const double HP = H - dalpha;
    const double e0 = Deg(std::asin(std::sin(Rad(P.Latitude)) * std::sin(Rad(deltaP)) +
                                    std::cos(Rad(P.Latitude)) * std::cos(Rad(deltaP)) * std::cos(Rad(HP))));
    double de = 0;
    if (e0 >= -(kSunRadius + kRefraction))
        de = P.Pressure / 1010 * 283 / (273 + P.Temperature) * 1.02 / (60 * std::tan(Rad(e0 + 10.3 / (e0 + 5.11))));
    const double zenith = 90 - (e0 + de);
    const double gamma = Limit360(Deg(std::atan2(
        std::sin(Rad(HP)), std::cos(Rad(HP)) * std::sin(Rad(P.Latitude)) - std::tan(Rad(deltaP)) * std::cos(Rad(P.Latitude)))));
    return {zenith, Limit360(gamma + 180), gamma, deltaP, HP};
}

double Incidence(const TPosition& Sun, double Slope, double AzimuthRotation) {
    const double c = std::cos(Rad(Sun.Zenith)) * std::cos(Rad(Slope)) +
                     std::sin(Rad(Slope)) * std::sin(Rad(Sun.Zenith)) * std::cos(Rad(Sun.AstroAzimuth - AzimuthRotation));
    return Deg(std::acos(c > 1 ? 1 : c < -1 ? -1 : c));
}

bool RiseTransitSet(double JD0, double DeltaT, const TPlace& P, TRiseTransitSet& Out) {
    // Appendix A.2: the sidereal time at 0 UT, the sun at 0 TT of the day
    // before, the day and the day after, then corrections by interpolation.
    const double nu = Geocentric(JD0, 0).nu;
    double alpha[3], delta[3];
    for (int i = 0; i < 3; ++i) {
        const TGeocentric g = Geocentric(JD0 + i - 1, 0);
        alpha[i] = g.alpha;
        delta[i] = g.delta;
    }
    const double h0P = -(kSunRadius + kRefraction);
    const double phi = Rad(P.Latitude);
    const double m0 = (alpha[1] - P.Longitude - nu) / 360;
    const double cosH0 = (std::sin(Rad(h0P)) - std::sin(phi) * std::sin(Rad(delta[1]))) /
                         (std::cos(phi) * std::cos(Rad(delta[1])));
    if (!(std::fabs(cosH0) <= 1)) return false;
    const double H0 = Deg(std::acos(cosH0));  // 0..180
    double m[3] = {Limit01(m0), Limit01(m0 - H0 / 360), Limit01(m0 + H0 / 360)};
    auto interpolate = [](const double (&v)[3], double n) {
        double a = v[1] - v[0], b = v[2] - v[1];
        if (std::fabs(a) >= 2) a = Limit01(a);
        if (std::fabs(b) >= 2) b = Limit01(b);
        return v[1] + n * (a + b + (b - a) * n) / 2;
    };
    double HP[3], h[3], dP[3];
    for (int i = 0; i < 3; ++i) {
        const double nui = nu + 360.985647 * m[i];
        const double n = m[i] + DeltaT / 86400;
        const double aP = interpolate(alpha, n);
        dP[i] = interpolate(delta, n);
        HP[i] = Limit180pm(nui + P.Longitude - aP);
        h[i] = Deg(std::asin(std::sin(phi) * std::sin(Rad(dP[i])) +
                             std::cos(phi) * std::cos(Rad(dP[i])) * std::cos(Rad(HP[i]))));
    }
    auto riseSet = [&](int i) {
        return m[i] + (h[i] - h0P) / (360 * std::cos(Rad(dP[i])) * std::cos(phi) * std::sin(Rad(HP[i])));
    };
    Out.Transit = 24 * (m[0] - HP[0] / 360);
    Out.Rise = 24 * riseSet(1);
    Out.Set = 24 * riseSet(2);
    return true;
}

}  // namespace kx::spa
