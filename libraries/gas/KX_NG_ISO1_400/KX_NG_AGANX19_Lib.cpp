// AGA NX-19 compression factor: pressure and temperature adjusted by the
// relative density and the carbon dioxide and nitrogen fractions, the
// supercompressibility factor Fpv as the root of a cubic (closed formula)
// with the correction E of eight regions of reduced pressure and
// temperature, Z = 1/Fpv².
#include <cmath>

#include "core/KX_Utils.h"
#include "libraries/gas/KX_NG_ISO1_400/KX_NG_ISO1_400.h"
#include "libraries/gas/common/GasFrame.h"

using namespace kx;
using namespace kx::gas;

namespace {

// Turns a pressure, a temperature and three composition figures into a compression factor in one
// pass, without iteration. The export checks its inputs, shifts pressure and temperature to an
// adjusted state (pi, tau), and checks that state again because the corrections hold only inside a
// bounded region. Correction then picks one of the E functions, less U and V at higher pressure,
// and its result enters the constant term of a cubic whose closed-form root gives Fpv.
double E1(double pi, double tau) {
    const double d = tau - 1.09, q = 2.17 - pi + 1.4 * std::sqrt(d);
    return 1 - 0.00075 * std::pow(pi, 2.3) * std::exp(-20 * d) - 0.0011 * std::sqrt(d) * pi * pi * q * q;
}
// Joins E1 at tau = 1.09: there d is 0, the bracket becomes 2 − 1 = 1 and the last term vanishes,
// which leaves 1 − 0.00075 pi^2.3 on both sides.
double E2(double pi, double tau) {
    const double d = 1.09 - tau;
    return 1 - 0.00075 * std::pow(pi, 2.3) * (2 - std::exp(-20 * d)) - 1.317 * d * d * d * d * pi * (1.69 - pi * pi);
}
// E3, and E4 with the exponent 1.25 + 80 (0.88 − τ)²
double E34(double pi, double tau, double exponent) {
    const double d = 1.09 - tau;
    const double W = 200 * std::pow(d, 6) - 0.03249 * d + 2.0167 * d * d - 18.028 * d * d * d + 42.844 * d * d * d * d;
    // The factor (pi − 1.3) is 0 at pi = 1.3, where the last factor of E2, 1.69 − 1.3², is 0 as
    // well, so the two formulas meet at that border.
    return 1 - 0.00075 * std::pow(pi, 2.3) * (2 - std::exp(-20 * d)) +
           0.455 * W * (pi - 1.3) * (1.69 * std::pow(2.0, exponent) - pi * pi);
}
double E3(double pi, double tau) { return E34(pi, tau, 1.25); }
// At tau = 0.88 the exponent is the 1.25 of E3, so the two meet there; at tau = 0.84 it has grown
// to 1.25 + 80 · 0.0016 = 1.378.
double E4(double pi, double tau) { return E34(pi, tau, 1.25 + 80 * (0.88 - tau) * (0.88 - tau)); }
// Each term carries p = pi − 2, so U is 0 at pi = 2 and the regions above that pressure start from
// the value reached below it.
double U(double pi, double tau) {
    const double t2 = tau * tau, t3 = t2 * tau, t4 = t3 * tau, p = pi - 2;
    const double A1 = 1.7172 - 2.33123 * tau - 1.56796 * t2 + 3.47644 * t3 - 1.28603 * t4;
    const double A2 = 0.016299 - 0.028094 * tau + 0.48782 * t2 - 0.728221 * t3 + 0.27839 * t4;
    const double A3 = -0.35978 + 0.51419 * tau + 0.16453 * t2 - 0.52216 * t3 + 0.19687 * t4;
    const double A4 = 0.075255 - 0.10573 * tau - 0.058598 * t2 + 0.14416 * t3 - 0.054533 * t4;
    return A1 * p + A2 * p * p + A3 * p * p * p + A4 * p * p * p * p;
}
// The squared factor makes V and its slope in tau vanish at tau = 1.32, so the last region joins
// its neighbour without a step or a kink.
double V(double pi, double tau) {
    const double p = pi - 2;
    return (tau - 1.32) * (tau - 1.32) * p * (3 - 1.483 * p - 0.1 * p * p + 0.0833 * p * p * p);
}

// The correction of the region that holds (π, τ); the eight regions cover
// 0.84 ≤ τ ≤ 1.4 and 0 < π ≤ 5 without gaps.
double Correction(double pi, double tau) {
    // The order of the tests matters: the first four use up pi < 2, so the later ones look at tau
    // alone and take pi ≥ 2 for granted. The bound tau ≥ 1.09 also keeps the square root in E1
    // real.
    if (tau >= 1.09 && tau <= 1.4 && pi > 0 && pi < 2) return E1(pi, tau);
    if (tau >= 0.84 && tau < 1.09 && pi > 0 && pi < 1.3) return E2(pi, tau);
    if (tau >= 0.88 && tau < 1.09 && pi >= 1.3 && pi < 2) return E3(pi, tau);
    if (tau >= 0.84 && tau < 0.88 && pi >= 1.3 && pi < 2) return E4(pi, tau);
    if (tau >= 0.84 && tau < 0.88) return E4(2, tau) - U(pi, tau);
    if (tau >= 0.88 && tau < 1.09) return E3(2, tau) - U(pi, tau);
    if (tau >= 1.09 && tau < 1.32) return E1(2, tau) - U(pi, tau);
    // Takes whatever the tests above leave over, so the caller must have limited tau and pi
    // beforehand.
    return E1(2, tau) - U(pi, tau) - V(pi, tau);
}

}  // namespace

