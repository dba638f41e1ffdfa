#include "addin/xlOper12Object.h"

namespace kx {

void TxlOper12::SetStr(const ShortString& S) {
    PStringToXL12Str(S, xlOper12Str);
    fxlOper.xltype = xltypeStr;
    fxlOper.val.str = xlOper12Str;
}

ShortString TxlOper12::GetStr() const {
    return fxlOper.xltype == xltypeStr ? XL12StrToPString(fxlOper.val.str) : ShortString();
}

void TxlOper12::SetErr() {
    fxlOper.xltype = xltypeErr;
    fxlOper.val.err = xlerrValue;
}

void TxlOper12::SetNum(double Value) {
    fxlOper.xltype = xltypeNum;
    fxlOper.val.num = Value;
}

void TxlOper12::SetInt(std::int32_t Value) {
    fxlOper.xltype = xltypeInt;
    fxlOper.val.w = Value;
}

}  // namespace kx
