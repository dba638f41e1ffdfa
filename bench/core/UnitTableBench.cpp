#include <benchmark/benchmark.h>

#include "core/KX_1DTableObject.h"
#include "core/PropertyListObject.h"

// Unit conversion as the front ends do it on every call: a unit early in
// the table, one near its end, and a conversion between two named units.
static void BM_ConvertToStandard(benchmark::State& state, const char* unit) {
    const kx::TPropertyList table;
    const kx::ShortString name(unit);
    double v = 68;
    for (auto _ : state) benchmark::DoNotOptimize(table.ConvertToStandard(v, name));
}
BENCHMARK_CAPTURE(BM_ConvertToStandard, bar_a, "psi(a)");
BENCHMARK_CAPTURE(BM_ConvertToStandard, degF, "\xB0" "F");
BENCHMARK_CAPTURE(BM_ConvertToStandard, last, "1/\xB0" "F");
BENCHMARK_CAPTURE(BM_ConvertToStandard, unknown, "furlong");

static void BM_Convert(benchmark::State& state) {
    const kx::TPropertyList table;
    const kx::ShortString from("bar(a)"), to("psi(a)");
    double v = 1;
    for (auto _ : state) benchmark::DoNotOptimize(table.Convert(v, from, to));
}
BENCHMARK(BM_Convert);

static void BM_QuadraticInterpolation(benchmark::State& state) {
    kx::TD1Table t;
    for (int i = 0; i < state.range(0); ++i) t.AddxyDataPair(i, i * i);
    const kx::ShortString origin("KX_Bench");
    unsigned char msg[256];
    int32_t code;
    double x = state.range(0) / 2.0 + 0.25;
    for (auto _ : state) benchmark::DoNotOptimize(t.QuadraticInterpolation(x, false, origin, msg, 255, code));
}
BENCHMARK(BM_QuadraticInterpolation)->Arg(10)->Arg(100);
