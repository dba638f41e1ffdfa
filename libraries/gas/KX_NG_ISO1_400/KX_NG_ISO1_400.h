// Exports of the natural-gas library KX_NG_ISO1_400 (AGA8-DC92, with the
// SGERG-88 and AGA NX-19 compression factors and the EN 16726 methane
// number), one row per function; signatures by kind in KX_NG_ISO_Exports.h
// and below. Included by the library, its tests and the add-in.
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
typedef double TKX_NG_ISO1_Comp[58];

// XRATIO(name): double (const double* Comp, bool IncludeCO2, ErrMsg, ErrMsgMax, ErrCode)
#define KX_NG_DECLARE_RATIO(Name)                                                                   \
    KX_NG_EXPORT double Name(const double* Comp, bool IncludeCO2, unsigned char* ErrMsg, int32_t ErrMsgMax, \
                             int32_t* ErrCode);
// XSIX(name): double (six doubles, ErrMsg, ErrMsgMax, ErrCode): SGERG-88
//   A: P bar(a), T °C, HHV MJ/m3, Dr, xCO2 mol%, xH2 mol%
//   B: P, T, HHV, Dr, xN2, xH2;  C: P, T, Dr, xN2, xCO2, xH2;  D: P, T, HHV, xN2, xCO2, xH2
#define KX_NG_DECLARE_SIX(Name)                                                                          \
    KX_NG_EXPORT double Name(double A1, double A2, double A3, double A4, double A5, double A6, unsigned char* ErrMsg, \
                             int32_t ErrMsgMax, int32_t* ErrCode);
// XFIVE(name): double (P bar(a), T °C, Dr, xCO2 mol%, xN2 mol%, ErrMsg, ErrMsgMax, ErrCode): AGA NX-19
#define KX_NG_DECLARE_FIVE(Name)                                                                                 \
    KX_NG_EXPORT double Name(double P, double T, double Dr, double xCO2, double xN2, unsigned char* ErrMsg, \
                             int32_t ErrMsgMax, int32_t* ErrCode);

#define KX_NG_ISO1_EXPORTS(XCONV, XSUM, XTEXT, XCOMP, XHV, XPT, XRATIO, XSIX, XFIVE) \
    XCONV(KX_NG_ISO1_Convert_Comp_)                                                  \
    XSUM(KX_NG_ISO1_CheckSum_)                                                       \
    XTEXT(KX_NG_ISO1_Check_)                                                         \
    XCOMP(KX_NG_ISO1_MM_)                                                            \
    XCOMP(KX_NG_ISO1_R_)                                                             \
    XHV(KX_NG_ISO1_LHV_)                                                             \
    XHV(KX_NG_ISO1_HHV_)                                                             \
    XRATIO(KX_NG_ISO1_HC_Ratio_)                                                     \
    XRATIO(KX_NG_ISO1_CH_Ratio_)                                                     \
    XPT(KX_NG_ISO1_ZPT_)                                                             \
    XPT(KX_NG_ISO1_DPT_)                                                             \
    XPT(KX_NG_ISO1_VPT_)                                                             \
    XPT(KX_NG_ISO1_HPT_)                                                             \
    XPT(KX_NG_ISO1_SPT_)                                                             \
    XPT(KX_NG_ISO1_TPH_)                                                             \
    XPT(KX_NG_ISO1_TPS_)                                                             \
    XPT(KX_NG_ISO1_HPS_)                                                             \
    XPT(KX_NG_ISO1_CpPT_)                                                            \
    XPT(KX_NG_ISO1_CvPT_)                                                            \
    XPT(KX_NG_ISO1_KPT_)                                                             \
    XPT(KX_NG_ISO1_WPT_)                                                             \
    XPT(KX_NG_ISO1_JTCPT_)                                                           \
    XPT(KX_NG_ISO1_DVPT_)                                                            \
    XPT(KX_NG_ISO1_KVPT_)                                                            \
    XSIX(KX_NG_SGERGA_ZPT_)                                                          \
    XSIX(KX_NG_SGERGB_ZPT_)                                                          \
    XSIX(KX_NG_SGERGC_ZPT_)                                                          \
    XSIX(KX_NG_SGERGD_ZPT_)                                                          \
    XFIVE(KX_NG_AGANX19_ZPT_)                                                        \
    XCOMP(KX_NG_EN_MN_)

KX_NG_ISO1_EXPORTS(KX_NG_DECLARE_CONV, KX_NG_DECLARE_SUM, KX_NG_DECLARE_TEXT, KX_NG_DECLARE_COMP, KX_NG_DECLARE_HV,
                   KX_NG_DECLARE_PT, KX_NG_DECLARE_RATIO, KX_NG_DECLARE_SIX, KX_NG_DECLARE_FIVE)
