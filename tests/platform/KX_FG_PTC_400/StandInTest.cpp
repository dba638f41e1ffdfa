// The flue-gas stand-in through its exports: the reference temperature,
// the inverses, the flag, its own origins and hostile inputs.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "libraries/gas/KX_FG_VDI_400/KX_FG_VDI_400.h"
#include "platform/outside/KX_FG_PTC_400/KX_FG_PTC_400.h"
#include "tests/libraries/ExportSweep.h"

namespace {

const std::vector<double> kFG = {72, 4, 0.9, 0, 11, 12.1, 0, 0};

struct Call {
    unsigned char m[256] = {};
    std::int32_t c = -1;
    std::string Msg() const { return std::string(reinterpret_cast<const char*>(m + 1), m[0]); }
    double Ok(double v) {
        EXPECT_EQ(c, 0) << Msg();
        return v;
    }
};

TEST(FGPTC, EnthalpyAndEntropyFromTheReferenceTemperature) {
    Call r;
    const double* x = kFG.data();
    EXPECT_NEAR(r.Ok(KX_FG_PTC_HPT_(1.01325, 25, 25, x, 1, r.m, 255, &r.c)), 0, 1e-12);
    EXPECT_NEAR(r.Ok(KX_FG_PTC_SPT_(1.01325, 25, 25, x, 1, r.m, 255, &r.c)), 0, 1e-12);
    const double h = r.Ok(KX_FG_PTC_HPT_(1.01325, 100, 0, x, 1, r.m, 255, &r.c));
    EXPECT_NEAR(h, r.Ok(KX_FG_VDI_HPT_(1.01325, 100, x, 0, 1, r.m, 255, &r.c)) -
                       r.Ok(KX_FG_VDI_HPT_(1.01325, 0, x, 0, 1, r.m, 255, &r.c)),
                1e-12);
    for (std::uint8_t flag : {0, 1})
        for (double t : {10.0, 150.0, 900.0}) {
            const double hh = r.Ok(KX_FG_PTC_HPT_(5, t, 15, x, flag, r.m, 255, &r.c));
            const double ss = r.Ok(KX_FG_PTC_SPT_(5, t, 15, x, flag, r.m, 255, &r.c));
            EXPECT_NEAR(r.Ok(KX_FG_PTC_TPH_(5, hh, 15, x, flag, r.m, 255, &r.c)), t, 1e-6);
            EXPECT_NEAR(r.Ok(KX_FG_PTC_TPS_(5, ss, 15, x, flag, r.m, 255, &r.c)), t, 1e-6);
            EXPECT_NEAR(r.Ok(KX_FG_PTC_HPS_(5, ss, 15, x, flag, r.m, 255, &r.c)), hh, 1e-6);
        }
    EXPECT_NEAR(r.Ok(KX_FG_PTC_KT_(25, x, r.m, 255, &r.c)),
                r.Ok(KX_FG_PTC_CpT_(25, x, r.m, 255, &r.c)) / r.Ok(KX_FG_PTC_CvT_(25, x, r.m, 255, &r.c)), 1e-12);
}

TEST(FGPTC, MessagesUnderItsOwnOrigin) {
    Call r;
    EXPECT_EQ(KX_FG_PTC_HPT_(-1, 20, 0, kFG.data(), 0, r.m, 255, &r.c), 0);
    EXPECT_EQ(r.c, 4);
    EXPECT_EQ(r.Msg(), "KX_FG_PTC_HPT; Pressure lower than or equal to minimum value of 0.000 bar(a).");
    EXPECT_EQ(KX_FG_PTC_DPT_(std::numeric_limits<double>::infinity(), 200, kFG.data(), 0, r.m, 255, &r.c), 0);
    EXPECT_EQ(r.c, 5);
    EXPECT_EQ(r.Msg(), "KX_FG_PTC_DPT; Pressure higher than maximum value of 1000.000 bar(a).");
    EXPECT_EQ(KX_FG_PTC_CpT_(std::nan(""), kFG.data(), r.m, 255, &r.c), 0);
    EXPECT_EQ(r.Msg().rfind("KX_FG_PTC_CpT;", 0), 0u) << r.Msg();
}

// The composition is scaled to 100 mol%: huge fractions give the values of
// the same mixture; a composition of no mixture is refused.
TEST(FGPTC, CompositionScaledOrRefused) {
    Call r;
    std::vector<double> huge = kFG;
    for (double& x : huge) x *= 1e298;
    EXPECT_NEAR(r.Ok(KX_FG_PTC_HPT_(1, 200, 25, huge.data(), 0, r.m, 255, &r.c)),
                r.Ok(KX_FG_PTC_HPT_(1, 200, 25, kFG.data(), 0, r.m, 255, &r.c)), 1e-9);
    EXPECT_NEAR(r.Ok(KX_FG_PTC_HPS_(1, 0.5, 25, huge.data(), 0, r.m, 255, &r.c)),
                r.Ok(KX_FG_PTC_HPS_(1, 0.5, 25, kFG.data(), 0, r.m, 255, &r.c)), 1e-6);
    const double inf = std::numeric_limits<double>::infinity();
    const struct {
        std::vector<double> comp;
        std::int32_t code;
        const char* msg;
    } refused[] = {
        {{1e308, 1e308, 0, 0, 0, 0, 0, 0}, 20, "KX_FG_PTC_HPT; Sum of Fractions not finite and above 0."},
        {{inf, 0, 0, 0, 0, 0, 0, 0}, 20, "KX_FG_PTC_HPT; Sum of Fractions not finite and above 0."},
        {std::vector<double>(8, 0.0), 20, "KX_FG_PTC_HPT; Sum of Fractions not finite and above 0."},
        {{100, -1, 0, 0, 1, 0, 0, 0}, 18, "KX_FG_PTC_HPT; Fraction O2 smaller than 0."},
        {{100, 0, 0, 0, std::nan(""), 0, 0, 0}, 18, "KX_FG_PTC_HPT; Fraction H2O smaller than 0."},
    };
    for (const auto& c : refused) {
        EXPECT_EQ(KX_FG_PTC_HPT_(1, 200, 25, c.comp.data(), 0, r.m, 255, &r.c), 0);
        EXPECT_EQ(r.c, c.code);
        EXPECT_EQ(r.Msg(), c.msg);
    }
}

// The searches answer up to the enthalpy (entropy) of the highest
// temperature counted from the reference, and their messages name that
// limit, not the flue-gas library's absolute one.
TEST(FGPTC, SearchLimitsOnTheReferenceScale) {
    Call r;
    const double* x = kFG.data();
    for (bool entropy : {false, true}) {
        auto Y = entropy ? KX_FG_PTC_SPT_ : KX_FG_PTC_HPT_;
        auto T = entropy ? KX_FG_PTC_TPS_ : KX_FG_PTC_TPH_;
        const std::string origin = entropy ? "KX_FG_PTC_TPS; Entropy" : "KX_FG_PTC_TPH; Enthalpy";
        const double lo = r.Ok(Y(1, -73.15, 25, x, 0, r.m, 255, &r.c)), hi = r.Ok(Y(1, 3026.85, 25, x, 0, r.m, 255, &r.c));
        EXPECT_NEAR(r.Ok(T(1, hi, 25, x, 0, r.m, 255, &r.c)), 3026.85, 1e-6);
        EXPECT_NEAR(r.Ok(T(1, lo, 25, x, 0, r.m, 255, &r.c)), -73.15, 1e-6);
        const struct {
            double y;
            std::int32_t code;
            std::string text;
            double limit;
        } outside[] = {{hi * (1 + 1e-6), entropy ? 11 : 9, " higher than maximum value of ", hi},
                       {lo - std::fabs(lo) * 1e-6 - 1e-6, entropy ? 10 : 8, " lower than minimum value of ", lo}};
        for (const auto& o : outside) {
            EXPECT_EQ(T(1, o.y, 25, x, 0, r.m, 255, &r.c), 0);
            EXPECT_EQ(r.c, o.code);
            const std::string head = origin + o.text;
            ASSERT_EQ(r.Msg().rfind(head, 0), 0u) << r.Msg();
            EXPECT_NEAR(std::stod(r.Msg().substr(head.size())), o.limit, 5e-3) << r.Msg();
        }
    }
}

TEST(FGPTC, HostileInputs) {
    const double limits[] = {-73.15, 3026.85, 1000};
    std::vector<double> in = HostileInputs(limits);
    in.push_back(20);
    const std::vector<std::vector<double>> comps = {kFG, std::vector<double>(8, 0.0),
                                                    {1e300, 1e300, 0, 0, 1e300, 0, 0, 0}};
    auto check = [](const char* name, double v, const Call& r) {
        if (r.c == 0) EXPECT_TRUE(std::isfinite(v)) << name;
        else {
            EXPECT_EQ(v, 0) << name;
            EXPECT_EQ(r.Msg().rfind(std::string(name) + ";", 0), 0u) << name << ": " << r.Msg();
        }
    };
    // no answer with code 0 from a pressure outside (0, 1000] bar or a
    // temperature (given, or found by a search) outside -73.15..3026.85 °C
    auto inside = [](const char* name, double P, double T, const Call& r) {
        if (r.c != 0) return;
        EXPECT_TRUE(P > 0 && P <= 1000) << name << " at " << P << " bar";
        EXPECT_TRUE(T >= -73.15 && T <= 3026.85) << name << " at " << T << " C";
    };
    for (const auto& comp : comps) {
        const double* x = comp.data();
        Call r;
        check("KX_FG_PTC_MM", KX_FG_PTC_MM_(x, r.m, 255, &r.c), r);
        check("KX_FG_PTC_R", KX_FG_PTC_R_(x, r.m, 255, &r.c), r);
        for (double a : in) {
            check("KX_FG_PTC_CpT", KX_FG_PTC_CpT_(a, x, r.m, 255, &r.c), r);
            inside("KX_FG_PTC_CpT", 1, a, r);
            check("KX_FG_PTC_KT", KX_FG_PTC_KT_(a, x, r.m, 255, &r.c), r);
            inside("KX_FG_PTC_KT", 1, a, r);
            for (double b : in) {
                check("KX_FG_PTC_VPT", KX_FG_PTC_VPT_(a, b, x, 0, r.m, 255, &r.c), r);
                inside("KX_FG_PTC_VPT", a, b, r);
                check("KX_FG_PTC_DPT", KX_FG_PTC_DPT_(a, b, x, 1, r.m, 255, &r.c), r);
                inside("KX_FG_PTC_DPT", a, b, r);
                check("KX_FG_PTC_HPT", KX_FG_PTC_HPT_(a, b, 0, x, 0, r.m, 255, &r.c), r);
                inside("KX_FG_PTC_HPT", a, b, r);
                check("KX_FG_PTC_SPT", KX_FG_PTC_SPT_(a, b, b, x, 1, r.m, 255, &r.c), r);
                inside("KX_FG_PTC_SPT", a, b, r);
                const double tH = KX_FG_PTC_TPH_(a, b, 0, x, 0, r.m, 255, &r.c);
                check("KX_FG_PTC_TPH", tH, r);
                inside("KX_FG_PTC_TPH", a, tH, r);
                const double tS = KX_FG_PTC_TPS_(a, b * 0.01, 0, x, 0, r.m, 255, &r.c);
                check("KX_FG_PTC_TPS", tS, r);
                inside("KX_FG_PTC_TPS", a, tS, r);
                check("KX_FG_PTC_HPS", KX_FG_PTC_HPS_(a, b * 0.01, a, x, 1, r.m, 255, &r.c), r);
                inside("KX_FG_PTC_HPS", a, 20, r);
            }
        }
    }
}

}  // namespace
