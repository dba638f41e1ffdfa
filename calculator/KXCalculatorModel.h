// What the main window shows and does, without the window: the mode,
// library, function and unit lists, the argument and result texts, the
// error label, the changes that refill them, the evaluation of the selected
// property function or unit conversion, and the configuration file. The
// window copies its controls into this object, runs a change, and shows
// what results.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "calculator/KX_Libraries_Object.h"
#include "core/PropertyListObject.h"
#include "core/SysClasses.h"
#include "core/SysString.h"

// The two settings of the configuration file (program-wide).
extern std::int32_t SteamLibrarySetting;  // line 1: read and written back; default 1
extern std::int32_t UnitSystemSetting;    // line 2: 0 SI, 1 engineering; default 0

// Reads the two values; on any failure (no file, a value that is no
// integer) both settings take their defaults 1 and 0. A value missing at
// the end of the file reads as 0.
void ReadConfiguration(const std::string& Path);
// Writes the two lines ended by CR LF, making the file's folder when it is
// missing; false when the file cannot be written.
bool WriteConfiguration(const std::string& Path);

// A drop-down list: its items and the selected one (-1: none).
struct TChoiceList {
    kx::TStrings Items;
    std::int32_t ItemIndex = -1;

    kx::ShortString Text() const { return ItemIndex >= 0 && ItemIndex < Items.Count() ? Items[ItemIndex] : ""; }
    // Selects the item of that name, or nothing when there is none.
    void Select(const kx::ShortString& Name);
};

class TKXCalculatorModel {
public:
    TKXCalculatorModel(const TKXLibraries& Registry, std::string ConfigurationPath);

    const TKXLibraries& Registry;
    const std::string ConfigurationPath;
    kx::TPropertyList Properties;  // the window's own table, used by every conversion

    TChoiceList ModeList, LibraryList, FunctionList, PropList;
    TChoiceList Argument1UnitList, Argument2UnitList, ResultUnitList, UnitList, ConvertToList;
    kx::ShortString Argument1Caption, Argument2Caption, ResultCaption;
    std::string Argument1Text, Argument2Text, ValueText;  // Windows-1252
    std::string ResultText;
    std::string ErrorText;
    bool ErrorVisible = false;
    // Argument rows shown in the mode "Properties" (0, 1 or 2) and the
    // property index of each argument (0 for a row not shown).
    std::int32_t ArgumentRows = 0;
    std::int32_t Argument1Property = 0, Argument2Property = 0;

    // Message boxes of the error kind with one OK button.
    std::function<void(const std::string&)> ShowError;

    // First activation: configuration, the lists, mode 0 selected and run.
    void FirstActivation();
    void ModeChange();
    void LibraryChange();
    void FunctionChange();
    void PropertyChange();
    // Evaluates the selected function (mode 0) or the unit conversion
    // (mode 1) and sets ResultText, or ErrorText with ErrorVisible.
    void Calculate();
    // Closing: writes the configuration; false when that failed.
    bool Close() { return WriteConfiguration(ConfigurationPath); }

private:
    void Error(const std::string& Text) {
        if (ShowError) ShowError(Text);
    }
    void RefillUnits(TChoiceList& List, std::int32_t PropertyIndex);
    // The argument texts after a change of function: a value stays only
    // where the new argument has the property of an old one.
    void CarryArguments(std::int32_t Count, std::int32_t NewProperty1, std::int32_t NewProperty2);
    void CalculateProperty(kx::ShortString& Msg, std::int32_t& Code);
};
