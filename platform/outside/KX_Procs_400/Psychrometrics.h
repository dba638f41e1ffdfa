// Moist air by the ideal-gas relations of the ASHRAE Handbook -
// Fundamentals (2009), chapter 1: saturation pressure of Hyland and Wexler
// (1983) over ice below 0 °C and over water above, humidity ratio, the
// psychrometric equation of the wet bulb. Temperatures in °C, pressures in
// Pa.
#pragma once

namespace kx::psychro {

// Saturation pressure, -100 to 200 °C.
double SaturationPressure(double t);
// The temperature at which the saturation pressure is p (the dew or frost
// point of a partial pressure p).
double SaturationTemperature(double p);
// Humidity ratio (kg water per kg dry air) of a partial pressure of water.
double HumidityRatio(double pw, double p);
// Partial pressure of water of a humidity ratio.
double VapourPressure(double W, double p);
// Humidity ratio from dry and wet bulb (the psychrometric equation).
double HumidityRatioWetBulb(double tdb, double twb, double p);
// Wet bulb of dry bulb and humidity ratio (bisection between the dew point
// and the dry bulb).
double WetBulb(double tdb, double W, double p);
// Water per volume of moist air, kg/m3.
double AbsoluteHumidity(double pw, double t);

}  // namespace kx::psychro
