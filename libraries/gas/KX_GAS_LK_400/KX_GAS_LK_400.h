// Exports of KX_GAS_LK_400, gas mixtures of up to 56 components by the
// Lee-Kesler method: composition, mixture constants, heating values, the
// properties of pressure and temperature, the flashes and the viscosity.
// P bar(a), T °C, H kJ/kg, S kJ/(kg K); Comp the 56 fractions in percent
// ("CH4" ... "C2H2"). The signature kinds are those of the natural-gas
// libraries. Included by the library, its tests and the add-in.
#pragma once

#include "libraries/gas/common/KX_NG_ISO_Exports.h"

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
