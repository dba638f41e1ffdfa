// A grid of (p, T) states for five natural gases of a library's range: every
// state gives a value or a message under the export's origin, and every
// state that answers comes back through the enthalpy and entropy flashes.
#pragma once

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "NGTestSupport.h"

struct TNGGridFns {
    TNGPT DPT, HPT, SPT, TPH, TPS, WPT;
};

struct TNGGridCounts {
    int states = 0, answered = 0, messages = 0, unclear = 0, roundTrips = 0, roundTripFailures = 0;
    double worstRoundTrip = 0;
    std::vector<std::string> failures;
};

inline std::vector<TComp58> GridGases(bool wide) {
    if (wide)
        return {CheckGas(), Methane(), Gas({{"CH4", 50}, {"N2", 50}}), Gas({{"CH4", 65}, {"H2", 30}, {"C2H6", 5}}),
                Gas({{"CH4", 70}, {"CO2", 25}, {"C2H6", 5}})};
    return {CheckGas(), Methane(), Gas({{"CH4", 85}, {"N2", 15}}),
            Gas({{"CH4", 88}, {"C2H6", 8}, {"C3H8", 3}, {"CO2", 1}}), Gas({{"CH4", 80}, {"CO2", 15}, {"N2", 5}})};
}

// steps intervals in p and in T (both ends included); a state from
// tRoundTrip up counts for the round trip when the density, enthalpy and
// entropy all answer (below, where a gas of many components would be solid,
// the equation has more than one density branch and a flash may land on
// another state of the same enthalpy).
inline TNGGridCounts SweepNGGrid(const TNGGridFns& f, double pLow, double pHigh, double tLow, double tHigh, int steps,
                                 double tRoundTrip, bool wide = true) {
    TNGGridCounts n;
    auto call = [&](TNGPT fn, double a, double b, const TComp58& c, TNGCall& out) {
        out = NGCall([&](unsigned char* m, std::int32_t mx, std::int32_t* e) { return fn(a, b, c.data(), m, mx, e); });
        return out.code == 0;
    };
    const auto gases = GridGases(wide);
    for (std::size_t gi = 0; gi < gases.size(); ++gi)
        for (int i = 0; i <= steps; ++i)
            for (int j = 0; j <= steps; ++j) {
                const TComp58& gas = gases[gi];
                const double P = pLow + (pHigh - pLow) * i / steps, T = tLow + (tHigh - tLow) * j / steps;
                ++n.states;
                TNGCall d, h, s, w;
                const bool okD = call(f.DPT, P, T, gas, d);
                if (okD && std::isfinite(d.value) && d.msg.empty())
                    ++n.answered;
                else if (!okD && d.value == 0 && d.msg.rfind("KX_NG_", 0) == 0)
                    ++n.messages;
                else
                    ++n.unclear;
                call(f.WPT, P, T, gas, w);
                if (w.code != 0 && w.msg.empty()) ++n.unclear;
                if (T < tRoundTrip || !okD || !call(f.HPT, P, T, gas, h) || !call(f.SPT, P, T, gas, s)) continue;
                TNGCall t1, t2;
                call(f.TPH, P, h.value, gas, t1);
                call(f.TPS, P, s.value, gas, t2);
                ++n.roundTrips;
                const double e = std::max(std::fabs(t1.value - T), std::fabs(t2.value - T));
                if (t1.code || t2.code || !(e <= 1e-6)) {
                    ++n.roundTripFailures;
                    if (n.failures.size() < 40)
                        n.failures.push_back("gas " + std::to_string(gi) + ": " + std::to_string(P) + " bar " + std::to_string(T) + " C: " +
                                             std::to_string(t1.value) + " " + t1.msg + " / " + std::to_string(t2.value) +
                                             " " + t2.msg);
                } else if (e > n.worstRoundTrip)
                    n.worstRoundTrip = e;
            }
    for (const auto& s : n.failures) ADD_FAILURE() << s;
    return n;
}
