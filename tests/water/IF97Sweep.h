// A sweep of the pressure-enthalpy and pressure-entropy functions of the
// water library over its whole admitted range: every state answers (code 0,
// a finite value, a vapour fraction in 0..1), and the temperature comes back
// from h(p,T) to 1e-6 K. The tests run a strided subset, the benchmark
// folder the full grid.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "water/KX_WS_IF97_Lib.h"

namespace kx::test {

using TWaterFunction2 = double (*)(double, double, unsigned char*, std::int32_t, std::int32_t*);

struct TSweepCounts {
    long states = 0;          // calls of the pressure-enthalpy/entropy functions
    long failures = 0;        // calls that did not answer
    long roundTrips = 0;      // T -> h -> T
    long roundTripMisses = 0;  // of those, farther than 1e-6 K and not an inverse
    // Farther than 1e-6 K, but h(p, T) there is h as well: the enthalpy lies
    // where the equations of two regions overlap at their boundary (623.15 K,
    // the B23 line, 1073.15 K) and has two temperatures.
    long roundTripOverlaps = 0;
    // Farther than 1e-6 K because the state, a hair beside the saturation
    // temperature above 165.29 bar, lies between the saturated enthalpies
    // that the region 3 equation itself gives (Maxwell's condition), and so
    // is answered as two-phase at the saturation temperature.
    long roundTripSaturation = 0;
    double worstRoundTrip = 0;  // K, of those within 1e-6 K
    double worstTpsDeviation = 0;  // K, T -> s -> T (backward equations)
    std::vector<std::string> firstFailures;
};

// Pressures (bar) where the treatment changes, with their neighbours.
inline std::vector<double> IF97BoundaryPressures() {
    std::vector<double> ps;
    for (double p : {0.0061121267744,  // saturation pressure at 0 degC
                     0.0061121299,     // between it and the rounded triple-point pressure
                     0.00611213, 0.00611657, 100.0, 165.291643, 165.292, 220.64, 1000.0}) {
        ps.push_back(p);
        ps.push_back(std::nextafter(p, 0.0));
        if (p < 1000.0) ps.push_back(std::nextafter(p, 2000.0));
    }
    return ps;
}

// Pressures log-spaced from 1e-6 bar to 1000 bar, then the boundary ones.
inline std::vector<double> IF97SweepPressures(int count) {
    std::vector<double> ps;
    const double lo = std::log(1e-6), hi = std::log(1000.0);
    for (int i = 0; i <= count; ++i) ps.push_back(std::min(1000.0, std::exp(lo + (hi - lo) * i / count)));
    for (double p : IF97BoundaryPressures()) ps.push_back(p);
    return ps;
}

inline TSweepCounts IF97Sweep(const std::vector<double>& pressures, int nT, int nY) {
    struct Named {
        const char* name;
        TWaterFunction2 f;
        bool fraction;
    };
    const Named ph[] = {{"TPH", KX_WS_IF97_TPH, false}, {"XPH", KX_WS_IF97_XPH, true},
                        {"SPH", KX_WS_IF97_SPH, false}, {"VPH", KX_WS_IF97_VPH, false},
                        {"DPH", KX_WS_IF97_DPH, false}};
    const Named ps[] = {{"TPS", KX_WS_IF97_TPS, false}, {"XPS", KX_WS_IF97_XPS, true},
                        {"HPS", KX_WS_IF97_HPS, false}, {"VPS", KX_WS_IF97_VPS, false},
                        {"DPS", KX_WS_IF97_DPS, false}};
    TSweepCounts n;
    unsigned char msg[256];
    std::int32_t code = 0;
    auto fail = [&](const char* name, double p, double y, double v) {
        ++n.failures;
        if (n.firstFailures.size() < 10)
            n.firstFailures.push_back(std::string(name) + "(" + std::to_string(p) + ", " + std::to_string(y) +
                                      ") = " + std::to_string(v) + " code " + std::to_string(code) + " " +
                                      std::string(reinterpret_cast<const char*>(msg + 1), msg[0]));
    };
    auto call = [&](const Named& f, double p, double y) {
        ++n.states;
        const double v = f.f(p, y, msg, 255, &code);
        if (code != 0 || !std::isfinite(v) || (f.fraction && !(v >= 0 && v <= 1))) fail(f.name, p, y, v);
        return v;
    };
    for (double p : pressures) {
        const double tTop = p * 100000.0 < 1e7 ? 2000.0 : 1073.15 - 273.15;
        // Round trips on a temperature grid, with the saturation temperature
        // and the region boundaries.
        std::vector<double> ts;
        for (int i = 0; i <= nT; ++i) ts.push_back(tTop * i / nT);
        const double tSat = p <= 220.64 ? KX_WS_IF97_TsatP(p, msg, 255, &code) : -1.0;
        for (double t : {tSat - 1e-3, tSat + 1e-3, 350.0, 623.15 - 273.15, 623.16 - 273.15, 799.99})
            if (t >= 0 && t <= tTop) ts.push_back(t);
        for (double t : ts) {
            const double h = KX_WS_IF97_HPT(p, t, msg, 255, &code);
            if (code != 0) {
                fail("HPT", p, t, h);
                continue;
            }
            const double back = call(ph[0], p, h);
            ++n.roundTrips;
            const double e = std::fabs(back - t);
            if (e <= 1e-6) {
                n.worstRoundTrip = std::max(n.worstRoundTrip, e);
            } else if (std::fabs(KX_WS_IF97_HPT(p, back, msg, 255, &code) - h) <= 5e-6 && code == 0) {
                ++n.roundTripOverlaps;
            } else if (back == tSat && KX_WS_IF97_XPH(p, h, msg, 255, &code) > 0 &&
                       KX_WS_IF97_XPH(p, h, msg, 255, &code) < 1) {
                ++n.roundTripSaturation;
            } else {
                ++n.roundTripMisses;
                if (n.firstFailures.size() < 10)
                    n.firstFailures.push_back("TPH round trip p " + std::to_string(p) + " t " + std::to_string(t) +
                                              " -> " + std::to_string(back));
            }
            const double s = KX_WS_IF97_SPT(p, t, msg, 255, &code);
            if (code != 0) {
                fail("SPT", p, t, s);
                continue;
            }
            n.worstTpsDeviation = std::max(n.worstTpsDeviation, std::fabs(call(ps[0], p, s) - t));
        }
        // Every function on an enthalpy and an entropy grid between the bounds
        // of the pressure, two-phase states included.
        const bool enthalpy[] = {true, false};
        for (bool isH : enthalpy) {
            const TWaterFunction2 at = isH ? KX_WS_IF97_HPT : KX_WS_IF97_SPT;
            const double yMin = at(p, 0.0, msg, 255, &code), yMax = at(p, tTop, msg, 255, &code);
            for (int k = 0; k <= nY; ++k) {
                const double y = k == nY ? yMax : yMin + (yMax - yMin) * k / nY;
                for (const Named& f : isH ? ph : ps) call(f, p, y);
            }
        }
    }
    return n;
}

}  // namespace kx::test
