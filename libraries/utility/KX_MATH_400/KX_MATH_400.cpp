// The interpolation library: the exports copy their texts and hand over to
// the front ends. Nothing to start or end at load and unload.
#include "libraries/utility/KX_MATH_400/KX_MATH_400.h"

#include "libraries/utility/KX_MATH_400/KX_Math_Lib.h"

namespace {

// The caller's message buffer, or a scratch one when it passes none; the
// front ends catch everything, this catches what copying the texts might.
template <class Core>
double Guard(unsigned char* ErrMsg, std::int32_t ErrMsgMax, const char* Origin, Core&& core) noexcept {
    unsigned char scratch[256];
    unsigned char* msg = ErrMsg ? ErrMsg : scratch;
    try {
        return core(msg);
    } catch (...) {
        kx::SetMsg(msg, ErrMsgMax, kx::ShortString(Origin) + "; Unknown error.");
        return 0;
    }
}

}  // namespace

double KX_1D_Interpol_(double X, double XRef, kx::TD1Table** Table, const unsigned char* IntType,
                       std::uint8_t Extrapolate, const unsigned char* RefType, unsigned char* ErrMsg,
                       std::int32_t ErrMsgMax, std::int32_t /*ErrCode: by value, never written*/) {
    return Guard(ErrMsg, ErrMsgMax, "KX_1D_Interpol", [&](unsigned char* msg) {
        return kx::Interpol1DCore(X, XRef, Table ? *Table : nullptr, kx::ShortString::fromBuffer(IntType),
                                  Extrapolate != 0, kx::ShortString::fromBuffer(RefType), msg, ErrMsgMax);
    });
}

double KX_1D_Pol_(double X, double XRef, kx::TD1Array** Coefficients, const unsigned char* RefType,
                  unsigned char* ErrMsg, std::int32_t ErrMsgMax, std::int32_t /*ErrCode*/) {
    return Guard(ErrMsg, ErrMsgMax, "KX_1D_Pol", [&](unsigned char* msg) {
        return kx::Pol1DCore(X, XRef, Coefficients ? *Coefficients : nullptr, kx::ShortString::fromBuffer(RefType),
                             msg, ErrMsgMax);
    });
}
