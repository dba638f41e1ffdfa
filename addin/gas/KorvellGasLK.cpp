// "KX_GAS_LK": gas mixtures of up to 56 components by the Lee-Kesler
// library, and the registration rows of "KX_GAS_SP", a family the add-in
// offers to the host without exporting it, so the host refuses each row.
#include "addin/KorvellFunctionListObject.h"
#include "addin/gas/KorvellGas.h"
#include "addin/gas/KorvellGasFrame.h"
#include "addin/gas/KorvellGasRows.h"
#include "libraries/gas/KX_GAS_LK_400/KX_GAS_LK_400.h"

namespace kx::gas {

namespace {

// The length 56 is part of the type, so a reader for another array length would not compile here.
// The converter takes a plain pointer, so nothing checks its length; both entries must work on the
// same 56-fraction layout.
const TGasFamily<56> LK{ConvertExcelRangeTo_KX_NG_LK_Comp, KX_GAS_LK_Convert_Comp_};

#define KX_LK_BASIS " based on Lee-Kesler."

// In the host's type text the first letter is the return value and each later one an argument: Q a
// cell value or range, D a counted byte text, B a double, A a logical, and "!" marks the function
// volatile. "QQQDD!" thus means two ranges, the fraction type and one unit. The letters must match
// the exported signature, or the host passes the arguments wrongly. The degree sign is a separate
// literal because "\xB0C" would be read as one hex escape.
const TkxxlFunctionRow kGAS_LK_Rows[] = {
    GAS_CHECK_ROW("KX_GAS_LK_Check", 15210, "This function checks the validity of the gas composition."),
    GAS_MM_ROW("KX_GAS_LK_MM", 15211, "This function calculates the molar mass of natural gas."),
    GAS_R_ROW("KX_GAS_LK_R", 15212, "This function calculates the specific gas constant of natural gas."),
    {"KX_GAS_LK_Pc", nullptr, "QQQDD!", GAS_COMP_ARGS ",Pc Unit", 15215,
     "This function calculates the critical pressure of natural gas.",
     {GAS_COMP_HELPS, "is the unit for pressure (default is bar(a)). "}},
    {"KX_GAS_LK_Tc", nullptr, "QQQDD!", GAS_COMP_ARGS ",Tc Unit", 15216,
     "This function calculates the critical temperature of natural gas.",
     {GAS_COMP_HELPS, "is the unit for temperature (default is \xB0" "C)). "}},
    GAS_HV_ROWS("KX_GAS_LK", 152, " of natural gas."),
    GAS_STATE_ROWS("KX_GAS_LK", 152, KX_LK_BASIS),
    GAS_PT_ROW("KX_GAS_LK_DVPT", "DV Unit", 15246, "This function calculates the dynamic viscosity of natural gas.",
               U_DV),
    GAS_PT_ROW("KX_GAS_LK_KVPT", "KV Unit", 15247, "This function calculates the kinematic viscosity of natural gas.",
               U_KV),
};

// The Spence family: every row as the host is asked to register it.
#define KX_SP " of gas mixture"
// Follows KX_SP by literal joining, so it needs its leading space and supplies the full stop; rows
// without a basis add "." themselves.
#define KX_SP_BASIS " based on Spence."
// What has to be a string literal, since it is joined with its neighbours: "density" gives "This
// function calculates the density of gas mixture based on Spence."
#define SP_PT(Name, R, Topic, What, RHelp) GAS_PT_ROW(Name, R, Topic, "This function calculates the " What KX_SP KX_SP_BASIS, RHelp)
// XHelp is a bare word used twice: #XHelp puts it into the sentence, and XHelp##_ARG picks the
// help of that argument. With enthalpy the text ends "as function of pressure and enthalpy based
// on Spence." and the argument help becomes H_H. A further word needs its own _ARG macro.
#define SP_PX(Name, X, R, Topic, What, XHelp, XUnitHelp, RHelp)                                                     \
    GAS_PX_ROW(Name, X, R, Topic, "This function calculates the " What KX_SP " as function of pressure and " #XHelp \
               KX_SP_BASIS, XHelp##_ARG, XUnitHelp, RHelp)
// Lower case because the name is pasted from the word that the help sentence shows.
#define enthalpy_ARG H_H
#define entropy_ARG H_S
// No fraction type and no unit: the direction is fixed by the function, so "QQQA!" covers only the
// two ranges and the row/column switch.
#define SP_CONVERT(Name, Topic, Help, CompositionHelp)                                                               \
    {Name, nullptr, "QQQA!", "Gas Components,Gas Composition,Return as Row", Topic, Help,                           \
     {"are the gas components.", CompositionHelp, "if 0 then column (default) is returned, otherwise row."}}

// An extra argument moves the later letters: TdewP has "QQQDBDD!" with the pressure as B after the
// fraction type, while TacdewP takes the acid text first and so has "QQQDDBDD!". Argument names
// and helps must keep the same order.
const TkxxlFunctionRow kGAS_SP_Rows[] = {
    GAS_CHECK_ROW("KX_GAS_SP_Check", 15310, "This function checks the validity of the gas composition."),
    GAS_MM_ROW("KX_GAS_SP_MM", 15311, "This function calculates the molar mass" KX_SP "."),
    GAS_R_ROW("KX_GAS_SP_R", 15312, "This function calculates the specific gas constant" KX_SP "."),
    {"KX_GAS_SP_Pc", nullptr, "QQQDD!", GAS_COMP_ARGS ",Pc Unit", 15315,
     "This function calculates the critical pressure" KX_SP ".",
     {GAS_COMP_HELPS, "is the unit for pressure (default is bar(a)). "}},
    {"KX_GAS_SP_Tc", nullptr, "QQQDD!", GAS_COMP_ARGS ",Tc Unit", 15316,
     "This function calculates the critical temperature" KX_SP ".",
     {GAS_COMP_HELPS, "is the unit for temperature (default is \xB0" "C)). "}},
    GAS_HV_ROWS("KX_GAS_SP", 153, KX_SP "."),
    {"KX_GAS_SP_WI", nullptr, "QQQDD!", GAS_COMP_ARGS ",WI Unit", 15319,
     "This function calculates the Wobbe Index" KX_SP ".",
     {GAS_COMP_HELPS, "is the unit for Wobbe Index (default is kJ/m3). "}},
    {"KX_GAS_SP_TdewP", nullptr, "QQQDBDD!", GAS_COMP_ARGS ",P,P Unit,T Unit", 15317,
     "This function calculates the water dewpoint of a gas mixture.", {GAS_COMP_HELPS, H_P, U_P, U_T}},
    {"KX_GAS_SP_TacdewP", nullptr, "QQQDDBDD!", GAS_COMP_ARGS ",Acid,P,P Unit,T Unit", 15318,
     "This function calculates the acid dewpoint of a gas mixture.",
     {GAS_COMP_HELPS, "is the acid (NO2,SO2,SO3,HCl).", H_P, U_P, U_T}},
    GAS_PT_DIM_ROW("KX_GAS_SP_ZPT", 15321, "This function calculates the compressibility" KX_SP KX_SP_BASIS),
    SP_PT("KX_GAS_SP_DPT", "D Unit", 15322, "density", U_D),
    SP_PT("KX_GAS_SP_VPT", "V Unit", 15323, "specific volume", U_V),
    SP_PT("KX_GAS_SP_HPT", "H Unit", 15331, "enthalpy", U_H),
    SP_PT("KX_GAS_SP_SPT", "S Unit", 15332, "entropy", U_S),
    SP_PT("KX_GAS_SP_GPT", "G Unit", 15336, "Gibbs energy", "is the unit for Gibbs energy (default is kJ/kg)."),
    SP_PX("KX_GAS_SP_TPH", "H", "T", 15333, "temperature", enthalpy, U_H, U_T),
    SP_PX("KX_GAS_SP_TPS", "S", "T", 15334, "temperature", entropy, U_S, U_T),
    SP_PX("KX_GAS_SP_HPS", "S", "H", 15335, "enthalpy", entropy, U_S, U_H),
    SP_PX("KX_GAS_SP_SPH", "H", "S", 15337, "entropy", enthalpy, U_H, U_S),
    SP_PX("KX_GAS_SP_VPH", "H", "V", 15338, "spec volume", enthalpy, U_H, "is the unit for volume (default is m3/kg)."),
    SP_PT("KX_GAS_SP_CpPT", "Cp Unit", 15341, "isobaric heat capacity", U_CP),
    GAS_PT_DIM_ROW("KX_GAS_SP_KPT", 15343, "This function calculates the isentropic exponent" KX_SP KX_SP_BASIS),
    SP_PT("KX_GAS_SP_DVPT", "DV Unit", 15345, "dynamic viscosity", U_DV),
    SP_PT("KX_GAS_SP_TCPT", "TC Unit", 15347, "thermal conductivity", "is the unit for conductivity (default is W/mK)."),
    GAS_PT_DIM_ROW("KX_GAS_SP_PrPT", 15348, "This function calculates the Prandtl number" KX_SP KX_SP_BASIS),
    SP_CONVERT("KX_GAS_SP_MOLAR_TO_MASS", 15351, "This converts gas composition from mol% to mass%.",
               "is the gas composition in mol%."),
    SP_CONVERT("KX_GAS_SP_MOLAR_TO_VOL", 15352, "This converts gas composition from mol% to vol%.",
               "is the gas composition in mol%."),
    SP_CONVERT("KX_GAS_SP_MASS_TO_MOLAR", 15353, "This converts gas composition from mass% to mol%.",
               "is the gas composition in mass%."),
    SP_CONVERT("KX_GAS_SP_VOL_TO_MOLAR", 15354, "This converts gas composition from vol% to mol%.",
               "is the gas composition in vol%."),
};

}  // namespace

}  // namespace kx::gas

namespace kx {
void Fill_GAS_LK_FunctionList(TkxxlFunctionList& List) { List.AddRows("KX_GAS_LK", gas::kGAS_LK_Rows); }
void Fill_GAS_SP_FunctionList(TkxxlFunctionList& List) { List.AddRows("KX_GAS_SP", gas::kGAS_SP_Rows); }
}  // namespace kx

using namespace kx;
using namespace kx::gas;

// The sum of the fractions as entered, whatever their kind: "SUM" when it
// is off by more than the tolerance, else an empty text.
KX_EXPORT lpxlOper12 KX_GAS_LK_Check(lpxlOper12 Components, lpxlOper12 Composition, const unsigned char*,
                                     double SumTolerance) {
    // The origin for the reader's messages is in capitals and the exception text is not, so the
    // two are given separately.
    TWorksheetCall call("KX_GAS_LK_CHECK", "KX_GAS_LK_Check; Unknown error.");
    return TextFunction(call, [&](TWorksheetCall& c) {
        // Left uninitialised; it is read only after ReadComposition has succeeded.
        double comp[56];
        ShortString result;
        // The && keeps the library away from an array that a failed read left incomplete. No
        // conversion comes first, which is why the fraction type argument has no name.
        if (ReadComposition(LK, c, Components, Composition, comp) &&
            !KX_GAS_LK_CheckSum_(comp, SumTolerance, c.ErrMsg, 255, &c.ErrCode))
            result = "SUM";
        // An empty text stands both for a sum within tolerance and for a failed read; only the
        // message in the call tells them apart.
        return result;
    });
}

// Expands to nothing, so an entry routed here gets no definition. KX_GAS_LK_Check is written out
// above, and generating it as well would be a redefinition.
#define KX_NO_ROW(Name)
// The definitions come from this list and the registration rows from the table above, so a new
// function needs an entry in both.
KORVELL_GAS_LK_FUNCTIONS(KX_DEFINE_MIX, KX_DEFINE_HV, KX_DEFINE_DIM, KX_DEFINE_STATE, KX_NO_ROW)
