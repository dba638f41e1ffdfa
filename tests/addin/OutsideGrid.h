// Grids over the whole range of the outside libraries' functions: every
// state that exists must answer, identities must hold and round trips must
// close. One definition serves the CI test (a coarse stride) and the dense
// sweep under bench/addin (stride 1), which reports the counts.
#pragma once

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/outside/KX_FLOW_400/KX_FLOW_400.h"
#include "platform/outside/KX_Procs_400/KX_Procs_400.h"
#include "platform/outside/KX_SOL_NREL_400/KX_SOL_NREL_400.h"

namespace outside_grid {

struct TCount {
    std::int64_t calls = 0;
    std::int64_t failures = 0;    // a state that exists without an answer, or a broken identity
    std::int64_t roundTrips = 0;
    double worstRoundTrip = 0;    // K for temperatures, relative for flows
    std::vector<std::string> firstFailures;

    void Fail(const std::string& what) {
        ++failures;
        if (firstFailures.size() < 10) firstFailures.push_back(what);
    }
    void RoundTrip(double error, double limit, const std::string& what) {
        ++roundTrips;
        worstRoundTrip = std::fmax(worstRoundTrip, error);
        if (!(error <= limit)) Fail(what + " round trip off by " + std::to_string(error));
    }
};

struct TAnswer {
    double value;
    std::int32_t code;
    std::string msg;
    bool Ok() const { return code == 0 && msg.empty() && std::isfinite(value); }
};

template <class F>
TAnswer Ask(TCount& n, F&& f) {
    unsigned char m[256] = {0};
    std::int32_t c = -1;
    const double v = f(m, 255, &c);
    ++n.calls;
    return {v, c, std::string(reinterpret_cast<char*>(m + 1), m[0])};
}

inline std::string State(std::initializer_list<double> v) {
    std::string s;
    for (double x : v) s += (s.empty() ? "" : ", ") + std::to_string(x);
    return "(" + s + ")";
}

// Every latitude and longitude, days of a leap and a common year and of two
// far years, every hour; sunrise, transit and sunset once a day.
inline TCount Solar(int stride) {
    TCount n;
    const double years[] = {36526, 45292, -328716, 1132563};  // serial dates of 2000, 2024, 1000 BC, 5000 AD
    for (double lat = -90; lat <= 90; lat += 2.0 * stride)
        for (double lon = -180; lon <= 180; lon += 30.0 * stride)
            for (double y0 : years)
                for (double day = 0; day < 366; day += 7.0 * stride) {
                    const double tz = std::round(lon / 15);
                    for (double hour = 0; hour < 24; hour += 2.0 * stride) {
                        const double t = y0 + day + hour / 24;
                        auto call = [&](auto f) {
                            return Ask(n, [&](unsigned char* m, std::int32_t mx, std::int32_t* c) {
                                return f(lon, lat, t, tz, 0, 69, 500, 1, 20, m, mx, c);
                            });
                        };
                        const TAnswer az = call(KX_SOL_NREL_AZ_), zn = call(KX_SOL_NREL_ZN_), el = call(KX_SOL_NREL_EL_);
                        const TAnswer in = Ask(n, [&](unsigned char* m, std::int32_t mx, std::int32_t* c) {
                            return KX_SOL_NREL_IN_(lon, lat, t, tz, 0, 69, 500, 1, 20, 30, 180, m, mx, c);
                        });
                        if (!az.Ok() || !zn.Ok() || !el.Ok() || !in.Ok() || az.value < 0 || az.value >= 360 ||
                            zn.value < 0 || zn.value > 180 || in.value < 0 || in.value > 180 ||
                            el.value != 90 - zn.value)
                            n.Fail("solar position at " + State({lat, lon, t}));
                    }
                    const double t = y0 + day + 0.5;
                    for (auto f : {KX_SOL_NREL_SR_, KX_SOL_NREL_ST_, KX_SOL_NREL_SS_}) {
                        const TAnswer a = Ask(n, [&](unsigned char* m, std::int32_t mx, std::int32_t* c) {
                            return f(lon, lat, t, tz, 0, 69, 500, 1, 20, m, mx, c);
                        });
                        const bool polar = a.code == 41 && !a.msg.empty();
                        if (!polar && (!a.Ok() || a.value < std::floor(t) || a.value >= std::floor(t) + 1))
                            n.Fail("rise, transit or set at " + State({lat, lon, t}) + " " + a.msg);
                    }
                }
    return n;
}

// Moist air over -100..200 °C, 0.5..10 bar and 0..100 %: every state whose
// water vapour stays below the pressure answers; wet bulb and dew point
// close their round trips.
inline TCount Psychrometrics(int stride) {
    TCount n;
    for (double B : {0.5, 1.01325, 2.0, 5.0, 10.0})
        for (double tdb = -100; tdb <= 200; tdb += 1.0 * stride)
            for (double rh = 0; rh <= 100; rh += 2.5 * stride) {
                auto ask = [&](auto f, double a, double b, double c) {
                    return Ask(n, [&](unsigned char* m, std::int32_t mx, std::int32_t* code) {
                        return f(a, b, c, m, mx, code);
                    });
                };
                const TAnswer mr = ask(KX_AIR_MRTdbBRH_, tdb, B, rh);
                if (!mr.Ok()) {
                    // Only water vapour at or above the pressure is no state.
                    if (mr.code != 3) n.Fail("mixing ratio at " + State({tdb, B, rh}) + " " + mr.msg);
                    continue;
                }
                const TAnswer twb = ask(KX_AIR_TwbTdbBRH_, tdb, B, rh), ah = ask(KX_AIR_AHTdbBRH_, tdb, B, rh);
                if (!twb.Ok() || !ah.Ok()) {
                    n.Fail("wet bulb or absolute humidity at " + State({tdb, B, rh}));
                    continue;
                }
                const TAnswer rh2 = ask(KX_AIR_RHTdbTwbB_, tdb, twb.value, B);
                const TAnswer mr2 = ask(KX_AIR_MRTdbTwbB_, tdb, twb.value, B);
                if (!rh2.Ok() || !mr2.Ok()) {
                    n.Fail("from the wet bulb at " + State({tdb, B, rh}) + " " + rh2.msg);
                    continue;
                }
                const TAnswer twb2 = ask(KX_AIR_TwbTdbBRH_, tdb, B, rh2.value);
                n.RoundTrip(std::fabs(twb2.value - twb.value), 1e-6, "wet bulb at " + State({tdb, B, rh}));
                if (rh == 0) continue;  // dry air has no dew point
                const TAnswer dew = ask(KX_AIR_TdewTdbBRH_, tdb, B, rh);
                if (!dew.Ok() || dew.value > tdb) {
                    n.Fail("dew point at " + State({tdb, B, rh}) + " " + dew.msg);
                    continue;
                }
                if (dew.value <= -100) continue;  // below the range of the saturation pressure
                const TAnswer rh3 = Ask(n, [&](unsigned char* m, std::int32_t mx, std::int32_t* c) {
                    return KX_AIR_RHTdbTdew_(tdb, dew.value, m, mx, c);
                });
                const TAnswer dew2 = ask(KX_AIR_TdewTdbBRH_, tdb, B, rh3.value);
                n.RoundTrip(std::fabs(dew2.value - dew.value), 1e-6, "dew point at " + State({tdb, B, rh}));
            }
    return n;
}

// Humid air, burners and chillers: the air of every temperature, pressure
// and humidity sums to 100 %; a methane and a rich natural gas burnt with
// 1 to 3 times their air and water injection give back their residual
// oxygen through the air flow function; chillers from 0 to 1000 °C keep
// their mass, cool and close their composition.
inline TCount Process(int stride) {
    TCount n;
    auto ask = [&](auto f) {
        return Ask(n, [&](unsigned char* m, std::int32_t mx, std::int32_t* c) { return f(m, mx, c); });
    };
    for (double P : {0.5, 1.01325, 5.0})
        for (double T = -100; T <= 200; T += 5.0 * stride)
            for (double RH = 0; RH <= 100; RH += 10.0 * stride) {
                double comp[8];
                const TAnswer a = ask([&](unsigned char* m, std::int32_t mx, std::int32_t* c) {
                    KX_Air_Comp_(comp, nullptr, P, T, RH, m, mx, c);
                    double s = 0;
                    for (double v : comp) s += v;
                    return s;
                });
                if (a.code == 3) continue;  // water vapour at the pressure: no humid air
                if (!a.Ok() || std::fabs(a.value - 100) > 1e-9) n.Fail("air composition at " + State({P, T, RH}));
            }
    const double air[8] = {78.084, 20.9476, 0.934, 0.0018, 0, 0.0314, 0, 0};
    double methane[58] = {100}, rich[58] = {85, 8, 3, 1, 1};
    rich[51] = 1.5, rich[53] = 0.5;  // N2, CO2
    for (const double* gas : {methane, rich})
        for (double lambda = 1.0; lambda <= 3.0; lambda += 0.05 * stride)
            for (double ws = 0; ws <= 2; ws += 0.5 * stride)
                for (bool wet : {false, true}) {
                    // The stoichiometric air first, then lambda times it.
                    const TAnswer st = ask([&](unsigned char* m, std::int32_t mx, std::int32_t* c) {
                        return KX_NGO2_AIRFLOW_(air, 1, gas, ws, 0, wet, m, mx, c);
                    });
                    double fg[8], mfg = 0;
                    const TAnswer b = ask([&](unsigned char* m, std::int32_t mx, std::int32_t* c) {
                        KX_NGBurner_MB_(lambda * st.value, air, 1, gas, ws, &mfg, fg, m, mx, c);
                        return mfg;
                    });
                    if (!st.Ok() || !b.Ok() || std::fabs(mfg - (lambda * st.value + 1 + ws)) > 1e-9 * mfg) {
                        n.Fail("burner at " + State({lambda, ws}) + " " + st.msg + b.msg);
                        continue;
                    }
                    const double o2 = wet ? fg[1] : 100 * fg[1] / (100 - fg[4]);
                    const TAnswer back = ask([&](unsigned char* m, std::int32_t mx, std::int32_t* c) {
                        return KX_NGO2_AIRFLOW_(air, 1, gas, ws, o2, wet, m, mx, c);
                    });
                    n.RoundTrip(std::fabs(back.value / (lambda * st.value) - 1), 1e-9,
                                "air flow at " + State({lambda, ws, double(wet)}));
                }
    const double flue[8] = {72, 3, 0.9, 0, 16, 8.1, 0, 0};
    for (double tin = 0; tin <= 1000; tin += 25.0 * stride)
        for (double tset = 0; tset <= tin; tset += 10.0 * stride)
            for (double pout : {0.9, 1.0, 3.0}) {
                double out[8], mout = 0, tout = 0, q = 0;
                const TAnswer a = ask([&](unsigned char* m, std::int32_t mx, std::int32_t* c) {
                    KX_FG_Chiller_T_OUT_(10, 1.05, tin, pout, flue, tset, nullptr, out, &mout, &tout, &q, m, mx, c);
                    return q;
                });
                double s = 0;
                for (double v : out) s += v;
                if (!a.Ok() || std::fabs(s - 100) > 1e-9 || mout > 10 || mout <= 0 || tout != tset || q < 0)
                    n.Fail("chiller at " + State({tin, tset, pout}) + " " + a.msg);
            }
    return n;
}

// Every device over beta and the Reynolds number; the mass flow of each
// over pressures, differentials and sizes, with its discharge coefficient
// measured back from the flow.
inline TCount Flow(int stride) {
    TCount n;
    auto text = [](const std::string& s) {
        std::vector<unsigned char> b(256, 0);
        b[0] = static_cast<unsigned char>(s.size());
        for (std::size_t i = 0; i < s.size(); ++i) b[i + 1] = static_cast<unsigned char>(s[i]);
        return b;
    };
    const auto zero = text("0");
    for (int dev = 1; dev <= 9; ++dev) {
        const auto device = text(std::to_string(dev));
        for (double beta = 0.1; beta <= 0.8; beta += 0.01 * stride)
            for (double lre = 3.5; lre <= 8; lre += 0.05 * stride)
                for (double D = 0.05; D <= 1.2; D += 0.05 * stride) {
                    const TAnswer c = Ask(n, [&](unsigned char* m, std::int32_t mx, std::int32_t* code) {
                        *code = 0;  // taken by value: the message alone reports
                        return KX_FLOW_C_(device.data(), beta, std::pow(10, lre), D, m, mx, 0);
                    });
                    // Outside a device's Reynolds range its formula still answers, if not a use.
                    if (!c.Ok() || c.value < 0.3 || c.value > 1.1) n.Fail("C at " + State({double(dev), beta, lre, D}));
                }
        for (double P = 1; P <= 100; P *= 1.0 + 0.5 * stride)
            for (double dp = 10; dp < 2000 && dp < P * 1000; dp *= 1.0 + 0.5 * stride)
                for (double D = 0.05; D <= 1.0; D += 0.05 * stride)
                    for (double beta : {0.2, 0.4, 0.6, 0.75}) {
                        const TAnswer m = Ask(n, [&](unsigned char* msg, std::int32_t mx, std::int32_t* code) {
                            *code = 0;
                            return KX_FLOW_M_(device.data(), P, 20, dp, 1.2 * P, 1.8e-5, 1.4, D, beta * D, zero.data(),
                                              zero.data(), msg, mx, 0);
                        });
                        if (!m.Ok() || m.value <= 0) {
                            n.Fail("flow at " + State({double(dev), P, dp, D, beta}) + " " + m.msg);
                            continue;
                        }
                        const TAnswer eps = Ask(n, [&](unsigned char* msg, std::int32_t mx, std::int32_t* code) {
                            *code = 0;
                            return KX_FLOW_EPS_(device.data(), P, dp, 1.4, beta, msg, mx, 0);
                        });
                        const TAnswer re = Ask(n, [&](unsigned char* msg, std::int32_t mx, std::int32_t* code) {
                            *code = 0;
                            return KX_FLOW_Re_D_(m.value, 1.8e-5, D, msg, mx, 0);
                        });
                        const TAnswer c = Ask(n, [&](unsigned char* msg, std::int32_t mx, std::int32_t* code) {
                            *code = 0;
                            return KX_FLOW_C_(device.data(), beta, re.value, D, msg, mx, 0);
                        });
                        const TAnswer cm = Ask(n, [&](unsigned char* msg, std::int32_t mx, std::int32_t* code) {
                            *code = 0;
                            return KX_FLOW_C_MEAS_(device.data(), m.value, beta, eps.value, beta * D, 1.2 * P, dp, msg,
                                                   mx, 0);
                        });
                        n.RoundTrip(std::fabs(cm.value / c.value - 1), 1e-9,
                                    "discharge coefficient at " + State({double(dev), P, dp, D, beta}));
                    }
    }
    return n;
}

}  // namespace outside_grid
