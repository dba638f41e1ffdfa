// Ordinary water on the Helmholtz framework: the IAPWS-95 formulation
// (IAPWS R6-95(2018); Wagner and Pruß 2002) with its ancillary saturation
// equations, the low-temperature extension of its ideal-gas part for the
// vapour below 130 K (IAPWS guideline of 2012 on a low-temperature
// extension of IAPWS-95 for water vapour), and the states on the
// melting and sublimation lines (IAPWS R14-08) with ice Ih (IAPWS R10-06).
//
// Units as the framework's: t °C, P bar(a), D kg/m3, h kJ/kg, s kJ/(kg K).
// The lowest temperature of a fluid state at P is the melting temperature
// where the liquid meets ice (below 0.01 °C up to 2085.66 bar, above it at
// higher pressures), otherwise the triple-point temperature.
#pragma once

#include <cstdint>

#include "helmholtz/HelmholzFluidObject.h"
#include "helmholtz/fluids/H2O/IAPWS95Residual.h"
#include "helmholtz/IdealParts.h"

struct TH2O_Residual {
    static void Add(const kx::TReducedState& s, unsigned Need, kx::TPhirValues& r) {
        kx::iapws95::AddResidual(s, Need, r);
    }
};

class TH2O_FE : public kx::TIdealFormFluid<THelmholzTableFluid<TH2O_Residual>> {
public:
    TH2O_FE();  // Create

    double Pse(double t) const override;
    double tse(double p) const override;
    double dsle(double t) const override;
    double dsve(double t) const override;
    double Phio(double Delta, double Tau) const override;
    double Phiot(double Delta, double Tau) const override;
    double Phiott(double Delta, double Tau) const override;
    double Tmin(double P) const override;

    // The melting line (t °C, P bar(a)): below 0.01 °C the melting of ice
    // Ih, above it that of ice V, VI and VII.
    double PmeltT(double T, TMsg ErrMsg, std::int32_t ErrMsgMax, std::int32_t& ErrCode) const;
    double TmeltP(double P, TMsg ErrMsg, std::int32_t ErrMsgMax, std::int32_t& ErrCode) const;
    // Liquid and ice Ih in equilibrium, X the ice fraction 0..1.
    double DTXmelt(double T, double X, TMsg ErrMsg, std::int32_t ErrMsgMax, std::int32_t& ErrCode) const;
    double VTXmelt(double T, double X, TMsg ErrMsg, std::int32_t ErrMsgMax, std::int32_t& ErrCode) const;
    double HTXmelt(double T, double X, TMsg ErrMsg, std::int32_t ErrMsgMax, std::int32_t& ErrCode) const;
    double STXmelt(double T, double X, TMsg ErrMsg, std::int32_t ErrMsgMax, std::int32_t& ErrCode) const;
    double DPXmelt(double P, double X, TMsg ErrMsg, std::int32_t ErrMsgMax, std::int32_t& ErrCode) const;
    double VPXmelt(double P, double X, TMsg ErrMsg, std::int32_t ErrMsgMax, std::int32_t& ErrCode) const;
    double HPXmelt(double P, double X, TMsg ErrMsg, std::int32_t ErrMsgMax, std::int32_t& ErrCode) const;
    double SPXmelt(double P, double X, TMsg ErrMsg, std::int32_t ErrMsgMax, std::int32_t& ErrCode) const;
    // The sublimation line and vapour with ice Ih in equilibrium.
    double PsublT(double T, TMsg ErrMsg, std::int32_t ErrMsgMax, std::int32_t& ErrCode) const;
    double TsublP(double P, TMsg ErrMsg, std::int32_t ErrMsgMax, std::int32_t& ErrCode) const;
    double DTXsubl(double T, double X, TMsg ErrMsg, std::int32_t ErrMsgMax, std::int32_t& ErrCode) const;
    double VTXsubl(double T, double X, TMsg ErrMsg, std::int32_t ErrMsgMax, std::int32_t& ErrCode) const;
    double HTXsubl(double T, double X, TMsg ErrMsg, std::int32_t ErrMsgMax, std::int32_t& ErrCode) const;
    double STXsubl(double T, double X, TMsg ErrMsg, std::int32_t ErrMsgMax, std::int32_t& ErrCode) const;
    double DPXsubl(double P, double X, TMsg ErrMsg, std::int32_t ErrMsgMax, std::int32_t& ErrCode) const;
    double VPXsubl(double P, double X, TMsg ErrMsg, std::int32_t ErrMsgMax, std::int32_t& ErrCode) const;
    double HPXsubl(double P, double X, TMsg ErrMsg, std::int32_t ErrMsgMax, std::int32_t& ErrCode) const;
    double SPXsubl(double P, double X, TMsg ErrMsg, std::int32_t ErrMsgMax, std::int32_t& ErrCode) const;

    // What a state on the solid's line gives.
    enum class TIceResult { D, V, H, S };

private:
    double ShiftWeight(double t) const;
    double shiftP_ = 0, shiftDl_ = 0, shiftDv_ = 0;  // bar, kg/m3
    double IceLineState(bool Melting, double A, double X, bool ByPressure, const char* Name, TIceResult What,
                        TMsg ErrMsg, std::int32_t ErrMsgMax, std::int32_t& ErrCode) const;
};

// The module's one water object, owned here: created by the initialisation,
// freed by the finalisation.
extern TH2O_FE* H2O_FE;

void KX_H2O_FE_Lib_Root_Initialize();
void KX_H2O_FE_Lib_Root_Finalize();
