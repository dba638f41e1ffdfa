// R123 (2,2-dichloro-1,1,1-trifluoroethane) on the Helmholtz framework: the
// modified Benedict-Webb-Rubin equation of Younglove and McLinden (1994)
// written as a reduced Helmholtz energy, with this system's ancillary
// saturation estimates and a density limit of 1774 kg/m³ (11.6 mol/dm³).
#pragma once

#include <cstdint>

#include "helmholtz/HelmholzFluidObject.h"
#include "helmholtz/IdealParts.h"

// Residual part: 19 polynomial terms, 3 terms n τ^t (exp(−δ²) − 1) and 15
// terms n τ^t δ^d exp(−δ²).
struct TR123_Residual {
    static void Add(const kx::TReducedState& s, unsigned Need, kx::TPhirValues& r);
};

class TR123_FE : public kx::TIdealFormFluid<THelmholzTableFluid<TR123_Residual>> {
public:
    TR123_FE();  // Create

    double Pse(double t) const override;
    double tse(double p) const override;
    double dsle(double t) const override;
    double dsve(double t) const override;
    // Temperature (°C) at which the density reaches Dmax at p (bar); 0 with
    // ErrorCode 1 when Newton's method fails. Writes no message.
    double Tmin_Dmax(double P, std::int32_t& ErrorCode) const override;
};

// The module's one R123 object, owned here: created by the initialisation,
// freed by the finalisation.
extern TR123_FE* R123_FE;

void KX_R123_FE_Lib_Root_Initialize();
void KX_R123_FE_Lib_Root_Finalize();
