// Every export of the GERG-2008 library over hostile inputs, and a strided
// grid of natural gases over the whole (p, T) range with flash round trips
// (the dense grid is the benchmark program's sweep).
#include <gtest/gtest.h>

#include "libraries/gas/KX_NG_ISO2_400/KX_NG_ISO2_400.h"
#include "tests/libraries/gas_common/NGSweep.h"
#include "tests/libraries/gas_common/NGGrid.h"

namespace {

const TNGExport kExports[] = {KX_NG_ISO2_EXPORTS(KX_NG_ROW_CONV, KX_NG_ROW_SUM, KX_NG_ROW_TEXT, KX_NG_ROW_COMP,
                                                     KX_NG_ROW_HV, KX_NG_ROW_PT)};

class GergSweep : public ::testing::TestWithParam<TNGExport> {};

TEST_P(GergSweep, HostileInputs) { SweepNGExport(GetParam(), "KX_NG_ISO2", {700, 60 - 273.15, 700 - 273.15}); }

TEST(GergExports, LowestPressureAnswersAndBelowItIsARangeMessage) {
    CheckLowestPressure(kExports, KX_NG_ISO2_HPT_, KX_NG_ISO2_SPT_);
}

INSTANTIATE_TEST_SUITE_P(AllExports, GergSweep, ::testing::ValuesIn(kExports),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(GergGrid, NaturalGasesAnswerEverywhere) {
    const TNGGridCounts n = SweepNGGrid({KX_NG_ISO2_DPT_, KX_NG_ISO2_HPT_, KX_NG_ISO2_SPT_, KX_NG_ISO2_TPH_,
                                         KX_NG_ISO2_TPS_, KX_NG_ISO2_WPT_},
                                        1, 700, 60 - 273.15, 700 - 273.15, 7, -150);
    EXPECT_GT(n.states, 0);
    EXPECT_EQ(n.roundTripFailures, 0);
    EXPECT_EQ(n.unclear, 0);
}

}  // namespace
