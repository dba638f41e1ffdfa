// Dense sweep of the VP1 library over its whole range: every state that
// exists (liquid from 12 to 425 °C at or above its saturation pressure up to
// 1000 bar(a), saturated mixtures up to 14.73 bar(a)) must answer, and the
// flashes must take T -> h -> T and T -> s -> T back. Prints counts and the
// largest deviations; exits non-zero on a failure. Not run by CI.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "bench/KX_RFRGRNT_WE_400/SweepCounters.h"

#include "libraries/purefluid/KX_VP1_WE_400/KX_VP1_WE_400.h"

namespace {

using namespace sweep;

}  // namespace

int main(int argc, char** argv) {
    const int N = argc > 1 ? std::atoi(argv[1]) : 400;
    TTrip th, ts;
    for (int i = 0; i <= N; ++i) {
        const double T = 12 + (425 - 12) * double(i) / N;
        for (F1 f : {KX_VP1_WE_PsatT_, KX_VP1_WE_DT_, KX_VP1_WE_VT_, KX_VP1_WE_TCT_, KX_VP1_WE_DVT_, KX_VP1_WE_KVT_,
                     KX_VP1_WE_CT_, KX_VP1_WE_PrT_})
            Call("f(T)", f, T);
        const double Ps = std::max(Call("PsatT", KX_VP1_WE_PsatT_, T), 0.0011);
        if (Ps <= 14.7336) Call("TsatP", KX_VP1_WE_TsatP_, std::max(Ps, 0.0011));
        for (int j = 0; j <= 10; ++j) {
            const double x = j / 10.0;
            const double h = Call("HTX", KX_VP1_WE_HTX_, T, x);
            const double s = Call("STX", KX_VP1_WE_STX_, T, x);
            Call("XTH", KX_VP1_WE_XTH_, T, h);
            Call("XTS", KX_VP1_WE_XTS_, T, s);
            if (Ps < 14.73) {
                for (F2 f : {KX_VP1_WE_HPX_, KX_VP1_WE_SPX_}) Call("xPX", f, Ps, x);
                const double hp = Call("HPX", KX_VP1_WE_HPX_, Ps, x);
                const double sp = Call("SPX", KX_VP1_WE_SPX_, Ps, x);
                for (F2 f : {KX_VP1_WE_TPH_, KX_VP1_WE_XPH_, KX_VP1_WE_SPH_}) Call("xPH 2ph", f, Ps, hp);
                for (F2 f : {KX_VP1_WE_TPS_, KX_VP1_WE_XPS_, KX_VP1_WE_HPS_}) Call("xPS 2ph", f, Ps, sp);
            }
        }
        // the liquid from its saturation pressure (or just above 0.001) to 1000 bar(a)
        for (int j = 0; j <= N; ++j) {
            const double P = std::min(1000.0, Ps * 1.000001 * std::pow(1000 / (Ps * 1.000001), double(j) / N));
            const double h = Call("HPT", KX_VP1_WE_HPT_, P, T);
            const double s = Call("SPT", KX_VP1_WE_SPT_, P, T);
            th.add(Call("TPH", KX_VP1_WE_TPH_, P, h) - T, P, T);
            ts.add(Call("TPS", KX_VP1_WE_TPS_, P, s) - T, P, T);
            for (F2 f : {KX_VP1_WE_XPH_, KX_VP1_WE_SPH_}) Call("xPH", f, P, h);
            for (F2 f : {KX_VP1_WE_XPS_, KX_VP1_WE_HPS_}) Call("xPS", f, P, s);
        }
    }
    std::printf("round trips (states, within 1e-6 K, largest deviation K at bar, C): T-h-T %ld %ld %.3g (%g, %g); "
                "T-s-T %ld %ld %.3g (%g, %g)\n",
                th.n, th.within1e6, th.worst, th.wP, th.wT, ts.n, ts.within1e6, ts.worst, ts.wP, ts.wT);
    std::printf("%ld calls, %ld failures\n", calls, failures);
    return failures == 0 ? 0 : 1;
}
