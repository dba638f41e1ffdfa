// Speed of the ammonia-water Gibbs library's main functions: states at
// (P, T, x) in each phase region, the temperature from enthalpy, the bubble
// pressure and the bubble temperature.
#include <benchmark/benchmark.h>

#include <cstdint>

#include "bench/BenchCall.h"
#include "core/SysString.h"
#include "libraries/aqueous/KX_AqNH3_WE_400/KX_AqNH3_WE_400.h"

namespace {

const unsigned char kMol[] = "\x04MOL%";

using TPTX = double (*)(double, double, double, const unsigned char*, unsigned char*, std::int32_t, std::int32_t*);
using TTX = double (*)(double, double, const unsigned char*, unsigned char*, std::int32_t, std::int32_t*);

void State3(benchmark::State& state, TPTX f, double a, double b, double x) { kx_bench::Call(state, f, a, b, x, kMol); }

void State2(benchmark::State& state, TTX f, double a, double x) { kx_bench::Call(state, f, a, x, kMol); }

BENCHMARK_CAPTURE(State3, DPTX_liquid, KX_AqNH3_WE_DPTX_, 10.0, 20.0, 50.0);
BENCHMARK_CAPTURE(State3, DPTX_two_phase, KX_AqNH3_WE_DPTX_, 10.0, 100.0, 50.0);
BENCHMARK_CAPTURE(State3, DPTX_vapour, KX_AqNH3_WE_DPTX_, 10.0, 200.0, 50.0);
BENCHMARK_CAPTURE(State3, HPTX_liquid, KX_AqNH3_WE_HPTX_, 10.0, 20.0, 50.0);
BENCHMARK_CAPTURE(State3, HPTX_two_phase, KX_AqNH3_WE_HPTX_, 10.0, 100.0, 50.0);
BENCHMARK_CAPTURE(State3, HPTX_pure_water, KX_AqNH3_WE_HPTX_, 10.0, 100.0, 0.0);
BENCHMARK_CAPTURE(State3, TPHX_two_phase, KX_AqNH3_WE_TPHX_, 10.0, 500.0, 50.0);
BENCHMARK_CAPTURE(State3, TPHX_liquid, KX_AqNH3_WE_TPHX_, 10.0, -100.0, 50.0);
BENCHMARK_CAPTURE(State2, PbTX, KX_AqNH3_WE_PbTX_, 60.0, 40.0);
BENCHMARK_CAPTURE(State2, TbPX, KX_AqNH3_WE_TbPX_, 10.0, 50.0);

}  // namespace
