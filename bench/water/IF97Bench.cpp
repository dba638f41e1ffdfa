// Calls per second of the main water and steam exports of
// libKX_WS_IF97_400.so, through the export header as every caller uses them.
// Inputs: p in bar(a), t in °C, h in kJ/kg, s in kJ/(kg K).
#include <benchmark/benchmark.h>

#include <cstdint>

#include "bench/BenchCall.h"
#include "platform/outside/KX_WS_IF97_400/KX_WS_IF97_400.h"

namespace {

using F1 = double (*)(double, unsigned char*, std::int32_t, std::int32_t*);
using F2 = double (*)(double, double, unsigned char*, std::int32_t, std::int32_t*);

void Call1(benchmark::State& state, F1 f, double a) { kx_bench::Call(state, f, a); }

void Call2(benchmark::State& state, F2 f, double a, double b) { kx_bench::Call(state, f, a, b); }

BENCHMARK_CAPTURE(Call2, HPT_region1, KX_WS_IF97_HPT_, 30.0, 26.85);
BENCHMARK_CAPTURE(Call2, HPT_region2, KX_WS_IF97_HPT_, 1.0, 300.0);
BENCHMARK_CAPTURE(Call2, HPT_region3, KX_WS_IF97_HPT_, 255.837018, 376.85);
BENCHMARK_CAPTURE(Call2, HPT_region5, KX_WS_IF97_HPT_, 5.0, 1226.85);
BENCHMARK_CAPTURE(Call2, TPH_liquid, KX_WS_IF97_TPH_, 30.0, 115.331273);
BENCHMARK_CAPTURE(Call2, TPH_vapour, KX_WS_IF97_TPH_, 10.0, 3000.0);
BENCHMARK_CAPTURE(Call2, TPH_two_phase, KX_WS_IF97_TPH_, 10.0, 1500.0);
BENCHMARK_CAPTURE(Call2, TPH_liquid_high_pressure, KX_WS_IF97_TPH_, 800.0, 1500.0);
BENCHMARK_CAPTURE(Call2, TPH_region3_liquid, KX_WS_IF97_TPH_, 200.0, 1700.0);
BENCHMARK_CAPTURE(Call2, TPH_region3_vapour, KX_WS_IF97_TPH_, 200.0, 2500.0);
BENCHMARK_CAPTURE(Call2, TPH_region3_two_phase, KX_WS_IF97_TPH_, 200.0, 2000.0);
BENCHMARK_CAPTURE(Call2, TPH_region3_two_phase_low, KX_WS_IF97_TPH_, 170.0, 2000.0);
BENCHMARK_CAPTURE(Call2, TPH_region3_two_phase_near_critical, KX_WS_IF97_TPH_, 220.0, 2100.0);
BENCHMARK_CAPTURE(Call2, TPH_region3_supercritical, KX_WS_IF97_TPH_, 250.0, 2095.0);
BENCHMARK_CAPTURE(Call2, TPH_region5, KX_WS_IF97_TPH_, 5.0, 5219.76332);
BENCHMARK_CAPTURE(Call2, TPS_liquid, KX_WS_IF97_TPS_, 30.0, 0.392294792);
BENCHMARK_CAPTURE(Call2, TPS_vapour, KX_WS_IF97_TPS_, 10.0, 7.0);
BENCHMARK_CAPTURE(Call2, TPS_two_phase, KX_WS_IF97_TPS_, 10.0, 4.0);
BENCHMARK_CAPTURE(Call2, TPS_region3_liquid, KX_WS_IF97_TPS_, 200.0, 3.9);
BENCHMARK_CAPTURE(Call2, TPS_region3_vapour, KX_WS_IF97_TPS_, 200.0, 5.0);
BENCHMARK_CAPTURE(Call2, TPS_region3_two_phase, KX_WS_IF97_TPS_, 200.0, 4.5);
BENCHMARK_CAPTURE(Call2, TPS_region3_two_phase_near_critical, KX_WS_IF97_TPS_, 220.0, 4.4);
BENCHMARK_CAPTURE(Call2, TPS_region3_supercritical, KX_WS_IF97_TPS_, 250.0, 4.5);
BENCHMARK_CAPTURE(Call1, PsatT, KX_WS_IF97_PsatT_, 100.0);
BENCHMARK_CAPTURE(Call1, TsatP, KX_WS_IF97_TsatP_, 10.0);
BENCHMARK_CAPTURE(Call2, DVPT_liquid, KX_WS_IF97_DVPT_, 1.0, 26.85);
BENCHMARK_CAPTURE(Call2, TCPT_liquid, KX_WS_IF97_TCPT_, 1.0, 26.85);
BENCHMARK_CAPTURE(Call2, TCPT_vapour, KX_WS_IF97_TCPT_, 10.0, 226.85);
BENCHMARK_CAPTURE(Call2, TCPT_region3, KX_WS_IF97_TCPT_, 225.0, 374.85);

}  // namespace
