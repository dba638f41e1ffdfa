// Worksheet functions of the gas mixtures and flue gas, one row per
// exported function in registration order. A row names the worksheet
// function first, then what its form needs: the family whose range reader
// and composition conversion it uses (ISO1, ISO2, LK, VDI), the library
// function it calls and the property indices of its unit arguments (input
// units in argument order, then the result unit). The forms are defined in
// the family sources; X rows are written out there by hand.
//   XCHECK(name, family, origin)               composition check, text result
//   XMIX(name, family, result)                 mixture property with a result unit
//   XPLAIN(name, family)                       mixture property without a unit
//   XHV(name, family)                          heating value at a reference temperature
//   XRATIO(name, family)                       ratio with a Boolean flag
//   XDIM(name, family, in1, in2)               state property without a unit
//   XSTATE(name, family, in1, in2, result)     state property
//   XFGV(name, library, vapour only, result)   flue gas P, T with the vapour-only flag
//   XFGDV(name, library, in2, result, vapour)  flue gas with Dissociation and vapour-only flag
//   XFGD(name, library, result)                flue gas P, T with Dissociation
//   XFGDDIM(name, library)                     the same without a unit
//   XREF(name, library, in2, result)           outside flue gas at reference 0 °C
//   XREFV(name, library, in2, result, unit)    outside flue gas at T_Ref in the unit of
//                                              the second input (1) or of the result (2)
//   XTEMP(name, library, result)               outside flue gas of T alone
//   XTEMPDIM(name, library)                    the same without a unit
#pragma once

#define KORVELL_NG_ISO1_FUNCTIONS(XCHECK, XMIX, XPLAIN, XHV, XRATIO, XDIM, XSTATE, X) \
    XCHECK(KX_NG_ISO1_Check, ISO1, "KX_NG_ISO1_CHECK")                               \
    XMIX(KX_NG_ISO1_MM, ISO1, kMM)                                                   \
    XMIX(KX_NG_ISO1_R, ISO1, kR)                                                     \
    XPLAIN(KX_NG_EN_MN, ISO1)                                                        \
    XHV(KX_NG_ISO1_LHV, ISO1)                                                        \
    XHV(KX_NG_ISO1_HHV, ISO1)                                                        \
    XRATIO(KX_NG_ISO1_HC_Ratio, ISO1)                                                \
    XRATIO(KX_NG_ISO1_CH_Ratio, ISO1)                                                \
    XDIM(KX_NG_ISO1_ZPT, ISO1, kP, kT)                                               \
    XSTATE(KX_NG_ISO1_DPT, ISO1, kP, kT, kD)                                         \
    XSTATE(KX_NG_ISO1_VPT, ISO1, kP, kT, kV)                                         \
    XSTATE(KX_NG_ISO1_HPT, ISO1, kP, kT, kH)                                         \
    XSTATE(KX_NG_ISO1_SPT, ISO1, kP, kT, kS)                                         \
    XSTATE(KX_NG_ISO1_TPH, ISO1, kP, kH, kT)                                         \
    XSTATE(KX_NG_ISO1_TPS, ISO1, kP, kS, kT)                                         \
    XSTATE(KX_NG_ISO1_HPS, ISO1, kP, kS, kH)                                         \
    XSTATE(KX_NG_ISO1_CpPT, ISO1, kP, kT, kCp)                                       \
    XSTATE(KX_NG_ISO1_CvPT, ISO1, kP, kT, kCp)                                       \
    XDIM(KX_NG_ISO1_KPT, ISO1, kP, kT)                                               \
    XSTATE(KX_NG_ISO1_WPT, ISO1, kP, kT, kW)                                         \
    XSTATE(KX_NG_ISO1_JTCPT, ISO1, kP, kT, kJT)                                      \
    XSTATE(KX_NG_ISO1_DVPT, ISO1, kP, kT, kDV)                                       \
    XSTATE(KX_NG_ISO1_KVPT, ISO1, kP, kT, kKV)                                       \
    X(KX_NG_SGERG88A_ZPT)                                                            \
    X(KX_NG_SGERG88B_ZPT)                                                            \
    X(KX_NG_SGERG88C_ZPT)                                                            \
    X(KX_NG_SGERG88D_ZPT)                                                            \
    X(KX_NG_AGANX19_ZPT)

