#include "SysString.h"

namespace kx {

ShortString UpperCase(const ShortString& s) {
    std::string t = s.str();
    for (char& c : t)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return ShortString(t);
}

ShortString Trim(const ShortString& s) {
    std::string_view v = s.view();
    while (!v.empty() && static_cast<unsigned char>(v.front()) <= 0x20) v.remove_prefix(1);
    while (!v.empty() && static_cast<unsigned char>(v.back()) <= 0x20) v.remove_suffix(1);
    return ShortString(v);
}

}  // namespace kx
