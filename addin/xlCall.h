// The add-in's road to the spreadsheet host: the callback "MdCallBack12"
// of the host's program module, found by name on the first call and kept,
// and the conversions between the system's single-byte texts and the
// host's counted UTF-16 texts (one Windows-1252 table).
#pragma once

#include <cstdint>
#include <initializer_list>

#include "core/SysString.h"
#include "platform/host/XlOper12.h"

namespace kx {

// A counted text buffer: the count and up to 255 characters.
using TxlOper12Str = XCHAR[256];

// Calls host function xlfn with count arguments; the host's code, or
// xlretFailed (32) when the host program has no callback (looked up again
// on the next call). operRes may be null when no answer is wanted.
std::int32_t Excel12v(std::int32_t xlfn, lpxlOper12 operRes, std::int32_t count, lpxlOper12* opers);
std::int32_t Excel12(std::int32_t xlfn, lpxlOper12 operRes, std::initializer_list<lpxlOper12> opers);
// Whether the host's callback can be found (and keeps it when it is).
bool HostCallbackAvailable();

// S into D: count, characters, and a terminating zero when there is room;
// nothing is written past unit 255.
void PStringToXL12Str(const ShortString& S, XCHAR* D);
// The first 255 characters of a counted host text; a null text is empty.
ShortString XL12StrToPString(const XCHAR* T);

// Unit start: the dispatch cache is cleared.
void xlCall_Initialize();
void xlCall_Finalize();

}  // namespace kx
