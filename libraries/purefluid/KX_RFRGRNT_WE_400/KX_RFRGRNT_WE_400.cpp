// The older-equation refrigerant library: its module start and end, and its
// 135 exports, each a forward to the method of the same name on its fluid's
// one object. The methods run their own frame (message, code, result, no
// exception leaves), so the caller sees exactly what the method reports.
#include "libraries/purefluid/KX_RFRGRNT_WE_400/KX_RFRGRNT_WE_400.h"

#include "helmholtz/ModuleUnits.h"
#include "libraries/purefluid/correlation/AmmoniaObject.h"
#include "libraries/purefluid/correlation/PureFluidUnit.h"
#include "libraries/purefluid/correlation/R123Object.h"
#include "libraries/purefluid/correlation/R134aObject.h"
#include "libraries/purefluid/correlation/R152aObject.h"
#include "libraries/purefluid/correlation/R22Object.h"

namespace {

// The framework first, then the fluids; freed in the reverse order.
const TModuleUnits Module{
    {PureFluidObject_Initialize, PureFluidObject_Finalize},
    {AmmoniaObject_Initialize, AmmoniaObject_Finalize},
    {R22Object_Initialize, R22Object_Finalize},
    {R134aObject_Initialize, R134aObject_Finalize},
    {R123Object_Initialize, R123Object_Finalize},
    {R152aObject_Initialize, R152aObject_Finalize},
};

// A caller without a code variable still gets its message.
template <class Call>
double Forward(std::int32_t* ErrCode, Call&& call) {
    std::int32_t scratch = 0;
    return call(ErrCode ? *ErrCode : scratch);
}

}  // namespace

#define KX_RFRGRNT_DEFINE0(Name, Object, Method)                                                        \
    double Name(unsigned char* ErrMsg, std::int32_t ErrMsgMax, std::int32_t* ErrCode) {                 \
        return Forward(ErrCode, [&](std::int32_t& c) { return kx::Object->Method(ErrMsg, ErrMsgMax, c); }); \
    }
#define KX_RFRGRNT_DEFINE1(Name, Object, Method, A)                                                          \
    double Name(double A, unsigned char* ErrMsg, std::int32_t ErrMsgMax, std::int32_t* ErrCode) {            \
        return Forward(ErrCode, [&](std::int32_t& c) { return kx::Object->Method(A, ErrMsg, ErrMsgMax, c); }); \
    }
#define KX_RFRGRNT_DEFINE2(Name, Object, Method, A, B)                                                          \
    double Name(double A, double B, unsigned char* ErrMsg, std::int32_t ErrMsgMax, std::int32_t* ErrCode) {     \
        return Forward(ErrCode, [&](std::int32_t& c) { return kx::Object->Method(A, B, ErrMsg, ErrMsgMax, c); }); \
    }

KX_RFRGRNT_WE_400_EXPORT_ROWS(KX_RFRGRNT_DEFINE0, KX_RFRGRNT_DEFINE1, KX_RFRGRNT_DEFINE2)
