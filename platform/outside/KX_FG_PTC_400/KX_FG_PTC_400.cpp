// The flue-gas stand-in: each function is our flue-gas model without
// dissociation (KX_FG_VDI_400, compiled in) on the composition scaled to
// 100 mol%, with enthalpy and entropy counted from the reference
// temperature, and every message re-labelled with the function's own
// origin.
#include "platform/outside/KX_FG_PTC_400/KX_FG_PTC_400.h"

#include <algorithm>
#include <cmath>

#include "core/KX_Utils.h"
#include "core/SysMath.h"
#include "core/SysString.h"
#include "libraries/gas/KX_FG_VDI_400/KX_FG_VDI_400.h"
#include "libraries/gas/KX_FG_VDI_400/KX_FG_VDI_Types.h"
#include "libraries/gas/common/GasFrame.h"

namespace {

constexpr double kP0 = 1.01325;  // bar, the pressure of the entropy's zero
// The flue-gas library's temperature range, the bracket of its searches.
constexpr double kTLow = -73.15, kTHigh = 3026.85;

struct TStep {
    const char* origin;
    unsigned char* m;
    std::int32_t mx;
    std::int32_t& c;
    // A step's message, re-labelled with our origin; true when it failed.
    bool Failed() const {
        if (kx::MsgEmpty(m)) return false;
        kx::RewriteErrorMessage(m, mx, origin);
        return true;
    }
    // A failure of our own: code and text behind our origin.
    double Fail(std::int32_t code, const kx::ShortString& text) const {
        c = code;
        kx::SetMsg(m, mx, kx::ShortString(origin) + "; " + text);
        return 0;
    }
};

// The caller's composition scaled to 100 mol%: the flue-gas model reads
// its fractions as percent of the mixture (the condensed water above all),
// so fractions of any other sum would give values of no mixture at all. A
// fraction below 0 or not a number (18), or a sum that is not finite and
// above 0 (20), is refused.
struct TMixture {
    double x[kx::fg::kComponents];
    bool Fails(const double* Comp, TStep& s) {
        if (!Comp) kx::RaiseMathError();
        double sum = 0;
        for (std::size_t i = 0; i < kx::fg::kComponents; ++i) {
            if (!(Comp[i] >= 0)) {
                s.Fail(18, kx::ShortString("Fraction ") + kx::fg::KX_FG_VDI_Component_Names[i] + " smaller than 0.");
                return true;
            }
            sum += Comp[i];
        }
        if (!(sum > 0) || !std::isfinite(sum)) {
            s.Fail(20, "Sum of Fractions not finite and above 0.");
            return true;
        }
        for (std::size_t i = 0; i < kx::fg::kComponents; ++i) x[i] = Comp[i] / sum * 100;
        return false;
    }
};

template <class Body>
double Run(const char* origin, const double* Comp, unsigned char* ErrMsg, std::int32_t ErrMsgMax,
           std::int32_t* ErrCode, Body&& body) {
    return kx::gas::GasFrame(origin, kx::gas::kUnknownErrorLower, ErrMsg, ErrMsgMax, ErrCode,
                             [&](unsigned char* m, std::int32_t mx, std::int32_t& c) -> double {
                                 TStep s{origin, m, mx, c};
                                 TMixture mix;
                                 if (mix.Fails(Comp, s)) return 0;
                                 return body(s, mix.x);
                             });
}

// h and s of the reference state: h at (P, TRef), s at (1.01325 bar, TRef).
double RefH(double P, double TRef, const double* x, std::uint8_t v, TStep& s) {
    return KX_FG_VDI_HPT_(P, TRef, x, 0, v, s.m, s.mx, &s.c);
}
double RefS(double TRef, const double* x, std::uint8_t v, TStep& s) {
    return KX_FG_VDI_SPT_(kP0, TRef, x, 0, v, s.m, s.mx, &s.c);
}

// Temperature from the enthalpy or entropy counted from the reference
// temperature: the flue-gas library's search on the absolute value. The
// bracket is checked here, on the caller's scale, so that the limits in
// the messages are the values this function answers between.
double TemperatureOf(bool Entropy, const char* Name, double P, double Y, double TRef, const double* x,
                     std::uint8_t v, TStep& s) {
    auto absolute = [&](double T) {
        return Entropy ? KX_FG_VDI_SPT_(P, T, x, 0, v, s.m, s.mx, &s.c) : KX_FG_VDI_HPT_(P, T, x, 0, v, s.m, s.mx, &s.c);
    };
    const double y0 = Entropy ? RefS(TRef, x, v, s) : RefH(P, TRef, x, v, s);
    if (s.Failed()) return 0;
    const double lo = absolute(kTLow);
    if (s.Failed()) return 0;
    const double hi = absolute(kTHigh);
    if (s.Failed()) return 0;
    const char* q = Entropy ? "Entropy" : "Enthalpy";
    const char* u = Entropy ? "kJ/kgK" : "kJ/kg";
    if (kx::CheckRange(Y, lo - y0, "<", "KX_FG_PTC", Name, q, u, Entropy ? kx::errEntropyLow : kx::errEnthalpyLow,
                       s.m, s.mx, s.c) ||
        kx::CheckRange(Y, hi - y0, ">", "KX_FG_PTC", Name, q, u, Entropy ? kx::errEntropyHigh : kx::errEnthalpyHigh,
                       s.m, s.mx, s.c))
        return 0;
    // a value at a bracket end may land a rounding step beyond it
    const double target = std::clamp(Y + y0, lo, hi);
    const double T = Entropy ? KX_FG_VDI_TPS_(P, target, x, 0, v, s.m, s.mx, &s.c)
                             : KX_FG_VDI_TPH_(P, target, x, 0, v, s.m, s.mx, &s.c);
    return s.Failed() ? 0 : T;
}

}  // namespace

