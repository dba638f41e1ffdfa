// Carbon dioxide on the Helmholtz framework: the reference equation of state
// of Span and Wagner (1996) with its ancillary saturation equations and this
// system's saturation-temperature estimate. No transport correlation: the
// transport methods answer fixed values.
#pragma once

#include <cstdint>

#include "helmholtz/HelmholzFluidObject.h"
#include "helmholtz/IdealParts.h"

// Residual part: 7 polynomial, 27 exponential, 5 Gaussian and 3 non-analytic
// terms.
struct TCO2_Residual {
    static void Add(const kx::TReducedState& s, unsigned Need, kx::TPhirValues& r);
};

class TCO2_FE : public kx::TIdealFormFluid<THelmholzTableFluid<TCO2_Residual>> {
public:
    TCO2_FE();  // Create

    double Pse(double t) const override;
    double tse(double p) const override;
    double dsle(double t) const override;
    double dsve(double t) const override;

    // The pieces of the non-analytic term i (40, 41 or 42) at (τ, δ): θ, Δ,
    // the derivatives of Δ and of Δ^b, ψ and its derivatives. The residual
    // slots form the same pieces in one pass.
    double Theta(double Tau, double Delta, std::int32_t i) const;
    double DDelta(double Tau, double Delta, std::int32_t i) const;
    double DDeltad(double Tau, double Delta, std::int32_t i) const;
    double DDeltadd(double Tau, double Delta, std::int32_t i) const;
    double DDeltabid(double Tau, double Delta, std::int32_t i) const;
    double DDeltabidd(double Tau, double Delta, std::int32_t i) const;
    double DDeltabit(double Tau, double Delta, std::int32_t i) const;
    double DDeltabitt(double Tau, double Delta, std::int32_t i) const;
    double DDeltabidt(double Tau, double Delta, std::int32_t i) const;
    double Psi(double Tau, double Delta, std::int32_t i) const;
    double Psid(double Tau, double Delta, std::int32_t i) const;
    double Psidd(double Tau, double Delta, std::int32_t i) const;
    double Psit(double Tau, double Delta, std::int32_t i) const;
    double Psitt(double Tau, double Delta, std::int32_t i) const;
    double Psidt(double Tau, double Delta, std::int32_t i) const;

    // Transport: viscosity of Laesecke and Muzny (2017), thermal
    // conductivity of Huber et al. (2016). DV0(t) and DVDT(D, t) in Pa s,
    // TCDT(D, t) in W/(m K) (t °C, D kg/m³); DVPT, KVPT (m²/s) and TCPT of
    // (p bar(a), t °C) through the shared transport frame, and the Prandtl
    // number PrPT = cp η / λ of the same state.
    double DV0(double T) const;
    double DVDT(double D, double T) const;
    double TCDT(double D, double T) const;
    double DVPT(double p, double t, TMsg ErrMsg, std::int32_t ErrMsgMax, std::int32_t& ErrCode) const;
    double KVPT(double p, double t, TMsg ErrMsg, std::int32_t ErrMsgMax, std::int32_t& ErrCode) const;
    double TCPT(double p, double t, TMsg ErrMsg, std::int32_t ErrMsgMax, std::int32_t& ErrCode) const;
    double PrPT(double p, double t, TMsg ErrMsg, std::int32_t ErrMsgMax, std::int32_t& ErrCode) const;
};

// The module's one carbon dioxide object, owned here: created by the
// initialisation, freed by the finalisation.
extern TCO2_FE* CO2_FE;

void KX_CO2_FE_Lib_Root_Initialize();
void KX_CO2_FE_Lib_Root_Finalize();
