// Every export of every property library, called with hostile numbers in
// each numeric argument and in two fractions of each composition in turn
// while the others keep a valid state: NaN, both infinities, ±1e300, the
// smallest denormal and 1e-300. Each call must return, with code 0, an
// empty message and a finite value, or with a code and a message under the
// export's own name; a non-finite number, or ±1e300 in a physical quantity,
// never answers, and a tiny pressure fails with a range message. Where a
// failure states a limit, the limit is tried from both sides of its printed
// rounding; missing objects, texts and arrays are refused or read as empty;
// short message buffers are not written past their capacity. What the
// sweep finds and the library's description prescribes is allowed below,
// each with its reason.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "core/KX_1DArrayObject.h"
#include "core/KX_1DTableObject.h"
#include "libraries/aqueous/KX_AqNH3_WE_400/KX_AqNH3_WE_400.h"
#include "libraries/gas/KX_FG_VDI_400/KX_FG_VDI_400.h"
#include "libraries/gas/KX_NG_ISO1_400/KX_NG_ISO1_400.h"
#include "platform/outside/KX_FG_PTC_400/KX_FG_PTC_400.h"
#include "platform/outside/KX_Procs_400/KX_Procs_400.h"
#include "platform/outside/KX_SW_IA08_400/KX_SW_IA08_400.h"
#include "tests/exports/SweepCall.h"

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

// ---------------------------------------------------------------------------
// The valid state: one value per parameter name, from the most specific row:
// a row for the library and a suffix of the export's name wins over one for
// the library alone, which wins over one for every library ("*").
// A text row gives a text argument; "@<name>" names a composition array or
// a table object instead.

struct TSetting {
    const char* library;
    const char* suffix;  // "" for every export of the library
    const char* param;
    double number;
    const char* text;
};

// The origin text handed to the composition conversions and copies.
constexpr const char* kSweepOrigin = "Sweep; ";

// Compositions in mol%.
const std::map<std::string, std::vector<double>> kArrays = {
    // N2, O2, Ar, Ne, H2O, CO2, CO, SO2
    {"@FlueGas", {75, 5, 1, 0, 8, 11, 0, 0}},
    {"@Air", {78.08, 20.95, 0.93, 0, 0, 0.04, 0, 0}},
    // methane 90, ethane 10 (natural gas and Lee-Kesler order)
    {"@NaturalGas", {90, 10}},
    {"@Out", {}},
};