double KX_FG_PTC_MM_(const double* Comp, unsigned char* ErrMsg, std::int32_t ErrMsgMax, std::int32_t* ErrCode) {
    return Run("KX_FG_PTC_MM", Comp, ErrMsg, ErrMsgMax, ErrCode, [&](TStep& s, const double* x) {
        const double r = KX_FG_VDI_MM_(x, s.m, s.mx, &s.c);
        return s.Failed() ? 0 : r;
    });
}

double KX_FG_PTC_R_(const double* Comp, unsigned char* ErrMsg, std::int32_t ErrMsgMax, std::int32_t* ErrCode) {
    return Run("KX_FG_PTC_R", Comp, ErrMsg, ErrMsgMax, ErrCode, [&](TStep& s, const double* x) {
        const double r = KX_FG_VDI_R_(x, s.m, s.mx, &s.c);
        return s.Failed() ? 0 : r;
    });
}

double KX_FG_PTC_VPT_(double P, double T, const double* Comp, std::uint8_t VapourOnly, unsigned char* ErrMsg,
                      std::int32_t ErrMsgMax, std::int32_t* ErrCode) {
    return Run("KX_FG_PTC_VPT", Comp, ErrMsg, ErrMsgMax, ErrCode, [&](TStep& s, const double* x) {
        const double r = KX_FG_VDI_VPT_(P, T, x, VapourOnly, s.m, s.mx, &s.c);
        return s.Failed() ? 0 : r;
    });
}

double KX_FG_PTC_DPT_(double P, double T, const double* Comp, std::uint8_t VapourOnly, unsigned char* ErrMsg,
                      std::int32_t ErrMsgMax, std::int32_t* ErrCode) {
    return Run("KX_FG_PTC_DPT", Comp, ErrMsg, ErrMsgMax, ErrCode, [&](TStep& s, const double* x) {
        const double r = KX_FG_VDI_DPT_(P, T, x, VapourOnly, s.m, s.mx, &s.c);
        return s.Failed() ? 0 : r;
    });
}

double KX_FG_PTC_HPT_(double P, double T, double TRef, const double* Comp, std::uint8_t VapourOnly,
                      unsigned char* ErrMsg, std::int32_t ErrMsgMax, std::int32_t* ErrCode) {
    return Run("KX_FG_PTC_HPT", Comp, ErrMsg, ErrMsgMax, ErrCode, [&](TStep& s, const double* x) -> double {
        const double h = KX_FG_VDI_HPT_(P, T, x, 0, VapourOnly, s.m, s.mx, &s.c);
        if (s.Failed()) return 0;
        const double h0 = RefH(P, TRef, x, VapourOnly, s);
        return s.Failed() ? 0 : h - h0;
    });
}

