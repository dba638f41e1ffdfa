// The lithium bromide-water, ammonia-water and correlation-refrigerant
// worksheet families: their members and their registration records, both
// expanded from the rows of KorvellAqueous.h over the worksheet frame of the
// water families. A row names its inputs and result; the tables below give
// each its unit text's property, its argument name and the words of its
// helps. The composition X always has a fraction-type text, normalised
// before the library sees it; an empty one takes the family's default.
#include "addin/aqueous/KorvellAqueous.h"

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "addin/KorvellFunctionListObject.h"
#include "addin/water/KorvellAqueousFrame.h"
#include "libraries/aqueous/KX_AqLiBr_FE_400/KX_AqLiBr_FE_400.h"
#include "libraries/aqueous/KX_AqNH3_FE_400/KX_AqNH3_FE_400.h"
#include "libraries/aqueous/KX_AqNH3_WE_400/KX_AqNH3_WE_400.h"
#include "libraries/purefluid/KX_RFRGRNT_WE_400/KX_RFRGRNT_WE_400.h"
#include "platform/outside/KX_AqLiBr_WE_400/KX_AqLiBr_WE_400.h"

namespace kx::aqueous_families {

using aqueous::TMember;

// The chemical potentials of the ammonia-water library are per amount of
// substance, a quantity the unit table does not hold: their unit text is
// "" or "kJ/kmol" and the value passes unconverted.
void CheckChemicalPotentialUnit(const ShortString& Unit, TWorksheetCall& Call) {
    if (!Call.Ok() || Unit.empty() || Unit == "kJ/kmol") return;
    Call.Fail(std::string("; ") + Unit.str() + " is not a valid  unit for Chemical Potential.");
}

// A marker for the Property column, not a row of the unit table. It has to stay negative and
// differ from aqueous::kFraction: MemberOf tests for the fraction first, then for this value, and
// takes what is left above 0 as a real unit property.
inline constexpr std::int32_t kChemicalPotential = -2;

// ---------------------------------------------------------------- quantities

enum TIn : std::uint8_t { iT, iP, iH, iS, iD, iX, iV };

// One row of kInputs, reached through In() with a TIn as the index, so the rows must stand in the
// order of the enumerators. iX and iV share the letter X but not the treatment: iX has a
// fraction-type text, while iV is an ordinary number with a unit text of property 34.
struct TInput {
    const char* Letters;
    std::int32_t Property;  // aqueous::kFraction for the composition
    const char* Words;
    // Null for the composition alone, whose help MixtureTexts words itself from the family's
    // default. Another input with a null here would make a std::string from a null pointer.
    const char* UnitHelp;
};

// clang-format off
inline constexpr std::array<TInput, 7> kInputs{{
    {"T", 31, "temperature", "is the unit for temperature (default is \xB0" "C)."},
    {"P",  2, "pressure",    "is the unit for pressure (default is bar(a))."},
    {"H",  4, "enthalpy",    "is the unit for enthalpy (default is kJ/kg)."},
    {"S",  5, "entropy",     "is the unit for entropy (default is kJ/kgK)."},
    {"D", 15, "density",     "is the unit for density (default is kg/m3)."},
    {"X", aqueous::kFraction, "fraction", nullptr},
    {"X", 34, "vapour fraction", "is the unit for vapour fraction (default is -)."},
}};
// clang-format on

enum TOut : std::uint8_t {
    // The enumerators index kOutputs, so a new one needs its row at the same place. rOutCount
    // sizes the table and must stay last; a row too few still compiles and leaves null texts at
    // the end. rV and rVol differ just in the wording of the unit help, rU and rUmol also in how
    // the unit text is checked.
    rNone, rP, rT, rD, rV, rVol, rH, rS, rCp, rU, rUmol, rDV, rKV, rTC, rMM, rX,
    rXX, rXcr, rY, rXl, rXv, rXvb, rXld, rOutCount
};

// One row of kOutputs. Property decides in MemberOf how the result's text is checked and whether
// the result is tied to a unit; Letters and UnitHelp serve the registration record.
struct TOutput {
    const char* Letters;    // "<Letters> Unit" names its text
    std::int32_t Property;  // 0: no text; kFraction; kChemicalPotential
    // Used in the function help when a row gives no words of its own. It is empty for the fraction
    // results, so a row with such a result and a form that uses words should bring its own.
    const char* Words;
    const char* UnitHelp;   // without the blank some lists add
};

// clang-format off
inline constexpr std::array<TOutput, rOutCount> kOutputs{{
    {"",    0,  "",                        nullptr},
    {"P",   2,  "pressure",                "is the unit for pressure (default is bar(a))."},
    {"T",  31,  "temperature",             "is the unit for temperature (default is \xB0" "C)."},
    {"D",  15,  "density",                 "is the unit for density (default is kg/m3)."},
    {"V",  16,  "specific volume",         "is the unit for specific volume (default is m3/kg)."},
    {"V",  16,  "specific volume",         "is the unit for volume (default is m3/kg)."},
    {"H",   4,  "enthalpy",                "is the unit for enthalpy (default is kJ/kg)."},
    {"S",   5,  "entropy",                 "is the unit for entropy (default is kJ/kgK)."},
    {"Cp", 11,  "isobaric heat capacity",  "is the unit for heat capacity (default is kJ/kgK)."},
    {"u",   4,  "chemical potential",      "is the unit for chem pot (default is kJ/kg)."},
    {"u",  kChemicalPotential, "chemical potential", "is the unit for chem pot (default is kJ/kmol)."},
    {"DV", 17,  "dynamic viscosity",       "is the unit for dynamic viscosity (default is Pa.s)."},
    {"KV", 18,  "kinematic viscosity",     "is the unit for kinematic viscosity (default is m2/s)."},
    {"TC", 35,  "thermal conductivity",    "is the unit for thermal conductivity (default is W/mK)."},
    {"MM", 38,  "molar mass",              "is the unit for molar mass (default is kg/kmol)."},
    {"X",  34,  "vapour fraction",         "is the unit for vapour fraction (default is -)."},
    {"X Target", aqueous::kFraction, "",   nullptr},
    {"X",   aqueous::kFraction, "",        "is the fraction in mol% or mass%."},
    {"Y",   aqueous::kFraction, "",        "is the unit for mixture vapor fraction (default is mass%)."},
    {"Xl",  aqueous::kFraction, "",        "is the unit for liquid NH3 fraction (default is mass%)."},
    {"Xv",  aqueous::kFraction, "",        "is the unit for vapor NH3 fraction (default is mass%)."},
    {"Xvb", aqueous::kFraction, "",        "is the unit for NH3 vapor fraction (default is mass%)."},
    {"Xld", aqueous::kFraction, "",        "is the unit for NH3 liquid fraction (default is mass%)."},
}};
// clang-format on

constexpr const TInput& In(TIn q) { return kInputs[q]; }
constexpr const TOutput& Out(TOut q) { return kOutputs[q]; }

// ------------------------------------------------------------------ families

// The function-help forms of the mixture lists.
enum class TForm : std::uint8_t {
    Convert,    // This function converts the fraction of <M>.
    MolarMass,  // This function calculates molar mass of <M> as function of fraction.
    Calc,       // ... the <words> of <M> as function of <inputs> and fraction.
    Literal,    // the words are the sentence
    LiteralU,   // the same; the result's text is named "<L>_unit"
    State,      // ... <words> of AqNH3 as function of pressure,<input> and fraction.
    Split,      // Returns <words> of AqNH3 as function of pressure temperature and NH3 fraction.
    Line,       // ... <words> of AqNH3 as function of <input> and fraction.
};
// The order in which the texts are examined, not the order of the arguments: both kinds of row
// keep the same places in TMember::Text, and UnitsFirst just fills TMember::Order as well.
enum class TOrder : std::uint8_t { Arg, UnitsFirst };

// A mixture family: its words, its fraction-type defaults and how its
// records are worded.
struct TFamily {
    const char* Mixture;         // "AqLiBr", "AqNH3"
    // Goes both into the check of the text, through FractionText, and into the help that tells the
    // user the default, so the two cannot drift apart.
    const char* Default;         // every fraction-type text but the type wanted
    // Read for results of kind rXX, the conversions from one fraction type to the other. For
    // AqLiBr the given fraction defaults to mol% and the wanted one to mass%, so a call with both
    // texts empty still converts.
    const char* TargetDefault;   // the type wanted of XX
    // Affects the record texts alone: "X Unit" in the help of X, "_unit" in some argument names,
    // and no blank after the result's help. MemberOf does not look at it.
    bool GibbsList;              // the ammonia-water Gibbs-energy list's wording
};
inline constexpr TFamily kAqLiBr{"AqLiBr", "mol%", "mass%", false};
inline constexpr TFamily kAqNH3FE{"AqNH3", "mass%", "mol%", false};
// Same mixture and defaults as kAqNH3FE, so equal rows give equal members; the flag changes how
// the records are worded.
inline constexpr TFamily kAqNH3WE{"AqNH3", "mass%", "mol%", true};

// Sentences that no form builds.
inline constexpr const char* kTcrHelp =
    "This function calculates crystalization temperature of AqLiBr as function of fraction.";
inline constexpr const char* kXcrHelp =
    "This function calculates crystalization fraction of AqLiBr as function of temperature.";
inline constexpr const char* kUwHelp =
    "This function calculates the chemical potential of water in AqLiBr as function of pressure, temparature and "
    "fraction.";
inline constexpr const char* kULiBrHelp =
    "This function calculates the chemical potential of LiBr in AqLiBr as function of pressure, temparature and "
    "fraction.";
inline constexpr const char* kPrHelp =
    "This function calculates the Prandtl number of AqLiBr as function of temparature and fraction.";
inline constexpr const char* kF1Help =
    "This function calculates the fugacity 1 of AqNH3 as function of density, temperature and fraction.";
inline constexpr const char* kF2Help =
    "This function calculates the fugacity 2 of AqNH3 as function of density, temperature and fraction.";
inline constexpr const char* kSolidHelp = "This function calculates solidification temperature as function of fraction.";
inline constexpr const char* kTsatH2OHelp = "This function calculates Tsat H2O as function of pressure.";
inline constexpr const char* kTsatNH3Help = "This function calculates Tsat NH3 as function of pressure.";
inline constexpr const char* kPmaxbHelp = "Returns maximum allowed pressure for bubble point calculations.";
inline constexpr const char* kTmaxbHelp = "Returns maximum allowed temperature for bubble point calculations.";
inline constexpr const char* kPmaxdHelp = "Returns maximum allowed pressure for dew point calculations.";
inline constexpr const char* kTmaxdHelp = "Returns maximum allowed temperature for dew point calculations.";
inline constexpr const char* kPminbHelp = "Returns minimum allowed pressure for bubble point calculations.";
inline constexpr const char* kTminbHelp = "Returns minimum allowed temperature for bubble point calculations.";
inline constexpr const char* kPmindHelp = "Returns minimum allowed pressure for dew point calculations.";
inline constexpr const char* kTmindHelp = "Returns minimum allowed temperature for dew point calculations.";

// One worksheet function as its row in KorvellAqueous.h gives it. The same row yields the member
// that runs the call and the record that registers it, which keeps argument count, order and names
// in step.
struct TRow {
    const char* Name;
    // TextCount is the number of text arguments the export is declared with. It is not derived
    // here; the static_assert on the member compares it with the count MemberOf arrives at.
    std::int32_t Numbers, TextCount, Topic;
    TOrder Order;
    TForm Form;
    // Null takes the words of the result from kOutputs. For Literal and LiteralU this is the whole
    // help sentence.
    const char* Words;
    TOut Result;
    // The first Numbers entries count. The rest are filled with zero, which reads as iT, so loops
    // must stop at Numbers and not at the size of the array.
    std::array<TIn, 3> Inputs;
};

// The frame's view of a row: one text per input (a unit or a fraction
// type), then the result's; under UnitsFirst the fraction types are
// examined after every unit text.
constexpr TMember MemberOf(const TRow& r, const TFamily& f) {
    // Example: inputs T and X with result H for AqLiBr. Text 0 is a unit of property 31 and
    // InputText[0] is 0; text 1 is a fraction type with default mol% and InputText[1] stays -1;
    // text 2 is a unit of property 4 and ResultText is 2. That makes three texts, so the row must
    // declare 3.
    TMember m{r.Name};
    m.Inputs = r.Numbers;
    // -1 marks an input without a unit text. The composition keeps it, since its text names a
    // fraction type and not a unit to convert from; 0 could not serve as the mark because it is a
    // valid text index.
    m.InputText.fill(-1);
    for (std::int32_t i = 0; i < r.Numbers; ++i) {
        const TInput& q = In(r.Inputs[i]);
        if (q.Property == aqueous::kFraction) {
            m.Text[m.Texts++] = aqueous::FractionText(f.Default);
        } else {
            // The index is taken before Texts grows, so it points at the text added on the next
            // line.
            m.InputText[i] = static_cast<std::int8_t>(m.Texts);
            m.Text[m.Texts++] = aqueous::UnitText(q.Property);
        }
    }
    // A result of property 0 matches none of the branches below and adds no text, so such a row
    // declares as many texts as it has inputs.
    const TOutput& o = Out(r.Result);
    if (o.Property == aqueous::kFraction) {
        // ResultText is left alone here: a fraction result has a type, not a unit of the unit
        // table. With rXX the member ends up with two fraction texts, the given type first and the
        // wanted type last.
        m.Text[m.Texts++] = aqueous::FractionText(r.Result == rXX ? f.TargetDefault : f.Default);
    } else if (o.Property == kChemicalPotential) {
        // The text has its own check in place of a unit property, and ResultText is not set, so no
        // conversion is tied to the result.
        m.Text[m.Texts++] = aqueous::TTextArg{0, nullptr, &CheckChemicalPotentialUnit};
    } else if (o.Property > 0) {
        m.ResultText = static_cast<std::int8_t>(m.Texts);
        m.Text[m.Texts++] = aqueous::UnitText(o.Property);
    }
    // Without UnitsFirst both CustomOrder and Order keep the values a new TMember has.
    if (r.Order == TOrder::UnitsFirst) {
        m.CustomOrder = true;
        std::int32_t k = 0;
        // Pass 0 collects the texts that are not fraction types, pass 1 the fraction types, each
        // in argument order. Inputs P, T, X with result H have texts 0 to 3 with the fraction at
        // 2, so Order becomes 0, 1, 3, 2. Every text falls into exactly one pass, so k ends at
        // Texts.
        for (std::int32_t pass = 0; pass < 2; ++pass)
            for (std::int32_t i = 0; i < m.Texts; ++i)
                if ((m.Text[i].Property == aqueous::kFraction) == (pass == 1)) m.Order[k++] = static_cast<std::int8_t>(i);
    }
    return m;
}

#define KX_AQUEOUS_ROW(Name, B, D, Topic, Order, Form, Words, Result, ...) \
    TRow{#Name, B, D, Topic, TOrder::Order, TForm::Form, Words, Result, {__VA_ARGS__}}

// The members, each checked against the shape its export is declared with.
#define KX_MIXTURE_MEMBER(Family, Name, B, D, ...)                                                    \
    inline constexpr TMember Name##_Member = MemberOf(KX_AQUEOUS_ROW(Name, B, D, __VA_ARGS__), Family); \
    static_assert(Name##_Member.Inputs == (B) && Name##_Member.Texts == (D), #Name ": shape");
// A list macro hands its argument the columns of a row and nothing more, so the family is bound by
// one wrapper for each. In the assertion that follows a member, Inputs is a copy of the declared
// number, so the real test is on the texts: P, T, X with result H must declare 4, and the same
// inputs with rNone must declare 3.
#define KX_AQLIBR_MEMBER(...) KX_MIXTURE_MEMBER(kAqLiBr, __VA_ARGS__)
#define KX_AQNH3FE_MEMBER(...) KX_MIXTURE_MEMBER(kAqNH3FE, __VA_ARGS__)
#define KX_AQNH3WE_MEMBER(...) KX_MIXTURE_MEMBER(kAqNH3WE, __VA_ARGS__)
// The same lists are expanded three times in all: here into members, in the Fill functions into
// records and at the end into exports. A row added to a list therefore reaches all three, and one
// with a wrong text count stops the build here.
KORVELL_AqLiBr_FE_FUNCTIONS(KX_AQLIBR_MEMBER)
KORVELL_AqLiBr_WE_FUNCTIONS(KX_AQLIBR_MEMBER)
KORVELL_AqNH3_FE_FUNCTIONS(KX_AQNH3FE_MEMBER)
KORVELL_AqNH3_WE_FUNCTIONS(KX_AQNH3WE_MEMBER)

// ---------------------------------------------------------------- refrigerants

enum class TRfForm : std::uint8_t {
    Constant,   // This function returns the <words> of <F>.
    Function,   // ... the <words> of <F> as function of <a>[ and <b>].
    Saturated,  // ... the <words> of saturated <F> vapour function of <a> and vapour fraction.
};

// What a refrigerant function does, whatever the fluid. The five fluids share these entries; name,
// help topic and library export come from the rows of each fluid's list.
struct TRfMember {
    TRfForm Form;
    const char* Words;
    TOut Result;
    std::int32_t Numbers;
    // Entries past Numbers are fillers, as the iT, iT of the constants and the second iT of PsatT,
    // and are not read.
    std::array<TIn, 2> Inputs;
};

// The 27 members of every fluid.
// clang-format off
#define KX_RF_MEMBERS(X)                                                   \
    X(MM,    Constant,  "molar mass",             rMM,  0, iT, iT)          \
    X(Tc,    Constant,  "critical temperature",   rT,   0, iT, iT)          \
    X(Pc,    Constant,  "critical pressure",      rP,   0, iT, iT)          \
    X(PsatT, Function,  "saturation pressure",    rP,   1, iT, iT)          \
    X(TsatP, Function,  "saturation temperature", rT,   1, iP, iP)          \
    X(DTX,   Saturated, "density",                rD,   2, iT, iV)          \
    X(VTX,   Saturated, "specific volume",        rV,   2, iT, iV)          \
    X(HTX,   Saturated, "enthalpy",               rH,   2, iT, iV)          \
    X(STX,   Saturated, "entropy",                rS,   2, iT, iV)          \
    X(DPX,   Saturated, "density",                rD,   2, iP, iV)          \
    X(VPX,   Saturated, "specific volume",        rV,   2, iP, iV)          \
    X(HPX,   Saturated, "enthalpy",               rH,   2, iP, iV)          \
    X(SPX,   Saturated, "entropy",                rS,   2, iP, iV)          \
    X(DPT,   Function,  "density",                rD,   2, iP, iT)          \
    X(HPT,   Function,  "enthalpy",               rH,   2, iP, iT)          \
    X(SPT,   Function,  "entropy",                rS,   2, iP, iT)          \
    X(VPT,   Function,  "specific volume",        rVol, 2, iP, iT)          \
    X(TPH,   Function,  "temperature",            rT,   2, iP, iH)          \
    X(XPH,   Function,  "vapour fraction",        rX,   2, iP, iH)          \
    X(SPH,   Function,  "entropy",                rS,   2, iP, iH)          \
    X(VPH,   Function,  "specific volume",        rV,   2, iP, iH)          \
    X(DPH,   Function,  "density",                rD,   2, iP, iH)          \
    X(TPS,   Function,  "temperature",            rT,   2, iP, iS)          \
    X(XPS,   Function,  "vapour fraction",        rX,   2, iP, iS)          \
    X(HPS,   Function,  "enthalpy",               rH,   2, iP, iS)          \
    X(VPS,   Function,  "specific volume",        rV,   2, iP, iS)          \
    X(DPS,   Function,  "density",                rD,   2, iP, iS)
// clang-format on

#define KX_RF_MEMBER_ROW(Suffix, Form, Words, Result, B, A, C) \
    inline constexpr TRfMember kRf_##Suffix{TRfForm::Form, Words, Result, B, {A, C}};
// Makes one constant kRf_<suffix> for each member. The fluid lists refer to them by suffix, so a
// suffix that is not in the table fails to compile.
KX_RF_MEMBERS(KX_RF_MEMBER_ROW)

// Every text a unit, in argument order, the result's last.
constexpr TMember RefrigerantMember(const char* Name, const TRfMember& r) {
    // Example: HPT has the inputs P and T, so its texts are units of property 2 and 31, followed
    // by 4 for the enthalpy; InputText is 0, 1 and ResultText 2. A constant such as MM has no
    // input, and its single text, at index 0, is the result's.
    TMember m{Name};
    m.Inputs = r.Numbers;
    m.InputText.fill(-1);
    for (std::int32_t i = 0; i < r.Numbers; ++i) {
        m.InputText[i] = static_cast<std::int8_t>(m.Texts);
        m.Text[m.Texts++] = aqueous::UnitText(In(r.Inputs[i]).Property);
    }
    // No branch on the kind of result, unlike MemberOf: the results used in KX_RF_MEMBERS all have
    // a positive unit property. A fraction, a chemical potential or rNone would need one.
    m.ResultText = static_cast<std::int8_t>(m.Texts);
    m.Text[m.Texts++] = aqueous::UnitText(Out(r.Result).Property);
    return m;
}

#define KX_RF_MEMBER(Name, B, D, Topic, Library, Suffix)                                          \
    inline constexpr TMember Name##_Member = RefrigerantMember(#Name, kRf_##Suffix);             \
    static_assert(Name##_Member.Inputs == (B) && Name##_Member.Texts == (D), #Name ": shape");
// Topic and Library are ignored at this step. The assertion checks that the list declares one text
// more than numbers, which is the shape RefrigerantMember builds.
KORVELL_NH3_WE_FUNCTIONS(KX_RF_MEMBER)
KORVELL_R22_WE_FUNCTIONS(KX_RF_MEMBER)
KORVELL_R134a_WE_FUNCTIONS(KX_RF_MEMBER)
KORVELL_R123_WE_FUNCTIONS(KX_RF_MEMBER)
KORVELL_R152a_WE_FUNCTIONS(KX_RF_MEMBER)

// ------------------------------------------------------------------ records

namespace {

// The separator goes before each part but the first, so one part comes back unchanged and an empty
// list gives an empty string.
std::string Join(const std::vector<std::string>& parts, const char* separator) {
    std::string s;
    for (std::size_t i = 0; i < parts.size(); ++i) s += (i ? separator : "") + parts[i];
    return s;
}

// The record texts of one row before they are kept.
struct TTexts {
    // Arguments is the comma-separated list of names, and ArgumentHelps holds one help for each of
    // those names in the same order. The builders below append to both lists in step; a name
    // without its help would shift the helps after it to the wrong argument.
    std::string Type, Arguments, Help;
    std::vector<std::string> ArgumentHelps;
};

// Turns the temporary strings of one row into a function row. The row refers to what keep hands
// back and not to t, which is gone after the call; Name needs no keeping because it is a string
// literal made from the row's name.
void Keep(aqueous::TRecordTexts& keep, std::vector<TkxxlFunctionRow>& rows, const char* Name, std::int32_t Topic,
          const TTexts& t) {
    TkxxlFunctionRow row{Name, nullptr, keep.Keep(t.Type), keep.Keep(t.Arguments), Topic, keep.Keep(t.Help), {}};
    // Fills the places from the front; places beyond the last help stay empty as the braces above
    // left them. A mixture row has at most three inputs and four texts, so seven helps.
    for (std::size_t i = 0; i < t.ArgumentHelps.size(); ++i) row.ArgumentHelps[i] = keep.Keep(t.ArgumentHelps[i]);
    rows.push_back(row);
}

// The words of the inputs before X in the mixture lists' sentences, with
// their spelling of temperature.
std::string MixtureInputWords(const TRow& r) {
    // Inputs P, T, X give "pressure, temparature". X is left out because the sentence ends in "and
    // fraction." by itself.
    std::vector<std::string> w;
    for (std::int32_t i = 0; i < r.Numbers; ++i)
        if (r.Inputs[i] != iX) w.push_back(r.Inputs[i] == iT ? "temparature" : In(r.Inputs[i]).Words);
    return Join(w, ", ");
}

// Example: the form Calc with inputs P, T, X, result rH and no words of its own gives "This
// function calculates the enthalpy of AqLiBr as function of pressure, temparature and fraction."
std::string MixtureFunctionHelp(const TRow& r, const TFamily& f) {
    // The test for null must come first, as a std::string cannot be made from a null pointer.
    const std::string words = r.Words ? r.Words : Out(r.Result).Words;
    const std::string m = f.Mixture;
    switch (r.Form) {
        case TForm::Convert: return "This function converts the fraction of " + m + ".";
        case TForm::MolarMass: return "This function calculates molar mass of " + m + " as function of fraction.";
        case TForm::Literal:
        case TForm::LiteralU: return words;
        case TForm::State:
            // Pressure is fixed in the sentence, so a row of this form must have pressure as its
            // first input and at least one more. The words come straight from kInputs, not from
            // MixtureInputWords: with T second the text reads "pressure,temperature and fraction."
            return "This function calculates " + words + " of AqNH3 as function of pressure," +
                   In(r.Inputs[1]).Words + " and fraction.";
        case TForm::Split: return "Returns " + words + " of AqNH3 as function of pressure temperature and NH3 fraction.";
        case TForm::Line:
            // Names the first input alone; a row of this form is expected to have one input
            // besides X.
            return "This function calculates " + words + " of AqNH3 as function of " + In(r.Inputs[0]).Words +
                   " and fraction.";
        // Leaves the switch for the general sentence below, which also serves as the function's
        // final return.
        case TForm::Calc: break;
    }
    return "This function calculates the " + words + " of " + m + " as function of " + MixtureInputWords(r) +
           " and fraction.";
}

// Does the list end this row's result-unit help with a blank?
bool ResultBlank(const TRow& r, const TFamily& f) {
    // So for the other lists an enthalpy help ends in "kJ/kg). " while temperature, molar mass and
    // the fractions end at the full stop. The chemical potential per amount of substance gets the
    // blank too, its marker being none of the three values.
    if (f.GibbsList) return false;
    const std::int32_t p = Out(r.Result).Property;
    return p != 31 && p != 38 && p != aqueous::kFraction;
}

// Builds names and helps in the argument order of the export: the numbers, then one text for each
// number, then the result's text if it has one. T and X with result H for AqLiBr give "T,X,T
// Unit,X Unit,H Unit". The order of the texts must match the one MemberOf gives them, or the user
// would be told the wrong place for a unit.
TTexts MixtureTexts(const TRow& r, const TFamily& f) {
    TTexts t;
    t.Type = aqueous::TypeText(r.Numbers, r.TextCount);
    t.Help = MixtureFunctionHelp(r, f);
    const TOutput& o = Out(r.Result);
    const bool composition = r.Result == rXcr;  // the result is the only fraction
    // The Gibbs list names the composition's text in its property rows.
    const bool inXUnit = f.GibbsList && (r.Form == TForm::State || r.Form == TForm::Split || r.Form == TForm::Line);
    std::vector<std::string> names, helps;
    // First the numbers. For a crystallisation fraction the help of T is just "is the
    // temperature."; otherwise it also names the text that holds the unit, "is the temperature in
    // T Unit."
    for (std::int32_t i = 0; i < r.Numbers; ++i) {
        const TInput& q = In(r.Inputs[i]);
        names.emplace_back(q.Letters);
        if (r.Inputs[i] == iX)
            helps.emplace_back(inXUnit ? "is the fraction in X Unit." : "is the fraction in mol% or mass%.");
        else if (composition)
            helps.push_back(std::string("is the ") + q.Words + ".");
        else
            helps.push_back(std::string("is the ") + q.Words + " in " + q.Letters + " Unit.");
    }
    // Then the texts of the inputs, in the same order as the numbers.
    for (std::int32_t i = 0; i < r.Numbers; ++i) {
        const TInput& q = In(r.Inputs[i]);
        if (r.Inputs[i] == iX) {
            // A conversion has two fraction texts, so the first is "X Org Unit" and the result's
            // becomes "X Target Unit"; "X Unit" would not tell them apart.
            names.emplace_back(r.Result == rXX ? "X Org Unit" : "X Unit");
            helps.push_back(std::string(r.Result == rXX ? "is the unit for orignal fraction (default is "
                                                        : "is the unit for fraction (default is ") +
                            f.Default + ").");
        } else {
            // In the State rows of the Gibbs list the second input's text is named with an
            // underscore, "T_unit", while the first stays "P Unit".
            const bool underscore = f.GibbsList && r.Form == TForm::State && i == 1;
            names.push_back(std::string(q.Letters) + (underscore ? "_unit" : " Unit"));
            helps.emplace_back(q.UnitHelp);
        }
    }
    // Not "> 0": the fraction results and the chemical potential marker have a text as well, and
    // leaving one out would give fewer names than TypeText was told of.
    if (o.Property != 0) {
        const bool underscore = f.GibbsList && r.Form == TForm::LiteralU;
        names.push_back(std::string(o.Letters) + (underscore ? "_unit" : " Unit"));
        // rXX is handled apart because its UnitHelp is null; its default comes from the family.
        if (r.Result == rXX)
            helps.push_back(std::string("is the unit for target fraction (default is ") + f.TargetDefault + ").");
        else
            helps.push_back(std::string(o.UnitHelp) + (ResultBlank(r, f) ? " " : ""));
    }
    t.Arguments = Join(names, ",");
    t.ArgumentHelps = std::move(helps);
    return t;
}

void AddMixtureRows(TkxxlFunctionList& List, const char* Category, const TFamily& f, std::span<const TRow> Rows) {
    // Holds the texts the rows refer to, so it must live until AddRows has returned.
    aqueous::TRecordTexts keep;
    std::vector<TkxxlFunctionRow> rows;
    for (const TRow& r : Rows) Keep(keep, rows, r.Name, r.Topic, MixtureTexts(r, f));
    List.AddRows(Category, rows);
}

// A row of a fluid's list cut down to what its record needs. Member points at one of the kRf_
// constants, which live as long as the program.
struct TRfRow {
    const char* Name;
    std::int32_t Topic;
    const TRfMember* Member;
};

// Example: HPT of R22 gives the arguments "P,T,P Unit,T Unit,H Unit" and the help "This function
// calculates the enthalpy of R22 as function of pressure and temperature."
TTexts RefrigerantTexts(const TRfMember& r, const std::string& fluid) {
    TTexts t;
    // One unit text for each number and one for the result, the same count RefrigerantMember
    // arrives at.
    t.Type = aqueous::TypeText(r.Numbers, r.Numbers + 1);
    const TOutput& o = Out(r.Result);
    std::vector<std::string> names, helps, words;
    for (std::int32_t i = 0; i < r.Numbers; ++i) {
        const TInput& q = In(r.Inputs[i]);
        names.emplace_back(q.Letters);
        helps.push_back(std::string("is the ") + q.Words + " in " + q.Letters + " Unit.");
        // The input words are gathered for the function help built further down; a constant leaves
        // the list empty and its sentence does not use it.
        words.emplace_back(q.Words);
    }
    for (std::int32_t i = 0; i < r.Numbers; ++i) {
        const TInput& q = In(r.Inputs[i]);
        names.push_back(std::string(q.Letters) + " Unit");
        // The saturated rows from pressure keep their help without its
        // closing parenthesis.
        helps.emplace_back(r.Form == TRfForm::Saturated && r.Inputs[i] == iP
                               ? "is the unit for pressure (default is bar(a)."
                               : q.UnitHelp);
    }
    names.push_back(std::string(o.Letters) + " Unit");
    // The blank is added for each result here, temperature and molar mass included; the exceptions
    // of ResultBlank belong to the mixture lists.
    helps.push_back(std::string(o.UnitHelp) + " ");
    switch (r.Form) {
        case TRfForm::Constant: t.Help = "This function returns the " + std::string(r.Words) + " of " + fluid + "."; break;
        case TRfForm::Saturated:
            // Uses the first input and names the vapour fraction itself, so a Saturated member
            // must have T or P first and iV second, as those in KX_RF_MEMBERS do.
            t.Help = "This function calculates the " + std::string(r.Words) + " of saturated " + fluid +
                     " vapour function of " + words[0] + " and vapour fraction.";
            break;
        case TRfForm::Function:
            // With one input Join adds no "and": PsatT reads "... as function of temperature."
            t.Help = "This function calculates the " + std::string(r.Words) + " of " + fluid + " as function of " +
                     Join(words, " and ") + ".";
            break;
    }
    t.Arguments = Join(names, ",");
    t.ArgumentHelps = std::move(helps);
    return t;
}

void AddRefrigerantRows(TkxxlFunctionList& List, const char* Category, const char* Fluid,
                        std::span<const TRfRow> Rows) {
    aqueous::TRecordTexts keep;
    std::vector<TkxxlFunctionRow> rows;
    for (const TRfRow& r : Rows) Keep(keep, rows, r.Name, r.Topic, RefrigerantTexts(*r.Member, Fluid));
    List.AddRows(Category, rows);
}

// The comma after the row lets a list macro expand straight into an array initialiser, where a
// trailing comma is allowed.
#define KX_AQUEOUS_CATALOGUE_ROW(...) KX_AQUEOUS_ROW(__VA_ARGS__),
// The declared counts are dropped, since RefrigerantTexts works from the member's own Numbers,
// which the assertions above have matched against them.
#define KX_RF_CATALOGUE_ROW(Name, B, D, Topic, Library, Suffix) TRfRow{#Name, Topic, &kRf_##Suffix},

}  // namespace

}  // namespace kx::aqueous_families

namespace kx {

using namespace aqueous_families;

// Calls 21, 22 and 24 to 30 of FillFunctionList.
#define KX_AQUEOUS_FILL(Code, Category, Family)                                                   \
    void Fill_##Code##_FunctionList(TkxxlFunctionList& List) {                                    \
        static constexpr TRow rows[] = {KORVELL_##Code##_FUNCTIONS(KX_AQUEOUS_CATALOGUE_ROW)};     \
        AddMixtureRows(List, Category, Family, rows);                                             \
    }
// The code picks both the function's name and the list it reads, so the two agree by construction;
// category and family are given by hand and must suit the list. The rows are built at compile
// time, while the record texts are made when the function runs.
KX_AQUEOUS_FILL(AqLiBr_FE, "KX AqLiBr FE", kAqLiBr)
KX_AQUEOUS_FILL(AqNH3_FE, "KX AqNH3 FE", kAqNH3FE)
KX_AQUEOUS_FILL(AqLiBr_WE, "KX AqLiBr WE", kAqLiBr)
KX_AQUEOUS_FILL(AqNH3_WE, "KX AqNH3 WE", kAqNH3WE)

#define KX_RF_FILL(Fluid)                                                                         \
    void Fill_##Fluid##_WE_FunctionList(TkxxlFunctionList& List) {                                \
        static constexpr TRfRow rows[] = {KORVELL_##Fluid##_WE_FUNCTIONS(KX_RF_CATALOGUE_ROW)};    \
        AddRefrigerantRows(List, "KX " #Fluid " WE", #Fluid, rows);                               \
    }
KX_RF_FILL(NH3)
KX_RF_FILL(R22)
KX_RF_FILL(R134a)
KX_RF_FILL(R123)
KX_RF_FILL(R152a)

}  // namespace kx

// The exports: the mixtures call the export of their own name with "_",
// the refrigerants the export their row names.
#define KX_AQUEOUS_EXPORT(Name, B, D, ...) KX_AQ_WORKSHEET(Name, B, D, ::kx::aqueous_families::Name##_Member)
// Expanded outside the namespaces, which is why the macros spell out ::kx in full. For a
// refrigerant the library function is a template argument of Worksheet, so it is bound at compile
// time and each export gets the frame for its own library call.
KORVELL_AqLiBr_FE_FUNCTIONS(KX_AQUEOUS_EXPORT)
KORVELL_AqNH3_FE_FUNCTIONS(KX_AQUEOUS_EXPORT)
KORVELL_AqLiBr_WE_FUNCTIONS(KX_AQUEOUS_EXPORT)
KORVELL_AqNH3_WE_FUNCTIONS(KX_AQUEOUS_EXPORT)

#define KX_RF_EXPORT(Name, B, D, Topic, Library, Suffix)                                              \
    KX_EXPORT lpxlOper12 Name(KX_AQ_B##B KX_AQ_D##D) {                                               \
        return ::kx::aqueous::Worksheet<&Library>(::kx::aqueous_families::Name##_Member, {KX_AQ_NB##B}, \
                                                  {KX_AQ_ND##D});                                     \
    }
KORVELL_NH3_WE_FUNCTIONS(KX_RF_EXPORT)
KORVELL_R22_WE_FUNCTIONS(KX_RF_EXPORT)
KORVELL_R134a_WE_FUNCTIONS(KX_RF_EXPORT)
KORVELL_R123_WE_FUNCTIONS(KX_RF_EXPORT)
KORVELL_R152a_WE_FUNCTIONS(KX_RF_EXPORT)
