#include "calculator/KX_Library_Object.h"

#include <memory>

TKXPropertyFunction& TKXLibrary::NewFunction(const kx::ShortString& FunctionName, const kx::ShortString& YName,
                                             std::int32_t YUnit) {
    auto f = std::make_unique<TKXPropertyFunction>();
    f->FunctionName = FunctionName;
    f->YName = YName;
    f->YUnit = YUnit;
    return *Items(Add(std::move(f)));
}

void TKXLibrary::AddConstantFunction(const kx::ShortString& FunctionName, const kx::ShortString& YName,
                                     std::int32_t YUnit, PConstantFunction ConstantFunction) {
    NewFunction(FunctionName, YName, YUnit).ConstantFunctionPtr = ConstantFunction;
}

void TKXLibrary::AddUnairyFunction(const kx::ShortString& FunctionName, const kx::ShortString& YName,
                                   std::int32_t YUnit, const kx::ShortString& XName, std::int32_t XUnit,
                                   PUnaryFunction UnaryFunction) {
    TKXPropertyFunction& f = NewFunction(FunctionName, YName, YUnit);
    f.UnaryFunctionPtr = UnaryFunction;
    f.AddArgument(XName, XUnit);
}

void TKXLibrary::AddBinairyFunction(const kx::ShortString& FunctionName, const kx::ShortString& YName,
                                    std::int32_t YUnit, const kx::ShortString& X1Name, std::int32_t X1Unit,
                                    const kx::ShortString& X2Name, std::int32_t X2Unit,
                                    PBinaryFunction BinaryFunction) {
    TKXPropertyFunction& f = NewFunction(FunctionName, YName, YUnit);
    f.BinaryFunctionPtr = BinaryFunction;
    f.AddArgument(X1Name, X1Unit);
    f.AddArgument(X2Name, X2Unit);
}

void TKXLibrary::CreateFunctionList(kx::TStrings& List) const {
    List.Clear();
    for (std::int32_t i = 0; i < Count(); ++i) List.Add(Items(i)->FunctionName);
}

const TKXPropertyFunction* TKXLibrary::Function(std::int32_t Index) const {
    return Index >= 0 && Index < Count() ? Items(Index) : nullptr;
}

std::int32_t TKXLibrary::GetNoOfArguments(std::int32_t Index) const {
    const TKXPropertyFunction* f = Function(Index);
    return f ? f->Count() : -1;
}

kx::ShortString TKXLibrary::GetArgumentName(std::int32_t Index, std::int32_t ArgumentNo) const {
    const TKXPropertyFunction* f = Function(Index);
    return f ? f->GetXName(ArgumentNo) : kx::ShortString();
}

kx::ShortString TKXLibrary::GetResultName(std::int32_t Index) const {
    const TKXPropertyFunction* f = Function(Index);
    return f ? f->YName : kx::ShortString();
}

std::int32_t TKXLibrary::GetArgumentUnitIndex(std::int32_t Index, std::int32_t ArgumentNo) const {
    const TKXPropertyFunction* f = Function(Index);
    return f ? f->GetXUnitIndex(ArgumentNo) : 0;
}

std::int32_t TKXLibrary::GetResultUnitIndex(std::int32_t Index) const {
    const TKXPropertyFunction* f = Function(Index);
    return f ? f->YUnit : 0;
}

TFunctionAddress TKXLibrary::GetFunctionPtr(std::int32_t Index) const {
    const TKXPropertyFunction* f = Function(Index);
    return f ? f->GetFunctionPtr() : nullptr;
}
