// The library's exports as tables for the tests: every export by name, and
// each fluid's family of functions with its limits.
#pragma once

#include <cstdint>
#include <string>

#include "libraries/purefluid/KX_RFRGRNT_WE_400/KX_RFRGRNT_WE_400.h"
#include "tests/libraries/ExportSweep.h"

// The export list also passes the object, method and input names; the rows ignore them. Each row
// fills the one pointer that fits its number of inputs and leaves the others null.
#define KX_RFRGRNT_ROW0(Name, Object, Method) {#Name, 0, Name, nullptr, nullptr},
#define KX_RFRGRNT_ROW1(Name, Object, Method, A) {#Name, 1, nullptr, Name, nullptr},
#define KX_RFRGRNT_ROW2(Name, Object, Method, A, B) {#Name, 2, nullptr, nullptr, Name},

inline const TExportRow kExports[] = {
    KX_RFRGRNT_WE_400_EXPORT_ROWS(KX_RFRGRNT_ROW0, KX_RFRGRNT_ROW1, KX_RFRGRNT_ROW2)};

// One fluid's functions and the limits its constructor sets (°C, bar(a)).
struct TFluidFamily {
    const char* code;  // "KX_NH3_WE"
    TExport1 Psat, Tsat;
    // KX_FAMILY fills these by position and they share one type, so a changed order would compile
    // and call the wrong function.
    TExport2 DTX, HTX, STX, DPX, HPX, SPX, DPT, HPT, SPT, VPT, TPH, XPH, SPH, DPH, TPS, XPS, HPS;
    double TminH_L, TmaxH_L, Tmin_V, Tmax_V, Pmax_V;
};

// Liquid limits come in °C, vapour limits in kelvin. Converting here gives the same double as the
// fluid objects: 200.0 - 273.15 is -73.14999999999998, not -73.15.
#define KX_FAMILY(C, TminH, TmaxH, TminVK, TmaxVK, PmaxV)                                                    \
    TFluidFamily {                                                                                           \
        "KX_" #C "_WE", KX_##C##_WE_Psat_, KX_##C##_WE_Tsat_, KX_##C##_WE_DTX_, KX_##C##_WE_HTX_,            \
            KX_##C##_WE_STX_, KX_##C##_WE_DPX_, KX_##C##_WE_HPX_, KX_##C##_WE_SPX_, KX_##C##_WE_DPT_,        \
            KX_##C##_WE_HPT_, KX_##C##_WE_SPT_, KX_##C##_WE_VPT_, KX_##C##_WE_TPH_, KX_##C##_WE_XPH_,        \
            KX_##C##_WE_SPH_, KX_##C##_WE_DPH_, KX_##C##_WE_TPS_, KX_##C##_WE_XPS_, KX_##C##_WE_HPS_, TminH, \
            TmaxH, TminVK - 273.15, TmaxVK - 273.15, PmaxV                                                   \
    }

// The vapour range starts above the liquid one for NH3, R22 and R134a; for R123 and R152a the two
// agree but for rounding.
inline const TFluidFamily kFamilies[] = {
    KX_FAMILY(NH3, -77.65, 126.85, 200.0, 450.0, 60.0),   KX_FAMILY(R22, -103.15, 91.85, 190.0, 450.0, 35.0),
    KX_FAMILY(R134a, -88.15, 99.85, 195.0, 455.0, 35.0),  KX_FAMILY(R123, -73.15, 176.85, 200.0, 480.0, 30.0),
    KX_FAMILY(R152a, -83.15, 109.85, 190.0, 435.0, 35.0),
};

// Lets googletest name a fluid in its output instead of dumping the struct's bytes.
inline void PrintTo(const TFluidFamily& f, std::ostream* os) { *os << f.code; }

inline TCallResult Call1(TExport1 f, double a) {
    return Invoke([&](unsigned char* m, std::int32_t mx, std::int32_t* c) { return f(a, m, mx, c); });
}
// Both inputs are doubles, so a swapped pair compiles; pass them in the export's own order.
inline TCallResult Call2(TExport2 f, double a, double b) {
    return Invoke([&](unsigned char* m, std::int32_t mx, std::int32_t* c) { return f(a, b, m, mx, c); });
}
