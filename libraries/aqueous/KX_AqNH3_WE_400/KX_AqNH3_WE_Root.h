// The Gibbs-energy model of ammonia-water of Ziegler and Trepp (1984) and
// its phase equilibria: pure-component saturation, bubble and dew points,
// the flash at (P, T, z) and the limit lines of the computed region.
//
// Units: P in bar(a), T in °C, compositions in mole percent of ammonia
// (x liquid, y vapour, z overall); molar results per kmol (kJ/kmol,
// kJ/(kmol K), m3/kmol), specific results per kg. Component 0 is water,
// 1 ammonia. The model functions check nothing; the equilibrium routines
// report through the message buffer and code of the calling form.
#pragma once

#include <cstdint>

namespace kx::aqnh3 {

// Region of the mixture functions.
constexpr double kTmin = -43.15, kTmax = 226.85;  // °C
constexpr double kPmin = 0.2, kPmax = 50;         // bar(a)

// Pure component i.
double GibbsLiquidPure(int i, double P, double T);
double GibbsLiquidPureDT(int i, double P, double T);
double GibbsOverTLiquidPureDT(int i, double P, double T);
double MolarVolumeLiquidPure(int i, double P, double T);
double GibbsVapourPure(int i, double P, double T);
double GibbsVapourPureDT(int i, double P, double T);
double GibbsOverTVapourPureDT(int i, double P, double T);
double MolarVolumeVapourPure(int i, double P, double T);

// Excess functions of the liquid.
double ExcessGibbs(double P, double T, double x);
double ExcessGibbsDT(double P, double T, double x);
double ExcessVolume(double P, double T, double x);
double ExcessGibbsDx(double P, double T, double x);  // per unit mole fraction

// Mixtures. At x = 0 and x = 100 the mixing terms take their limits, so
// everything but the x-derivatives and the chemical potentials of the
// absent component equals the pure component's value.
double GibbsLiquidMixture(double P, double T, double x);
double GibbsLiquidMixtureDT(double P, double T, double x);
double GibbsOverTLiquidMixtureDT(double P, double T, double x);
double GibbsLiquidMixtureDx(double P, double T, double x);
double MolarVolumeLiquidMixture(double P, double T, double x);
double GibbsVapourMixture(double P, double T, double y);
double GibbsVapourMixtureDT(double P, double T, double y);
double GibbsOverTVapourMixtureDT(double P, double T, double y);
double GibbsVapourMixtureDx(double P, double T, double y);
double MolarVolumeVapourMixture(double P, double T, double y);
double ChemPotWaterLiquid(double P, double T, double x);
double ChemPotAmmoniaLiquid(double P, double T, double x);
double ChemPotWaterVapour(double P, double T, double y);
double ChemPotAmmoniaVapour(double P, double T, double y);

// Specific properties: m3/kg, kJ/kg, kJ/(kg K).
double VolumeLiquidPure(int i, double P, double T);
double VolumeVapourPure(int i, double P, double T);
double EnthalpyLiquidPure(int i, double P, double T);
double EnthalpyVapourPure(int i, double P, double T);
double EntropyLiquidPure(int i, double P, double T);
double EntropyVapourPure(int i, double P, double T);
double VolumeLiquidMixture(double P, double T, double x);
double VolumeVapourMixture(double P, double T, double y);
double EnthalpyLiquidMixture(double P, double T, double x);
double EnthalpyVapourMixture(double P, double T, double y);
double EntropyLiquidMixture(double P, double T, double x);
double EntropyVapourMixture(double P, double T, double y);

// Pure-component saturation of the model. Both empty the message and code
// first.
double SaturationTemperaturePure(int i, double P, unsigned char* ErrMsg, std::int32_t ErrMsgMax,
                                 std::int32_t& ErrCode);
double SaturationPressurePure(int i, double T, unsigned char* ErrMsg, std::int32_t ErrMsgMax, std::int32_t& ErrCode);

// Pure liquid or vapour temperature from enthalpy or entropy, and the
// conversions between h and s at P; 0 when the search fails.
double LiquidTemperatureFromEnthalpyPure(int i, double P, double h);
double LiquidTemperatureFromEntropyPure(int i, double P, double s);
double VapourTemperatureFromEnthalpyPure(int i, double P, double h);
double VapourTemperatureFromEntropyPure(int i, double P, double s);
double EntropyFromEnthalpyPure(int i, double P, double h);
double EnthalpyFromEntropyPure(int i, double P, double s);

// Mixture equilibria. Outputs are 0 on entry and after a failure.
void BubbleTemperature(double& T, double& y, double P, double x, bool CheckLimits, unsigned char* ErrMsg,
                       std::int32_t ErrMsgMax, std::int32_t& ErrCode);
void BubblePressure(double& P, double& y, double T, double x, bool CheckLimits, unsigned char* ErrMsg,
                    std::int32_t ErrMsgMax, std::int32_t& ErrCode);
void DewTemperature(double& T, double& x, double P, double y, bool CheckLimits, unsigned char* ErrMsg,
                    std::int32_t ErrMsgMax, std::int32_t& ErrCode);
void DewPressure(double& P, double& x, double T, double y, bool CheckLimits, unsigned char* ErrMsg,
                 std::int32_t ErrMsgMax, std::int32_t& ErrCode);
// Liquid and vapour compositions and the molar vapour fraction Q (percent)
// of z at (P, T); a subcooled liquid gives (z, 100, 0), a superheated
// vapour (0, z, 100).
void FlashPTX(double& xL, double& yV, double& Q, double P, double T, double z, unsigned char* ErrMsg,
              std::int32_t ErrMsgMax, std::int32_t& ErrCode);

// The flash with its bubble and dew steps given: FlashPTX is this with
// BubbleTemperature and DewTemperature.
using TEquilibriumStep = void (*)(double&, double&, double, double, bool, unsigned char*, std::int32_t,
                                  std::int32_t&);
void FlashPTXSteps(TEquilibriumStep Bubble, TEquilibriumStep Dew, double& xL, double& yV, double& Q, double P,
                   double T, double z, unsigned char* ErrMsg, std::int32_t ErrMsgMax, std::int32_t& ErrCode);

// Limits of the bubble and dew functions for a composition: a corner of the
// region, or the line's point at the opposite bound; 0 with the routine's
// message when that point is not found.
double BubblePressureMax(double x, unsigned char* ErrMsg, std::int32_t ErrMsgMax, std::int32_t& ErrCode);
double BubbleTemperatureMax(double x, unsigned char* ErrMsg, std::int32_t ErrMsgMax, std::int32_t& ErrCode);
double DewPressureMax(double y, unsigned char* ErrMsg, std::int32_t ErrMsgMax, std::int32_t& ErrCode);
double DewTemperatureMax(double y, unsigned char* ErrMsg, std::int32_t ErrMsgMax, std::int32_t& ErrCode);
double BubblePressureMin(double x, unsigned char* ErrMsg, std::int32_t ErrMsgMax, std::int32_t& ErrCode);
double BubbleTemperatureMin(double x, unsigned char* ErrMsg, std::int32_t ErrMsgMax, std::int32_t& ErrCode);
double DewPressureMin(double y, unsigned char* ErrMsg, std::int32_t ErrMsgMax, std::int32_t& ErrCode);
double DewTemperatureMin(double y, unsigned char* ErrMsg, std::int32_t ErrMsgMax, std::int32_t& ErrCode);

}  // namespace kx::aqnh3
