/*
 * Decides whether a text is a number by turning the process's decimal separator into a point and
 * letting from_chars, which ignores the locale, parse all of it.
 */
#include "addin/KX_Validators.h"

#include <charconv>
#include <string>

#include "core/SysUtils.h"

namespace kx {

bool IsValidFloatText(const ShortString& Text, double* Value) {
    std::string s = Trim(Text).str();
    if (s.empty()) return false;
    const char sep = FormatSettings.DecimalSeparator;
    for (char& c : s) {
        if (c == sep) {
            c = '.';
        } else if (c == '.' || !(std::isdigit(static_cast<unsigned char>(c)) || c == '+' || c == '-' || c == 'e' ||
                                  c == 'E')) {
            return false;  // the other separator, letters such as inf or nan, blanks inside
        }
    }
    const char* b = s.data();
    if (*b == '+') ++b;
    double v = 0;
    auto r = std::from_chars(b, s.data() + s.size(), v);
    // Leftover characters, as in 1e5e, or a number out of double's range refuse the text and leave
    // Value untouched.
    if (r.ec != std::errc() || r.ptr != s.data() + s.size()) return false;
    if (Value) *Value = v;
    return true;
}

}  // namespace kx
