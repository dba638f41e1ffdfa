// Every export of the hydrogen library on hostile input.
#include <limits>

#include "libraries/purefluid/KX_H2_FE_400/KX_H2_FE_400.h"
#include "tests/libraries/ExportSweep.h"

namespace {

const TExportRow kExports[] = {KX_H2_FE_400_EXPORT_ROWS(KX_EXPORT_ROW0, KX_EXPORT_ROW1, KX_EXPORT_ROW2)};

constexpr double kInf = std::numeric_limits<double>::infinity();

// Non-numbers, extremes, zero, values just outside the limits of the three
// forms, their critical and branch temperatures, critical pressures and
// critical enthalpies.
const double kInputs[] = {std::nan(""), kInf, -kInf, 1e300, -1e300, 0, -0.0, 1e-300, -1,
                          -259.3470001, -259.142, 726.8500001, 20000.0000001, 0.07040999, 0.0736,
                          -240.005, -240.2120001, -239.93, -242.15, -243.15, 12.858, 13.1065, 12.964,
                          1.0000001, -0.0000001, 298.16, 0.5, 40};

class Sweep : public ::testing::TestWithParam<TExportRow> {};

TEST_P(Sweep, AnswersEveryInputSoundly) { SweepExport(GetParam(), kInputs); }

INSTANTIATE_TEST_SUITE_P(AllExports, Sweep, ::testing::ValuesIn(kExports),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Exports, CatalogueHas108Rows) { EXPECT_EQ(std::size(kExports), 108u); }

}  // namespace
