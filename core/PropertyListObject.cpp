#include "core/PropertyListObject.h"

#include <memory>
#include <numbers>

#include "core/UnitConstants.h"

namespace kx {

TPropertyList* GlobalPropertyList = nullptr;

namespace {

struct TPropertyRow {
    const char* PropertyName;
    std::int32_t PropertyIndex;
    const char* StandardUnit;
    const char* SIUnit;
    const char* EngUnit;
};

// The properties in list order. Several default unit names are not among
// their property's units ("mmHg", "kJ/m3", "W/Km2", "DEG", "cf", "Norm.m3",
// ...): they are texts of their own, and a lookup of them finds nothing.
constexpr TPropertyRow kProperties[] = {
    {"Undefined", 0, "-", "-", "-"},
    {"Pressure Differential", 1, "mbar", "bar", "mmHg"},
    {"Absolute Pressure", 2, "bar(a)", "bar(a)", "psi(a)"},
    {"Gauge Pressure", 3, "bar(g)", "bar(g)", "psi(g)"},
    {"Enthalpy", 4, "kJ/kg", "kJ/kg", "BTU/lb"},
    {"Entropy", 5, "kJ/kgK", "kJ/kgK", "BTU/lbF"},
    {"Energy", 6, "kJ", "kJ", "BTU"},
    {"Power", 7, "kW", "kW", "HP"},
    {"Heat Flow", 8, "kW", "kW", "BTU/h"},
    {"Heating Value", 9, "MJ/m3", "kJ/m3", "BTU/ft3"},
    {"Heat Rate", 10, "kJ/kWh", "kJ/kWh", "BTU/HPh"},
    {"Heat Capacity", 11, "kJ/kgK", "kJ/kgK", "BTU/lbF"},
    {"Heat Transfer Coefficient", 12, "kW/Km2", "W/Km2", "BTU/hft2F"},
    {"Mass", 13, "kg", "kg", "lb"},
    {"Mass Flow", 14, "kg/s", "kg/s", "lb/s"},
    {"Density", 15, "kg/m3", "kg/m3", "lb/ft3"},
    {"Specific Volume", 16, "m3/kg", "m3/kg", "ft3/lb"},
    {"Dynamic Viscosity", 17, "Pa.s", "Pa.s", "lbm/fts"},
    {"Kinematic Viscosity", 18, "m2/s", "m2/s", "lbm/fth"},
    {"Current", 19, "A", "A", "A"},
    {"Voltage", 20, "V", "V", "V"},
    {"Angle", 21, "\xB0", "rad", "DEG"},
    {"Rotational Speed", 22, "rpm", "rad/s", "rpm"},
    {"Acceleration", 23, "m/s2", "m/s2", "ft/s2"},
    {"Length", 24, "m", "m", "inch"},
    {"Surface", 25, "m2", "m2", "ft2"},
    {"Volume", 26, "m3", "m3", "cf"},
    {"Velocity", 27, "m/s", "m/s", "ft/s"},
    {"Volume Flow", 28, "m3/s", "m3/s", "cf/s"},
    {"Normalized Volume", 29, "Norm.m3", "Norm.m3", "scf"},
    {"Gas Constant", 30, "kJ/kgK", "kJ/kgK", "BTU/lb\xB0" "R"},
    {"Temperature", 31, "\xB0" "C", "\xB0" "C", "\xB0" "F"},
    {"Torque", 32, "Nm", "Nm", "lbft"},
    {"Force", 33, "N", "N", "lb(force)"},
    {"Vapour Fraction", 34, "-", "-", "Dec"},
    {"Thermal Conductivity", 35, "W/mK", "W/mK", "BTU/hftF"},
    {"Prandtl Number", 36, "-", "-", "-"},
    {"Surface Tension", 37, "N/m", "N/m", "lb/ft"},
    {"Molar Mass", 38, "kg/kmol", "kg/kmol", "lb/kmol"},
    {"Electric Conductivity", 39, "mS/cm", "mS/cm", "mS/Inch"},
    {"Joule Thomson Coefficient", 40, "K/bar", "K/bar", "\xB0" "F/psi"},
    {"Thermal Expansion", 41, "1/K", "1/K", "1/\xB0" "F"},
    {"Compressibility", 48, "-", "-", "-"},
};

struct TUnitRow {
    const char* Name;
    std::int32_t BaseProperty;
    double Offset;
    double Factor;  // units per standard unit (Reciprocal: unit value x standard value)
    bool Reciprocal = false;
};

// The units of every property in list order. Factors of British and US
// units are computed from the conversion constants in double arithmetic;
// the others are the table's own numbers ("rad" is 1/57.29578, not pi/180).
// "eff%" is the efficiency in % of a heat rate in kJ/kWh: 360000 / v.
// Indices 42 to 47 belong to no property and are filed under "Undefined".
constexpr TUnitRow kUnits[] = {
    {"-", 0, 0, 1},
    {"mbar", 1, 0, 1},
    {"bar", 1, 0, 0.001},
    {"psi", 1, 0, 0.001 / barPerPsi},
    {"lb/ft2", 1, 0, 144 / barPerPsi / 1000},
    {"inch Hg@(32\xB0" "F)", 1, 0, 0.75006375 / mPerInch / 1000},
    {"mm Hg(@0\xB0" "C)", 1, 0, 0.75006375},
    {"ft H2O(@39.2\xB0" "F)", 1, 0, 100 / StandardGravity / 1000 / mPerFt},
    {"inch H2O(@39.2\xB0" "F)", 1, 0, 100 / StandardGravity / 1000 / mPerInch},
    {"mm H2O(@4\xB0" "C)", 1, 0, 100 / StandardGravity},
    {"Pa", 1, 0, 100},
    {"kPa", 1, 0, 0.1},
    {"MPa", 1, 0, 0.0001},
    {"atm", 1, 0, 1 / 1013.25},
    {"Torr", 1, 0, 0.75006375},
    {"kg/cm2", 1, 0, 1 / StandardGravity / 100},
    {"at", 1, 0, 1 / StandardGravity / 100},
    {"bar(a)", 2, 0, 1},
    {"psi(a)", 2, 0, 1 / barPerPsi},
    {"lb/ft2(a)", 2, 0, 144 / barPerPsi},
    {"inch Hg@(a)(32\xB0" "F)", 2, 0, 750.06375 / 1000 / mPerInch},
    {"mm Hg(a)(@0\xB0" "C)", 2, 0, 750.06375},
    {"ft H2O(a)(@39.2\xB0" "F)", 2, 0, 1e5 / StandardGravity / 1000 / mPerFt},
    {"inch H2O(a)(@39.2\xB0" "F)", 2, 0, 1e5 / StandardGravity / 1000 / mPerInch},
    {"mm H2O(a)(@4\xB0" "C)", 2, 0, 1e5 / StandardGravity},
    {"Pa(a)", 2, 0, 100000},
    {"kPa(a)", 2, 0, 100},
    {"MPa(a)", 2, 0, 0.1},
    {"mbar(a)", 2, 0, 1000},
    {"atm(a)", 2, 0, 1 / 1.01325},
    {"Torr(a)", 2, 0, 750.06375},
    {"kg/cm2(a)", 2, 0, 10 / StandardGravity},
    {"ata", 2, 0, 10 / StandardGravity},
    {"bar(g)", 3, 0, 1},
    {"psi(g)", 3, 0, 1 / barPerPsi},
    {"lb/ft2(g)", 3, 0, 144 / barPerPsi},
    {"inch Hg@(g)(32\xB0" "F)", 3, 0, 750.06375 / 1000 / mPerInch},
    {"mm Hg(g)(@0\xB0" "C)", 3, 0, 750.06375},
    {"ft H2O(g)(@39.2\xB0" "F)", 3, 0, 1e5 / StandardGravity / 1000 / mPerFt},
    {"inch H2O(g)(@39.2\xB0" "F)", 3, 0, 1e5 / StandardGravity / 1000 / mPerInch},
    {"mm H2O(g)(@0\xB0" "C)", 3, 0, 1e5 / StandardGravity},
    {"Pa(g)", 3, 0, 100000},
    {"kPa(g)", 3, 0, 100},
    {"MPa(g)", 3, 0, 0.1},
    {"mbar(g)", 3, 0, 1000},
    {"atm(g)", 3, 0, 1 / 1.01325},
    {"Torr(g)", 3, 0, 750.06375},
    {"kg/cm2(g)", 3, 0, 10 / StandardGravity},
    {"ato", 3, 0, 10 / StandardGravity},
    {"kJ/kg", 4, 0, 1},
    {"BTU/lb", 4, 0, kgPerLb / kJPerBTU},
    {"ft (Head)", 4, 0, 1000 / StandardGravity / mPerFt},
    {"m (Head)", 4, 0, 1000 / StandardGravity},
    {"kJ/kgK", 5, 0, 1},
    {"BTU/lbF", 5, 0, kgPerLb / 1.8 / kJPerBTU},
    {"kJ", 6, 0, 1},
    {"MJ", 6, 0, 0.001},
    {"kWh", 6, 0, 1.0 / 3600},
    {"BTU", 6, 0, 1 / kJPerBTU},
    {"HPh", 6, 0, 1 / kWPerHP / 3600},
    {"kcal", 6, 0, 1 / 4.1868},
    {"kW", 7, 0, 1},
    {"HP", 7, 0, 1 / kWPerHP},
    {"pk", 7, 0, 1 / 0.735499},
    {"ft.lb(force)/s", 7, 0, 1000 / StandardGravity / kgPerLb / mPerFt},
    {"ft.lb(force)/m", 7, 0, 1000 / StandardGravity / kgPerLb / mPerFt * 60},
    {"kW", 8, 0, 1},
    {"MW", 8, 0, 0.001},
    {"BTU/s", 8, 0, 1 / kJPerBTU},
    {"BTU/m", 8, 0, 60 / kJPerBTU},
    {"BTU/h", 8, 0, 3600 / kJPerBTU},
    {"BoilerHP", 8, 0, 1 / 9.81},
    {"MJ/m3", 9, 0, 1},
    {"BTU/ft3", 9, 0, 1000 * mPerFt * mPerFt * mPerFt / kJPerBTU},
    {"kJ/kWh", 10, 0, 1},
    {"BTU/kWh", 10, 0, 1 / kJPerBTU},
    {"BTU/HPh", 10, 0, kWPerHP / kJPerBTU},
    {"eff%", 10, 0, 360000, true},
    {"kJ/kgK", 11, 0, 1},
    {"BTU/lbF", 11, 0, kgPerLb / 1.8 / kJPerBTU},
    {"kW/m2K", 12, 0, 1},
    {"BTU/ft2\xB0" "Fh", 12, 0, 3600 * mPerFt * mPerFt / kJPerBTU / 1.8},
    {"kg", 13, 0, 1},
    {"lb", 13, 0, 1 / kgPerLb},
    {"gr", 13, 0, 15432.358},
    {"oz", 13, 0, 35.274},
    {"stone", 13, 0, 0.157473},
    {"metric ton", 13, 0, 0.001},
    {"long(UK) ton", 13, 0, 0.0009842064392690496},
    {"short(US) ton", 13, 0, 0.001102311359527999},
    {"kg/s", 14, 0, 1},
    {"kg/h", 14, 0, 3600},
    {"lb/s", 14, 0, 1 / kgPerLb},
    {"oz/s", 14, 0, 35.274},
    {"Ton/day", 14, 0, 86.4},
    {"kg/m3", 15, 0, 1},
    {"lb/in3", 15, 0, mPerInch * mPerInch * mPerInch / kgPerLb},
    {"lb/ft3", 15, 0, mPerFt * mPerFt * mPerFt / kgPerLb},
    {"oz/in3", 15, 0, 0.00057797174728},
    {"oz/ft3", 15, 0, 0.9987351792998396},
    {"m3/kg", 16, 0, 1},
    {"ft3/lb", 16, 0, kgPerLb / mPerFt / mPerFt / mPerFt},
    {"USgal/lb", 16, 0, kgPerLb / m3PerUSGallon},
    {"UKgal/lb", 16, 0, kgPerLb / m3PerUKGallon},
    {"Pa.s", 17, 0, 1},
    {"lb/(ft.s)", 17, 0, mPerFt / kgPerLb},
    {"lb/(ft.h)", 17, 0, 3600 * mPerFt / kgPerLb},
    {"lb(force)s/ft2", 17, 0, mPerFt * mPerFt / kgPerLb / StandardGravity},
    {"P", 17, 0, 10},
    {"cP", 17, 0, 1000},
    {"kg/m.s", 17, 0, 1},
    {"m2/s", 18, 0, 1},
    {"ft2/s", 18, 0, 1 / mPerFt / mPerFt},
    {"St", 18, 0, 10000},
    {"cSt", 18, 0, 1000000},
    {"A", 19, 0, 1},
    {"kA", 19, 0, 0.001},
    {"V", 20, 0, 1},
    {"kV", 20, 0, 0.001},
    {"\xB0", 21, 0, 1},
    {"deg(angle)", 21, 0, 1},
    {"rad", 21, 0, 1 / 57.29578},
    {"grad(dec)", 21, 0, 400.0 / 360.0},
    {"rpm", 22, 0, 1},
    {"rad/sec", 22, 0, 2 * std::numbers::pi / 60},
    {"Hz", 22, 0, 1.0 / 60},
    {"m/s2", 23, 0, 1},
    {"inch/s2", 23, 0, 1 / mPerInch},
    {"ft/s2", 23, 0, 1 / mPerFt},
    {"m", 24, 0, 1},
    {"mm", 24, 0, 1000},
    {"inch", 24, 0, 1 / mPerInch},
    {"ft", 24, 0, 1 / mPerFt},
    {"yard", 24, 0, 1.0936},
    {"mile", 24, 0, 1 / 1609.344},
    {"NauticMile", 24, 0, 1.0 / 1853},
    {"Rod", 24, 0, 1 / 5.0292},
    {"m2", 25, 0, 1},
    {"inch2", 25, 0, 1 / mPerInch / mPerInch},
    {"ft2", 25, 0, 1 / mPerFt / mPerFt},
    {"m3", 26, 0, 1},
    {"inch3", 26, 0, 1 / mPerInch / mPerInch / mPerInch},
    {"ft3", 26, 0, 1 / mPerFt / mPerFt / mPerFt},
    {"UKgal", 26, 0, 1 / m3PerUKGallon},
    {"USgal", 26, 0, 1 / m3PerUSGallon},
    {"quart", 26, 0, 4 / m3PerUSGallon},
    {"Imp Pint", 26, 0, 1759.726890386612},
    {"UK Barrel", 26, 0, 6.110601894286587},
    {"US Barrel", 26, 0, 8.386447500838646},
    {"PetrBarrel", 26, 0, 6.298934850116845},
    {"bbl", 26, 0, 1 / 0.158987},
    {"m/s", 27, 0, 1},
    {"inch/s", 27, 0, 1 / mPerInch},
    {"ft/s", 27, 0, 1 / mPerFt},
    {"yard/s", 27, 0, 1.0936},
    {"mile/h", 27, 0, 3600 / 1609.344},
    {"knots", 27, 0, 3600 / 1851.84},
    {"Mach(0\xB0" "C)", 27, 0, 1 / 333.464},
    {"km/h", 27, 0, 3.6},
    {"m3/s", 28, 0, 1},
    {"m3/h", 28, 0, 3600},
    {"inch3/s", 28, 0, 1 / mPerInch / mPerInch / mPerInch},
    {"ft3/s", 28, 0, 1 / mPerFt / mPerFt / mPerFt},
    {"CFM (ft3/min)", 28, 0, 60 / mPerFt / mPerFt / mPerFt},
    {"CFH (ft3/h)", 28, 0, 3600 / mPerFt / mPerFt / mPerFt},
    {"UKgal/h", 28, 0, 3600 / m3PerUKGallon},
    {"USgal/h", 28, 0, 3600 / m3PerUSGallon},
    {"UKgal/min", 28, 0, 60 / m3PerUKGallon},
    {"USgal/min", 28, 0, 60 / m3PerUSGallon},
    {"MIGD", 28, 0, 86400 / m3PerUKGallon / 1e6},
    {"Nm3", 29, 0, 1},
    {"scf", 29, 0, 37.32579},
    {"Sm3", 29, 0, 10.6871201928},
    {"kJ/kgK", 30, 0, 1},
    {"BTU/lbR", 30, 0, kgPerLb / 1.8 / kJPerBTU},
    {"psi.ft3/lbR", 30, 0, kgPerLb / 1.8 / barPerPsi / mPerFt / mPerFt / mPerFt / 100},
    {"ft.lb(force)/lbR", 30, 0, 1000 / (StandardGravity * mPerFt * 1.8)},
    {"\xB0" "C", 31, 0, 1},
    {"\xB0" "F", 31, 32, 1.8},
    {"K", 31, 273.15, 1},
    {"\xB0" "R", 31, 273.15 * 1.8, 1.8},
    {"\xB0" "Reaumur", 31, 0, 0.8},
    {"Nm", 32, 0, 1},
    {"ft.lb(force)", 32, 0, 1 / StandardGravity / mPerFt / kgPerLb},
    {"in.lb(force)", 32, 0, 1 / StandardGravity / kgPerLb / mPerInch},
    {"N", 33, 0, 1},
    {"lb(force)", 33, 0, 1 / (StandardGravity * kgPerLb)},
    {"kg(force)", 33, 0, 1 / StandardGravity},
    {"kip ", 33, 0, 1 / StandardGravity / kgPerLb / 1000},
    {"-", 34, 0, 1},
    {"Dec [%]", 34, 0, 100},
    {"W/mK", 35, 0, 1},
    {"BTU/hFft", 35, 0, 3.6 / kJPerBTU * mPerFt / 1.8},
    {"-", 36, 0, 1},
    {"N/m", 37, 0, 1},
    {"lb(force)/inch", 37, 0, mPerInch / (StandardGravity * kgPerLb)},
    {"lb(force)/ft", 37, 0, mPerFt / StandardGravity / kgPerLb},
    {"kg/kmol", 38, 0, 1},
    {"lb/kmol", 38, 0, 1 / kgPerLb},
    {"mS/cm", 39, 0, 1},
    {"mS/Inch", 39, 0, 2.54},
    {"K/bar", 40, 0, 1},
    {"K/MPa", 40, 0, 10},
    {"\xB0" "F/psi", 40, 0, 1.8 * barPerPsi},
    {"1/K", 41, 0, 1},
    {"1/\xB0" "F", 41, 0, 1 / 1.8},
    {"kJ/kmolK", 42, 0, 1},
    {"1/kmol", 43, 0, 1},
    {"C", 44, 0, 1},
    {"C/kmol", 45, 0, 1},
    {"kJ/K", 46, 0, 1},
    {"kW/m2K4", 47, 0, 1},
    {"-", 48, 0, 1},
};

}  // namespace

TPropertyList::TPropertyList() {
    for (const TPropertyRow& p : kProperties)
        AddProperty(p.PropertyName, p.PropertyIndex, p.StandardUnit, p.SIUnit, p.EngUnit);
    for (const TUnitRow& u : kUnits) AddUnit(u.Name, u.BaseProperty, u.Offset, u.Factor, u.Reciprocal);
}

void TPropertyList::AddProperty(const ShortString& PropertyName, std::int32_t PropertyIndex,
                                const ShortString& StandardUnit, const ShortString& SIUnit,
                                const ShortString& EngUnit) {
    auto p = std::make_unique<TPropertyObject>();
    p->PropertyName = PropertyName;
    p->PropertyIndex = PropertyIndex;
    p->StandardUnit = StandardUnit;
    p->SIUnit = SIUnit;
    p->EngUnit = EngUnit;
    positionOfIndex_.emplace(PropertyIndex, Add(std::move(p)));
}

void TPropertyList::AddUnit(const ShortString& Name, std::int32_t BaseProperty, double Offset, double Factor,
                            bool Reciprocal) {
    const std::int32_t position = GetIndexFromPropertyIndex(BaseProperty);
    if (position < 0 || position >= Count()) return;  // no property to hold it
    auto u = std::make_unique<TUnitObject>();
    u->Name = Name;
    u->BaseProperty = BaseProperty;
    u->Offset = Offset;
    u->Factor = Factor;
    u->Reciprocal = Reciprocal;
    const TUnitObject* added = u.get();
    Items(position)->UnitList.Add(std::move(u));
    // A name already held at a lower position (or earlier in this list)
    // stays the first match.
    const std::uint64_t bit = position < 64 ? std::uint64_t(1) << position : 0;
    auto [it, inserted] = unitIndex_.try_emplace(Name.str(), TUnitEntry{position, added, bit});
    if (inserted) return;
    it->second.Positions |= bit;
    if (position < it->second.Position) {
        it->second.Position = position;
        it->second.Unit = added;
    }
}

void TPropertyList::CreatePropertyList(TStrings& List) const {
    List.Clear();
    for (std::int32_t i = 0; i < Count(); ++i) List.Add(Items(i)->PropertyName);
}

std::int32_t TPropertyList::GetIndexFromPropertyName(const ShortString& PropertyName) const {
    for (std::int32_t i = 0; i < Count(); ++i)
        if (Items(i)->PropertyName == PropertyName) return i;
    return 0;
}

ShortString TPropertyList::GetPropertyNameFromIndex(std::int32_t PropertyIndex) const {
    for (std::int32_t i = 0; i < Count(); ++i)
        if (Items(i)->PropertyIndex == PropertyIndex) return Items(i)->PropertyName;
    return {};
}

std::int32_t TPropertyList::GetIndexFromPropertyIndex(std::int32_t PropertyIndex) const {
    const auto it = positionOfIndex_.find(PropertyIndex);
    return it == positionOfIndex_.end() ? 0 : it->second;
}

const TPropertyObject* TPropertyList::PropertyFor(std::int32_t PropertyIndex) const {
    return Count() > 0 ? Items(GetIndexFromPropertyIndex(PropertyIndex)) : nullptr;
}

ShortString TPropertyList::GetPropertyStandardUnit(std::int32_t PropertyIndex, std::int32_t UnitSystem) const {
    const TPropertyObject* p = PropertyFor(PropertyIndex);
    if (!p) return {};
    if (UnitSystem == 0) return p->SIUnit;
    if (UnitSystem == 1) return p->EngUnit;
    return {};
}

void TPropertyList::CreateUnitListFromPropertyIndex(TStrings& List, std::int32_t PropertyIndex) const {
    List.Clear();
    const TPropertyObject* p = PropertyFor(PropertyIndex);
    if (!p) return;
    for (std::int32_t i = 0; i < p->UnitList.Count(); ++i) List.Add(p->UnitList.Items(i)->Name);
}

void TPropertyList::CreateUnitListFromPropertyName(TStrings& List, const ShortString& PropertyName) const {
    if (Count() == 0) {
        List.Clear();
        return;
    }
    CreateUnitListFromPropertyIndex(List, Items(GetIndexFromPropertyName(PropertyName))->PropertyIndex);
}

const TUnitObject* TPropertyList::FindUnit(const ShortString& UnitName, std::int32_t& Position) const {
    const auto it = unitIndex_.find(UnitName.view());
    if (it == unitIndex_.end()) {
        Position = -1;
        return nullptr;
    }
    Position = it->second.Position;
    return it->second.Unit;
}

std::int32_t TPropertyList::GetIndexFromUnitName(const ShortString& UnitName) const {
    std::int32_t position;
    FindUnit(UnitName, position);
    return position;
}

double TPropertyList::Convert(double Value, const ShortString& UnitName, const ShortString& ConvertTo) const {
    std::int32_t position;
    const TUnitObject* from = FindUnit(UnitName, position);
    if (!from) return 0;
    const TUnitObject* to = Items(position)->UnitList.FindUnit(ConvertTo);
    return to ? ConvertBetweenUnits(*from, *to, Value) : 0;
}

double TPropertyList::ConvertToStandard(double Value, const ShortString& UnitName) const {
    std::int32_t position;
    const TUnitObject* u = FindUnit(UnitName, position);
    return u ? u->ConvertToBaseUnit(Value) : 0;
}

double TPropertyList::ConvertFromStandard(double Value, const ShortString& UnitName) const {
    std::int32_t position;
    const TUnitObject* u = FindUnit(UnitName, position);
    return u ? u->ConvertFromBaseUnit(Value) : 0;
}

std::int32_t TPropertyList::PropertyIndexForUnit(const ShortString& UnitName) const {
    return GetIndexFromUnitName(UnitName);
}

std::int32_t TPropertyList::BasePropertyForUnit(const ShortString& UnitName) const {
    std::int32_t position;
    const TUnitObject* u = FindUnit(UnitName, position);
    return u ? u->BaseProperty : -1;
}

bool TPropertyList::IsValidUnitForBaseProperty(const ShortString& UnitStr, std::int32_t PropertyIndex) const {
    if (Count() == 0) return false;
    const std::int32_t position = GetIndexFromPropertyIndex(PropertyIndex);
    if (position >= 64) return Items(position)->UnitList.GetUnitIndex(UnitStr) >= 0;
    const auto it = unitIndex_.find(UnitStr.view());
    return it != unitIndex_.end() && (it->second.Positions >> position & 1) != 0;
}

bool TPropertyList::UnitExists(const ShortString& UnitName) const { return GetIndexFromUnitName(UnitName) >= 0; }

void PropertyListObject_Initialize() {
    if (!GlobalPropertyList) GlobalPropertyList = new TPropertyList();
}

void PropertyListObject_Finalize() {
    delete GlobalPropertyList;
    GlobalPropertyList = nullptr;
}

}  // namespace kx
