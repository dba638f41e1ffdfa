// Every export of the AGA8-DC92 library over hostile inputs, and a strided
// grid of natural gases over the whole (p, T) range with flash round trips
// (the dense grid is the benchmark program's sweep).
#include <gtest/gtest.h>

#include "libraries/gas/KX_NG_ISO1_400/KX_NG_ISO1_400.h"
#include "tests/libraries/gas_common/NGGrid.h"
#include "tests/libraries/gas_common/NGSweep.h"

namespace {

const TNGExport kExports[] = {KX_NG_ISO1_EXPORTS(KX_NG_ROW_CONV, KX_NG_ROW_SUM, KX_NG_ROW_TEXT, KX_NG_ROW_COMP,
                                                 KX_NG_ROW_HV, KX_NG_ROW_PT, KX_NG_ROW_RATIO, KX_NG_ROW_SIX,
                                                 KX_NG_ROW_FIVE)};

class Aga8Sweep : public ::testing::TestWithParam<TNGExport> {};

TEST_P(Aga8Sweep, HostileInputs) { SweepNGExport(GetParam(), "KX_NG_", {300, 250 - 273.15, 350 - 273.15}); }

TEST(Aga8Exports, LowestPressureAnswersAndBelowItIsARangeMessage) {
    CheckLowestPressure(kExports, KX_NG_ISO1_HPT_, KX_NG_ISO1_SPT_);
}

INSTANTIATE_TEST_SUITE_P(AllExports, Aga8Sweep, ::testing::ValuesIn(kExports),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Aga8Grid, NaturalGasesAnswerEverywhere) {
    const TNGGridCounts n = SweepNGGrid({KX_NG_ISO1_DPT_, KX_NG_ISO1_HPT_, KX_NG_ISO1_SPT_, KX_NG_ISO1_TPH_,
                                         KX_NG_ISO1_TPS_, KX_NG_ISO1_WPT_},
                                        1, 300, 250 - 273.15, 350 - 273.15, 6, 250 - 273.15, false);
    EXPECT_GT(n.states, 0);
    EXPECT_EQ(n.roundTripFailures, 0);
    EXPECT_EQ(n.unclear, 0);
}

}  // namespace