// A text "=<suffix>" takes the value of the library's export that ends in
// the suffix and shares the longest beginning with the export called (so
// KX_H2p_FE_TPH_ takes its H from KX_H2p_FE_HPT_), called at its own
// valid state: flashes start from a state of the library itself.
const TSetting kSettings[] = {
    {"*", "", "P", 1, nullptr},
    {"*", "", "T", 20, nullptr},
    {"*", "", "X", 0.5, nullptr},
    {"*", "", "H", 0, "=HPT_"},
    {"*", "", "S", 0, "=SPT_"},
    {"*", "", "D", 0, "=DPT_"},
    // Two-phase states for the vapour fraction of (T, H) ... (P, S).
    {"*", "XTH_", "H", 0, "=HTX_"},
    {"*", "XTS_", "S", 0, "=STX_"},
    {"*", "XPH_", "H", 0, "=HPX_"},
    {"*", "XPS_", "S", 0, "=SPX_"},
    {"*", "", "FracType", 0, "MOL%"},
    {"*", "", "FractionType", 0, "MOL%"},
    {"*", "", "FromType", 0, "MOL%"},
    {"*", "", "ToType", 0, "MASS%"},
    {"*", "", "ResultFracType", 0, "MOL%"},
    {"*", "", "VapourFracType", 0, "MOL%"},
    {"*", "", "Origin", 0, kSweepOrigin},
    {"*", "", "Comp", 0, "@NaturalGas"},
    {"*", "", "Result", 0, "@Result"},
    {"*", "", "Tolerance", 0.01, nullptr},
    {"*", "", "Unit", 0, "\xB0" "C"},
    // The cryogens boil far below 20 °C.
    {"KX_H2_FE_400", "TX_", "T", -250, nullptr},
    {"KX_H2_FE_400", "satT_", "T", -250, nullptr},
    {"KX_H2_FE_400", "XTH_", "T", -250, nullptr},
    {"KX_H2_FE_400", "XTS_", "T", -250, nullptr},
    {"KX_O2_FE_400", "TX_", "T", -183, nullptr},
    {"KX_O2_FE_400", "satT_", "T", -183, nullptr},
    {"KX_O2_FE_400", "XTH_", "T", -183, nullptr},
    {"KX_O2_FE_400", "XTS_", "T", -183, nullptr},
    {"KX_N2_FE_400", "TX_", "T", -196, nullptr},
    {"KX_N2_FE_400", "satT_", "T", -196, nullptr},
    {"KX_N2_FE_400", "XTH_", "T", -196, nullptr},
    {"KX_N2_FE_400", "XTS_", "T", -196, nullptr},
    {"KX_Ar_FE_400", "TX_", "T", -186, nullptr},
    {"KX_Ar_FE_400", "satT_", "T", -186, nullptr},
    {"KX_Ar_FE_400", "XTH_", "T", -186, nullptr},
    {"KX_Ar_FE_400", "XTS_", "T", -186, nullptr},
    // Carbon dioxide's saturation line starts at 5.2 bar(a).
    {"KX_CO2_FE_400", "PX_", "P", 20, nullptr},
    {"KX_CO2_FE_400", "satP_", "P", 20, nullptr},
    {"KX_CO2_FE_400", "XPH_", "P", 20, nullptr},
    {"KX_CO2_FE_400", "XPS_", "P", 20, nullptr},
    // Water: the melting line at -10 °C (1,000 bar), the sublimation line
    // below the triple point.
    {"KX_WS_IA95_400", "meltT_", "T", -10, nullptr},
    {"KX_WS_IA95_400", "TXmelt_", "T", -10, nullptr},
    {"KX_WS_IA95_400", "meltP_", "P", 1000, nullptr},
    {"KX_WS_IA95_400", "PXmelt_", "P", 1000, nullptr},
    {"KX_WS_IA95_400", "sublT_", "T", -10, nullptr},
    {"KX_WS_IA95_400", "TXsubl_", "T", -10, nullptr},
    {"KX_WS_IA95_400", "sublP_", "P", 0.001, nullptr},
    {"KX_WS_IA95_400", "PXsubl_", "P", 0.001, nullptr},
    // VP1 liquid at 200 °C.
    {"KX_VP1_WE_400", "", "T", 200, nullptr},
    {"KX_VP1_WE_400", "", "x", 0.5, nullptr},
    {"KX_VP1_WE_400", "", "h", 0, "=HPT_"},
    {"KX_VP1_WE_400", "", "s", 0, "=SPT_"},
    {"KX_VP1_WE_400", "XTH_", "h", 0, "=HTX_"},
    {"KX_VP1_WE_400", "XTS_", "s", 0, "=STX_"},
    {"KX_VP1_WE_400", "XPH_", "h", 0, "=HPX_"},
    {"KX_VP1_WE_400", "XPS_", "s", 0, "=SPX_"},
    // Ammonia-water: 30 mol% at 10 bar(a) and 100 °C, between its bubble
    // and dew points.
    {"KX_AqNH3_WE_400", "", "P", 10, nullptr},
    {"KX_AqNH3_WE_400", "", "T", 100, nullptr},
    {"KX_AqNH3_WE_400", "", "X", 30, nullptr},
    {"KX_AqNH3_WE_400", "", "H", 0, "=HPTX_"},
    {"KX_AqNH3_WE_400", "", "S", 0, "=SPTX_"},
    {"KX_AqNH3_FE_400", "", "P", 10, nullptr},
    {"KX_AqNH3_FE_400", "", "X", 30, nullptr},
    {"KX_AqNH3_FE_400", "", "D", 0, "=DPTX_"},
    // Lithium bromide-water: 50 mass% at 0.1 bar(a) and 50 °C (the other
    // library: 10 mol%).
    {"KX_AqLiBr_FE_400", "", "P", 0.1, nullptr},
    {"KX_AqLiBr_FE_400", "", "T", 50, nullptr},
    {"KX_AqLiBr_FE_400", "", "X", 50, nullptr},
    {"KX_AqLiBr_FE_400", "", "FracType", 0, "MASS%"},
    {"KX_AqLiBr_FE_400", "", "H", 0, "=HPTX_"},
    {"KX_AqLiBr_FE_400", "", "S", 0, "=SPTX_"},
    {"KX_AqLiBr_WE_400", "", "T", 50, nullptr},
    {"KX_AqLiBr_WE_400", "", "X", 10, nullptr},
    {"KX_AqLiBr_WE_400", "", "H", 0, "=HTX_"},
    {"KX_AqLiBr_WE_400", "", "S", 0, "=STX_"},
    // Seawater of 35 at sea level (bar(g)); the inverses and the freezing
    // point of the IAPWS library take bar(a).
    {"KX_SW_EOS_400", "", "P", 0, nullptr},
    {"KX_SW_EOS_400", "", "Sa", 35, nullptr},
    {"KX_SW_EOS_400", "", "Co", 0, "=CoSaPT_"},
    {"KX_SW_EOS_400", "", "H", 0, "=HPTSa_"},
    {"KX_SW_EOS_400", "", "S", 0, "=SPTSa_"},
    {"KX_SW_IA08_400", "", "P", 0, nullptr},
    {"KX_SW_IA08_400", "", "Sa", 35, nullptr},
    {"KX_SW_IA08_400", "", "Co", 0, "=CoSaPT_"},
    {"KX_SW_IA08_400", "", "H", 0, "=HPTSa_"},
    {"KX_SW_IA08_400", "", "S", 0, "=SPTSa_"},
    {"KX_SW_IA08_400", "TfPSa_", "P", 1.01325, nullptr},
    {"KX_SW_IA08_400", "TPHSa_", "P", 1.01325, nullptr},
    {"KX_SW_IA08_400", "TPSSa_", "P", 1.01325, nullptr},
    {"KX_SW_IA08_400", "HPSSa_", "P", 1.01325, nullptr},
    {"KX_SW_MIT_400", "", "P", 0, nullptr},
    {"KX_SW_MIT_400", "", "Sa", 35, nullptr},
    {"KX_SW_MIT_400", "", "Co", 0, "=CoSaPT_"},
    {"KX_SW_MIT_400", "", "H", 0, "=HTSa_"},
    {"KX_SW_MIT_400", "", "S", 0, "=STSa_"},
    {"KX_SW_MIT_400", "TbPSa_", "P", 0.5, nullptr},
    // Natural gas (90 % methane, 10 % ethane) at 50 bar(a); heating values
    // at the reference temperature 25 °C.
    {"KX_NG_ISO2_400", "", "P", 50, nullptr},
    {"KX_NG_ISO2_400", "HV_", "T", 25, nullptr},
    {"KX_NG_ISO1_400", "", "P", 50, nullptr},
    {"KX_NG_ISO1_400", "HV_", "T", 25, nullptr},
    {"KX_NG_ISO1_400", "", "IncludeCO2", 1, nullptr},
    {"KX_NG_ISO1_400", "", "A1", 50, nullptr},  // SGERG-88: P, T, HHV, Dr, xCO2, xH2
    {"KX_NG_ISO1_400", "", "A2", 20, nullptr},
    {"KX_NG_ISO1_400", "", "A3", 40, nullptr},
    {"KX_NG_ISO1_400", "", "A4", 0.6, nullptr},
    {"KX_NG_ISO1_400", "", "A5", 1, nullptr},
    {"KX_NG_ISO1_400", "", "A6", 0, nullptr},
    {"KX_NG_ISO1_400", "", "Dr", 0.6, nullptr},
    {"KX_NG_ISO1_400", "", "xCO2", 1, nullptr},
    {"KX_NG_ISO1_400", "", "xN2", 1, nullptr},
    {"KX_GAS_LK_400", "", "P", 50, nullptr},
    {"KX_GAS_LK_400", "HV_", "T", 25, nullptr},
    // Flue gas at 300 °C.
    {"KX_FG_VDI_400", "", "T", 300, nullptr},
    {"KX_FG_VDI_400", "", "Comp", 0, "@FlueGas"},
    {"KX_FG_VDI_400", "", "Source", 0, "@FlueGas"},
    {"KX_FG_VDI_400", "", "Dest", 0, "@Out"},
    {"KX_FG_VDI_400", "", "Dissociation", 0, nullptr},
    {"KX_FG_VDI_400", "", "VapourOnly", 0, nullptr},
    {"KX_FG_PTC_400", "", "T", 300, nullptr},
    {"KX_FG_PTC_400", "", "TRef", 25, nullptr},
    {"KX_FG_PTC_400", "", "Comp", 0, "@FlueGas"},
    {"KX_FG_PTC_400", "", "VapourOnly", 0, nullptr},
    // Humid air, a gas burner and a flue-gas chiller.
    {"KX_Procs_400", "", "Comp", 0, "@Out"},
    {"KX_Procs_400", "", "Standard", 0, ""},
    {"KX_Procs_400", "", "P", 1.01325, nullptr},
    {"KX_Procs_400", "", "RH", 50, nullptr},
    {"KX_Procs_400", "", "Tdb", 25, nullptr},
    {"KX_Procs_400", "", "B", 1.01325, nullptr},
    {"KX_Procs_400", "", "Tdew", 10, nullptr},
    {"KX_Procs_400", "", "Twb", 18, nullptr},
    {"KX_Procs_400", "", "MAir", 20, nullptr},
    {"KX_Procs_400", "", "AirComp", 0, "@Air"},
    {"KX_Procs_400", "", "MNG", 1, nullptr},
    {"KX_Procs_400", "", "NGComp", 0, "@NaturalGas"},
    {"KX_Procs_400", "", "MWS", 0, nullptr},
    {"KX_Procs_400", "", "O2", 3, nullptr},
    {"KX_Procs_400", "", "O2Method", 0, nullptr},
    {"KX_Procs_400", "", "Further", 0, "@Out"},
    {"KX_Procs_400", "", "FGComp", 0, "@Out"},
    {"KX_Procs_400", "", "MIn", 10, nullptr},
    {"KX_Procs_400", "", "PIn", 1.01325, nullptr},
    {"KX_Procs_400", "", "TIn", 150, nullptr},
    {"KX_Procs_400", "", "POut", 1, nullptr},
    {"KX_Procs_400", "", "CompIn", 0, "@FlueGas"},
    {"KX_Procs_400", "", "TSet", 30, nullptr},
    {"KX_Procs_400", "", "CompOut", 0, "@Out"},
    {"KX_Procs_400", "", "MOut", 0, "@Out"},
    {"KX_Procs_400", "", "TOut", 0, "@Out"},
    {"KX_Procs_400", "", "Q", 0, "@Out"},
    // The sun over Golden, Colorado (the algorithm's own example).
    {"KX_SOL_NREL_400", "", "Longitude", -105.1786, nullptr},
    {"KX_SOL_NREL_400", "", "Latitude", 39.742476, nullptr},
    {"KX_SOL_NREL_400", "", "Time", 37561.5, nullptr},
    {"KX_SOL_NREL_400", "", "TimeZone", -7, nullptr},
    {"KX_SOL_NREL_400", "", "DaylightSaving", 0, nullptr},
    {"KX_SOL_NREL_400", "", "DeltaT", 67, nullptr},
    {"KX_SOL_NREL_400", "", "Height", 1830.14, nullptr},
    {"KX_SOL_NREL_400", "", "Pressure", 0.82, nullptr},
    {"KX_SOL_NREL_400", "", "Temperature", 11, nullptr},
    {"KX_SOL_NREL_400", "", "PlaneSlope", 30, nullptr},
    {"KX_SOL_NREL_400", "", "PlaneAzimuth", -10, nullptr},
    // A corner-tapped orifice in a steel pipe of 0.1 m, gas at 10 bar(a).
    {"KX_FLOW_400", "", "Device", 0, "OP_CORNER"},
    {"KX_FLOW_400", "", "Material", 0, "Carbon steel"},
    {"KX_FLOW_400", "", "PipeMaterial", 0, "1.2E-5"},
    {"KX_FLOW_400", "", "DeviceMaterial", 0, "Carbon steel"},
    {"KX_FLOW_400", "", "Group", 0, "B"},
    {"KX_FLOW_400", "", "GroupAlpha60", 0, "A"},
    {"KX_FLOW_400", "", "Table", 0, "@FlowTable"},
    {"KX_FLOW_400", "", "P", 10, nullptr},
    {"KX_FLOW_400", "", "DP", 100, nullptr},
    {"KX_FLOW_400", "", "Rho", 8, nullptr},
    {"KX_FLOW_400", "", "DV", 1.8e-5, nullptr},
    {"KX_FLOW_400", "", "K", 1.4, nullptr},
    {"KX_FLOW_400", "", "D20Pipe", 0.1, nullptr},
    {"KX_FLOW_400", "", "D20Dev", 0.05, nullptr},
    {"KX_FLOW_400", "", "Beta", 0.5, nullptr},
    {"KX_FLOW_400", "", "M", 1, nullptr},
    {"KX_FLOW_400", "", "DPipe", 0.1, nullptr},
    {"KX_FLOW_400", "", "DDev", 0.05, nullptr},
    {"KX_FLOW_400", "", "D", 0.07, nullptr},
    {"KX_FLOW_400", "", "Eps", 0.99, nullptr},
    {"KX_FLOW_400", "", "Re", 1e5, nullptr},
    {"KX_FLOW_400", "", "C", 0.6, nullptr},
    {"KX_FLOW_400", "", "V", 0.01, nullptr},
    {"KX_FLOW_400", "MVD_", "Rho", 850, nullptr},
    {"KX_FLOW_400", "D_TO_D20_", "D", 0.1, nullptr},
    {"KX_FLOW_400", "D20_TO_D_", "D", 0.1, nullptr},
    {"KX_FLOW_400", "D_TO_D20_", "T", 120, nullptr},
    {"KX_FLOW_400", "D20_TO_D_", "T", 120, nullptr},
    {"KX_FLOW_400", "C_CAL_", "Re", 2e5, nullptr},
    {"KX_FLOW_400", "LH_DIN_DT_", "T", 25, nullptr},
    {"KX_FLOW_400", "LH_API_DPT_", "T", 25, nullptr},
    {"KX_FLOW_400", "", "Do", 850, nullptr},
    {"KX_FLOW_400", "", "To", 15, nullptr},
    {"KX_FLOW_400", "", "Po", 1.01325, nullptr},
    {"KX_FLOW_400", "", "Pv", 0, nullptr},
    {"KX_FLOW_400", "", "Pvo", 0, nullptr},
    // y = x² through 1 ... 4; 1 + 2x + 3x².
    {"KX_MATH_400", "", "X", 2.5, nullptr},
    {"KX_MATH_400", "", "XRef", 1.5, nullptr},
    {"KX_MATH_400", "", "Table", 0, "@Table"},
    {"KX_MATH_400", "", "Coefficients", 0, "@Coefficients"},
    {"KX_MATH_400", "", "IntType", 0, "LIN"},
    {"KX_MATH_400", "", "Extrapolate", 0, nullptr},
    {"KX_MATH_400", "", "RefType", 0, "DIFF"},  // so that XRef is read
};