// P bar(a), T °C, Dr relative density, xCO2 and xN2 mol%.
KX_NG_EXPORT double KX_NG_AGANX19_ZPT_(double P, double T, double Dr, double xCO2, double xN2, unsigned char* ErrMsg,
                                       std::int32_t ErrMsgMax, std::int32_t* ErrCode) {
    return GasFrame("KX_NG_AGANX19_ZPT", kUnknownErrorLower, ErrMsg, ErrMsgMax, ErrCode,
                    [&](unsigned char* msg, std::int32_t max, std::int32_t& code) -> double {
                        const ShortString lc("KX_NG_AGANX19"), fn("ZPT");
                        // The literal is split because a hex escape takes in every hex digit that
                        // follows: written in one piece, the C would become part of the character
                        // code.
                        const char* degC = "\xB0" "C";
                        if (CheckRange(P, 1, "<", lc, fn, "Pressure", "bar(a)", 4, msg, max, code) ||
                            CheckRange(P, 350, ">", lc, fn, "Pressure", "bar(a)", 5, msg, max, code) ||
                            CheckRange(T, -40, "<", lc, fn, "Temperature", degC, 2, msg, max, code) ||
                            CheckRange(T, 115, ">", lc, fn, "Temperature", degC, 3, msg, max, code) ||
                            CheckRange(Dr, 0.554, "<", lc, fn, "Dr", "-", 140, msg, max, code) ||
                            CheckRange(Dr, 1, ">", lc, fn, "Dr", "-", 141, msg, max, code) ||
                            CheckRange(xCO2, 0, "<", lc, fn, "xCO2", "mol%", 142, msg, max, code) ||
                            CheckRange(xCO2, 15, ">", lc, fn, "xCO2", "mol%", 143, msg, max, code) ||
                            CheckRange(xN2, 0, "<", lc, fn, "xN2", "mol%", 144, msg, max, code) ||
                            CheckRange(xN2, 15, ">", lc, fn, "xN2", "mol%", 145, msg, max, code))
                            return 0;
                        // The limits on Dr, xCO2 and xN2 keep both denominators positive. Dr = 0.6
                        // without CO2 and N2 is the neutral gas: Ft = 226.29 / (99.15 + 127.14) =
                        // 1, and Fp is 1 to four decimals.
                        const double Fp = 156.47 / (160.8 - 7.22 * Dr + xCO2 - 0.392 * xN2);
                        const double Ft = 226.29 / (99.15 + 211.9 * Dr - xCO2 - 1.681 * xN2);
                        const double Padj = P * 14.50376 * Fp;                   // psi
                        const double Tadj = (T + 273.15) * 1.8 * Ft - 459.67;    // °F
                        // Adding 459.67 undoes the subtraction above, so tau is the adjusted
                        // temperature in °R over 500: 15 °C with Ft = 1 gives 518.67 / 500 =
                        // 1.037. pi has no lower check below, since P ≥ 1 and a positive Fp keep
                        // it above 0.
                        const double pi = (Padj + 14.7) / 1000, tau = (Tadj + 459.67) / 500;
                        // Outside the eight regions the method has no correction and the
                        // cubic degenerates: a range message on the adjusted state.
                        if (CheckRange(tau, 0.84, "<", lc, fn, "Adjusted reduced temperature", "-", 2, msg, max,
                                       code) ||
                            CheckRange(tau, 1.4, ">", lc, fn, "Adjusted reduced temperature", "-", 3, msg, max,
                                       code) ||
                            CheckRange(pi, 5, ">", lc, fn, "Adjusted reduced pressure", "-", 5, msg, max, code))
                            return 0;
                        const double t2 = tau * tau;
                        const double m = 0.0330378 / t2 - 0.0221323 / (t2 * tau) + 0.0161353 / (t2 * t2 * tau);
                        const double n = (0.265827 / t2 + 0.0457697 / (t2 * t2) - 0.133185 / tau) / m;
                        const double B = (3 - m * n * n) / (9 * m * pi * pi);
                        const double E = Correction(pi, tau);
                        // With B and b the cubic reads y³ + 3By + 2b = 0, and y = B/D − D is its
                        // real root. The correction E enters here and nowhere else.
                        const double b = (9 * n - 2 * m * n * n * n) / (54 * m * pi * pi * pi) - E / (2 * m * pi * pi);
                        const double D = std::cbrt(b + Sqrt(b * b + B * B * B));
                        const double Fpv = Sqrt(B / D - D + n / (3 * pi)) / (1 + 0.00132 / std::pow(tau, 3.25));
                        return 1 / (Fpv * Fpv);
                    });
}
