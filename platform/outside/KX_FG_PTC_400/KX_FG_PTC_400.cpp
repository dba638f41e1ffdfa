// The flue-gas stand-in: each function is our flue-gas model without
// dissociation (KX_FG_VDI_400, compiled in), with enthalpy and entropy
// counted from the reference temperature, and every message re-labelled
// with the function's own origin.
#include "platform/outside/KX_FG_PTC_400/KX_FG_PTC_400.h"

#include <string_view>

#include "core/KX_Utils.h"
#include "core/SysString.h"
#include "libraries/gas/KX_FG_VDI_400/KX_FG_VDI_400.h"
#include "libraries/gas/common/GasFrame.h"

namespace {

constexpr double kP0 = 1.01325;  // bar, the pressure of the entropy's zero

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
};

template <class Body>
double Run(const char* origin, unsigned char* ErrMsg, std::int32_t ErrMsgMax, std::int32_t* ErrCode, Body&& body) {
    return kx::gas::GasFrame(origin, kx::gas::kUnknownErrorLower, ErrMsg, ErrMsgMax, ErrCode,
                             [&](unsigned char* m, std::int32_t mx, std::int32_t& c) -> double {
                                 TStep s{origin, m, mx, c};
                                 return body(s);
                             });
}

// h and s of the reference state: h at (P, TRef), s at (1.01325 bar, TRef).
double RefH(double P, double TRef, const double* Comp, std::uint8_t v, TStep& s) {
    return KX_FG_VDI_HPT_(P, TRef, Comp, 0, v, s.m, s.mx, &s.c);
}
double RefS(double TRef, const double* Comp, std::uint8_t v, TStep& s) {
    return KX_FG_VDI_SPT_(kP0, TRef, Comp, 0, v, s.m, s.mx, &s.c);
}

}  // namespace

double KX_FG_PTC_MM_(const double* Comp, unsigned char* ErrMsg, std::int32_t ErrMsgMax, std::int32_t* ErrCode) {
    return Run("KX_FG_PTC_MM", ErrMsg, ErrMsgMax, ErrCode, [&](TStep& s) {
        const double r = KX_FG_VDI_MM_(Comp, s.m, s.mx, &s.c);
        return s.Failed() ? 0 : r;
    });
}

double KX_FG_PTC_R_(const double* Comp, unsigned char* ErrMsg, std::int32_t ErrMsgMax, std::int32_t* ErrCode) {
    return Run("KX_FG_PTC_R", ErrMsg, ErrMsgMax, ErrCode, [&](TStep& s) {
        const double r = KX_FG_VDI_R_(Comp, s.m, s.mx, &s.c);
        return s.Failed() ? 0 : r;
    });
}

double KX_FG_PTC_VPT_(double P, double T, const double* Comp, std::uint8_t VapourOnly, unsigned char* ErrMsg,
                      std::int32_t ErrMsgMax, std::int32_t* ErrCode) {
    return Run("KX_FG_PTC_VPT", ErrMsg, ErrMsgMax, ErrCode, [&](TStep& s) {
        const double r = KX_FG_VDI_VPT_(P, T, Comp, VapourOnly, s.m, s.mx, &s.c);
        return s.Failed() ? 0 : r;
    });
}

double KX_FG_PTC_DPT_(double P, double T, const double* Comp, std::uint8_t VapourOnly, unsigned char* ErrMsg,
                      std::int32_t ErrMsgMax, std::int32_t* ErrCode) {
    return Run("KX_FG_PTC_DPT", ErrMsg, ErrMsgMax, ErrCode, [&](TStep& s) {
        const double r = KX_FG_VDI_DPT_(P, T, Comp, VapourOnly, s.m, s.mx, &s.c);
        return s.Failed() ? 0 : r;
    });
}

