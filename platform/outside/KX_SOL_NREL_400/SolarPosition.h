// Solar position by the algorithm of I. Reda and A. Andreas, "Solar
// position algorithm for solar radiation applications", NREL/TP-560-34302
// (2003, revised 2008; Solar Energy 76 (2004) 577-589). Angles in degrees.
#pragma once

namespace kx::spa {

struct TPlace {
    double Longitude;    // east positive
    double Latitude;     // north positive
    double Elevation;    // m
    double Pressure;     // mbar
    double Temperature;  // °C
};

// The sun seen from the place at one moment.
struct TPosition {
    double Zenith;           // topocentric, with refraction
    double Azimuth;          // eastward from north
    double AstroAzimuth;     // westward from south
    double Declination;      // topocentric
    double HourAngle;        // topocentric
};

// Julian day (UT) and TT - UT in s.
TPosition Position(double JD, double DeltaT, const TPlace& Place);

// Incidence angle of the beams on a plane of that slope whose normal points
// AzimuthRotation degrees west of south (east negative).
double Incidence(const TPosition& Sun, double Slope, double AzimuthRotation);

// Sunrise, transit and sunset of the day that begins at JD0 (0 h UT), in
// hours UT from JD0 (sunrise and sunset may fall outside 0..24 for places
// far from Greenwich); false when the sun neither rises nor sets that day.
struct TRiseTransitSet {
    double Rise, Transit, Set;
};
bool RiseTransitSet(double JD0, double DeltaT, const TPlace& Place, TRiseTransitSet& Out);

}  // namespace kx::spa
