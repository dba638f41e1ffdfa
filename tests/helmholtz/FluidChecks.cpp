#include "tests/helmholtz/FluidChecks.h"

#include <cmath>

namespace {

TEST_P(FluidPhi, MatchesPublishedValue) {
    const TPhiCheck& c = GetParam();
    EXPECT_NEAR((c.fluid()->*c.slot)(c.delta, c.tau), c.expected, c.absTol) << c.name;
}

TEST_P(FluidEstimate, MatchesCheckValue) {
    const TEstimateCheck& c = GetParam();
    EXPECT_NEAR((c.fluid()->*c.f)(c.arg), c.expected, c.absTol) << c.name;
}

TEST_P(FluidOnePass, EqualsTheSlots) {
    const THelmholzFluid& F = *GetParam()();
    for (double delta : {1e-3, 0.4, 1.0, 2.5}) {
        for (double tau : {0.8, 1.0, 1.5}) {
            kx::TPhirValues r;
            F.PhirValues(delta, tau, kx::kPhirAll, r);
            EXPECT_EQ(r.phi, F.Phir(delta, tau));
            EXPECT_EQ(r.t, F.Phirt(delta, tau));
            EXPECT_EQ(r.tt, F.Phirtt(delta, tau));
            EXPECT_EQ(r.d, F.Phird(delta, tau));
            EXPECT_EQ(r.dd, F.Phirdd(delta, tau));
            EXPECT_EQ(r.dt, F.Phirdt(delta, tau));
        }
    }
}

}  // namespace
