// The water and steam and seawater worksheet families: their members and
// their registration records, both expanded from the rows of KorvellWater.h.
// A row names quantities; the vocabulary below gives each quantity its
// property in the unit table, its argument name and the words of its helps,
// so the unit checks, the conversions and the help texts come from one place.
#include "addin/water/KorvellWater.h"

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "addin/KorvellFunctionListObject.h"
#include "addin/water/KorvellAqueousFrame.h"
#include "libraries/aqueous/KX_SW_EOS_400/KX_SW_EOS_400.h"
#include "platform/outside/KX_SW_IA08_400/KX_SW_IA08_400.h"
#include "platform/outside/KX_SW_MIT_400/KX_SW_MIT_400.h"
#include "platform/outside/KX_WS_IA95_400/KX_WS_IA95_400.h"
#include "platform/outside/KX_WS_IF97_400/KX_WS_IF97_400.h"

namespace kx::water {

// How the function help is worded.
enum class TForm : std::uint8_t {
    Constant,      // This function returns the <words> of water.
    Function,      // ... the <words> of water as function of <inputs>.
    Saturated,     // ... the <words> of saturated water vapour as function of <input> and vapour fraction.
    Melting,       // ... the <words> of melting water as function of <input> and ice fraction.
    Sublimating,   // ... the <words> of sublimating water as function of <input> and ice/vapor fraction.
    SeawaterPSS,   // ... the <words> as function of <inputs>. (salinity by PSS-78)
    SeawaterRCSS,  // the same, salinity on the reference-composition scale
};

// The quantities of the rows.
enum TQ : std::uint8_t {
    qT, qTBare, qP, qPOpen, qPg, qX, qXPhase, qD, qV, qH, qS, qCp, qCv, qK, qW, qST, qTC, qDV, qKV, qPr, qMM,
    qCo, qSa, qTf, qTb, qPb, qPosm, qCount
};

struct TQuantity {
    const char* Letters;     // argument name; "<Letters> Unit" names its unit text
    std::int32_t Property;   // of its unit text; 0: it has none
    const char* Words;       // in sentences and in the input help
    const char* UnitWords;   // in the unit helps
    const char* Default;     // the standard unit
    const char* UnitHelp;    // an input-unit help that departs from the rule
    const char* ResultHelp;  // a result-unit help that departs from the rule (without its blank)
};

// clang-format off
inline constexpr std::array<TQuantity, qCount> kQuantities{{
    // letters  prop  words                       unit words                  default      unit help                                        result help
    {"T",   31, "temperature",             "temperature",             "\xB0" "C", nullptr, nullptr},
    {"T",   31, "temperature",             "temperature",             "\xB0" "C", "is unit for temperature (default is \xB0" "C).", nullptr},
    {"P",    2, "pressure",                "pressure",                "bar(a)",   nullptr, nullptr},
    {"P",    2, "pressure",                "pressure",                "bar(a)",   "is the unit for pressure (default is bar(a).", nullptr},
    {"P",    3, "pressure",                "pressure",                "bar(g)",   nullptr, nullptr},
    {"X",   34, "vapour fraction",         "vapour fraction",         "-",        nullptr, nullptr},
    {"X",   34, "phase fraction",          "phase fraction",          "-",        nullptr, nullptr},
    {"D",   15, "density",                 "density",                 "kg/m3",    nullptr, nullptr},
    {"V",   16, "specific volume",         "specific volume",         "m3/kg",    nullptr, nullptr},
    {"H",    4, "enthalpy",                "enthalpy",                "kJ/kg",    nullptr, nullptr},
    {"S",    5, "entropy",                 "entropy",                 "kJ/kgK",   nullptr, nullptr},
    {"Cp",  11, "isobaric heat capacity",  "isobaric heat capacity",  "kJ/kgK",   nullptr, nullptr},
    {"Cv",  11, "isochoric heat capacity", "isochoric heat capacity", "kJ/kgK",   nullptr, nullptr},
    {"K",    0, "isentropic exponent",     "",                        "",         nullptr, nullptr},
    {"W",   27, "sonic velocity",          "sonic velocity",          "m/s",      nullptr, nullptr},
    {"ST",  37, "surface tension",         "surface tension",         "N/m",      nullptr, nullptr},
    {"TC",  35, "thermal conductivity",    "thermal conductivity",    "W/mK",     nullptr, nullptr},
    {"DV",  17, "dynamic viscosity",       "dynamic viscosity",       "Pa.s",     nullptr, nullptr},
    {"KV",  18, "kinematic viscosity",     "kinematic viscosity",     "m2/s",     nullptr, nullptr},
    {"Pr",   0, "Prandtl Number",          "",                        "",         nullptr, nullptr},
    {"MM",  38, "molar mass",              "molar mass",              "kg/kmol",  nullptr, nullptr},
    {"Co",  39, "conductivity",            "conductivity",            "mS/cm",    "is unit for conductivity (default is mS/cm).", nullptr},
    {"Sa",   0, "salinity",                "",                        "",         nullptr, nullptr},
    {"Tf",  31, "freezing temperature",    "temperature",             "\xB0" "C", nullptr, "is the unit for temperature (default is \xB0" "C)."},
    {"T",   31, "boiling temperature",     "temperature",             "\xB0" "C", nullptr, nullptr},
    {"P",    2, "boiling pressure",        "pressure",                "bar(a)",   nullptr, "is the unit for pressure (default is bar(a))."},
    {"",     0, "osmotic pressure",        "",                        "",         nullptr, nullptr},
}};
// clang-format on

// The osmotic pressure has no text of its own: it comes back in the unit of
// the pressure argument.
constexpr bool ConvertsWithPressure(TQ q) { return q == qPosm; }

// One row of a catalogue.
struct TRow {
    const char* Name;
    std::int32_t Numbers, TextCount, Topic;
    TForm Form;
    const char* Words;
    TQ Result;
    std::array<TQ, 3> In;
};

constexpr const TQuantity& Q(TQ q) { return kQuantities[q]; }

// The frame's view of a row: one unit text per input that has a unit, in
// argument order, then the result's.
constexpr aqueous::TMember MemberOf(const TRow& r) {
    aqueous::TMember m{r.Name};
    m.Inputs = r.Numbers;
    m.InputText.fill(-1);
    for (std::int32_t i = 0; i < r.Numbers; ++i) {
        const std::int32_t p = Q(r.In[i]).Property;
        if (p == 0) continue;
        m.InputText[i] = static_cast<std::int8_t>(m.Texts);
        m.Text[m.Texts++] = aqueous::UnitText(p);
    }
    if (Q(r.Result).Property != 0) {
        m.ResultText = static_cast<std::int8_t>(m.Texts);
        m.Text[m.Texts++] = aqueous::UnitText(Q(r.Result).Property);
    } else if (ConvertsWithPressure(r.Result)) {
        m.ResultText = m.InputText[0];
    }
    return m;
}

#define KX_WATER_ROW(Name, B, D, Topic, Form, Words, Result, ...) \
    TRow{#Name, B, D, Topic, TForm::Form, Words, Result, {__VA_ARGS__}}

// The members, each checked against the shape its export is declared with.
#define KX_WATER_MEMBER(Name, B, D, ...)                                                \
    inline constexpr aqueous::TMember Name##_Member = MemberOf(KX_WATER_ROW(Name, B, D, __VA_ARGS__)); \
    static_assert(Name##_Member.Inputs == (B) && Name##_Member.Texts == (D), #Name ": shape");
KORVELL_WS_IF97_FUNCTIONS(KX_WATER_MEMBER)
KORVELL_WS_IA95_FUNCTIONS(KX_WATER_MEMBER)
KORVELL_SW_EOS_FUNCTIONS(KX_WATER_MEMBER)
KORVELL_SW_IA08_FUNCTIONS(KX_WATER_MEMBER)
KORVELL_SW_MIT_FUNCTIONS(KX_WATER_MEMBER)

namespace {

bool IsSeawater(TForm f) { return f == TForm::SeawaterPSS || f == TForm::SeawaterRCSS; }

// The words of an input in the function help.
std::string InputWords(TForm f, TQ q) {
    if (q == qX && f == TForm::Melting) return "ice fraction";
    if (q == qX && f == TForm::Sublimating) return "ice/vapor fraction";
    return Q(q).Words;
}

std::string JoinWords(const std::vector<std::string>& w) {
    std::string s;
    for (std::size_t i = 0; i < w.size(); ++i) {
        if (i > 0) s += i + 1 == w.size() ? " and " : ", ";
        s += w[i];
    }
    return s;
}

std::string FunctionHelp(const TRow& r) {
    std::vector<std::string> in;
    for (std::int32_t i = 0; i < r.Numbers; ++i) in.push_back(InputWords(r.Form, r.In[i]));
    const std::string head = std::string("This function calculates the ") + r.Words;
    switch (r.Form) {
        case TForm::Constant: return std::string("This function returns the ") + r.Words + " of water.";
        case TForm::Saturated: return head + " of saturated water vapour as function of " + JoinWords(in) + ".";
        case TForm::Melting: return head + " of melting water as function of " + JoinWords(in) + ".";
        case TForm::Sublimating: return head + " of sublimating water as function of " + JoinWords(in) + ".";
        case TForm::Function: return head + " of water as function of " + JoinWords(in) + ".";
        case TForm::SeawaterPSS:
        case TForm::SeawaterRCSS: break;
    }
    return head + " as function of " + JoinWords(in) + ".";
}

std::string InputHelp(TForm f, TQ q) {
    if (q == qSa)
        return f == TForm::SeawaterPSS ? "is the salinity according PSS-78." : "is the salinity according RCSS-08.";
    return std::string("is the ") + Q(q).Words + " in " + Q(q).Letters + " Unit.";
}

std::string InputUnitHelp(TForm f, TQ q) {
    if (Q(q).UnitHelp) return Q(q).UnitHelp;
    const char* words = q == qX && (f == TForm::Melting || f == TForm::Sublimating) ? "ice fraction" : Q(q).UnitWords;
    return std::string("is the unit for ") + words + " (default is " + Q(q).Default + ").";
}

// Every result-unit help ends with a blank.
std::string ResultUnitHelp(TForm f, TQ q) {
    if (Q(q).ResultHelp) return std::string(Q(q).ResultHelp) + " ";
    return std::string(IsSeawater(f) ? "is unit for " : "is the unit for ") + Q(q).UnitWords + " (default is " +
           Q(q).Default + "). ";
}

std::string ArgumentText(const TRow& r) {
    std::vector<std::string> names;
    for (std::int32_t i = 0; i < r.Numbers; ++i) names.emplace_back(Q(r.In[i]).Letters);
    for (std::int32_t i = 0; i < r.Numbers; ++i)
        if (Q(r.In[i]).Property != 0) names.push_back(std::string(Q(r.In[i]).Letters) + " Unit");
    if (Q(r.Result).Property != 0) names.push_back(std::string(Q(r.Result).Letters) + " Unit");
    std::string s;
    for (const std::string& n : names) s += (s.empty() ? "" : ",") + n;
    return s;
}

void AddCatalogue(TkxxlFunctionList& List, const char* Category, std::span<const TRow> Rows) {
    aqueous::TRecordTexts keep;
    std::vector<TkxxlFunctionRow> rows;
    for (const TRow& r : Rows) {
        TkxxlFunctionRow row{r.Name,
                             nullptr,
                             keep.Keep(aqueous::TypeText(r.Numbers, r.TextCount)),
                             keep.Keep(ArgumentText(r)),
                             r.Topic,
                             keep.Keep(FunctionHelp(r)),
                             {}};
        std::size_t a = 0;
        for (std::int32_t i = 0; i < r.Numbers; ++i) row.ArgumentHelps[a++] = keep.Keep(InputHelp(r.Form, r.In[i]));
        for (std::int32_t i = 0; i < r.Numbers; ++i)
            if (Q(r.In[i]).Property != 0) row.ArgumentHelps[a++] = keep.Keep(InputUnitHelp(r.Form, r.In[i]));
        if (Q(r.Result).Property != 0) row.ArgumentHelps[a++] = keep.Keep(ResultUnitHelp(r.Form, r.Result));
        rows.push_back(row);
    }
    List.AddRows(Category, rows);
}

#define KX_WATER_CATALOGUE_ROW(...) KX_WATER_ROW(__VA_ARGS__),

}  // namespace

}  // namespace kx::water

namespace kx {

using namespace water;

// Calls 2 to 6 of FillFunctionList.
#define KX_WATER_FILL(Code, Category)                                                      \
    void Fill_##Code##_FunctionList(TkxxlFunctionList& List) {                             \
        static constexpr TRow rows[] = {KORVELL_##Code##_FUNCTIONS(KX_WATER_CATALOGUE_ROW)}; \
        AddCatalogue(List, Category, rows);                                                \
    }
KX_WATER_FILL(WS_IF97, "KX WS IF97")
KX_WATER_FILL(WS_IA95, "KX WS IA95")
KX_WATER_FILL(SW_EOS, "KX SW EOS")
KX_WATER_FILL(SW_IA08, "KX SW IA08")
KX_WATER_FILL(SW_MIT, "KX SW MIT")

}  // namespace kx

// The exports.
#define KX_WATER_EXPORT(Name, B, D, ...) KX_AQ_WORKSHEET(Name, B, D, ::kx::water::Name##_Member)
KORVELL_WS_IF97_FUNCTIONS(KX_WATER_EXPORT)
KORVELL_WS_IA95_FUNCTIONS(KX_WATER_EXPORT)
KORVELL_SW_EOS_FUNCTIONS(KX_WATER_EXPORT)
KORVELL_SW_IA08_FUNCTIONS(KX_WATER_EXPORT)
KORVELL_SW_MIT_FUNCTIONS(KX_WATER_EXPORT)
