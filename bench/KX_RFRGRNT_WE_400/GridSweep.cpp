// Dense sweep of the older-equation refrigerant library over each fluid's
// whole range: every state that exists must answer, and the flashes must
// take T -> h -> T and T -> s -> T back. Prints counts and the largest
// round-trip deviations; exits non-zero on a failure. Not run by CI (the
// test suite runs a strided subset).
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "bench/KX_RFRGRNT_WE_400/SweepCounters.h"
#include "libraries/purefluid/KX_RFRGRNT_WE_400/KX_RFRGRNT_WE_400.h"

namespace {

using namespace sweep;

struct TFluid {
    const char* name;
    F1 Psat, Tsat;
    F2 DTX, VTX, HTX, STX, DPX, VPX, HPX, SPX, DPT, HPT, SPT, VPT, TPH, XPH, SPH, VPH, DPH, TPS, XPS, HPS, VPS, DPS;
    // Ranges (°C, bar(a)): as the fluid's constructor sets them.
    double TminH_L, TmaxH_L, TminS_L, Tmin_V, Tmax_V, Pmax_V, TminPsat, TmaxPsat;
};

#define KX_FLUID(C, TminH, TmaxH, TminS, TminVK, TmaxVK, PmaxV, TminP, TmaxP)                                     \
    TFluid {                                                                                                \
        #C, KX_##C##_WE_Psat_, KX_##C##_WE_Tsat_, KX_##C##_WE_DTX_, KX_##C##_WE_VTX_, KX_##C##_WE_HTX_,     \
            KX_##C##_WE_STX_, KX_##C##_WE_DPX_, KX_##C##_WE_VPX_, KX_##C##_WE_HPX_, KX_##C##_WE_SPX_,       \
            KX_##C##_WE_DPT_, KX_##C##_WE_HPT_, KX_##C##_WE_SPT_, KX_##C##_WE_VPT_, KX_##C##_WE_TPH_,       \
            KX_##C##_WE_XPH_, KX_##C##_WE_SPH_, KX_##C##_WE_VPH_, KX_##C##_WE_DPH_, KX_##C##_WE_TPS_,       \
            KX_##C##_WE_XPS_, KX_##C##_WE_HPS_, KX_##C##_WE_VPS_, KX_##C##_WE_DPS_, TminH, TmaxH, TminS,           \
            TminVK - 273.15, TmaxVK - 273.15, PmaxV, TminP, TmaxP                                           \
    }

const TFluid kFluids[] = {
    KX_FLUID(NH3, -77.65, 126.85, -73.15, 200.0, 450.0, 60.0, -77.65, 132.25),
    KX_FLUID(R22, -103.15, 91.85, -83.15, 190.0, 450.0, 35.0, -103.15, 96.13),
    KX_FLUID(R134a, -88.15, 99.85, -88.15, 195.0, 455.0, 35.0, -103.3, 101.03),
    KX_FLUID(R123, -73.15, 176.85, -73.15, 200.0, 480.0, 30.0, -73.15, 183.68),
    KX_FLUID(R152a, -83.15, 109.85, -83.15, 190.0, 435.0, 35.0, -118.5, 113.26),
};

}  // namespace

