// The solar position library: each export checks the place and the moment,
// turns the spreadsheet's serial date into a Julian day and asks the
// algorithm of Reda and Andreas for one quantity.
#include "platform/outside/KX_SOL_NREL_400/KX_SOL_NREL_400.h"

#include <cmath>

#include "core/KX_Utils.h"
#include "core/PropertyFrame.h"
#include "platform/outside/KX_SOL_NREL_400/SolarPosition.h"

namespace {

using kx::ShortString;

// Code of a place, moment or plane argument outside its range; a sun that
// neither rises nor sets on the day.
constexpr std::int32_t errOutOfRange = 40, errNoRiseSet = 41;

// Serial day 0 is 30 December 1899, 0 h; the algorithm holds for the years
// -2000 to 6000.
constexpr double kSerialToJD = 2415018.5;
constexpr double kFirstSerial = 990557.5 - kSerialToJD;   // 1 January -2000
constexpr double kLastSerial = 3912879.5 - kSerialToJD;   // 1 January 6001

// The algorithm holds from 6500 km below sea level (about the Earth's
// centre); its parallax and refraction describe an observer on or near the
// Earth, so heights are taken up to the same distance above it.
constexpr double kHeightLimit = 6500000;  // m

struct TInputs {
    double Longitude, Latitude, Time, TimeZone;
    std::uint8_t DaylightSaving;
    double DeltaT, Height, Pressure, Temperature;
};

// The range checks of every function; true when one failed.
bool Invalid(const char* name, const TInputs& in, unsigned char* m, std::int32_t mx, std::int32_t& c) {
    const ShortString lib("KX_SOL_NREL"), fn(name);
    auto check = [&](double v, double limit, const char* relation, const char* what, const char* unit, std::int32_t code) {
        return kx::CheckRange(v, limit, relation, lib, fn, what, unit, code, m, mx, c);
    };
    return check(in.Longitude, -180, "<", "Longitude", "\xB0", errOutOfRange) ||
           check(in.Longitude, 180, ">", "Longitude", "\xB0", errOutOfRange) ||
           check(in.Latitude, -90, "<", "Latitude", "\xB0", errOutOfRange) ||
           check(in.Latitude, 90, ">", "Latitude", "\xB0", errOutOfRange) ||
           check(in.Time, kFirstSerial, "<", "Time", "d", errOutOfRange) ||
           check(in.Time, kLastSerial, ">=", "Time", "d", errOutOfRange) ||
           check(in.TimeZone, -18, "<", "Time Zone", "h", errOutOfRange) ||
           check(in.TimeZone, 18, ">", "Time Zone", "h", errOutOfRange) ||
           check(in.DeltaT, -8000, "<", "Delta t", "s", errOutOfRange) ||
           check(in.DeltaT, 8000, ">", "Delta t", "s", errOutOfRange) ||
           check(in.Height, -kHeightLimit, "<", "Height", "m", errOutOfRange) ||
           check(in.Height, kHeightLimit, ">", "Height", "m", errOutOfRange) ||
           check(in.Pressure, 0, "<", "Pressure", "bar(a)", kx::errPressLow) ||
           check(in.Pressure, 5, ">", "Pressure", "bar(a)", kx::errPressHigh) ||
           check(in.Temperature, -273, "<=", "Temperature", "\xB0" "C", kx::errTempLow) ||
           check(in.Temperature, 6000, ">", "Temperature", "\xB0" "C", kx::errTempHigh);
}

kx::spa::TPlace Place(const TInputs& in) {
    return {in.Longitude, in.Latitude, in.Height, in.Pressure * 1000, in.Temperature};
}

// Local standard time as a serial date.
double StandardTime(const TInputs& in) { return in.Time - (in.DaylightSaving ? 1.0 / 24 : 0); }

double JulianDay(const TInputs& in) { return StandardTime(in) - in.TimeZone / 24 + kSerialToJD; }

template <class Body>
double Frame(const char* name, unsigned char* ErrMsg, std::int32_t ErrMsgMax, std::int32_t* ErrCode, const TInputs& in,
             Body&& body) {
    return kx::PropertyFrame("KX_SOL_NREL", name, ErrMsg, ErrMsgMax, ErrCode,
                             [&](unsigned char* m, std::int32_t mx, std::int32_t& c) {
                                 if (Invalid(name, in, m, mx, c)) return 0.0;
                                 return body(m, mx, c);
                             });
}

double Position(const char* name, const TInputs& in, unsigned char* ErrMsg, std::int32_t ErrMsgMax,
                std::int32_t* ErrCode, double (*pick)(const kx::spa::TPosition&)) {
    return Frame(name, ErrMsg, ErrMsgMax, ErrCode, in, [&](unsigned char*, std::int32_t, std::int32_t&) {
        return pick(kx::spa::Position(JulianDay(in), in.DeltaT, Place(in)));
    });
}

enum class TEvent { Rise, Transit, Set };

// The event of the local day of Time, as a serial date in the same local
// time as Time (daylight saving included when it was given).
double Event(const char* name, const TInputs& in, TEvent event, unsigned char* ErrMsg, std::int32_t ErrMsgMax,
             std::int32_t* ErrCode) {
    return Frame(name, ErrMsg, ErrMsgMax, ErrCode, in, [&](unsigned char* m, std::int32_t mx, std::int32_t& c) {
        const double day = std::floor(StandardTime(in));
        kx::spa::TRiseTransitSet rts{};
        if (!kx::spa::RiseTransitSet(day + kSerialToJD, in.DeltaT, Place(in), rts)) {
            kx::SetMsg(m, mx, ShortString("KX_SOL_NREL_") + name + "; The sun does not rise or set on this day.");
            c = errNoRiseSet;
            return 0.0;
        }
        const double ut = event == TEvent::Rise ? rts.Rise : event == TEvent::Transit ? rts.Transit : rts.Set;
        double local = (ut + in.TimeZone) / 24;
        local -= std::floor(local);
        return day + local + (in.DaylightSaving ? 1.0 / 24 : 0);
    });
}

}  // namespace

