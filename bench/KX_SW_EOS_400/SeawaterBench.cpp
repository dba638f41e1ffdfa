// Calls per second of the seawater exports of libKX_SW_EOS_400.so, and the
// dense sweep of their whole valid range (counters: states, failures, and
// the largest round-trip deviation of T(h) and T(s) in K).
// Inputs: P in bar(g), T in °C, Sa PSS-78, Co in mS/cm.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "bench/BenchCall.h"
#include "libraries/aqueous/KX_SW_EOS_400/KX_SW_EOS_400.h"

namespace {

using F3 = double (*)(double, double, double, unsigned char*, std::int32_t, std::int32_t*);

void Call3(benchmark::State& state, F3 f, double a, double b, double c) { kx_bench::Call(state, f, a, b, c); }

BENCHMARK_CAPTURE(Call3, SaCoPT, KX_SW_EOS_SaCoPT_, 40.0, 100.0, 12.0);
BENCHMARK_CAPTURE(Call3, CoSaPT, KX_SW_EOS_CoSaPT_, 35.0, 100.0, 12.0);
BENCHMARK_CAPTURE(Call3, DPTSa, KX_SW_EOS_DPTSa_, 100.0, 12.0, 35.0);
BENCHMARK_CAPTURE(Call3, CpPTSa, KX_SW_EOS_CpPTSa_, 100.0, 12.0, 35.0);
BENCHMARK_CAPTURE(Call3, WPTSa, KX_SW_EOS_WPTSa_, 100.0, 12.0, 35.0);
BENCHMARK_CAPTURE(Call3, HPTSa, KX_SW_EOS_HPTSa_, 100.0, 12.0, 35.0);
BENCHMARK_CAPTURE(Call3, SPTSa, KX_SW_EOS_SPTSa_, 100.0, 12.0, 35.0);
BENCHMARK_CAPTURE(Call3, TPHSa, KX_SW_EOS_TPHSa_, 100.0, 55.0, 35.0);
BENCHMARK_CAPTURE(Call3, TPSSa, KX_SW_EOS_TPSSa_, 100.0, 0.18, 35.0);

// Every state of a dense (P, T, Sa) grid over the caloric functions' range
// 0..1000 bar(g), 0..35 °C, 0..40: h, s, cp, w, then T(h), T(s), h(s).
void DenseSweep(benchmark::State& state) {
    long states = 0, failures = 0;
    double worstH = 0, worstS = 0;
    unsigned char m[256];
    std::int32_t c = 0;
    for (auto _ : state) {
        for (int ip = 0; ip <= 40; ++ip)
            for (int it = 0; it <= 70; ++it)
                for (int is = 0; is <= 40; ++is) {
                    const double P = 25.0 * ip, T = 0.5 * it, Sa = 1.0 * is;
                    auto ok = [&](double v) {
                        ++states;
                        if (c != 0 || !std::isfinite(v)) ++failures;
                        return v;
                    };
                    const double h = ok(KX_SW_EOS_HPTSa_(P, T, Sa, m, 255, &c));
                    const double s = ok(KX_SW_EOS_SPTSa_(P, T, Sa, m, 255, &c));
                    ok(KX_SW_EOS_CpPTSa_(P, T, Sa, m, 255, &c));
                    ok(KX_SW_EOS_WPTSa_(P, T, Sa, m, 255, &c));
                    ok(KX_SW_EOS_DPTSa_(P, T, Sa, m, 255, &c));
                    worstH = std::max(worstH, std::fabs(ok(KX_SW_EOS_TPHSa_(P, h, Sa, m, 255, &c)) - T));
                    worstS = std::max(worstS, std::fabs(ok(KX_SW_EOS_TPSSa_(P, s, Sa, m, 255, &c)) - T));
                    ok(KX_SW_EOS_HPSSa_(P, s, Sa, m, 255, &c));
                }
    }
    state.counters["states"] = static_cast<double>(states);
    state.counters["failures"] = static_cast<double>(failures);
    state.counters["worst_T_of_h_K"] = worstH;
    state.counters["worst_T_of_s_K"] = worstS;
}
BENCHMARK(DenseSweep)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
