// "KX FG VDI" and "KX FG PTC": flue gas of eight components, by the
// flue-gas library (with the Dissociation argument and the vapour-only
// flag its _V twins set) and by the outside library (enthalpy, entropy and
// temperatures relative to a reference temperature, 0 °C for the plain
// members and T_Ref for the _V twins). Both read and convert the
// composition with the flue-gas library.
#include "addin/KorvellFunctionListObject.h"
#include "addin/gas/KorvellGas.h"
#include "addin/gas/KorvellGasFrame.h"
#include "addin/gas/KorvellGasRows.h"
#include "libraries/gas/KX_FG_VDI_400/KX_FG_VDI_400.h"
#include "platform/outside/KX_FG_PTC_400/KX_FG_PTC_400.h"

namespace kx::gas {

namespace {

// Pairs the range reader with the composition conversion for eight components. The PTC exports use
// this same pair, through KX_FG_BODY and the VDI token in their XMIX rows, so a change here
// reaches both worksheet categories. The name must stay equal to the family token in the header's
// rows, because the macros paste it in as an identifier.
const TGasFamily<8> VDI{ConvertExcelRangeTo_KX_FG_VDI_Comp, KX_FG_VDI_Convert_Comp_};

// There is no comma at the end, so the Args text of a row must bring its own leading comma. With
// ",T,T Unit" the literals join to "Components,Composition,Fraction Type,T,T Unit".
#define FG_COMP_ARGS "Components,Composition,Fraction Type"
// Expands to three separate initializers, in the order of the three names in FG_COMP_ARGS. FG_ROW
// puts them first, so the helps a row adds start at the fourth argument.
#define FG_COMP_HELPS                                                                                 \
    "is the array with the components (N2,O2,Ar,Ne,H2O,CO2,CO,SO2).", "is the array with the composition.", \
        "is the fraction type (mol%, vol% or mass%)."
// Belongs between the inputs and the unit helps, just as the A stands between the B and D letters
// in "QQQDBBADDD!".
#define H_DIS "indicates if dissociation is included (default=0 (no))."
// Which unit text "T Unit" means depends on the row: the second input's for HPT_V and SPT_V, the
// result's for TPH_V and TPS_V, and a separate argument for HPS_V.
#define H_REF "is the reference temp in T Unit."
// Helps of a result unit end with a blank.
#define R_T "is the unit for temperature (default is \xB0" "C). "
// Excel's function wizard can cut off the end of the last argument's help, and the result unit is
// normally that last argument, so the blank takes the loss.
#define R_H "is the unit for enthalpy (default is kJ/kg). "
#define R_S "is the unit for entropy (default is kJ/kgK). "
#define R_V "is the unit for specific volume (default is m3/kg). "
#define R_D "is the unit for density volume (default is kg/m3). "
#define R_CP "is the unit for isobaric heat capacity (default is kJ/kgK). "
// Only the wording differs from R_CP: the Cv exports convert their result with the same property
// index kCp.
#define R_CV "is the unit for isochoric heat capacity (default is kJ/kgK). "
// Begins with a blank and brings the full stop, so What must be a bare noun phrase: "entropy"
// gives "This function calculates the entropy of fluegas."
#define FG_OF " of fluegas."

// Type, Args and the helps describe the same argument list three times, and the compiler does not
// compare them. The first letter of Type is the return value. For "QQQDBDD!" with ",T,T Unit,Cp
// Unit" that leaves QQDBDD, six arguments, matched by six names and by three common plus three own
// helps. Name, Args and What must be string literals, since they are joined by adjacency.
#define FG_ROW(Name, Type, Args, Topic, What, ...) \
    {Name, nullptr, Type, FG_COMP_ARGS Args, Topic, "This function calculates the " What FG_OF, {FG_COMP_HELPS, __VA_ARGS__}}
// A plain row and its _V twin with the same texts.
#define FG_TWIN(Name, Type, Args, Topic, What, ...) \
    FG_ROW(Name, Type, Args, Topic, What, __VA_ARGS__), FG_ROW(Name "_V", Type, Args, Topic, What, __VA_ARGS__)
// Molar mass, gas constant, volume and density of both lists.
#define FG_COMMON_ROWS(Lib, Id)                                                                                    \
    FG_ROW(Lib "_MM", "QQQDD!", ",MM Unit", (Id) * 100 + 11, "molar mass", U_MM),                                  \
        FG_ROW(Lib "_R", "QQQDD!", ",R Unit", (Id) * 100 + 12, "specific gas constant", U_R),                      \
        FG_TWIN(Lib "_VPT", "QQQDBBDDD!", ",P,T,P Unit,T Unit,V Unit", (Id) * 100 + 21, "specific volume", H_P, H_T, \
                U_P, U_T, R_V),                                                                                    \
        FG_TWIN(Lib "_DPT", "QQQDBBDDD!", ",P,T,P Unit,T Unit,D Unit", (Id) * 100 + 22, "density volume", H_P, H_T,  \
                U_P, U_T, R_D)

// A _V twin can repeat the type text of its plain row because its vapour flag is a constant inside
// the export, not a worksheet argument. Twins also share a help topic: the common rows compute 131
// * 100 + 21 = 13121 for both VPT and VPT_V. The order follows the header's function list.
const TkxxlFunctionRow kFG_VDI_Rows[] = {
    FG_COMMON_ROWS("KX_FG_VDI", 131),
    FG_TWIN("KX_FG_VDI_HPT", "QQQDBBADDD!", ",P,T,Dissociation,P Unit,T Unit,H Unit", 13131, "enthalpy", H_P, H_T,
            H_DIS, U_P, U_T, R_H),
    FG_TWIN("KX_FG_VDI_SPT", "QQQDBBADDD!", ",P,T,Dissociation,P Unit,T Unit,S Unit", 13132, "entropy", H_P, H_T,
            H_DIS, U_P, U_T, R_S),
    FG_TWIN("KX_FG_VDI_TPH", "QQQDBBADDD!", ",P,H,Dissociation,P Unit,H Unit,T Unit", 13133, "temperature", H_P, H_H,
            H_DIS, U_P, U_H, R_T),
    FG_TWIN("KX_FG_VDI_TPS", "QQQDBBADDD!", ",P,S,Dissociation,P Unit,S Unit,T Unit", 13134, "temperature", H_P, H_S,
            H_DIS, U_P, U_S, R_T),
    FG_TWIN("KX_FG_VDI_HPS", "QQQDBBADDD!", ",P,S,Dissociation,P Unit,S Unit,H Unit", 13135, "enthalpy", H_P, H_S,
            H_DIS, U_P, U_S, R_H),
    FG_ROW("KX_FG_VDI_CpPT", "QQQDBBADDD!", ",P,T,Dissociation,P Unit,T Unit,Cp Unit", 13141,
           "isobaric heat capacity", H_P, H_T, H_DIS, U_P, U_T, R_CP),
    FG_ROW("KX_FG_VDI_CvPT", "QQQDBBADDD!", ",P,T,Dissociation,P Unit,T Unit,Cv Unit", 13142,
           "isochoric heat capacity", H_P, H_T, H_DIS, U_P, U_T, R_CV),
    FG_ROW("KX_FG_VDI_KPT", "QQQDBBADD!", ",P,T,Dissociation,P Unit,T Unit", 13143, "isentropic exponent", H_P, H_T,
           H_DIS, U_P, U_T),
};

// FG_TWIN does not fit the enthalpy, entropy and temperature pairs here, because their _V members
// take T_Ref and so need one more B, one more name and one more help. HPS_V also has a fourth unit
// text: "QQQDBBBDDDD!" is the return value followed by ten arguments.
const TkxxlFunctionRow kFG_PTC_Rows[] = {
    FG_COMMON_ROWS("KX_FG_PTC", 132),
    FG_ROW("KX_FG_PTC_HPT", "QQQDBBDDD!", ",P,T,P Unit,T Unit,H Unit", 13231, "enthalpy", H_P, H_T, U_P, U_T, R_H),
    FG_ROW("KX_FG_PTC_HPT_V", "QQQDBBBDDD!", ",P,T,T Ref,P Unit,T Unit,H Unit", 13231, "enthalpy", H_P, H_T, H_REF, U_P,
           U_T, R_H),
    FG_ROW("KX_FG_PTC_SPT", "QQQDBBDDD!", ",P,T,P Unit,T Unit,S Unit", 13232, "entropy", H_P, H_T, U_P, U_T, R_S),
    FG_ROW("KX_FG_PTC_SPT_V", "QQQDBBBDDD!", ",P,T,T_Ref,P Unit,T Unit,S Unit", 13232, "entropy", H_P, H_T, H_REF, U_P,
           U_T, R_S),
    FG_ROW("KX_FG_PTC_TPH", "QQQDBBDDD!", ",P,H,P Unit,H Unit,T Unit", 13233, "temperature", H_P, H_H, U_P, U_H, R_T),
    FG_ROW("KX_FG_PTC_TPH_V", "QQQDBBBDDD!", ",P,H,T_Ref,P Unit,H Unit,T Unit", 13233, "temperature", H_P, H_H, H_REF,
           U_P, U_H, R_T),
    FG_ROW("KX_FG_PTC_TPS", "QQQDBBDDD!", ",P,S,P Unit,S Unit,T Unit", 13234, "temperature", H_P, H_S, U_P, U_S, R_T),
    FG_ROW("KX_FG_PTC_TPS_V", "QQQDBBBDDD!", ",P,S,T_Ref,P Unit,S Unit,T Unit", 13234, "temperature", H_P, H_S, H_REF,
           U_P, U_S, R_T),
    FG_ROW("KX_FG_PTC_HPS", "QQQDBBDDD!", ",P,S,P Unit,S Unit,H Unit", 13235, "enthalpy", H_P, H_S, U_P, U_S, R_H),
    FG_ROW("KX_FG_PTC_HPS_V", "QQQDBBBDDDD!", ",P,S,T_Ref,P Unit,S Unit,T Unit,H Unit", 13235, "enthalpy", H_P, H_S,
           H_REF, U_P, U_S, R_T, R_H),
    FG_ROW("KX_FG_PTC_CpT", "QQQDBDD!", ",T,T Unit,Cp Unit", 13241, "isobaric heat capacity", H_T, U_T, R_CP),
    FG_ROW("KX_FG_PTC_CvT", "QQQDBDD!", ",T,T Unit,Cv Unit", 13242, "isochoric heat capacity", H_T, U_T, R_CV),
    FG_ROW("KX_FG_PTC_KT", "QQQDBD!", ",T,T Unit", 13243, "isentropic exponent", H_T, U_T),
};

// A one-byte Boolean from the host's flag.
constexpr std::uint8_t Flag(std::uint8_t b) { return b != 0 ? 1 : 0; }

}  // namespace

}  // namespace kx::gas

