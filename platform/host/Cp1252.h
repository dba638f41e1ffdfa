// The one Windows-1252 table between the system's single-byte texts and the
// host's UTF-16: bytes 0x80..0x9F carry the typographic characters, every
// other byte is the code point of the same value. A UTF-16 unit without a
// byte of its own becomes "?".
#pragma once

#include <cstdint>

namespace kx::cp1252 {

// 0x80..0x9F; the five bytes the code page leaves undefined stand for the
// control code point of the same value, as the platform's conversion does.
inline constexpr char16_t kHigh[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

constexpr char16_t ToUtf16(unsigned char b) {
    return b >= 0x80 && b < 0xA0 ? kHigh[b - 0x80] : static_cast<char16_t>(b);
}

constexpr unsigned char FromUtf16(char16_t c) {
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return static_cast<unsigned char>(c);
    for (int i = 0; i < 32; ++i)
        if (kHigh[i] == c) return static_cast<unsigned char>(0x80 + i);
    return '?';
}

static_assert(ToUtf16(0xB0) == u'\u00B0' && FromUtf16(u'\u00B0') == 0xB0);
static_assert(ToUtf16(0x80) == u'\u20AC' && FromUtf16(u'\u20AC') == 0x80);
static_assert(FromUtf16(u'\u0080') == '?' && FromUtf16(u'\u4E00') == '?');

}  // namespace kx::cp1252
