#include "platform/outside/KX_SOL_NREL_400/KX_SOL_NREL_400.h"

// Stand-in bodies until the algorithm lands: the inputs are not read yet.
#pragma GCC diagnostic ignored "-Wunused-parameter"

namespace {

constexpr std::int32_t errNotAvailable = 90;

double NotAvailable(const char* name, unsigned char* ErrMsg, std::int32_t ErrMsgMax, std::int32_t* ErrCode) {
    return kx::PropertyFrame("KX_SOL_NREL", name, ErrMsg, ErrMsgMax, ErrCode,
                             [&](unsigned char* m, std::int32_t mx, std::int32_t& c) {
                                 kx::SetMsg(m, mx, kx::ShortString("KX_SOL_NREL_") + name +
                                                       "; Not available in this library.");
                                 c = errNotAvailable;
                                 return 0.0;
                             });
}

}  // namespace

#define KX_SOL_STUB(Name, Short)                                                                  \
    KX_EXPORT double Name(KX_SOL_NREL_PLACE_AND_TIME, unsigned char* ErrMsg, std::int32_t ErrMsgMax, \
                          std::int32_t* ErrCode) {                                                \
        return NotAvailable(Short, ErrMsg, ErrMsgMax, ErrCode);                                   \
    }
KX_SOL_STUB(KX_SOL_NREL_AZ_, "AZ")
KX_SOL_STUB(KX_SOL_NREL_EL_, "EL")
KX_SOL_STUB(KX_SOL_NREL_ZN_, "ZN")
KX_SOL_STUB(KX_SOL_NREL_SR_, "SR")
KX_SOL_STUB(KX_SOL_NREL_ST_, "ST")
KX_SOL_STUB(KX_SOL_NREL_SS_, "SS")

KX_EXPORT double KX_SOL_NREL_IN_(KX_SOL_NREL_PLACE_AND_TIME, double, double, unsigned char* ErrMsg,
                                 std::int32_t ErrMsgMax, std::int32_t* ErrCode) {
    return NotAvailable("IN", ErrMsg, ErrMsgMax, ErrCode);
}
