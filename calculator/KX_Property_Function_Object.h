// A registered property function: its name, the address to call, the caption
// and property index of its result, and its arguments (argument 1 first).
#pragma once

#include <cstdint>
#include <stdexcept>

#include "calculator/KX_Property_Function_Argument_Object.h"
#include "core/SysClasses.h"
#include "core/SysString.h"

// The four procedure types of the common calling form.
using TConstantFunction = double(unsigned char* ErrMsg, std::int32_t ErrMsgMax, std::int32_t* ErrCode);
using TUnaryFunction = double(double X1, unsigned char* ErrMsg, std::int32_t ErrMsgMax, std::int32_t* ErrCode);
using TBinaryFunction = double(double X1, double X2, unsigned char* ErrMsg, std::int32_t ErrMsgMax,
                               std::int32_t* ErrCode);
using TTernaryFunction = double(double X1, double X2, double X3, unsigned char* ErrMsg, std::int32_t ErrMsgMax,
                                std::int32_t* ErrCode);
using PConstantFunction = TConstantFunction*;
using PUnaryFunction = TUnaryFunction*;
using PBinaryFunction = TBinaryFunction*;
using PTernaryFunction = TTernaryFunction*;

// An address of any of the four types; the caller casts it back to the type
// that the argument count names.
using TFunctionAddress = void (*)();

// The list-index error of the platform's lists.
class EListError : public std::out_of_range {
public:
    explicit EListError(std::int32_t Index);
};

class TKXPropertyFunction : public kx::TObjectList<TKXPropertyFunctionArgument> {
public:
    kx::ShortString FunctionName;
    PConstantFunction ConstantFunctionPtr = nullptr;
    PUnaryFunction UnaryFunctionPtr = nullptr;
    PBinaryFunction BinaryFunctionPtr = nullptr;
    PTernaryFunction TernaryFunctionPtr = nullptr;  // no registration sets it
    kx::ShortString YName;
    std::int32_t YUnit = 0;

    void AddArgument(const kx::ShortString& XName, std::int32_t XUnit);
    // Empty for ArgumentNo <= 0; EListError above the argument count.
    kx::ShortString GetXName(std::int32_t ArgumentNo) const;
    // 0 for ArgumentNo < 1; EListError above the argument count.
    std::int32_t GetXUnitIndex(std::int32_t ArgumentNo) const;
    // The first address set, in the order constant, unary, binary, ternary.
    TFunctionAddress GetFunctionPtr() const;

private:
    const TKXPropertyFunctionArgument& Argument(std::int32_t ArgumentNo) const;
};
