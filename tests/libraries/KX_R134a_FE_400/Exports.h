// The library's exports as a table walked by the tests: name, number of
// inputs and address, from the same rows that declare them.
#pragma once

#include <cstdint>
#include <ostream>

#include "libraries/purefluid/KX_R134a_FE_400/KX_R134a_FE_400.h"

using TExport0 = double (*)(unsigned char*, std::int32_t, std::int32_t*);
using TExport1 = double (*)(double, unsigned char*, std::int32_t, std::int32_t*);
using TExport2 = double (*)(double, double, unsigned char*, std::int32_t, std::int32_t*);

struct TExportRow {
    const char* name;
    int inputs;
    TExport0 f0;
    TExport1 f1;
    TExport2 f2;
};

inline void PrintTo(const TExportRow& r, std::ostream* os) { *os << r.name; }

#define KX_ROW0(Name, Method) {#Name, 0, Name, nullptr, nullptr},
#define KX_ROW1(Name, Method, A) {#Name, 1, nullptr, Name, nullptr},
#define KX_ROW2(Name, Method, A, B) {#Name, 2, nullptr, nullptr, Name},
inline const TExportRow kExports[] = {KX_R134A_FE_400_EXPORTS(KX_ROW0, KX_ROW1, KX_ROW2)};
#undef KX_ROW0
#undef KX_ROW1
#undef KX_ROW2
