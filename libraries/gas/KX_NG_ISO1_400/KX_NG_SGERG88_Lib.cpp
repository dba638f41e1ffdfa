// SGERG-88 compression factor (ISO 12213-3) from the higher heating value,
// the relative density and the carbon dioxide and hydrogen fractions: the
// gas is an equivalent hydrocarbon whose molar heating value H is found by
// iteration, nitrogen by difference, carbon monoxide tied to hydrogen;
// Z follows from the virial equation with B(T, H) and C(T, H).
#include <cmath>

#include "core/KX_Utils.h"
#include "libraries/gas/KX_NG_ISO1_400/KX_NG_ISO1_400.h"
#include "libraries/gas/common/GasFrame.h"

using namespace kx;
using namespace kx::gas;

namespace {

// The 57 coefficients: B11 (9), B22, B33, B44, B55, B14, B15, B23 (3 each),
// C111 (9), C222, C333, C444, C115, C223, C233 (3 each). B11 and C111 are
// quadratic in T for each of H^0, H^1, H^2.
constexpr double kB11[9] = {-0.425468, 0.002865, -4.62073e-6, 8.77118e-4, -5.56281e-6, 8.8151e-9,
                            -8.24747e-7, 4.31436e-9, -6.08319e-12};
constexpr double kB22[3] = {-0.1446, 7.4091e-4, -9.1195e-7};
constexpr double kB33[3] = {-0.86834, 0.0040376, -5.1657e-6};
constexpr double kB44[3] = {-0.00110596, 8.13385e-5, -9.8722e-8};
constexpr double kB55[3] = {-0.13082, 6.0254e-4, -6.443e-7};
constexpr double kB14[3] = {-0.052128, 2.7157e-4, -2.5e-7};
constexpr double kB15[3] = {-0.068729, -2.39381e-6, 5.18195e-7};
constexpr double kB23[3] = {-0.339693, 0.00161176, -2.04429e-6};
constexpr double kC111[9] = {-0.302488, 0.00195861, -3.16302e-6, 6.46422e-4, -4.22876e-6, 6.88157e-9,
                             -3.32805e-7, 2.2316e-9, -3.67713e-12};
constexpr double kC222[3] = {0.0078498, -3.9895e-5, 6.1187e-8};
constexpr double kC333[3] = {0.0020513, 3.4888e-5, -8.3703e-8};
constexpr double kC444[3] = {0.00104711, -3.64887e-6, 4.67095e-9};
constexpr double kC115[3] = {0.00736748, -2.76578e-5, 3.43051e-8};
constexpr double kC223[3] = {0.00552066, -1.68609e-5, 1.57169e-8};
constexpr double kC233[3] = {0.00358783, 8.06674e-6, -3.25798e-8};

constexpr double kVmNormal = 22.41409727609178;  // m3/kmol, 8.31451 · 273.15 / 101.325
constexpr double kHH2 = 285.83, kHCO = 282.98;    // MJ/kmol

double Quad(const double* c, double T) { return c[0] + c[1] * T + c[2] * T * T; }
double QuadH(const double* c, double T, double H) { return Quad(c, T) + Quad(c + 3, T) * H + Quad(c + 6, T) * H * H; }

// Components: 1 equivalent hydrocarbon, 2 nitrogen, 3 carbon dioxide,
// 4 hydrogen, 5 carbon monoxide.
struct TGas {
    double x[6];  // 1-based
};

double SecondVirial(const TGas& g, double T, double H) {
    const double* x = g.x;
    const double B11 = QuadH(kB11, T, H), B22 = Quad(kB22, T), B33 = Quad(kB33, T), B44 = Quad(kB44, T),
                 B55 = Quad(kB55, T);
    const double B12 = (0.72 + 1.875e-5 * (320 - T) * (320 - T)) * (B11 + B22) / 2;
    const double B13 = -0.865 * Sqrt(B11 * B33);
    const double B14 = Quad(kB14, T), B15 = Quad(kB15, T), B23 = Quad(kB23, T), B24 = 0.012;
    return x[1] * x[1] * B11 + 2 * x[1] * x[2] * B12 + 2 * x[1] * x[3] * B13 + 2 * x[1] * x[4] * B14 +
           2 * x[1] * x[5] * B15 + x[2] * x[2] * B22 + 2 * x[2] * x[3] * B23 + 2 * x[2] * x[4] * B24 +
           x[3] * x[3] * B33 + x[4] * x[4] * B44 + x[5] * x[5] * B55;
}

double ThirdVirial(const TGas& g, double T, double H) {
    const double* x = g.x;
    const double C111 = QuadH(kC111, T, H), C222 = Quad(kC222, T), C333 = Quad(kC333, T), C444 = Quad(kC444, T);
    const double k = 0.92 + 0.0013 * (T - 270);
    const double C112 = k * std::cbrt(C111 * C111 * C222), C113 = 0.92 * std::cbrt(C111 * C111 * C333);
    const double C114 = 1.2 * std::cbrt(C111 * C111 * C444), C115 = Quad(kC115, T);
    const double C122 = k * std::cbrt(C111 * C222 * C222), C123 = 1.1 * std::cbrt(C111 * C222 * C333);
    const double C133 = 0.92 * std::cbrt(C111 * C333 * C333), C223 = Quad(kC223, T), C233 = Quad(kC233, T);
    return x[1] * x[1] * x[1] * C111 + 3 * x[1] * x[1] * x[2] * C112 + 3 * x[1] * x[1] * x[3] * C113 +
           3 * x[1] * x[1] * x[4] * C114 + 3 * x[1] * x[1] * x[5] * C115 + 3 * x[1] * x[2] * x[2] * C122 +
           6 * x[1] * x[2] * x[3] * C123 + 3 * x[1] * x[3] * x[3] * C133 + x[2] * x[2] * x[2] * C222 +
           3 * x[2] * x[2] * x[3] * C223 + 3 * x[2] * x[3] * x[3] * C233 + x[3] * x[3] * x[3] * C333 +
           x[4] * x[4] * x[4] * C444;
}

constexpr const char* kOrigin = "KX_NG_SGERG88A_ZPT";

double NotAvailable(const char* origin, unsigned char* ErrMsg, std::int32_t ErrMsgMax, std::int32_t* ErrCode) {
    return GasFrame(origin, kUnknownErrorLower, ErrMsg, ErrMsgMax, ErrCode,
                    [&](unsigned char* msg, std::int32_t max, std::int32_t& code) -> double {
                        SetMsg(msg, max, ShortString(origin) + "; Method not available.");
                        code = 1;
                        return 0;
                    });
}

}  // namespace

