#include <gtest/gtest.h>

#include <cfenv>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "core/PropertyListObject.h"
#include "core/UnitListObject.h"

using kx::ShortString;
using kx::TPropertyList;

namespace {

// The property and unit table as published: every unit, in the order of its
// property's list, with its factor (units per standard unit) and offset as
// printed. Units of indices 42 to 47 stand in the list of "Undefined".
struct UnitRow {
    const char* name;
    int property;
    double offset;
    double factor;
};
const UnitRow kPublishedUnits[] = {
    {"-", 0, 0, 1},
    {"mbar", 1, 0, 1},
    {"bar", 1, 0, 0.001},
    {"psi", 1, 0, 0.01450377281376055},
    {"lb/ft2", 1, 0, 2.088543285181519},
    {"inch Hg@(32\xB0" "F)", 1, 0, 0.029530068897637797},
    {"mm Hg(@0\xB0" "C)", 1, 0, 0.75006375},
    {"ft H2O(@39.2\xB0" "F)", 1, 0, 0.03345525633129687},
    {"inch H2O(@39.2\xB0" "F)", 1, 0, 0.40146307597556236},
    {"mm H2O(@4\xB0" "C)", 1, 0, 10.197162129779283},
    {"Pa", 1, 0, 100},
    {"kPa", 1, 0, 0.1},
    {"MPa", 1, 0, 0.0001},
    {"atm", 1, 0, 0.0009869232667160128},
    {"Torr", 1, 0, 0.75006375},
    {"kg/cm2", 1, 0, 0.0010197162129779282},
    {"at", 1, 0, 0.0010197162129779282},
    {"bar(a)", 2, 0, 1},
    {"psi(a)", 2, 0, 14.503772813760548},
    {"lb/ft2(a)", 2, 0, 2088.543285181519},
    {"inch Hg@(a)(32\xB0" "F)", 2, 0, 29.530068897637797},
    {"mm Hg(a)(@0\xB0" "C)", 2, 0, 750.06375},
    {"ft H2O(a)(@39.2\xB0" "F)", 2, 0, 33.455256331296866},
    {"inch H2O(a)(@39.2\xB0" "F)", 2, 0, 401.46307597556233},
    {"mm H2O(a)(@4\xB0" "C)", 2, 0, 10197.162129779283},
    {"Pa(a)", 2, 0, 100000},
    {"kPa(a)", 2, 0, 100},
    {"MPa(a)", 2, 0, 0.1},
    {"mbar(a)", 2, 0, 1000},
    {"atm(a)", 2, 0, 0.9869232667160128},
    {"Torr(a)", 2, 0, 750.06375},
    {"kg/cm2(a)", 2, 0, 1.0197162129779282},
    {"ata", 2, 0, 1.0197162129779282},
    {"bar(g)", 3, 0, 1},
    {"psi(g)", 3, 0, 14.503772813760548},
    {"lb/ft2(g)", 3, 0, 2088.543285181519},
    {"inch Hg@(g)(32\xB0" "F)", 3, 0, 29.530068897637797},
    {"mm Hg(g)(@0\xB0" "C)", 3, 0, 750.06375},
    {"ft H2O(g)(@39.2\xB0" "F)", 3, 0, 33.455256331296866},
    {"inch H2O(g)(@39.2\xB0" "F)", 3, 0, 401.46307597556233},
    {"mm H2O(g)(@0\xB0" "C)", 3, 0, 10197.162129779283},
    {"Pa(g)", 3, 0, 100000},
    {"kPa(g)", 3, 0, 100},
    {"MPa(g)", 3, 0, 0.1},
    {"mbar(g)", 3, 0, 1000},
    {"atm(g)", 3, 0, 0.9869232667160128},
    {"Torr(g)", 3, 0, 750.06375},
    {"kg/cm2(g)", 3, 0, 1.0197162129779282},
    {"ato", 3, 0, 1.0197162129779282},
    {"kJ/kg", 4, 0, 1},
    {"BTU/lb", 4, 0, 0.4299225823084272},
    {"ft (Head)", 4, 0, 334.5525633129687},
    {"m (Head)", 4, 0, 101.97162129779284},
    {"kJ/kgK", 5, 0, 1},
    {"BTU/lbF", 5, 0, 0.23884587906023733},
    {"kJ", 6, 0, 1},
    {"MJ", 6, 0, 0.001},
    {"kWh", 6, 0, 0.0002777777777777778},
    {"BTU", 6, 0, 0.9478169879134378},
    {"HPh", 6, 0, 0.00037250612180285636},
    {"kcal", 6, 0, 0.23884589662749595},
    {"kW", 7, 0, 1},
    {"HP", 7, 0, 1.341022038490283},
    {"pk", 7, 0, 1.3596211551613258},
    {"ft.lb(force)/s", 7, 0, 737.5621004958828},
    {"ft.lb(force)/m", 7, 0, 44253.726029752965},
    {"kW", 8, 0, 1},
    {"MW", 8, 0, 0.001},
    {"BTU/s", 8, 0, 0.9478169879134378},
    {"BTU/m", 8, 0, 56.86901927480627},
    {"BTU/h", 8, 0, 3412.141156488376},
    {"BoilerHP", 8, 0, 0.1019367991845056},
    {"MJ/m3", 9, 0, 1},
    {"BTU/ft3", 9, 0, 26.839188244036325},
    {"kJ/kWh", 10, 0, 1},
    {"BTU/kWh", 10, 0, 0.9478169879134378},
    {"BTU/HPh", 10, 0, 0.7067870331053517},
    {"eff%", 10, 0, 360000},
    {"kJ/kgK", 11, 0, 1},
    {"BTU/lbF", 11, 0, 0.23884587906023733},
    {"kW/m2K", 12, 0, 1},
    {"BTU/ft2\xB0" "Fh", 12, 0, 176.11015908160317},
    {"kg", 13, 0, 1},
    {"lb", 13, 0, 2.2046224760379585},
    {"gr", 13, 0, 15432.358},
    {"oz", 13, 0, 35.274},
    {"stone", 13, 0, 0.157473},
    {"metric ton", 13, 0, 0.001},
    {"long(UK) ton", 13, 0, 0.0009842064392690496},
    {"short(US) ton", 13, 0, 0.001102311359527999},
    {"kg/s", 14, 0, 1},
    {"kg/h", 14, 0, 3600},
    {"lb/s", 14, 0, 2.2046224760379585},
    {"oz/s", 14, 0, 35.274},
    {"Ton/day", 14, 0, 86.4},
    {"kg/m3", 15, 0, 1},
    {"lb/in3", 15, 0, 3.612728961067249e-05},
    {"lb/ft3", 15, 0, 0.06242795644724204},
    {"oz/in3", 15, 0, 0.00057797174728},
    {"oz/ft3", 15, 0, 0.9987351792998396},
    {"m3/kg", 16, 0, 1},
    {"ft3/lb", 16, 0, 16.018464433400148},
    {"USgal/lb", 16, 0, 119.8264284046228},
    {"UKgal/lb", 16, 0, 99.77637926217915},
    {"Pa.s", 17, 0, 1},
    {"lb/(ft.s)", 17, 0, 0.6719689306963696},
    {"lb/(ft.h)", 17, 0, 2419.08815050693},
    {"lb(force)s/ft2", 17, 0, 0.02088543285181519},
    {"P", 17, 0, 10},
    {"cP", 17, 0, 1000},
    {"kg/m.s", 17, 0, 1},
    {"m2/s", 18, 0, 1},
    {"ft2/s", 18, 0, 10.763910416709725},
    {"St", 18, 0, 10000},
    {"cSt", 18, 0, 1000000},
    {"A", 19, 0, 1},
    {"kA", 19, 0, 0.001},
    {"V", 20, 0, 1},
    {"kV", 20, 0, 0.001},
    {"\xB0", 21, 0, 1},
    {"deg(angle)", 21, 0, 1},
    {"rad", 21, 0, 0.01745329237161969},
    {"grad(dec)", 21, 0, 1.1111111111111112},
    {"rpm", 22, 0, 1},
    {"rad/sec", 22, 0, 0.10471975511965977},
    {"Hz", 22, 0, 0.016666666666666666},
    {"m/s2", 23, 0, 1},
    {"inch/s2", 23, 0, 39.37007874015748},
    {"ft/s2", 23, 0, 3.280839895013124},
    {"m", 24, 0, 1},
    {"mm", 24, 0, 1000},
    {"inch", 24, 0, 39.37007874015748},
    {"ft", 24, 0, 3.280839895013124},
    {"yard", 24, 0, 1.0936},
    {"mile", 24, 0, 0.0006213711922373339},
    {"NauticMile", 24, 0, 0.0005396654074473826},
    {"Rod", 24, 0, 0.19883878151594686},
    {"m2", 25, 0, 1},
    {"inch2", 25, 0, 1550.0031000062002},
    {"ft2", 25, 0, 10.763910416709725},
    {"m3", 26, 0, 1},
    {"inch3", 26, 0, 61023.74409473229},
    {"ft3", 26, 0, 35.31466672148861},
    {"UKgal", 26, 0, 219.96924829908778},
    {"USgal", 26, 0, 264.1720372841846},
    {"quart", 26, 0, 1056.6881491367385},
    {"Imp Pint", 26, 0, 1759.726890386612},
    {"UK Barrel", 26, 0, 6.110601894286587},
    {"US Barrel", 26, 0, 8.386447500838646},
    {"PetrBarrel", 26, 0, 6.298934850116845},
    {"bbl", 26, 0, 6.289822438312567},
    {"m/s", 27, 0, 1},
    {"inch/s", 27, 0, 39.37007874015748},
    {"ft/s", 27, 0, 3.280839895013124},
    {"yard/s", 27, 0, 1.0936},
    {"mile/h", 27, 0, 2.236936292054402},
    {"knots", 27, 0, 1.944012441679627},
    {"Mach(0\xB0" "C)", 27, 0, 0.002998824460811362},
    {"km/h", 27, 0, 3.6},
    {"m3/s", 28, 0, 1},
    {"m3/h", 28, 0, 3600},
    {"inch3/s", 28, 0, 61023.74409473229},
    {"ft3/s", 28, 0, 35.31466672148861},
    {"CFM (ft3/min)", 28, 0, 2118.8800032893164},
    {"CFH (ft3/h)", 28, 0, 127132.80019735896},
    {"UKgal/h", 28, 0, 791889.293876716},
    {"USgal/h", 28, 0, 951019.3342230647},
    {"UKgal/min", 28, 0, 13198.154897945267},
    {"USgal/min", 28, 0, 15850.32223705108},
    {"MIGD", 28, 0, 19.005343053041187},
    {"Nm3", 29, 0, 1},
    {"scf", 29, 0, 37.32579},
    {"Sm3", 29, 0, 10.6871201928},
    {"kJ/kgK", 30, 0, 1},
    {"BTU/lbR", 30, 0, 0.23884587906023733},
    {"psi.ft3/lbR", 30, 0, 1.2907120498185518},
    {"ft.lb(force)/lbR", 30, 0, 185.86253517387146},
    {"\xB0" "C", 31, 0, 1},
    {"\xB0" "F", 31, 32, 1.8},
    {"K", 31, 273.15, 1},
    {"\xB0" "R", 31, 491.66999999999996, 1.8},
    {"\xB0" "Reaumur", 31, 0, 0.8},
    {"Nm", 32, 0, 1},
    {"ft.lb(force)", 32, 0, 0.7375621004958827},
    {"in.lb(force)", 32, 0, 8.850745205950592},
    {"N", 33, 0, 1},
    {"lb(force)", 33, 0, 0.224808928231145},
    {"kg(force)", 33, 0, 0.10197162129779283},
    {"kip ", 33, 0, 0.00022480892823114503},
    {"-", 34, 0, 1},
    {"Dec [%]", 34, 0, 100},
    {"W/mK", 35, 0, 1},
    {"BTU/hFft", 35, 0, 0.5777892358320316},
    {"-", 36, 0, 1},
    {"N/m", 37, 0, 1},
    {"lb(force)/inch", 37, 0, 0.005710146777071083},
    {"lb(force)/ft", 37, 0, 0.06852176132485299},
    {"kg/kmol", 38, 0, 1},
    {"lb/kmol", 38, 0, 2.2046224760379585},
    {"mS/cm", 39, 0, 1},
    {"mS/Inch", 39, 0, 2.54},
    {"K/bar", 40, 0, 1},
    {"K/MPa", 40, 0, 10},
    {"\xB0" "F/psi", 40, 0, 0.124105639485213},
    {"1/K", 41, 0, 1},
    {"1/\xB0" "F", 41, 0, 0.5555555555555556},
    {"kJ/kmolK", 42, 0, 1},
    {"1/kmol", 43, 0, 1},
    {"C", 44, 0, 1},
    {"C/kmol", 45, 0, 1},
    {"kJ/K", 46, 0, 1},
    {"kW/m2K4", 47, 0, 1},
    {"-", 48, 0, 1},
};

class PropertyTable : public ::testing::Test {
protected:
    static void SetUpTestSuite() { kx::PropertyListObject_Initialize(); }
    static void TearDownTestSuite() { kx::PropertyListObject_Finalize(); }
    static const TPropertyList& T() { return *kx::GlobalPropertyList; }
};

std::vector<std::string> Names(const kx::TStrings& l) {
    std::vector<std::string> r;
    for (int i = 0; i < l.Count(); ++i) r.push_back(l[i].str());
    return r;
}

const std::vector<std::string> kUndefinedUnits = {"-", "kJ/kmolK", "1/kmol", "C", "C/kmol", "kJ/K", "kW/m2K4"};

}  // namespace

