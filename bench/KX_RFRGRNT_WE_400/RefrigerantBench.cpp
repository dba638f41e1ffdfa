// Calls per second of the main functions of the older-equation refrigerant
// library for ammonia and R134a: saturation pressure, enthalpy of (P, T),
// and the flash from (P, h) through the export and on the fluid object.
#include <benchmark/benchmark.h>

#include <cstdint>

#include "bench/BenchCall.h"
#include "helmholtz/ModuleUnits.h"
#include "libraries/purefluid/KX_RFRGRNT_WE_400/KX_RFRGRNT_WE_400.h"
#include "libraries/purefluid/correlation/AmmoniaObject.h"
#include "libraries/purefluid/correlation/PureFluidUnit.h"
#include "libraries/purefluid/correlation/R134aObject.h"

namespace {

const TModuleUnits Module{{PureFluidObject_Initialize, PureFluidObject_Finalize},
                          {AmmoniaObject_Initialize, AmmoniaObject_Finalize},
                          {R134aObject_Initialize, R134aObject_Finalize}};

using F1 = double (*)(double, unsigned char*, std::int32_t, std::int32_t*);
using F2 = double (*)(double, double, unsigned char*, std::int32_t, std::int32_t*);

void Export1(benchmark::State& state, F1 f, double a) { kx_bench::Call(state, f, a); }
void Export2(benchmark::State& state, F2 f, double a, double b) { kx_bench::Call(state, f, a, b); }

// ammonia: 10 bar(a) vapour at 50 °C (h 1555.8), liquid h 300
BENCHMARK_CAPTURE(Export1, NH3_Psat, KX_NH3_WE_Psat_, 20.0);
BENCHMARK_CAPTURE(Export2, NH3_HPT_vapour, KX_NH3_WE_HPT_, 10.0, 50.0);
BENCHMARK_CAPTURE(Export2, NH3_HPT_liquid, KX_NH3_WE_HPT_, 10.0, 10.0);
BENCHMARK_CAPTURE(Export2, NH3_TPH_vapour, KX_NH3_WE_TPH_, 10.0, 1555.8);
BENCHMARK_CAPTURE(Export2, NH3_TPH_liquid, KX_NH3_WE_TPH_, 10.0, 300.0);
BENCHMARK_CAPTURE(Export2, NH3_TPH_two_phase, KX_NH3_WE_TPH_, 10.0, 900.0);
// R134a: 5 bar(a) vapour at 40 °C, liquid h 220, two-phase h 300
BENCHMARK_CAPTURE(Export1, R134a_Psat, KX_R134a_WE_Psat_, 20.0);
BENCHMARK_CAPTURE(Export2, R134a_HPT_vapour, KX_R134a_WE_HPT_, 5.0, 40.0);
BENCHMARK_CAPTURE(Export2, R134a_TPH_vapour, KX_R134a_WE_TPH_, 5.0, 430.0);
BENCHMARK_CAPTURE(Export2, R134a_TPH_liquid, KX_R134a_WE_TPH_, 5.0, 220.0);
BENCHMARK_CAPTURE(Export2, R134a_TPH_two_phase, KX_R134a_WE_TPH_, 5.0, 300.0);

template <class Fluid>
void Flash(benchmark::State& state, Fluid* const& fluid, double P, double h) {
    unsigned char m[256];
    std::int32_t c = 0;
    double X = 0, T = 0;
    for (auto _ : state) {
        fluid->XTPH(P, h, X, T, m, 255, c);
        benchmark::DoNotOptimize(T);
    }
}
BENCHMARK_CAPTURE(Flash, NH3_XTPH_vapour, kx::Ammonia, 10.0, 1555.8);
BENCHMARK_CAPTURE(Flash, R134a_XTPH_two_phase, kx::R134a, 5.0, 300.0);

}  // namespace
