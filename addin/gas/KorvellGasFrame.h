// The steps every gas-mixture worksheet function takes: read the
// composition from the two worksheet ranges, let the family's library
// check, scale and convert it, check every unit text against its property
// (inputs in argument order, then the result), convert the inputs to the
// libraries' standard units, call the library and convert its value to the
// result unit. The first failing step leaves its message, which the cell
// shows instead of the number; an exception gives "<name>; Unknown error.".
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "addin/KorvellFrame.h"
#include "addin/KorvellUtils.h"
#include "core/PropertyFrame.h"

namespace kx::gas {

// Property indices of the unit arguments; kNone: no unit, no conversion.
constexpr std::int32_t kNone = -1, kP = 2, kH = 4, kS = 5, kHV = 9, kCp = 11, kD = 15, kV = 16, kDV = 17, kKV = 18,
                       kW = 27, kR = 30, kT = 31, kMM = 38, kJT = 40;

// Library functions of a composition alone, and the composition conversion.
using TCompFunction = double (*)(const double*, unsigned char*, std::int32_t, std::int32_t*);
using TConvertFunction = void (*)(double*, const unsigned char*, const unsigned char*, unsigned char*, std::int32_t,
                                  std::int32_t*);

// A family: its composition array of N fractions, the reader of the two
// worksheet ranges and the library's conversion into mole percent.
template <std::size_t N>
struct TGasFamily {
    void (*Read)(lpxlOper12, lpxlOper12, double (&)[N], const ShortString&, unsigned char*, std::int32_t);
    TConvertFunction Convert;
};

// A worksheet text as the 256-byte buffer a library reads.
struct TTextBuffer {
    unsigned char buf[256];
    explicit TTextBuffer(const ShortString& s) { s.toBuffer(buf, 255); }
};

// The origin text: the origin name and "; ".
inline ShortString OriginText(const TWorksheetCall& c) { return ShortString(c.Origin) + "; "; }

// Reads the fractions; false with the reader's message on failure.
template <std::size_t N>
bool ReadComposition(const TGasFamily<N>& fam, TWorksheetCall& c, lpxlOper12 Components, lpxlOper12 Composition,
                     double (&comp)[N]) {
    fam.Read(Components, Composition, comp, OriginText(c), c.ErrMsg, 255);
    return c.Ok();
}

// Reads and converts; false with the first message on failure.
template <std::size_t N>
bool ReadAndConvert(const TGasFamily<N>& fam, TWorksheetCall& c, lpxlOper12 Components, lpxlOper12 Composition,
                    const unsigned char* FractionType, double (&comp)[N]) {
    if (!ReadComposition(fam, c, Components, Composition, comp)) return false;
    const TTextBuffer type(ArgText(FractionType)), origin(OriginText(c));
    fam.Convert(comp, type.buf, origin.buf, c.ErrMsg, 255, &c.ErrCode);
    return c.Ok();
}

// A numeric input with its unit text and property.
struct TInput {
    double Value;
    const unsigned char* Unit;
    std::int32_t Property;
};

// Checks the units (inputs, then the result unless kNone), converts the
// inputs after all checks, calls lib(x) with the converted inputs and
// converts its value to the result unit (also a failed call's 0).
template <std::size_t K, class Lib>
double UnitSteps(TWorksheetCall& c, const std::array<TInput, K>& in, const unsigned char* ResultUnit,
                 std::int32_t ResultProperty, Lib&& lib) {
    for (const TInput& i : in) c.Unit(ArgText(i.Unit), i.Property);
    const ShortString result = ResultProperty == kNone ? ShortString() : ArgText(ResultUnit);
    if (ResultProperty != kNone) c.Unit(result, ResultProperty);
    if (!c.Ok()) return 0;
    std::array<double, K> x{};
    for (std::size_t k = 0; k < K; ++k) x[k] = ToStandardUnit(in[k].Value, ArgText(in[k].Unit));
    return FromStandardUnit(lib(x), result);
}

// The whole function: body(call, comp) runs after the composition is read
// and converted, inside the frame that puts its number or message into
// the result record.
template <std::size_t N, class Body>
lpxlOper12 GasFunction(const TGasFamily<N>& fam, TWorksheetCall& call, lpxlOper12 Components,
                       lpxlOper12 Composition, const unsigned char* FractionType, Body&& body) noexcept {
    return NumberFunction(call, [&](TWorksheetCall& c) -> double {
        double comp[N];
        if (!ReadAndConvert(fam, c, Components, Composition, FractionType, comp)) return 0.0;
        return body(c, comp);
    });
}

// The text frame for a call whose origin texts are set by the caller.
template <class Body>
lpxlOper12 TextFunction(TWorksheetCall& call, Body&& body) noexcept {
    ShortString result;
    auto run = [&]() { result = body(call); };
    if (!RunProtected(call, [](void* c) { (*static_cast<decltype(run)*>(c))(); }, &run)) result = ShortString();
    SetxlStrOper(result, call.Msg());
    return &xlResult;
}

// A compression factor without composition ranges: units checked and
// inputs converted as in UnitSteps, lib(call, x) called, its value as is.
template <std::size_t K, class Lib>
lpxlOper12 Correlation(const char* name, const std::array<TInput, K>& in, Lib&& lib) noexcept {
    TWorksheetCall call(name);
    return NumberFunction(call, [&](TWorksheetCall& c) {
        return UnitSteps<K>(c, in, nullptr, kNone, [&](const std::array<double, K>& x) { return lib(c, x); });
    });
}

// The common forms over one family.
template <std::size_t N>
lpxlOper12 MixtureProperty(const TGasFamily<N>& fam, const char* name, lpxlOper12 Components, lpxlOper12 Composition,
                           const unsigned char* FractionType, const unsigned char* ResultUnit,
                           std::int32_t ResultProperty, TCompFunction lib) noexcept {
    TWorksheetCall call(name);
    return GasFunction(fam, call, Components, Composition, FractionType, [&](TWorksheetCall& c, const double* comp) {
        return UnitSteps<0>(c, {}, ResultUnit, ResultProperty,
                            [&](const auto&) { return lib(comp, c.ErrMsg, 255, &c.ErrCode); });
    });
}

// P and a second input: the natural-gas and Lee-Kesler property form.
using TPXFunction = double (*)(double, double, const double*, unsigned char*, std::int32_t, std::int32_t*);

template <std::size_t N>
lpxlOper12 StateProperty(const TGasFamily<N>& fam, const char* name, lpxlOper12 Components, lpxlOper12 Composition,
                         const unsigned char* FractionType, double X1, double X2, const unsigned char* U1,
                         const unsigned char* U2, const unsigned char* ResultUnit, std::int32_t P1, std::int32_t P2,
                         std::int32_t ResultProperty, TPXFunction lib) noexcept {
    TWorksheetCall call(name);
    return GasFunction(fam, call, Components, Composition, FractionType, [&](TWorksheetCall& c, const double* comp) {
        return UnitSteps<2>(c, {{{X1, U1, P1}, {X2, U2, P2}}}, ResultUnit, ResultProperty,
                            [&](const auto& x) { return lib(x[0], x[1], comp, c.ErrMsg, 255, &c.ErrCode); });
    });
}

// Heating value: the reference temperature goes to the library as entered,
// with its unit text, which the library interprets; the result unit is
// checked as an enthalpy (the library answers kJ/kg) and converted.
using THVFunction = double (*)(double, const unsigned char*, const double*, unsigned char*, std::int32_t,
                               std::int32_t*);

template <std::size_t N>
lpxlOper12 HeatingValue(const TGasFamily<N>& fam, const char* name, lpxlOper12 Components, lpxlOper12 Composition,
                        const unsigned char* FractionType, double TRef, const unsigned char* TUnit,
                        const unsigned char* ResultUnit, THVFunction lib) noexcept {
    TWorksheetCall call(name);
    return GasFunction(fam, call, Components, Composition, FractionType, [&](TWorksheetCall& c, const double* comp) {
        c.Unit(ArgText(TUnit), kT);
        return UnitSteps<0>(c, {}, ResultUnit, kH, [&](const auto&) {
            const TTextBuffer unit(ArgText(TUnit));
            return lib(TRef, unit.buf, comp, c.ErrMsg, 255, &c.ErrCode);
        });
    });
}

}  // namespace kx::gas
