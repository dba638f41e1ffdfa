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
    EXPECT_EQ(KX_FG_PTC_CpT_(std::nan(""), kFG.data(), r.m, 255, &r.c), 0);
    EXPECT_EQ(r.Msg().rfind("KX_FG_PTC_CpT;", 0), 0u) << r.Msg();
}

TEST(FGPTC, HostileInputs) {
    const double inf = std::numeric_limits<double>::infinity();
    const double in[] = {std::nan(""), inf, -inf, 1e300, -1e300, 0, -73.16, 3026.86, 20, 1};
    const std::vector<std::vector<double>> comps = {kFG, std::vector<double>(8, 0.0)};
    auto check = [](const char* name, double v, const Call& r) {
        if (r.c == 0) EXPECT_TRUE(std::isfinite(v)) << name;
        else {
            EXPECT_EQ(v, 0) << name;
            EXPECT_EQ(r.Msg().rfind(std::string(name) + ";", 0), 0u) << name << ": " << r.Msg();
        }
    };
    for (const auto& comp : comps) {
        const double* x = comp.data();
        Call r;
        check("KX_FG_PTC_MM", KX_FG_PTC_MM_(x, r.m, 255, &r.c), r);
        check("KX_FG_PTC_R", KX_FG_PTC_R_(x, r.m, 255, &r.c), r);
        for (double a : in) {
            check("KX_FG_PTC_CpT", KX_FG_PTC_CpT_(a, x, r.m, 255, &r.c), r);
            check("KX_FG_PTC_KT", KX_FG_PTC_KT_(a, x, r.m, 255, &r.c), r);
            for (double b : in) {
                check("KX_FG_PTC_VPT", KX_FG_PTC_VPT_(a, b, x, 0, r.m, 255, &r.c), r);
                check("KX_FG_PTC_DPT", KX_FG_PTC_DPT_(a, b, x, 1, r.m, 255, &r.c), r);
                check("KX_FG_PTC_HPT", KX_FG_PTC_HPT_(a, b, 0, x, 0, r.m, 255, &r.c), r);
                check("KX_FG_PTC_SPT", KX_FG_PTC_SPT_(a, b, b, x, 1, r.m, 255, &r.c), r);
                check("KX_FG_PTC_TPH", KX_FG_PTC_TPH_(a, b, 0, x, 0, r.m, 255, &r.c), r);
                check("KX_FG_PTC_TPS", KX_FG_PTC_TPS_(a, b * 0.01, 0, x, 0, r.m, 255, &r.c), r);
                check("KX_FG_PTC_HPS", KX_FG_PTC_HPS_(a, b * 0.01, a, x, 1, r.m, 255, &r.c), r);
            }
        }
    }
}

}  // namespace