// A second state for the single-phase functions of pressure with
// temperature, enthalpy or entropy (and their flashes) of the libraries
// whose range reaches it: 100 bar(a) and 120 °C, a dense fluid for most of
// them, so that the sweep also meets the limits of that part of the range.
const TSetting kSecondState[] = {
    {"*", "", "P", 100, nullptr},
    {"*", "", "T", 120, nullptr},
    {"KX_O2_FE_400", "", "T", 0, nullptr},     // oxygen's equation ends at 300 K
    {"KX_NG_ISO2_400", "VPT_", "T", 30, nullptr},  // the viscosities end at 40 °C
    {"KX_VP1_WE_400", "", "P", 10, nullptr},
    {"KX_VP1_WE_400", "", "T", 300, nullptr},
};
const std::set<std::string> kSecondStateLibraries = {
    "KX_H2_FE_400",   "KX_O2_FE_400",       "KX_R134a_FE_400",   "KX_R32_FE_400",   "KX_R1234zeE_FE_400",
    "KX_NH3_FE_400",  "KX_R22_FE_400",      "KX_R123_FE_400",    "KX_R152a_FE_400", "KX_R1234yf_FE_400",
    "KX_R290_FE_400", "KX_N2_FE_400",       "KX_Ar_FE_400",      "KX_CO2_FE_400",   "KX_WS_IA95_400",
    "KX_WS_IF97_400", "KX_NG_ISO2_400",     "KX_GAS_LK_400",     "KX_VP1_WE_400"};

