#include "addin/xlCall.h"

#include <dlfcn.h>

#include <vector>

#include "platform/host/Cp1252.h"

namespace kx {

namespace {

TMdCallBack12 Callback = nullptr;

}  // namespace

void xlCall_Initialize() { Callback = nullptr; }
void xlCall_Finalize() { Callback = nullptr; }

bool HostCallbackAvailable() {
    if (!Callback) {
        // The host's own program module and what it loaded into the global
        // scope; never a module found through a search path.
        void* program = dlopen(nullptr, RTLD_LAZY);
        if (program) {
            Callback = reinterpret_cast<TMdCallBack12>(dlsym(program, kMdCallBack12Name));
            dlclose(program);
        }
    }
    return Callback != nullptr;
}

std::int32_t Excel12v(std::int32_t xlfn, lpxlOper12 operRes, std::int32_t count, lpxlOper12* opers) {
    if (!HostCallbackAvailable()) return xlretFailed;
    return Callback(xlfn, count, opers, operRes);
}

std::int32_t Excel12(std::int32_t xlfn, lpxlOper12 operRes, std::initializer_list<lpxlOper12> opers) {
    std::vector<lpxlOper12> args(opers);
    return Excel12v(xlfn, operRes, static_cast<std::int32_t>(args.size()), args.data());
}

void PStringToXL12Str(const ShortString& S, XCHAR* D) {
    const std::size_t n = S.size();
    for (std::size_t i = 0; i < n; ++i) D[i + 1] = cp1252::ToUtf16(static_cast<unsigned char>(S[i]));
    D[0] = static_cast<XCHAR>(n);
    if (n < 255) D[n + 1] = 0;
}

ShortString XL12StrToPString(const XCHAR* T) {
    if (!T) return {};
    const std::size_t n = T[0] > 255 ? 255 : T[0];
    char buf[255];
    for (std::size_t i = 0; i < n; ++i) buf[i] = static_cast<char>(cp1252::FromUtf16(T[i + 1]));
    return ShortString(std::string_view(buf, n));
}

}  // namespace kx
