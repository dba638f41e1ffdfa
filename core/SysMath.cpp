#include "SysMath.h"

namespace kx {

void RaiseMathError() {
    FpClearFlags(kTrappedFlags);
    throw EMathError();
}

}  // namespace kx
