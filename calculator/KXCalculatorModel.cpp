#include "calculator/KXCalculatorModel.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <utility>

#include "calculator/CalculatorText.h"
#include "core/PropertyFrame.h"
#include "core/SysUtils.h"

std::int32_t SteamLibrarySetting = 1;
std::int32_t UnitSystemSetting = 0;

namespace {

// One value of the file: blanks and line ends skipped, then up to 32
// characters up to the next blank or control character, which must form an
// integer; the rest of its line is skipped. At the end of the file: 0.
bool ReadValue(const std::string& Text, std::size_t& Pos, std::int32_t& Value) {
    while (Pos < Text.size() && static_cast<unsigned char>(Text[Pos]) <= ' ') ++Pos;
    std::string token;
    while (Pos < Text.size() && static_cast<unsigned char>(Text[Pos]) > ' ' && token.size() < 32) token += Text[Pos++];
    while (Pos < Text.size() && Text[Pos] != '\n') ++Pos;
    if (token.empty()) {
        Value = 0;
        return true;
    }
    std::size_t i = token[0] == '+' || token[0] == '-' ? 1 : 0;
    if (i == token.size()) return false;
    for (std::size_t k = i; k < token.size(); ++k)
        if (token[k] < '0' || token[k] > '9') return false;
    errno = 0;
    const long long v = std::strtoll(token.c_str(), nullptr, 10);
    if (errno != 0 || v < INT32_MIN || v > INT32_MAX) return false;
    Value = static_cast<std::int32_t>(v);
    return true;
}

}  // namespace