TEST_F(PropertyTable, PropertiesInListOrderWithCompressibilityLast) {
    ASSERT_EQ(T().Count(), 43);
    for (int i = 0; i < 42; ++i) EXPECT_EQ(T().Items(i)->PropertyIndex, i) << "position " << i;
    EXPECT_EQ(T().Items(42)->PropertyIndex, 48);
    kx::TStrings names;
    names.Add("stale");
    T().CreatePropertyList(names);
    ASSERT_EQ(names.Count(), 43);
    EXPECT_EQ(names[0], "Undefined");
    EXPECT_EQ(names[2], "Absolute Pressure");
    EXPECT_EQ(names[42], "Compressibility");
}

// Every factor resting on the conversion constants must come out of the
// double arithmetic as the printed number, to the last bit.
TEST_F(PropertyTable, EveryUnitAsPublished) {
    std::vector<int> next(T().Count(), 0);
    for (const UnitRow& r : kPublishedUnits) {
        const int pos = T().GetIndexFromPropertyIndex(r.property);
        const kx::TUnitList& list = T().Items(pos)->UnitList;
        ASSERT_LT(next[pos], list.Count()) << r.name;
        const kx::TUnitObject& u = *list.Items(next[pos]++);
        EXPECT_EQ(u.Name, r.name) << "property " << r.property;
        EXPECT_EQ(u.BaseProperty, r.property) << r.name;
        EXPECT_EQ(u.Factor, r.factor) << r.name;
        EXPECT_EQ(u.Offset, r.offset) << r.name;
        EXPECT_EQ(u.Reciprocal, u.Name == "eff%") << r.name;
    }
    int total = 0;
    for (int pos = 0; pos < T().Count(); ++pos) {
        EXPECT_EQ(next[pos], T().Items(pos)->UnitList.Count()) << "units left over at position " << pos;
        total += T().Items(pos)->UnitList.Count();
    }
    EXPECT_EQ(total, 213);
}

