// Oxygen on the Helmholtz framework: the equation of state of Schmidt and
// Wagner (1985), this system's ancillary saturation estimates and ideal
// part, and the viscosity correlation of Lemmon and Jacobsen (2004).
#pragma once

#include <cstdint>

#include "helmholtz/HelmholzFluidObject.h"
#include "helmholtz/IdealParts.h"

// Residual part: 13 polynomial terms, 11 with exp(−δ²), 8 with exp(−δ⁴).
struct TO2_Residual {
    static void Add(const kx::TReducedState& s, unsigned Need, kx::TPhirValues& r);
};

class TO2_FE : public kx::TIdealFormFluid<THelmholzTableFluid<TO2_Residual>> {
public:
    TO2_FE();  // Create

    double Pse(double t) const override;
    double tse(double p) const override;
    double dsle(double t) const override;
    double dsve(double t) const override;

    // Viscosity. DV0: dilute gas at t (°C), µPa s. DVDT: d in kg/m³, t in
    // °C, Pa s; checks nothing. DVPT (Pa s) and KVPT (m²/s): p in bar(a),
    // t in °C, inputs checked, failures as code and message.
    double DV0(double t) const;
    double DVDT(double d, double t) const;
    double DVPT(double p, double t, TMsg ErrMsg, std::int32_t ErrMsgMax, std::int32_t& ErrCode) const;
    double KVPT(double p, double t, TMsg ErrMsg, std::int32_t ErrMsgMax, std::int32_t& ErrCode) const;

private:
    // DVPT and KVPT: the same checks and density step, then η or η/d.
    double ViscosityOfPT(double p, double t, bool Kinematic, TMsg ErrMsg, std::int32_t ErrMsgMax,
                         std::int32_t& ErrCode) const;
};

// The module's one oxygen object, owned here: created by the initialisation,
// freed by the finalisation.
extern TO2_FE* O2_FE;

void KX_O2_FE_Lib_Root_Initialize();
void KX_O2_FE_Lib_Root_Finalize();
