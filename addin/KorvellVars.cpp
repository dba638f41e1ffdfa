#include "addin/KorvellVars.h"

namespace kx {

TkxxlFunctionList* GlobalFunctionList = nullptr;
ShortString AddInName;
std::string ModuleFileName;
std::string ModulePath;
std::string HelpFileName;

void KorvellVars_Initialize() { GlobalFunctionList = new TkxxlFunctionList(); }

void KorvellVars_Finalize() {
    delete GlobalFunctionList;  // with its records, last to first
    GlobalFunctionList = nullptr;
}

}  // namespace kx
