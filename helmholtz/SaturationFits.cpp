// The saturation fit of a fluid by its library code; the fits themselves
// are the fluids' own, helmholtz/fluids/<fluid>/<name>SaturationFit.cpp.
// Written by bench_satfit (tools/satfit/SatFit.cpp) from the fluids' own
// equations of state; do not edit. To write it again from the source dir:
//   cmake --build build --target bench_satfit && build/bin/bench_satfit .
#include "helmholtz/SaturationFit.h"

namespace kx {

extern const TSaturationFit kNH3SaturationFit;
extern const TSaturationFit kR22SaturationFit;
extern const TSaturationFit kR32SaturationFit;
extern const TSaturationFit kR123SaturationFit;
extern const TSaturationFit kR134aSaturationFit;
extern const TSaturationFit kR152aSaturationFit;
extern const TSaturationFit kN2SaturationFit;
extern const TSaturationFit kO2SaturationFit;
extern const TSaturationFit kCO2SaturationFit;
extern const TSaturationFit kArSaturationFit;
extern const TSaturationFit kH2SaturationFit;
extern const TSaturationFit kH2pSaturationFit;
extern const TSaturationFit kH2oSaturationFit;
extern const TSaturationFit kR1234yfSaturationFit;
extern const TSaturationFit kR1234zeESaturationFit;
extern const TSaturationFit kR290SaturationFit;
extern const TSaturationFit kH2OSaturationFit;

const TSaturationFit* SaturationFitOf(std::string_view Code) {
    if (Code == "KX_NH3_FE") return &kNH3SaturationFit;
    if (Code == "KX_R22_FE") return &kR22SaturationFit;
    if (Code == "KX_R32_FE") return &kR32SaturationFit;
    if (Code == "KX_R123_FE") return &kR123SaturationFit;
    if (Code == "KX_R134a_FE") return &kR134aSaturationFit;
    if (Code == "KX_R152a_FE") return &kR152aSaturationFit;
    if (Code == "KX_N2_FE") return &kN2SaturationFit;
    if (Code == "KX_O2_FE") return &kO2SaturationFit;
    if (Code == "KX_CO2_FE") return &kCO2SaturationFit;
    if (Code == "KX_Ar_FE") return &kArSaturationFit;
    if (Code == "KX_H2_FE") return &kH2SaturationFit;
    if (Code == "KX_H2p_FE") return &kH2pSaturationFit;
    if (Code == "KX_H2o_FE") return &kH2oSaturationFit;
    if (Code == "KX_R1234yf_FE") return &kR1234yfSaturationFit;
    if (Code == "KX_R1234zeE_FE") return &kR1234zeESaturationFit;
    if (Code == "KX_R290_FE") return &kR290SaturationFit;
    if (Code == "KX_WS_IA95") return &kH2OSaturationFit;
    return nullptr;
}

}  // namespace kx
