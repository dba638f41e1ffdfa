// The add-in's registration records in registration order, the fill
// routines that append them family by family, and their registration and
// unregistration with the host. The list owns its records.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <span>

#include "addin/KorvellFunctionObject.h"
#include "core/SysClasses.h"

namespace kx {

// One record as a fill routine's table holds it: the texts, the help topic
// number and the argument helps (up to the first null).
struct TkxxlFunctionRow {
    const char* Procedure;
    const char* FunctionText;  // null: the same as Procedure
    const char* TypeText;
    const char* ArgumentText;
    std::int32_t Topic;
    const char* FunctionHelp;
    std::array<const char*, 24> ArgumentHelps;
};

class TkxxlFunctionList : public TObjectList<TkxxlFunction> {
public:
    // The fill routines of the families in their fixed order.
    void FillFunctionList();
    // Appends one record per row with the category, the add-in's file name
    // and help file, macro type 1 and no shortcut.
    void AddRows(const char* Category, std::span<const TkxxlFunctionRow> Rows);
    // First to last; stops at an EOpenFailure, which it passes on.
    void RegisterAllFunctions();
    // Last to first, every registered record; a record the host refused is
    // skipped. Each unregistered record is marked as no longer registered.
    void UnRegisterAllFunctions();
};

// The fill routines of the families built so far, in FillFunctionList order.
void Fill_General_FunctionList(TkxxlFunctionList& List);      // 1
void Fill_WS_IF97_FunctionList(TkxxlFunctionList& List);      // 2
void Fill_WS_IA95_FunctionList(TkxxlFunctionList& List);      // 3
void Fill_SW_EOS_FunctionList(TkxxlFunctionList& List);       // 4
void Fill_SW_IA08_FunctionList(TkxxlFunctionList& List);      // 5
void Fill_SW_MIT_FunctionList(TkxxlFunctionList& List);       // 6
void Fill_NG_ISO1_FunctionList(TkxxlFunctionList& List);      // 7
void Fill_NG_ISO2_FunctionList(TkxxlFunctionList& List);      // 8
void Fill_GAS_LK_FunctionList(TkxxlFunctionList& List);       // 9
void Fill_GAS_SP_FunctionList(TkxxlFunctionList& List);       // 10
void Fill_FG_VDI_FunctionList(TkxxlFunctionList& List);       // 11
void Fill_FG_PTC_FunctionList(TkxxlFunctionList& List);       // 12
void Fill_NH3_FE_FunctionList(TkxxlFunctionList& List);       // 13
void Fill_R22_FE_FunctionList(TkxxlFunctionList& List);       // 14
void Fill_R134a_FE_FunctionList(TkxxlFunctionList& List);     // 15
void Fill_R123_FE_FunctionList(TkxxlFunctionList& List);      // 16
void Fill_R152a_FE_FunctionList(TkxxlFunctionList& List);     // 17
void Fill_R1234yf_FE_FunctionList(TkxxlFunctionList& List);   // 18
void Fill_R1234zeE_FE_FunctionList(TkxxlFunctionList& List);  // 19
void Fill_R290_FE_FunctionList(TkxxlFunctionList& List);      // 20
void Fill_AqLiBr_FE_FunctionList(TkxxlFunctionList& List);    // 21
void Fill_AqNH3_FE_FunctionList(TkxxlFunctionList& List);     // 22
void Fill_R32_FE_FunctionList(TkxxlFunctionList& List);       // 23
void Fill_NH3_WE_FunctionList(TkxxlFunctionList& List);       // 24
void Fill_R22_WE_FunctionList(TkxxlFunctionList& List);       // 25
void Fill_R134a_WE_FunctionList(TkxxlFunctionList& List);     // 26
void Fill_R123_WE_FunctionList(TkxxlFunctionList& List);      // 27
void Fill_R152a_WE_FunctionList(TkxxlFunctionList& List);     // 28
void Fill_AqLiBr_WE_FunctionList(TkxxlFunctionList& List);    // 29
void Fill_AqNH3_WE_FunctionList(TkxxlFunctionList& List);     // 30
void Fill_N2_FE_FunctionList(TkxxlFunctionList& List);        // 31
void Fill_O2_FE_FunctionList(TkxxlFunctionList& List);        // 32
void Fill_H2_FE_FunctionList(TkxxlFunctionList& List);        // 33
void Fill_Ar_FE_FunctionList(TkxxlFunctionList& List);        // 34
void Fill_CO2_FE_FunctionList(TkxxlFunctionList& List);       // 35
void Fill_SOL_NREL_FunctionList(TkxxlFunctionList& List);     // 36
void Fill_VP1_WE_FunctionList(TkxxlFunctionList& List);       // 37
void Fill_FLOW_FunctionList(TkxxlFunctionList& List);         // 38
void Fill_Proc_FunctionList(TkxxlFunctionList& List);         // 39
void Fill_Math_FunctionList(TkxxlFunctionList& List);         // 40
void Fill_Economics_FunctionList(TkxxlFunctionList& List);    // 41

}  // namespace kx
