// The hydrogen library through its exports: each prefix reaches its own
// form, range messages carry the form's origin, and the flash and
// saturation functions agree.
#include <string>

#include "libraries/purefluid/KX_H2_FE_400/KX_H2_FE_400.h"
#include "tests/libraries/LibraryChecks.h"

namespace {

// The constants of each form.
const TFixedPoint kFixed[] = {
    {"H2_MM", KX_H2_FE_MM_, 2.01588},     {"H2_Tc", KX_H2_FE_Tc_, -240.005},  {"H2_Pc", KX_H2_FE_Pc_, 12.964},
    {"H2_Tt", KX_H2_FE_Tt_, -259.193},    {"H2_Pt", KX_H2_FE_Pt_, 0.0736},    {"H2p_MM", KX_H2p_FE_MM_, 2.01588},
    {"H2p_Tc", KX_H2p_FE_Tc_, -240.212},  {"H2p_Pc", KX_H2p_FE_Pc_, 12.858},  {"H2p_Tt", KX_H2p_FE_Tt_, -259.347},
    {"H2p_Pt", KX_H2p_FE_Pt_, 0.07041},   {"H2o_MM", KX_H2o_FE_MM_, 2.01588}, {"H2o_Tc", KX_H2o_FE_Tc_, -239.93},
    {"H2o_Pc", KX_H2o_FE_Pc_, 13.1065},   {"H2o_Tt", KX_H2o_FE_Tt_, -259.142}, {"H2o_Pt", KX_H2o_FE_Pt_, 0.07461},
};

TEST(H2Library, CompressionFactorOfTheGas) {
    const TCallResult z = Invoke(KX_CALL(KX_H2_FE_ZPT_(1, 26.85, m, mx, c)));
    EXPECT_EQ(z.code, 0) << z.msg;
    EXPECT_NEAR(z.value, 1.00058, 5e-6);
}

const std::string deg = "\xB0" "C";

const TRangeCase kRange[] = {
    {"para_PsatT_above_Tc", KX_ROW(KX_H2p_FE_PsatT_(-240.2, m, mx, c)), 3,
     "KX_H2p_FE_PsatT; Temperature higher than maximum value of -240.212 " + deg + "."},
    {"ortho_TsatP_below_Pt", KX_ROW(KX_H2o_FE_TsatP_(0.07, m, mx, c)), 4,
     "KX_H2o_FE_TsatP; Pressure lower than minimum value of 0.075 bar(a)."},
    {"normal_HPT_above_Tmax", KX_ROW(KX_H2_FE_HPT_(1, 727, m, mx, c)), 3,
     "KX_H2_FE_HPT; Temperature higher than maximum value of 726.850 " + deg + "."},
    {"ortho_DPT_above_Pmax", KX_ROW(KX_H2o_FE_DPT_(20001, 0, m, mx, c)), 5,
     "KX_H2o_FE_DPT; Pressure higher than maximum value of 20000.000 bar(a)."},
    {"para_ZPT_below_Tt", KX_ROW(KX_H2p_FE_ZPT_(1, -259.35, m, mx, c)), 2,
     "KX_H2p_FE_ZPT; Temperature lower than minimum value of -259.347 " + deg + "."},
    {"normal_ZPT_below_Pmin", KX_ROW(KX_H2_FE_ZPT_(0.07, 0, m, mx, c)), 4,
     "KX_H2_FE_ZPT; Pressure lower than minimum value of 0.074 bar(a)."},
    {"ortho_DTX_fraction_above_1", KX_ROW(KX_H2o_FE_DTX_(-250, 1.0000001, m, mx, c)), 7,
     "KX_H2o_FE_DTX; Vapour Fraction higher than maximum value of 1.000 -."},
    {"para_TPH_enthalpy_above", KX_ROW(KX_H2p_FE_TPH_(1, 1e6, m, mx, c)), 9,
     "KX_H2p_FE_TPH; Enthalpy higher than maximum value of 14716.700 kJ/kg."},
    {"ortho_XTS_entropy_below", KX_ROW(KX_H2o_FE_XTS_(-250, -100, m, mx, c)), 10,
     "KX_H2o_FE_XTS; Entropy lower than minimum value of 1.320 kJ/kgK."},
    {"normal_XTH_enthalpy_above", KX_ROW(KX_H2_FE_XTH_(-250, 1e4, m, mx, c)), 9,
     "KX_H2_FE_XTH; Enthalpy higher than maximum value of 460.310 kJ/kg."},
};

// Two phase in each form: the enthalpy and entropy flashes find the
// saturation temperature and the lever rule; outside, they invert HPT/SPT.
TEST(H2Library, FlashesAgreeWithSaturationAndSinglePhase) {
    const struct {
        const char* form;
        TExport1 TsatP;
        TExport2 HPX, SPX, TPH, XPH, XPS, HPT, SPT, TPS;
    } forms[] = {
        {"normal", KX_H2_FE_TsatP_, KX_H2_FE_HPX_, KX_H2_FE_SPX_, KX_H2_FE_TPH_, KX_H2_FE_XPH_, KX_H2_FE_XPS_,
         KX_H2_FE_HPT_, KX_H2_FE_SPT_, KX_H2_FE_TPS_},
        {"para", KX_H2p_FE_TsatP_, KX_H2p_FE_HPX_, KX_H2p_FE_SPX_, KX_H2p_FE_TPH_, KX_H2p_FE_XPH_, KX_H2p_FE_XPS_,
         KX_H2p_FE_HPT_, KX_H2p_FE_SPT_, KX_H2p_FE_TPS_},
        {"ortho", KX_H2o_FE_TsatP_, KX_H2o_FE_HPX_, KX_H2o_FE_SPX_, KX_H2o_FE_TPH_, KX_H2o_FE_XPH_, KX_H2o_FE_XPS_,
         KX_H2o_FE_HPT_, KX_H2o_FE_SPT_, KX_H2o_FE_TPS_},
    };
    for (const auto& f : forms) {
        const double P = 2, x = 0.3;
        const TCallResult Ts = Invoke(KX_CALL(f.TsatP(P, m, mx, c)));
        const TCallResult H = Invoke(KX_CALL(f.HPX(P, x, m, mx, c)));
        const TCallResult S = Invoke(KX_CALL(f.SPX(P, x, m, mx, c)));
        ASSERT_EQ(Ts.code + H.code + S.code, 0) << f.form << Ts.msg << H.msg << S.msg;
        EXPECT_EQ(Invoke(KX_CALL(f.TPH(P, H.value, m, mx, c))).value, Ts.value) << f.form;
        EXPECT_NEAR(Invoke(KX_CALL(f.XPH(P, H.value, m, mx, c))).value, x, 1e-12) << f.form;
        EXPECT_NEAR(Invoke(KX_CALL(f.XPS(P, S.value, m, mx, c))).value, x, 1e-12) << f.form;
        const double states[][2] = {{1, 26.85}, {10, -253.15}, {500, -200}, {0.08, 700}};
        for (const auto& st : states) CheckFlashRoundTrip(f.HPT, f.SPT, f.TPH, f.TPS, st[0], st[1]);
    }
}

// At the critical pressure itself the saturation state is the critical
// point (the temperature iteration must not step past it, where the vapour
// pressure estimate has no value).
TEST(H2Library, SaturationAtTheCriticalPressure) {
    const struct {
        const char* form;
        TExport1 TsatP;
        TExport2 HPX;
        double Pc, Tc;
    } rows[] = {{"normal", KX_H2_FE_TsatP_, KX_H2_FE_HPX_, 12.964, -240.005},
                {"para", KX_H2p_FE_TsatP_, KX_H2p_FE_HPX_, 12.858, -240.212},
                {"ortho", KX_H2o_FE_TsatP_, KX_H2o_FE_HPX_, 13.1065, -239.93}};
    for (const auto& r : rows) {
        const TCallResult t = Invoke(KX_CALL(r.TsatP(r.Pc, m, mx, c)));
        EXPECT_EQ(t.code, 0) << r.form << ": " << t.msg;
        EXPECT_NEAR(t.value, r.Tc, 1e-9) << r.form;
        const TCallResult h = Invoke(KX_CALL(r.HPX(r.Pc, 0.5, m, mx, c)));
        EXPECT_EQ(h.code, 0) << r.form << ": " << h.msg;
    }
}

// Above the critical pressure the label follows the critical enthalpy.
TEST(H2Library, LabelAboveTheCriticalPressure) {
    EXPECT_EQ(Invoke(KX_CALL(KX_H2_FE_XPH_(20, 298.16 - 1, m, mx, c))).value, 0);
    EXPECT_EQ(Invoke(KX_CALL(KX_H2_FE_XPH_(20, 298.16, m, mx, c))).value, 1);
    EXPECT_EQ(Invoke(KX_CALL(KX_H2o_FE_XPH_(20, 299.97 - 1, m, mx, c))).value, 0);
    EXPECT_EQ(Invoke(KX_CALL(KX_H2o_FE_XPH_(20, 299.97, m, mx, c))).value, 1);
}

const TExportRow kExports[] = {KX_H2_FE_400_EXPORT_ROWS(KX_EXPORT_ROW0, KX_EXPORT_ROW1, KX_EXPORT_ROW2)};

// Non-numbers, extremes, zero, values just outside the limits of the three
// forms, their critical and branch temperatures, critical pressures and
// critical enthalpies.
const double kInputs[] = {std::nan(""), kInf, -kInf, 1e300, -1e300, 0, -0.0, 1e-300, -1,
                          -259.3470001, -259.142, 726.8500001, 20000.0000001, 0.07040999, 0.0736,
                          -240.005, -240.2120001, -239.93, -242.15, -243.15, 12.858, 13.1065, 12.964,
                          1.0000001, -0.0000001, 298.16, 0.5, 40};

constexpr std::size_t kCount = 108;

KX_LIBRARY_TESTS(H2Library)

}  // namespace
