// R134a (1,1,1,2-tetrafluoroethane) on the Helmholtz framework: the
// equation of state of Tillner-Roth and Baehr (1994) with this system's
// ancillary saturation estimates.
#pragma once

#include "helmholtz/HelmholzFluidObject.h"
#include "helmholtz/IdealParts.h"

// Residual part: 8 polynomial and 13 exponential terms.
struct TR134a_Residual {
    static void Add(const kx::TReducedState& s, unsigned Need, kx::TPhirValues& r);
};

class TR134a_FE : public kx::TIdealFormFluid<THelmholzTableFluid<TR134a_Residual>> {
public:
    TR134a_FE();  // Create

    double Pse(double t) const override;
    double tse(double p) const override;
    double dsle(double t) const override;
    double dsve(double t) const override;
};

// The module's one R134a object, owned here: created by the initialisation,
// freed by the finalisation.
extern TR134a_FE* R134a_FE;

void KX_R134a_FE_Lib_Root_Initialize();
void KX_R134a_FE_Lib_Root_Finalize();