TEST_F(PropertyTable, Conversions) {
    enum Op { ToStd, FromStd, Between };
    struct Row {
        const char* what;
        Op op;
        double value;
        const char* unit;
        const char* to;
        double expected;
        double tol;
    } rows[] = {
        {"68 F is 20 C", ToStd, 68, "\xB0" "F", "", 20, 0},
        {"0 C is 273.15 K", FromStd, 0, "K", "", 273.15, 0},
        {"1 bar is psi exactly", Between, 1, "bar(a)", "psi(a)", 14.503772813760548, 0},
        {"50 F in K", Between, 50, "\xB0" "F", "K", 283.15, 1e-12},
        {"Rankine", ToStd, 491.67, "\xB0" "R", "", 0, 1e-12},
        {"target of another property", Between, 1, "bar(a)", "kPa", 0, 0},
        {"kW taken as power", Between, 1, "kW", "HP", 1.341022038490283, 0},
        {"kW to a heat flow unit", Between, 1, "kW", "BTU/h", 0, 0},
        {"same unit unchanged", Between, 37.7, "\xB0" "F", "\xB0" "F", 37.7, 1e-13},
        {"unknown source", Between, 1, "furlong", "m", 0, 0},
        {"unknown target", Between, 1, "m", "furlong", 0, 0},
        {"unknown to standard", ToStd, 5, "BAR", "", 0, 0},
        {"unknown from standard", FromStd, 5, "kip", "", 0, 0},
        {"empty name", ToStd, 5, "", "", 0, 0},
        {"trailing blank is the name", FromStd, 1000, "kip ", "", 0.22480892823114503, 0},
        {"hidden index unit", ToStd, 3, "kJ/kmolK", "", 3, 0},
        {"heat rate to efficiency", FromStd, 9000, "eff%", "", 40, 0},
        {"efficiency to heat rate", ToStd, 40, "eff%", "", 9000, 0},
        {"efficiency to BTU/kWh", Between, 40, "eff%", "BTU/kWh", 9000 * 0.9478169879134378, 1e-9},
        {"BTU/kWh to efficiency", Between, 9000 * 0.9478169879134378, "BTU/kWh", "eff%", 40, 1e-12},
        {"zero efficiency has no heat rate", ToStd, 0, "eff%", "", 0, 0},
        {"zero heat rate has no efficiency", FromStd, 0, "eff%", "", 0, 0},
        // A value that is no finite number is no fault of the conversion: it
        // stays visible to the caller rather than turning into a plausible 0.
        {"infinite value to standard", ToStd, INFINITY, "\xB0" "F", "", INFINITY, 0},
        {"infinite value between units", Between, -INFINITY, "\xB0" "F", "K", -INFINITY, 0},
        {"overflow gives 0", FromStd, 1e306, "CFH (ft3/h)", "", 0, 0},
        {"overflow on the way to a reciprocal unit", Between, 1.7e308, "BTU/HPh", "eff%", 0, 0},
    };
    for (const Row& r : rows) {
        std::feclearexcept(FE_ALL_EXCEPT);
        const double got = r.op == ToStd     ? T().ConvertToStandard(r.value, r.unit)
                           : r.op == FromStd ? T().ConvertFromStandard(r.value, r.unit)
                                             : T().Convert(r.value, r.unit, r.to);
        if (r.tol == 0)
            EXPECT_EQ(got, r.expected) << r.what;
        else
            EXPECT_NEAR(got, r.expected, r.tol * std::fabs(r.expected) + r.tol) << r.what;
        // A failed conversion answers 0 without leaving a fault behind for
        // an enclosing property frame to report.
        EXPECT_FALSE(std::fetestexcept(FE_INVALID | FE_DIVBYZERO | FE_OVERFLOW)) << r.what;
    }
}

