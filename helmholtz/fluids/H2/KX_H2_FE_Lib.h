// The hydrogen property functions: three sets of 36, one per form
// (KX_H2_FE_HPT, KX_H2p_FE_HPT, KX_H2o_FE_HPT and so on), each forwarding to
// the module's object of that form.
#pragma once

#include <cstdint>

#include "helmholtz/HelmholzWrappers.h"

// One hydrogen set: the standard set with ZPT between SPX and DPT.
#define KX_H2_FUNCTION_SET(X0, X1, X2)       \
    KX_HELMHOLTZ_SATURATION_SET(X0, X1, X2) \
    X2(ZPT, P, T)                           \
    KX_HELMHOLTZ_STATE_SET(X0, X1, X2)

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
