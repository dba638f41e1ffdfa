// Declarations of the aqueous-solution exports from their X-macro rows: the
// doubles named in the row, then the length-prefixed texts, then the
// message buffer, its capacity and the code.
// Plain C99 as well as C++.
#pragma once

#include "core/KX_Export.h"

#define KX_AQ_EXPORT KX_EXPORT
#define KX_AQ_TAIL KX_ERR_ARGS

#define KX_AQ_DECLARE_D1(N, A) KX_AQ_EXPORT double N(double A, KX_AQ_TAIL);
#define KX_AQ_DECLARE_D1S1(N, A, S1) KX_AQ_EXPORT double N(double A, const unsigned char* S1, KX_AQ_TAIL);
#define KX_AQ_DECLARE_D1S2(N, A, S1, S2) \
    KX_AQ_EXPORT double N(double A, const unsigned char* S1, const unsigned char* S2, KX_AQ_TAIL);
#define KX_AQ_DECLARE_D2S1(N, A, B, S1) KX_AQ_EXPORT double N(double A, double B, const unsigned char* S1, KX_AQ_TAIL);
#define KX_AQ_DECLARE_D2S2(N, A, B, S1, S2) \
    KX_AQ_EXPORT double N(double A, double B, const unsigned char* S1, const unsigned char* S2, KX_AQ_TAIL);
#define KX_AQ_DECLARE_D3S1(N, A, B, C, S1) \
    KX_AQ_EXPORT double N(double A, double B, double C, const unsigned char* S1, KX_AQ_TAIL);
#define KX_AQ_DECLARE_D3S2(N, A, B, C, S1, S2) \
    KX_AQ_EXPORT double N(double A, double B, double C, const unsigned char* S1, const unsigned char* S2, KX_AQ_TAIL);

