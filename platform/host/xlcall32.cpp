#include "platform/host/xlcall32.h"

#include "core/PropertyFrame.h"

KX_EXPORT std::int32_t XLCallVer() { return 0x0C00; }