double KX_FG_PTC_HPT_(double P, double T, double TRef, const double* Comp, std::uint8_t VapourOnly,
                      unsigned char* ErrMsg, std::int32_t ErrMsgMax, std::int32_t* ErrCode) {
    return Run("KX_FG_PTC_HPT", ErrMsg, ErrMsgMax, ErrCode, [&](TStep& s) -> double {
        const double h = KX_FG_VDI_HPT_(P, T, Comp, 0, VapourOnly, s.m, s.mx, &s.c);
        if (s.Failed()) return 0;
        const double h0 = RefH(P, TRef, Comp, VapourOnly, s);
        return s.Failed() ? 0 : h - h0;
    });
}

double KX_FG_PTC_SPT_(double P, double T, double TRef, const double* Comp, std::uint8_t VapourOnly,
                      unsigned char* ErrMsg, std::int32_t ErrMsgMax, std::int32_t* ErrCode) {
    return Run("KX_FG_PTC_SPT", ErrMsg, ErrMsgMax, ErrCode, [&](TStep& s) -> double {
        const double v = KX_FG_VDI_SPT_(P, T, Comp, 0, VapourOnly, s.m, s.mx, &s.c);
        if (s.Failed()) return 0;
        const double s0 = RefS(TRef, Comp, VapourOnly, s);
        return s.Failed() ? 0 : v - s0;
    });
}

double KX_FG_PTC_TPH_(double P, double H, double TRef, const double* Comp, std::uint8_t VapourOnly,
                      unsigned char* ErrMsg, std::int32_t ErrMsgMax, std::int32_t* ErrCode) {
    return Run("KX_FG_PTC_TPH", ErrMsg, ErrMsgMax, ErrCode, [&](TStep& s) -> double {
        const double h0 = RefH(P, TRef, Comp, VapourOnly, s);
        if (s.Failed()) return 0;
        const double T = KX_FG_VDI_TPH_(P, H + h0, Comp, 0, VapourOnly, s.m, s.mx, &s.c);
        return s.Failed() ? 0 : T;
    });
}

double KX_FG_PTC_TPS_(double P, double S, double TRef, const double* Comp, std::uint8_t VapourOnly,
                      unsigned char* ErrMsg, std::int32_t ErrMsgMax, std::int32_t* ErrCode) {
    return Run("KX_FG_PTC_TPS", ErrMsg, ErrMsgMax, ErrCode, [&](TStep& s) -> double {
        const double s0 = RefS(TRef, Comp, VapourOnly, s);
        if (s.Failed()) return 0;
        const double T = KX_FG_VDI_TPS_(P, S + s0, Comp, 0, VapourOnly, s.m, s.mx, &s.c);
        return s.Failed() ? 0 : T;
    });
}

double KX_FG_PTC_HPS_(double P, double S, double TRef, const double* Comp, std::uint8_t VapourOnly,
                      unsigned char* ErrMsg, std::int32_t ErrMsgMax, std::int32_t* ErrCode) {
    return Run("KX_FG_PTC_HPS", ErrMsg, ErrMsgMax, ErrCode, [&](TStep& s) -> double {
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
    return Run("KX_FG_PTC_CpT", ErrMsg, ErrMsgMax, ErrCode, [&](TStep& s) {
        const double r = KX_FG_VDI_CpPT_(kP0, T, Comp, 0, s.m, s.mx, &s.c);
        return s.Failed() ? 0 : r;
    });
}

double KX_FG_PTC_CvT_(double T, const double* Comp, unsigned char* ErrMsg, std::int32_t ErrMsgMax,
                      std::int32_t* ErrCode) {
    return Run("KX_FG_PTC_CvT", ErrMsg, ErrMsgMax, ErrCode, [&](TStep& s) {
        const double r = KX_FG_VDI_CvPT_(kP0, T, Comp, 0, s.m, s.mx, &s.c);
        return s.Failed() ? 0 : r;
    });
}

double KX_FG_PTC_KT_(double T, const double* Comp, unsigned char* ErrMsg, std::int32_t ErrMsgMax,
                     std::int32_t* ErrCode) {
    return Run("KX_FG_PTC_KT", ErrMsg, ErrMsgMax, ErrCode, [&](TStep& s) {
        const double r = KX_FG_VDI_KPT_(kP0, T, Comp, 0, s.m, s.mx, &s.c);
        return s.Failed() ? 0 : r;
    });
}
