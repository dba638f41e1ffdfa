// The checks of one call of a lithium bromide-water export: temperature,
// composition (below 0, above 100, above a mole-percent limit) and the
// fraction-type text, with the texts and codes of the aqueous libraries.
// Shared by KX_AqLiBr_FE_400 and the lithium bromide-water stand-in.
#pragma once

#include <cstdint>
#include <limits>

#include "core/PropertyFrame.h"
#include "libraries/aqueous/KX_AqLiBr_FE_400/KX_AqLiBr_Lib.h"
#include "libraries/aqueous/KX_SW_EOS_400/RangeChecks.h"

namespace kx {

inline constexpr std::int32_t errFractionType = 17, errCompositionLow = 18, errCompositionHigh = 19,
                              errDivision = 70, errAboveLimit = 147;

// The composition in both bases, in percent.
struct TComposition {
    double mol, mass;
};

class TLiBrChecks : public TRangeChecks {
public:
    using TRangeChecks::TRangeChecks;

    bool TempBelow(double T, double limit) { return Below(T, limit, "Temperature", "\xB0" "C", errTempLow); }
    bool TempAbove(double T, double limit) { return Above(T, limit, "Temperature", "\xB0" "C", errTempHigh); }
    bool Negative(double X) { return Below(X, 0, "Fraction", "%", errCompositionLow); }
    bool Over100(double X) { return Above(X, 100, "Fraction", "%", errCompositionHigh); }
    // A mass percent above about 126 converts to a negative mole percent;
    // it is above every limit, not below it.
    bool MolAbove(double x_mol, double limit, const char* unit = "%") {
        return Above(x_mol < 0 ? std::numeric_limits<double>::infinity() : x_mol, limit, "Fraction", unit,
                     errAboveLimit);
    }
    // A fraction type other than "MOL%" and "MASS%" would convert to 0 and
    // give the properties of pure water: it fails with code 17.
    bool FractionType(const unsigned char* type) {
        const ShortString t = UpperCase(Trim(ShortString::fromBuffer(type)));
        if (t == "MOL%" || t == "MASS%") return false;
        Fail(errFractionType, t + " is not a valid fraction type.");
        return true;
    }
    bool Compose(double X, const unsigned char* type, TComposition& c) {
        if (FractionType(type)) return true;
        const ShortString t = ShortString::fromBuffer(type);
        c = {ConvertCompositionLiBr(X, t, "mol%"), ConvertCompositionLiBr(X, t, "mass%")};
        return false;
    }
    // A search that found nothing: code 26 instead of a silent 0.
    double NoSolution() { return Fail(errNoConvergence, "No solution found."); }
};

// The bodies that both lithium bromide-water libraries share: conversion,
// molar mass, crystallization temperature and crystallization fraction
// (on [tLow, 132.83 °C], the temperatures its search can reach).
inline double ConvertBody(TLiBrChecks& k, double X, const unsigned char* FromType, const unsigned char* ToType) {
    if (k.Negative(X) || k.Over100(X) || k.FractionType(FromType) || k.FractionType(ToType)) return 0;
    return ConvertCompositionLiBr(X, ShortString::fromBuffer(FromType), ShortString::fromBuffer(ToType));
}
inline double MolarMassBody(TLiBrChecks& k, double X, const unsigned char* FracType) {
    TComposition c;
    if (k.Negative(X) || k.Over100(X) || k.Compose(X, FracType, c)) return 0;
    return MolarMassLiBrSolution(c.mol);
}
inline double CrystallizationTemperatureBody(TLiBrChecks& k, double X, const unsigned char* FracType) {
    TComposition c;
    if (k.Negative(X) || k.Over100(X) || k.Compose(X, FracType, c) || k.MolAbove(c.mol, kXcrLineEnd, "mol%")) return 0;
    return CrystallizationTemperature(c.mol);
}
inline double CrystallizationFractionBody(TLiBrChecks& k, double T, double tLow, const unsigned char* FracType) {
    if (k.TempBelow(T, tLow) || k.TempAbove(T, CrystallizationTemperature(kXcrHigh)) || k.FractionType(FracType))
        return 0;
    const double x = CrystallizationFraction(T);
    if (x == 0) return k.NoSolution();
    return ConvertCompositionLiBr(x, "mol%", ShortString::fromBuffer(FracType));
}

// The frame of an export: body(checks) inside the shared property frame.
template <class TChecks, class Body>
double LiBrExport(const char* lib, const char* fn, unsigned char* ErrMsg, std::int32_t ErrMsgMax,
                  std::int32_t* ErrCode, Body&& body) {
    return PropertyFrame(lib, fn, ErrMsg, ErrMsgMax, ErrCode,
                         [&](unsigned char* msg, std::int32_t max, std::int32_t& code) {
                             TChecks k(lib, fn, msg, max, code);
                             return body(k);
                         });
}

}  // namespace kx
