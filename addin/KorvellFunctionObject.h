// One worksheet function's registration record: the texts the host needs
// to register it, and the id the host answered.
#pragma once

#include <array>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/SysString.h"

namespace kx {

// The open sequence cannot go on: a text the host must receive whole does
// not fit its 255 characters, or the host answered what cannot be an id.
struct EOpenFailure : std::runtime_error {
    using std::runtime_error::runtime_error;
};

class TkxxlFunction {
public:
    std::string xModuleText;  // the add-in's full file name, never cut
    ShortString xProcedure;
    ShortString xTypeText;
    ShortString xFunctionText;
    ShortString xArgumentText;
    std::int32_t xMacrotype = 0;
    ShortString xCategory;
    ShortString xShortcutText;
    std::string xHelpTopic;  // the help file's full name, "!" and the topic
    ShortString xFunctionHelp;
    std::vector<ShortString> xArgumentHelp;
    std::int32_t Id = 0;
    // True once the host accepted the record with a number as its id.
    bool Registered = false;

    // Registers the record with 10 values and one per argument help. A host
    // answer that is not a number leaves the record unregistered; an id out
    // of the 32-bit range or a module or help text over 255 characters
    // throws EOpenFailure.
    void RegisterFunction();
};

}  // namespace kx
