// Calls per second of the IAPWS-08 seawater library's main functions.
#include <benchmark/benchmark.h>

#include <cstdint>

#include "bench/BenchCall.h"
#include "platform/outside/KX_SW_IA08_400/KX_SW_IA08_400.h"

namespace {

using F3 = double (*)(double, double, double, unsigned char*, std::int32_t, std::int32_t*);
using F2 = double (*)(double, double, unsigned char*, std::int32_t, std::int32_t*);

void Three(benchmark::State& state, F3 f, double a, double b, double c3) { kx_bench::Call(state, f, a, b, c3); }
void Two(benchmark::State& state, F2 f, double a, double b) { kx_bench::Call(state, f, a, b); }

BENCHMARK_CAPTURE(Three, DPTSa_surface, KX_SW_IA08_DPTSa_, 0.0, 10.0, 35.16504);
BENCHMARK_CAPTURE(Three, WPTSa_deep, KX_SW_IA08_WPTSa_, 500.0, 2.0, 35.16504);
BENCHMARK_CAPTURE(Three, HPTSa_surface, KX_SW_IA08_HPTSa_, 0.0, 25.0, 35.16504);
BENCHMARK_CAPTURE(Three, TPHSa_surface, KX_SW_IA08_TPHSa_, 1.01325, 100.0, 35.16504);
BENCHMARK_CAPTURE(Three, TPHSa_below_0C, KX_SW_IA08_TPHSa_, 1.01325, -10.0, 35.16504);
BENCHMARK_CAPTURE(Three, SaCoPT, KX_SW_IA08_SaCoPT_, 42.914, 0.0, 15.0);
BENCHMARK_CAPTURE(Three, PosmPTSa, KX_SW_IA08_PosmPTSa_, 0.0, 25.0, 35.16504);
BENCHMARK_CAPTURE(Two, TfPSa, KX_SW_IA08_TfPSa_, 1.01325, 35.16504);

}  // namespace

// The whole range on a dense grid: every state answers, and temperature
// from enthalpy and from entropy, and conductivity from salinity, come back
// (1e-6 K, 1e-9 g/kg). Prints its counts and failures.
#include <cmath>
#include <cstdio>

namespace {

void FullGrid(benchmark::State& state) {
    for (auto _ : state) {
        long states = 0, calls = 0, failures = 0;
        auto call3 = [&](F3 f, const char* name, double a, double b, double c3, double& v) {
            unsigned char m[256] = {0};
            std::int32_t c = -1;
            v = f(a, b, c3, m, 255, &c);
            ++calls;
            if (c == 0 && std::isfinite(v)) return true;
            ++failures;
            std::printf("    %s(%.17g, %.17g, %.17g): %d %.*s\n", name, a, b, c3, c, m[0], m + 1);
            return false;
        };
        auto close = [&](const char* what, double a, double b, double c3, double got, double want, double tol) {
            if (std::fabs(got - want) <= tol) return;
            ++failures;
            std::printf("    %s(%.17g, %.17g, %.17g): %.17g instead of %.17g\n", what, a, b, c3, got, want);
        };
        constexpr int n = 40;
        for (int i = 0; i < n; ++i)
            for (int j = 0; j < n; ++j)
                for (int k = 0; k < n; ++k) {
                    const double P = 1000.0 * i / (n - 1), T = -12 + 92.0 * j / (n - 1), Sa = 42.0 * k / (n - 1);
                    ++states;
                    double v = 0, h = 0, s = 0, back = 0;
                    call3(KX_SW_IA08_DPTSa_, "DPTSa", P, T, Sa, v);
                    call3(KX_SW_IA08_CpPTSa_, "CpPTSa", P, T, Sa, v);
                    call3(KX_SW_IA08_WPTSa_, "WPTSa", P, T, Sa, v);
                    call3(KX_SW_IA08_PosmPTSa_, "PosmPTSa", P, T, Sa, v);
                    if (call3(KX_SW_IA08_HPTSa_, "HPTSa", P, T, Sa, h) &&
                        call3(KX_SW_IA08_TPHSa_, "TPHSa", P + 1.01325, h, Sa, back))
                        close("TPHSa of HPTSa", P, T, Sa, back, T, 1e-6);
                    if (call3(KX_SW_IA08_SPTSa_, "SPTSa", P, T, Sa, s) &&
                        call3(KX_SW_IA08_TPSSa_, "TPSSa", P + 1.01325, s, Sa, back))
                        close("TPSSa of SPTSa", P, T, Sa, back, T, 1e-6);
                    const double Tc = -2 + 37.0 * j / (n - 1), Sc = (2 + 40.0 * k / (n - 1)) * 35.16504 / 35;
                    if (call3(KX_SW_IA08_CoSaPT_, "CoSaPT", Sc, P, Tc, v) &&
                        call3(KX_SW_IA08_SaCoPT_, "SaCoPT", v, P, Tc, back))
                        close("SaCoPT of CoSaPT", Sc, P, Tc, back, Sc, 1e-9);
                }
        std::printf("states %ld  calls %ld  failures %ld\n", states, calls, failures);
    }
}
BENCHMARK(FullGrid)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
