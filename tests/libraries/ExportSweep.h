// Testing a library through its exports: one call with its message and
// code; the exports as a table that tests walk; and the sweep that calls one
// export over a grid of hostile inputs: every call must return, with either
// a finite value, code 0 and no message, or 0 with a code and a message under
// the export's own origin.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <ostream>
#include <span>
#include <string>
#include <vector>

// The answer of one call: value, code and message.
struct TCallResult {
    double value;
    std::int32_t code;
    std::string msg;
};

// Runs f(ErrMsg, 255, &ErrCode) on a fresh buffer and a code of -1.
template <class F>
TCallResult Invoke(F&& f) {
    unsigned char m[256] = {};
    std::int32_t c = -1;
    const double v = f(m, 255, &c);
    return {v, c, std::string(reinterpret_cast<char*>(m + 1), m[0])};
}

using TExport0 = double (*)(unsigned char*, std::int32_t, std::int32_t*);
using TExport1 = double (*)(double, unsigned char*, std::int32_t, std::int32_t*);
using TExport2 = double (*)(double, double, unsigned char*, std::int32_t, std::int32_t*);

struct TExportRow {
    const char* name;
    int inputs;
    TExport0 f0;
    TExport1 f1;
    TExport2 f2;
};

inline void PrintTo(const TExportRow& r, std::ostream* os) { *os << r.name; }

// Row makers for an export list's X-macro: {KX_..._EXPORTS(KX_EXPORT_ROW0,
// KX_EXPORT_ROW1, KX_EXPORT_ROW2)}.
#define KX_EXPORT_ROW0(Name, Method) {#Name, 0, Name, nullptr, nullptr},
#define KX_EXPORT_ROW1(Name, Method, A) {#Name, 1, nullptr, Name, nullptr},
#define KX_EXPORT_ROW2(Name, Method, A, B) {#Name, 2, nullptr, nullptr, Name},

// A single-phase state (P bar(a), T °C) goes through the enthalpy and the
// entropy of (P, T) and back through the flashes to T.
inline void CheckFlashRoundTrip(TExport2 HPT, TExport2 SPT, TExport2 TPH, TExport2 TPS, double P, double T) {
    const std::string where = std::to_string(P) + " bar, " + std::to_string(T) + " C";
    const TCallResult h = Invoke([&](unsigned char* m, std::int32_t mx, std::int32_t* c) { return HPT(P, T, m, mx, c); });
    const TCallResult s = Invoke([&](unsigned char* m, std::int32_t mx, std::int32_t* c) { return SPT(P, T, m, mx, c); });
    ASSERT_EQ(h.code, 0) << where << ": " << h.msg;
    ASSERT_EQ(s.code, 0) << where << ": " << s.msg;
    const TCallResult t1 =
        Invoke([&](unsigned char* m, std::int32_t mx, std::int32_t* c) { return TPH(P, h.value, m, mx, c); });
    const TCallResult t2 =
        Invoke([&](unsigned char* m, std::int32_t mx, std::int32_t* c) { return TPS(P, s.value, m, mx, c); });
    EXPECT_EQ(t1.code, 0) << where << ": " << t1.msg;
    EXPECT_EQ(t2.code, 0) << where << ": " << t2.msg;
    EXPECT_NEAR(t1.value, T, 1e-6) << "TPH at " << where;
    EXPECT_NEAR(t2.value, T, 1e-6) << "TPS at " << where;
}

// The hostile values every sweep starts from: NaN, the infinities, the
// largest finite values, zero of both signs, the smallest denormals, and
// each given limit with its neighbours one unit in the last place away.
inline std::vector<double> HostileInputs(std::span<const double> limits) {
    constexpr double inf = std::numeric_limits<double>::infinity();
    const double tiny = std::numeric_limits<double>::denorm_min();
    std::vector<double> v = {std::nan(""), inf, -inf, 1e300, -1e300, std::numeric_limits<double>::max(),
                             0, -0.0, tiny, -tiny};
    for (double l : limits)
        for (double x : {std::nextafter(l, -inf), l, std::nextafter(l, inf)}) v.push_back(x);
    return v;
}

// A sweep with the export's range: an answer with code 0 must come from
// inputs inside it (inRange(a, b), b = 0 for one input). passesValueOn:
// beside a failure the export may hand on its final step's finite value
// instead of 0.
inline void SweepExportInRange(const TExportRow& e, std::span<const double> inputs,
                               const std::function<bool(double, double)>& inRange, bool passesValueOn = false) {
    const std::string name(e.name);
    // The message begins with the function's name (a function text may
    // carry a suffix of its own, as "PsatT" for Psat).
    const std::string origin = name.substr(0, name.size() - 1);
    auto check = [&](double a, double b, auto call) {
        unsigned char m[256];
        m[0] = 77;  // a stale message the export must replace
        std::int32_t c = -1;
        const double v = call(m, &c);
        const std::string msg(reinterpret_cast<char*>(m + 1), m[0]);
        const std::string where = name + "(" + std::to_string(a) + ", " + std::to_string(b) + ")";
        EXPECT_TRUE(std::isfinite(v)) << where;
        if (c == 0) {
            EXPECT_EQ(msg, "") << where;
            EXPECT_TRUE(inRange(a, b)) << where << " answers " << v << " with code 0 outside its range";
        } else {
            if (!passesValueOn) {
                EXPECT_EQ(v, 0) << where;
            }
            EXPECT_EQ(msg.rfind(origin, 0), 0u) << where << ": " << msg;
        }
    };
    switch (e.inputs) {
        case 0:
            check(0, 0, [&](unsigned char* m, std::int32_t* c) { return e.f0(m, 255, c); });
            break;
        case 1:
            for (double a : inputs) check(a, 0, [&](unsigned char* m, std::int32_t* c) { return e.f1(a, m, 255, c); });
            break;
        default:
            for (double a : inputs)
                for (double b : inputs)
                    check(a, b, [&](unsigned char* m, std::int32_t* c) { return e.f2(a, b, m, 255, c); });
    }
}

// Calls e with every input (every pair, for two inputs) and checks the
// answer's form.
inline void SweepExport(const TExportRow& e, std::span<const double> inputs) {
    SweepExportInRange(e, inputs, [](double, double) { return true; });
}
