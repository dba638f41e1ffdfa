// Helpers for testing the aqueous and seawater libraries through their
// exports: one call with its value, code and message; the form every
// answer must have; and a walk over every point of a grid of inputs.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

struct TAnswer {
    double value;
    std::int32_t code;
    std::string msg;
};

// Runs f(ErrMsg, ErrMsgMax, &ErrCode) on a buffer holding a stale message
// and a code of -1, both of which the export must replace.
template <class F>
TAnswer Ask(F&& f, std::int32_t max = 255) {
    unsigned char m[256];
    m[0] = 5;
    for (int i = 1; i <= 5; ++i) m[i] = 'x';
    std::int32_t c = -1;
    const double v = f(m, max, &c);
    return {v, c, std::string(reinterpret_cast<const char*>(m + 1), m[0])};
}

// A success is a finite value with code 0 and no message; a failure is the
// value 0 (or, where a function returns its value beside the code, any
// finite value) with a code and a message under the function's origin.
inline ::testing::AssertionResult WellFormed(const TAnswer& a, const std::string& origin,
                                             bool valueBesideCode = false) {
    if (a.code == 0) {
        if (std::isfinite(a.value) && a.msg.empty()) return ::testing::AssertionSuccess();
    } else if (a.code > 0 && (a.value == 0 || (valueBesideCode && std::isfinite(a.value))) &&
               a.msg.rfind(origin + ";", 0) == 0) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << "value " << a.value << ", code " << a.code << ", \"" << a.msg << "\"";
}

// Calls visit(x) with x[i] from axes[i], for every combination.
template <class Visit>
void ForEachPoint(const std::vector<std::vector<double>>& axes, Visit&& visit) {
    std::vector<double> x(axes.size());
    std::vector<std::size_t> at(axes.size(), 0);
    for (const auto& a : axes)
        if (a.empty()) return;
    for (;;) {
        for (std::size_t i = 0; i < axes.size(); ++i) x[i] = axes[i][at[i]];
        visit(x);
        std::size_t i = 0;
        while (i < axes.size() && ++at[i] == axes[i].size()) at[i++] = 0;
        if (i == axes.size()) return;
    }
}

// n + 1 evenly spaced values from lo to hi, both included.
inline std::vector<double> Spaced(double lo, double hi, int n) {
    std::vector<double> v;
    for (int i = 0; i <= n; ++i) v.push_back(i == n ? hi : lo + (hi - lo) * i / n);
    return v;
}

inline std::string Where(const std::vector<double>& x) {
    std::string s = "(";
    for (std::size_t i = 0; i < x.size(); ++i) s += (i ? ", " : "") + std::to_string(x[i]);
    return s + ")";
}
