// The entry points the host calls around the add-in's life, and the one
// place where the add-in's units start and end.
#include <dlfcn.h>

#include <cstdio>

#include "addin/Korvell.h"
#include "addin/KorvellVars.h"
#include "addin/xlCall.h"
#include "core/PropertyListObject.h"
#include "helmholtz/ModuleUnits.h"

namespace kx {

namespace {

bool AddInOpened = false;

// The add-in manager's answer, and the name it shows.
xlOper12 ManagerInfo{};
XCHAR KorvellText[] = {7, u'K', u'o', u'r', u'v', u'e', u'l', u'l'};

void AddInMain_Initialize() { AddInName = "Korvex Add-In"; }
void AddInMain_Finalize() {}

// Unit start in the order of the units; ends in reverse at unload.
TModuleUnits Units{
    {xlCall_Initialize, xlCall_Finalize},
    {PropertyListObject_Initialize, PropertyListObject_Finalize},
    {KorvellVars_Initialize, KorvellVars_Finalize},
    {AddInMain_Initialize, AddInMain_Finalize},
};

void SetAddInPaths() {
    Dl_info info{};
    if (dladdr(reinterpret_cast<void*>(&SetAddInPaths), &info) && info.dli_fname) ModuleFileName = info.dli_fname;
    const auto slash = ModuleFileName.rfind('/');
    ModulePath = slash == std::string::npos ? std::string() : ModuleFileName.substr(0, slash + 1);
    HelpFileName = ModulePath + "Korvell.chm";
}

void OpenAddIn() {
    // Without the host's callback nothing can be registered: the open fails
    // and a later xlAutoOpen tries again.
    if (!HostCallbackAvailable()) throw EOpenFailure("the host program has no callback " + std::string(kMdCallBack12Name));
    SetAddInPaths();
    GlobalFunctionList->FillFunctionList();
    GlobalFunctionList->RegisterAllFunctions();
}

}  // namespace

}  // namespace kx

using namespace kx;

// "xlcall32" is not loaded here: the add-in calls nothing in it (it reaches
// the host through the callback alone), and loading it by a searched name
// would let any file of that name on the search path into the process.
KX_EXPORT std::int32_t xlAutoOpen() {
    if (AddInOpened) return 1;
    try {
        OpenAddIn();
        AddInOpened = true;
        return 1;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s: the add-in could not be opened: %s\n", AddInName.str().c_str(), e.what());
    } catch (...) {
        std::fprintf(stderr, "%s: the add-in could not be opened\n", AddInName.str().c_str());
    }
    // Undo what was done, so that a later open starts afresh.
    try {
        GlobalFunctionList->UnRegisterAllFunctions();
    } catch (...) {
    }
    GlobalFunctionList->Clear();
    return 0;
}

KX_EXPORT std::int32_t xlAutoClose() {
    if (AddInOpened) {
        try {
            GlobalFunctionList->UnRegisterAllFunctions();
        } catch (...) {
        }
    }
    return 1;
}

// Stand-in of the information box: the text goes to the standard output.
KX_EXPORT std::int32_t xlAutoAdd() {
    std::printf("%s is added.\n", AddInName.str().c_str());
    return 1;
}

KX_EXPORT std::int32_t xlAutoRemove() {
    std::printf("%s is removed.\n", AddInName.str().c_str());
    return 1;
}

KX_EXPORT lpxlOper12 xlAddInManagerInfo12(lpxlOper12 Action) {
    const bool one = Action && ((Action->xltype == xltypeInt && Action->val.w == 1) ||
                                (Action->xltype == xltypeNum && Action->val.num == 1.0));
    ManagerInfo = xlOper12{};
    if (one) {
        ManagerInfo.xltype = xltypeStr;
        ManagerInfo.val.str = KorvellText;
    } else {
        ManagerInfo.xltype = xltypeErr;
        ManagerInfo.val.err = xlerrValue;
    }
    return &ManagerInfo;
}

// The add-in hands the host only its own static records and never asks for
// them back: there is nothing to free.
KX_EXPORT void xlAutoFree12(lpxlOper12) {}
