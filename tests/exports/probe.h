// A tiny deliverable that proves the export helper: two copies of it live in
// one process and must keep their own globals.
#pragma once
#include "core/PropertyFrame.h"

#define KX_PROBE_EXPORTS(X) \
  X(KX_Probe_Bump_)         \
  X(KX_Probe_Origin_)

KX_EXPORT int KX_Probe_Bump_();
KX_EXPORT const char* KX_Probe_Origin_();
