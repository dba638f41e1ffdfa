// The water and steam library KX_WS_IF97_400: each export forwards to the
// function of the water unit of the same name, which runs the shared
// property frame itself. The water units keep no state, so the library has
// nothing to create when it loads or to free when it unloads.
#include "platform/outside/KX_WS_IF97_400/KX_WS_IF97_400.h"

#include "water/KX_WS_IF97_Lib.h"

#define KX_WS_IF97_400_FORWARD0(E, F) \
    double E(unsigned char* ErrMsg, std::int32_t ErrMsgMax, std::int32_t* ErrCode) { return F(ErrMsg, ErrMsgMax, ErrCode); }
#define KX_WS_IF97_400_FORWARD1(E, F)                                                     \
    double E(double A, unsigned char* ErrMsg, std::int32_t ErrMsgMax, std::int32_t* ErrCode) { \
        return F(A, ErrMsg, ErrMsgMax, ErrCode);                                          \
    }
#define KX_WS_IF97_400_FORWARD2(E, F)                                                               \
    double E(double A, double B, unsigned char* ErrMsg, std::int32_t ErrMsgMax, std::int32_t* ErrCode) { \
        return F(A, B, ErrMsg, ErrMsgMax, ErrCode);                                                 \
    }

KX_WS_IF97_400_EXPORT_LIST(KX_WS_IF97_400_FORWARD0, KX_WS_IF97_400_FORWARD1, KX_WS_IF97_400_FORWARD2)
