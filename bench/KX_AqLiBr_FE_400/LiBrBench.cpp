// Calls per second of the main lithium bromide-water exports of
// libKX_AqLiBr_FE_400.so, and the dense sweep of (P, T, x) (counters:
// answers, answers of 0 with code 0, accepted states, the largest
// round-trip deviation of T(h) and T(s) in K).
// Inputs: P in bar(a), T in °C, x in mass percent.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "bench/BenchCall.h"
#include "libraries/aqueous/KX_AqLiBr_FE_400/KX_AqLiBr_FE_400.h"

namespace {

const unsigned char kMass[] = "\x05MASS%";

using F2 = double (*)(double, double, const unsigned char*, unsigned char*, std::int32_t, std::int32_t*);
using F3 = double (*)(double, double, double, const unsigned char*, unsigned char*, std::int32_t, std::int32_t*);

void Call2(benchmark::State& state, F2 f, double a, double b) { kx_bench::Call(state, f, a, b, kMass); }
void Call3(benchmark::State& state, F3 f, double a, double b, double c) { kx_bench::Call(state, f, a, b, c, kMass); }

BENCHMARK_CAPTURE(Call3, HPTX, KX_AqLiBr_FE_HPTX_, 0.1, 40.0, 55.0);
BENCHMARK_CAPTURE(Call3, SPTX, KX_AqLiBr_FE_SPTX_, 0.1, 40.0, 55.0);
BENCHMARK_CAPTURE(Call3, CpPTX, KX_AqLiBr_FE_CpPTX_, 0.1, 40.0, 55.0);
BENCHMARK_CAPTURE(Call3, uwPTX, KX_AqLiBr_FE_uwPTX_, 0.1, 40.0, 55.0);
BENCHMARK_CAPTURE(Call3, TPHX, KX_AqLiBr_FE_TPHX_, 0.1, 90.0, 55.0);
BENCHMARK_CAPTURE(Call3, PrPTX, KX_AqLiBr_FE_PrPTX_, 0.1, 40.0, 55.0);
BENCHMARK_CAPTURE(Call2, PsatTX, KX_AqLiBr_FE_PsatTX_, 40.0, 55.0);
BENCHMARK_CAPTURE(Call2, TsatPX, KX_AqLiBr_FE_TsatPX_, 0.01, 55.0);
BENCHMARK_CAPTURE(Call2, DTX, KX_AqLiBr_FE_DTX_, 40.0, 55.0);
BENCHMARK_CAPTURE(Call2, DVTX, KX_AqLiBr_FE_DVTX_, 40.0, 55.0);

// Every (P, T, x) of a dense grid: PsatTX, TsatPX, VTX, DTX, CpPTX, HPTX,
// SPTX, DVTX, TCTX, KVTX, PrPTX, and T(h), T(s) at every accepted state.
void DenseSweep(benchmark::State& state) {
    long answers = 0, zeroWithCodeZero = 0, accepted = 0;
    double worstH = 0, worstS = 0;
    unsigned char m[256];
    std::int32_t c = 0;
    auto count = [&](double v) {
        ++answers;
        if (c == 0 && v == 0) ++zeroWithCodeZero;
        return v;
    };
    for (auto _ : state) {
        for (int ip = 0; ip <= 40; ++ip)
            for (int it = 0; it <= 245; ++it)
                for (int ix = 1; ix <= 80; ++ix) {
                    const double P = 0.00611213 * std::pow(30 / 0.00611213, ip / 40.0), T = 5 + it, X = ix;
                    if (ip == 0) {
                        count(KX_AqLiBr_FE_PsatTX_(T, X, kMass, m, 255, &c));
                        count(KX_AqLiBr_FE_VTX_(T, X, kMass, m, 255, &c));
                        count(KX_AqLiBr_FE_DTX_(T, X, kMass, m, 255, &c));
                        count(KX_AqLiBr_FE_DVTX_(T, X, kMass, m, 255, &c));
                        count(KX_AqLiBr_FE_TCTX_(T, X, kMass, m, 255, &c));
                        count(KX_AqLiBr_FE_KVTX_(T, X, kMass, m, 255, &c));
                    }
                    if (it == 0) count(KX_AqLiBr_FE_TsatPX_(P, X, kMass, m, 255, &c));
                    count(KX_AqLiBr_FE_CpPTX_(P, T, X, kMass, m, 255, &c));
                    count(KX_AqLiBr_FE_PrPTX_(P, T, X, kMass, m, 255, &c));
                    const double s = count(KX_AqLiBr_FE_SPTX_(P, T, X, kMass, m, 255, &c));
                    const double h = count(KX_AqLiBr_FE_HPTX_(P, T, X, kMass, m, 255, &c));
                    if (c != 0) continue;
                    ++accepted;
                    worstH = std::max(worstH, std::fabs(count(KX_AqLiBr_FE_TPHX_(P, h, X, kMass, m, 255, &c)) - T));
                    worstS = std::max(worstS, std::fabs(count(KX_AqLiBr_FE_TPSX_(P, s, X, kMass, m, 255, &c)) - T));
                }
    }
    state.counters["answers"] = static_cast<double>(answers);
    state.counters["zero_with_code_0"] = static_cast<double>(zeroWithCodeZero);
    state.counters["accepted_states"] = static_cast<double>(accepted);
    state.counters["worst_T_of_h_K"] = worstH;
    state.counters["worst_T_of_s_K"] = worstS;
}
BENCHMARK(DenseSweep)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
