// R1234yf (2,3,3,3-tetrafluoropropene) on the Helmholtz framework: the
// equation of state of Richter, McLinden and Lemmon (2011), with saturation
// estimates read by quadratic interpolation from this system's own
// saturation table.
#pragma once

#include "helmholtz/IdealParts.h"
#include "helmholtz/SaturationTableFluid.h"

// Residual part: 5 polynomial, 5 exponential and 5 Gaussian terms.
struct TR1234yf_Residual {
    static void Add(const kx::TReducedState& s, unsigned Need, kx::TPhirValues& r);
};

class TR1234yf_FE : public kx::TIdealFormFluid<THelmholzSatTableFluid<TR1234yf_Residual>> {
public:
    TR1234yf_FE();  // Create: constants, then the four estimate tables
};

// The module's one R1234yf object, owned here: created by the
// initialisation, freed with its tables by the finalisation.
extern TR1234yf_FE* R1234yf_FE;

void KX_R1234yf_FE_Lib_Root_Initialize();
void KX_R1234yf_FE_Lib_Root_Finalize();