TEST_F(PropertyTable, NotANumberStaysNotANumber) {
    const double nan = std::nan("");
    EXPECT_TRUE(std::isnan(T().ConvertToStandard(nan, "bar(a)")));
    EXPECT_TRUE(std::isnan(T().ConvertFromStandard(nan, "K")));
    EXPECT_TRUE(std::isnan(T().Convert(nan, "kW", "HP")));
}

TEST_F(PropertyTable, Lookups) {
    EXPECT_EQ(T().GetIndexFromUnitName("kJ/kmolK"), 0);
    EXPECT_EQ(T().BasePropertyForUnit("kJ/kmolK"), 42);
    EXPECT_EQ(T().BasePropertyForUnit("kW/m2K4"), 47);
    EXPECT_EQ(T().GetIndexFromUnitName("kJ/kgK"), 5);  // the lowest position holding the name
    EXPECT_EQ(T().GetIndexFromUnitName("kW"), 7);
    EXPECT_EQ(T().GetIndexFromUnitName("-"), 0);
    EXPECT_EQ(T().PropertyIndexForUnit("Dec [%]"), 34);
    EXPECT_EQ(T().GetIndexFromUnitName("Norm.m3"), -1);  // a default unit that is no unit
    EXPECT_EQ(T().PropertyIndexForUnit("bar "), -1);
    EXPECT_EQ(T().BasePropertyForUnit("Bar"), -1);
    EXPECT_EQ(T().GetIndexFromPropertyName("Compressibility"), 42);
    EXPECT_EQ(T().GetIndexFromPropertyName("compressibility"), 0);
    EXPECT_EQ(T().GetIndexFromPropertyIndex(48), 42);
    EXPECT_EQ(T().GetIndexFromPropertyIndex(44), 0);
    EXPECT_EQ(T().GetPropertyNameFromIndex(31), "Temperature");
    EXPECT_EQ(T().GetPropertyNameFromIndex(42), "");

    EXPECT_TRUE(T().IsValidUnitForBaseProperty("kJ/kmolK", 42));
    EXPECT_TRUE(T().IsValidUnitForBaseProperty("-", 45));
    EXPECT_TRUE(T().IsValidUnitForBaseProperty("kPa(a)", 2));
    EXPECT_FALSE(T().IsValidUnitForBaseProperty("kPa", 2));
    EXPECT_FALSE(T().IsValidUnitForBaseProperty("kJ/kmolK", 48));
    EXPECT_FALSE(T().UnitExists("kip"));
    EXPECT_TRUE(T().UnitExists("kip "));
    EXPECT_FALSE(T().UnitExists("BAR"));
    EXPECT_FALSE(T().UnitExists(""));
}

