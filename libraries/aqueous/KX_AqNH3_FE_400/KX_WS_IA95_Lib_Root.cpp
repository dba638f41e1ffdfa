#include "libraries/aqueous/KX_AqNH3_FE_400/KX_WS_IA95_Lib_Root.h"

#include "helmholtz/fluids/H2O/IAPWS95Residual.h"

namespace kx::aqnh3 {

namespace {

TPhirValues Residual(double delta, double tau, unsigned need) {
    TPhirValues r;
    iapws95::AddResidual(TReducedState(delta, tau), need, r);
    return r;
}

}  // namespace

double WaterPhir(double delta, double tau) { return Residual(delta, tau, kPhir).phi; }
double WaterPhirDelta(double delta, double tau) { return Residual(delta, tau, kPhirD).d; }
double WaterPhirTau(double delta, double tau) { return Residual(delta, tau, kPhirT).t; }

}  // namespace kx::aqnh3
