#include "platform/outside/KX_Procs_400/KX_Procs_400.h"

namespace {

constexpr std::int32_t errNotAvailable = 90;

double NotAvailable(const char* name, unsigned char* ErrMsg, std::int32_t ErrMsgMax, std::int32_t* ErrCode) {
    return kx::PropertyFrame(name, ErrMsg, ErrMsgMax, ErrCode, [&](unsigned char* m, std::int32_t mx, std::int32_t& c) {
        kx::SetMsg(m, mx, kx::ShortString(name) + "; Not available in this library.");
        c = errNotAvailable;
        return 0.0;
    });
}

}  // namespace

KX_EXPORT void KX_Air_Comp_(double* Comp, const unsigned char*, double, double, double, KX_PROCS_MSG) {
    if (Comp)
        for (int i = 0; i < 8; ++i) Comp[i] = 0;
    NotAvailable("KX_Air_Comp", ErrMsg, ErrMsgMax, ErrCode);
}
#define KX_PROCS_STUB3(Name, Short)                                          \
    KX_EXPORT double Name(double, double, double, KX_PROCS_MSG) {            \
        return NotAvailable(Short, ErrMsg, ErrMsgMax, ErrCode);              \
    }
KX_PROCS_STUB3(KX_AIR_TwbTdbBRH_, "KX_AIR_TwbTdbBRH")
KX_PROCS_STUB3(KX_AIR_RHTdbTwbB_, "KX_AIR_RHTdbTwbB")
KX_PROCS_STUB3(KX_AIR_AHTdbTwbB_, "KX_AIR_AHTdbTwbB")
KX_PROCS_STUB3(KX_AIR_MRTdbTwbB_, "KX_AIR_MRTdbTwbB")
KX_PROCS_STUB3(KX_AIR_AHTdbBRH_, "KX_AIR_AHTdbBRH")
KX_PROCS_STUB3(KX_AIR_MRTdbBRH_, "KX_AIR_MRTdbBRH")
KX_PROCS_STUB3(KX_AIR_TdewTdbBRH_, "KX_AIR_TdewTdbBRH")
KX_EXPORT double KX_AIR_RHTdbTdew_(double, double, KX_PROCS_MSG) {
    return NotAvailable("KX_AIR_RHTdbTdew", ErrMsg, ErrMsgMax, ErrCode);
}
KX_EXPORT void KX_NGBurner_MB_(double, const double*, double, const double*, double, double* Further, double* FGComp,
                               KX_PROCS_MSG) {
    if (Further) *Further = 0;
    if (FGComp)
        for (int i = 0; i < 8; ++i) FGComp[i] = 0;
    NotAvailable("KX_NGBurner_MB", ErrMsg, ErrMsgMax, ErrCode);
}
KX_EXPORT double KX_NGO2_AIRFLOW_(const double*, double, const double*, double, double, std::uint8_t, KX_PROCS_MSG) {
    return NotAvailable("KX_NGO2_AIRFLOW", ErrMsg, ErrMsgMax, ErrCode);
}
KX_EXPORT void KX_FG_Chiller_T_OUT_(double, double, double, double, const double*, double, const unsigned char*,
                                    double* CompOut, double* MOut, double* TOut, double* Q, KX_PROCS_MSG) {
    if (CompOut)
        for (int i = 0; i < 8; ++i) CompOut[i] = 0;
    for (double* p : {MOut, TOut, Q})
        if (p) *p = 0;
    NotAvailable("KX_FG_Chiller_T_OUT", ErrMsg, ErrMsgMax, ErrCode);
}
