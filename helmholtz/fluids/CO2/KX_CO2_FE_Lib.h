// The carbon dioxide property functions: the standard set, then the
// transport functions KX_CO2_FE_TCPT, _DVPT, _KVPT and the Prandtl number
// KX_CO2_FE_PrPT (p in bar(a), t in °C), each forwarding to the module's
// carbon dioxide object (KX_CO2_FE_HPT and so on); the Prandtl number is not
// available.
#pragma once

#include "helmholtz/HelmholzWrappers.h"

#define KX_HF_WRAPPER_PREFIX KX_CO2_FE
KX_HF_DECLARE_WRAPPERS()
KX_HF_WRAPPER_DECLARE2(TCPT, P, T)
KX_HF_WRAPPER_DECLARE2(DVPT, P, T)
KX_HF_WRAPPER_DECLARE2(KVPT, P, T)
KX_HF_WRAPPER_DECLARE2(PrPT, P, T)
#undef KX_HF_WRAPPER_PREFIX