#define KX_SOL_INPUTS {Longitude, Latitude, Time, TimeZone, DaylightSaving, DeltaT, Height, Pressure, Temperature}

KX_EXPORT double KX_SOL_NREL_AZ_(KX_SOL_NREL_PLACE_AND_TIME, unsigned char* ErrMsg, std::int32_t ErrMsgMax,
                                 std::int32_t* ErrCode) {
    return Position("AZ", KX_SOL_INPUTS, ErrMsg, ErrMsgMax, ErrCode, [](const auto& p) { return p.Azimuth; });
}
KX_EXPORT double KX_SOL_NREL_EL_(KX_SOL_NREL_PLACE_AND_TIME, unsigned char* ErrMsg, std::int32_t ErrMsgMax,
                                 std::int32_t* ErrCode) {
    return Position("EL", KX_SOL_INPUTS, ErrMsg, ErrMsgMax, ErrCode, [](const auto& p) { return 90 - p.Zenith; });
}
KX_EXPORT double KX_SOL_NREL_ZN_(KX_SOL_NREL_PLACE_AND_TIME, unsigned char* ErrMsg, std::int32_t ErrMsgMax,
                                 std::int32_t* ErrCode) {
    return Position("ZN", KX_SOL_INPUTS, ErrMsg, ErrMsgMax, ErrCode, [](const auto& p) { return p.Zenith; });
}
KX_EXPORT double KX_SOL_NREL_IN_(KX_SOL_NREL_PLACE_AND_TIME, double PlaneSlope, double PlaneAzimuth,
                                 unsigned char* ErrMsg, std::int32_t ErrMsgMax, std::int32_t* ErrCode) {
    const TInputs in KX_SOL_INPUTS;
    return Frame("IN", ErrMsg, ErrMsgMax, ErrCode, in, [&](unsigned char* m, std::int32_t mx, std::int32_t& c) {
        const ShortString lib("KX_SOL_NREL"), fn("IN");
        for (double v : {PlaneSlope, PlaneAzimuth})
            if (kx::CheckRange(v, -360, "<", lib, fn, "Plane Angle", "\xB0", errOutOfRange, m, mx, c) ||
                kx::CheckRange(v, 360, ">", lib, fn, "Plane Angle", "\xB0", errOutOfRange, m, mx, c))
                return 0.0;
        // The plane's azimuth counts eastward from north; the algorithm's
        // rotation counts westward from south.
        return kx::spa::Incidence(kx::spa::Position(JulianDay(in), in.DeltaT, Place(in)), PlaneSlope,
                                  PlaneAzimuth - 180);
    });
}
KX_EXPORT double KX_SOL_NREL_SR_(KX_SOL_NREL_PLACE_AND_TIME, unsigned char* ErrMsg, std::int32_t ErrMsgMax,
                                 std::int32_t* ErrCode) {
    return Event("SR", KX_SOL_INPUTS, TEvent::Rise, ErrMsg, ErrMsgMax, ErrCode);
}
KX_EXPORT double KX_SOL_NREL_ST_(KX_SOL_NREL_PLACE_AND_TIME, unsigned char* ErrMsg, std::int32_t ErrMsgMax,
                                 std::int32_t* ErrCode) {
    return Event("ST", KX_SOL_INPUTS, TEvent::Transit, ErrMsg, ErrMsgMax, ErrCode);
}
KX_EXPORT double KX_SOL_NREL_SS_(KX_SOL_NREL_PLACE_AND_TIME, unsigned char* ErrMsg, std::int32_t ErrMsgMax,
                                 std::int32_t* ErrCode) {
    return Event("SS", KX_SOL_INPUTS, TEvent::Set, ErrMsg, ErrMsgMax, ErrCode);
}
