// The add-in's process-wide state, created when the library is loaded and
// freed when it is unloaded.
#pragma once

#include <string>

#include "addin/KorvellFunctionListObject.h"
#include "core/SysString.h"

namespace kx {

extern TkxxlFunctionList* GlobalFunctionList;
extern ShortString AddInName;     // "Korvex Add-In"
// Full file names, never cut: a record that the host cannot receive whole
// fails the open sequence instead (see TkxxlFunction::RegisterFunction).
extern std::string ModuleFileName;  // the add-in module
extern std::string ModulePath;      // its folder, with the trailing separator
extern std::string HelpFileName;    // ModulePath + "Korvell.chm"

void KorvellVars_Initialize();
void KorvellVars_Finalize();

}  // namespace kx
