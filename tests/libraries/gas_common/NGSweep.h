// The hostile-input sweep of a natural-gas library: every export called with
// compositions and numbers no caller should pass. Each call must return
// with either a finite value, code 0 and no message, or 0 (false, an empty
// text) with a code and a message under the export's own origin.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <span>
#include <string>
#include <vector>

#include "NGTestSupport.h"
#include "libraries/gas/common/KX_NG_ISO_Exports.h"
#include "tests/libraries/ExportSweep.h"

struct TNGExport {
    const char* name;
    char kind;  // C convert, S sum, T text, M composition, H heating value, P two numbers
    void* f;
};

#define KX_NG_ROW_CONV(Name) {#Name, 'C', reinterpret_cast<void*>(Name)},
#define KX_NG_ROW_SUM(Name) {#Name, 'S', reinterpret_cast<void*>(Name)},
#define KX_NG_ROW_TEXT(Name) {#Name, 'T', reinterpret_cast<void*>(Name)},
#define KX_NG_ROW_COMP(Name) {#Name, 'M', reinterpret_cast<void*>(Name)},
#define KX_NG_ROW_HV(Name) {#Name, 'H', reinterpret_cast<void*>(Name)},
#define KX_NG_ROW_PT(Name) {#Name, 'P', reinterpret_cast<void*>(Name)},
#define KX_NG_ROW_RATIO(Name) {#Name, 'R', reinterpret_cast<void*>(Name)},
#define KX_NG_ROW_SIX(Name) {#Name, '6', reinterpret_cast<void*>(Name)},
#define KX_NG_ROW_FIVE(Name) {#Name, '5', reinterpret_cast<void*>(Name)},

inline std::vector<TComp58> HostileCompositions() {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    std::vector<TComp58> v{TComp58{}, Methane(), CheckGas(), Gas({{"CH4", nan}}), Gas({{"CH4", 110}, {"N2", -10}}),
                           Gas({{"CH4", 1e300}, {"C2H6", 1e300}}), Gas({{"He", 100}}), Gas({{"H2O", 100}})};
    TComp58 all;
    all.fill(100.0 / 58);
    v.push_back(all);
    return v;
}

inline std::vector<double> HostileNumbers() {
    const double inf = std::numeric_limits<double>::infinity();
    return {std::numeric_limits<double>::quiet_NaN(), -inf, inf, -1e300, -300, -1, 0, 1e-300, 1, 20, 60, 300, 700,
            1e300};
}

// The range of a library's property exports: no answer with code 0 may come
// from outside it. Pressures in bar(a) from 1e-6 (below it a positive
// pressure is refused like zero) up to PMax, temperatures in °C.
struct TNGRange {
    double PMax, TMin, TMax;
};
constexpr double kNGPMin = 1e-6;

// The hostile numbers and, around each limit of the range, its neighbours.
inline std::vector<double> HostileNumbers(const TNGRange& r) {
    const double limits[] = {kNGPMin, r.PMax, r.TMin, r.TMax};
    std::vector<double> v = HostileInputs(limits);
    for (double x : HostileNumbers()) v.push_back(x);
    return v;
}

// Exports without a composition (SGERG-88, AGA NX-19): each argument in
// turn runs through the hostile numbers while the others hold a valid gas.
inline void SweepNumbersOnly(const TNGExport& e, const std::string& prefix) {
    const double base6[6] = {60, 6.85, 40.66, 0.581, 0.6, 0};
    const double base5[5] = {60, 6.85, 0.581, 0.6, 0.3};
    const int n = e.kind == '6' ? 6 : 5;
    for (int k = 0; k < n; ++k)
        for (double v : HostileNumbers()) {
            double a[6];
            for (int i = 0; i < n; ++i) a[i] = n == 6 ? base6[i] : base5[i];
            a[k] = v;
            unsigned char m[256] = {3, 'o', 'l', 'd'};
            std::int32_t c = -9;
            const double r =
                n == 6 ? reinterpret_cast<double (*)(double, double, double, double, double, double, unsigned char*,
                                                     std::int32_t, std::int32_t*)>(e.f)(a[0], a[1], a[2], a[3], a[4],
                                                                                        a[5], m, 255, &c)
                       : reinterpret_cast<double (*)(double, double, double, double, double, unsigned char*,
                                                     std::int32_t, std::int32_t*)>(e.f)(a[0], a[1], a[2], a[3], a[4],
                                                                                        m, 255, &c);
            const std::string where = std::string(e.name) + " arg " + std::to_string(k) + " = " + std::to_string(v);
            const std::string msg = FromPStr(m);
            if (c == 0) {
                EXPECT_TRUE(std::isfinite(r) && r > 0) << where;
                EXPECT_EQ(msg, "") << where;
            } else {
                EXPECT_EQ(r, 0) << where;
                EXPECT_EQ(msg.rfind(prefix, 0), 0u) << where << ": " << msg;
            }
        }
}

