#include "SysUtils.h"

#include <cmath>
#include <charconv>
#include <cstdlib>
#include <cstring>

namespace kx {

TFormatSettings FormatSettings;

namespace {

// 17 significant digits (exact enough to round once more) and the decimal
// exponent of the leading digit.
struct Decimal {
    char digits[18];  // '0'..'9', no terminator needed beyond 17
    int exponent;     // value = 0.d1d2d3... * 10^(exponent+1)
};

Decimal ToDecimal(double a) {
    // to_chars is locale-independent: d.dddddddddddddddde[+-]XX
    char buf[40];
    auto res = std::to_chars(buf, buf + sizeof buf - 1, a, std::chars_format::scientific, 16);
    *res.ptr = 0;
    Decimal d{};
    d.digits[0] = buf[0];
    std::memcpy(d.digits + 1, buf + 2, 16);
    d.digits[17] = 0;
    d.exponent = std::atoi(std::strchr(buf, 'e') + 1);
    return d;
}

// Rounds the digit string half away from zero so that `keep` digits remain;
// a carry may add a leading digit (exponent grows by one).
void RoundDigits(Decimal& d, int keep) {
    if (keep >= 17) return;
    if (keep < 0) {
        for (char& c : d.digits) c = '0';
        d.digits[17] = 0;
        return;
    }
    bool up = d.digits[keep] >= '5';
    for (int i = keep; i < 17; ++i) d.digits[i] = '0';
    if (!up) return;
    int i = keep - 1;
    while (i >= 0 && d.digits[i] == '9') d.digits[i--] = '0';
    if (i >= 0) {
        ++d.digits[i];
    } else {
        std::memmove(d.digits + 1, d.digits, 16);
        d.digits[0] = '1';
        ++d.exponent;
    }
}

ShortString FloatToStrGeneral(double Value, int Precision, int Digits) {
    if (Precision < 1) Precision = 1;
    if (Precision > 17) Precision = 17;
    if (Digits < 0) Digits = 0;
    if (Digits > 4) Digits = 4;
    const double a = std::fabs(Value);
    if (a == 0) return "0";

    Decimal d = ToDecimal(a);
    RoundDigits(d, Precision);
    int last = Precision - 1;  // last significant digit that is not a trailing zero
    while (last > 0 && d.digits[last] == '0') --last;

    std::string out;
    if (std::signbit(Value)) out += '-';
    const int intDigits = d.exponent + 1;
    if (intDigits <= Precision && d.exponent >= -5) {
        // Fixed: the rounded value is below 10^Precision and at least 0.00001.
        if (intDigits <= 0) {
            out += '0';
            out += FormatSettings.DecimalSeparator;
            out.append(static_cast<std::size_t>(-intDigits), '0');
            out.append(d.digits, static_cast<std::size_t>(last + 1));
        } else {
            for (int i = 0; i < intDigits; ++i) out += i <= last ? d.digits[i] : '0';
            if (last >= intDigits) {
                out += FormatSettings.DecimalSeparator;
                out.append(d.digits + intDigits, static_cast<std::size_t>(last + 1 - intDigits));
            }
        }
        return out;
    }
    out += d.digits[0];
    if (last > 0) {
        out += FormatSettings.DecimalSeparator;
        out.append(d.digits + 1, static_cast<std::size_t>(last));
    }
    out += 'E';
    if (d.exponent < 0) out += '-';
    std::string e = std::to_string(std::abs(d.exponent));
    if (static_cast<int>(e.size()) < Digits) out.append(static_cast<std::size_t>(Digits) - e.size(), '0');
    out += e;
    return out;
}

}  // namespace

ShortString FloatToStr(double Value) { return FloatToStrF(Value, TFloatFormat::ffGeneral, 15, 0); }

ShortString FloatToStrF(double Value, TFloatFormat Format, int Precision, int Digits) {
    if (std::isnan(Value)) return "NAN";
    if (std::isinf(Value)) return Value > 0 ? "INF" : "-INF";
    if (Format == TFloatFormat::ffGeneral) return FloatToStrGeneral(Value, Precision, Digits);
    if (Precision < 1) Precision = 1;
    if (Precision > 17) Precision = 17;
    if (Digits < 0) Digits = 0;
    if (Digits > 18) Digits = 18;

    const bool negative = std::signbit(Value);
    const double a = std::fabs(Value);
    std::string out;
    if (a == 0) {
        out = "0";
        if (Digits) out += FormatSettings.DecimalSeparator + std::string(Digits, '0');
        return out;
    }

    Decimal d = ToDecimal(a);
    // Digits kept: at most Precision significant ones and at most Digits decimals.
    int keep = d.exponent + 1 + Digits;
    if (keep > Precision) keep = Precision;
    RoundDigits(d, keep);

    bool allZero = true;
    for (int i = 0; i < 17; ++i) allZero = allZero && d.digits[i] == '0';

    if (!allZero && d.exponent + 1 > Precision) {
        // Exponent notation: Precision significant digits, trailing zeros dropped.
        Decimal e = ToDecimal(a);
        RoundDigits(e, Precision);
        int last = Precision - 1;
        while (last > 0 && e.digits[last] == '0') --last;
        if (negative) out += '-';
        out += e.digits[0];
        if (last > 0) {
            out += FormatSettings.DecimalSeparator;
            out.append(e.digits + 1, static_cast<std::size_t>(last));
        }
        out += 'E';
        out += e.exponent < 0 ? '-' : '+';
        out += std::to_string(std::abs(e.exponent));
        return out;
    }

    if (negative && !allZero) out += '-';
    // Integer part.
    if (allZero || d.exponent < 0) {
        out += '0';
    } else {
        for (int i = 0; i <= d.exponent; ++i) out += i < 17 ? d.digits[i] : '0';
    }
    if (Digits) {
        out += FormatSettings.DecimalSeparator;
        for (int k = 1; k <= Digits; ++k) {
            int pos = d.exponent + k;  // index into digits of the k-th decimal
            out += (allZero || pos < 0 || pos >= 17) ? '0' : d.digits[pos];
        }
    }
    return out;
}

}  // namespace kx
