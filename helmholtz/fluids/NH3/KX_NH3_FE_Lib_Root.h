// Ammonia on the Helmholtz framework: the equation of state of Tillner-Roth,
// Harms-Watzenberg and Baehr (1993) with this system's ancillary saturation
// estimates, the lowest temperature at the density limit, a surface-tension
// correlation, the viscosity of Fenghour et al. (1995) and the thermal
// conductivity of Monogenidou, Assael and Huber (2018).
//
// Phir, Phirt and Phird are public: the ammonia-water mixture model calls
// them on the module's object for any δ and τ.
#pragma once

#include <cstdint>

#include "helmholtz/HelmholzFluidObject.h"
#include "helmholtz/IdealParts.h"

// Residual part: 5 polynomial and 16 exponential terms.
struct TNH3_Residual {
    static void Add(const kx::TReducedState& s, unsigned Need, kx::TPhirValues& r);
};

class TNH3_FE : public kx::TIdealFormFluid<THelmholzTableFluid<TNH3_Residual>> {
public:
    TNH3_FE();  // Create

    double Pse(double t) const override;
    double tse(double p) const override;
    double dsle(double t) const override;
    double dsve(double t) const override;
    double Tmin_Dmax(double P, std::int32_t& ErrorCode) const override;

    // Surface tension, N/m, from t in °C.
    double STT(double T, TMsg ErrMsg, std::int32_t ErrMsgMax, std::int32_t& ErrCode) const;
    // Dynamic viscosity, Pa s, from d in kg/m³ and t in °C; checks nothing.
    double DVDT(double d, double t) const;
    // Dynamic viscosity, Pa s, and kinematic viscosity, m²/s, from p in bar(a)
    // and t in °C.
    double DVPT(double P, double T, TMsg ErrMsg, std::int32_t ErrMsgMax, std::int32_t& ErrCode) const;
    double KVPT(double P, double T, TMsg ErrMsg, std::int32_t ErrMsgMax, std::int32_t& ErrCode) const;
    // Thermal conductivity, W/(m K), from d in kg/m³ and t in °C, critical
    // enhancement included; checks nothing.
    double TCDT(double d, double t) const;
    // Thermal conductivity, W/(m K), and Prandtl number cp η / λ from p in
    // bar(a) and t in °C.
    double TCPT(double P, double T, TMsg ErrMsg, std::int32_t ErrMsgMax, std::int32_t& ErrCode) const;
    double PrPT(double P, double T, TMsg ErrMsg, std::int32_t ErrMsgMax, std::int32_t& ErrCode) const;
};

// The module's one ammonia object, owned here: created by the
// initialisation, freed by the finalisation.
extern TNH3_FE* NH3_FE;

void KX_NH3_FE_Lib_Root_Initialize();
void KX_NH3_FE_Lib_Root_Finalize();