namespace kx {
// The rows and their literals have static storage, so pointers into them stay valid after this
// call returns.
void Fill_FG_VDI_FunctionList(TkxxlFunctionList& List) { List.AddRows("KX FG VDI", gas::kFG_VDI_Rows); }
void Fill_FG_PTC_FunctionList(TkxxlFunctionList& List) { List.AddRows("KX FG PTC", gas::kFG_PTC_Rows); }
}  // namespace kx

using namespace kx;
using namespace kx::gas;

// KX_FG_BODY refers to these three parameters by name, so renaming one here breaks every export
// built on it. They correspond to the letters QQD after the return type.
#define KX_FG_ARGS lpxlOper12 Components, lpxlOper12 Composition, const unsigned char *FractionType
// Body of a flue-gas function: the composition steps, then the unit steps
// with the inputs In and the result unit, then the library call Call.
#define KX_FG_BODY(Name, In, ResultUnit, Result, Call)                                                         \
    TWorksheetCall call(#Name);                                                                               \
    return GasFunction(VDI, call, Components, Composition, FractionType,                                      \
                       [&](TWorksheetCall& c, const double* comp) {                                          \
                           return UnitSteps<std::tuple_size_v<decltype(In)>>(                                 \
                               c, In, ResultUnit, Result, [&](const auto& x) { return Call; });              \
                       })

// The Call expression is pasted into the lambdas of KX_FG_BODY, which is where x, comp and c come
// from. The inputs need a named array because the commas of a braced list would split the macro's
// arguments. A plain member and its _V twin call the same Lib and differ only in the constant
// Vapour.
#define KX_DEFINE_FGV(Name, Lib, Vapour, Result)                                                                 \
    KX_EXPORT lpxlOper12 Name(KX_FG_ARGS, double P, double T, const unsigned char* PUnit,                      \
                              const unsigned char* TUnit, const unsigned char* ResultUnit) {                   \
        const std::array<TInput, 2> in{{{P, PUnit, kP}, {T, TUnit, kT}}};                                      \
        KX_FG_BODY(Name, in, ResultUnit, Result, Lib(x[0], x[1], comp, Vapour, c.ErrMsg, 255, &c.ErrCode));   \
    }
// In2 tells how X is converted: the TPS rows pass kS for the input and kT for the result. Flag
// reduces the host's byte to 0 or 1, so 255 reaches the library as 1. Dissociation goes before
// Vapour in the call.
#define KX_DEFINE_FGDV(Name, Lib, In2, Result, Vapour)                                                              \
    KX_EXPORT lpxlOper12 Name(KX_FG_ARGS, double P, double X, std::uint8_t Dissociation, const unsigned char* PUnit, \
                              const unsigned char* XUnit, const unsigned char* ResultUnit) {                      \
        const std::array<TInput, 2> in{{{P, PUnit, kP}, {X, XUnit, In2}}};                                        \
        KX_FG_BODY(Name, in, ResultUnit, Result,                                                                  \
                   Lib(x[0], x[1], comp, Flag(Dissociation), Vapour, c.ErrMsg, 255, &c.ErrCode));                 \
    }
// These library functions take no vapour flag, so the error text follows Dissociation directly.
#define KX_DEFINE_FGD(Name, Lib, Result)                                                                            \
    KX_EXPORT lpxlOper12 Name(KX_FG_ARGS, double P, double T, std::uint8_t Dissociation, const unsigned char* PUnit, \
                              const unsigned char* TUnit, const unsigned char* ResultUnit) {                      \
        const std::array<TInput, 2> in{{{P, PUnit, kP}, {T, TUnit, kT}}};                                         \
        KX_FG_BODY(Name, in, ResultUnit, Result,                                                                  \
                   Lib(x[0], x[1], comp, Flag(Dissociation), c.ErrMsg, 255, &c.ErrCode));                         \
    }
#define KX_DEFINE_FGDDIM(Name, Lib)                                                                                 \
    KX_EXPORT lpxlOper12 Name(KX_FG_ARGS, double P, double T, std::uint8_t Dissociation, const unsigned char* PUnit, \
                              const unsigned char* TUnit) {                                                       \
        const std::array<TInput, 2> in{{{P, PUnit, kP}, {T, TUnit, kT}}};                                         \
        KX_FG_BODY(Name, in, nullptr, kNone,                                                                      \
                   Lib(x[0], x[1], comp, Flag(Dissociation), c.ErrMsg, 255, &c.ErrCode));                         \
    }
// The reference 0.0 is passed straight to the library and bypasses UnitSteps, so it stays 0 °C
// whatever temperature unit the caller chooses. The flag after comp is 0 here and 1 in the _V
// twins.
#define KX_DEFINE_REF(Name, Lib, In2, Result)                                                                          \
    KX_EXPORT lpxlOper12 Name(KX_FG_ARGS, double P, double X, const unsigned char* PUnit, const unsigned char* XUnit, \
                              const unsigned char* ResultUnit) {                                                     \
        const std::array<TInput, 2> in{{{P, PUnit, kP}, {X, XUnit, In2}}};                                           \
        KX_FG_BODY(Name, in, ResultUnit, Result, Lib(x[0], x[1], 0.0, comp, 0, c.ErrMsg, 255, &c.ErrCode));          \
    }
// T_Ref is converted with the unit of the second input (1) or of the result (2).
#define KX_DEFINE_REFV(Name, Lib, In2, Result, RefUnit)                                                                \
    KX_EXPORT lpxlOper12 Name(KX_FG_ARGS, double P, double X, double TRef, const unsigned char* PUnit,               \
                              const unsigned char* XUnit, const unsigned char* ResultUnit) {                         \
        const std::array<TInput, 3> in{{{P, PUnit, kP}, {X, XUnit, In2}, {TRef, RefUnit == 1 ? XUnit : ResultUnit, kT}}}; \
        KX_FG_BODY(Name, in, ResultUnit, Result, Lib(x[0], x[1], x[2], comp, 1, c.ErrMsg, 255, &c.ErrCode));         \
    }
// Temperature is the only state input, so the array has one element and comp is the library's
// second argument.
#define KX_DEFINE_TEMP(Name, Lib, Result)                                                                     \
    KX_EXPORT lpxlOper12 Name(KX_FG_ARGS, double T, const unsigned char* TUnit, const unsigned char* ResultUnit) { \
        const std::array<TInput, 1> in{{{T, TUnit, kT}}};                                                    \
        KX_FG_BODY(Name, in, ResultUnit, Result, Lib(x[0], comp, c.ErrMsg, 255, &c.ErrCode));                \
    }
// With no result unit among the arguments, UnitSteps gets a null text and kNone in its place.
#define KX_DEFINE_TEMPDIM(Name, Lib)                                                            \
    KX_EXPORT lpxlOper12 Name(KX_FG_ARGS, double T, const unsigned char* TUnit) {                \
        const std::array<TInput, 1> in{{{T, TUnit, kT}}};                                      \
        KX_FG_BODY(Name, in, nullptr, kNone, Lib(x[0], comp, c.ErrMsg, 255, &c.ErrCode));      \
    }
// Swallows the X row of the PTC list, whose export is written by hand below; generating it as well
// would define the function twice.
#define KX_NO_ROW(Name)

// Each row becomes one exported function. The macros are matched to the list's parameters by
// position, so their order must follow the header's parameter list.
KORVELL_FG_VDI_FUNCTIONS(KX_DEFINE_MIX, KX_DEFINE_FGV, KX_DEFINE_FGDV, KX_DEFINE_FGD, KX_DEFINE_FGDDIM)
KORVELL_FG_PTC_FUNCTIONS(KX_DEFINE_MIX, KX_DEFINE_FGV, KX_DEFINE_REF, KX_DEFINE_REFV, KX_DEFINE_TEMP,
                         KX_DEFINE_TEMPDIM, KX_NO_ROW)

// The reference temperature has its own unit argument here.
KX_EXPORT lpxlOper12 KX_FG_PTC_HPS_V(KX_FG_ARGS, double P, double S, double TRef, const unsigned char* PUnit,
                                     const unsigned char* SUnit, const unsigned char* TUnit,
                                     const unsigned char* HUnit) {
    // KX_DEFINE_REFV could only offer the entropy or the enthalpy unit for T_Ref, and neither is a
    // temperature unit, hence the extra TUnit. The order of the elements fixes x[0] to x[2] in the
    // call below.
    const std::array<TInput, 3> in{{{P, PUnit, kP}, {S, SUnit, kS}, {TRef, TUnit, kT}}};
    // Calls the same library function as the plain HPS, with the converted T_Ref in place of 0.0
    // and 1 in place of 0. The macro declares a local and returns, so it has to be the last
    // statement.
    KX_FG_BODY(KX_FG_PTC_HPS_V, in, HUnit, kH, KX_FG_PTC_HPS_(x[0], x[1], x[2], comp, 1, c.ErrMsg, 255, &c.ErrCode));
}