// The look-ups answer what a scan of the table from position 0 finds, for
// every unit name against every property index in use.
TEST_F(PropertyTable, LookupsAgreeWithAScanOfTheTable) {
    auto scan = [&](const kx::ShortString& name, std::int32_t& position) -> const kx::TUnitObject* {
        for (position = 0; position < T().Count(); ++position)
            if (const kx::TUnitObject* u = T().Items(position)->UnitList.FindUnit(name)) return u;
        position = -1;
        return nullptr;
    };
    for (std::int32_t p = 0; p < T().Count(); ++p) {
        for (std::int32_t k = 0; k < T().Items(p)->UnitList.Count(); ++k) {
            const kx::ShortString name = T().Items(p)->UnitList.Items(k)->Name;
            std::int32_t first;
            const kx::TUnitObject* u = scan(name, first);
            EXPECT_EQ(T().GetIndexFromUnitName(name), first) << name.str();
            EXPECT_EQ(T().BasePropertyForUnit(name), u->BaseProperty) << name.str();
            EXPECT_EQ(T().ConvertToStandard(3.5, name), u->ConvertToBaseUnit(3.5)) << name.str();
            for (std::int32_t index = -1; index <= 49; ++index) {
                const auto& list = T().Items(T().GetIndexFromPropertyIndex(index))->UnitList;
                EXPECT_EQ(T().IsValidUnitForBaseProperty(name, index), list.GetUnitIndex(name) >= 0)
                    << name.str() << " / " << index;
            }
        }
    }
}

