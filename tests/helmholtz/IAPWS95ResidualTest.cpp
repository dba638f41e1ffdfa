// The IAPWS-95 residual table against the formulation's own check values
// (IAPWS R6-95(2018), Table 6: T = 500 K, ρ = 838.025 kg/m³).
#include <gtest/gtest.h>

#include "helmholtz/fluids/H2O/IAPWS95Residual.h"

namespace {

TEST(IAPWS95Residual, Table6At500KAnd838kgm3) {
    const kx::TReducedState s(838.025 / kx::iapws95::Rhoc, kx::iapws95::Tc / 500.0);
    kx::TPhirValues r;
    kx::iapws95::AddResidual(s, kx::kPhirAll, r);
    // tolerances: half a unit of the ninth printed digit
    EXPECT_NEAR(r.phi, -0.342693206e1, 5e-9);
    EXPECT_NEAR(r.d, -0.364366650, 5e-10);
    EXPECT_NEAR(r.dd, 0.856063701, 5e-10);
    EXPECT_NEAR(r.t, -0.581403435e1, 5e-9);
    EXPECT_NEAR(r.tt, -0.223440737e1, 5e-9);
    EXPECT_NEAR(r.dt, -0.112176915e1, 5e-9);
}

}  // namespace
