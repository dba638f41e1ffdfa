// The GERG-2008 library through its exports: the published values of the
// 21-component gas, pure methane, the range texts, the pseudo-critical
// constants, the limit check, the flashes and the viscosities.
#include <gtest/gtest.h>

#include "libraries/gas/KX_NG_ISO2_400/KX_NG_ISO2_400.h"
#include "libraries/gas/KX_NG_ISO2_400/KX_NG_ISO2_Root.h"
#include "libraries/gas/common/KX_NG_ISO_Comp.h"
#include "tests/libraries/gas_common/NGTestSupport.h"

namespace {

using TPT = TNGPT;
constexpr auto PT = CallPT;

// Published values of the NIST implementation for the 21-component gas at
// 400 K and 50 MPa (M = 20.5427445016 g/mol, ρ = 12.79828626082062 mol/l),
// per mass through the exports. Enthalpy and entropy carry this system's
// reference state, whose n°1, n°2 differ in the ninth digit: they are held to
// the digits that reference state fixes.
TEST(GergCheckGas, NistReferenceValues) {
    const TComp58 gas = CheckGas();
    const double M = 20.5427445016, P = 500, T = 126.85;
    struct Row {
        const char* name;
        TPT f;
        double want, rel;
    } rows[] = {
        {"DPT", KX_NG_ISO2_DPT_, 12.79828626082062 * M, 1e-12},
        {"VPT", KX_NG_ISO2_VPT_, 1 / (12.79828626082062 * M), 1e-12},
        {"ZPT", KX_NG_ISO2_ZPT_, 1.174690666383717, 1e-12},
        {"CvPT", KX_NG_ISO2_CvPT_, 39.02948218156372 / M, 1e-10},
        {"CpPT", KX_NG_ISO2_CpPT_, 58.45522051000366 / M, 1e-10},
        {"WPT", KX_NG_ISO2_WPT_, 714.4248840596024, 1e-10},
        {"JTCPT", KX_NG_ISO2_JTCPT_, 7.155629581480913E-05 * 100, 1e-10},
        {"KPT", KX_NG_ISO2_KPT_, 2.683820255058032, 1e-10},
        {"HPT", KX_NG_ISO2_HPT_, 1160.28013 / M, 1e-8},
        {"SPT", KX_NG_ISO2_SPT_, -38.5759039 / M, 1e-8},
    };
    for (const Row& r : rows) {
        const TNGCall c = PT(r.f, P, T, gas);
        EXPECT_EQ(c.code, 0) << r.name << ": " << c.msg;
        EXPECT_TRUE(CloseRel(c.value, r.want, r.rel)) << r.name;
    }
    EXPECT_NEAR(PT(KX_NG_ISO2_DPT_, P, T, gas).value, 262.911925, 5e-7);
}

TEST(GergCheckGas, ReducingFunctionsAndOrientation) {
    kx::gas::TNGReduced x{};
    x[kx::gas::sCH4] = 90, x[kx::gas::sN2] = 10;
    EXPECT_NEAR(kx::gas::gerg::ISO2L_Tr(x), 182.994982, 5e-7);
    EXPECT_NEAR(kx::gas::gerg::ISO2L_Dr(x), 10.2098655, 5e-8);
    EXPECT_NEAR(kx::gas::gerg::ISO2L_MM(x), 17.239554, 1e-9);
}

// Each pure component at its own critical point gives its critical pressure.
TEST(GergPureFluids, CriticalPressures) {
    struct Row {
        const char* name;
        double pc;  // bar
    } rows[] = {{"N2", 33.958}, {"CO2", 73.773}, {"CH4", 45.992}, {"C2H6", 48.718}, {"H2O", 220.64}};
    for (const Row& r : rows) {
        const TComp58 c = Gas({{r.name, 100}});
        const TNGCall pc = NGCall([&](unsigned char* m, std::int32_t mx, std::int32_t* e) {
            return KX_NG_ISO2_Pc_(c.data(), m, mx, e);
        });
        EXPECT_NEAR(pc.value, r.pc, 2e-6) << r.name;
    }
    const TComp58 ch4 = Methane();
    const TNGCall tc = NGCall([&](unsigned char* m, std::int32_t mx, std::int32_t* e) {
        return KX_NG_ISO2_Tc_(ch4.data(), m, mx, e);
    });
    EXPECT_DOUBLE_EQ(tc.value, 190.564 - 273.15);
}

TEST(GergPureFluids, MethaneDensities) {
    const TComp58 ch4 = Methane();
    EXPECT_NEAR(PT(KX_NG_ISO2_DPT_, 1.01325, 0, ch4).value, 0.717444222, 5e-10);
    // compressed liquid, reached after restarts of the solver
    EXPECT_NEAR(PT(KX_NG_ISO2_DPT_, 10, -150, ch4).value, 405.901302, 5e-7);
    const TNGCall none = PT(KX_NG_ISO2_DPT_, 1, -213, ch4);
    EXPECT_EQ(none.code, 26);
    EXPECT_EQ(none.msg, "KX_NG_ISO2_DPT; No stable solution found.");
    EXPECT_EQ(none.value, 0);
}

TEST(GergExports, RangeTexts) {
    const TComp58 gas = CheckGas();
    struct Row {
        double P, T;
        std::int32_t code;
        const char* msg;
    } rows[] = {
        {50, 700 - 273.15, 0, ""},
        {700, 20, 0, ""},
        {50, -213.15, 2, "KX_NG_ISO2_ZPT; Temperature lower than minimum value of -213.150 \xB0" "C."},
        {50, 426.86, 3, "KX_NG_ISO2_ZPT; Temperature higher than maximum value of 426.850 \xB0" "C."},
        {0, 20, 4, "KX_NG_ISO2_ZPT; Pressure lower than or equal to minimum value of 0.000 bar(a)."},
        {700.001, 20, 5, "KX_NG_ISO2_ZPT; Pressure higher than maximum value of 700.000 bar(a)."},
    };
    // the lowest temperature is in range (helium is still a gas there)
    EXPECT_EQ(PT(KX_NG_ISO2_ZPT_, 50, 60 - 273.15, Gas({{"He", 100}})).code, 0);
    for (const Row& r : rows) {
        const TNGCall c = PT(KX_NG_ISO2_ZPT_, r.P, r.T, gas);
        EXPECT_EQ(c.code, r.code) << r.P << " " << r.T << ": " << c.msg;
        EXPECT_EQ(c.msg, r.msg);
    }
}

TEST(GergExports, LimitCheck) {
    unsigned char out[256];
    const TComp58 c = Gas({{"N2", 56}, {"H2", 44}});
    std::int32_t code = -1;
    unsigned char m[256];
    KX_NG_ISO2_Check_(out, c.data(), m, 255, &code);
    EXPECT_EQ(FromPStr(out), "N2>55,CH4<30,H2>40");
    EXPECT_EQ(code, 0);
}

TEST(GergIdentities, HeatCapacityAndJouleThomson) {
    CheckCaloricIdentities(KX_NG_ISO2_HPT_, KX_NG_ISO2_CpPT_, KX_NG_ISO2_JTCPT_, KX_NG_ISO2_TPH_, CheckGas(),
                           {{1.0, -100.0}, {50.0, 20.0}, {200.0, 100.0}, {690.0, 400.0}});
}

TEST(GergFlashes, RoundTripsAndBracket) {
    const TComp58 gas = CheckGas();
    CheckFlashRoundTrips(KX_NG_ISO2_HPT_, KX_NG_ISO2_SPT_, KX_NG_ISO2_TPH_, KX_NG_ISO2_TPS_, KX_NG_ISO2_HPS_, gas,
                         {1.0, 50.0, 200.0}, {-50.0, 20.0, 300.0}, 1e-4);
    const double hMax = PT(KX_NG_ISO2_HPT_, 50, 700 - 273.15, gas).value;
    const TNGCall above = PT(KX_NG_ISO2_TPH_, 50, hMax + 1, gas);
    EXPECT_EQ(above.code, 9);
    EXPECT_EQ(above.msg.rfind("KX_NG_ISO2_TPH; Enthalpy higher than maximum value of ", 0), 0u) << above.msg;
    const TNGCall p0 = PT(KX_NG_ISO2_HPS_, 0, 1, gas);
    EXPECT_EQ(p0.code, 4);
    EXPECT_EQ(p0.msg, "KX_NG_ISO2_HPS; Pressure lower than or equal to minimum value of 0.000 bar(a).");
}

TEST(GergViscosity, LohrenzBrayClark) {
    const kx::gas::TNGReduced ch4 = [] {
        kx::gas::TNGReduced x{};
        x[kx::gas::sCH4] = 100;
        return x;
    }();
    EXPECT_NEAR(kx::gas::LBC_DVDT(0.6585, 20, ch4), 1.102e-5, 5e-9);
    const TComp58 gas = CheckGas();
    const TNGCall dv = PT(KX_NG_ISO2_DVPT_, 50, 20, gas), kv = PT(KX_NG_ISO2_KVPT_, 50, 20, gas);
    ASSERT_EQ(dv.code, 0) << dv.msg;
    EXPECT_DOUBLE_EQ(kv.value, dv.value / PT(KX_NG_ISO2_DPT_, 50, 20, gas).value);
    struct Row {
        TPT f;
        double P, T;
        std::int32_t code;
        const char* msg;
    } rows[] = {
        {KX_NG_ISO2_DVPT_, 100, -20, 0, ""},
        {KX_NG_ISO2_DVPT_, 50, 40.5, 3, "KX_NG_ISO2_DVPT; Temperature higher than maximum value of 40.000 \xB0" "C."},
        {KX_NG_ISO2_DVPT_, 100.5, 20, 5, "KX_NG_ISO2_DVPT; Pressure higher than maximum value of 100.000 bar(a)."},
        {KX_NG_ISO2_KVPT_, 50, -21, 2, "KX_NG_ISO2_KVPT; Temperature lower than minimum value of -20.000 \xB0" "C."},
    };
    for (const Row& r : rows) {
        const TNGCall c = PT(r.f, r.P, r.T, gas);
        EXPECT_EQ(c.code, r.code) << r.msg;
        EXPECT_EQ(c.msg, r.msg);
    }
}

}  // namespace
