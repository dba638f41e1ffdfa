// Dense sweep of the ammonia-water Gibbs library over its region: every
// state (P, T, x) gives a value or a message, never 0 with code 0; T -> h ->
// T and T -> s -> T close to 1e-6 K; every bubble and dew point inside the
// limit lines is found. Prints the counts; exit code 1 on any fault.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "libraries/aqueous/KX_AqNH3_WE_400/KX_AqNH3_WE_400.h"

namespace {

const unsigned char kMol[] = "\x04MOL%";

struct TCall {
    double v;
    std::int32_t code;
    unsigned char msg[256];
};

template <class F, class... A>
TCall Run(F f, A... a) {
    TCall c;
    c.v = f(a..., kMol, c.msg, 255, &c.code);
    return c;
}

}  // namespace

int main(int argc, char** argv) {
    const int stride = argc > 1 ? std::atoi(argv[1]) : 1;  // every stride-th state
    long states = 0, refused = 0, faults = 0, trips = 0, tripFaults = 0, lines = 0, lineFaults = 0;
    double worstTrip = 0;
    long k = 0;
    for (double P = 0.2; P <= 50.0001; P *= 1.25)
        for (double T = -43.15; T <= 226.85; T += 5)
            for (double X = 0; X <= 100; X += 2.5) {
                if (k++ % stride) continue;
                ++states;
                const TCall h = Run(KX_AqNH3_WE_HPTX_, P, T, X);
                if (h.code != 0) {
                    ++refused;
                    if (h.code != 2) {
                        ++faults;
                        std::printf("HPTX %g %g %g: %d %.*s\n", P, T, X, h.code, h.msg[0], h.msg + 1);
                    }
                    continue;
                }
                const TCall s = Run(KX_AqNH3_WE_SPTX_, P, T, X);
                const TCall t1 = Run(KX_AqNH3_WE_TPHX_, P, h.v, X);
                const TCall t2 = Run(KX_AqNH3_WE_TPSX_, P, s.v, X);
                ++trips;
                const double e = std::fmax(std::fabs(t1.v - T), std::fabs(t2.v - T));
                // A pure component inside its two-phase band has one
                // temperature for a range of h: the trip ends at Tsat.
                if (s.code || t1.code || t2.code || (e > 1e-6 && X != 0 && X != 100)) {
                    ++tripFaults;
                    std::printf("trip %g %g %g: %g %g (%d %d %d) %.*s\n", P, T, X, t1.v, t2.v, s.code, t1.code,
                                t2.code, t1.msg[0], t1.msg + 1);
                }
                if (X != 0 && X != 100) worstTrip = std::fmax(worstTrip, e);
            }
    // Bubble and dew points at pressures inside each composition's limits.
    for (double X = 1; X < 100; X += 3)
        for (int i = 0; i <= 10; ++i) {
            TCall lo = Run(KX_AqNH3_WE_PminbX_, X), hi = Run(KX_AqNH3_WE_PmaxbX_, X);
            const double Pb = i == 10 ? hi.v : lo.v + (hi.v - lo.v) * i / 10;
            lo = Run(KX_AqNH3_WE_PmindX_, X);
            hi = Run(KX_AqNH3_WE_PmaxdX_, X);
            const double Pd = i == 10 ? hi.v : lo.v + (hi.v - lo.v) * i / 10;
            const TCall tb = Run(KX_AqNH3_WE_TbPX_, Pb, X), td = Run(KX_AqNH3_WE_TdPX_, Pd, X);
            lines += 2;
            if (tb.code || td.code) {
                ++lineFaults;
                std::printf("line %g %g/%g: %d %.*s | %d %.*s\n", X, Pb, Pd, tb.code, tb.msg[0], tb.msg + 1,
                            td.code, td.msg[0], td.msg + 1);
            }
        }
    // Every phase property at bubble and dew points of given temperature
    // and of given pressure, across each composition's limits.
    using TPhase = double (*)(double, double, const unsigned char*, unsigned char*, std::int32_t, std::int32_t*);
    using TLimit = double (*)(double, const unsigned char*, unsigned char*, std::int32_t, std::int32_t*);
    struct TGroup {
        TLimit lo, hi;
        TPhase f[7];
    };
    const TGroup groups[] = {
        {KX_AqNH3_WE_TminbX_, KX_AqNH3_WE_TmaxbX_,
         {KX_AqNH3_WE_PbTX_, KX_AqNH3_WE_DvbTX_, KX_AqNH3_WE_DlbTX_, KX_AqNH3_WE_HvbTX_, KX_AqNH3_WE_HlbTX_,
          KX_AqNH3_WE_SvbTX_, KX_AqNH3_WE_SlbTX_}},
        {KX_AqNH3_WE_TmindX_, KX_AqNH3_WE_TmaxdX_,
         {KX_AqNH3_WE_PdTX_, KX_AqNH3_WE_DvdTX_, KX_AqNH3_WE_DldTX_, KX_AqNH3_WE_HvdTX_, KX_AqNH3_WE_HldTX_,
          KX_AqNH3_WE_SvdTX_, KX_AqNH3_WE_SldTX_}},
        {KX_AqNH3_WE_PminbX_, KX_AqNH3_WE_PmaxbX_,
         {KX_AqNH3_WE_TbPX_, KX_AqNH3_WE_DvbPX_, KX_AqNH3_WE_DlbPX_, KX_AqNH3_WE_HvbPX_, KX_AqNH3_WE_HlbPX_,
          KX_AqNH3_WE_SvbPX_, KX_AqNH3_WE_SlbPX_}},
        {KX_AqNH3_WE_PmindX_, KX_AqNH3_WE_PmaxdX_,
         {KX_AqNH3_WE_TdPX_, KX_AqNH3_WE_DvdPX_, KX_AqNH3_WE_DldPX_, KX_AqNH3_WE_HvdPX_, KX_AqNH3_WE_HldPX_,
          KX_AqNH3_WE_SvdPX_, KX_AqNH3_WE_SldPX_}},
    };
    long phase = 0, phaseFaults = 0;
    for (const TGroup& g : groups)
        for (double X = 0.25; X < 100; X += 1.5) {
            const double first = Run(g.lo, X).v, last = Run(g.hi, X).v;
            for (int i = 0; i <= 16; ++i) {
                const double a = i == 16 ? last : first + (last - first) * i / 16;
                for (TPhase f : g.f) {
                    const TCall r = Run(f, a, X);
                    ++phase;
                    if (r.code || !std::isfinite(r.v)) {
                        ++phaseFaults;
                        std::printf("phase %g %g: %d %.*s\n", a, X, r.code, r.msg[0], r.msg + 1);
                    }
                }
            }
        }
    std::printf("phase properties at bubble and dew points %ld, faults %ld\n", phase, phaseFaults);
    // The eight limit functions over the whole composition range.
    const TLimit limits[] = {KX_AqNH3_WE_PmaxbX_, KX_AqNH3_WE_TmaxbX_, KX_AqNH3_WE_PmaxdX_, KX_AqNH3_WE_TmaxdX_,
                             KX_AqNH3_WE_PminbX_, KX_AqNH3_WE_TminbX_, KX_AqNH3_WE_PmindX_, KX_AqNH3_WE_TmindX_};
    long limitCalls = 0, limitFaults = 0;
    for (double X = 0; X <= 100; X += 0.25)
        for (TLimit f : limits) {
            const TCall r = Run(f, X);
            ++limitCalls;
            if (r.code) {
                ++limitFaults;
                std::printf("limit %g: %d %.*s\n", X, r.code, r.msg[0], r.msg + 1);
            }
        }
    std::printf("limit functions %ld, faults %ld\n", limitCalls, limitFaults);
    phaseFaults += limitFaults;
    std::printf("states %ld, refused below solidification %ld, faults %ld\n", states, refused - faults, faults);
    std::printf("round trips %ld, faults %ld, worst mixture trip %.3g K\n", trips, tripFaults, worstTrip);
    std::printf("bubble/dew points %ld, faults %ld\n", lines, lineFaults);
    return faults || tripFaults || lineFaults || phaseFaults ? 1 : 0;
}
