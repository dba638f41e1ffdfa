// Every export of the R1234ze(E) library on hostile input.
#include <limits>

#include "libraries/purefluid/KX_R1234zeE_FE_400/KX_R1234zeE_FE_400.h"
#include "tests/libraries/ExportSweep.h"

namespace {

const TExportRow kExports[] = {
    KX_R1234zeE_FE_400_EXPORT_ROWS(KX_EXPORT_ROW0, KX_EXPORT_ROW1, KX_EXPORT_ROW2)};

constexpr double kInf = std::numeric_limits<double>::infinity();

// Non-numbers, extremes, zero, values just outside every limit, the
// critical point, the highest Maxwell temperature, the temperature above
// which the extrapolated vapour pressure falls below the pressures given,
// and the critical enthalpy.
const double kInputs[] = {std::nan(""), kInf,   -kInf,     1e300,       -1e300,      0,          -0.0,
                          1e-300,       -1,     -104.5300001, 146.8500001, 109.3630001, 0.0021857, 1000.0000001,
                          36.349,       36.3489999, 1.0000001, -0.0000001, 109.3,       109.362,    143.2,
                          391.77,       2.1,    0.5,        0.002187};

class Sweep : public ::testing::TestWithParam<TExportRow> {};

TEST_P(Sweep, AnswersEveryInputSoundly) { SweepExport(GetParam(), kInputs); }

INSTANTIATE_TEST_SUITE_P(AllExports, Sweep, ::testing::ValuesIn(kExports),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Exports, CatalogueHas36Rows) { EXPECT_EQ(std::size(kExports), 36u); }

}  // namespace
