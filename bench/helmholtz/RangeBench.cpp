// Every Helmholtz fluid's saturation functions and flashes over its whole
// range (see RangeStates.h): PsatT, TsatP, TPH and TPS in two phases and
// of the compressed liquid, time per call over each set.
#include <memory>
#include <string>

#include "bench/helmholtz/RangeStates.h"
#include "tests/helmholtz/SweepFluids.h"

namespace {

const TModuleUnits Module = kx_sweep::AllFluidUnits();

using TMethod2 = double (THelmholzFluid::*)(double, double, unsigned char*, std::int32_t, std::int32_t&) const;
using TMethod1 = double (THelmholzFluid::*)(double, unsigned char*, std::int32_t, std::int32_t&) const;

struct TFluidCase {
    const THelmholzFluid* F;
    kx_range::TSets sets;
    bool failed = false;
    kx_range::TSat One(TMethod1 m) {
        return [this, m](double a) {
            unsigned char msg[256];
            std::int32_t code = 0;
            const double r = (F->*m)(a, msg, 255, code);
            if (code != 0) failed = true;
            return r;
        };
    }
    kx_range::TPair Two(TMethod2 m) {
        return [this, m](double a, double b) {
            unsigned char msg[256];
            std::int32_t code = 0;
            const double r = (F->*m)(a, b, msg, 255, code);
            if (code != 0) failed = true;
            return r;
        };
    }
};

std::vector<std::unique_ptr<TFluidCase>> Cases;

int Register() {
    using THF = THelmholzFluid;
    for (const kx_sweep::TSweepFluid& fluid : kx_sweep::SweepFluids()) {
        auto c = std::make_unique<TFluidCase>();
        TFluidCase* k = c.get();
        k->F = fluid.fluid();
        const THF& F = *k->F;
        k->sets = kx_range::Build(F.Tt_, F.Tc_, F.Pt_, F.Pc_, F.Pmax, k->One(&THF::PsatT), k->Two(&THF::HPX),
                                  k->Two(&THF::SPX), k->Two(&THF::HPT), k->Two(&THF::SPT));
        const std::string n = std::string(fluid.name) + "/";
        benchmark::RegisterBenchmark((n + "PsatT").c_str(), kx_range::RunLine, k->sets.T, k->One(&THF::PsatT),
                                     std::cref(k->failed));
        benchmark::RegisterBenchmark((n + "TsatP").c_str(), kx_range::RunLine, k->sets.P, k->One(&THF::TsatP),
                                     std::cref(k->failed));
        benchmark::RegisterBenchmark((n + "TPH_two_phase").c_str(), kx_range::RunPairs, k->sets.twoPhase,
                                     k->Two(&THF::TPH), std::cref(k->failed));
        benchmark::RegisterBenchmark((n + "TPS_two_phase").c_str(), kx_range::RunPairs, k->sets.twoPhaseS,
                                     k->Two(&THF::TPS), std::cref(k->failed));
        benchmark::RegisterBenchmark((n + "TPH_liquid").c_str(), kx_range::RunPairs, k->sets.liquid,
                                     k->Two(&THF::TPH), std::cref(k->failed));
        benchmark::RegisterBenchmark((n + "TPS_liquid").c_str(), kx_range::RunPairs, k->sets.liquidS,
                                     k->Two(&THF::TPS), std::cref(k->failed));
        Cases.push_back(std::move(c));
    }
    return 0;
}

const int kRegistered = Register();

}  // namespace
