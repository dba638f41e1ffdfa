// Exports of the add-in Korvell: the entry points the host calls around
// its life, then the worksheet functions of each family in registration
// order (the exported procedure names; two flow functions show another
// name in the worksheet). Every worksheet function returns the address of
// the add-in's one result record.
#pragma once

#include "core/PropertyFrame.h"
#include "platform/host/XlOper12.h"

// Each list takes the name of a macro and applies it once per entry, so code generated from one
// list stays in step: KORVELL_MATH_FUNCTIONS(F) becomes F(KX_1D_Interpol) F(KX_1D_Pol). Nothing
// separates the entries, so the macro passed in must supply its own semicolon or comma. This list
// stands apart because the host calls these names itself; they are not worksheet functions.
#define KORVELL_ENTRY_POINTS(X) \
    X(xlAutoOpen)               \
    X(xlAutoClose)              \
    X(xlAutoAdd)                \
    X(xlAutoRemove)             \
    X(xlAddInManagerInfo12)     \
    X(xlAutoFree12)

// Every line but the last ends in a backslash, which must be its final character. A // comment
// inside a list would swallow the entries after it, since lines are joined before comments are
// removed.
#define KORVELL_GENERAL_FUNCTIONS(X) \
    X(KX_Unit_Conversion)            \
    X(KX_Version_Number)             \
    X(KX_Version)                    \
    X(KX_Function_Count)             \
    X(KX_G_IEC)                      \
    X(KX_G_ASME)                     \
    X(KX_R)                          \
    X(KX_NA)                         \
    X(KX_e)                          \
    X(KX_F)                          \
    X(KX_k)                          \
    X(KX_sigma)

#define KORVELL_SOL_NREL_FUNCTIONS(X) \
    X(KX_SOL_NREL_AZ)                 \
    X(KX_SOL_NREL_EL)                 \
    X(KX_SOL_NREL_ZN)                 \
    X(KX_SOL_NREL_IN)                 \
    X(KX_SOL_NREL_SR)                 \
    X(KX_SOL_NREL_ST)                 \
    X(KX_SOL_NREL_SS)

// The names are passed on as tokens, so their case counts: KX_FLOW_Re must be spelled exactly like
// the function it stands for.
#define KORVELL_FLOW_FUNCTIONS(X) \
    X(KX_FLOW_DEV_ABBR)           \
    X(KX_FLOW_DEV_DESCR)          \
    X(KX_FLOW_ALPHA)              \
    X(KX_FLOW_D_TO_D20)           \
    X(KX_FLOW_D20_TO_D)           \
    X(KX_FLOW_BETA)               \
    X(KX_FLOW_EPS)                \
    X(KX_FLOW_Re)                 \
    X(KX_FLOW_Re_D)               \
    X(KX_FLOW_C_MEAS)             \
    X(KX_FLOW_C_CAL)              \
    X(KX_FLOW_C)                  \
    X(KX_FLOW_M_CAL)              \
    X(KX_FLOW_M)                  \
    X(KX_FLOW_Check)              \
    X(KX_FLOW_PLOSS)              \
    X(KX_FLOW_DM)                 \
    X(KX_FLOW_MVD)                \
    X(KX_FLOW_LH_DIN_DT)          \
    X(KX_FLOW_LH_API_DPT)

#define KORVELL_PROC_FUNCTIONS(X) \
    X(KX_AIRCOMP)                 \
    X(KX_AIR_TwbTdbBRH)           \
    X(KX_AIR_RHTdbTdew)           \
    X(KX_AIR_RHTdbTwbB)           \
    X(KX_AIR_AHTdbTwbB)           \
    X(KX_AIR_MRTdbTwbB)           \
    X(KX_AIR_AHTdbBRH)            \
    X(KX_AIR_MRTdbBRH)            \
    X(KX_AIR_TdewTdbBRH)          \
    X(KX_NGBurner_MB)             \
    X(KX_NGO2_AIRFLOW)            \
    X(KX_FG_Chiller_X_Out)        \
    X(KX_FG_Chiller_M_Out)        \
    X(KX_FG_Chiller_T_Out)        \
    X(KX_FG_Chiller_Q)

#define KORVELL_MATH_FUNCTIONS(X) \
    X(KX_1D_Interpol)             \
    X(KX_1D_Pol)

// An entry appended after the last one needs a backslash added to the line before it.
#define KORVELL_ECONOMICS_FUNCTIONS(X) \
    X(KX_ECO_NPV)                      \
    X(KX_ECO_VIR)                      \
    X(KX_ECO_IRR)
