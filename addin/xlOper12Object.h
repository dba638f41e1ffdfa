// One host value with a text buffer of its own, for the registration calls:
// the creator owns it; the host never keeps its address after the call.
#pragma once

#include <cstdint>

#include "addin/xlCall.h"

namespace kx {

class TxlOper12 {
public:
    TxlOper12() : fxlOper{} {}
    explicit TxlOper12(const ShortString& S) : TxlOper12() { SetStr(S); }
    TxlOper12(const TxlOper12&) = delete;
    TxlOper12& operator=(const TxlOper12&) = delete;

    // A text of at most 255 characters (a longer one is cut).
    void SetStr(const ShortString& S);
    // The text held, or empty when the value is no text.
    ShortString GetStr() const;
    void SetErr();  // #VALUE!
    void SetNum(double Value);
    void SetInt(std::int32_t Value);
    lpxlOper12 thelpxlOper() { return &fxlOper; }

private:
    TxlOper12Str xlOper12Str{};
    xlOper12 fxlOper;
};

}  // namespace kx
