// R22 (chlorodifluoromethane) on the Helmholtz framework: the equation of
// state of Wagner, Marx and Pruss (1993) with this system's ancillary
// saturation estimates.
#pragma once

#include "helmholtz/HelmholzFluidObject.h"
#include "helmholtz/IdealParts.h"

// Residual part: 8 polynomial and 14 exponential terms.
struct TR22_Residual {
    static void Add(const kx::TReducedState& s, unsigned Need, kx::TPhirValues& r);
};

class TR22_FE : public kx::TIdealFormFluid<THelmholzTableFluid<TR22_Residual>> {
public:
    TR22_FE();  // Create

    double Pse(double t) const override;
    double tse(double p) const override;
    double dsle(double t) const override;
    double dsve(double t) const override;
};

// The module's one R22 object, owned here: created by the initialisation,
// freed by the finalisation.
extern TR22_FE* R22_FE;

void KX_R22_FE_Lib_Root_Initialize();
void KX_R22_FE_Lib_Root_Finalize();
