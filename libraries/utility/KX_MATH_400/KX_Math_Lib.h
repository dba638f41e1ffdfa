// The two front ends of the interpolation library: keyword decoding, the
// value at X and the optional reference at XRef.
#pragma once

#include <cstdint>

#include "core/KX_1DArrayObject.h"
#include "core/KX_1DTableObject.h"
#include "core/SysString.h"

namespace kx {

double Interpol1DCore(double X, double XRef, TD1Table* Table, const ShortString& IntType, bool Extrapolate,
                      const ShortString& RefType, unsigned char* ErrMsg, std::int32_t ErrMsgMax);

double Pol1DCore(double X, double XRef, const TD1Array* Coefficients, const ShortString& RefType,
                 unsigned char* ErrMsg, std::int32_t ErrMsgMax);

}  // namespace kx
