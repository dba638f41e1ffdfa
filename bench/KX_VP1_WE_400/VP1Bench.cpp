// Calls per second of the VP1 library's enthalpy of (P, T) and the
// temperature of (P, h) in the liquid and in the two-phase region.
#include <benchmark/benchmark.h>

#include <cstdint>

#include "bench/BenchCall.h"
#include "libraries/purefluid/KX_VP1_WE_400/KX_VP1_WE_400.h"

namespace {

using F2 = double (*)(double, double, unsigned char*, std::int32_t, std::int32_t*);

void Export2(benchmark::State& state, F2 f, double a, double b) { kx_bench::Call(state, f, a, b); }

BENCHMARK_CAPTURE(Export2, HPT_liquid, KX_VP1_WE_HPT_, 20.0, 300.0);
BENCHMARK_CAPTURE(Export2, TPH_liquid, KX_VP1_WE_TPH_, 20.0, 574.7222);
BENCHMARK_CAPTURE(Export2, TPH_two_phase, KX_VP1_WE_TPH_, 1.0, 621.686);
BENCHMARK_CAPTURE(Export2, TPS_liquid, KX_VP1_WE_TPS_, 20.0, 1.2);

}  // namespace
