// The saturation fits are the fluids' own saturation lines: the state of the
// fit at t is the state the saturation iteration solves for from the
// estimates (to that iteration's tolerance), its temperature at a pressure
// inverts it, and its slope is that of the line. Every fluid has one.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "helmholtz/fluids/H2O/KX_H2O_FE_Lib_Root.h"
#include "tests/helmholtz/SweepFluids.h"

namespace {

class SaturationFit : public ::testing::TestWithParam<kx_sweep::TSweepFluid> {};

TEST_P(SaturationFit, IsTheFluidsOwnLine) {
    THelmholzFluid& F = *GetParam().fluid();
    const kx::TSaturationFit* fit = F.SatFit_;
    ASSERT_NE(fit, nullptr);
    // The fluid iterates from its estimates while the fit is set aside.
    struct TRestore {
        THelmholzFluid& F;
        const kx::TSaturationFit* fit;
        ~TRestore() { F.SatFit_ = fit; }
    } restore{F, fit};
    F.SatFit_ = nullptr;
    // From the triple point, or from a little below it where the line
    // there lies above the triple-point pressure: down past that pressure.
    EXPECT_LE(fit->Tlow(), F.Tt_);
    EXPECT_GT(fit->Tlow(), F.Tt_ - 0.1);
    if (fit->Tlow() < F.Tt_) {
        EXPECT_LT(fit->Pressure(fit->Tlow()), F.Pt_);
    }
    EXPECT_LE(fit->Thigh(), F.Tc_Max_);
    for (int i = 0; i <= 40; ++i) {
        const double t = i == 40 ? fit->Thigh() : fit->Tlow() + (fit->Thigh() - fit->Tlow()) * i / 40;
        double Ps, Dl, Dv, ps, dl, dv;
        fit->State(t, ps, dl, dv);
        unsigned char msg[256];
        std::int32_t code = 0;
        F.Maxwell_Criterion_Ps(t, Ps, Dl, Dv, msg, 255, code);
        ASSERT_EQ(code, 0) << t;
        // The iteration stops on the change of the pressure: so close to
        // the critical point, where the isotherm is nearly flat, that leaves
        // its densities about 1e-7 from the line (propane at 96.71 °C), and
        // within 10 mK of the critical point about 2e-5 (water's line ends
        // 2 mK below it).
        const double tolD = t < fit->Thigh() - 1 ? 1e-8 : (F.Tc_ - t > 0.01 ? 1e-6 : 1e-4);
        EXPECT_NEAR(ps / Ps, 1, 1e-9) << t;
        EXPECT_NEAR(dl / Dl, 1, tolD) << t;
        EXPECT_NEAR(dv / Dv, 1, tolD) << t;
        double t1 = 0, slope = 0;
        ASSERT_TRUE(fit->Temperature(ps, t1, slope)) << t;
        EXPECT_NEAR(t1, t, 1e-10) << t;
        if (i > 0 && i < 40) {
            double up, down, d1, d2;
            fit->State(t + 1e-3, up, d1, d2);
            fit->State(t - 1e-3, down, d1, d2);
            EXPECT_NEAR(slope, (up - down) / 2e-3, 1e-5 * std::fabs(slope)) << t;
        }
    }
}

// The line at its lowest temperatures against a solution of the Maxwell
// criterion that does not cancel: the liquid's compression factor there,
// 1 + δφʳ_δ, is a difference of large terms (1e-10 at propane's triple
// point), so the liquid enters only through its density at the pressure and
// its φʳ, and its compression factor is p/(ρRT) from the pressure itself;
// the vapour's factor is close to 1 and taken from the equation.
double Density(const THelmholzFluid& F, double tau, double RT, double P, double delta) {
    for (int n = 0; n < 60; ++n) {
        kx::TPhirValues r;
        F.PhirValues(delta, tau, kx::kPhirD | kx::kPhirDD, r);
        const double step =
            (delta * (1 + delta * r.d) - P / (F.Dcr_ * RT)) / (1 + 2 * delta * r.d + delta * delta * r.dd);
        delta -= step;
        if (std::fabs(step) < 1e-16 * delta) break;
    }
    return delta;
}

double LowPressureLine(const THelmholzFluid& F, double t) {
    const double tau = (F.Tcr_ + F.dta) / (t + F.dta), RT = F.R_ * (t + F.dta) / 100;  // bar m³/kg
    double P = 0, Dl = 0, Dv = 0;
    F.SatFit_->State(t, P, Dl, Dv);
    double dl = Dl / F.Dcr_, dv = Dv / F.Dcr_;
    for (int pass = 0; pass < 8; ++pass) {
        dl = Density(F, tau, RT, P, dl);
        dv = Density(F, tau, RT, P, dv);
        kx::TPhirValues l, v;
        F.PhirValues(dl, tau, kx::kPhir, l);
        F.PhirValues(dv, tau, kx::kPhir | kx::kPhirD, v);
        const double Zl = P / (dl * F.Dcr_ * RT), Zv = 1 + dv * v.d;
        // (g_l − g_v)/RT, whose derivative in ln P is close to −1.
        P *= std::exp(std::log(dl / dv) + l.phi - v.phi + Zl - Zv);
    }
    return P;
}

TEST_P(SaturationFit, HoldsItsLineDownToTheTriplePoint) {
    const THelmholzFluid& F = *GetParam().fluid();
    for (double above : {0.0, 0.5, 2.0, 8.0}) {
        const double t = F.Tt_ + above, P = LowPressureLine(F, t);
        unsigned char msg[256];
        std::int32_t code = 0;
        EXPECT_NEAR(F.PsatT(t, msg, 255, code) / P, 1, 1e-9) << t;
        EXPECT_NEAR(F.TsatP(P, msg, 255, code), t, 1e-9 * (t + F.dta)) << t;
        EXPECT_EQ(code, 0) << t;
    }
}

// Where the line at the triple-point temperature lies above the triple-point
// pressure, the fit carries it on below Tt_: the pressures between have
// their saturation temperature there, and a two-phase flash at one of them
// is the mixture at that temperature.
TEST_P(SaturationFit, AnswersTheTriplePointPressure) {
    const THelmholzFluid& F = *GetParam().fluid();
    if (!(F.SatFit_->Tlow() < F.Tt_)) GTEST_SKIP() << "the line at Tt_ lies at or below Pt_";
    unsigned char msg[256];
    std::int32_t code = 0;
    const double P = 0.5 * (F.Pt_ + F.SatFit_->Pressure(F.Tt_));
    const double Ts = F.TsatP(P, msg, 255, code);
    ASSERT_EQ(code, 0);
    EXPECT_LT(Ts, F.Tt_);
    EXPECT_NEAR(F.SatFit_->Pressure(Ts) / P, 1, 1e-12);
    for (double x : {0.1, 0.5, 0.9}) {
        const double h = F.HPX(P, x, msg, 255, code), s = F.SPX(P, x, msg, 255, code);
        EXPECT_EQ(F.TPH(P, h, msg, 255, code), Ts) << x;
        EXPECT_EQ(code, 0) << x;
        EXPECT_NEAR(F.XPH(P, h, msg, 255, code), x, 1e-12) << x;
        EXPECT_NEAR(F.XPS(P, s, msg, 255, code), x, 1e-12) << x;
    }
}

// Between Tc_Max_ and Tc_ the estimates are the saturation line: the
// temperature of a pressure above the fit's top is the one at which Pse
// gives it; a pressure between the fit's top and the estimates just above
// Tc_Max_, where the two parts of the line do not meet, has Tc_Max_.
TEST_P(SaturationFit, AboveItsTopInvertsTheEstimates) {
    const THelmholzFluid& F = *GetParam().fluid();
    if (!(F.Tc_Max_ < F.Tc_)) GTEST_SKIP() << "the Maxwell solution runs up to the critical point";
    unsigned char msg[256];
    std::int32_t code = 0;
    const double top = F.SatFit_->TopPressure();
    for (int i = 1; i <= 20; ++i) {
        const double t = F.Tc_Max_ + (F.Tc_ - F.Tc_Max_) * i / 20, P = F.Pse(t);
        if (!(P > top)) continue;  // (the fit's part of the line answers it)
        EXPECT_NEAR(F.TsatP(P, msg, 255, code), t, 1e-9) << t;
        EXPECT_EQ(code, 0) << t;
        const double Ts = F.TsatP(P, msg, 255, code);
        EXPECT_DOUBLE_EQ(F.DPX(P, 0, msg, 255, code), F.dsle(Ts)) << t;
        EXPECT_DOUBLE_EQ(F.DPX(P, 1, msg, 255, code), F.dsve(Ts)) << t;
    }
    const double start = F.Pse(std::nextafter(F.Tc_Max_, F.Tc_));
    if (start > top) {
        EXPECT_EQ(F.TsatP(0.5 * (start + top), msg, 255, code), F.Tc_Max_);
        EXPECT_EQ(code, 0);
    }
}

// Below the fit's fold pressure no isobar folds (the flashes skip their
// search for its least value there); just above it, where it lies inside
// the range, one does.
TEST_P(SaturationFit, NoIsobarFoldsBelowItsFoldPressure) {
    const THelmholzFluid& F = *GetParam().fluid();
    const double fold = F.SatFit_->FoldPressure();
    ASSERT_GE(fold, F.Pc_);
    for (int i = 0; i < 12; ++i) {
        const double P = F.Pc_ * std::pow(fold / F.Pc_, i / 12.0);
        EXPECT_FALSE(F.IsobarFolds(P)) << P;
    }
    const double top = F.Pmax;
    if (fold < top) {
        EXPECT_TRUE(F.IsobarFolds(std::fmin(top, fold * 1.005))) << fold;
    }
}

INSTANTIATE_TEST_SUITE_P(AllFluids, SaturationFit, ::testing::ValuesIn(kx_sweep::SweepFluids()),
                         [](const auto& info) { return std::string(info.param.name); });
// Water's line (the IAPWS-95 stand-in's), whose module H2OTest.cpp starts.
INSTANTIATE_TEST_SUITE_P(Water, SaturationFit,
                         ::testing::Values(kx_sweep::TSweepFluid{"H2O", []() -> THelmholzFluid* { return H2O_FE; }}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
