// Exports of the natural-gas library KX_NG_ISO1_400 (AGA8-DC92, with the
// SGERG-88 and AGA NX-19 compression factors and the EN 16726 methane
// number), one row per function; signatures by kind in KX_NG_ISO_Exports.h
// and below. Included by the library, its tests and the add-in.
#pragma once

#include "libraries/gas/common/KX_NG_ISO_Exports.h"

typedef double TKX_NG_ISO1_Comp[58];

// XRATIO(name): double (const double* Comp, bool IncludeCO2, ErrMsg, ErrMsgMax, ErrCode)
#define KX_NG_DECLARE_RATIO(Name)                                                                   \
    KX_NG_EXPORT double Name(const double* Comp, bool IncludeCO2, unsigned char* ErrMsg, std::int32_t ErrMsgMax, \
                             std::int32_t* ErrCode);
// XSIX(name): double (six doubles, ErrMsg, ErrMsgMax, ErrCode): SGERG-88
//   A: P bar(a), T °C, HHV MJ/m3, Dr, xCO2 mol%, xH2 mol%
//   B: P, T, HHV, Dr, xN2, xH2;  C: P, T, Dr, xN2, xCO2, xH2;  D: P, T, HHV, xN2, xCO2, xH2
#define KX_NG_DECLARE_SIX(Name)                                                                          \
    KX_NG_EXPORT double Name(double A1, double A2, double A3, double A4, double A5, double A6, unsigned char* ErrMsg, \
                             std::int32_t ErrMsgMax, std::int32_t* ErrCode);
// XFIVE(name): double (P bar(a), T °C, Dr, xCO2 mol%, xN2 mol%, ErrMsg, ErrMsgMax, ErrCode): AGA NX-19
#define KX_NG_DECLARE_FIVE(Name)                                                                                 \
    KX_NG_EXPORT double Name(double P, double T, double Dr, double xCO2, double xN2, unsigned char* ErrMsg, \
                             std::int32_t ErrMsgMax, std::int32_t* ErrCode);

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
