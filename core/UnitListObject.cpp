#include "core/UnitListObject.h"

#include <cfenv>
#include <cmath>

#include "core/SysMath.h"

namespace kx {

namespace {

double ToBase(const TUnitObject& U, double Value) {
    return U.Reciprocal ? U.Factor / (Value - U.Offset) : (Value - U.Offset) / U.Factor;
}

double FromBase(const TUnitObject& U, double Value) {
    return U.Reciprocal ? U.Offset + U.Factor / Value : U.Offset + U.Factor * Value;
}

// Evaluates a conversion as a region that catches its own faults: where a
// step would trap (a division by zero, an overflow, an invalid operation) the
// answer is 0 and no flag leaks out. A value that is no finite number passes
// through as it is: it is the caller's to see, not a plausible 0.
template <class Steps>
double Guarded(Steps steps) {
    FpScope scope;
    const double r = steps();
    if (!std::fetestexcept(kTrappedFlags)) return r;
    std::feclearexcept(kTrappedFlags);
    return 0;
}

}  // namespace

double TUnitObject::ConvertToBaseUnit(double Value) const {
    return Guarded([&] { return ToBase(*this, Value); });
}

double TUnitObject::ConvertFromBaseUnit(double Value) const {
    return Guarded([&] { return FromBase(*this, Value); });
}

double ConvertBetweenUnits(const TUnitObject& From, const TUnitObject& To, double Value) {
    return Guarded([&] { return FromBase(To, ToBase(From, Value)); });
}

std::int32_t TUnitList::GetUnitIndex(const ShortString& UnitName) const {
    for (std::int32_t i = 0; i < Count(); ++i)
        if (Items(i)->Name == UnitName) return i;
    return -1;
}

const TUnitObject* TUnitList::FindUnit(const ShortString& UnitName) const {
    const std::int32_t i = GetUnitIndex(UnitName);
    return i < 0 ? nullptr : Items(i);
}

double TUnitList::Convert(double Value, const ShortString& UnitName, const ShortString& ConvertTo) const {
    const TUnitObject* from = FindUnit(UnitName);
    const TUnitObject* to = FindUnit(ConvertTo);
    return from && to ? ConvertBetweenUnits(*from, *to, Value) : 0;
}

double TUnitList::ConvertToStandard(double Value, const ShortString& UnitName) const {
    const TUnitObject* unit = FindUnit(UnitName);
    return unit ? unit->ConvertToBaseUnit(Value) : 0;
}

double TUnitList::ConvertFromStandard(double Value, const ShortString& UnitName) const {
    const TUnitObject* unit = FindUnit(UnitName);
    return unit ? unit->ConvertFromBaseUnit(Value) : 0;
}

}  // namespace kx
