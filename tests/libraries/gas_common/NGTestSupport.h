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

using TNGPT = double (*)(double, double, const double*, unsigned char*, std::int32_t, std::int32_t*);

inline TNGCall CallPT(TNGPT f, double P, double X, const TComp58& c) {
    return NGCall([&](unsigned char* m, std::int32_t mx, std::int32_t* e) { return f(P, X, c.data(), m, mx, e); });
}

// States (P, T) through HPT and SPT and back through TPH and TPS to T
// within 1e-6 K, and HPS back to the enthalpy within hTol.
inline void CheckFlashRoundTrips(TNGPT HPT, TNGPT SPT, TNGPT TPH, TNGPT TPS, TNGPT HPS, const TComp58& gas,
                                 std::initializer_list<double> Ps, std::initializer_list<double> Ts, double hTol) {
    for (double P : Ps)
        for (double T : Ts) {
            const double h = CallPT(HPT, P, T, gas).value, s = CallPT(SPT, P, T, gas).value;
            const TNGCall t1 = CallPT(TPH, P, h, gas), t2 = CallPT(TPS, P, s, gas), h2 = CallPT(HPS, P, s, gas);
            ASSERT_EQ(t1.code, 0) << t1.msg;
            ASSERT_EQ(t2.code, 0) << t2.msg;
            EXPECT_NEAR(t1.value, T, 1e-6) << P << " bar " << T;
            EXPECT_NEAR(t2.value, T, 1e-6) << P << " bar " << T;
            EXPECT_NEAR(h2.value, h, hTol) << P << " bar " << T;
        }
}

// Identities across the exports: c_p = (∂h/∂T)_p and μ_JT = (∂T/∂p)_h by
// centred differences of HPT and TPH.
inline void CheckCaloricIdentities(TNGPT HPT, TNGPT CpPT, TNGPT JTCPT, TNGPT TPH, const TComp58& gas,
                                   std::initializer_list<std::pair<double, double>> states) {
    for (const auto& [P, T] : states) {
        const double dT = 1e-3, dP = 1e-3;
        const double cp = CallPT(CpPT, P, T, gas).value;
        const double dhdT = (CallPT(HPT, P, T + dT, gas).value - CallPT(HPT, P, T - dT, gas).value) / (2 * dT);
        EXPECT_TRUE(CloseRel(dhdT, cp, 1e-6)) << "cp at " << P << " bar " << T;
        const double h = CallPT(HPT, P, T, gas).value;
        const double dTdP = (CallPT(TPH, P + dP, h, gas).value - CallPT(TPH, P - dP, h, gas).value) / (2 * dP);
        EXPECT_TRUE(CloseRel(dTdP, CallPT(JTCPT, P, T, gas).value, 1e-5)) << "JT at " << P << " bar " << T;
    }
}
