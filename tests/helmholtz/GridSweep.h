// A fixed-seed sweep over the whole range of a Helmholtz fluid, as a user
// would try it: single-phase states (DPT, HPT, SPT, then TPH and TPS of
// their enthalpy and entropy back to the temperature) and saturated states
// (PsatT and TsatP each way, XPH of HPX, the end points of the saturation
// line). Every state of the sweep exists inside the fluid's range, so every
// call must answer, and the round trips must close to 1e-6 K.
//
// The grid test in CI runs a strided part of it; bench/helmholtz's sweep
// program runs all of it and prints the counts.
#pragma once

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "helmholtz/HelmholzFluidObject.h"

namespace kx_sweep {

struct TSweepFailure {
    std::string what;  // the call, its arguments, its code and message
};

struct TSweepCounts {
    long singlePhase = 0;  // states tried
    long twoPhase = 0;
    long calls = 0;        // calls checked
    long skipped = 0;      // drawn beyond the density limit (no such state in range)
    long unstable = 0;     // states below a fold of their isobar: no round trip
    long flat = 0;         // round trips off by more than 1e-6 K where h or s is flat in T, closing in h or s
    std::vector<TSweepFailure> failures;
};

// A uniform number in [0, 1) from the generator, the same on every platform.
inline double Uniform(std::mt19937_64& g) { return static_cast<double>(g() >> 11) * 0x1.0p-53; }

class TSweep {
public:
    using TMethod2 = double (THelmholzFluid::*)(double, double, unsigned char*, std::int32_t, std::int32_t&) const;
    using TMethod1 = double (THelmholzFluid::*)(double, unsigned char*, std::int32_t, std::int32_t&) const;

    // Runs states Start, Start + Stride, … of Count single-phase and Count/4
    // saturated states.
    TSweep(const THelmholzFluid& F, long Count, long Start, long Stride) : F_(F), count_(Count), start_(Start), stride_(Stride) {}

    TSweepCounts Run() {
        SinglePhase();
        Saturation();
        EndPoints();
        return c_;
    }

private:
    static constexpr double kTolT = 1e-6;  // K

    bool Call(TMethod2 m, const char* name, double a, double b, double& r) {
        unsigned char msg[256] = {0};
        std::int32_t code = 0;
        r = (F_.*m)(a, b, msg, 255, code);
        ++c_.calls;
        if (code == 0 && std::isfinite(r)) return true;
        Fail(name, a, b, code, msg);
        return false;
    }
    bool Call(TMethod1 m, const char* name, double a, double& r) {
        unsigned char msg[256] = {0};
        std::int32_t code = 0;
        r = (F_.*m)(a, msg, 255, code);
        ++c_.calls;
        if (code == 0 && std::isfinite(r)) return true;
        Fail(name, a, NAN, code, msg);
        return false;
    }
    void Fail(const char* name, double a, double b, std::int32_t code, const unsigned char* msg) {
        char line[512];
        std::snprintf(line, sizeof line, "%s_%s(%.17g, %.17g) code %d: %.*s", F_.Code.str().c_str(), name, a, b, code,
                      msg[0], reinterpret_cast<const char*>(msg + 1));
        c_.failures.push_back({line});
    }
    void Mismatch(const char* name, double a, double b, double got, double expected) {
        char line[512];
        std::snprintf(line, sizeof line, "%s_%s(%.17g, %.17g) = %.17g, expected %.17g", F_.Code.str().c_str(), name, a, b,
                      got, expected);
        c_.failures.push_back({line});
    }

    // Some equations far beyond the melting line (hydrogen's from about
    // 2,400 bar, nitrogen's from about 20,000 bar) fall in h and s a little
    // above the lowest temperature before they rise for good: a state below
    // such a fold (negative heat capacity at or above it) shares its h and s
    // with one on the last rising branch, which the flashes answer, and so
    // has no round trip of its own.
    bool BelowFold(double P, double T) const {
        for (double t = T; t <= T + 80 && t <= F_.Tmax; t += 0.25) {
            unsigned char msg[256];
            std::int32_t code = 0;
            const double cp = F_.CpPT(P, t, msg, 255, code);
            if (code == 0 && cp <= 0) return true;
        }
        return false;
    }

    template <class Each>
    void ForStates(long count, std::uint64_t seed, Each each) {
        std::mt19937_64 g(seed);
        for (long i = 0; i < count; ++i) {
            const double u1 = Uniform(g), u2 = Uniform(g), u3 = Uniform(g);
            if (i >= start_ && (i - start_) % stride_ == 0) each(u1, u2, u3);
        }
    }