// P bar(a), T °C, HHV MJ/m3 (normal), Dr relative density, xCO2 and xH2 mol%.
KX_NG_EXPORT double KX_NG_SGERGA_ZPT_(double P, double T, double HHV, double Dr, double xCO2, double xH2,
                                      unsigned char* ErrMsg, std::int32_t ErrMsgMax, std::int32_t* ErrCode) {
    return GasFrame(kOrigin, kUnknownErrorLower, ErrMsg, ErrMsgMax, ErrCode,
                    [&](unsigned char* msg, std::int32_t max, std::int32_t& code) -> double {
                        const ShortString lc("KX_NG_SGERG88A"), fn("ZPT");
                        const char* degC = "\xB0" "C";
                        // Below 1e-150 bar the ideal volume RT/P and its square in
                        // the virial series overflowed: "Unknown error." for a
                        // positive pressure; from there on Z is 1 to the last digit.
                        if (CheckRange(P, 0, "<=", lc, fn, "Pressure", "bar(a)", 4, msg, max, code) ||
                            CheckRange(P, kx::kLowestPressure, "<", lc, fn, "Pressure", "bar(a)", 4, msg, max, code) ||
                            CheckRange(P, 120, ">", lc, fn, "Pressure", "bar(a)", 5, msg, max, code) ||
                            CheckRange(T, -10, "<", lc, fn, "Temperature", degC, 2, msg, max, code) ||
                            CheckRange(T, 65, ">", lc, fn, "Temperature", degC, 3, msg, max, code) ||
                            CheckRange(Dr, 0.55, "<", lc, fn, "Dr", "-", 140, msg, max, code) ||
                            CheckRange(Dr, 0.9, ">", lc, fn, "Dr", "-", 141, msg, max, code) ||
                            CheckRange(xCO2, 0, "<", lc, fn, "xCO2", "mol%", 142, msg, max, code) ||
                            CheckRange(xCO2, 30, ">", lc, fn, "xCO2", "mol%", 143, msg, max, code) ||
                            CheckRange(xH2, 0, "<", lc, fn, "xH2", "mol%", 149, msg, max, code) ||
                            CheckRange(xH2, 10, ">", lc, fn, "xH2", "mol%", 150, msg, max, code) ||
                            CheckRange(HHV, 20, "<", lc, fn, "HHV", "MJ/m3", 146, msg, max, code) ||
                            CheckRange(HHV, 48, ">", lc, fn, "HHV", "MJ/m3", 147, msg, max, code))
                            return 0;
                        auto fail = [&](const char* text, std::int32_t k) {
                            SetMsg(msg, max, ShortString(kOrigin) + text);
                            code = k;
                            return 0.0;
                        };
                        TGas g{};
                        g.x[3] = xCO2 / 100;
                        g.x[4] = xH2 / 100;
                        g.x[5] = 0.0964 * g.x[4];
                        const double rhoN = 1.292923 * Dr;
                        double H = 1000, rhoM = 1 / (kVmNormal - 0.065);
                        const double TK = T + 273.15;
                        // normal density of the trial gas for H; sets x_CH and x_N2
                        auto rhoCalc = [&](double h) {
                            g.x[1] = (HHV - (kHH2 * g.x[4] + kHCO * g.x[5]) * rhoM) / (h * rhoM);
                            g.x[2] = 1 - (g.x[1] + g.x[3] + g.x[4] + g.x[5]);
                            const double Mch = 0.021062199 * h - 2.709328;
                            return (g.x[1] * Mch + 28.0135 * g.x[2] + 44.01 * g.x[3] + 2.0159 * g.x[4] +
                                    28.01 * g.x[5]) *
                                   rhoM;
                        };
                        bool outerDone = false;
                        for (int i = 1; i <= 20 && !outerDone; ++i) {
                            bool innerDone = false;
                            for (int j = 1; j <= 20 && !innerDone; ++j) {
                                const double f1 = rhoCalc(H + 1), f0 = rhoCalc(H);
                                H += (rhoN - f0) / (f1 - f0);
                                innerDone = std::fabs(rhoN - f0) < 1e-6;
                            }
                            if (!innerDone) return fail("; No convergence.", 26);
                            rhoM = 1 / (kVmNormal + SecondVirial(g, 273.15, H));
                            const double hhvCalc = (g.x[1] * H + kHH2 * g.x[4] + kHCO * g.x[5]) * rhoM;
                            outerDone = std::fabs(HHV - hhvCalc) < 1e-4;
                        }
                        if (!outerDone) return fail("; No convergence.", 26);
                        if (g.x[2] < 0) return fail("; Negative nitrogen fraction: HHV too high for Dr.", 1);
                        const double B = SecondVirial(g, TK, H), C = ThirdVirial(g, TK, H);
                        const double RT = 0.0831451 * TK, V0 = RT / P;
                        double V = V0 + B;
                        for (int k = 1; k <= 20; ++k) {
                            V = V0 * (1 + B / V + C / (V * V));
                            const double Z = 1 + B / V + C / (V * V);
                            if (std::fabs(RT * Z / V - P) < 1e-5) return Z;
                        }
                        return fail("; No convergence.", 26);
                    });
}

// The other input sets of ISO 12213-3 are not part of this library.
KX_NG_EXPORT double KX_NG_SGERGB_ZPT_(double, double, double, double, double, double, unsigned char* ErrMsg,
                                      std::int32_t ErrMsgMax, std::int32_t* ErrCode) {
    return NotAvailable("KX_NG_SGERG88B_ZPT", ErrMsg, ErrMsgMax, ErrCode);
}
KX_NG_EXPORT double KX_NG_SGERGC_ZPT_(double, double, double, double, double, double, unsigned char* ErrMsg,
                                      std::int32_t ErrMsgMax, std::int32_t* ErrCode) {
    return NotAvailable("KX_NG_SGERG88C_ZPT", ErrMsg, ErrMsgMax, ErrCode);
}
KX_NG_EXPORT double KX_NG_SGERGD_ZPT_(double, double, double, double, double, double, unsigned char* ErrMsg,
                                      std::int32_t ErrMsgMax, std::int32_t* ErrCode) {
    return NotAvailable("KX_NG_SGERG88D_ZPT", ErrMsg, ErrMsgMax, ErrCode);
}