bool HasSecondState(const TSweepExport& e) {
    const std::string name(e.name);
    if (!kSecondStateLibraries.count(e.library) || name.size() < 4) return false;
    const std::string letters = name.substr(name.size() - 3, 2);  // "PT" of ..._HPT_
    return letters == "PT" || letters == "PH" || letters == "PS";
}

const TSetting* FindIn(std::span<const TSetting> settings, const TSweepExport& e, const std::string& param) {
    const std::string name(e.name), library(e.library);
    const TSetting* best = nullptr;
    int bestRank = -1;
    for (const TSetting& s : settings) {
        if (param != s.param) continue;
        const bool ownLibrary = library == s.library;
        if (!ownLibrary && std::string(s.library) != "*") continue;
        const std::string suffix(s.suffix);
        if (suffix.size() > name.size() || name.compare(name.size() - suffix.size(), suffix.size(), suffix) != 0)
            continue;
        const int rank = static_cast<int>(suffix.size()) * 2 + (ownLibrary ? 1 : 0);
        if (rank > bestRank) best = &s, bestRank = rank;
    }
    return best;
}

// The valid value of a parameter in the first state (0) or the second (1).
const TSetting* FindSetting(const TSweepExport& e, const std::string& param, int state = 0) {
    const TSetting* second = state == 1 && HasSecondState(e) ? FindIn(kSecondState, e, param) : nullptr;
    return second ? second : FindIn(kSettings, e, param);
}

// The arguments of one call with their storage.
struct TPrepared {
    TSweepCall call;
    std::vector<std::vector<double>> arrays;
    std::vector<std::vector<unsigned char>> texts;
    kx::TD1Table table;
    kx::TD1Table* tableRef = &table;
    kx::TD1Array coefficients;
    kx::TD1Array* coefficientsRef = &coefficients;
    std::vector<std::size_t> numbers;  // indices of the numeric arguments
    std::string missing;               // parameters without a valid value
};

std::unique_ptr<TPrepared> Prepare(const TSweepExport& e, int depth = 0, int state = 0);

struct TOutcome {
    double value;
    bool failed;
    std::int32_t code;  // -1 where the code is taken by value
    std::string msg;
};

TOutcome CallExport(const TSweepExport& e, TPrepared& p, std::int32_t capacity = 255) {
    unsigned char m[512];
    std::memset(m, 0xA5, sizeof m);
    m[0] = 7;  // a stale message
    p.call.msg = m;
    p.call.msgMax = capacity;
    const TSweepAnswer a = e.call(p.call);
    TOutcome o{a.value, false, a.code, std::string(reinterpret_cast<char*>(m + 1), m[0])};
    o.failed = a.codeByValue ? !o.msg.empty() : a.code != 0;
    return o;
}

// The export of e's library that ends in suffix and shares the longest
// beginning with e's name.
const TSweepExport* Sibling(const TSweepExport& e, const std::string& suffix) {
    const std::string name(e.name);
    const TSweepExport* best = nullptr;
    std::size_t bestShared = 0;
    for (const TSweepExport& s : SweepExports()) {
        const std::string other(s.name);
        if (std::string(s.library) != e.library || other.size() < suffix.size() ||
            other.compare(other.size() - suffix.size(), suffix.size(), suffix) != 0)
            continue;
        const std::size_t shared =
            std::mismatch(name.begin(), name.end(), other.begin(), other.end()).first - name.begin();
        if (!best || shared > bestShared) best = &s, bestShared = shared;
    }
    return best;
}

std::unique_ptr<TPrepared> Prepare(const TSweepExport& e, int depth, int state) {
    auto p = std::make_unique<TPrepared>();
    const std::size_t n = e.params.size() - 3;
    p->call.args.resize(n);
    p->arrays.reserve(n);
    p->texts.reserve(n);
    if (std::string(e.library) == "KX_FLOW_400") {
        p->table.AddxyDataPair(1e4, 0.6);  // a calibration C(Re)
        p->table.AddxyDataPair(1e7, 0.62);
    } else {
        for (double x : {1.0, 2.0, 3.0, 4.0}) p->table.AddxyDataPair(x, x * x);
    }
    for (double c : {1.0, 2.0, 3.0}) p->coefficients.AddValue(c);
    for (std::size_t i = 0; i < n; ++i) {
        const std::string& param = e.params[i];
        TSweepArg& a = p->call.args[i];
        const TSetting* s = FindSetting(e, param, state);
        if (!s) {
            p->missing += param + " ";
            continue;
        }
        const std::string text(s->text ? s->text : "");
        if (!s->text || text[0] == '=') {
            a.number = s->number;
            if (s->text) {
                const TSweepExport* from = Sibling(e, text.substr(1));
                std::unique_ptr<TPrepared> q = from && depth < 2 ? Prepare(*from, depth + 1, state) : nullptr;
                const TOutcome o = q ? CallExport(*from, *q) : TOutcome{0, true, -1, "no such export"};
                if (o.failed) p->missing += param + " (" + text + ": " + o.msg + ") ";
                a.number = o.value;
            }
            a.flag = static_cast<std::uint8_t>(a.number);
            p->numbers.push_back(i);
        } else if (text == "@Table" || text == "@FlowTable") {
            a.object = &p->tableRef;
        } else if (text == "@Coefficients") {
            a.object = &p->coefficientsRef;
        } else if (text == "@Result") {
            // the call's own text result buffer
        } else if (!text.empty() && text[0] == '@') {
            std::vector<double> v = kArrays.at(text);
            v.resize(64, 0.0);
            p->arrays.push_back(v);
            a.array = p->arrays.back().data();
        } else {
            std::vector<unsigned char> t(256, 0);
            t[0] = static_cast<unsigned char>(text.size());
            std::memcpy(t.data() + 1, text.data(), text.size());
            p->texts.push_back(t);
            a.text = p->texts.back().data();
        }
    }
    return p;
}

std::string Describe(const TSweepExport& e, const TPrepared& p) {
    std::ostringstream s;
    s.precision(17);
    s << e.name << "(";
    for (std::size_t i = 0; i < p.call.args.size(); ++i) {
        if (i) s << ", ";
        s << e.params[i];
        if (std::find(p.numbers.begin(), p.numbers.end(), i) != p.numbers.end())
            s << "=" << p.call.args[i].number;
    }
    return s.str() + ")";
}

