// Every export of the R32 library on hostile input.
#include <limits>

#include "libraries/purefluid/KX_R32_FE_400/KX_R32_FE_400.h"
#include "tests/libraries/ExportSweep.h"

namespace {

const TExportRow kExports[] = {KX_R32_FE_400_EXPORT_ROWS(KX_EXPORT_ROW0, KX_EXPORT_ROW1, KX_EXPORT_ROW2)};

constexpr double kInf = std::numeric_limits<double>::infinity();

// Non-numbers, extremes, zero, values just outside every limit, the
// critical point, the switch temperatures and pressures of the estimates
// and of the lowest temperature, and the critical enthalpy.
const double kInputs[] = {std::nan(""), kInf, -kInf, 1e300, -1e300, 0, -0.0, 1e-300, -1,
                          -136.8100001, -109.0000001, 161.8500001, 78.1050001, 0.00047999, 700.0000001,
                          57.826, 57.8259999, 57.82, 1.0000001, -0.0000001, 75.73, 77.9, 78.105, 414.15,
                          -50.0000001, 2.1, 0.5};

class Sweep : public ::testing::TestWithParam<TExportRow> {};

TEST_P(Sweep, AnswersEveryInputSoundly) { SweepExport(GetParam(), kInputs); }

INSTANTIATE_TEST_SUITE_P(AllExports, Sweep, ::testing::ValuesIn(kExports),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Exports, CatalogueHas36Rows) { EXPECT_EQ(std::size(kExports), 36u); }

}  // namespace
