// Lithium bromide-water solution by one empirical equation for its specific
// Gibbs energy g(p, t, x); enthalpy, entropy, heat capacity, volume and the
// chemical potentials are its derivatives. The vapour above the solution is
// pure water (IAPWS-IF97 saturated steam at the pressure).
//
// Units: p in bar(a) (the equation uses P = 100 p in kPa), t in °C
// (T = t + 273.15 K), x the lithium bromide mass fraction in percent, used
// as the number itself. g and the potentials in kJ/kg, s and cp in
// kJ/(kg K), v in m3/kg.
//
// Nothing here checks its inputs or reports an error; the two searches
// answer 0 when they find no root.
#pragma once

namespace kx {

// Everything a state needs, from one pass over the terms.
struct TLiBrGibbs {
    double g;     // kJ/kg
    double g_T;   // dg/dT, kJ/(kg K)
    double g_TT;  // d2g/dT2, kJ/(kg K2)
    double g_x;   // dg/dx per mass percent, kJ/kg
    double v;     // dg/dP = G(x, T), m3/kg
};
TLiBrGibbs LiBrGibbsState(double p, double t, double x);

double GibbsLiBrSolution(double p, double t, double x);
double GibbsLiBrSolutionDT(double p, double t, double x);
double GibbsLiBrSolutionDTT(double p, double t, double x);
double GibbsLiBrSolutionDX(double p, double t, double x);
double SolutionVolume(double t, double x);           // no pressure dependence
double EnthalpyLiBr(double p, double t, double x);   // g - T dg/dT
double EntropyLiBr(double p, double t, double x);    // -dg/dT
double HeatCapacityLiBr(double p, double t, double x);  // -T d2g/dT2
double ChemPotWaterLiBr(double p, double t, double x);  // g - x dg/dx
double ChemPotLiBr(double p, double t, double x);       // g + (100 - x) dg/dx

// mu_w(p, t, x) minus the Gibbs energy of saturated steam at p taken at the
// solution's temperature, (h'' - T s'')/1000.
double SteamEquilibriumResidual(double p, double t, double x);

// Bounds of the two searches: the triple-point pressure of IF97 (below it
// the saturated steam is 0) to 30 bar; 5 to 250 °C.
inline constexpr double kLiBrPmin = 0.00611213;  // bar
inline constexpr double kLiBrPmax = 30;          // bar
inline constexpr double kLiBrTmin = 5;           // °C
inline constexpr double kLiBrTmax = 250;         // °C

// Vapour pressure in bar at (t, x): root of the residual on [0.00611213,
// 30] bar to 1e-6 bar, or 0 when the search fails.
double VapourPressureLiBr(double t, double x);
// Boiling temperature in °C at (p, x): root on [5, 250] °C to 1e-4 K, or 0.
double BoilingTemperatureLiBr(double p, double x);

}  // namespace kx