std::vector<std::string> Libraries() {
    std::set<std::string> s;
    for (const TSweepExport& e : SweepExports()) s.insert(e.library);
    return {s.begin(), s.end()};
}

class Sweep : public ::testing::TestWithParam<std::string> {};

// Exports that answer no state: their methods are not available, and they
// say so ("Method not available.").
const std::set<std::string> kNeverAnswers = {"KX_NG_SGERGB_ZPT_", "KX_NG_SGERGC_ZPT_", "KX_NG_SGERGD_ZPT_",
                                             "KX_NG_EN_MN_"};

// Every export answers at its valid state.
TEST_P(Sweep, ValidStateAnswers) {
    for (const TSweepExport& e : SweepExports()) {
        if (GetParam() != e.library || kNeverAnswers.count(e.name)) continue;
        for (int state = 0; state < (HasSecondState(e) ? 2 : 1); ++state) {
            auto p = Prepare(e, 0, state);
            if (!p->missing.empty()) {
                ADD_FAILURE() << e.name << " has no valid value for " << p->missing;
                continue;
            }
            const TOutcome o = CallExport(e, *p);
            EXPECT_FALSE(o.failed) << Describe(e, *p) << ": code " << o.code << ", " << o.msg;
            EXPECT_EQ(o.msg, "") << Describe(e, *p);
            EXPECT_TRUE(std::isfinite(o.value)) << Describe(e, *p);
        }
    }
}

// ---------------------------------------------------------------------------
// The hostile sweep.

struct TFinding {
    std::string cls;  // the class of fault
    std::string export_name;
    std::string param;
    std::string text;
};

// Findings that are kept on purpose, each with its reason. A row matches
// an export whose name ends in `suffix` (of the library, or of every
// library with "*"), one parameter or every one (""), one class.
struct TAllowed {
    const char* library;
    const char* suffix;
    const char* param;
    const char* cls;
    const char* reason;
};

const TAllowed kAllowed[] = {
    // Kept as the library's description prescribes.
    {"KX_AqLiBr_FE_400", "uwPTX_", "P", "huge",
     "the chemical potentials accept any pressure: the Gibbs equation is evaluated at it (no pressure check)"},
    {"KX_AqLiBr_FE_400", "uLiBrPTX_", "P", "huge", "as uwPTX: any pressure"},
    {"KX_AqLiBr_FE_400", "", "X", "limit outside",
     "the composition's upper limit is checked on the mole fraction (45.35 mol%, TcrX 46.13 mol%) and printed as "
     "that number whatever the fraction type of X; with X in mass% the printed limit is not X's"},
    {"KX_SW_EOS_400", "SaCoPT_", "", "value",
     "the salinity from conductivity returns the computed salinity beside its salinity range message"},
    {"*", "CheckSum_", "Comp", "composition",
     "the check sum answers whether the fractions add up to 100 (false here); single fractions are not tested"},
    {"*", "Check_", "Comp", "composition", "the limit check answers with the text of the limits the gas breaks"},
    {"KX_FG_VDI_400", "Copy_Comp_", "Source", "composition", "the copy copies the numbers as they are"},
    {"*", "MM_", "Comp", "composition",
     "the molar mass divides by the sum of the fractions, and is 0 without a message for a sum not above 0"},
    {"*", "R_", "Comp", "composition", "the gas constant divides by the sum of the fractions, as the molar mass"},
    {"*", "HV_", "Comp", "composition",
     "the heating values take the fractions as passed, unnormalised and unchecked (a sum of 50 halves them)"},
    {"KX_NG_ISO1_400", "_Ratio_", "Comp", "composition",
     "the atom ratios divide by the sum of the fractions and have no range check"},
    {"KX_FG_VDI_400", "", "Comp", "composition",
     "the property exports and flashes neither normalise nor test the composition: the caller converts it first"},
    {"KX_GAS_LK_400", "", "Comp", "composition", "as the flue gas: the composition is the caller's to convert"},
    {"KX_FG_PTC_400", "", "Comp", "composition",
     "the stand-in scales the composition to 100 mol% first (its stated rule): only the proportions count"},
    {"KX_Procs_400", "", "", "composition",
     "the process balances take the fractions in proportion to their sum (negative ones refused)"},
    {"KX_WS_IF97_400", "TsatP_", "P", "tiny pressure",
     "the saturation-temperature equation has no lower limit; from about 5.7e-8 bar down it takes the square "
     "root of a negative number and ends with code 1 and \"Unknown error.\", as its description states"},
};

bool Allowed(const TFinding& f, const std::string& library) {
    for (const TAllowed& a : kAllowed) {
        const std::string suffix(a.suffix);
        if (!*a.cls) continue;
        if (std::string(a.library) != "*" && library != a.library) continue;
        if (f.cls != a.cls || (*a.param && f.param != a.param)) continue;
        if (f.export_name.size() >= suffix.size() &&
            f.export_name.compare(f.export_name.size() - suffix.size(), suffix.size(), suffix) == 0)
            return true;
    }
    return false;
}

// The origin an export's messages begin with: its name without the
// trailing underscore, or the worksheet name the library uses for it.
std::string Origin(const TSweepExport& e) {
    const std::string name(e.name);
    static const std::map<std::string, std::string> kOwnOrigin = {
        {"KX_NG_SGERGA_ZPT_", "KX_NG_SGERG88A_ZPT"},
        {"KX_NG_SGERGB_ZPT_", "KX_NG_SGERG88B_ZPT"},
        {"KX_NG_SGERGC_ZPT_", "KX_NG_SGERG88C_ZPT"},
        {"KX_NG_SGERGD_ZPT_", "KX_NG_SGERG88D_ZPT"},
    };
    const auto it = kOwnOrigin.find(name);
    if (it != kOwnOrigin.end()) return it->second;
    // The composition conversions and copies write under the caller's
    // origin text; the check sums under "<library>_CHECK_SUM".
    if (std::find(e.params.begin(), e.params.end(), "Origin") != e.params.end()) return "Sweep";
    const std::string sum = "CheckSum_";
    if (name.size() > sum.size() && name.compare(name.size() - sum.size(), sum.size(), sum) == 0)
        return name.substr(0, name.size() - sum.size()) + "CHECK_SUM";
    return name.substr(0, name.size() - 1);
}

// Whether a message begins with the origin; letter case aside, since the
// composition limit checks write "<library>_CHECK; " and, for an
// unexpected failure, "<library>_Check; Unknown Error.".
bool UnderOrigin(const std::string& msg, const std::string& origin) {
    if (msg.size() < origin.size()) return false;
    for (std::size_t i = 0; i < origin.size(); ++i)
        if (std::toupper(static_cast<unsigned char>(msg[i])) != std::toupper(static_cast<unsigned char>(origin[i])))
            return false;
    return true;
}

