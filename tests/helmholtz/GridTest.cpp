// Every state inside a fluid's range answers: a strided part (one state in
// 50) of the grid sweep that bench/helmholtz's sweep program runs in full.
#include <gtest/gtest.h>

#include "tests/helmholtz/GridSweep.h"
#include "tests/helmholtz/SweepFluids.h"

namespace {

class FluidGrid : public ::testing::TestWithParam<kx_sweep::TSweepFluid> {};

TEST_P(FluidGrid, EveryStateAnswersAndRoundTrips) {
    const kx_sweep::TSweepCounts c = kx_sweep::TSweep(*GetParam().fluid(), 24000, 0, 50).Run();
    EXPECT_GT(c.singlePhase, 400);
    EXPECT_EQ(c.twoPhase, 120);
    for (const kx_sweep::TSweepFailure& f : c.failures) ADD_FAILURE() << f.what;
}

INSTANTIATE_TEST_SUITE_P(AllFluids, FluidGrid, ::testing::ValuesIn(kx_sweep::SweepFluids()),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
