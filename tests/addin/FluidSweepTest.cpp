// Four points a side of the fluid grid through the host: each state of the
// grid answers a number, and temperatures from enthalpy, entropy and
// saturation pressure close on the grid's (to 1e-6 K; VP1's searches,
// which stop on a property tolerance, to 2e-3 K).
#include "tests/addin/AddInFixture.h"
#include "tests/addin/FluidGrid.h"

namespace korvell_test {
namespace {

TEST_F(AddInTest, FluidGridAnswersEveryStateAndClosesItsRoundTrips) {
    const fluid_grid::TCount n = fluid_grid::Sweep(13);
    for (const auto& f : n.firstFailures) ADD_FAILURE() << f;
    for (const auto& [f, k] : n.failuresByFunction) ADD_FAILURE() << f << ": " << k;
    EXPECT_EQ(n.failures, 0);
    EXPECT_GT(n.calls, 5000);
    EXPECT_GT(n.roundTrips, 300);
    EXPECT_LE(n.worstRoundTrip, 1e-6);
    EXPECT_LE(n.worstVP1RoundTrip, 2e-3);
}

}  // namespace
}  // namespace korvell_test
