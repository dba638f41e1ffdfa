// "KX General": unit conversion over the property and unit table, the
// version, the number of registered functions, local gravity and the
// physical constants, all computed in the add-in.
#include <cmath>

#include "addin/Korvell.h"
#include "addin/KX_Physical_Constants.h"
#include "addin/KorvellFrame.h"
#include "addin/KorvellFunctionListObject.h"
#include "addin/KorvellVars.h"
#include "core/PropertyListObject.h"

namespace kx {

namespace {

// The degree sign is followed by a full stop, which is no hex digit, so this literal needs no
// split.
constexpr const char* kLatitudeHelp = "is the latitude in \xB0.";

// The first letter of each type text is the result, the rest are the arguments in order: B a
// number, D a byte-counted text. Every row except KX_Version_Number ends in !, so Excel
// recalculates those functions as volatile. The letters must match the parameters of the exported
// functions below.
const TkxxlFunctionRow kGeneralRows[] = {
    {"KX_Unit_Conversion", nullptr, "QBDD!", "Value,Original Unit,Target Unit", 10001,
     "This function converts a Value from the Original to the Target Unit.",
     {"is the Value.", "is the Original Unit. ", "is the Target Unit."}},
    {"KX_Version_Number", nullptr, "Q", "", 10011, "This function return the Version Number of Korvex yxx as a number.",
     {}},
    {"KX_Version", nullptr, "Q!", "", 10014, "This function return the Version of Korvex yxx as text.", {}},
    {"KX_Function_Count", nullptr, "Q!", "", 10016, "This function returns number of functions.", {}},
    {"KX_G_IEC", nullptr, "QBBDD!", "Latitude,Height,H Unit,G Unit", 10017,
     "This function calculates the gravity as function of latitude and height.",
     {kLatitudeHelp, "is the height in H Unit.", "is the unit for height (default is m).",
      "is the unit for gravity (default is m/s2)."}},
    {"KX_G_ASME", nullptr, "QBBDD!", "Latitude,Height,H Unit,G Unit", 10018,
     "This function calculates the gravity as function of latitude and height.",
     {kLatitudeHelp, "is the height in H Unit.", "is the unit for height (default is m).",
      "is the unit for gravity (default is m/s2)."}},
    {"KX_R", nullptr, "QD!", "R Unit", 10019, "This function returns universal gas constant.",
     {"is the unit for gas constant (default is kJ/kmolK)."}},
    {"KX_NA", nullptr, "QD!", "NA Unit", 10020, "This function returns Avogadro number.",
     {"is the unit for NA (default is -/kmol)."}},
    {"KX_e", nullptr, "QD!", "e Unit", 10021, "This function returns elementarry charge.",
     {"is the unit for e (default is C)."}},
    {"KX_F", nullptr, "QD!", "F Unit", 10022, "This function returns Faraday constant.",
     {"is the unit for F (default is C/kmol)."}},
    {"KX_k", nullptr, "QD!", "k Unit", 10023, "This function returns Boltzmann constant.",
     {"is the unit for k (default is kJ/K)."}},
    {"KX_sigma", nullptr, "QD!", "sigma Unit", 10024, "This function returns Stefan-Boltzmann constant.",
     {"is the unit for sigma (default is kW/m2K4)."}},
};

// One hundred times the version shown by GetVersionText: 400 stands beside "4.00". The two are
// separate literals and must be changed together.
std::int32_t GetVersionNumber() { return 400; }

ShortString GetVersionText() {
    // The pieces join to "Korvex 4.00 Build 20.".
    return ShortString("Korvex " + std::to_string(4) + "." + "0" + std::to_string(0) + " Build " +
                       std::to_string(20) + ".");
}

// A constant answers in its own unit (or the empty text) only: the units
// of the other constants share its table entry but measure other things.
lpxlOper12 Constant(const char* origin, double value, const char* unitName, const char* what,
                    const unsigned char* unitArg) {
    const ShortString unit = ArgText(unitArg);
    return NumberFunction(origin, [&](TWorksheetCall& call) {
        // No conversion takes place. An empty text or the constant's own unit gives the stored
        // value, and another unit is refused even if it measures the same quantity.
        if (!unit.empty() && !(unit == unitName)) {
            // The text is built complete with the function name, for instance "KX_e; X is not a
            // valid unit; the unit of the elementary charge is C.", unlike the texts handed to
            // Fail, which begin at the semicolon.
            call.SetMessage(ShortString(origin) + "; " + unit + " is not a valid unit; the unit of the " + what +
                            " is " + unitName + ".");
            // Must be 0.0 and not 0: the lambda's return type is deduced, and all its returns have
            // to be double.
            return 0.0;
        }
        return value;
    });
}

// Shared by both gravity functions: it checks the units, optionally the latitude, converts the
// height, applies the formula and converts the result. The formula is called with the latitude in
// degrees, the height in the standard unit, and the message buffer with its limit.
template <class Formula>
lpxlOper12 Gravity(const char* origin, bool checkLatitude, double latitude, double height,
                   const unsigned char* hUnitArg, const unsigned char* gUnitArg, Formula&& formula) {
    const ShortString hUnit = ArgText(hUnitArg), gUnit = ArgText(gUnitArg);
    return NumberFunction(origin, [&](TWorksheetCall& call) {
        // Both units are checked before anything is calculated, so a wrong result unit also stops
        // the call before the formula runs.
        call.Unit(hUnit, 24);
        call.Unit(gUnit, 23);
        // The limits themselves are accepted: -90 and 90 pass, while 90.5 fails.
        if (checkLatitude && latitude < -90) call.Fail("; Latitude too small (<-90 \xB0).");
        if (checkLatitude && latitude > 90) call.Fail("; Latitude too large (>90 \xB0).");
        if (!call.Ok()) return 0.0;
        const double g = formula(latitude, ToStandardUnit(height, hUnit), call.ErrMsg, 255);
        return FromStandardUnit(g, gUnit);
    });
}

}  // namespace

void Fill_General_FunctionList(TkxxlFunctionList& List) { List.AddRows("KX General", kGeneralRows); }

}  // namespace kx

