// Texts of the window: numbers read in the process's number format and the
// Windows-1252 code page of the system's texts, from and to Unicode.
#pragma once

#include <string_view>

// Reads a number the way the user types it: optional blanks, a sign,
// digits with at most one decimal separator (kx::FormatSettings), an
// optional exponent E or e with sign and digits, optional blanks. False for
// anything else, an empty text included, and for a value beyond the range
// of a double.
bool TryStrToFloat(std::string_view Text, double& Value);

// The Unicode code point of a Windows-1252 byte (the five unassigned bytes
// keep their own value, as the platform maps them).
char32_t Cp1252ToUnicode(unsigned char Byte);
// The Windows-1252 byte of a code point; '?' where the code page has none.
char UnicodeToCp1252(char32_t CodePoint);
