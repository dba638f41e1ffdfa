// Registration rows shared by the natural-gas and Lee-Kesler lists: the
// composition arguments and their helps, the argument helps by name, and
// the rows that differ between the families only in name, help topic and
// the basis named in the function help.
#pragma once

// The fragment has no trailing comma, so a row appends its own arguments by literal concatenation:
// GAS_COMP_ARGS ",MM Unit" becomes "Components,Composition,Fraction Type,MM Unit". The macro must
// stay a plain string literal for this to compile.
#define GAS_COMP_ARGS "Components,Composition,Fraction Type"
// Three helps for the three names in GAS_COMP_ARGS, in the same order. Adding or removing a name
// there needs the same change here and in the type text of the rows, or later helps end up beside
// the wrong argument.
#define GAS_COMP_HELPS \
    "is the array with the components.", "is the array with the composition.", "is the fraction type (mol%, vol% or mass%)."

// The value helps refer to unit arguments by the names used in the row macros ("P Unit", "T
// Unit"), so renaming an argument in a row means rewording the help here as well.
#define H_P "is the pressure in P Unit."
#define H_T "is the temperature in T Unit."
#define H_H "is the enthalpy in H Unit."
#define H_S "is the entropy in S Unit."
#define H_HHV "is the HHV in HHV Unit."
#define H_DR "is the relative density."
#define H_XCO2 "is the CO2 fraction."
#define H_XH2 "is the H2 fraction."
#define H_XN2 "is the N2 fraction."
#define H_TREF "is the reference temperature in T Unit (default is 0."
// The defaults named in the unit helps are wording for the user. Nothing in the row or definition
// macros applies them, so changing a text here does not change how an empty unit is treated.
#define U_P "is the unit for pressure (default is bar(a))."
// The literal is split after \xB0 because a hex escape takes in every hex digit that follows.
// Written in one piece, the C of "C)" would be read as part of the escape and give an out-of-range
// character instead of the degree sign and a C.
#define U_T "is the unit for temperature (default is \xB0" "C)."
// Used for input and result alike: in the TPH row it describes the unit of the enthalpy given, in
// the HPT and HPS rows the unit of the enthalpy returned. The wording must fit both roles.
#define U_H "is the unit for enthalpy (default is kJ/kg)."
#define U_S "is the unit for entropy (default is kJ/kgK)."
#define U_D "is the unit for density (default is kg/m3)."
#define U_V "is the unit for specific volume (default is m3/kg)."
// Shared by the isobaric and the isochoric heat capacity rows, so the text must not name one of
// them.
#define U_CP "is the unit for heat capacity (default is kJ/kgK)."
#define U_W "is the unit for velocity (default is m/s)."
#define U_JTC "is the unit for Joule-Thomson coefficient (default K/bar)."
#define U_DV "is the unit for dynamic viscosity (default is Pa.s)."
#define U_KV "is the unit for kinematic viscosity (default is m2/s). "
#define U_HV "is the unit for heating value (default is kJ/kg)."
#define U_MM "is the unit for molar mass (default is kg/kmol). "
#define U_R "is the unit for gas constant (default is kJ/kgK). "

// The type text has one letter for the result and one per argument: Q result, Q and Q for the two
// ranges, D for the fraction type text, B for the tolerance number. The closing ! makes the
// function volatile in Excel. Letters, argument names and helps must agree in number and order.
#define GAS_CHECK_ROW(Name, Topic, Help) \
    {Name, nullptr, "QQQDB!", GAS_COMP_ARGS ",Sum Tolerance", Topic, Help, {GAS_COMP_HELPS, "is the sum of fraction tolerance%."}}
// "QQQDD!" is the signature built by KX_DEFINE_MIX: two ranges and two byte-counted texts, the
// last being the result unit. Excel passes arguments by this text, so a change to either side must
// be made to both.
#define GAS_MM_ROW(Name, Topic, Help) {Name, nullptr, "QQQDD!", GAS_COMP_ARGS ",MM Unit", Topic, Help, {GAS_COMP_HELPS, U_MM}}
// Same form as the molar mass row; the label and help of the unit argument are what differ, so
// KX_DEFINE_MIX fits both.
#define GAS_R_ROW(Name, Topic, Help) {Name, nullptr, "QQQDD!", GAS_COMP_ARGS ",R Unit", Topic, Help, {GAS_COMP_HELPS, U_R}}

