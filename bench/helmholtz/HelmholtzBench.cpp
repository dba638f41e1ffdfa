// Speed of the R134a library's main property functions and of one residual
// evaluation with all its derivatives.
#include <benchmark/benchmark.h>

#include "bench/BenchCall.h"
#include "helmholtz/fluids/R134a/KX_R134a_FE_Lib_Root.h"
#include "libraries/purefluid/KX_R134a_FE_400/KX_R134a_FE_400.h"

namespace {

using TExport1 = double (*)(double, unsigned char*, std::int32_t, std::int32_t*);
using TExport2 = double (*)(double, double, unsigned char*, std::int32_t, std::int32_t*);

void Call2(benchmark::State& state, TExport2 f, double a, double b) { kx_bench::Call(state, f, a, b); }

void Call1(benchmark::State& state, TExport1 f, double a) { kx_bench::Call(state, f, a); }

BENCHMARK_CAPTURE(Call2, HPT_liquid, KX_R134a_FE_HPT_, 10.0, 20.0);
BENCHMARK_CAPTURE(Call2, HPT_vapour, KX_R134a_FE_HPT_, 1.0, 20.0);
BENCHMARK_CAPTURE(Call2, HPT_supercritical, KX_R134a_FE_HPT_, 100.0, 150.0);
BENCHMARK_CAPTURE(Call1, PsatT, KX_R134a_FE_PsatT_, 20.0);
BENCHMARK_CAPTURE(Call2, TPH_liquid, KX_R134a_FE_TPH_, 10.0, 227.504661738);
BENCHMARK_CAPTURE(Call2, TPH_vapour, KX_R134a_FE_TPH_, 1.0, 420.313588414);
BENCHMARK_CAPTURE(Call2, TPH_two_phase, KX_R134a_FE_TPH_, 5.0, 300.0);
BENCHMARK_CAPTURE(Call2, DPT_liquid, KX_R134a_FE_DPT_, 10.0, 20.0);
BENCHMARK_CAPTURE(Call2, DPT_vapour, KX_R134a_FE_DPT_, 1.0, 20.0);

void PhirAllDerivatives(benchmark::State& state) {
    double delta = 1.3, tau = 1.2;
    for (auto _ : state) {
        benchmark::DoNotOptimize(delta);
        benchmark::DoNotOptimize(TR134a_FE::Evaluate(delta, tau, kx::kPhirAll));
    }
}
BENCHMARK(PhirAllDerivatives);

}  // namespace
