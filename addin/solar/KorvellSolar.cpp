// "KX SOL NREL": the position of the sun for a place and a moment, computed
// by the solar position library; the add-in checks and converts height,
// pressure and temperature.
#include "addin/Korvell.h"
#include "addin/KorvellFrame.h"
#include "addin/KorvellFunctionListObject.h"
#include "platform/outside/KX_SOL_NREL_400/KX_SOL_NREL_400.h"

namespace kx {

namespace {

// Nine helps in the order of the nine names in KX_SOL_ARGS. Helps are matched to arguments by
// position, so a name added there needs its help at the same place here.
#define KX_SOL_HELPS_HEAD                                                                                  \
    "is the longitude in \xB0.", "is the latitude in \xB0.", "is the time as Windows time.",              \
        "is the time zone in h.", "indicates if daylight saving is applicable.", "is the time correction in s.", \
        "is the Height in H Unit.", "is the pressure in P Unit.", "is the temperature in T Unit."
// The last literal is split after \xB0 because C is a hexadecimal digit and would otherwise be
// read as part of the escape.
#define KX_SOL_HELPS_UNITS                                                                 \
    "is the unit for elevation (default is m).", "is the unit for pressure (default is bar(a)).", \
        "is the unit for temperature (default is \xB0" "C). "
// The trailing comma is needed: each row appends its remaining names by literal concatenation.
#define KX_SOL_ARGS "Longitude,Latitude,Time,TimeZone,Daylight Saving,Delta t,Height,Pressure,Temperature,"
// The type text follows the export's parameters one by one: Q for the result, BBBB for longitude
// to time zone, A for Dst, BBBB for Delta t to temperature, DDD for the unit texts. That makes 12
// arguments, matching 9 + 3 names and 9 + 3 helps.
#define KX_SOL_ROW(Name, Topic, Help) \
    {Name, nullptr, "QBBBBABBBBDDD!", KX_SOL_ARGS "El Unit,P Unit,T Unit", Topic, Help, {KX_SOL_HELPS_HEAD, KX_SOL_HELPS_UNITS}}

// KX_SOL_NREL_IN is written out because its two plane angles stand between the temperature and the
// unit texts: six B after the A instead of four, and 9 + 2 + 3 = 14 names and helps.
const TkxxlFunctionRow kSolarRows[] = {
    KX_SOL_ROW("KX_SOL_NREL_AZ", 10201, "This function calculates the sun azimuth as function of position and time."),
    KX_SOL_ROW("KX_SOL_NREL_EL", 10202,
               "This function calculates the sun elevation as function of position and time."),
    KX_SOL_ROW("KX_SOL_NREL_ZN", 10204, "This function calculates the sun zenith as function of position and time."),
    {"KX_SOL_NREL_IN", nullptr, "QBBBBABBBBBBDDD!", KX_SOL_ARGS "Plane_Slope,Plane_Azimuth,El Unit,P Unit,T Unit",
     10203,
     "This function calculates the incidence of sun beams on a surface as function of position and time.",
     {KX_SOL_HELPS_HEAD, "is the surface slope in \xB0.", "is the surface azimuth in \xB0.", KX_SOL_HELPS_UNITS}},
    KX_SOL_ROW("KX_SOL_NREL_SR", 10211, "This function calculates the time of sun rise as function of position and date."),
    KX_SOL_ROW("KX_SOL_NREL_ST", 10212,
               "This function calculates the time of sun transit as function of position and date."),
    KX_SOL_ROW("KX_SOL_NREL_SS", 10213, "This function calculates the time of sun set as function of position and date."),
};

// The one wrapper of the seven: checks El, P and T units, converts height,
// pressure and temperature and calls the library; the answer unconverted.
template <class Call>
lpxlOper12 Solar(const char* origin, double Height, double Pressure, double Temperature, const unsigned char* ElUnit,
                 const unsigned char* PUnit, const unsigned char* TUnit, Call&& library) {
    // One copy of each unit text serves both the check and the conversion below.
    const ShortString el = ArgText(ElUnit), p = ArgText(PUnit), t = ArgText(TUnit);
    return NumberFunction(origin, [&](TWorksheetCall& call) {
        // The number is the property's index in the unit table; it must fit the default unit
        // promised in KX_SOL_HELPS_UNITS.
        call.Unit(el, 24);
        call.Unit(p, 2);
        call.Unit(t, 31);
        // After a failed check neither a conversion nor the library call runs; the 0.0 only fills
        // the return value while the message stands in the call.
        if (!call.Ok()) return 0.0;
        // The library receives height, pressure and temperature in standard units, whatever units
        // the sheet used. It also gets the call, so that it can report its own message and code.
        return library(ToStandardUnit(Height, el), ToStandardUnit(Pressure, p), ToStandardUnit(Temperature, t),
                       call);
    });
}

}  // namespace

// The rows point to string literals, so no text has to be kept alive for AddRows, unlike the
// generated helps of the water families.
void Fill_SOL_NREL_FunctionList(TkxxlFunctionList& List) { List.AddRows("KX SOL NREL", kSolarRows); }

}  // namespace kx

using namespace kx;

// Name serves twice: as text it is the origin handed to the frame, and with an underscore added it
// is the library function. Any nonzero Dst reaches the library as 1. The parameter order must stay
// in step with the type text in KX_SOL_ROW.
#define KX_SOL_WORKSHEET(Name)                                                                                      \
    KX_EXPORT lpxlOper12 Name(double Longitude, double Latitude, double Time, double TimeZone, std::uint8_t Dst,     \
                              double DeltaT, double Height, double Pressure, double Temperature,                    \
                              const unsigned char* ElUnit, const unsigned char* PUnit, const unsigned char* TUnit) { \
        return Solar(#Name, Height, Pressure, Temperature, ElUnit, PUnit, TUnit,                                    \
                     [&](double h, double p, double t, TWorksheetCall& call) {                                      \
                         return Name##_(Longitude, Latitude, Time, TimeZone, Dst ? 1 : 0, DeltaT, h, p, t,          \
                                        call.ErrMsg, 255, &call.ErrCode);                                           \
                     });                                                                                            \
    }
// These six share one signature, so one macro covers them.
KX_SOL_WORKSHEET(KX_SOL_NREL_AZ)
KX_SOL_WORKSHEET(KX_SOL_NREL_EL)
KX_SOL_WORKSHEET(KX_SOL_NREL_ZN)
KX_SOL_WORKSHEET(KX_SOL_NREL_SR)
KX_SOL_WORKSHEET(KX_SOL_NREL_ST)
KX_SOL_WORKSHEET(KX_SOL_NREL_SS)

KX_EXPORT lpxlOper12 KX_SOL_NREL_IN(double Longitude, double Latitude, double Time, double TimeZone, std::uint8_t Dst,
                                    double DeltaT, double Height, double Pressure, double Temperature,
                                    double PlaneSlope, double PlaneAzimuth, const unsigned char* ElUnit,
                                    const unsigned char* PUnit, const unsigned char* TUnit) {
    // The plane angles bypass Solar and reach the library through the capture, unconverted, since
    // they have no unit text.
    return Solar("KX_SOL_NREL_IN", Height, Pressure, Temperature, ElUnit, PUnit, TUnit,
                 [&](double h, double p, double t, TWorksheetCall& call) {
                     return KX_SOL_NREL_IN_(Longitude, Latitude, Time, TimeZone, Dst ? 1 : 0, DeltaT, h, p, t,
                                            PlaneSlope, PlaneAzimuth, call.ErrMsg, 255, &call.ErrCode);
                 });
}
