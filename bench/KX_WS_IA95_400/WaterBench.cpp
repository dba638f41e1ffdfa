// Calls per second of the IAPWS-95 water library's main functions, and the
// full grid of its range (tests/platform/KX_WS_IA95_400/WaterGrid.h) as one
// more benchmark that prints its counts and failures.
#include <benchmark/benchmark.h>

#include <cstdio>

#include "platform/outside/KX_WS_IA95_400/KX_WS_IA95_400.h"
#include "tests/platform/KX_WS_IA95_400/WaterGrid.h"

namespace {

template <auto F>
void Two(benchmark::State& state, double a, double b) {
    unsigned char m[256];
    std::int32_t c = 0;
    for (auto _ : state) benchmark::DoNotOptimize(F(a, b, m, 255, &c));
}
template <auto F>
void One(benchmark::State& state, double a) {
    unsigned char m[256];
    std::int32_t c = 0;
    for (auto _ : state) benchmark::DoNotOptimize(F(a, m, 255, &c));
}

BENCHMARK_CAPTURE(Two<KX_WS_IA95_DPT_>, liquid_1bar_25C, 1.0, 25.0);
BENCHMARK_CAPTURE(Two<KX_WS_IA95_DPT_>, steam_10bar_300C, 10.0, 300.0);
BENCHMARK_CAPTURE(Two<KX_WS_IA95_DPT_>, supercritical_300bar_400C, 300.0, 400.0);
BENCHMARK_CAPTURE(Two<KX_WS_IA95_HPT_>, steam_10bar_300C, 10.0, 300.0);
BENCHMARK_CAPTURE(Two<KX_WS_IA95_CpPT_>, liquid_1bar_25C, 1.0, 25.0);
BENCHMARK_CAPTURE(One<KX_WS_IA95_PsatT_>, 100C, 100.0);
BENCHMARK_CAPTURE(One<KX_WS_IA95_TsatP_>, 10bar, 10.0);
BENCHMARK_CAPTURE(Two<KX_WS_IA95_TPH_>, steam_10bar, 10.0, 3000.0);
BENCHMARK_CAPTURE(Two<KX_WS_IA95_TPS_>, wet_1bar, 1.0, 5.0);
BENCHMARK_CAPTURE(Two<KX_WS_IA95_HTXmelt_>, minus10C, -10.0, 0.5);
BENCHMARK_CAPTURE(Two<KX_WS_IA95_HPXsubl_>, 1mbar, 0.001, 0.5);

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
