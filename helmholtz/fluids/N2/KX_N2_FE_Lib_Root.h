// Nitrogen on the Helmholtz framework: the equation of state of Span,
// Lemmon, Jacobsen, Wagner and Yokozeki (2000) with this system's ancillary
// saturation estimates, and the viscosity and thermal conductivity of
// Stephan, Krauss and Laesecke (1987) without a critical enhancement.
#pragma once

#include <cstdint>

#include "helmholtz/HelmholzFluidObject.h"
#include "helmholtz/IdealParts.h"

// Residual part: 6 polynomial, 26 exponential and 4 Gaussian terms.
struct TN2_Residual {
    static void Add(const kx::TReducedState& s, unsigned Need, kx::TPhirValues& r);
};

class TN2_FE : public kx::TIdealFormFluid<THelmholzTableFluid<TN2_Residual>> {
public:
    TN2_FE();  // Create

    double Pse(double t) const override;
    double tse(double p) const override;
    double dsle(double t) const override;
    double dsve(double t) const override;

    // Transport properties; d in kg/m³, t in °C, p in bar(a). The ones of
    // density and temperature check nothing.
    double DV0(double t) const;             // dilute-gas viscosity, µPa s
    double DVDT(double d, double t) const;  // dynamic viscosity, Pa s
    double TCDT(double d, double t) const;  // thermal conductivity, W/(m K)
    double DVPT(double P, double T, TMsg ErrMsg, std::int32_t ErrMsgMax, std::int32_t& ErrCode) const;
    double KVPT(double P, double T, TMsg ErrMsg, std::int32_t ErrMsgMax, std::int32_t& ErrCode) const;
    double TCPT(double P, double T, TMsg ErrMsg, std::int32_t ErrMsgMax, std::int32_t& ErrCode) const;
    // Prandtl number cp η / λ of the state.
    double PrPT(double P, double T, TMsg ErrMsg, std::int32_t ErrMsgMax, std::int32_t& ErrCode) const;
};

// The module's one nitrogen object, owned here: created by the
// initialisation, freed by the finalisation.
extern TN2_FE* N2_FE;

void KX_N2_FE_Lib_Root_Initialize();
void KX_N2_FE_Lib_Root_Finalize();
