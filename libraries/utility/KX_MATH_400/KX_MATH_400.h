// Exports of the interpolation and polynomial library KX_MATH_400.
// The caller owns the table or array and passes the address of its variable
// that refers to it; the library reads it (and sorts a table by x in place)
// but never keeps, creates or frees it. Texts are length-prefixed; the code
// is taken by value, so a failure shows in the message alone (empty message:
// success, otherwise result 0). Included by the library, its tests and the
// add-in.
#pragma once

#include "core/KX_Export.h"

// The table and the array are objects of the C++ classes kx::TD1Table and
// kx::TD1Array, which only a C++ caller can build; a C program sees them as
// opaque pointers of the same size and can link these functions but has
// nothing to pass them.
#ifdef __cplusplus
#include "core/KX_1DArrayObject.h"
#include "core/KX_1DTableObject.h"
typedef kx::TD1Table* KX_D1TableRef;
typedef kx::TD1Array* KX_D1ArrayRef;
#else
typedef struct KX_D1Table* KX_D1TableRef;
typedef struct KX_D1Array* KX_D1ArrayRef;
#endif

// The export list, one row per function.
#define KX_MATH_400_EXPORT_ROWS(X) \
    X(KX_1D_Interpol_)         \
    X(KX_1D_Pol_)

// y(X) of the table by the interpolation type ("LIN" or empty, "QUAD",
// "CUBIC", "LAGR"), plain or relative to y(XRef) by the reference type
// ("NONE" or empty, "FACT": ratio, "DIFF": difference). Extrapolate is a
// Boolean byte (non-zero: true).
KX_EXPORT double KX_1D_Interpol_(double X, double XRef, KX_D1TableRef* Table, const unsigned char* IntType,
                                 uint8_t Extrapolate, const unsigned char* RefType, unsigned char* ErrMsg,
                                 int32_t ErrMsgMax, int32_t ErrCode);

// The sum of Coefficients[i] X^i from i = 0, plain or relative to its value
// at XRef by the reference type as above.
KX_EXPORT double KX_1D_Pol_(double X, double XRef, KX_D1ArrayRef* Coefficients, const unsigned char* RefType,
                            unsigned char* ErrMsg, int32_t ErrMsgMax, int32_t ErrCode);
