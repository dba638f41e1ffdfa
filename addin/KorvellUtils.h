// Readers of worksheet ranges: a range of numbers into a value array, a
// two-row or two-column range into an x-y table, and a range of fractions
// (with or without a range of component names) into a composition array.
// Each reader asks the host for the range's values, checks shape and kind
// of every cell it uses, reports the first problem in the message and hands
// the host's arrays back exactly once.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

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

// A table of component names, found by a name as a person types it: both
// sides compared with a to z upper-cased and nothing else changed, the
// whole text against the whole name. The names are upper-cased once, when
// the add-in loads, into a small hash index, so a look-up costs one pass
// over the typed name instead of a pass over every name of the table.
// Where two names of a table read alike in upper case the first keeps the
// place, as a scan from the first name would find it.
class TComponentTable {
public:
    explicit TComponentTable(std::span<const char* const> Names);
    // Position of the name in the table; -1 when it is none of them.
    int Find(const ShortString& Name) const;
    std::size_t size() const { return folded_.size(); }

private:
    static constexpr std::size_t kSlots = 256;  // a power of two, over twice the largest table
    static std::uint32_t Hash(std::string_view Folded);
    std::vector<std::string> folded_;           // the names upper-cased, in table order
    std::array<std::int16_t, kSlots> slots_{};  // position + 1 of the name hashed there; 0 free
};

extern const TComponentTable KX_FG_VDI_Component_Table;
extern const TComponentTable KX_NG_ISO_Component_Table;
extern const TComponentTable KX_NG_LK_Component_Table;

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
