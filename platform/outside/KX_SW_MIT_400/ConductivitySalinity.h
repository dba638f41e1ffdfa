// Conductivity and salinity of the seawater stand-ins, each the other's
// exact partner: the conductivity of a salinity is found to the last bit,
// so that its salinity comes back within a unit or two in the last place;
// and a salinity within a few such units of an end of its range is that
// end (the range itself is not widened).
#pragma once

#include <cmath>
#include <limits>

namespace kx::seawater {

// The conductivity in [lo, hi] at which salinity(co), rising with co, meets
// Sa (salinity(lo) < Sa <= salinity(hi)): the bracket is halved down to two
// adjacent doubles, and the one whose salinity lies nearer Sa is taken.
template <class F>
double ConductivityOfSalinity(const F& salinity, double Sa, double lo, double hi) {
    for (int n = 0; n < 200; ++n) {
        const double mid = lo + 0.5 * (hi - lo);
        if (!(mid > lo && mid < hi)) break;
        if (salinity(mid) < Sa)
            lo = mid;
        else
            hi = mid;
    }
    return std::fabs(salinity(lo) - Sa) < std::fabs(salinity(hi) - Sa) ? lo : hi;
}

// Sa, or the end of [lo, hi] it lies within four units in the last place of.
inline double SalinityAtItsEnds(double Sa, double lo, double hi) {
    constexpr double kRounding = 4 * std::numeric_limits<double>::epsilon();
    if (Sa < lo && Sa >= lo * (1 - kRounding)) return lo;
    if (Sa > hi && Sa <= hi * (1 + kRounding)) return hi;
    return Sa;
}

}  // namespace kx::seawater
