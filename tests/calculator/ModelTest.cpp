// The main window's logic without the window: start-up, configuration file,
// list changes, property calculation with unit conversion, error texts.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "calculator/KXCalculatorModel.h"
#include "calculator/KX_Libraries_Object.h"
#include "tests/calculator/CalculatorTestModule.h"

namespace {

namespace fs = std::filesystem;

// Binary mode keeps "\r\n" as it is on disk, so the tests can compare line ends. A file that
// cannot be opened reads as an empty string.
std::string ReadFile(const fs::path& p) {
    std::ifstream f(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
}

// Gives each test its own folder, named after the process and the test, so parallel runs do not
// share a configuration file. Error boxes are collected in boxes_ instead of being shown.
class Model : public testing::Test {
protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() /
               ("kxcalc-" + std::to_string(::getpid()) + "-" + testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(dir_);
        path_ = (dir_ / "KorvexCalc.Cfg").string();
    }
    // GoogleTest runs this after a failed ASSERT too, so the folder goes away in either case,
    // along with whatever a test put at path_.
    void TearDown() override { fs::remove_all(dir_); }

    // ShowError is set before FirstActivation so that boxes raised during start-up are collected
    // as well. The handler captures the fixture, so the model must not outlive the test. A
    // configuration has to be written before this call.
    std::unique_ptr<TKXCalculatorModel> Start(const TKXLibraries& registry = *KXLibraries) {
        auto m = std::make_unique<TKXCalculatorModel>(registry, path_);
        m->ShowError = [this](const std::string& t) { boxes_.push_back(t); };
        m->FirstActivation();
        return m;
    }
    // The temporary stream closes at the end of the statement, so the text is on disk before the
    // model reads it.
    void WriteConfig(const std::string& text) { std::ofstream(path_, std::ios::binary) << text; }
    // Plays the user's part: sets each list and then calls its change handler. The library comes
    // first, as the function is looked up by name afterwards. FunctionChange also calculates,
    // which is why the constants can be read straight after Pick.
    static void Pick(TKXCalculatorModel& m, int library, const char* function) {
        m.LibraryList.ItemIndex = library;
        m.LibraryChange();
        m.FunctionList.Select(function);
        m.FunctionChange();
    }

    fs::path dir_;
    std::string path_;
    std::vector<std::string> boxes_;
};

TEST_F(Model, StartsWithoutConfigurationAndWritesDefaultsOnClose) {
    auto m = Start();
    EXPECT_EQ(m->LibraryList.Text(), "KX_WS_IF97");
    EXPECT_EQ(m->FunctionList.Text(), "KX_WS_IF97_PsatT");
    EXPECT_EQ(m->ArgumentRows, 1);
    EXPECT_EQ(m->Argument1Caption, "Temperature");
    // The literal is split because C is a hexadecimal digit and would otherwise be read as part of
    // the \xB0 escape. The same holds for F.
    EXPECT_EQ(m->Argument1UnitList.Text(), "\xB0""C");
    EXPECT_EQ(m->ResultCaption, "Pressure");
    EXPECT_EQ(m->ResultUnitList.Text(), "bar(a)");
    // Start-up already calculates, and the empty argument text is reported in the error line, not
    // in a box.
    EXPECT_TRUE(m->ErrorVisible);
    EXPECT_EQ(m->ErrorText, "Invalid value for Temperature");
    EXPECT_EQ(m->ResultText, "");
    EXPECT_TRUE(boxes_.empty());
    ASSERT_TRUE(m->Close());
    // The first line holds the steam library setting, the second the unit system.
    EXPECT_EQ(ReadFile(path_), "1\r\n0\r\n");
}

TEST_F(Model, OddConfigurationFiles) {
    // Each row gives the file text and the two settings expected from it. Blank lines and leading
    // blanks are skipped, and the rest of a line after its number is ignored, so "5 9" gives 5. A
    // malformed or overflowing first number gives 1 and 0 even if a good second line follows: "x"
    // then 1 leaves the units at 0. An empty file gives 0 and 0, unlike an unreadable path.
    // Numbers are not limited to a range, so -1 is kept.
    struct Row { const char* text; int steam, units; } rows[] = {
        {"1\r\n1\r\n", 1, 1}, {"0\r\n0\r\n", 0, 0}, {"x\r\n1\r\n", 1, 0}, {"", 0, 0},
        {"0\r\n", 0, 0},      {"5 9\r\n3\r\n", 5, 3}, {"\r\n  2\r\n\r\n\t1", 2, 1}, {"1\r\ny\r\n", 1, 0},
        {"99999999999\r\n1\r\n", 1, 0}, {"1.5\r\n1\r\n", 1, 0}, {"-1\n1\n", -1, 1},
    };
    for (const Row& r : rows) {
        WriteConfig(r.text);
        ReadConfiguration(path_);
        EXPECT_EQ(SteamLibrarySetting, r.steam) << r.text;
        EXPECT_EQ(UnitSystemSetting, r.units) << r.text;
    }
    // A folder where the file should be: defaults, and writing fails.
    fs::remove(path_);
    fs::create_directory(path_);
    ReadConfiguration(path_);
    EXPECT_EQ(SteamLibrarySetting, 1);
    EXPECT_EQ(UnitSystemSetting, 0);
    EXPECT_FALSE(WriteConfiguration(path_));
}

TEST_F(Model, SteamSettingIsKeptAndEngineeringUnitsAreTheDefaults) {
    WriteConfig("0\r\n1\r\n");
    auto m = Start();
    EXPECT_EQ(m->Argument1UnitList.Text(), "\xB0""F");
    EXPECT_EQ(m->ResultUnitList.Text(), "psi(a)");
    ASSERT_TRUE(m->Close());
    // Closing writes back the settings that were read, not the defaults.
    EXPECT_EQ(ReadFile(path_), "0\r\n1\r\n");
}

TEST_F(Model, SuperheatedSteamInSiAndEngineeringUnits) {
    auto m = Start();
    Pick(*m, 0, "KX_WS_IF97_HPT");
    ASSERT_EQ(m->ArgumentRows, 2);
    EXPECT_EQ(m->Argument1Caption, "Pressure");
    EXPECT_EQ(m->Argument2Caption, "Temperature");
    // The texts count in the units selected at that moment, here the defaults bar(a) and °C.
    m->Argument1Text = "10";
    m->Argument2Text = "200";
    m->Calculate();
    EXPECT_FALSE(m->ErrorVisible);
    EXPECT_EQ(m->ResultText, "2828.3");
    EXPECT_EQ(m->ResultUnitList.Text(), "kJ/kg");

    // The same state in psi(a) and °F, the enthalpy in BTU/lb.
    m->Argument1UnitList.Select("psi(a)");
    m->Argument2UnitList.Select("\xB0""F");
    m->ResultUnitList.Select("BTU/lb");
    // 10 bar is 145.0377377 psi, and 200 °C is 200 * 1.8 + 32 = 392 °F.
    m->Argument1Text = "145.0377377";
    m->Argument2Text = "392";
    m->Calculate();
    EXPECT_EQ(m->ResultText, "1215.9");  // 2828.3 kJ/kg / 2.326

    // Choosing another function resets every unit to its default.
    Pick(*m, 0, "KX_WS_IF97_SPT");
    EXPECT_EQ(m->Argument1UnitList.Text(), "bar(a)");
    EXPECT_EQ(m->Argument2UnitList.Text(), "\xB0""C");
}

TEST_F(Model, ArgumentMessagesAndLibraryMessages) {
    auto m = Start();
    Pick(*m, 0, "KX_WS_IF97_HPT");
    // Text that is not a number, the empty one included, is reported under the argument's caption.
    // -1 does parse, so that row gets its message from the library.
    struct Row { const char* a1; const char* a2; const char* error; } rows[] = {
        {"x", "y", "Invalid value for Pressure"},  // both bad: argument 1
        {"10", "", "Invalid value for Temperature"},
        {"", "200", "Invalid value for Pressure"},
        // The library's origin is cut off at the first ";".
        {"-1", "200", "Pressure lower than or equal to minimum value of 0.000 bar(a)."},
    };
    for (const Row& r : rows) {
        m->Argument1Text = r.a1;
        m->Argument2Text = r.a2;
        // Filled in beforehand so that the check below proves a failed calculation clears the old
        // result.
        m->ResultText = "stale";
        m->Calculate();
        EXPECT_TRUE(m->ErrorVisible) << r.a1;
        EXPECT_EQ(m->ErrorText, r.error);
        EXPECT_EQ(m->ResultText, "");
    }
}

TEST_F(Model, ConstantsFixedAnswersAndResultFormat) {
    auto m = Start();
    Pick(*m, 0, "KX_WS_IF97_Tc");
    EXPECT_EQ(m->ArgumentRows, 0);
    // 647.096 - 273.15 = 373.946 °C, shown with five significant digits.
    EXPECT_EQ(m->ResultText, "373.95");  // 647.096 K
    Pick(*m, 0, "KX_WS_IF97_Pt");
    // 611.212677 Pa / 100000 = 0.00611212677 bar; leading zeros do not count towards the five
    // digits.
    EXPECT_EQ(m->ResultText, "0.0061121");  // 611.212677 Pa
    Pick(*m, 0, "KX_WS_IF97_Pc");
    m->ResultUnitList.Select("Pa(a)");
    m->Calculate();
    // 22064000 Pa has more than five digits before the point, so it appears in exponent form with
    // a four-digit exponent.
    EXPECT_EQ(m->ResultText, "2.2064E0007");
}

// A library whose one function fails with a message holding two ";".
double TwoSemicolons(double, unsigned char* ErrMsg, std::int32_t ErrMsgMax, std::int32_t* ErrCode) {
    kx::SetMsg(ErrMsg, ErrMsgMax, "X_Y; a; b ");
    *ErrCode = 3;
    // A plausible number next to a non-zero code: the code decides, and the result must stay
    // empty.
    return 1;
}
double NoSemicolon(double, unsigned char* ErrMsg, std::int32_t ErrMsgMax, std::int32_t* ErrCode) {
    kx::SetMsg(ErrMsg, ErrMsgMax, "  whole text ");
    *ErrCode = 2;
    return 1;
}
// The exception has to be caught on the way to the model and turned into a fixed text; "boom" is
// not shown.
double Throws(double, unsigned char*, std::int32_t, std::int32_t*) { throw std::runtime_error("boom"); }
// Answers at once, leaving message and code as they are.
double Untouched(double, unsigned char*, std::int32_t, std::int32_t*) { return 999; }

TEST_F(Model, MessageIsShownAfterItsFirstSemicolon) {
    // Declared before m, so it is destroyed after the model that was started with it.
    TKXLibraries registry;
    auto lib = std::make_unique<TKXLibrary>();
    lib->Library_Name = "T";
    // The result's property comes first, then the argument's: these functions take a temperature
    // and return a pressure.
    lib->AddUnairyFunction("T_A", "Pressure", 2, "Temperature", 31, TwoSemicolons);
    lib->AddUnairyFunction("T_B", "Pressure", 2, "Temperature", 31, NoSemicolon);
    lib->AddUnairyFunction("T_C", "Pressure", 2, "Temperature", 31, Throws);
    lib->AddUnairyFunction("T_D", "Pressure", 2, "Temperature", 31, Untouched);
    registry.Add(std::move(lib));
    auto m = Start(registry);
    struct Row { const char* function; const char* shown; } rows[] = {
        {"T_A", "a; b"}, {"T_B", "whole text"}, {"T_C", "Unknown error."}};
    for (const Row& r : rows) {
        // The added library is reached at list position 15 although it is the only one in this
        // registry, so a change to the entries ahead of it would shift this number.
        Pick(*m, 15, r.function);
        m->Argument1Text = "1";
        m->Calculate();
        EXPECT_TRUE(m->ErrorVisible);
        EXPECT_EQ(m->ErrorText, r.shown);
        EXPECT_EQ(m->ResultText, "");
    }
    // 999 bar shown in psi(a), no error.
    Pick(*m, 15, "T_D");
    m->ResultUnitList.Select("psi(a)");
    m->Argument1Text = "1";
    m->Calculate();
    EXPECT_FALSE(m->ErrorVisible);
    // 999 * 14.50377 = 14489.27, rounded to five digits. Untouched sets neither code nor message,
    // so this passes only if both hold no error before the call.
    EXPECT_EQ(m->ResultText, "14489");
}

TEST_F(Model, NoUnitSelectedStopsBeforeTheCall) {
    WriteConfig("1\r\n7\r\n");  // a unit system without default units
    auto m = Start();
    EXPECT_EQ(m->Argument1UnitList.ItemIndex, -1);
    m->Argument1Text = "100";
    // The number is valid, so the missing units are found one at a time: the argument's first,
    // then the result's. Each message names the property concerned.
    m->Calculate();
    EXPECT_TRUE(m->ErrorVisible);
    EXPECT_EQ(m->ErrorText, "No unit selected for Temperature");
    EXPECT_EQ(m->ResultText, "");
    m->Argument1UnitList.Select("\xB0""C");
    m->Calculate();
    EXPECT_EQ(m->ErrorText, "No unit selected for Pressure");
    m->ResultUnitList.Select("bar(a)");
    m->Calculate();
    EXPECT_FALSE(m->ErrorVisible);
    EXPECT_EQ(m->ResultText, "1.0142");
}

TEST_F(Model, UnitConversionMode) {
    auto m = Start();
    m->ModeList.ItemIndex = 1;
    // Setting ItemIndex stands for the user's choice; the handler then has to be called, as in
    // Pick.
    m->ModeChange();
    EXPECT_EQ(m->ResultCaption, "Result");
    m->PropList.Select("Temperature");
    m->PropertyChange();
    // Unlike a function's units, these lists start without a default, so a conversion needs both
    // chosen first.
    EXPECT_EQ(m->UnitList.ItemIndex, -1);
    EXPECT_EQ(m->ConvertToList.ItemIndex, -1);
    m->ValueText = "100";
    m->Calculate();
    EXPECT_EQ(m->ErrorText, "No unit selected for Temperature");
    EXPECT_EQ(m->ResultText, "");
    m->UnitList.Select("\xB0""C");
    m->ConvertToList.Select("\xB0""F");
    m->Calculate();
    EXPECT_FALSE(m->ErrorVisible);
    // 100 * 1.8 + 32 = 212.
    EXPECT_EQ(m->ResultText, "212");
    m->ValueText = "abc";
    m->Calculate();
    // In this mode an unreadable value just empties the result, without the error line that a
    // function's argument would raise.
    EXPECT_EQ(m->ResultText, "");
    EXPECT_FALSE(m->ErrorVisible);
    m->ModeList.ItemIndex = 2;
    m->ModeChange();
    // Index 2 is no known mode. One change raises two boxes, in this order, whose texts differ
    // only in the final full stop.
    EXPECT_EQ(boxes_, (std::vector<std::string>{"Mode not recognized.", "Mode not recognized"}));
}

}  // namespace
