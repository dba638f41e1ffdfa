// The calculator's module (property table, memory, fluids, registry), started
// once for a test program and ended after its last test.
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "calculator/KXCalculatorModule.h"

class CalculatorModuleEnvironment : public testing::Environment {
public:
    void SetUp() override { module_ = std::make_unique<TKXCalculatorModule>(); }
    void TearDown() override { module_.reset(); }

private:
    std::unique_ptr<TKXCalculatorModule> module_;
};
