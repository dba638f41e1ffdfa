// The AGA8-DC92 model against the published values of the NIST
// implementation for its 21-component gas at 400 K and 50 MPa, a state
// above the library's range, reached through the model's own functions.
#include <gtest/gtest.h>

#include "libraries/gas/KX_NG_ISO1_400/KX_NG_ISO1_Root.h"
#include "tests/libraries/gas_common/NGTestSupport.h"

namespace {

using namespace kx::gas;

TEST(Aga8Model, NistReferenceValues) {
    const TNGReduced x{2, 6, 77.824, 8, 3, 0.3, 0.15, 0.165, 0.05, 0.215, 0.088,
                       0.024, 0.015, 0.009, 0.4, 0.5, 0.2, 0.01, 0.25, 0.7, 0.1};
    const aga8::TState s = aga8::MakeState(x, 400);
    EXPECT_NEAR(s.M, 20.54333051, 1e-10);
    unsigned char m[256];
    std::int32_t code = -1;
    const double rhoR = aga8::ISO1L_DrPT(s, 500, m, 255, code);
    ASSERT_EQ(code, 0);
    EXPECT_TRUE(CloseRel(rhoR / s.K3, 12.80792403648801, 1e-9));
    // properties at the NIST density, molar
    const double rhoM = 12.80792403648801;
    const aga8::TProperties p = aga8::Properties(s, rhoM * s.K3, rhoM * aga8::R * 400 * 1.173801364147326 / 100, true);
    const aga8::TResidual r = aga8::Residual(s, rhoM * s.K3, true);
    EXPECT_TRUE(CloseRel(r.Z, 1.173801364147326, 1e-12));
    EXPECT_TRUE(CloseRel(r.A11 * aga8::R * 400, 6971.387690924090, 1e-12));
    EXPECT_TRUE(CloseRel(r.A12 * rhoM * aga8::R, 235.6641493068212, 1e-12));
    EXPECT_TRUE(CloseRel(p.cv * s.M, 39.12076154430332, 1e-12));
    EXPECT_TRUE(CloseRel(p.cp * s.M, 58.54617672380667, 1e-12));
    EXPECT_TRUE(CloseRel(p.w, 712.6393684057903, 1e-12));
    EXPECT_TRUE(CloseRel(p.jt, 7.432969304794577E-05 * 100, 1e-12));
    EXPECT_TRUE(CloseRel(p.kappa, 2.672509225184606, 1e-12));
    // enthalpy and entropy carry the integration constants of ISO 20765-1
    // (A, B to 7 significant digits) where NIST derives its own
    EXPECT_TRUE(CloseRel(p.h * s.M, 1164.699096269404, 5e-9));
    EXPECT_TRUE(CloseRel(p.s * s.M, -38.54882684677111, 5e-7));
    // the published per-mass values at the solver's own density
    const aga8::TProperties q = aga8::Properties(s, rhoR, 500, true);
    EXPECT_NEAR(q.Z, 1.17380136, 5e-9);
    EXPECT_NEAR(q.h, 56.694755, 5e-7);
    EXPECT_NEAR(q.s, -1.8764641, 5e-8);
    EXPECT_NEAR(q.cv, 1.9043047, 5e-8);
    EXPECT_NEAR(q.cp, 2.8498873, 5e-8);
    EXPECT_NEAR(q.w, 712.63937, 5e-6);
    EXPECT_NEAR(q.kappa, 2.6725092, 5e-8);
    EXPECT_NEAR(q.jt, 0.0074329693, 5e-11);
}

// The density from (p, T) meets the pressure to the solver's absolute
// tolerance of 1e-6 bar, from dilute gas to the dense corner (300 bar,
// 250 K) where the damped substitution alone would oscillate.
TEST(Aga8Model, DensitySolverMeetsItsTolerance) {
    const TNGReduced gas{2, 6, 77.824, 8, 3, 0.3, 0.15, 0.165, 0.05, 0.215, 0.088,
                         0.024, 0.015, 0.009, 0.4, 0.5, 0.2, 0.01, 0.25, 0.7, 0.1};
    TNGReduced ch4{};
    ch4[sCH4] = 100;
    const struct {
        const TNGReduced& x;
        double P, T;
    } rows[] = {{gas, 0.01, 300}, {gas, 1, 250}, {gas, 50, 293.15}, {gas, 300, 250}, {gas, 300, 350},
                {ch4, 50, 288.15}, {ch4, 300, 250}, {ch4, 150, 250}};
    for (const auto& r : rows) {
        const aga8::TState s = aga8::MakeState(r.x, r.T);
        unsigned char m[256];
        std::int32_t code = -1;
        const double rhoR = aga8::ISO1L_DrPT(s, r.P, m, 255, code);
        ASSERT_EQ(code, 0) << r.P << " bar " << r.T << " K";
        const double P = rhoR * aga8::R * r.T / s.K3 * aga8::ISO1L_Z(s, rhoR) / 100;
        EXPECT_NEAR(P, r.P, 1e-6) << r.P << " bar " << r.T << " K";
    }
}

TEST(Aga8Model, ZeroDensityAndIdealReference) {
    TNGReduced ch4{};
    ch4[sCH4] = 100;
    const aga8::TState s = aga8::MakeState(ch4, 298.15);
    const aga8::TResidual r = aga8::Residual(s, 0, true);
    EXPECT_EQ(r.Z, 1);
    EXPECT_EQ(r.A11, 1);
    EXPECT_EQ(r.A12, 1);
    EXPECT_EQ(r.ar, 0);
    unsigned char m[256];
    std::int32_t code = -1;
    const double lowP = 1.01325e-6;
    const aga8::TProperties p = aga8::Properties(s, aga8::ISO1L_DrPT(s, lowP, m, 255, code), lowP, true);
    EXPECT_NEAR(p.h, 0, 1e-4);
    EXPECT_NEAR(p.s, 7.1601, 5e-5);
}

}  // namespace
