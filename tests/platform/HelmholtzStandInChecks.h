// The checks every stand-in library built on one of our Helmholtz fluids
// passes, written once: each test file gives its library's tables and
// expands KX_STAND_IN_TESTS.
//
// - the constants, bit for bit;
// - range messages and codes, byte for byte, under the export's own origin;
// - states computed by the export and by the fluid object in the test
//   program itself: the same bits, code and (empty) message, so that the
//   library is the fluid and nothing else;
// - every export over a grid of hostile inputs (tests/libraries/ExportSweep.h);
// - the number of exports.
#pragma once

#include <bit>
#include <cmath>
#include <initializer_list>
#include <vector>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <limits>
#include <string>

#include "helmholtz/HelmholzFluidObject.h"
#include "helmholtz/ModuleUnits.h"
#include "tests/libraries/LibraryChecks.h"

// Non-numbers, extremes, zero, the vapour-fraction bounds, and each of the
// library's limits with its neighbours on both sides.
inline std::vector<double> HostileInputs(std::initializer_list<double> limits) {
    std::vector<double> v = {std::nan(""), kInf, -kInf, 1e300, -1e300, 0, -0.0,
                             std::numeric_limits<double>::denorm_min(), -1, -1e-7, 0.5, 1, 1.0000001};
    for (double l : limits) {
        v.push_back(l);
        v.push_back(std::nextafter(l, kInf));
        v.push_back(std::nextafter(l, -kInf));
        v.push_back(l + 1e-7 * std::fabs(l));
        v.push_back(l - 1e-7 * std::fabs(l));
    }
    return v;
}

// The test program's own fluid object of code Code (KX_<Code>_FE_Lib_Root),
// made and freed in the order of a module that holds it, to compare the
// library with; the library's export table kExports and kCount, the number
// of names the add-in imports from it.
#define KX_STAND_IN_FIXTURE(Code, Count)                                                                  \
    const TModuleUnits Module{                                                                            \
        {HelmholzFluidObject_Initialize, HelmholzFluidObject_Finalize},                                   \
        {KX_##Code##_FE_Lib_Root_Initialize, KX_##Code##_FE_Lib_Root_Finalize},                           \
    };                                                                                                    \
    const TExportRow kExports[] = {                                                                       \
        KX_##Code##_FE_400_EXPORT_ROWS(KX_EXPORT_ROW0, KX_EXPORT_ROW1, KX_EXPORT_ROW2)};                  \
    constexpr std::size_t kCount = Count;

// One state of (A, B) through the export and through the fluid object's
// method of the same letters, called on a buffer and code as the frame
// would hand them over.
struct TSameBitsCase {
    const char* name;
    TExport2 exported;
    double (*direct)(double, double, unsigned char*, std::int32_t, std::int32_t&);
    double a, b;
};

inline void PrintTo(const TSameBitsCase& c, std::ostream* os) { *os << c.name; }

inline void CheckSameBits(const TSameBitsCase& s) {
    const TCallResult e = Invoke(KX_CALL(s.exported(s.a, s.b, m, mx, c)));
    unsigned char m[256] = {};
    std::int32_t c = 0;
    const double d = s.direct(s.a, s.b, m, 255, c);
    ASSERT_EQ(c, 0) << s.name;
    EXPECT_EQ(e.code, 0) << e.msg;
    EXPECT_EQ(e.msg, "");
    EXPECT_EQ(std::bit_cast<std::uint64_t>(e.value), std::bit_cast<std::uint64_t>(d)) << e.value << " vs " << d;
}

// Row of a same-bits table: the export Prefix F _ and the object's method F.
#define KX_SAME_BITS(Name, Prefix, Object, F, A, B)                                                       \
    {Name, Prefix##F##_,                                                                                  \
     [](double a, double b, unsigned char* m, std::int32_t mx, std::int32_t& c) {                         \
         return Object->F(a, b, m, mx, c);                                                                \
     },                                                                                                   \
     A, B}

// The tests of one stand-in from the fixture and its tables: those of
// every library (LibraryChecks.h) and kSameBits.
#define KX_STAND_IN_TESTS(Suite)                                                                          \
    KX_LIBRARY_TESTS(Suite)                                                                               \
    class Suite##SameBits : public ::testing::TestWithParam<TSameBitsCase> {};                            \
    TEST_P(Suite##SameBits, AsTheFluidObject) { CheckSameBits(GetParam()); }                              \
    INSTANTIATE_TEST_SUITE_P(States, Suite##SameBits, ::testing::ValuesIn(kSameBits),                     \
                             [](const auto& info) { return std::string(info.param.name); });
