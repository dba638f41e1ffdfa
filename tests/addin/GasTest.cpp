// The natural-gas and Lee-Kesler worksheet functions through the host: what
// the cell shows for bad units, compositions and reference temperatures,
// the composition checks, every state and mixture function against a
// direct call of its library with the inputs converted by hand, and the
// registration records of the gas lists as the host received them.
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <map>
#include <string>

#include "addin/gas/KorvellGas.h"
#include "core/UnitConstants.h"
#include "tests/addin/AddInFixture.h"
#include "tests/addin/GasLibraries.h"

namespace korvell_test {
namespace {

using kx::kgPerLb;
using kx::kJPerBTU;
using kx::mPerFt;

// Written as the cell would take them: semicolons separate rows, so both are columns of four. The
// fractions pair with the names by place and add up to 100, so scaling leaves them as they are.
// Comp() repeats the same four numbers for the direct library calls; change both together.
const std::string kNG = "{\"CH4\";\"C2H6\";\"N2\";\"CO2\"}", kNGFrac = "{90;5;3;2}";

// Adds nothing to CallTable. A suite name of its own lets the three tables below attach to this
// TEST_P.
class GasCalls : public CallTable {};
TEST_P(GasCalls, CellShows) { RunCase(GetParam()); }

// Each row is a test name, the function, its arguments in worksheet order and the expected
// message. The double space before "unit" is part of the expected text. The name that opens a
// message need not be the function called: KX_NG_SGERG88A_ZPT reports as KX_NG_SGERGA_ZPT. Rows
// with two wrong inputs fix the order of the checks: composition before units, then the first
// wrong unit.
INSTANTIATE_TEST_SUITE_P(
    Messages, GasCalls,
    ::testing::Values(
        Shows("pressure_unit_of_another_property", "KX_NG_ISO1_DPT",
              {kNG, kNGFrac, "", "50", "15", "kJ/kg", "°C", "kg/m3"},
              Msg("KX_NG_ISO1_DPT; kJ/kg is not a valid  unit for Absolute Pressure.")),
        Shows("only_the_first_wrong_unit", "KX_NG_ISO1_DPT", {kNG, kNGFrac, "", "50", "15", "bar(a)", "mbar", "K"},
              Msg("KX_NG_ISO1_DPT; mbar is not a valid  unit for Temperature.")),
        Shows("composition_before_units", "KX_NG_ISO1_DPT", {"_", "_", "", "50", "15", "kJ/kg", "kJ/kg", "K"},
              Msg("KX_NG_ISO1_DPT; No composition range is selected.")),
        Shows("fractions_without_names_need_58", "KX_NG_ISO2_HPT", {"_", kNGFrac, "", "50", "15", "", "", ""},
              Msg("KX_NG_ISO2_HPT; The composition shall be 58 rows or columns.")),
        Shows("unknown_component", "KX_NG_ISO2_ZPT", {"{\"CH4\";\"XX\"}", "{90;10}", "", "50", "15", "", ""},
              Msg("KX_NG_ISO2_ZPT; XX is not a valid component name.")),
        Shows("fraction_type_from_the_library", "KX_GAS_LK_KVPT", {kNG, kNGFrac, "ppm", "50", "15", "", "", ""},
              Msg("KX_GAS_LK_KVPT; PPM is not a valid fraction type.")),
        Shows("zero_sum", "KX_NG_ISO1_MM", {kNG, "{0;0;0;0}", "", ""}, Msg("KX_NG_ISO1_MM; Sum of Fractions is 0.")),
        Shows("library_range_message", "KX_NG_ISO2_DPT", {kNG, kNGFrac, "", "50", "5000", "", "", ""},
              Msg("KX_NG_ISO2_DPT; Temperature higher than maximum value of 426.850 \xC2\xB0" "C.")),
        Shows("reference_in_kelvin_is_the_library_s_to_refuse", "KX_NG_ISO1_LHV",
              {kNG, kNGFrac, "", "288.15", "K", ""}, Msg("KX_NG_ISO1_LHV; No valid reference temperature.")),
        Shows("reference_unit_of_another_property", "KX_NG_ISO1_LHV", {kNG, kNGFrac, "", "15", "kJ/kg", ""},
              Msg("KX_NG_ISO1_LHV; kJ/kg is not a valid  unit for Temperature.")),
        // The heating value is an enthalpy: a volumetric or unknown result
        // unit is refused instead of giving a mislabelled value or 0.
        Shows("heating_value_unit_volumetric", "KX_NG_ISO1_HHV", {kNG, kNGFrac, "", "15", "°C", "MJ/m3"},
              Msg("KX_NG_ISO1_HHV; MJ/m3 is not a valid  unit for Enthalpy.")),
        Shows("heating_value_unit_unknown", "KX_GAS_LK_LHV", {kNG, kNGFrac, "", "15", "", "xyz"},
              Msg("KX_GAS_LK_LHV; xyz is not a valid  unit for Enthalpy.")),
        Shows("lk_reference_in_kelvin", "KX_GAS_LK_LHV", {kNG, kNGFrac, "", "288.15", "K", ""},
              Msg("KX_GAS_LK_LHV; No valid reference temperature.")),
        Shows("sgerg_origin_and_heating_value_unit", "KX_NG_SGERG88A_ZPT",
              {"50", "15", "40", "0.6", "1", "0", "", "", "MJ/kg"},
              Msg("KX_NG_SGERGA_ZPT; MJ/kg is not a valid  unit for Heating Value.")),
        Shows("nx19_pressure_unit", "KX_NG_AGANX19_ZPT", {"50", "15", "0.6", "1", "1", "K", ""},
              Msg("KX_NG_AGANX19_ZPT; K is not a valid  unit for Absolute Pressure.")),
        Shows("methane_number_origin", "KX_NG_EN_MN", {"_", "1", ""},
              Msg("KX_NG_EN_MN; No composition range is selected."))));

// The unit conversions are worked into the inputs. 40 MJ/m3 is 40 * 1000 kJ/m3; times the cubic
// metres in a cubic foot and divided by kJ per BTU, that is about 1073.6 BTU/ft3. std::to_string
// keeps six decimals, a relative error below 1e-9. For the NX-19 row, 59 °F is (59 - 32) / 1.8 =
// 15 °C.
INSTANTIATE_TEST_SUITE_P(
    Values, GasCalls,
    ::testing::Values(
        Gives("pseudo_critical_temperature_of_methane_in_K", "KX_NG_ISO2_Tc", {"{\"CH4\"}", "{100}", "", "K"},
              190.564, 1e-9),
        Gives("pseudo_critical_temperature_of_methane_in_C", "KX_NG_ISO2_Tc", {"{\"CH4\"}", "{100}", "", ""},
              190.564 - 273.15, 1e-9),
        // Fractions that do not add up to 100 are scaled first.
        Gives("scaled_fractions", "KX_NG_ISO2_Tc", {"{\"CH4\"}", "{40}", "mol%", "K"}, 190.564, 1e-9),
        Gives("sgerg_heating_value_in_BTU_per_ft3", "KX_NG_SGERG88A_ZPT",
              {"50", "15", std::to_string(40 * 1000 * mPerFt * mPerFt * mPerFt / kJPerBTU), "0.6", "1", "0", "", "",
               "BTU/ft3"},
              0.8958546639385814, 1e-9),
        Gives("nx19_temperature_in_F", "KX_NG_AGANX19_ZPT", {"50", "59", "0.6", "1", "1", "bar(a)", "°F"},
              0.8928212863047603, 1e-12)));

// The fourth argument is the tolerance of the sum in percent. 90 + 9.99 is 99.99, off by 0.01, so
// it passes at 0.1 and gives SUM at 0.001. In the ISO rows SUM comes first and the range findings
// follow, separated by commas. A refused tolerance and an unreadable composition report under
// different names, CHECK_SUM and CHECK.
INSTANTIATE_TEST_SUITE_P(
    Checks, GasCalls,
    ::testing::Values(
        Shows("valid", "KX_NG_ISO1_Check", {"{\"CH4\";\"N2\"}", "{90;10}", "", "0.1"}, Msg("VALID")),
        // The sum is judged as entered, before scaling.
        Shows("sum_only", "KX_NG_ISO1_Check", {"{\"CH4\";\"N2\"}", "{80;10}", "", "0.1"}, Msg("SUM")),
        Shows("sum_and_ranges", "KX_NG_ISO1_Check", {"{\"CH4\";\"N2\"}", "{60;30}", "", "0.1"},
              Msg("SUM,N2>20,CH4<70")),
        Shows("ranges_only", "KX_NG_ISO1_Check", {"{\"CH4\";\"N2\"}", "{60;40}", "", "0.1"},
              Msg("N2>20,CH4<70")),
        Shows("bad_tolerance", "KX_NG_ISO2_Check", {"{\"CH4\";\"N2\"}", "{60;40}", "", "11"},
              Msg("KX_NG_ISO2_CHECK_SUM; Tolerance>10%.")),
        Shows("check_reader_origin", "KX_NG_ISO1_Check", {"_", "1", "", "0.1"},
              Msg("KX_NG_ISO1_CHECK; No composition range is selected.")),
        Shows("lk_sum_within", "KX_GAS_LK_Check", {"{\"CH4\";\"C2H6\"}", "{90;9.99}", "MASS%", "0.1"}, Msg("")),
        Shows("lk_sum_off", "KX_GAS_LK_Check", {"{\"CH4\";\"C2H6\"}", "{90;9.99}", "any", "0.001"}, Msg("SUM")),
        Shows("lk_bad_tolerance", "KX_GAS_LK_Check", {"{\"CH4\";\"C2H6\"}", "{90;9.99}", "", "11"},
              Msg("KX_GAS_LK_CHECK_SUM; Tolerance>10%.")),
        Shows("lk_reader_origin", "KX_GAS_LK_Check", {"_", "1", "", "0.1"},
              Msg("KX_GAS_LK_CHECK; No composition range is selected."))));

// A unit with its exact conversion from the standard unit, per property.
struct TUnit {
    const char* name;
    // Value in this unit = offset + factor * value in the standard unit. For K that is 273.15 + 1
    // * 15 = 288.15 from 15 °C.
    double offset, factor;
};
// Keyed by the property numbers that the rows carry, so a new property in a function list needs an
// entry here or at() throws. The factors are built from the base constants: kJ/kgK becomes BTU/lbF
// by multiplying by kg per lb, dividing by 1.8 for the smaller degree and dividing by kJ per BTU.
const std::map<int, TUnit> kUnits = {
    {2, {"kPa(a)", 0, 100}},
    {4, {"BTU/lb", 0, kgPerLb / kJPerBTU}},
    {5, {"BTU/lbF", 0, kgPerLb / 1.8 / kJPerBTU}},
    {11, {"BTU/lbF", 0, kgPerLb / 1.8 / kJPerBTU}},
    {15, {"lb/ft3", 0, mPerFt * mPerFt * mPerFt / kgPerLb}},
    {16, {"ft3/lb", 0, kgPerLb / mPerFt / mPerFt / mPerFt}},
    {17, {"cP", 0, 1000}},
    {18, {"cSt", 0, 1000000}},
    {27, {"km/h", 0, 3.6}},
    {30, {"kJ/kgK", 0, 1}},
    {31, {"K", 273.15, 1}},
    {38, {"kg/kmol", 0, 1}},
    {40, {"K/MPa", 0, 10}},
};
// Apart from kNone, each of these is a key of kUnits. kNone is not, so a row that has it must skip
// the lookup.
constexpr int kNone = -1, kP = 2, kH = 4, kS = 5, kCp = 11, kD = 15, kV = 16, kDV = 17, kKV = 18, kW = 27, kR = 30,
              kT = 31, kMM = 38, kJT = 40;

using TPX = double (*)(double, double, const double*, unsigned char*, std::int32_t, std::int32_t*);
using TComp = double (*)(const double*, unsigned char*, std::int32_t, std::int32_t*);

// Describes the fraction array a library expects: its length and where the four test components
// sit in it.
struct TFamily {
    const char* library;
    // Length of the fraction array. The library gets a bare pointer without a length, so a number
    // that is too small would let it read past the end.
    int n;
    std::map<std::string, int> position;  // of the four components of kNG
};
// Zero-based places. Both ISO families share this layout, which is why a row takes its library
// name from TRow and not from here.
const TFamily kISO{"KX_NG_ISO1_400", 58, {{"CH4", 0}, {"C2H6", 1}, {"N2", 51}, {"CO2", 53}}};
// Here CO2 stands before N2, and both are at other places than in the ISO array, so a composition
// built for one family is wrong for the other.
const TFamily kLK{"KX_GAS_LK_400", 56, {{"CH4", 0}, {"C2H6", 1}, {"N2", 46}, {"CO2", 43}}};

// Builds the mixture of kNG and kNGFrac in the library's own order, with zero for the components
// that are absent. The values are percentages adding up to 100, as in the cell.
std::vector<double> Comp(const TFamily& f) {
    std::vector<double> c(f.n, 0.0);
    c[f.position.at("CH4")] = 90, c[f.position.at("C2H6")] = 5, c[f.position.at("N2")] = 3,
    c[f.position.at("CO2")] = 2;
    return c;
}

// One function to compare with its library. The macros below fill in the name and the unit
// numbers; Rows() adds the library and the family.
struct TRow {
    std::string name;
    const char* library;
    const TFamily* family;
    // in2 also selects the function signature in the test: 0 means a call with the composition
    // alone, anything else a call with pressure and a second input.
    int in2, result;  // kNone for no unit; in2 0: no inputs
};

// The function lists are expanded with these macros, each entry becoming either a TRow initializer
// with its trailing comma or nothing. An empty macro therefore drops that kind of function from
// the table. Heating values and ratios take other arguments and have a test of their own.
#define ROW_CHECK(Name, Fam, Origin)
#define ROW_X(Name)
// In2 is 0 because a mixture property has no state, so the cell gets just the composition and the
// result unit.
#define ROW_MIX(Name, Fam, Result) {#Name, nullptr, nullptr, 0, Result},
#define ROW_PLAIN(Name, Fam)
#define ROW_HV(Name, Fam)
#define ROW_RATIO(Name, Fam)
// The result has no unit, so no unit argument is passed for it and the library value is compared
// unscaled.
#define ROW_DIM(Name, Fam, In1, In2) {#Name, nullptr, nullptr, In2, kNone},
// In1 is dropped: the test passes the first input as a pressure in kPa(a) for each state row.
#define ROW_STATE(Name, Fam, In1, In2, Result) {#Name, nullptr, nullptr, In2, Result},

// The lists take different sets of macros, and the order here must be that of each list's
// parameters. A swap could still compile and quietly turn rows into the wrong kind.
std::vector<TRow> Rows() {
    std::vector<TRow> iso1 = {KORVELL_NG_ISO1_FUNCTIONS(ROW_CHECK, ROW_MIX, ROW_PLAIN, ROW_HV, ROW_RATIO, ROW_DIM,
                                                        ROW_STATE, ROW_X)};
    std::vector<TRow> iso2 = {KORVELL_NG_ISO2_FUNCTIONS(ROW_CHECK, ROW_MIX, ROW_HV, ROW_DIM, ROW_STATE)};
    std::vector<TRow> lk = {KORVELL_GAS_LK_FUNCTIONS(ROW_MIX, ROW_HV, ROW_DIM, ROW_STATE, ROW_X)};
    std::vector<TRow> all;
    // The null library and family are filled in before push_back copies the row.
    for (auto& r : iso1) r.library = "KX_NG_ISO1_400", r.family = &kISO, all.push_back(r);
    for (auto& r : iso2) r.library = "KX_NG_ISO2_400", r.family = &kISO, all.push_back(r);
    for (auto& r : lk) r.library = "KX_GAS_LK_400", r.family = &kLK, all.push_back(r);
    return all;
}

class GasLibraries : public AddInTest {};

// Every state and mixture function of the three families: inputs in other
// units than the standard ones, the cell equal to the library's value at
// the converted inputs, converted to the result unit by hand.
TEST_F(GasLibraries, WorksheetAnswersTheLibraryValueInTheUnitsAsked) {
    // In the libraries' standard units, bar(a) and °C. The library gets them as they are, the cell
    // gets them converted.
    const double P = 50, T = 15;
    int checked = 0;
    for (const TRow& r : Rows()) {
        SCOPED_TRACE(r.name);
        const std::vector<double> comp = Comp(*r.family);
        std::vector<std::string> args = {kNG, kNGFrac, "mol%"};
        double expected = 0;
        if (r.in2 == 0) {
            // The exported name is the worksheet name with an underscore added. The cast is
            // unchecked, so in2 must tell the two signatures apart correctly.
            auto lib = reinterpret_cast<TComp>(LibraryFunction(r.library, r.name + "_"));
            ASSERT_NE(lib, nullptr);
            // 255 is the room for message text: Direct's buffer has 256 bytes, the first of which
            // holds the length.
            TLibCall d = Direct([&](unsigned char* m, std::int32_t* c) { return lib(comp.data(), m, 255, c); });
            ASSERT_EQ(d.msg, "");
            expected = d.value;
        } else {
            auto lib = reinterpret_cast<TPX>(LibraryFunction(r.library, r.name + "_"));
            ASSERT_NE(lib, nullptr);
            // The second input at the state (P, T).
            double x2 = T;
            // A function of enthalpy or entropy needs a value that belongs to a real state, so it
            // is taken from the same library at (P, T). For KX_NG_ISO1_TPH the prefix is
            // KX_NG_ISO1_ and the function asked is KX_NG_ISO1_HPT_. Any in2 other than kT and kH
            // is treated as entropy.
            if (r.in2 != kT) {
                const std::string prefix = r.name.substr(0, r.name.rfind('_') + 1);
                auto at = reinterpret_cast<TPX>(LibraryFunction(r.library, prefix + (r.in2 == kH ? "HPT_" : "SPT_")));
                x2 = Direct([&](unsigned char* m, std::int32_t* c) { return at(P, T, comp.data(), m, 255, c); }).value;
            }
            TLibCall d = Direct([&](unsigned char* m, std::int32_t* c) { return lib(P, x2, comp.data(), m, 255, c); });
            ASSERT_EQ(d.msg, "");
            expected = d.value;
            const TUnit& u2 = kUnits.at(r.in2);
            // The two values come first, then their units. 50 bar(a) goes in as 5000 kPa(a), and
            // 15 °C as 288.15 K. Num writes 17 digits, so the text adds no rounding of its own.
            args.insert(args.end(), {Num(P * 100), Num(u2.offset + u2.factor * x2), "kPa(a)", u2.name});
        }
        // The result unit is the last argument, so it has to be added after the input units.
        if (r.result != kNone) {
            const TUnit& u = kUnits.at(r.result);
            expected = u.offset + u.factor * expected;
            args.push_back(u.name);
        }
        const Result cell = Call(r.name, args);
        ASSERT_EQ(cell.Type, xltypeNum) << cell.Format();
        // Relative tolerance, with a small absolute part for results close to zero.
        EXPECT_NEAR(cell.Num, expected, 1e-9 * std::fabs(expected) + 1e-12);
        ++checked;
    }
    // 53 rows in total. Without this count a macro that drops rows, or an empty table, would let
    // the loop pass unnoticed.
    EXPECT_EQ(checked, 2 + 15 + 4 + 15 + 4 + 13);
}

TEST_F(GasLibraries, HeatingValuesAndRatios) {
    const std::vector<double> comp = Comp(kISO);
    auto lhv = reinterpret_cast<double (*)(double, const unsigned char*, const double*, unsigned char*, std::int32_t,
                                           std::int32_t*)>(LibraryFunction("KX_NG_ISO1_400", "KX_NG_ISO1_LHV_"));
    // The library takes the unit as a length byte followed by single-byte characters, so the
    // degree sign is the one byte 0xB0. The cell gets the same unit as UTF-8 text.
    const unsigned char degC[] = {2, 0xB0, 'C'};
    const double kJkg = Direct([&](unsigned char* m, std::int32_t* c) { return lhv(15, degC, comp.data(), m, 255, c); }).value;
    // The library answers in kJ/kg; times kg per lb and divided by kJ per BTU gives BTU/lb.
    EXPECT_NEAR(Call("KX_NG_ISO1_LHV", {kNG, kNGFrac, "", "15", "°C", "BTU/lb"}).Num, kJkg * kgPerLb / kJPerBTU,
                1e-9 * kJkg);
    // 60 °F is one of the library's reference temperatures.
    EXPECT_EQ(Call("KX_NG_ISO2_HHV", {kNG, kNGFrac, "", "60", "°F", ""}).Type, xltypeNum);
    // This signature has a bool between the composition and the message buffer, which neither
    // TComp nor TPX has.
    auto ratio = reinterpret_cast<double (*)(const double*, bool, unsigned char*, std::int32_t, std::int32_t*)>(
        LibraryFunction("KX_NG_ISO1_400", "KX_NG_ISO1_HC_Ratio_"));
    for (bool co2 : {false, true}) {
        const double lib = Direct([&](unsigned char* m, std::int32_t* c) { return ratio(comp.data(), co2, m, 255, c); }).value;
        // A ratio has no unit and needs no conversion, so the cell has to match to within a few
        // last bits.
        EXPECT_DOUBLE_EQ(Call("KX_NG_ISO1_HC_Ratio", {kNG, kNGFrac, "", co2 ? "TRUE" : "FALSE"}).Num, lib);
    }
    // A flag lost on its way to the library would give the same number twice.
    EXPECT_NE(Call("KX_NG_ISO1_CH_Ratio", {kNG, kNGFrac, "", "TRUE"}).Num,
              Call("KX_NG_ISO1_CH_Ratio", {kNG, kNGFrac, "", "FALSE"}).Num);
}

// The records the host registered, from the first natural-gas record on.
class GasRegistration : public AddInTest {
protected:
    // Cuts out the 108 records that start at KX_NG_ISO1_Check. The host's list holds accepted
    // records, so the refused Spence rows leave no gap in it.
    std::vector<kxhost::Registration> Registered() {
        const auto& regs = Host::Instance().Registrations();
        std::size_t first = 0;
        while (first < regs.size() && regs[first].Procedure != "KX_NG_ISO1_Check") ++first;
        // The record before must belong to another category; otherwise KX_NG_ISO1_Check would not
        // be the first of the natural-gas records.
        EXPECT_TRUE(first == 0 || regs[first - 1].Category.rfind("KX_NG", 0) != 0);
        // Both ends are clamped to the list's size. If the first record is not found the result is
        // empty, and the caller's size check fails instead of an iterator running past the end.
        return {regs.begin() + std::min(regs.size(), first), regs.begin() + std::min(regs.size(), first + 108)};
    }
};

TEST_F(GasRegistration, ListsInTheirOrder) {
    const std::vector<kxhost::Registration> r = Registered();
    ASSERT_EQ(r.size(), 108u);
    // The counts add up to the 108 records that Registered() cuts out: 28 + 22 + 20 + 19 + 19. A
    // changed list needs both places updated.
    const std::pair<const char*, int> lists[] = {
        {"KX_NG_ISO1", 28}, {"KX_NG_ISO2", 22}, {"KX_GAS_LK", 20}, {"KX FG VDI", 19}, {"KX FG PTC", 19}};
    // Runs on across the lists, so each list must start right where the one before it ended.
    std::size_t i = 0;
    for (const auto& [category, count] : lists)
        for (int k = 0; k < count; ++k, ++i) {
            SCOPED_TRACE(r[i].Procedure);
            EXPECT_EQ(r[i].Category, category);
            EXPECT_EQ(r[i].FunctionText, r[i].Procedure);
            EXPECT_EQ(r[i].MacroType, 1);
            EXPECT_EQ(r[i].ShortcutText, "");
            // As many names as type letters between the result and "!", and helps.
            const std::size_t names = std::count(r[i].ArgumentText.begin(), r[i].ArgumentText.end(), ',') + 1;
            EXPECT_EQ(names, r[i].TypeText.size() - 2);
            EXPECT_EQ(names, r[i].ArgumentHelps.size());
            EXPECT_EQ(r[i].TypeText.back(), '!');
            // The topic ends in "!" and a five-digit number, so the mark is the sixth character
            // from the end.
            EXPECT_EQ(r[i].HelpTopic.substr(r[i].HelpTopic.size() - 6, 1), "!");
        }
    // The last 17 characters are the help file's name, "!" and the number. The folder before them
    // depends on where the add-in was loaded from.
    EXPECT_EQ(r[0].HelpTopic.substr(r[0].HelpTopic.size() - 17), "Korvell.chm!15110");
}

// The 30 Spence rows are offered between the Lee-Kesler and the flue-gas
// rows; the host refuses each (no such export) and goes on.
TEST_F(GasRegistration, SpenceRowsOfferedAndRefused) {
    Host& h = Host::Instance();
    std::vector<bool> accepted;
    std::string error;
    // An open registers once per load, so a fresh load is needed for AutoOpen to offer the records
    // again.
    ASSERT_TRUE(h.Load(KORVELL_LIBRARY, &error)) << error;
    h.ClearLog();
    // Called for each record offered; a number is an id and means accepted. The lambda holds
    // references to locals, so it is removed as soon as the open is done.
    h.RegisterAnswer = [&](std::int64_t, xlOper12& answer) { accepted.push_back(answer.xltype == xltypeNum); };
    ASSERT_EQ(h.AutoOpen(), 1);
    h.RegisterAnswer = nullptr;
    std::vector<std::string> offered;
    std::size_t k = 0;
    // The host lists accepted records only, so k moves on just for those, and a refused record
    // becomes an empty name. This puts the names back in the order in which they were offered.
    for (bool a : accepted) offered.push_back(a ? h.Registrations().at(k++).Procedure : "");
    const auto lk = std::find(offered.begin(), offered.end(), "KX_GAS_LK_KVPT");
    ASSERT_LT(lk + 31, offered.end());
    // The range from lk + 1 up to but not including lk + 31 is 30 entries, so a count of 30 means
    // that each of them was refused.
    EXPECT_EQ(std::count(lk + 1, lk + 31, ""), 30);
    EXPECT_EQ(*(lk + 31), "KX_FG_VDI_MM");
    EXPECT_EQ(h.Find("KX_GAS_SP_MM"), nullptr);
    // They count among the add-in's functions.
    EXPECT_EQ(Call("KX_Function_Count", {}).Num, static_cast<double>(accepted.size()));
}

TEST_F(GasRegistration, RowsAsPublished) {
    Host& h = Host::Instance();
    const auto* dpt = h.Find("KX_NG_ISO1_DPT");
    ASSERT_NE(dpt, nullptr);
    EXPECT_EQ(dpt->HelpTopic.substr(dpt->HelpTopic.size() - 6), "!15122");
    EXPECT_EQ(dpt->ArgumentText, "Components,Composition,Fraction Type,P,T,P Unit,T Unit,D Unit");
    EXPECT_EQ(dpt->FunctionHelp, "This function calculates the density of natural gas based on ISO 20765-1 (AGA8).");
    const auto* tph = h.Find("KX_NG_ISO1_TPH");
    ASSERT_NE(tph, nullptr);
    EXPECT_EQ(tph->ArgumentHelps,
              (std::vector<std::string>{"is the array with the components.", "is the array with the composition.",
                                        "is the fraction type (mol%, vol% or mass%).", "is the pressure in P Unit.",
                                        "is the enthalpy in H Unit.", "is the unit for pressure (default is bar(a)).",
                                        "is the unit for enthalpy (default is kJ/kg).",
                                        "is the unit for temperature (default is °C)."}));
    // Compared exactly, trailing space included. Tidying the text on one side alone breaks the
    // test.
    EXPECT_EQ(h.Find("KX_NG_ISO2_Tc")->ArgumentHelps.back(), "is the unit for temperature (default is °C). ");
    EXPECT_EQ(h.Find("KX_GAS_LK_Tc")->ArgumentHelps.back(), "is the unit for temperature (default is °C)). ");
    const auto* a = h.Find("KX_NG_SGERG88A_ZPT");
    ASSERT_NE(a, nullptr);
    // One letter for the result, nine for the arguments and the closing "!". The six B are the
    // numbers and the three D the unit texts, in the order the function is called with above.
    EXPECT_EQ(a->TypeText, "QBBBBBBDDD!");
    EXPECT_EQ(a->ArgumentHelps.back(), "is the unit for HHV (default is MJ/m3).");
    EXPECT_EQ(a->HelpTopic.substr(a->HelpTopic.size() - 6), "!15191");
    EXPECT_EQ(h.Find("KX_NG_EN_MN")->ArgumentHelps.size(), 3u);
}

}  // namespace
}  // namespace korvell_test

