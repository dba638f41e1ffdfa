// R32 (difluoromethane) on the Helmholtz framework: the equation of state of
// Tillner-Roth and Yokozeki (1997) with this system's ancillary saturation
// estimates and a lowest temperature that rises at the critical pressure.
#pragma once

#include "helmholtz/HelmholzFluidObject.h"
#include "helmholtz/IdealParts.h"

// Residual part: 8 polynomial and 11 exponential terms.
struct TR32_Residual {
    static void Add(const kx::TReducedState& s, unsigned Need, kx::TPhirValues& r);
};

class TR32_FE : public kx::TIdealFormFluid<THelmholzTableFluid<TR32_Residual>> {
public:
    TR32_FE();  // Create

    double Pse(double t) const override;
    double tse(double p) const override;
    double dsle(double t) const override;
    double dsve(double t) const override;
    double Tmin(double P) const override;  // P in bar(a), result in °C
};

// The module's one R32 object, owned here: created by the initialisation,
// freed by the finalisation.
extern TR32_FE* R32_FE;

void KX_R32_FE_Lib_Root_Initialize();
void KX_R32_FE_Lib_Root_Finalize();
