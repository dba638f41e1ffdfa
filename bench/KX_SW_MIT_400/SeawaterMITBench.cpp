// Calls per second of the seawater stand-in KX_SW_MIT_400 and the dense
// sweep of every function over its stated range (counters: answers,
// failures, the largest round-trip deviation of T(h), T(s), Tb(Pb) in K,
// and of salinity from the conductivity of a salinity, relative).
// Inputs: T in °C, Sa in g/kg, H in kJ/kg, P in bar(a).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "bench/BenchCall.h"
#include "platform/outside/KX_SW_MIT_400/KX_SW_MIT_400.h"

namespace {

using F2 = double (*)(double, double, unsigned char*, std::int32_t, std::int32_t*);

void Call(benchmark::State& state, F2 f, double a, double b) { kx_bench::Call(state, f, a, b); }

BENCHMARK_CAPTURE(Call, DTSa, KX_SW_MIT_DTSa_, 25.0, 35.0);
BENCHMARK_CAPTURE(Call, HTSa, KX_SW_MIT_HTSa_, 25.0, 35.0);
BENCHMARK_CAPTURE(Call, THSa, KX_SW_MIT_THSa_, 100.0, 35.0);
BENCHMARK_CAPTURE(Call, DVTSa, KX_SW_MIT_DVTSa_, 25.0, 35.0);
BENCHMARK_CAPTURE(Call, TCTSa, KX_SW_MIT_TCTSa_, 25.0, 35.0);
BENCHMARK_CAPTURE(Call, PbTSa, KX_SW_MIT_PbTSa_, 60.0, 35.0);
BENCHMARK_CAPTURE(Call, TbPSa, KX_SW_MIT_TbPSa_, 1.0, 35.0);

void DenseSweep(benchmark::State& state) {
    long answers = 0, failures = 0;
    double worst = 0, worstSalinity = 0;
    unsigned char m[256];
    std::int32_t c = 0;
    const F2 direct[] = {KX_SW_MIT_DTSa_, KX_SW_MIT_VTSa_, KX_SW_MIT_CpTSa_, KX_SW_MIT_DVTSa_,
                         KX_SW_MIT_KVTSa_, KX_SW_MIT_TCTSa_, KX_SW_MIT_STTSa_};
    const double tHigh[] = {180, 180, 180, 180, 180, 180, 40}, saHigh[] = {160, 160, 180, 150, 150, 160, 40};
    auto ok = [&](double v) {
        ++answers;
        if (c != 0 || !std::isfinite(v)) ++failures;
        return v;
    };
    for (auto _ : state) {
        for (int f = 0; f < 7; ++f)
            for (int i = 0; i <= 360; ++i)
                for (int j = 0; j <= 160; ++j) ok(direct[f](tHigh[f] * i / 360, saHigh[f] * j / 160, m, 255, &c));
        for (int i = 0; i <= 1100; ++i)
            for (int j = 0; j <= 120; ++j) {
                const double T = 10 + 0.1 * i, Sa = j;
                const double h = ok(KX_SW_MIT_HTSa_(T, Sa, m, 255, &c)), s = ok(KX_SW_MIT_STSa_(T, Sa, m, 255, &c));
                worst = std::max(worst, std::fabs(ok(KX_SW_MIT_THSa_(h, Sa, m, 255, &c)) - T));
                worst = std::max(worst, std::fabs(ok(KX_SW_MIT_TSSa_(s, Sa, m, 255, &c)) - T));
                ok(KX_SW_MIT_HSSa_(s, Sa, m, 255, &c));
            }
        for (int i = 0; i <= 2000; ++i)
            for (int j = 0; j <= 240; j += 2) {
                const double T = 0.1 * i, Sa = j;
                const double p = ok(KX_SW_MIT_PbTSa_(T, Sa, m, 255, &c));
                worst = std::max(worst, std::fabs(ok(KX_SW_MIT_TbPSa_(p, Sa, m, 255, &c)) - T));
            }
        // Practical salinity 2 to 42 (both ends included), -2 to 35 °C, 0 to
        // 1000 bar(g).
        for (int i = 0; i <= 200; ++i)
            for (int j = 0; j <= 37; ++j)
                for (int k = 0; k <= 10; ++k) {
                    const double Sa = (2 + 0.2 * i) * 35.16504 / 35, T = -2 + j, P = 100.0 * k;
                    const double co = ok(KX_SW_MIT_CoSaPT_(Sa, P, T, m, 255, &c));
                    worstSalinity =
                        std::max(worstSalinity, std::fabs(ok(KX_SW_MIT_SaCoPT_(co, P, T, m, 255, &c)) - Sa) / Sa);
                }
    }
    state.counters["answers"] = static_cast<double>(answers);
    state.counters["failures"] = static_cast<double>(failures);
    state.counters["worst_round_trip_K"] = worst;
    state.counters["worst_salinity_round_trip"] = worstSalinity;
}
BENCHMARK(DenseSweep)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