void ReadConfiguration(const std::string& Path) {
    std::string text;
    bool ok = false;
    try {
        std::ifstream f(Path, std::ios::binary);
        if (f.is_open()) {
            text.assign(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
            ok = !f.bad();
        }
    } catch (const std::exception&) {
        ok = false;  // a folder or an unreadable file
    }
    std::size_t pos = 0;
    std::int32_t steam = 0, units = 0;
    ok = ok && ReadValue(text, pos, steam) && ReadValue(text, pos, units);
    SteamLibrarySetting = ok ? steam : 1;
    UnitSystemSetting = ok ? units : 0;
}

bool WriteConfiguration(const std::string& Path) {
    // A first run finds no folder of its own yet.
    std::error_code ec;
    const std::filesystem::path folder = std::filesystem::path(Path).parent_path();
    if (!folder.empty()) std::filesystem::create_directories(folder, ec);
    std::ofstream f(Path, std::ios::binary | std::ios::trunc);
    if (!f) return false;
    f << SteamLibrarySetting << "\r\n" << UnitSystemSetting << "\r\n";
    f.close();
    return !f.fail();
}

void TChoiceList::Select(const kx::ShortString& Name) {
    ItemIndex = -1;
    for (std::int32_t i = 0; i < Items.Count(); ++i)
        if (Items[i] == Name) {
            ItemIndex = i;
            return;
        }
}

TKXCalculatorModel::TKXCalculatorModel(const TKXLibraries& Registry, std::string ConfigurationPath)
    : Registry(Registry), ConfigurationPath(std::move(ConfigurationPath)) {}

void TKXCalculatorModel::FirstActivation() {
    ReadConfiguration(ConfigurationPath);
    Properties.CreatePropertyList(PropList.Items);
    ModeList.Items.Clear();
    ModeList.Items.Add("Properties");
    ModeList.Items.Add("Unit Conversion");
    Registry.CreateLibraryList(LibraryList.Items);
    ModeList.ItemIndex = 0;
    ModeChange();
}

void TKXCalculatorModel::ModeChange() {
    if (ModeList.ItemIndex == 0) {
        LibraryList.ItemIndex = 0;
        LibraryChange();
    } else if (ModeList.ItemIndex == 1) {
        ResultCaption = "Result";
    } else {
        Error("Mode not recognized.");
    }
    Calculate();
}

void TKXCalculatorModel::LibraryChange() {
    Registry.CreateFunctionListByIndex(LibraryList.ItemIndex, FunctionList.Items);
    FunctionList.ItemIndex = 0;
    FunctionChange();
}

// Refilled with the property's units, the default unit of the unit system
// selected; a unit chosen earlier is not kept.
void TKXCalculatorModel::RefillUnits(TChoiceList& List, std::int32_t PropertyIndex) {
    Properties.CreateUnitListFromPropertyIndex(List.Items, PropertyIndex);
    List.Select(Properties.GetPropertyStandardUnit(PropertyIndex, UnitSystemSetting));
}

void TKXCalculatorModel::FunctionChange() {
    const std::int32_t lib = LibraryList.ItemIndex, fn = FunctionList.ItemIndex;
    const std::int32_t n = Registry.GetNoOfArguments(lib, fn);
    if (n >= 0 && n <= 2) {
        CarryArguments(n, n >= 1 ? Registry.GetArgumentUnitIndex(lib, fn, 1) : 0,
                       n == 2 ? Registry.GetArgumentUnitIndex(lib, fn, 2) : 0);
        ArgumentRows = n;
        ResultCaption = Registry.GetResultName(lib, fn);
        if (n >= 1) Argument1Caption = Registry.GetArgumentName(lib, fn, 1);
        if (n == 2) Argument2Caption = Registry.GetArgumentName(lib, fn, 2);
        RefillUnits(ResultUnitList, Registry.GetResultUnitIndex(lib, fn));
        Calculate();
    } else if (n == -1) {
        ArgumentRows = 0;
        Error("Non existent function.");
    } else if (n != 3) {
        ArgumentRows = 0;
        Error("Incorrect number of arguments.");
    }
}

// A value typed for one property must not turn into a value of another (100
// °C for a saturation pressure is no 100 bar for a saturation temperature),
// so it follows its property, to whichever row that property now has, and
// is converted when the new row starts on another unit; a row whose
// property no old row had starts empty. The unit lists are refilled here
// with their default units.
void TKXCalculatorModel::CarryArguments(std::int32_t Count, std::int32_t NewProperty1, std::int32_t NewProperty2) {
    struct TOld {
        std::int32_t Property;
        kx::ShortString Unit;
        std::string Text;
    };
    const TOld old[2] = {{ArgumentRows >= 1 ? Argument1Property : 0, Argument1UnitList.Text(), Argument1Text},
                         {ArgumentRows == 2 ? Argument2Property : 0, Argument2UnitList.Text(), Argument2Text}};
    auto carry = [&](std::int32_t Property, TChoiceList& Units, std::string& Text) {
        RefillUnits(Units, Property);
        Text.clear();
        for (const TOld& o : old) {
            if (Property == 0 || o.Property != Property) continue;
            double v = 0;
            if (o.Unit != Units.Text() && !o.Unit.empty() && !Units.Text().empty() && TryStrToFloat(o.Text, v))
                Text = kx::FloatToStr(Properties.Convert(v, o.Unit, Units.Text())).str();
            else
                Text = o.Text;
            return;
        }
    };
    if (Count >= 1) carry(NewProperty1, Argument1UnitList, Argument1Text);
    else Argument1Text.clear();
    if (Count == 2) carry(NewProperty2, Argument2UnitList, Argument2Text);
    else Argument2Text.clear();
    Argument1Property = Count >= 1 ? NewProperty1 : 0;
    Argument2Property = Count == 2 ? NewProperty2 : 0;
}

void TKXCalculatorModel::PropertyChange() {
    Properties.CreateUnitListFromPropertyName(UnitList.Items, PropList.Text());
    Properties.CreateUnitListFromPropertyName(ConvertToList.Items, PropList.Text());
    UnitList.ItemIndex = -1;
    ConvertToList.ItemIndex = -1;
}

namespace {
// A unit list without a selection converts to 0: the evaluation stops with
// this message instead of showing a value computed from 0.
bool NoUnit(const TChoiceList& List, const kx::ShortString& Caption, kx::ShortString& Msg) {
    if (!List.Text().empty()) return false;
    Msg = kx::ShortString("No unit selected for ") + Caption;
    return true;
}
}  // namespace

void TKXCalculatorModel::CalculateProperty(kx::ShortString& Msg, std::int32_t& Code) {
    const std::int32_t lib = LibraryList.ItemIndex, fn = FunctionList.ItemIndex;
    const std::int32_t n = Registry.GetNoOfArguments(lib, fn);
    double x1 = 0, x2 = 0;
    if (n == 1) {
        if (!TryStrToFloat(Argument1Text, x1)) {
            Msg = kx::ShortString("Invalid value for ") + Argument1Caption;
            return;
        }
        if (NoUnit(Argument1UnitList, Argument1Caption, Msg)) return;
        x1 = Properties.ConvertToStandard(x1, Argument1UnitList.Text());
    } else if (n == 2) {
        const bool ok1 = TryStrToFloat(Argument1Text, x1);
        const bool ok2 = ok1 && TryStrToFloat(Argument2Text, x2);
        if (!ok1 || !ok2) {
            // Argument 1 wins when both are bad.
            Msg = kx::ShortString("Invalid value for ") + (ok1 ? Argument2Caption : Argument1Caption);
            return;
        }
        if (NoUnit(Argument1UnitList, Argument1Caption, Msg) || NoUnit(Argument2UnitList, Argument2Caption, Msg))
            return;
        x1 = Properties.ConvertToStandard(x1, Argument1UnitList.Text());
        x2 = Properties.ConvertToStandard(x2, Argument2UnitList.Text());
    } else if (n == -1) {
        Error("Non existent function.");
        return;
    } else if (n != 0) {
        if (n != 3) Error("Incorrect number of arguments.");
        return;
    }
    if (NoUnit(ResultUnitList, ResultCaption, Msg)) return;

    // The registered function runs inside the frame of every property call:
    // an exception or a floating-point fault becomes "<name>; Unknown error.".
    const TFunctionAddress f = Registry.GetFunctionPtr(lib, fn);
    const kx::ShortString name = FunctionList.Text();
    unsigned char msg[256];
    const double y = kx::PropertyFrame(name.view(), msg, 255, &Code,
                                       [&](unsigned char* m, std::int32_t mx, std::int32_t& c) {
                                           if (!f) throw EListError(fn);
                                           if (n == 0) return reinterpret_cast<PConstantFunction>(f)(m, mx, &c);
                                           if (n == 1) return reinterpret_cast<PUnaryFunction>(f)(x1, m, mx, &c);
                                           return reinterpret_cast<PBinaryFunction>(f)(x1, x2, m, mx, &c);
                                       });
    Msg = kx::GetMsg(msg);
    if (Code != 0) return;
    ResultText = kx::FloatToStrF(Properties.ConvertFromStandard(y, ResultUnitList.Text()),
                                 kx::TFloatFormat::ffGeneral, 5, 4)
                     .str();
}

void TKXCalculatorModel::Calculate() {
    ErrorVisible = false;
    kx::ShortString msg;
    std::int32_t code = 0;
    if (ModeList.ItemIndex == 0) {
        CalculateProperty(msg, code);
    } else if (ModeList.ItemIndex == 1) {
        double v = 0;
        if (!TryStrToFloat(ValueText, v)) {
            ResultText.clear();
        } else if (!NoUnit(UnitList, PropList.Text(), msg) && !NoUnit(ConvertToList, PropList.Text(), msg)) {
            ResultText = kx::FloatToStr(Properties.Convert(v, UnitList.Text(), ConvertToList.Text())).str();
        }
    } else {
        Error("Mode not recognized");
    }
    if (msg.empty()) return;
    // The window shows the text after the origin (up to the first ";").
    ResultText.clear();
    ErrorVisible = true;
    const int semicolon = msg.find(';');
    if (semicolon >= 0) msg.erase(0, static_cast<std::size_t>(semicolon) + 1);
    ErrorText = kx::Trim(msg).str();
}
