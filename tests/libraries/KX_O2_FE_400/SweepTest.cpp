// Every export of the oxygen library on hostile input.
#include <limits>

#include "libraries/purefluid/KX_O2_FE_400/KX_O2_FE_400.h"
#include "tests/libraries/ExportSweep.h"

namespace {

const TExportRow kExports[] = {KX_O2_FE_400_EXPORT_ROWS(KX_EXPORT_ROW0, KX_EXPORT_ROW1, KX_EXPORT_ROW2)};

constexpr double kInf = std::numeric_limits<double>::infinity();

// Non-numbers, extremes, zero, values just outside every limit, the
// critical point and the highest temperature of the saturation iteration,
// the critical enthalpy and the density bound of the kinematic viscosity.
const double kInputs[] = {std::nan(""), kInf, -kInf, 1e300, -1e300, 0, -0.0, 1e-300, -1,
                          -218.7890001, 26.8500001, -118.5689999, -118.584, -118.57, 0.0014632, 800.0000001,
                          50.43, 50.4300001, 1.0000001, -0.0000001, 32.4853, 272.8, 2.09, 830, 0.5};

class Sweep : public ::testing::TestWithParam<TExportRow> {};

TEST_P(Sweep, AnswersEveryInputSoundly) { SweepExport(GetParam(), kInputs); }

INSTANTIATE_TEST_SUITE_P(AllExports, Sweep, ::testing::ValuesIn(kExports),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Exports, CatalogueHas37Rows) { EXPECT_EQ(std::size(kExports), 37u); }

}  // namespace
