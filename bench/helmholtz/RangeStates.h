// States spread over a fluid's whole saturation line, for benchmarks that
// time a method over its range rather than at one state: temperatures from
// Tt + 0.5 K to Tc − 0.5 K, pressures from 1.01 Pt to 0.99 Pc (even in
// ln p), two-phase enthalpies at qualities 0.02 to 0.98 and compressed
// liquid from 1.02 Psat upward (its enthalpies and entropies). Each benchmark runs the whole set per
// iteration and reports the time per call ("per_call", in seconds).
#pragma once

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <vector>

namespace kx_range {

constexpr int kLine = 16;   // temperatures and pressures along the line
constexpr double kQualities[] = {0.02, 0.25, 0.5, 0.75, 0.98};
constexpr int kTwoPhaseLine = 8;  // pressures of the two-phase and liquid sets
constexpr double kLiquidFactors[] = {1.02, 2.0, 10.0};

using TSat = std::function<double(double)>;                // PsatT, TsatP, ...
using TPair = std::function<double(double, double)>;       // HPX, HPT, ...

struct TSets {
    std::vector<double> T, P;                       // PsatT at T, TsatP at P
    std::vector<std::pair<double, double>> twoPhase;  // (P, h)
    std::vector<std::pair<double, double>> liquid;    // (P, h)
    std::vector<std::pair<double, double>> twoPhaseS;  // (P, s)
    std::vector<std::pair<double, double>> liquidS;    // (P, s)
};

// Pmax bounds the compressed-liquid pressures.
inline TSets Build(double Tt, double Tc, double Pt, double Pc, double Pmax, const TSat& psat, const TPair& hpx,
                   const TPair& spx, const TPair& hpt, const TPair& spt) {
    TSets s;
    for (int i = 0; i < kLine; ++i) {
        const double f = static_cast<double>(i) / (kLine - 1);
        s.T.push_back(Tt + 0.5 + f * (Tc - 0.5 - (Tt + 0.5)));
        s.P.push_back(1.01 * Pt * std::exp(f * std::log(0.99 * Pc / (1.01 * Pt))));
    }
    for (int i = 0; i < kTwoPhaseLine; ++i) {
        const double f = static_cast<double>(i) / (kTwoPhaseLine - 1);
        const double P = 1.01 * Pt * std::exp(f * std::log(0.99 * Pc / (1.01 * Pt)));
        for (double x : kQualities) {
            s.twoPhase.push_back({P, hpx(P, x)});
            s.twoPhaseS.push_back({P, spx(P, x)});
        }
        const double t = Tt + 0.5 + f * (Tc - 0.5 - (Tt + 0.5));
        const double Ps = psat(t);
        for (double k : kLiquidFactors)
            if (k * Ps < Pmax) {
                s.liquid.push_back({k * Ps, hpt(k * Ps, t)});
                s.liquidS.push_back({k * Ps, spt(k * Ps, t)});
            }
    }
    return s;
}

inline void Report(benchmark::State& state, std::size_t n) {
    state.counters["per_call"] =
        benchmark::Counter(static_cast<double>(n) * static_cast<double>(state.iterations()),
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

// The set through f; a failed call skips the benchmark with its state.
inline void RunLine(benchmark::State& state, const std::vector<double>& a, const TSat& f, const bool& failed) {
    for (auto _ : state)
        for (double v : a) benchmark::DoNotOptimize(f(v));
    if (failed) state.SkipWithError("a call failed");
    Report(state, a.size());
}

inline void RunPairs(benchmark::State& state, const std::vector<std::pair<double, double>>& a, const TPair& f,
                     const bool& failed) {
    for (auto _ : state)
        for (const auto& [p, y] : a) benchmark::DoNotOptimize(f(p, y));
    if (failed) state.SkipWithError("a call failed");
    Report(state, a.size());
}

}  // namespace kx_range