// libCode: "KX_NG_ISO2"; the check sum and the limit check write their own
// origins ("KX_NG_ISO2_CHECK_SUM", "KX_NG_ISO2_CHECK"), and a message of
// another export passed on unchanged (HPS) keeps that export's origin: these
// start with the library code.
inline void SweepNGExport(const TNGExport& e, const std::string& libCode, const TNGRange& range) {
    const std::string name(e.name);
    const std::string origin = name.substr(0, name.size() - 1);
    auto check = [&](const std::string& where, double v, std::int32_t c, const std::string& msg, bool any) {
        if (c == 0) {
            EXPECT_TRUE(std::isfinite(v)) << where;
            EXPECT_EQ(msg, "") << where;
        } else {
            EXPECT_EQ(v, 0) << where;
            const std::string want = any ? libCode : e.kind == 'C' ? std::string("ORG; ") : origin;
            EXPECT_EQ(msg.rfind(want, 0), 0u) << where << ": " << msg;
        }
    };
    if (e.kind == '6' || e.kind == '5') {
        SweepNumbersOnly(e, name.find("SGERG") != std::string::npos ? "KX_NG_SGERG88" : origin);
        return;
    }
    const auto comps = HostileCompositions();
    const auto nums = HostileNumbers(range);
    for (std::size_t k = 0; k < comps.size(); ++k) {
        const std::string wc = name + " comp#" + std::to_string(k);
        unsigned char m[256];
        std::int32_t c;
        auto reset = [&] { m[0] = 3, m[1] = 'o', m[2] = 'l', m[3] = 'd', c = -9; };
        switch (e.kind) {
            case 'C':
                for (const char* type : {"", "vol%", "MASS%", "abc"}) {
                    TComp58 copy = comps[k];
                    const TPStr t(type), o("ORG; ");
                    reset();
                    reinterpret_cast<void (*)(double*, const unsigned char*, const unsigned char*, unsigned char*,
                                              std::int32_t, std::int32_t*)>(e.f)(copy.data(), t.p(), o.p(), m, 255, &c);
                    check(wc + " " + type, 0, c, FromPStr(m), false);
                    if (c == 0) {
                        for (double x : copy) {
                            EXPECT_TRUE(std::isfinite(x) && x >= 0 && x <= 100) << wc;
                        }
                    }
                }
                break;
            case 'S':
                for (double tol : nums) {
                    reset();
                    const bool r = reinterpret_cast<bool (*)(const double*, double, unsigned char*, std::int32_t,
                                                             std::int32_t*)>(e.f)(comps[k].data(), tol, m, 255, &c);
                    check(wc + " tol " + std::to_string(tol), r ? 1 : 0, c, FromPStr(m), true);
                    if (c != 0) {
                        EXPECT_FALSE(r);
                    }
                }
                break;
            case 'T': {
                unsigned char out[256] = {2, 'z', 'z'};
                reset();
                reinterpret_cast<void (*)(unsigned char*, const double*, unsigned char*, std::int32_t, std::int32_t*)>(
                    e.f)(out, comps[k].data(), m, 255, &c);
                check(wc, 0, c, FromPStr(m), true);
                if (c != 0) {
                    EXPECT_EQ(out[0], 0) << wc;
                } else {
                    EXPECT_GT(out[0], 0) << wc;
                }
                break;
            }
            case 'M': {
                reset();
                const double v = reinterpret_cast<double (*)(const double*, unsigned char*, std::int32_t,
                                                             std::int32_t*)>(e.f)(comps[k].data(), m, 255, &c);
                check(wc, v, c, FromPStr(m), false);
                break;
            }
            case 'R':
                for (bool flag : {false, true}) {
                    reset();
                    const double v = reinterpret_cast<double (*)(const double*, bool, unsigned char*, std::int32_t,
                                                                 std::int32_t*)>(e.f)(comps[k].data(), flag, m, 255, &c);
                    check(wc, v, c, FromPStr(m), false);
                }
                break;
            case 'H':
                for (const char* unit : {"", "\xB0" "C", "\xB0" "F", "K"})
                    for (double t : {std::numeric_limits<double>::quiet_NaN(), 0.0, 15.0, 60.0, 1e300}) {
                        const TPStr u(unit);
                        reset();
                        const double v = reinterpret_cast<double (*)(double, const unsigned char*, const double*,
                                                                     unsigned char*, std::int32_t, std::int32_t*)>(
                            e.f)(t, u.p(), comps[k].data(), m, 255, &c);
                        check(wc + " " + std::to_string(t) + unit, v, c, FromPStr(m), false);
                    }
                break;
            default: {
                // the flashes answer a temperature (HPS an enthalpy) from an
                // enthalpy or entropy; the others take the temperature, and
                // their ranges lie inside the library's (the viscosities')
                const bool flash = name.find("_TP") != std::string::npos || name.find("HPS") != std::string::npos;
                for (double a : nums)
                    for (double b : nums) {
                        reset();
                        const double v =
                            reinterpret_cast<double (*)(double, double, const double*, unsigned char*, std::int32_t,
                                                        std::int32_t*)>(e.f)(a, b, comps[k].data(), m, 255, &c);
                        const std::string where = wc + " (" + std::to_string(a) + ", " + std::to_string(b) + ")";
                        check(where, v, c, FromPStr(m), name.find("HPS") != std::string::npos);
                        if (c != 0) continue;
                        EXPECT_TRUE(a >= kNGPMin && a <= range.PMax) << where << " pressure outside the range";
                        if (name.find("HPS") != std::string::npos) continue;
                        const double t = flash ? v : b;
                        EXPECT_TRUE(t >= range.TMin && t <= range.TMax) << where << " temperature outside the range";
                    }
                break;
            }
        }
    }
}

