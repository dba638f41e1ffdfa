// Calls per second of the main flue-gas exports through the shipped library:
// flue gas (72 N2, 4 O2, 0.9 Ar, 11 H2O, 12.1 CO2 mol%) with and without
// dissociation and condensation.
#include <benchmark/benchmark.h>

#include <cstdint>

#include "bench/BenchCall.h"
#include "libraries/gas/KX_FG_VDI_400/KX_FG_VDI_400.h"

namespace {

const double kFG[8] = {72, 4, 0.9, 0, 11, 12.1, 0, 0};

void HPT(benchmark::State& state, double p, double t, std::uint8_t diss, std::uint8_t vap) {
    kx_bench::Call(state, KX_FG_VDI_HPT_, p, t, kFG, diss, vap);
}

void TPH(benchmark::State& state, double p, double t, std::uint8_t diss, std::uint8_t vap) {
    unsigned char m[256];
    std::int32_t c = 0;
    const double h = KX_FG_VDI_HPT_(p, t, kFG, diss, vap, m, 255, &c);
    for (auto _ : state) benchmark::DoNotOptimize(KX_FG_VDI_TPH_(p, h, kFG, diss, vap, m, 255, &c));
    if (c != 0) state.SkipWithError("the call failed");
}

void CpPT(benchmark::State& state, double p, double t, std::uint8_t diss) {
    kx_bench::Call(state, KX_FG_VDI_CpPT_, p, t, kFG, diss);
}

BENCHMARK_CAPTURE(HPT, gas_vapour_only, 1.01325, 500.0, 0, 1);
BENCHMARK_CAPTURE(HPT, condensing, 1.01325, 20.0, 0, 0);
BENCHMARK_CAPTURE(HPT, dissociation, 1.01325, 1500.0, 1, 1);
BENCHMARK_CAPTURE(TPH, gas_vapour_only, 1.01325, 500.0, 0, 1);
BENCHMARK_CAPTURE(TPH, condensing, 1.01325, 20.0, 0, 0);
BENCHMARK_CAPTURE(TPH, dissociation, 1.01325, 1500.0, 1, 1);
BENCHMARK_CAPTURE(CpPT, plain, 1.01325, 500.0, 0);
BENCHMARK_CAPTURE(CpPT, dissociation, 1.01325, 1500.0, 1);

}  // namespace
