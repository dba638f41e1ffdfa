// The wrapper units written from the shared wrapper catalogue: each prefix
// reaches its own object, and messages come back under the wrapper's name.
#include <gtest/gtest.h>

#include <string>

#include "helmholtz/fluids/R152a/KX_R152a_FE_Lib.h"
#include "helmholtz/fluids/R152a/KX_R152a_FE_Lib_Root.h"
#include "helmholtz/fluids/R22/KX_R22_FE_Lib.h"
#include "helmholtz/fluids/R22/KX_R22_FE_Lib_Root.h"

namespace {

using Fixed = double (*)(unsigned char*, std::int32_t, std::int32_t*);
using OfTwo = double (*)(double, double, unsigned char*, std::int32_t, std::int32_t*);

struct WrapperSet {
    const char* name;
    THelmholzFluid* (*fluid)();
    Fixed Tc, Pc;
    double TcValue, PcValue;
    OfTwo HPT;
    const char* HPTOrigin;
};

const WrapperSet kSets[] = {
    {"R22", [] { return static_cast<THelmholzFluid*>(R22_FE); }, KX_R22_FE_Tc, KX_R22_FE_Pc, 96.13, 49.8856,
     KX_R22_FE_HPT, "KX_R22_FE_HPT; "},
    {"R152a", [] { return static_cast<THelmholzFluid*>(R152a_FE); }, KX_R152a_FE_Tc, KX_R152a_FE_Pc, 113.26, 45.1652,
     KX_R152a_FE_HPT, "KX_R152a_FE_HPT; "},
};

class Wrappers : public ::testing::TestWithParam<WrapperSet> {};

TEST_P(Wrappers, ReachTheirOwnObject) {
    const WrapperSet& w = GetParam();
    unsigned char msg[256] = {}, msg2[256] = {};
    std::int32_t code = -1, code2 = -1;
    EXPECT_EQ(w.Tc(msg, 255, &code), w.TcValue);
    EXPECT_EQ(w.Pc(msg, 255, &code), w.PcValue);
    EXPECT_EQ(w.HPT(10, 20, msg, 255, &code), w.fluid()->HPT(10, 20, msg2, 255, code2));
    EXPECT_EQ(code, 0);

    // Below the triple point: code 2 under the wrapper's own name.
    EXPECT_EQ(w.HPT(10, w.fluid()->Tt_ - 1, msg, 255, &code), 0);
    EXPECT_EQ(code, 2);
    const std::string text = kx::GetMsg(msg).str();
    EXPECT_EQ(text.rfind(std::string(w.HPTOrigin) + "Temperature lower than minimum value of ", 0), 0u) << text;
}

INSTANTIATE_TEST_SUITE_P(Sets, Wrappers, ::testing::ValuesIn(kSets),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
