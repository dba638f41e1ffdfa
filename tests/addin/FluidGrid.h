// A grid over the ranges of the Helmholtz fluid and VP1 worksheet
// functions, called through the host as a sheet would, with inputs in K and
// kPa(a): every state of the grid exists, so every call must answer a
// number; temperatures from enthalpy, entropy and saturation pressure must
// close on the grid's temperature. The CI test takes every stride-th point,
// the benchmark all of them.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "platform/host/KX_Host.h"

namespace fluid_grid {

struct TCount {
    long calls = 0, failures = 0, roundTrips = 0;
    double worstRoundTrip = 0;     // K, the Helmholtz fluids (to close within 1e-6 K)
    double worstVP1RoundTrip = 0;  // K, VP1, whose searches stop on a property tolerance (within 2e-3 K)
    std::vector<std::string> firstFailures;
    std::map<std::string, long> failuresByFunction;
};

class TSweep {
public:
    explicit TSweep(TCount& n) : n_(n) {}

    // The cell's number, or NaN with the call counted as a failure.
    double Value(const std::string& f, const std::vector<double>& in, const std::vector<std::string>& units) {
        std::vector<std::string> args;
        for (double v : in) args.push_back(Text(v));
        args.insert(args.end(), units.begin(), units.end());
        kxhost::Result r;
        std::string error;
        ++n_.calls;
        if (kxhost::Host::Instance().Call(f, args, r, &error) && r.Type == xltypeNum && std::isfinite(r.Num))
            return r.Num;
        ++n_.failures;
        ++n_.failuresByFunction[f];
        if (n_.firstFailures.size() < 60) {
            std::string a;
            for (const auto& s : args) a += " " + (s.empty() ? std::string("\"\"") : s);
            n_.firstFailures.push_back(f + a + " -> " + (error.empty() ? r.Format() : error));
        }
        return NAN;
    }
    void RoundTrip(const std::string& f, double got, double want) {
        if (std::isnan(got)) return;
        ++n_.roundTrips;
        const double d = std::fabs(got - want);
        const bool vp1 = f.rfind("KX_VP1_WE_", 0) == 0;
        double& worst = vp1 ? n_.worstVP1RoundTrip : n_.worstRoundTrip;
        worst = std::max(worst, d);
        if (d > (vp1 ? 2e-3 : 1e-6)) {
            ++n_.failures;
            if (n_.firstFailures.size() < 60)
                n_.firstFailures.push_back(f + " round trip off by " + Text(d) + " K at " + Text(want) + " K");
            ++n_.failuresByFunction[f + " round trip"];
        }
    }
    static std::string Text(double v) {
        char b[32];
        std::snprintf(b, sizeof b, "%.17g", v);
        return b;
    }

private:
    TCount& n_;
};

constexpr double kZero = 273.15;

// A Helmholtz family: the saturation line and two-phase states from the
// triple point to just below the critical point; single-phase states from
// twice the triple-point pressure to twice the critical pressure, from 15 %
// of the saturation range above the triple point (where the transport
// correlations and some fluids' high-pressure liquid ranges begin) to 15 %
// above the critical temperature.
inline void Helmholtz(TSweep& s, const std::string& prefix, bool dv, bool kv, bool tc, int stride) {
    const double Tt = s.Value(prefix + "Tt", {}, {""}), Tc = s.Value(prefix + "Tc", {}, {""});
    const double Pt = s.Value(prefix + "Pt", {}, {""}), Pc = s.Value(prefix + "Pc", {}, {""});
    s.Value(prefix + "MM", {}, {""});
    const int n = 40;
    for (int i = 0; i < n; i += stride) {
        const double T = Tt + (Tc - Tt) * (0.005 + 0.975 * i / (n - 1)), K = T + kZero;
        const double P = s.Value(prefix + "PsatT", {K}, {"K", "kPa(a)"});
        s.RoundTrip(prefix + "TsatP", s.Value(prefix + "TsatP", {P}, {"kPa(a)", "K"}), K);
        for (double x : {0.0, 0.25, 0.5, 0.75, 1.0}) {
            for (const char* k : {"DTX", "VTX", "HTX", "STX"}) s.Value(prefix + k, {K, x}, {"K", "", ""});
            for (const char* k : {"DPX", "VPX", "HPX", "SPX"}) s.Value(prefix + k, {P, x}, {"kPa(a)", "", ""});
            const double h = s.Value(prefix + "HTX", {T, x}, {"", "", ""}), e = s.Value(prefix + "STX", {T, x}, {"", "", ""});
            s.Value(prefix + "XTH", {K, h}, {"K", "", ""});
            s.Value(prefix + "XTS", {K, e}, {"K", "", ""});
        }
    }
    for (int i = 0; i < n; i += stride) {
        const double T = Tt + (Tc - Tt) * (0.15 + 1.0 * i / (n - 1)), K = T + kZero;
        const double Psat = T < Tc ? s.Value(prefix + "PsatT", {T}, {"", ""}) : 0;
        for (int j = 0; j < n; j += stride) {
            const double P = 2 * Pt * std::pow(Pc / Pt, double(j) / (n - 1));
            if (T < Tc && std::fabs(P / Psat - 1) < 0.02) continue;  // on the saturation line
            const double kPa = 100 * P;
            for (const char* k : {"ZPT", "KPT"}) s.Value(prefix + k, {kPa, K}, {"kPa(a)", "K"});
            for (const char* k : {"DPT", "VPT", "CpPT", "CvPT", "WPT"}) s.Value(prefix + k, {kPa, K}, {"kPa(a)", "K", ""});
            // Transport away from the dense liquid, where some correlations end.
            const bool gas = T >= Tc || P < Psat;
            if (dv && gas) s.Value(prefix + "DVPT", {kPa, K}, {"kPa(a)", "K", "cP"});
            if (kv && gas) s.Value(prefix + "KVPT", {kPa, K}, {"kPa(a)", "K", "cSt"});
            if (tc && gas) s.Value(prefix + "TCPT", {kPa, K}, {"kPa(a)", "K", ""});
            const double h = s.Value(prefix + "HPT", {kPa, K}, {"kPa(a)", "K", ""});
            const double e = s.Value(prefix + "SPT", {kPa, K}, {"kPa(a)", "K", ""});
            if (!std::isnan(h)) {
                s.RoundTrip(prefix + "TPH", s.Value(prefix + "TPH", {kPa, h}, {"kPa(a)", "", "K"}), K);
                for (const char* k : {"XPH", "SPH", "VPH", "DPH"}) s.Value(prefix + k, {kPa, h}, {"kPa(a)", "", ""});
            }
            if (!std::isnan(e)) {
                s.RoundTrip(prefix + "TPS", s.Value(prefix + "TPS", {kPa, e}, {"kPa(a)", "", "K"}), K);
                for (const char* k : {"XPS", "HPS", "VPS", "DPS"}) s.Value(prefix + k, {kPa, e}, {"kPa(a)", "", ""});
            }
        }
    }
}

// VP1 from 12 °C to 425 °C: saturation, two-phase states, the liquid's
// properties of temperature, and compressed liquid up to 1000 bar(a).
inline void VP1(TSweep& s, int stride) {
    const std::string p = "KX_VP1_WE_";
    s.Value(p + "MM", {}, {""});
    const int n = 60;
    for (int i = 0; i < n; i += stride) {
        const double T = 12 + 413 * double(i) / (n - 1), K = T + kZero;
        const double P = s.Value(p + "PsatT", {K}, {"K", "kPa(a)"});
        if (P > 0.1) s.RoundTrip(p + "TsatP", s.Value(p + "TsatP", {P}, {"kPa(a)", "K"}), K);  // above the 0.001 bar(a) floor
        for (const char* k : {"DT", "VT", "CT", "TCT", "DVT", "KVT"}) s.Value(p + k, {K}, {"K", ""});
        s.Value(p + "PrT", {K}, {"K"});
        for (double x : {0.0, 0.25, 0.5, 0.75, 1.0}) {
            for (const char* k : {"HTX", "STX"}) s.Value(p + k, {K, x}, {"K", "", ""});
            if (P > 0.1) for (const char* k : {"HPX", "SPX"}) s.Value(p + k, {P, x}, {"kPa(a)", "", ""});
            const double h = s.Value(p + "HTX", {T, x}, {"", "", ""}), e = s.Value(p + "STX", {T, x}, {"", "", ""});
            s.Value(p + "XTH", {K, h}, {"K", "", ""});
            s.Value(p + "XTS", {K, e}, {"K", "", ""});
        }
        for (int j = 0; j < n; j += stride) {
            // From the saturation pressure (at least 0.01 bar(a)) to 1000 bar(a).
            const double lo = std::max(P / 100 * 1.001, 0.01), kPa = 100 * lo * std::pow(1000 / lo, double(j) / (n - 1));
            const double h = s.Value(p + "HPT", {kPa, K}, {"kPa(a)", "K", ""});
            s.Value(p + "SPT", {kPa, K}, {"kPa(a)", "K", ""});
            if (std::isnan(h)) continue;
            s.RoundTrip(p + "TPH", s.Value(p + "TPH", {kPa, h}, {"kPa(a)", "", "K"}), K);
            for (const char* k : {"XPH", "SPH"}) s.Value(p + k, {kPa, h}, {"kPa(a)", "", ""});
        }
    }
    // Pressure and entropy on the saturated liquid and in the two-phase
    // region, below 14.73 bar(a), where the range ends at the saturated vapour.
    for (int i = 0; i < n; i += stride) {
        const double T = 12 + 413 * double(i) / (n - 1), K = T + kZero;
        const double P = s.Value(p + "PsatT", {T}, {"", ""});
        if (P <= 0.002 || P >= 14.73) continue;
        for (double x : {0.0, 0.5}) {
            const double e = s.Value(p + "STX", {T, x}, {"", "", ""});
            s.RoundTrip(p + "TPS", s.Value(p + "TPS", {P, e}, {"", "", "K"}), K);
            for (const char* k : {"XPS", "HPS"}) s.Value(p + k, {P, e}, {"", "", ""});
        }
    }
}

inline TCount Sweep(int stride) {
    TCount n;
    TSweep s(n);
    struct F {
        const char* prefix;
        bool dv, kv, tc;
    };
    for (const F& f : {F{"KX_NH3_FE_", true, true, false}, F{"KX_R22_FE_", false, false, false},
                       F{"KX_R134a_FE_", false, false, false}, F{"KX_R123_FE_", false, false, false},
                       F{"KX_R152a_FE_", false, false, false}, F{"KX_R1234yf_FE_", false, false, false},
                       F{"KX_R1234zeE_FE_", false, false, false}, F{"KX_R290_FE_", false, false, false},
                       F{"KX_R32_FE_", false, false, false}, F{"KX_N2_FE_", true, true, true},
                       F{"KX_O2_FE_", true, false, false}, F{"KX_H2_FE_", false, false, false},
                       F{"KX_H2p_FE_", false, false, false}, F{"KX_H2o_FE_", false, false, false},
                       F{"KX_Ar_FE_", false, false, false}, F{"KX_CO2_FE_", true, true, true}})
        Helmholtz(s, f.prefix, f.dv, f.kv, f.tc, stride);
    VP1(s, stride);
    return n;
}

}  // namespace fluid_grid