// The quantity a range message names, and the parameters that carry it
// (in the flow library D is a diameter).
bool Carries(const std::string& quantity, const std::string& param, const std::string& library = "") {
    if (library == "KX_FLOW_400" && param == "D") return false;
    static const std::map<std::string, std::set<std::string>> kCarriers = {
        {"Temperature", {"T", "Temperature", "TRef", "To", "A2"}},
        {"Dry Bulb Temperature", {"Tdb"}},
        {"Wet Bulb Temperature", {"Twb"}},
        {"Dew Point Temperature", {"Tdew"}},
        {"Inlet Temperature", {"TIn"}},
        {"Setpoint", {"TSet"}},
        {"Pressure", {"P", "Pressure", "PIn", "POut", "B", "Po", "A1"}},
        {"Pressure Differential", {"DP"}},
        {"Enthalpy", {"H", "h"}},
        {"Entropy", {"S", "s"}},
        {"Vapour Fraction", {"X", "x"}},
        {"Fraction", {"X"}},  // the aqueous solutions' composition
        {"Ice Fraction", {"X"}},
        {"Density", {"D", "Rho"}},
        {"Observed Density", {"Do"}},
        {"Dynamic Viscosity", {"DV"}},
        {"Isentropic Exponent", {"K"}},
        {"Salinity", {"Sa"}},
        {"Conductivity", {"Co"}},
        {"Relative Humidity", {"RH"}},
        {"Height", {"Height"}},
        {"Time Zone", {"TimeZone"}},
        {"Delta t", {"DeltaT"}},
        {"Plane Angle", {"PlaneSlope", "PlaneAzimuth"}},
        {"HHV", {"A3"}},
        {"Dr", {"Dr", "A4"}},
        {"xCO2", {"xCO2", "A5"}},
        {"xH2", {"A6"}},
        {"NG Flow", {"MNG"}},
        {"WS Flow", {"MWS"}},
    };
    const auto it = kCarriers.find(quantity);
    if (it != kCarriers.end()) return it->second.count(param) > 0;
    return quantity == param;  // Time, Longitude, Latitude, Beta, O2, xN2
}

// A range message: "<origin>; <quantity> lower than [or equal to] minimum
// value of <limit> <unit>." (or higher ... maximum).
struct TLimit {
    std::string quantity;
    bool upper;
    double value;
    double halfUnit;  // half the unit of the last printed digit
};

std::optional<TLimit> ParseLimit(const std::string& msg) {
    const std::size_t semi = msg.rfind("; ");  // after a nested origin too
    if (semi == std::string::npos) return std::nullopt;
    const std::string rest = msg.substr(semi + 2);
    for (const char* phrase : {" lower than minimum value of ", " lower than or equal to minimum value of ",
                               " higher than maximum value of ", " higher than or equal to maximum value of "}) {
        const std::size_t at = rest.find(phrase);
        if (at == std::string::npos) continue;
        const char* number = rest.c_str() + at + std::strlen(phrase);
        char* end = nullptr;
        const double v = std::strtod(number, &end);
        if (end == number) return std::nullopt;
        const double magnitude = std::fabs(v) > 0 ? std::floor(std::log10(std::fabs(v))) : 0;
        const double unit = std::max(1e-3, std::pow(10.0, magnitude - 5));
        return TLimit{rest.substr(0, at), phrase[1] == 'h', v, unit / 2};
    }
    return std::nullopt;
}

bool IsPressure(const std::string& param) { return Carries("Pressure", param); }

// A physical quantity has bounds: pressure, temperature, enthalpy, entropy,
// density, a fraction or salinity, a height. (Diameters, flows, viscosities
// and the like are only checked for non-finite values.)
bool Physical(const std::string& param, const std::string& library) {
    static const char* const kQuantities[] = {"Temperature", "Pressure", "Enthalpy", "Entropy", "Vapour Fraction",
                                              "Density", "Salinity", "Height"};
    static const std::set<std::string> kFractions = {"RH", "xCO2", "xN2", "O2", "A5", "A6", "Dr"};
    for (const char* q : kQuantities)
        if (Carries(q, param, library)) return true;
    return kFractions.count(param) > 0;
}

const double kHostile[] = {kNaN, kInf, -kInf, 1e300, -1e300, 5e-324, 1e-300};

struct TSweepStats {
    long calls = 0;
    long limitChecks = 0;
};

