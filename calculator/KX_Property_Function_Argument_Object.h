// One argument of a registered property function: its caption and the
// property index that chooses its unit list and standard unit.
#pragma once

#include <cstdint>

#include "core/SysString.h"

class TKXPropertyFunctionArgument {
public:
    kx::ShortString XName;  // caption; also ends the message "Invalid value for "
    std::int32_t XUnit = 0;  // property index
};
