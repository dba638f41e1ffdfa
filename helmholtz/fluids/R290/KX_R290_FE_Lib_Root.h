// Propane (R290) on the Helmholtz framework: the reference equation of
// state of Lemmon, McLinden and Wagner (2009), valid from the triple point
// to 650 K at pressures up to 1000 MPa, with the ancillary equations of the
// same paper.
#pragma once

#include "helmholtz/HelmholzFluidObject.h"
#include "helmholtz/IdealParts.h"

// Residual part: 5 polynomial, 6 exponential and 7 Gaussian terms.
struct TR290_Residual {
    static void Add(const kx::TReducedState& s, unsigned Need, kx::TPhirValues& r);
};

class TR290_FE : public kx::TIdealFormFluid<THelmholzTableFluid<TR290_Residual>> {
public:
    TR290_FE();  // Create

    double Pse(double t) const override;
    double tse(double p) const override;
    double dsle(double t) const override;
    double dsve(double t) const override;
};

// The module's one propane object, owned here: created by the
// initialisation, freed by the finalisation.
extern TR290_FE* R290_FE;

void KX_R290_FE_Lib_Root_Initialize();
void KX_R290_FE_Lib_Root_Finalize();
