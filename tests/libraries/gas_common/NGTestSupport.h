// Helpers for testing the natural-gas libraries through their exports:
// compositions by component name, length-prefixed texts, one call with its
// message and code, and the check gases of the tests.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <utility>

#include "libraries/gas/common/KX_NG_ISO_Constants.h"

using TComp58 = std::array<double, 58>;

// A composition from (name, percent) pairs of the 58-component table.
inline TComp58 Gas(std::initializer_list<std::pair<const char*, double>> parts) {
    TComp58 c{};
    for (const auto& [name, v] : parts) {
        const int i = kx::gas::NGComponentIndex(name);
        EXPECT_GE(i, 0) << name;
        if (i >= 0) c[i] += v;
    }
    return c;
}

// The 21-component gas of the published GERG-2008 and AGA8 examples.
inline TComp58 CheckGas() {
    return Gas({{"CH4", 77.824}, {"N2", 2}, {"CO2", 6}, {"C2H6", 8}, {"C3H8", 3}, {"2mC4H10", 0.15},
                {"C4H10", 0.3}, {"2mC5H12", 0.05}, {"C5H12", 0.165}, {"C6H14", 0.215}, {"C7H16", 0.088},
                {"C8H18", 0.024}, {"C9H20", 0.015}, {"C10H22", 0.009}, {"H2", 0.4}, {"O2", 0.5}, {"CO", 0.2},
                {"H2O", 0.01}, {"H2S", 0.25}, {"He", 0.7}, {"Ar", 0.1}});
}

inline TComp58 Methane() { return Gas({{"CH4", 100}}); }

// A length-prefixed text.
struct TPStr {
    unsigned char b[256];
    explicit TPStr(const std::string& s) {
        b[0] = static_cast<unsigned char>(s.size());
        for (std::size_t i = 0; i < s.size(); ++i) b[i + 1] = static_cast<unsigned char>(s[i]);
    }
    const unsigned char* p() const { return b; }
};

inline std::string FromPStr(const unsigned char* b) { return std::string(reinterpret_cast<const char*>(b + 1), b[0]); }

struct TNGCall {
    double value;
    std::int32_t code;
    std::string msg;
};

// f(ErrMsg, ErrMsgMax, &ErrCode) on a stale message and code.
template <class F>
TNGCall NGCall(F&& f, std::int32_t max = 255) {
    unsigned char m[256];
    m[0] = 5;
    m[1] = 'x';
    std::int32_t c = -7;
    const double v = static_cast<double>(f(m, max, &c));
    return {v, c, FromPStr(m)};
}

// Relative closeness for published values.
inline ::testing::AssertionResult CloseRel(double got, double want, double rel) {
    if (std::fabs(got - want) <= rel * std::fabs(want)) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "got " << got << ", want " << want << " (rel " << rel << ")";
}
