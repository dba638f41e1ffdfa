#include "platform/outside/KX_FLOW_400/KX_FLOW_400.h"

namespace {

constexpr std::int32_t errNotAvailable = 90;

double NotAvailable(const char* name, unsigned char* ErrMsg, std::int32_t ErrMsgMax) {
    std::int32_t code = 0;
    return kx::PropertyFrame(name, ErrMsg, ErrMsgMax, &code, [&](unsigned char* m, std::int32_t mx, std::int32_t& c) {
        kx::SetMsg(m, mx, kx::ShortString(name) + "; Not available in this library.");
        c = errNotAvailable;
        return 0.0;
    });
}

}  // namespace

KX_EXPORT void KX_FLOW_Get_Device_Abbr_(unsigned char* Result, KX_Text, KX_FLOW_MSG) {
    kx::ClearMsg(Result);
    NotAvailable("KX_FLOW_Get_Device_Abbr", ErrMsg, ErrMsgMax);
    (void)ErrCode;
}
KX_EXPORT void KX_FLOW_Get_Device_Descr_(unsigned char* Result, KX_Text, KX_FLOW_MSG) {
    kx::ClearMsg(Result);
    NotAvailable("KX_FLOW_Get_Device_Descr", ErrMsg, ErrMsgMax);
    (void)ErrCode;
}
KX_EXPORT double KX_FLOW_ALPHA_(double, KX_Text, unsigned char* ErrMsg, std::int32_t ErrMsgMax, std::int32_t* ErrCode) {
    if (ErrCode) *ErrCode = errNotAvailable;
    return NotAvailable("KX_FLOW_ALPHA", ErrMsg, ErrMsgMax);
}
#define KX_FLOW_STUB(Name, Short, ...)                  \
    KX_EXPORT double Name(__VA_ARGS__, KX_FLOW_MSG) {    \
        (void)ErrCode;                                  \
        return NotAvailable(Short, ErrMsg, ErrMsgMax);  \
    }
KX_FLOW_STUB(KX_FLOW_D_TO_D20_, "KX_FLOW_D_TO_D20", double, double, KX_Text)
KX_FLOW_STUB(KX_FLOW_D20_TO_D_, "KX_FLOW_D20_TO_D", double, double, KX_Text)
KX_FLOW_STUB(KX_FLOW_BETA_, "KX_FLOW_BETA", KX_Text, double, double, double, KX_Text, KX_Text)
KX_FLOW_STUB(KX_FLOW_EPS_, "KX_FLOW_EPS", KX_Text, double, double, double, double)
KX_FLOW_STUB(KX_FLOW_Re_, "KX_FLOW_Re", KX_Text, double, double, double, double)
KX_FLOW_STUB(KX_FLOW_Re_D_, "KX_FLOW_Re_D", double, double, double)
KX_FLOW_STUB(KX_FLOW_C_MEAS_, "KX_FLOW_C_MEAS", KX_Text, double, double, double, double, double, double)
KX_FLOW_STUB(KX_FLOW_C_CAL_, "KX_FLOW_C_CAL", double, kx::TD1Table**)
KX_FLOW_STUB(KX_FLOW_C_, "KX_FLOW_C", KX_Text, double, double, double)
KX_FLOW_STUB(KX_FLOW_M_CAL_, "KX_FLOW_M_CAL", KX_Text, kx::TD1Table**, double, double, double, double, double, double,
             double, double, KX_Text, KX_Text)
KX_FLOW_STUB(KX_FLOW_M_, "KX_FLOW_M", KX_Text, double, double, double, double, double, double, double, double,
             KX_Text, KX_Text)
KX_FLOW_STUB(KX_FLOW_PLOSS_, "KX_FLOW_PLOSS", KX_Text, double, double, double)
KX_FLOW_STUB(KX_FLOW_DM_, "KX_FLOW_DM", KX_Text, double, double, double, double, double, double)
KX_FLOW_STUB(KX_FLOW_MVD_, "KX_FLOW_MVD", double, double)
KX_FLOW_STUB(KX_FLOW_LH_DIN_DT_, "KX_FLOW_LH_DIN_DT", double, double, double, KX_Text)
KX_FLOW_STUB(KX_FLOW_LH_API_DPT_, "KX_FLOW_LH_API_DPT", double, double, double, double, double, double, double,
             KX_Text)
KX_EXPORT void KX_FLOW_Check_(unsigned char* Result, KX_Text, double, double, double, double, double, double, double,
                              double, KX_Text, KX_Text, KX_FLOW_MSG) {
    kx::ClearMsg(Result);
    (void)ErrCode;
    NotAvailable("KX_FLOW_Check", ErrMsg, ErrMsgMax);
}
