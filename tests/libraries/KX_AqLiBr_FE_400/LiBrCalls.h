// Calling the lithium bromide-water exports with a fraction-type text.
#pragma once

#include <cstdint>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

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

// An export as a row that the sweeps walk: its name, the letters of its
// numeric inputs and a call with those inputs and one fraction-type text
// (given for every text argument).
struct TLiBrRow {
    std::string name;
    std::vector<std::string> letters;
    std::function<TAnswer(const std::vector<double>&, const TText&)> call;
};
inline void PrintTo(const TLiBrRow& r, std::ostream* os) { *os << r.name; }

#define KX_LIBR_ROW_CALL(Call)                                                                           \
    [](const std::vector<double>& x, const TText& t) {                                                  \
        return Ask([&](unsigned char* m, std::int32_t mx, std::int32_t* c) { return Call; });            \
    }
#define KX_LIBR_ROW_D1S1(N, A, S1) TLiBrRow{#N, {#A}, KX_LIBR_ROW_CALL(N(x[0], t.b, m, mx, c))},
#define KX_LIBR_ROW_D1S2(N, A, S1, S2) TLiBrRow{#N, {#A}, KX_LIBR_ROW_CALL(N(x[0], t.b, t.b, m, mx, c))},
#define KX_LIBR_ROW_D2S1(N, A, B, S1) TLiBrRow{#N, {#A, #B}, KX_LIBR_ROW_CALL(N(x[0], x[1], t.b, m, mx, c))},
#define KX_LIBR_ROW_D3S1(N, A, B, C, S1) \
    TLiBrRow{#N, {#A, #B, #C}, KX_LIBR_ROW_CALL(N(x[0], x[1], x[2], t.b, m, mx, c))},
