// Counting for the dense grid sweeps of the property libraries: a call that
// must answer (a failure is counted and the first 40 are printed), and the
// deviations of a round trip with the worst state.
#pragma once

#include <cmath>
#include <cstdint>
#include <cstdio>

namespace sweep {

using F1 = double (*)(double, unsigned char*, std::int32_t, std::int32_t*);
using F2 = double (*)(double, double, unsigned char*, std::int32_t, std::int32_t*);

inline long calls = 0, failures = 0;

inline double Report(const char* what, double v, std::int32_t c, const unsigned char* m, double a, double b) {
    ++calls;
    if ((c != 0 || !std::isfinite(v)) && ++failures <= 40)
        std::printf("FAIL %s(%.17g, %.17g): %d %.*s\n", what, a, b, c, m[0], m + 1);
    return v;
}

// Calls f on a state that exists; what names it in the printout.
inline double Call(const char* what, F1 f, double a) {
    unsigned char m[256];
    std::int32_t c = -1;
    const double v = f(a, m, 255, &c);
    return Report(what, v, c, m, a, 0);
}
inline double Call(const char* what, F2 f, double a, double b) {
    unsigned char m[256];
    std::int32_t c = -1;
    const double v = f(a, b, m, 255, &c);
    return Report(what, v, c, m, a, b);
}

struct TTrip {
    long n = 0, within1e6 = 0;
    double worst = 0, wP = 0, wT = 0;
    void add(double d, double P, double T) {
        ++n;
        d = std::fabs(d);
        if (d <= 1e-6) ++within1e6;
        if (d > worst) worst = d, wP = P, wT = T;
    }
};

}  // namespace sweep
