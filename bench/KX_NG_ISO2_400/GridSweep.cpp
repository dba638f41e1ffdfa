// The dense grid sweep of both natural-gas libraries (CI runs a strided
// subset): five gases over the whole (p, T) range of each library, every
// state answering with a value or a message, flash round trips within
// 1e-6 K. Prints the counts; the benchmark framework only hosts it.
#include <benchmark/benchmark.h>

#include <cstdio>

#include "libraries/gas/KX_NG_ISO1_400/KX_NG_ISO1_400.h"
#include "libraries/gas/KX_NG_ISO2_400/KX_NG_ISO2_400.h"
#include "tests/libraries/gas_common/NGGrid.h"

namespace {

void Report(const char* name, const TNGGridCounts& n) {
    std::printf("%s: %d states, %d values, %d messages, %d unclear; %d round trips, %d failed, worst %.2e K\n", name,
                n.states, n.answered, n.messages, n.unclear, n.roundTrips, n.roundTripFailures, n.worstRoundTrip);
}

void BM_GridSweep(benchmark::State& state) {
    for (auto _ : state) {
        // Round trips from -70 °C up: below, inside the phase envelope of the
        // richer gases, the single-phase density jumps between branches and
        // the enthalpy at fixed pressure is not monotonic (see the -150 °C run).
        for (double tRoundTrip : {-70.0, -150.0})
            Report(tRoundTrip < -100 ? "KX_NG_ISO2_400 (round trips from -150 C)" : "KX_NG_ISO2_400",
                   SweepNGGrid({KX_NG_ISO2_DPT_, KX_NG_ISO2_HPT_, KX_NG_ISO2_SPT_, KX_NG_ISO2_TPH_, KX_NG_ISO2_TPS_,
                                KX_NG_ISO2_WPT_},
                               1, 700, 60 - 273.15, 700 - 273.15, 70, tRoundTrip));
        Report("KX_NG_ISO1_400", SweepNGGrid({KX_NG_ISO1_DPT_, KX_NG_ISO1_HPT_, KX_NG_ISO1_SPT_, KX_NG_ISO1_TPH_,
                                              KX_NG_ISO1_TPS_, KX_NG_ISO1_WPT_},
                                             1, 300, 250 - 273.15, 350 - 273.15, 60, 250 - 273.15, false));
    }
}

}  // namespace

BENCHMARK(BM_GridSweep)->Iterations(1)->Unit(benchmark::kSecond);
