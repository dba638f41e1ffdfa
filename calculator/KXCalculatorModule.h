// The calculator's module start and end: the unit initialisations in the
// order of the program (the property table, the memory, the fluid objects,
// the registry) and their finalisations in reverse, one object per program.
#pragma once

#include "helmholtz/ModuleUnits.h"

class TKXCalculatorModule {
public:
    TKXCalculatorModule();

private:
    TModuleUnits Units;
};
