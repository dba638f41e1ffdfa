// The function kinds of the pure-fluid worksheet functions: one row per kind
// with everything about a worksheet function that does not depend on the
// fluid (inputs, unit arguments and their properties, the result's
// conversion, the registration texts). One table for the Helmholtz fluids,
// one for the heat transfer fluid VP1, whose kinds are its own.
#pragma once

#include <array>
#include <cstdint>

namespace kx {

// How a description is worded around the quantity, the fluid word and the
// inputs.
enum class TDescriptionForm : std::uint8_t {
    // Goes with the kinds that have no inputs; their InputWords are empty and the sentence ends
    // after the fluid.
    Constant,  // "This function returns the <q> of <fluid>."
    Function,  // "This function calculates the <q> of <fluid> as function of <inputs>."
    // Goes with the kinds that take a vapour fraction as an input.
    TwoPhase,  // "This function calculates the <q> of saturated <fluid> vapour function of <inputs>."
};

// A row is constant data without a fluid in it, so the same row can serve many fluids. Inputs,
// ResultUnit, Units, TypeText, ArgumentText and ArgumentHelps all describe one argument list from
// different sides and must agree; whoever adds or changes a row has to count them through.
struct TFluidKind {
    const char* Kind;                     // the name suffix, "HPT"
    // The inputs come first in the argument list, and each has a unit argument of its own further
    // on.
    std::int32_t Inputs;                  // numeric inputs, 0 to 2
    // False for the dimensionless results ZPT, KPT and PrT, which then have one unit argument
    // less. A vapour fraction does have a unit and keeps this true.
    bool ResultUnit;                      // false: the library value reaches the cell unconverted
    // The units of the inputs come first, that of the result last. Unused places are zero, so read
    // no further than UnitCount().
    std::array<std::int32_t, 3> Units;    // property index of each unit argument, argument order
    // One letter for the returned cell value, then B for each numeric input and D for each unit
    // text, closed by ! for a volatile function. Two inputs with three units give QBBDDD!.
    const char* TypeText;
    // Shown to the user, separated by commas: the inputs first, then their units in the same
    // order, then the unit of the result.
    const char* ArgumentText;
    // Distinct within a family, but not between the two tables: 41 is DPT for the Helmholtz fluids
    // and DT for VP1.
    std::int32_t Offset;                  // added to the family's help topic base
    TDescriptionForm Form;
    const char* Quantity;
    const char* InputWords;
    // Five places are the most a row can need: two inputs and three units. Use ArgumentCount() for
    // the number that is filled.
    std::array<const char*, 5> ArgumentHelps;  // one per argument, the rest null

