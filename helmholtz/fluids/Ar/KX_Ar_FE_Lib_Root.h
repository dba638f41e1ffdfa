// Argon on the Helmholtz framework: the reference equation of state of
// Tegeler, Span and Wagner (1999), valid from the melting line to 700 K at
// pressures up to 1000 MPa, with the ancillary equations of the same paper
// and this system's own saturation-temperature estimate.
#pragma once

#include "helmholtz/HelmholzFluidObject.h"
#include "helmholtz/IdealParts.h"

// Residual part: 12 polynomial, 25 exponential and 4 Gaussian terms.
struct TAr_Residual {
    static void Add(const kx::TReducedState& s, unsigned Need, kx::TPhirValues& r);
};

class TAr_FE : public kx::TIdealFormFluid<THelmholzTableFluid<TAr_Residual>> {
public:
    TAr_FE();  // Create

    double Pse(double t) const override;
    double tse(double p) const override;
    double dsle(double t) const override;
    double dsve(double t) const override;
};

// The module's one argon object, owned here: created by the initialisation,
// freed by the finalisation.
extern TAr_FE* Ar_FE;

void KX_Ar_FE_Lib_Root_Initialize();
void KX_Ar_FE_Lib_Root_Finalize();
