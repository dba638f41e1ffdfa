// The add-in as a whole through the host: every record of the function list
// offered in order, the gas records of the Spence family refused, a second
// open that registers nothing, a close that leaves nothing behind; every
// registered worksheet function called with a valid state, in the test and
// again through the command-line host; per family one call with other units
// than the default ones and one with a bad unit.
#include <dlfcn.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "core/PropertyListObject.h"
#include "tests/addin/AddInFixture.h"

namespace korvell_test {
namespace {

// All 41 families: every record offered, and every worksheet function
// registered (all records but the refused family's).
constexpr std::int64_t kRecords = 1182, kFunctions = 1152, kFamilies = 41;
constexpr const char* kRefusedFamily = "KX_GAS_SP";  // offered, its procedures not exported
constexpr int kRefusedRecords = 30;

std::int64_t FunctionCount() {
    Result count;
    EXPECT_TRUE(Host::Instance().Call("KX_Function_Count", {}, count));
    EXPECT_EQ(count.Type, xltypeNum);
    return static_cast<std::int64_t>(count.Num);
}

std::int64_t RegisterCalls() {
    const auto& log = Host::Instance().Log();
    return std::count_if(log.begin(), log.end(), [](const auto& e) { return e.first == xlfRegister; });
}

TEST(WholeAddIn, OpensEveryRecordOnceAndClosesWithNothingLeft) {
    Host& h = Host::Instance();
    ASSERT_TRUE(h.Load(KORVELL_LIBRARY));
    h.ClearLog();
    h.ClearSheet();
    // The host's answer to each register call in order: an id or refused.
    std::vector<bool> refused;
    h.RegisterAnswer = [&](std::int64_t index, xlOper12& answer) {
        EXPECT_EQ(index, std::int64_t(refused.size()));
        refused.push_back(answer.xltype != xltypeNum);
    };
    ASSERT_EQ(h.AutoOpen(), 1);
    h.RegisterAnswer = nullptr;

    const auto& regs = h.Registrations();
    std::set<std::string> families;
    for (const auto& r : regs) families.insert(r.Category);
    const std::int64_t records = FunctionCount();
    EXPECT_EQ(records, std::int64_t(refused.size())) << "one register call per record";
    EXPECT_EQ(records, h.Count().Registered + h.Count().Refused);
    EXPECT_EQ(std::int64_t(regs.size()), h.Count().Registered);
    EXPECT_EQ(std::int64_t(families.size()) + 1, kFamilies);
    EXPECT_EQ(records, kRecords);
    EXPECT_EQ(h.Count().Registered, kFunctions);
    EXPECT_EQ(h.Count().Refused, kRefusedRecords);
    RecordProperty("records", int(records));
    // The refused records are the Spence family's, in one run between the
    // Lee-Kesler and the flue-gas records, and only they.
    const auto first = std::find(refused.begin(), refused.end(), true);
    ASSERT_NE(first, refused.end());
    const std::int64_t at = first - refused.begin();
    EXPECT_EQ(std::count(refused.begin(), refused.end(), true), kRefusedRecords);
    EXPECT_EQ(std::count(first, first + kRefusedRecords, true), kRefusedRecords);
    ASSERT_GT(at, 0);
    EXPECT_EQ(regs[at - 1].Category, "KX_GAS_LK");
    EXPECT_EQ(regs[at].Category, "KX FG VDI");
    EXPECT_EQ(families.count(kRefusedFamily), 0u);
    // Ids as the host gave them, in list order.
    for (std::size_t i = 1; i < regs.size(); ++i) EXPECT_LT(regs[i - 1].Id, regs[i].Id);

    // A second open registers nothing and the count stays.
    h.ClearLog();
    EXPECT_EQ(h.AutoOpen(), 1);
    EXPECT_EQ(RegisterCalls(), 0);
    EXPECT_EQ(FunctionCount(), records);

    std::vector<double> ids;
    for (const auto& r : regs) ids.push_back(r.Id);
    EXPECT_EQ(h.AutoClose(), 1);
    std::reverse(ids.begin(), ids.end());
    EXPECT_EQ(h.Unregistered(), ids) << "last to first, the refused records left out";
    EXPECT_TRUE(std::none_of(regs.begin(), regs.end(), [](const auto& r) { return r.Active; }));
    EXPECT_EQ(h.Count().Outstanding(), 0);
    EXPECT_EQ(h.Count().DoubleFrees, 0);
    OpenFresh();
}


// ---------------------------------------------------------------------------
// A valid state for every registered worksheet function, generated from its
// registration: each argument's value is looked up by its name in the row of
// the function's family (units left empty: the default units). Functions
// whose inputs lie on the saturation line (a vapour fraction among inputs or
// result, a saturation temperature or pressure) take the row's saturation
// values; an enthalpy or entropy input is what the family's own function
// answers at the row's state, so it lies inside the range by construction.
struct TStateRow {
    const char* family;  // category as registered
    std::map<std::string, std::string> values;
    std::map<std::string, std::string> saturation = {};
    bool quality = true;  // X is a vapour fraction (not a composition)
};

const std::string kNG = "{\"CH4\";\"C2H6\";\"N2\";\"CO2\"}", kNGFrac = "{90;5;3;2}";
const std::string kFG = "{\"N2\";\"O2\";\"H2O\";\"CO2\"}", kFGFrac = "{75;5;8;12}";
const std::map<std::string, std::string> kGas = {
    {"Components", kNG}, {"Composition", kNGFrac}, {"P", "50"}, {"T", "20"}, {"T Reference", "25"},
    {"Sum Tolerance", "0.01"}, {"Include CO2", "TRUE"}, {"HHV", "40"}, {"Dr", "0.6"}, {"xCO2", "2"},
    {"xH2", "0"}, {"xN2", "3"}};
const std::map<std::string, std::string> kFlueGas = {{"Components", kFG}, {"Composition", kFGFrac}, {"P", "1"},
                                                     {"T", "200"}, {"Dissociation", "FALSE"}, {"T Ref", "25"},
                                                     {"T_Ref", "25"}};
const std::map<std::string, std::string> kRefrigerant = {{"P", "1"}, {"T", "20"}, {"X", "0.5"}};
const std::map<std::string, std::string> kRefrigerantSat = {{"T", "0"}, {"P", "2"}};
const std::map<std::string, std::string> kCryogenic = {{"P", "1"}, {"T", "20"}, {"X", "0.5"}};

const std::vector<TStateRow>& StateRows() {
    static const std::vector<TStateRow> rows = {
        {"KX General", {{"Value", "1"}, {"Latitude", "45"}, {"Height", "100"}}},
        {"KX WS IF97", {{"P", "10"}, {"T", "200"}, {"X", "0.5"}}, {{"T", "150"}, {"P", "5"}}},
        {"KX WS IA95", {{"P", "10"}, {"T", "200"}, {"X", "0.5"}}, {{"T", "150"}, {"P", "5"}}},
        {"KX SW EOS", {{"P", "1"}, {"T", "20"}, {"Sa", "35"}, {"Co", "42.9"}}},
        {"KX SW IA08", {{"P", "1"}, {"T", "20"}, {"Sa", "35"}, {"Co", "42.9"}}},
        {"KX SW MIT", {{"P", "1.01325"}, {"T", "20"}, {"Sa", "35"}, {"Co", "42.9"}}},
        {"KX_NG_ISO1", kGas}, {"KX_NG_ISO2", kGas}, {"KX_GAS_LK", kGas},
        {"KX FG VDI", kFlueGas}, {"KX FG PTC", kFlueGas},
        {"KX NH3 FE", kRefrigerant, kRefrigerantSat}, {"KX R22 FE", kRefrigerant, kRefrigerantSat},
        {"KX R134a FE", kRefrigerant, kRefrigerantSat}, {"KX R123 FE", kRefrigerant, kRefrigerantSat},
        {"KX R152a FE", kRefrigerant, kRefrigerantSat}, {"KX R1234yf FE", kRefrigerant, kRefrigerantSat},
        {"KX R1234zeE FE", kRefrigerant, kRefrigerantSat}, {"KX R290 FE", kRefrigerant, kRefrigerantSat},
        {"KX R32 FE", kRefrigerant, kRefrigerantSat},
        {"KX NH3 WE", kRefrigerant, kRefrigerantSat}, {"KX R22 WE", kRefrigerant, kRefrigerantSat},
        {"KX R134a WE", kRefrigerant, kRefrigerantSat}, {"KX R123 WE", kRefrigerant, kRefrigerantSat},
        {"KX R152a WE", kRefrigerant, kRefrigerantSat},
        {"KX AqLiBr FE", {{"P", "1"}, {"T", "40"}, {"X", "10"}}, {}, false},
        {"KX AqLiBr WE", {{"P", "1"}, {"T", "40"}, {"X", "10"}}, {}, false},
        {"KX AqNH3 FE", {{"P", "10"}, {"T", "40"}, {"X", "30"}}, {}, false},
        {"KX AqNH3 WE", {{"P", "10"}, {"T", "100"}, {"X", "30"}}, {}, false},
        {"KX N2 FE", kCryogenic, {{"T", "-190"}, {"P", "1"}}},
        {"KX O2 FE", kCryogenic, {{"T", "-190"}, {"P", "1"}}},
        {"KX_H2_FE", kCryogenic, {{"T", "-253"}, {"P", "1"}}},
        {"KX Ar FE", kCryogenic, {{"T", "-186"}, {"P", "1"}}},
        {"KX CO2 FE", {{"P", "10"}, {"T", "20"}, {"X", "0.5"}}, {{"T", "0"}, {"P", "20"}}},
        {"KX VP1 WE", {{"P", "10"}, {"T", "200"}, {"X", "0.5"}}, {{"T", "300"}, {"P", "1"}}},
    };
    return rows;
}

// Functions of the add-in's own families (and the few others) whose state
// is not one of a row: their arguments as a person would type them.
const std::map<std::string, std::vector<std::string>>& OwnStates() {
    static const std::map<std::string, std::vector<std::string>> s = {
        {"KX_Unit_Conversion", {"1", "bar", "mbar"}},
        {"KX_FLOW_ABBR", {"3"}},
        {"KX_FLOW_DESCR", {"vn"}},
        {"KX_FLOW_ALPHA", {"20", "1.2E-5", "", ""}},
        {"KX_FLOW_D_TO_D20", {"0.1", "120", "1.2E-5", "", ""}},
        {"KX_FLOW_D20_TO_D", {"0.1", "20", "1.7e-5", "", ""}},
        {"KX_FLOW_BETA", {"OP_CORNER", "20", "0.1", "0.05", "1.2E-5", "1.7E-5", "", ""}},
        {"KX_FLOW_EPS", {"OP_CORNER", "10", "100", "1.3", "0.5", "", ""}},
        {"KX_FLOW_Re", {"OP_CORNER", "1", "1.8e-5", "0.1", "0.05", "", "", ""}},
        {"KX_FLOW_Re_D", {"0.12", "1.85e-5", "0.07391", "", "", ""}},
        {"KX_FLOW_C_MEAS", {"OP_CORNER", "1", "0.5", "0.99", "0.05", "100", "8", "", "", "", ""}},
        {"KX_FLOW_C_CAL", {"2e5", "{1e5,3e5;0.6,0.62}"}},
        {"KX_FLOW_C", {"OP_CORNER", "0.1", "0.5", "1e5", ""}},
        {"KX_FLOW_M_CAL", {"OP_CORNER", "{1e4,1e7;0.6,0.62}", "10", "20", "100", "8", "1.8e-5", "1.4", "0.1", "0.05",
                           "1.2E-5", "1.7E-5"}},
        {"KX_FLOW_M", {"OP_CORNER", "10", "20", "100", "8", "1.8e-5", "1.4", "0.1", "0.05", "1.2E-5", "1.7E-5"}},
        {"KX_FLOW_Check", {"OP_CORNER", "10", "20", "100", "8", "1.8e-5", "1.4", "0.1", "0.05", "1.2E-5", "1.7E-5"}},
        {"KX_FLOW_PLOSS", {"OP_CORNER", "0.6", "0.5", "100"}},
        {"KX_FLOW_DM", {"OP_CORNER", "0.5", "0.1", "1e5", "1.4", "10", "100", "", "", ""}},
        {"KX_FLOW_LH_DIN_DT", {"25", "850", "15", "B"}},
        {"KX_FLOW_LH_API_DPT", {"10", "25", "0", "850", "1.01325", "15", "0", "B"}},
        {"KX_AIRCOMP", {"1.01325", "20", "50", "{\"N2\";\"O2\"}", "FALSE", ""}},
        {"KX_AIR_TwbTdbBRH", {"20", "1.01325", "50"}},
        {"KX_AIR_RHTdbTwbB", {"20", "15", "1.01325"}},
        {"KX_AIR_AHTdbTwbB", {"20", "15", "1.01325"}},
        {"KX_AIR_MRTdbTwbB", {"20", "15", "1.01325"}},
        {"KX_AIR_AHTdbBRH", {"20", "1.01325", "50"}},
        {"KX_AIR_MRTdbBRH", {"20", "1.01325", "50"}},
        {"KX_AIR_TdewTdbBRH", {"20", "1.01325", "50"}},
        {"KX_NGBurner_MB", {"20", "{\"N2\";\"O2\"}", "{79;21}", "1", kNG, kNGFrac, "0", kFG, "FALSE"}},
        {"KX_NGO2_AIRFLOW", {"{\"N2\";\"O2\"}", "{79;21}", "1", kNG, kNGFrac, "0", "3", "FALSE"}},
        {"KX_FG_Chiller_X_Out", {"10", "1.05", "150", "1", kFG, kFGFrac, "40", "T_OUT", "VDI"}},
        {"KX_FG_Chiller_M_Out", {"10", "1.05", "150", "1", kFG, kFGFrac, "40", "T_OUT", "VDI"}},
        {"KX_FG_Chiller_T_Out", {"10", "1.05", "150", "1", kFG, kFGFrac, "40", "T_OUT", "VDI"}},
        {"KX_FG_Chiller_Q", {"10", "1.05", "150", "1", kFG, kFGFrac, "40", "T_OUT", "VDI"}},
        {"KX_1D_Interpol", {"2.5", "0", "{1,10;2,20;3,40}", "_", "LIN", "FALSE", ""}},
        {"KX_1D_Pol", {"2", "0", "{1,2,3}", ""}},
        {"KX_ECO_NPV", {"{125,125}", "100", "5"}},
        {"KX_ECO_VIR", {"{125,125}", "100", "5"}},
        {"KX_ECO_IRR", {"{125}", "100"}},
    };
    return s;
}

std::string Number(double v) {
    char b[40];
    std::snprintf(b, sizeof b, "%.17g", v);
    return b;
}

// The prefix of a worksheet name up to its last '_' and what follows.
std::string Prefix(const std::string& f) { return f.substr(0, f.rfind('_') + 1); }
std::string Suffix(const std::string& f) { return f.substr(f.rfind('_') + 1); }

std::vector<std::string> Names(const kxhost::Registration& r) {
    std::vector<std::string> n;
    std::size_t a = 0;
    while (!r.ArgumentText.empty()) {
        const std::size_t b = r.ArgumentText.find(',', a);
        n.push_back(r.ArgumentText.substr(a, b - a));
        if (b == std::string::npos) break;
        a = b + 1;
    }
    return n;
}

const TStateRow* RowOf(const std::string& family) {
    for (const auto& row : StateRows())
        if (family == row.family) return &row;
    return nullptr;
}

bool Saturated(const TStateRow& row, const std::string& f) {
    const std::string s = Suffix(f);
    return row.quality && (s.find('X') != std::string::npos || s.find("sat") != std::string::npos);
}

std::vector<std::string> StateOf(const kxhost::Registration& r, int depth = 0);

// An enthalpy or entropy the family itself answers at the state the
// function f takes its other inputs at.
std::string Caloric(char property, const TStateRow& row, const std::string& f, int depth) {
    const std::string prefix = Prefix(f), s = Suffix(f);
    const bool sat = Saturated(row, f);
    std::vector<std::string> sources;
    if (sat) sources = {s.find('T') != std::string::npos ? "TX" : "PX"};
    else sources = {"PT", "PTSa", "TSa", "PTX", "TX"};
    for (const std::string& src : sources) {
        const kxhost::Registration* g = Host::Instance().Find(prefix + property + src);
        if (!g || depth > 1) continue;
        Result v;
        if (Host::Instance().Call(g->FunctionText, StateOf(*g, depth + 1), v) && v.Type == xltypeNum)
            return Number(v.Num);
    }
    return "0";
}

std::vector<std::string> StateOf(const kxhost::Registration& r, int depth) {
    if (auto own = OwnStates().find(r.FunctionText); own != OwnStates().end()) return own->second;
    const TStateRow* row = RowOf(r.Category);
    std::vector<std::string> args;
    for (const std::string& name : Names(r)) {
        std::string v;
        if (name.find("Unit") != std::string::npos || name.find("unit") != std::string::npos || name == "Fraction Type") {
            v = "";
        } else if (row && (name == "H" || name == "S")) {
            v = Caloric(name[0], *row, r.FunctionText, depth);
        } else if (row) {
            const bool sat = Saturated(*row, r.FunctionText);
            // Ice: the melting and sublimation lines lie below the triple point.
            const bool ice = r.FunctionText.find("melt") != std::string::npos ||
                             r.FunctionText.find("subl") != std::string::npos;
            const bool melt = r.FunctionText.find("melt") != std::string::npos;
            if (ice && (name == "T" || name == "P")) v = name == "T" ? "-10" : melt ? "100" : "0.001";
            else if (auto it = row->saturation.find(name); sat && it != row->saturation.end()) v = it->second;
            else if (auto jt = row->values.find(name); jt != row->values.end()) v = jt->second;
            else v = "_";
        } else {
            v = "_";
        }
        args.push_back(v);
    }
    return args;
}

// The functions whose answer at the state above is a text: the add-in's
// own texts, a composition check's verdict and messages the library gives
// for a method it does not offer.
const std::map<std::string, std::string> kTextAnswers = {
    {"KX_Version", "Korvex 4.00 Build 20."},
    {"KX_NG_ISO1_Check", "VALID"},
    {"KX_NG_ISO2_Check", "VALID"},
    {"KX_GAS_LK_Check", ""},
    {"KX_NG_EN_MN", "KX_NG_EN_MN; Method not available."},
    {"KX_NG_SGERG88B_ZPT", "KX_NG_SGERG88B_ZPT; Method not available."},
    {"KX_NG_SGERG88C_ZPT", "KX_NG_SGERG88C_ZPT; Method not available."},
    {"KX_NG_SGERG88D_ZPT", "KX_NG_SGERG88D_ZPT; Method not available."},
    {"KX_FLOW_ABBR", "OP_FLANGE"},
    {"KX_FLOW_Check", "OK"},
    {"KX_FLOW_DESCR", "Venturi nozzle"},
};

// The calls below as a script of the command-line host (kxhost ADDIN -f
// FILE), one line per call, and the lines it is to print for them.
struct THostScript {
    std::string Script, Expected;
    void Add(const std::string& name, const std::vector<std::string>& args, const Result& answer) {
        Script += "call " + name;
        for (const std::string& a : args) Script += ' ' + (a.empty() ? std::string("\"\"") : a);
        Script += '\n';
        Expected += name + " = " + answer.Format() + '\n';
    }
};

// Runs the command-line host over the script; its output, and whether it
// ended well (every call answered, every array handed back once).
std::pair<std::string, bool> RunHostProgram(const std::string& script) {
    const std::string file = ::testing::TempDir() + "kx_whole_addin_calls.txt";
    std::ofstream(file) << script;
    const std::string command = std::string("'") + KXHOST_PROGRAM + "' '" + KORVELL_LIBRARY + "' -f '" + file + "'";
    std::string out;
    FILE* p = popen(command.c_str(), "r");
    if (!p) return {out, false};
    char buf[4096];
    for (std::size_t n; (n = std::fread(buf, 1, sizeof buf, p)) > 0;) out.append(buf, n);
    const int status = pclose(p);
    std::filesystem::remove(file);
    return {out, status == 0};
}

TEST_F(AddInTest, EveryRegisteredFunctionAnswersAValidState) {
    Host& h = Host::Instance();
    int called = 0, numbers = 0;
    std::vector<std::string> failed;
    THostScript script;
    for (const auto& r : h.Registrations()) {
        if (!r.Active) continue;
        const std::vector<std::string> args = StateOf(r);
        Result res;
        std::string error;
        ASSERT_TRUE(h.Call(r.FunctionText, args, res, &error)) << error;
        script.Add(r.FunctionText, args, res);
        ++called;
        bool number = res.Type == xltypeNum && std::isfinite(res.Num);
        // An array of numbers, or a text where the function answers one.
        if (res.Type == xltypeMulti)
            number = std::all_of(res.Cells.begin(), res.Cells.end(),
                                 [](const Result& c) { return c.Type == xltypeNum && std::isfinite(c.Num); });
        if (auto t = kTextAnswers.find(r.FunctionText); t != kTextAnswers.end())
            number = res.Type == xltypeStr && res.Text == t->second;
        numbers += number;
        if (!number) failed.push_back(r.FunctionText + ::testing::PrintToString(args) + " -> " + res.Format());
    }
    EXPECT_EQ(called, h.Count().Registered);
    for (const auto& f : failed) ADD_FAILURE() << f;
    RecordProperty("functions", called);

    // The same calls through the command-line host, a process of its own
    // that loads and opens the add-in as a spreadsheet would: the same answers.
    const auto [out, ok] = RunHostProgram(script.Script);
    EXPECT_TRUE(ok) << "kxhost ended with an error";
    std::istringstream got(out), want(script.Expected);
    int lines = 0;
    for (std::string g, w; std::getline(want, w); ++lines) {
        ASSERT_TRUE(std::getline(got, g)) << "kxhost stopped before " << w;
        ASSERT_EQ(g, w);
    }
    EXPECT_EQ(lines, called);
}


// ---------------------------------------------------------------------------
// One function per family end to end: a bad unit in each unit argument
// names the argument's property; the same state typed in other units gives
// the default-unit answer converted; and where the family's library exports
// the function under its name with '_' taking numbers only, the default-unit
// answer is the library's own.

// Per property its standard unit and another unit of it.
const std::map<std::string, std::pair<std::string, std::string>> kOtherUnit = {
    {"Absolute Pressure", {"bar(a)", "MPa(a)"}}, {"Gauge Pressure", {"bar(g)", "kPa(g)"}},
    {"Temperature", {"\u00B0C", "K"}},          {"Enthalpy", {"kJ/kg", "BTU/lb"}},
    {"Entropy", {"kJ/kgK", "BTU/lbF"}},          {"Length", {"m", "ft"}},
    {"Acceleration", {"m/s2", "ft/s2"}},          {"Density", {"kg/m3", "lb/ft3"}},
};

// KX_Unit_Conversion through the host.
double Converted(double v, const std::string& from, const std::string& to) {
    Result r;
    EXPECT_TRUE(Host::Instance().Call("KX_Unit_Conversion", {Number(v), from, to}, r));
    EXPECT_EQ(r.Type, xltypeNum) << from << " -> " << to << ": " << r.Format();
    return r.Num;
}

// The library procedure of that name among the libraries the add-in loaded.
void* LibraryProcedure(const std::string& name) {
    namespace fs = std::filesystem;
    for (const auto& e : fs::directory_iterator(fs::path(KORVELL_LIBRARY).parent_path())) {
        const std::string file = e.path().filename().string();
        if (file.rfind("libKX_", 0) != 0 || e.path().extension() != ".so") continue;
        void* lib = dlopen(e.path().c_str(), RTLD_NOW | RTLD_NOLOAD);
        if (!lib) continue;
        void* f = dlsym(lib, name.c_str());
        dlclose(lib);
        if (f) return f;
    }
    return nullptr;
}

double CallLibrary(void* f, const std::vector<double>& x) {
    unsigned char m[256] = {0};
    std::int32_t code = 0;
    switch (x.size()) {
    case 1: return reinterpret_cast<double (*)(double, unsigned char*, std::int32_t, std::int32_t*)>(f)(x[0], m, 255, &code);
    case 2:
        return reinterpret_cast<double (*)(double, double, unsigned char*, std::int32_t, std::int32_t*)>(f)(x[0], x[1], m,
                                                                                                          255, &code);
    case 3:
        return reinterpret_cast<double (*)(double, double, double, unsigned char*, std::int32_t, std::int32_t*)>(f)(
            x[0], x[1], x[2], m, 255, &code);
    default: return std::nan("");
    }
}

bool IsUnitName(const std::string& n) { return n.find("Unit") != std::string::npos || n.find("unit") != std::string::npos; }

// The family's function taken end to end: the first enthalpy from pressure
// and temperature, else the first enthalpy, else the first with two unit arguments.
const kxhost::Registration* EndToEndFunction(const std::string& family) {
    const kxhost::Registration* any = nullptr;
    const kxhost::Registration* enthalpy = nullptr;
    for (const auto& r : Host::Instance().Registrations()) {
        // The unit conversion's texts are units of any property.
        if (!r.Active || r.Category != family || r.FunctionText == "KX_Unit_Conversion") continue;
        const auto names = Names(r);
        const auto units = std::count_if(names.begin(), names.end(), IsUnitName);
        const std::string s = Suffix(r.FunctionText);
        if (units >= 2 && s.rfind("HPT", 0) == 0) return &r;
        if (units >= 2 && s.rfind('H', 0) == 0 && !enthalpy) enthalpy = &r;
        if (units >= 2 && !any) any = &r;
    }
    return enthalpy ? enthalpy : any;
}

TEST_F(AddInTest, EachFamilyEndToEndInOtherUnitsAndWithABadUnit) {
    Host& h = Host::Instance();
    std::set<std::string> families;
    for (const auto& r : h.Registrations())
        if (r.Active) families.insert(r.Category);
    int checked = 0, direct = 0;
    for (const std::string& family : families) {
        // The property families (the outside-library families have their
        // own tests against their libraries).
        const kxhost::Registration* r = RowOf(family) ? EndToEndFunction(family) : nullptr;
        if (!r) continue;
        SCOPED_TRACE(r->FunctionText);
        const std::vector<std::string> names = Names(*r);
        const std::vector<std::string> state = StateOf(*r);
        Result base;
        ASSERT_TRUE(h.Call(r->FunctionText, state, base));
        ASSERT_EQ(base.Type, xltypeNum) << base.Format();

        // A bad unit in each unit argument in turn: its property named.
        std::vector<std::string> property(names.size());
        for (std::size_t k = 0; k < names.size(); ++k) {
            if (!IsUnitName(names[k])) continue;
            std::vector<std::string> bad = state;
            bad[k] = "zz";
            Result m;
            ASSERT_TRUE(h.Call(r->FunctionText, bad, m));
            const std::string head = r->FunctionText + "; zz is not a valid  unit for ";
            ASSERT_EQ(m.Type, xltypeStr) << m.Format();
            // A composition's unit argument is its fraction type.
            if (m.Text == r->FunctionText + "; ZZ is not a valid fraction type.") continue;
            ASSERT_EQ(m.Text.rfind(head, 0), 0u) << m.Text;
            property[k] = m.Text.substr(head.size(), m.Text.size() - head.size() - 1);
            ASSERT_EQ(m.Text.back(), '.');
            ASSERT_TRUE(kOtherUnit.count(property[k])) << "no other unit known for " << property[k] << " in "
                                                        << r->FunctionText;
        }

        // Each unit argument belongs to the number of its name ("P Unit" to
        // P, "H Unit" to Height); the one left over is the result's.
        std::vector<std::size_t> numbers, units;
        std::size_t result = names.size();
        for (std::size_t k = 0; k < names.size(); ++k) {
            if (!IsUnitName(names[k])) continue;
            const std::string base = names[k].substr(0, names[k].find_first_of(" _"));
            std::size_t match = names.size();
            for (std::size_t j = 0; j < names.size() && match == names.size(); ++j)
                if (names[j] == base && r->TypeText[j + 1] == 'B') match = j;
            for (std::size_t j = 0; j < names.size() && match == names.size(); ++j)
                if (!IsUnitName(names[j]) && names[j].rfind(base, 0) == 0 && r->TypeText[j + 1] == 'B' &&
                    std::find(numbers.begin(), numbers.end(), j) == numbers.end())
                    match = j;
            if (match == names.size()) {
                result = k;
            } else {
                numbers.push_back(match);
                units.push_back(k);
            }
        }
        ASSERT_LT(result, names.size()) << "no result unit in " << r->ArgumentText;
        std::vector<std::string> other = state;
        for (std::size_t i = 0; i < numbers.size(); ++i) {
            if (property[units[i]].empty()) continue;  // a fraction type, left as it is
            const auto& [std_unit, alt] = kOtherUnit.at(property[units[i]]);
            other[numbers[i]] = Number(Converted(std::stod(state[numbers[i]]), std_unit, alt));
            other[units[i]] = alt;
        }
        const auto& [resultStd, resultAlt] = kOtherUnit.at(property[result]);
        other[result] = resultAlt;
        Result converted;
        ASSERT_TRUE(h.Call(r->FunctionText, other, converted));
        ASSERT_EQ(converted.Type, xltypeNum) << converted.Format() << ::testing::PrintToString(other);
        const double want = Converted(base.Num, resultStd, resultAlt);
        EXPECT_NEAR(converted.Num, want, 1e-9 * std::fabs(want) + 1e-12) << ::testing::PrintToString(other);
        ++checked;

        // The library itself, where it takes the numbers alone (a latitude
        // has no unit: the library takes it as it is).
        const bool numbersOnly = r->TypeText.find_first_of("QA", 1) == std::string::npos &&
                                 std::none_of(units.begin(), units.end(), [&](std::size_t k) { return property[k].empty(); }) &&
                                 !property[result].empty();
        if (void* f = numbersOnly ? LibraryProcedure(r->Procedure + "_") : nullptr) {
            std::vector<double> x;
            for (std::size_t k = 0; k < names.size(); ++k)
                if (r->TypeText[k + 1] == 'B') x.push_back(std::stod(state[k]));
            EXPECT_EQ(CallLibrary(f, x), base.Num);
            ++direct;
        }
    }
    RecordProperty("families", checked);
    RecordProperty("direct", direct);
    EXPECT_GE(checked, 30);
    EXPECT_GE(direct, 20);
}

}  // namespace
}  // namespace korvell_test
