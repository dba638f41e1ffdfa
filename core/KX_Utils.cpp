#include "KX_Utils.h"

#include "SysUtils.h"

namespace kx {

ShortString RangeCheck(double Value, double Limit, const ShortString& Specifier, const ShortString& LibCode,
                       const ShortString& FunctionName, const ShortString& Quantity, const ShortString& Unit) {
    try {
        const char* phrase = nullptr;
        bool fails = false;
        if (Specifier == "<") {
            fails = Value < Limit;
            phrase = " lower than minimum value of ";
        } else if (Specifier == "<=") {
            fails = Value <= Limit;
            phrase = " lower than or equal to minimum value of ";
        } else if (Specifier == ">") {
            fails = Value > Limit;
            phrase = " higher than maximum value of ";
        } else if (Specifier == ">=") {
            fails = Value >= Limit;
            phrase = " higher than or equal to maximum value of ";
        } else {
            return LibCode + "_" + FunctionName + "; " + Quantity + "; wrong limit specifier.";
        }
        if (!fails) return ShortString();
        return LibCode + "_" + FunctionName + "; " + Quantity + phrase +
               FloatToStrF(Limit, TFloatFormat::ffFixed, 6, 3) + " " + Unit + ".";
    } catch (...) {
        return LibCode + "_" + FunctionName + "; Unknown error during Range Checking.";
    }
}

void RewriteErrorMessage(unsigned char* ErrMsg, std::int32_t ErrMsgMax, const ShortString& NewOrigin) {
    if (!ErrMsg) return;
    const std::int32_t cap = ErrMsgMax & 0xFF;
    try {
        ShortString rest = GetMsg(ErrMsg);
        for (int p = rest.find(';'); p >= 0; p = rest.find(';')) rest.erase(0, static_cast<std::size_t>(p) + 1);
        SetMsg(ErrMsg, cap, NewOrigin + ";" + rest);
    } catch (...) {
        SetMsg(ErrMsg, cap, NewOrigin + "; Error during rewriting of Error Message.");
    }
}

bool CheckRange(double Value, double Limit, const char* Specifier, const ShortString& LibCode,
                const ShortString& FunctionName, const char* Quantity, const char* Unit, std::int32_t FailCode,
                unsigned char* ErrMsg, std::int32_t ErrMsgMax, std::int32_t& ErrCode) {
    ShortString m = RangeCheck(Value, Limit, Specifier, LibCode, FunctionName, Quantity, Unit);
    SetMsg(ErrMsg, ErrMsgMax, m);
    if (m.empty()) return false;
    ErrCode = FailCode;
    return true;
}

}  // namespace kx
