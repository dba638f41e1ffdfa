// Calls per second of the natural-gas exports through the shipped
// libraries, composition conversion and checks included: DPT, HPT and TPH
// of both equations for the 21-component gas (the NIST example) and pure
// methane, and the SGERG-88 and AGA NX-19 compression factors. For
// comparison: the NIST reference code takes about 6.7 µs per GERG-2008
// density and 2.2 µs per AGA8 DETAIL density of the 21-component gas on
// this machine.
#include <benchmark/benchmark.h>

#include "bench/BenchCall.h"
#include "libraries/gas/KX_NG_ISO1_400/KX_NG_ISO1_400.h"
#include "libraries/gas/KX_NG_ISO2_400/KX_NG_ISO2_400.h"
#include "tests/libraries/gas_common/NGTestSupport.h"

namespace {

using TPT = double (*)(double, double, const double*, unsigned char*, std::int32_t, std::int32_t*);

void RunPT(benchmark::State& state, TPT f, const TComp58& gas, double P, double X) {
    kx_bench::Call(state, f, P, X, gas.data());
}

double Enthalpy(TPT HPT, const TComp58& gas, double P, double T) {
    unsigned char m[256];
    std::int32_t c;
    return HPT(P, T, gas.data(), m, 255, &c);
}

// GERG-2008 at the NIST state (500 bar, 126.85 °C) and at 50 bar, 20 °C.
void BM_ISO2_DPT_CheckGas(benchmark::State& s) { RunPT(s, KX_NG_ISO2_DPT_, CheckGas(), 500, 126.85); }
void BM_ISO2_DPT_CheckGas_50bar(benchmark::State& s) { RunPT(s, KX_NG_ISO2_DPT_, CheckGas(), 50, 20); }
void BM_ISO2_DPT_Methane(benchmark::State& s) { RunPT(s, KX_NG_ISO2_DPT_, Methane(), 50, 20); }
void BM_ISO2_HPT_CheckGas(benchmark::State& s) { RunPT(s, KX_NG_ISO2_HPT_, CheckGas(), 50, 20); }
void BM_ISO2_HPT_Methane(benchmark::State& s) { RunPT(s, KX_NG_ISO2_HPT_, Methane(), 50, 20); }
void BM_ISO2_TPH_CheckGas(benchmark::State& s) {
    RunPT(s, KX_NG_ISO2_TPH_, CheckGas(), 50, Enthalpy(KX_NG_ISO2_HPT_, CheckGas(), 50, 20));
}
void BM_ISO2_TPH_Methane(benchmark::State& s) {
    RunPT(s, KX_NG_ISO2_TPH_, Methane(), 50, Enthalpy(KX_NG_ISO2_HPT_, Methane(), 50, 20));
}

// AGA8-DC92 at 50 bar, 20 °C (its NIST state lies above the export range).
void BM_ISO1_DPT_CheckGas(benchmark::State& s) { RunPT(s, KX_NG_ISO1_DPT_, CheckGas(), 50, 20); }
void BM_ISO1_DPT_CheckGas_300bar(benchmark::State& s) { RunPT(s, KX_NG_ISO1_DPT_, CheckGas(), 300, 76.85); }
void BM_ISO1_DPT_Methane(benchmark::State& s) { RunPT(s, KX_NG_ISO1_DPT_, Methane(), 50, 20); }
void BM_ISO1_HPT_CheckGas(benchmark::State& s) { RunPT(s, KX_NG_ISO1_HPT_, CheckGas(), 50, 20); }
void BM_ISO1_HPT_Methane(benchmark::State& s) { RunPT(s, KX_NG_ISO1_HPT_, Methane(), 50, 20); }
void BM_ISO1_TPH_CheckGas(benchmark::State& s) {
    RunPT(s, KX_NG_ISO1_TPH_, CheckGas(), 50, Enthalpy(KX_NG_ISO1_HPT_, CheckGas(), 50, 20));
}
void BM_ISO1_TPH_Methane(benchmark::State& s) {
    RunPT(s, KX_NG_ISO1_TPH_, Methane(), 50, Enthalpy(KX_NG_ISO1_HPT_, Methane(), 50, 20));
}

void BM_SGERG88_ZPT(benchmark::State& state) {
    unsigned char m[256];
    std::int32_t c;
    for (auto _ : state) benchmark::DoNotOptimize(KX_NG_SGERGA_ZPT_(60, 6.85, 40.66, 0.581, 0.6, 0, m, 255, &c));
}
void BM_AGANX19_ZPT(benchmark::State& state) {
    unsigned char m[256];
    std::int32_t c;
    for (auto _ : state) benchmark::DoNotOptimize(KX_NG_AGANX19_ZPT_(60, 6.85, 0.581, 0.6, 0.3, m, 255, &c));
}

}  // namespace

BENCHMARK(BM_ISO2_DPT_CheckGas);
BENCHMARK(BM_ISO2_DPT_CheckGas_50bar);
BENCHMARK(BM_ISO2_DPT_Methane);
BENCHMARK(BM_ISO2_HPT_CheckGas);
BENCHMARK(BM_ISO2_HPT_Methane);
BENCHMARK(BM_ISO2_TPH_CheckGas);
BENCHMARK(BM_ISO2_TPH_Methane);
BENCHMARK(BM_ISO1_DPT_CheckGas);
BENCHMARK(BM_ISO1_DPT_CheckGas_300bar);
BENCHMARK(BM_ISO1_DPT_Methane);
BENCHMARK(BM_ISO1_HPT_CheckGas);
BENCHMARK(BM_ISO1_HPT_Methane);
BENCHMARK(BM_ISO1_TPH_CheckGas);
BENCHMARK(BM_ISO1_TPH_Methane);
BENCHMARK(BM_SGERG88_ZPT);
BENCHMARK(BM_AGANX19_ZPT);
