// The heat transfer fluid VP1 by correlations in temperature alone: the
// saturation pressure, latent heat and saturated-liquid properties, and
// from them the saturated two-phase states, the compressed liquid's
// enthalpy and the inverse functions of pressure with enthalpy or entropy.
// There is no vapour equation: a state is liquid or a saturated mixture.
// The routines check no ranges (the exports do) and keep no state.
//
// Units: T in °C, P in bar(a), h in kJ/kg, s in kJ/(kg K), density kg/m3,
// specific volume m3/kg, cp kJ/(kg K), conductivity W/(m K), dynamic
// viscosity Pa s, kinematic viscosity m2/s, x 0..1.
#pragma once

#include <exception>
#include <string_view>

namespace kx::vp1 {

// The constant record.
inline constexpr std::string_view Code = "KX_VP1_WE";
inline constexpr double MolarMass = 165.971;  // kg/kmol
inline constexpr double Tmin = 12.0;
inline constexpr double Tmax = 425.0;
inline constexpr double Pmin = 0.001;
inline constexpr double Pmax = 14.73;  // saturation pressure at Tmax, to four digits
inline constexpr double PmaxLiquid = 1000.0;

// A search (TsatP, the liquid temperature of TPH and TPS) that has not met
// its tolerance within its steps: never a temperature.
struct ENoConvergence : std::exception {
    const char* what() const noexcept override { return "no convergence"; }
};

double PsatT(double T);
double TsatP(double P);  // throws ENoConvergence
double LatentHeat(double T);
double HLiquid(double T);
double SLiquid(double T);
double HTX(double T, double x);
double STX(double T, double x);
double HPX(double P, double x);
double SPX(double P, double x);
double DT(double T);
double VT(double T);
double HPT(double P, double T);
double SPT(double P, double T);
double TPH(double P, double h);
double XPH(double P, double h);
double SPH(double P, double h);
double TPS(double P, double s);
double XPS(double P, double s);
double HPS(double P, double s);
double XTH(double T, double h);
double XTS(double T, double s);
double CT(double T);
double TCT(double T);
double DVT(double T);
double KVT(double T);
double PrT(double T);

}  // namespace kx::vp1
