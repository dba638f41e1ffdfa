// The table of the physical properties the system knows, each with its units
// of measure (43 properties, 213 units). The libraries take and give every
// value in a property's standard unit; the front ends use the table to offer
// units, check a unit typed by a user against an argument's property and
// convert between that unit and the standard unit.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "core/SysClasses.h"
#include "core/SysString.h"
#include "core/UnitListObject.h"

namespace kx {

class TPropertyObject {
public:
    ShortString PropertyName;
    std::int32_t PropertyIndex = 0;  // the integer by which registrations name the property
    ShortString StandardUnit;        // the unit of the libraries
    ShortString SIUnit;              // default unit of the SI unit system
    ShortString EngUnit;             // default unit of the engineering unit system
    TUnitList UnitList;
};

// The whole table, built by the constructor and never changed afterwards.
// A property's position is its index for positions 0 to 41; position 42
// holds index 48. Every search answers what a scan from position 0 that
// stops at the first match would find; lookups that find nothing answer -1 (the two lookups of a property
// by name or index: 0, the position of "Undefined"), conversions 0, texts
// the empty text and Booleans false.
class TPropertyList : public TObjectList<TPropertyObject> {
public:
    TPropertyList();

    void AddProperty(const ShortString& PropertyName, std::int32_t PropertyIndex, const ShortString& StandardUnit,
                     const ShortString& SIUnit, const ShortString& EngUnit);
    // Appends the unit to the list of the property at
    // GetIndexFromPropertyIndex(BaseProperty): an index that no property
    // carries files the unit under "Undefined".
    void AddUnit(const ShortString& Name, std::int32_t BaseProperty, double Offset, double Factor,
                 bool Reciprocal = false);

    void CreatePropertyList(TStrings& List) const;
    std::int32_t GetIndexFromPropertyName(const ShortString& PropertyName) const;
    ShortString GetPropertyNameFromIndex(std::int32_t PropertyIndex) const;
    std::int32_t GetIndexFromPropertyIndex(std::int32_t PropertyIndex) const;
    // SIUnit for UnitSystem 0, EngUnit for 1, else the empty text.
    ShortString GetPropertyStandardUnit(std::int32_t PropertyIndex, std::int32_t UnitSystem) const;
    void CreateUnitListFromPropertyIndex(TStrings& List, std::int32_t PropertyIndex) const;
    void CreateUnitListFromPropertyName(TStrings& List, const ShortString& PropertyName) const;

    // Position of the first property whose units hold the name; -1 when none.
    std::int32_t GetIndexFromUnitName(const ShortString& UnitName) const;
    // Converts within the property found by UnitName; 0 when ConvertTo is
    // not a unit of that same property.
    double Convert(double Value, const ShortString& UnitName, const ShortString& ConvertTo) const;
    double ConvertToStandard(double Value, const ShortString& UnitName) const;
    double ConvertFromStandard(double Value, const ShortString& UnitName) const;
    std::int32_t PropertyIndexForUnit(const ShortString& UnitName) const;
    std::int32_t BasePropertyForUnit(const ShortString& UnitName) const;
    bool IsValidUnitForBaseProperty(const ShortString& UnitStr, std::int32_t PropertyIndex) const;
    bool UnitExists(const ShortString& UnitName) const;

private:
    // The first unit of that name in table order, and its property's position.
    const TUnitObject* FindUnit(const ShortString& UnitName, std::int32_t& Position) const;
    // The property at GetIndexFromPropertyIndex; null only for an empty list.
    const TPropertyObject* PropertyFor(std::int32_t PropertyIndex) const;

    // Indexes kept by AddProperty and AddUnit so that a unit typed in every
    // argument of every worksheet call is found by one hash look-up instead
    // of a scan of the whole table: per unit name the first unit in table
    // order with its position and the set of positions holding the name
    // (positions from 64 on are not in the set and are scanned); per
    // property index its first position.
    struct TUnitEntry {
        std::int32_t Position;
        const TUnitObject* Unit;
        std::uint64_t Positions;
    };
    struct TNameHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    std::unordered_map<std::string, TUnitEntry, TNameHash, std::equal_to<>> unitIndex_;
    std::unordered_map<std::int32_t, std::int32_t> positionOfIndex_;
};

// The process-wide table: created by PropertyListObject_Initialize, freed by
// PropertyListObject_Finalize; each deliverable calls both from its one
// place of module start and end.
extern TPropertyList* GlobalPropertyList;
void PropertyListObject_Initialize();
void PropertyListObject_Finalize();

}  // namespace kx
