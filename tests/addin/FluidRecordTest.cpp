// The 609 Helmholtz fluid and VP1 worksheet functions as the host sees
// them: every record in family order with its kind's texts and help topic,
// the quirks of the published texts, and every function answering a number
// for a valid state and the exact text for a bad unit.
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <map>

#include "tests/addin/AddInFixture.h"

namespace korvell_test {
namespace {

// The 17 significant digits of %.17g carry a double to text and back without loss, so a saturation
// pressure read from one function goes into the next unchanged. The longest such text has 24
// characters, which fits the 32 byte buffer with its end mark.
std::string N(double v) {
    char b[32];
    std::snprintf(b, sizeof b, "%.17g", v);
    return b;
}

// Kind: help topic offset and argument names.
using TKinds = std::vector<std::tuple<std::string, int, std::string>>;

// The order is the registration order: the record test walks the host's list and this table in
// step, so a kind in the wrong place fails for itself and for its neighbours. The argument names
// also drive the calls of the last test, which sorts them into inputs and units by their ending.
// The table holds 36 kinds.
const TKinds kCommon = {
    {"MM", 1, "MM Unit"},
    {"Tc", 2, "T Unit"},
    {"Pc", 3, "P Unit"},
    {"Tt", 4, "T Unit"},
    {"Pt", 5, "P Unit"},
    {"PsatT", 11, "T,T Unit,P Unit"},
    {"TsatP", 12, "P,P Unit,T Unit"},
    {"DTX", 21, "T,X,T Unit,X Unit,D Unit"},
    {"VTX", 22, "T,X,T Unit,X Unit,V Unit"},
    {"HTX", 23, "T,X,T Unit,X Unit,H Unit"},
    {"STX", 24, "T,X,T Unit,X Unit,S Unit"},
    {"DPX", 31, "P,X,P Unit,X Unit,D Unit"},
    {"VPX", 32, "P,X,P Unit,X Unit,V Unit"},
    {"HPX", 33, "P,X,P Unit,X Unit,H Unit"},
    {"SPX", 34, "P,X,P Unit,X Unit,S Unit"},
    {"ZPT", 40, "P,T,P Unit,T Unit"},
    {"DPT", 41, "P,T,P Unit,T Unit,D Unit"},
    {"VPT", 42, "P,T,P Unit,T Unit,V Unit"},
    {"HPT", 43, "P,T,P Unit,T Unit,H Unit"},
    {"SPT", 44, "P,T,P Unit,T Unit,S Unit"},
    {"TPH", 51, "P,H,P Unit,H Unit,T Unit"},
    {"XPH", 52, "P,H,P Unit,H Unit,X Unit"},
    {"SPH", 53, "P,H,P Unit,H Unit,S Unit"},
    {"VPH", 54, "P,H,P Unit,H Unit,V Unit"},
    {"DPH", 55, "P,H,P Unit,H Unit,D Unit"},
    {"XTH", 56, "T,H,T Unit,H Unit,X Unit"},
    {"TPS", 61, "P,S,P Unit,S Unit,T Unit"},
    {"XPS", 62, "P,S,P Unit,S Unit,X Unit"},
    {"HPS", 63, "P,S,P Unit,S Unit,H Unit"},
    {"VPS", 64, "P,S,P Unit,S Unit,V Unit"},
    {"DPS", 65, "P,S,P Unit,S Unit,D Unit"},
    {"XTS", 66, "T,S,T Unit,S Unit,X Unit"},
    {"CpPT", 72, "P,T,P Unit,T Unit,Cp Unit"},
    {"CvPT", 73, "P,T,P Unit,T Unit,Cv Unit"},
    {"KPT", 74, "P,T,P Unit,T Unit"},
    {"WPT", 75, "P,T,P Unit,T Unit,W Unit"},
};
// Kept apart because just four families have some of them. Their topics are not in registration
// order: TCPT has offset 76, yet it registers after DVPT (77) and KVPT (78).
const std::tuple<std::string, int, std::string> kDVPT{"DVPT", 77, "P,T,P Unit,T Unit,DV Unit"},
    kKVPT{"KVPT", 78, "P,T,P Unit,T Unit,KV Unit"}, kTCPT{"TCPT", 76, "P,T,P Unit,T Unit,TC Unit"};

// Works on a copy, so kCommon stays as it is for the families that use it directly. The extra
// kinds go to the end because they register after WPT. kCommon must be defined above kFamilies,
// since the family table calls this while the globals are being initialised in order of
// definition.
TKinds With(std::initializer_list<std::tuple<std::string, int, std::string>> extra) {
    TKinds k = kCommon;
    k.insert(k.end(), extra);
    return k;
}

// The offsets are its own and cannot be taken from kCommon: HPT is 42 here and 43 there, because
// DT takes 41 and there is no ZPT. Properties of the liquid depend on temperature alone, hence DT,
// VT and CT with one input. The table holds 24 kinds.
const TKinds kVP1 = {
    {"MM", 1, "MM Unit"},
    {"PsatT", 11, "T,T Unit,P Unit"},
    {"TsatP", 12, "P,P Unit,T Unit"},
    {"HTX", 23, "T,X,T Unit,X Unit,H Unit"},
    {"STX", 24, "T,X,T Unit,X Unit,S Unit"},
    {"HPX", 33, "P,X,P Unit,X Unit,H Unit"},
    {"SPX", 34, "P,X,P Unit,X Unit,S Unit"},
    {"DT", 41, "T,T Unit,D Unit"},
    {"HPT", 42, "P,T,P Unit,T Unit,H Unit"},
    {"SPT", 43, "P,T,P Unit,T Unit,S Unit"},
    {"VT", 44, "T,T Unit,V Unit"},
    {"TPH", 51, "P,H,P Unit,H Unit,T Unit"},
    {"XPH", 52, "P,H,P Unit,H Unit,X Unit"},
    {"SPH", 53, "P,H,P Unit,H Unit,S Unit"},
    {"XTH", 56, "T,H,T Unit,H Unit,X Unit"},
    {"TPS", 61, "P,S,P Unit,S Unit,T Unit"},
    {"XPS", 62, "P,S,P Unit,S Unit,X Unit"},
    {"HPS", 63, "P,S,P Unit,S Unit,H Unit"},
    {"XTS", 66, "T,S,T Unit,S Unit,X Unit"},
    {"CT", 85, "T,T Unit,C Unit"},
    {"TCT", 92, "T,T Unit,TC Unit"},
    {"DVT", 93, "T,T Unit,DV Unit"},
    {"KVT", 94, "T,T Unit,KV Unit"},
    {"PrT", 95, "T,T Unit"},
};

// The prefix and a kind make the function name, and base plus the kind's offset makes the help
// topic: KX_NH3_FE_HPT has 20100 + 43 = 20143. The word is the fluid's name inside the
// description. Prefixes are distinct, but category and base need not be: the three hydrogen
// families share both, so their topics coincide.
struct TFamily {
    std::string prefix, category, word;
    int base;
    TKinds kinds;
};

// In registration order.
const std::vector<TFamily> kFamilies = {
    {"KX_NH3_FE_", "KX NH3 FE", "NH3", 20100, With({kDVPT, kKVPT})},
    {"KX_R22_FE_", "KX R22 FE", "R22", 20200, kCommon},
    {"KX_R134a_FE_", "KX R134a FE", "R134a", 20300, kCommon},
    {"KX_R123_FE_", "KX R123 FE", "R123", 20400, kCommon},
    {"KX_R152a_FE_", "KX R152a FE", "R152a", 20500, kCommon},
    {"KX_R1234yf_FE_", "KX R1234yf FE", "R1234yf", 20900, kCommon},
    {"KX_R1234zeE_FE_", "KX R1234zeE FE", "R1234zeE", 21000, kCommon},
    {"KX_R290_FE_", "KX R290 FE", "R290", 21100, kCommon},
    {"KX_R32_FE_", "KX R32 FE", "R32", 20600, kCommon},
    {"KX_N2_FE_", "KX N2 FE", "N2", 16100, With({kDVPT, kKVPT, kTCPT})},
    {"KX_O2_FE_", "KX O2 FE", "O2", 16200, With({kDVPT})},
    {"KX_H2_FE_", "KX_H2_FE", "H2", 16500, kCommon},
    {"KX_H2p_FE_", "KX_H2_FE", "H2p", 16500, kCommon},
    {"KX_H2o_FE_", "KX_H2_FE", "H2o", 16500, kCommon},
    {"KX_Ar_FE_", "KX Ar FE", "Ar", 16300, kCommon},
    {"KX_CO2_FE_", "KX CO2 FE", "CO2", 16400, With({kDVPT, kKVPT, kTCPT})},
    {"KX_VP1_WE_", "KX VP1 WE", "VP1", 17100, kVP1},
};

// The part after the last comma is added outside the loop, so a text without a comma gives one
// part and an empty text gives one empty part. "T,T Unit,P Unit" gives "T", "T Unit" and "P Unit".
std::vector<std::string> Split(const std::string& s) {
    std::vector<std::string> parts;
    std::size_t from = 0;
    for (std::size_t to; (to = s.find(',', from)) != std::string::npos; from = to + 1) parts.push_back(s.substr(from, to - from));
    parts.push_back(s.substr(from));
    return parts;
}
// The blank belongs to the ending and something must stand before it, so "P Unit" with 6
// characters is a unit and a bare " Unit" with 5 is not. The size test also keeps the subtraction
// from wrapping around on short names such as "T".
bool IsUnit(const std::string& name) { return name.size() > 5 && name.substr(name.size() - 5) == " Unit"; }

// Index of the active registration with that name, or -1.
long IndexOf(const std::string& name) {
    // Inactive entries are skipped but still counted, so the result is a position in the host's
    // whole list and can index it directly.
    const auto& regs = Host::Instance().Registrations();
    for (std::size_t i = 0; i < regs.size(); ++i)
        if (regs[i].Active && regs[i].FunctionText == name) return long(i);
    return -1;
}

// Finds the first kind of each family by name and takes the rest by position, which checks the
// order and the lack of gaps as well as the texts.
TEST(FluidRecords, EveryRecordInFamilyOrderWithItsKindsTexts) {
    OpenFresh();
    const auto& regs = Host::Instance().Registrations();
    const std::string module = std::filesystem::canonical(KORVELL_LIBRARY).string();
    // The help file is expected in the folder of the library. The path is made canonical first, so
    // the comparison is with a path free of links and relative parts. A topic number follows the
    // exclamation mark.
    const std::string help = std::filesystem::path(module).parent_path().string() + "/Korvell.chm!";
    int records = 0;
    long previous = -1;
    for (const TFamily& f : kFamilies) {
        // A failed lookup gives -1 and has to stop the test here, because the value becomes an
        // index below.
        long at = IndexOf(f.prefix + std::get<0>(f.kinds.front()));
        ASSERT_GE(at, 0) << f.prefix;
        EXPECT_GT(at, previous) << f.prefix << " registers after the family before it";
        for (const auto& [kind, offset, arguments] : f.kinds) {
            // Checked before every access, as a list that ends early would otherwise be read past
            // its end.
            ASSERT_LT(std::size_t(at), regs.size());
            // The index moves on whether or not the record matches, so one wrong text does not
            // shift the comparison of the records after it.
            const auto& r = regs[at++];
            const std::string name = f.prefix + kind;
            ++records;
            EXPECT_EQ(r.FunctionText, name);
            EXPECT_EQ(r.Procedure, name);
            EXPECT_EQ(r.Category, f.category) << name;
            EXPECT_EQ(r.ArgumentText, arguments) << name;
            EXPECT_EQ(r.HelpTopic, help + std::to_string(f.base + offset)) << name;
            EXPECT_EQ(r.MacroType, 1) << name;
            EXPECT_TRUE(r.ShortcutText.empty()) << name;
            // "Q", a number per input name, a text per unit name, volatile.
            std::string type = "Q";
            // For DPT, "P,T,P Unit,T Unit,D Unit" gives two B and three D, so the expected type
            // text is "QBBDDD!".
            const auto names = Split(arguments);
            for (const auto& a : names) type += IsUnit(a) ? 'D' : 'B';
            EXPECT_EQ(r.TypeText, type + "!") << name;
            EXPECT_EQ(r.ArgumentHelps.size(), names.size()) << name;
            // The ten fixed values of a registration, from the module to the function help, come
            // before one help text per argument. VT has three arguments and so 13 values.
            EXPECT_EQ(r.ValueCount, 10 + int(names.size())) << name;
            // Three wordings are allowed: the plain one, the one for saturated states and the one
            // for constants such as the molar mass. What follows the word in each keeps a text
            // about H2p from passing for H2.
            EXPECT_TRUE(r.FunctionHelp.find(" of " + f.word + " as function of ") != std::string::npos ||
                        r.FunctionHelp.find(" of saturated " + f.word + " vapour function of ") != std::string::npos ||
                        (r.FunctionHelp.rfind("This function returns the ", 0) == 0 &&
                         r.FunctionHelp.ends_with(" of " + f.word + ".")))
                << r.FunctionHelp;
        }
        // The index stands one past the family's last record, so one less is the position the next
        // family has to exceed.
        previous = at - 1;
    }
    // Sixteen families with the 36 common kinds give 576, the extra kinds of NH3, N2, O2 and CO2
    // add 2 + 3 + 1 + 3 = 9, and VP1 adds 24.
    EXPECT_EQ(records, 609);
    // The gases follow each other; VP1 comes between the solar and the flow families.
    EXPECT_EQ(IndexOf("KX_O2_FE_MM"), IndexOf("KX_N2_FE_TCPT") + 1);
    // The loop above accepts foreign records between two families; a difference of exactly 1 does
    // not. Each right-hand name is the last kind of the family before, so a kind added at the end
    // of that family changes the name needed here.
    EXPECT_EQ(IndexOf("KX_H2_FE_MM"), IndexOf("KX_O2_FE_DVPT") + 1);
    EXPECT_EQ(IndexOf("KX_Ar_FE_MM"), IndexOf("KX_H2o_FE_WPT") + 1);
    EXPECT_EQ(IndexOf("KX_VP1_WE_MM"), IndexOf("KX_SOL_NREL_SS") + 1);
    EXPECT_EQ(IndexOf("KX_FLOW_ABBR"), IndexOf("KX_VP1_WE_PrT") + 1);
    // Kinds a family lacks are neither registered nor exported.
    for (const char* absent : {"KX_R22_FE_DVPT", "KX_Ar_FE_DVPT", "KX_O2_FE_KVPT", "KX_O2_FE_TCPT", "KX_NH3_FE_TCPT",
                               "KX_H2_FE_DVPT", "KX_VP1_WE_VPS", "KX_VP1_WE_DPS", "KX_VP1_WE_ZPT"}) {
        EXPECT_EQ(Host::Instance().Find(absent), nullptr) << absent;
        EXPECT_EQ(Host::Instance().Entry(absent), nullptr) << absent;
    }
}

// Whole records where the published texts have their quirks: a missing
// parenthesis, a trailing blank, "volume" for the specific volume.
struct TRecordCase {
    // The function name also serves as the name of the test case. GoogleTest wants those unique
    // within a suite, so a function can appear in the table just once.
    const char* function;
    std::string description;
    std::vector<std::string> helps;
};
// GoogleTest finds this through the namespace of the type, so it has to stay beside the struct.
// Without it a failing case would be shown as raw bytes.
void PrintTo(const TRecordCase& c, std::ostream* os) { *os << c.function; }

// AddInTest is already a GoogleTest fixture, so the parameter comes in through the interface
// class. TestWithParam would bring in a second fixture base.
class FluidRecordTexts : public AddInTest, public ::testing::WithParamInterface<TRecordCase> {};

TEST_P(FluidRecordTexts, AsPublished) {
    const TRecordCase& c = GetParam();
    const auto* r = Host::Instance().Find(c.function);
    // Has to end the test, since the pointer is used on the next lines.
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->FunctionHelp, c.description);
    EXPECT_EQ(r->ArgumentHelps, c.helps);
}

// These are the regular forms, with the parenthesis closed and no blank at the end. A case that
// departs from them spells its text out, so a literal in the table below marks a difference or a
// unit that has no constant here.
const std::string kP = "is the pressure in P Unit.", kT = "is the temperature in T Unit.",
                  kX = "is the vapour fraction in X Unit.", kH = "is the enthalpy in H Unit.",
                  kUP = "is the unit for pressure (default is bar(a)).", kUT = "is the unit for temperature (default is °C).",
                  kUX = "is the unit for vapour fraction (default is -).", kUH = "is the unit for enthalpy (default is kJ/kg).";

// The help of the result's unit comes last and ends in a blank; ZPT and PrT have no such unit and
// end with a regular text. The blank can also occur earlier, as after the temperature unit of
// KX_R32_FE_XTH. The pressure unit lacks its closing parenthesis in KX_R22_FE_HPX but has it in
// KX_R134a_FE_HPT, so texts cannot be shared by argument name alone.
INSTANTIATE_TEST_SUITE_P(
    Quirks, FluidRecordTexts,
    ::testing::Values(
        TRecordCase{"KX_R134a_FE_HPT",
                    "This function calculates the enthalpy of R134a as function of pressure and temperature.",
                    {kP, kT, kUP, kUT, "is the unit for enthalpy (default is kJ/kg). "}},
        TRecordCase{"KX_NH3_FE_DTX",
                    "This function calculates the density of saturated NH3 vapour function of temperature and vapour "
                    "fraction.",
                    {kT, kX, kUT, kUX, "is the unit for density (default is kg/m3). "}},
        TRecordCase{"KX_R1234zeE_FE_MM", "This function returns the molar mass of R1234zeE.",
                    {"is the unit for molar mass (default is kg/kmol). "}},
        TRecordCase{"KX_R22_FE_HPX",
                    "This function calculates the enthalpy of saturated R22 vapour function of pressure and vapour "
                    "fraction.",
                    {kP, kX, "is the unit for pressure (default is bar(a).", kUX,
                     "is the unit for enthalpy (default is kJ/kg). "}},
        TRecordCase{"KX_R32_FE_XTH", "This function calculates the vapour fraction of R32 as function of temperature and enthalpy.",
                    {kT, kH, "is the unit for temperature (default is °C). ", kUH,
                     "is the unit for vapour fraction (default is -). "}},
        TRecordCase{"KX_R290_FE_VPT",
                    "This function calculates the specific volume of R290 as function of pressure and temperature.",
                    {kP, kT, kUP, kUT, "is the unit for volume (default is m3/kg). "}},
        TRecordCase{"KX_R290_FE_VPH",
                    "This function calculates the specific volume of R290 as function of pressure and enthalpy.",
                    {kP, kH, kUP, kUH, "is the unit for specific volume (default is m3/kg). "}},
        TRecordCase{"KX_Ar_FE_ZPT", "This function calculates the compressibility of Ar as function of pressure and temperature.",
                    {kP, kT, kUP, kUT}},
        TRecordCase{"KX_O2_FE_DVPT",
                    "This function calculates the dynamic viscosity of O2 as function of pressure and temperature.",
                    {kP, kT, kUP, kUT, "is the unit for dynamic viscosity (default is Pa.s). "}},
        TRecordCase{"KX_H2p_FE_HPT", "This function calculates the enthalpy of H2p as function of pressure and temperature.",
                    {kP, kT, kUP, kUT, "is the unit for enthalpy (default is kJ/kg). "}},
        TRecordCase{"KX_H2o_FE_HTX",
                    "This function calculates the enthalpy of saturated H2o vapour function of temperature and vapour "
                    "fraction.",
                    {kT, kX, kUT, kUX, "is the unit for enthalpy (default is kJ/kg). "}},
        TRecordCase{"KX_VP1_WE_TPH", "This function calculates the temperature of VP1 as function of pressure and enthalpy.",
                    {kP, kH, "is the unit for pressure (default is bar(a).", kUH,
                     "is the unit for temperature (default is °C). "}},
        TRecordCase{"KX_VP1_WE_XTH",
                    "This function calculates the vapour fraction of VP1 as function of temperature and enthalpy.",
                    {kT, kH, kUT, kUH, "is the unit for vapour fraction (default is -). "}},
        TRecordCase{"KX_VP1_WE_VT", "This function calculates the specific volume of VP1 as function of temperature.",
                    {kT, kUT, "is the unit for volume (default is m3/kg). "}},
        TRecordCase{"KX_VP1_WE_CT", "This function calculates the heat capacity of VP1 as function of temperature.",
                    {kT, kUT, "is the unit for heat capacity (default is kJ/kgK). "}},
        TRecordCase{"KX_VP1_WE_PrT", "This function calculates the Prandtl Number of VP1 as function of temperature.",
                    {kT, kUT}}),
    [](const auto& info) { return std::string(info.param.function); });

// Every function once with a valid state (a number from its library) and
// once with a wrong first unit (the exact text, the library not called).
TEST_F(AddInTest, EveryFluidFunctionAnswersAValidStateAndABadUnit) {
    int numbers = 0, messages = 0;
    for (const TFamily& f : kFamilies) {
        // VP1 has neither Tt nor Tc among its kinds, so its temperature is a fixed 200 in the
        // default unit instead of a point 70 % of the way from triple to critical point.
        const bool vp1 = f.word == "VP1";
        // Used just to build the states. These calls are not counted, so the totals at the end
        // cover the loop over the kinds alone.
        auto value = [&](const std::string& kind, std::vector<std::string> args) {
            const Result r = Call(f.prefix + kind, args);
            EXPECT_EQ(r.Type, xltypeNum) << f.prefix << kind << " " << r.Format();
            return r.Num;
        };
        // A two-phase state at T and its saturation pressure; pressure and
        // temperature states in the vapour (for VP1, the liquid).
        const double T = vp1 ? 200 : value("Tt", {""}) + 0.7 * (value("Tc", {""}) - value("Tt", {""}));
        // Empty units select the defaults throughout, so this result can be fed back as a pressure
        // without conversion.
        const double Psat = value("PsatT", {N(T), "", ""});
        // Half the saturation pressure at the same temperature lies in the vapour and twice that
        // pressure in the liquid, so neither state sits on the phase boundary.
        const double P = vp1 ? 2 * Psat : 0.5 * Psat;
        // Taken at a vapour fraction of 0.5, which puts the states given by pressure or
        // temperature with enthalpy or entropy inside the two-phase region, where XPH, XTH, XPS
        // and XTS have a fraction to return.
        const double H = value("HTX", {N(T), "0.5", "", "", ""}), S = value("STX", {N(T), "0.5", "", "", ""});
        // Keyed by the input names joined with commas. A kind with a new combination of inputs
        // needs an entry here, because the lookup below throws for an unknown key.
        const std::map<std::string, std::vector<double>> inputs = {
            {"", {}},           {"T", {T}},    {"P", {Psat}}, {"T,X", {T, 0.5}}, {"P,X", {Psat, 0.5}}, {"P,T", {P, T}},
            {"P,H", {Psat, H}}, {"T,H", {T, H}}, {"P,S", {Psat, S}}, {"T,S", {T, S}}};
        for (const auto& [kind, offset, arguments] : f.kinds) {
            std::string numeric;
            std::vector<std::string> units;
            // "P,H,P Unit,H Unit,T Unit" leaves the key "P,H" and three units. The inputs keep
            // their order, which has to be that of the values in the map.
            for (const auto& a : Split(arguments)) {
                if (IsUnit(a)) units.push_back(a);
                else numeric += (numeric.empty() ? "" : ",") + a;
            }
            std::vector<std::string> args;
            for (double v : inputs.at(numeric)) args.push_back(N(v));
            const std::size_t first = args.size();
            // Fills the unit places with empty texts. TPH gets its two numbers followed by three
            // empty units, and the index kept above points to the first of them.
            args.resize(first + units.size());
            const Result r = Call(f.prefix + kind, args);
            EXPECT_TRUE(r.Type == xltypeNum && std::isfinite(r.Num)) << f.prefix << kind << " " << r.Format();
            numbers += r.Type == xltypeNum;

            // The inputs stay valid, so the unit alone can cause the message. The index exists for
            // every kind, as even MM, without inputs, has one unit.
            args[first] = "xyz";
            // The last branch may stand for the molar mass because the first unit of every kind in
            // the tables is P Unit, T Unit or MM Unit. A kind that starts with another unit needs
            // a branch of its own.
            const std::string property = units[0] == "P Unit" ? "Absolute Pressure"
                                         : units[0] == "T Unit" ? "Temperature"
                                                                : "Molar Mass";
            const Result bad = Call(f.prefix + kind, args);
            // The two blanks before "unit" are part of the expected text.
            EXPECT_EQ(bad.Format(), Msg(f.prefix + kind + "; xyz is not a valid  unit for " + property + "."));
            messages += bad.Type == xltypeStr;
        }
    }
    // Every function has to be counted once in both totals, which also shows that the loop reached
    // all of them.
    EXPECT_EQ(numbers, 609);
    EXPECT_EQ(messages, 609);
}

}  // namespace
}  // namespace korvell_test
