// Readers of worksheet ranges: a range of numbers into a value array, a
// two-row or two-column range into an x-y table, and a range of fractions
// (with or without a range of component names) into a composition array.
// Each reader asks the host for the range's values, checks shape and kind
// of every cell it uses, reports the first problem in the message and hands
// the host's arrays back exactly once.
#pragma once

#include <cstdint>
#include <span>
#include <stdexcept>

#include "addin/xlCall.h"
#include "core/KX_1DArrayObject.h"
#include "core/KX_1DTableObject.h"
#include "core/SysString.h"

namespace kx {

// Composition arrays in percent, in the order of the name tables below.
using TKX_FG_VDI_Comp = double[8];
using TKX_NG_ISO1_Comp = double[58];
using TKX_NG_ISO2_Comp = double[58];
using TKX_NG_LK_Comp = double[56];

extern const char* const KX_FG_VDI_Component_Names[8];
extern const char* const KX_NG_ISO_Component_Names[58];
extern const char* const KX_NG_LK_Component_Names[56];

// Position of the name in the table, comparing with a to z upper-cased and
// nothing else changed; -1 when it is none of them.
int FindComponent(const ShortString& Name, std::span<const char* const> Table);

// A range of more than 255 cells: the one failure that leaves a reader as
// an exception (the worksheet function's text for unexpected failures).
struct ERangeTooLarge : std::runtime_error {
    ERangeTooLarge() : std::runtime_error("range of more than 255 cells") {}
};

// Messages: Origin + "; ..." for the 1-D readers, Prefix + "..." for the
// composition readers; empty on success.
void ConvertExcelRangeTo1DArray(lpxlOper12 Range, TD1Array& Arr, const ShortString& Origin, unsigned char* ErrMsg,
                                std::int32_t ErrMsgMax);
void ConvertExcelRangeTo1DTable(lpxlOper12 Range, TD1Table& Table, const ShortString& Origin,
                                unsigned char* ErrMsg, std::int32_t ErrMsgMax);
void ConvertExcelRangeTo_KX_FG_VDI_Comp(lpxlOper12 Components, lpxlOper12 Composition, TKX_FG_VDI_Comp& Comp,
                                        const ShortString& Prefix, unsigned char* ErrMsg, std::int32_t ErrMsgMax);
void ConvertExcelRangeTo_KX_NG_ISO1_Comp(lpxlOper12 Components, lpxlOper12 Composition, TKX_NG_ISO1_Comp& Comp,
                                         const ShortString& Prefix, unsigned char* ErrMsg, std::int32_t ErrMsgMax);
void ConvertExcelRangeTo_KX_NG_ISO2_Comp(lpxlOper12 Components, lpxlOper12 Composition, TKX_NG_ISO2_Comp& Comp,
                                         const ShortString& Prefix, unsigned char* ErrMsg, std::int32_t ErrMsgMax);
void ConvertExcelRangeTo_KX_NG_LK_Comp(lpxlOper12 Components, lpxlOper12 Composition, TKX_NG_LK_Comp& Comp,
                                       const ShortString& Prefix, unsigned char* ErrMsg, std::int32_t ErrMsgMax);

}  // namespace kx
