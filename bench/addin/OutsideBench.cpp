// Calls per second of the solar position, psychrometric and flow functions,
// and the dense sweeps: one pass each over the whole grid, with the number
// of calls, failures and round trips as counters.
#include <benchmark/benchmark.h>

#include <iostream>

#include "tests/addin/OutsideGrid.h"

namespace {

void SolarZenith(benchmark::State& state) {
    unsigned char m[256];
    std::int32_t c;
    double t = 37911.52118055556;
    for (auto _ : state) {
        benchmark::DoNotOptimize(KX_SOL_NREL_ZN_(-105.1786, 39.742476, t, -7, 0, 67, 1830.14, 0.82, 11, m, 255, &c));
        t += 1e-4;
    }
}
BENCHMARK(SolarZenith);

void Sunrise(benchmark::State& state) {
    unsigned char m[256];
    std::int32_t c;
    for (auto _ : state)
        benchmark::DoNotOptimize(KX_SOL_NREL_SR_(-105.1786, 39.742476, 37911.5, -7, 0, 67, 1830.14, 0.82, 11, m, 255, &c));
}
BENCHMARK(Sunrise);

void WetBulb(benchmark::State& state) {
    unsigned char m[256];
    std::int32_t c;
    for (auto _ : state) benchmark::DoNotOptimize(KX_AIR_TwbTdbBRH_(25, 1.01325, 50, m, 255, &c));
}
BENCHMARK(WetBulb);

void OrificeFlow(benchmark::State& state) {
    unsigned char m[256], dev[256] = {1, '1'}, mat[256] = {1, '0'};
    for (auto _ : state)
        benchmark::DoNotOptimize(KX_FLOW_M_(dev, 10, 20, 100, 8, 1.1e-5, 1.3, 0.2, 0.1, mat, mat, m, 255, 0));
}
BENCHMARK(OrificeFlow);

template <outside_grid::TCount (*Sweep)(int)>
void DenseSweep(benchmark::State& state) {
    outside_grid::TCount n;
    for (auto _ : state) n = Sweep(1);
    state.counters["calls"] = double(n.calls);
    state.counters["failures"] = double(n.failures);
    state.counters["round_trips"] = double(n.roundTrips);
    state.counters["worst_round_trip"] = n.worstRoundTrip;
    for (const auto& f : n.firstFailures) std::cerr << "failure: " << f << "\n";
}
BENCHMARK(DenseSweep<outside_grid::Solar>)->Name("DenseSweep/Solar")->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK(DenseSweep<outside_grid::Psychrometrics>)
    ->Name("DenseSweep/Psychrometrics")
    ->Iterations(1)
    ->Unit(benchmark::kSecond);
BENCHMARK(DenseSweep<outside_grid::Process>)->Name("DenseSweep/Process")->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK(DenseSweep<outside_grid::Flow>)->Name("DenseSweep/Flow")->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
