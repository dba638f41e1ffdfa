// Exports of the solar position library KX_SOL_NREL_400. Every function
// takes the place and the moment, in this order: Longitude (°, east
// positive), Latitude (°, north positive), Time (the spreadsheet's serial
// date and time: days since 30 December 1899, local standard time),
// TimeZone (h, east positive), DaylightSaving (a Boolean byte: one hour is
// taken off Time when non-zero), DeltaT (TT - UT, s), Height (m), Pressure
// (bar(a)), Temperature (°C); the incidence function then the plane's slope
// and azimuth (°); then the message buffer, its capacity and the code.
// Included by the library, its tests and the add-in.
#pragma once

#include "core/KX_Export.h"

#define KX_SOL_NREL_400_EXPORT_ROWS(X) \
    X(KX_SOL_NREL_AZ_)                 \
    X(KX_SOL_NREL_EL_)                 \
    X(KX_SOL_NREL_ZN_)                 \
    X(KX_SOL_NREL_IN_)                 \
    X(KX_SOL_NREL_SR_)                 \
    X(KX_SOL_NREL_ST_)                 \
    X(KX_SOL_NREL_SS_)

#define KX_SOL_NREL_PLACE_AND_TIME                                                                            \
    double Longitude, double Latitude, double Time, double TimeZone, uint8_t DaylightSaving, double DeltaT, \
        double Height, double Pressure, double Temperature

// Topocentric azimuth (°, eastward from north), elevation and zenith angle
// (°, with refraction).
KX_EXPORT double KX_SOL_NREL_AZ_(KX_SOL_NREL_PLACE_AND_TIME, unsigned char* ErrMsg, int32_t ErrMsgMax,
                                 int32_t* ErrCode);
KX_EXPORT double KX_SOL_NREL_EL_(KX_SOL_NREL_PLACE_AND_TIME, unsigned char* ErrMsg, int32_t ErrMsgMax,
                                 int32_t* ErrCode);
KX_EXPORT double KX_SOL_NREL_ZN_(KX_SOL_NREL_PLACE_AND_TIME, unsigned char* ErrMsg, int32_t ErrMsgMax,
                                 int32_t* ErrCode);
// Incidence angle (°) of the beams on a plane of that slope (° from the
// horizontal) and azimuth (°, eastward from north).
KX_EXPORT double KX_SOL_NREL_IN_(KX_SOL_NREL_PLACE_AND_TIME, double PlaneSlope, double PlaneAzimuth,
                                 unsigned char* ErrMsg, int32_t ErrMsgMax, int32_t* ErrCode);
// Sunrise, sun transit and sunset of the day of Time, as serial date and
// local time of the same scale as Time.
KX_EXPORT double KX_SOL_NREL_SR_(KX_SOL_NREL_PLACE_AND_TIME, unsigned char* ErrMsg, int32_t ErrMsgMax,
                                 int32_t* ErrCode);
KX_EXPORT double KX_SOL_NREL_ST_(KX_SOL_NREL_PLACE_AND_TIME, unsigned char* ErrMsg, int32_t ErrMsgMax,
                                 int32_t* ErrCode);
KX_EXPORT double KX_SOL_NREL_SS_(KX_SOL_NREL_PLACE_AND_TIME, unsigned char* ErrMsg, int32_t ErrMsgMax,
                                 int32_t* ErrCode);
