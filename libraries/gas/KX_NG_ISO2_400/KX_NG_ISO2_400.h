// Exports of the natural-gas library KX_NG_ISO2_400 (GERG-2008), one row
// per function; signatures by kind in KX_NG_ISO_Exports.h. Included by the
// library, its tests and the add-in.
#pragma once

#include "libraries/gas/common/KX_NG_ISO_Exports.h"

// The composition array Comp: 58 doubles, percent of
// the fraction type, by index (0-based):
//   [0] CH4, [1] C2H6, [2] C3H8, [3] C4H10, [4] 2mC4H10, [5] C5H12,
//   [6] 2mC5H12, [7] 22dimC5H12, [8] C6H14, [9] 2mC6H14, [10] 3mC6H14,
//   [11] 22dimC6H14, [12] 23dimC6H14, [13] C7H16, [14] C8H18, [15] C9H20,
//   [16] C10H22, [17] C2H4, [18] C3H6, [19] 1C4H8, [20] cisC4H8,
//   [21] trC4H8, [22] 2mC4H8, [23] 1C5H10, [24] C3H4, [25] 12C4H6,
//   [26] 13C4H6, [27] C2H2, [28] cyC5H10, [29] mcyC6H12, [30] ecyC7H14,
//   [31] cyC6H12, [32] mcyC7H14, [33] ecyC8H16, [34] C6H6, [35] C7H8,
//   [36] eC8H10, [37] dimC8H10, [38] CH3OH, [39] CH3SH, [40] H2, [41] H2O,
//   [42] H2S, [43] NH3, [44] HCN, [45] CO, [46] COS, [47] CS2, [48] He,
//   [49] Ne, [50] Ar, [51] N2, [52] O2, [53] CO2, [54] SO2, [55] N2O,
//   [56] Kr, [57] Xe
typedef double TKX_NG_ISO2_Comp[58];

#define KX_NG_ISO2_EXPORTS(XCONV, XSUM, XTEXT, XCOMP, XHV, XPT) \
    XCONV(KX_NG_ISO2_Convert_Comp_)                                \
    XSUM(KX_NG_ISO2_CheckSum_)                                     \
    XTEXT(KX_NG_ISO2_Check_)                                       \
    XCOMP(KX_NG_ISO2_MM_)                                          \
    XCOMP(KX_NG_ISO2_R_)                                           \
    XCOMP(KX_NG_ISO2_Pc_)                                          \
    XCOMP(KX_NG_ISO2_Tc_)                                          \
    XHV(KX_NG_ISO2_LHV_)                                           \
    XHV(KX_NG_ISO2_HHV_)                                           \
    XPT(KX_NG_ISO2_ZPT_)                                           \
    XPT(KX_NG_ISO2_DPT_)                                           \
    XPT(KX_NG_ISO2_VPT_)                                           \
    XPT(KX_NG_ISO2_HPT_)                                           \
    XPT(KX_NG_ISO2_SPT_)                                           \
    XPT(KX_NG_ISO2_TPH_)                                           \
    XPT(KX_NG_ISO2_TPS_)                                           \
    XPT(KX_NG_ISO2_HPS_)                                           \
    XPT(KX_NG_ISO2_CpPT_)                                          \
    XPT(KX_NG_ISO2_CvPT_)                                          \
    XPT(KX_NG_ISO2_KPT_)                                           \
    XPT(KX_NG_ISO2_WPT_)                                           \
    XPT(KX_NG_ISO2_JTCPT_)                                         \
    XPT(KX_NG_ISO2_DVPT_)                                          \
    XPT(KX_NG_ISO2_KVPT_)

KX_NG_ISO2_EXPORTS(KX_NG_DECLARE_CONV, KX_NG_DECLARE_SUM, KX_NG_DECLARE_TEXT, KX_NG_DECLARE_COMP,
                       KX_NG_DECLARE_HV, KX_NG_DECLARE_PT)
