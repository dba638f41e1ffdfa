#include "core/KX_1DArrayObject.h"

#include <memory>

#include "core/PropertyFrame.h"
#include "core/SysMath.h"

namespace kx {

void TD1Array::AddValue(double x) {
    auto v = std::make_unique<TD1ArrayValue>();
    v->Value = x;
    Add(std::move(v));
}

double TD1Array::GetValue(std::int32_t Index) const { return Index < 0 || Index >= Count() ? 0 : Items(Index)->Value; }

double TD1Array::Polynomial(double x, const ShortString& Origin, unsigned char* ErrMsg, std::int32_t ErrMsgMax,
                            std::int32_t ErrCode) const {
    (void)ErrCode;  // by value: nothing goes back through it
    const auto body = [&](unsigned char*, std::int32_t, std::int32_t&) {
        double sum = 0;
        for (std::int32_t i = 0; i < Count(); ++i) sum = sum + GetValue(i) * IntPower(x, i);
        return sum;
    };
    // The frame writes into a full-size buffer, cut to the caller's capacity
    // afterwards; its code stays here.
    unsigned char msg[256];
    std::int32_t code = 0;
    const double result = PropertyFrame(Origin.view(), msg, 255, &code, body);
    SetMsg(ErrMsg, ErrMsgMax, GetMsg(msg));
    return result;
}

}  // namespace kx