    // Each input brings one unit and the result at most one more. HPT has 2 + 1 = 3, ZPT has 2 + 0
    // = 2, and MM, without inputs, has 0 + 1 = 1.
    constexpr std::int32_t UnitCount() const { return Inputs + (ResultUnit ? 1 : 0); }
    // Inputs are counted twice in effect, once as values and once through their units: HPT has 2 +
    // 3 = 5 arguments, PsatT 1 + 2 = 3 and PrT 1 + 1 = 2.
    constexpr std::int32_t ArgumentCount() const { return Inputs + UnitCount(); }
};

// Property indices of the unit table.
namespace prop {
// P, D, DV and T have the same values as the flow functions' constants for these properties. MM is
// also the name of a kind, and inside helmholtz_kinds the kind hides the index, so the row of MM
// has to write prop::MM; the other indices can be used without the prefix.
inline constexpr std::int32_t P = 2, H = 4, S = 5, C = 11, D = 15, V = 16, DV = 17, KV = 18, W = 27, T = 31,
                              X = 34, TC = 35, MM = 38;
}

// Argument helps: inputs, their units (some with the quirks users have always
// seen: a missing parenthesis, a trailing blank), and the result units, which
// all end with a blank.
#define KX_AH_T "is the temperature in T Unit."
#define KX_AH_P "is the pressure in P Unit."
#define KX_AH_X "is the vapour fraction in X Unit."
#define KX_AH_H "is the enthalpy in H Unit."
#define KX_AH_S "is the entropy in S Unit."
#define KX_AH_UT "is the unit for temperature (default is \xB0" "C)."
// Differs from KX_AH_UT by the trailing blank alone. The Helmholtz kinds XTH and XTS use it for an
// input unit, and KX_AH_RT uses it for results.
#define KX_AH_UT_ "is the unit for temperature (default is \xB0" "C). "
#define KX_AH_UP "is the unit for pressure (default is bar(a))."
// The variant without the closing parenthesis, used by the kinds that take pressure and vapour
// fraction and by TPH of VP1. Replacing it by KX_AH_UP would change texts users see.
#define KX_AH_UP1 "is the unit for pressure (default is bar(a)."
#define KX_AH_UX "is the unit for vapour fraction (default is -)."
#define KX_AH_UH "is the unit for enthalpy (default is kJ/kg)."
#define KX_AH_US "is the unit for entropy (default is kJ/kgK)."
#define KX_AH_RMM "is the unit for molar mass (default is kg/kmol). "
// An alias, so a change to KX_AH_UT_ reaches every temperature result as well as the two inputs
// that use it.
#define KX_AH_RT KX_AH_UT_
#define KX_AH_RP "is the unit for pressure (default is bar(a)). "
#define KX_AH_RD "is the unit for density (default is kg/m3). "
#define KX_AH_RV "is the unit for specific volume (default is m3/kg). "
// Says "volume" where KX_AH_RV says "specific volume". VPT and the VT of VP1 use this one; the
// property and the default unit are the same for both texts.
#define KX_AH_RVOL "is the unit for volume (default is m3/kg). "
#define KX_AH_RH "is the unit for enthalpy (default is kJ/kg). "
#define KX_AH_RS "is the unit for entropy (default is kJ/kgK). "
#define KX_AH_RX "is the unit for vapour fraction (default is -). "
#define KX_AH_RCP "is the unit for isobaric heat capacity (default is kJ/kgK). "
#define KX_AH_RCV "is the unit for isochoric heat capacity (default is kJ/kgK). "
// For CT, whose single heat capacity is not called isobaric or isochoric. All three heat capacity
// texts go with the property index C.
#define KX_AH_RC "is the unit for heat capacity (default is kJ/kgK). "
#define KX_AH_RW "is the unit for sonic velocity (default is m/s). "
#define KX_AH_RDV "is the unit for dynamic viscosity (default is Pa.s). "
#define KX_AH_RKV "is the unit for kinematic viscosity (default is m2/s). "
#define KX_AH_RTC "is the unit for thermal conductivity (default is W/mK). "

// The kinds of every Helmholtz fluid: the 36 common ones from MM to WPT, then
// the transport kinds that only some families have.
namespace helmholtz_kinds {
using enum TDescriptionForm;
using namespace prop;
// clang-format off
//                              kind    in res  unit properties    type text   argument names              offset form   quantity                  inputs
inline constexpr TFluidKind MM   {"MM",    0, true,  {prop::MM},    "QD!",     "MM Unit",                  1,  Constant, "molar mass",             "",  {KX_AH_RMM}};
// Without inputs the type text shrinks to QD!: the returned value and the unit it is wanted in.
inline constexpr TFluidKind Tc   {"Tc",    0, true,  {T},           "QD!",     "T Unit",                   2,  Constant, "critical temperature",   "",  {KX_AH_RT}};
inline constexpr TFluidKind Pc   {"Pc",    0, true,  {P},           "QD!",     "P Unit",                   3,  Constant, "critical pressure",      "",  {KX_AH_RP}};
inline constexpr TFluidKind Tt   {"Tt",    0, true,  {T},           "QD!",     "T Unit",                   4,  Constant, "triple temperature",     "",  {KX_AH_RT}};
inline constexpr TFluidKind Pt   {"Pt",    0, true,  {P},           "QD!",     "P Unit",                   5,  Constant, "triple pressure",        "",  {KX_AH_RP}};
// The smallest pattern with an input: one B for T, then D for T Unit and D for P Unit. VP1 uses
// this very row, as it does others here, so an edit reaches both tables.
inline constexpr TFluidKind PsatT{"PsatT", 1, true,  {T, P},        "QBDD!",   "T,T Unit,P Unit",          11, Function, "saturation pressure",    "temperature", {KX_AH_T, KX_AH_UT, KX_AH_RP}};
inline constexpr TFluidKind TsatP{"TsatP", 1, true,  {P, T},        "QBDD!",   "P,P Unit,T Unit",          12, Function, "saturation temperature", "pressure",    {KX_AH_P, KX_AH_UP, KX_AH_RT}};
// Worded with TwoPhase, this row reads "This function calculates the density of saturated <fluid>
// vapour function of temperature and vapour fraction."
inline constexpr TFluidKind DTX  {"DTX",   2, true,  {T, X, D},     "QBBDDD!", "T,X,T Unit,X Unit,D Unit", 21, TwoPhase, "density",         "temperature and vapour fraction", {KX_AH_T, KX_AH_X, KX_AH_UT, KX_AH_UX, KX_AH_RD}};
inline constexpr TFluidKind VTX  {"VTX",   2, true,  {T, X, V},     "QBBDDD!", "T,X,T Unit,X Unit,V Unit", 22, TwoPhase, "specific volume", "temperature and vapour fraction", {KX_AH_T, KX_AH_X, KX_AH_UT, KX_AH_UX, KX_AH_RV}};
inline constexpr TFluidKind HTX  {"HTX",   2, true,  {T, X, H},     "QBBDDD!", "T,X,T Unit,X Unit,H Unit", 23, TwoPhase, "enthalpy",        "temperature and vapour fraction", {KX_AH_T, KX_AH_X, KX_AH_UT, KX_AH_UX, KX_AH_RH}};
inline constexpr TFluidKind STX  {"STX",   2, true,  {T, X, S},     "QBBDDD!", "T,X,T Unit,X Unit,S Unit", 24, TwoPhase, "entropy",         "temperature and vapour fraction", {KX_AH_T, KX_AH_X, KX_AH_UT, KX_AH_UX, KX_AH_RS}};
// The counterpart of DTX with pressure as the first input; the offsets 31 to 34 run parallel to 21
// to 24.
inline constexpr TFluidKind DPX  {"DPX",   2, true,  {P, X, D},     "QBBDDD!", "P,X,P Unit,X Unit,D Unit", 31, TwoPhase, "density",         "pressure and vapour fraction", {KX_AH_P, KX_AH_X, KX_AH_UP1, KX_AH_UX, KX_AH_RD}};
inline constexpr TFluidKind VPX  {"VPX",   2, true,  {P, X, V},     "QBBDDD!", "P,X,P Unit,X Unit,V Unit", 32, TwoPhase, "specific volume", "pressure and vapour fraction", {KX_AH_P, KX_AH_X, KX_AH_UP1, KX_AH_UX, KX_AH_RV}};
inline constexpr TFluidKind HPX  {"HPX",   2, true,  {P, X, H},     "QBBDDD!", "P,X,P Unit,X Unit,H Unit", 33, TwoPhase, "enthalpy",        "pressure and vapour fraction", {KX_AH_P, KX_AH_X, KX_AH_UP1, KX_AH_UX, KX_AH_RH}};
inline constexpr TFluidKind SPX  {"SPX",   2, true,  {P, X, S},     "QBBDDD!", "P,X,P Unit,X Unit,S Unit", 34, TwoPhase, "entropy",         "pressure and vapour fraction", {KX_AH_P, KX_AH_X, KX_AH_UP1, KX_AH_UX, KX_AH_RS}};
// ResultUnit is false, so the list of units ends after T, the type text has two D instead of three
// and four helps are given. The third place in Units stays zero and is not a property.
inline constexpr TFluidKind ZPT  {"ZPT",   2, false, {P, T},        "QBBDD!",  "P,T,P Unit,T Unit",        40, Function, "compressibility", "pressure and temperature", {KX_AH_P, KX_AH_T, KX_AH_UP, KX_AH_UT}};
inline constexpr TFluidKind DPT  {"DPT",   2, true,  {P, T, D},     "QBBDDD!", "P,T,P Unit,T Unit,D Unit", 41, Function, "density",         "pressure and temperature", {KX_AH_P, KX_AH_T, KX_AH_UP, KX_AH_UT, KX_AH_RD}};
// Its result help is KX_AH_RVOL, unlike the other specific volume kinds of this table, which use
// KX_AH_RV.
inline constexpr TFluidKind VPT  {"VPT",   2, true,  {P, T, V},     "QBBDDD!", "P,T,P Unit,T Unit,V Unit", 42, Function, "specific volume", "pressure and temperature", {KX_AH_P, KX_AH_T, KX_AH_UP, KX_AH_UT, KX_AH_RVOL}};
inline constexpr TFluidKind HPT  {"HPT",   2, true,  {P, T, H},     "QBBDDD!", "P,T,P Unit,T Unit,H Unit", 43, Function, "enthalpy",        "pressure and temperature", {KX_AH_P, KX_AH_T, KX_AH_UP, KX_AH_UT, KX_AH_RH}};
inline constexpr TFluidKind SPT  {"SPT",   2, true,  {P, T, S},     "QBBDDD!", "P,T,P Unit,T Unit,S Unit", 44, Function, "entropy",         "pressure and temperature", {KX_AH_P, KX_AH_T, KX_AH_UP, KX_AH_UT, KX_AH_RS}};
// The inputs appear as P then H in the units, names, words and helps alike. Swapping them in one
// place only would pair a value with the wrong unit or text.
inline constexpr TFluidKind TPH  {"TPH",   2, true,  {P, H, T},     "QBBDDD!", "P,H,P Unit,H Unit,T Unit", 51, Function, "temperature",     "pressure and enthalpy", {KX_AH_P, KX_AH_H, KX_AH_UP, KX_AH_UH, KX_AH_RT}};
inline constexpr TFluidKind XPH  {"XPH",   2, true,  {P, H, X},     "QBBDDD!", "P,H,P Unit,H Unit,X Unit", 52, Function, "vapour fraction", "pressure and enthalpy", {KX_AH_P, KX_AH_H, KX_AH_UP, KX_AH_UH, KX_AH_RX}};
inline constexpr TFluidKind SPH  {"SPH",   2, true,  {P, H, S},     "QBBDDD!", "P,H,P Unit,H Unit,S Unit", 53, Function, "entropy",         "pressure and enthalpy", {KX_AH_P, KX_AH_H, KX_AH_UP, KX_AH_UH, KX_AH_RS}};
inline constexpr TFluidKind VPH  {"VPH",   2, true,  {P, H, V},     "QBBDDD!", "P,H,P Unit,H Unit,V Unit", 54, Function, "specific volume", "pressure and enthalpy", {KX_AH_P, KX_AH_H, KX_AH_UP, KX_AH_UH, KX_AH_RV}};
inline constexpr TFluidKind DPH  {"DPH",   2, true,  {P, H, D},     "QBBDDD!", "P,H,P Unit,H Unit,D Unit", 55, Function, "density",         "pressure and enthalpy", {KX_AH_P, KX_AH_H, KX_AH_UP, KX_AH_UH, KX_AH_RD}};
// T Unit is described with KX_AH_UT_ here, trailing blank included. This is the one difference
// from the XTH of VP1, and the reason why that table has a row of its own.
inline constexpr TFluidKind XTH  {"XTH",   2, true,  {T, H, X},     "QBBDDD!", "T,H,T Unit,H Unit,X Unit", 56, Function, "vapour fraction", "temperature and enthalpy", {KX_AH_T, KX_AH_H, KX_AH_UT_, KX_AH_UH, KX_AH_RX}};
inline constexpr TFluidKind TPS  {"TPS",   2, true,  {P, S, T},     "QBBDDD!", "P,S,P Unit,S Unit,T Unit", 61, Function, "temperature",     "pressure and entropy", {KX_AH_P, KX_AH_S, KX_AH_UP, KX_AH_US, KX_AH_RT}};
inline constexpr TFluidKind XPS  {"XPS",   2, true,  {P, S, X},     "QBBDDD!", "P,S,P Unit,S Unit,X Unit", 62, Function, "vapour fraction", "pressure and entropy", {KX_AH_P, KX_AH_S, KX_AH_UP, KX_AH_US, KX_AH_RX}};
inline constexpr TFluidKind HPS  {"HPS",   2, true,  {P, S, H},     "QBBDDD!", "P,S,P Unit,S Unit,H Unit", 63, Function, "enthalpy",        "pressure and entropy", {KX_AH_P, KX_AH_S, KX_AH_UP, KX_AH_US, KX_AH_RH}};
inline constexpr TFluidKind VPS  {"VPS",   2, true,  {P, S, V},     "QBBDDD!", "P,S,P Unit,S Unit,V Unit", 64, Function, "specific volume", "pressure and entropy", {KX_AH_P, KX_AH_S, KX_AH_UP, KX_AH_US, KX_AH_RV}};
inline constexpr TFluidKind DPS  {"DPS",   2, true,  {P, S, D},     "QBBDDD!", "P,S,P Unit,S Unit,D Unit", 65, Function, "density",         "pressure and entropy", {KX_AH_P, KX_AH_S, KX_AH_UP, KX_AH_US, KX_AH_RD}};
inline constexpr TFluidKind XTS  {"XTS",   2, true,  {T, S, X},     "QBBDDD!", "T,S,T Unit,S Unit,X Unit", 66, Function, "vapour fraction", "temperature and entropy", {KX_AH_T, KX_AH_S, KX_AH_UT_, KX_AH_US, KX_AH_RX}};
// Cp and Cv share the property index C, as both are heat capacities with the same units; only the
// names, the quantity and the result help tell the two rows apart.
inline constexpr TFluidKind CpPT {"CpPT",  2, true,  {P, T, C},     "QBBDDD!", "P,T,P Unit,T Unit,Cp Unit", 72, Function, "isobaric heat capacity",  "pressure and temperature", {KX_AH_P, KX_AH_T, KX_AH_UP, KX_AH_UT, KX_AH_RCP}};
inline constexpr TFluidKind CvPT {"CvPT",  2, true,  {P, T, C},     "QBBDDD!", "P,T,P Unit,T Unit,Cv Unit", 73, Function, "isochoric heat capacity", "pressure and temperature", {KX_AH_P, KX_AH_T, KX_AH_UP, KX_AH_UT, KX_AH_RCV}};
// Like ZPT a pure number: the two units belong to P and T, and the answer is not converted.
inline constexpr TFluidKind KPT  {"KPT",   2, false, {P, T},        "QBBDD!",  "P,T,P Unit,T Unit",         74, Function, "isentropic exponent",     "pressure and temperature", {KX_AH_P, KX_AH_T, KX_AH_UP, KX_AH_UT}};
inline constexpr TFluidKind WPT  {"WPT",   2, true,  {P, T, W},     "QBBDDD!", "P,T,P Unit,T Unit,W Unit",  75, Function, "sonic velocity",          "pressure and temperature", {KX_AH_P, KX_AH_T, KX_AH_UP, KX_AH_UT, KX_AH_RW}};
// From here on the kinds are not common to all families. A table for a fluid without transport
// properties has to leave out this row and the two after it.
inline constexpr TFluidKind DVPT {"DVPT",  2, true,  {P, T, DV},    "QBBDDD!", "P,T,P Unit,T Unit,DV Unit", 77, Function, "dynamic viscosity",       "pressure and temperature", {KX_AH_P, KX_AH_T, KX_AH_UP, KX_AH_UT, KX_AH_RDV}};
inline constexpr TFluidKind KVPT {"KVPT",  2, true,  {P, T, KV},    "QBBDDD!", "P,T,P Unit,T Unit,KV Unit", 78, Function, "kinematic viscosity",     "pressure and temperature", {KX_AH_P, KX_AH_T, KX_AH_UP, KX_AH_UT, KX_AH_RKV}};
// Listed last although its offset 76 lies before those of the two viscosities; the order of the
// rows does not follow the offsets here.
inline constexpr TFluidKind TCPT {"TCPT",  2, true,  {P, T, TC},    "QBBDDD!", "P,T,P Unit,T Unit,TC Unit", 76, Function, "thermal conductivity",    "pressure and temperature", {KX_AH_P, KX_AH_T, KX_AH_UP, KX_AH_UT, KX_AH_RTC}};
// clang-format on
}  // namespace helmholtz_kinds

// The kinds of VP1, a liquid-phase fluid described by correlations in
// temperature: some share a Helmholtz kind's name and inputs but not its
// help topic or argument helps.
namespace vp1_kinds {
using enum TDescriptionForm;
using namespace prop;
// Kinds worded and numbered as for the Helmholtz fluids.
using helmholtz_kinds::MM, helmholtz_kinds::PsatT, helmholtz_kinds::TsatP, helmholtz_kinds::HTX, helmholtz_kinds::STX,
    helmholtz_kinds::HPX, helmholtz_kinds::SPX, helmholtz_kinds::XPH, helmholtz_kinds::SPH, helmholtz_kinds::TPS,
    helmholtz_kinds::XPS, helmholtz_kinds::HPS;
// Its own kinds, and those whose topic or argument helps differ.
// clang-format off
inline constexpr TFluidKind DT   {"DT",    1, true,  {T, D},        "QBDD!",   "T,T Unit,D Unit",          41, Function, "density",  "temperature", {KX_AH_T, KX_AH_UT, KX_AH_RD}};
// Equal to the Helmholtz HPT except for the offset, 42 instead of 43. Because this namespace
// declares the name itself, HPT must not be added to the using list above, where the two would
// clash.
inline constexpr TFluidKind HPT  {"HPT",   2, true,  {P, T, H},     "QBBDDD!", "P,T,P Unit,T Unit,H Unit", 42, Function, "enthalpy", "pressure and temperature", {KX_AH_P, KX_AH_T, KX_AH_UP, KX_AH_UT, KX_AH_RH}};
// Again only the offset differs, 43 instead of 44, which leaves 44 to VT.
inline constexpr TFluidKind SPT  {"SPT",   2, true,  {P, T, S},     "QBBDDD!", "P,T,P Unit,T Unit,S Unit", 43, Function, "entropy",  "pressure and temperature", {KX_AH_P, KX_AH_T, KX_AH_UP, KX_AH_UT, KX_AH_RS}};
// Temperature is the sole input, so VT and DT have no pressure argument, unlike their Helmholtz
// counterparts VPT and DPT.
inline constexpr TFluidKind VT   {"VT",    1, true,  {T, V},        "QBDD!",   "T,T Unit,V Unit",          44, Function, "specific volume", "temperature", {KX_AH_T, KX_AH_UT, KX_AH_RVOL}};
// Has the offset of the Helmholtz TPH but describes P Unit with KX_AH_UP1.
inline constexpr TFluidKind TPH  {"TPH",   2, true,  {P, H, T},     "QBBDDD!", "P,H,P Unit,H Unit,T Unit", 51, Function, "temperature",     "pressure and enthalpy", {KX_AH_P, KX_AH_H, KX_AH_UP1, KX_AH_UH, KX_AH_RT}};
// This row and XTS below keep the Helmholtz offsets and differ in the help of T Unit, which has no
// trailing blank here.
inline constexpr TFluidKind XTH  {"XTH",   2, true,  {T, H, X},     "QBBDDD!", "T,H,T Unit,H Unit,X Unit", 56, Function, "vapour fraction", "temperature and enthalpy", {KX_AH_T, KX_AH_H, KX_AH_UT, KX_AH_UH, KX_AH_RX}};
inline constexpr TFluidKind XTS  {"XTS",   2, true,  {T, S, X},     "QBBDDD!", "T,S,T Unit,S Unit,X Unit", 66, Function, "vapour fraction", "temperature and entropy", {KX_AH_T, KX_AH_S, KX_AH_UT, KX_AH_US, KX_AH_RX}};
// The properties from here on depend on temperature alone, so the rows have one input and, up to
// KVT, two units: T Unit for the input and one for the result.
inline constexpr TFluidKind CT   {"CT",    1, true,  {T, C},        "QBDD!",   "T,T Unit,C Unit",          85, Function, "heat capacity",        "temperature", {KX_AH_T, KX_AH_UT, KX_AH_RC}};
inline constexpr TFluidKind TCT  {"TCT",   1, true,  {T, TC},       "QBDD!",   "T,T Unit,TC Unit",         92, Function, "thermal conductivity", "temperature", {KX_AH_T, KX_AH_UT, KX_AH_RTC}};
inline constexpr TFluidKind DVT  {"DVT",   1, true,  {T, DV},       "QBDD!",   "T,T Unit,DV Unit",         93, Function, "dynamic viscosity",    "temperature", {KX_AH_T, KX_AH_UT, KX_AH_RDV}};
inline constexpr TFluidKind KVT  {"KVT",   1, true,  {T, KV},       "QBDD!",   "T,T Unit,KV Unit",         94, Function, "kinematic viscosity",  "temperature", {KX_AH_T, KX_AH_UT, KX_AH_RKV}};
// The Prandtl number is dimensionless, so T Unit is the only unit and the type text is QBD!: the
// returned value, T and T Unit.
inline constexpr TFluidKind PrT  {"PrT",   1, false, {T},           "QBD!",    "T,T Unit",                 95, Function, "Prandtl Number",       "temperature", {KX_AH_T, KX_AH_UT}};
// clang-format on
}  // namespace vp1_kinds

}  // namespace kx
