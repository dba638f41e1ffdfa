// Behaviour of the framework itself: solver steps, failure paths and the
// two mended faults of the flash, shown on R134a and on small variants of it.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "core/SysMath.h"
#include "helmholtz/fluids/R134a/KX_R134a_FE_Lib.h"
#include "helmholtz/fluids/R134a/KX_R134a_FE_Lib_Root.h"

namespace {

struct Call {
    unsigned char msg[256] = {};
    std::int32_t code = -1;
    std::string Msg() const { return kx::GetMsg(msg).str(); }
};

// R134a with a density limit reached above 100 bar, whose lowest temperature
// at that limit cannot be found.
struct TNoTminDmax : TR134a_FE {
    TNoTminDmax() {
        Dmax = 1500;
        Pmax_Dmax = 100;
    }
    double Tmin_Dmax(double, std::int32_t& ErrorCode) const override {
        ErrorCode = 1;
        return 0;
    }
};

// R134a whose equation of state cannot be evaluated between 50 and 60 °C at
// any non-zero density: there the density solution fails.
struct TDensityHole : TR134a_FE {
    static bool InHole(double Tau) {
        const double t = 374.18 / Tau - 273.15;
        return t > 50 && t < 60;
    }
    void PhirValues(double Delta, double Tau, unsigned Need, kx::TPhirValues& r) const override {
        if (Delta > 0 && InHole(Tau)) kx::RaiseMathError();
        TR134a_FE::PhirValues(Delta, Tau, Need, r);
    }
};

// R134a whose vapour-density estimate is 0: the density iteration of the
// saturation step divides by it and fails.
struct TNoVapourStart : TR134a_FE {
    TNoVapourStart() { SatFit_ = nullptr; }  // the estimates are the start
    double dsve(double) const override { return 0; }
};

// R134a whose φʳ, as the pressure update of the saturation step reads it,
// wobbles with density: the pressure iteration never settles.
struct TRestless : TR134a_FE {
    TRestless() { SatFit_ = nullptr; }  // the estimates are the start
    void PhirValues(double Delta, double Tau, unsigned Need, kx::TPhirValues& r) const override {
        TR134a_FE::PhirValues(Delta, Tau, Need, r);
        if (Need == kx::kPhir) r.phi += 0.05 * std::sin(1e4 * Delta);
    }
};

// R134a whose liquid-density estimate is the vapour one: both density
// iterations of the saturation step land on the same root, and the pressure
// update divides by Dl − Dv = 0.
struct TOneRootStart : TR134a_FE {
    TOneRootStart() { SatFit_ = nullptr; }  // the estimates are the start
    double dsle(double t) const override { return dsve(t); }
};

// R134a without its residual part: an ideal gas, with no two phases, so that
// every saturation step fails, the bracketed one as well.
struct TNoTwoPhases : TR134a_FE {
    TNoTwoPhases() { SatFit_ = nullptr; }  // R134a's own line is not this one's
    void PhirValues(double, double, unsigned, kx::TPhirValues& r) const override { r = kx::TPhirValues{}; }
};

// A failed saturation step reaches the caller with its code and its text:
// behind "; " in the saturation methods, behind the flash's rewritten origin
// in the flashes; the density solver does not look at it.
TEST(Framework, SaturationStepFailuresCarryTheirTexts) {
    const TNoTwoPhases ideal;
    const TRestless restless;
    const struct {
        const char* name;
        const THelmholzFluid& fluid;
        double (THelmholzFluid::*two)(double, double, THelmholzFluid::TMsg, std::int32_t, std::int32_t&) const;
        double (THelmholzFluid::*one)(double, THelmholzFluid::TMsg, std::int32_t, std::int32_t&) const;
        double a, b;
        std::int32_t code;
        const char* msg;
    } rows[] = {
        {"PsatT_one_root", ideal, nullptr, &THelmholzFluid::PsatT, 0, 0, 1, "KX_R134a_FE_PsatT; Unknown Error"},
        {"TsatP_one_root", ideal, nullptr, &THelmholzFluid::TsatP, 3, 0, 1, "KX_R134a_FE_TsatP; Unknown Error"},
        {"TPH_one_root", ideal, &THelmholzFluid::TPH, nullptr, 3, 400, 1, "KX_R134a_FE_TPH; Unknown Error"},
        {"HPT_does_not_look_at_it", restless, &THelmholzFluid::HPT, nullptr, 3, 20, 0, ""},
    };
    for (const auto& r : rows) {
        Call c;
        const double v = r.two ? (r.fluid.*r.two)(r.a, r.b, c.msg, 255, c.code) : (r.fluid.*r.one)(r.a, c.msg, 255, c.code);
        EXPECT_EQ(c.code, r.code) << r.name;
        EXPECT_EQ(c.Msg(), r.msg) << r.name;
        if (r.code != 0) {
            EXPECT_EQ(v, 0) << r.name;
        }
    }
}

// A saturation iteration that fails from its estimates (a vapour start of
// zero density, an update that never settles) is finished by the bracketed
// search: the state exists, and it is R134a's own.
TEST(Framework, FailedSaturationIterationsFinishBracketed) {
    const TNoVapourStart noStart;
    const TRestless restless;
    const TR134a_FE& plain = *R134a_FE;
    const struct {
        const char* name;
        const THelmholzFluid& fluid;
        double (THelmholzFluid::*two)(double, double, THelmholzFluid::TMsg, std::int32_t, std::int32_t&) const;
        double (THelmholzFluid::*one)(double, THelmholzFluid::TMsg, std::int32_t, std::int32_t&) const;
        double a, b, relTol;
    } rows[] = {
        {"PsatT_no_vapour_start", noStart, nullptr, &THelmholzFluid::PsatT, 0, 0, 1e-9},
        {"TPH_no_vapour_start", noStart, &THelmholzFluid::TPH, nullptr, 5, 300, 1e-9},
        {"PsatT_restless", restless, nullptr, &THelmholzFluid::PsatT, 0, 0, 1e-9},
        {"TsatP_restless", restless, nullptr, &THelmholzFluid::TsatP, 3, 0, 1e-9},
        {"XPH_restless", restless, &THelmholzFluid::XPH, nullptr, 3, 300, 1e-8},
    };
    for (const auto& r : rows) {
        Call c, e;
        const double v = r.two ? (r.fluid.*r.two)(r.a, r.b, c.msg, 255, c.code) : (r.fluid.*r.one)(r.a, c.msg, 255, c.code);
        const double expected = r.two ? (plain.*r.two)(r.a, r.b, e.msg, 255, e.code) : (plain.*r.one)(r.a, e.msg, 255, e.code);
        EXPECT_EQ(c.code, 0) << r.name << ": " << c.Msg();
        EXPECT_EQ(c.Msg(), "") << r.name;
        EXPECT_NEAR(v, expected, r.relTol * std::fabs(expected)) << r.name;
    }
}

// A pressure update that faults leaves the pressure of the pass before, as a
// trapped division would; the density solver then starts from that pressure
// instead of failing on a non-number.
TEST(Framework, FaultedPressureUpdateKeepsTheLastPressure) {
    const TOneRootStart f;
    Call c;
    double Ps = -1, Dl = -1, Dv = -1;
    f.Maxwell_Criterion_Ps(0, Ps, Dl, Dv, c.msg, 255, c.code);
    EXPECT_EQ(c.code, 1);
    EXPECT_EQ(c.Msg(), "Unknown Error");
    EXPECT_EQ(Ps, f.Pse(0));
    EXPECT_EQ(Dl, Dv);
    const double P = f.Pse(0) * 1.0001;
    const double D = f.DPT(P, 0, c.msg, 255, c.code);
    EXPECT_EQ(c.code, 0) << c.Msg();
    EXPECT_NEAR(f.PDT(D, 0), P, 1e-9 * P);
}

TEST(Framework, FixedPointsIgnoreTheBufferCapacity) {
    Call c;
    EXPECT_EQ(R134a_FE->Tc(c.msg, 0, c.code), 101.03);
    EXPECT_EQ(c.code, 0);
    EXPECT_EQ(R134a_FE->Pt(c.msg, 255, c.code), 0.00389564);
    EXPECT_EQ(c.Msg(), "");
}

TEST(Framework, ZeroDensityIsTheIdealGas) {
    const double t = 25, T = t + 273.15, tau = 374.18 / T;
    EXPECT_EQ(R134a_FE->PDT(0, t), 0);
    EXPECT_DOUBLE_EQ(R134a_FE->HDT(0, t), R134a_FE->R_ * T * (1 + tau * R134a_FE->Phiot(0, tau)));
}

// At a temperature below the highest Maxwell temperature the start decides
// the phase: at the saturation pressure the liquid, just below it the vapour.
TEST(Framework, DensityStartChoosesThePhaseAtSaturation) {
    Call c;
    double Ps = 0, Dl = 0, Dv = 0;
    R134a_FE->Maxwell_Criterion_Ps(0, Ps, Dl, Dv, c.msg, 255, c.code);
    ASSERT_EQ(c.code, 0);
    EXPECT_NEAR(R134a_FE->DPT(Ps, 0, c.msg, 255, c.code), Dl, 1e-6 * Dl);
    EXPECT_NEAR(R134a_FE->DPT(Ps * (1 - 1e-9), 0, c.msg, 255, c.code), Dv, 1e-6 * Dv);
}

TEST(Framework, FailedInnerStepsReportTheirTexts) {
    Call c;
    EXPECT_EQ(R134a_FE->Newton_Raphson_Density(1, 1, 0, c.msg, 255, c.code), 0);  // divides by δ = 0
    EXPECT_EQ(c.code, 1);
    EXPECT_EQ(c.Msg(), "Unknown Error");
    EXPECT_EQ(R134a_FE->Solve_DPT(0, 20, c.msg, 255, c.code), 0);  // P = 0: nothing brackets it
    EXPECT_EQ(c.code, 1);
}

// Above the highest Maxwell temperature the estimates are the saturation
// state.
TEST(Framework, NearCriticalSaturationUsesTheEstimates) {
    Call c;
    double Ps = 0, Dl = 0, Dv = 0;
    R134a_FE->Maxwell_Criterion_Ps(100.5, Ps, Dl, Dv, c.msg, 255, c.code);
    EXPECT_EQ(c.code, 0);
    EXPECT_EQ(Ps, R134a_FE->Pse(100.5));
    EXPECT_EQ(Dl, R134a_FE->dsle(100.5));
    EXPECT_EQ(Dv, R134a_FE->dsve(100.5));
}

// XTH accepts an enthalpy up to dH_XTH outside the saturated values.
TEST(Framework, VapourFractionToleranceOfXTH) {
    Call c;
    const double hl = R134a_FE->HTX(0, 0, c.msg, 255, c.code);
    EXPECT_LT(R134a_FE->XTH(0, hl - 0.5e-6, c.msg, 255, c.code), 0);
    EXPECT_EQ(c.code, 0);
    EXPECT_EQ(R134a_FE->XTH(0, hl - 2e-6, c.msg, 255, c.code), 0);
    EXPECT_EQ(c.code, 8);
    const double sv = R134a_FE->STX(0, 1, c.msg, 255, c.code);
    EXPECT_GT(R134a_FE->XTS(0, sv + 0.0009, c.msg, 255, c.code), 1);
    EXPECT_EQ(R134a_FE->XTS(0, sv + 0.0011, c.msg, 255, c.code), 0);
    EXPECT_EQ(c.code, 11);
}

// A lowest temperature that cannot be found stops the flash with code 1 and
// a text, so that callers judging by the text see the failure too.
TEST(MendedFlash, FailedTminDmaxGivesCodeAndText) {
    TNoTminDmax f;
    Call c;
    EXPECT_EQ(f.TPH(200, 300, c.msg, 255, c.code), 0);
    EXPECT_EQ(c.code, 1);
    EXPECT_EQ(c.Msg(), "KX_R134a_FE_TPH; Unknown error.");
    double x = -1, T = -1, Dl = -1, Dv = -1;
    f.XTPS(200, 1.5, x, T, Dl, Dv, c.msg, 255, c.code);
    EXPECT_EQ(c.code, 1);
    EXPECT_EQ(c.Msg(), "KX_R134a_FE_XTPS; Unknown error.");
}

// A density that cannot be solved inside the search ends it: the flash must
// not settle on the value at zero density and call it a result.
TEST(MendedFlash, FailedInnerDensityEndsTheSearch) {
    TDensityHole f;
    Call c;
    const double H = R134a_FE->HPT(1, 55, c.msg, 255, c.code);
    const double S = R134a_FE->SPT(1, 55, c.msg, 255, c.code);
    ASSERT_EQ(c.code, 0);
    EXPECT_EQ(f.TPH(1, H, c.msg, 255, c.code), 0);
    EXPECT_EQ(c.code, 1);
    EXPECT_EQ(c.Msg(), "KX_R134a_FE_TPH; Unknown error.");
    EXPECT_EQ(f.TPS(1, S, c.msg, 255, c.code), 0);
    EXPECT_EQ(c.code, 1);
    EXPECT_EQ(c.Msg(), "KX_R134a_FE_TPS; Unknown error.");
    // Away from the hole the same fluid flashes normally.
    EXPECT_NEAR(f.TPH(1, R134a_FE->HPT(1, 90, c.msg, 255, c.code), c.msg, 255, c.code), 90, 1e-6);
    EXPECT_EQ(c.code, 0);
}

// Every wrapper unit holds the standard set of 35 functions.
#define KX_COUNT0(F) +1
#define KX_COUNT1(F, A) +1
#define KX_COUNT2(F, A, B) +1
static_assert(0 KX_HELMHOLTZ_STANDARD_SET(KX_COUNT0, KX_COUNT1, KX_COUNT2) == 35);

// The wrappers reach the module's object under their prefix and pass its
// answers on unchanged.
TEST(Wrappers, ForwardToTheModuleObject) {
    Call c;
    EXPECT_EQ(KX_R134a_FE_Tc(c.msg, 255, &c.code), 101.03);
    EXPECT_EQ(KX_R134a_FE_Pc(c.msg, 255, &c.code), 40.5659);
    EXPECT_EQ(KX_R134a_FE_HPT(10, 20, c.msg, 255, &c.code), R134a_FE->HPT(10, 20, c.msg, 255, c.code));
    EXPECT_EQ(KX_R134a_FE_XTS(0, 2.0, c.msg, 255, &c.code), 0);
    EXPECT_EQ(c.code, 11);
    EXPECT_EQ(c.Msg().rfind("KX_R134a_FE_XTS; Entropy higher than maximum value of ", 0), 0u) << c.Msg();
}

}  // namespace
