// Calling the lithium bromide-water exports with a fraction-type text.
#pragma once

#include <cstdint>
#include <string>

#include "libraries/aqueous/KX_AqLiBr_FE_400/KX_AqLiBr_FE_400.h"
#include "tests/libraries/KX_SW_EOS_400/AnswerForm.h"

// A length-prefixed text.
struct TText {
    unsigned char b[256];
    explicit TText(const std::string& s) {
        b[0] = static_cast<unsigned char>(s.size());
        for (std::size_t i = 0; i < s.size(); ++i) b[i + 1] = static_cast<unsigned char>(s[i]);
    }
};

using TLiBr1 = double (*)(double, const unsigned char*, unsigned char*, std::int32_t, std::int32_t*);
using TLiBr2 = double (*)(double, double, const unsigned char*, unsigned char*, std::int32_t, std::int32_t*);
using TLiBr3 = double (*)(double, double, double, const unsigned char*, unsigned char*, std::int32_t,
                          std::int32_t*);

inline TAnswer LiBr(TLiBr1 f, double a, const std::string& type) {
    const TText t(type);
    return Ask([&](unsigned char* m, std::int32_t mx, std::int32_t* c) { return f(a, t.b, m, mx, c); });
}
inline TAnswer LiBr(TLiBr2 f, double a, double b, const std::string& type) {
    const TText t(type);
    return Ask([&](unsigned char* m, std::int32_t mx, std::int32_t* c) { return f(a, b, t.b, m, mx, c); });
}
inline TAnswer LiBr(TLiBr3 f, double a, double b, double c, const std::string& type) {
    const TText t(type);
    return Ask([&](unsigned char* m, std::int32_t mx, std::int32_t* code) { return f(a, b, c, t.b, m, mx, code); });
}
