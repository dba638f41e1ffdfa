#include <benchmark/benchmark.h>

#include "core/CubicEquationSolver.h"
#include "core/KX_Utils.h"

static void BM_RangeCheck_Pass(benchmark::State& state) {
    const kx::ShortString relation("<"), code("KX_WS_IF97"), fn("PsatT"), q("Temperature"), u("\xB0" "C");
    double v = 50;
    for (auto _ : state) benchmark::DoNotOptimize(kx::RangeCheck(v, 0.01, relation, code, fn, q, u));
}
BENCHMARK(BM_RangeCheck_Pass);

static void BM_RangeCheck_Fail(benchmark::State& state) {
    const kx::ShortString relation("<"), code("KX_WS_IF97"), fn("PsatT"), q("Temperature"), u("\xB0" "C");
    double v = -5;
    for (auto _ : state) benchmark::DoNotOptimize(kx::RangeCheck(v, 0.01, relation, code, fn, q, u));
}
BENCHMARK(BM_RangeCheck_Fail);

static void BM_SolveCubic_ThreeRoots(benchmark::State& state) {
    double x1, x2, x3;
    int32_t n;
    for (auto _ : state) {
        benchmark::DoNotOptimize(kx::SolveCubicEquation(1, -6, 11, -6, x1, x2, x3, n));
        benchmark::DoNotOptimize(x1);
    }
}
BENCHMARK(BM_SolveCubic_ThreeRoots);

static void BM_SolveCubic_OneRoot(benchmark::State& state) {
    double x1, x2, x3;
    int32_t n;
    for (auto _ : state) {
        benchmark::DoNotOptimize(kx::SolveCubicEquation(1, 0, -3, 4, x1, x2, x3, n));
        benchmark::DoNotOptimize(x1);
    }
}
BENCHMARK(BM_SolveCubic_OneRoot);
