// The gas and flue-gas libraries as the add-in loaded them beside itself:
// their functions looked up by name, so that a test can compare a cell
// with the library's own answer.
#pragma once

#include <dlfcn.h>

#include <cstdint>
#include <cstdio>
#include <string>

namespace korvell_test {

inline void* LibraryFunction(const char* library, const std::string& name) {
    std::string dir = KORVELL_LIBRARY;
    dir.resize(dir.rfind('/') + 1);
    void* h = dlopen((dir + "lib" + library + ".so").c_str(), RTLD_NOW);
    return h ? dlsym(h, name.c_str()) : nullptr;
}

// A library call's value and message.
struct TLibCall {
    double value = 0;
    std::string msg;
};
template <class F>
TLibCall Direct(F f) {
    unsigned char m[256] = {0};
    std::int32_t code = 0;
    TLibCall r;
    r.value = f(m, &code);
    r.msg.assign(reinterpret_cast<const char*>(m + 1), m[0]);
    return r;
}

// A number as the host reads it back exactly.
inline std::string Num(double v) {
    char b[64];
    std::snprintf(b, sizeof b, "%.17g", v);
    return b;
}

}  // namespace korvell_test
