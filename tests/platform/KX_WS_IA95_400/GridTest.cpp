// Every seventh point of the water library's grid (bench/KX_WS_IA95_400
// runs all of it): every state answers and every round trip closes.
#include <gtest/gtest.h>

#include "tests/platform/KX_WS_IA95_400/WaterGrid.h"

namespace {

TEST(H2OStandInGrid, EveryStateAnswersAndRoundTripsClose) {
    const kx_water_grid::TCounts c = kx_water_grid::TGrid(60, 7).Run();
    EXPECT_GT(c.singlePhase, 500);
    for (const std::string& f : c.failures) ADD_FAILURE() << f;
}

}  // namespace
