/*
 * Turns the outcome of a worksheet call into the record handed to the host, and guards the call
 * while it runs. A body runs under RunProtected, which turns an exception or a floating-point
 * fault into a message; the setters then write the value or, when there is a message, that text
 * instead. The results live in the static records below, so a new answer overwrites the previous
 * one. The unit and fraction-type checks report through the message buffer their caller passes.
 */
#include "addin/KorvellFrame.h"

#include <exception>

#include "addin/KorvellUtils.h"
#include "core/PropertyListObject.h"
#include "core/SysMath.h"

namespace kx {

xlOper12 xlResult{};
// xlResult only points to this buffer and to the array below, so both must be static to outlive
// the return to the host.
TxlOper12Str xlResultStr{};
xlOper12 xlResultArray[8]{};

void SetxlNumOper(double Value, const ShortString& Msg) {
    if (Msg.empty()) {
        xlResult = xlOper12{};
        xlResult.xltype = xltypeNum;
        xlResult.val.num = Value;
    } else {
        SetxlStrOper(ShortString(), Msg);
    }
}

void SetxlStrOper(const ShortString& Text, const ShortString& Msg) {
    PStringToXL12Str(Msg.empty() ? Text : Msg, xlResultStr);
    // The whole record is reset because the previous call may have left another type in the union.
    xlResult = xlOper12{};
    xlResult.xltype = xltypeStr;
    xlResult.val.str = xlResultStr;
}

void SetxlFGVDICompOper(const double (&Comp)[8], lpxlOper12 Components, bool Row, const ShortString& Origin,
                        const ShortString& MsgIn) {
    try {
        ShortString msg = MsgIn;
        // Entry p is the index in Comp of the fraction shown in cell p. Without a range it stays
        // the identity; the names CO2 and N2 give 5 and 0 with n = 2.
        int cells[8] = {0, 1, 2, 3, 4, 5, 6, 7};
        std::int32_t n = 8;
        if (Components && (Components->xltype == xltypeSRef || Components->xltype == xltypeMulti)) {
            xlOper12 arr{};
            xlOper12 type{};
            type.xltype = xltypeInt;
            type.val.w = xltypeMulti;
            if (Excel12(xlCoerce, &arr, {Components, &type}) != xlretSuccess || arr.xltype != xltypeMulti) {
                SetxlStrOper(ShortString(), Origin + "; Error during conversion of component range.");
                return;
            }
            // Hands the coerced array back on every way out from here, early returns and
            // exceptions included.
            struct Release {
                xlOper12* a;
                ~Release() { Excel12(xlFree, nullptr, {a}); }
            } release{&arr};
            const std::int32_t rows = arr.val.array.rows, columns = arr.val.array.columns;
            if (rows != 1 && columns != 1) {
                SetxlStrOper(ShortString(), Origin + "; The component shall be a single row or column.");
                return;
            }
            if (std::int64_t(rows) * columns > 8) {
                // The result has 8 cells: more names cannot be answered.
                SetxlStrOper(ShortString(), Origin + "; At most 8 components can be returned.");
                return;
            }
            n = rows * columns;
            for (std::int32_t p = 0; p < n; ++p) {
                const xlOper12& cell = arr.val.array.lparray[p];
                if (cell.xltype != xltypeStr) {
                    // The loop goes on after a bad cell, so the message names the last bad one and
                    // replaces MsgIn.
                    msg = Origin + "; Component " + std::string_view(std::to_string(p + 1)) + " is not a valid string.";
                    continue;
                }
                const ShortString name = XL12StrToPString(cell.val.str);
                const int k = KX_FG_VDI_Component_Table.Find(name);
                if (k < 0) {
                    msg = Origin + "; " + name + " is not a valid component name.";
                } else {
                    cells[p] = k;
                }
            }
        }
        // One text buffer serves the whole array: with a message, each cell points to it.
        if (!msg.empty()) PStringToXL12Str(msg, xlResultStr);
        for (std::int32_t i = 0; i < n; ++i) {
            xlResultArray[i] = xlOper12{};
            if (msg.empty()) {
                xlResultArray[i].xltype = xltypeNum;
                xlResultArray[i].val.num = Comp[cells[i]];
            } else {
                xlResultArray[i].xltype = xltypeStr;
                xlResultArray[i].val.str = xlResultStr;
            }
        }
        xlResult = xlOper12{};
        xlResult.xltype = xltypeMulti;
        xlResult.val.array.lparray = xlResultArray;
        xlResult.val.array.rows = Row ? 1 : n;
        xlResult.val.array.columns = Row ? n : 1;
    } catch (...) {
        SetxlStrOper(ShortString(), "Unexpected error in SetxlFGVDICompOper.");
    }
}

bool CheckUnitForProperty(const ShortString& Unit, std::int32_t PropertyIndex, const ShortString& Origin,
                          unsigned char* ErrMsg, std::int32_t ErrMsgMax) {
    // An earlier message is kept, so a chain of unit checks reports the first failure.
    if (!MsgEmpty(ErrMsg)) return false;
    if (Unit.empty()) return true;
    try {
        if (GlobalPropertyList->IsValidUnitForBaseProperty(Unit, PropertyIndex)) return true;
        SetMsg(ErrMsg, ErrMsgMax,
               Origin + "; " + Unit + " is not a valid  unit for " +
                   GlobalPropertyList->GetPropertyNameFromIndex(PropertyIndex) + ".");
    } catch (...) {
        SetMsg(ErrMsg, ErrMsgMax, Origin + "; Unknown error during unit conversion of " + Unit + ".");
    }
    return false;
}

// Unlike CheckUnitForProperty this clears the message, so it has to run before the unit checks or
// their message is lost. The text " mol% " becomes "MOL%".
void CheckFractionType(const ShortString& Default, ShortString& FractionType, const ShortString& Origin,
                       unsigned char* ErrMsg, std::int32_t ErrMsgMax, std::int32_t& ErrCode) {
    ErrCode = 0;
    ClearMsg(ErrMsg);
    if (FractionType.empty()) FractionType = Default;
    FractionType = Trim(UpperCase(FractionType));
    if (!(FractionType == "MOL%") && !(FractionType == "MASS%")) {
        SetMsg(ErrMsg, ErrMsgMax, Origin + "; " + FractionType + " is not a valid fraction type.");
        ErrCode = 17;
    }
}

double ToStandardUnit(double Value, const ShortString& Unit) {
    return Unit.empty() ? Value : GlobalPropertyList->ConvertToStandard(Value, Unit);
}

double FromStandardUnit(double Value, const ShortString& Unit) {
    return Unit.empty() ? Value : GlobalPropertyList->ConvertFromStandard(Value, Unit);
}

bool RunProtected(TWorksheetCall& call, void (*run)(void*), void* ctx) noexcept {
    // The platform traps invalid operations, division by zero and overflow;
    // here a raised flag counts as that trap.
    const int callerFlags = FpFlags();
    FpClear();
    bool ok = true;
    try {
        run(ctx);
        // Has to stay inside the try, so that a raised flag ends in the same handler as an
        // exception.
        FpCheck();
    } catch (...) {
        ok = false;
    }
    // Replaces a message the body may already have set.
    if (!ok) call.SetMessage(call.UnknownError ? ShortString(call.UnknownError) : ShortString(call.Origin) + "; Unknown error.");
    // Drops the flags the body raised before the caller's own are put back.
    FpClear();
    FpRaiseFlags(callerFlags);
    return ok;
}

}  // namespace kx
