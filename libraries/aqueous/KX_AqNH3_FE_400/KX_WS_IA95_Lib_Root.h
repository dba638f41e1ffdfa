// Residual part of the IAPWS-95 Helmholtz energy of water and its first
// derivatives, for the water side of the ammonia-water mixture model, which
// calls them with its own reduced variables (delta, tau). The 56 terms are
// the one IAPWS-95 table of the framework.
#pragma once

namespace kx::aqnh3 {

double WaterPhir(double delta, double tau);
double WaterPhirDelta(double delta, double tau);
double WaterPhirTau(double delta, double tau);

}  // namespace kx::aqnh3
