#include "tests/helmholtz/TransportChecks.h"

#include <string>

#include "core/SysString.h"

namespace {

TEST_P(FluidRange, CodeAndMessage) {
    const TRangeCheck& r = GetParam();
    unsigned char msg[256] = {};
    std::int32_t code = -1;
    const double v = r.f(r.p, r.t, msg, 255, &code);
    const std::string text = kx::GetMsg(msg).str();
    EXPECT_EQ(code, r.code) << text;
    if (r.code != 0) {
        EXPECT_EQ(text.rfind(r.msgStart, 0), 0u) << text;
        EXPECT_EQ(v, 0);
    } else {
        EXPECT_EQ(text, "");
        EXPECT_GT(v, 0);
    }
}

TEST_P(FluidPrandtl, IsCpEtaOverLambda) {
    const TPrandtlCheck& r = GetParam();
    unsigned char msg[256] = {};
    std::int32_t code = -1, all = 0;
    const double pr = r.Pr(r.p, r.t, msg, 255, &code);
    all |= code;
    const double cp = r.Cp(r.p, r.t, msg, 255, &code);
    all |= code;
    const double eta = r.DV(r.p, r.t, msg, 255, &code);
    all |= code;
    const double lambda = r.TC(r.p, r.t, msg, 255, &code);
    all |= code;
    ASSERT_EQ(all, 0) << kx::GetMsg(msg).str();
    EXPECT_GT(pr, 0);
    EXPECT_DOUBLE_EQ(pr, cp * 1000 * eta / lambda);
}

}  // namespace
