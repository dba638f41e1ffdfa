#include "calculator/CalculatorText.h"

#include <charconv>
#include <cmath>
#include <string>

#include "core/SysUtils.h"

bool TryStrToFloat(std::string_view Text, double& Value) {
    std::size_t b = 0, e = Text.size();
    while (b < e && Text[b] == ' ') ++b;
    while (e > b && Text[e - 1] == ' ') --e;
    const std::string_view t = Text.substr(b, e - b);
    std::string plain;  // the text with "." as the point and no "+" signs
    std::size_t i = 0;
    auto digits = [&] {
        std::size_t n = 0;
        while (i < t.size() && t[i] >= '0' && t[i] <= '9') plain += t[i++], ++n;
        return n;
    };
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) {
        if (t[i] == '-') plain += '-';
        ++i;
    }
    std::size_t mantissa = digits();
    if (i < t.size() && t[i] == kx::FormatSettings.DecimalSeparator) {
        if (mantissa == 0) plain += '0';  // ".5" reads as "0.5"
        plain += '.';
        ++i;
        mantissa += digits();
    }
    if (mantissa == 0) return false;
    if (i < t.size() && (t[i] == 'E' || t[i] == 'e')) {
        plain += 'e';
        ++i;
        if (i < t.size() && (t[i] == '+' || t[i] == '-')) {
            if (t[i] == '-') plain += '-';
            ++i;
        }
        if (digits() == 0) return false;
    }
    if (i != t.size()) return false;
    double v = 0;
    auto r = std::from_chars(plain.data(), plain.data() + plain.size(), v);
    if (r.ec != std::errc() || r.ptr != plain.data() + plain.size() || !std::isfinite(v)) return false;
    Value = v;
    return true;
}

namespace {
// 0x80 to 0x9F of Windows-1252.
constexpr char16_t kHigh[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};
}  // namespace

char32_t Cp1252ToUnicode(unsigned char Byte) { return Byte >= 0x80 && Byte <= 0x9F ? kHigh[Byte - 0x80] : Byte; }

char UnicodeToCp1252(char32_t CodePoint) {
    if (CodePoint < 0x80 || (CodePoint >= 0xA0 && CodePoint <= 0xFF)) return static_cast<char>(CodePoint);
    for (int i = 0; i < 32; ++i)
        if (kHigh[i] == CodePoint) return static_cast<char>(0x80 + i);
    return '?';
}
