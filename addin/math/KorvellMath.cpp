// "KX Math": one-dimensional interpolation in a table read from worksheet
// ranges and polynomial evaluation, computed by the interpolation library.
#include "addin/Korvell.h"
#include "addin/KorvellFrame.h"
#include "addin/KorvellFunctionListObject.h"
#include "addin/KorvellUtils.h"
#include "libraries/utility/KX_MATH_400/KX_MATH_400.h"

namespace kx {

namespace {

// Both range arguments are Q, so Excel hands them over unconverted and an omitted y array can be
// recognised. The A is the extrapolation flag, received as a one-byte integer.
const TkxxlFunctionRow kMathRows[] = {
    {"KX_1D_Interpol", nullptr, "QBBQQDAD!", "X,X_Ref,X-Array or XYTable,Y-Array or empty,Int_Type,Extrapol,Ref_Type",
     10401, "This procedure performs a 1D interpolation.",
     {"is the X value.", "is the reference X value (not used by default).", "is the X-array or interpolation table.",
      "is the Y-array or empty.", "is the interpolation type (linear by default).",
      "states if extropolation is allowed (not by default).", "is the type of reference (NONE by default)."}},
    {"KX_1D_Pol", nullptr, "QBBQD!", "X,X_Ref,Polynomial array,Ref_Type", 10402,
     "This procedure performs a 1D polynomial calculation.",
     {"is the X value.", "is the reference X value (not used by default).", "is the array of coefficients.",
      "is the type of reference (NONE by default)."}},
};

// A text argument handed on to a library as its own 256-byte copy.
struct TTextArg {
    // One byte more than the limit of 255 given to toBuffer.
    unsigned char buf[256];
    explicit TTextArg(const ShortString& s) { s.toBuffer(buf, 255); }
};

}  // namespace

void Fill_Math_FunctionList(TkxxlFunctionList& List) { List.AddRows("KX Math", kMathRows); }

}  // namespace kx

using namespace kx;

KX_EXPORT lpxlOper12 KX_1D_Interpol(double X, double XRef, lpxlOper12 A, lpxlOper12 B, const unsigned char* IntType,
                                    std::uint8_t Extrapol, const unsigned char* RefType) {
    // Built outside the lambda and captured by reference; the buffers last until NumberFunction
    // has returned, so the pointers given to the library stay valid.
    const TTextArg intType(ArgText(IntType)), refType(ArgText(RefType));
    return NumberFunction("KX_1D_Interpol", [&](TWorksheetCall& call) {
        TD1Table table;
        TD1Array xa, ya;
        // The y range is read first because its outcome decides how A is read. Any failure to read
        // B, not just an empty argument, leads to A being taken as the whole table.
        ConvertExcelRangeTo1DArray(B, ya, call.Origin, call.ErrMsg, 255);
        if (!call.Ok()) {
            // No y array: the first range is the whole table.
            call.SetMessage(ShortString());
            ConvertExcelRangeTo1DTable(A, table, call.Origin, call.ErrMsg, 255);
        } else {
            ConvertExcelRangeTo1DArray(A, xa, call.Origin, call.ErrMsg, 255);
            if (call.Ok()) {
                // Checked before pairing, since the loop runs over the x count and uses the same
                // index in both arrays.
                if (xa.Count() != ya.Count()) {
                    call.Fail("; Unequal sized x and y arrays.");
                } else {
                    // Pairs are formed by position: x 1, 2 with y 10, 20 gives (1, 10) and (2,
                    // 20).
                    for (std::int32_t i = 0; i < xa.Count(); ++i) table.AddxyDataPair(xa.GetValue(i), ya.GetValue(i));
                }
            }
        }
        if (!call.Ok()) return 0.0;
        // The library takes the address of a table pointer, so a named pointer variable is needed.
        TD1Table* ref = &table;
        return KX_1D_Interpol_(X, XRef, &ref, intType.buf, Extrapol ? 1 : 0, refType.buf, call.ErrMsg, 255, 0);
    });
}

KX_EXPORT lpxlOper12 KX_1D_Pol(double X, double XRef, lpxlOper12 A, const unsigned char* RefType) {
    const TTextArg refType(ArgText(RefType));
    return NumberFunction("KX_1D_Pol", [&](TWorksheetCall& call) {
        TD1Array coefficients;
        ConvertExcelRangeTo1DArray(A, coefficients, call.Origin, call.ErrMsg, 255);
        // Without readable coefficients the library is not called.
        if (!call.Ok()) return 0.0;
        TD1Array* ref = &coefficients;
        return KX_1D_Pol_(X, XRef, &ref, refType.buf, call.ErrMsg, 255, 0);
    });
}