using namespace kx;

KX_EXPORT lpxlOper12 KX_Unit_Conversion(double Value, const unsigned char* OriginalUnit,
                                        const unsigned char* TargetUnit) {
    const ShortString from = ArgText(OriginalUnit), to = ArgText(TargetUnit);
    return NumberFunction("KX_Unit_Conversion", [&](TWorksheetCall& call) {
        // The list is dereferenced directly, so it must have been created before the first
        // conversion is calculated.
        const TPropertyList& table = *GlobalPropertyList;
        // The order matters: both units must be known before their base properties are compared.
        // The chain stops at its first failure, so the user gets one message, with the original
        // unit reported before the target unit.
        if (!table.UnitExists(from)) {
            call.Fail("; Original Unit " + from.str() + " is not a valid unit.");
        } else if (!table.UnitExists(to)) {
            call.Fail("; Target Unit " + to.str() + " is not a valid unit.");
        } else if (table.BasePropertyForUnit(from) != table.BasePropertyForUnit(to)) {
            call.Fail("; " + to.str() + " and " + from.str() + " are not compatible.");
        }
        // Convert is reached only with two known units of the same base property.
        return call.Ok() ? table.Convert(Value, from, to) : 0.0;
    });
}

KX_EXPORT lpxlOper12 KX_Version_Number() {
    return NumberFunction("KX_Version_Number", [](TWorksheetCall&) { return double(GetVersionNumber()); });
}

KX_EXPORT lpxlOper12 KX_Version() {
    return TextFunction("KX_Version", [](TWorksheetCall&) { return GetVersionText(); });
}

KX_EXPORT lpxlOper12 KX_Function_Count() {
    // Before the function list exists the count is 0 instead of an access through a null pointer.
    return NumberFunction("KX_Function_Count",
                          [](TWorksheetCall&) { return double(GlobalFunctionList ? GlobalFunctionList->Count() : 0); });
}

KX_EXPORT lpxlOper12 KX_G_IEC(double Latitude, double Height, const unsigned char* HUnit, const unsigned char* GUnit) {
    return Gravity("KX_G_IEC", true, Latitude, Height, HUnit, GUnit, Gravity_IEC);
}

// The latitude limits of the shared frame are switched off here, so Gravity_ASME receives the
// latitude as given, together with the message buffer.
KX_EXPORT lpxlOper12 KX_G_ASME(double Latitude, double Height, const unsigned char* HUnit,
                               const unsigned char* GUnit) {
    return Gravity("KX_G_ASME", false, Latitude, Height, HUnit, GUnit, Gravity_ASME);
}

KX_EXPORT lpxlOper12 KX_R(const unsigned char* Unit) {
    return Constant("KX_R", 8.31447215, "kJ/kmolK", "universal gas constant", Unit);
}
// Counted per kmol, hence 1000 times the familiar 6.022e23 per mol.
KX_EXPORT lpxlOper12 KX_NA(const unsigned char* Unit) {
    return Constant("KX_NA", 6.022141793e26, "1/kmol", "Avogadro number", Unit);
}
KX_EXPORT lpxlOper12 KX_e(const unsigned char* Unit) {
    return Constant("KX_e", 1.6021764874e-19, "C", "elementary charge", Unit);
}
// Also per kmol, and consistent with its neighbours: 1.6021764874e-19 C times 6.022141793e26 per
// kmol is about 96485340 C/kmol. Replacing one constant calls for checking the others.
KX_EXPORT lpxlOper12 KX_F(const unsigned char* Unit) {
    return Constant("KX_F", 96485339.924, "C/kmol", "Faraday constant", Unit);
}
KX_EXPORT lpxlOper12 KX_k(const unsigned char* Unit) {
    return Constant("KX_k", 1.380650424e-26, "kJ/K", "Boltzmann constant", Unit);
}
// The kW basis makes this 1000 times smaller than the usual W value. At 1000 K, T to the fourth
// power is 1e12, which gives about 56.7 kW/m2.
KX_EXPORT lpxlOper12 KX_sigma(const unsigned char* Unit) {
    return Constant("KX_sigma", 5.6704004e-11, "kW/m2K4", "Stefan-Boltzmann constant", Unit);
}
