// Exports of KX_GAS_LK_400, gas mixtures of up to 56 components by the
// Lee-Kesler method: composition, mixture constants, heating values, the
// properties of pressure and temperature, the flashes and the viscosity.
// P bar(a), T °C, H kJ/kg, S kJ/(kg K); Comp the 56 fractions in percent
// ("CH4" ... "C2H2"). The signature kinds are those of the natural-gas
// libraries. Included by the library, its tests and the add-in.
#pragma once

#include "libraries/gas/common/KX_NG_ISO_Exports.h"

// The composition array Comp: 56 doubles, percent, by index (0-based):
//   [0] CH4, [1] C2H6, [2] C3H8, [3] 2mC4H10, [4] C4H10, [5] 22dimC5H12,
//   [6] 2mC5H12, [7] C5H12, [8] 22dimC6H14, [9] 23dimC6H14, [10] 3mC6H14,
//   [11] 2mC6H14, [12] C6H14, [13] 2mC7H16, [14] C7H16, [15] C8H18,
//   [16] C9H20, [17] C10H22, [18] C11H24, [19] C12H26, [20] C13H28,
//   [21] C14H30, [22] cyC6H12, [23] mcyC7H14, [24] C6H6, [25] C7H8,
//   [26] dimC8H10, [27] CH3SH, [28] C2H5SH, [29] C3H7SH, [30] COS, [31] H2S,
//   [32] SO2, [33] C2H4, [34] C3H6, [35] 1C4H8, [36] 1C5H10, [37] 12C4H6,
//   [38] 1C4H6, [39] CH3OH, [40] C2H5OH, [41] Ar, [42] He, [43] CO2,
//   [44] CO, [45] H2, [46] N2, [47] O2, [48] NO, [49] NO2, [50] H2O,
//   [51] NH3, [52] HCN, [53] C2H3N, [54] C3H3N, [55] C2H2

#define KX_GAS_LK_EXPORTS(XCONV, XSUM, XCOMP, XHV, XPT) \
    XCONV(KX_GAS_LK_Convert_Comp_)                       \
    XSUM(KX_GAS_LK_CheckSum_)                            \
    XCOMP(KX_GAS_LK_MM_)                                 \
    XCOMP(KX_GAS_LK_R_)                                  \
    XCOMP(KX_GAS_LK_Pc_)                                 \
    XCOMP(KX_GAS_LK_Tc_)                                 \
    XHV(KX_GAS_LK_LHV_)                                  \
    XHV(KX_GAS_LK_HHV_)                                  \
    XPT(KX_GAS_LK_ZPT_)                                  \
    XPT(KX_GAS_LK_DPT_)                                  \
    XPT(KX_GAS_LK_VPT_)                                  \
    XPT(KX_GAS_LK_HPT_)                                  \
    XPT(KX_GAS_LK_SPT_)                                  \
    XPT(KX_GAS_LK_CpPT_)                                 \
    XPT(KX_GAS_LK_CvPT_)                                 \
    XPT(KX_GAS_LK_KPT_)                                  \
    XPT(KX_GAS_LK_TPH_)                                  \
    XPT(KX_GAS_LK_TPS_)                                  \
    XPT(KX_GAS_LK_HPS_)                                  \
    XPT(KX_GAS_LK_DVPT_)                                 \
    XPT(KX_GAS_LK_KVPT_)

KX_GAS_LK_EXPORTS(KX_NG_DECLARE_CONV, KX_NG_DECLARE_SUM, KX_NG_DECLARE_COMP, KX_NG_DECLARE_HV, KX_NG_DECLARE_PT)
