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

TEST_P(FluidFixedValue, IsNotAvailable) {
    for (double p : {10.0, -5.0}) {
        unsigned char msg[256] = {};
        kx::SetMsg(msg, 255, "stale");
        std::int32_t code = 7;
        EXPECT_EQ(GetParam().f(p, 0, msg, 255, &code), 0);
        EXPECT_EQ(code, 1);
        EXPECT_EQ(kx::GetMsg(msg).str(), std::string(GetParam().origin) + "; Not available.");
    }
}

}  // namespace
