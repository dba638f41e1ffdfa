// "KX_NG_ISO1" and "KX_NG_ISO2": natural gas by AGA8-DC92 (with the
// EN 16726 methane number and the SGERG-88 and AGA NX-19 compression
// factors) and by GERG-2008. The functions follow the composition steps of
// KorvellGasFrame.h; the registration rows follow the catalogue order of
// KorvellGas.h.
#include "addin/KorvellFunctionListObject.h"
#include "addin/gas/KorvellGas.h"
#include "addin/gas/KorvellGasFrame.h"
#include "addin/gas/KorvellGasRows.h"
#include "libraries/gas/KX_NG_ISO1_400/KX_NG_ISO1_400.h"
#include "libraries/gas/KX_NG_ISO2_400/KX_NG_ISO2_400.h"

namespace kx::gas {

namespace {

// ISO1 and ISO2 have the same type, so the compiler accepts one in place of the other. Reader,
// converter, sum and check functions have to be kept to one library by hand.
const TGasFamily<58> ISO1{ConvertExcelRangeTo_KX_NG_ISO1_Comp, KX_NG_ISO1_Convert_Comp_};
const TGasFamily<58> ISO2{ConvertExcelRangeTo_KX_NG_ISO2_Comp, KX_NG_ISO2_Convert_Comp_};

using TSumFunction = bool (*)(const double*, double, unsigned char*, std::int32_t, std::int32_t*);
using TCheckFunction = void (*)(unsigned char*, const double*, unsigned char*, std::int32_t, std::int32_t*);

// The sum of the fractions as entered, then the library's check of the
// converted composition: "VALID", "SUM" when only the sum is off, "SUM,"
// and the library's list when both fail.
lpxlOper12 CompositionCheck(const TGasFamily<58>& fam, const char* origin, const char* unknownError,
                            lpxlOper12 Components, lpxlOper12 Composition, const unsigned char* FractionType,
                            double SumTolerance, TSumFunction sum, TCheckFunction check) noexcept {
    TWorksheetCall call(origin, unknownError);
    // Each early return below hands back an empty text; the reason for it travels separately in
    // the call's message, which TextFunction passes on together with the text.
    return TextFunction(call, [&](TWorksheetCall& c) {
        // Must have the length of the family type, as ReadComposition deduces one N from both.
        double comp[58];
        ShortString result, marker;
        if (!ReadComposition(fam, c, Components, Composition, comp)) return result;
        // The sum has to be tested before the conversion, which overwrites comp in place;
        // afterwards the entered fractions are gone. A wrong sum is only noted in marker, not
        // returned, so that the library's own check still runs and both findings can be reported.
        if (!sum(comp, SumTolerance, c.ErrMsg, 255, &c.ErrCode)) marker = "SUM";
        // Separates two outcomes of the sum call: false alone means the sum is off and the work
        // goes on, while an error in the call ends the check and drops the marker.
        if (!c.Ok()) return result;
        // Named locals rather than temporaries in separate statements, so the buffers stay alive
        // while the converter reads their pointers.
        const TTextBuffer type(ArgText(FractionType)), originText(OriginText(c));
        fam.Convert(comp, type.buf, originText.buf, c.ErrMsg, 255, &c.ErrCode);
        if (!c.Ok()) return result;
        // Zero-filled so that fromBuffer reads no stray stack bytes if the check returns without
        // writing a text.
        unsigned char text[256] = {0};
        check(text, comp, c.ErrMsg, 255, &c.ErrCode);
        result = ShortString::fromBuffer(text);
        // Only the exact text "VALID" counts as a pass; anything else is treated as a list. With
        // the sum off, "VALID" becomes "SUM" and a text "X" becomes "SUM,X". With the sum in order
        // the library's text is returned unchanged.
        if (!marker.empty()) result = result == "VALID" ? marker : marker + "," + result;
        return result;
    });
}

}  // namespace

// Registration rows in the order of KorvellGas.h.
#define KX_ISO1_BASIS " based on ISO 20765-1 (AGA8)."
#define KX_ISO2_BASIS " based on ISO 20765-2."
// Shared by the four SGERG88 rows, which differ only in the inputs they take and also share one
// topic number.
#define KX_SGERG_HELP "This function calculates the compressibility of natural gas based on SGERG88 (ISO 12213-3)."
// Expands to three help entries, in the order P Unit, T Unit, HHV Unit. The C variant has no
// heating value and therefore lists U_P and U_T itself.
#define KX_SGERG_UNITS U_P, U_T, "is the unit for HHV (default is MJ/m3)."

// The rows of the correlations have no ranges: "QBBBBBBDDD!" is the result, six doubles and three
// unit texts, nine arguments in all. SGERG88C drops the heating value unit and has one D less, and
// AGANX19 has five doubles and two units. The methane number is a plain number, so its "QQQD!"
// ends with the fraction type.
const TkxxlFunctionRow kNG_ISO1_Rows[] = {
    GAS_CHECK_ROW("KX_NG_ISO1_Check", 15110, "This function checks the validity of the gas composition."),
    GAS_MM_ROW("KX_NG_ISO1_MM", 15111, "This function calculates the molar mass of natural gas."),
    GAS_R_ROW("KX_NG_ISO1_R", 15112, "This function calculates the specific gas constant of natural gas."),
    {"KX_NG_EN_MN", nullptr, "QQQD!", GAS_COMP_ARGS, 15115, "This function calculates the methane number of natural gas.",
     {GAS_COMP_HELPS}},
    GAS_HV_ROWS("KX_NG_ISO1", 151, " of natural gas based on ISO 6976."),
    {"KX_NG_ISO1_HC_Ratio", nullptr, "QQQDA!", GAS_COMP_ARGS ",Include CO2", 15116,
     "This function calculates the H/C Ratio of natural gas.", {GAS_COMP_HELPS, "if CO2 is to be included."}},
    {"KX_NG_ISO1_CH_Ratio", nullptr, "QQQDA!", GAS_COMP_ARGS ",Include CO2", 15117,
     "This function calculates the C/H Ratio of natural gas.", {GAS_COMP_HELPS, "if CO2 is to be included."}},
    GAS_STATE_ROWS("KX_NG_ISO1", 151, KX_ISO1_BASIS),
    GAS_PT_ROW("KX_NG_ISO1_WPT", "W Unit", 15144, "This function calculates the sonic velocity of natural gas" KX_ISO1_BASIS,
               U_W),
    GAS_PT_ROW("KX_NG_ISO1_JTCPT", "JTC Unit", 15145,
               "This function calculates the Joule-Thomson coefficient of natural gas" KX_ISO1_BASIS, U_JTC),
    GAS_PT_ROW("KX_NG_ISO1_DVPT", "DV Unit", 15146, "This function calculates the dynamic viscosity of natural gas.",
               U_DV),
    GAS_PT_ROW("KX_NG_ISO1_KVPT", "KV Unit", 15147, "This function calculates the kinematic viscosity of natural gas.",
               U_KV),
    {"KX_NG_SGERG88A_ZPT", nullptr, "QBBBBBBDDD!", "P,T,HHV,Dr,xCO2,xH2,P Unit,T Unit,HHV Unit", 15191, KX_SGERG_HELP,
     {H_P, H_T, H_HHV, H_DR, H_XCO2, H_XH2, KX_SGERG_UNITS}},
    {"KX_NG_SGERG88B_ZPT", nullptr, "QBBBBBBDDD!", "P,T,HHV,Dr,xN2,xH2,P Unit,T Unit,HHV Unit", 15191, KX_SGERG_HELP,
     {H_P, H_T, H_HHV, H_DR, H_XN2, H_XH2, KX_SGERG_UNITS}},
    {"KX_NG_SGERG88C_ZPT", nullptr, "QBBBBBBDD!", "P,T,Dr,xN2,xCO2,xH2,P Unit,T Unit", 15191, KX_SGERG_HELP,
     {H_P, H_T, H_DR, H_XN2, H_XCO2, H_XH2, U_P, U_T}},
    {"KX_NG_SGERG88D_ZPT", nullptr, "QBBBBBBDDD!", "P,T,HHV,xN2,xCO2,xH2,P Unit,T Unit,HHV Unit", 15191, KX_SGERG_HELP,
     {H_P, H_T, H_HHV, H_XN2, H_XCO2, H_XH2, KX_SGERG_UNITS}},
    {"KX_NG_AGANX19_ZPT", nullptr, "QBBBBBDD!", "P,T,Dr,xCO2,xN2,P Unit,T Unit", 15195,
     "This function calculates the compressibility of natural gas based on AGA NX19.",
     {H_P, H_T, H_DR, H_XCO2, H_XN2, U_P, U_T}},
};

// KX_ISO2_BASIS follows its literal without a comma, so the two join into one help text; a comma
// would make it a separate argument and shift the ones after it.
const TkxxlFunctionRow kNG_ISO2_Rows[] = {
    GAS_CHECK_ROW("KX_NG_ISO2_Check", 15410,
                  "This function checks the validity of the gas composition for ISO 20765-2."),
    GAS_MM_ROW("KX_NG_ISO2_MM", 15411, "This function calculates the molar mass of natural gas" KX_ISO2_BASIS),
    GAS_R_ROW("KX_NG_ISO2_R", 15412, "This function calculates the specific gas constant of natural gas" KX_ISO2_BASIS),
    {"KX_NG_ISO2_Pc", nullptr, "QQQDD!", GAS_COMP_ARGS ",P Unit", 15415,
     "This function calculates the pseudo critical pressure of natural gas" KX_ISO2_BASIS,
     {GAS_COMP_HELPS, "is the unit for pressure (default is bar(a)). "}},
    {"KX_NG_ISO2_Tc", nullptr, "QQQDD!", GAS_COMP_ARGS ",T Unit", 15416,
     "This function calculates the pseudo critical temperature of natural gas" KX_ISO2_BASIS,
     {GAS_COMP_HELPS, "is the unit for temperature (default is \xB0" "C). "}},
    GAS_HV_ROWS("KX_NG_ISO2", 154, " of natural gas based on ISO 6976."),
    GAS_STATE_ROWS("KX_NG_ISO2", 154, KX_ISO2_BASIS),
    GAS_PT_ROW("KX_NG_ISO2_WPT", "W Unit", 15444, "This function calculates the sonic velocity of natural gas" KX_ISO2_BASIS,
               U_W),
    GAS_PT_ROW("KX_NG_ISO2_JTCPT", "JTC Unit", 15445,
               "This function calculates the Joule-Thomson coefficient of natural gas" KX_ISO2_BASIS, U_JTC),
    GAS_PT_ROW("KX_NG_ISO2_DVPT", "DV Unit", 15446,
               "This function calculates the dynamic viscosity of natural gas according ISO 20765.", U_DV),
    GAS_PT_ROW("KX_NG_ISO2_KVPT", "KV Unit", 15447,
               "This function calculates the kinematic viscosity of natural gas according ISO 20765.", U_KV),
};

}  // namespace kx::gas

