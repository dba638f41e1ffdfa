// The add-in's life in the host: what it registers, in which order and how,
// once per load; closing unregisters last to first; the add-in manager's
// answer; an open that fails leaves nothing behind and may be tried again.
#include <filesystem>

#include "tests/addin/AddInFixture.h"

namespace korvell_test {
namespace {

// The 41 families in their fixed registration order with the records each
// appends. The Spence family's records are offered and refused by the host:
// the add-in exports none of their procedures.
const std::pair<const char*, int> kOrder[] = {
    {"KX General", 12},    {"KX WS IF97", 40},    {"KX WS IA95", 55},     {"KX SW EOS", 12},     {"KX SW IA08", 14},
    {"KX SW MIT", 16},     {"KX_NG_ISO1", 28},    {"KX_NG_ISO2", 22},     {"KX_GAS_LK", 20},     {"KX_GAS_SP", 30},
    {"KX FG VDI", 19},     {"KX FG PTC", 19},     {"KX NH3 FE", 38},      {"KX R22 FE", 36},     {"KX R134a FE", 36},
    {"KX R123 FE", 36},    {"KX R152a FE", 36},   {"KX R1234yf FE", 36},  {"KX R1234zeE FE", 36}, {"KX R290 FE", 36},
    {"KX AqLiBr FE", 19},  {"KX AqNH3 FE", 8},    {"KX R32 FE", 36},      {"KX NH3 WE", 27},     {"KX R22 WE", 27},
    {"KX R134a WE", 27},   {"KX R123 WE", 27},    {"KX R152a WE", 27},    {"KX AqLiBr WE", 17},  {"KX AqNH3 WE", 60},
    {"KX N2 FE", 39},      {"KX O2 FE", 37},      {"KX_H2_FE", 108},      {"KX Ar FE", 36},      {"KX CO2 FE", 39},
    {"KX SOL NREL", 7},    {"KX VP1 WE", 24},     {"KX FLOW", 20},        {"KX Procedures", 15}, {"KX Math", 2},
    {"KX Economics", 3},
};
constexpr const char* kRefusedFamily = "KX_GAS_SP";

int Rank(const std::string& category) {
    for (int i = 0; i < 41; ++i)
        if (category == kOrder[i].first) return i;
    return -1;
}

std::int64_t FunctionCount() {
    Result count;
    EXPECT_TRUE(Host::Instance().Call("KX_Function_Count", {}, count));
    return static_cast<std::int64_t>(count.Num);
}

std::vector<double> ActiveIds() {
    std::vector<double> ids;
    for (const auto& r : Host::Instance().Registrations())
        if (r.Active) ids.push_back(r.Id);
    return ids;
}

TEST(Lifecycle, OpenRegistersEveryRecordOnceInFamilyOrder) {
    OpenFresh();
    Host& h = Host::Instance();
    const auto& regs = h.Registrations();
    ASSERT_EQ(std::int64_t(regs.size()), h.Count().Registered);
    // Families in their fixed order, each in one run with all its records.
    int last = -1;
    std::vector<int> counts(41, 0);
    for (const auto& r : regs) {
        const int rank = Rank(r.Category);
        ASSERT_GE(rank, 0) << r.Category;
        ASSERT_GE(rank, last) << r.FunctionText << " registered after a later family";
        if (rank != last) {
            ASSERT_EQ(counts[rank], 0) << r.Category << " in two runs";
        }
        last = rank;
        ++counts[rank];
    }
    for (int i = 0; i < 41; ++i)
        EXPECT_EQ(counts[i], std::string(kOrder[i].first) == kRefusedFamily ? 0 : kOrder[i].second)
            << kOrder[i].first;
    EXPECT_EQ(h.Count().Refused, kOrder[Rank(kRefusedFamily)].second);
    // The list holds every record, registered or refused.
    EXPECT_EQ(FunctionCount(), h.Count().Registered + h.Count().Refused);

    const std::string module = std::filesystem::canonical(KORVELL_LIBRARY).string();
    const std::string help = std::filesystem::path(module).parent_path().string() + "/Korvell.chm!";
    for (const auto& r : regs) {
        std::string letters = r.TypeText.substr(1);
        if (!letters.empty() && letters.back() == '!') letters.pop_back();
        // 10 values, then one help per argument, as many as type letters.
        EXPECT_EQ(r.ValueCount, 10 + int(r.ArgumentHelps.size())) << r.FunctionText;
        EXPECT_EQ(r.ArgumentHelps.size(), letters.size()) << r.FunctionText;
        EXPECT_EQ(r.MacroType, 1) << r.FunctionText;
        EXPECT_TRUE(r.ShortcutText.empty());
        EXPECT_EQ(std::filesystem::canonical(r.Module).string(), module);
        EXPECT_EQ(r.HelpTopic.rfind(help, 0), 0u) << r.HelpTopic;
        EXPECT_EQ(r.TypeText.back() == '!', r.FunctionText != "KX_Version_Number") << r.FunctionText;
    }
}

// Record texts as the host receives them, byte for byte (UTF-8 here).
TEST(Lifecycle, RecordTextsReachTheHostWhole) {
    OpenFresh();
    Host& h = Host::Instance();
    const auto* conv = h.Find("KX_Unit_Conversion");
    ASSERT_NE(conv, nullptr);
    EXPECT_EQ(conv->TypeText, "QBDD!");
    EXPECT_EQ(conv->ArgumentText, "Value,Original Unit,Target Unit");
    EXPECT_EQ(conv->HelpTopic.substr(conv->HelpTopic.size() - 6), "!10001");
    EXPECT_EQ(conv->ArgumentHelps, (std::vector<std::string>{"is the Value.", "is the Original Unit. ",
                                                             "is the Target Unit."}));
    const auto* g = h.Find("KX_G_IEC");
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(g->ArgumentHelps[0], "is the latitude in °.");
    // Two flow functions show another name than the procedure they call.
    const auto* abbr = h.Find("KX_FLOW_ABBR");
    ASSERT_NE(abbr, nullptr);
    EXPECT_EQ(abbr->Procedure, "KX_FLOW_DEV_ABBR");
    EXPECT_EQ(h.Find("KX_FLOW_DEV_ABBR"), nullptr);
    const auto* zn = h.Find("KX_SOL_NREL_ZN");
    ASSERT_NE(zn, nullptr);
    EXPECT_EQ(zn->HelpTopic.substr(zn->HelpTopic.size() - 6), "!10204");
    EXPECT_EQ(zn->ArgumentHelps.back(), "is the unit for temperature (default is °C). ");
}

TEST(Lifecycle, SecondOpenRegistersNothingAndCloseUnregistersLastToFirst) {
    OpenFresh();
    Host& h = Host::Instance();
    std::vector<double> ids = ActiveIds();
    const std::int64_t registered = h.Count().Registered;
    ASSERT_EQ(std::int64_t(ids.size()), registered);
    EXPECT_EQ(h.AutoOpen(), 1);
    EXPECT_EQ(h.Count().Registered, registered);
    EXPECT_EQ(h.AutoClose(), 1);
    std::reverse(ids.begin(), ids.end());
    EXPECT_EQ(h.Unregistered(), ids);
    EXPECT_TRUE(ActiveIds().empty());
    // Open again while loaded: the functions stay unregistered.
    EXPECT_EQ(h.AutoOpen(), 1);
    EXPECT_TRUE(ActiveIds().empty());
    EXPECT_EQ(h.Count().Registered, registered);
    // A fresh load registers them again.
    OpenFresh();
    EXPECT_EQ(std::int64_t(ActiveIds().size()), registered);
}

TEST(Lifecycle, CloseBeforeOpenCallsNothing) {
    Host& h = Host::Instance();
    ASSERT_TRUE(h.Load(KORVELL_LIBRARY));
    h.ClearLog();
    EXPECT_EQ(h.AutoClose(), 1);
    EXPECT_TRUE(h.Log().empty());
}

TEST(Lifecycle, AddInManagerAnswersItsNameForActionOne) {
    OpenFresh();
    auto info = reinterpret_cast<xlOper12* (*)(xlOper12*)>(Host::Instance().Entry("xlAddInManagerInfo12"));
    ASSERT_NE(info, nullptr);
    auto ask = [&](std::uint32_t type, double num, std::int32_t w) {
        xlOper12 a{};
        a.xltype = type;
        if (type == xltypeNum) a.val.num = num;
        if (type == xltypeInt) a.val.w = w;
        return *info(&a);
    };
    for (const xlOper12& r : {ask(xltypeInt, 0, 1), ask(xltypeNum, 1.0, 0)}) {
        ASSERT_EQ(r.xltype, xltypeStr);
        EXPECT_EQ(std::u16string(r.val.str + 1, r.val.str[0]), u"Korvell");
    }
    for (const xlOper12& r : {ask(xltypeInt, 0, 2), ask(xltypeNum, 1.5, 0), ask(xltypeMissing, 0, 0)}) {
        EXPECT_EQ(r.xltype, xltypeErr);
        EXPECT_EQ(r.val.err, xlerrValue);
    }
    EXPECT_EQ(info(nullptr)->xltype, xltypeErr);
    // The add-in hands out only its static records: freeing one is nothing.
    auto autoFree = reinterpret_cast<void (*)(xlOper12*)>(Host::Instance().Entry("xlAutoFree12"));
    ASSERT_NE(autoFree, nullptr);
    autoFree(info(nullptr));
    Result v;
    ASSERT_TRUE(Host::Instance().Call("KX_Version", {}, v));
    EXPECT_EQ(v.Text, "Korvex 4.00 Build 20.");
}

// A register answer that is no number leaves that record unregistered: it
// is not sent back on closing, the others are.
TEST(Lifecycle, RecordRefusedByTheHostIsNotUnregistered) {
    Host& h = Host::Instance();
    ASSERT_TRUE(h.Load(KORVELL_LIBRARY));
    h.ClearLog();
    double refusedId = 0;
    h.RegisterAnswer = [&](std::int64_t index, xlOper12& answer) {
        if (index != 2) return;
        refusedId = answer.val.num;
        answer.xltype = xltypeBool;  // neither an id nor an error
        answer.val.xbool = 1;
    };
    EXPECT_EQ(h.AutoOpen(), 1);
    h.RegisterAnswer = nullptr;
    EXPECT_EQ(h.AutoClose(), 1);
    EXPECT_EQ(std::int64_t(h.Unregistered().size()), h.Count().Registered - 1);
    EXPECT_EQ(std::count(h.Unregistered().begin(), h.Unregistered().end(), refusedId), 0);
}

// An id the add-in cannot keep ends the open: what was registered goes
// back, xlAutoOpen answers 0, and the next open starts afresh.
TEST(Lifecycle, FailedOpenUnregistersAndCanBeRetried) {
    Host& h = Host::Instance();
    ASSERT_TRUE(h.Load(KORVELL_LIBRARY));
    h.ClearLog();
    h.RegisterAnswer = [](std::int64_t index, xlOper12& answer) {
        if (index == 4) answer.val.num = 3e9;
    };
    testing::internal::CaptureStderr();
    EXPECT_EQ(h.AutoOpen(), 0);
    EXPECT_NE(testing::internal::GetCapturedStderr().find("could not be opened"), std::string::npos);
    h.RegisterAnswer = nullptr;
    EXPECT_EQ(h.Unregistered().size(), 4u);
    EXPECT_TRUE(ActiveIds().size() == 1) << "only the id the add-in could not keep stays with the host";
    EXPECT_EQ(h.AutoOpen(), 1);
    // The five answers of the failed open, then every record afresh.
    EXPECT_EQ(std::int64_t(ActiveIds().size()), h.Count().Registered - 4);
    EXPECT_EQ(FunctionCount(), h.Count().Registered - 5 + h.Count().Refused);
}

// A module path the host cannot receive whole fails the open with a report
// instead of registering a cut path.
TEST(Lifecycle, ModulePathOverTheHostsLimitFailsTheOpen) {
    namespace fs = std::filesystem;
    const fs::path lib = fs::canonical(KORVELL_LIBRARY);
    fs::path dir = fs::temp_directory_path() / ("korvell_" + std::to_string(::getpid()));
    while (dir.string().size() < 250) dir /= std::string(40, 'd');
    fs::create_directories(dir);
    for (const auto& e : fs::directory_iterator(lib.parent_path()))
        if (e.path().extension() == ".so") fs::create_symlink(e.path(), dir / e.path().filename());
    fs::remove(dir / lib.filename());
    fs::copy_file(lib, dir / lib.filename());
    Host& h = Host::Instance();
    std::string error;
    ASSERT_TRUE(h.Load((dir / lib.filename()).string(), &error)) << error;
    h.ClearLog();
    testing::internal::CaptureStderr();
    EXPECT_EQ(h.AutoOpen(), 0);
    EXPECT_NE(testing::internal::GetCapturedStderr().find("longer than 255 characters"), std::string::npos);
    EXPECT_EQ(h.Count().Registered, 0);
    h.Unload();
    fs::remove_all(fs::temp_directory_path() / ("korvell_" + std::to_string(::getpid())));
}

// The add-in binds its libraries when it is loaded: without them beside it
// the host cannot load it at all.
TEST(Lifecycle, AddInWithoutItsLibrariesDoesNotLoad) {
    namespace fs = std::filesystem;
    const fs::path dir = fs::temp_directory_path() / ("korvell_alone_" + std::to_string(::getpid()));
    fs::create_directories(dir);
    const fs::path lib = fs::canonical(KORVELL_LIBRARY);
    fs::copy_file(lib, dir / lib.filename(), fs::copy_options::overwrite_existing);
    std::string error;
    EXPECT_FALSE(Host::Instance().Load((dir / lib.filename()).string(), &error));
    EXPECT_NE(error.find("cannot open shared object file"), std::string::npos) << error;
    fs::remove_all(dir);
}

}  // namespace
}  // namespace korvell_test
