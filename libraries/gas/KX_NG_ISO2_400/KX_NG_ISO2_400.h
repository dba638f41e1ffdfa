// Exports of the natural-gas library KX_NG_ISO2_400 (GERG-2008), one row
// per function; signatures by kind in KX_NG_ISO_Exports.h. Included by the
// library, its tests and the add-in.
#pragma once

#include "libraries/gas/common/KX_NG_ISO_Exports.h"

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
