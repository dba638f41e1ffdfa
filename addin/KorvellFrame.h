// The frame every worksheet function follows: one static result record
// for the host (a number, a text or an array of up to 8 cells), the checks
// of unit and fraction-type texts, the conversions to and from the
// libraries' standard units, and the protected call around each body.
#pragma once

#include <cstdint>
#include <string_view>

#include "addin/xlCall.h"
#include "core/SysString.h"

namespace kx {

// The single result of the add-in, valid until the next worksheet call.
extern xlOper12 xlResult;
extern TxlOper12Str xlResultStr;
extern xlOper12 xlResultArray[8];

// The number, or the message as text when there is one.
void SetxlNumOper(double Value, const ShortString& Msg);
// The message when there is one, else the text.
void SetxlStrOper(const ShortString& Text, const ShortString& Msg);
// The 8 flue gas fractions (order "N2", "O2", "Ar", "Ne", "H2O", "CO2",
// "CO", "SO2") as an array: all 8 in that order when Components is no
// range, else the named ones in the range's order (at most 8); a row when
// Row is true, else a column; every cell the message when there is one.
void SetxlFGVDICompOper(const double (&Comp)[8], lpxlOper12 Components, bool Row, const ShortString& Origin,
                        const ShortString& Msg);

// True when the unit is empty (the standard unit) or a unit of the
// property; otherwise Origin + "; <unit> is not a valid  unit for
// <property>." in the message. Does nothing when the message is not empty.
bool CheckUnitForProperty(const ShortString& Unit, std::int32_t PropertyIndex, const ShortString& Origin,
                          unsigned char* ErrMsg, std::int32_t ErrMsgMax);
// Cleans the fraction type (default when empty, upper-cased, trimmed) and
// accepts "MOL%" and "MASS%"; else the message and code 17.
void CheckFractionType(const ShortString& Default, ShortString& FractionType, const ShortString& Origin,
                       unsigned char* ErrMsg, std::int32_t ErrMsgMax, std::int32_t& ErrCode);
// An empty unit leaves the value as it is.
double ToStandardUnit(double Value, const ShortString& Unit);
double FromStandardUnit(double Value, const ShortString& Unit);

// A worksheet text argument: the host's byte-counted string, copied.
inline ShortString ArgText(const unsigned char* s) { return ShortString::fromBuffer(s); }

// The state of one worksheet call: its origin, its message buffer (which a
// library writes directly) and its code.
class TWorksheetCall {
public:
    explicit TWorksheetCall(const char* origin, const char* unknownError = nullptr)
        : Origin(origin), UnknownError(unknownError) {}

    const char* Origin;        // begins the frame's own messages
    const char* UnknownError;  // the text for a fault; null: Origin + "; Unknown error."
    unsigned char ErrMsg[256] = {0};
    std::int32_t ErrCode = 0;

    bool Ok() const { return ErrMsg[0] == 0; }
    ShortString Msg() const { return ShortString::fromBuffer(ErrMsg); }
    void SetMessage(const ShortString& s) { SetMsg(ErrMsg, 255, s); }
    // Origin + text.
    void Fail(std::string_view text) { SetMessage(ShortString(Origin) + text); }
    // Checks one unit while the message is empty.
    void Unit(const ShortString& unit, std::int32_t property) {
        if (Ok()) CheckUnitForProperty(unit, property, Origin, ErrMsg, 255);
    }
};

// Runs body(call) in the frame: an exception or a floating-point fault in
// the body gives result 0 and Origin + "; Unknown error."; then the number
// (or the message) goes into xlResult, whose address is returned.
template <class Body>
lpxlOper12 NumberFunction(const char* Origin, Body&& body) noexcept;
// The same for a text result: body returns a ShortString.
template <class Body>
lpxlOper12 TextFunction(const char* Origin, Body&& body) noexcept;

// Shared by the frames: true when the body ran without a fault.
bool RunProtected(TWorksheetCall& call, void (*run)(void*), void* ctx) noexcept;

// The frame of a function answering 8 flue gas fractions: body(call, comp)
// fills comp; the array shows the cells that Components names (all 8 when
// it is no range), every cell the message when there is one.
template <class Body>
lpxlOper12 CompositionFunction(TWorksheetCall& call, lpxlOper12 Components, bool Row, Body&& body) noexcept {
    double comp[8] = {};
    auto run = [&]() { body(call, comp); };
    if (!RunProtected(call, [](void* c) { (*static_cast<decltype(run)*>(c))(); }, &run))
        for (double& c : comp) c = 0;
    SetxlFGVDICompOper(comp, Components, Row, call.Origin, call.Msg());
    return &xlResult;
}

// The number frame for a call whose origin texts are set by the caller.
template <class Body>
lpxlOper12 NumberFunction(TWorksheetCall& call, Body&& body) noexcept {
    double result = 0;
    auto run = [&]() { result = body(call); };
    if (!RunProtected(call, [](void* c) { (*static_cast<decltype(run)*>(c))(); }, &run)) result = 0;
    SetxlNumOper(result, call.Msg());
    return &xlResult;
}

template <class Body>
lpxlOper12 NumberFunction(const char* Origin, Body&& body) noexcept {
    TWorksheetCall call(Origin);
    return NumberFunction(call, static_cast<Body&&>(body));
}

template <class Body>
lpxlOper12 TextFunction(const char* Origin, Body&& body) noexcept {
    TWorksheetCall call(Origin);
    ShortString result;
    auto run = [&]() { result = body(call); };
    if (!RunProtected(call, [](void* c) { (*static_cast<decltype(run)*>(c))(); }, &run)) result = ShortString();
    SetxlStrOper(result, call.Msg());
    return &xlResult;
}

}  // namespace kx