// A unit added later at a lower position becomes the first match; one
// added at a higher position does not.
TEST(PropertyTableAdded, LaterUnitsKeepTheFirstMatchRule) {
    kx::TPropertyList t;
    t.AddUnit("kW", 2, 0, 1);  // Absolute Pressure, before Power and Heat Flow
    EXPECT_EQ(t.GetIndexFromUnitName("kW"), 2);
    EXPECT_EQ(t.BasePropertyForUnit("kW"), 2);
    EXPECT_TRUE(t.IsValidUnitForBaseProperty("kW", 2));
    EXPECT_TRUE(t.IsValidUnitForBaseProperty("kW", 8));
    t.AddUnit("bar(a)", 31, 0, 7);  // Temperature, after Absolute Pressure
    EXPECT_EQ(t.GetIndexFromUnitName("bar(a)"), 2);
    EXPECT_EQ(t.ConvertToStandard(7, "bar(a)"), 7);
    EXPECT_TRUE(t.IsValidUnitForBaseProperty("bar(a)", 31));
    t.AddProperty("Extra", 60, "x", "x", "x");
    t.AddUnit("xx", 60, 0, 2);
    EXPECT_EQ(t.GetIndexFromPropertyIndex(60), 43);
    EXPECT_EQ(t.ConvertToStandard(4, "xx"), 2);
    EXPECT_FALSE(t.IsValidUnitForBaseProperty("xx", 31));
}

