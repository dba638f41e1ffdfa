// IAPWS-IF97 saturation line, boundary B23, region selection from (p,T),
// (p,h) and (p,s), and the two numerical tools of the water unit: Brent's
// root finder and a golden-section minimum search.
#include "water/KX_WS_IF97_Internal.h"

#include <initializer_list>

namespace kx {
namespace {

// Saturation line, IAPWS R7-97(2012) Table 34 (n1 .. n10; p in MPa, T in K).
constexpr double kSat[] = {
    0.11670521452767e4,  -0.72421316703206e6, -0.17073846940092e2, 0.12020824702470e5,
    -0.32325550322333e7, 0.14915108613530e2,  -0.48232657361591e4, 0.40511340542057e6,
    -0.23855557567849,   0.65017534844798e3,
};
constexpr double n(int i) { return kSat[i - 1]; }

// Boundary B23, IAPWS R7-97(2012) Table 1 (n1 .. n5; p in MPa, T in K).
constexpr double kB23[] = {
    0.34805185628969e3, -0.11671859879975e1, 0.10192970039326e-2,
    0.57254459862746e3, 0.13918839778870e2,
};

// Closed-form fit of a boundary value as a function of p (Pa):
// c0 + series in p + series in L = ln p + series in 1/p, each from the first
// power up, evaluated by Horner's rule.
struct TFit {
    double c0 = 0;
    double p[11]{};
    int np = 0;
    double L[10]{};
    int nL = 0;
    double ip[6]{};
    int nip = 0;
};

constexpr TFit Fit(double c0, std::initializer_list<double> p, std::initializer_list<double> L = {},
                   std::initializer_list<double> ip = {}) {
    TFit f;
    f.c0 = c0;
    for (double c : p) f.p[f.np++] = c;
    for (double c : L) f.L[f.nL++] = c;
    for (double c : ip) f.ip[f.nip++] = c;
    return f;
}

double Horner(const double* c, int count, double x) {
    double r = 0;
    for (int k = count - 1; k >= 0; --k) r = (r + c[k]) * x;
    return r;
}

double Eval(const TFit& f, double p) {
    double r = f.c0 + Horner(f.p, f.np, p);
    if (f.nL > 0) r += Horner(f.L, f.nL, Ln(p));
    if (f.nip > 0) r += Horner(f.ip, f.nip, 1.0 / p);
    return r;
}

// Enthalpy boundaries (J/kg).
constexpr TFit hLowV = Fit(2501424.75, {-0.813456839});
constexpr TFit hMin = Fit(-42.2105329, {0.00101880588, -7.80438016e-13, 1.55153047e-21, -1.93588407e-30,
                                        -8.95455541e-40, 3.84774485e-48, -9.78132184e-57, 1.14412166e-65});
constexpr TFit hSatL = Fit(-320828.804,
                           {0.00934734232, 1.14123733e-10, 2.58685302e-18, -5.42725138e-25, 1.07421128e-31,
                            -7.00820424e-39, 1.81034783e-46},
                           {54096.0041, -2845.53281, 378.938096, -2.13685123, -0.87015224, 0.0493328899,
                            0.000451102857},
                           {207738.368, -43063584.9});
constexpr TFit hSatV = Fit(2404964.03,
                           {-0.0231138157, 4.52079274e-10, -8.19535474e-17, 5.45863856e-24, -2.06882775e-31,
                            2.11880153e-39},
                           {10320.1503, 339.146308, 71.1467923}, {-2851069.08, 643463295.0});
constexpr TFit hB13 = Fit(2437836.38, {-0.13462191, 1.05249823e-08, -4.94318083e-16, 1.48298216e-23,
                                       -2.89682616e-31, 3.59708639e-39, -2.53515469e-47, 5.08135787e-56,
                                       6.35134501e-64, -5.0722137e-72, 1.17510046e-80});
constexpr TFit hB23 = Fit(-83308453.2,
                          {1.50670127, -1.80445934e-08, 1.43538018e-16, -7.09920291e-25, 1.92157829e-33,
                           -2.06071432e-42},
                          {},
                          {3405993060000000.0, -9.47554634e+22, 1.82742031e+30, -2.32589107e+37, 1.75112571e+44,
                           -5.90023488e+50});
constexpr TFit h2Max = Fit(4160663.52, {-0.00451831575, -8.55033494e-12, 1.09557993e-19, -1.76948792e-28});
constexpr TFit h5Max = Fit(7376980.77, {-0.00022742945, 4.24399023e-13});

// Entropy boundaries (J/(kg K)).
constexpr TFit sLowV = Fit(12118.4927, {}, {-461.513923, -0.0210078922});
constexpr TFit sMin = Fit(-0.154591208, {6.8089292e-08, -1.92535277e-15, 4.65167274e-24, -6.11312741e-33,
                                         -3.03276876e-42, -3.69998827e-51, 2.66225119e-58, -1.88863038e-66});
constexpr TFit sSatL = Fit(-1222.43606,
                           {1.18348148e-05, 1.34793962e-13, 1.85646695e-21, -4.23049768e-28, 1.32240454e-34,
                            -9.54308363e-42, 2.60081093e-49},
                           {192.202337, -4.25724678, 0.614755274, 0.0279254929, -0.00635012967, 0.000399431225,
                            -7.42907504e-06},
                           {-266.76278, -104409.235});
constexpr TFit sSatV = Fit(11806.5354,
                           {-3.05249092e-05, 1.14296194e-12, -1.82836162e-19, 1.32597883e-26, -5.3387306e-34,
                            7.13123498e-42},
                           {-447.546053, 6.08623658, -0.0646683453}, {-11427.956, 2215776.19});
constexpr TFit sB13 = Fit(5068.25081, {-0.000221237329, 1.70702904e-11, -8.00910786e-19, 2.40167736e-26,
                                       -4.69006415e-34, 5.82260308e-42, -4.10282082e-50, 8.21791414e-59,
                                       1.02825904e-66, -8.2096268e-75, 1.90178092e-83});
constexpr TFit sB23 = Fit(-130911.066,
                          {0.00240020806, -2.92790261e-11, 2.39600311e-19, -1.24050351e-27, 3.62024576e-36,
                           -4.44418496e-45},
                          {},
                          {5397129680000.0, -1.50831369e+20, 2.93021889e+27, -3.75610349e+34, 2.84455025e+41,
                           -9.62837156e+47});
constexpr TFit s2MaxLow = Fit(14881.8371, {},
                              {-461.435771, 0.0378126449, -0.0141774967, -0.00116614219, 0.000503558467,
                               -3.41610711e-06, -5.57707191e-06, 2.40745906e-07, 1.40014262e-08, -7.97335855e-10});
constexpr TFit s2MaxHigh = Fit(6910.15438, {-1.45534319e-05, 7.05923608e-14, -2.99146135e-22, 7.38764934e-31}, {},
                               {11258940600.0, -7.93632305e+16, 3.95424211e+23, -9.04234882e+29});
constexpr TFit s5Max = Fit(16865.851, {-3.0225993e-07}, {-461.525818, -1.97268667e-05});

// The boundary fits of one quantity, in the order the selection reads them.
struct TBoundaries {
    const TFit &lowV, &min, &satL, &satV, &b13, &b23, &max2Low, &max2High, &max5;
};
constexpr TBoundaries kEnthalpy{hLowV, hMin, hSatL, hSatV, hB13, hB23, h2Max, h2Max, h5Max};
constexpr TBoundaries kEntropy{sLowV, sMin, sSatL, sSatV, sB13, sB23, s2MaxLow, s2MaxHigh, s5Max};

// Region of (p, y) with y the enthalpy or entropy. The upper region 2 limit
// of the enthalpy is one fit at every pressure; that of the entropy changes
// fit at 1e7 Pa, and the enthalpy admits region 5 only up to 1e7 Pa.
std::int32_t RegionFromFits(const TBoundaries& b, double p, double y, bool entropy) {
    if (!(p >= IF97_PMinBand && p <= IF97_PmaxValue) || std::isnan(y)) return IF97_RegionNone;
    if (p < IF97_PLowBand) {
        if (y < Eval(b.lowV, p)) return IF97_RegionNone;
        if (y < Eval(b.max2Low, p)) return 2;
        if (y <= Eval(b.max5, p)) return 5;
        return IF97_RegionNone;
    }
    if (y < Eval(b.min, p)) return IF97_RegionNone;
    if (p < IF97_Ps13) {
        if (y < Eval(b.satL, p)) return 1;
        if (y < Eval(b.satV, p)) return IF97_RegionSat;
        if (!entropy) {
            if (y < Eval(b.max2Low, p)) return 2;
            if (y <= Eval(b.max5, p) && p <= IF97_Pmax5) return 5;
            return IF97_RegionNone;
        }
        if (p < IF97_Pmax5) {
            if (y < Eval(b.max2Low, p)) return 2;
            if (y <= Eval(b.max5, p)) return 5;
            return IF97_RegionNone;
        }
        return y <= Eval(b.max2High, p) ? 2 : IF97_RegionNone;
    }
    if (y < Eval(b.b13, p)) return 1;
    if (y < Eval(b.b23, p)) return 3;
    if (y <= Eval(b.max2High, p)) return 2;
    return IF97_RegionNone;
}

// Keeps the better of two points in the bracket of the minimum search.
void Update(double u, double Fu, double& a, double& Fa, double& b, double& Fb, double& c, double& Fc) {
    if (u >= b) {
        if (Fu > Fb) {
            c = u;
            Fc = Fu;
        } else {
            a = b;
            Fa = Fb;
            b = u;
            Fb = Fu;
        }
    } else if (Fu > Fb) {
        a = u;
        Fa = Fu;
    } else {
        c = b;
        Fc = Fb;
        b = u;
        Fb = Fu;
    }
}

}  // namespace

double IF97_PsatT(double T) {
    if (T > IF97_Tc) return 0.0;
    const double theta = T + n(9) / (T - n(10));
    const double A = (theta + n(1)) * theta + n(2);
    const double B = (n(3) * theta + n(4)) * theta + n(5);
    const double C = (n(6) * theta + n(7)) * theta + n(8);
    const double q = 2.0 * C / (-B + Sqrt(B * B - 4.0 * A * C));
    const double q2 = q * q;
    return q2 * q2 * 1e6;
}

double IF97_TsatP(double p) {
    if (p > IF97_Pc) return 0.0;
    const double beta = Sqrt(Sqrt(p / 1e6));
    const double E = (beta + n(3)) * beta + n(6);
    const double F = (n(1) * beta + n(4)) * beta + n(7);
    const double G = (n(2) * beta + n(5)) * beta + n(8);
    const double D = 2.0 * G / (-F - Sqrt(F * F - 4.0 * E * G));
    return (n(10) + D - Sqrt((n(10) + D) * (n(10) + D) - 4.0 * (n(9) + n(10) * D))) / 2.0;
}

double IF97_B23_PT(double T) { return (kB23[0] + kB23[1] * T + kB23[2] * T * T) * 1e6; }
double IF97_B23_TP(double p) { return kB23[3] + Sqrt((p / 1e6 - kB23[4]) / kB23[2]); }
double IF97_Pmax() { return IF97_PmaxValue; }

std::int32_t IF97_RegionPT(double p, double T) {
    if (std::isnan(p) || std::isnan(T)) return IF97_RegionNone;
    if (p <= 0 || p > IF97_PmaxValue || T < IF97_TminSelect || T > IF97_Tmax) {
        const bool band5 = p > 0 && p <= IF97_Pmax5 && T >= IF97_Tmax && T <= IF97_Tmax5;
        return band5 ? 5 : IF97_RegionNone;
    }
    if (p <= IF97_Ps13) {
        if (T > IF97_T13) return 2;
        const double ps = IF97_PsatT(T);
        return p > ps ? 1 : (p < ps ? 2 : IF97_RegionSat);
    }
    if (T <= IF97_T13) return 1;
    return T >= IF97_B23_TP(p) ? 2 : 3;
}

std::int32_t IF97_RegionPH(double p, double h) { return RegionFromFits(kEnthalpy, p, h, false); }
std::int32_t IF97_RegionPS(double p, double s) { return RegionFromFits(kEntropy, p, s, true); }

double IF97_FindRoot(TIF97Function f, double a, double b, double target, double fixed, std::int32_t mode) {
    if (mode != 1 && mode != 2) return IF97_RootNoSignChange;
    auto g = [&](double x) { return (mode == 1 ? f(x, fixed) : f(fixed, x)) - target; };
    double ga = g(a), gb = g(b);
    if (std::isnan(ga) || std::isnan(gb) || (ga > 0 && gb > 0) || (ga < 0 && gb < 0)) return IF97_RootNoSignChange;
    double c = b, gc = gb, d = b - a, e = d;
    for (int iter = 0; iter < 100; ++iter) {
        if ((gb > 0 && gc > 0) || (gb < 0 && gc < 0)) {
            c = a;
            gc = ga;
            d = e = b - a;
        }
        if (std::fabs(gc) < std::fabs(gb)) {
            a = b;
            b = c;
            c = a;
            ga = gb;
            gb = gc;
            gc = ga;
        }
        const double tol = 0.5 * 1e-8 * std::fabs(b);
        const double m = 0.5 * (c - b);
        if (std::fabs(m) <= tol || gb == 0) return b;
        if (std::fabs(e) >= tol && std::fabs(ga) > std::fabs(gb)) {
            const double s = gb / ga;
            double P, Q;
            if (a == c) {
                P = 2.0 * m * s;
                Q = 1.0 - s;
            } else {
                const double q = ga / gc, r = gb / gc;
                P = s * (2.0 * m * q * (q - r) - (b - a) * (r - 1.0));
                Q = (q - 1.0) * (r - 1.0) * (s - 1.0);
            }
            if (P > 0) Q = -Q;
            P = std::fabs(P);
            if (2.0 * P < MinValue2(3.0 * m * Q - std::fabs(tol * Q), std::fabs(e * Q))) {
                e = d;
                d = P / Q;
            } else {
                d = e = m;
            }
        } else {
            d = e = m;
        }
        a = b;
        ga = gb;
        b += std::fabs(d) > tol ? d : (m > 0 ? tol : -tol);
        gb = g(b);
        if (std::isnan(gb)) return IF97_RootNoConvergence;
    }
    return IF97_RootNoConvergence;
}

double IF97_GoldenSearch(TIF97Function f, double x1, double x2, double fixed, std::int32_t sign) {
    auto F = [&](double x) { return sign * f(x, fixed); };
    double a = MinValue2(x1, x2), c = MaxValue2(x1, x2), b = 0.5 * (a + c);
    double Fa = F(a), Fb = F(b), Fc = F(c);
    for (int iter = 0; iter < 40 && c - a > 1e-6 * b; ++iter) {
        // Parabola through the three points; its vertex unless it falls outside.
        const double den = (b - a) * (Fb - Fc) - (b - c) * (Fb - Fa);
        double u = (b + c) / 2.0;
        if (den != 0) {
            const double v = b - 0.5 * ((b - a) * (b - a) * (Fb - Fc) - (b - c) * (b - c) * (Fb - Fa)) / den;
            if (v >= a && v <= c) u = v;
        }
        Update(u, F(u), a, Fa, b, Fb, c, Fc);
        // Golden-section step into the larger part.
        u = b - a > c - b ? a + 0.61803399 * (b - a) : b + 0.38196601 * (c - b);
        Update(u, F(u), a, Fa, b, Fb, c, Fc);
    }
    return b;
}

}  // namespace kx