// Lower and higher heating value; Tail follows "... Heating Value (LHV)".
#define GAS_HV_ROWS(Lib, Id, Tail)                                                                                 \
    {Lib "_LHV", nullptr, "QQQDBDD!", GAS_COMP_ARGS ",T Reference,T Unit,LHV Unit", (Id) * 100 + 13,              \
     "This function calculates the Lower Heating Value (LHV)" Tail, {GAS_COMP_HELPS, H_TREF, U_T, U_HV}},          \
    {                                                                                                              \
        Lib "_HHV", nullptr, "QQQDBDD!", GAS_COMP_ARGS ",T Reference,T Unit,HHV Unit", (Id) * 100 + 14,           \
            "This function calculates the Higher Heating Value (HHV)" Tail, { GAS_COMP_HELPS, H_TREF, U_T, U_HV } \
    }

// Inputs P and T with a result unit, or without one.
#define GAS_PT_ROW(Name, ResultName, Topic, Help, ResultHelp)                                            \
    {Name, nullptr, "QQQDBBDDD!", GAS_COMP_ARGS ",P,T,P Unit,T Unit," ResultName, Topic, Help,           \
     {GAS_COMP_HELPS, H_P, H_T, U_P, U_T, ResultHelp}}
// One D shorter than GAS_PT_ROW because the result has no unit. Its partner is KX_DEFINE_DIM;
// combined with KX_DEFINE_STATE, the function would expect a ninth argument that Excel does not
// pass.
#define GAS_PT_DIM_ROW(Name, Topic, Help) \
    {Name, nullptr, "QQQDBBDD!", GAS_COMP_ARGS ",P,T,P Unit,T Unit", Topic, Help, {GAS_COMP_HELPS, H_P, H_T, U_P, U_T}}
// Inputs P and X (H or S) with the result R.
#define GAS_PX_ROW(Name, X, R, Topic, Help, XHelp, XUnitHelp, RUnitHelp)                                   \
    {Name, nullptr, "QQQDBBDDD!", GAS_COMP_ARGS ",P," X ",P Unit," X " Unit," R " Unit", Topic, Help,       \
     {GAS_COMP_HELPS, H_P, XHelp, U_P, XUnitHelp, RUnitHelp}}

// Starts with a space and joins neighbouring literals, so "calculates the density" GAS_OF Basis
// reads as one sentence. Basis must therefore be a literal too, with its own leading space if it
// is not empty. The list below expands to eleven rows without a final comma. Topics are Id * 100
// plus a fixed number: an Id of 3 gives 321 for _ZPT and 343 for _KPT.
#define GAS_OF " of natural gas"
// Compression factor to isentropic exponent, in list order.
#define GAS_STATE_ROWS(Lib, Id, Basis)                                                                                  \
    GAS_PT_DIM_ROW(Lib "_ZPT", (Id) * 100 + 21, "This function calculates the compressibility" GAS_OF Basis),          \
        GAS_PT_ROW(Lib "_DPT", "D Unit", (Id) * 100 + 22, "This function calculates the density" GAS_OF Basis, U_D),   \
        GAS_PT_ROW(Lib "_VPT", "V Unit", (Id) * 100 + 23, "This function calculates the specific volume" GAS_OF Basis, \
                   U_V),                                                                                                \
        GAS_PT_ROW(Lib "_HPT", "H Unit", (Id) * 100 + 31, "This function calculates the enthalpy" GAS_OF Basis, U_H),  \
        GAS_PT_ROW(Lib "_SPT", "S Unit", (Id) * 100 + 32, "This function calculates the entropy" GAS_OF Basis, U_S),   \
        GAS_PX_ROW(Lib "_TPH", "H", "T", (Id) * 100 + 33,                                                               \
                   "This function calculates the temperature" GAS_OF " as function of pressure and enthalpy" Basis,     \
                   H_H, U_H, U_T),                                                                                      \
        GAS_PX_ROW(Lib "_TPS", "S", "T", (Id) * 100 + 34,                                                               \
                   "This function calculates the temperature" GAS_OF " as function of pressure and entropy" Basis,      \
                   H_S, U_S, U_T),                                                                                      \
        GAS_PX_ROW(Lib "_HPS", "S", "H", (Id) * 100 + 35,                                                               \
                   "This function calculates the enthalpy" GAS_OF " as function of pressure and entropy" Basis, H_S,    \
                   U_S, U_H),                                                                                           \
        GAS_PT_ROW(Lib "_CpPT", "Cp Unit", (Id) * 100 + 41,                                                             \
                   "This function calculates the isobaric heat capacity" GAS_OF Basis, U_CP),                          \
        GAS_PT_ROW(Lib "_CvPT", "Cv Unit", (Id) * 100 + 42,                                                             \
                   "This function calculates the isochoric heat capacity" GAS_OF Basis, U_CP),                         \
        GAS_PT_DIM_ROW(Lib "_KPT", (Id) * 100 + 43, "This function calculates the isentropic exponent" GAS_OF Basis)

