#include "addin/KorvellFunctionListObject.h"

#include "addin/KorvellVars.h"
#include "addin/xlOper12Object.h"

namespace kx {

void TkxxlFunctionList::FillFunctionList() {
    // The 41 families register in this order; each joins at its place when
    // it is built:
    //  1 General, 2 WS IF97, 3 WS IA95, 4 SW EOS, 5 SW IA08, 6 SW MIT,
    //  7 NG ISO1, 8 NG ISO2, 9 GAS LK, 10 GAS SP, 11 FG VDI, 12 FG PTC,
    //  13 NH3 FE, 14 R22 FE, 15 R134a FE, 16 R123 FE, 17 R152a FE,
    //  18 R1234yf FE, 19 R1234zeE FE, 20 R290 FE, 21 AqLiBr FE, 22 AqNH3 FE,
    //  23 R32 FE, 24 NH3 WE, 25 R22 WE, 26 R134a WE, 27 R123 WE, 28 R152a WE,
    //  29 AqLiBr WE, 30 AqNH3 WE, 31 N2 FE, 32 O2 FE, 33 H2 FE, 34 Ar FE,
    //  35 CO2 FE, 36 SOL NREL, 37 VP1 WE, 38 FLOW, 39 Procedures, 40 Math,
    //  41 Economics.
    Fill_General_FunctionList(*this);
    Fill_WS_IF97_FunctionList(*this);
    Fill_WS_IA95_FunctionList(*this);
    Fill_SW_EOS_FunctionList(*this);
    Fill_SW_IA08_FunctionList(*this);
    Fill_SW_MIT_FunctionList(*this);
    Fill_NG_ISO1_FunctionList(*this);
    Fill_NG_ISO2_FunctionList(*this);
    Fill_GAS_LK_FunctionList(*this);
    Fill_GAS_SP_FunctionList(*this);
    Fill_FG_VDI_FunctionList(*this);
    Fill_FG_PTC_FunctionList(*this);
    Fill_NH3_FE_FunctionList(*this);
    Fill_R22_FE_FunctionList(*this);
    Fill_R134a_FE_FunctionList(*this);
    Fill_R123_FE_FunctionList(*this);
    Fill_R152a_FE_FunctionList(*this);
    Fill_R1234yf_FE_FunctionList(*this);
    Fill_R1234zeE_FE_FunctionList(*this);
    Fill_R290_FE_FunctionList(*this);
    Fill_AqLiBr_FE_FunctionList(*this);
    Fill_AqNH3_FE_FunctionList(*this);
    Fill_R32_FE_FunctionList(*this);
    Fill_NH3_WE_FunctionList(*this);
    Fill_R22_WE_FunctionList(*this);
    Fill_R134a_WE_FunctionList(*this);
    Fill_R123_WE_FunctionList(*this);
    Fill_R152a_WE_FunctionList(*this);
    Fill_AqLiBr_WE_FunctionList(*this);
    Fill_AqNH3_WE_FunctionList(*this);
    Fill_N2_FE_FunctionList(*this);
    Fill_O2_FE_FunctionList(*this);
    Fill_H2_FE_FunctionList(*this);
    Fill_Ar_FE_FunctionList(*this);
    Fill_CO2_FE_FunctionList(*this);
    Fill_SOL_NREL_FunctionList(*this);
    Fill_VP1_WE_FunctionList(*this);
    Fill_FLOW_FunctionList(*this);
    Fill_Proc_FunctionList(*this);
    Fill_Math_FunctionList(*this);
    Fill_Economics_FunctionList(*this);
}

void TkxxlFunctionList::AddRows(const char* Category, std::span<const TkxxlFunctionRow> Rows) {
    for (const TkxxlFunctionRow& row : Rows) {
        auto f = std::make_unique<TkxxlFunction>();
        f->xModuleText = ModuleFileName;
        f->xProcedure = row.Procedure;
        f->xTypeText = row.TypeText;
        f->xFunctionText = row.FunctionText ? row.FunctionText : row.Procedure;
        f->xArgumentText = row.ArgumentText;
        f->xMacrotype = 1;
        f->xCategory = Category;
        f->xHelpTopic = HelpFileName + "!" + std::to_string(row.Topic);
        f->xFunctionHelp = row.FunctionHelp;
        for (const char* h : row.ArgumentHelps) {
            if (!h) break;
            f->xArgumentHelp.emplace_back(h);
        }
        Add(std::move(f));
    }
}

void TkxxlFunctionList::RegisterAllFunctions() {
    for (std::int32_t i = 0; i < Count(); ++i) Items(i)->RegisterFunction();
}

void TkxxlFunctionList::UnRegisterAllFunctions() {
    TxlOper12 id;
    for (std::int32_t i = Count() - 1; i >= 0; --i) {
        TkxxlFunction* f = Items(i);
        if (!f->Registered) continue;
        id.SetNum(f->Id);
        xlOper12 answer{};
        answer.xltype = xltypeNil;
        Excel12(xlfUnregister, &answer, {id.thelpxlOper()});
        Excel12(xlFree, nullptr, {&answer});
        f->Registered = false;
    }
}

}  // namespace kx
