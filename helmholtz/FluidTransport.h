// Transport properties from pressure and temperature: the one frame of the
// fluids' DVPT, KVPT, TCPT. The inputs are checked against the range of the
// correlation (pressure first, then temperature), the density comes from
// DPT, an optional upper density bound is checked, and the correlation is
// evaluated at that density. Any fault gives code 1 and
// "<Code>_<Name>; Unknown error."; a failed density keeps the code and text
// of DPT behind the method's own origin.
#pragma once

#include <cmath>
#include <cstdint>

#include "core/KX_Utils.h"
#include "core/PropertyFrame.h"
#include "helmholtz/HelmholzFluidObject.h"

namespace kx {

// Range of a correlation: p in bar(a), t in °C, d in kg/m³; DHigh 0 means
// no density bound.
struct TTransportRange {
    double PLow, PHigh, TLow, THigh, DHigh;
};

// Code of a density above the bound of a correlation.
constexpr std::int32_t errDensityHigh = 107;

// f(d) gives the property at density d and temperature t.
template <class Formula>
double TransportOfPT(const THelmholzFluid& F, const char* Name, double p, double t, const TTransportRange& Range,
                     unsigned char* ErrMsg, std::int32_t ErrMsgMax, std::int32_t& ErrCode, Formula f) {
    return PropertyFrame(F.Code.view(), Name, ErrMsg, ErrMsgMax, &ErrCode,
                         [&](unsigned char* m, std::int32_t mx, std::int32_t& c) -> double {
                             auto out = [&](double value, double limit, const char* specifier, const char* q,
                                            const char* unit, std::int32_t code) {
                                 return CheckRange(value, limit, specifier, F.Code, Name, q, unit, code, m, mx, c);
                             };
                             if (out(p, Range.PLow, "<", "Pressure", "bar(a)", errPressLow) ||
                                 out(p, Range.PHigh, ">", "Pressure", "bar(a)", errPressHigh) ||
                                 out(t, Range.TLow, "<", "Temperature", "\xB0" "C", errTempLow) ||
                                 out(t, Range.THigh, ">", "Temperature", "\xB0" "C", errTempHigh))
                                 return 0.0;
                             const double d = F.DPT(p, t, m, mx, c);
                             if (c != 0) {
                                 RewriteErrorMessage(m, mx, F.Code + "_" + Name);
                                 return 0.0;
                             }
                             if (Range.DHigh > 0 && out(d, Range.DHigh, ">", "Density", "kg/m3", errDensityHigh))
                                 return 0.0;
                             return f(d);
                         });
}

// The simplified Olchowy-Sengers critical enhancement of the thermal
// conductivity, as the reference correlations of Assael, Huber and
// co-workers use it: the constants of one correlation, the critical point
// (Rhoc in kg/m³, Pc in Pa) being the one its authors reduced with.
struct TCriticalEnhancement {
    double RD, Nu, Gamma, Xi0, Gamma0, QD, Tref, Rhoc, Pc;
};

// λc in W/(m K) at density D (kg/m³) and t (°C) of fluid F, with Eta() the
// viscosity (Pa s) at that state, asked for only where it is needed; 0
// where the reduced susceptibility difference is not positive (far from the
// critical point).
template <class Fluid, class Viscosity>
double CriticalEnhancement(const Fluid& F, const TCriticalEnhancement& k, double D, double t, Viscosity Eta) {
    constexpr double kBoltzmann = 1.380649e-23, kPi = 3.14159265358979323846;
    if (!(D > 0)) return 0;
    const double T = t + F.dta;
    // (∂ρ/∂p)_T at T and at the reference temperature, kg/(m³ Pa)
    const double drdp = 1 / (F.dPdDT(D, t) * 1e5);
    const double drdpRef = 1 / (F.dPdDT(D, k.Tref - F.dta) * 1e5);
    const double dChi = k.Pc * D / (k.Rhoc * k.Rhoc) * (drdp - k.Tref / T * drdpRef);
    if (!(dChi > 0)) return 0;
    const double xi = k.Xi0 * Power(dChi / k.Gamma0, k.Nu / k.Gamma);
    const double cp = F.CpDT(D, t) * 1000, cv = F.CvDT(D, t) * 1000;  // J/(kg K)
    const double qxi = k.QD * xi;
    const double omega = 2 / kPi * ((cp - cv) / cp * std::atan(qxi) + cv / cp * qxi);
    const double omega0 = 2 / kPi * (1 - Exp(-1 / (1 / qxi + qxi * qxi / 3 * (k.Rhoc / D) * (k.Rhoc / D))));
    return D * cp * k.RD * kBoltzmann * T / (6 * kPi * Eta() * xi) * (omega - omega0);
}

// The Prandtl number cp η / λ from pressure and temperature: all three at
// the one density of the state (cp in kJ/(kg K) as the fluids give it, η in
// Pa s, λ in W/(m K)), checked against the range where both correlations
// hold.
template <class Fluid>
double PrandtlOfPT(const Fluid& F, double p, double t, const TTransportRange& Range, unsigned char* ErrMsg,
                   std::int32_t ErrMsgMax, std::int32_t& ErrCode) {
    return TransportOfPT(F, "PrPT", p, t, Range, ErrMsg, ErrMsgMax, ErrCode,
                         [&](double d) { return F.CpDT(d, t) * 1000 * F.DVDT(d, t) / F.TCDT(d, t); });
}

}  // namespace kx
