// Speed of every Helmholtz fluid's main property methods at states of one
// shape for all: the saturation temperature at 70 % of the way from the
// triple to the critical point, its pressure Pm, liquid 10 K below and
// vapour 10 K above it at Pm, the two-phase mixture of x = 0.5 at Pm, and
// the supercritical state at 1.5 Pc, 20 K above Tc.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>

#include "bench/BenchCall.h"
#include "tests/helmholtz/SweepFluids.h"

namespace {

const TModuleUnits Module = kx_sweep::AllFluidUnits();

struct TStates {
    double Tm, Pm, hl, hv, hx, sv, Psc, hsc;
};

TStates StatesOf(const THelmholzFluid& F) {
    unsigned char m[256];
    std::int32_t c = 0;
    TStates s;
    s.Tm = F.Tt_ + 0.7 * (F.Tc_ - F.Tt_);
    s.Pm = F.PsatT(s.Tm, m, 255, c);
    s.hl = F.HPT(s.Pm, s.Tm - 10, m, 255, c);
    s.hv = F.HPT(s.Pm, s.Tm + 10, m, 255, c);
    s.hx = F.HPX(s.Pm, 0.5, m, 255, c);
    s.sv = F.SPT(s.Pm, s.Tm + 10, m, 255, c);
    s.Psc = 1.5 * F.Pc_;
    s.hsc = F.HPT(s.Psc, F.Tc_ + 20, m, 255, c);
    return s;
}

using TMethod2 = double (THelmholzFluid::*)(double, double, unsigned char*, std::int32_t, std::int32_t&) const;
using TMethod1 = double (THelmholzFluid::*)(double, unsigned char*, std::int32_t, std::int32_t&) const;

void Run2(benchmark::State& state, const THelmholzFluid* F, TMethod2 f, double a, double b) {
    kx_bench::CallMethod(state, F, f, a, b);
}

void Run1(benchmark::State& state, const THelmholzFluid* F, TMethod1 f, double a) {
    kx_bench::CallMethod(state, F, f, a);
}

int Register() {
    for (const kx_sweep::TSweepFluid& fluid : kx_sweep::SweepFluids()) {
        const THelmholzFluid* F = fluid.fluid();
        const TStates s = StatesOf(*F);
        const std::string n = fluid.name;
        benchmark::RegisterBenchmark((n + "/DPT_liquid").c_str(), Run2, F, &THelmholzFluid::DPT, s.Pm, s.Tm - 10);
        benchmark::RegisterBenchmark((n + "/DPT_vapour").c_str(), Run2, F, &THelmholzFluid::DPT, s.Pm, s.Tm + 10);
        benchmark::RegisterBenchmark((n + "/HPT_liquid").c_str(), Run2, F, &THelmholzFluid::HPT, s.Pm, s.Tm - 10);
        benchmark::RegisterBenchmark((n + "/HPT_vapour").c_str(), Run2, F, &THelmholzFluid::HPT, s.Pm, s.Tm + 10);
        benchmark::RegisterBenchmark((n + "/TPH_liquid").c_str(), Run2, F, &THelmholzFluid::TPH, s.Pm, s.hl);
        benchmark::RegisterBenchmark((n + "/TPH_vapour").c_str(), Run2, F, &THelmholzFluid::TPH, s.Pm, s.hv);
        benchmark::RegisterBenchmark((n + "/TPH_two_phase").c_str(), Run2, F, &THelmholzFluid::TPH, s.Pm, s.hx);
        benchmark::RegisterBenchmark((n + "/TPH_supercritical").c_str(), Run2, F, &THelmholzFluid::TPH, s.Psc, s.hsc);
        benchmark::RegisterBenchmark((n + "/TPS_vapour").c_str(), Run2, F, &THelmholzFluid::TPS, s.Pm, s.sv);
        benchmark::RegisterBenchmark((n + "/PsatT").c_str(), Run1, F, &THelmholzFluid::PsatT, s.Tm);
        benchmark::RegisterBenchmark((n + "/TsatP").c_str(), Run1, F, &THelmholzFluid::TsatP, s.Pm);
    }
    return 0;
}

const int kRegistered = Register();

}  // namespace
