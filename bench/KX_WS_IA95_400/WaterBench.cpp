// Calls per second of the IAPWS-95 water library's main functions, and the
// full grid of its range (tests/platform/KX_WS_IA95_400/WaterGrid.h) as one
// more benchmark that prints its counts and failures.
#include <benchmark/benchmark.h>

#include <cstdio>

#include "bench/BenchCall.h"
#include "bench/helmholtz/RangeStates.h"
#include "platform/outside/KX_WS_IA95_400/KX_WS_IA95_400.h"
#include "tests/platform/KX_WS_IA95_400/WaterGrid.h"

namespace {

using F2 = double (*)(double, double, unsigned char*, std::int32_t, std::int32_t*);
using F1 = double (*)(double, unsigned char*, std::int32_t, std::int32_t*);
using F0 = double (*)(unsigned char*, std::int32_t, std::int32_t*);

void Two(benchmark::State& state, F2 f, double a, double b) { kx_bench::Call(state, f, a, b); }
void One(benchmark::State& state, F1 f, double a) { kx_bench::Call(state, f, a); }

BENCHMARK_CAPTURE(Two, DPT_liquid_1bar_25C, KX_WS_IA95_DPT_, 1.0, 25.0);
BENCHMARK_CAPTURE(Two, DPT_steam_10bar_300C, KX_WS_IA95_DPT_, 10.0, 300.0);
BENCHMARK_CAPTURE(Two, DPT_supercritical_300bar_400C, KX_WS_IA95_DPT_, 300.0, 400.0);
BENCHMARK_CAPTURE(Two, HPT_steam_10bar_300C, KX_WS_IA95_HPT_, 10.0, 300.0);
BENCHMARK_CAPTURE(Two, CpPT_liquid_1bar_25C, KX_WS_IA95_CpPT_, 1.0, 25.0);
BENCHMARK_CAPTURE(One, PsatT_100C, KX_WS_IA95_PsatT_, 100.0);
BENCHMARK_CAPTURE(One, TsatP_10bar, KX_WS_IA95_TsatP_, 10.0);
BENCHMARK_CAPTURE(Two, TPH_steam_10bar, KX_WS_IA95_TPH_, 10.0, 3000.0);
BENCHMARK_CAPTURE(Two, TPS_wet_1bar, KX_WS_IA95_TPS_, 1.0, 5.0);
BENCHMARK_CAPTURE(Two, HTXmelt_minus10C, KX_WS_IA95_HTXmelt_, -10.0, 0.5);
BENCHMARK_CAPTURE(Two, HPXsubl_1mbar, KX_WS_IA95_HPXsubl_, 0.001, 0.5);

// The saturation functions and flashes over the whole line (see
// RangeStates.h); the compressed liquid up to 1000 bar.
bool RangeFailed = false;
kx_range::TSat Checked1(F1 f) {
    return [f](double a) {
        unsigned char m[256];
        std::int32_t c = 0;
        const double r = f(a, m, 255, &c);
        if (c != 0) RangeFailed = true;
        return r;
    };
}
kx_range::TPair Checked2(F2 f) {
    return [f](double a, double b) {
        unsigned char m[256];
        std::int32_t c = 0;
        const double r = f(a, b, m, 255, &c);
        if (c != 0) RangeFailed = true;
        return r;
    };
}
double Constant(F0 f) {
    unsigned char m[256];
    std::int32_t c = 0;
    return f(m, 255, &c);
}
using kx_range::RunLine;
using kx_range::RunPairs;
const kx_range::TSets Range =
    kx_range::Build(Constant(KX_WS_IA95_Tt_), Constant(KX_WS_IA95_Tc_), Constant(KX_WS_IA95_Pt_),
                    Constant(KX_WS_IA95_Pc_), 1000, Checked1(KX_WS_IA95_PsatT_), Checked2(KX_WS_IA95_HPX_),
                    Checked2(KX_WS_IA95_SPX_), Checked2(KX_WS_IA95_HPT_), Checked2(KX_WS_IA95_SPT_));
BENCHMARK_CAPTURE(RunLine, Range_PsatT, Range.T, Checked1(KX_WS_IA95_PsatT_), RangeFailed);
BENCHMARK_CAPTURE(RunLine, Range_TsatP, Range.P, Checked1(KX_WS_IA95_TsatP_), RangeFailed);
BENCHMARK_CAPTURE(RunPairs, Range_TPH_two_phase, Range.twoPhase, Checked2(KX_WS_IA95_TPH_),
                  RangeFailed);
BENCHMARK_CAPTURE(RunPairs, Range_TPS_two_phase, Range.twoPhaseS, Checked2(KX_WS_IA95_TPS_),
                  RangeFailed);
BENCHMARK_CAPTURE(RunPairs, Range_TPH_liquid, Range.liquid, Checked2(KX_WS_IA95_TPH_), RangeFailed);
BENCHMARK_CAPTURE(RunPairs, Range_TPS_liquid, Range.liquidS, Checked2(KX_WS_IA95_TPS_), RangeFailed);

void FullGrid(benchmark::State& state) {
    for (auto _ : state) {
        const kx_water_grid::TCounts c = kx_water_grid::TGrid(200, 1).Run();
        std::printf("single-phase %ld  saturated %ld  on the solid lines %ld  calls %ld  failures %zu\n",
                    c.singlePhase, c.saturated, c.onLines, c.calls, c.failures.size());
        for (const std::string& f : c.failures) std::printf("    %s\n", f.c_str());
    }
}
BENCHMARK(FullGrid)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
