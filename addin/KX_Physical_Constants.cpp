/*
 * Computes local gravity by two formulas that share one wrapper, which checks the limits,
 * evaluates the formula passed as a lambda and replaces a non-finite value by 0 with a message.
 */
#include "addin/KX_Physical_Constants.h"

#include <cmath>

namespace kx {

namespace {

constexpr double Pi = 3.141592653589793;

// The limits both formulas share; later messages replace earlier ones.
void CheckLimits(const char* origin, double Phi, double H, unsigned char* ErrMsg, std::int32_t ErrMsgMax) {
    ClearMsg(ErrMsg);
    const ShortString o(origin);
    if (Phi < -90) SetMsg(ErrMsg, ErrMsgMax, o + "; Latitude too small (<-90 \xB0).");
    if (Phi > 90) SetMsg(ErrMsg, ErrMsgMax, o + "; Latitude too large (>90 \xB0).");
    if (H < -100) SetMsg(ErrMsg, ErrMsgMax, o + "; Height too small (<-100 m).");
}

template <class Formula>
double Gravity(const char* origin, double Phi, double H, unsigned char* ErrMsg, std::int32_t ErrMsgMax,
               Formula&& g) {
    CheckLimits(origin, Phi, H, ErrMsg, ErrMsgMax);
    const double v = g();
    // A NaN latitude or height passes the limit comparisons, which are false for NaN, and is
    // caught here.
    if (!std::isfinite(v)) {
        SetMsg(ErrMsg, ErrMsgMax, ShortString(origin) + "; Unknown Error");
        return 0;
    }
    return v;
}

}  // namespace

double Gravity_IEC(double Phi, double H, unsigned char* ErrMsg, std::int32_t ErrMsgMax) {
    return Gravity("KX_G_IEC", Phi, H, ErrMsg, ErrMsgMax, [&] {
        // At 90° the sine is 1, so with H = 0 the result is 9.7803 * 1.0053 = 9.8321.
        const double s = std::sin(std::fabs(Phi) / 180 * Pi);
        return 9.7803 * (1 + 0.0053 * s * s) - 0.000003 * H;
    });
}

double Gravity_ASME(double Phi, double H, unsigned char* ErrMsg, std::int32_t ErrMsgMax) {
    return Gravity("KX_G_ASME", Phi, H, ErrMsg, ErrMsgMax, [&] {
        // At 45° the cosine of 90° is about 0, which leaves 9.80615 at H = 0.
        const double c = std::cos(2 * Phi / 180 * Pi);
        return 9.80615 * (1 - (0.0026373 * c - 0.0000059 * c * c)) - 0.000003086 * H;
    });
}

}  // namespace kx