// Definitions of the exported functions of the common forms (rows of
// KorvellGas.h); the family names the TGasFamily constant of the source.
#define KX_DEFINE_MIX(Name, Fam, Result)                                                                        \
    KX_EXPORT lpxlOper12 Name(lpxlOper12 Components, lpxlOper12 Composition, const unsigned char* FractionType, \
                              const unsigned char* ResultUnit) {                                                \
        return MixtureProperty(Fam, #Name, Components, Composition, FractionType, ResultUnit, Result, Name##_); \
    }
// #Name supplies the function name as text and Name##_ the library function of the same name with
// an underscore added, so one token ties the export, its messages and its calculation together.
// The parameter order follows "QQQDBDD!" of GAS_HV_ROWS: TRef is the B, and TUnit, which applies
// to it, comes before the result unit.
#define KX_DEFINE_HV(Name, Fam)                                                                                 \
    KX_EXPORT lpxlOper12 Name(lpxlOper12 Components, lpxlOper12 Composition, const unsigned char* FractionType, \
                              double TRef, const unsigned char* TUnit, const unsigned char* ResultUnit) {       \
        return HeatingValue(Fam, #Name, Components, Composition, FractionType, TRef, TUnit, ResultUnit, Name##_); \
    }
// Serves both the P,T rows and the P,H or P,S rows, since both have the type text "QQQDBBDDD!".
// In1 and In2 tell StateProperty what X1 and X2 measure. They must follow the argument order of
// the row, because swapped kinds still compile but would treat a pressure as the other quantity.
#define KX_DEFINE_STATE(Name, Fam, In1, In2, Result)                                                             \
    KX_EXPORT lpxlOper12 Name(lpxlOper12 Components, lpxlOper12 Composition, const unsigned char* FractionType,  \
                              double X1, double X2, const unsigned char* U1, const unsigned char* U2,           \
                              const unsigned char* ResultUnit) {                                                 \
        return StateProperty(Fam, #Name, Components, Composition, FractionType, X1, X2, U1, U2, ResultUnit, In1, \
                             In2, Result, Name##_);                                                              \
    }
// Calls the same StateProperty as the forms with a result unit, with nullptr in place of the unit
// text and kNone as the result kind, for ratios and exponents that have no unit to convert to.
#define KX_DEFINE_DIM(Name, Fam, In1, In2)                                                                        \
    KX_EXPORT lpxlOper12 Name(lpxlOper12 Components, lpxlOper12 Composition, const unsigned char* FractionType,   \
                              double X1, double X2, const unsigned char* U1, const unsigned char* U2) {           \
        return StateProperty(Fam, #Name, Components, Composition, FractionType, X1, X2, U1, U2, nullptr, In1, In2, \
                             kNone, Name##_);                                                                     \
    }
