// Pieces of the export bodies shared by the aqueous-solution libraries.
#pragma once

#include <cmath>

#include "core/SysMath.h"
#include "core/SysString.h"

namespace kx {

// A NaN input is an invalid operation at its first comparison on the
// platform, so an export ends with code 1 and "; Unknown error." (the
// frame's answer to a trapped fault) instead of passing the range checks.
template <class... A>
void RejectNaN(A... a) {
    if ((std::isnan(a) || ...)) RaiseMathError();
}

// A length-prefixed text argument (fraction types).
inline ShortString Text(const unsigned char* s) { return ShortString::fromBuffer(s); }

}  // namespace kx