namespace korvell_test {
namespace {

// A strided grid over pressure and temperature for each family: every
// state function answers a number or the library's range message, and
// temperature from (P, H) and (P, S) and enthalpy from (P, S) close on the
// state they came from.
struct TSweep {
    const char* prefix;
    std::string components, fractions;
    std::vector<const char*> functions;  // of P and T, with a result unit after the two input units
    // Null when the family's functions take no such argument.
    const char* flags;                   // inserted after the two inputs (flue gas: Dissociation)
};

// Only a range message counts as an acceptable refusal. Any other text, such as one about a unit
// or a component, still fails the test.
bool OutOfRange(const Result& r) {
    return r.Type == xltypeStr &&
           (r.Text.find("lower than") != std::string::npos || r.Text.find("higher than") != std::string::npos);
}

TEST_F(GasLibraries, StridedGridAnswersAndRoundTripsClose) {
    const std::vector<const char*> ng = {"ZPT", "DPT", "VPT", "CpPT", "CvPT", "KPT", "WPT", "JTCPT", "DVPT", "KVPT"};
    const std::vector<const char*> lk = {"ZPT", "DPT", "VPT", "CpPT", "CvPT", "KPT", "DVPT", "KVPT"};
    const std::vector<const char*> fg = {"VPT", "DPT", "CpPT", "CvPT", "KPT"};
    const std::string fgNames = "{\"N2\";\"O2\";\"H2O\";\"CO2\"}", fgFractions = "{75;5;8;12}";
    // The last family is swept with two functions and no flag, so its list is written out here
    // instead of using fg.
    const TSweep sweeps[] = {
        {"KX_NG_ISO1_", kNG, kNGFrac, ng, nullptr},
        {"KX_NG_ISO2_", kNG, kNGFrac, ng, nullptr},
        {"KX_GAS_LK_", kNG, kNGFrac, lk, nullptr},
        {"KX_FG_VDI_", fgNames, fgFractions, fg, "FALSE"},
        {"KX_FG_PTC_", fgNames, fgFractions, {"VPT", "DPT"}, nullptr},
    };
    // Builds the arguments in worksheet order: composition, empty fraction type, two inputs, the
    // optional flag, two input units and, unless unitless, a result unit. The empty units select
    // the defaults, so a result can go straight back in as an input without conversion.
    auto args = [](const TSweep& s, double a, double b, bool unitless, bool flags) {
        std::vector<std::string> v = {s.components, s.fractions, "", Num(a), Num(b)};
        if (flags && s.flags) v.push_back(s.flags);
        v.insert(v.end(), {"", ""});
        if (!unitless) v.push_back("");
        return v;
    };
    int states = 0, answered = 0, outOfRange = 0, roundTrips = 0;
    // 5 families, 5 pressures and 10 temperatures (-40, 20, up to 500) make 250 states.
    for (const TSweep& s : sweeps)
        for (double P : {0.5, 2.0, 10.0, 40.0, 100.0})
            for (double T = -40; T <= 500; T += 60) {
                SCOPED_TRACE(std::string(s.prefix) + " P=" + Num(P) + " T=" + Num(T));
                ++states;
                const std::string pre = s.prefix;
                const bool fgFlags = s.flags != nullptr;
                // Enthalpy decides whether the state is in range at all. If it is refused for
                // range, the rest of the state is skipped; if it answers, entropy and the three
                // inverse functions must answer too.
                const Result h = Call(pre + "HPT", args(s, P, T, false, fgFlags));
                if (OutOfRange(h)) {
                    ++outOfRange;
                    continue;
                }
                ASSERT_EQ(h.Type, xltypeNum) << h.Format();
                const Result sv = Call(pre + "SPT", args(s, P, T, false, fgFlags));
                ASSERT_EQ(sv.Type, xltypeNum) << sv.Format();
                for (const char* f : s.functions) {
                    // These two take no result unit, so the argument list has to be one shorter.
                    const bool unitless = std::string(f) == "ZPT" || std::string(f) == "KPT";
                    // Volume and density take no flag even in the family that has one, and an
                    // extra argument would shift the units after it.
                    const bool flags = fgFlags && std::string(f) != "VPT" && std::string(f) != "DPT";
                    const Result r = Call(pre + f, args(s, P, T, unitless, flags));
                    // A single property may still be out of range where enthalpy is not; such a
                    // refusal is accepted but not counted as an answer.
                    EXPECT_TRUE(r.Type == xltypeNum || OutOfRange(r)) << f << ": " << r.Format();
                    answered += r.Type == xltypeNum;
                }
                const Result tph = Call(pre + "TPH", args(s, P, h.Num, false, fgFlags));
                const Result tps = Call(pre + "TPS", args(s, P, sv.Num, false, fgFlags));
                const Result hps = Call(pre + "HPS", args(s, P, sv.Num, false, fgFlags));
                ASSERT_EQ(tph.Type, xltypeNum) << tph.Format();
                ASSERT_EQ(tps.Type, xltypeNum) << tps.Format();
                ASSERT_EQ(hps.Type, xltypeNum) << hps.Format();
                EXPECT_NEAR(tph.Num, T, 1e-6);
                EXPECT_NEAR(tps.Num, T, 1e-6);
                // Relative for large enthalpies. Below 1 in size it becomes an absolute 1e-6,
                // since enthalpy can pass through zero, where a relative limit would shrink to
                // nothing.
                EXPECT_NEAR(hps.Num, h.Num, 1e-6 * std::max(1.0, std::fabs(h.Num)));
                // Enthalpy, entropy and the three inverse functions; the functions in the loop
                // were counted there.
                answered += 5;
                roundTrips += 3;
            }
    std::printf("gas grid: %d states, %d out of range, %d answers, %d round trips\n", states, outOfRange, answered,
                roundTrips);
    // Each state in range adds three round trips, so with 250 states at least 84 must be answered
    // (84 * 3 = 252). This keeps the test from passing when most of the grid is refused as out of
    // range.
    EXPECT_GT(roundTrips, states);
}

}  // namespace
}  // namespace korvell_test