#define KORVELL_NG_ISO2_FUNCTIONS(XCHECK, XMIX, XHV, XDIM, XSTATE) \
    XCHECK(KX_NG_ISO2_Check, ISO2, "KX_NG_ISO2_CHECK")             \
    XMIX(KX_NG_ISO2_MM, ISO2, kMM)                                 \
    XMIX(KX_NG_ISO2_R, ISO2, kR)                                   \
    XMIX(KX_NG_ISO2_Pc, ISO2, kP)                                  \
    XMIX(KX_NG_ISO2_Tc, ISO2, kT)                                  \
    XHV(KX_NG_ISO2_LHV, ISO2)                                      \
    XHV(KX_NG_ISO2_HHV, ISO2)                                      \
    XDIM(KX_NG_ISO2_ZPT, ISO2, kP, kT)                             \
    XSTATE(KX_NG_ISO2_DPT, ISO2, kP, kT, kD)                       \
    XSTATE(KX_NG_ISO2_VPT, ISO2, kP, kT, kV)                       \
    XSTATE(KX_NG_ISO2_HPT, ISO2, kP, kT, kH)                       \
    XSTATE(KX_NG_ISO2_SPT, ISO2, kP, kT, kS)                       \
    XSTATE(KX_NG_ISO2_TPH, ISO2, kP, kH, kT)                       \
    XSTATE(KX_NG_ISO2_TPS, ISO2, kP, kS, kT)                       \
    XSTATE(KX_NG_ISO2_HPS, ISO2, kP, kS, kH)                       \
    XSTATE(KX_NG_ISO2_CpPT, ISO2, kP, kT, kCp)                     \
    XSTATE(KX_NG_ISO2_CvPT, ISO2, kP, kT, kCp)                     \
    XDIM(KX_NG_ISO2_KPT, ISO2, kP, kT)                             \
    XSTATE(KX_NG_ISO2_WPT, ISO2, kP, kT, kW)                       \
    XSTATE(KX_NG_ISO2_JTCPT, ISO2, kP, kT, kJT)                    \
    XSTATE(KX_NG_ISO2_DVPT, ISO2, kP, kT, kDV)                     \
    XSTATE(KX_NG_ISO2_KVPT, ISO2, kP, kT, kKV)

#define KORVELL_GAS_LK_FUNCTIONS(XMIX, XHV, XDIM, XSTATE, X) \
    X(KX_GAS_LK_Check)                                       \
    XMIX(KX_GAS_LK_MM, LK, kMM)                              \
    XMIX(KX_GAS_LK_R, LK, kR)                                \
    XMIX(KX_GAS_LK_Pc, LK, kP)                               \
    XMIX(KX_GAS_LK_Tc, LK, kT)                               \
    XHV(KX_GAS_LK_LHV, LK)                                   \
    XHV(KX_GAS_LK_HHV, LK)                                   \
    XDIM(KX_GAS_LK_ZPT, LK, kP, kT)                          \
    XSTATE(KX_GAS_LK_DPT, LK, kP, kT, kD)                    \
    XSTATE(KX_GAS_LK_VPT, LK, kP, kT, kV)                    \
    XSTATE(KX_GAS_LK_HPT, LK, kP, kT, kH)                    \
    XSTATE(KX_GAS_LK_SPT, LK, kP, kT, kS)                    \
    XSTATE(KX_GAS_LK_TPH, LK, kP, kH, kT)                    \
    XSTATE(KX_GAS_LK_TPS, LK, kP, kS, kT)                    \
    XSTATE(KX_GAS_LK_HPS, LK, kP, kS, kH)                    \
    XSTATE(KX_GAS_LK_CpPT, LK, kP, kT, kCp)                  \
    XSTATE(KX_GAS_LK_CvPT, LK, kP, kT, kCp)                  \
    XDIM(KX_GAS_LK_KPT, LK, kP, kT)                          \
    XSTATE(KX_GAS_LK_DVPT, LK, kP, kT, kDV)                  \
    XSTATE(KX_GAS_LK_KVPT, LK, kP, kT, kKV)

