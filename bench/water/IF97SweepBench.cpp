// The full sweep of the water library's pressure-enthalpy and
// pressure-entropy functions (tests/water/IF97Sweep.h; the tests run a
// strided subset): one pass, its counts as counters, the first failures on
// stderr. Run: bench_water_sweep --benchmark_counters_tabular=true
#include <benchmark/benchmark.h>

#include <cstdio>

#include "tests/water/IF97Sweep.h"

namespace {

void WholeRange(benchmark::State& state) {
    kx::test::TSweepCounts n;
    for (auto _ : state) n = kx::test::IF97Sweep(kx::test::IF97SweepPressures(400), 400, 400);
    state.counters["states"] = static_cast<double>(n.states);
    state.counters["failures"] = static_cast<double>(n.failures);
    state.counters["round_trips"] = static_cast<double>(n.roundTrips);
    state.counters["rt_misses"] = static_cast<double>(n.roundTripMisses);
    state.counters["rt_overlaps"] = static_cast<double>(n.roundTripOverlaps);
    state.counters["rt_saturation"] = static_cast<double>(n.roundTripSaturation);
    state.counters["rt_worst_K"] = n.worstRoundTrip;
    state.counters["tps_worst_K"] = n.worstTpsDeviation;
    for (const std::string& f : n.firstFailures) std::fprintf(stderr, "%s\n", f.c_str());
}
BENCHMARK(WholeRange)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
