// Exports of the flow measurement library KX_FLOW_400: differential
// pressure devices and liquid hydrocarbon densities. Inputs in the
// standard units: °C, bar(a) (bar(g) for the hydrocarbon pressures), mbar
// for pressure differentials, m, kg/s, Pa.s, kg/m3, m3/s, 1/K. Texts are
// length-prefixed (device, material, group); a material is a name or a
// mean coefficient of expansion in 1/K written as a number. The message
// buffer and its capacity come last with the code, which is taken by value
// (by address for KX_FLOW_ALPHA_): an empty message is success. Text
// results go into the first argument, a buffer of 256 bytes. Included by
// the library, its tests and the add-in.
#pragma once

#include "core/KX_Export.h"

// The calibration table C = f(Re) is an object of the C++ class
// kx::TD1Table, which only a C++ caller can build; a C program sees it as
// an opaque pointer of the same size (and calls the other functions).
#ifdef __cplusplus
#include "core/KX_1DTableObject.h"
typedef kx::TD1Table* KX_FLOW_TableRef;
#else
typedef struct KX_D1Table* KX_FLOW_TableRef;
#endif

#define KX_FLOW_400_EXPORT_ROWS(X) \
    X(KX_FLOW_Get_Device_Abbr_)    \
    X(KX_FLOW_Get_Device_Descr_)   \
    X(KX_FLOW_ALPHA_)              \
    X(KX_FLOW_D_TO_D20_)           \
    X(KX_FLOW_D20_TO_D_)           \
    X(KX_FLOW_BETA_)               \
    X(KX_FLOW_EPS_)                \
    X(KX_FLOW_Re_)                 \
    X(KX_FLOW_Re_D_)               \
    X(KX_FLOW_C_MEAS_)             \
    X(KX_FLOW_C_CAL_)              \
    X(KX_FLOW_C_)                  \
    X(KX_FLOW_M_CAL_)              \
    X(KX_FLOW_M_)                  \
    X(KX_FLOW_Check_)              \
    X(KX_FLOW_PLOSS_)              \
    X(KX_FLOW_DM_)                 \
    X(KX_FLOW_MVD_)                \
    X(KX_FLOW_LH_DIN_DT_)          \
    X(KX_FLOW_LH_API_DPT_)

#define KX_FLOW_MSG unsigned char *ErrMsg, int32_t ErrMsgMax, int32_t ErrCode
typedef const unsigned char* KX_Text;

KX_EXPORT void KX_FLOW_Get_Device_Abbr_(unsigned char* Result, KX_Text Device, KX_FLOW_MSG);
KX_EXPORT void KX_FLOW_Get_Device_Descr_(unsigned char* Result, KX_Text Device, KX_FLOW_MSG);
KX_EXPORT double KX_FLOW_ALPHA_(double T, KX_Text Material, unsigned char* ErrMsg, int32_t ErrMsgMax,
                                int32_t* ErrCode);
KX_EXPORT double KX_FLOW_D_TO_D20_(double D, double T, KX_Text Material, KX_FLOW_MSG);
KX_EXPORT double KX_FLOW_D20_TO_D_(double D, double T, KX_Text Material, KX_FLOW_MSG);
KX_EXPORT double KX_FLOW_BETA_(KX_Text Device, double T, double D20Pipe, double D20Dev, KX_Text PipeMaterial,
                               KX_Text DeviceMaterial, KX_FLOW_MSG);
KX_EXPORT double KX_FLOW_EPS_(KX_Text Device, double P, double DP, double K, double Beta, KX_FLOW_MSG);
KX_EXPORT double KX_FLOW_Re_(KX_Text Device, double M, double DV, double DPipe, double DDev, KX_FLOW_MSG);
KX_EXPORT double KX_FLOW_Re_D_(double M, double DV, double D, KX_FLOW_MSG);
KX_EXPORT double KX_FLOW_C_MEAS_(KX_Text Device, double M, double Beta, double Eps, double DDev, double Rho,
                                 double DP, KX_FLOW_MSG);
KX_EXPORT double KX_FLOW_C_CAL_(double Re, KX_FLOW_TableRef* Table, KX_FLOW_MSG);
KX_EXPORT double KX_FLOW_C_(KX_Text Device, double Beta, double Re, double DPipe, KX_FLOW_MSG);
KX_EXPORT double KX_FLOW_M_CAL_(KX_Text Device, KX_FLOW_TableRef* Table, double P, double T, double DP, double Rho,
                                double DV, double K, double D20Pipe, double D20Dev, KX_Text PipeMaterial,
                                KX_Text DeviceMaterial, KX_FLOW_MSG);
KX_EXPORT double KX_FLOW_M_(KX_Text Device, double P, double T, double DP, double Rho, double DV, double K,
                            double D20Pipe, double D20Dev, KX_Text PipeMaterial, KX_Text DeviceMaterial, KX_FLOW_MSG);
KX_EXPORT void KX_FLOW_Check_(unsigned char* Result, KX_Text Device, double P, double T, double DP, double Rho,
                              double DV, double K, double D20Pipe, double D20Dev, KX_Text PipeMaterial,
                              KX_Text DeviceMaterial, KX_FLOW_MSG);
KX_EXPORT double KX_FLOW_PLOSS_(KX_Text Device, double C, double Beta, double DP, KX_FLOW_MSG);
KX_EXPORT double KX_FLOW_DM_(KX_Text Device, double Beta, double DPipe, double Re, double K, double P, double DP,
                             KX_FLOW_MSG);
KX_EXPORT double KX_FLOW_MVD_(double V, double Rho, KX_FLOW_MSG);
KX_EXPORT double KX_FLOW_LH_DIN_DT_(double T, double Do, double To, KX_Text Group, KX_FLOW_MSG);
KX_EXPORT double KX_FLOW_LH_API_DPT_(double P, double T, double Pv, double Do, double Po, double To, double Pvo,
                                     KX_Text GroupAlpha60, KX_FLOW_MSG);
