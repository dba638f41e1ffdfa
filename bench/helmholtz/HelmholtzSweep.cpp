// The full grid sweep of every Helmholtz fluid (24,000 single-phase and
// 6,000 saturated states each): prints per fluid the states tried, the calls
// checked and every failure. Exit status 1 if any call failed.
//
//   bench_helmholtz_sweep [count] [stride]
#include <cstdio>
#include <cstdlib>
#include <string>

#include "tests/helmholtz/GridSweep.h"
#include "tests/helmholtz/SweepFluids.h"

int main(int argc, char** argv) {
    const long count = argc > 1 ? std::atol(argv[1]) : 24000;
    const long stride = argc > 2 ? std::atol(argv[2]) : 1;
    const TModuleUnits module = kx_sweep::AllFluidUnits();
    long failed = 0;
    for (const kx_sweep::TSweepFluid& f : kx_sweep::SweepFluids()) {
        if (argc > 3 && f.name != std::string(argv[3])) continue;
        const kx_sweep::TSweepCounts c = kx_sweep::TSweep(*f.fluid(), count, 0, stride).Run();
        std::printf("%-9s single-phase %6ld (below a fold %4ld, flat %2ld)  saturated %5ld  calls %7ld  "
                    "beyond density limit %5ld  failures %ld\n",
                    f.name, c.singlePhase, c.unstable, c.flat, c.twoPhase, c.calls, c.skipped,
                    static_cast<long>(c.failures.size()));
        for (const auto& e : c.failures) std::printf("    %s\n", e.what.c_str());
        std::fflush(stdout);
        failed += static_cast<long>(c.failures.size());
    }
    return failed == 0 ? 0 : 1;
}