namespace kx {
// The group name covers more than its prefix: the methane number, SGERG88 and AGANX19 rows are
// registered under "KX_NG_ISO1" too.
void Fill_NG_ISO1_FunctionList(TkxxlFunctionList& List) { List.AddRows("KX_NG_ISO1", gas::kNG_ISO1_Rows); }
void Fill_NG_ISO2_FunctionList(TkxxlFunctionList& List) { List.AddRows("KX_NG_ISO2", gas::kNG_ISO2_Rows); }
}  // namespace kx

using namespace kx;
using namespace kx::gas;

// Both library functions are found by pasting: KX_NG_ISO1_Check gives KX_NG_ISO1_CheckSum_ for the
// sum and KX_NG_ISO1_Check_ for the composition. They must fit TSumFunction and TCheckFunction.
// Origin is a separate argument because it need not be spelled like Name.
#define KX_DEFINE_CHECK(Name, Fam, Origin)                                                                      \
    KX_EXPORT lpxlOper12 Name(lpxlOper12 Components, lpxlOper12 Composition, const unsigned char* FractionType, \
                              double SumTolerance) {                                                            \
        return CompositionCheck(Fam, Origin, #Name "; Unknown error.", Components, Composition, FractionType,  \
                                SumTolerance, Name##Sum_, Name##_);                                             \
    }
// For values without a unit. The null result unit is never read, because UnitSteps looks at it
// only when the property is not kNone.
#define KX_DEFINE_PLAIN(Name, Fam)                                                                                \
    KX_EXPORT lpxlOper12 Name(lpxlOper12 Components, lpxlOper12 Composition, const unsigned char* FractionType) { \
        return MixtureProperty(Fam, #Name, Components, Composition, FractionType, nullptr, kNone, Name##_);     \
    }
// The extra flag keeps these library functions from fitting TCompFunction, so the macro calls
// GasFunction directly. There is no unit to handle, so UnitSteps is left out and the ratio is
// returned as the library gives it. A nonzero byte counts as true.
#define KX_DEFINE_RATIO(Name, Fam)                                                                                \
    KX_EXPORT lpxlOper12 Name(lpxlOper12 Components, lpxlOper12 Composition, const unsigned char* FractionType,   \
                              std::uint8_t IncludeCO2) {                                                          \
        TWorksheetCall call(#Name);                                                                               \
        return GasFunction(Fam, call, Components, Composition, FractionType,                                     \
                           [&](TWorksheetCall& c, const double* comp) {                                          \
                               return Name##_(comp, IncludeCO2 != 0, c.ErrMsg, 255, &c.ErrCode);                 \
                           });                                                                                    \
    }
// The correlations below take no composition, so none of the defining macros fits them and they
// are written out by hand.
#define KX_NO_ROW(Name)

// The macros are matched to the list's parameters by position, so their order must follow the list
// in the header. ISO2 takes fewer: it has no plain, ratio or hand-written entries.
KORVELL_NG_ISO1_FUNCTIONS(KX_DEFINE_CHECK, KX_DEFINE_MIX, KX_DEFINE_PLAIN, KX_DEFINE_HV, KX_DEFINE_RATIO, KX_DEFINE_DIM,
                          KX_DEFINE_STATE, KX_NO_ROW)
KORVELL_NG_ISO2_FUNCTIONS(KX_DEFINE_CHECK, KX_DEFINE_MIX, KX_DEFINE_HV, KX_DEFINE_DIM, KX_DEFINE_STATE)

// SGERG-88 and AGA NX-19: pressure, temperature and heating value converted,
// relative density and fractions passed as entered.
KX_EXPORT lpxlOper12 KX_NG_SGERG88A_ZPT(double P, double T, double HHV, double Dr, double xCO2, double xH2,
                                        const unsigned char* PUnit, const unsigned char* TUnit,
                                        const unsigned char* HHVUnit) {
    // The count 3 is given explicitly because it cannot be deduced from a braced list. The order
    // of the entries sets both the order of the unit checks and the positions in x: x[0] pressure,
    // x[1] temperature, x[2] heating value. Messages carry the name given here, which has no "88",
    // unlike the exported one.
    return Correlation<3>("KX_NG_SGERGA_ZPT", {{{P, PUnit, kP}, {T, TUnit, kT}, {HHV, HHVUnit, kHV}}},
                          [&](TWorksheetCall& c, const std::array<double, 3>& x) {
                              // Dr and the fractions are captured by reference, which holds
                              // because Correlation calls the lambda before it returns.
                              return KX_NG_SGERGA_ZPT_(x[0], x[1], x[2], Dr, xCO2, xH2, c.ErrMsg, 255, &c.ErrCode);
                          });
}

KX_EXPORT lpxlOper12 KX_NG_SGERG88B_ZPT(double P, double T, double HHV, double Dr, double xN2, double xH2,
                                        const unsigned char* PUnit, const unsigned char* TUnit,
                                        const unsigned char* HHVUnit) {
    // Same steps as variant A, with xN2 in place of xCO2. If, say, the temperature unit is
    // rejected, UnitSteps returns before any conversion and the library is not called.
    return Correlation<3>("KX_NG_SGERGB_ZPT", {{{P, PUnit, kP}, {T, TUnit, kT}, {HHV, HHVUnit, kHV}}},
                          [&](TWorksheetCall& c, const std::array<double, 3>& x) {
                              return KX_NG_SGERGB_ZPT_(x[0], x[1], x[2], Dr, xN2, xH2, c.ErrMsg, 255, &c.ErrCode);
                          });
}

KX_EXPORT lpxlOper12 KX_NG_SGERG88C_ZPT(double P, double T, double Dr, double xN2, double xCO2, double xH2,
                                        const unsigned char* PUnit, const unsigned char* TUnit) {
    // Without a heating value only two inputs carry units, so x has two elements and Dr follows
    // x[1] directly in the library call.
    return Correlation<2>("KX_NG_SGERGC_ZPT", {{{P, PUnit, kP}, {T, TUnit, kT}}},
                          [&](TWorksheetCall& c, const std::array<double, 2>& x) {
                              return KX_NG_SGERGC_ZPT_(x[0], x[1], Dr, xN2, xCO2, xH2, c.ErrMsg, 255, &c.ErrCode);
                          });
}

KX_EXPORT lpxlOper12 KX_NG_SGERG88D_ZPT(double P, double T, double HHV, double xN2, double xCO2, double xH2,
                                        const unsigned char* PUnit, const unsigned char* TUnit,
                                        const unsigned char* HHVUnit) {
    // Here the relative density is the input left out; the heating value comes back as x[2] and
    // all three fractions are passed.
    return Correlation<3>("KX_NG_SGERGD_ZPT", {{{P, PUnit, kP}, {T, TUnit, kT}, {HHV, HHVUnit, kHV}}},
                          [&](TWorksheetCall& c, const std::array<double, 3>& x) {
                              return KX_NG_SGERGD_ZPT_(x[0], x[1], x[2], xN2, xCO2, xH2, c.ErrMsg, 255, &c.ErrCode);
                          });
}

// xCO2 comes before xN2, the reverse of SGERG88C and SGERG88D. All are doubles, so a swap would
// compile and silently give another result.
KX_EXPORT lpxlOper12 KX_NG_AGANX19_ZPT(double P, double T, double Dr, double xCO2, double xN2,
                                       const unsigned char* PUnit, const unsigned char* TUnit) {
    return Correlation<2>("KX_NG_AGANX19_ZPT", {{{P, PUnit, kP}, {T, TUnit, kT}}},
                          [&](TWorksheetCall& c, const std::array<double, 2>& x) {
                              // The factor goes back without a result unit, since Correlation
                              // passes kNone to UnitSteps.
                              return KX_NG_AGANX19_ZPT_(x[0], x[1], Dr, xCO2, xN2, c.ErrMsg, 255, &c.ErrCode);
                          });
}
