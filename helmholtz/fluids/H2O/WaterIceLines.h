// The solid side of ordinary water: the melting and sublimation lines of
// IAPWS R14-08(2011) and the Gibbs energy of ice Ih of IAPWS R10-06(2009).
// Temperatures in K, pressures in Pa here; callers convert at their
// boundary. The ice Ih Gibbs energy takes the reference state of IAPWS-95
// (internal energy and entropy of the liquid zero at the triple point), so
// ice and fluid states mix directly.
#pragma once

#include "core/MathUtils.h"  // RootBetween, for the lines' inverses

namespace kx::waterice {

// Triple point of R14-08 and R10-06.
constexpr double Tt = 273.16;     // K
constexpr double Pt = 611.657;    // Pa

// Ends of the melting branches (R14-08 Table 1): the liquid meets ice Ih,
// III, V, VI and VII in turn.
constexpr double T_Ih_III = 251.165, P_Ih_III = 208.566e6;   // Ih-III-liquid
constexpr double T_III_V = 256.164, P_III_V = 350.100e6;     // III-V-liquid
constexpr double T_V_VI = 273.31, P_V_VI = 632.400e6;        // V-VI-liquid
constexpr double T_VI_VII = 355.0, P_VI_VII = 2216.000e6;    // VI-VII-liquid
constexpr double TmeltMax = 715.0;                           // upper end of ice VII's line
constexpr double TsublMin = 50.0;                            // lower end of the sublimation line

// The ice that melts: which branch a temperature or pressure lies on.
enum class TIce { Ih, III, V, VI, VII };

// Melting pressure at T (TmeltMin..TmeltMax). Between T_Ih_III and Tt two
// ices melt; Branch chooses (Ih: the ordinary melting of ice, the lower
// pressure). Above Tt only ice V, VI or VII melt, whatever Branch says.
double MeltingPressure(double T, TIce Branch = TIce::Ih);
// The branch whose line holds pressure P (Pt..MeltingPressure(TmeltMax)).
TIce MeltingBranch(double P);
// Melting temperature at P: the inverse of the branch that holds P.
double MeltingTemperature(double P);
double MeltingPressureMax();

// Sublimation pressure at T (TsublMin..Tt) and its inverse.
double SublimationPressure(double T);
double SublimationTemperature(double P);

// Ice Ih at (T, P): density kg/m3, enthalpy kJ/kg, entropy kJ/(kg K).
struct TIceState {
    double D, H, S;
};
TIceState IceIh(double T, double P);
// The Gibbs energy itself (J/kg) and its first derivatives, for checks
// against the release's tables: g, ∂g/∂T (J/(kg K)), ∂g/∂p (m3/kg).
void IceIhGibbs(double T, double P, double& g, double& gT, double& gP);

}  // namespace kx::waterice
