// The add-in's own cost per worksheet call: a one-input, a two-input and a
// composition worksheet function called through the procedure the host
// registered (arguments as the spreadsheet hands them over), each beside the
// bare library call with the inputs already in the library's units. The
// difference is the add-in's work: unit checks, conversions, reading the
// composition ranges (the host's coercion included) and the result record.
// The unit look-ups behind it are timed on their own at the end.
#include <benchmark/benchmark.h>

#include <cstring>
#include <string>

#include "core/PropertyListObject.h"
#include "libraries/gas/KX_NG_ISO2_400/KX_NG_ISO2_400.h"
#include "platform/host/KX_Host.h"
#include "platform/outside/KX_WS_IF97_400/KX_WS_IF97_400.h"
#include "tests/libraries/gas_common/NGTestSupport.h"

namespace {

using kxhost::Host;
using Text = const unsigned char*;

// A worksheet text as the host passes a D argument: length byte, characters.
struct TArgText {
    unsigned char buf[256];
    explicit TArgText(const char* s) {
        buf[0] = static_cast<unsigned char>(std::strlen(s));
        std::memcpy(buf + 1, s, buf[0]);
    }
    operator Text() const { return buf; }
};

// The add-in loaded into the host and opened once for the whole program;
// the procedure of a worksheet function, null (with the reason) when it is
// not registered with the expected type text.
void* Procedure(benchmark::State& state, const char* name, const char* type) {
    static const bool open = [] {
        Host& h = Host::Instance();
        return h.Load(KORVELL_LIBRARY) && h.AutoOpen() == 1;
    }();
    const kxhost::Registration* r = open ? Host::Instance().Find(name) : nullptr;
    if (!r || r->TypeText != type) {
        state.SkipWithError((std::string(name) + " is not registered as " + type).c_str());
        return nullptr;
    }
    return r->Address;
}

// The record shows a number; anything else ends the benchmark.
bool Answered(benchmark::State& state, const xlOper12* r) {
    if (r && r->xltype == xltypeNum) return true;
    state.SkipWithError("the worksheet function did not answer a number");
    return false;
}

// One input: saturation pressure of water at a temperature.
void PsatT_Library(benchmark::State& state) {
    unsigned char m[256];
    std::int32_t c;
    for (auto _ : state) benchmark::DoNotOptimize(KX_WS_IF97_PsatT_(150, m, 255, &c));
}
BENCHMARK(PsatT_Library);

void PsatT_AddIn(benchmark::State& state, const char* tUnit, const char* pUnit, double t) {
    auto f = reinterpret_cast<xlOper12* (*)(double, Text, Text)>(Procedure(state, "KX_WS_IF97_PsatT", "QBDD!"));
    if (!f) return;
    const TArgText ut(tUnit), up(pUnit);
    if (!Answered(state, f(t, ut, up))) return;
    for (auto _ : state) benchmark::DoNotOptimize(f(t, ut, up));
}
BENCHMARK_CAPTURE(PsatT_AddIn, default_units, "", "", 150);
BENCHMARK_CAPTURE(PsatT_AddIn, K_and_psi, "K", "psi(a)", 423.15);

// Two inputs: enthalpy of water from pressure and temperature.
void HPT_Library(benchmark::State& state) {
    unsigned char m[256];
    std::int32_t c;
    for (auto _ : state) benchmark::DoNotOptimize(KX_WS_IF97_HPT_(10, 200, m, 255, &c));
}
BENCHMARK(HPT_Library);

void HPT_AddIn(benchmark::State& state, const char* pUnit, const char* tUnit, const char* hUnit, double p,
               double t) {
    auto f = reinterpret_cast<xlOper12* (*)(double, double, Text, Text, Text)>(
        Procedure(state, "KX_WS_IF97_HPT", "QBBDDD!"));
    if (!f) return;
    const TArgText up(pUnit), ut(tUnit), uh(hUnit);
    if (!Answered(state, f(p, t, up, ut, uh))) return;
    for (auto _ : state) benchmark::DoNotOptimize(f(p, t, up, ut, uh));
}
BENCHMARK_CAPTURE(HPT_AddIn, default_units, "", "", "", 10, 200);
BENCHMARK_CAPTURE(HPT_AddIn, bar_C_kJkg, "bar(a)", "\xB0" "C", "kJ/kg", 10, 200);
BENCHMARK_CAPTURE(HPT_AddIn, psi_F_BTUlb, "psi(a)", "\xB0" "F", "BTU/lb", 145.0377, 392);

// Composition: GERG-2008 density of a four-component natural gas.
void DPT_Library(benchmark::State& state) {
    const TComp58 gas = Gas({{"CH4", 90}, {"C2H6", 5}, {"N2", 3}, {"CO2", 2}});
    unsigned char m[256];
    std::int32_t c;
    for (auto _ : state) benchmark::DoNotOptimize(KX_NG_ISO2_DPT_(50, 20, gas.data(), m, 255, &c));
}
BENCHMARK(DPT_Library);

// A column of texts and one of numbers as array constants, as the host
// passes {"CH4";"C2H6";"N2";"CO2"} and {90;5;3;2}.
struct TCompositionArgs {
    XCHAR names[4][8];
    xlOper12 nameCells[4]{}, fractionCells[4]{}, components{}, composition{};
    TCompositionArgs() {
        const char* n[] = {"CH4", "C2H6", "N2", "CO2"};
        const double x[] = {90, 5, 3, 2};
        for (int i = 0; i < 4; ++i) {
            names[i][0] = static_cast<XCHAR>(std::strlen(n[i]));
            for (int k = 0; k < names[i][0]; ++k) names[i][k + 1] = static_cast<XCHAR>(n[i][k]);
            nameCells[i].xltype = xltypeStr;
            nameCells[i].val.str = names[i];
            fractionCells[i].xltype = xltypeNum;
            fractionCells[i].val.num = x[i];
        }
        Column(components, nameCells);
        Column(composition, fractionCells);
    }
    static void Column(xlOper12& a, xlOper12* cells) {
        a.xltype = xltypeMulti;
        a.val.array.lparray = cells;
        a.val.array.rows = 4;
        a.val.array.columns = 1;
    }
};

void DPT_AddIn(benchmark::State& state, const char* pUnit, const char* tUnit, const char* dUnit, double p,
               double t) {
    auto f = reinterpret_cast<xlOper12* (*)(xlOper12*, xlOper12*, Text, double, double, Text, Text, Text)>(
        Procedure(state, "KX_NG_ISO2_DPT", "QQQDBBDDD!"));
    if (!f) return;
    TCompositionArgs a;
    const TArgText type(""), up(pUnit), ut(tUnit), ud(dUnit);
    if (!Answered(state, f(&a.components, &a.composition, type, p, t, up, ut, ud))) return;
    for (auto _ : state) benchmark::DoNotOptimize(f(&a.components, &a.composition, type, p, t, up, ut, ud));
}
BENCHMARK_CAPTURE(DPT_AddIn, default_units, "", "", "", 50, 20);
BENCHMARK_CAPTURE(DPT_AddIn, MPa_K_lbft3, "MPa(a)", "K", "lb/ft3", 5, 293.15);

// The unit look-ups of one argument: the check against its property, the
// conversion to the standard unit (a unit late in the table), a name that is
// no unit.
void UnitLookup(benchmark::State& state) {
    kx::PropertyListObject_Initialize();
    const kx::TPropertyList& t = *kx::GlobalPropertyList;
    const kx::ShortString unit("\xB0" "F"), missing("no unit");
    for (auto _ : state) {
        benchmark::DoNotOptimize(t.IsValidUnitForBaseProperty(unit, 31));
        benchmark::DoNotOptimize(t.ConvertToStandard(68, unit));
        benchmark::DoNotOptimize(t.UnitExists(missing));
    }
}
BENCHMARK(UnitLookup);

}  // namespace
