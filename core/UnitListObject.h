// Units of measure: one unit is a linear map from the standard unit of its
// property, and a property's units form one owning list with lookup by name
// and conversion through the standard unit.
#pragma once

#include <cstdint>

#include "core/SysClasses.h"
#include "core/SysString.h"

namespace kx {

class TUnitObject {
public:
    ShortString Name;               // as users type it; matched exactly
    std::int32_t BaseProperty = 0;  // property index of the quantity measured
    double Offset = 0;              // the value in this unit at 0 in the standard unit
    double Factor = 0;              // units per standard unit
    // A reciprocal unit measures the inverse of the standard unit: a value v
    // in the standard unit is Offset + Factor / v here (an efficiency in %
    // from a heat rate in kJ/kWh: 360000 / v).
    bool Reciprocal = false;

    // (Value - Offset) / Factor, the value in the standard unit; 0 where the
    // arithmetic fails (a zero factor, an overflow). A value that is no
    // finite number comes back as such.
    double ConvertToBaseUnit(double Value) const;
    // Offset + Factor * Value, the value in this unit; 0 where it fails.
    double ConvertFromBaseUnit(double Value) const;
};

// Value in unit From taken to unit To through the standard unit; 0 where a
// step fails. The caller's floating-point status flags are left as they were.
double ConvertBetweenUnits(const TUnitObject& From, const TUnitObject& To, double Value);

// The units of one property in the order they were added; the list owns them
// and frees them from the last to the first.
class TUnitList : public TObjectList<TUnitObject> {
public:
    // Position of the first unit named exactly UnitName; -1 when there is none.
    std::int32_t GetUnitIndex(const ShortString& UnitName) const;
    // The first unit named exactly UnitName; null when there is none.
    const TUnitObject* FindUnit(const ShortString& UnitName) const;

    // Each gives 0 when a name is not in the list or the arithmetic fails.
    double Convert(double Value, const ShortString& UnitName, const ShortString& ConvertTo) const;
    double ConvertToStandard(double Value, const ShortString& UnitName) const;
    double ConvertFromStandard(double Value, const ShortString& UnitName) const;
};

}  // namespace kx