#define KORVELL_FG_VDI_FUNCTIONS(XMIX, XFGV, XFGDV, XFGD, XFGDDIM)      \
    XMIX(KX_FG_VDI_MM, VDI, kMM)                                  \
    XMIX(KX_FG_VDI_R, VDI, kR)                                    \
    XFGV(KX_FG_VDI_VPT, KX_FG_VDI_VPT_, 0, kV)                    \
    XFGV(KX_FG_VDI_VPT_V, KX_FG_VDI_VPT_, 1, kV)                  \
    XFGV(KX_FG_VDI_DPT, KX_FG_VDI_DPT_, 0, kD)                    \
    XFGV(KX_FG_VDI_DPT_V, KX_FG_VDI_DPT_, 1, kD)                  \
    XFGDV(KX_FG_VDI_HPT, KX_FG_VDI_HPT_, kT, kH, 0)               \
    XFGDV(KX_FG_VDI_HPT_V, KX_FG_VDI_HPT_, kT, kH, 1)             \
    XFGDV(KX_FG_VDI_SPT, KX_FG_VDI_SPT_, kT, kS, 0)               \
    XFGDV(KX_FG_VDI_SPT_V, KX_FG_VDI_SPT_, kT, kS, 1)             \
    XFGDV(KX_FG_VDI_TPH, KX_FG_VDI_TPH_, kH, kT, 0)               \
    XFGDV(KX_FG_VDI_TPH_V, KX_FG_VDI_TPH_, kH, kT, 1)             \
    XFGDV(KX_FG_VDI_TPS, KX_FG_VDI_TPS_, kS, kT, 0)               \
    XFGDV(KX_FG_VDI_TPS_V, KX_FG_VDI_TPS_, kS, kT, 1)             \
    XFGDV(KX_FG_VDI_HPS, KX_FG_VDI_HPS_, kS, kH, 0)               \
    XFGDV(KX_FG_VDI_HPS_V, KX_FG_VDI_HPS_, kS, kH, 1)             \
    XFGD(KX_FG_VDI_CpPT, KX_FG_VDI_CpPT_, kCp)                    \
    XFGD(KX_FG_VDI_CvPT, KX_FG_VDI_CvPT_, kCp)                    \
    XFGD(KX_FG_VDI_KPT, KX_FG_VDI_KPT_, kNone)

#define KORVELL_FG_PTC_FUNCTIONS(XMIX, XFGV, XREF, XREFV, XTEMP, XTEMPDIM, X) \
    XMIX(KX_FG_PTC_MM, VDI, kMM)                                    \
    XMIX(KX_FG_PTC_R, VDI, kR)                                      \
    XFGV(KX_FG_PTC_VPT, KX_FG_PTC_VPT_, 0, kV)                      \
    XFGV(KX_FG_PTC_VPT_V, KX_FG_PTC_VPT_, 1, kV)                    \
    XFGV(KX_FG_PTC_DPT, KX_FG_PTC_DPT_, 0, kD)                      \
    XFGV(KX_FG_PTC_DPT_V, KX_FG_PTC_DPT_, 1, kD)                    \
    XREF(KX_FG_PTC_HPT, KX_FG_PTC_HPT_, kT, kH)                     \
    XREFV(KX_FG_PTC_HPT_V, KX_FG_PTC_HPT_, kT, kH, 1)               \
    XREF(KX_FG_PTC_SPT, KX_FG_PTC_SPT_, kT, kS)                     \
    XREFV(KX_FG_PTC_SPT_V, KX_FG_PTC_SPT_, kT, kS, 1)               \
    XREF(KX_FG_PTC_TPH, KX_FG_PTC_TPH_, kH, kT)                     \
    XREFV(KX_FG_PTC_TPH_V, KX_FG_PTC_TPH_, kH, kT, 2)               \
    XREF(KX_FG_PTC_TPS, KX_FG_PTC_TPS_, kS, kT)                     \
    XREFV(KX_FG_PTC_TPS_V, KX_FG_PTC_TPS_, kS, kT, 2)               \
    XREF(KX_FG_PTC_HPS, KX_FG_PTC_HPS_, kS, kH)                     \
    X(KX_FG_PTC_HPS_V)                                              \
    XTEMP(KX_FG_PTC_CpT, KX_FG_PTC_CpT_, kCp)                       \
    XTEMP(KX_FG_PTC_CvT, KX_FG_PTC_CvT_, kCp)                       \
    XTEMPDIM(KX_FG_PTC_KT, KX_FG_PTC_KT_)
