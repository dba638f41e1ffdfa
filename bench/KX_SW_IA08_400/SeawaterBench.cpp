// Calls per second of the IAPWS-08 seawater library's main functions.
#include <benchmark/benchmark.h>

#include <cstdint>

#include "platform/outside/KX_SW_IA08_400/KX_SW_IA08_400.h"

namespace {

using F3 = double (*)(double, double, double, unsigned char*, std::int32_t, std::int32_t*);
using F2 = double (*)(double, double, unsigned char*, std::int32_t, std::int32_t*);

void Three(benchmark::State& state, F3 f, double a, double b, double c3) {
    unsigned char m[256];
    std::int32_t c = 0;
    for (auto _ : state) benchmark::DoNotOptimize(f(a, b, c3, m, 255, &c));
}
void Two(benchmark::State& state, F2 f, double a, double b) {
    unsigned char m[256];
    std::int32_t c = 0;
    for (auto _ : state) benchmark::DoNotOptimize(f(a, b, m, 255, &c));
}

BENCHMARK_CAPTURE(Three, DPTSa_surface, KX_SW_IA08_DPTSa_, 0.0, 10.0, 35.16504);
BENCHMARK_CAPTURE(Three, WPTSa_deep, KX_SW_IA08_WPTSa_, 500.0, 2.0, 35.16504);
BENCHMARK_CAPTURE(Three, HPTSa_surface, KX_SW_IA08_HPTSa_, 0.0, 25.0, 35.16504);
BENCHMARK_CAPTURE(Three, TPHSa_surface, KX_SW_IA08_TPHSa_, 1.01325, 100.0, 35.16504);
BENCHMARK_CAPTURE(Three, SaCoPT, KX_SW_IA08_SaCoPT_, 42.914, 0.0, 15.0);
BENCHMARK_CAPTURE(Three, PosmPTSa, KX_SW_IA08_PosmPTSa_, 0.0, 25.0, 35.16504);
BENCHMARK_CAPTURE(Two, TfPSa, KX_SW_IA08_TfPSa_, 1.01325, 35.16504);

}  // namespace