TEST_F(PropertyTable, DefaultUnitsAndUnitLists) {
    struct Row { int index, system; const char* unit; } rows[] = {
        {2, 0, "bar(a)"}, {2, 1, "psi(a)"}, {2, 2, ""}, {2, -1, ""}, {99, 0, "-"},
        {31, 1, "\xB0" "F"}, {12, 0, "W/Km2"}, {48, 1, "-"},
    };
    for (const Row& r : rows)
        EXPECT_EQ(T().GetPropertyStandardUnit(r.index, r.system), r.unit) << r.index << "/" << r.system;

    kx::TStrings list;
    list.Add("stale");
    T().CreateUnitListFromPropertyIndex(list, 48);
    EXPECT_EQ(Names(list), std::vector<std::string>{"-"});
    for (int index : {0, 44, 99}) {
        T().CreateUnitListFromPropertyIndex(list, index);
        EXPECT_EQ(Names(list), kUndefinedUnits) << index;
    }
    T().CreateUnitListFromPropertyName(list, "No Such Property");
    EXPECT_EQ(Names(list), kUndefinedUnits);
    T().CreateUnitListFromPropertyName(list, "Temperature");
    EXPECT_EQ(Names(list), (std::vector<std::string>{"\xB0" "C", "\xB0" "F", "K", "\xB0" "R", "\xB0" "Reaumur"}));
}

TEST(PropertyListLifecycle, InitializeOnceFinalizeFrees) {
    kx::PropertyListObject_Initialize();
    TPropertyList* first = kx::GlobalPropertyList;
    ASSERT_NE(first, nullptr);
    kx::PropertyListObject_Initialize();
    EXPECT_EQ(kx::GlobalPropertyList, first);
    kx::PropertyListObject_Finalize();
    EXPECT_EQ(kx::GlobalPropertyList, nullptr);
    kx::PropertyListObject_Finalize();  // a second end is harmless
}

// A unit list on its own: lookups match names exactly and the first of two
// equal names wins; failures answer -1 or 0.
TEST(UnitList, LookupAndConversion) {
    kx::TUnitList list;
    auto add = [&](const char* name, double offset, double factor) {
        auto u = std::make_unique<kx::TUnitObject>();
        u->Name = name;
        u->Offset = offset;
        u->Factor = factor;
        list.Add(std::move(u));
    };
    EXPECT_EQ(list.GetUnitIndex("bar"), -1);
    EXPECT_EQ(list.Convert(1, "bar", "bar"), 0);
    EXPECT_EQ(list.ConvertToStandard(1, "bar"), 0);
    add("bar", 0, 1);
    add("Bar", 0, 10);
    add("bar", 0, 100);
    add("broken", 5, 0);
    EXPECT_EQ(list.GetUnitIndex("bar"), 0);
    EXPECT_EQ(list.GetUnitIndex("Bar"), 1);
    EXPECT_EQ(list.GetUnitIndex("bar "), -1);
    EXPECT_EQ(list.ConvertFromStandard(2, "bar"), 2);
    EXPECT_EQ(list.Convert(2, "bar", "Bar"), 20);
    EXPECT_EQ(list.Convert(3, "Bar", "Bar"), 3);
    // A zero factor makes every value 0 in the standard unit, and no fault
    // flag escapes the conversion.
    std::feclearexcept(FE_ALL_EXCEPT);
    for (double v : {0.0, 5.0, -7.0}) EXPECT_EQ(list.ConvertToStandard(v, "broken"), 0) << v;
    EXPECT_FALSE(std::fetestexcept(FE_INVALID | FE_DIVBYZERO | FE_OVERFLOW));
    EXPECT_EQ(list.ConvertFromStandard(4, "broken"), 5);
    // A fault flag the caller had raised before stays raised.
    std::feraiseexcept(FE_DIVBYZERO);
    EXPECT_EQ(list.ConvertToStandard(1, "broken"), 0);
    EXPECT_TRUE(std::fetestexcept(FE_DIVBYZERO));
    std::feclearexcept(FE_ALL_EXCEPT);
}
