// The fluids under test start and end here, in the order of a module that
// holds them.
#include "tests/helmholtz/SweepFluids.h"

namespace {

const TModuleUnits Module = kx_sweep::AllFluidUnits();

}  // namespace
