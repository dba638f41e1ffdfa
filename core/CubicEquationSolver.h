// Real roots of a·x³ + b·x² + c·x + d = 0.
#pragma once

#include <cstdint>

namespace kx {

// Returns the number of roots (0, 1 or 3), also stored in Count. With three
// roots X1 is the largest, X2 the smallest and X3 the middle one; with one
// root (a double root included) only X1 is set. a = 0 or a failed
// computation gives 0 roots.
std::int32_t SolveCubicEquation(double a, double b, double c, double d, double& X1, double& X2, double& X3,
                                std::int32_t& Count);

}  // namespace kx
