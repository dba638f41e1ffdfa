// The ammonia-water Helmholtz mixture model of Tillner-Roth and Friend
// (1998), the IAPWS 2001 guideline formulation: reducing functions, ideal
// part, departure function, single-phase properties, the density at given
// pressure, and the fugacity coefficients. Water's residual part is
// IAPWS-95, ammonia's that of the module's ammonia object.
//
// Units: t in °C, p in bar(a), rho in kg/m3, X the ammonia mole fraction in
// mole percent (x = X/100 inside), h in kJ/kg, s in kJ/(kg K); molar volumes
// in dm3/mol. Nothing here checks its inputs.
#pragma once

namespace kx::aqnh3 {

double ReducingTemperature(double X);    // K
double ReducingTemperatureDx(double X);  // K per unit mole fraction
double ReducingVolume(double X);         // dm3/mol
double ReducingVolumeDx(double X);
double ReducedTemperature(double t, double X);   // tau = Tn/T
double ReducedDensity(double rho, double X);     // delta = vn rho/M
double IdealReducedTemperature(double t);        // tau0 = 500 K/T
double IdealReducedDensity(double rho, double X);  // delta0 = rho/M/15

double MixtureIdealPart(double delta0, double tau0, double X);
double MixtureIdealPartTau(double tau0, double X);

// Term i (1..14) of the departure sum, and its tau- and delta-derivatives.
double DepartureTerm(double delta, double tau, int i);
double DepartureTermTau(double delta, double tau, int i);
double DepartureTermDelta(double delta, double tau, int i);
double DepartureFunction(double delta, double tau, double X);
double DepartureFunctionTau(double delta, double tau, double X);
double DepartureFunctionDelta(double delta, double tau, double X);
double DepartureFunctionX(double delta, double tau, double X);

double MixturePhir(double delta, double tau, double X);
double MixturePhirTau(double delta, double tau, double X);
double MixturePhirDelta(double delta, double tau, double X);
double MixturePhirX(double delta, double tau, double X);
double MixturePhirXTV(double delta, double tau, double X);  // at constant T and molar volume

double MixtureCompressibility(double rho, double t, double X);
double MixturePressure(double rho, double t, double X);
double MixtureEnthalpy(double rho, double t, double X);
double MixtureEntropy(double rho, double t, double X);

// The density at pressure p, kg/m3: of the roots of p(rho) = p on a rising
// branch, the one of lowest Gibbs energy (the stable phase); 0 when none is
// found.
double MixtureDensity(double p, double t, double X);
double MixtureEnthalpyPTX(double p, double t, double X);
double MixtureEntropyPTX(double p, double t, double X);

double FugacityWater(double rho, double t, double X);
double FugacityAmmonia(double rho, double t, double X);

}  // namespace kx::aqnh3
