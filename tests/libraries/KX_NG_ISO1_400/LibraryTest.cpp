// The AGA8-DC92 library through its exports: the NIST reference values and
// the published states of the 21-component gas, pure methane, range texts,
// the hydrogen/carbon ratios, the flashes, SGERG-88, AGA NX-19 and the
// EN 16726 methane number.
#include <gtest/gtest.h>

#include "libraries/gas/KX_NG_ISO1_400/KX_NG_ISO1_400.h"
#include "tests/libraries/gas_common/NGTestSupport.h"

namespace {

using TPT = TNGPT;
constexpr auto PT = CallPT;

TEST(Aga8CheckGas, PublishedStates) {
    const TComp58 gas = CheckGas();
    struct Row {
        const char* name;
        TPT f;
        double P, T, want, abs;
    } rows[] = {
        {"ZPT", KX_NG_ISO1_ZPT_, 50, 20, 0.869416, 5e-7},
        {"DPT", KX_NG_ISO1_DPT_, 50, 20, 48.47151, 5e-6},
        {"VPT", KX_NG_ISO1_VPT_, 50, 20, 1 / 48.47151, 5e-9},
        {"HPT", KX_NG_ISO1_HPT_, 50, 20, -66.56842, 5e-6},
        {"SPT", KX_NG_ISO1_SPT_, 50, 20, -1.374043, 5e-7},
        {"CpPT", KX_NG_ISO1_CpPT_, 50, 20, 2.326453, 5e-7},
        {"WPT", KX_NG_ISO1_WPT_, 50, 20, 367.4964, 5e-5},
        {"JTCPT", KX_NG_ISO1_JTCPT_, 50, 20, 0.522516, 5e-7},
        {"ZPT methane", nullptr, 50, 15, 0.905450, 5e-7},
    };
    for (const Row& r : rows) {
        const TNGCall c = r.f ? PT(r.f, r.P, r.T, gas) : PT(KX_NG_ISO1_ZPT_, r.P, r.T, Methane());
        EXPECT_EQ(c.code, 0) << r.name << ": " << c.msg;
        EXPECT_NEAR(c.value, r.want, r.abs) << r.name;
    }
    EXPECT_NEAR(PT(KX_NG_ISO1_DPT_, 50, 15, Methane()).value, 36.97733, 5e-6);
}

// The NIST reference state (400 K, 50 MPa) lies above the export range:
// the model is checked through its own static library in ModelTest.cpp.

TEST(Aga8Exports, RangeTexts) {
    const TComp58 gas = CheckGas();
    struct Row {
        double P, T;
        std::int32_t code;
        const char* msg;
    } rows[] = {
        {50, 76.85, 0, ""},
        {50, 250 - 273.15, 0, ""},
        {300, 20, 0, ""},
        {50, -23.15, 2, "KX_NG_ISO1_ZPT; Temperature lower than minimum value of -23.150 \xB0" "C."},
        {50, 76.86, 3, "KX_NG_ISO1_ZPT; Temperature higher than maximum value of 76.850 \xB0" "C."},
        {0, 20, 4, "KX_NG_ISO1_ZPT; Pressure lower than or equal to minimum value of 0.000 bar(a)."},
        {300.001, 20, 5, "KX_NG_ISO1_ZPT; Pressure higher than maximum value of 300.000 bar(a)."},
    };
    for (const Row& r : rows) {
        const TNGCall c = PT(KX_NG_ISO1_ZPT_, r.P, r.T, gas);
        EXPECT_EQ(c.code, r.code) << r.P << " " << r.T << ": " << c.msg;
        EXPECT_EQ(c.msg, r.msg);
    }
}

TEST(Aga8Exports, LimitCheck) {
    struct Row {
        TComp58 comp;
        const char* want;
    } rows[] = {
        {Methane(), "VALID"},
        {Gas({{"CH4", 79}, {"N2", 21}}), "N2>20"},
        {Gas({{"CH4", 69.9}, {"N2", 30.1}}), "N2>20,CH4<70"},
        {Gas({{"CH4", 54}, {"N2", 25}, {"CO2", 21}}), "N2>20,CO2>20,CH4<70"},
        {Gas({{"CH4", 99.97}, {"Ne", 0.03}}), "Ar>0.02"},
    };
    for (const Row& r : rows) {
        unsigned char out[256], m[256];
        std::int32_t code = -1;
        KX_NG_ISO1_Check_(out, r.comp.data(), m, 255, &code);
        EXPECT_EQ(FromPStr(out), r.want);
        EXPECT_EQ(code, 0);
    }
}

TEST(Aga8Exports, HydrogenCarbonRatios) {
    auto ratio = [](bool hc, const TComp58& c, bool co2) {
        return NGCall([&](unsigned char* m, std::int32_t mx, std::int32_t* e) {
            return hc ? KX_NG_ISO1_HC_Ratio_(c.data(), co2, m, mx, e) : KX_NG_ISO1_CH_Ratio_(c.data(), co2, m, mx, e);
        });
    };
    const TComp58 mix = Gas({{"CH4", 90}, {"C2H6", 5}, {"CO2", 3}, {"N2", 2}});
    EXPECT_NEAR(ratio(true, Methane(), false).value, 0.33569228, 5e-9);
    EXPECT_NEAR(ratio(false, Methane(), false).value, 2.97891865, 5e-9);
    EXPECT_NEAR(ratio(true, mix, false).value, 0.32729998, 5e-9);
    EXPECT_NEAR(ratio(true, mix, true).value, 0.31776697, 5e-9);
    struct Row {
        bool hc;
        TComp58 comp;
        std::int32_t code;
        const char* msg;
    } rows[] = {
        {true, Gas({{"CO2", 100}}), 151, "KX_NG_ISO1_HC_Ratio; No C."},
        {true, Gas({{"N2", 100}}), 151, "KX_NG_ISO1_HC_Ratio; No C."},
        {false, Gas({{"N2", 100}}), 152, "KX_NG_ISO1_CH_Ratio; No H."},
        {false, TComp58{}, 20, "KX_NG_ISO1_CH_Ratio; Sum of Fraction 0."},
    };
    for (const Row& r : rows) {
        const TNGCall c = ratio(r.hc, r.comp, false);
        EXPECT_EQ(c.code, r.code) << r.msg;
        EXPECT_EQ(c.msg, r.msg);
        EXPECT_EQ(c.value, 0);
    }
}

TEST(Aga8Identities, HeatCapacityAndJouleThomson) {
    CheckCaloricIdentities(KX_NG_ISO1_HPT_, KX_NG_ISO1_CpPT_, KX_NG_ISO1_JTCPT_, KX_NG_ISO1_TPH_, CheckGas(),
                           {{1.0, -20.0}, {50.0, 20.0}, {250.0, 70.0}});
}

TEST(Aga8Flashes, RoundTripsAndMessages) {
    const TComp58 gas = CheckGas();
    CheckFlashRoundTrips(KX_NG_ISO1_HPT_, KX_NG_ISO1_SPT_, KX_NG_ISO1_TPH_, KX_NG_ISO1_TPS_, KX_NG_ISO1_HPS_, gas,
                         {1.0, 50.0, 250.0}, {-20.0, 20.0, 70.0}, 1e-5);
    const double hMax = PT(KX_NG_ISO1_HPT_, 50, 350 - 273.15, gas).value;
    const TNGCall above = PT(KX_NG_ISO1_TPH_, 50, hMax + 1, gas);
    EXPECT_EQ(above.code, 9);
    EXPECT_EQ(above.msg.rfind("KX_NG_ISO1_TPH; Enthalpy higher than maximum value of ", 0), 0u) << above.msg;
    const TNGCall p0 = PT(KX_NG_ISO1_HPS_, 0, 1, gas);
    EXPECT_EQ(p0.code, 4);
    EXPECT_EQ(p0.msg, "KX_NG_ISO1_HPS; Pressure lower than or equal to minimum value of 0.000 bar(a).");
}

TEST(Aga8Viscosity, RangeAndKinematic) {
    const TComp58 gas = CheckGas();
    const TNGCall dv = PT(KX_NG_ISO1_DVPT_, 50, 20, gas), kv = PT(KX_NG_ISO1_KVPT_, 50, 20, gas);
    ASSERT_EQ(dv.code, 0) << dv.msg;
    EXPECT_DOUBLE_EQ(kv.value, dv.value / PT(KX_NG_ISO1_DPT_, 50, 20, gas).value);
    const TNGCall hot = PT(KX_NG_ISO1_KVPT_, 50, 40.5, gas);
    EXPECT_EQ(hot.code, 3);
    EXPECT_EQ(hot.msg, "KX_NG_ISO1_KVPT; Temperature higher than maximum value of 40.000 \xB0" "C.");
}

using TSix = double (*)(double, double, double, double, double, double, unsigned char*, std::int32_t, std::int32_t*);

TNGCall Six(TSix f, double a, double b, double c, double d, double e, double g) {
    return NGCall([&](unsigned char* m, std::int32_t mx, std::int32_t* k) { return f(a, b, c, d, e, g, m, mx, k); });
}

TEST(Sgerg88, CompressionFactors) {
    struct Row {
        double P, T, HHV, Dr, xCO2, xH2, Z;
    } rows[] = {
        {60, 6.85, 40.66, 0.581, 0.6, 0, 0.8620},
        {120, 6.85, 40.66, 0.581, 0.6, 0, 0.7597},
        {50, 20, 40, 0.6, 1, 0, 0.9027},
        {20, 0, 40, 0.6, 1, 5, 0.9493},
    };
    for (const Row& r : rows) {
        const TNGCall c = Six(KX_NG_SGERGA_ZPT_, r.P, r.T, r.HHV, r.Dr, r.xCO2, r.xH2);
        EXPECT_EQ(c.code, 0) << r.P << ": " << c.msg;
        EXPECT_NEAR(c.value, r.Z, 5e-5) << r.P;
    }
    // the bounds themselves are computed
    for (const Row& r : {Row{120, -10, 20, 0.55, 0, 0, 0}, Row{1, 65, 48, 0.9, 30, 10, 0}})
        EXPECT_EQ(Six(KX_NG_SGERGA_ZPT_, r.P, r.T, r.HHV, r.Dr, r.xCO2, r.xH2).msg.find("lower"), std::string::npos);
}

// Out of range and failed iterations are messages with codes, not a bare 0.
TEST(Sgerg88, RefusedInputsAreReported) {
    struct Row {
        double P, T, HHV, Dr, xCO2, xH2;
        std::int32_t code;
        const char* msg;
    } rows[] = {
        {0, 6.85, 40.66, 0.581, 0.6, 0, 4,
         "KX_NG_SGERG88A_ZPT; Pressure lower than or equal to minimum value of 0.000 bar(a)."},
        {120.0001, 6.85, 40.66, 0.581, 0.6, 0, 5,
         "KX_NG_SGERG88A_ZPT; Pressure higher than maximum value of 120.000 bar(a)."},
        {60, -10.5, 40.66, 0.581, 0.6, 0, 2,
         "KX_NG_SGERG88A_ZPT; Temperature lower than minimum value of -10.000 \xB0" "C."},
        {60, 6.85, 40.66, 0.95, 0.6, 0, 141, "KX_NG_SGERG88A_ZPT; Dr higher than maximum value of 0.900 -."},
        {60, 6.85, 40.66, 0.581, 31, 0, 143, "KX_NG_SGERG88A_ZPT; xCO2 higher than maximum value of 30.000 mol%."},
        {60, 6.85, 40.66, 0.581, 0.6, -1, 149, "KX_NG_SGERG88A_ZPT; xH2 lower than minimum value of 0.000 mol%."},
        {60, 6.85, 48.0001, 0.581, 0.6, 0, 147, "KX_NG_SGERG88A_ZPT; HHV higher than maximum value of 48.000 MJ/m3."},
        // a heating value too high for the density leaves no room for nitrogen
        {60, 6.85, 48, 0.56, 0, 0, 1, "KX_NG_SGERG88A_ZPT; Negative nitrogen fraction: HHV too high for Dr."},
    };
    for (const Row& r : rows) {
        const TNGCall c = Six(KX_NG_SGERGA_ZPT_, r.P, r.T, r.HHV, r.Dr, r.xCO2, r.xH2);
        EXPECT_EQ(c.code, r.code) << r.msg;
        EXPECT_EQ(c.msg, r.msg);
        EXPECT_EQ(c.value, 0);
    }
    const struct {
        TSix f;
        const char* msg;
    } others[] = {{KX_NG_SGERGB_ZPT_, "KX_NG_SGERG88B_ZPT; Method not available."},
                  {KX_NG_SGERGC_ZPT_, "KX_NG_SGERG88C_ZPT; Method not available."},
                  {KX_NG_SGERGD_ZPT_, "KX_NG_SGERG88D_ZPT; Method not available."}};
    for (const auto& o : others) {
        const TNGCall c = Six(o.f, 60, 6.85, 40.66, 0.581, 0.6, 0);
        EXPECT_EQ(c.value, 0);
        EXPECT_EQ(c.code, 1);
        EXPECT_EQ(c.msg, o.msg);
    }
}

TNGCall Nx19(double P, double T, double Dr, double xCO2, double xN2) {
    return NGCall([&](unsigned char* m, std::int32_t mx, std::int32_t* k) {
        return KX_NG_AGANX19_ZPT_(P, T, Dr, xCO2, xN2, m, mx, k);
    });
}

TEST(AgaNx19, CompressionFactors) {
    struct Row {
        double P, T, Dr, xCO2, xN2, Z;
    } rows[] = {
        {60, 6.85, 0.581, 0.6, 0.3, 0.8638},
        {50, 20, 0.6, 1, 1, 0.8996},
        {1, 15, 0.6, 0, 0, 0.9977},
        {200, 15, 0.6, 0, 0, 0.7701},
    };
    for (const Row& r : rows) {
        const TNGCall c = Nx19(r.P, r.T, r.Dr, r.xCO2, r.xN2);
        EXPECT_EQ(c.code, 0) << c.msg;
        EXPECT_NEAR(c.value, r.Z, 5e-5) << r.P;
    }
    struct Bad {
        double P, T, Dr, xCO2, xN2;
        std::int32_t code;
        const char* msg;
    } bad[] = {
        {0.99, 15, 0.6, 0, 0, 4, "KX_NG_AGANX19_ZPT; Pressure lower than minimum value of 1.000 bar(a)."},
        {350.01, 15, 0.6, 0, 0, 5, "KX_NG_AGANX19_ZPT; Pressure higher than maximum value of 350.000 bar(a)."},
        {50, 15, 0.5, 0, 0, 140, "KX_NG_AGANX19_ZPT; Dr lower than minimum value of 0.554 -."},
        {50, 15, 1.0001, 0, 0, 141, "KX_NG_AGANX19_ZPT; Dr higher than maximum value of 1.000 -."},
        {50, 15, 0.6, 0, 15.5, 145, "KX_NG_AGANX19_ZPT; xN2 higher than maximum value of 15.000 mol%."},
        {50, 15, 0.6, 16, 15.5, 143, "KX_NG_AGANX19_ZPT; xCO2 higher than maximum value of 15.000 mol%."},
        // states that the range admits but no region of the method covers
        {50, -40, 1, 0, 0, 2,
         "KX_NG_AGANX19_ZPT; Adjusted reduced temperature lower than minimum value of 0.840 -."},
        {50, 115, 0.554, 0, 0, 3,
         "KX_NG_AGANX19_ZPT; Adjusted reduced temperature higher than maximum value of 1.400 -."},
        {350, 15, 0.6, 0, 0, 5, "KX_NG_AGANX19_ZPT; Adjusted reduced pressure higher than maximum value of 5.000 -."},
    };
    for (const Bad& b : bad) {
        const TNGCall c = Nx19(b.P, b.T, b.Dr, b.xCO2, b.xN2);
        EXPECT_EQ(c.code, b.code) << b.msg;
        EXPECT_EQ(c.msg, b.msg);
        EXPECT_EQ(c.value, 0);
    }
}

// The selection of ternary systems runs, but the methane number itself is
// not part of the library: a message instead of the −1 of a number.
TEST(En16726, MethaneNumberIsNotAvailable) {
    struct Row {
        TComp58 comp;
        const char* msg;
    } rows[] = {
        {Methane(), "KX_NG_EN_MN; Method not available."},
        {Gas({{"CH4", 90}, {"C2H6", 5}, {"C3H8", 3}, {"C4H10", 2}}), "KX_NG_EN_MN; Method not available."},
        {Gas({{"CH4", 99}, {"CO", 1}}), "KX_NG_EN_MN; Unknown Error."},
        {Gas({{"N2", 100}}), "KX_NG_EN_MN; Unknown Error."},
        {TComp58{}, "KX_NG_EN_MN; Unknown Error."},
    };
    for (const Row& r : rows)
        for (int call = 0; call < 2; ++call) {
            const TNGCall c = NGCall([&](unsigned char* m, std::int32_t mx, std::int32_t* e) {
                return KX_NG_EN_MN_(r.comp.data(), m, mx, e);
            });
            EXPECT_EQ(c.value, 0);
            EXPECT_EQ(c.code, 1);
            EXPECT_EQ(c.msg, r.msg);
        }
}

}  // namespace
