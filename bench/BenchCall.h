// The call-and-time loop the benchmark programs share: one call in the
// common calling form (inputs, then the message buffer, its capacity and
// the code) repeated for as long as the benchmark runs. A call that answers
// with a code marks the benchmark failed: its time would be that of the
// error path, not of the property.
#pragma once

#include <benchmark/benchmark.h>

#include <cstdint>

namespace kx_bench {

// An export: f(inputs..., message, capacity, &code).
template <class F, class... A>
void Call(benchmark::State& state, F f, A... a) {
    unsigned char msg[256];
    std::int32_t code = 0;
    for (auto _ : state) benchmark::DoNotOptimize(f(a..., msg, 255, &code));
    if (code != 0) state.SkipWithError("the call failed");
}

// A method of an object: (o->*m)(inputs..., message, capacity, code).
template <class O, class M, class... A>
void CallMethod(benchmark::State& state, const O* o, M m, A... a) {
    unsigned char msg[256];
    std::int32_t code = 0;
    for (auto _ : state) benchmark::DoNotOptimize((o->*m)(a..., msg, 255, code));
    if (code != 0) state.SkipWithError("the call failed");
}

}  // namespace kx_bench
