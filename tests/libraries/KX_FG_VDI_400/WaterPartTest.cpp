// The water part of the flue-gas model: saturation over water and ice with
// its switch at the triple point, condensed water, liquid volume and heat of
// evaporation.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "libraries/gas/KX_FG_VDI_400/KX_FG_VDI_H2O_Properties.h"
#include "libraries/gas/KX_FG_VDI_400/KX_FG_VDI_Types.h"

namespace {

using namespace kx::fg;

struct Call {
    unsigned char m[256] = {};
    std::int32_t c = -1;
    std::string Msg() const { return std::string(reinterpret_cast<const char*>(m + 1), m[0]); }
};

// IF97 refuses the literal 0.01 °C (its lowest saturation temperature is
// 273.16 - 273.15 = 0.010000000000047748): the ice line answers there and
// IF97 from the triple point as IF97 forms it, continuous to four digits.
TEST(FGWater, SaturationSwitchesAtTheTriplePoint) {
    Call r;
    const double ice = KX_FG_VDI_pSatH2O(0.01, r.m, 255, &r.c);
    EXPECT_EQ(r.c, 0) << r.Msg();
    const double water = KX_FG_VDI_pSatH2O(kTtriple, r.m, 255, &r.c);
    EXPECT_EQ(r.c, 0) << r.Msg();
    EXPECT_NEAR(ice, 0.00611657, 5e-8);
    EXPECT_NEAR(water, 0.00611657, 5e-8);
    EXPECT_EQ(r.c, 0);
    EXPECT_GT(KX_FG_VDI_pSatH2O(-83.15, r.m, 255, &r.c), 0);
    EXPECT_EQ(KX_FG_VDI_pSatH2O(-83.16, r.m, 255, &r.c), 0);
    EXPECT_EQ(r.c, 2);
    EXPECT_EQ(r.Msg(), "KX_FG_VDI_pSatH2O; Temperature lower than minimum value of -83.150 \xB0" "C.");
}

TEST(FGWater, CondensedWaterAndLiquidVolume) {
    Call r;
    EXPECT_NEAR(KX_FG_VDI_xlH2O(1.01325, 20, 10, r.m, 255, &r.c), 7.87, 0.005);
    EXPECT_EQ(KX_FG_VDI_xlH2O(1.01325, 60, 10, r.m, 255, &r.c), 0);
    EXPECT_EQ(KX_FG_VDI_xlH2O(1, 400, 10, r.m, 255, &r.c), 0);
    EXPECT_EQ(r.c, 0);
    EXPECT_EQ(KX_FG_VDI_VslH2O(0.01, r.m, 255, &r.c), 0.001);
    EXPECT_NEAR(KX_FG_VDI_VslH2O(20, r.m, 255, &r.c), 0.0010018, 1e-7);
}

TEST(FGWater, HeatOfEvaporationAndSublimation) {
    Call r;
    EXPECT_NEAR(KX_FG_VDI_dHevapH2O(kTtriple, r.m, 255, &r.c), 45050, 10);
    EXPECT_NEAR(KX_FG_VDI_dHevapH2O(0.01, r.m, 255, &r.c), 51650, 1);
    EXPECT_EQ(KX_FG_VDI_dHevapH2O(380, r.m, 255, &r.c), 0);
    EXPECT_EQ(KX_FG_VDI_dHevapH2O(-73.16, r.m, 255, &r.c), 0);
    EXPECT_EQ(r.c, 2);
}

}  // namespace
