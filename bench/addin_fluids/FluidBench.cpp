// Calls per second of one refrigerant function in the library and through
// the add-in (unit checks and conversions both ways), and the dense grid
// sweep of all 609 worksheet functions through the host, with its counts.
#include <benchmark/benchmark.h>
#include <dlfcn.h>

#include <iostream>

#include "libraries/purefluid/KX_R134a_FE_400/KX_R134a_FE_400.h"
#include "tests/addin/FluidGrid.h"

namespace {

// The add-in loaded and opened in the host once for the program.
kxhost::Host& OpenAddIn() {
    static const bool open = [] {
        kxhost::Host& h = kxhost::Host::Instance();
        std::string error;
        if (!h.Load(KORVELL_LIBRARY, &error) || h.AutoOpen() != 1) {
            std::cerr << "cannot open the add-in: " << error << "\n";
            return false;
        }
        return true;
    }();
    if (!open) std::abort();
    return kxhost::Host::Instance();
}

void LibraryHPT(benchmark::State& state) {
    unsigned char m[256];
    std::int32_t c;
    double t = 26.85;
    for (auto _ : state) {
        benchmark::DoNotOptimize(KX_R134a_FE_HPT_(5, t, m, 255, &c));
        t += 1e-9;
    }
}
BENCHMARK(LibraryHPT);

void AddInHPT(benchmark::State& state) {
    using F = void* (*)(double, double, const unsigned char*, const unsigned char*, const unsigned char*);
    const auto f = reinterpret_cast<F>(OpenAddIn().Entry("KX_R134a_FE_HPT"));
    const unsigned char p[] = "\x06kPa(a)", k[] = "\x01K", h[] = "\x06" "BTU/lb";
    double t = 300;
    for (auto _ : state) {
        benchmark::DoNotOptimize(f(500, t, p, k, h));
        t += 1e-9;
    }
}
BENCHMARK(AddInHPT);

void DenseSweep(benchmark::State& state) {
    OpenAddIn();
    fluid_grid::TCount n;
    for (auto _ : state) n = fluid_grid::Sweep(1);
    state.counters["calls"] = double(n.calls);
    state.counters["failures"] = double(n.failures);
    state.counters["round_trips"] = double(n.roundTrips);
    state.counters["worst_round_trip"] = n.worstRoundTrip;
    state.counters["worst_vp1_round_trip"] = n.worstVP1RoundTrip;
    for (const auto& f : n.firstFailures) std::cerr << "failure: " << f << "\n";
}
BENCHMARK(DenseSweep)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
