// The calculator's registry: its 15 libraries with their 547 property
// functions, in the order of the window's lists (a library's position is
// its index). Built once by the constructor, read-only afterwards.
#pragma once

#include <cstdint>
#include <string_view>

#include "calculator/KX_Library_Object.h"
#include "core/SysClasses.h"
#include "core/SysString.h"

// A row of the letter table: what every library registers for the same
// function letters (captions and property indices).
struct TKXFunctionKind {
    std::string_view Letters;
    std::int32_t Arguments;  // 0 constant, 1 unary, 2 binary
    const char* YName;
    std::int32_t YUnit;
    const char* X1Name;
    std::int32_t X1Unit;
    const char* X2Name;
    std::int32_t X2Unit;
};

// The row of these letters; null for letters outside the table.
const TKXFunctionKind* FindFunctionKind(std::string_view Letters);

class TKXLibraries : public kx::TObjectList<TKXLibrary> {
public:
    TKXLibraries();  // Create: builds the whole registry

    void CreateLibraryList(kx::TStrings& List) const;
    // A negative LibraryIndex leaves List as it is, or answers -1, the empty
    // text, property index 0 or no address; one at or past the number of
    // libraries raises EListError.
    void CreateFunctionListByIndex(std::int32_t LibraryIndex, kx::TStrings& List) const;
    std::int32_t GetNoOfArguments(std::int32_t LibraryIndex, std::int32_t FunctionIndex) const;
    kx::ShortString GetArgumentName(std::int32_t LibraryIndex, std::int32_t FunctionIndex,
                                    std::int32_t ArgumentNo) const;
    kx::ShortString GetResultName(std::int32_t LibraryIndex, std::int32_t FunctionIndex) const;
    std::int32_t GetArgumentUnitIndex(std::int32_t LibraryIndex, std::int32_t FunctionIndex,
                                      std::int32_t ArgumentNo) const;
    std::int32_t GetResultUnitIndex(std::int32_t LibraryIndex, std::int32_t FunctionIndex) const;
    TFunctionAddress GetFunctionPtr(std::int32_t LibraryIndex, std::int32_t FunctionIndex) const;

private:
    const TKXLibrary& Library(std::int32_t LibraryIndex) const;
};

// The program's one registry: created by the initialisation, freed by the
// finalisation.
extern TKXLibraries* KXLibraries;
void KX_Libraries_Object_Initialize();
void KX_Libraries_Object_Finalize();
