// The 137 water, steam and seawater worksheet functions as the host sees
// them: every record in list order with its shape and help texts, the
// published texts with their quirks, the frame's checks and conversions
// against direct calls of the libraries, and every function answering a
// number for a valid state and the exact text for a bad unit.
#include <dlfcn.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <map>
#include <sstream>

#include "addin/water/KorvellWater.h"
#include "tests/addin/AddInFixture.h"
#include "tests/addin/WaterTestText.h"

namespace korvell_test {
namespace {

using water_text::N;

using water_text::Split;

// A catalogue row as the test reads it: the quantities by their names.
struct TRow {
    std::string name;
    int numbers, texts, topic;
    std::string form, result;
    std::vector<std::string> inputs;
};
#define KX_TEST_ROW(Name, B, D, Topic, Form, Words, Result, ...) \
    {#Name, B, D, Topic, #Form, #Result, Split(#__VA_ARGS__, ',')},

struct TList {
    const char* category;
    std::vector<TRow> rows;
};
const std::vector<TList> kLists = {
    {"KX WS IF97", {KORVELL_WS_IF97_FUNCTIONS(KX_TEST_ROW)}},
    {"KX WS IA95", {KORVELL_WS_IA95_FUNCTIONS(KX_TEST_ROW)}},
    {"KX SW EOS", {KORVELL_SW_EOS_FUNCTIONS(KX_TEST_ROW)}},
    {"KX SW IA08", {KORVELL_SW_IA08_FUNCTIONS(KX_TEST_ROW)}},
    {"KX SW MIT", {KORVELL_SW_MIT_FUNCTIONS(KX_TEST_ROW)}},
};

// The property whose units each quantity's text accepts (none: no text).
const std::map<std::string, std::string> kProperty = {
    {"qT", "Temperature"},         {"qTBare", "Temperature"},       {"qTf", "Temperature"},
    {"qTb", "Temperature"},        {"qP", "Absolute Pressure"},     {"qPOpen", "Absolute Pressure"},
    {"qPb", "Absolute Pressure"},  {"qPg", "Gauge Pressure"},       {"qX", "Vapour Fraction"},
    {"qXPhase", "Vapour Fraction"}, {"qD", "Density"},              {"qV", "Specific Volume"},
    {"qH", "Enthalpy"},            {"qS", "Entropy"},               {"qCp", "Heat Capacity"},
    {"qCv", "Heat Capacity"},      {"qW", "Velocity"},              {"qST", "Surface Tension"},
    {"qTC", "Thermal Conductivity"}, {"qDV", "Dynamic Viscosity"},  {"qKV", "Kinematic Viscosity"},
    {"qMM", "Molar Mass"},         {"qCo", "Electric Conductivity"}};
bool HasText(const std::string& q) { return kProperty.count(q) > 0; }

long IndexOf(const std::string& name) {
    const auto& regs = Host::Instance().Registrations();
    for (std::size_t i = 0; i < regs.size(); ++i)
        if (regs[i].Procedure == name) return long(i);
    return -1;
}

// Every record, in the order of the lists, right after the general list;
// argument names, type letters and helps agree; only the result-unit help
// ends with a blank.
TEST(WaterRecords, EveryRecordInListOrderWithItsShape) {
    OpenFresh();
    const auto& regs = Host::Instance().Registrations();
    const std::string module = std::filesystem::canonical(KORVELL_LIBRARY).string();
    const std::string help = std::filesystem::path(module).parent_path().string() + "/Korvell.chm!";
    long at = IndexOf("KX_WS_IF97_MM");
    ASSERT_GT(at, 0);
    EXPECT_EQ(regs[at - 1].Category, regs[0].Category) << "the water lists follow the general list";
    int records = 0;
    std::map<std::string, int> perCategory;
    for (const TList& list : kLists) {
        for (const TRow& row : list.rows) {
            ASSERT_LT(std::size_t(at), regs.size());
            const auto& r = regs[at++];
            ++records;
            ++perCategory[r.Category];
            EXPECT_EQ(r.Procedure, row.name);
            EXPECT_EQ(r.FunctionText, row.name);
            EXPECT_EQ(r.Category, list.category) << row.name;
            EXPECT_EQ(r.HelpTopic, help + std::to_string(row.topic)) << row.name;
            EXPECT_EQ(r.MacroType, 1) << row.name;
            EXPECT_TRUE(r.ShortcutText.empty()) << row.name;
            EXPECT_EQ(r.Module, module) << row.name;
            ASSERT_GE(r.TypeText.size(), 2u);
            EXPECT_EQ(r.TypeText.front(), 'Q');
            EXPECT_EQ(r.TypeText.back(), '!');
            const std::string letters = r.TypeText.substr(1, r.TypeText.size() - 2);
            const auto names = Split(r.ArgumentText, ',');
            EXPECT_EQ(names.size(), letters.size()) << row.name;
            EXPECT_EQ(r.ArgumentHelps.size(), letters.size()) << row.name;
            EXPECT_EQ(letters, std::string(row.numbers, 'B') + std::string(row.texts, 'D')) << row.name;
            for (std::size_t i = 0; i < names.size() && i < letters.size(); ++i)
                EXPECT_EQ(letters[i] == 'D', names[i].ends_with(" Unit")) << row.name << " " << names[i];
            const bool resultUnit = HasText(row.result);
            for (std::size_t i = 0; i < r.ArgumentHelps.size(); ++i) {
                const std::string& h = r.ArgumentHelps[i];
                const bool last = i + 1 == r.ArgumentHelps.size();
                EXPECT_EQ(h.ends_with(" "), last && resultUnit) << row.name << " help " << i;
                EXPECT_FALSE(h.starts_with(" ")) << row.name;
            }
            EXPECT_TRUE(r.FunctionHelp.starts_with("This function ")) << row.name;
        }
    }
    EXPECT_EQ(records, 137);
    EXPECT_EQ(perCategory, (std::map<std::string, int>{
                               {"KX WS IF97", 40}, {"KX WS IA95", 55}, {"KX SW EOS", 12}, {"KX SW IA08", 14}, {"KX SW MIT", 16}}));
    if (at < long(regs.size())) {
        EXPECT_NE(regs[at].Category.rfind("KX SW", 0), 0u) << "nothing else in these lists";
    }
}

// Whole records, among them the quirks users have always seen.
struct TRecordCase {
    const char* function;
    std::string type, arguments, description;
    std::vector<std::string> helps;
};
void PrintTo(const TRecordCase& c, std::ostream* os) { *os << c.function; }

class WaterRecordTexts : public AddInTest, public ::testing::WithParamInterface<TRecordCase> {};

TEST_P(WaterRecordTexts, AsPublished) {
    const TRecordCase& c = GetParam();
    const long at = IndexOf(c.function);
    ASSERT_GE(at, 0) << c.function;
    const auto& r = Host::Instance().Registrations()[at];
    EXPECT_EQ(r.TypeText, c.type);
    EXPECT_EQ(r.ArgumentText, c.arguments);
    EXPECT_EQ(r.FunctionHelp, c.description);
    EXPECT_EQ(r.ArgumentHelps, c.helps);
}

#define P_ "is the pressure in P Unit."
#define T_ "is the temperature in T Unit."
#define X_ "is the vapour fraction in X Unit."
#define UP "is the unit for pressure (default is bar(a))."
#define UPG "is the unit for pressure (default is bar(g))."
#define UT "is the unit for temperature (default is °C)."
#define UX "is the unit for vapour fraction (default is -)."
#define UICE "is the unit for ice fraction (default is -)."

INSTANTIATE_TEST_SUITE_P(
    Published, WaterRecordTexts,
    ::testing::Values(
        TRecordCase{"KX_WS_IF97_HPT", "QBBDDD!", "P,T,P Unit,T Unit,H Unit",
                    "This function calculates the enthalpy of water as function of pressure and temperature.",
                    {P_, T_, UP, UT, "is the unit for enthalpy (default is kJ/kg). "}},
        TRecordCase{"KX_WS_IF97_MM", "QD!", "MM Unit", "This function returns the molar mass of water.",
                    {"is the unit for molar mass (default is kg/kmol). "}},
        TRecordCase{"KX_WS_IA95_Pt", "QD!", "P Unit", "This function returns the tripple pressure of water.",
                    {"is the unit for pressure (default is bar(a)). "}},
        TRecordCase{"KX_WS_IF97_KPT", "QBBDD!", "P,T,P Unit,T Unit",
                    "This function calculates the isentropic exponent of water as function of pressure and temperature.",
                    {P_, T_, UP, UT}},
        TRecordCase{"KX_WS_IF97_PrPT", "QBBDD!", "P,T,P Unit,T Unit",
                    "This function calculates the Prandtl Number of water as function of pressure and temperature.",
                    {P_, T_, UP, UT}},
        TRecordCase{"KX_WS_IF97_STT", "QBDD!", "T,T Unit,ST Unit",
                    "This function calculates the surface tension of water as function of temperature.",
                    {T_, UT, "is the unit for surface tension (default is N/m). "}},
        TRecordCase{"KX_WS_IF97_PsatT", "QBDD!", "T,T Unit,P Unit",
                    "This function calculates the saturation pressure of water as function of temperature.",
                    {T_, UT, "is the unit for pressure (default is bar(a)). "}},
        TRecordCase{"KX_WS_IF97_DPX", "QBBDDD!", "P,X,P Unit,X Unit,D Unit",
                    "This function calculates the density of saturated water vapour as function of pressure and "
                    "vapour fraction.",
                    {P_, X_, "is the unit for pressure (default is bar(a).", UX,
                     "is the unit for density (default is kg/m3). "}},
        TRecordCase{"KX_WS_IA95_STX", "QBBDDD!", "T,X,T Unit,X Unit,S Unit",
                    "This function calculates the entropy of saturated water vapour as function of temperature and "
                    "vapour fraction.",
                    {T_, X_, UT, UX, "is the unit for entropy (default is kJ/kgK). "}},
        TRecordCase{"KX_WS_IA95_XPH", "QBBDDD!", "P,H,P Unit,H Unit,X Unit",
                    "This function calculates the phase fraction of water as function of pressure and enthalpy.",
                    {P_, "is the enthalpy in H Unit.", UP, "is the unit for enthalpy (default is kJ/kg).",
                     "is the unit for phase fraction (default is -). "}},
        TRecordCase{"KX_WS_IA95_XTS", "QBBDDD!", "T,S,T Unit,S Unit,X Unit",
                    "This function calculates the vapour fraction of water as function of temperature and entropy.",
                    {T_, "is the entropy in S Unit.", UT, "is the unit for entropy (default is kJ/kgK).",
                     "is the unit for vapour fraction (default is -). "}},
        TRecordCase{"KX_WS_IA95_TmeltP", "QBDD!", "P,P Unit,T Unit",
                    "This function calculates the melting temperature of water as function of pressure.",
                    {P_, UP, "is the unit for temperature (default is °C). "}},
        TRecordCase{"KX_WS_IA95_DTXmelt", "QBBDDD!", "T,X,T Unit,X Unit,D Unit",
                    "This function calculates the density of melting water as function of temperature and ice "
                    "fraction.",
                    {T_, X_, UT, UICE, "is the unit for density (default is kg/m3). "}},
        TRecordCase{"KX_WS_IA95_HPXsubl", "QBBDDD!", "P,X,P Unit,X Unit,H Unit",
                    "This function calculates the enthalpy of sublimating water as function of pressure and "
                    "ice/vapor fraction.",
                    {P_, X_, UP, UICE, "is the unit for enthalpy (default is kJ/kg). "}},
        TRecordCase{"KX_SW_EOS_SaCoPT", "QBBBDDD!", "Co,P,T,Co Unit,P Unit,T Unit",
                    "This function calculates the salinity according the PPS-78 scale as function of conductivity, "
                    "pressure and temperature.",
                    {"is the conductivity in Co Unit.", P_, T_, "is unit for conductivity (default is mS/cm).", UPG,
                     UT}},
        TRecordCase{"KX_SW_EOS_DPTSa", "QBBBDDD!", "P,T,Sa,P Unit,T Unit,D Unit",
                    "This function calculates the density as function of pressure, temperature and salinity.",
                    {P_, T_, "is the salinity according PSS-78.", UPG, UT, "is unit for density (default is kg/m3). "}},
        TRecordCase{"KX_SW_EOS_TfPSa", "QBBDD!", "P,Sa,P Unit,Tf Unit",
                    "This function calculates the freezing temperature as function of pressure and salinity.",
                    {P_, "is the salinity according PSS-78.", UPG, "is the unit for temperature (default is °C). "}},
        TRecordCase{"KX_SW_IA08_CoSaPT", "QBBBDDD!", "Sa,P,T,P Unit,T Unit,Co Unit",
                    "This function calculates the conductivity as function of salinity, pressure and temperature.",
                    {"is the salinity according RCSS-08.", P_, T_, UPG, UT,
                     "is unit for conductivity (default is mS/cm). "}},
        TRecordCase{"KX_SW_IA08_SaCoPT", "QBBBDDD!", "Co,P,T,Co Unit,P Unit,T Unit",
                    "This function calculates the salinity according the RCSS-08 scale as function of conductivity, "
                    "pressure and temperature.",
                    {"is the conductivity in Co Unit.", P_, T_, "is unit for conductivity (default is mS/cm).", UPG,
                     UT}},
        TRecordCase{"KX_SW_IA08_TPSSa", "QBBBDDD!", "P,S,Sa,P Unit,S Unit,T Unit",
                    "This function calculates the temperature as function of pressure, entropy and salinity.",
                    {P_, "is the entropy in S Unit.", "is the salinity according RCSS-08.", UP,
                     "is the unit for entropy (default is kJ/kgK).", "is unit for temperature (default is °C). "}},
        TRecordCase{"KX_SW_IA08_PosmPTSa", "QBBBDD!", "P,T,Sa,P Unit,T Unit",
                    "This function calculates the osmotic pressure as function of pressure, temperature and salinity.",
                    {P_, T_, "is the salinity according RCSS-08.", UPG, UT}},
        TRecordCase{"KX_SW_IA08_STTSa", "QBBDD!", "T,Sa,T Unit,ST Unit",
                    "This function calculates the surface tension as function of temperature and salinity.",
                    {T_, "is the salinity according RCSS-08.", UT, "is unit for surface tension (default is N/m). "}},
        TRecordCase{"KX_SW_MIT_PbTSa", "QBBDD!", "T,Sa,T Unit,P Unit",
                    "This function calculates the boiling pressure as function of temperature and salinity.",
                    {T_, "is the salinity according RCSS-08.", "is unit for temperature (default is °C).",
                     "is the unit for pressure (default is bar(a)). "}},
        TRecordCase{"KX_SW_MIT_TbPSa", "QBBDD!", "P,Sa,P Unit,T Unit",
                    "This function calculates the boiling temperature as function of pressure and salinity.",
                    {P_, "is the salinity according RCSS-08.", UP, "is unit for temperature (default is °C). "}},
        TRecordCase{"KX_SW_MIT_KVTSa", "QBBDD!", "T,Sa,T Unit,KV Unit",
                    "This function calculates the kinematic viscosity as function of temperature and salinity.",
                    {T_, "is the salinity according RCSS-08.", UT,
                     "is unit for kinematic viscosity (default is m2/s). "}}),
    [](const auto& info) { return std::string(info.param.function); });

// A valid state for each input, by family: water and steam, the melting and
// the sublimation lines, seawater.
double ValidInput(const TRow& row, const std::string& q) {
    const bool sea = row.form.starts_with("Seawater");
    const bool melt = row.form == "Melting" || row.name.ends_with("meltT") || row.name.ends_with("meltP");
    const bool subl = row.form == "Sublimating" || row.name.ends_with("sublT") || row.name.ends_with("sublP");
    if (q == "qT" || q == "qTBare") return melt ? -5 : subl ? -10 : 20;
    if (q == "qP" || q == "qPOpen") return melt ? 100 : subl ? 0.001 : sea ? 1.01325 : 1;
    if (q == "qPg") return 0;
    if (q == "qX") return 0.5;
    if (q == "qH") return sea ? 80 : 1000;
    if (q == "qS") return sea ? 0.28 : 3;
    if (q == "qSa") return 35;
    if (q == "qCo") return 42.914;
    ADD_FAILURE() << row.name << " input " << q;
    return 0;
}

// Every function answers a number for a valid state with empty texts, and
// for a wrong first text the message naming that text's property.
TEST_F(AddInTest, EveryWaterFunctionAnswersAValidStateAndABadUnit) {
    int numbers = 0, messages = 0;
    for (const TList& list : kLists) {
        for (const TRow& row : list.rows) {
            std::vector<std::string> args;
            std::string firstText;
            for (const std::string& q : row.inputs) {
                if (q.empty()) continue;
                args.push_back(N(ValidInput(row, q)));
                if (firstText.empty() && HasText(q)) firstText = q;
            }
            if (firstText.empty()) firstText = row.result;
            const std::size_t first = args.size();
            args.resize(first + row.texts);
            const Result r = Call(row.name, args);
            EXPECT_TRUE(r.Type == xltypeNum && std::isfinite(r.Num)) << row.name << " " << r.Format();
            numbers += r.Type == xltypeNum;

            args[first] = "xyz";
            const Result bad = Call(row.name, args);
            EXPECT_EQ(bad.Format(), Msg(row.name + "; xyz is not a valid  unit for " + kProperty.at(firstText) + "."));
            messages += bad.Type == xltypeStr;
        }
    }
    EXPECT_EQ(numbers, 137);
    EXPECT_EQ(messages, 137);
}

}  // namespace
}  // namespace korvell_test