    void SinglePhase() {
        ForStates(count_, 0x4b6f72766578ull, [&](double u1, double u2, double u3) {
            // Half the pressures uniform over the range, half uniform in ln P
            // from the triple-point pressure (or the range's lowest) up.
            const double lo = F_.Pmin > 0 ? F_.Pmin : std::fmin(F_.Pt_, 1e-3);
            const double P = u3 < 0.5 ? F_.Pmin + (F_.Pmax - F_.Pmin) * u1
                                      : std::exp(std::log(lo) + (std::log(F_.Pmax) - std::log(lo)) * u1);
            const double Tlo = F_.Tmin(P);
            const double T = Tlo + (F_.Tmax - Tlo) * u2;
            if (P <= 0 && F_.Pmin <= 0) return;  // P = 0 is no state (see the range tests)
            if (F_.Dmax > 0 && P > F_.PDT(F_.Dmax, T)) {
                ++c_.skipped;
                return;
            }
            ++c_.singlePhase;
            double D;
            if (!Call(&THelmholzFluid::DPT, "DPT", P, T, D)) return;
            // A state below a fold has no round trip: its flash answers
            // the rising branch or finds the value beyond that branch's range.
            int folded = -1;
            auto belowFold = [&] {
                if (folded < 0) folded = BelowFold(P, T) ? 1 : 0;
                return folded == 1;
            };
            auto roundTrip = [&](TMethod2 of, const char* ofName, TMethod2 flash, const char* flashName) {
                double y, t1;
                if (!Call(of, ofName, P, T, y)) return;
                const std::size_t before = c_.failures.size();
                const bool answered = Call(flash, flashName, P, y, t1);
                if (answered && std::fabs(t1 - T) <= kTolT) return;
                if (belowFold()) {
                    c_.failures.resize(before);
                    return;
                }
                if (!answered) return;
                // Where the isobar is nearly flat (close to a fold's least
                // value) the input's rounding alone moves the answer: the
                // answer is right when it gives back the input.
                double y1;
                if (Call(of, ofName, P, t1, y1) && std::fabs(y1 - y) <= 1e-11 * (1 + std::fabs(y))) {
                    ++c_.flat;
                    return;
                }
                Mismatch(flashName, P, y, t1, T);
            };
            roundTrip(&THelmholzFluid::HPT, "HPT", &THelmholzFluid::TPH, "TPH");
            roundTrip(&THelmholzFluid::SPT, "SPT", &THelmholzFluid::TPS, "TPS");
            if (folded == 1) ++c_.unstable;
        });
    }

    void Saturation() {
        ForStates(count_ / 4, 0x53617475726174ull, [&](double u1, double u2, double u3) {
            ++c_.twoPhase;
            // By temperature: PsatT, then TsatP back.
            const double T = F_.Tt_ + (F_.Tc_ - F_.Tt_) * u1;
            double P, T1, x;
            if (Call(&THelmholzFluid::PsatT, "PsatT", T, P) && Call(&THelmholzFluid::TsatP, "TsatP", P, T1) &&
                std::fabs(T1 - T) > kTolT)
                Mismatch("TsatP", P, NAN, T1, T);
            // By pressure, uniform in ln P: TsatP, PsatT back, and the
            // enthalpy flash of a mixture.
            const double Pp = std::exp(std::log(F_.Pt_) + (std::log(F_.Pc_) - std::log(F_.Pt_)) * u2);
            double Ts, P1, h;
            if (Call(&THelmholzFluid::TsatP, "TsatP", Pp, Ts) && Call(&THelmholzFluid::PsatT, "PsatT", Ts, P1)) {
                double T2;
                if (Call(&THelmholzFluid::TsatP, "TsatP", P1, T2) && std::fabs(T2 - Ts) > kTolT)
                    Mismatch("TsatP", P1, NAN, T2, Ts);
            }
            if (Call(&THelmholzFluid::HPX, "HPX", Pp, u3, h) && Call(&THelmholzFluid::XPH, "XPH", Pp, h, x) &&
                std::fabs(x - u3) > 1e-6)
                Mismatch("XPH", Pp, h, x, u3);
        });
    }

    // The ends of the saturation line: each function accepts what its
    // partner returns there.
    void EndPoints() {
        if (start_ != 0) return;
        double P, T;
        for (double t : {F_.Tt_, F_.Tc_})
            if (Call(&THelmholzFluid::PsatT, "PsatT", t, P)) Call(&THelmholzFluid::TsatP, "TsatP", P, T);
        for (double p : {F_.Pt_, F_.Pc_})
            if (Call(&THelmholzFluid::TsatP, "TsatP", p, T)) Call(&THelmholzFluid::PsatT, "PsatT", T, P);
        // The flashes at the critical pressure, close to the critical enthalpy.
        for (double dh : {-1.0, -0.3, -0.01, 0.0, 0.01, 0.3, 1.0}) {
            double x;
            Call(&THelmholzFluid::TPH, "TPH", F_.Pc_, F_.Hc_ + dh, T);
            Call(&THelmholzFluid::XPH, "XPH", F_.Pc_, F_.Hc_ + dh, x);
        }
    }

    const THelmholzFluid& F_;
    long count_, start_, stride_;
    TSweepCounts c_;
};

}  // namespace kx_sweep