int main(int argc, char** argv) {
    const int N = argc > 1 ? std::atoi(argv[1]) : 200;  // points per axis
    for (const TFluid& f : kFluids) {
        TTrip hL, hV, sL, sV;
        const double PminV = Call("Psat", f.Psat, f.Tmin_V);
        const double PminL = Call("Psat", f.Psat, f.TminH_L);
        const double PminT = Call("Psat", f.Psat, f.TminPsat);
        const double PmaxT = Call("Psat", f.Psat, f.TmaxPsat);
        const double TsatPmax = Call("Tsat", f.Tsat, f.Pmax_V);
        for (int i = 0; i <= N; ++i) {
            const double u = double(i) / N;
            Call("Psat", f.Psat, std::min(f.TmaxPsat, f.TminPsat + u * (f.TmaxPsat - f.TminPsat)));
            Call("Tsat", f.Tsat, PminT * std::pow(PmaxT / PminT, u));
            // two-phase, of T and of P
            const double T2 = f.Tmin_V + u * (TsatPmax - f.Tmin_V);
            const double P2 = PminV * std::pow(f.Pmax_V / PminV, u);
            for (int j = 0; j <= 10; ++j) {
                const double x = j / 10.0;
                for (F2 g : {f.DTX, f.VTX, f.HTX, f.STX}) Call("xTX", g, T2, x);
                for (F2 g : {f.DPX, f.VPX, f.HPX, f.SPX}) Call("xPX", g, P2, x);
                const double h = Call("HPX", f.HPX, P2, x);
                const double s = Call("SPX", f.SPX, P2, x);
                for (F2 g : {f.TPH, f.XPH, f.SPH, f.VPH, f.DPH}) Call("xPH 2ph", g, P2, h);
                for (F2 g : {f.TPS, f.XPS, f.HPS, f.VPS, f.DPS}) Call("xPS 2ph", g, P2, s);
            }
            // single phase: the liquid from TminH_L up to its saturation
            // temperature (its pressure above the saturation pressure), the
            // vapour from the saturation temperature up to Tmax_V at pressures
            // where the flash has a saturated vapour (from Psat(Tmin_V)).
            const double P = PminL * std::pow(f.Pmax_V / PminL, u);
            const double Ts = Call("Tsat", f.Tsat, P);
            for (int j = 1; j <= N; ++j) {
                const double v = double(j) / N;
                const double TL = f.TminH_L + v * (std::min(Ts, f.TmaxH_L) - f.TminH_L) * 0.999;
                const double TV = std::min(f.Tmax_V, Ts + 1e-3 + v * (f.Tmax_V - Ts - 1e-3));
                for (int phase = 0; phase < 2; ++phase) {
                    const bool liquid = phase == 0;
                    const double T = liquid ? TL : TV;
                    if (!liquid && (P < PminV || T < f.Tmin_V)) continue;
                    if (liquid && !(P > Call("Psat", f.Psat, T))) continue;
                    for (F2 g : {f.DPT, f.VPT}) Call(liquid ? "xPT L" : "xPT V", g, P, T);
                    const double h = Call(liquid ? "HPT L" : "HPT V", f.HPT, P, T);
                    const double t1 = Call("TPH", f.TPH, P, h);
                    (liquid ? hL : hV).add(t1 - T, P, T);
                    for (F2 g : {f.XPH, f.SPH, f.VPH, f.DPH})
                        if (g != f.SPH || (P >= PminV && T >= f.Tmin_V))  // SPT_L needs the vapour at T
                            Call("xPH", g, P, h);
                    if (T >= f.Tmin_V && P >= PminV) {  // SPT_L needs the vapour at T
                        const double s = Call("SPT", f.SPT, P, T);
                        const double t2 = Call("TPS", f.TPS, P, s);
                        (liquid ? sL : sV).add(t2 - T, P, T);
                        for (F2 g : {f.XPS, f.HPS, f.VPS, f.DPS}) Call("xPS", g, P, s);
                    }
                }
            }
        }
        std::printf("%-6s round trips (states, within 1e-6 K, largest deviation in K at bar, C):\n", f.name);
        const TTrip* trips[] = {&hL, &hV, &sL, &sV};
        const char* names[] = {"T-h-T liquid", "T-h-T vapour", "T-s-T liquid", "T-s-T vapour"};
        for (int k = 0; k < 4; ++k)
            std::printf("    %s %ld %ld %.3g (%g, %g)\n", names[k], trips[k]->n, trips[k]->within1e6, trips[k]->worst,
                        trips[k]->wP, trips[k]->wT);
    }
    std::printf("%ld calls, %ld failures\n", calls, failures);
    return failures == 0 ? 0 : 1;
}
