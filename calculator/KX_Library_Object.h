// One library of the calculator's registry: its name and its property
// functions in registration order (a function's position is its index).
#pragma once

#include <cstdint>

#include "calculator/KX_Property_Function_Object.h"
#include "core/SysClasses.h"
#include "core/SysString.h"

class TKXLibrary : public kx::TObjectList<TKXPropertyFunction> {
public:
    kx::ShortString Library_Name;

    // The add operations copy what they get and check nothing.
    void AddConstantFunction(const kx::ShortString& FunctionName, const kx::ShortString& YName, std::int32_t YUnit,
                             PConstantFunction ConstantFunction);
    void AddUnairyFunction(const kx::ShortString& FunctionName, const kx::ShortString& YName, std::int32_t YUnit,
                           const kx::ShortString& XName, std::int32_t XUnit, PUnaryFunction UnaryFunction);
    void AddBinairyFunction(const kx::ShortString& FunctionName, const kx::ShortString& YName, std::int32_t YUnit,
                            const kx::ShortString& X1Name, std::int32_t X1Unit, const kx::ShortString& X2Name,
                            std::int32_t X2Unit, PBinaryFunction BinaryFunction);

    void CreateFunctionList(kx::TStrings& List) const;
    // A bad Index (below 0 or past the last function) answers -1, the empty
    // text, property index 0 or no address.
    std::int32_t GetNoOfArguments(std::int32_t Index) const;
    kx::ShortString GetArgumentName(std::int32_t Index, std::int32_t ArgumentNo) const;
    kx::ShortString GetResultName(std::int32_t Index) const;
    std::int32_t GetArgumentUnitIndex(std::int32_t Index, std::int32_t ArgumentNo) const;
    std::int32_t GetResultUnitIndex(std::int32_t Index) const;
    TFunctionAddress GetFunctionPtr(std::int32_t Index) const;

private:
    const TKXPropertyFunction* Function(std::int32_t Index) const;
    TKXPropertyFunction& NewFunction(const kx::ShortString& FunctionName, const kx::ShortString& YName,
                                     std::int32_t YUnit);
};
