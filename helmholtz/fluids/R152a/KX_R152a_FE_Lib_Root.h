// R152a (1,1-difluoroethane) on the Helmholtz framework: the equation of
// state of Tillner-Roth (1995) with this system's ancillary saturation
// estimates.
#pragma once

#include "helmholtz/HelmholzFluidObject.h"
#include "helmholtz/IdealParts.h"

// Residual part: 7 polynomial and 12 exponential terms.
struct TR152a_Residual {
    static void Add(const kx::TReducedState& s, unsigned Need, kx::TPhirValues& r);
};

class TR152a_FE : public kx::TIdealFormFluid<THelmholzTableFluid<TR152a_Residual>> {
public:
    TR152a_FE();  // Create

    double Pse(double t) const override;
    double tse(double p) const override;
    double dsle(double t) const override;
    double dsve(double t) const override;
};

// The module's one R152a object, owned here: created by the initialisation,
// freed by the finalisation.
extern TR152a_FE* R152a_FE;

void KX_R152a_FE_Lib_Root_Initialize();
void KX_R152a_FE_Lib_Root_Finalize();