std::vector<TFinding> SweepExport(const TSweepExport& e, TSweepStats& stats, int state) {
    std::vector<TFinding> found;
    const std::string origin = Origin(e);
    auto add = [&](const std::string& cls, const std::string& param, const std::string& text) {
        found.push_back({cls, e.name, param, text});
    };
    auto base = Prepare(e, 0, state);
    // The form of every answer.
    auto checkForm = [&](const TOutcome& o, const std::string& param, const std::string& where) {
        if (!o.failed) {
            if (!std::isfinite(o.value)) add("form", param, where + " answers " + std::to_string(o.value));
            if (!o.msg.empty()) add("form", param, where + " answers with the message " + o.msg);
        } else {
            if (!UnderOrigin(o.msg, origin)) add("origin", param, where + ": \"" + o.msg + "\"");
            if (o.value != 0) add("value", param, where + " fails with the value " + std::to_string(o.value));
            if (!o.msg.empty() && o.msg.find("; ") == std::string::npos)
                add("form", param, where + ": a message without its text: " + o.msg);
        }
    };
    for (std::size_t k = 0; k < base->call.args.size(); ++k) {
        if (e.kinds[k] != 'd') continue;
        const std::string& param = e.params[k];
        const double valid = base->call.args[k].number;
        for (double v : kHostile) {
            base->call.args[k].number = v;
            const TOutcome o = CallExport(e, *base);
            ++stats.calls;
            const std::string where = Describe(e, *base);
            checkForm(o, param, where);
            if (!o.failed && !std::isfinite(v)) add("nonfinite", param, where + " answers " + std::to_string(o.value));
            if (!o.failed && std::fabs(v) == 1e300 && Physical(param, e.library))
                add("huge", param, where + " answers " + std::to_string(o.value));
            if (o.failed && IsPressure(param) && v > 0 && v < 1e-200 &&
                (o.msg.find("nknown") != std::string::npos || o.msg.find("onvergence") != std::string::npos))
                add("tiny pressure", param, where + ": " + o.msg);
            // A stated limit of this parameter, from both sides of its
            // rounding; where the call just inside meets a narrower limit of
            // the same quantity (a range that depends on the state), that
            // one is tried in turn.
            std::optional<TLimit> limit = o.failed ? ParseLimit(o.msg) : std::nullopt;
            std::string stated = o.msg;
            for (int narrower = 0; limit && Carries(limit->quantity, param, e.library) && narrower < 4; ++narrower) {
                const double step =
                    1.5 * limit->halfUnit + 4 * std::numeric_limits<double>::epsilon() * std::fabs(limit->value);
                const double outside = limit->upper ? limit->value + step : limit->value - step;
                const double inside = limit->upper ? limit->value - step : limit->value + step;
                base->call.args[k].number = outside;
                const TOutcome out = CallExport(e, *base);
                checkForm(out, param, Describe(e, *base));
                if (!out.failed)
                    add("limit outside", param,
                        Describe(e, *base) + " answers " + std::to_string(out.value) + " beyond \"" + stated + "\"");
                base->call.args[k].number = inside;
                const TOutcome in = CallExport(e, *base);
                checkForm(in, param, Describe(e, *base));
                stats.calls += 2;
                ++stats.limitChecks;
                if (!in.failed) break;
                // Inside, the call may meet another argument's limit or a
                // condition of the state, but not the same limit again, nor
                // a failure of its own arithmetic.
                const std::optional<TLimit> next = ParseLimit(in.msg);
                if (in.msg == stated || in.msg.find("nknown") != std::string::npos ||
                    in.msg.find("onvergence") != std::string::npos)
                    add("limit inside", param, Describe(e, *base) + " fails inside \"" + stated + "\": " + in.msg);
                if (!next || next->quantity != limit->quantity || next->upper != limit->upper ||
                    next->value == limit->value)
                    break;
                limit = next;
                stated = in.msg;
            }
        }
        base->call.args[k].number = valid;
    }
    // The numbers of a composition: its first fraction (present in the valid
    // state) and its sixth (absent), each hostile in turn. A fraction is a
    // physical quantity: a non-finite or huge one never answers.
    for (std::size_t k = 0; k < base->call.args.size(); ++k) {
        const TSetting* s = e.kinds[k] == 'a' ? FindSetting(e, e.params[k], state) : nullptr;
        if (!s || std::string(s->text) == "@Out") continue;
        for (std::size_t element : {0, 5}) {
            for (double v : kHostile) {
                auto p = Prepare(e, 0, state);
                p->call.args[k].array[element] = v;
                const TOutcome o = CallExport(e, *p);
                ++stats.calls;
                std::ostringstream where;
                where << Describe(e, *p) << " with " << e.params[k] << "[" << element << "] = " << v;
                checkForm(o, e.params[k], where.str());
                if (!o.failed && (!std::isfinite(v) || std::fabs(v) == 1e300))
                    add("composition", e.params[k], where.str() + " answers " + std::to_string(o.value));
            }
        }
    }
    return found;
}

TEST_P(Sweep, HostileNumbersGiveACodeAndTheirMessage) {
    TSweepStats stats;
    int exports = 0;
    std::map<std::string, int> classes;
    for (const TSweepExport& e : SweepExports()) {
        if (GetParam() != e.library) continue;
        ++exports;
        for (int state = 0; state < (HasSecondState(e) ? 2 : 1); ++state)
            for (const TFinding& f : SweepExport(e, stats, state)) {
                if (Allowed(f, e.library)) continue;
                if (++classes[f.cls] <= 12) ADD_FAILURE() << "[" << f.cls << "] " << f.text;
            }
    }
    for (const auto& [cls, n] : classes) ADD_FAILURE() << n << " findings of class " << cls;
    std::printf("%s: %d exports, %ld calls, %ld limits tried from both sides\n", GetParam().c_str(), exports,
                stats.calls, stats.limitChecks);
}

// A missing table, text or array (a null address) is refused or read as
// empty, never followed; a missing table object is named in the message.
TEST_P(Sweep, MissingObjectsTextsAndArrays) {
    for (const TSweepExport& e : SweepExports()) {
        if (GetParam() != e.library) continue;
        const std::string origin = Origin(e);
        for (std::size_t k = 0; e.kinds[k]; ++k) {
            const char kind = e.kinds[k];
            if (kind != 'o' && kind != 't' && kind != 'a') continue;
            auto p = Prepare(e);
            p->call.args[k] = TSweepArg{};
            const TOutcome o = CallExport(e, *p);
            const std::string where = std::string(e.name) + " without " + e.params[k];
            if (o.failed) {
                EXPECT_TRUE(UnderOrigin(o.msg, origin)) << where << ": " << o.msg;
                EXPECT_EQ(o.value, 0) << where;
            } else {
                EXPECT_TRUE(std::isfinite(o.value)) << where;
                EXPECT_EQ(o.msg, "") << where;
            }
            if (kind == 'o') {
                EXPECT_TRUE(o.failed) << where;
                EXPECT_EQ(o.msg.find("nknown"), std::string::npos) << where << ": " << o.msg;
            }
        }
    }
}

// Messages cut to short capacities (0, 1 and 10 characters): the export
// writes the length byte and at most that many characters, nothing past
// them, and the cut text is the beginning of the whole one. The buffer is
// allocated to its capacity, so that the address sanitizer sees a write
// beyond it, and also checked against a fill pattern behind it.
TEST_P(Sweep, ShortMessageBuffersAreNotOverrun) {
    for (const TSweepExport& e : SweepExports()) {
        if (GetParam() != e.library) continue;
        auto p = Prepare(e);
        // A failing call: NaN in the first number, or the valid state of an
        // export without numbers.
        const auto first = std::find(p->numbers.begin(), p->numbers.end(),
                                     std::string(e.kinds).find('d') == std::string::npos ? std::size_t(-1)
                                                                                          : std::string(e.kinds).find('d'));
        if (first != p->numbers.end()) p->call.args[*first].number = kNaN;
        const TOutcome whole = CallExport(e, *p);
        for (std::int32_t capacity : {0, 1, 10}) {
            const std::size_t n = static_cast<std::size_t>(capacity) + 1;
            {
                std::unique_ptr<unsigned char[]> exact(new unsigned char[n]);
                std::memset(exact.get(), 0xA5, n);
                p->call.msg = exact.get();
                p->call.msgMax = capacity;
                e.call(p->call);
            }
            unsigned char padded[64];
            std::memset(padded, 0xA5, sizeof padded);
            p->call.msg = padded;
            p->call.msgMax = capacity;
            e.call(p->call);
            const std::string where = std::string(e.name) + " with capacity " + std::to_string(capacity);
            EXPECT_LE(padded[0], capacity) << where;
            for (std::size_t i = n; i < sizeof padded; ++i)
                if (padded[i] != 0xA5) {
                    ADD_FAILURE() << where << " wrote byte " << i;
                    break;
                }
            const std::string cut(reinterpret_cast<char*>(padded + 1), std::min<std::size_t>(padded[0], capacity));
            EXPECT_EQ(whole.msg.substr(0, cut.size()), cut) << where;
            EXPECT_EQ(cut.size(), std::min<std::size_t>(whole.msg.size(), capacity)) << where;
        }
    }
}

