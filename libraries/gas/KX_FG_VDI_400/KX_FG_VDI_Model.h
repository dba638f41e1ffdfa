// The flue-gas mixture model: ideal-gas heat capacity, enthalpy and entropy
// of the eight components, their ideal mixing and the corrections for
// dissociation at high temperature. Molar quantities per kmol of the whole
// mixture (kJ/kmol, kJ/(kmol K)); t in °C, p in bar. The fractions need not
// add up to 100: mole fractions are x_i / Σx.
#pragma once

#include "libraries/gas/KX_FG_VDI_400/KX_FG_VDI_Types.h"

namespace kx::fg {

double SumComp(const double* x);
double MixCp(double t, const double* x);
double MixH(double t, const double* x);
double MixS(double p, double t, const double* x);  // without the mixing term
// R Σ X_i ln X_i: zero or negative; the ideal entropy of mixing is its negative.
double MixEntropy(const double* x);
// The gas left when xl percent of the mixture has condensed as water.
void GasPhaseComp(const double* x, double xl, double* g);

// The six dissociation terms y_k.
void DissTerms(double p, double t, const double* x, double (&y)[6]);
double dCpDiss(double p, double t, const double* x);
double dHDiss(double p, double t, const double* x);
double dSDiss(double p, double t, const double* x);

}  // namespace kx::fg
