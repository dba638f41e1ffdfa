// R1234ze(E) (trans-1,3,3,3-tetrafluoropropene) on the Helmholtz framework:
// the equation of state of Thol and Lemmon (2016), with saturation
// estimates read by quadratic interpolation from this system's own
// saturation table.
#pragma once

#include "helmholtz/IdealParts.h"
#include "helmholtz/SaturationTableFluid.h"

// Residual part: 5 polynomial, 5 exponential and 6 Gaussian terms.
struct TR1234zeE_Residual {
    static void Add(const kx::TReducedState& s, unsigned Need, kx::TPhirValues& r);
};

class TR1234zeE_FE : public kx::TIdealFormFluid<THelmholzSatTableFluid<TR1234zeE_Residual>> {
public:
    TR1234zeE_FE();  // Create: constants, then the four estimate tables

    double dsle(double t) const override;
};

// The module's one R1234ze(E) object, owned here: created by the
// initialisation, freed with its tables by the finalisation.
extern TR1234zeE_FE* R1234zeE_FE;

void KX_R1234zeE_FE_Lib_Root_Initialize();
void KX_R1234zeE_FE_Lib_Root_Finalize();
