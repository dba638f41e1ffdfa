// Calls per second of the main Lee-Kesler exports for methane and a
// five-component natural gas (85 CH4, 6 C2H6, 2 C3H8, 2 CO2, 5 N2).
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "bench/BenchCall.h"
#include "libraries/gas/KX_GAS_LK_400/KX_GAS_LK_400.h"

namespace {

using PT = double (*)(double, double, const double*, unsigned char*, std::int32_t, std::int32_t*);

std::vector<double> Gas(bool methane) {
    std::vector<double> x(56, 0.0);
    if (methane) {
        x[0] = 100;
    } else {
        x[0] = 85, x[1] = 6, x[2] = 2, x[43] = 2, x[46] = 5;
    }
    return x;
}

void Call(benchmark::State& state, PT f, bool methane, double p, double t) {
    const std::vector<double> x = Gas(methane);
    kx_bench::Call(state, f, p, t, x.data());
}

void TPH(benchmark::State& state, bool methane, double p, double t) {
    const std::vector<double> x = Gas(methane);
    unsigned char m[256];
    std::int32_t c = 0;
    const double h = KX_GAS_LK_HPT_(p, t, x.data(), m, 255, &c);
    for (auto _ : state) benchmark::DoNotOptimize(KX_GAS_LK_TPH_(p, h, x.data(), m, 255, &c));
    if (c != 0) state.SkipWithError("the call failed");
}

BENCHMARK_CAPTURE(Call, ZPT_methane, KX_GAS_LK_ZPT_, true, 50.0, 15.0);
BENCHMARK_CAPTURE(Call, ZPT_five_components, KX_GAS_LK_ZPT_, false, 50.0, 15.0);
BENCHMARK_CAPTURE(Call, HPT_methane, KX_GAS_LK_HPT_, true, 50.0, 15.0);
BENCHMARK_CAPTURE(Call, HPT_five_components, KX_GAS_LK_HPT_, false, 50.0, 15.0);
BENCHMARK_CAPTURE(Call, DVPT_methane, KX_GAS_LK_DVPT_, true, 50.0, 15.0);
BENCHMARK_CAPTURE(Call, DVPT_five_components, KX_GAS_LK_DVPT_, false, 50.0, 15.0);
BENCHMARK_CAPTURE(TPH, methane, true, 50.0, 15.0);
BENCHMARK_CAPTURE(TPH, five_components, false, 50.0, 15.0);

}  // namespace
