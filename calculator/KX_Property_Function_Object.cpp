#include "calculator/KX_Property_Function_Object.h"

#include <memory>
#include <string>

EListError::EListError(std::int32_t Index)
    : std::out_of_range("List index out of bounds (" + std::to_string(Index) + ")") {}

void TKXPropertyFunction::AddArgument(const kx::ShortString& XName, std::int32_t XUnit) {
    auto a = std::make_unique<TKXPropertyFunctionArgument>();
    a->XName = XName;
    a->XUnit = XUnit;
    Add(std::move(a));
}

const TKXPropertyFunctionArgument& TKXPropertyFunction::Argument(std::int32_t ArgumentNo) const {
    if (ArgumentNo > Count()) throw EListError(ArgumentNo - 1);
    return *Items(ArgumentNo - 1);
}

kx::ShortString TKXPropertyFunction::GetXName(std::int32_t ArgumentNo) const {
    return ArgumentNo <= 0 ? kx::ShortString() : Argument(ArgumentNo).XName;
}

std::int32_t TKXPropertyFunction::GetXUnitIndex(std::int32_t ArgumentNo) const {
    return ArgumentNo < 1 ? 0 : Argument(ArgumentNo).XUnit;
}

TFunctionAddress TKXPropertyFunction::GetFunctionPtr() const {
    if (ConstantFunctionPtr) return reinterpret_cast<TFunctionAddress>(ConstantFunctionPtr);
    if (UnaryFunctionPtr) return reinterpret_cast<TFunctionAddress>(UnaryFunctionPtr);
    if (BinaryFunctionPtr) return reinterpret_cast<TFunctionAddress>(BinaryFunctionPtr);
    if (TernaryFunctionPtr) return reinterpret_cast<TFunctionAddress>(TernaryFunctionPtr);
    return nullptr;
}
