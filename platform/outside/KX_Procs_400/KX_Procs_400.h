// Exports of the process library KX_Procs_400: humid air, a natural gas
// burner and a flue gas chiller. Compositions are arrays of mole percent:
// the flue gas form of 8 values ("N2", "O2", "Ar", "Ne", "H2O", "CO2",
// "CO", "SO2") and the natural gas form of 58 values ("CH4" ... "Xe").
// Temperatures in °C, pressures in bar(a), flows in kg/s, heat in kW,
// relative humidity in %. Texts are length-prefixed. Then the message
// buffer, its capacity and the code. Included by the library, its tests
// and the add-in.
#pragma once

#include "core/KX_Export.h"

// The flue gas arrays (Comp, AirComp, FGComp, CompIn, CompOut): 8 doubles,
// mol%, by index (0-based):
//   [0] N2, [1] O2, [2] Ar, [3] Ne, [4] H2O, [5] CO2, [6] CO, [7] SO2
//
// The natural gas array NGComp: 58 doubles, mol%, by index (0-based):
//   [0] CH4, [1] C2H6, [2] C3H8, [3] C4H10, [4] 2mC4H10, [5] C5H12,
//   [6] 2mC5H12, [7] 22dimC5H12, [8] C6H14, [9] 2mC6H14, [10] 3mC6H14,
//   [11] 22dimC6H14, [12] 23dimC6H14, [13] C7H16, [14] C8H18, [15] C9H20,
//   [16] C10H22, [17] C2H4, [18] C3H6, [19] 1C4H8, [20] cisC4H8,
//   [21] trC4H8, [22] 2mC4H8, [23] 1C5H10, [24] C3H4, [25] 12C4H6,
//   [26] 13C4H6, [27] C2H2, [28] cyC5H10, [29] mcyC6H12, [30] ecyC7H14,
//   [31] cyC6H12, [32] mcyC7H14, [33] ecyC8H16, [34] C6H6, [35] C7H8,
//   [36] eC8H10, [37] dimC8H10, [38] CH3OH, [39] CH3SH, [40] H2, [41] H2O,
//   [42] H2S, [43] NH3, [44] HCN, [45] CO, [46] COS, [47] CS2, [48] He,
//   [49] Ne, [50] Ar, [51] N2, [52] O2, [53] CO2, [54] SO2, [55] N2O,
//   [56] Kr, [57] Xe

#define KX_PROCS_400_EXPORT_ROWS(X) \
    X(KX_Air_Comp_)                 \
    X(KX_AIR_TwbTdbBRH_)            \
    X(KX_AIR_RHTdbTdew_)            \
    X(KX_AIR_RHTdbTwbB_)            \
    X(KX_AIR_AHTdbTwbB_)            \
    X(KX_AIR_MRTdbTwbB_)            \
    X(KX_AIR_AHTdbBRH_)             \
    X(KX_AIR_MRTdbBRH_)             \
    X(KX_AIR_TdewTdbBRH_)           \
    X(KX_NGBurner_MB_)              \
    X(KX_NGO2_AIRFLOW_)             \
    X(KX_FG_Chiller_T_OUT_)

#define KX_PROCS_MSG unsigned char *ErrMsg, int32_t ErrMsgMax, int32_t *ErrCode

// Humid air of P, T and RH as 8 flue gas fractions; Standard "" or
// "ISO 2533" (the dry air of the standard atmosphere).
KX_EXPORT void KX_Air_Comp_(double* Comp, const unsigned char* Standard, double P, double T, double RH,
                            KX_PROCS_MSG);
// Wet bulb temperature (°C) of dry bulb Tdb, barometric pressure B and RH.
KX_EXPORT double KX_AIR_TwbTdbBRH_(double Tdb, double B, double RH, KX_PROCS_MSG);
// Relative humidity (%) of dry bulb and dew point.
KX_EXPORT double KX_AIR_RHTdbTdew_(double Tdb, double Tdew, KX_PROCS_MSG);
// Relative humidity (%), absolute humidity (kg water per m3 of humid air)
// and mixing ratio (kg water per kg dry air) of dry and wet bulb and B.
KX_EXPORT double KX_AIR_RHTdbTwbB_(double Tdb, double Twb, double B, KX_PROCS_MSG);
KX_EXPORT double KX_AIR_AHTdbTwbB_(double Tdb, double Twb, double B, KX_PROCS_MSG);
KX_EXPORT double KX_AIR_MRTdbTwbB_(double Tdb, double Twb, double B, KX_PROCS_MSG);
// Absolute humidity, mixing ratio and dew point (°C) of Tdb, B and RH.
KX_EXPORT double KX_AIR_AHTdbBRH_(double Tdb, double B, double RH, KX_PROCS_MSG);
KX_EXPORT double KX_AIR_MRTdbBRH_(double Tdb, double B, double RH, KX_PROCS_MSG);
KX_EXPORT double KX_AIR_TdewTdbBRH_(double Tdb, double B, double RH, KX_PROCS_MSG);
// Flue gas of a natural gas burner: air flow and composition, gas flow
// and composition (58), water/steam injection; Further receives the flue
// gas mass flow (kg/s), FGComp the flue gas composition.
KX_EXPORT void KX_NGBurner_MB_(double MAir, const double* AirComp, double MNG, const double* NGComp, double MWS,
                               double* Further, double* FGComp, KX_PROCS_MSG);
// Air flow (kg/s) of a burner from the residual oxygen O2 (mol%), measured
// dry (O2Method 0) or wet.
KX_EXPORT double KX_NGO2_AIRFLOW_(const double* AirComp, double MNG, const double* NGComp, double MWS, double O2,
                                  uint8_t O2Method, KX_PROCS_MSG);
// A flue gas chiller cooling to the outlet temperature setpoint TSet.
KX_EXPORT void KX_FG_Chiller_T_OUT_(double MIn, double PIn, double TIn, double POut, const double* CompIn, double TSet,
                                    const unsigned char* Standard, double* CompOut, double* MOut, double* TOut,
                                    double* Q, KX_PROCS_MSG);
