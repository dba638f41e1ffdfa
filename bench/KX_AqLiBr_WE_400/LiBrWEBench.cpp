// Calls per second of the lithium bromide-water stand-in KX_AqLiBr_WE_400
// and the dense sweep of (T, x) (counters: answers, answers of 0 with code
// 0, accepted states, the largest round-trip deviation of T(h), T(s) and
// Tsat(Psat) in K). Inputs: T in °C, x in mass percent, H in kJ/kg.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "bench/BenchCall.h"
#include "platform/outside/KX_AqLiBr_WE_400/KX_AqLiBr_WE_400.h"

namespace {

const unsigned char kMass[] = "\x05MASS%";
using F2 = double (*)(double, double, const unsigned char*, unsigned char*, std::int32_t, std::int32_t*);

void Call(benchmark::State& state, F2 f, double a, double b) { kx_bench::Call(state, f, a, b, kMass); }

BENCHMARK_CAPTURE(Call, PsatTX, KX_AqLiBr_WE_PsatTX_, 40.0, 55.0);
BENCHMARK_CAPTURE(Call, TsatPX, KX_AqLiBr_WE_TsatPX_, 0.01, 55.0);
BENCHMARK_CAPTURE(Call, HTX, KX_AqLiBr_WE_HTX_, 40.0, 55.0);
BENCHMARK_CAPTURE(Call, THX, KX_AqLiBr_WE_THX_, 100.0, 55.0);
BENCHMARK_CAPTURE(Call, DTX, KX_AqLiBr_WE_DTX_, 40.0, 55.0);
BENCHMARK_CAPTURE(Call, PrTX, KX_AqLiBr_WE_PrTX_, 40.0, 55.0);

void DenseSweep(benchmark::State& state) {
    long answers = 0, zeroWithCodeZero = 0, accepted = 0;
    double worst = 0;
    unsigned char m[256];
    std::int32_t c = 0;
    const F2 direct[] = {KX_AqLiBr_WE_DTX_,  KX_AqLiBr_WE_VTX_,  KX_AqLiBr_WE_CpTX_, KX_AqLiBr_WE_DVTX_,
                         KX_AqLiBr_WE_KVTX_, KX_AqLiBr_WE_TCTX_, KX_AqLiBr_WE_PrTX_};
    // A temperature of 0 °C is a value; any other property of 0 is not.
    auto count = [&](double v, bool temperature = false) {
        ++answers;
        if (c == 0 && v == 0 && !temperature) ++zeroWithCodeZero;
        return v;
    };
    for (auto _ : state) {
        for (int i = 0; i <= 2268; ++i)
            for (int j = 0; j <= 160; ++j) {
                const double T = 0.1 * i, X = 0.5 * j;
                for (F2 f : direct) count(f(T, X, kMass, m, 255, &c));
                const double p = count(KX_AqLiBr_WE_PsatTX_(T, X, kMass, m, 255, &c));
                if (c != 0) continue;
                ++accepted;
                const double h = count(KX_AqLiBr_WE_HTX_(T, X, kMass, m, 255, &c));
                const double s = count(KX_AqLiBr_WE_STX_(T, X, kMass, m, 255, &c));
                worst = std::max(worst, std::fabs(count(KX_AqLiBr_WE_THX_(h, X, kMass, m, 255, &c), true) - T));
                worst = std::max(worst, std::fabs(count(KX_AqLiBr_WE_TSX_(s, X, kMass, m, 255, &c), true) - T));
                worst = std::max(worst, std::fabs(count(KX_AqLiBr_WE_TsatPX_(p, X, kMass, m, 255, &c), true) - T));
            }
    }
    state.counters["answers"] = static_cast<double>(answers);
    state.counters["zero_with_code_0"] = static_cast<double>(zeroWithCodeZero);
    state.counters["accepted_states"] = static_cast<double>(accepted);
    state.counters["worst_round_trip_K"] = worst;
}
BENCHMARK(DenseSweep)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