double KX_FG_PTC_SPT_(double P, double T, double TRef, const double* Comp, std::uint8_t VapourOnly,
                      unsigned char* ErrMsg, std::int32_t ErrMsgMax, std::int32_t* ErrCode) {
    return Run("KX_FG_PTC_SPT", Comp, ErrMsg, ErrMsgMax, ErrCode, [&](TStep& s, const double* x) -> double {
        const double v = KX_FG_VDI_SPT_(P, T, x, 0, VapourOnly, s.m, s.mx, &s.c);
        if (s.Failed()) return 0;
        const double s0 = RefS(TRef, x, VapourOnly, s);
        return s.Failed() ? 0 : v - s0;
    });
}

double KX_FG_PTC_TPH_(double P, double H, double TRef, const double* Comp, std::uint8_t VapourOnly,
                      unsigned char* ErrMsg, std::int32_t ErrMsgMax, std::int32_t* ErrCode) {
    return Run("KX_FG_PTC_TPH", Comp, ErrMsg, ErrMsgMax, ErrCode, [&](TStep& s, const double* x) {
        return TemperatureOf(false, "TPH", P, H, TRef, x, VapourOnly, s);
    });
}

double KX_FG_PTC_TPS_(double P, double S, double TRef, const double* Comp, std::uint8_t VapourOnly,
                      unsigned char* ErrMsg, std::int32_t ErrMsgMax, std::int32_t* ErrCode) {
    return Run("KX_FG_PTC_TPS", Comp, ErrMsg, ErrMsgMax, ErrCode, [&](TStep& s, const double* x) {
        return TemperatureOf(true, "TPS", P, S, TRef, x, VapourOnly, s);
    });
}

double KX_FG_PTC_HPS_(double P, double S, double TRef, const double* Comp, std::uint8_t VapourOnly,
                      unsigned char* ErrMsg, std::int32_t ErrMsgMax, std::int32_t* ErrCode) {
    return Run("KX_FG_PTC_HPS", Comp, ErrMsg, ErrMsgMax, ErrCode, [&](TStep& s, const double*) -> double {
        const double T = KX_FG_PTC_TPS_(P, S, TRef, Comp, VapourOnly, s.m, s.mx, &s.c);
        if (s.Failed()) return 0;
        const double h = KX_FG_PTC_HPT_(P, T, TRef, Comp, VapourOnly, s.m, s.mx, &s.c);
        return s.Failed() ? 0 : h;
    });
}

// The heat capacities and the isentropic exponent of the ideal gas, at any
// pressure; evaluated at 1.01325 bar.
double KX_FG_PTC_CpT_(double T, const double* Comp, unsigned char* ErrMsg, std::int32_t ErrMsgMax,
                      std::int32_t* ErrCode) {
    return Run("KX_FG_PTC_CpT", Comp, ErrMsg, ErrMsgMax, ErrCode, [&](TStep& s, const double* x) {
        const double r = KX_FG_VDI_CpPT_(kP0, T, x, 0, s.m, s.mx, &s.c);
        return s.Failed() ? 0 : r;
    });
}

double KX_FG_PTC_CvT_(double T, const double* Comp, unsigned char* ErrMsg, std::int32_t ErrMsgMax,
                      std::int32_t* ErrCode) {
    return Run("KX_FG_PTC_CvT", Comp, ErrMsg, ErrMsgMax, ErrCode, [&](TStep& s, const double* x) {
        const double r = KX_FG_VDI_CvPT_(kP0, T, x, 0, s.m, s.mx, &s.c);
        return s.Failed() ? 0 : r;
    });
}

double KX_FG_PTC_KT_(double T, const double* Comp, unsigned char* ErrMsg, std::int32_t ErrMsgMax,
                     std::int32_t* ErrCode) {
    return Run("KX_FG_PTC_KT", Comp, ErrMsg, ErrMsgMax, ErrCode, [&](TStep& s, const double* x) {
        const double r = KX_FG_VDI_KPT_(kP0, T, x, 0, s.m, s.mx, &s.c);
        return s.Failed() ? 0 : r;
    });
}