// The lowest pressure of the property exports and flashes answers for the
// check gas at 20 °C (the flashes return 20 °C from its enthalpy and
// entropy); a positive pressure below it, down to the smallest denormal,
// gets the pressure range message with code 4 instead of a failed
// iteration.
inline void CheckLowestPressure(std::span<const TNGExport> exports, TNGPT HPT, TNGPT SPT) {
    const TComp58 gas = CheckGas();
    const double h = CallPT(HPT, kNGPMin, 20, gas).value, s = CallPT(SPT, kNGPMin, 20, gas).value;
    for (const TNGExport& e : exports) {
        if (e.kind != 'P') continue;
        const std::string name(e.name);
        const bool byEntropy = name.find("_TPS") != std::string::npos || name.find("_HPS") != std::string::npos;
        const bool flash = byEntropy || name.find("_TPH") != std::string::npos;
        const double X = flash ? (byEntropy ? s : h) : 20;
        const TNGCall ok = CallPT(reinterpret_cast<TNGPT>(e.f), kNGPMin, X, gas);
        EXPECT_EQ(ok.code, 0) << name << ": " << ok.msg;
        if (flash && name.find("_HPS") == std::string::npos) {
            EXPECT_NEAR(ok.value, 20, 1e-6) << name;
        }
        for (double P : {std::nextafter(kNGPMin, 0.0), 1e-300, std::numeric_limits<double>::denorm_min()}) {
            const TNGCall low = CallPT(reinterpret_cast<TNGPT>(e.f), P, X, gas);
            EXPECT_EQ(low.code, 4) << name << " at " << P << ": " << low.msg;
            EXPECT_EQ(low.msg, name.substr(0, name.size() - 1) + "; Pressure lower than minimum value of 0.000 bar(a).");
        }
    }
}