// ---------------------------------------------------------------------------
// What the sweep found and how each class answers now: one reproducer per
// export and input, with the code and message it gives (an empty message:
// it answers).

struct TMendedCase {
    const char* call;
    std::int32_t code;
    const char* msg;
    double (*run)(unsigned char*, std::int32_t*);
};

const unsigned char kMol[] = "\x04MOL%";
const double kFlueGas[8] = {75, 5, 1, 0, 8, 11, 0, 0};
constexpr double kDenormal = 5e-324;

const TMendedCase kMended[] = {
    // A negative ammonia fraction was taken as pure water by the bubble and
    // dew points (answering at -1 % as at 0 %).
    {"AqNH3_WE PbTX(100, -1)", 18, "KX_AqNH3_WE_PbTX; Fraction lower than minimum value of 0.000 %.",
     [](unsigned char* m, std::int32_t* c) { return KX_AqNH3_WE_PbTX_(100, -1, kMol, m, 255, c); }},
    {"AqNH3_WE TdPX(10, -inf)", 18, "KX_AqNH3_WE_TdPX; Fraction lower than minimum value of 0.000 %.",
     [](unsigned char* m, std::int32_t* c) { return KX_AqNH3_WE_TdPX_(10, -kInf, kMol, m, 255, c); }},
    {"AqNH3_WE PbTX(100, +denormal)", 0, "",  // still pure water's, like its neighbours
     [](unsigned char* m, std::int32_t* c) { return KX_AqNH3_WE_PbTX_(100, kDenormal, kMol, m, 255, c); }},
    // A denormal pressure overflowed the volume of the flue gas and of the
    // SGERG-88 virial series: "Unknown error.".
    {"FG_VDI VPT(denormal)", 4, "KX_FG_VDI_VPT; Pressure lower than minimum value of 0.000 bar(a).",
     [](unsigned char* m, std::int32_t* c) { return KX_FG_VDI_VPT_(kDenormal, 300, kFlueGas, 0, m, 255, c); }},
    {"FG_VDI DPT(1e-300)", 4, "KX_FG_VDI_DPT; Pressure lower than minimum value of 0.000 bar(a).",
     [](unsigned char* m, std::int32_t* c) { return KX_FG_VDI_DPT_(1e-300, 300, kFlueGas, 0, m, 255, c); }},
    {"FG_PTC DPT(denormal)", 4, "KX_FG_PTC_DPT; Pressure lower than minimum value of 0.000 bar(a).",
     [](unsigned char* m, std::int32_t* c) { return KX_FG_PTC_DPT_(kDenormal, 300, kFlueGas, 0, m, 255, c); }},
    {"FG_VDI VPT(1e-150)", 0, "",
     [](unsigned char* m, std::int32_t* c) { return KX_FG_VDI_VPT_(1e-150, 300, kFlueGas, 0, m, 255, c); }},
    {"NG SGERGA_ZPT(denormal, ...)", 4, "KX_NG_SGERG88A_ZPT; Pressure lower than minimum value of 0.000 bar(a).",
     [](unsigned char* m, std::int32_t* c) { return KX_NG_SGERGA_ZPT_(kDenormal, 20, 40, 0.6, 1, 0, m, 255, c); }},
    {"NG SGERGA_ZPT(1e-150, ...)", 0, "",
     [](unsigned char* m, std::int32_t* c) { return KX_NG_SGERGA_ZPT_(1e-150, 20, 40, 0.6, 1, 0, m, 255, c); }},
    // The osmotic pressure's iteration never met its tolerance below about
    // 0.01 g/kg: "Unknown error.".
    {"SW_IA08 PosmPTSa(0, 20, 1e-5)", 0, "",
     [](unsigned char* m, std::int32_t* c) { return KX_SW_IA08_PosmPTSa_(0, 20, 1e-5, m, 255, c); }},
    // A denormal outlet pressure overflowed the chiller's saturated water
    // fraction: "Unknown error."; nothing condenses there.
    {"FG_Chiller_T_OUT(POut denormal)", 0, "",
     [](unsigned char* m, std::int32_t* c) {
         double out[8], M = 0, T = 0, Q = 0;
         KX_FG_Chiller_T_OUT_(10, 1.01325, 150, kDenormal, kFlueGas, 30, nullptr, out, &M, &T, &Q, m, 255, c);
         return M;
     }},
};

TEST(Sweep, MendedFaultsAnswerSoundly) {
    for (const TMendedCase& k : kMended) {
        unsigned char m[256] = {3, 'o', 'l', 'd'};
        std::int32_t code = -1;
        const double v = k.run(m, &code);
        EXPECT_EQ(code, k.code) << k.call;
        EXPECT_EQ(std::string(reinterpret_cast<char*>(m + 1), m[0]), k.msg) << k.call;
        if (k.code) EXPECT_EQ(v, 0) << k.call;
        else EXPECT_TRUE(std::isfinite(v)) << k.call << " = " << v;
    }
    unsigned char m[256];
    std::int32_t code = -1;
    // Osmotic pressure nearly in proportion to the salinity at small
    // salinities (the ideal solution's limit, within 1 %);
    // the chiller's outlet flow is the inlet's when nothing condenses.
    const double at1e5 = KX_SW_IA08_PosmPTSa_(0, 20, 1e-5, m, 255, &code);
    const double at1e2 = KX_SW_IA08_PosmPTSa_(0, 20, 1e-2, m, 255, &code);
    EXPECT_NEAR(at1e5 / at1e2, 1e-3, 1e-5);
    double out[8], M = 0, T = 0, Q = 0;
    KX_FG_Chiller_T_OUT_(10, 1.01325, 150, kDenormal, kFlueGas, 30, nullptr, out, &M, &T, &Q, m, 255, &code);
    EXPECT_EQ(M, 10);
    EXPECT_NEAR(out[4], 8, 1e-12);
}

// The table holds every export of every library's export list.
TEST(Sweep, TableCoversEveryExportList) {
    std::set<std::string> listed, swept;
    int libraries = 0;
    for (const std::string& lib : Libraries()) {
        std::ifstream in(std::string(KX_EXPORT_LIST_DIR) + "/" + lib + ".txt");
        ASSERT_TRUE(in.good()) << lib;
        ++libraries;
        for (std::string line; std::getline(in, line);)
            if (!line.empty()) listed.insert(line);
    }
    for (const TSweepExport& e : SweepExports()) swept.insert(e.name);
    EXPECT_EQ(listed, swept);
    EXPECT_EQ(libraries, 34);
    EXPECT_EQ(swept.size(), 1129u);
}

INSTANTIATE_TEST_SUITE_P(Exports, Sweep, ::testing::ValuesIn(Libraries()),
                         [](const auto& info) { return info.param; });

}  // namespace
