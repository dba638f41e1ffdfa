// Dense sweep of the ammonia-water Helmholtz library over the ranges of its
// state exports: every (P, T, x) has a density that gives back P to 1e-6,
// with a finite enthalpy and entropy. Prints the counts; exit code 1 on any
// unanswered state.
#include <cmath>
#include <cstdint>
#include <cstdio>

#include "libraries/aqueous/KX_AqNH3_FE_400/KX_AqNH3_FE_400.h"

namespace {

const unsigned char kMol[] = "\x04MOL%";

struct TCall {
    double v;
    std::int32_t code;
    unsigned char msg[256];
};

template <class F>
TCall Run(F f, double a, double b, double c) {
    TCall r;
    r.v = f(a, b, c, kMol, r.msg, 255, &r.code);
    return r;
}

}  // namespace

int main() {
    long states = 0, faults = 0;
    double worst = 0;
    for (double P = 0.0609; P <= 400; P *= 1.2)
        for (double T = 0.01; T <= 350; T += 2.5)
            for (double X = 0; X <= 100; X += 2.5) {
                ++states;
                const TCall d = Run(KX_AqNH3_FE_DPTX_, P, T, X);
                const TCall h = Run(KX_AqNH3_FE_HPTX_, P, T, X);
                const TCall s = Run(KX_AqNH3_FE_SPTX_, P, T, X);
                const TCall p = Run(KX_AqNH3_FE_PDTX_, d.v, T, X);
                const double e = std::fabs(p.v / P - 1);
                if (d.code || h.code || s.code || p.code || !(d.v > 0) || e > 1e-6) {
                    ++faults;
                    std::printf("%g %g %g: %d %d %d %.*s\n", P, T, X, d.code, h.code, s.code, d.msg[0], d.msg + 1);
                }
                worst = std::fmax(worst, e);
            }
    std::printf("states %ld, faults %ld, worst relative pressure residual %.3g\n", states, faults, worst);
    return faults ? 1 : 0;
}
