#include "probe.h"

#include "core/KX_Utils.h"

// Visible inside the library only; each loaded copy has its own.
int gProbeCounter = 0;
int ProbeInternalHelper() { return ++gProbeCounter; }

int KX_Probe_Bump_() { return ProbeInternalHelper(); }
const char* KX_Probe_Origin_() { return KX_PROBE_NAME; }
