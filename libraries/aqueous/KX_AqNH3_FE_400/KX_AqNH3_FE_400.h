// Exports of the ammonia-water library KX_AqNH3_FE_400 (Helmholtz mixture
// model of Tillner-Roth and Friend): one row per function, the doubles
// named in the row, then the fraction-type texts ("MOL%"/"MASS%"), then the
// message buffer, its capacity and the code. Units: P bar(a), T °C,
// D kg/m3, X ammonia fraction in percent; results kg/m3, kJ/kg, kJ/(kg K),
// bar(a), kg/kmol; fugacity coefficients have none.
// Included by the library, its tests and the add-in.
#pragma once

#define KX_AQNH3_FE_400_EXPORTS(XD1S1, XD1S2, XD3S1)   \
    XD1S2(KX_AqNH3_FE_XX_, X, FromType, ToType)        \
    XD1S1(KX_AqNH3_FE_MMX_, X, FracType)               \
    XD3S1(KX_AqNH3_FE_DPTX_, P, T, X, FracType)        \
    XD3S1(KX_AqNH3_FE_HPTX_, P, T, X, FracType)        \
    XD3S1(KX_AqNH3_FE_SPTX_, P, T, X, FracType)        \
    XD3S1(KX_AqNH3_FE_F1DTX_, D, T, X, FracType)       \
    XD3S1(KX_AqNH3_FE_F2DTX_, D, T, X, FracType)       \
    XD3S1(KX_AqNH3_FE_PDTX_, D, T, X, FracType)

#include "libraries/aqueous/common/AqueousExports.h"

KX_AQNH3_FE_400_EXPORTS(KX_AQ_DECLARE_D1S1, KX_AQ_DECLARE_D1S2, KX_AQ_DECLARE_D3S1)
