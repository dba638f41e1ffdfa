// Speed of the ammonia-water Helmholtz library's state functions: density
// and enthalpy at (P, T, x) for a liquid, a vapour and pure water.
#include <benchmark/benchmark.h>

#include <cstdint>

#include "bench/BenchCall.h"
#include "libraries/aqueous/KX_AqNH3_FE_400/KX_AqNH3_FE_400.h"

namespace {

const unsigned char kMol[] = "\x04MOL%";

using TPTX = double (*)(double, double, double, const unsigned char*, unsigned char*, std::int32_t, std::int32_t*);

void State(benchmark::State& state, TPTX f, double P, double T, double x) { kx_bench::Call(state, f, P, T, x, kMol); }

BENCHMARK_CAPTURE(State, DPTX_liquid, KX_AqNH3_FE_DPTX_, 10.0, 20.0, 30.0);
BENCHMARK_CAPTURE(State, DPTX_vapour, KX_AqNH3_FE_DPTX_, 1.0, 200.0, 50.0);
BENCHMARK_CAPTURE(State, DPTX_pure_water, KX_AqNH3_FE_DPTX_, 1.0, 25.0, 0.0);
BENCHMARK_CAPTURE(State, HPTX_liquid, KX_AqNH3_FE_HPTX_, 10.0, 20.0, 30.0);
BENCHMARK_CAPTURE(State, HPTX_vapour, KX_AqNH3_FE_HPTX_, 1.0, 200.0, 50.0);

}  // namespace
