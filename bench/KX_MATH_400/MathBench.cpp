// Calls per second of the interpolation library over tables of 10 and
// 1,000 points (linear, cubic and Lagrange; the table is sorted after its
// first call, so the sort's pass over a sorted table is part of each call),
// and of the polynomial.
#include <benchmark/benchmark.h>

#include <cmath>

#include "libraries/utility/KX_MATH_400/KX_MATH_400.h"

namespace {

void Interpol(benchmark::State& state, const char* type) {
    const int n = static_cast<int>(state.range(0));
    kx::TD1Table table;
    for (int i = n - 1; i >= 0; --i) table.AddxyDataPair(i, std::sin(0.01 * i));  // unsorted at first
    kx::TD1Table* t = &table;
    unsigned char it[16], ref[1] = {0}, m[256];
    kx::ShortString(type).toBuffer(it, 15);
    const double x = 0.37 * (n - 1);
    for (auto _ : state) benchmark::DoNotOptimize(KX_1D_Interpol_(x, 0, &t, it, 0, ref, m, 255, 0));
}
BENCHMARK_CAPTURE(Interpol, linear, "LIN")->Arg(10)->Arg(1000);
BENCHMARK_CAPTURE(Interpol, cubic, "CUBIC")->Arg(10)->Arg(1000);
BENCHMARK_CAPTURE(Interpol, lagrange, "LAGR")->Arg(10)->Arg(1000);

void Polynomial(benchmark::State& state) {
    kx::TD1Array a;
    for (int i = 0; i < state.range(0); ++i) a.AddValue(1.0 / (i + 1));
    kx::TD1Array* p = &a;
    unsigned char ref[5], m[256];
    kx::ShortString("DIFF").toBuffer(ref, 4);
    for (auto _ : state) benchmark::DoNotOptimize(KX_1D_Pol_(0.9, 0.5, &p, ref, m, 255, 0));
}
BENCHMARK(Polynomial)->Arg(10)->Arg(1000);

}  // namespace
