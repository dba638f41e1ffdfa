// Published check values of a fluid's Helmholtz parts and saturation
// estimates, as parametrised tables: a fluid's test file lists its rows and
// instantiates the suites below with them; the checks are written once in
// FluidChecks.cpp.
#pragma once

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "helmholtz/HelmholzFluidObject.h"

using TFluidGetter = THelmholzFluid* (*)();

// One value of φ° or φʳ (or a derivative) at (δ, τ).
struct TPhiCheck {
    const char* name;
    TFluidGetter fluid;
    double (THelmholzFluid::*slot)(double Delta, double Tau) const;
    double delta, tau, expected, absTol;  // absTol from the printed digits
};

// One value of a function of a single argument: a saturation estimate or
// the lowest temperature at a pressure.
struct TEstimateCheck {
    const char* name;
    TFluidGetter fluid;
    double (THelmholzFluid::*f)(double) const;
    double arg, expected, absTol;
};

inline void PrintTo(const TPhiCheck& c, std::ostream* os) { *os << c.name; }
inline void PrintTo(const TEstimateCheck& c, std::ostream* os) { *os << c.name; }

class FluidPhi : public ::testing::TestWithParam<TPhiCheck> {};
class FluidEstimate : public ::testing::TestWithParam<TEstimateCheck> {};
// The one-pass evaluation of φʳ gives every residual slot's value bit for bit.
class FluidOnePass : public ::testing::TestWithParam<TFluidGetter> {};

struct TCheckName {
    template <class Info>
    std::string operator()(const Info& info) const {
        return info.param.name;
    }
};
