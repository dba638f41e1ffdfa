// The forty water and steam functions of IAPWS-IF97 in the common calling
// form: inputs in the library units, range checks with the shared codes and
// messages, conversion to SI, the SI operation, conversion back.
//
// Units: t in °C, p in bar(a), x vapour fraction 0..1, h in kJ/kg, s in
// kJ/(kg K). Results: temperatures °C, pressures bar(a), density kg/m3,
// specific volume m3/kg, enthalpy kJ/kg, entropy and heat capacities
// kJ/(kg K), speed of sound m/s, thermal conductivity W/(m K), dynamic
// viscosity Pa s, kinematic viscosity m2/s, surface tension N/m, molar mass
// kg/kmol; isentropic exponent and Prandtl number have none.
//
// Each function empties ErrMsg (length byte + up to ErrMsgMax characters,
// at most 255) and sets *ErrCode to 0; on failure it returns 0 with a code
// and the message "KX_WS_IF97_<name>; <text>". No exception leaves them.
#pragma once

#include <cstdint>

// The catalogue, in the order of the unit. X0 has no inputs, X1 one, X2 two;
// the second and third arguments name the inputs in calling order.
#define KX_WS_IF97_LIB_FUNCTIONS(X0, X1, X2) \
    X0(MM)                                   \
    X0(Tc)                                   \
    X0(Pc)                                   \
    X0(Tt)                                   \
    X0(Pt)                                   \
    X1(PsatT, t)                             \
    X1(TsatP, p)                             \
    X2(DTX, t, x)                            \
    X2(VTX, t, x)                            \
    X2(HTX, t, x)                            \
    X2(STX, t, x)                            \
    X2(DPX, p, x)                            \
    X2(VPX, p, x)                            \
    X2(HPX, p, x)                            \
    X2(SPX, p, x)                            \
    X2(DPT, p, t)                            \
    X2(VPT, p, t)                            \
    X2(HPT, p, t)                            \
    X2(SPT, p, t)                            \
    X2(TPH, p, h)                            \
    X2(XPH, p, h)                            \
    X2(SPH, p, h)                            \
    X2(VPH, p, h)                            \
    X2(DPH, p, h)                            \
    X2(TPS, p, s)                            \
    X2(XPS, p, s)                            \
    X2(HPS, p, s)                            \
    X2(VPS, p, s)                            \
    X2(DPS, p, s)                            \
    X2(XTH, t, h)                            \
    X2(XTS, t, s)                            \
    X2(CpPT, p, t)                           \
    X2(CvPT, p, t)                           \
    X2(KPT, p, t)                            \
    X2(WPT, p, t)                            \
    X1(STT, t)                               \
    X2(TCPT, p, t)                           \
    X2(DVPT, p, t)                           \
    X2(KVPT, p, t)                           \
    X2(PrPT, p, t)

#define KX_WS_IF97_DECLARE0(N) \
    double KX_WS_IF97_##N(unsigned char* ErrMsg, std::int32_t ErrMsgMax, std::int32_t* ErrCode);
#define KX_WS_IF97_DECLARE1(N, A) \
    double KX_WS_IF97_##N(double A, unsigned char* ErrMsg, std::int32_t ErrMsgMax, std::int32_t* ErrCode);
#define KX_WS_IF97_DECLARE2(N, A, B)                                                                  \
    double KX_WS_IF97_##N(double A, double B, unsigned char* ErrMsg, std::int32_t ErrMsgMax, \
                          std::int32_t* ErrCode);

KX_WS_IF97_LIB_FUNCTIONS(KX_WS_IF97_DECLARE0, KX_WS_IF97_DECLARE1, KX_WS_IF97_DECLARE2)
