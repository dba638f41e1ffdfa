/*
 * Registers one environment with GoogleTest during static initialization, so the calculator's
 * module is up before the first test.
 */
#include "tests/calculator/CalculatorTestModule.h"

namespace {
[[maybe_unused]] testing::Environment* const kModule =
    testing::AddGlobalTestEnvironment(new CalculatorModuleEnvironment);
}
