// The temperature search of the gas libraries' flashes, written once: false
// position on a bracket of temperatures whose ends have been evaluated, in T
// or in ln T, with the Illinois weighting (an end that stays put for a
// second step has its residual halved), so that the bracket closes from both
// sides and the temperature settles far below 1e-6 K even at a kink of the
// property (a dew point). Runs inside an export's frame.
#pragma once

#include <cmath>
#include <cstdint>

#include "core/SysString.h"

namespace kx::gas {

struct TFlashBracket {
    double TL, TU;  // °C
    double xL, xU;  // the property at the ends
};

// eval(T) gives the property at T and leaves a message on failure. The
// answer is T; a failed step ends the search with origin + "; Unknown
// error." and code 1, a search without convergence after MaxSteps with
// origin + "; No convergence." and code 26 (also when the bracket closes
// onto a jump of the property, where no temperature answers). Tolerance is
// meant far below the property's rounding in use, so that T comes out to
// far below 1e-6 K.
template <class Eval>
double FalsePositionT(Eval&& eval, double Target, TFlashBracket b, bool LogT, double Tolerance, int MaxSteps,
                      const ShortString& origin, unsigned char* msg, std::int32_t max, std::int32_t& code) {
    double rL = b.xL - Target, rU = b.xU - Target;
    if (rL == 0) return b.TL;
    if (rU == 0) return b.TU;
    int side = 0;
    for (int step = 1; step <= MaxSteps; ++step) {
        const double frac = -rL / (rU - rL);
        double Tn = LogT ? (b.TL + 273.15) * std::exp(frac * std::log((b.TU + 273.15) / (b.TL + 273.15))) - 273.15
                         : b.TL + frac * (b.TU - b.TL);
        if (!(Tn >= b.TL && Tn <= b.TU)) Tn = (b.TL + b.TU) / 2;
        const double xn = eval(Tn);
        if (!MsgEmpty(msg)) {
            code = 1;
            SetMsg(msg, max, origin + "; Unknown error.");
            return 0;
        }
        const double rn = xn - Target;
        if (std::fabs(rn) < Tolerance) return Tn;
        // A bracket closed to the rounding of the temperature: the property's
        // own noise near the root (a thousand times the tolerance at most)
        // is an answer, a jump of the property is none.
        if (b.TU - b.TL < 1e-10 * (1 + std::fabs(Tn))) {
            if (std::fabs(rn) < 1000 * Tolerance) return Tn;
            break;
        }
        if (rn < 0) {
            b.TL = Tn, rL = rn;
            if (side == -1) rU /= 2;
            side = -1;
        } else {
            b.TU = Tn, rU = rn;
            if (side == 1) rL /= 2;
            side = 1;
        }
    }
    code = 26;
    SetMsg(msg, max, origin + "; No convergence.");
    return 0;
}

}  // namespace kx::gas
