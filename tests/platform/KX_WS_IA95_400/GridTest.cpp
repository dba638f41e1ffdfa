// Every seventh point of the water library's grid (bench/KX_WS_IA95_400
// runs all of it): every state answers and every round trip closes.
#include <gtest/gtest.h>

#include "tests/platform/KX_WS_IA95_400/WaterGrid.h"

namespace {

const kx_water_grid::TCounts& Grid() {
    static const kx_water_grid::TCounts c = kx_water_grid::TGrid(60, 7).Run();
    return c;
}

TEST(H2OStandInGrid, EveryStateAnswersAndRoundTripsClose) {
    EXPECT_GT(Grid().singlePhase, 500);
    for (const std::string& f : Grid().failures) ADD_FAILURE() << f;
}

}  // namespace
