// The hydrogen property functions: three sets of 36, one per form
// (KX_H2_FE_HPT, KX_H2p_FE_HPT, KX_H2o_FE_HPT and so on), each forwarding to
// the module's object of that form.
#pragma once

#include <cstdint>

#include "helmholtz/HelmholzWrappers.h"

// One hydrogen set: the standard set with ZPT between SPX and DPT.
#define KX_H2_FUNCTION_SET(X0, X1, X2)   \
    X0(MM)                               \
    X0(Tc)                               \
    X0(Pc)                               \
    X0(Tt)                               \
    X0(Pt)                               \
    X1(PsatT, T)                         \
    X1(TsatP, P)                         \
    X2(DTX, T, X)                        \
    X2(VTX, T, X)                        \
    X2(HTX, T, X)                        \
    X2(STX, T, X)                        \
    X2(DPX, P, X)                        \
    X2(VPX, P, X)                        \
    X2(HPX, P, X)                        \
    X2(SPX, P, X)                        \
    X2(ZPT, P, T)                        \
    X2(DPT, P, T)                        \
    X2(VPT, P, T)                        \
    X2(HPT, P, T)                        \
    X2(SPT, P, T)                        \
    X2(TPH, P, H)                        \
    X2(XPH, P, H)                        \
    X2(SPH, P, H)                        \
    X2(VPH, P, H)                        \
    X2(DPH, P, H)                        \
    X2(XTH, T, H)                        \
    X2(TPS, P, S)                        \
    X2(XPS, P, S)                        \
    X2(HPS, P, S)                        \
    X2(VPS, P, S)                        \
    X2(DPS, P, S)                        \
    X2(XTS, T, S)                        \
    X2(CpPT, P, T)                       \
    X2(CvPT, P, T)                       \
    X2(KPT, P, T)                        \
    X2(WPT, P, T)

// The three sets in declaration order: normal, para, ortho.
#define KX_HF_WRAPPER_PREFIX KX_H2_FE
KX_H2_FUNCTION_SET(KX_HF_WRAPPER_DECLARE0, KX_HF_WRAPPER_DECLARE1, KX_HF_WRAPPER_DECLARE2)
#undef KX_HF_WRAPPER_PREFIX
#define KX_HF_WRAPPER_PREFIX KX_H2p_FE
KX_H2_FUNCTION_SET(KX_HF_WRAPPER_DECLARE0, KX_HF_WRAPPER_DECLARE1, KX_HF_WRAPPER_DECLARE2)
#undef KX_HF_WRAPPER_PREFIX
#define KX_HF_WRAPPER_PREFIX KX_H2o_FE
KX_H2_FUNCTION_SET(KX_HF_WRAPPER_DECLARE0, KX_HF_WRAPPER_DECLARE1, KX_HF_WRAPPER_DECLARE2)
#undef KX_HF_WRAPPER_PREFIX
