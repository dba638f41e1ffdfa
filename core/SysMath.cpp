#include "SysMath.h"

namespace kx {

void RaiseMathError() { throw EMathError(); }

}  // namespace kx
