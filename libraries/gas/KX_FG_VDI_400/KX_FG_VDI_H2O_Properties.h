// The water part of the flue-gas model: saturation pressure over water
// (IAPWS-IF97) and ice, the condensed water fraction, the volume of liquid
// water and the heat of evaporation or sublimation. Same calling form as the
// exports (message emptied, code 0; on failure 0 with code and message).
// t in °C, p in bar.
#pragma once

#include <cstdint>

namespace kx::fg {

// Saturation pressure over liquid water (from the triple point) or ice
// (down to -83.15 °C), bar. The IF97 message passes unchanged.
double KX_FG_VDI_pSatH2O(double t, unsigned char* ErrMsg, std::int32_t ErrMsgMax, std::int32_t* ErrCode);
// Condensed water in percent of the whole mixture, given the water fraction
// xH2O in percent.
double KX_FG_VDI_xlH2O(double p, double t, double xH2O, unsigned char* ErrMsg, std::int32_t ErrMsgMax,
                       std::int32_t* ErrCode);
// Specific volume of liquid water, m3/kg.
double KX_FG_VDI_VslH2O(double t, unsigned char* ErrMsg, std::int32_t ErrMsgMax, std::int32_t* ErrCode);
// Heat of evaporation (sublimation below the triple point), kJ/kmol.
double KX_FG_VDI_dHevapH2O(double t, unsigned char* ErrMsg, std::int32_t ErrMsgMax, std::int32_t* ErrCode);
// Critical temperature of water, °C.
double KX_FG_VDI_TcH2O();

}  // namespace kx::fg
